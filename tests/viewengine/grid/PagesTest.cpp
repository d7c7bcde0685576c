// Page breaks down and across on a report of fixed column widths and line heights.
#include <gtest/gtest.h>

#include <vector>

#include "viewengine/grid/SREPages.h"
#include "viewmodel/report/cSRpt.h"

namespace {

// Combined columns 1 (80) and 2 (120) locked left, 30 day columns of 24 from 3 to 32, column 33
// (60) locked right; 18-pixel lines.
class PageReport : public cSRpt {
public:
    PageReport() {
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
    Int SRpt_LineHth(Long) override { return 18; }
    bool SRpt_Break_Page(Long) override { return false; }
};

SREPageSetup PageSetup(Int height, Int width) {
    SREPageSetup s;
    s.options.mPageFlags = kPageFlag_Layout1 | kPageFlag_Layout2;
    s.printable = Rect{0, 0, height, width};
    s.paper = s.page = s.printable;
    s.dataLines = 120;
    return s;
}

}  // namespace

TEST(Pages, LinesDownWithRepeatedHeadings) {
    PageReport r;
    SREPageSetup s = PageSetup(400, 500);
    s.showTopHdgs = true;
    s.topHdgHeight = 40;
    s.options.mRepeatTopHdgs = true;
    std::vector<rSREvView> pages;
    SREPages::BuildVertical(r, s, pages);
    // 399 - 40 leaves 359: 19 whole lines a page, 120 lines on 7 pages.
    ASSERT_EQ(pages.size(), 7u);
    Long next = 1;
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(pages[i].topHdgs.shown);
        EXPECT_EQ(pages[i].lines.firstLine, next);
        EXPECT_EQ(pages[i].lines.offset, 0);
        next = pages[i].lines.lastLine + 1;
    }
    EXPECT_EQ(pages.back().lines.lastLine, 120);
}

TEST(Pages, CutLinesContinueWithTheirShownPartHidden) {
    PageReport r;
    SREPageSetup s = PageSetup(101, 500);
    s.options.mPageFlags = 0;
    s.dataLines = 12;
    std::vector<rSREvView> pages;
    SREPages::BuildVertical(r, s, pages);
    // 216 pixels of lines on pages of 100: the sixth line is cut after 10 pixels.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].lines.lastLine, 6);
    EXPECT_EQ(pages[1].lines.firstLine, 6);
    EXPECT_EQ(pages[1].lines.offset, 10);
    EXPECT_EQ(pages[2].lines.lastLine, 12);
}

TEST(Pages, TopHeadingTallerThanThePageIsNotRepeated) {
    PageReport r;
    SREPageSetup s = PageSetup(400, 500);
    s.showTopHdgs = true;
    s.topHdgHeight = 450;
    s.options.mRepeatTopHdgs = true;
    SREPages::RepeatHeadings(s.printable, s.topHdgHeight, 0, &s.options);
    EXPECT_FALSE(s.options.mRepeatTopHdgs);
    std::vector<rSREvView> pages;
    SREPages::BuildVertical(r, s, pages);
    ASSERT_GE(pages.size(), 3u);
    // Cut on the first page, its rest on the second, then lines alone.
    EXPECT_TRUE(pages[0].topHdgs.shown);
    EXPECT_FALSE(pages[0].lines.shown);
    EXPECT_EQ(pages[1].topHdgs.offset, 397);
    EXPECT_EQ(pages[1].lines.firstLine, 1);
    for (size_t i = 2; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_FALSE(pages[i].topHdgs.shown);
    }
    EXPECT_EQ(pages.back().lines.lastLine, 120);
}

TEST(Pages, HeadingRepeatsThatDoNotFitAreDropped) {
    struct Case {
        Int top, bottom;
        bool repeatTop, repeatBottom;
    } cases[] = {
        {40, 30, true, true}, {399, 30, false, true}, {200, 199, true, false}, {10, 500, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << "/" << c.bottom);
        rPrintPreviewPageOptions o;
        o.mRepeatTopHdgs = o.mRepeatBotHdgs = true;
        SREPages::RepeatHeadings(Rect{0, 0, 400, 500}, c.top, c.bottom, &o);
        EXPECT_EQ(o.mRepeatTopHdgs, c.repeatTop);
        EXPECT_EQ(o.mRepeatBotHdgs, c.repeatBottom);
    }
}

TEST(Pages, ColumnsAcross) {
    struct Case {
        const char* name;
        bool repeatLeft, repeatRight;
        size_t pages;
    } cases[] = {
        // 500 - 200 - 60 leave 10 timeline columns a page.
        {"locked columns on every page", true, true, 3},
        // 12 timeline columns beside the locked-left ones, the other 18 and the locked-right one next.
        {"locked columns once", false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageReport r;
        SREPageSetup s = PageSetup(400, 501);
        s.options.mRepeatLLckCols = c.repeatLeft;
        s.options.mRepeatRLckCols = c.repeatRight;
        std::vector<rSREhView> pages;
        SREPages::BuildHorizontal(r, s, pages);
        ASSERT_EQ(pages.size(), c.pages);
        Long next = 3;
        for (size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(pages[i].sect[0].shown != 0, c.repeatLeft || i == 0);
            EXPECT_EQ(pages[i].sect[2].shown != 0, c.repeatRight || i + 1 == pages.size());
            EXPECT_EQ(pages[i].sect[1].firstCol, next);
            next = pages[i].sect[1].lastCol + 1;
        }
        EXPECT_EQ(next, 33);
    }
}
