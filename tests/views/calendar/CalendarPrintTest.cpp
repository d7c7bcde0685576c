// The calendar printed and exported as a picture: the page-break tables of the three page
// layouts and the print ranges, the layout of one page with the print copy of the properties
// (cell sizes, alignment, switching back), the header and footer, whole jobs through the PDF
// print port read back with the poppler tools, and the picture of the whole calendar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "graphics/exchange/cGraphicExportData.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "graphics/image/cQuartzImage.h"
#include "support/PdfPrintScope.h"
#include "support/PopplerTools.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/print/IPrintPort.h"
#include "viewmodel/print/cCalViewHFoot.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/print/cPrPageFormat.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/InstallViewsHosts.h"
#include "views/ViewsTestSupport.h"
#include "views/calendar/CalendarFixture.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

Long CalPrintTest_Day(int y, int m, int d) { return CalendarFixture::Day(y, m, d); }

struct CalPrintTest_Page {
    Long first, last;
};

std::vector<CalPrintTest_Page> CalPrintTest_Pages(const cCalendarView& v) {
    std::vector<CalPrintTest_Page> out;
    Long first = 0, last = 0;
    for (Int p = 1; v.CalViewUtil_Get_PageBreak(p, &first, &last); ++p) out.push_back({first, last});
    return out;
}

// The layout's sizes as the screen measured them are replaced by round ones.
void CalPrintTest_Heights(cCalViewProp& p, Int title, Int dayNames) {
    p.mTitleHeight = title;
    p.mDayNameHeight = dayNames;
}

int CalPrintTest_PdfPages(const std::string& pdf) {
    bool ok = false;
    const std::string info = testsupport::RunTool("pdfinfo '" + pdf + "'", &ok);
    const size_t at = info.find("Pages:");
    return ok && at != std::string::npos ? std::stoi(info.substr(at + 6)) : -1;
}

bool CalPrintTest_Poppler() {
    if (testsupport::PopplerToolsPresent()) return true;
    if (std::getenv("CI")) ADD_FAILURE() << "the poppler tools (poppler-utils) are missing";
    return false;
}

}  // namespace

