// The histograms of the usage lines drawn into bitmaps over the resource view's day columns:
// where the 100-percent line lies for a largest utilization above and below 100 percent, the
// over-100 look above it, the non-working days, compacted lines with their values only, and the
// hour-usage line's vacation look and alarm colour for work beyond the available time.
#include <gtest/gtest.h>

#include <string>

#include "core/geom/Geometry.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/resource/UsageTestSupport.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/histogram/AssignmentManagerUtils.h"
#include "views/resource/line/cRsrcDataView.h"
#include "views/resource/row/cRsrcData.h"

namespace {

// The graph area and the whole line drawn into; columns are the editor's.
constexpr Int kUsageHistogramTest_Top = 100, kUsageHistogramTest_Bottom = 200;

struct UsageHistogramTest_Fixture : UsageFixture {
    UsageHistogramTest_Fixture() {
        // The program's number settings give the percent sign; the test process has none.
        if (cNumLib::mPercentSign.Str_Empty()) cNumLib::mPercentSign.Str_Cpy("%");
        day = FirstWorkDay(1, resourceC);
        perDay = day == NilL ? 0 : AvailableOn(resourceC, day);
    }
    Rect Area() const {
        const Rect shown = editor->SRE_SchedRect(1);
        return Rect{kUsageHistogramTest_Top, shown.left, kUsageHistogramTest_Bottom, shown.right};
    }
    Rect LineRect() const {
        Rect r = Area();
        r.top = Int(r.top - 6);
        r.bottom = Int(r.bottom + 16);
        return r;
    }
    void Expand(UInt resource, Long id) {
        if (cRsrcData* row = Row(resource)) row->RsrcData_View(id)->RsrcDataView_Flag_Compacted(false);
    }
    Double DrawPercent(viewstest::Canvas& c, UInt resource) {
        Double M = 0;
        AssignmentManagerUtils::DrawResourcePercentageHistogram(
            c.ctx(), editor, doc->getAssignDB(), resource, report->SRpt_SchedUnits(), Area(), LineRect(), &M);
        c.take();
        return M;
    }
    void DrawWork(viewstest::Canvas& c, UInt resource) {
        AssignmentManagerUtils::DrawResourceWorkHistogram(c.ctx(), editor, doc->getAssignDB(), resource,
                                                          report->SRpt_SchedUnits(), doc->getWorkUnits(),
                                                          Area(), LineRect());
        c.take();
    }
    // The middle of the day's column.
    int X(Long d) const { return int(ColumnLeft(d) + report->SRpt_Sched_ColWth() / 2); }

    Long day = NilL, perDay = 0;
};

bool UsageHistogramTest_Bluish(const viewstest::RGB& p) { return p.a == 255 && p.b > p.r + 40; }
bool UsageHistogramTest_Pinkish(const viewstest::RGB& p) {
    return p.a == 255 && p.r > p.b + 40 && p.r > p.g + 40;
}
bool UsageHistogramTest_White(const viewstest::RGB& p) {
    return p.a == 0 || (p.r > 250 && p.g > 250 && p.b > 250);
}

}  // namespace

TEST(UsageHistogramTest,
     AtOneHundredAndFiftyPercentTheHundredLineLiesAtTwoThirdsWithTheExcessInTheOver100Look) {
    UsageHistogramTest_Fixture f;
    ASSERT_NE(f.day, NilL);
    const UInt dee = f.AddLoadedResource(L"Dee", 1, 3.0 * Double(f.perDay), 1.5);
    f.Expand(dee, cRsrcData::kPercentUsage);
    viewstest::Canvas c(1000, 260);
    EXPECT_DOUBLE_EQ(f.DrawPercent(c, dee), 1.5);
    c.save("usage-percent-150");

    const int x = f.X(f.day);
    ASSERT_GT(x, 0);
    // y100 = trunc(200 - 100 / 1.5) = 133: two thirds of the height up from the bottom.
    const int y100 = 133;
    EXPECT_TRUE(c.is(x, y100, 255, 128, 128, 40)) << c.at(x, y100).r << "," << c.at(x, y100).g;
    // The bar reaches trunc(200 - 67 x 1.5) = 99, the graph's top: above the line over-100, below it
    // under-100. Each fill is a gradient from white at its top, so the probes keep below the tops.
    for (int y : {120, 131}) EXPECT_TRUE(UsageHistogramTest_Pinkish(c.at(x, y))) << y;
    for (int y : {165, 198}) EXPECT_TRUE(UsageHistogramTest_Bluish(c.at(x, y))) << y;
    EXPECT_FALSE(UsageHistogramTest_Pinkish(c.at(x, 165)));
}

