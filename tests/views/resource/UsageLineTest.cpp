// The percent-usage and hour-usage lines of a resource row: the scale strip of their title part
// (none when compacted or switched off), the scale's maximum in percent and in the document's
// work unit, the drawing contexts they give the histograms, and the schedule view's
// resource-usage graph drawn through the installed histogram host.
#include <gtest/gtest.h>

#include <vector>

#include "core/geom/Geometry.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/units/UnitsManager.h"
#include "graphics/geometry/Geometry.h"
#include "viewmodel/graph/IResourceUsageHistogramHost.h"
#include "viewmodel/graph/ResourceUsageGraphData.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/resource/UsageTestSupport.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/histogram/AssignmentManagerUtils.h"
#include "views/resource/line/cRsrcHourUsg.h"
#include "views/resource/line/cRsrcPerUsg.h"
#include "views/resource/row/cRsrcData.h"
#include "views/resource/scale/cHourUsgScale.h"
#include "views/resource/scale/cPerUsgScale.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Scales that note the maximum they were asked to cover.
template <class Scale>
class UsageLineTest_Recording : public Scale {
public:
    using Scale::Scale;
    // Notes the maximum as the line passed it in and then forwards the unchanged arguments, so the
    // scale computes its increments as usual and the drawing is not affected by the recording.
    void RDScale_Calc_Incs(ZOV::TextLayoutManager& layout, Rect r, double max, double* pixels,
                           double* increment, double* count) override {
        maxima.push_back(max);
        Scale::RDScale_Calc_Incs(layout, r, max, pixels, increment, count);
    }
    std::vector<double> maxima;
};

// Swaps the scale class of a usage line through its virtual factory. A virtual call made while a
// base constructor runs would not reach this override, so the tests call
// initializeDataViewAfterConstruction() on the finished object before they use Maxima().
template <class Line, class Scale>
class UsageLineTest_Line : public Line {
public:
    using Line::Line;
    cRDScale* RsrcDataScale_Create_Scale() override { return new UsageLineTest_Recording<Scale>(this); }
    std::vector<double>& Maxima() {
        // The cast is unchecked. It holds because the scale comes from the factory override above;
        // a scale made any other way would make this undefined behaviour.
        return static_cast<UsageLineTest_Recording<Scale>*>(this->RsrcDataScale_Scale())->maxima;
    }
};

using UsageLineTest_PercentLine = UsageLineTest_Line<cRsrcPerUsg, cPerUsgScale>;
using UsageLineTest_HourLine = UsageLineTest_Line<cRsrcHourUsg, cHourUsgScale>;

// Pixels drawn dark (text and ticks on the transparent canvas) in a rectangle.
long UsageLineTest_Dark(const viewstest::Canvas& c, int left, int top, int right, int bottom) {
    long n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const viewstest::RGB p = c.at(x, y);
            // The alpha bound drops the faint edges of antialiased text, and the three colour
            // bounds drop light fills: an opaque 237, 237, 237 is not counted, opaque black is.
            // The rectangle is half open, so right and bottom themselves are not read.
            if (p.a > 60 && p.r < 150 && p.g < 150 && p.b < 150) ++n;
        }
    return n;
}

}  // namespace