// Each layout and print range divides the days into the pages it should; the printable area is
// 700 high with a 30-pixel title and 30-pixel day names.
TEST(CalendarPrint, PageBreaksFollowTheLayoutAndThePrintRange) {
    const Long wed = CalPrintTest_Day(2026, 4, 1);  // a Wednesday; weeks start on Sunday
    const Long sun = CalPrintTest_Day(2026, 3, 29);
    struct Case {
        const char* name;
        Int layout, printRange;
        Long start, finish;
        Int rowHeight;
        std::vector<CalPrintTest_Page> pages;
    } cases[] = {
        // 10 week rows, 4 a page (640 / 132): the first page starts on the range's first day.
        {"rows per page",
         2,
         1,
         wed,
         sun + 69,
         132,
         {{wed, sun + 27}, {sun + 28, sun + 55}, {sun + 56, sun + 69}}},
        // Not even one row fits: one a page all the same.
        {"rows taller than the page",
         2,
         1,
         sun,
         sun + 20,
         4000,
         {{sun, sun + 6}, {sun + 7, sun + 13}, {sun + 14, sun + 20}}},
        {"one page", 1, 1, wed, sun + 69, 132, {{wed, sun + 69}}},
        // Whole months, whatever the print range says.
        {"a month a page",
         3,
         3,
         CalPrintTest_Day(2026, 3, 15),
         CalPrintTest_Day(2026, 5, 10),
         132,
         {{CalPrintTest_Day(2026, 3, 1), CalPrintTest_Day(2026, 3, 31)},
          {CalPrintTest_Day(2026, 4, 1), CalPrintTest_Day(2026, 4, 30)},
          {CalPrintTest_Day(2026, 5, 1), CalPrintTest_Day(2026, 5, 31)}}},
        // June only, from the print range's days.
        {"given days",
         1,
         3,
         wed,
         sun + 69,
         132,
         {{CalPrintTest_Day(2026, 6, 1), CalPrintTest_Day(2026, 6, 30)}}},
        // A named range that is gone prints the view's range.
        {"a deleted named range", 1, 2, wed, sun + 69, 132, {{wed, sun + 69}}},
        {"an unknown layout", 4, 1, wed, sun + 69, 132, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarFixture f;
        cCalViewProp& p = f.Props();
        p.ResizeCalendarBodyHeight(c.start, c.finish, 132);
        p.mRowHeight = c.rowHeight;
        p.mPageLayout = c.layout;
        p.mPrintRange = c.printRange;
        p.mPrintRangeID = 9999;
        p.mPrintStart = CalPrintTest_Day(2026, 6, 1);
        p.mPrintFinish = CalPrintTest_Day(2026, 6, 30);
        CalPrintTest_Heights(p, 30, 30);
        f.view->CalViewUtil_Build_PageBreakTbls(Rect{0, 0, 700, 504});
        const std::vector<CalPrintTest_Page> pages = CalPrintTest_Pages(*f.view);
        ASSERT_EQ(pages.size(), c.pages.size());
        EXPECT_EQ(f.view->Util_PrJob_NumPages(), Int(c.pages.size()));
        for (size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "page " << i + 1);
            EXPECT_EQ(pages[i].first, c.pages[i].first);
            EXPECT_EQ(pages[i].last, c.pages[i].last);
        }
        // The view's own range is never touched.
        EXPECT_EQ(p.mRangeStart, c.start);
        EXPECT_EQ(p.mRangeFinish, c.finish);
    }
    // A named range of the document prints its own days.
    CalendarFixture f;
    cZOVRangeMgr* ranges = f.view->CalViewUtil_RangeMgr();
    ASSERT_NE(ranges, nullptr);
    cZOVRange* august = cZOVRangeMgr::ZOVRangeMgr_Create_New_Range();
    august->ZOVRange_Set_Kind(cZOVRange::kCustom);
    august->ZOVRange_Set_CustomStartMom(CalPrintTest_Day(2026, 8, 1), 0);
    august->ZOVRange_Set_CustomFinishMom(CalPrintTest_Day(2026, 8, 31), 1440);
    cCalViewProp& p = f.Props();
    p.mPrintRangeID = ranges->ZOVRangeMgr_AddRange(august, -1);
    p.mPrintRange = 2;
    p.mPageLayout = 1;
    f.view->CalViewUtil_Build_PageBreakTbls(Rect{0, 0, 700, 504});
    const std::vector<CalPrintTest_Page> pages = CalPrintTest_Pages(*f.view);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].first, CalPrintTest_Day(2026, 8, 1));
    EXPECT_EQ(pages[0].last, CalPrintTest_Day(2026, 8, 31));
}

