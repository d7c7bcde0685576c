// The calendar's print preview over the calendar fixture: made by the calendar's print-preview
// command, paginated one page across, drawn as the printed page, its margins stored in the
// calendar's settings, its tools and the printable-area switch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/platform/PlatformHosts.h"
#include "core/platform/Toolbox.h"
#include "graphics/image/cQuartzImage.h"
#include "support/PdfPrintScope.h"
#include "support/PopplerTools.h"
#include "support/RecordingScrollBars.h"
#include "support/ScheduleChainHost.h"
#include "support/ScriptedPointer.h"
#include "viewengine/menu/IContextMenuHost.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/print/cCalViewHFoot.h"
#include "viewmodel/print/rPrintPreviewPageOptions.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/calendar/CalendarFixture.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/preview/calendar/cCalendarViewPrintPreview.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/menus/IPrintPreviewMenuTarget.h"

using P = cPrintPreviewUtil;

namespace {

// The document window's part: it takes the preview the command hands it.
class CalPreviewTest_Window : public CommandHandler {
public:
    ~CalPreviewTest_Window() override { DISP_Obj(shown); }
    void printPreview(void* argument) override {
        DISP_Obj(shown);
        shown = static_cast<cUtil*>(argument);
    }
    cUtil* shown = nullptr;
};

class CalPreviewTest_WindowHost : public cCalendarFixtureHost {
public:
    CommandHandler* containingDocumentWindow() const override { return window; }
    CommandHandler* window = nullptr;
};

// Ten weeks (Wed 1 April to Sat 6 June 2026) in rows of 132 a page on a printable area 700
// high with a 30-point title and 30-point day names: pages of 4, 4 and 2 weeks.
void CalPreviewTest_TenWeeks(CalendarFixture& f) {
    cCalViewProp& p = f.Props();
    p.ResizeCalendarBodyHeight(CalendarFixture::Day(2026, 4, 1), CalendarFixture::Day(2026, 6, 6), 132);
    p.mPageLayout = 2;
    p.mTitleHeight = 30;
    p.mDayNameHeight = 30;
    f.view->CalViewUtil_Set_Margins(NilD, 0, NilD, 103);
}

// A preview made as the command makes it, shown on a host of 1000 x 900 where Letter paper at
// actual size lies at (194, 54).
struct CalPreview {
    CalPreview() {
        f.calHost.usable = Rect{0, 0, 900, 1000};
        CalPreviewTest_TenWeeks(f);
        preview = cCalendarViewPrintPreview::CalViewPgE_Make(*f.view);
        if (preview) preview->Util_Show(true);
    }
    ~CalPreview() { DISP_Obj(preview); }

    CalendarFixture f;
    testsupport::PdfPrintScope print{"vantrel-calendar-preview"};
    cCalendarViewPrintPreview* preview = nullptr;
};

bool CalPreviewTest_Poppler() {
    if (testsupport::PopplerToolsPresent()) return true;
    if (std::getenv("CI")) ADD_FAILURE() << "the poppler tools (poppler-utils) are missing";
    return false;
}

}  // namespace

TEST(CalendarPrintPreview, ThePrintPreviewCommandHandsAPaginatedPreviewToTheWindow) {
    // The window and its host outlive the fixture's view.
    CalPreviewTest_WindowHost host;
    CalPreviewTest_Window window;
    host.window = &window;
    cRecordingSBarHost scrollBars;
    CalendarFixture f;
    testsupport::PdfPrintScope print{"vantrel-calendar-preview"};
    DISP_Obj(f.view);
    f.view = new cCalendarView(host, f.editor);
    f.view->Util_Show(false);
    CalPreviewTest_TenWeeks(f);
    bool checked = true, enabled = false;
    f.view->updateCommand(CommandID("PrPr"), checked, enabled, nullptr);
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(checked);

    f.view->executeCommand(CommandID("PrPr"), nullptr);
    auto* preview = dynamic_cast<cCalendarViewPrintPreview*>(window.shown);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->CalViewPgE_CalendarView(), f.view);
    EXPECT_EQ(preview->associatedEditView(), f.view);
    EXPECT_EQ(&preview->host(), &host);
    EXPECT_EQ(preview->currentTool(), CommandHandler::kArrowTool);
    EXPECT_EQ(preview->utilityType(), 9);
    EXPECT_STREQ(preview->viewIdentifier(), "CalendarViewPrintPreview");
    EXPECT_EQ(preview->pagesAcross(), 1);
    EXPECT_EQ(preview->pagesDown(), 3);
    Rect paper, page, printable;
    ASSERT_TRUE(f.view->CalViewUtil_Get_Paper_Page_Rects(&paper, &page, &printable));
    EXPECT_TRUE(Equal_Rect(preview->paperRect(), paper));
    EXPECT_TRUE(Equal_Rect(preview->pageRect(), page));
    EXPECT_TRUE(Equal_Rect(preview->marginsRect(), printable));
    Rect usable = NullRect;
    f.view->CalViewUtil_Get_HeadFoot_UsableRect(paper, page, printable, &usable);
    EXPECT_TRUE(Equal_Rect(preview->headFootRect(), usable));
}

