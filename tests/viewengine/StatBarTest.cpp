/*
 * Checks the status bar, its progress meter and the wait meter against recording hosts instead of
 * real windows. A fixture builds one view and one bar of a chosen width; the tests change the
 * view's fields, call VDateBar to bring the sections up to date, and read back texts, widths and
 * the host's invalidation count. The current bar, current meter, pointer moment, cursor and
 * installed hosts are shared across tests, so a meter finds its bar without being handed one, and
 * tests must put that state back. The last test draws into a bitmap and counts painted pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "RecordingViews.h"
#include "ViewEngineTestSupport.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/PlatformHosts.h"
#include "core/platform/Toolbox.h"
#include "database/formula/cDBRecalcValsStatMeter.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/status/WaitMeter.h"
#include "viewengine/status/cStatBar.h"
#include "viewengine/status/cStatMeter.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/print/IPrJobView.h"

namespace {

using ZOV::RetainPointer;

// A document window with a status bar of a given width and a displayed view of a given kind.
struct BarFixture : testing::Test {
    // Two hosts keep the counts apart: barHost.invalidations rises for redraws of the bar, not of
    // the view.
    cRecordingViewHost viewHost, barHost;
    cScriptedChainHost chain;
    CommandHandler window;
    cRecordingView* view = nullptr;
    cStatBar* bar = nullptr;

    // The window and usable rectangle are set before the bar is built and shown, so that its
    // layout can use the width under test. Rect runs top, left, bottom, right, which makes the bar
    // 20 pixels high.
    void Make(Int viewType, Int width) {
        view = new cRecordingView(viewHost, viewType);
        viewHost.window = &window;
        barHost.window = &window;
        barHost.usable = Rect{0, 0, 20, width};
        chain.window = &window;
        chain.view = view;
        bar = new cStatBar(barHost);
        bar->Util_Show(true);
    }
    // The pointer moment is static and outlives the bar, so it is reset here; otherwise a later
    // test could start with this one's moment. The width table also calls this by hand, after
    // which it runs once more with both pointers null.
    void TearDown() override {
        DISP_Obj(bar);
        DISP_Obj(view);
        cStatBar::SetCursorMoment(rMoment());
    }
    std::vector<Int> Widths() const {
        std::vector<Int> w;
        for (const Rect& r : bar->GetSectionRects()) w.push_back(Int(r.right - r.left));
        return w;
    }
    // Sections are numbered from 1, while the vector from Widths starts at index 0.
    std::string Text(Int section) const { return Utf8(bar->Section(section).text); }
};

TEST_F(BarFixture, ActivatedBarIsCurrentAndForgottenWhenDestroyed) {
    Make(5, 500);
    EXPECT_EQ(cStatBar::GetCurrent(), bar);
    EXPECT_TRUE(bar->IsBarActive());
    cRecordingViewHost otherHost;
    otherHost.window = &window;
    // The newer bar takes over as current when shown. Destroying it leaves no current bar at all:
    // the first one does not get its place back.
    auto* other = new cStatBar(otherHost);
    other->Util_Show(true);
    EXPECT_EQ(cStatBar::GetCurrent(), other);
    EXPECT_FALSE(bar->IsBarActive());
    DISP_Obj(other);
    EXPECT_EQ(cStatBar::GetCurrent(), nullptr);
}

TEST_F(BarFixture, SectionsShareTheWidthOfTheBar) {
    // The widths add up to the bar's width plus 2, because the last section runs 2 pixels past the
    // edge. Spare room goes to section 1: at 1000 the grid view has 365 over 635, so 265 becomes
    // 630. At 300 the calendar is 335 short, which takes 100, 135 and 100 from sections 2, 3 and 4
    // and leaves 35 + 2 = 37.
    struct Case {
        const char* name;
        Int viewType, width;
        bool meter;
        std::vector<Int> widths;
    } cases[] = {
        // 265 + 100 + 135 + 135 = 635: the 135 too many come from section 2, then section 3.
        {"grid view, 500", 5, 500, false, {265, 0, 100, 137}},
        {"grid view, 1000", 5, 1000, false, {630, 100, 135, 137}},
        {"resource view, 635", 7, 635, false, {265, 100, 135, 137}},
        {"calendar, 300", 8, 300, false, {265, 0, 0, 37}},
        {"grid view, 200: section 1 gets the whole bar", 5, 200, false, {200, 0, 0, 2}},
        {"print preview, 500", 6, 500, false, {300, 202}},
        {"no known view", 1, 500, false, {502}},
        {"meter, 400", 5, 400, true, {210, 192}},
        {"meter, 1000", 5, 1000, true, {700, 302}},
        {"meter, 10", 5, 10, true, {10, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.viewType, c.width);
        std::unique_ptr<cStatMeter> meter;
        // The meter is made after Make because it attaches itself to the bar that is current at
        // that moment. Mode 3 is the meter layout and mode 1 the view layout.
        if (c.meter) meter = std::make_unique<cStatMeter>();
        EXPECT_EQ(bar->Mode(), c.meter ? 3 : 1);
        EXPECT_EQ(Widths(), c.widths);
        const std::vector<Rect> rects = bar->GetSectionRects();
        EXPECT_EQ(rects.front().left, 0);
        EXPECT_EQ(rects.back().right, c.width + 2);
        // Sections must touch without gaps or overlap, including those squeezed to no width, whose
        // left and right are equal.
        for (size_t i = 1; i < rects.size(); ++i) EXPECT_EQ(rects[i].left, rects[i - 1].right);
        meter.reset();
        EXPECT_EQ(bar->Mode(), 1);
        // Each row needs a fresh bar, but the framework tears down only once per test. The
        // pointers are cleared afterwards so that the final TearDown does not dispose of the same
        // objects again.
        TearDown();
        bar = nullptr;
        view = nullptr;
    }
}

TEST_F(BarFixture, GridViewSectionsNameLayoutFilterViewToolAndPointerDate) {
    Make(5, 800);
    view->layoutName.Str_Cpy("Summary");
    view->filterText.Str_Cpy("Filtered by Late");
    view->tool = CommandHandler::kLinkTool;
    // The second number counts minutes of the day: 600 / 60 gives the 10:00 AM expected below.
    view->moment = rMoment(16000, 600);
    view->Util_Show(true);
    bar->VDateBar();
    EXPECT_EQ(Text(1), "Layout: Summary | Filtered by Late");
    EXPECT_EQ(Text(2), "Schedule View");
    EXPECT_EQ(Text(3), "Link Tool");
    cStr date;
    // The expected date comes from the same formatter instead of a fixed string. The assertion
    // after it matters, since an empty date would match an empty section and prove nothing.
    cDateTime::DateTime_DateStr_From_DayNum(16000, &date, 3, 1);
    ASSERT_FALSE(date.Str_Empty());
    EXPECT_EQ(Text(4), Utf8(date));

    // Hiding wins over both show flags, and the comma appears only when date and time are both
    // present.
    struct Case {
        const char* name;
        bool hide, showDate, showTime;
        std::string expected;
    } cases[] = {
        {"hidden", true, true, true, ""},
        {"date and time", false, true, true, Utf8(date) + ", 10:00 AM"},
        {"time only", false, false, true, "10:00 AM"},
        {"neither", false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->hideDate = c.hide;
        view->showDate = c.showDate;
        view->showTime = c.showTime;
        bar->VDateBar();
        EXPECT_EQ(Text(4), c.expected);
    }

    // Without a layout name only the filter shows; the resource view is named; a calendar shows
    // no status, and only its own tools.
    view->layoutName.Str_Cpy("");
    bar->VDateBar();
    // The separator stays even though the name before it is gone.
    EXPECT_EQ(Text(1), " | Filtered by Late");
    view->type = 7;
    bar->VDateBar();
    EXPECT_EQ(Text(2), "Resource View");
    // The link tool is still set here, so the empty section 3 below shows that a calendar ignores
    // a tool that is not its own.
    view->type = 8;
    bar->VDateBar();
    EXPECT_EQ(Text(1), "");
    EXPECT_EQ(Text(2), "Calendar View");
    EXPECT_EQ(Text(3), "");
    view->tool = CommandHandler::kPercentTool;
    bar->VDateBar();
    EXPECT_EQ(Text(3), "Percent Tool");
}

// A view that starts showing refreshes the current bar, which then names it.
TEST_F(BarFixture, ShowingAViewRefreshesTheBar) {
    Make(1, 500);
    EXPECT_EQ(bar->NumSections(), 1);
    view->type = 7;
    // Building and showing the bar has already caused redraws, so the count is compared with this
    // value and not with zero.
    const int redraws = barHost.invalidations;
    view->Util_ShowHide(true, true);
    EXPECT_GT(barHost.invalidations, redraws);
    EXPECT_EQ(Text(2), "Resource View");
}

TEST_F(BarFixture, PreviewSectionsShowPageAndZoom) {
    Make(6, 500);
    view->currentPage = 3;
    view->pages = 7;
    // Magnification is a factor shown as a percentage with two decimals: 0.75 reads 75.00. Fitting
    // puts the number in brackets after the word.
    view->magnification = 0.75;
    view->fit = true;
    bar->VDateBar();
    EXPECT_EQ(Text(1), "Page 3 of 7");
    EXPECT_EQ(Text(2), "Zoom: Fit (75.00)");
    view->fit = false;
    view->magnification = 1.5;
    bar->VDateBar();
    EXPECT_EQ(Text(2), "Zoom: 150.00");
}

TEST_F(BarFixture, PointerMomentRedrawsTheBarOnlyWhenItChanges) {
    Make(5, 500);
    // This sets a known moment first, so that the repeat below is truly unchanged. One minute's
    // difference is then enough for exactly one redraw.
    cStatBar::SetCursorMoment(rMoment(100, 60));
    const int redraws = barHost.invalidations;
    cStatBar::SetCursorMoment(rMoment(100, 60));
    EXPECT_EQ(barHost.invalidations, redraws);
    cStatBar::SetCursorMoment(rMoment(100, 61));
    EXPECT_EQ(barHost.invalidations, redraws + 1);
}

TEST_F(BarFixture, SectionsThatDoNotExistAreLoggedAndLeftAlone) {
    Make(5, 500);
    cBugCapture bugs;
    const cStr text("x");
    // A grid view has sections 1 to 4, so 0 and 5 are the nearest numbers outside either end.
    bar->SetSectionText(0, &text);
    bar->SetSectionText(5, &text);
    bar->SetSectionSize(9, 10);
    bar->SetSectionStyle(-1, cStatBar::kOwnerSection);
    EXPECT_EQ(bugs.count("cStatBar::SetSectionText: Called it for a section that doesn't exist! Section#:"),
              2u);
    EXPECT_TRUE(
        bugs.contains("cStatBar::SetSectionSize: Called it for a section that doesn't exist! Section#:"));
    EXPECT_TRUE(
        bugs.contains("cStatBar::SetSectionStyle: Called it for a section that doesn't exist! Section#:"));
    EXPECT_EQ(bar->NumSections(), 4);
}

TEST_F(BarFixture, MeterScalesItsValueToAHundred) {
    Make(5, 500);
    cStatMeter meter;
    EXPECT_EQ(meter.GetOwner(), bar);
    EXPECT_EQ(cStatBar::GetMeter(), &meter);
    // A value above the maximum or below zero is ignored, not clamped: 150 leaves the meter at 0,
    // and -1 further down leaves it at 25.
    meter.SetCurValue(150);
    EXPECT_EQ(meter.GetCurValue(), 0);
    meter.SetCurValue(40);
    EXPECT_EQ(meter.GetCurValue(), 40);
    meter.SetMaxValue(200);
    // GetCurValue returns the scaled value, not the one passed in: 50 of 200 is 50 * 100 / 200 =
    // 25. The control works on the same scale, so its maximum stays 100.
    meter.SetCurValue(50);
    EXPECT_EQ(meter.GetCurValue(), 25);
    ASSERT_NE(meter.Control(), nullptr);
    EXPECT_EQ(meter.Control()->maximum, 100);
    EXPECT_EQ(meter.Control()->value, 25);
    meter.SetCurValue(-1);
    EXPECT_EQ(meter.GetCurValue(), 25);
    // With a maximum of zero there is nothing to divide by, so the scale becomes 1 and the
    // control's maximum 0.
    meter.SetMaxValue(0);
    EXPECT_DOUBLE_EQ(meter.GetScale(), 1.0);
    EXPECT_EQ(meter.Control()->maximum, 0);

    // A new label rebuilds the bar's label section.
    const cStr label("Sorting");
    meter.SetLabel(&label);
    EXPECT_EQ(Text(1), "Sorting");
}

TEST(StatMeter, WithoutACurrentBarAMeterShowsNothing) {
    // This test has no fixture and depends on earlier tests having destroyed their bars. Scaling
    // still works without a control: 5 of 10 gives 50.
    ASSERT_EQ(cStatBar::GetCurrent(), nullptr);
    cStatMeter meter(nullptr, 10);
    EXPECT_EQ(meter.GetOwner(), nullptr);
    EXPECT_EQ(meter.Control(), nullptr);
    meter.SetCurValue(5);
    EXPECT_EQ(meter.GetCurValue(), 50);
}

TEST_F(BarFixture, WaitMeterShowsItsLabelAndRestoresTheBar) {
    Make(5, 500);
    {
        // The first two numbers select the label text and the third is the maximum, so Set(5) of
        // 10 reads 50.
        WaitMeter wait(Long(813), Long(18), Long(10));
        EXPECT_EQ(bar->Mode(), 3);
        EXPECT_EQ(Text(1), "Layout:");
        wait.Set(5);
        EXPECT_EQ(cStatBar::GetMeter()->GetCurValue(), 50);
        // A meter made inside another one takes the bar over.
        WaitMeter inner(nullptr, 4);
        EXPECT_EQ(cStatBar::GetMeter(), inner.Meter());
        EXPECT_EQ(wait.Meter()->GetOwner(), nullptr);
    }
    // The inner meter is destroyed first, then the outer one, which no longer owns the bar. The
    // bar must still return to the view's sections after both have gone.
    EXPECT_EQ(bar->Mode(), 1);
    EXPECT_EQ(cStatBar::GetMeter(), nullptr);
    EXPECT_EQ(Text(2), "Schedule View");
}

// The desktop's cursors, as a test records them.
class cRecordingCursors : public ICursorHost {
public:
    std::vector<std::string> log;
    // The object installs itself as the cursor host for its own lifetime, so a test just declares
    // one and only one should exist at a time.
    cRecordingCursors() { CursorHost_Set(this); }
    ~cRecordingCursors() override { CursorHost_Set(nullptr); }
    void ShowCursor(bool show) override { log.push_back(show ? "show" : "hide"); }
    void SetArrowCursor() override { log.push_back("arrow"); }
    bool SetThemeCursor(Int code) override {
        log.push_back("theme " + std::to_string(code));
        return true;
    }
    // Returning false reports that no such cursor was set; the call leaves no log entry.
    bool SetResourceCursor(Int) override { return false; }
};

TEST_F(BarFixture, WaitMeterKeepsTheCursorAndPutsItBack) {
    Make(5, 500);
    cRecordingCursors cursors;
    SET_CURSOR(506);
    SHOWHIDE_CURSOR(false);
    // Clearing the log after the setup leaves only what the wait meter does, so its single "show"
    // can be compared exactly.
    cursors.log.clear();
    {
        WaitMeter wait(nullptr, 10);
        // The shape stays; the cursor is made visible.
        EXPECT_EQ(cursors.log, std::vector<std::string>{"show"});
        // Changing the shape while the meter runs proves that its destructor restores the saved
        // code 506 and does not merely leave the cursor alone.
        SET_CURSOR(0);
    }
    EXPECT_EQ(GET_CURSOR(), 506);
    EXPECT_EQ(cursors.log.back(), "theme 506");
    SET_CURSOR(0);
}

// The hosts the view engine installs show recalculations and print jobs in the current bar.
TEST_F(BarFixture, RecalculationsAndPrintJobsShowMeters) {
    Make(5, 500);
    // The installed hosts are global. They are removed at the end of the test so that later tests
    // do not report through them.
    InstallViewEngineHosts();
    {
        cDBRecalcValsStatMeter recalc(cStr("Cost"));
        recalc.SetMaxValue(400);
        recalc.SetCurValue(100);
        ASSERT_NE(cStatBar::GetMeter(), nullptr);
        EXPECT_EQ(cStatBar::GetMeter()->GetCurValue(), 25);
        EXPECT_EQ(bar->Mode(), 3);
    }
    EXPECT_EQ(cStatBar::GetMeter(), nullptr);
    EXPECT_EQ(bar->Mode(), 1);

    // A print job's meter lives from Begin to End instead of in a scope. Its last argument is the
    // maximum, so page 2 of 4 reads 50.
    PrintMeterHost_Get()->PrintMeter_Begin(813, 1, 4);
    PrintMeterHost_Get()->PrintMeter_Set(2);
    ASSERT_NE(cStatBar::GetMeter(), nullptr);
    EXPECT_EQ(Text(1), "Page");
    EXPECT_EQ(cStatBar::GetMeter()->GetCurValue(), 50);
    PrintMeterHost_Get()->PrintMeter_End();
    EXPECT_EQ(cStatBar::GetMeter(), nullptr);

    view->layoutName.Str_Cpy("Plan");
    // This refreshes the current bar without a pointer to it.
    StatBar_VDate();
    EXPECT_EQ(Text(1), "Layout: Plan");

    RecalcMeterHost_Set(nullptr);
    StatusBarHost_Set(nullptr);
    PrintMeterHost_Set(nullptr);
}

// A bitmap of the bar, read back, and saved for a person to look at.
class BarBitmap {
public:
    BarBitmap(int width, int height)
        : mWidth(width), mHeight(height),
          mContext(ZOV::Rectangle(0, 0, float(width), float(height)), nullptr) {
        mContext.beginDrawing();
    }
    ZOV::BitmapQuartzDrawingContext& dc() { return mContext; }
    // Pixels drawn in a column range, over the whole height.
    long painted(int left, int right) {
        // The copied image arrives with a reference that the caller owns; Adopt takes it over so
        // that it is released once. The cast relies on a bitmap context handing back a
        // cQuartzImage.
        auto image = RetainPointer<ZOV::cImage>::Adopt(mContext.copyDrawnImage());
        auto* bitmap = static_cast<ZOV::cQuartzImage*>(image.get());
        long n = 0;
        for (int y = 0; y < mHeight; ++y)
            for (int x = left; x < right && x < mWidth; ++x) {
                unsigned char p[4];
                bitmap->pixelAt(x, y, p);
                // The fourth byte is alpha. Untouched pixels stay transparent, so any alpha above
                // zero counts as painted, whatever its colour.
                n += p[3] > 0;
            }
        return n;
    }
    void save(const std::string& name) {
        std::filesystem::create_directories("viewengine-drawings");
        auto image = RetainPointer<ZOV::cImage>::Adopt(mContext.copyDrawnImage());
        // The PNG data is a handle owned here: HDL_SIZE gives its length and DISP_HDL frees it.
        // Without an image it stays null and no file is written.
        char* png = image ? image->writeToDataObject() : nullptr;
        if (png) {
            std::ofstream out("viewengine-drawings/" + name + ".png", std::ios::binary);
            out.write(png, HDL_SIZE(png));
        }
        DISP_HDL(png);
    }

private:
    int mWidth, mHeight;
    ZOV::BitmapQuartzDrawingContext mContext;
};

TEST_F(BarFixture, DrawsTextSectionsAndTheMeter) {
    Make(5, 500);
    view->layoutName.Str_Cpy("A layout name far too long to fit into the first section of the bar at all");
    view->tool = CommandHandler::kBarTool;
    bar->VDateBar();
    {
        BarBitmap b(500, 20);
        bar->drawContentInContext(b.dc());
        b.save("status-bar-text");
        // Section 2 has no width and section 1's long text stays inside its 265 pixels.
        EXPECT_GT(b.painted(3, 262), 200);
        // At this width section 3 runs from 265 to 365, so the range holds only the tool's name.
        EXPECT_GT(b.painted(268, 360), 50);
    }
    cStatMeter meter(nullptr, 100);
    meter.SetCurValue(50);
    // A fresh bitmap keeps the text drawn earlier out of the meter's pixel count.
    BarBitmap b(500, 20);
    bar->drawContentInContext(b.dc());
    b.save("status-bar-meter");
    ASSERT_NE(meter.Control(), nullptr);
    // The meter sits in section 2 (260 to 502), inset as the progress bar is placed.
    const Rect placed = meter.Control()->bounds;
    EXPECT_EQ(placed.left, 260 + 3);
    EXPECT_EQ(placed.top, 4);
    EXPECT_EQ(placed.right, 502 - 17);
    EXPECT_EQ(placed.bottom, 20 - 2 - 1 + 2);
    // The control is 222 by 15 pixels, and a one-pixel outline would paint fewer than 500 of them,
    // so more than 1000 means that its body was filled.
    EXPECT_GT(b.painted(placed.left, placed.right), 1000);
}

}  // namespace
