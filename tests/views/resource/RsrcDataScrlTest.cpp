// Scrolling data lines: the sub-line geometry, the line's own scroll bar (made without a window,
// its arithmetic all the same) and revealing a sub-line.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/geom/Geometry.h"
#include "core/table/cVLT.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/RsrcLinesFixture.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/line/cRsrcDataBars.h"
#include "views/resource/line/cRsrcScrlBar.h"
#include "views/resource/row/cRsrcData.h"

namespace {

constexpr Long kScrlTestBarsLine = 3;

// The sub-line area of a title rectangle: one pixel in at the top and bottom.
Rect ScrlTestSubLineArea(Rect title) {
    return Rect{Int(title.top + 1), title.left, Int(title.bottom - 1), title.right};
}

struct ScrlTestCase : RsrcLinesFixture {
    // The resource's assignment-bars line expanded to height with 30-pixel sub-lines, laid out
    // at the top of a 100-pixel-high area of the window.
    cRsrcDataBars* LayOut(UInt resource, Int height) {
        SubLinesOf30();
        Expand(resource, height);
        cRsrcDataBars* bars = Bars(resource);
        if (bars)
            bars->RsrcDataScrl_VDate_SBar(editor, resource, Title(height), InfiniteRect, Timeline(height));
        return bars;
    }
    Rect Title(Int height) const { return TitleRect(100, height); }
    Rect Timeline(Int height) const { return TimelineRect(100, height); }
};

TEST(RsrcDataScrl, ThreeSubLinesOf30AllShowInA100PixelLine) {
    ScrlTestCase f;
    cRsrcDataBars* bars = f.LayOut(f.resourceA, 100);
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->RsrcDataScrl_Num_SubLines(f.editor, f.resourceA), 3);
    EXPECT_EQ(bars->RsrcDataScrl_Num_Vis_SubLines(f.editor, ScrlTestSubLineArea(f.Title(100)), f.resourceA),
              3);
    EXPECT_EQ(bars->RsrcDataScrl_Document_Height(f.editor, f.resourceA), 90);
    const auto bar = bars->RsrcDataScrl_SBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->SBar_MaxVal(), 1);
    EXPECT_EQ(bar->SBar_CurVal(), 1);
    EXPECT_EQ(bar->LSBar_VisLines(), 3);
    EXPECT_EQ(bar->LSBar_TotLines(), 3);
    EXPECT_EQ(bars->RsrcDataScrl_TopSubLine(), 1);
    // No window: no control is made, and the view host holds the bar weakly.
    EXPECT_EQ(bar->SBar_Control(), nullptr);
    ASSERT_EQ(f.host.innerBars.size(), 1u);
    EXPECT_FALSE(f.host.innerBars[0].expired());
    EXPECT_EQ(bar->RsrcScrlBar_TitleRect().top, f.Title(100).top);

    // Those shown, and those the resource does not have.
    for (Int k : {1, 2, 3, 0, 4}) {
        SCOPED_TRACE(k);
        Int offset = 7;
        EXPECT_FALSE(bars->RsrcDataScrl_Show_SubLineNum(f.editor, f.resourceA, f.LineOf(f.resourceA),
                                                        kScrlTestBarsLine, k, &offset));
        EXPECT_EQ(offset, 7);
        EXPECT_EQ(bars->RsrcDataScrl_TopSubLine(), 1);
        EXPECT_EQ(bar->SBar_CurVal(), 1);
    }
}

