// Whole-schedule operations of the schedule view model: the ten baselines kept in bar fields of
// their own, shifting the schedule in time, and moving text blocks and pictures.
#include <cmath>
#include <utility>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/obj/RetainPointer.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/items/cLeaderTbl.h"
#include "document/items/rSchdlItem.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/rShiftItemsInfo.h"

namespace {

// Baselines are numbered from 1 to this value; both saving and clearing return without a change
// for other numbers.
constexpr Int kBaselines = 10;
// Baseline n is kept in these fields plus n.
constexpr UInt kStartDate = 1309, kStartTime = 1369, kFinishDate = 1429, kFinishTime = 1489;
// The seven field bases are 60 apart, so adding 1 to 10 stays inside each group. Baseline 3 has
// its start date in 1312, its duration in 1552 and its work in 1672.
constexpr UInt kDuration = 1549, kCost = 1609, kWork = 1669;
constexpr UInt kBarCost = 45, kBarWork = 47;
// These numbers are used for both text blocks and pictures, which lets one loop handle the two
// files.
constexpr UInt kItemAnchorDate = 1, kItemAnchorTime = 2, kItemActivity = 6;

// The ids are collected before the caller changes records, so its loop does not depend on the
// file's state while it writes.
std::vector<UInt> LiveIDs(const cVPlnDB& db, UInt file) {
    std::vector<UInt> ids;
    const cFileObj* fo = db.DB_File(file);
    if (!fo) return ids;
    const UInt last = fo->File_Highest_RecID();
    // UInt has 16 bits: when the highest id is 65535, the increment wraps to 0, and the test for 0
    // is what ends the loop.
    for (UInt id = 1; id != 0 && id <= last; ++id)
        if (!fo->File_Record_Free(id, nullptr)) ids.push_back(id);
    return ids;
}

}  // namespace

void cSchedSRpt::saveBaseline(Int n) {
    cVPlnDB* db = VPlnDB();
    if (!db || n < 1 || n > kBaselines) return;
    const UInt k = UInt(n);
    // Each bar's revised start, finish and duration are copied with its cost and work. After a
    // write the calculations are told about the field, and a moment counts as two fields, date and
    // time.
    for (UInt bar : LiveIDs(*db, kBarsFile)) {
        rMoment m;
        db->getRevisedStartMoment(bar, m);
        db->setMoment(bar, kBarsFile, kStartDate + k, kStartTime + k, m);
        updateCalculationsForModifiedValue(bar, kBarsFile, kStartDate + k);
        updateCalculationsForModifiedValue(bar, kBarsFile, kStartTime + k);
        db->getRevisedFinishMoment(bar, m);
        db->setMoment(bar, kBarsFile, kFinishDate + k, kFinishTime + k, m);
        updateCalculationsForModifiedValue(bar, kBarsFile, kFinishDate + k);
        updateCalculationsForModifiedValue(bar, kBarsFile, kFinishTime + k);
        // Starts as NilD, so the baseline duration is stored as empty if no revised duration is
        // filled in.
        Double d = NilD;
        db->getRevisedDuration(bar, d);
        db->DB_Set_Double(kBarsFile, kDuration + k, bar, d);
        updateCalculationsForModifiedValue(bar, kBarsFile, kDuration + k);
        db->DB_Set_Double(kBarsFile, kCost + k, bar, db->DB_Get_Double(kBarsFile, kBarsFile, kBarCost, bar));
        updateCalculationsForModifiedValue(bar, kBarsFile, kCost + k);
        db->DB_Set_Double(kBarsFile, kWork + k, bar, db->DB_Get_Double(kBarsFile, kBarsFile, kBarWork, bar));
        updateCalculationsForModifiedValue(bar, kBarsFile, kWork + k);
    }
    // The summaries are worked out once, after the last bar, rather than for each bar.
    calculateSummaryBars(true);
    calculateGraphSummaries();
    calculateColumnSummaries();
}

