// The page editor of the schedule view in the host view of a real document-style window on an
// X server: the fixture's schedule with a text box, a page-number stamp and a picture on its
// pages, printed through a PDF port. A date stamp is inserted, the top margin is dragged by
// synthesized pointer events, and the zoom tool zooms in where the pointer is. Screenshots are
// left for the developer.
#include <gtest/gtest.h>

#include "GanttWindowFixture.h"
#include "XServer.h"
#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "platform/layer/TUtilView.h"
#include "support/PdfPrintScope.h"
#include "viewengine/command/CommandHandler.h"
#include "viewmodel/print/rPrintPreviewPageOptions.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/print/PageItems.h"

namespace {

class PageEditorGui : public GanttWindowFixture {
protected:
    void PrepareDocument() override {
        GanttFixture& f = *mFixture;
        // The schedule's present moment, which the date stamp shows: 14 March 2026.
        f.report->SRpt_Update_SchedMom(rMoment(cDateTime::DateTime_DayNum_From_Date(3, 14, 2026), 570));
        AddPageText(kPgStamp_None, Rect{100, 120, 130, 260}, "Site review");
        AddPageText(kPgStamp_PageNumber, Rect{60, 420, 80, 520}, "TxtITyp_PgNum (v3.X)");
        const UInt picture = f.doc->DB_File(kPicturesFile)->File_New_RecID();
        rPictItem item;
        GET_DFLT_SchedItem(&item, Int(sizeof item));
        item.header.position = Point{39, 79};
        item.header.placement = kPgItem_Placement;
        item.header.value50 = kPgItem_AllPages;
        item.kind = kPict_Platform;
        f.doc->DB_Put_Value(kPicturesFile, 4, picture, rValue(&item, 0, sizeof item));
        f.doc->DB_Set_Long(kPicturesFile, 1, picture, PgItem_Long_From_Pos(300, 600));
        f.report->VPlnSRpt_Add_PgItm(Int(kPicturesFile), picture);
    }
    void AddPageText(Int stamp, Rect at, const char* text) {
        GanttFixture& f = *mFixture;
        const UInt id = f.doc->DB_File(kTextBlocksFile)->File_New_RecID();
        rTxtItem item;
        GET_DFLT_TxtItem(&item);
        item.header.position = Point{Int(at.bottom - at.top - 1), Int(at.right - at.left - 1)};
        item.header.placement = kPgItem_Placement;
        item.header.value50 = kPgItem_AllPages;
        item.value84 = stamp;
        item.value86 = stamp == kPgStamp_PageNumber ? 1 : 0;
        f.doc->DB_Put_Value(kTextBlocksFile, 4, id, rValue(&item, 0, sizeof item));
        f.doc->DB_Set_Long(kTextBlocksFile, 1, id, PgItem_Long_From_Pos(at.left, at.top));
        const cStr s(text);
        f.doc->DB_Put_ValueStr(kTextBlocksFile, 5, id, nullptr, &s);
        f.report->VPlnSRpt_Add_PgItm(Int(kTextBlocksFile), id);
    }
    // The window's host view has let go of the page editor by now.
    void ReleaseContent() override {
        DISP_Obj(mPreview);
        GanttWindowFixture::ReleaseContent();
    }