TEST(RsrcDataScrl, RevealingScrollsBelowToTheBottomAndAboveToTheTop) {
    ScrlTestCase f;
    cRsrcDataBars* bars = f.LayOut(f.resourceB, 100);
    ASSERT_NE(bars, nullptr);
    const auto bar = bars->RsrcDataScrl_SBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->LSBar_VisLines(), 3);
    EXPECT_EQ(bar->SBar_MaxVal(), 8);
    EXPECT_EQ(bar->SBar_CurVal(), 1);
    const Long line = f.LineOf(f.resourceB);
    struct Step {
        Int k;
        bool scrolls;
        Long top;
        Int offset;
    } steps[] = {
        {6, true, 4, 90},                      // below: 6 becomes the last visible, sub-lines 1 to 3 pass
        {3, true, 3, 60},                      // above: 3 becomes the first visible
        {2, true, 2, 30},  {4, false, 2, 30},  // 2 to 4 show: nothing moves
        {8, true, 6, 150},
    };
    Int offset = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.k);
        EXPECT_EQ(
            bars->RsrcDataScrl_Show_SubLineNum(f.editor, f.resourceB, line, kScrlTestBarsLine, s.k, &offset),
            s.scrolls);
        EXPECT_EQ(bars->RsrcDataScrl_TopSubLine(), s.top);
        EXPECT_EQ(bar->SBar_CurVal(), s.top);
        EXPECT_EQ(offset, s.offset);
    }
    // A sub-line above the first visible one lies above the line by its own height and those of
    // the sub-lines between.
    const Rect t = f.Timeline(100);
    EXPECT_EQ(bars->RsrcDataScrl_SubLineRect(f.editor, t, 6, f.resourceB).top, t.top);
    EXPECT_EQ(bars->RsrcDataScrl_SubLineRect(f.editor, t, 4, f.resourceB).top, t.top - 60);
    EXPECT_EQ(bars->RsrcDataScrl_SubLineRect(f.editor, t, 8, f.resourceB).top, t.top + 60);
    EXPECT_EQ(bars->RsrcDataScrl_SubLineRect(f.editor, t, 8, f.resourceB).bottom, t.top + 91);
    // The pixels a scroll moves are the heights of the sub-lines it passes.
    EXPECT_EQ(bar->LSBar_Get_BitsToScroll(2), 60);
    EXPECT_EQ(bar->LSBar_Get_BitsToScroll(-3), -90);
    EXPECT_EQ(bar->LSBar_Get_BitsToScroll(0), 0);
}

