/*
 * Checks how a bar iterator walks round the bars of one activity, and how a bar's label text is
 * read from the document. Each test gets a new document with one activity, adds bars with January
 * 2026 dates, and then initialises an iterator with a sort mode. Positions count from 1 to end(),
 * and a step past either side comes round to the other. The entries are a list built from the
 * bars, so a test that removes bars has to call validate() before it relies on the position again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/except/cZOVException.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "support/ScheduleDB.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/graphics/GraphRecords.h"
#include "views/schedule/nav/BarCircleIterator.h"

namespace {

// Day 5 with hour 17 gives that day's number and minute 1020; the default hour gives minute 480.
rMoment Jan(int day, int hour = 8) {
    return rMoment(cDateTime::DateTime_DayNum_From_Date(1, Int(day), 2026), Int(hour * 60));
}

// A new document with one activity; bars are added to it in the order the test gives.
class BarCircleIteratorTest : public testing::Test {
protected:
    void SetUp() override {
        mDoc = viewstest::NewDocument();
        // A fatal failure here keeps the test body from running, so the tests use mDoc without
        // checking it.
        ASSERT_NE(mDoc, nullptr);
        mActivity = mDoc->DB_File(kActivitiesFile)->File_New_RecID();
    }
    void TearDown() override { viewstest::CloseDocument(mDoc); }

    // Links the bar both ways: its record stores the activity's ID, and the activity's item table
    // gets a line for the bar. A day of 0 leaves that date unset; otherwise the bar starts at 8:00
    // and finishes at 17:00.
    UInt AddBar(int startDay, int finishDay) {
        const UInt bar = mDoc->DB_File(kBarsFile)->File_New_RecID();
        mDoc->DB_Set_Int(kBarsFile, 27, bar, Int(mActivity));
        mDoc->VPlnDB_Add_Activity_VisItem(mActivity, Int(kBarsFile), bar, 0);
        if (startDay) mDoc->setScheduledStartMoment(bar, Jan(startDay));
        if (finishDay) mDoc->setScheduledFinishMoment(bar, Jan(finishDay, 17));
        return bar;
    }

    // The bars met in n steps, as "bar:kind".
    static std::vector<std::string> Steps(BarCircleIterator& it, int n, bool forwards) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            BarCircleIterator::Bar b;
            const bool ok = forwards ? it.getNextBar(b) : it.getPrevBar(b);
            // A failed step is recorded as "none" instead of ending the loop, so the result has n
            // elements whatever happens.
            out.push_back(ok ? std::to_string(b.bar) + ":" + std::to_string(b.kind) : "none");
        }
        return out;
    }

    cVPlnDB* mDoc = nullptr;
    UInt mActivity = 0;
};

}  // namespace

TEST_F(BarCircleIteratorTest, StepsInStartOrderAndWrapsAround) {
    // Entered C, A, B: the item table holds them in that order.
    const UInt c = AddBar(9, 10), a = AddBar(1, 2), b = AddBar(5, 6);
    ScheduleBarCircleIterator it;
    it.init(mDoc, mActivity, BarCircleIterator::kByStart);
    ASSERT_EQ(it.end(), 3);
    // Kind 1 stands for the scheduled dates, the only ones these bars have.
    const std::string A = std::to_string(a) + ":1", B = std::to_string(b) + ":1",
                      C = std::to_string(c) + ":1";
    // A step moves first and reads afterwards, so starting from position 3 the first forward step
    // wraps to A, and starting from position 1 the first backward step wraps to C.
    it.setPosition(it.end());
    EXPECT_EQ(Steps(it, 4, true), (std::vector<std::string>{A, B, C, A}));
    it.setPosition(it.begin());
    EXPECT_EQ(Steps(it, 4, false), (std::vector<std::string>{C, B, A, C}));
    // After init the first forward step gives the second entry.
    it.init(mDoc, mActivity, BarCircleIterator::kByStart);
    EXPECT_EQ(Steps(it, 1, true), (std::vector<std::string>{B}));
    EXPECT_EQ(it.getRecordId(), mActivity);
    // Unsorted, the entries keep the table's order.
    it.init(mDoc, mActivity, BarCircleIterator::kUnsorted);
    ASSERT_EQ(it.entries().size(), 3u);
    std::vector<Long> order;
    for (const auto& e : it.entries()) order.push_back(e.bar);
    Long count = 0;
    const rRowItemTL* lines = mDoc->getActivityItemLines(mActivity, count);
    // Must be fatal, because the next line indexes three table lines.
    ASSERT_EQ(count, 3);
    EXPECT_EQ(order, (std::vector<Long>{lines[0].id, lines[1].id, lines[2].id}));
    // By finish.
    it.init(mDoc, mActivity, BarCircleIterator::kByFinish);
    EXPECT_EQ(it.entries().front().bar, Long(a));
    EXPECT_EQ(it.entries().back().bar, Long(c));
}

TEST_F(BarCircleIteratorTest, RevisedAndActualDatesAreEntriesOfTheirOwn) {
    const UInt a = AddBar(5, 6);
    mDoc->setRevisedStartMoment(a, Jan(2));
    mDoc->setRevisedFinishMoment(a, Jan(3));
    mDoc->setActualStartMoment(a, Jan(7));
    mDoc->setActualFinishMoment(a, Jan(8));
    // No scheduled start: no entry, whatever other dates the bar has.
    const UInt empty = AddBar(0, 0);
    mDoc->setRevisedStartMoment(empty, Jan(1));
    mDoc->setActualStartMoment(empty, Jan(1));
    ScheduleBarCircleIterator it;
    it.init(mDoc, mActivity, BarCircleIterator::kByStart);
    ASSERT_EQ(it.entries().size(), 3u);
    // The one bar gives three entries sorted by their own starts: revised on day 2, scheduled on
    // day 5, actual on day 7.
    EXPECT_EQ(it.entries()[0].kind, 2);
    EXPECT_EQ(it.entries()[1].kind, 1);
    EXPECT_EQ(it.entries()[2].kind, 3);
    for (const auto& e : it.entries()) EXPECT_EQ(e.bar, Long(a));
    EXPECT_EQ(it.entries()[0].start.day, Jan(2).day);
    EXPECT_EQ(it.entries()[2].finish.day, Jan(8).day);
}

TEST_F(BarCircleIteratorTest, AnEmptyListCountsAsOne) {
    ScheduleBarCircleIterator it;
    it.init(mDoc, mActivity, BarCircleIterator::kByStart);
    EXPECT_EQ(it.end(), 1);
    EXPECT_NO_THROW(it.setPosition(1));
    // With end() at 1, the values 0 and 2 lie just outside the range on either side. A rejected
    // value must leave the position at 1.
    for (Long bad : {0, 2, -1}) {
        SCOPED_TRACE(bad);
        try {
            it.setPosition(bad);
            ADD_FAILURE() << "no exception";
        } catch (const VADIZ::cZOVException& e) {
            EXPECT_EQ(e.Message(), "BarCircleIterator::setPosition: i_position exceeds bounds");
        }
        EXPECT_EQ(it.getPosition(), 1);
    }
    BarCircleIterator::Bar b;
    // The 9 is a marker: reading 0 afterwards proves that a failed step resets the caller's record
    // rather than leaving it alone.
    b.kind = 9;
    EXPECT_FALSE(it.getNextBar(b));
    EXPECT_EQ(b.kind, 0);
    b.kind = 9;
    EXPECT_FALSE(it.getPrevBar(b));
    EXPECT_EQ(b.kind, 0);
    EXPECT_EQ(b.bar, 0);
    // A resource without assignments has an empty list too.
    ResourceBarCircleIterator rit;
    rit.init(mDoc, 1, BarCircleIterator::kByStart);
    EXPECT_TRUE(rit.entries().empty());
}

TEST_F(BarCircleIteratorTest, ValidateClampsThePositionAfterBarsGo) {
    AddBar(1, 2);
    const UInt b = AddBar(3, 4);
    const UInt c = AddBar(5, 6);
    ScheduleBarCircleIterator it;
    it.init(mDoc, mActivity, BarCircleIterator::kByStart);
    // Position 3 is valid now, but one bar remains after the two removals, so validate() has to
    // bring it down to 1.
    it.setPosition(3);
    mDoc->VPlnDB_Del_Activity_VisItem(mActivity, Int(kBarsFile), c);
    mDoc->VPlnDB_Del_Activity_VisItem(mActivity, Int(kBarsFile), b);
    it.validate();
    EXPECT_EQ(it.end(), 1);
    EXPECT_EQ(it.getPosition(), 1);
}

// A schedule bar's label reads the cell's field for the bar: its own, or its activity's.
TEST_F(BarCircleIteratorTest, LabelsOfAScheduleBarReadTheDocument) {
    const UInt bar = AddBar(5, 6);
    PutText(mDoc, kActivitiesFile, 2, mActivity, u"Design");
    rGraphBar graph;
    // The graph record carries the bar's ID while the cell names a field of the activities file,
    // so "Design" is found only by going from the bar to its activity.
    graph.recordId = bar;
    graph.textSource = mDoc;
    rBarDataCell cell = viewstest::MakeCell(1);
    cell.file = kActivitiesFile;
    cell.field = 2;
    cStr text;
    GET_VPlnDB_DATACELL_STR(&graph, &cell, &text);
    std::string s;
    text.Str_Get(s);
    EXPECT_EQ(s, "Design");
    // Without a document (an example bar) nothing is read.
    graph.textSource = nullptr;
    // Removes the "Design" left by the first call; otherwise the text would not be empty even when
    // nothing is read.
    text.Str_Cpy();
    GET_VPlnDB_DATACELL_STR(&graph, &cell, &text);
    EXPECT_TRUE(text.Str_Empty());
}