    // The page editor made as the schedule view's print-preview command makes it, then shown in
    // the window in place of the schedule view.
    void ShowPageEditor() {
        ASSERT_TRUE(cSREPrintPreview::VPln_OPEN_PRINTER(false));
        Rect paper{}, page{}, inner{};
        ASSERT_TRUE(mFixture->report->SRpt_Get_Paper_Page_Rects(&paper, &page, &inner));
        mPreview = new cSREPrintPreview(E(), paper, page, inner);
        ASSERT_TRUE(mPreview->PgE_Build_PgBreaks());
        mPreview->PgE_Set_Tool(CommandHandler::kArrowTool);
        mHost->setCurrentUtil(mPreview);
        Pump(30);
    }
    // A synthesized drag of the left button in the view's coordinates, in small steps, queued
    // whole before the events are handled (the press runs a tracking loop of its own).
    void Drag(Point from, Point to) {
        mX.Press(kX + from.h, kY + from.v);
        for (int i = 1; i <= 10; ++i)
            mX.Move(kX + from.h + (to.h - from.h) * i / 10, kY + from.v + (to.v - from.v) * i / 10);
        mX.Release(kX + to.h, kY + to.v);
        for (int i = 0; i < 80; ++i) DispatchOne();
        // The control hit after the release finishes a tracking manager's drag.
        for (int i = 0; i < 100 && mPreview->trackingManager(); ++i) DispatchOne();
    }

    testsupport::PdfPrintScope mPrint{"vantrel-pageeditor-gui"};
    cSREPrintPreview* mPreview = nullptr;
};

TEST_F(PageEditorGui, ADateStampAMarginDragAndTheZoomToolShowInTheWindow) {
    Show("Page Editor");
    ASSERT_NE(mX.FindTopLevel("Page Editor"), 0u) << "the view's window is not on the screen";
    ASSERT_NO_FATAL_FAILURE(ShowPageEditor());
    cSREPrintPreview& p = *mPreview;
    EXPECT_TRUE(p.isShown());
    EXPECT_TRUE(p.isFitToView());

    // The date stamp: the editor first goes to actual size.
    const Long items = p.VPlnPgE_PgItmsVisTbl()->mNumLines;
    p.executeCommand(CommandID("IDSt"), nullptr);
    Pump(20);
    EXPECT_EQ(p.VPlnPgE_PgItmsVisTbl()->mNumLines, items + 1);
    EXPECT_FLOAT_EQ(p.currentMagnification(), 1.0f);
    EXPECT_EQ(p.VPlnPgE_Get_Selected_Item_Type(), 6);
    EXPECT_GE(Screenshot("page-editor-date-stamp"), 3u) << "the window is blank";

    // Back to the whole sheet, then the top margin's left handle dragged 40 pixels down.
    p.executeCommand(CommandID("SArT"), nullptr);
    p.PgE_Track_Zoom(Point{0, 0}, 3);
    Pump(20);
    ASSERT_TRUE(p.showsMargins());
    Rect handles[2];
    p.PgE_Get_Margin_Handles(4, 1, handles);
    const Point grab{Int((handles[0].top + handles[0].bottom) / 2),
                     Int((handles[0].left + handles[0].right) / 2)};
    const Int marginTop = p.VPlnPgE_PageOptions()->mMargins.top, rectTop = p.marginsRect().top;
    Drag(grab, Point{Int(grab.v + 40), grab.h});
    EXPECT_EQ(p.trackingManager(), nullptr) << "the margin drag did not finish";
    EXPECT_GT(p.marginsRect().top, rectTop + 30);
    EXPECT_GT(p.VPlnPgE_PageOptions()->mMargins.top, marginTop);
    EXPECT_GE(Screenshot("page-editor-top-margin"), 3u) << "the window is blank";

    // The zoom tool: zoom in around the text box.
    p.executeCommand(CommandID("SZoT"), nullptr);
    EXPECT_EQ(p.currentTool(), CommandHandler::kZoomTool);
    const float before = p.currentMagnification();
    Point at{Int(p.viewPaperRectangle().minY() + 115 * before),
             Int(p.viewPaperRectangle().minX() + 190 * before)};
    p.executeCommand(CommandID("ZoIn"), &at);
    Pump(20);
    EXPECT_GT(p.currentMagnification(), before);
    mX.Move(kX + at.h, kY + at.v);
    Pump(10);
    EXPECT_GE(Screenshot("page-editor-zoomed-in"), 3u) << "the window is blank";
}

}  // namespace