TEST(RsrcDataScrl, FindsTheSubLineAtAHeight) {
    ScrlTestCase f;
    cRsrcDataBars* bars = f.LayOut(f.resourceB, 100);
    ASSERT_NE(bars, nullptr);
    bars->RsrcDataScrl_Set_TopSubLine(3);
    const Rect t = f.Timeline(100);
    struct Case {
        Int y;
        Int k;
    } cases[] = {{Int(t.top - 5), 2},          {t.top, 3},
                 {Int(t.top + 31), 3},         {Int(t.top + 32), 4},
                 {Int(t.top + 5 * 30 + 2), 8}, {Int(t.top + 400), 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Int k = 0;
        EXPECT_TRUE(bars->RsrcDataScrl_Find_SubLineNum(f.editor, f.resourceB, t, c.y, &k));
        EXPECT_EQ(k, c.k);
    }
    bars->RsrcDataScrl_Set_TopSubLine(9);
    Int k = 0;
    EXPECT_FALSE(bars->RsrcDataScrl_Find_SubLineNum(f.editor, f.resourceB, t, t.top, &k));
    EXPECT_EQ(bars->RsrcDataScrl_Num_Vis_SubLines(f.editor, t, f.resourceB), 0);
}

TEST(RsrcDataScrl, ScrolledPastTheEndTheLastSubLineBecomesTheLastVisible) {
    // As after assignments were removed while the line was scrolled down: the first visible
    // sub-line is one the resource no longer has.
    for (UInt top : {9, 12}) {
        SCOPED_TRACE(top);
        ScrlTestCase f;
        cRsrcDataBars* bars = f.LayOut(f.resourceB, 100);
        ASSERT_NE(bars, nullptr);
        bars->RsrcDataScrl_Set_TopSubLine(top);
        f.host.invalidatedRects.clear();
        EXPECT_TRUE(
            bars->RsrcDataScrl_VDate_SBar(f.editor, f.resourceB, f.Title(100), InfiniteRect, NullRect));
        EXPECT_EQ(bars->RsrcDataScrl_TopSubLine(), 6);
        EXPECT_EQ(bars->RsrcDataScrl_SBar()->SBar_CurVal(), 6);
        const Rect area = ScrlTestSubLineArea(f.Title(100));
        EXPECT_TRUE(std::any_of(f.host.invalidatedRects.begin(), f.host.invalidatedRects.end(),
                                [&](const Rect& r) { return Equal_Rect(r, area); }));
    }
    // A line scrolled so that its last sub-lines leave room below stays where it is.
    ScrlTestCase f;
    cRsrcDataBars* bars = f.LayOut(f.resourceB, 100);
    ASSERT_NE(bars, nullptr);
    bars->RsrcDataScrl_Set_TopSubLine(8);
    EXPECT_TRUE(bars->RsrcDataScrl_VDate_SBar(f.editor, f.resourceB, f.Title(100), InfiniteRect, NullRect));
    EXPECT_EQ(bars->RsrcDataScrl_TopSubLine(), 8);
    // A line tall enough for every sub-line goes back to the first.
    f.Expand(f.resourceB, 300);
    EXPECT_TRUE(bars->RsrcDataScrl_VDate_SBar(f.editor, f.resourceB, f.Title(300), InfiniteRect, NullRect));
    EXPECT_EQ(bars->RsrcDataScrl_TopSubLine(), 1);
    EXPECT_EQ(bars->RsrcDataScrl_SBar()->SBar_MaxVal(), 1);
}

TEST(RsrcDataScrl, ALineWithoutScrollBarRevealsNothing) {
    enum Kind { kCompacted, kLaidOutForPages };
    for (Kind kind : {kCompacted, kLaidOutForPages}) {
        SCOPED_TRACE(kind);
        ScrlTestCase f;
        f.SubLinesOf30();
        f.Expand(f.resourceB, 100);
        cRsrcDataBars* bars = f.Bars(f.resourceB);
        ASSERT_NE(bars, nullptr);
        if (kind == kCompacted)
            bars->RsrcDataView_Flag_Compacted(true);
        else
            f.editor->SRE_VDate_Whole();
        bars->RsrcDataScrl_Set_TopSubLine(2);
        EXPECT_EQ(bars->RsrcDataView_MultiPurpose_Width(f.editor), 0);
        EXPECT_FALSE(
            bars->RsrcDataScrl_VDate_SBar(f.editor, f.resourceB, f.Title(100), InfiniteRect, NullRect));
        Int offset = 5;
        EXPECT_FALSE(bars->RsrcDataScrl_Show_SubLineNum(f.editor, f.resourceB, f.LineOf(f.resourceB),
                                                        kScrlTestBarsLine, 7, &offset));
        EXPECT_EQ(offset, 5);
        EXPECT_EQ(bars->RsrcDataScrl_TopSubLine(), 2);
        EXPECT_FALSE(bars->RsrcDataScrl_SBar());
        EXPECT_TRUE(f.host.innerBars.empty());
    }
}

TEST(RsrcDataScrl, CompactingReleasesTheBarAndExpandingMakesANewOne) {
    ScrlTestCase f;
    cRsrcDataBars* bars = f.LayOut(f.resourceB, 100);
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->RsrcDataView_MultiPurpose_Width(f.editor), 16);
    bars->RsrcDataScrl_Set_TopSubLine(4);
    bars->RsrcDataView_Flag_Compacted(true);
    EXPECT_FALSE(bars->RsrcDataScrl_SBar());
    ASSERT_EQ(f.host.innerBars.size(), 1u);
    EXPECT_TRUE(f.host.innerBars[0].expired());
    EXPECT_EQ(bars->RsrcDataView_Min_Height(), 30);
    bars->RsrcDataView_Flag_Compacted(false);
    EXPECT_EQ(bars->RsrcDataView_Min_Height(), 70);
    EXPECT_EQ(bars->RsrcDataView_Dflt_Height(), 70);
    EXPECT_TRUE(bars->RsrcDataScrl_VDate_SBar(f.editor, f.resourceB, f.Title(100), InfiniteRect, NullRect));
    ASSERT_TRUE(bars->RsrcDataScrl_SBar());
    EXPECT_EQ(f.host.innerBars.size(), 2u);
    // The first visible sub-line outlives the bar.
    EXPECT_EQ(bars->RsrcDataScrl_SBar()->SBar_CurVal(), 4);
}

