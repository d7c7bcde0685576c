/*
 * Compares two ways of adding up a resource's load: scheduleMoreWork called once per list, and
 * setMergedWork given all lists at once. Random assignments on the standard calendar feed both,
 * and the resulting tables must agree piece by piece; a second test covers empty, null and
 * unordered input.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/CalendarFixture.h"
#include "engine/work/WorkSchedule.h"

namespace {

WorkContour MergeFlat(Double work, Double effort) {
    WorkContour c;
    c.setWorkMinutes(work);
    c.setPercentEffort(effort);
    return c;
}

void ExpectSamePieces(const WorkRangeTable& got, const WorkRangeTable& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].getStartDurationMinute(), want[i].getStartDurationMinute());
        EXPECT_EQ(got[i].getFinishDurationMinute(), want[i].getFinishDurationMinute());
        // Efforts are sums of tenths, whose rounding depends on the order of addition; the
        // boundaries are only copied and must match exactly.
        EXPECT_NEAR(got[i].getPercentEffort(), want[i].getPercentEffort(), 1e-9);
        EXPECT_EQ(got[i].getOrdinal(), want[i].getOrdinal());
    }
}

}  // namespace

// The one-sweep merge of a resource's load gives what merging the assignments one by one gives.
TEST_F(CalendarTest, MergingAllListsAtOnceMatchesMergingThemOneByOne) {
    std::mt19937 rng(7);
    // Work may be 0, which lays an empty piece, but effort starts at 0.1, because effort 0 would
    // discard the work.
    std::uniform_int_distribution<int> dayOffset(0, 9), hour(0, 23), work(0, 2400), effortTenths(1, 20);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::vector<WorkSchedule> schedules(size_t(1 + round % 7));
        for (WorkSchedule& s : schedules)
            s.scheduleWorkFromStart(MergeFlat(work(rng), effortTenths(rng) / 10.0), &standard(),
                                    At(kMonday + dayOffset(rng), hour(rng)));
        WorkSchedule oneByOne;
        std::vector<const WorkRangeTable*> lists;
        for (const WorkSchedule& s : schedules) {
            oneByOne.scheduleMoreWork(s.getWorkScheduleTable());
            // The pointers stay valid because schedules is not resized after it has been filled.
            lists.push_back(&s.getWorkScheduleTable());
        }
        WorkSchedule swept;
        // This piece must be gone afterwards: setMergedWork replaces the contents where
        // scheduleMoreWork adds to them.
        swept.scheduleMoreWork({WorkRange(1, 2, 1, 0)});
        swept.setMergedWork(lists);
        // Pieces of no length carry no work; the sweep leaves them out.
        WorkRangeTable want;
        for (const WorkRange& r : oneByOne.getWorkScheduleTable())
            if (r.getFinishDurationMinute() > r.getStartDurationMinute()) want.push_back(r);
        // If the drawn works are all 0, the filter leaves nothing, and the sweep is expected to
        // keep the empty piece.
        if (want.empty()) want = oneByOne.getWorkScheduleTable();
        ExpectSamePieces(swept.getWorkScheduleTable(), want);
    }
}

TEST(WorkSchedule, MergesNothingIntoAnEmptySchedule) {
    WorkSchedule s;
    s.scheduleMoreWork({WorkRange(1, 2, 1, 0)});
    s.setMergedWork({});
    EXPECT_TRUE(s.getWorkScheduleTable().empty());
    const WorkRangeTable apart{WorkRange(100, 200, 1, 7)}, later{WorkRange(300, 400, 0.5, 1)};
    // The later list comes first and one pointer is null. The result is still in time order, with
    // the hole from 200 to 300 filled at effort 0.
    s.setMergedWork({&later, &apart, nullptr});
    ExpectSamePieces(s.getWorkScheduleTable(),
                     {WorkRange(100, 200, 1, 7), WorkRange(200, 300, 0, NilL), WorkRange(300, 400, 0.5, 1)});
}