TEST(UsageHistogramTest, AtEightyPercentTheHundredLineIsTheTopAndAFullPeriodReachesEightyPercent) {
    UsageHistogramTest_Fixture f;
    ASSERT_NE(f.day, NilL);
    const UInt dee = f.AddLoadedResource(L"Dee", 1, 2.0 * 0.8 * Double(f.perDay), 0.8);
    f.Expand(dee, cRsrcData::kPercentUsage);
    viewstest::Canvas c(1000, 260);
    EXPECT_DOUBLE_EQ(f.DrawPercent(c, dee), 1.0);
    c.save("usage-percent-80");

    const int x = f.X(f.day);
    EXPECT_TRUE(c.is(x, kUsageHistogramTest_Top, 255, 128, 128, 40));
    // The bar's top: trunc(200 - 100 x 0.8) = 120.
    EXPECT_TRUE(UsageHistogramTest_White(c.at(x, 117)));
    for (int y : {160, 198}) EXPECT_TRUE(UsageHistogramTest_Bluish(c.at(x, y))) << y;
    // A whole working day's bar keeps clear of its left grid line; the first day's starts where
    // the work starts.
    ASSERT_GT(f.AvailableOn(dee, f.day + 1), 0);
    const Long left = f.ColumnLeft(f.day + 1);
    EXPECT_FALSE(UsageHistogramTest_Bluish(c.at(int(left), 190)));
    EXPECT_TRUE(UsageHistogramTest_Bluish(c.at(int(left) + 1, 190)));
    const Long first = f.ColumnLeft(f.day);
    EXPECT_FALSE(UsageHistogramTest_Bluish(c.at(int(first) + 3, 190)));
}

TEST(UsageHistogramTest, NonWorkingDaysShowOnlyTheNonWorkFillAndDaysBeforeTheScheduleNothing) {
    UsageHistogramTest_Fixture f;
    ASSERT_NE(f.day, NilL);
    const UInt dee = f.AddLoadedResource(L"Dee", 1, 10.0 * Double(f.perDay), 1.0);
    f.Expand(dee, cRsrcData::kPercentUsage);
    viewstest::Canvas c(1000, 260);
    f.DrawPercent(c, dee);
    c.save("usage-percent-nonwork");
    Long weekend = NilL;
    for (Long d = f.day; d < f.day + 7 && weekend == NilL; ++d)
        if (f.AvailableOn(dee, d) == 0) weekend = d;
    ASSERT_NE(weekend, NilL);
    const int x = f.X(weekend);
    for (int y : {110, 150, 190}) EXPECT_TRUE(c.is(x, y, 237, 237, 237)) << y;
    // No text in the value band below the graph of a non-working day, nor of a day before the
    // schedule; a working day's value is there.
    const Rect line = f.LineRect();
    const auto textIn = [&](Long d) {
        const Long left = f.ColumnLeft(d);
        return c.paintedIn(int(left + 1), kUsageHistogramTest_Bottom + 1,
                           int(left + f.report->SRpt_Sched_ColWth()), line.bottom);
    };
    EXPECT_EQ(textIn(weekend), 0);
    ASSERT_NE(f.ColumnLeft(f.day - 1), NilL);
    EXPECT_EQ(textIn(f.day - 1), 0);
    EXPECT_GT(textIn(f.day), 0);
}