TEST(RsrcDataScrl, ALowVisiblePartKeepsTheBarButHidesIt) {
    ScrlTestCase f;
    f.SubLinesOf30();
    f.Expand(f.resourceB, 100);
    cRsrcDataBars* bars = f.Bars(f.resourceB);
    ASSERT_NE(bars, nullptr);
    const Rect title = f.Title(100);
    struct Case {
        Int visibleBottom;
        bool laidOut;
    } cases[] = {{Int(title.top + 16), false}, {Int(title.top + 18), true}, {Int(title.bottom + 50), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visibleBottom);
        const Rect maxView{0, 0, c.visibleBottom, 1200};
        EXPECT_TRUE(bars->RsrcDataScrl_VDate_SBar(f.editor, f.resourceB, title, maxView, NullRect));
        const auto bar = bars->RsrcDataScrl_SBar();
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->RsrcScrlBar_LaidOut(), c.laidOut);
        bar->InnerScrollBar_ShowHide(true);
        EXPECT_EQ(bar->SBar_Visible(), c.laidOut);
        if (c.laidOut) {
            // The control stands in the strip right of the title part.
            EXPECT_EQ(bar->SBar_CntlRect().left, title.right);
            EXPECT_EQ(bar->SBar_CntlRect().right, title.right + 15);
            EXPECT_LE(bar->SBar_CntlRect().bottom, c.visibleBottom);
        }
    }
}

TEST(RsrcDataScrl, ScrollingByTheBarMovesTheFirstVisibleSubLine) {
    ScrlTestCase f;
    cRsrcDataBars* bars = f.LayOut(f.resourceB, 100);
    ASSERT_NE(bars, nullptr);
    const auto bar = bars->RsrcDataScrl_SBar();
    ASSERT_TRUE(bar);
    bar->SBar_Track_LineDown();
    EXPECT_EQ(bars->RsrcDataScrl_TopSubLine(), 2);
    bar->SBar_Track_PageDown();
    EXPECT_EQ(bars->RsrcDataScrl_TopSubLine(), 5);
    bar->SBar_Do_Slider(8);
    EXPECT_EQ(bars->RsrcDataScrl_TopSubLine(), 8);
    bar->SBar_Track_LineUp();
    EXPECT_EQ(bars->RsrcDataScrl_TopSubLine(), 7);
}

}  // namespace

// The row lays out, releases and hides the scroll bar of its shown scrolling line, and keeps it
// only where it has room.
TEST(RsrcDataScrl, TheRowMakesReleasesAndHidesItsLinesBars) {
    ScrlTestCase f;
    f.SubLinesOf30();
    f.Expand(f.resourceB, 100);
    f.editor->SRE_VDate(false, false);
    cRsrcData* row = f.RowOf(f.resourceB);
    cRsrcDataBars* bars = f.Bars(f.resourceB);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(bars, nullptr);
    const Long line = f.LineOf(f.resourceB);

    // The usage lines do not scroll: nothing to lay out there.
    EXPECT_FALSE(row->RsrcData_VDate_DataScrl_SBar(f.editor, f.resourceB, line, 1));
    EXPECT_FALSE(row->RsrcData_VDate_DataScrl_SBar(nullptr, f.resourceB, line, kScrlTestBarsLine));
    ASSERT_TRUE(row->RsrcData_VDate_DataScrl_SBar(f.editor, f.resourceB, line, kScrlTestBarsLine));
    ASSERT_TRUE(bars->RsrcDataScrl_SBar());
    EXPECT_EQ(bars->RsrcDataScrl_SBar()->SBar_MaxVal(), 8);

    row->RsrcData_ActivateDeactivate_DataScrl_SBar(f.editor, line, false);
    row->RsrcData_Disp_DataLine_SBar(f.editor, kScrlTestBarsLine);
    EXPECT_FALSE(bars->RsrcDataScrl_SBar());

    // Compacted, the row has no room for it: hiding answers false and releases the bar.
    ASSERT_TRUE(row->RsrcData_VDate_DataScrl_SBar(f.editor, f.resourceB, line, kScrlTestBarsLine));
    bars->RsrcDataView_Attr().mCompacted = 1;
    EXPECT_FALSE(row->RsrcData_ShowHide_DataScrl_SBar(f.editor, line, true));
    EXPECT_FALSE(bars->RsrcDataScrl_SBar());
    bars->RsrcDataView_Attr().mCompacted = 0;

    ASSERT_TRUE(row->RsrcData_VDate_DataScrl_SBar(f.editor, f.resourceB, line, kScrlTestBarsLine));
    row->RsrcData_Delete_DataScrl_SBar(f.editor, line);
    EXPECT_FALSE(bars->RsrcDataScrl_SBar());
}

