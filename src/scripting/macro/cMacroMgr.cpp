/*
 * Keeps a document's macros in a 1-based table, stores and reads that table, and starts, pauses
 * and resumes runs. A run goes through MacroMgr_ExecuteMacro, which first asks the run host for a
 * user cancel and then hands over to the macro's own MacroObj_Execute. A pause is held as two
 * numbers, a table position and the last step done, which MacroMgr_Resume turns back into a run.
 * The table owns a reference to each macro, while a macro points back at its manager without
 * owning it, so that pointer must be cleared before the manager goes.
 */
#include "scripting/macro/cMacroMgr.h"

#include <algorithm>

#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "scripting/macro/IMacroRunHost.h"
#include "scripting/macro/cMacroObj.h"

namespace {

IMacroRunHost* gMacroRunHost = nullptr;

// Shows nothing; an Alert goes on as if its button was pressed.
class cQuietMacroRunHost : public IMacroRunHost {
public:
    bool MacroRun_Alert(const cStr&) override { return true; }
    void MacroRun_Failure() override {}
    void MacroRun_Paused(cMacroMgr*) override {}
    Int MacroRun_Define(cVRLMacro*, Long, Int) override { return 2; }
    bool MacroRun_UserCancel() override { return false; }
};

}  // namespace

void MacroRunHost_Set(IMacroRunHost* host) { gMacroRunHost = host; }
IMacroRunHost* MacroRunHost_Get() { return gMacroRunHost; }
IMacroRunHost& MacroRunUI() {
    static cQuietMacroRunHost quiet;
    return gMacroRunHost ? *gMacroRunHost : quiet;
}

cMacroMgr::cMacroMgr(cDB* db) : mDB(db) {}

cMacroMgr::~cMacroMgr() {
    // A macro that now names another manager keeps it; only pointers to this one are cleared.
    for (auto& macro : mMacros)
        if (macro && macro->MacroObj_MacroMgr() == this) macro->MacroObj_Set_MacroMgr(nullptr);
}

Int cMacroMgr::ObjectType() const { return kObjectType; }

Int cMacroMgr::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    // Saving writes the current layout, so the version read earlier is replaced before it goes
    // out.
    mVersion = kCurVersion;
    if ((err = stream->RWBf_Apnd_Long(mVersion))) return err;
    if ((err = stream->RWBf_Apnd_Long(MacroMgr_NumMacros()))) return err;
    for (auto& macro : mMacros) {
        if ((err = stream->RWBf_Apnd_Long(macro ? kPresent : 0))) return err;
        if (macro && (err = macro->Obj_ApndTo_RWBf(stream))) return err;
    }
    return 0;
}

Int cMacroMgr::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_Long(mVersion))) return err;
    Long count = 0;
    if ((err = stream->RWBf_Get_Long(count))) return err;
    mMacros.clear();
    // The count sizes nothing: the table grows by the macros actually read.
    for (Long line = 1; line <= count; ++line) {
        Long present = 0;
        if ((err = stream->RWBf_Get_Long(present))) return err;
        // An empty line takes no slot by itself. Presence words 1, 0, 1 give three lines with null
        // in the second, while 1, 0, 0 give a table of one line.
        if (!present) continue;
        cMacroObj* macro = MacroMgr_New_Macro();
        if (!macro) return -1;
        macro = static_cast<cMacroObj*>(stream->RWBf_Get_Obj(macro));
        if (!macro) return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : Int(-1);
        if (Long(mMacros.size()) < line) mMacros.resize(size_t(line));
        // The table takes over the reference before the error check, so a macro read with an error
        // is still owned and released by it.
        mMacros[size_t(line - 1)].adopt(macro);
        if ((err = stream->RWBf_Last_Err())) return err;
    }
    return 0;
}

cMacroObj* cMacroMgr::MacroMgr_New_Macro() { return new cMacroObj(this); }

Int cMacroMgr::MacroMgr_ExecuteMacro(Long macro, Long firstStep) {
    if (MacroRunUI().MacroRun_UserCancel()) {
        // The first step never ran: going on from the paused dialog runs it. The pause is set
        // before the dialog shows, and what the dialog does with it (Stop clears it, Continue
        // runs on and may pause again) stands.
        mPausedMacro = macro;
        // The pause names the step before the one wanted, because resuming adds 1: firstStep 3 is
        // kept as 2 and goes on at 3.
        mPausedStep = std::max<Long>(firstStep - 1, 0);
        MacroRunUI().MacroRun_Paused(this);
        return 0;
    }
    // The extra reference keeps the macro alive for the whole call, even if one of its steps
    // removes it from the table.
    ZOV::RetainPointer<cMacroObj> held(MacroMgr_GetMacro(macro));
    if (!held) return -1;
    // MacroObj_Execute takes an Int, so the Long is limited to the 16-bit range instead of
    // wrapping: 40000 becomes 32767. The comparison with the step count below still uses the full
    // value.
    const Int first = firstStep > 32767 ? Int(32767) : firstStep < -32768 ? Int(-32768) : Int(firstStep);
    if (firstStep > held->MacroObj_NumCommands()) return 0;
    return held->MacroObj_Execute(first);
}

