// What a macro run shows the user: the Alert step's message box, the failure message, the
// paused dialog, the definition dialog at the failing step, and whether a user cancel waits in
// the event queue. The library's dialogs are installed at start-up; tests script their own.
#pragma once

#include "core/cTypes.h"

class cMacroMgr;
class cStr;
class cVRLMacro;

class IMacroRunHost {
public:
    virtual ~IMacroRunHost() = default;
    // The Alert step's box (one button, informational); true when its button was pressed.
    virtual bool MacroRun_Alert(const cStr& message) = 0;
    // The macro could not run at all (dialog strings 821, string 2).
    virtual void MacroRun_Failure() = 0;
    virtual void MacroRun_Paused(cMacroMgr* manager) = 0;
    // The definition dialog on the macro with the failing step selected; 1 when confirmed.
    virtual Int MacroRun_Define(cVRLMacro* macro, Long position, Int message) = 0;
    // Takes a waiting Escape or Ctrl+period out of the queue; true when there was one.
    virtual bool MacroRun_UserCancel() = 0;
};

// Installs the host (not owned); null removes it.
void MacroRunHost_Set(IMacroRunHost* host);
IMacroRunHost* MacroRunHost_Get();
// The installed host, or one that shows nothing (an Alert answers as its button was pressed).
IMacroRunHost& MacroRunUI();
