/*
 * Holds one macro's ordered steps, edits them, writes and reads them, and runs them one by one.
 * Steps are addressed from 1, and MacroObj_CommandPtr is the checked way to reach one. The virtual
 * step operations here are neutral defaults; a command set overrides them and can use the Pause
 * and Alert helpers for those two kinds. A run ends at the first step whose perform call returns
 * false, and mRunState together with the step's error state then tells a pause (1) from a failure
 * (-1, with -2 on the step).
 */
#include "scripting/macro/cMacroObj.h"

#include <algorithm>
#include <string>

#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"
#include "scripting/macro/IMacroRunHost.h"
#include "scripting/macro/cMacroMgr.h"

namespace {
// Versions of the built-in steps' headers.
constexpr Int kPauseVersion = 3;
constexpr Int kAlertVersion = 1;
// The old Pause command.
constexpr UInt kOldPauseOpCode = 28;
// String collection 520: names of the built-in steps (kind 1) and the Alert's label (kind 3).
constexpr Long kBuiltInStepStrings = 520;
}  // namespace

cMacroObj::cMacroObj(cMacroMgr* manager) : mManager(manager) {}

cMacroObj::~cMacroObj() = default;

Int cMacroObj::ObjectType() const { return kObjectType; }

Int cMacroObj::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    mVersion = kCurVersion;
    if ((err = stream->RWBf_Apnd_Long(mVersion))) return err;
    // The four texts have no tags in the stream, so this order must stay the same as in
    // Obj_GetFrom_RWBf.
    for (const cStr* text : {&mName, &mText2, &mText3, &mText4})
        if ((err = text->Str_ApndTo_RWBf(stream))) return err;
    if ((err = stream->RWBf_Apnd_Int(mRunState))) return err;
    if ((err = stream->RWBf_Apnd_Int(mReserved))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mInMenu)))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mSeparatorAfter)))) return err;
    const Long count = MacroObj_NumCommands();
    if ((err = stream->RWBf_Apnd_Long(count))) return err;
    for (Long i = 1; i <= count; ++i)
        if ((err = MacroObj_RWBf_Apnd_Command(i, stream))) return err;
    return 0;
}

Int cMacroObj::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_Long(mVersion))) return err;
    for (cStr* text : {&mName, &mText2, &mText3, &mText4})
        if ((err = text->Str_GetFrom_RWBf(stream))) return err;
    if ((err = stream->RWBf_Get_Int(mRunState))) return err;
    if ((err = stream->RWBf_Get_Int(mReserved))) return err;
    if ((err = stream->RWBf_Get_Bool(mInMenu))) return err;
    // Records before version 4 lack this mark. It is reset first so that reading into a used
    // object doesn't keep the old value, and it is read only when present, as the step count
    // follows directly.
    mSeparatorAfter = false;
    if (mVersion >= 4 && (err = stream->RWBf_Get_Bool(mSeparatorAfter))) return err;
    Long count = 0;
    if ((err = stream->RWBf_Get_Long(count))) return err;
    // The old steps must go before reading: the Pause and Alert readers append only when the index
    // lies past the steps already there.
    mSteps.clear();
    // The count sizes nothing: each step is read and added in turn, and a negative count reads none.
    for (Long i = 1; i <= count; ++i)
        if ((err = MacroObj_RWBf_Get_Command(i, stream))) return err;
    return 0;
}

Int cMacroObj::MacroObj_RWBf_Get_Command(Long, cRWBf* stream) {
    Int dropped = 0;
    return stream->RWBf_Get_Int(dropped);
}

Int cMacroObj::MacroObj_RWBf_Apnd_Command(Long, cRWBf*) { return 0; }

bool cMacroObj::MacroObj_Get_CommandName(cStr* out, Long size, Long index) {
    rMacroCmd* record = MacroObj_CommandPtr(index);
    if (!record) return false;
    cStr name;
    // The name is fetched at full size into a local and handed on only when size is at most 256.
    // The result is true for an existing step even if nothing was copied.
    MacroObj_CommandNameFromOpCode(&name, kMaxName, record->mOpCode);
    if (out && size <= kMaxName) out->Str_Cpy(&name);
    return true;
}

