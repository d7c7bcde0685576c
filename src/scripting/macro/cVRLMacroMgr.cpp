/*
 * Creates the application's macros and turns the result of a run into what the user sees. The base
 * class runs the steps and returns 0, -1 or a step number; for a step number, the macro's run
 * state picks the dialog. References taken before the run keep manager, macro and document alive,
 * since a step may close the document.
 */
#include "scripting/macro/cVRLMacroMgr.h"

#include "core/log/W_Bug.h"
#include "database/db/cDB.h"
#include "database/db/cDBMgr.h"
#include "scripting/macro/IMacroRunHost.h"
#include "scripting/macro/cVRLMacro.h"

namespace {

// Compares db with what the manager finds under the id and never reads through it; id 0 counts as
// not open.
bool StillOpen(const cDB* db, Long id) { return db && wDBMgr && id != 0 && wDBMgr->DBMgr_DB(id) == db; }

}  // namespace

cMacroObj* cVRLMacroMgr::MacroMgr_New_Macro() { return new cVRLMacro(this); }

Int cVRLMacroMgr::MacroMgr_ExecuteMacro(Long macro, Long firstStep) {
    W_BUG("MacroMgr_ExecuteMacro - EXECUTING QWIKSTEP <macroindex, firststep> = ", 2, macro, firstStep);
    // Released in the reverse order: the document first, then the manager it owned.
    ZOV::RetainPointer<cMacroMgr> self(this);
    ZOV::RetainPointer<cMacroObj> held(MacroMgr_GetMacro(macro));
    ZOV::RetainPointer<cDB> document(MacroMgr_DB());
    const Long documentID = document ? document->DB_ID() : 0;
    const bool openAtStart = StillOpen(document.get(), documentID);

    const Int r = cMacroMgr::MacroMgr_ExecuteMacro(macro, firstStep);
    const bool closed = openAtStart && !StillOpen(document.get(), documentID);
    if (r == -1) {
        W_BUG("MacroMgr_ExecuteMacro - Failure in Macro: ", 1, macro);
        if (!closed) MacroRunUI().MacroRun_Failure();
        return 0;
    }
    if (r == 0) {
        W_Bug("MacroMgr_ExecuteMacro - Success");
        return 0;
    }
    W_BUG("MacroMgr_ExecuteMacro - Failure in Step: ", 1, r);
    // A step may have removed or replaced the macro, so its number is looked up again and must
    // still give the one held.
    auto* failed = dynamic_cast<cVRLMacro*>(MacroMgr_GetMacro(macro));
    if (!failed || failed != held.get()) return -1;
    if (closed) return 0;
    Int message = 0;
    switch (failed->mRunState) {
    case 1:
        MacroRunUI().MacroRun_Paused(this);
        return 0;
    case -1:
        message = 2;
        break;
    case -3:
        message = 3;
        break;
    case -2:
        message = 4;
        break;
    case -4:
        message = 5;
        break;
    case -6:
        message = 6;
        break;
    default:
        return 0;
    }
    MacroRunUI().MacroRun_Define(failed, macro, message);
    return 0;
}
