/*
 * Checks that numbered baselines are saved and cleared, and that shifting the schedule moves the
 * dated items it should. The shared fixture makes two bars and gives the view model a recorder as
 * its recalculation engines. Tests can then compare both the values left in the document and the
 * calls made, which the recorder gathers in one string. An empty string means that no
 * recalculation was asked for.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/table/cVLT.h"
#include "database/file/cFileObj.h"
#include "document/items/cLeaderTbl.h"
#include "engine/units/UnitsManager.h"
#include "viewmodel/vplan/SchedBarsTestSupport.h"
#include "viewmodel/vplan/rShiftItemsInfo.h"

namespace {

struct Baselines : SchedBars {
    // Only the first bar gets values in fields 45 and 47. The second leaves them empty, to show
    // how an empty value is saved.
    Baselines() {
        bars = Rows(2);
        doc->DB_Set_Double(kBarsFile, 45, bars[0], 250.0);
        doc->DB_Set_Double(kBarsFile, 47, bars[0], 3.5);
        vm->VPlnSRpt_Set_RecalcEngines(&engines);
    }
    // The recorder is a member here, while the view model belongs to the base and outlives it.
    // Detaching it keeps the view model from holding a pointer to a destroyed object.
    ~Baselines() { vm->VPlnSRpt_Set_RecalcEngines(nullptr); }
    rMoment Moment(UInt bar, UInt date, UInt time) const {
        rMoment m;
        doc->getMoment(bar, kBarsFile, date, time, m);
        return m;
    }
    Double Value(UInt bar, UInt field) const { return doc->DB_Get_Double(kBarsFile, kBarsFile, field, bar); }

    std::vector<UInt> bars;
    cRecordingEngines engines;
};

}  // namespace

// Baseline 3 lives in bar fields 1312/1372, 1432/1492, 1552, 1612 and 1672; the summaries follow.
TEST(SchedSRptBaseline, SavingAndClearingBaselineThree) {
    Baselines f;
    const UInt bar = f.bars[0];
    // Each group of fields has one for each baseline, in order: start dates begin at 1310, so
    // baseline 3 uses 1310 + 2 = 1312 and baseline 10 uses 1319.
    f.vm->saveBaseline(3);
    EXPECT_EQ(f.engines.mCalls, "B+GC");
    EXPECT_EQ(f.Moment(bar, 1312, 1372), f.RevisedStart(bar));
    EXPECT_EQ(f.Moment(bar, 1432, 1492), f.RevisedFinish(bar));
    EXPECT_EQ(f.Value(bar, 1552), 1.0);
    EXPECT_EQ(f.Value(bar, 1612), 250.0);
    EXPECT_EQ(f.Value(bar, 1672), 3.5);
    // An empty source value is saved as empty, not as zero.
    EXPECT_TRUE(IS_NilD(f.Value(f.bars[1], 1612)));
    // Other baselines stay empty.
    EXPECT_TRUE(f.Moment(bar, 1311, 1371).isEmpty());
    EXPECT_TRUE(IS_NilD(f.Value(bar, 1553)));

    // The record is emptied so that the next comparison sees the calls of clearing alone.
    f.engines.mCalls.clear();
    f.vm->clearBaseline(3);
    EXPECT_EQ(f.engines.mCalls, "B+GC");
    EXPECT_TRUE(f.Moment(bar, 1312, 1372).isEmpty());
    EXPECT_TRUE(f.Moment(bar, 1432, 1492).isEmpty());
    for (UInt field : {1552u, 1612u, 1672u}) EXPECT_TRUE(IS_NilD(f.Value(bar, field))) << field;
}

TEST(SchedSRptBaseline, NumbersOutsideOneToTenDoNothing) {
    Baselines f;
    for (Int n : {0, 11, -1}) {
        SCOPED_TRACE(n);
        f.vm->saveBaseline(n);
        f.vm->clearBaseline(n);
        EXPECT_EQ(f.engines.mCalls, "");
    }
    // The scan covers all the baseline groups, because a number out of range would land in a
    // neighbouring group: 11 would give 1320. IDs without a field are passed over.
    for (UInt field = 1310; field <= 1679; ++field) {
        if (!f.doc->DB_Fld(kBarsFile, field)) continue;
        EXPECT_TRUE(f.doc->DB_Value_Empty(kBarsFile, kBarsFile, field, f.bars[0])) << field;
    }
}

TEST(SchedSRptBaseline, EmptyRevisedDatesGiveEmptyMoments) {
    Baselines f;
    const UInt bar = f.Bar(f.activities[0], kMonday, 1);
    // Emptying the dates after Bar has set them leaves a bar with a duration but no moments. The
    // first bar, checked at the end, proves that baseline 10 was really saved.
    f.doc->setRevisedStartMoment(bar, rMoment());
    f.doc->setRevisedFinishMoment(bar, rMoment());
    f.vm->saveBaseline(10);
    EXPECT_TRUE(f.Moment(bar, 1319, 1379).isEmpty());
    EXPECT_TRUE(f.Moment(bar, 1439, 1499).isEmpty());
    EXPECT_FALSE(f.Moment(f.bars[0], 1319, 1379).isEmpty());
}

// The shift counts working time on the project calendar: one day later from Friday noon is
// Monday noon. Bars placed by the engine (as soon or as late as possible) are left to it.
TEST(SchedSRptShift, MovesDatedThingsAndRecalculates) {
    Baselines f;
    const UInt asap = f.bars[0], alap = f.bars[1];
    const UInt dated = f.Bar(f.activities[0], kMonday, 1);
    f.doc->setConstraintType(asap, 1);
    f.doc->setConstraintMoment(asap, rMoment(kMonday, 480));
    f.doc->setConstraintType(alap, 2);
    f.doc->setConstraintMoment(alap, rMoment(kMonday, 480));
    f.doc->setConstraintType(dated, 3);
    f.doc->setConstraintMoment(dated, rMoment(kMonday + 4, 720));
    const UInt text = f.doc->DB_File(kTextBlocksFile)->File_New_RecID();
    f.doc->setMoment(text, kTextBlocksFile, 1, 2, rMoment(kMonday + 1, 600));

    rShiftItemsInfo info;
    // Here the amount counts units, so this is one work day. The flag makes the shift go later;
    // the second shift leaves it unset and goes earlier.
    info.amount = 1;
    info.unit = Int(UnitsManager::kWorkDays);
    info.flags = 1;
    f.vm->SchedSRpt_Shift_Schedule(info);
    EXPECT_EQ(f.engines.mCalls, "SB+CGP");
    rMoment m;
    f.doc->getConstraintMoment(dated, m);
    EXPECT_EQ(m, rMoment(kMonday + 7, 720));
    for (UInt bar : {asap, alap}) {
        f.doc->getConstraintMoment(bar, m);
        EXPECT_EQ(m, rMoment(kMonday, 480)) << bar;
    }
    f.doc->getProjectStartMoment(kThisFileGUID, m);
    // The project start moves along with the items, from Monday to Tuesday at 8:00.
    EXPECT_EQ(m, rMoment(kMonday + 1, 480));
    f.doc->getMoment(text, kTextBlocksFile, 1, 2, m);
    EXPECT_EQ(m, rMoment(kMonday + 2, 600));

    // Earlier by 90 minutes already in minutes.
    info = rShiftItemsInfo{};
    // Without a unit the amount is taken as minutes: 720 - 90 = 630, still on the same Monday.
    info.amount = 90;
    f.vm->SchedSRpt_Shift_Schedule(info);
    f.doc->getConstraintMoment(dated, m);
    EXPECT_EQ(m, rMoment(kMonday + 7, 630));
}

TEST(SchedSRptShift, NothingToShiftDoesNothing) {
    Baselines f;
    // A zero amount is nothing to shift, with or without a unit, so neither the engines nor the
    // project start may be touched.
    struct Case {
        Long amount;
        Int unit;
    } cases[] = {{0, NilI}, {0, Int(UnitsManager::kWorkDays)}};
    for (const Case& c : cases) {
        rShiftItemsInfo info;
        info.amount = c.amount;
        info.unit = c.unit;
        info.flags = 1;
        f.vm->SchedSRpt_Shift_Schedule(info);
    }
    EXPECT_EQ(f.engines.mCalls, "");
    rMoment m;
    f.doc->getProjectStartMoment(kThisFileGUID, m);
    EXPECT_EQ(m, rMoment(kMonday, 480));
}

// Items placed on the schedule move with their moment leaders; items on the print preview's
// pages stay unless named.
TEST(SchedSRptShift, ItemTablesMoveItemsAndTheirLeaders) {
    Baselines f;
    const UInt onChart = f.doc->DB_File(kTextBlocksFile)->File_New_RecID();
    const UInt onPage = f.doc->DB_File(kTextBlocksFile)->File_New_RecID();
    // Both text blocks start at the same moment, so any difference afterwards comes from their
    // placement.
    for (UInt t : {onChart, onPage}) f.doc->setMoment(t, kTextBlocksFile, 1, 2, rMoment(kMonday, 600));
    rTxtItem item{};
    item.header.placement = 2;
    f.doc->DB_Put_Value(kTextBlocksFile, 4, onPage,
                        rValue(reinterpret_cast<char*>(&item), 0, Long(sizeof item)));
    f.doc->VPlnDB_Put_BlkLeader(kTextBlocksFile, onChart, 0, rMoment(kMonday, 900), 0, 0, nullptr);

    // Unlike the schedule shift, this call takes its amount in minutes, and the unit tells whether
    // working or elapsed time counts. 120 minutes bring the block from 10:00 to 12:00 and its
    // leader from 15:00 to 17:00.
    f.vm->SchedSRpt_Shift_Item_Table(120, Int(UnitsManager::kWorkHours), nullptr, true, true);
    rMoment m;
    f.doc->getMoment(onChart, kTextBlocksFile, 1, 2, m);
    EXPECT_EQ(m, rMoment(kMonday, 720));
    f.doc->getMoment(onPage, kTextBlocksFile, 1, 2, m);
    EXPECT_EQ(m, rMoment(kMonday, 600));
    rLeaderTL leader;
    ASSERT_TRUE(f.doc->VPlnDB_Get_Item_Leader(kTextBlocksFile, onChart, 1, &leader));
    EXPECT_EQ(leader.moment(), rMoment(kMonday, 1020));

    // Elapsed units count every minute, the night too; a table names what moves.
    cVLT table(4);
    // A row names an item by its file and its record. Naming the block on the page moves it
    // despite its placement, and the block on the chart, not named, stays at 12:00.
    const UInt pair[2] = {UInt(kTextBlocksFile), onPage};
    table.Ins_LDataPtr(0, pair);
    f.vm->SchedSRpt_Shift_Item_Table(1440, Int(UnitsManager::kElapsedDays), &table, true, false);
    f.doc->getMoment(onPage, kTextBlocksFile, 1, 2, m);
    EXPECT_EQ(m, rMoment(kMonday + 1, 600));
    f.doc->getMoment(onChart, kTextBlocksFile, 1, 2, m);
    EXPECT_EQ(m, rMoment(kMonday, 720));
}