Long cMacroObj::MacroObj_Get_NumParms(Long) { return 0; }
Int cMacroObj::MacroObj_Get_ParmType(Long, Long) { return 0; }
bool cMacroObj::MacroObj_Set_ParmValue(Long, Long, const rMacroParm&) { return false; }
void cMacroObj::MacroObj_Get_ParmValue(Long, Long, rMacroParm&) {}

// The default only logs and reports success, so a run passes on to the next step.
bool cMacroObj::MacroObj_PerformCommand(Long, rMacroCmd* record) {
    W_BUG("Exectuting command ", 1, record ? Long(record->mOpCode) : 0L);
    return true;
}

bool cMacroObj::MacroObj_VDateCommand(Long, rMacroCmd* record) {
    W_BUG("Validating command ", 1, record ? Long(record->mOpCode) : 0L);
    return true;
}

void cMacroObj::MacroObj_CommandNameFromOpCode(cStr*, Long, UInt) {}

// Only logs; taking the step out of the list is the work of MacroObj_DeleteCommand.
void cMacroObj::MacroObj_Dispose_Command(Long index) { W_BUG("Deleting Command Index: ", 1, index); }

cMacroMgr* cMacroObj::MacroObj_MacroMgr(Long* position) const {
    if (position) *position = 0;
    if (!mManager) return nullptr;
    if (position) {
        // The macro doesn't store its place, because inserting, moving and removing would change
        // it; it is searched for on request. A macro that isn't in the table still gets its
        // manager back, with position 0.
        for (Long i = 1; i <= mManager->MacroMgr_NumMacros(); ++i)
            if (mManager->MacroMgr_GetMacro(i) == this) {
                *position = i;
                break;
            }
    }
    return mManager;
}

cDB* cMacroObj::MacroObj_DB() const { return mManager ? mManager->MacroMgr_DB() : nullptr; }

bool cMacroObj::MacroObj_AddCommand(std::unique_ptr<rMacroCmd> record, Long position) {
    if (!record) return false;
    const Long count = MacroObj_NumCommands();
    // With three steps, position 3 inserts before the third, while 4 is out of range, becomes 0
    // and appends. In an empty macro position 1 therefore appends as well.
    if (position < 0 || position > count) position = 0;
    if (position == 0)
        mSteps.push_back(std::move(record));
    else
        mSteps.insert(mSteps.begin() + (position - 1), std::move(record));
    return true;
}

bool cMacroObj::MacroObj_Get_Command(Long index, std::unique_ptr<rMacroCmd>& out) const {
    const rMacroCmd* record = MacroObj_CommandPtr(index);
    if (!record) return false;
    // The caller gets its own clone, so changing it doesn't touch the stored step. On false, out
    // is left as it was.
    out = record->Clone();
    return true;
}

rMacroCmd* cMacroObj::MacroObj_CommandPtr(Long index) const {
    if (index < 1 || index > MacroObj_NumCommands()) return nullptr;
    // The list holds pointers to separately allocated records, so this address survives inserting
    // or moving steps and ends only when the step itself is deleted or cleared.
    return mSteps[size_t(index - 1)].get();
}

void cMacroObj::MacroObj_MoveCommand(Long from, Long to) {
    const Long count = MacroObj_NumCommands();
    if (from < 1 || from > count) return;
    std::unique_ptr<rMacroCmd> step = std::move(mSteps[size_t(from - 1)]);
    mSteps.erase(mSteps.begin() + (from - 1));
    // The target counts in the list after the removal. With four steps, moving 4 to 2 puts it
    // second and shifts the old second and third down; moving 1 to 4 finds three left and appends.
    const Long target = std::min(to, count);
    if (target < 1 || target > Long(mSteps.size()))
        mSteps.push_back(std::move(step));
    else
        mSteps.insert(mSteps.begin() + (target - 1), std::move(step));
}

void cMacroObj::MacroObj_DeleteCommand(Long index) {
    if (index < 1 || index > MacroObj_NumCommands()) return;
    mSteps.erase(mSteps.begin() + (index - 1));
}

Int cMacroObj::MacroObj_Command_ErrState(Long index) const {
    const rMacroCmd* record = MacroObj_CommandPtr(index);
    // A missing step answers 0, the same as a step whose state is 0.
    return record ? record->mErrState : Int(0);
}