void cSchedSRpt::clearBaseline(Int n) {
    cVPlnDB* db = VPlnDB();
    if (!db || n < 1 || n > kBaselines) return;
    const UInt k = UInt(n);
    // Clearing writes to the same fields as saving, with an empty moment for the dates and NilD
    // for the numbers. The calculations are updated in the same way, so values that depend on the
    // baseline follow.
    const rMoment empty;
    for (UInt bar : LiveIDs(*db, kBarsFile)) {
        db->setMoment(bar, kBarsFile, kStartDate + k, kStartTime + k, empty);
        updateCalculationsForModifiedValue(bar, kBarsFile, kStartDate + k);
        updateCalculationsForModifiedValue(bar, kBarsFile, kStartTime + k);
        db->setMoment(bar, kBarsFile, kFinishDate + k, kFinishTime + k, empty);
        updateCalculationsForModifiedValue(bar, kBarsFile, kFinishDate + k);
        updateCalculationsForModifiedValue(bar, kBarsFile, kFinishTime + k);
        for (UInt field : {kDuration + k, kCost + k, kWork + k}) {
            db->DB_Set_Double(kBarsFile, field, bar, NilD);
            updateCalculationsForModifiedValue(bar, kBarsFile, field);
        }
    }
    calculateSummaryBars(true);
    calculateGraphSummaries();
    calculateColumnSummaries();
}

rMoment cSchedSRpt::SchedSRpt_Shifted(const rMoment& m, Long minutes, bool elapsed) {
    // An empty moment stays empty instead of turning into a date, and a shift of 0 does not move a
    // moment to working time.
    if (m.isEmpty() || minutes == 0) return m;
    cVPlnDB* db = VPlnDB();
    const cWrkCal* calendar = db ? db->getProjectWorkCalendar(kThisFileGUID) : nullptr;
    rMoment moved = m;
    // Elapsed minutes run straight through the clock. Working minutes go through the project's
    // calendar, or through the date class without a calendar when the project has none. The date
    // class overloads take their arguments in different orders.
    if (elapsed)
        cDateTime::CalculateDateShift(m, Double(minutes), moved, UnitsManager::kElapsedMinutes);
    else if (calendar)
        calendar->calculateDateShift(m, Double(minutes), moved, UnitsManager::kWorkMinutes);
    else
        cDateTime::CalculateDateShift(m, Double(minutes), UnitsManager::kWorkMinutes, nullptr, moved);
    return moved;
}

void cSchedSRpt::SchedSRpt_Shift_Schedule(const rShiftItemsInfo& info) {
    cVPlnDB* db = VPlnDB();
    if (!db) return;
    Double amount = Double(info.amount);
    // With NilI as the unit the amount is already in minutes; otherwise it is converted with the
    // document's units.
    if (info.unit != NilI) {
        const UnitsManager units(db);
        amount = units.getMinutesFromUnits(amount, info.unit);
    }
    // Past the longest duration the schedule takes the minutes would not fit 32 bits.
    if (IS_NilD(amount) || UnitsManager::IsBeyondDurationLimitMinutes(amount)) return;
    // The fraction is dropped toward zero: 90.7 becomes 90, and 0.5 becomes 0 and ends the shift
    // below.
    Long minutes = Long(std::trunc(amount));
    // The lowest flag bit means later; without it the same amount moves the schedule earlier.
    if (!(info.flags & 1)) minutes = -minutes;
    if (minutes == 0) return;

    rMoment m;
    db->getProjectStartMoment(kThisFileGUID, m);
    // The project start, the constraints and the items are all shifted in working time, even if
    // the amount was entered in another unit.
    if (!m.isEmpty()) db->setProjectStartMoment(kThisFileGUID, SchedSRpt_Shifted(m, minutes, false));
    for (UInt bar : LiveIDs(*db, kBarsFile)) {
        const UInt type = db->getConstraintType(bar);
        // Bars with these two constraint types keep their constraint moment.
        if (type == 1 || type == 2) continue;
        db->getConstraintMoment(bar, m);
        if (!m.isEmpty()) db->setConstraintMoment(bar, SchedSRpt_Shifted(m, minutes, false));
    }
    for (UInt file : {UInt(kTextBlocksFile), UInt(kPicturesFile)})
        for (UInt item : LiveIDs(*db, file)) {
            db->getMoment(item, file, kItemAnchorDate, kItemAnchorTime, m);
            if (!m.isEmpty())
                db->setMoment(item, file, kItemAnchorDate, kItemAnchorTime,
                              SchedSRpt_Shifted(m, minutes, false));
        }
    // No bar's start or finish is written above. The schedule is calculated from the moved project
    // start and constraints first, and the summaries and the critical path come after it.
    calculateSchedule();
    calculateSummaryBars(true);
    calculateColumnSummaries();
    calculateGraphSummaries();
    calculateCriticalPath();
}

void cSchedSRpt::SchedSRpt_Offset_Item_LRBf(cSRptLRBf* buffer, UInt file, Long offset, Int unitType) {
    if (!buffer || (file != kTextBlocksFile && file != kPicturesFile)) return;
    rMoment m;
    buffer->getMoment(file, kItemAnchorDate, kItemAnchorTime, m);
    // An item without an anchor moment has nothing to shift, and its buffer stays unchanged.
    if (m.isEmpty()) return;
    buffer->setMoment(file, kItemAnchorDate, kItemAnchorTime,
                      SchedSRpt_Shifted(m, offset, UnitsManager::IsElapsedUnitType(unitType)));
}