// One page across and as many down as the calendar's page breaks; paging steps through them,
// and a calendar that prints nothing still has its one page.
TEST(CalendarPrintPreview, PagesFollowTheCalendarsPageBreaks) {
    CalPreview c;
    ASSERT_NE(c.preview, nullptr);
    P& p = *c.preview;
    EXPECT_EQ(p.pageCount(), 3);
    EXPECT_EQ(p.pageNum(), 1);
    for (Int want : {2, 3, 3}) {
        p.executeCommand(CommandID("NePa"), nullptr);
        EXPECT_EQ(p.pageNum(), want);
    }
    bool checked = false, enabled = true;
    p.updateCommand(CommandID("NePa"), checked, enabled, nullptr);
    EXPECT_FALSE(enabled);
    // An unknown page layout gives no page breaks: one page all the same.
    c.f.Props().mPageLayout = 4;
    EXPECT_TRUE(p.PgE_Build_PgBreaks());
    EXPECT_EQ(p.pagesAcross(), 1);
    EXPECT_EQ(p.pagesDown(), 1);
    // Without its calendar a preview still paginates.
    cCalendarViewPrintPreview lone(c.f.calHost, NullRect, NullRect, NullRect);
    EXPECT_TRUE(lone.PgE_Build_PgBreaks());
    EXPECT_EQ(lone.pageCount(), 1);
}

