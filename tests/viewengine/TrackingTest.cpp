// Drags of the grid editor through its tracking managers, fed point by point as the host's drag
// loop does; the older polling loops with scripted pointer samples; and the page-margin manager
// over a preview of its own.
#include <gtest/gtest.h>

#include <vector>

#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "grid/GridInteraction.h"
#include "support/RecordingScrollBars.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/track/TrackingLoops.h"
#include "viewengine/track/cSRELayoutTrackingManager.h"

namespace {

rSelTL TrackingCell(Long line, Long column) {
    rSelTL l{};
    l.line = line;
    l.a = UInt(column);
    return l;
}

// An editor that counts its validations.
class cCountingSRE : public cTestSRE {
public:
    using cTestSRE::cTestSRE;
    // Counts before forwarding, so the base class still does the real work. Calls that reach the
    // editor through the virtual method are counted as well as direct ones.
    void SRE_VDate(bool redraw, bool withScrollBars) override {
        ++validations;
        cTestSRE::SRE_VDate(redraw, withScrollBars);
    }
    int validations = 0;
};

// CurCmnd is global, so it is cleared on both sides of a test; otherwise a command left by one
// test would break the null checks of the next. The destructor body runs before the members go, so
// a command is disposed while its grid still exists. The scripted input, mouse and scroll bar host
// are declared before the grid and therefore outlive the editor.
class Tracking : public testing::Test {
protected:
    Tracking() { DISP_CurCmnd(); }
    ~Tracking() override { DISP_CurCmnd(); }
    cCountingSRE& E() { return g.E(); }
    // A press at p, then the points, then the release; whether the drag started.
    bool Drag(Point p, std::vector<Point> points, Int clicks = 1) {
        // The press goes through the editor's own hit testing, which decides whether a tracking
        // manager is installed at all.
        E().Util_Mouse_Contents(p, clicks);
        // Without a manager the points are never fed. False can therefore mean a missed border as
        // well as a drag too short to act, which is why some tests check the hit with
        // SRE_Analyze_Point first.
        if (!E().trackingManager()) return false;
        for (Point q : points) E().mouseTrackUpdate(q);
        return E().mouseTrackFinish();
    }
    // Points are written vertical first. The result holds only for the current layout: once a
    // width changes, the border has to be asked for again.
    Point Border(Long column) {
        Int l = 0, r = 0;
        E().SRE_Column_LRRect(column, 0, false, &l, &r);
        // The band around the column's right edge as the walk counts it.
        return Point{Int(E().SRE_TopHdgsRect().top + 10), Int(r - 1)};
    }
    ScriptedInput input;
    ScriptedMouse mouse;
    cRecordingSBarHost controls;
    InteractionGrid<cCountingSRE> g;
};

// Both points stay within 2 pixels horizontally. The second also lies 20 pixels lower, which shows
// that vertical travel does not count towards a width drag.
TEST_F(Tracking, APressThatMovesLessThanThreePixelsChangesNothing) {
    const Point p = Border(1);
    rSREA a;
    Int cursor = 0;
    // Proves that the press lands on the border, so that the false from Drag below comes from the
    // short move and not from a miss.
    ASSERT_TRUE(E().SRE_Analyze_Point(p, 2, &a, &cursor));
    ASSERT_EQ(a.type, ATyp_SzTRptCol);
    EXPECT_FALSE(Drag(p, {Point{p.v, Int(p.h + 2)}, Point{Int(p.v + 20), Int(p.h - 2)}}));
    EXPECT_EQ(g.R().SRpt_Rpt_ColWth(1), 80);
    EXPECT_EQ(CurCmnd, nullptr);
    // The same drag of three pixels acts.
    EXPECT_TRUE(Drag(p, {Point{p.v, Int(p.h + 3)}}));
    EXPECT_EQ(g.R().SRpt_Rpt_ColWth(1), 83);
    EXPECT_NE(CurCmnd, nullptr);
}

// A move of -500 from a width of 80 would give -420 and is held at 10.
TEST_F(Tracking, ColumnWidthsStopAtTenAndTwoThousand) {
    const Point p = Border(1);
    Drag(p, {Point{p.v, Int(p.h - 500)}});
    EXPECT_EQ(g.R().SRpt_Rpt_ColWth(1), 10);
    DISP_CurCmnd();
    // Column 1 has shrunk, so its border is no longer at p and a press there could miss. Building
    // the manager directly needs no hit test; from 10, a move of 3000 would give 3010 and is held
    // at 2000.
    ZOV::cSingleColumnWidthTrackingManager wide(1, E(), p);
    wide.trackToPoint(Point{p.v, Int(p.h + 3000)});
    EXPECT_EQ(g.R().SRpt_Rpt_ColWth(1), 2000);
    EXPECT_EQ(wide.minimum(), 10);
    EXPECT_EQ(wide.maximum(), 2000);
}

// The dragged edge is the top one, so a smaller vertical coordinate means a taller heading: 10
// pixels up add 10.
TEST_F(Tracking, TheBottomHeadingGrowsUpwardAndNeverGoesUnderTwenty) {
    const Rect bottom = E().SRE_BotHdgsRect();
    const Point p{Int(bottom.top + 2), Int(E().SRE_ColSectRect(0).left + 40)};
    rSREA a;
    Int cursor = 0;
    ASSERT_TRUE(E().SRE_Analyze_Point(p, 2, &a, &cursor));
    ASSERT_EQ(a.type, ATyp_SzBRptHdg);
    const Int before = g.R().SRpt_HthBotHdgs();
    EXPECT_TRUE(Drag(p, {Point{Int(p.v - 10), p.h}}));
    EXPECT_EQ(g.R().SRpt_HthBotHdgs(), before + 10);
    // The first drag moved the edge, so the press point is read from the new rectangle; p would be
    // stale. The long way down would make the height negative without the lower limit.
    EXPECT_TRUE(Drag(Point{Int(E().SRE_BotHdgsRect().top + 2), p.h}, {Point{Int(p.v + 300), p.h}}));
    EXPECT_EQ(g.R().SRpt_HthBotHdgs(), 20);
}

// The second click does the fit during the press itself. No manager is left behind, so there is
// nothing to feed points to or finish.
TEST_F(Tracking, ADoubleClickOnAColumnBorderFitsItAsOneUndoStep) {
    const Point p = Border(1);
    E().Util_Mouse_Contents(p, 2);
    EXPECT_EQ(E().trackingManager(), nullptr);
    const Int fitted = g.R().SRpt_Rpt_ColWth(1);
    // Just a change from 80 is required here, without pinning the fitted width.
    EXPECT_NE(fitted, 80);
    ASSERT_NE(CurCmnd, nullptr);
    EXPECT_EQ(CurCmnd->Cmnd_LabelCollection(), 805);
    EXPECT_EQ(CurCmnd->Cmnd_LabelIndex(), 21);
}

// The selected columns receive the resulting width, not the difference. Column 1 goes from 80 to
// 100, and column 2, which starts at 120, also becomes 100 instead of 140.
TEST_F(Tracking, DraggingASelectedColumnsBorderSizesEverySelectedColumn) {
    E().SRE_Flag_Item_Sel(1, true, false, TrackingCell(0, 1));
    E().SRE_Flag_Item_Sel_Helper(1, true, false, TrackingCell(0, 2));
    const Point p = Border(1);
    EXPECT_TRUE(Drag(p, {Point{p.v, Int(p.h + 20)}}));
    EXPECT_EQ(g.R().SRpt_Rpt_ColWth(1), 100);
    EXPECT_EQ(g.R().SRpt_Rpt_ColWth(2), 100);
    EXPECT_EQ(g.R().SRpt_Rpt_ColWth(3), 100);
}

TEST_F(Tracking, ADragBackToTheStartRegistersUndoOnlyWhenAnotherSelectedColumnChanged) {
    const Point p = Border(1);
    // The drag passes 100 and returns to 80. It still counts as a started drag, so Drag is true,
    // but with no width changed in the end there is nothing to undo.
    EXPECT_TRUE(Drag(p, {Point{p.v, Int(p.h + 20)}, p}));
    EXPECT_EQ(g.R().SRpt_Rpt_ColWth(1), 80);
    EXPECT_EQ(CurCmnd, nullptr);
    // Columns 1 (80) and 2 (120) selected: back to 80, column 2 still became 80.
    E().SRE_Flag_Item_Sel(1, true, false, TrackingCell(0, 1));
    E().SRE_Flag_Item_Sel_Helper(1, true, false, TrackingCell(0, 2));
    EXPECT_TRUE(Drag(p, {Point{p.v, Int(p.h + 20)}, p}));
    EXPECT_EQ(g.R().SRpt_Rpt_ColWth(2), 80);
    EXPECT_NE(CurCmnd, nullptr);
}

// The press is 2 pixels above the bottom of the top headings, inside the schedule part. The height
// is read from the editor and not from the report, and changing it leaves no undo command.
TEST_F(Tracking, TopScaleLineHeightFollowsTheDragDownward) {
    const Rect top = E().SRE_TopHdgsRect(), sched = E().SRE_SchedRect(1);
    const Point p{Int(top.bottom - 2), Int(sched.left + 30)};
    EXPECT_TRUE(Drag(p, {Point{Int(p.v + 7), p.h}}));
    EXPECT_EQ(E().topScaleLineHeight(1), 25);
    EXPECT_EQ(CurCmnd, nullptr);
}

TEST_F(Tracking, ALineHeightTheLineHasAlreadyRevalidatesNothing) {
    g.f->editor->Util_Show(false);
    // Read after hiding the editor, so that a validation caused by Util_Show cannot be mistaken
    // for one caused by the height.
    const int shown = E().validations;
    // Passing back the current height keeps the check independent of whatever the default is.
    E().SRE_Set_RptLine_LineHth(2, E().SRE_LineHth(2));
    EXPECT_EQ(E().validations, shown);
    E().SRE_Set_RptLine_LineHth(2, 30);
    // Asks for more validations without fixing their number, so extra redraw passes do not fail
    // the test.
    EXPECT_GT(E().validations, shown);
    EXPECT_EQ(E().SRE_LineHth(2), 30);
}

// The result is 1 for horizontal, 2 for vertical and 0 for a release inside the slop. In the
// second case (101, 101) is still inside; (105, 102) is 5 down and 2 across, so vertical wins.
// Exactly 2 pixels, as in the last case, does not leave a slop of 2.
TEST_F(Tracking, HoldMouseReportsTheDirectionThatLeftTheSlop) {
    const Point start{100, 100};
    struct Case {
        const char* name;
        std::vector<Point> samples;
        Int result;
    } cases[] = {
        {"(3, 3) leaves a slop of 2, a tie counts as horizontal", {Point{103, 103}}, 1},
        {"down", {Point{101, 101}, Point{105, 102}}, 2},
        {"across", {Point{101, 94}}, 1},
        {"released inside", {Point{101, 101}, Point{102, 102}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole script, so samples left over when an earlier case stopped early
        // cannot leak into this one.
        mouse.samples.assign(c.samples.begin(), c.samples.end());
        EXPECT_EQ(ZOV::holdMouse(E(), start, 2, NilL), c.result);
    }
}

// The mouse rests on the start point and is never released, so the time limit is the one way out
// of the loop; if it failed, this test would hang rather than report a failure.
TEST_F(Tracking, HoldMouseGivesUpAtItsTimeLimit) {
    VirtualClock clock;
    struct Ticking : IMouseTrackingHost {
        VirtualClock* clock;
        MouseTrackingResult TrackMouseLocation(double, Point* global, Long* error) override {
            // Time advances by 20 ticks a poll, so the limit of 60 is used up after three polls.
            clock->ticks += 20;
            *error = 0;
            *global = Point{Int(100 + cRecordingViewHost::kWindowV + cRecordingViewHost::kViewV),
                            Int(100 + cRecordingViewHost::kWindowH + cRecordingViewHost::kViewH)};
            return MouseTrackingResult::kTimedOut;
        }
    } resting;
    resting.clock = &clock;
    MouseTrackingHost_Set(&resting);
    EXPECT_EQ(ZOV::holdMouse(E(), Point{100, 100}, 2, 60), -1);
    // Puts the fixture's mouse back before resting goes out of scope, so that no pointer to a dead
    // local remains.
    MouseTrackingHost_Set(&mouse);
}

// The top-left handle is dragged while the bottom-right corner (150, 200) stays fixed. The pointer
// ends at (180, 260), beyond that corner on both axes, so the edges swap roles and the rectangle
// keeps top <= bottom and left <= right.
TEST_F(Tracking, TrackRectangleNormalisesAResizePastTheOppositeCorner) {
    Rect r{100, 100, 150, 200};
    Point m{100, 100};
    mouse.samples = {Point{120, 150}, Point{180, 260}};
    const ZOV::Rectangle clip(0, 0, 1000, 600);
    ZOV::SelectionRectDrawFunction overlay(r, clip);
    EXPECT_TRUE(ZOV::trackRectangle(E(), &r, m, ZOV::kHandleTopLeft, 0, &overlay, nullptr, nullptr));
    // The anchor, the old bottom-right corner, is now the top-left one.
    EXPECT_EQ(r.top, 150);
    EXPECT_EQ(r.left, 200);
    EXPECT_EQ(r.bottom, 180);
    EXPECT_EQ(r.right, 260);
    // Tracking must be over in the host when the call returns, because the overlay is a local of
    // this test.
    EXPECT_EQ(g.host.tracking, nullptr);

    // A rectangle of zero width can still be resized: the corner (150, 100) moves by (20, 30) to
    // (170, 130). Null is accepted for the overlay here.
    Rect flat{100, 100, 150, 100};
    Point m2{150, 100};
    mouse.samples = {Point{170, 130}};
    EXPECT_TRUE(ZOV::trackRectangle(E(), &flat, m2, ZOV::kHandleBottomRight, 4, nullptr, nullptr, nullptr));
    EXPECT_EQ(flat.bottom, 170);
    EXPECT_EQ(flat.right, 130);

    // The one sample equals the start, so nothing moves and the result is false.
    Rect still{10, 10, 20, 20};
    Point m3{10, 10};
    mouse.samples = {Point{10, 10}};
    EXPECT_FALSE(ZOV::trackRectangle(E(), &still, m3, ZOV::kHandleMove, 0, nullptr, nullptr, nullptr));
}

TEST_F(Tracking, TrackLinkKeepsItsEndInsideTheBounds) {
    const Rect bounds{50, 60, 150, 260};
    mouse.samples = {Point{10, 10}, Point{400, 700}, Point{100, 100}, Point{149, 300}};
    std::vector<Point> ends;
    // A static member converts to a plain function pointer but cannot see the test's locals, so
    // the vector travels through the data argument. Both casts must name the same type.
    struct Hook {
        static Int Record(const Point&, Point, Point end, Int*, Int*, char* data) {
            reinterpret_cast<std::vector<Point>*>(data)->push_back(end);
            return 0;
        }
    };
    const Point last = ZOV::trackLink(E(), Point{60, 70}, bounds, bounds, nullptr, &Hook::Record,
                                      reinterpret_cast<char*>(&ends));
    // Adds the returned end to those the hook saw, so one loop checks them all.
    ends.push_back(last);
    for (const Point& p : ends) {
        EXPECT_GE(p.h, bounds.left);
        EXPECT_LE(p.h, bounds.right - 1);
        EXPECT_GE(p.v, bounds.top);
        EXPECT_LE(p.v, bounds.bottom - 1);
    }
    EXPECT_EQ(last.v, 149);
    EXPECT_EQ(last.h, 259);
}

// A preview whose paper fills 612 x 792 view pixels at page units of 10 per pixel.
class Preview : public ZOV::IMarginTrackingTarget {
public:
    Rect paperRectInView() const override { return Rect{0, 0, 792, 612}; }
    Rect pageRect() const override { return Rect{0, 0, 7920, 6120}; }
    Rect margins(Int) const override { return m; }
    // Stores the rectangle whole, so the next margins call returns what the manager last wrote.
    void PgE_PageR_Mod(Int, Int, const Rect& r) override { m = r; }
    // Margins of 500 units on all sides: 7920 - 500 = 7420 and 6120 - 500 = 5620.
    Rect m{500, 500, 7420, 5620};
};

TEST(MarginTracking, ABottomMarginNeverComesWithinTwoHundredUnitsOfTheTop) {
    Preview preview;
    // 742 pixels are 7420 units, exactly on the bottom margin.
    const Point start{742, 300};
    auto* m = new ZOV::cMarginTrackingManager(preview, 1, 3, start);
    // Two pixels are below the three needed to start, so the margin stays. At 752 the move is 10
    // pixels, or 100 units, measured from the press.
    m->trackToPoint(Point{744, 300});
    EXPECT_EQ(preview.m.bottom, 7420);
    m->trackToPoint(Point{752, 300});
    EXPECT_EQ(preview.m.bottom, 7520);
    m->trackToPoint(Point{0, 300});
    EXPECT_EQ(preview.m.bottom, 500 + 200);
    m->trackToPoint(Point{2000, 300});
    EXPECT_EQ(preview.m.bottom, 7920);
    // The manager is given up with release, not delete.
    m->release();
}

}  // namespace

namespace {

// The ids of the report columns in their order.
std::vector<UInt> ColumnIds(const cSRpt& r) {
    std::vector<UInt> ids;
    // Columns are numbered from 1, so the count itself is included.
    for (Long c = 1; c <= r.SRpt_NumRptColumns(); ++c) ids.push_back(r.SRpt_ColDisTbl_ColID(c));
    return ids;
}

// SRE_Track_MvTRptCol polls the mouse itself, so the script has to be filled before the call. The
// first drop is at 40 pixels into column 2, which belongs to the dragged block, so neither the
// order nor the selection of two changes.
TEST_F(Tracking, ABlockOfColumnsDroppedInsideItselfStaysAndOneDroppedElsewhereMoves) {
    E().SRE_Flag_Item_Sel(1, true, false, TrackingCell(0, 1));
    E().SRE_Flag_Item_Sel_Helper(1, true, false, TrackingCell(0, 2));
    const std::vector<UInt> before = ColumnIds(g.R());
    const Int v = Int(E().SRE_TopHdgsRect().top + 10);
    Int l1 = 0, r1 = 0, l2 = 0, r2 = 0, l3 = 0, r3 = 0;
    E().SRE_Column_LRRect(1, 0, false, &l1, &r1);
    E().SRE_Column_LRRect(2, 0, false, &l2, &r2);
    // The locked-right column is addressed as 33 here, although it is the third id in the report's
    // order.
    E().SRE_Column_LRRect(33, 0, false, &l3, &r3);
    rSREA a;
    a.column = 1;
    mouse.samples = {Point{v, Int(l1 + 30)}, Point{v, Int(l2 + 40)}};
    E().SRE_Track_MvTRptCol(Point{v, Int(l1 + 20)}, 1, a);
    EXPECT_EQ(ColumnIds(g.R()), before);
    EXPECT_EQ(E().SRE_SelTbl()->mNumLines, 2);
    // Column 1 alone dropped on the locked-right column goes before it, after the timeline.
    E().SRE_Clear_Selection();
    E().SRE_Flag_Item_Sel(1, true, false, TrackingCell(0, 1));
    mouse.samples = {Point{v, Int(l1 + 30)}, Point{v, Int(l3 + 20)}};
    E().SRE_Track_MvTRptCol(Point{v, Int(l1 + 20)}, 1, a);
    EXPECT_EQ(ColumnIds(g.R()), (std::vector<UInt>{before[1], before[0], before[2]}));
    EXPECT_EQ(g.R().SRpt_ColType(1, nullptr), 1);
    EXPECT_EQ(g.R().SRpt_ColType(2, nullptr), 2);
    EXPECT_EQ(E().SRE_Sel_Type(), 1);
    // A press that does not move selects the heading.
    mouse.samples = {};
    // The hit still says column 1, which is a position: after the move it names the column that
    // was second.
    E().SRE_Track_MvTRptCol(Point{v, Int(l1 + 20)}, 1, a);
    EXPECT_EQ(ColumnIds(g.R()), (std::vector<UInt>{before[1], before[0], before[2]}));
}

}  // namespace

namespace {

class ActionColumns : public ZOV::IActionColumnWidths {
public:
    // Widths are read by column number but set by id. Column 1 has id 101, and the setter checks
    // that the manager translated it.
    UInt ActnCol_ColID(Long n) const override { return UInt(100 + n); }
    Int ActnCol_Wth(Long) const override { return width; }
    void ActnCol_Set_ColID_Wth(UInt id, Int w, bool, bool) override {
        EXPECT_EQ(id, 101u);
        width = w;
    }
    Int width = 40;
};

TEST_F(Tracking, AnActionColumnStopsAtTwoHundredPixels) {
    ActionColumns columns;
    DISP_CurCmnd();
    auto* m = new ZOV::cActionColumnWidthTrackingManager(1, columns, E(), Point{10, 100});
    E().setTrackingManager(m);
    // The test gives up its reference while the editor goes on using the manager, so the editor
    // must hold its own from setTrackingManager.
    m->release();
    // Two pixels do nothing. Later widths count from the 40 at the press: 600 to the right would
    // give 640 and stops at 200, 100 to the left would give -60 and stops at 10.
    E().mouseTrackUpdate(Point{10, 102});
    EXPECT_EQ(columns.width, 40);
    E().mouseTrackUpdate(Point{10, 700});
    EXPECT_EQ(columns.width, 200);
    E().mouseTrackUpdate(Point{10, 0});
    EXPECT_EQ(columns.width, 10);
    EXPECT_TRUE(E().mouseTrackFinish());
    // The column undo restores report columns, which an action column is not: none is offered.
    EXPECT_EQ(CurCmnd, nullptr);
}

}  // namespace
