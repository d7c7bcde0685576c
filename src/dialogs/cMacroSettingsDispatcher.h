// The settings button of a QwikStep: a picture export step edits its settings in the export
// picture dialog, on the front view, keeping the area choice for a page. Other steps answer
// cancelled with a log line.
#pragma once

#include "scripting/macro/IMacroExchangeHost.h"

class cMacroSettingsDispatcher : public IMacroSettingsHost {
public:
    bool MacroSettings_Edit(UInt opCode, cVRLMacro& macro, cObj*& settings) override;
};
