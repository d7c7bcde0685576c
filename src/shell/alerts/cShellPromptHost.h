// The lower libraries' alerts, questions and tips, shown as message boxes.
#pragma once

#include "core/app/IPromptHost.h"

class cShellPromptHost : public IPromptHost {
public:
    static cShellPromptHost& Shared();

    void SHOW_OK_ALERT(Long listId, Long collection, Long item) override;
    bool SHOW_CAN_ALERT(Long listId, Long collection, Long item) override;
    // The message box's button index plus 1 (the first button is 1).
    Int QwikBox_SHOW_Variable(const cStr& text, const cStr& variable, Int buttonSet, Int icon) override;
    // Shown through the tips' seam (the tip box); without one every tip is passed.
    bool QwikTips_Show(Long tipId) override;
    // Asked through the shell's dialog seam.
    Int PasswordPrompt_Show(bool readOnly, bool readOnlyEnabled, bool wrongBefore, cStr* typed) override;
};
