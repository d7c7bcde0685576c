// The application's macro manager, one per schedule document: its macros are cVRLMacro, and a
// run that stops early shows the failure message, the paused dialog or the definition dialog
// at the failing step.
#pragma once

#include "scripting/macro/cMacroMgr.h"

class cVRLMacroMgr : public cMacroMgr {
public:
    explicit cVRLMacroMgr(cDB* db = nullptr) : cMacroMgr(db) {}

    cMacroObj* MacroMgr_New_Macro() override;
    // The run keeps its manager, its macro and its document until it ends; no dialog opens for a
    // run whose document has closed. 0, or -1 when a step failed and the macro has gone.
    Int MacroMgr_ExecuteMacro(Long macro, Long firstStep) override;
};
