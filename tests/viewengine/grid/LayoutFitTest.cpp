// The fitting routines of the grid editor's layout on a report of fixed column widths and line
// heights: bands, column sections, lines and whole views, and the small pieces of arithmetic
// that pagination and drawing rest on.
#include <gtest/gtest.h>

#include <vector>

#include "viewengine/grid/SRELayoutFit.h"
#include "viewmodel/report/cSRpt.h"

namespace {

// Combined columns 1 (80) and 2 (120) locked left, 30 day columns of 24 from 3 to 32, and
// column 33 (60) locked right; lines 18 pixels unless a height is given.
class FitReport : public cSRpt {
public:
    FitReport() {
        for (UInt f = 1; f <= 3; ++f) SRpt_Add_Dflt_Col(4, f, MaxI);
        SRpt_Set_Rpt_ColWth(1, 80, false, false);
        SRpt_Set_Rpt_ColWth(2, 120, false, false);
        SRpt_Set_Rpt_ColWth(3, 60, false, false);
        mSchedColPos = 3;
        mNumSchedCols = 30;
        mNumLLckCols = 2;
        mNumRLckCols = 1;
        for (Int u = 0; u < kNumUnits; ++u) mSchedColWth[u] = 24;
    }
    void updateReport(cLRBf*) override {}
    void initializeReportAfterConstruction() override {}
    Int SRpt_HthDfltLine() override { return 18; }
    Int SRpt_LineHth(Long line) override {
        return line >= 1 && line <= Long(heights.size()) ? heights[size_t(line - 1)] : Int(18);
    }
    bool SRpt_Break_Page(Long line) override {
        for (Long b : breaks)
            if (b == line) return true;
        return false;
    }
    void SetTimelineCols(Long n) { mNumSchedCols = n; }
    std::vector<Int> heights;
    std::vector<Long> breaks;
};

}  // namespace

TEST(LayoutFit, BandWithinTwoPixelsOfTheSpaceOverflows) {
    struct Case {
        Int height, offset, kind;
        Int result, visible, overflow;
        bool complete;
    } cases[] = {
        {97, 0, 1, 0, 97, 0, true},    // 3 pixels to spare
        {98, 0, 1, 2, 98, -2, true},   // space - 2
        {99, 0, 1, 2, 98, -1, true},   // space - 1
        {100, 0, 1, 0, 98, 0, true},   // exactly as high: fits, loses its last 2 pixels
        {130, 0, 1, 2, 98, 30, true},  // taller
        {130, 40, 0, 0, 90, 0, true},  // the rest of a cut top heading
        {130, 10, 1, 2, 98, 20, false}, {0, 0, 1, 0, 0, 0, false},  // no band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " offset " << c.offset << " kind " << c.kind);
        rHdg band;
        band.height = c.height;
        band.offset = c.offset;
        Int overflow = 99;
        EXPECT_EQ(SREFit::Hdg(100, c.kind, &band, &overflow), c.result);
        EXPECT_EQ(band.height, c.visible);
        EXPECT_EQ(overflow, c.overflow);
        EXPECT_EQ(band.complete != 0, c.complete);
        EXPECT_EQ(band.shown != 0, c.height > 0);
    }
}

TEST(LayoutFit, BorderFitsOrIsCut) {
    struct Case {
        Int width, offset, available, result, visible, overflow;
        bool shown;
    } cases[] = {
        {10, 0, 50, 0, 10, 0, true}, {10, 4, 50, 0, 6, 0, true}, {10, 0, 7, 2, 7, 3, true},
        {10, 0, 0, 0, 10, 0, false}, {0, 0, 50, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "/" << c.offset << " in " << c.available);
        rBord b;
        b.width = c.width;
        b.offset = c.offset;
        Int overflow = 0;
        EXPECT_EQ(SREFit::Bord(c.available, &b, &overflow), c.result);
        EXPECT_EQ(b.width, c.visible);
        EXPECT_EQ(overflow, c.overflow);
        EXPECT_EQ(b.shown != 0, c.shown);
    }
}

