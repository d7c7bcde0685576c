/*
 * Fills in new schedule rows and gives access to the packed and linked fields of a bar.
 * validateRecord first points an item row at the activity shown on its display line, then
 * completes a new master record, then a new activity. Values modified in the row are kept;
 * defaults go into fields left alone. enter removes the dependants of a deleted bar before the
 * base class takes over. The outline level is cached in the buffer and streamed with it.
 */
#include "document/buffer/cSchedLRBf.h"

#include <cstring>

#include "core/clip/GUID.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "database/buffer/cRBf.h"
#include "database/db/cDB.h"
#include "database/field/cFld.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "engine/links/rLink.h"

namespace {

// Field numbers, grouped by file: bars, then text blocks and pictures (which share kItemGUID),
// activities and bar styles. The header's inline accessors repeat many of them as literals, so a
// renumbered field must be changed in both places.
constexpr UInt kBarPercent = 16;
constexpr UInt kBarYOffset = 24;
constexpr UInt kBarBits = 25;
constexpr UInt kBarStyle = 26;
constexpr UInt kBarActivity = 27;
constexpr UInt kBarConstraintType = 37;
constexpr UInt kBarGUID = 51;
constexpr UInt kBarPredecessors = 57;
constexpr UInt kBarSuccessors = 58;
constexpr UInt kBarFixedDuration = 61;
constexpr UInt kItemGUID = 7;
constexpr UInt kActRecData = 1;
constexpr UInt kActRowID = 10;
constexpr UInt kActGUID = 13;
constexpr UInt kStyleHeader = 16;

// A yes/no field stores 1 or 2. isFixedDuration tests for 1, so 2 and an empty field both read as
// no.
constexpr Int kFlagYes = 1;
constexpr Int kFlagNo = 2;
constexpr Int kAsSoonAsPossible = 1;
// A new bar whose view proposes no place sits this far below the row's top.
constexpr Int kDefaultYOffset = 10;

// The value covers the lines in use: 3 lines of 8 bytes give 24 bytes. A table without lines
// becomes an empty value, which empties the field.
rValue TableValue(const cVLT& table) {
    const Long n = table.mNumLines * table.mSizeLine;
    return n > 0 ? rValue(table.mLinesHdl, 0, n) : rValue();
}

}  // namespace

cSchedLRBf::cSchedLRBf(cVPlnDB* db, UInt masterFile) : cVPlnLRBf(db, masterFile, kScheduleEditor) {}

// The dependants are removed first, while the row still names the bar's record. A bar that was
// never stored has record id 0 and skips this step.
bool cSchedLRBf::enter() {
    // A bar row being deleted takes its links and assignments with it.
    if (LRBf_DeleteRow() && LRBf_MasterFile() == kBarsFile && LRBf_MasterRecID() != 0)
        if (cVPlnDB* db = getDB()) db->VPlnDB_Delete_Bar_Dependants(LRBf_MasterRecID());
    return cVPlnLRBf::enter();
}

void cSchedLRBf::handleLoad(UInt) {}

bool cSchedLRBf::isItemFile() const {
    const UInt f = LRBf_MasterFile();
    return f == kBarsFile || f == kTextBlocksFile || f == kPicturesFile;
}

// The file is tested first because the summary bit is a field of the bars file; rows with another
// master never suspend calculations.
bool cSchedLRBf::isSuspendCalculations() { return LRBf_MasterFile() == kBarsFile && isSummaryBar(); }

// False also when the row has no buffer for the file, so callers need no check of their own.
bool cSchedLRBf::IsNewRecord(UInt file) const {
    const cRBf* b = LRBf_RBf(file);
    return b && !b->RBf_Exists();
}

// Overwrites any GUID in the field. The new-record handlers call it only after isValueModified
// says that none was entered.
void cSchedLRBf::SetNewGUID(UInt file, UInt field) {
    cStr guid;
    CreateNewGUID(guid);
    setValue(file, field, nullptr, &guid, nullptr);
}

// The style's milestone type is the first 16-bit value of its header; a style without a
// record (style 0 among them) is no milestone.
bool cSchedLRBf::isMilestoneBarStyle() {
    cDB* db = cLRBf::getDB();
    const Int style = getInt(kBarsFile, kBarStyle);
    if (!db || style == NilI || style <= 0) return false;
    cFld* header = db->DB_Fld(kBarStylesFile, kStyleHeader);
    if (!header || db->DB_File_Record_Free(kBarStylesFile, UInt(style), nullptr)) return false;
    const rValue v = header->Fld_Get_Value(UInt(style), true);
    Int kind = 0;
    // A header shorter than two bytes leaves kind at 0, so the style counts as no milestone.
    if (!v.empty() && v.size >= 2) std::memcpy(&kind, v.bytes(), 2);
    return kind != 0;
}