void cMacroObj::MacroObj_Set_Command_ErrState(rMacroCmd* record, Int state) {
    if (record) record->mErrState = state;
}

void cMacroObj::MacroObj_Set_Command_ErrState(Long index, Int state) {
    MacroObj_Set_Command_ErrState(MacroObj_CommandPtr(index), state);
}

// The copy goes through the stored form, so it carries what the stream carries, the name and run
// state included, but not mCurStep. The caller's reference to target is taken over: it comes back
// as the result, or is released on failure, so the caller must not use target after a null result.
cMacroObj* cMacroObj::MacroObj_Duplicate(cMacroObj* target) {
    if (!target) return nullptr;
    auto* stream = new cExpRWBf;
    if (!INIT_NEW_RWBf(stream, 512, true, MachineType_Native) || !stream->RWBf_Data()) {
        stream->release();
        target->release();
        return nullptr;
    }
    cObj* read = nullptr;
    if (Obj_ApndTo_RWBf(stream) == 0)
        read = stream->RWBf_Get_Obj(target);
    else
        target->release();
    stream->release();
    return static_cast<cMacroObj*>(read);
}

bool cMacroObj::MacroObj_AddPauseCmd(const rMacroCmd& header, const cStr* message, Long position) {
    // Only the error state is taken from the header; the opcode is fixed here, whatever the header
    // says. The delay keeps the record's initial value.
    auto pause = std::make_unique<rPauseMCmd>(kMacroCmd_Pause, 1, header.mErrState);
    if (message) pause->mMessage.Str_Cpy(message);
    return MacroObj_AddCommand(std::move(pause), position);
}

bool cMacroObj::MacroObj_AddAlertCmd(const rMacroCmd& header, const cStr* message, Long position) {
    auto alert = std::make_unique<rAlertMCmd>(kMacroCmd_Alert, 2, header.mErrState);
    if (message) alert->mMessage.Str_Cpy(message);
    return MacroObj_AddCommand(std::move(alert), position);
}

// Pause has a single parameter, the whole record; type 0 answers for any other number.
Int cMacroObj::MacroObj_Get_PauseParmType(Long parm) { return parm == 1 ? Int(16) : Int(0); }

Int cMacroObj::MacroObj_Get_AlertParmType(Long parm) {
    // Parameter 1 is the fixed label and parameter 2 the message text, as
    // MacroObj_Get_AlertParmValue fills them.
    return parm == 1 ? Int(2) : parm == 2 ? Int(1) : Int(0);
}

bool cMacroObj::MacroObj_Get_PauseParmValue(Long index, Long parm, rMacroParm& value) {
    auto* pause = dynamic_cast<rPauseMCmd*>(MacroObj_CommandPtr(index));
    if (!pause) return false;
    // The parameter is a clone of the whole record, so message and delay travel together and can
    // be edited apart from the step. Another parameter number leaves value alone and still returns
    // true.
    if (parm == 1) value.mRecord = pause->Clone();
    return true;
}

bool cMacroObj::MacroObj_Set_PauseParmValue(Long index, Long parm, const rMacroParm& value) {
    auto* pause = dynamic_cast<rPauseMCmd*>(MacroObj_CommandPtr(index));
    if (!pause) return false;
    if (parm != 1) return true;
    // Message and delay are copied across, while the step keeps its own error state. A value
    // holding no Pause record changes nothing, yet the result is still true because the step
    // exists.
    if (const auto* from = dynamic_cast<const rPauseMCmd*>(value.mRecord.get())) {
        pause->mMessage.Str_Cpy(&from->mMessage);
        pause->mDelay = from->mDelay;
    }
    return true;
}

bool cMacroObj::MacroObj_Get_AlertParmValue(Long index, Long parm, rMacroParm& value) {
    auto* alert = dynamic_cast<rAlertMCmd*>(MacroObj_CommandPtr(index));
    if (!alert) return false;
    if (parm == 1)
        value.mText = cStr(kBuiltInStepStrings, 1, cStr::kXMLBalloons);
    else if (parm == 2)
        value.mText.Str_Cpy(&alert->mMessage);
    return true;
}