cMacroObj* cMacroMgr::MacroMgr_GetMacro(Long position) const {
    if (position < 1 || position > MacroMgr_NumMacros()) return nullptr;
    return mMacros[size_t(position - 1)].get();
}

bool cMacroMgr::MacroMgr_AddNewMacro(cMacroObj* macro, Long position) {
    if (!macro) return false;
    auto held = ZOV::RetainPointer<cMacroObj>::Adopt(macro);
    if (position < 1 || position > MacroMgr_NumMacros())
        mMacros.push_back(std::move(held));
    else
        mMacros.insert(mMacros.begin() + (position - 1), std::move(held));
    return true;
}

void cMacroMgr::MacroMgr_RemoveMacro(Long position) {
    if (position < 1 || position > MacroMgr_NumMacros()) return;
    // The reference is moved out first, so the macro is released only when the function ends,
    // after the table has closed the gap.
    ZOV::RetainPointer<cMacroObj> gone = std::move(mMacros[size_t(position - 1)]);
    mMacros.erase(mMacros.begin() + (position - 1));
    // A count above 1 means someone besides this function holds the macro, for instance a run, and
    // it must then forget the manager. Otherwise it is about to be destroyed.
    if (gone && gone->MacroObj_MacroMgr() == this && gone->retainCount() > 1)
        gone->MacroObj_Set_MacroMgr(nullptr);
}

void cMacroMgr::MacroMgr_MoveMacro(Long from, Long to) {
    const Long count = MacroMgr_NumMacros();
    if (from < 1 || from > count) return;
    ZOV::RetainPointer<cMacroObj> macro = std::move(mMacros[size_t(from - 1)]);
    mMacros.erase(mMacros.begin() + (from - 1));
    // The position counts in the table after the removal. With four macros, moving 1 to 3 leaves
    // three and inserts at index 2, so it ends up third; moving 1 to 4 finds only three left and
    // appends. A position below 1 appends too.
    const Long target = std::min(to, count);
    if (target < 1 || target > Long(mMacros.size()))
        mMacros.push_back(std::move(macro));
    else
        mMacros.insert(mMacros.begin() + (target - 1), std::move(macro));
}

void cMacroMgr::MacroMgr_ClearMacros() {
    std::vector<ZOV::RetainPointer<cMacroObj>> gone;
    // After the swap the table is already empty while the macros are being released.
    gone.swap(mMacros);
    for (auto& macro : gone)
        if (macro && macro->MacroObj_MacroMgr() == this && macro->retainCount() > 1)
            macro->MacroObj_Set_MacroMgr(nullptr);
}

void cMacroMgr::MacroMgr_GetMacroNames(cStr* out, Long size, Long position) const {
    const cMacroObj* macro = MacroMgr_GetMacro(position);
    if (macro && out && size <= cMacroObj::kMaxName) out->Str_Cpy(&macro->mName);
}

Long cMacroMgr::MacroMgr_Get_MacroIndex_From_Name(const cStr* name) const {
    if (!name) return 0;
    for (Long i = 1; i <= MacroMgr_NumMacros(); ++i) {
        const cMacroObj* macro = MacroMgr_GetMacro(i);
        // Both the length and the comparison must agree. Where names repeat, the lowest position
        // wins.
        if (macro && macro->mName.Str_Length() == name->Str_Length() && macro->mName.Str_Cmp(name) == 0)
            return i;
    }
    return 0;
}

bool cMacroMgr::MacroMgr_ExecuteMacro_Name(const cStr* name) {
    const Long position = MacroMgr_Get_MacroIndex_From_Name(name);
    if (position < 1) return false;
    // The run's code is dropped: true means that the macro was found, not that its steps
    // succeeded.
    MacroMgr_ExecuteMacro(position, 1);
    return true;
}

void cMacroMgr::MacroMgr_Resume() {
    if (mPausedMacro < 1) return;
    const Long macro = mPausedMacro;
    const Long step = mPausedStep;
    // Clearing zeroes both numbers, hence the copies above. It has to come before the run, since a
    // later Pause step records a new pause that clearing afterwards would wipe out.
    MacroMgr_Clear_Paused();
    MacroMgr_ExecuteMacro(macro, step + 1);
}

void cMacroMgr::MacroMgr_Clear_Paused() {
    cMacroObj* macro = MacroMgr_GetMacro(mPausedMacro);
    if (!macro) return;
    macro->mRunState = 0;
    mPausedMacro = 0;
    mPausedStep = 0;
}