// The sheet at actual size shows what the print job puts on the page: the preview's bitmap of
// page 1 and page 1 of the printed PDF rasterised at 72 dpi agree but for smoothing.
TEST(CalendarPrintPreview, TheSheetShowsThePrintedPage) {
    if (!CalPreviewTest_Poppler()) GTEST_SKIP() << "pdftoppm is missing";
    CalPreview c;
    ASSERT_NE(c.preview, nullptr);
    P& p = *c.preview;
    cVPlnSRE::rPrintViewArg arg;
    arg.showDialog = false;
    c.f.view->executeCommand(CommandID("prnt"), &arg);
    const std::string pdf = c.print.port.PDFPort_Last_Output();
    ASSERT_FALSE(pdf.empty());
    const std::string png = c.print.folder.str() + "/page1";
    bool ok = false;
    testsupport::RunTool("pdftoppm -r 72 -f 1 -l 1 -singlefile -png '" + pdf + "' '" + png + "'", &ok);
    ASSERT_TRUE(ok);

    // Printing measured the title and day names again: the sizes the job printed with are put
    // back for the preview.
    c.f.Props().mTitleHeight = 30;
    c.f.Props().mDayNameHeight = 30;
    p.PgE_Rebuild_PgBreaks(true, false);
    p.setCurrentMagnification(1.0f);
    p.executeCommand(CommandID("SPAr"), nullptr);
    p.executeCommand(CommandID("ShMa"), nullptr);
    ASSERT_FLOAT_EQ(p.viewPaperRectangle().minX(), 194);
    ASSERT_FLOAT_EQ(p.viewPaperRectangle().minY(), 54);
    viewstest::Canvas screen(1000, 900, c.f.view->fontMap());
    p.drawContentInContext(screen.ctx());
    screen.take();
    screen.save("calendar-preview-page1");

    std::ifstream in(png + ".png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto printed = ZOV::RetainPointer<ZOV::cQuartzImage>::Adopt(
        ZOV::cQuartzImage::createFromPNGData(bytes.data(), Long(bytes.size())));
    ASSERT_TRUE(printed);
    std::filesystem::copy_file(png + ".png", "views-drawings/calendar-preview-printed-page1.png",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(printed->pixelWidth(), 612);
    ASSERT_EQ(printed->pixelHeight(), 792);
    long differing = 0, compared = 0, dark = 0;
    double total = 0;
    for (int y = 2; y < 790; ++y)
        for (int x = 2; x < 610; ++x) {
            unsigned char bgra[4];
            printed->pixelAt(x, y, bgra);
            const viewstest::RGB s = screen.at(194 + x, 54 + y);
            const int d =
                std::max({std::abs(s.r - bgra[2]), std::abs(s.g - bgra[1]), std::abs(s.b - bgra[0])});
            total += d;
            ++compared;
            if (d > 96) ++differing;
            if (bgra[2] < 128) ++dark;
        }
    // The page has something on it, and the two drawings differ only at the edges of strokes
    // and letters.
    EXPECT_GT(dark, compared / 200);
    EXPECT_LT(double(differing) / double(compared), 0.01);
    EXPECT_LT(total / double(compared), 4.0);
}

// Dragging the left margin changes the calendar's left margin and its printable area; dragging
// the header margin changes only the header and footer.
TEST(CalendarPrintPreview, DraggedMarginsGoIntoTheCalendarsSettings) {
    CalPreview c;
    ASSERT_NE(c.preview, nullptr);
    P& p = *c.preview;
    cCalViewProp& props = c.f.Props();
    auto* headFoot = new cCalViewHFoot(c.f.report);
    headFoot->HeadFoot_Set_HeaderShown(true);
    c.f.view->CalViewUtil_Set_HeadFoot(headFoot, true);
    p.PgE_Rebuild_PgBreaks(true, false);
    ASSERT_FALSE(Empty_Rect(p.headFootRect()));
    p.setCurrentMagnification(1.0f);
    const Int x0 = Int(p.viewPaperRectangle().minX()), y0 = Int(p.viewPaperRectangle().minY());
    const Rect paper = p.paperRect();
    const ULong changes = c.f.doc->DB_Change_Count();

    // The left margin: 50 hundredths of an inch, 36 points in from the paper's edge.
    const Point left{Int(y0 + 4), Int(x0 + 36)};
    rPgEA ea;
    ASSERT_TRUE(p.PgE_Analyze_Point(left, &ea, nullptr));
    ASSERT_EQ(ea.mKind, P::kPgEA_Margins);
    ASSERT_EQ(ea.mSub, P::kSideLeft);
    ASSERT_TRUE(p.Util_Mouse_Contents(left, 1));
    p.mouseTrackUpdate(Point{left.v, Int(left.h + 36)});
    p.mouseTrackFinish();
    EXPECT_EQ(props.mMargins[1], 100.0);
    EXPECT_EQ(props.mMargins[0], 0.0);
    EXPECT_EQ(props.mMargins[2], 103.0);
    EXPECT_EQ(p.marginsRect().left, paper.left + 72);
    Rect pa, pg, printable;
    ASSERT_TRUE(c.f.view->CalViewUtil_Get_Paper_Page_Rects(&pa, &pg, &printable));
    EXPECT_TRUE(Equal_Rect(p.marginsRect(), printable));
    EXPECT_GT(c.f.doc->DB_Change_Count(), changes);

    // The header margin, 50 hundredths below the paper's top: 36 points further down.
    const Int headerTop = headFoot->HeadFoot_TopMargin();
    const Point header{Int(y0 + p.headFootRect().top - paper.top), Int(x0 + 4)};
    ASSERT_TRUE(p.PgE_Analyze_Point(header, &ea, nullptr));
    ASSERT_EQ(ea.mKind, P::kPgEA_HeadFoot);
    ASSERT_EQ(ea.mSub, P::kSideTop);
    ASSERT_TRUE(p.Util_Mouse_Contents(header, 1));
    p.mouseTrackUpdate(Point{Int(header.v + 36), header.h});
    p.mouseTrackFinish();
    EXPECT_EQ(headFoot->HeadFoot_TopMargin(), headerTop + 50);
    EXPECT_EQ(props.mMargins[0], 0.0);
    EXPECT_EQ(props.mMargins[1], 100.0);
    EXPECT_EQ(p.headFootRect().top - paper.top, (headerTop + 50) * 72 / 100);
}

// The text-box tool leaves the sheet alone; the arrow and hand tools drag a sheet larger than
// the view; the zoom tool fits it.
TEST(CalendarPrintPreview, ToolsOnTheSheet) {
    CalPreview c;
    ASSERT_NE(c.preview, nullptr);
    P& p = *c.preview;
    p.setCurrentMagnification(2.0f);
    const ZOV::Rectangle start = p.viewPaperRectangle();
    const Point at{400, 500};
    struct Case {
        CommandHandler::TOOL_ID tool;
        Int kind;
        bool moves;
    } cases[] = {{CommandHandler::kTextBoxTool, P::kPgEA_Contents, false},
                 {CommandHandler::kArrowTool, P::kPgEA_HandScroll, true},
                 {CommandHandler::kHandTool, P::kPgEA_HandScroll, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.tool));
        p.changeToolSelection(k.tool);
        p.setCurrentMagnification(1.0f);
        p.setCurrentMagnification(2.0f);
        rPgEA ea;
        Int cursor = 0;
        ASSERT_TRUE(p.PgE_Analyze_Point(at, &ea, &cursor));
        EXPECT_EQ(ea.mKind, k.kind);
        EXPECT_EQ(cursor, k.tool == CommandHandler::kTextBoxTool ? 0 : 503);
        ScriptedPointer pointer;
        pointer.press(at.h, at.v)
            .dragTo(Int(at.h - 40), Int(at.v - 60))
            .release(Int(at.h - 40), Int(at.v - 60));
        EXPECT_TRUE(p.Util_Mouse_Contents(at, 1));
        EXPECT_FLOAT_EQ(p.currentMagnification(), 2.0f);
        EXPECT_EQ(p.trackingManager(), nullptr);
        if (k.moves) {
            EXPECT_FLOAT_EQ(p.viewPaperRectangle().minX(), start.minX() - 40);
            EXPECT_FLOAT_EQ(p.viewPaperRectangle().minY(), start.minY() - 60);
        } else {
            EXPECT_TRUE(p.viewPaperRectangle() == start);
        }
    }
    // A fitted sheet does not move: the arrow then finds nothing.
    p.changeToolSelection(CommandHandler::kArrowTool);
    p.PgE_Track_Zoom(at, P::kZoomFitToView);
    EXPECT_FALSE(p.PgE_Analyze_Point(at, nullptr, nullptr));
    p.setCurrentMagnification(2.0f);
    p.changeToolSelection(CommandHandler::kZoomTool);
    EXPECT_TRUE(p.Util_Mouse_Contents(at, 1));
    EXPECT_TRUE(p.isFitToView());

    struct Cycle {
        Int tool, position;
    } cycle[] = {{1, 1}, {6, 2}, {7, 3}, {8, 4}, {2, 0}, {0, 0}};
    for (const Cycle& k : cycle) {
        EXPECT_EQ(p.PgE_ItemNum_From_ToolID(k.tool), k.position) << k.tool;
        if (k.position) {
            EXPECT_EQ(p.PgE_ToolID_From_ItemNum(k.position), k.tool);
        }
    }
    EXPECT_EQ(p.PgE_ToolID_From_ItemNum(5), 0);
}