// A page is laid out with the print copy sized to the printable area and placed by the page
// alignment, then the model's properties come back; a page outside the table changes nothing.
TEST(CalendarPrint, APageIsLaidOutWithThePrintCopyAndSwitchedBack) {
    const Rect P{40, 30, 740, 534};  // 700 high, 504 wide
    struct Case {
        const char* name;
        Int layout;
        Long start, finish;
        Int rowHeight, vAlign, hAlign;
        Int wantRowHeight, wantColumnWidth;
        Int page;
    } cases[] = {
        // 20 week rows in 640 pixels: 32 each, below the screen's smallest.
        {"one page", 1, CalPrintTest_Day(2026, 3, 1), CalPrintTest_Day(2026, 7, 18), 132, 0, 0, 32, 72, 1},
        {"a row taller than the page", 2, CalPrintTest_Day(2026, 3, 1), CalPrintTest_Day(2026, 3, 21), 4000,
         1, 0, 640, 72, 2},
        // The screen's 60-pixel cells fit the page's width: they stay.
        {"rows per page keep their size", 2, CalPrintTest_Day(2026, 4, 1), CalPrintTest_Day(2026, 4, 30), 60,
         2, -1, 60, 60, 1},
        // April 2026 takes five week rows.
        {"a month a page", 3, CalPrintTest_Day(2026, 4, 10), CalPrintTest_Day(2026, 4, 20), 132, 0, 1, 128,
         72, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarFixture f;
        cCalendarView& v = *f.view;
        cCalViewProp& p = f.Props();
        p.ResizeCalendarBodyHeight(c.start, c.finish, c.rowHeight);
        if (c.layout == 2) p.ResizeCalendarBodyWidth(c.wantColumnWidth, 7);
        p.mPageLayout = c.layout;
        p.mPageVAlign = c.vAlign;
        p.mPageHAlign = c.hAlign;
        CalPrintTest_Heights(p, 30, 30);
        const Rect screenBody = v.mBodyRect;
        v.CalViewUtil_Build_PageBreakTbls(P);

        v.CalViewUtil_VDate_Before_Printing(P, c.page);
        cCalViewProp* copy = v.CalViewUtil_PrintProps();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(v.CalViewUtil_ActiveProps(), copy);
        EXPECT_EQ(copy->CalViewProp_View(), static_cast<ICalViewPropView*>(&v));
        EXPECT_EQ(p.CalViewProp_View(), nullptr);
        EXPECT_EQ(v.pageCount(), c.page);
        EXPECT_EQ(copy->mRowHeight, c.wantRowHeight);
        EXPECT_EQ(copy->mColumnWidth, c.wantColumnWidth);
        const Int height = Int(60 + copy->RowCount() * c.wantRowHeight),
                  width = Int(7 * c.wantColumnWidth + 1);
        const Int top = c.vAlign == 0   ? P.top
                        : c.vAlign == 2 ? Int(P.bottom - height)
                                        : Int(P.top + (700 - height) / 2);
        const Int left = c.hAlign == -1  ? P.left
                         : c.hAlign == 1 ? Int(P.right - width)
                                         : Int(P.left + (504 - width) / 2);
        EXPECT_EQ(v.mHeaderRect.top, top);
        EXPECT_EQ(v.mHeaderRect.left, left);
        EXPECT_EQ(v.mBodyRect.top, top + 60);
        EXPECT_EQ(v.mBodyRect.bottom, top + height);
        EXPECT_EQ(v.mBodyLocalRect.right, left + width - 1);
        EXPECT_EQ(v.mBodyLocalRect.bottom, top + height - 1);
        EXPECT_EQ(Long(v.CalViewUtil_WeekBarAreas().size()), copy->RowCount());

        v.CalViewUtil_VDate_After_Printing();
        EXPECT_EQ(v.CalViewUtil_ActiveProps(), &p);
        EXPECT_EQ(p.CalViewProp_View(), static_cast<ICalViewPropView*>(&v));
        EXPECT_EQ(copy->CalViewProp_View(), nullptr);
        EXPECT_EQ(v.mBodyRect.top, screenBody.top);
        EXPECT_EQ(v.mBodyRect.bottom, screenBody.bottom);
        EXPECT_EQ(Long(v.CalViewUtil_WeekBarAreas().size()), p.RowCount());
        EXPECT_EQ(p.mRangeStart, c.start);
        EXPECT_EQ(p.mRowHeight, std::max<Int>(c.rowHeight, cCalViewProp::kMinCellSize));

        // Outside the table only the current page changes.
        const Rect before = v.mBodyRect;
        v.CalViewUtil_VDate_Before_Printing(P, 9);
        EXPECT_EQ(v.pageCount(), 9);
        EXPECT_EQ(v.CalViewUtil_ActiveProps(), &p);
        EXPECT_EQ(v.mBodyRect.top, before.top);
        EXPECT_EQ(v.mBodyRect.bottom, before.bottom);
    }
}

// After a page is drawn the screen shows its own bars again, not those of the page's weeks.
TEST(CalendarPrint, TheScreenKeepsItsBarsAfterAPageIsDrawn) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewProp& p = f.Props();
    p.mPageLayout = 2;
    p.mPrintRange = 3;
    p.mPrintStart = CalPrintTest_Day(2026, 3, 1);
    p.mPrintFinish = CalPrintTest_Day(2026, 3, 14);
    auto frame = [&] {
        viewstest::Canvas screen(1000, 800, v.fontMap());
        v.CalViewUtil_Reset_Draw_Counters();
        v.drawContentInContext(screen.ctx());
        return v.CalViewUtil_Draw_Counters().entries;
    };
    const Long before = frame();
    ASSERT_GT(before, 5);
    Long flags = 0;
    Int steps = 0, collection = 0, index = 0;
    ASSERT_TRUE(v.Util_PrJob_VDate(&flags, &steps, &collection, &index));
    EXPECT_EQ(steps, 11);
    EXPECT_EQ(collection, 801);
    EXPECT_EQ(index, 48);
    EXPECT_EQ(flags, 0);
    ASSERT_GE(v.Util_PrJob_NumPages(), 1);
    viewstest::Canvas page(620, 800, v.fontMap());
    ASSERT_TRUE(v.Util_PrJob_Draw_Page(page.ctx(), 1, nullptr, false));
    EXPECT_EQ(v.CalViewUtil_ActiveProps(), &p);
    EXPECT_EQ(frame(), before);
}