bool cMacroObj::MacroObj_Set_AlertParmValue(Long index, Long parm, const rMacroParm& value) {
    auto* alert = dynamic_cast<rAlertMCmd*>(MacroObj_CommandPtr(index));
    if (!alert) return false;
    // A text of 256 characters is accepted; one of 257 leaves the old message in place, and the
    // result is true in both cases.
    if (parm == 2 && value.mText.Str_Length() <= kMaxName) alert->mMessage.Str_Cpy(&value.mText);
    return true;
}

void cMacroObj::MacroObj_Disp_Pause(Long index) {
    // The record is disposed in place and stays in the list, so the numbers of the other steps
    // don't change.
    if (auto* pause = dynamic_cast<rPauseMCmd*>(MacroObj_CommandPtr(index))) pause->Dispose();
}

void cMacroObj::MacroObj_Disp_Alert(Long index) {
    if (auto* alert = dynamic_cast<rAlertMCmd*>(MacroObj_CommandPtr(index))) alert->Dispose();
}

Int cMacroObj::MacroObj_Execute(Int firstStep) {
    // This test comes first, so an empty macro started at step 1 counts as finished (0), while
    // firstStep 0 fails the next test and gives -1.
    if (firstStep > MacroObj_NumCommands()) return 0;
    if (firstStep < 1) return -1;
    // The run holds the macro: a step may take it out of its manager's table.
    ZOV::RetainPointer<cMacroObj> self(this);
    // The count and the record are looked up again on each pass, because a performed step may add
    // or delete steps.
    for (Long i = firstStep; i <= MacroObj_NumCommands(); ++i) {
        rMacroCmd* record = MacroObj_CommandPtr(i);
        if (!record) return -1;
        // Set before the step is performed, so code called from the step can see which one is
        // running.
        mCurStep = Int(i);
        // The number alone doesn't say why the run stopped: a Pause at step 2 of 5 returns 2, and
        // so does a failure there. The caller has to look at mRunState.
        if (!MacroObj_PerformCommand(i, record)) return Int(i);
    }
    return 0;
}

// Pausing is done by returning false, which ends the loop in MacroObj_Execute after the place has
// been noted in the manager. MacroMgr_Resume later starts at index + 1, so a pause at step 2 goes
// on with step 3.
bool cMacroObj::MacroObj_PerformPause(Long index, rMacroCmd* record) {
    Long position = 0;
    if (cMacroMgr* manager = MacroObj_MacroMgr(&position)) {
        // The position is 0 if the macro isn't in the manager's table, and MacroMgr_Resume then
        // does nothing.
        manager->mPausedMacro = position;
        manager->mPausedStep = index;
        mRunState = 1;
        const auto* pause = dynamic_cast<const rPauseMCmd*>(record);
        W_BUG("Pause Delay = ", 1, pause ? pause->mDelay : NilL);
    } else {
        // With no manager there is nowhere to note the pause, so the step counts as failed.
        mRunState = -1;
        MacroObj_Set_Command_ErrState(index, -2);
    }
    return false;
}

bool cMacroObj::MacroObj_PerformAlert(Long index, rMacroCmd* record) {
    const auto* alert = dynamic_cast<const rAlertMCmd*>(record);
    cStr message;
    // A record of another kind shows an empty message instead of stopping the run.
    if (alert) message.Str_Cpy(&alert->mMessage);
    // The run waits here for the host's answer. Anything but a press of the button marks the step
    // as failed and ends the run.
    if (MacroRunUI().MacroRun_Alert(message)) return true;
    mRunState = -1;
    MacroObj_Set_Command_ErrState(index, -2);
    return false;
}

bool cMacroObj::MacroObj_VdatePause(Long index, rMacroCmd*) {
    // A pause needs a manager to be noted in, so its absence is marked with the same -1 and -2
    // that MacroObj_PerformPause would set.
    if (!mManager) {
        mRunState = -1;
        MacroObj_Set_Command_ErrState(index, -2);
    }
    return false;
}

bool cMacroObj::MacroObj_VdateAlert(Long index, rMacroCmd* record) {
    return MacroObj_VdatePause(index, record);
}