// No selection: nothing glows and no overlay is drawn; the page menu sees the calendar's preview.
TEST(CalendarPrintPreview, HasNoSelection) {
    CalPreview c;
    ASSERT_NE(c.preview, nullptr);
    EXPECT_FALSE(c.preview->hasGlowingSelection());
    viewstest::Canvas overlay(1000, 900);
    c.preview->drawSelectionOverlays(overlay.ctx());
    overlay.take();
    EXPECT_EQ(overlay.paintedIn(0, 0, 1000, 900), 0);
    EXPECT_EQ(FrontCalendarPrintPreview_Get(), c.preview);
    EXPECT_TRUE(c.preview->PgE_Is_CalendarPreview());
    EXPECT_EQ(c.preview->PgE_Host(), &c.f.calHost);
    c.preview->Util_Hide();
    EXPECT_EQ(FrontCalendarPrintPreview_Get(), nullptr);
}

// The printable-area switch lives in the schedule view model's current page options and marks
// the document changed; the margins switch is the preview's own.
TEST(CalendarPrintPreview, ThePrintableAreaSwitchIsStoredInThePageOptions) {
    CalPreview c;
    ASSERT_NE(c.preview, nullptr);
    P& p = *c.preview;
    rPrintPreviewPageOptions& options = c.f.report->SRpt_PageOptions(c.f.report->SRpt_PageOptionsType());
    options.mPageFlags = UInt(options.mPageFlags | kPageFlag_ShowPrintArea);
    const UInt flagsBefore = options.mPageFlags;
    ULong changes = c.f.doc->DB_Change_Count();
    p.executeCommand(CommandID("SPAr"), nullptr);
    EXPECT_FALSE(p.showsPrintArea());
    EXPECT_EQ(options.mPageFlags & kPageFlag_ShowPrintArea, 0);
    EXPECT_GT(c.f.doc->DB_Change_Count(), changes);
    p.executeCommand(CommandID("SPAr"), nullptr);
    EXPECT_TRUE(p.showsPrintArea());
    EXPECT_EQ(options.mPageFlags, flagsBefore);
    // Already as asked: nothing changes.
    changes = c.f.doc->DB_Change_Count();
    p.PgE_Set_ShowPrintArea(true);
    EXPECT_EQ(c.f.doc->DB_Change_Count(), changes);
    p.executeCommand(CommandID("ShMa"), nullptr);
    EXPECT_FALSE(p.showsMargins());
    EXPECT_EQ(options.mPageFlags, flagsBefore);
}