// Runs one line object through three settings and checks that its width and its pixels agree: a
// strip must both claim room and be drawn, and a missing strip must do neither.
TEST(UsageLineTest, OnlyAnExpandedLineWithItsScaleOnHasAStripAndDrawsAScaleInIt) {
    UsageFixture f;
    cRsrcData* row = f.RowA();
    ASSERT_NE(row, nullptr);
    auto* line = dynamic_cast<cRsrcDataScale*>(row->RsrcData_View(cRsrcData::kPercentUsage));
    ASSERT_NE(line, nullptr);
    // Rect lists top, left, bottom, right, while Canvas takes width before height. This title part
    // therefore ends at x 160 of a canvas 240 wide, which leaves 80 pixels to its right for the
    // strip.
    const Rect r{0, 0, 60, 160};
    struct Case {
        const char* name;
        bool compacted;
        Int showScale;
        bool strip;
    } cases[] = {
        {"compacted", true, 1, false},
        {"scale switched off", false, 0, false},
        {"expanded with its scale", false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings are written in every case because the cases share the line; a value left
        // from the case before would otherwise decide the result. They come before the width is
        // asked for, since the width depends on them.
        line->RsrcDataView_Flag_Compacted(c.compacted);
        line->RsrcDataView_Attr().mScale.mShowScale = c.showScale;
        const Int w = line->RsrcDataView_MultiPurpose_Width(f.editor);
        EXPECT_EQ(w > 0, c.strip);
        if (c.strip) {
            EXPECT_EQ(w, line->RsrcDataScale_Scale()->RDScale_Size(f.editor));
        }
        viewstest::Canvas canvas(240, 80);
        // The second rectangle spans the whole canvas, so a strip drawn to the right of r still
        // falls on pixels the test can read.
        line->RsrcDataView_Draw_Title_Cell_Contents(canvas.ctx(), f.editor, f.resourceA, r,
                                                    Rect{0, 0, 80, 240}, 1);
        canvas.take();
        canvas.save(std::string("usage-title-") + (c.strip       ? "strip"
                                                   : c.compacted ? "compacted"
                                                                 : "noscale"));
        // The strip lies right of r; without one nothing is drawn there.
        const long inStrip = UsageLineTest_Dark(canvas, r.right, 0, 240, 80);
        EXPECT_EQ(inStrip > 0, c.strip) << inStrip;
    }
}

// Draws the title parts of a percent line and an hour line for resources of known load and
// compares the maximum that reaches each scale. The hour line's figure must follow the document's
// work unit, while the percent line's must not.
TEST(UsageLineTest, TheScalesMaximumIsTheHistogramsInPercentAndInTheDocumentsWorkUnit) {
    UsageFixture f;
    cRsrcData* row = f.RowA();
    ASSERT_NE(row, nullptr);
    const Long day = f.FirstWorkDay(1, f.resourceC);
    ASSERT_NE(day, NilL);
    // The length of the day is read from the calendar, so the expected hours follow the fixture.
    // With a day of 480 minutes, 150 percent gives 1.5 * 480 / 60 = 12 hours and 100 percent gives
    // 8.
    const Long perDay = f.AvailableOn(f.resourceC, day);
    // Three days' worth of minutes at an effort of 1.5 fills two days at 150 percent; Eve's half
    // day of work at 0.5 fills one day at 50 percent.
    const UInt dee = f.AddLoadedResource(L"Dee", 1, 3.0 * Double(perDay), 1.5);
    const UInt eve = f.AddLoadedResource(L"Eve", 1, 0.5 * Double(perDay), 0.5);
    UsageLineTest_PercentLine percent(row);
    UsageLineTest_HourLine hours(row);
    // The two lines have different types, and a braced list in a range loop needs a single element
    // type, hence the casts to the shared base.
    for (cRsrcDataScale* line :
         {static_cast<cRsrcDataScale*>(&percent), static_cast<cRsrcDataScale*>(&hours)}) {
        line->initializeDataViewAfterConstruction();
        line->RsrcDataView_Flag_Compacted(false);
    }
    const Rect r{0, 0, 80, 160};
    struct Case {
        const char* name;
        UInt resource;
        Long workUnits;
        double percentMax, hourMax;
    } cases[] = {
        {"150 percent in hours", dee, UnitsManager::kWorkHours, 150, 1.5 * double(perDay) / 60.0},
        {"150 percent in days", dee, UnitsManager::kWorkDays, 150, 1.5},
        // Below 100 percent the histogram still tops at 100; the hour scale covers a whole day.
        {"half time in hours", eve, UnitsManager::kWorkHours, 100, double(perDay) / 60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unit is set before drawing because the hour line works out its maximum while its
        // title is drawn. For Dee the same load reads as a number of hours in the first case and
        // as 1.5 days in the second.
        f.doc->setWorkUnits(c.workUnits);
        viewstest::Canvas canvas(260, 90);
        // Emptied for each case, so that a value found afterwards was recorded by this case's
        // drawing. The checks that the lists are not empty also guard back(), which is undefined
        // on an empty vector.
        percent.Maxima().clear();
        hours.Maxima().clear();
        percent.RsrcDataView_Draw_Title_Cell_Contents(canvas.ctx(), f.editor, c.resource, r, r, 1);
        hours.RsrcDataView_Draw_Title_Cell_Contents(canvas.ctx(), f.editor, c.resource, r, r, 2);
        ASSERT_FALSE(percent.Maxima().empty());
        ASSERT_FALSE(hours.Maxima().empty());
        EXPECT_DOUBLE_EQ(percent.Maxima().back(), c.percentMax);
        EXPECT_DOUBLE_EQ(hours.Maxima().back(), c.hourMax);
    }
}

// Checks the contexts a row sets up for its bands: the flag chooses between fill (false) and
// outline (true), the result tells whether there is anything to draw, and the rectangle may be
// adjusted for the stroke.
TEST(UsageLineTest, TheDrawingContextsTakeTheLinesBandsAndAnOutlineStaysInside) {
    cRsrcData row;
    viewstest::Canvas c(40, 40);
    ZOV::Rectangle r(10, 10, 30, 30);
    // The default under-100 band has an outline of 0.25; the over-100 band none.
    EXPECT_TRUE(row.setContextForUnder100(c.ctx(), cRsrcData::kPercentUsage, false, &r));
    EXPECT_EQ(r.minX(), 10);
    EXPECT_TRUE(row.setContextForUnder100(c.ctx(), cRsrcData::kPercentUsage, true, &r));
    // The outline is drawn centred on the rectangle's edge, so each side moves in by half its
    // width: 0.25 / 2 = 0.125 takes 10 to 10.125 and 30 to 29.875. The fill before it left the
    // rectangle alone.
    EXPECT_FLOAT_EQ(r.minX(), 10.125f);
    EXPECT_FLOAT_EQ(r.maxX(), 29.875f);
    ZOV::Rectangle kept(10, 10, 30, 30);
    // A band without an outline answers false and must leave the caller's rectangle as it was,
    // which is why a fresh one is passed here.
    EXPECT_FALSE(row.setContextForOver100(c.ctx(), cRsrcData::kPercentUsage, true, &kept));
    EXPECT_EQ(kept.minX(), 10);
    EXPECT_EQ(kept.maxY(), 30);
    // The rectangle is optional; a caller that only wants the context set passes null.
    EXPECT_TRUE(row.setContextForNonWork(c.ctx(), cRsrcData::kHourUsage, false, nullptr));
    EXPECT_FALSE(row.setContextForNonWork(c.ctx(), cRsrcData::kHourUsage, true, nullptr));
    // A data view the row does not have gives no look.
    EXPECT_FALSE(row.setContextForVacation(c.ctx(), 9, false, nullptr));
    // The fill is the band's colour; the 100-percent line is at least a pixel wide in a bitmap.
    row.setContextForNonWork(c.ctx(), cRsrcData::kPercentUsage, false, nullptr);
    c.ctx().fillRectangle(ZOV::Rectangle(0, 0, 20, 20));
    row.setContextFor100PercentLine(c.ctx(), cRsrcData::kPercentUsage);
    // A y of 30.5 is the middle of pixel row 30, so a line one pixel wide covers exactly 30 to 31
    // and the pixel read below has the full colour. At a y of 30 the line would be spread over two
    // rows.
    c.ctx().strokeLine(ZOV::Point2D(20, 30.5f), ZOV::Point2D(40, 30.5f));
    c.take();
    EXPECT_TRUE(c.is(5, 5, 237, 237, 237));
    EXPECT_TRUE(c.is(30, 30, 255, 128, 128));
}

// Draws the same schedule view without and with the histogram host and compares the coloured
// pixels in the graph's band, so that colour found in the second drawing can be put down to the
// host.
TEST(UsageLineTest, TheScheduleViewsResourceUsageGraphDrawsItsHistogramsThroughTheHost) {
    UsageFixture f;
    cSchedSRE* gantt = MakeScheduleEditor(f.host, f.doc, f.schedule);
    ASSERT_NE(gantt, nullptr);
    ResourceUsageGraphData& graph = f.schedule->SRpt_RsrcUsageGraph();
    graph.mShowPercentUsage = true;
    graph.mResourcesBySelection = false;
    graph.mGraphResourceID = Long(f.resourceB);
    graph.mGraphHeight = 110;
    // The layout is renewed after the graph's settings have changed and before its band is read,
    // because the band gets its place and height from them.
    gantt->SRE_VDate(false, false);
    const Rect band = gantt->SRE_UsageGraphRect();
    ASSERT_FALSE(Empty_Rect(band));
    const Rect timeline = gantt->SRE_SchedRect(1);

    // Draws into a new canvas each time and counts inside the band and the timeline's columns
    // only, leaving out the titles beside them. A grey pixel such as 237, 237, 237 counts as
    // neither colour, since its channels do not differ by more than 40.
    const auto draw = [&](const char* name) {
        viewstest::Canvas c(f.host.usable.right, f.host.usable.bottom);
        gantt->drawContentInContext(c.ctx());
        c.take();
        c.save(name);
        long blue = 0, pink = 0;
        for (int y = band.top; y < band.bottom; ++y)
            for (int x = timeline.left; x < timeline.right; ++x) {
                const viewstest::RGB p = c.at(x, y);
                if (p.a == 255 && p.b > p.r + 40) ++blue;
                if (p.a == 255 && p.r > p.b + 40 && p.r > p.g + 40) ++pink;
            }
        return std::pair<long, long>(blue, pink);
    };
    ResourceUsageHistogramHost_Set(nullptr);
    const auto without = draw("usage-graph-no-host");
    ResourceUsageHistogramHost_Set(&AssignmentManagerUtils::UsageHistogramHost());
    const auto with = draw("usage-graph");
    EXPECT_EQ(without.first + without.second, 0);
    // Bob works on all eight overlapping bars: blue up to 100 percent and pink beyond it.
    EXPECT_GT(with.first, 100);
    EXPECT_GT(with.second, 100);

    // A graph switched off draws no histogram even with the host.
    graph.mShowPercentUsage = false;
    gantt->SRE_VDate(false, false);
    viewstest::Canvas off(f.host.usable.right, f.host.usable.bottom);
    // Calls the drawing function directly, past the host and the view, so the empty canvas shows
    // that the function itself respects the switched-off setting.
    AssignmentManagerUtils::DrawResourceUsageHistogram(off.ctx(), gantt, f.doc->getAssignDB(), f.resourceB,
                                                       {}, 2, 2, band);
    off.take();
    EXPECT_EQ(off.paintedIn(0, 0, off.mWidth, off.mHeight), 0);
    // The test made this editor and disposes of it here, while the fixture's host and document
    // that it was built on still exist.
    DISP_Obj(gantt);
}

// Draws complete rows as the resource view shows them and then looks for two things in one
// expanded percent line: overload colour in the schedule cell and scale marks in the strip beside
// the title.
TEST(UsageLineTest, TheRowsOfTheResourceViewDrawTheirUsageLinesWithScalesAndHistograms) {
    UsageFixture f;
    // The sign is a static shared by the whole process, so it is filled in only when nothing has
    // set it yet.
    if (cNumLib::mPercentSign.Str_Empty()) cNumLib::mPercentSign.Str_Cpy("%");
    // The rectangles asked for at the end of the test name the percent line by its number 1, so
    // this order is checked first.
    ASSERT_EQ(f.report->RsrcSRpt_DataLineDisTbl_DataID(1), cRsrcData::kPercentUsage);
    ASSERT_EQ(f.report->RsrcSRpt_DataLineDisTbl_DataID(2), cRsrcData::kHourUsage);
    for (UInt r : {f.resourceA, f.resourceB}) {
        cRsrcData* row = f.Row(r);
        ASSERT_NE(row, nullptr);
        for (Long id : {cRsrcData::kPercentUsage, cRsrcData::kHourUsage})
            row->RsrcData_Flag_RsrcDataLine_Compacted(id, false, nullptr);
        // The row's height is recomputed once its lines are expanded, and the editor is laid out
        // after that; in the reverse order the editor would place its lines by the old heights.
        row->RsrcData_VDate_Line_Hth(f.report);
    }
    f.editor->SRE_VDate(false, false);
    viewstest::Canvas c(f.host.usable.right, f.host.usable.bottom);
    f.editor->drawContentInContext(c.ctx());
    for (UInt r : {f.resourceA, f.resourceB, f.resourceC}) {
        const Long line = f.LineOf(r);
        ASSERT_GT(line, 0);
        f.Row(r)->RsrcData_Draw_Title_Cell(c.ctx(), f.editor, r, line);
        f.Row(r)->RsrcData_Draw_Schedule_Line(c.ctx(), f.editor, r, line);
    }
    c.take();
    c.save("usage-rows");

    // Bob's expanded percent line: over 100 percent on the days his bars overlap, with a scale.
    const Long line = f.LineOf(f.resourceB);
    const Rect graph = f.Row(f.resourceB)->RsrcData_ScheduleCell_DataLine_Rect(f.editor, line, 1);
    const Rect title = f.Row(f.resourceB)->RsrcData_TitleCell_DataLine_Rect(f.editor, line, 1);
    long pink = 0;
    for (int y = graph.top; y < graph.bottom; ++y)
        for (int x = graph.left; x < graph.right; ++x) {
            const viewstest::RGB p = c.at(x, y);
            if (p.a == 255 && p.r > p.b + 40 && p.r > p.g + 40) ++pink;
        }
    EXPECT_GT(pink, 50);
    const Int strip = f.Row(f.resourceB)
                          ->RsrcData_View(cRsrcData::kPercentUsage)
                          ->RsrcDataView_MultiPurpose_Width(f.editor);
    ASSERT_GT(strip, 0);
    // The strip begins at the title part's right edge. Its last pixel column is left out, so a
    // border drawn there cannot pass for scale text or ticks.
    EXPECT_GT(UsageLineTest_Dark(c, title.right, title.top, title.right + strip - 1, title.bottom), 0);
}
