// The settings dialogs of a macro step's settings button, installed by the dialogs that edit
// each kind of settings; until then the button answers "cancelled" with a log line. Text import
// and export steps run, and open their dialogs, through the view model's text-exchange seam.
#pragma once

#include "core/cTypes.h"

class cObj;
class cVPlnSRE;
class cVRLMacro;

class IMacroSettingsHost {
public:
    virtual ~IMacroSettingsHost() = default;
    // Opens the settings dialog of the command (import, export or picture export) on the
    // step's settings; a dialog that makes a new object leaves it in settings (the caller's
    // reference replaced). False when cancelled or when there is no view to set them for.
    virtual bool MacroSettings_Edit(UInt opCode, cVRLMacro& macro, cObj*& settings) = 0;
};
void MacroSettingsHost_Set(IMacroSettingsHost* host);
IMacroSettingsHost* MacroSettingsHost_Get();