// 0 in mActivityLevel means not known yet. A lookup that finds nothing is repeated on the next
// call, and the fallback 1 is returned without being cached. A cached level is not looked up
// again, even if the row's display line changes.
Int cSchedLRBf::getActivityLevel() {
    if (mActivityLevel == 0 && getDisplayLineNum() >= 1) {
        cVPlnDB* db = getDB();
        IDocumentViewModel* vm = db ? db->VPlnDB_SchedViewModel() : nullptr;
        if (vm) mActivityLevel = vm->findActivityLevel(getDisplayLineNum());
    }
    return mActivityLevel == 0 ? 1 : mActivityLevel;
}

Int cSchedLRBf::getConstraintType() {
    const Int type = getInt(kBarsFile, kBarConstraintType);
    return type == NilI ? 0 : type;
}

// When the row's activities buffer is linked through the bar's activity field, the link itself is
// moved, so that buffer and field cannot name different activities. Otherwise the id is written
// straight into the bar.
void cSchedLRBf::setBarActivity(UInt activity) {
    const cRBf* acts = LRBf_RBf(kActivitiesFile);
    if (acts && acts->RBf_LinkingFile() == kBarsFile && acts->RBf_LinkField() == kBarActivity) {
        LRBf_Put_RecID(kActivitiesFile, activity);
        return;
    }
    // The field takes a 2-byte id; activity 0 is stored as an empty value.
    const UInt id = activity;
    setValue(kBarsFile, kBarActivity, id ? rValue(&id, 0, 2) : rValue(), nullptr);
}

void cSchedLRBf::setBarBits(Int bits) { setInt(kBarsFile, kBarBits, bits == 0 ? NilI : bits); }

// The empty field is tested first, since the bits of NilI itself would otherwise be read as flags.
bool cSchedLRBf::BarBit(Int bit) {
    const Int bits = getInt(kBarsFile, kBarBits);
    return bits != NilI && (bits & bit) != 0;
}

// Changes one flag and keeps the others. With bits 5, switching 4 off leaves 1; switching 1 off
// then gives 0, which setBarBits stores as empty. An empty field is taken as 0 first, so that the
// pattern of NilI does not get into the set.
void cSchedLRBf::SetBarBit(Int bit, bool on) {
    Int bits = getInt(kBarsFile, kBarBits);
    if (bits == NilI) bits = 0;
    bits = Int(bits & ~bit);
    if (on) bits = Int(bits | bit);
    setBarBits(bits);
}

bool cSchedLRBf::isSummaryBar() { return BarBit(kBarBit_Summary); }
void cSchedLRBf::setSummaryBar(bool on) { SetBarBit(kBarBit_Summary, on); }
bool cSchedLRBf::isMasterSummaryBar() { return BarBit(kBarBit_MasterSummary); }
void cSchedLRBf::setMasterSummaryBar(bool on) { SetBarBit(kBarBit_MasterSummary, on); }
bool cSchedLRBf::isBarRevised() { return BarBit(kBarBit_Revised); }
void cSchedLRBf::markBarRevised(bool on) { SetBarBit(kBarBit_Revised, on); }

void cSchedLRBf::setPredecessorsTable(const PredecessorsTable& table) {
    setValue(kBarsFile, kBarPredecessors, TableValue(table), nullptr);
}

void cSchedLRBf::setSuccessorsTable(const SuccessorsTable& table) {
    setValue(kBarsFile, kBarSuccessors, TableValue(table), nullptr);
}

cActData* cSchedLRBf::getActivityRecordData() {
    cDB* db = cLRBf::getDB();
    cFld* f = db ? db->DB_Fld(kActivitiesFile, kActRecData) : nullptr;
    // Only an object field holds an object reference.
    if (!f || !f->Fld_Stores_Objects()) return nullptr;
    cObj* data = nullptr;
    getObj(kActivitiesFile, kActRecData, data);
    return dynamic_cast<cActData*>(data);
}

Long cSchedLRBf::getRowID() {
    const Long id = getLong(kActivitiesFile, kActRowID);
    return id == NilL ? 0 : id;
}

// Completing new records.

void cSchedLRBf::validateRecord() {
    if (LRBf_DeleteRow()) return;
    cVPlnDB* db = getDB();
    IDocumentViewModel* vm = db ? db->VPlnDB_SchedViewModel() : nullptr;
    const UInt master = LRBf_MasterFile();
    if (isItemFile()) {
        const cRBf* acts = LRBf_RBf(kActivitiesFile);
        // The activity shown on the display line wins over the one in the buffer. This comes
        // before the new-record tests, so that the activity test at the end looks at the activity
        // now linked. A line that shows no record leaves the link alone.
        if (acts && vm && getDisplayLineNum() >= 1) {
            const UInt shown = vm->lineRecord(getDisplayLineNum());
            if (shown != 0 && shown != acts->RBf_RecID()) LRBf_Put_RecID(kActivitiesFile, shown);
        }
        if (IsNewRecord(master)) {
            if (master == kBarsFile) handleNewBarRecord();
            if (master == kTextBlocksFile) handleNewTextBlockRecord();
            if (master == kPicturesFile) handleNewPictureRecord();
        }
    }
    // Outside the item branch, because a new activity can be the master record itself or come
    // linked to a bar, text block or picture.
    if (IsNewRecord(kActivitiesFile)) handleNewActivityRecord();
}

