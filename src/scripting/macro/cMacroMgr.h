// The macro table of one document: its macros in user order, 1-based, and the paused run
// (the paused macro's position and the step after which it goes on). Runs start here; the
// application's manager (cVRLMacroMgr) decides what the user sees when one stops early.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"

class cDB;
class cMacroObj;
class cRWBf;
class cStr;

class cMacroMgr : public cObj {
public:
    static constexpr Int kObjectType = 544;
    static constexpr Long kCurVersion = 1;
    // The presence word written before each macro.
    static constexpr Long kPresent = 1;

    // The database is not retained.
    explicit cMacroMgr(cDB* db = nullptr);
    // Its macros forget it: a macro a run still holds sees no manager.
    ~cMacroMgr() override;
    cMacroMgr(const cMacroMgr&) = delete;
    cMacroMgr& operator=(const cMacroMgr&) = delete;

    Int ObjectType() const override;
    // Stored form, after the object header:
    //   Long version (1), Long line count n,
    //   n lines: Long presence word (0 an empty line, 1 a macro), then the macro's record.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // A new, empty macro of this manager, owned by the caller.
    virtual cMacroObj* MacroMgr_New_Macro();
    // Runs the macro from firstStep after the user-cancel check: the code of MacroObj_Execute,
    // -1 when no macro is at the position, 0 after a user cancel.
    virtual Int MacroMgr_ExecuteMacro(Long macro, Long firstStep);

    cDB* MacroMgr_DB() const { return mDB; }
    void MacroMgr_Set_DB(cDB* db) { mDB = db; }
    // Lines of the table, empty ones included.
    Long MacroMgr_NumMacros() const { return Long(mMacros.size()); }
    // Null outside 1..count and for an empty line.
    cMacroObj* MacroMgr_GetMacro(Long position) const;
    // Inserts before position (below 1 or past the end appends); takes over the caller's reference.
    // False for no macro.
    bool MacroMgr_AddNewMacro(cMacroObj* macro, Long position);
    void MacroMgr_RemoveMacro(Long position);
    // Moves the macro so that to is its final position (past the new end appends).
    void MacroMgr_MoveMacro(Long from, Long to);
    // Releases every macro; the paused run stays as it was.
    void MacroMgr_ClearMacros();
    // The macro's name unless size is above 256; nothing for a missing macro.
    void MacroMgr_GetMacroNames(cStr* out, Long size, Long position) const;
    // The first position whose macro has exactly that name; 0 when none.
    Long MacroMgr_Get_MacroIndex_From_Name(const cStr* name) const;
    // Runs the first macro of that name from step 1; true when there is one.
    bool MacroMgr_ExecuteMacro_Name(const cStr* name);
    // Runs the paused macro from the step after the paused one, clearing the pause first.
    void MacroMgr_Resume();
    // The paused macro's run state back to 0 and no paused run; nothing when it has gone.
    void MacroMgr_Clear_Paused();

    Long mVersion = 0;
    Long mPausedMacro = 0;
    Long mPausedStep = 0;

private:
    cDB* mDB;
    // An empty line (a zero presence word read) holds null.
    std::vector<ZOV::RetainPointer<cMacroObj>> mMacros;
};