// Repaints reuse the drawn page; another page or a change of the document draws it again.
TEST(CalendarPrintPreview, ThePageIsDrawnAgainOnlyWhenItChanged) {
    CalPreview c;
    ASSERT_NE(c.preview, nullptr);
    P& p = *c.preview;
    auto paint = [&] {
        viewstest::Canvas screen(1000, 900, c.f.view->fontMap());
        p.drawContentInContext(screen.ctx());
    };
    paint();
    paint();
    EXPECT_EQ(p.PgE_PageImage_DrawCount(), 1);
    p.executeCommand(CommandID("NePa"), nullptr);
    paint();
    paint();
    EXPECT_EQ(p.PgE_PageImage_DrawCount(), 2);
    c.f.AddBar(CalendarFixture::Day(2026, 4, 20), 480, CalendarFixture::Day(2026, 4, 21), 1020);
    paint();
    EXPECT_EQ(p.PgE_PageImage_DrawCount(), 3);
    // The calendar's screen comes back after each page drawn.
    EXPECT_EQ(c.f.view->CalViewUtil_ActiveProps(), &c.f.Props());
}

namespace {

// Context menus picked by script.
class CalPreviewTest_Menus : public IContextMenuHost {
public:
    CalPreviewTest_Menus() {
        ContextMenuHost_Set(this);
        setLastMouseClickEvent(std::make_shared<IPlatformEvent>());
    }
    ~CalPreviewTest_Menus() override {
        ContextMenuHost_Set(nullptr);
        setLastMouseClickEvent(nullptr);
    }
    bool IsShowContextualMenuEvent(const IPlatformEvent&) override { return true; }
    ContextMenuChoice ContextualMenuSelect(const rContextMenu& menu, Point, const cStr*, const cStr*,
                                           Int* menuId, Int* item) override {
        sizes.push_back(Int(menu.items.size()));
        if (picks.empty()) return ContextMenuChoice::kNothing;
        *menuId = 5000;
        *item = picks.front();
        picks.pop_front();
        return ContextMenuChoice::kItem;
    }
    bool LaunchHelpFile(const std::wstring&) override { return false; }
    std::deque<Int> picks;
    std::vector<Int> sizes;
};

}  // namespace

// The calendar's page menu over the front preview: its zoom item zooms around the click.
TEST(CalendarPrintPreview, ThePageMenuZoomsAroundTheClick) {
    CalPreview c;
    ASSERT_NE(c.preview, nullptr);
    P& p = *c.preview;
    CommandHandler window;
    cScheduleChainHost chain;
    chain.window = &window;
    chain.shown = c.preview;
    EXPECT_EQ(cCalendarViewPrintPreview::frontCalendarViewPrintPreview(true), c.preview);
    CalPreviewTest_Menus menus;
    menus.picks = {11};
    const float before = p.currentMagnification();
    EXPECT_TRUE(p.Util_Context_Click(Point{300, 400}));
    ASSERT_EQ(menus.sizes.size(), 1u);
    EXPECT_EQ(menus.sizes[0], 12);
    EXPECT_GT(p.currentMagnification(), before);
    EXPECT_FALSE(p.isFitToView());
    chain.shown = nullptr;
    EXPECT_EQ(cCalendarViewPrintPreview::frontCalendarViewPrintPreview(true), nullptr);
}