TEST(LayoutFit, ColumnSections) {
    FitReport r;
    struct Case {
        const char* name;
        Long first;
        Int offset;
        Long last;
        Int available;
        bool whole, firstOnPage;
        Int result, width, overflow;
        Long lastShown;
        bool shown;
    } cases[] = {
        {"both locked-left columns fit", 1, 0, 2, 300, false, true, 0, 200, 0, 2, true},
        {"the second is cut", 1, 0, 2, 150, false, true, 2, 150, 50, 2, true},
        {"whole columns drop the cut one", 1, 0, 2, 150, true, true, 2, 80, 0, 1, true},
        {"the first is kept cut", 1, 0, 2, 50, true, true, 2, 50, 30, 1, true},
        {"a window narrower than the first column shows it cut", 3, 10, 32, 5, false, false, 2, 5, 9, 3,
         true},
        {"not first on the page: to the next page", 33, 0, 33, 50, true, false, 2, 0, 0, 32, false},
        {"no columns", 0, 0, 0, 50, false, true, 0, 0, 0, 0, false},
        {"offset into the timeline", 3, 10, 32, 100, false, false, 2, 100, 10, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rColSect s;
        s.firstCol = c.first;
        s.offset = c.offset;
        s.lastCol = c.last;
        Int overflow = 0;
        EXPECT_EQ(SREFit::ColSect(r, c.available, c.whole, c.firstOnPage, &s, &overflow), c.result);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(overflow, c.overflow);
        EXPECT_EQ(s.lastCol, c.lastShown);
        EXPECT_EQ(s.shown != 0, c.shown);
    }
}

TEST(LayoutFit, LinesWholeOrSplitAndPageBreaks) {
    FitReport r;
    r.heights = {18, 18, 40, 18};
    r.breaks = {2};
    struct Case {
        const char* name;
        Long first;
        Int offset;
        Int available;
        bool whole, breaks;
        Int result;
        Long last;
        Int height, overflow;
    } cases[] = {
        {"split", 1, 0, 50, false, false, 2, 3, 50, 26},
        {"whole lines: the cut line starts the next page", 1, 0, 50, true, false, 2, 2, 36, 0},
        {"the rest of a cut line", 3, 26, 50, false, false, 2, 5, 50, 0},
        {"all fit", 1, 0, 500, false, false, 0, 6, 130, 0},
        {"stops after the page break", 1, 0, 500, false, true, 2, 2, 36, 0},
        {"the line with the break alone", 2, 0, 500, false, true, 2, 2, 18, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rLineSect l;
        l.firstLine = c.first;
        l.offset = c.offset;
        l.breakAtPageBreaks = c.breaks;
        Int overflow = 0;
        // Lines 5 and 6 are 18 high too; 6 is the last required.
        EXPECT_EQ(SREFit::LineSect(r, c.available, 6, c.whole, &l, &overflow), c.result);
        EXPECT_EQ(l.lastLine, c.last);
        EXPECT_EQ(l.height, c.height);
        EXPECT_EQ(overflow, c.overflow);
    }
}

TEST(LayoutFit, LockedRightSectionMovesToTheNextPageWithWholeColumns) {
    FitReport r;
    rSREhView v;
    v.wholeColumns = 1;
    v.sect[0] = {1, 0, 2, 0, 0, 0};
    v.sect[1] = {3, 0, 32, 0, 0, 0};
    v.sect[2] = {33, 0, 33, 0, 0, 0};
    Int overflow = 0;
    // 200 pixels of locked-left columns leave 49 beside them: the 60-pixel column goes over.
    EXPECT_EQ(SREFit::HView(r, Rect{0, 0, 100, 250}, true, true, 1, false, 0, 0, &v, &overflow),
              kSREOverflow_LockedRight);
    EXPECT_TRUE(v.sect[0].shown);
    EXPECT_FALSE(v.sect[2].shown);
    EXPECT_EQ(v.sect[2].lastCol, 32);
    // Alone on a page it is printed.
    rSREhView alone;
    alone.wholeColumns = 1;
    alone.sect[2] = {33, 0, 33, 0, 0, 0};
    EXPECT_EQ(SREFit::HView(r, Rect{0, 0, 100, 250}, false, false, 2, false, 0, 0, &alone, &overflow), 0);
    EXPECT_TRUE(alone.sect[2].shown);
    EXPECT_EQ(alone.sect[2].width, 60);
}

TEST(LayoutFit, NarrowColumnsAreCentredWideOnesLeftAligned) {
    FitReport r;
    r.SetTimelineCols(2);  // 80 + 120 + 48 + 60 = 308 pixels in all
    struct Case {
        Int right;
        Int left, viewRight, align;
    } cases[] = {
        {509, 100, 409, 0},  // 200 pixels to spare: 100 on each side
        {309, 0, 309, -1},   // exactly filled: no width left
        {200, 0, 200, -1},   // wider than the window: left-aligned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        rSREhView v;
        v.alignment = 0;
        v.sect[0] = {1, 0, 2, 0, 0, 0};
        v.sect[1] = {3, 0, 4, 0, 0, 0};
        v.sect[2] = {5, 0, 5, 0, 0, 0};
        Int overflow = 0;
        SREFit::HView(r, Rect{0, 0, 100, c.right}, true, true, 1, false, 0, 0, &v, &overflow);
        EXPECT_EQ(v.left, c.left);
        EXPECT_EQ(v.right, c.viewRight);
        EXPECT_EQ(v.alignment, c.align);
    }
}

TEST(LayoutFit, WindowLinesGetFillerLinesToTheBottom) {
    FitReport r;
    rSREvView v;
    v.topHdgs.height = 30;
    v.botHdgs.height = 20;
    v.lines.firstLine = 1;
    Int overflow = 0;
    // 15 lines of 18 = 270 pixels; the 280 left of 600 - 30 - 20 take 16 filler lines.
    EXPECT_EQ(SREFit::VView(r, Rect{0, 0, 601, 100}, 15, true, 1, true, false, 0, -1, &v, &overflow), 0);
    EXPECT_EQ(v.lines.lastLine, 15);
    EXPECT_EQ(v.lines.lastDrawn, 31);
    EXPECT_EQ(v.bottom, 601);
    EXPECT_TRUE(v.botHdgs.complete);
}

TEST(LayoutFit, UsageGraphIsPlacedBelowTheLinesOfEveryPage) {
    FitReport r;
    for (Int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        rSREvView v;
        v.usageGraph.height = 55;
        v.lines.firstLine = 1;
        v.wholeLines = 1;
        Int overflow = 0;
        // 200 lines do not fit on a page of 300: the lines leave the graph its 55 pixels.
        EXPECT_EQ(SREFit::VView(r, Rect{0, 0, 301, 100}, 200, false, mode, false, false, 0, 0, &v, &overflow),
                  kSREOverflow_Lines);
        EXPECT_TRUE(v.usageGraph.shown);
        EXPECT_EQ(v.usageGraph.height, 55);
        EXPECT_EQ(v.lines.lastLine, (300 - 55) / 18);
    }
}

TEST(LayoutFit, CoarserUnitKeepsTheGridlineAtAnX) {
    for (bool coarseFirst : {true, false}) {
        SCOPED_TRACE(coarseFirst);
        std::vector<rSREGridlineEntry> t;
        const rSREGridlineEntry day{48, 2, 1, 1}, week{48, 3, 1, 2}, other{24, 2, 1, 1};
        SREFit::InsertGridline(t, coarseFirst ? week : day);
        SREFit::InsertGridline(t, other);
        SREFit::InsertGridline(t, coarseFirst ? day : week);
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].x, 24);
        EXPECT_EQ(t[1].x, 48);
        EXPECT_EQ(t[1].unitKind, 3);
        EXPECT_EQ(t[1].scaleLine, 2);
    }
}