// The version is passed in because each kind of command counts its own. After the first error
// nothing more is written, and that error is returned.
Int cMacroObj::MacroObj_RWBf_Apnd_CmdHeader(cRWBf* stream, const rMacroCmd& record, Int version) {
    Int err = stream->RWBf_Apnd_UInt(record.mOpCode);
    if (!err) err = stream->RWBf_Apnd_Int(version);
    if (!err) err = stream->RWBf_Apnd_Int(record.mErrState);
    return err;
}

Int cMacroObj::MacroObj_RWBf_Get_CmdHeader(cRWBf* stream, rMacroCmd& record, Int* version) {
    Int v = 0;
    Int err = stream->RWBf_Get_UInt(record.mOpCode);
    if (!err) err = stream->RWBf_Get_Int(v);
    if (!err) err = stream->RWBf_Get_Int(record.mErrState);
    // The version is handed out even after an error, and is then 0 if reading stopped before it;
    // check the result before using it.
    if (version) *version = v;
    return err;
}

Int cMacroObj::MacroObj_RWBf_Apnd_Pause(Long index, cRWBf* stream) {
    const auto* pause = dynamic_cast<const rPauseMCmd*>(MacroObj_CommandPtr(index));
    // A missing step and a step of another kind both give -1, before anything is written.
    if (!pause) return -1;
    Int err = MacroObj_RWBf_Apnd_CmdHeader(stream, *pause, kPauseVersion);
    if (!err) err = pause->mMessage.Str_ApndTo_RWBf(stream);
    if (!err) err = stream->RWBf_Apnd_Long(pause->mDelay);
    return err;
}

Int cMacroObj::MacroObj_RWBf_Apnd_Alert(Long index, cRWBf* stream) {
    const auto* alert = dynamic_cast<const rAlertMCmd*>(MacroObj_CommandPtr(index));
    if (!alert) return -1;
    Int err = MacroObj_RWBf_Apnd_CmdHeader(stream, *alert, kAlertVersion);
    if (!err) err = alert->mMessage.Str_ApndTo_RWBf(stream);
    return err;
}

Int cMacroObj::MacroObj_RWBf_Get_LegacyString(cRWBf* stream, cStr& out) {
    out.Str_Cpy();
    Long length = 0;
    // The length is checked against what the stream holds before anything is allocated.
    char* bytes = stream->RWBf_Get_Sz_Hdl(&length);
    // No data isn't a failure in itself: the stream's last error decides, and if that is 0 the
    // caller goes on without a text.
    if (!bytes) return stream->RWBf_Last_Err();
    // The bytes go in as 8-bit text and are converted afterwards; the buffer belongs to this
    // function and is freed once copied.
    out.Str_Cpy_Multi(bytes, length);
    out.Str_Convert_To_Wide();
    DISP_HDL(bytes);
    return 0;
}

Int cMacroObj::MacroObj_RWBf_Get_Pause(Long index, cRWBf* stream, const rMacroCmd& header, Int version) {
    auto pause = std::make_unique<rPauseMCmd>(kMacroCmd_Pause, 1, header.mErrState);
    Int err = 0;
    // The version decides both the text form and the delay. Version 1 has an 8-bit text and no
    // delay, version 2 an 8-bit text and a delay, version 3 a cStr and a delay.
    if (version <= 2)
        err = MacroObj_RWBf_Get_LegacyString(stream, pause->mMessage);
    else
        err = pause->mMessage.Str_GetFrom_RWBf(stream);
    if (err) return err;
    if (version >= 2 && (err = stream->RWBf_Get_Long(pause->mDelay))) return err;
    // The step is added only once it is completely read, so an error leaves no partial step
    // behind. While a macro loads, the third step arrives with two present, and 3 > 2 appends it;
    // a smaller index inserts before the step there.
    MacroObj_AddCommand(std::move(pause), index > MacroObj_NumCommands() ? 0 : index);
    return 0;
}

// The header's version isn't consulted, since the Alert has one stored form: the message after the
// header.
Int cMacroObj::MacroObj_RWBf_Get_Alert(Long index, cRWBf* stream, const rMacroCmd& header, Int) {
    auto alert = std::make_unique<rAlertMCmd>(kMacroCmd_Alert, 2, header.mErrState);
    if (Int err = alert->mMessage.Str_GetFrom_RWBf(stream)) return err;
    MacroObj_AddCommand(std::move(alert), index > MacroObj_NumCommands() ? 0 : index);
    return 0;
}