// On the first line of the view, the line's bar keeps its room below the top headings and the
// separator band under them: a line whose title part ends less than its minimum height plus the
// band below the headings has its bar hidden.
TEST(RsrcDataScrl, TheFirstLineKeepsItsBarOnlyWithRoomBelowTheHeadingsAndTheirBand) {
    struct Case {
        Int room;  // pixels from the headings' bottom to the title part's bottom, over the minimum
        bool shown;
    };
    for (const Case c : {Case{-4, false}, Case{0, false}, Case{2, false}, Case{3, true}, Case{10, true}}) {
        SCOPED_TRACE(c.room);
        ScrlTestCase f;
        f.SubLinesOf30();
        // Only the assignment-bars line is shown, so that its title part starts just below the
        // row's text part.
        cVLT* shown = f.report->RsrcSRpt_DataLineDisTbl();
        ASSERT_NE(shown, nullptr);
        shown->Del_Lines(1, shown->mNumLines);
        const Long barsId = cRsrcData::kAssignmentBars;
        shown->Ins_LDataPtr(0, &barsId);
        ASSERT_EQ(f.report->RsrcSRpt_NumDataLines(), 1);
        f.editor->SRE_VDate(false, false);
        ASSERT_TRUE(f.editor->SRE_vView().topHdgs.shown);
        const Long line = f.editor->SRE_vView().lines.firstLine;
        cRsrcData* row = f.editor->RsrcSRE_RsrcData(line);
        ASSERT_NE(row, nullptr);
        auto* bars = dynamic_cast<cRsrcDataBars*>(row->RsrcData_View(cRsrcData::kAssignmentBars));
        ASSERT_NE(bars, nullptr);
        bars->RsrcDataView_Flag_Compacted(false);
        const Int minimum = bars->RsrcDataView_Min_Height();
        // The title part's bottom lies its height plus one below its top.
        const Rect probe = row->RsrcData_TitleCell_DataLine_Rect(f.editor, line, 1);
        ASSERT_FALSE(Empty_Rect(probe));
        const Int headings = f.editor->SRE_TopHdgsRect().bottom;
        const Int height = Int(headings + minimum + c.room - probe.top - 1);
        ASSERT_GT(height, 20);
        bars->RsrcDataView_Attr().mExpandedHeight = height;
        const Rect title = row->RsrcData_TitleCell_DataLine_Rect(f.editor, line, 1);
        ASSERT_EQ(title.bottom - headings, minimum + c.room);

        const UInt resource = f.editor->SRE_RecDisTbl_RecID(line);
        EXPECT_EQ(row->RsrcData_VDate_DataScrl_SBar(f.editor, resource, line, 1), c.shown);
        EXPECT_EQ(bool(bars->RsrcDataScrl_SBar()), c.shown);
    }
}