TEST(LayoutFit, LineNumberColumnWidth) {
    struct Case {
        Long lines;
        Int width;
    } cases[] = {{5, 17}, {35, 24}, {120, 31}, {0, 17}, {65535, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        EXPECT_EQ(SREFit::LineNumsWidth(c.lines), c.width);
    }
}

TEST(LayoutFit, FitToPagesTimelineWidth) {
    struct Case {
        Long W, P, L, R, D;
        bool repL, repR;
        Long cols;
        Int width;
    } cases[] = {
        {500, 2, 200, 60, 0, false, false, 30, 24},   // (1000 - 260) / 30 = 24
        {500, 2, 200, 60, 0, true, false, 30, 18},    // (1000 - 460) / 30 = 18
        {500, 3, 200, 60, 0, false, false, 30, 40},   // 1240 / 30 = 41, made even
        {300, 1, 200, 60, 0, false, false, 30, 4},    // 40 / 30 = 1: at least 4
        {300, 1, 400, 60, 0, false, false, 30, 4},    // no room at all
        {500, 2, 200, 60, 0, false, false, 0, NilI},  // no timeline: standard
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.P << " cols " << c.cols);
        const Int w = SREFit::FitToPagesColWth(c.W, c.P, c.L, c.R, c.D, c.repL, c.repR, c.cols);
        EXPECT_EQ(w, c.width);
        if (w != NilI) {
            EXPECT_GE(w, 4);
            EXPECT_EQ(w % 2, 0);
        }
    }
}