// The order matters: the style is set before the durations and the vertical offset, since both
// depend on it.
void cSchedLRBf::handleNewBarRecord() {
    cVPlnDB* db = getDB();
    if (!db) return;
    IDocumentViewModel* vm = db->VPlnDB_SchedViewModel();
    auto given = [&](UInt field) { return isValueModified(kBarsFile, field); };

    // A summary bar skips this, as its calculated fields come from the summary engine.
    if (!isSummaryBar()) initDefaultValuesAndCalculations(kBarsFile);
    if (!given(kBarStyle)) setBarStyleID(db->getCurrentBarStyleId());

    const Double scheduled = getScheduledDuration();
    const Double revised = getRevisedDuration();
    // Scheduled and revised durations end up both filled. Only a revised 5 gives a scheduled 5,
    // and the reverse; only an actual 3 gives 3 in both. With none of them, a milestone gets 0 and
    // another bar 1. If both are present they stay as they are, even when they differ.
    if (IS_NilD(scheduled) && IS_NilD(revised)) {
        Double d = getActualDuration();
        if (IS_NilD(d)) d = isMilestoneBarStyle() ? 0.0 : 1.0;
        setRevisedDuration(d);
        setScheduledDuration(d);
    } else if (IS_NilD(scheduled)) {
        setScheduledDuration(revised);
    } else if (IS_NilD(revised)) {
        setRevisedDuration(scheduled);
    }

    const Long line = getDisplayLineNum();
    if (!given(kBarYOffset)) {
        const Int style = getInt(kBarsFile, kBarStyle);
        // A negative answer means no proposal, which is also assumed without a view model. A
        // proposed 0 is a real place and is kept; -1 becomes kDefaultYOffset.
        const Int proposed =
            vm ? vm->newBarVerticalOffset(line, kBarsFile, style == NilI ? 0 : UInt(style)) : Int(-1);
        setBarVerticalOffset(proposed < 0 ? kDefaultYOffset : proposed);
    }
    // validateRecord moves the link only when the row has an activities buffer. Here a bar without
    // one gets its activity too, through the field.
    if (!given(kBarActivity) && vm && line >= 1)
        if (const UInt shown = vm->lineRecord(line)) setBarActivity(shown);
    if (!given(kBarConstraintType)) setConstraintType(kAsSoonAsPossible);
    // The value is tested as well as the modified mark, so that a default filled in above is not
    // reset to 0.
    if (!given(kBarPercent) && IS_NilD(getPercentComplete())) setPercentComplete(0.0);
    if (!given(kBarGUID)) setNewBarGUID();
    // Both answers are written out, 1 or 2, so the bar carries its own copy of the document's
    // setting.
    if (!given(kBarFixedDuration))
        setInt(kBarsFile, kBarFixedDuration, db->isFixedDuration() ? kFlagYes : kFlagNo);
}

void cSchedLRBf::handleNewTextBlockRecord() {
    if (!isValueModified(kTextBlocksFile, kItemGUID)) setNewTextBlockGUID();
}

void cSchedLRBf::handleNewPictureRecord() {
    if (!isValueModified(kPicturesFile, kItemGUID)) setNewPictureGUID();
}

void cSchedLRBf::handleNewActivityRecord() {
    cVPlnDB* db = getDB();
    if (!db) return;
    initDefaultValues(kActivitiesFile);
    cFld* dataField = db->DB_Fld(kActivitiesFile, kActRecData);
    cObj* current = nullptr;
    if (dataField && dataField->Fld_Stores_Objects()) getObj(kActivitiesFile, kActRecData, current);
    // Display data already in the row is kept. The outline level is set on the clone before it
    // goes into the row, so the default data stays unchanged; a clone that is no cActData is
    // stored without a level.
    if (dataField && dataField->Fld_Stores_Objects() && !current) {
        if (cRecData* data = db->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, kActRecData)) {
            const Int level = getActivityLevel();
            if (auto* act = dynamic_cast<cActData*>(data); act && level > 0) act->ActData_Set_Level(level);
            setObj(kActivitiesFile, kActRecData, data);
        }
    }
    if (!isValueModified(kActivitiesFile, kActGUID)) setNewActivityGUID();
}

// Stored form: the schedule row buffer's, then Int cached outline level.
Int cSchedLRBf::Obj_ApndTo_RWBf(cRWBf* stream) {
    // The base part comes first and must be read back in the same order. Any nonzero result ends
    // the write, and the level is then not appended.
    const Int err = cVPlnLRBf::Obj_ApndTo_RWBf(stream);
    return err ? err : stream->RWBf_Apnd_Int(mActivityLevel);
}

Int cSchedLRBf::Obj_GetFrom_RWBf(cRWBf* stream) {
    // If the base part fails, mActivityLevel keeps its present value.
    const Int err = cVPlnLRBf::Obj_GetFrom_RWBf(stream);
    return err ? err : stream->RWBf_Get_Int(mActivityLevel);
}
