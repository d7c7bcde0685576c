/*
 * Holds the installed prompt host and falls back to a quiet one, so callers always get a usable
 * reference. The quiet host inherits the password prompt's answer of 0, cancelled.
 */
#include "core/app/IPromptHost.h"

namespace {

class cQuietPromptHost : public IPromptHost {
public:
    void SHOW_OK_ALERT(Long, Long, Long) override {}
    bool SHOW_CAN_ALERT(Long, Long, Long) override { return false; }
    Int QwikBox_SHOW_Variable(const cStr&, const cStr&, Int, Int) override { return 1; }
    bool QwikTips_Show(Long) override { return true; }
};

cQuietPromptHost gQuiet;
IPromptHost* gHost = nullptr;

}  // namespace

void PromptHost_Set(IPromptHost* host) { gHost = host; }

IPromptHost& PromptHost() { return gHost ? *gHost : gQuiet; }