// The header and footer: a new one given while a print copy exists gives the copy its own
// duplicate, and the copy's old one is released even when the caller keeps the model's; the
// usable rectangle comes from the active one.
TEST(CalendarPrint, AHeaderAndFooterSetWhileACopyExistsIsDuplicated) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewProp& p = f.Props();
    auto* first = new cCalViewHFoot(f.report);
    v.CalViewUtil_Set_HeadFoot(first, true);
    EXPECT_EQ(p.CalViewProp_HeadFoot(), first);
    EXPECT_EQ(v.CalViewUtil_PrintProps(), nullptr);

    v.CalViewUtil_Build_PageBreakTbls(Rect{0, 0, 700, 504});
    cCalViewProp* copy = v.CalViewUtil_PrintProps();
    ASSERT_NE(copy, nullptr);
    auto* second = new cCalViewHFoot(f.report);
    rCellContent cell = cHeadFoot::HeadFoot_Build_CellContent(1, rCellContent::kText, nullptr);
    const cStr text("Riverside Depot");
    second->HeadFoot_AddCell(&cell, 1, kHeadFootHeader, &text);
    second->HeadFoot_Set_HeaderShown(true);
    v.CalViewUtil_Set_HeadFoot(second, true);
    EXPECT_EQ(p.CalViewProp_HeadFoot(), second);
    ASSERT_NE(copy->CalViewProp_HeadFoot(), nullptr);
    EXPECT_NE(copy->CalViewProp_HeadFoot(), second);
    EXPECT_EQ(copy->CalViewProp_HeadFoot()->HeadFoot_NumCells(1, kHeadFootHeader), 1);
    // Kept by the caller: the model's old one stays alive for it, the copy's old duplicate goes.
    auto* third = new cCalViewHFoot(f.report);
    v.CalViewUtil_Set_HeadFoot(third, false);
    EXPECT_EQ(p.CalViewProp_HeadFoot(), third);
    EXPECT_EQ(second->HeadFoot_NumCells(1, kHeadFootHeader), 1);
    DISP_Obj(second);
    EXPECT_EQ(copy->CalViewProp_HeadFoot()->HeadFoot_NumCells(1, kHeadFootHeader), 0);

    const Rect paper{-18, -18, 774, 594}, page{0, 0, 756, 576}, printable{36, 36, 720, 540};
    Rect usable = NullRect;
    EXPECT_TRUE(v.CalViewUtil_Get_HeadFoot_UsableRect(paper, page, printable, &usable));
    EXPECT_FALSE(Empty_Rect(usable));
}

