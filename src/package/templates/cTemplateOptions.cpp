/*
 * Guards each access to the option flags with a range check, and holds the one process-wide
 * pointer to the options dialog's host.
 */
#include "package/templates/cTemplateOptions.h"

#include "core/except/cZOVException.h"

namespace {

ITemplateOptionsHost* gTemplateOptionsHost = nullptr;

void CheckTemplateOption(unsigned option) {
    // The enum is unsigned, so one comparison suffices: 26 (KeepAll) passes, 27 throws before the
    // array is touched.
    if (option >= cTemplateOptions::kNumOptions)
        throw VADIZ::cZOVException("TemplateOption out of range", "cTemplateOptions", 1);
}

}  // namespace

bool cTemplateOptions::IsSet(TemplateOption option) const {
    CheckTemplateOption(option);
    return mOptions[option];
}

void cTemplateOptions::Set(TemplateOption option, bool on) {
    CheckTemplateOption(option);
    mOptions[option] = on;
}

void TemplateOptionsHost_Set(ITemplateOptionsHost* host) { gTemplateOptionsHost = host; }
ITemplateOptionsHost* TemplateOptionsHost_Get() { return gTemplateOptionsHost; }
