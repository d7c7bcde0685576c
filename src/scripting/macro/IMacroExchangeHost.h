// Running a delimited-text import or export, or an HTML export, for a macro step, and the
// settings dialogs of the step's settings button. The text-exchange library installs the first,
// the dialogs that edit each kind of settings the second; until then a step that needs one
// fails (or its button answers "cancelled") with a log line.
#pragma once

#include "core/cTypes.h"

class cExport;
class cImport;
class cObj;
class cVPlnSRE;
class cVRLMacro;

class IMacroExchangeHost {
public:
    virtual ~IMacroExchangeHost() = default;
    // The import into the editor's view with the settings; true when it ran.
    virtual bool MacroExchange_Import(cImport& settings, cVPlnSRE& editor) = 0;
    // The text (html false) or HTML export of the editor's view; true when it ran.
    virtual bool MacroExchange_Export(cExport& settings, cVPlnSRE& editor, bool html) = 0;
};
void MacroExchangeHost_Set(IMacroExchangeHost* host);
IMacroExchangeHost* MacroExchangeHost_Get();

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
