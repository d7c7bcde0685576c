// Moving along the Gantt view's timeline in a document window, and the keys of a cell being
// edited there, driven by scripted input on the headless backend: Shift with the wheel, the
// sideways wheel and the horizontal bar's arrows and thumb move the part of the shown period
// that is in view; Home, End and Ctrl+A work in the cell editor as in every text field.
#include <gtest/gtest.h>

#include <functional>

#include "ShellTestSupport.h"
#include "core/clip/UScrap.h"
#include "core/text/cStr.h"
#include "platform/controls/ScrollBarView.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "shell/app/cVPlnApp.h"
#include "shell/window/cDocumentWindow.h"
#include "viewengine/scroll/cSRESBar.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/report/cSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

constexpr ULong kShift = 0x200, kCtrl = 0x100;

class GanttWindowTest : public shelltest::DocumentWindowShellTest {
protected:
    void SetUp() override {
        DocumentWindowShellTest::SetUp();
        App().UApp_Init_Scrap();
        App().InstallEventHandlers();
        mDocument = ShowNewDocument(3);
        ASSERT_NE(mDocument, nullptr);
        mEditor = mDocument->scheduleReportEditor();
        ASSERT_EQ(mDocument->displayedMainUtil(), mEditor);
        mWindow = mDocument->GetWindowRef();
    }
    void TearDown() override {
        UScrap::SystemPasteboard()->clear();
        DocumentWindowShellTest::TearDown();
    }
    void Run() {
        mBackend.Then([] { plat::QuitApplicationEventLoop(); });
        plat::RunApplicationEventLoop();
    }

    cDocumentWindow* mDocument = nullptr;
    cSchedSRE* mEditor = nullptr;
    plat::Window* mWindow = nullptr;
};

// A year of days in the timeline, far wider than the window.
class TimelineScrollingTest : public GanttWindowTest {
protected:
    void SetUp() override {
        GanttWindowTest::SetUp();
        mStart = LeftMoment();
        rMoment finish = mStart;
        finish.day += 365;
        mEditor->SRE_Set_SRpt_Moms(&mStart, &finish, true);
        mStart = LeftMoment();
        ASSERT_GT(mEditor->SRE_hSBar()->BSBar_MaxBits(), 0);
    }
    // The moment at the left edge of the timeline in view.
    rMoment LeftMoment() const {
        return mEditor->SRE_Moment_From_xCoord(cSRE::kSectMain,
                                               mEditor->SRE_SchedRect(cSRE::kSectMain).left + 1);
    }
    // The days of the shown period that lie left of the view.
    Long DaysScrolled() const { return LeftMoment().day - mStart.day; }
    // The drawn horizontal bar of the editor.
    plat::ScrollBarView* HorizontalBar() const {
        plat::ScrollBarView* found = nullptr;
        std::function<void(plat::View*)> walk = [&](plat::View* v) {
            if (auto* bar = dynamic_cast<plat::ScrollBarView*>(v); bar && bar->IsShown() && !bar->Vertical())
                found = bar;
            for (plat::View* sub : v->Subviews()) walk(sub);
        };
        walk(mWindow->Root());
        return found;
    }
    // The middle of the timeline in view, in the window's content coordinates.
    plat::HIPoint TimelineMiddle() const {
        const plat::HIRect c = mWindow->ContentBounds();
        return {c.size.width * 3 / 4, c.size.height / 2};
    }

    rMoment mStart;
};

// One wheel step is one day column; Shift turns the wheel sideways, a plain step moves the
// lines and leaves the timeline.
TEST_F(TimelineScrollingTest, ShiftWithTheWheelAndTheSidewaysWheelMoveTheTimeline) {
    const struct {
        const char* name;
        UInt axis;
        Long delta;
        ULong modifiers;
        Long days;
    } steps[] = {
        {"Shift, wheel toward the user", 1, -1, kShift, 1},
        {"Shift, again", 1, -1, kShift, 2},
        {"Shift, wheel away from the user", 1, 1, kShift, 1},
        {"sideways to the right", 0, -1, 0, 2},
        {"sideways to the left", 0, 1, 0, 1},
        {"plain wheel", 1, -1, 0, 1},
    };
    const plat::HIPoint at = TimelineMiddle();
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        mBackend.Wheel(mWindow, at.x, at.y, s.delta, s.axis, s.modifiers);
        Run();
        EXPECT_EQ(DaysScrolled(), s.days);
    }
}