TEST(UsageHistogramTest, ACompactedPercentLineDrawsItsValuesButNoBars) {
    UsageHistogramTest_Fixture f;
    ASSERT_NE(f.day, NilL);
    const UInt dee = f.AddLoadedResource(L"Dee", 1, 2.0 * Double(f.perDay), 1.0);
    ASSERT_TRUE(f.Row(dee)->RsrcData_RsrcDataLine_Compacted(cRsrcData::kPercentUsage));
    viewstest::Canvas c(1000, 260);
    f.DrawPercent(c, dee);
    c.save("usage-percent-compacted");
    const int x = f.X(f.day);
    for (int y : {150, 190}) EXPECT_FALSE(UsageHistogramTest_Bluish(c.at(x, y))) << y;
    const Long left = f.ColumnLeft(f.day);
    EXPECT_GT(c.paintedIn(int(left + 1), f.LineRect().top, int(left + f.report->SRpt_Sched_ColWth()),
                          f.LineRect().bottom),
              0);
}

TEST(UsageHistogramTest, TheHourLineShowsWorkBeyondTheAvailableTimeInTheVacationLookAndItsValueInDarkRed) {
    UsageHistogramTest_Fixture f;
    ASSERT_NE(f.day, NilL);
    const UInt dee = f.AddLoadedResource(L"Dee", 1, 3.0 * Double(f.perDay), 1.5);
    const UInt eve = f.AddLoadedResource(L"Eve", 1, 2.0 * Double(f.perDay), 1.0);
    for (UInt r : {dee, eve}) f.Expand(r, cRsrcData::kHourUsage);
    viewstest::Canvas over(1000, 260), full(1000, 260);
    f.DrawWork(over, dee);
    f.DrawWork(full, eve);
    over.save("usage-hours-150");
    full.save("usage-hours-100");
    const int x = f.X(f.day);
    // Dee's scale maximum is 1.5 days' minutes: the available day lies at trunc(200 - 100 / 1.5).
    EXPECT_TRUE(over.is(x, 133, 255, 128, 128, 40));
    const auto vacation = [](const viewstest::RGB& p) {
        return p.a == 255 && p.g > p.r + 60 && p.b > p.r + 60;
    };
    EXPECT_TRUE(vacation(over.at(x, 115)));
    EXPECT_TRUE(UsageHistogramTest_Bluish(over.at(x, 180)));
    // Eve works exactly her day: a full bar under the 100-percent line at the top.
    EXPECT_TRUE(full.is(x, kUsageHistogramTest_Top, 255, 128, 128, 40));
    EXPECT_TRUE(UsageHistogramTest_Bluish(full.at(x, 150)));
    EXPECT_FALSE(vacation(full.at(x, 115)));

    const auto darkRedIn = [&](viewstest::Canvas& c) {
        const Long left = f.ColumnLeft(f.day);
        long n = 0;
        for (int yy = kUsageHistogramTest_Bottom; yy < f.LineRect().bottom; ++yy)
            for (int xx = int(left + 1); xx < int(left + f.report->SRpt_Sched_ColWth()); ++xx) {
                const viewstest::RGB p = c.at(xx, yy);
                if (p.a > 0 && p.r > p.g + 50 && p.r > p.b + 50) ++n;
            }
        return n;
    };
    EXPECT_GT(darkRedIn(over), 0);
    EXPECT_EQ(darkRedIn(full), 0);
}

TEST(UsageHistogramTest, MissingRowDataOrResourceZeroDrawsNothing) {
    UsageHistogramTest_Fixture f;
    viewstest::Canvas c(1000, 260);
    Double M = 7;
    AssignmentManagerUtils::DrawResourcePercentageHistogram(c.ctx(), f.editor, f.doc->getAssignDB(), 0, 2,
                                                            f.Area(), f.LineRect(), &M);
    AssignmentManagerUtils::DrawResourceWorkHistogram(c.ctx(), f.editor, f.doc->getAssignDB(), 0, 2, 2,
                                                      f.Area(), f.LineRect());
    AssignmentManagerUtils::DrawResourcePercentageHistogram(c.ctx(), nullptr, f.doc->getAssignDB(),
                                                            f.resourceA, 2, f.Area(), f.LineRect(), nullptr);
    c.take();
    EXPECT_EQ(M, 1.0);
    EXPECT_EQ(c.paintedIn(0, 0, 1000, 260), 0);
}
