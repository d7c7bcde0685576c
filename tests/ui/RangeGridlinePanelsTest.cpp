// The range panel's arithmetic (durations in whole units, a start that moves the end or the
// duration) and the gridline panel's values kept through mode changes.
#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "core/date/cDateTime.h"
#include "ui/control/cClock.h"
#include "ui/panel/cCommonDateline.h"
#include "ui/panel/cCommonGridline.h"
#include "ui/panel/cCommonRange.h"

using namespace VADIZ;

namespace {

Long RangeGridlineDay(Int y, Int m, Int d) { return cDateTime::DateTime_DayNum_From_Date(m, d, y); }

}  // namespace

// An end in the middle of a day counts its whole day.
TEST(RangePanel, DurationsCountWholeUnits) {
    struct Case {
        const char* name;
        rMoment start, end;
        int unit;
        Long duration;
    } cases[] = {
        {"1 March 0:00 to 10:00 in days",
         {RangeGridlineDay(2026, 3, 1), 0},
         {RangeGridlineDay(2026, 3, 1), 600},
         2,
         1},
        {"1 to 3 March in days", {RangeGridlineDay(2026, 3, 1), 0}, {RangeGridlineDay(2026, 3, 3), 0}, 2, 3},
        {"two weeks", {RangeGridlineDay(2026, 3, 2), 0}, {RangeGridlineDay(2026, 3, 15), 0}, 3, 2},
        {"a day in hours", {RangeGridlineDay(2026, 3, 1), 0}, {RangeGridlineDay(2026, 3, 1), 0}, 1, 24},
        {"an unknown unit counts hours",
         {RangeGridlineDay(2026, 3, 1), 0},
         {RangeGridlineDay(2026, 3, 1), 0},
         9,
         24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cCommonRangeHelper::CalcDuration(c.start, c.end, c.unit), c.duration);
    }
    const rMoment end = cCommonRangeHelper::CalcEndMoment({RangeGridlineDay(2026, 3, 1), 0}, 2, 2);
    // A finish at the end of a day is that day's minute 1440.
    EXPECT_EQ(end.day, RangeGridlineDay(2026, 3, 2));
    EXPECT_EQ(end.minute, 1440);
}

// A start after the end, while the duration follows the dates, gives one unit.
TEST(RangePanel, ANewStartMovesTheEndOrTheDuration) {
    cCommonRangeHelper range;
    range.UpdateValues(2, {RangeGridlineDay(2026, 1, 1), 0}, {RangeGridlineDay(2026, 3, 1), 0},
                       {RangeGridlineDay(2026, 3, 5), 0}, 5, false, nullptr);
    range.SetRangeStart({RangeGridlineDay(2026, 3, 10), 0}, false);
    EXPECT_EQ(range.mDuration, 1);
    EXPECT_EQ(range.mEnd.day, RangeGridlineDay(2026, 3, 10));
    range.SetRangeDuration(4);
    EXPECT_TRUE(range.mKeepDuration);
    EXPECT_EQ(range.mEnd.day, RangeGridlineDay(2026, 3, 13));
    range.SetRangeStart({RangeGridlineDay(2026, 3, 20), 0}, false);
    EXPECT_EQ(range.mEnd.day, RangeGridlineDay(2026, 3, 23)) << "the duration is kept";
    range.SetRangeEnd({RangeGridlineDay(2026, 3, 22), 0});
    EXPECT_FALSE(range.mKeepDuration);
    EXPECT_EQ(range.mDuration, 3);
}

// In mode 1 the line values are kept as they were given.
TEST(GridlinePanel, ValuesSurviveTheMode) {
    cCommonGridlineHelper grid;
    grid.UpdateValues(cCommonGridlineHelper::kMode1, cCommonGridlineHelper::kStyle2, cZOVColor::black, 3,
                      true, false, true, false, 7);
    cCommonGridlineHelper::GridlineMode mode;
    cCommonGridlineHelper::GridlineStyle style;
    cZOVColor colour;
    Long size = 0, number = 0;
    bool o1 = false, o2 = true, o3 = false, o4 = true;
    grid.RetrieveValues(mode, style, colour, size, o1, o2, o3, o4, number);
    EXPECT_EQ(mode, cCommonGridlineHelper::kMode1);
    EXPECT_EQ(style, cCommonGridlineHelper::kStyle2);
    EXPECT_EQ(size, 3);
    EXPECT_TRUE(o1);
    EXPECT_FALSE(o2);
    EXPECT_TRUE(o3);
    EXPECT_FALSE(o4);
    EXPECT_EQ(number, 7);
}

// The dateline panel from its shipped layout: datelines 1 and 2 have no date and time of their
// own, a custom one shows its own and, when it has none yet, takes today's and reports it.
TEST(DatelinePanel, TheMomentFollowsTheCurrentDateline) {
    uitest::PanelDialog p("dateline");
    auto* dateline = p.Helper<cCommonDatelineHelper>();
    ASSERT_NE(dateline, nullptr);
    auto* date = p.Find<cClock>(cCommonDatelineHelper::kDate);
    ASSERT_NE(date, nullptr);
    const Long march3 = RangeGridlineDay(2026, 3, 3);
    dateline->UpdateValues(true, cZOVColor::red, 2, 1, rMoment(march3, 600), 0, 3);
    dateline->mCurrentDateline = 3;
    dateline->ValidateHelperParent();
    EXPECT_NE(date->GetVisibleState(), cPane::kOff);
    EXPECT_EQ(date->GetControlValue(), march3);
    dateline->mCurrentDateline = 1;
    dateline->ValidateHelperParent();
    EXPECT_EQ(date->GetVisibleState(), cPane::kOff);
    dateline->mCurrentDateline = 3;
    dateline->ValidateHelperParent();
    EXPECT_EQ(date->GetControlValue(), march3);

    const int before = p.owner->modified;
    dateline->UpdateValues(true, cZOVColor::red, 2, 1, rMoment(0, 0), 0, 5);
    dateline->mCurrentDateline = 5;
    dateline->ValidateHelperParent();
    EXPECT_EQ(date->GetControlValue(), cDateTime::DateTime_Cur_Moment().day);
    EXPECT_GT(p.owner->modified, before);
}