// Unlike the anchor, which changes in the row buffer, leaders are changed directly in the item's
// own table.
void cSchedSRpt::SchedSRpt_Offset_Item_Links(UInt file, UInt rec, Long offset, Int unitType) {
    cVPlnDB* db = VPlnDB();
    auto* leaders = db ? dynamic_cast<cLeaderTbl*>(db->VPlnDB_BlkLinkTbl(file, rec)) : nullptr;
    if (!leaders) return;
    const bool elapsed = UnitsManager::IsElapsedUnitType(unitType);
    for (Long i = 1; i <= leaders->mNumLines; ++i) {
        rLeaderTL* line = leaders->Leader(i);
        // Only leaders that end at a fixed moment hold a date to shift; the other kinds are left
        // as they are.
        if (line && line->kind == kLeader_ToMoment)
            line->setMoment(SchedSRpt_Shifted(line->moment(), offset, elapsed));
    }
}

std::vector<std::pair<UInt, UInt>> cSchedSRpt::SchedSRpt_Items_To_Shift(const cVLT* items, bool textBlocks,
                                                                        bool pictures) {
    std::vector<std::pair<UInt, UInt>> pairs;
    cVPlnDB* db = VPlnDB();
    if (!db) return pairs;
    // A given table decides which items move: its rows hold the file at 0 and the record at 2.
    // Rows of a kind not asked for are skipped, and the placement is not checked. Without a table
    // the whole document is searched.
    if (items) {
        for (Long i = 1; i <= items->mNumLines; ++i) {
            const UInt file = VLT_UInt(items, i, 0);
            if ((file == kTextBlocksFile && textBlocks) || (file == kPicturesFile && pictures))
                pairs.emplace_back(file, VLT_UInt(items, i, 2));
        }
        return pairs;
    }
    // Items placed on the print preview's pages (placement kind 2) stay where they are.
    if (textBlocks)
        for (UInt id : LiveIDs(*db, kTextBlocksFile)) {
            // Only placement 0 is taken. An item that cannot be read counts as placement 0 too.
            rTxtItem item{};
            if (!db->VPlnDB_Get_TxtItem(id, &item) || item.header.placement == 0)
                pairs.emplace_back(kTextBlocksFile, id);
        }
    if (pictures)
        for (UInt id : LiveIDs(*db, kPicturesFile)) {
            rPictItem item{};
            if (!db->VPlnDB_Get_PictItem(id, &item) || item.header.placement == 0)
                pairs.emplace_back(kPicturesFile, id);
        }
    return pairs;
}

void cSchedSRpt::SchedSRpt_Shift_Item_Table(Long offset, Int unitType, const cVLT* items, bool textBlocks,
                                            bool pictures) {
    cVPlnDB* db = VPlnDB();
    if (!db) return;
    // One buffer for each kind serves all items of that kind. A kind not asked for leaves its
    // pointer null, and the loop passes over its items.
    ZOV::RetainPointer<cSRptLRBf> rows[2];
    if (textBlocks) rows[0] = ZOV::RetainPointer<cSRptLRBf>::Adopt(SRpt_Build_LRBf(kTextBlocksFile));
    if (pictures) rows[1] = ZOV::RetainPointer<cSRptLRBf>::Adopt(SRpt_Build_LRBf(kPicturesFile));

    // The list is complete before the first record is entered, so the edits cannot change which
    // items are visited.
    const std::vector<std::pair<UInt, UInt>> pairs = SchedSRpt_Items_To_Shift(items, textBlocks, pictures);
    for (const auto& [file, rec] : pairs) {
        if (file != kTextBlocksFile && file != kPicturesFile) continue;
        cSRptLRBf* row = rows[file == kTextBlocksFile ? 0 : 1].get();
        if (!row) continue;
        const Int activity = db->DB_Get_Int(file, file, kItemActivity, rec);
        const Long line = activity > 0 ? SRpt_RecDisTbl_RecLNum(UInt(activity)) : 0;
        // Loading comes first because the shift reads the anchor from the buffer, and the new
        // anchor stays there until enter is called.
        SRpt_Load_LRBf(row, line, rec);
        SchedSRpt_Offset_Item_LRBf(row, file, offset, unitType);
        SchedSRpt_Offset_Item_Links(file, rec, offset, unitType);
        row->enter();
    }
}
