// One macro ("QwikStep"): a name, three further texts, the run state of its last run, two menu
// marks and an ordered list of steps, each one command with its parameters. The base knows the
// step header, the step store, the Pause and Alert steps and the stream; the application's
// command set (cVRLMacro) overrides the step operations.
#pragma once

#include <memory>
#include <vector>

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "scripting/macro/rMacroCmd.h"

class cDB;
class cMacroMgr;
class cRWBf;

class cMacroObj : public cObj {
public:
    static constexpr Int kObjectType = 545;
    static constexpr Long kCurVersion = 4;
    // Names longer than this are neither copied out nor looked up.
    static constexpr Long kMaxName = 256;

    // The manager is not retained.
    explicit cMacroObj(cMacroMgr* manager = nullptr);
    ~cMacroObj() override;
    cMacroObj(const cMacroObj&) = delete;
    cMacroObj& operator=(const cMacroObj&) = delete;

    Int ObjectType() const override;
    // Stored form, after the object header (Long 0, Int object type):
    //   Long version (4), cStr name, cStr second, third and fourth texts,
    //   Int run state, Int reserved word, Bool in menu, Bool separator after (version 4 on),
    //   Long step count n, then n step records (see MacroObj_RWBf_Apnd_Command).
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // The step operations of the command set.
    virtual Int MacroObj_RWBf_Get_Command(Long index, cRWBf* stream);
    virtual Int MacroObj_RWBf_Apnd_Command(Long index, cRWBf* stream);
    virtual bool MacroObj_Get_CommandName(cStr* out, Long size, Long index);
    virtual Long MacroObj_Get_NumParms(Long index);
    virtual Int MacroObj_Get_ParmType(Long index, Long parm);
    virtual bool MacroObj_Set_ParmValue(Long index, Long parm, const rMacroParm& value);
    virtual void MacroObj_Get_ParmValue(Long index, Long parm, rMacroParm& value);
    virtual bool MacroObj_PerformCommand(Long index, rMacroCmd* record);
    virtual bool MacroObj_VDateCommand(Long index, rMacroCmd* record);
    virtual void MacroObj_CommandNameFromOpCode(cStr* out, Long size, UInt opCode);
    virtual void MacroObj_Dispose_Command(Long index);

    // The owning manager; with position, also the macro's 1-based place in it (0 when absent).
    cMacroMgr* MacroObj_MacroMgr(Long* position = nullptr) const;
    void MacroObj_Set_MacroMgr(cMacroMgr* manager) { mManager = manager; }
    cDB* MacroObj_DB() const;

    Long MacroObj_NumCommands() const { return Long(mSteps.size()); }
    // Inserts the step before step position; below 0 or past the step count it becomes 0, and 0
    // appends (so the step count's position inserts before the last step).
    bool MacroObj_AddCommand(std::unique_ptr<rMacroCmd> record, Long position);
    // A copy of step index; false when it does not exist.
    bool MacroObj_Get_Command(Long index, std::unique_ptr<rMacroCmd>& out) const;
    // The step in place; null outside 1..count.
    rMacroCmd* MacroObj_CommandPtr(Long index) const;
    // Removes step from and puts it before step min(to, old count) counted after the removal.
    void MacroObj_MoveCommand(Long from, Long to);
    void MacroObj_DeleteCommand(Long index);
    Int MacroObj_Command_ErrState(Long index) const;
    void MacroObj_Set_Command_ErrState(rMacroCmd* record, Int state);
    void MacroObj_Set_Command_ErrState(Long index, Int state);
    // Writes this macro into a memory stream and reads it into target; target, or null when
    // reading failed (target is then released).
    cMacroObj* MacroObj_Duplicate(cMacroObj* target);

    // The built-in steps. The header gives the error state.
    bool MacroObj_AddPauseCmd(const rMacroCmd& header, const cStr* message, Long position);
    bool MacroObj_AddAlertCmd(const rMacroCmd& header, const cStr* message, Long position);
    static Int MacroObj_Get_PauseParmType(Long parm);
    static Int MacroObj_Get_AlertParmType(Long parm);
    bool MacroObj_Get_PauseParmValue(Long index, Long parm, rMacroParm& value);
    bool MacroObj_Set_PauseParmValue(Long index, Long parm, const rMacroParm& value);
    bool MacroObj_Get_AlertParmValue(Long index, Long parm, rMacroParm& value);
    bool MacroObj_Set_AlertParmValue(Long index, Long parm, const rMacroParm& value);
    void MacroObj_Disp_Pause(Long index);
    void MacroObj_Disp_Alert(Long index);

    // Runs steps firstStep..count: 0 when all ran (or firstStep is past the end), the number of
    // the step that failed or paused, -1 for firstStep below 1 or a missing step.
    Int MacroObj_Execute(Int firstStep);
    bool MacroObj_PerformPause(Long index, rMacroCmd* record);
    bool MacroObj_PerformAlert(Long index, rMacroCmd* record);
    bool MacroObj_VdatePause(Long index, rMacroCmd* record);
    bool MacroObj_VdateAlert(Long index, rMacroCmd* record);

    // Step header: UInt opcode, Int per-command version, Int error state. The parameter count
    // is not stored.
    static Int MacroObj_RWBf_Apnd_CmdHeader(cRWBf* stream, const rMacroCmd& record, Int version);
    static Int MacroObj_RWBf_Get_CmdHeader(cRWBf* stream, rMacroCmd& record, Int* version);
    // Pause step: header (version 3), cStr message, Long delay. Alert step: header (version 1),
    // cStr message. -1 for a missing step.
    Int MacroObj_RWBf_Apnd_Pause(Long index, cRWBf* stream);
    Int MacroObj_RWBf_Apnd_Alert(Long index, cRWBf* stream);
    // The rest of a step whose header was read.
    Int MacroObj_RWBf_Get_Pause(Long index, cRWBf* stream, const rMacroCmd& header, Int version);
    Int MacroObj_RWBf_Get_Alert(Long index, cRWBf* stream, const rMacroCmd& header, Int version);
    // A length-prefixed 8-bit text of older records, in the application's 8-bit encoding.
    static Int MacroObj_RWBf_Get_LegacyString(cRWBf* stream, cStr& out);

    cStr mName;
    cStr mText2;
    cStr mText3;
    cStr mText4;
    Int mRunState = 0;
    // The step being performed; not stored.
    Int mCurStep = 0;
    Int mReserved = 0;
    Long mVersion = 0;
    bool mInMenu = true;
    bool mSeparatorAfter = false;

protected:
    void MacroObj_Clear_Commands() { mSteps.clear(); }

private:
    std::vector<std::unique_ptr<rMacroCmd>> mSteps;
    cMacroMgr* mManager;
};