// Margins are stored where they belong and NilD keeps one; the printable rectangle is the page
// less them, at 72 pixels an inch.
TEST(CalendarPrint, MarginsShapeThePrintableRectangle) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    v.CalViewUtil_Set_Margins(100, NilD, 25, 200);
    const Double* m = f.Props().mMargins;
    EXPECT_EQ(m[0], 50.0);  // top kept
    EXPECT_EQ(m[1], 100.0);
    EXPECT_EQ(m[2], 200.0);
    EXPECT_EQ(m[3], 25.0);
    Rect paper, page, printable;
    ASSERT_TRUE(v.CalViewUtil_Get_Paper_Page_Rects(&paper, &page, &printable));
    EXPECT_EQ(paper.top, -18);
    EXPECT_EQ(page.bottom, 756);
    EXPECT_EQ(printable.top, 18);      // paper top -18 + 36
    EXPECT_EQ(printable.left, 54);     // -18 + 72
    EXPECT_EQ(printable.bottom, 630);  // 774 - 144
    EXPECT_EQ(printable.right, 576);   // 594 - 18, cut by the page
}

// The 'prnt' command prints every page into one PDF on Letter paper: a month a page over 15
// March to 10 May gives three pages, each with its month's name in the title; ten weeks of rows
// 132 high on a printable area 700 high give pages of 4, 4 and 2 weeks; the header prints on
// every page.
TEST(CalendarPrint, ThePrintCommandPrintsEveryPageIntoOnePDF) {
    if (!CalPrintTest_Poppler()) GTEST_SKIP() << "pdfinfo, pdftotext or pdftoppm is missing";
    struct Case {
        const char* name;
        Int layout;
        Long start, finish;
        // Hundredths of an inch; 0 and 103 leave 700 of the page's 756 points.
        Double top, bottom;
        std::vector<const char*> pageTexts;
    } cases[] = {
        {"a month a page",
         3,
         CalPrintTest_Day(2026, 3, 15),
         CalPrintTest_Day(2026, 5, 10),
         50,
         50,
         {"March", "April", "May"}},
        {"rows per page",
         2,
         CalPrintTest_Day(2026, 4, 1),
         CalPrintTest_Day(2026, 6, 6),
         0,
         103,
         {"April 1", "May 1", "June 1"}},
        {"one page", 1, CalPrintTest_Day(2026, 4, 1), CalPrintTest_Day(2026, 6, 6), 50, 50, {"June 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarFixture f;
        cCalendarView& v = *f.view;
        cCalViewProp& p = f.Props();
        p.ResizeCalendarBodyHeight(c.start, c.finish, 132);
        p.mPageLayout = c.layout;
        v.CalViewUtil_Set_Margins(NilD, c.top, NilD, c.bottom);
        // A header line on every page.
        cCalViewHFoot* headFoot = p.CalViewProp_HeadFoot();
        ASSERT_NE(headFoot, nullptr);
        rCellContent cell = cHeadFoot::HeadFoot_Build_CellContent(2, rCellContent::kText, nullptr);
        const cStr header("Riverside Depot");
        headFoot->HeadFoot_AddCell(&cell, 1, kHeadFootHeader, &header);
        headFoot->HeadFoot_Set_HeaderShown(true);
        testsupport::PdfPrintScope print{"vantrel-calendar-print"};
        cVPlnSRE::rPrintViewArg arg;
        arg.showDialog = false;
        v.executeCommand(CommandID("prnt"), &arg);
        const std::string pdf = print.port.PDFPort_Last_Output();
        ASSERT_FALSE(pdf.empty());
        EXPECT_EQ(CalPrintTest_PdfPages(pdf), int(c.pageTexts.size()));
        bool ok = false;
        const std::string info = testsupport::RunTool("pdfinfo '" + pdf + "'", &ok);
        EXPECT_NE(info.find("612 x 792"), std::string::npos) << info;
        for (size_t page = 1; page <= c.pageTexts.size(); ++page) {
            SCOPED_TRACE(testing::Message() << "page " << page);
            const std::string n = std::to_string(page);
            const std::string text =
                testsupport::RunTool("pdftotext -layout -f " + n + " -l " + n + " '" + pdf + "' -", &ok);
            ASSERT_TRUE(ok);
            EXPECT_NE(text.find(c.pageTexts[page - 1]), std::string::npos) << text;
            EXPECT_NE(text.find("Riverside Depot"), std::string::npos) << text;
        }
        std::error_code ignored;
        std::filesystem::create_directories("views-drawings", ignored);
        const std::string png =
            std::string("views-drawings/calendar-print-layout-") + std::to_string(c.layout);
        testsupport::RunTool("pdftoppm -r 72 -f 1 -l 1 -singlefile -png '" + pdf + "' " + png, &ok);
        // The view is back on the screen's properties, and its range is the one it had.
        EXPECT_EQ(v.CalViewUtil_ActiveProps(), &p);
        EXPECT_EQ(p.mRangeStart, c.start);
        EXPECT_EQ(p.mRangeFinish, c.finish);
    }
}

// With the views' hosts in place, a printed calendar's footer numbers its pages truly.
TEST(CalendarPrint, PageAndPagesPrintTheTrueNumbers) {
    if (!CalPrintTest_Poppler()) GTEST_SKIP() << "pdfinfo, pdftotext or pdftoppm is missing";
    InstallViewsHosts();
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewProp& p = f.Props();
    p.ResizeCalendarBodyHeight(CalPrintTest_Day(2026, 3, 15), CalPrintTest_Day(2026, 5, 10), 132);
    p.mPageLayout = 3;
    cCalViewHFoot* headFoot = p.CalViewProp_HeadFoot();
    ASSERT_NE(headFoot, nullptr);
    rCellContent cell = cHeadFoot::HeadFoot_Build_CellContent(1, rCellContent::kCalc, nullptr);
    const cStr formula("=\"Sheet \" + [Page] + \" of \" + [Pages]");
    headFoot->HeadFoot_AddCell(&cell, 1, kHeadFootFooter, &formula);
    headFoot->HeadFoot_Set_FooterShown(true);
    testsupport::PdfPrintScope print{"vantrel-calendar-pages"};
    cVPlnSRE::rPrintViewArg arg;
    arg.showDialog = false;
    v.executeCommand(CommandID("prnt"), &arg);
    const std::string pdf = print.port.PDFPort_Last_Output();
    ASSERT_FALSE(pdf.empty());
    ASSERT_EQ(CalPrintTest_PdfPages(pdf), 3);
    for (int page = 1; page <= 3; ++page) {
        bool ok = false;
        const std::string n = std::to_string(page);
        const std::string text =
            testsupport::RunTool("pdftotext -layout -f " + n + " -l " + n + " '" + pdf + "' -", &ok);
        EXPECT_NE(text.find("Sheet " + n + " of 3"), std::string::npos) << text;
    }
    HeadFootPagesHost_Set(nullptr);
    HeadFootViewsHost_Set(nullptr);
}

// A print dialog that accepts or cancels, counting its runs.
class CalPrintTest_Dialogs : public IPrintDialogHost {
public:
    explicit CalPrintTest_Dialogs(bool accept) : mAccept(accept), mOld(PrintDialogHost_Get()) {
        PrintDialogHost_Set(this);
    }
    ~CalPrintTest_Dialogs() override { PrintDialogHost_Set(mOld); }
    bool PrintDialog_PageSetup(cPrPageFormat&, Long*) override { return false; }
    bool PrintDialog_Print(cPrSettings&, cPrPageFormat&, Long*) override {
        ++runs;
        return mAccept;
    }
    int runs = 0;

private:
    bool mAccept;
    IPrintDialogHost* mOld;
};

// Without an argument the print dialog runs on the properties' settings; a direct print works on
// a copy of them, or on the settings it is given, and leaves the properties' own untouched.
TEST(CalendarPrint, ThePrintCommandUsesTheDialogOrTheGivenSettings) {
    struct Case {
        const char* name;
        bool withArgument, showDialog, givenSettings, accept;
        int dialogRuns;
        // Whether the job ran on the properties' own settings (it names them after the document).
        bool printed, ownUsed;
    } cases[] = {
        {"the dialog, accepted", false, true, false, true, 1, true, true},
        {"the dialog, cancelled", false, true, false, false, 1, false, true},
        {"a direct print", true, false, false, true, 0, true, false},
        {"given settings", true, false, true, true, 0, true, false},
        {"given settings through the dialog", true, true, true, true, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarFixture f;
        cCalendarView& v = *f.view;
        testsupport::PdfPrintScope print{"vantrel-calendar-print"};
        CalPrintTest_Dialogs dialogs(c.accept);
        cPrintObj* own = f.Props().CalViewProp_PrintObj();
        ASSERT_NE(own, nullptr);
        ASSERT_TRUE(OPEN_PRINTER());
        own->PrintObj_VDate();
        ASSERT_NE(own->PrintObj_PrintSettings(), nullptr);
        own->PrintObj_PrintSettings()->mJobName = "untouched";
        cPrintObj given;
        cVPlnSRE::rPrintViewArg arg;
        arg.showDialog = c.showDialog;
        arg.printObj = c.givenSettings ? &given : nullptr;
        v.executeCommand(CommandID("prnt"), c.withArgument ? &arg : nullptr);
        EXPECT_EQ(dialogs.runs, c.dialogRuns);
        EXPECT_EQ(!print.port.PDFPort_Last_Output().empty(), c.printed);
        EXPECT_EQ(own->PrintObj_PrintSettings()->mJobName != "untouched", c.ownUsed);
        EXPECT_EQ(v.CalViewUtil_ActiveProps(), &f.Props());
    }
}

// The picture of the whole calendar: every week row at (0, 0) under the title and day names,
// drawn with the view's own properties, and the screen's layout afterwards.
TEST(CalendarPrint, ThePictureShowsTheWholeCalendar) {
    CalendarFixture f;
    cCalendarView& v = *f.view;
    cCalViewProp& p = f.Props();
    // Ten week rows: more than the screen shows.
    p.ResizeCalendarBodyHeight(CalPrintTest_Day(2026, 3, 29), CalPrintTest_Day(2026, 6, 6), 100);
    const Rect screenBody = v.mBodyRect;
    const Int h = v.CalViewUtil_HeaderHeight();
    const Rect local = v.CalendarLocalRect();
    EXPECT_EQ(local.top, 0);
    EXPECT_EQ(local.left, 0);
    EXPECT_EQ(local.bottom, 10 * 100 + 1 + h);
    EXPECT_EQ(local.right, 7 * p.mColumnWidth + 1);

    ZOV::cGraphicImportExport exporter(new cGraphicExportData(1, 1, nullptr, cGraphicExportData::kFormatPNG),
                                       &v, nullptr, true, true);
    auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(exporter.exportToImageObject());
    ASSERT_TRUE(image);
    auto* bitmap = dynamic_cast<ZOV::cQuartzImage*>(image.get());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->pixelWidth(), local.right + 4);
    EXPECT_EQ(bitmap->pixelHeight(), local.bottom + 4);
    // The last week row is drawn: its cells are filled, not left empty.
    unsigned char px[4];
    bitmap->pixelAt(local.right / 2, local.bottom - 20, px);
    EXPECT_GT(px[3], 0);
    viewstest::Canvas look(bitmap->pixelWidth(), bitmap->pixelHeight());
    image->drawInContext(look.ctx(),
                         ZOV::Rectangle(0, 0, float(bitmap->pixelWidth()), float(bitmap->pixelHeight())), 0);
    look.save("calendar-picture");

    EXPECT_EQ(v.CalViewUtil_ActiveProps(), &p);
    EXPECT_EQ(v.mBodyRect.top, screenBody.top);
    EXPECT_EQ(v.mBodyRect.bottom, screenBody.bottom);
    EXPECT_GT(v.mVisibleRowCount, 0);
    EXPECT_LT(v.mVisibleRowCount, 12);
}