// The right arrow steps a day, held it repeats; the thumb dragged by a number of pixels moves
// the timeline by the same share of the whole.
TEST_F(TimelineScrollingTest, TheHorizontalBarsArrowsAndThumbMoveTheTimeline) {
    plat::ScrollBarView* bar = HorizontalBar();
    ASSERT_NE(bar, nullptr);
    cSRESBar* sbar = mEditor->SRE_hSBar();
    const plat::HIRect f = bar->FrameInWindow();
    const double y = f.origin.y + f.size.height / 2, right = f.origin.x + f.size.width - 7;
    mBackend.Click(mWindow, right, y);
    Run();
    EXPECT_EQ(DaysScrolled(), 1);
    // Held 0.62 s: the step at once, then 0.4 s later one every 0.05 s.
    mBackend.Press(mWindow, right, y);
    mBackend.Advance(0.62);
    mBackend.Release(mWindow, right, y);
    Run();
    EXPECT_EQ(DaysScrolled(), 7);
    mBackend.Click(mWindow, f.origin.x + 7, y);
    Run();
    EXPECT_EQ(DaysScrolled(), 6);

    double start = 0, end = 0;
    bar->ThumbSpan(&start, &end);
    const double free = f.size.width - 2 * plat::ScrollBarView::kArrowLength - (end - start);
    const double grab = f.origin.x + (start + end) / 2;
    const Long before = sbar->BSBar_OffsetBits();
    mBackend.Press(mWindow, grab, y);
    mBackend.Drag(mWindow, grab + 100, y);
    mBackend.Drag(mWindow, grab + 200, y);
    mBackend.Release(mWindow, grab + 200, y);
    Run();
    const Long moved = sbar->BSBar_OffsetBits() - before;
    EXPECT_NEAR(double(moved), 200 * double(sbar->BSBar_MaxBits()) / free, 2.0);
    const Int dayWidth =
        Int(mEditor->SRE_xCoord_From_Moment(cSRE::kSectMain, rMoment(mStart.day + 1, mStart.minute)) -
            mEditor->SRE_xCoord_From_Moment(cSRE::kSectMain, mStart));
    ASSERT_GT(dayWidth, 0);
    EXPECT_NEAR(double(DaysScrolled()), double(sbar->BSBar_OffsetBits()) / dayWidth, 1.0);
}

// Without a cell being edited, Page Down and Page Up move the lines by what is in view, End goes
// to the last line and Home to the top, both with the timeline back at its start.
TEST_F(TimelineScrollingTest, PageKeysHomeAndEndMoveTheView) {
    plat::SetWindowBounds(mWindow, plat::kWindowContentRgn, plat::MakeRect(0, 46, 1200, 260));
    cSRESBar* lines = mEditor->SRE_vSBar();
    const Long page = lines->BSBar_VisBits() + (lines->BSBar_VisBits() & 1);
    ASSERT_GT(lines->BSBar_MaxBits(), page) << lines->BSBar_VisBits() << " of " << lines->BSBar_TotBits();
    const plat::HIPoint at = TimelineMiddle();
    mBackend.Wheel(mWindow, at.x, at.y, -1, 0);
    Run();
    ASSERT_EQ(DaysScrolled(), 1);
    const struct {
        const char* name;
        ULong code;
        Long lines;
        Long days;
    } keys[] = {
        {"Page Down", 121, page, 1},
        {"Page Up", 116, 0, 1},
        {"End", 119, lines->BSBar_MaxBits(), 0},
        {"Home", 115, 0, 0},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        mBackend.Key(k.code, 0);
        Run();
        EXPECT_EQ(lines->BSBar_OffsetBits(), k.lines);
        EXPECT_EQ(DaysScrolled(), k.days);
    }
}

// Home and End put the caret at the ends of the cell's line, with Shift they extend the
// selection to there; Ctrl+A selects the cell's whole text.
TEST_F(GanttWindowTest, HomeEndAndCtrlAInACellBeingEdited) {
    auto* report = dynamic_cast<cSRpt*>(mDocument->documentDatabase()->DB_Rpt(1));
    ASSERT_NE(report, nullptr);
    const Long nameColumn = report->SRpt_ActCRptCNum_ColNum(report->SRpt_Main_DisColNum());
    ASSERT_TRUE(mEditor->SRE_TE_Select_Cell(1, nameColumn, 0, 0, 0));
    ASSERT_NE(CurTE, nullptr);
    CurTE->TE_Set_TE_String(cStr("Design"), 3, 3);
    const struct {
        const char* name;
        ULong code;
        char16_t typed;
        ULong modifiers;
        Int start, end;
    } keys[] = {
        {"Home", 115, 0, 0, 0, 0},
        {"End", 119, 0, 0, 6, 6},
        {"left arrow", 123, 0, 0, 5, 5},
        {"Shift+Home", 115, 0, kShift, 0, 5},
        {"End", 119, 0, 0, 6, 6},
        {"Home", 115, 0, 0, 0, 0},
        {"Shift+End", 119, 0, kShift, 0, 6},
        {"left arrow", 123, 0, 0, 0, 0},
        {"Ctrl+A", 0, u'a', kCtrl, 0, 6},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        mBackend.Key(k.code, k.typed, k.modifiers);
        Run();
        ASSERT_EQ(CurTE, mEditor->utilTE());
        Int start = -1, end = -1;
        CurTE->TE_Get_Sel(&start, &end);
        EXPECT_EQ(start, k.start);
        EXPECT_EQ(end, k.end);
    }
    cStr text;
    CurTE->TE_Cpy_String(text);
    EXPECT_EQ(shelltest::Utf8(text), "Design");
}

}  // namespace
