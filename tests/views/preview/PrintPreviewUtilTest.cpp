// The print preview base: magnification steps and fitting, placing the sheet, pages, the point
// analysis of margins, hand and zoom, margin and hand tracking, the commands, and the drawing of
// the sheet with its kept page image.
#include <gtest/gtest.h>

#include <cmath>

#include "core/platform/Toolbox.h"
#include "support/LogCapture.h"
#include "support/ScheduleChainHost.h"
#include "support/ScriptedPointer.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/status/cStatBar.h"
#include "views/ViewsTestSupport.h"
#include "views/preview/PreviewTestSupport.h"

using previewtest::Sheet;
using P = cPrintPreviewUtil;

namespace {

// Paper of 500 x 1000 in a view of 1200 x 840: fit to view is (840 - 40) / 1000 = 0.8.
constexpr Rect kTallPaper{0, 0, 1000, 500};

TEST(PrintPreviewZoom, StepsAndFitting) {
    struct Case {
        const char* name;
        float start;
        bool fitting;
        Int option;
        float magnification;
        bool fitToView;
    } cases[] = {
        {"in from the smallest", 0.0625f, false, P::kZoomIn, 0.125f, false},
        {"in at the largest", 5.0f, false, P::kZoomIn, 5.0f, false},
        {"out at the smallest", 0.0625f, false, P::kZoomOut, 0.0625f, false},
        {"in from 1", 1.0f, false, P::kZoomIn, 1.5f, false},
        {"out from 4.5", 4.5f, false, P::kZoomOut, 4.0f, false},
        {"in from 0.75 passes the fit of 0.8", 0.75f, false, P::kZoomIn, 0.8f, true},
        {"out from 1 passes the fit of 0.8", 1.0f, false, P::kZoomOut, 0.8f, true},
        {"in while fitting goes to the next step", 0.8f, true, P::kZoomIn, 1.0f, false},
        {"out while fitting goes to the step below", 0.8f, true, P::kZoomOut, 0.75f, false},
        {"actual size", 2.5f, false, P::kZoomActualSize, 1.0f, false},
        {"fit", 2.5f, false, P::kZoomFitToView, 0.8f, true},
        {"an unknown option", 2.5f, false, 9, 2.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet s(1200, 840);
        s.preview->setPaper(kTallPaper);
        P& p = *s.preview;
        p.PgE_VDate(false);
        if (c.fitting) {
            p.PgE_Track_Zoom(Point{400, 600}, P::kZoomFitToView);
            ASSERT_TRUE(p.isFitToView());
        } else {
            p.setCurrentMagnification(c.start);
            ASSERT_FALSE(p.isFitToView());
        }
        ASSERT_FLOAT_EQ(p.currentMagnification(), c.start);
        testsupport::LogCapture log;
        p.PgE_Track_Zoom(Point{420, 600}, c.option);
        EXPECT_FLOAT_EQ(p.currentMagnification(), c.magnification);
        EXPECT_EQ(p.isFitToView(), c.fitToView);
        EXPECT_FLOAT_EQ(p.viewPaperRectangle().width(), 500 * c.magnification);
        EXPECT_FLOAT_EQ(p.viewPaperRectangle().height(), 1000 * c.magnification);
        if (c.option == 9) {
            EXPECT_TRUE(log.contains("unknown zoom option"));
        }
    }
}

TEST(PrintPreviewZoom, CommandsAreEnabledInsideTheLimitsOnly) {
    struct Case {
        float magnification;
        bool in, out;
    } cases[] = {{0.0625f, true, false}, {1.0f, true, true}, {5.0f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.magnification);
        Sheet s;
        s.preview->setCurrentMagnification(c.magnification);
        bool checked = true, enabled = false;
        s.preview->updateCommand(CommandID("ZoIn"), checked, enabled, nullptr);
        EXPECT_EQ(enabled, c.in);
        EXPECT_FALSE(checked);
        checked = true;
        s.preview->updateCommand(CommandID("ZoOu"), checked, enabled, nullptr);
        EXPECT_EQ(enabled, c.out);
        EXPECT_FALSE(checked);
    }
}

// A zoom keeps the paper point under the click at the view's centre, as far as the sheet may go.
TEST(PrintPreviewZoom, TheClickedPointComesToTheCentre) {
    Sheet s(600, 600);
    P& p = *s.preview;
    p.setCurrentMagnification(1.0f);
    // The paper point (300, 400) at magnification 1, then zoomed in around it.
    const ZOV::Rectangle before = p.viewPaperRectangle();
    const Point click{Int(before.minY() + 400), Int(before.minX() + 300)};
    Point arg = click;
    p.executeCommand(CommandID("ZoIn"), &arg);
    ASSERT_FLOAT_EQ(p.currentMagnification(), 1.5f);
    const ZOV::Rectangle& after = p.viewPaperRectangle();
    EXPECT_NEAR(after.minX() + 300 * 1.5f, 300, 0.01);
    EXPECT_NEAR(after.minY() + 400 * 1.5f, 300, 0.01);
    // Without a point the centre of the view stays where it is on the paper.
    p.executeCommand(CommandID("ZoOu"), nullptr);
    ASSERT_FLOAT_EQ(p.currentMagnification(), 1.0f);
    EXPECT_NEAR(p.viewPaperRectangle().minX() + 300, 300, 0.01);
    EXPECT_NEAR(p.viewPaperRectangle().minY() + 400, 300, 0.01);
}

TEST(PrintPreviewSheet, FitsAtShowingAndFollowsResizingOnlyWhileFitting) {
    Sheet s;
    P& p = *s.preview;
    EXPECT_TRUE(p.isFitToView());
    EXPECT_EQ(p.pageNum(), 1);
    EXPECT_FLOAT_EQ(p.currentMagnification(), (900 - 40) / 792.0f);
    // Centred: the sheet is narrower than the view.
    EXPECT_FLOAT_EQ(p.viewPaperRectangle().centerPoint().x(), 500);
    EXPECT_FLOAT_EQ(p.viewPaperRectangle().centerPoint().y(), 450);

    s.host.resize(800, 500);
    p.Util_Size_Contents();
    EXPECT_FLOAT_EQ(p.currentMagnification(), (500 - 40) / 792.0f);
    EXPECT_FLOAT_EQ(p.viewPaperRectangle().centerPoint().x(), 400);

    // An explicit magnification ends fitting; resizing then keeps it and re-centres.
    p.setCurrentMagnification(0.5f);
    EXPECT_FALSE(p.isFitToView());
    s.host.resize(1000, 900);
    p.Util_Size_Contents();
    EXPECT_FLOAT_EQ(p.currentMagnification(), 0.5f);
    EXPECT_FLOAT_EQ(p.viewPaperRectangle().centerPoint().x(), 500);
    EXPECT_FLOAT_EQ(p.viewPaperRectangle().centerPoint().y(), 450);
    // Setting the fit value by hand keeps fitting on.
    p.PgE_Track_Zoom(Point{450, 500}, P::kZoomFitToView);
    p.setCurrentMagnification(p.magnificationForFitToView());
    EXPECT_TRUE(p.isFitToView());
}

// The sheet always has the paper's size times the magnification: also when the fit value is
// the magnification the preview starts with, and when new paper comes at the same
// magnification. A view too small for the smallest magnification still fits.
TEST(PrintPreviewSheet, TheSheetKeepsThePapersSizeAndFittingSurvivesATinyView) {
    Sheet exact(1000, 832);
    EXPECT_FLOAT_EQ(exact.preview->currentMagnification(), 1.0f);
    EXPECT_FLOAT_EQ(exact.preview->viewPaperRectangle().width(), 612);
    EXPECT_FLOAT_EQ(exact.preview->viewPaperRectangle().height(), 792);

    P& p = *exact.preview;
    p.setCurrentMagnification(0.5f);
    exact.preview->setPaper(kTallPaper);
    p.PgE_VDate(true);
    EXPECT_FLOAT_EQ(p.viewPaperRectangle().width(), 250);
    EXPECT_FLOAT_EQ(p.viewPaperRectangle().height(), 500);

    Sheet tiny(60, 60);
    EXPECT_FLOAT_EQ(tiny.preview->currentMagnification(), P::kMinMagnification);
    EXPECT_TRUE(tiny.preview->isFitToView());
    tiny.host.resize(900, 900);
    tiny.preview->Util_Size_Contents();
    EXPECT_FLOAT_EQ(tiny.preview->currentMagnification(), (900 - 40) / 792.0f);
}

// A sheet larger than the view moves only as far as its edges meet the view inset by 15.
TEST(PrintPreviewSheet, HandScrollingStopsWhereTheEdgesMeetTheInsetView) {
    Sheet s(600, 500);
    P& p = *s.preview;
    p.setCurrentMagnification(2.0f);
    ScriptedPointer pointer;
    // Far right and down: the sheet's left and top edges stop at 15.
    pointer.press(300, 250).dragTo(1300, 1250).release(1300, 1250);
    p.PgE_Track_HandScroll(Point{250, 300});
    EXPECT_FLOAT_EQ(p.viewPaperRectangle().minX(), 15);
    EXPECT_FLOAT_EQ(p.viewPaperRectangle().minY(), 15);
    ScriptedPointer back;
    back.press(300, 250).dragTo(-2000, -2000).release(-2000, -2000);
    p.PgE_Track_HandScroll(Point{250, 300});
    EXPECT_FLOAT_EQ(p.viewPaperRectangle().maxX(), 600 - 15);
    EXPECT_FLOAT_EQ(p.viewPaperRectangle().maxY(), 500 - 15);
}

// Odd pointer coordinates go up to even ones: the sheet moves in steps of two.
TEST(PrintPreviewSheet, HandScrollingMovesByTheEvenPointerSteps) {
    Sheet s(600, 500);
    P& p = *s.preview;
    p.setCurrentMagnification(2.0f);
    const float x0 = p.viewPaperRectangle().minX(), y0 = p.viewPaperRectangle().minY();
    ScriptedPointer pointer;
    pointer.press(301, 251).move(302, 251).move(305, 248).release(305, 248);
    p.PgE_Track_HandScroll(Point{251, 301});
    EXPECT_FLOAT_EQ(p.viewPaperRectangle().minX(), x0 + 4);
    EXPECT_FLOAT_EQ(p.viewPaperRectangle().minY(), y0 - 4);
}

TEST(PrintPreviewPages, GoingToAPageClampsAndTheCommandsFollow) {
    Sheet s(1000, 900, 2, 2);
    P& p = *s.preview;
    struct Case {
        Long to;
        Int page;
        bool next, previous;
    } cases[] = {{3, 3, true, true}, {0, 1, true, false}, {9, 4, false, true}, {-5, 1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        p.PgE_Set_PageNum(c.to);
        EXPECT_EQ(p.pageNum(), c.page);
        bool checked = true, enabled = false;
        p.updateCommand(CommandID("NePa"), checked, enabled, nullptr);
        EXPECT_EQ(enabled, c.next);
        p.updateCommand(CommandID("PrPa"), checked, enabled, nullptr);
        EXPECT_EQ(enabled, c.previous);
    }
    p.executeCommand(CommandID("PrPa"), nullptr);
    EXPECT_EQ(p.pageNum(), 1);
    p.executeCommand(CommandID("NePa"), nullptr);
    p.executeCommand(CommandID("NePa"), nullptr);
    EXPECT_EQ(p.pageNum(), 3);
    // Without pages the page stays as it was.
    s.preview->setPages(0, 0);
    s.preview->PgE_Build_PgBreaks();
    p.PgE_Set_PageNum(1);
    EXPECT_EQ(p.pageNum(), 3);
    // Fewer pages after repaginating: the last one is shown.
    s.preview->setPages(1, 2);
    p.PgE_Rebuild_PgBreaks(true, false);
    EXPECT_EQ(p.pageNum(), 2);
    // A preview shown without pages goes to the first page once it has some.
    Sheet empty(1000, 900, 0, 0);
    EXPECT_EQ(empty.preview->pageNum(), 0);
    empty.preview->setPages(1, 2);
    empty.preview->PgE_Rebuild_PgBreaks(true, false);
    EXPECT_EQ(empty.preview->pageNum(), 1);
}

// The window's status bar shows the preview's page of its page count and its magnification.
TEST(PrintPreviewPages, TheStatusBarShowsThePageAndTheZoom) {
    struct WindowHost : NullUtilViewHost {
        explicit WindowHost(CommandHandler* w) : NullUtilViewHost(Rect{0, 0, 20, 600}, true), window(w) {}
        CommandHandler* containingDocumentWindow() const override { return window; }
        CommandHandler* window;
    };
    Sheet s(1000, 900, 2, 2);
    P& p = *s.preview;
    CommandHandler window;
    cScheduleChainHost chain;
    chain.window = &window;
    chain.shown = &p;
    WindowHost barHost(&window);
    auto* bar = new cStatBar(barHost);
    const auto text = [&](Int section) {
        bar->VDateBar();
        std::string utf8;
        bar->Section(section).text.Str_Get_UTF8string(utf8);
        return utf8;
    };
    p.PgE_Set_PageNum(3);
    EXPECT_EQ(text(1), "Page 3 of 4");
    p.setCurrentMagnification(2.0f);
    EXPECT_EQ(text(2), "Zoom: 200.00");
    p.PgE_Track_Zoom(Point{450, 500}, P::kZoomFitToView);
    EXPECT_EQ(text(2).rfind("Zoom: Fit (", 0), 0u) << text(2);
    DISP_Obj(bar);
}

// Handles at the sheet's ends on each margin line; the header/footer rectangle only has top and
// bottom handles, and none at all when it is empty.
TEST(PrintPreviewMargins, HandlesAndTheirHits) {
    Sheet s(1000, 900);
    P& p = *s.preview;
    p.setCurrentMagnification(1.0f);
    const ZOV::Rectangle sheet = p.viewPaperRectangle();
    const Int x0 = Int(sheet.minX()), y0 = Int(sheet.minY());
    ASSERT_EQ(x0, 194);
    ASSERT_EQ(y0, 54);
    Rect h[2];
    p.PgE_Get_Margin_Handles(P::kPgEA_Margins, P::kSideTop, h);
    EXPECT_TRUE(Equal_Rect(h[0], Rect{Int(y0 + 72 - 2), Int(x0 + 1), Int(y0 + 72 + 3), Int(x0 + 8)}));
    EXPECT_TRUE(Equal_Rect(h[1], Rect{Int(y0 + 72 - 2), Int(x0 + 611 - 7), Int(y0 + 72 + 3), Int(x0 + 611)}));
    p.PgE_Get_Margin_Handles(P::kPgEA_Margins, P::kSideRight, h);
    EXPECT_TRUE(Equal_Rect(h[0], Rect{Int(y0 + 1), Int(x0 + 540 - 3), Int(y0 + 8), Int(x0 + 540 + 2)}));
    EXPECT_TRUE(
        Equal_Rect(h[1], Rect{Int(y0 + 791 - 7), Int(x0 + 540 - 3), Int(y0 + 791), Int(x0 + 540 + 2)}));

    struct Case {
        const char* name;
        bool headFoot;
        Int h, v;
        Int kind, sub, part, cursor;
    } cases[] = {
        {"top margin, left handle", false, Int(x0 + 3), Int(y0 + 72), 4, 1, 0, 502},
        {"top margin, right handle", false, Int(x0 + 608), Int(y0 + 73), 4, 1, 1, 502},
        {"left margin, top handle", false, Int(x0 + 72), Int(y0 + 3), 4, 2, 0, 501},
        {"bottom margin, left handle", false, Int(x0 + 5), Int(y0 + 718), 4, 3, 0, 502},
        {"right margin, bottom handle", false, Int(x0 + 539), Int(y0 + 788), 4, 4, 1, 501},
        {"on a margin line between the handles", false, Int(x0 + 300), Int(y0 + 72), 0, 0, 0, 0},
        {"header line, left", true, Int(x0 + 3), Int(y0 + 40), 5, 1, 0, 502},
        {"footer line, right", true, Int(x0 + 608), Int(y0 + 750), 5, 3, 1, 502},
        {"no side handles for the header/footer", true, Int(x0 + 36), Int(y0 + 3), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.preview->setHeadFoot(c.headFoot ? Rect{40, 36, 751, 576} : Rect{0, 0, 0, 0});
        rPgEA ea;
        ea.mKind = 99;
        Int cursor = 77;
        const bool hit = p.PgE_Analyze_Point(Point{c.v, c.h}, &ea, &cursor);
        EXPECT_EQ(hit, c.kind != 0);
        EXPECT_EQ(ea.mKind, c.kind);
        EXPECT_EQ(ea.mSub, c.sub);
        EXPECT_EQ(ea.mPart, c.part);
        EXPECT_EQ(cursor, c.cursor);
    }
    // Hidden margins have no handles.
    s.preview->setHeadFoot(Rect{0, 0, 0, 0});
    p.executeCommand(CommandID("ShMa"), nullptr);
    EXPECT_FALSE(p.PgE_Analyze_Point(Point{Int(y0 + 72), Int(x0 + 3)}, nullptr, nullptr));
}

// The top margin goes up to the printable area's top and down to 200 points above the bottom
// margin, in paper points whatever the magnification.
TEST(PrintPreviewMargins, ATopMarginIsDraggedWithinItsBounds) {
    Sheet s(1000, 900);
    P& p = *s.preview;
    p.setCurrentMagnification(0.5f);
    const ZOV::Rectangle sheet = p.viewPaperRectangle();
    const Point handle{Int(sheet.minY() + 36), Int(sheet.minX() + 3)};
    rPgEA ea;
    ASSERT_TRUE(p.PgE_Analyze_Point(handle, &ea, nullptr));
    ASSERT_EQ(ea.mKind, P::kPgEA_Margins);
    ASSERT_TRUE(p.Util_Mouse_Contents(handle, 1));
    ASSERT_NE(p.trackingManager(), nullptr);
    struct Step {
        Int dv;
        Int top;
    } steps[] = {{10, 92}, {-5, 62}, {-400, 18}, {400, 520}, {120, 312}};
    for (const Step& st : steps) {
        SCOPED_TRACE(st.dv);
        p.mouseTrackUpdate(Point{Int(handle.v + st.dv), handle.h});
        EXPECT_EQ(p.marginsRect().top, st.top);
    }
    p.mouseTrackFinish();
    ASSERT_FALSE(s.preview->changes.empty());
    for (const auto& c : s.preview->changes) {
        EXPECT_EQ(c.kind, P::kPgEA_Margins);
        EXPECT_EQ(c.side, P::kSideTop);
        EXPECT_EQ(c.rect.bottom, 720);
        EXPECT_EQ(c.rect.left, 72);
    }
}

TEST(PrintPreviewMargins, AHandleArmsTheHoverBoxWithItsName) {
    Sheet s(1000, 900);
    P& p = *s.preview;
    p.setCurrentMagnification(1.0f);
    previewtest::RecordingCursors cursors;
    cFlashCardMon monitor;
    monitor.RezuzuveMon_Activate(true);
    RezuzuveMon_Set_Global(&monitor);
    const ZOV::Rectangle sheet = p.viewPaperRectangle();
    const Point bottom{Int(sheet.minY() + 720), Int(sheet.minX() + 608)};
    EXPECT_TRUE(p.Util_Cursor_Contents(bottom));
    EXPECT_EQ(cursors.last, 502);
    Rect h[2];
    p.PgE_Get_Margin_Handles(P::kPgEA_Margins, P::kSideBottom, h);
    EXPECT_EQ(monitor.view(), &p);
    EXPECT_TRUE(Equal_Rect(monitor.hotRect(), h[1]));
    EXPECT_TRUE(Equal_Rect(monitor.watchedRect(), p.destinationRect()));
    RezuzuveMon_Set_Global(nullptr);
}

// Option-drag scrolls only a sheet larger than the view; command-click zooms by its modifiers.
TEST(PrintPreviewAnalysis, HandAndZoomByModifierKeys) {
    struct Case {
        const char* name;
        float magnification;
        KeyModifiers keys;
        Int kind, sub, cursor;
    } cases[] = {
        {"option on a larger sheet", 2.0f, {.option = true}, 2, 0, 503},
        {"option on a fitted sheet", 0.0f, {.option = true}, 0, 0, 0},
        {"command", 2.0f, {.command = true}, 1, 3, 504},
        {"command shift", 2.0f, {.command = true, .shift = true}, 1, 1, 505},
        {"command option", 2.0f, {.command = true, .option = true}, 1, 2, 504},
        {"no keys", 2.0f, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet s(600, 500);
        P& p = *s.preview;
        if (c.magnification > 0) p.setCurrentMagnification(c.magnification);
        ScriptedPointer pointer;
        pointer.setKeys(c.keys);
        rPgEA ea;
        Int cursor = 0;
        // Away from the margin handles.
        p.PgE_Analyze_Point(Point{250, 300}, &ea, &cursor);
        EXPECT_EQ(ea.mKind, c.kind);
        EXPECT_EQ(ea.mSub, c.sub);
        EXPECT_EQ(cursor, c.cursor);
    }
}

TEST(PrintPreviewTools, OnlyThePreviewToolsAreKept) {
    Sheet s;
    P& p = *s.preview;
    struct Case {
        CommandHandler::TOOL_ID tool;
        CommandHandler::TOOL_ID kept;
    } cases[] = {{CommandHandler::kHandTool, CommandHandler::kHandTool},
                 {CommandHandler::kBarTool, CommandHandler::kHandTool},
                 {CommandHandler::kZoomTool, CommandHandler::kZoomTool},
                 {CommandHandler::kLinkTool, CommandHandler::kZoomTool},
                 {CommandHandler::kTextBoxTool, CommandHandler::kTextBoxTool},
                 {CommandHandler::kArrowTool, CommandHandler::kArrowTool}};
    for (const auto& c : cases) {
        p.changeToolSelection(c.tool);
        EXPECT_EQ(p.currentTool(), c.kept) << int(c.tool);
    }
    p.executeCommand(CommandID("SHaT"), nullptr);
    bool checked = false, enabled = false;
    p.updateCommand(CommandID("SHaT"), checked, enabled, nullptr);
    EXPECT_TRUE(checked && enabled);
    p.updateCommand(CommandID("SZoT"), checked, enabled, nullptr);
    EXPECT_FALSE(checked);
    EXPECT_TRUE(enabled);
    s.preview->setTool(3);
    testsupport::LogCapture log;
    EXPECT_EQ(p.currentTool(), CommandHandler::kArrowTool);
    EXPECT_TRUE(log.contains("unknown tool"));
}

// What the edit view is asked, and the pages laid out again after it answered.
class RecordingEditView : public cUtil {
public:
    explicit RecordingEditView(IUtilViewHost& host) : cUtil(host, Rect{0, 0, 0, 0}) {}
    Int utilityType() const override { return 5; }
    void pageOptions(void* argument) override { calls.push_back({CommandID("PaOp"), argument}); }
    void printSetup(void* argument) override { calls.push_back({CommandID("page"), argument}); }
    void printView(void* argument) override { calls.push_back({CommandID("prnt"), argument}); }
    void formatHeaderFooter(void* argument) override { calls.push_back({CommandID("FoHF"), argument}); }
    void pageOptions(bool& checked, bool& enabled, void*) const override {
        checked = true;
        enabled = true;
    }
    void printView(bool& checked, bool& enabled, void*) const override {
        checked = false;
        enabled = false;
    }
    struct Call {
        ULong id;
        void* argument;
    };
    std::vector<Call> calls;
};

TEST(PrintPreviewCommands, PrintSettingsGoToTheEditViewAndRepaginate) {
    Sheet s;
    RecordingEditView edit(s.host);
    s.preview->edit = &edit;
    P& p = *s.preview;
    p.setCurrentMagnification(2.0f);
    int argument = 0;
    for (ULong id : {CommandID("PaOp"), CommandID("page"), CommandID("prnt"), CommandID("FoHF")}) {
        SCOPED_TRACE(id);
        const int builds = s.preview->builds;
        p.executeCommand(id, &argument);
        ASSERT_FALSE(edit.calls.empty());
        EXPECT_EQ(edit.calls.back().id, id);
        EXPECT_EQ(edit.calls.back().argument, &argument);
        EXPECT_EQ(s.preview->builds, builds + 1);
        // Repaginating fits the sheet to the view again.
        EXPECT_TRUE(p.isFitToView());
        p.setCurrentMagnification(2.0f);
    }
    bool checked = false, enabled = false;
    p.updateCommand(CommandID("PaOp"), checked, enabled, nullptr);
    EXPECT_TRUE(checked && enabled);
    checked = enabled = true;
    p.updateCommand(CommandID("prnt"), checked, enabled, nullptr);
    EXPECT_FALSE(checked || enabled);
    p.updateCommand(CommandID("CPPr"), checked, enabled, nullptr);
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(checked);
}

TEST(PrintPreviewCommands, SwitchesToggleAndInvalidateTheSheet) {
    Sheet s;
    P& p = *s.preview;
    for (ULong cmd : {CommandID("SPAr"), CommandID("ShMa")}) {
        SCOPED_TRACE(cmd);
        bool checked = false, enabled = false;
        p.updateCommand(cmd, checked, enabled, nullptr);
        EXPECT_TRUE(checked && enabled);
        s.host.rects.clear();
        p.executeCommand(cmd, nullptr);
        p.updateCommand(cmd, checked, enabled, nullptr);
        EXPECT_FALSE(checked);
        EXPECT_FALSE(s.host.rects.empty());
        p.executeCommand(cmd, nullptr);
        p.updateCommand(cmd, checked, enabled, nullptr);
        EXPECT_TRUE(checked);
    }
}

// Shadow, white sheet, the page image placed scaled, the grey printable area, the blue margin
// lines and the outline.
TEST(PrintPreviewDrawing, TheSheetAndItsPage) {
    Sheet s(700, 500);
    P& p = *s.preview;
    p.setCurrentMagnification(0.5f);
    const ZOV::Rectangle sheet = p.viewPaperRectangle();
    ASSERT_FLOAT_EQ(sheet.minX(), 197);
    ASSERT_FLOAT_EQ(sheet.minY(), 52);
    viewstest::Canvas canvas(700, 500);
    p.drawContentInContext(canvas.ctx());
    canvas.take();
    canvas.save("preview-sheet-half");
    const int x = 197, y = 52;
    // The green square of the page at (72, 72) - (144, 144) on paper.
    EXPECT_TRUE(canvas.is(x + 54, y + 54, 0, 255, 0, 8));
    // Page 1's blue bar, 20 points wide: (200, 72) - (220, 92).
    EXPECT_TRUE(canvas.is(x + 105, y + 41, 0, 0, 255, 8));
    EXPECT_FALSE(canvas.is(x + 115, y + 41, 0, 0, 255, 40));
    // White paper away from everything drawn.
    EXPECT_TRUE(canvas.is(x + 150, y + 200, 255, 255, 255));
    // The shadow beyond the sheet's right and bottom edges, darker than the grey desk beyond
    // its left edge.
    const viewstest::RGB desk = canvas.at(x - 3, y + 200);
    EXPECT_TRUE(canvas.is(x - 3, y + 200, 158, 161, 166, 3));
    EXPECT_LT(canvas.at(x + 306 + 2, y + 200).r, desk.r - 40);
    EXPECT_LT(canvas.at(x + 150, y + 396 + 2).r, desk.r - 40);
    EXPECT_TRUE(canvas.is(x + 306 + 6, y + 200, desk.r, desk.g, desk.b));
    // The printable area at 9, the margins at 36 and 396 - 36 = 360, the outline at 0.
    const viewstest::RGB printable = canvas.at(x + 9, y + 200), margin = canvas.at(x + 36, y + 200);
    EXPECT_LT(printable.r, 200);
    EXPECT_EQ(printable.r, printable.b);
    EXPECT_GT(margin.b, margin.r + 40);
    EXPECT_GT(canvas.at(x + 150, y + 36).b, canvas.at(x + 150, y + 36).r + 40);
    EXPECT_LT(canvas.at(x, y + 200).r, 200);

    // With both switches off only the page and its frame are left.
    p.executeCommand(CommandID("SPAr"), nullptr);
    p.executeCommand(CommandID("ShMa"), nullptr);
    viewstest::Canvas bare(700, 500);
    p.drawContentInContext(bare.ctx());
    bare.take();
    EXPECT_TRUE(bare.is(x + 9, y + 200, 255, 255, 255));
    EXPECT_TRUE(bare.is(x + 36, y + 200, 255, 255, 255));
    EXPECT_TRUE(bare.is(x + 54, y + 54, 0, 255, 0, 8));
}

// Repaints and hand-scroll steps reuse the page image; another page, new page breaks or a
// change the subclass reports draw the page again.
TEST(PrintPreviewDrawing, ThePageIsDrawnAgainOnlyWhenItChanged) {
    Sheet s(600, 500, 1, 3);
    P& p = *s.preview;
    p.setCurrentMagnification(2.0f);
    auto paint = [&] {
        viewstest::Canvas canvas(600, 500);
        p.drawContentInContext(canvas.ctx());
        canvas.take();
        return canvas.at(300, 250);
    };
    paint();
    paint();
    ASSERT_EQ(s.preview->pageDraws, 1);
    Int dh = -30, dv = -20;
    p.PgE_Scroll_Paper(&dh, &dv, true);
    paint();
    EXPECT_EQ(s.preview->pageDraws, 1);
    p.PgE_Track_Zoom(Point{250, 300}, P::kZoomIn);
    paint();
    EXPECT_EQ(s.preview->pageDraws, 1);
    p.PgE_Set_PageNum(2);
    paint();
    paint();
    EXPECT_EQ(s.preview->pageDraws, 2);
    p.PgE_Rebuild_PgBreaks(true, false);
    paint();
    EXPECT_EQ(s.preview->pageDraws, 3);
    p.PgE_Inval_PageImage();
    paint();
    EXPECT_EQ(s.preview->pageDraws, 4);
    EXPECT_EQ(p.PgE_PageImage_DrawCount(), 4);
}

}  // namespace
