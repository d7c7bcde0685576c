// The page editor of the schedule and resource views: pagination through the view's editor,
// page options, drawing the page with its items, the selection of page items, the mouse and
// the keys.
#include "views/preview/page/cSREPrintPreview.h"

#include "core/geom/Geometry.h"
#include "core/table/cVLT.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/commands/EditCmdView.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/preview/page/cPgItemTE.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

class cSREPrintPreview::EditCmdAdapter {};

cSREPrintPreview::cSREPrintPreview(cVPlnSRE& editor, Rect paper, Rect page, Rect margins)
    : cPrintPreviewUtil(editor.host(), paper, page, margins), mDocument(editor.utilDB()), mEditor(&editor),
      mViewModel(editor.VPlnSRpt()), mSelection(new cVLT(sizeof(rPgESelTL))) {}

cSREPrintPreview::~cSREPrintPreview() { DISP_Obj(mSelection); }

cSREPrintPreview* cSREPrintPreview::frontSREPrintPreview(bool) { return nullptr; }
cVPlnSRE* cSREPrintPreview::FRONT_PRINTABLE_SRE() { return nullptr; }
void cSREPrintPreview::VDATE_FRONT_PgE(cVPlnSRE*, bool) {}
bool cSREPrintPreview::VPln_OPEN_PRINTER(bool) { return false; }

cObj* cSREPrintPreview::headerFooter() const { return nullptr; }
void cSREPrintPreview::Util_PreShow() { cPrintPreviewUtil::Util_PreShow(); }
void cSREPrintPreview::Util_PreHide() { cPrintPreviewUtil::Util_PreHide(); }
void cSREPrintPreview::drawContentInContext(ZOV::DrawingContext& ctx) const {
    cPrintPreviewUtil::drawContentInContext(ctx);
}
void cSREPrintPreview::drawSelectionOverlays(ZOV::DrawingContext&) const {}
bool cSREPrintPreview::hasGlowingSelection() const { return false; }
bool cSREPrintPreview::Util_Ent_Sel() { return cPrintPreviewUtil::Util_Ent_Sel(); }
void cSREPrintPreview::Util_Undo_Sel() { cPrintPreviewUtil::Util_Undo_Sel(); }
void cSREPrintPreview::Util_Act_Selection(bool active) { cPrintPreviewUtil::Util_Act_Selection(active); }
bool cSREPrintPreview::Util_Advance_Sel(UInt key, Int direction) {
    return cPrintPreviewUtil::Util_Advance_Sel(key, direction);
}
Int cSREPrintPreview::Util_Dir_From_Key(UInt key) { return cPrintPreviewUtil::Util_Dir_From_Key(key); }
bool cSREPrintPreview::Util_KeyDown(UInt key) { return cPrintPreviewUtil::Util_KeyDown(key); }
bool cSREPrintPreview::Util_Context_Click(Point) { return false; }
bool cSREPrintPreview::fontCommandsShouldBeEnabled() const { return false; }
void cSREPrintPreview::Util_Set_TInfo(const rTInfo& change, Int styleMode) {
    VPlnPgE_Set_TInfo(change, styleMode);
}
void cSREPrintPreview::Util_VDate_FontMgr_Settings() { VPlnPgE_VDate_Menus_For_Sel(); }

void cSREPrintPreview::PgE_VDate(bool invalidate) { cPrintPreviewUtil::PgE_VDate(invalidate); }
bool cSREPrintPreview::PgE_Build_PgBreaks() { return false; }
void cSREPrintPreview::PgE_Rebuild_PgBreaks(bool invalidate, bool fitToView) {
    cPrintPreviewUtil::PgE_Rebuild_PgBreaks(invalidate, fitToView);
}
void cSREPrintPreview::PgE_PageR_Mod(Int, Int, Rect*) {}
void cSREPrintPreview::PgE_Set_ShowPrintArea(bool show) { cPrintPreviewUtil::PgE_Set_ShowPrintArea(show); }
void cSREPrintPreview::PgE_Set_ShowMargins(bool show) { cPrintPreviewUtil::PgE_Set_ShowMargins(show); }
Int cSREPrintPreview::PgE_ItemNum_From_ToolID(Int) const { return 0; }
Int cSREPrintPreview::PgE_ToolID_From_ItemNum(Int) const { return 0; }
void cSREPrintPreview::PgE_Track_Zoom(Point p, Int option) { cPrintPreviewUtil::PgE_Track_Zoom(p, option); }
void cSREPrintPreview::PgE_Mouse(const Point& p, int clicks, rPgEA ea) {
    cPrintPreviewUtil::PgE_Mouse(p, clicks, ea);
}
bool cSREPrintPreview::PgE_Analyze_Point(Point p, rPgEA* ea, Int* cursor) {
    return cPrintPreviewUtil::PgE_Analyze_Point(p, ea, cursor);
}
void cSREPrintPreview::PgE_Draw_Page_Contents(ZOV::DrawingContext&) const {}
cUtil* cSREPrintPreview::associatedEditView() const { return mEditor; }

void cSREPrintPreview::VPlnPgE_Add_PgItm_TxtItem(Int kind, Point where, bool) {
    VPlnPgE_Add_PgItm_TxtItem(kind, &where, true);
}

rPrintPreviewPageOptions* cSREPrintPreview::VPlnPgE_PageOptions() const { return nullptr; }
void cSREPrintPreview::VPlnPgE_Flag_ShowAllPages(bool) {}
bool cSREPrintPreview::VPlnPgE_ShowAllPages() const { return false; }

Rect cSREPrintPreview::VPlnPgE_Map_Item_To_Dest(Rect r) const { return r; }
Rect cSREPrintPreview::VPlnPgE_Map_Dest_To_Item(Rect r) const { return r; }
Point cSREPrintPreview::VPlnPgE_Map_Dest_To_Item(Point p) const { return p; }
Long cSREPrintPreview::VPlnPgE_Vis_ItemNum(Int, UInt) const { return 0; }
cVLT* cSREPrintPreview::VPlnPgE_PgItmsVisTbl() const { return nullptr; }

bool cSREPrintPreview::VPlnPgE_Flag_Item_Sel(Int, bool, bool, rPgESelTL) { return false; }
void cSREPrintPreview::VPlnPgE_Set_Sel(Int mode, rPgESelTL) { mSelMode = mode; }
bool cSREPrintPreview::VPlnPgE_Item_Selected(Int, Long*, rPgESelTL) const { return false; }
bool cSREPrintPreview::VPlnPgE_Equal_Sel(Int, rPgESelTL) const { return false; }
Long cSREPrintPreview::VPlnPgE_Sel_Count() const { return 0; }
rPgESelTL cSREPrintPreview::VPlnPgE_Sel_Line(Long) const { return {}; }
void cSREPrintPreview::VPlnPgE_Inval_Sel() const {}

bool cSREPrintPreview::VPlnPgE_PtIn_PgItm(Point, Int, rPgEA*) { return false; }
void cSREPrintPreview::VPlnPgE_Track_PgItem(Point, Int, const rPgEA&) {}
bool cSREPrintPreview::VPlnPgE_Mouse_Sel_Item(Point, Int, Int, Int, rPgESelTL) { return false; }
void cSREPrintPreview::VPlnPgE_TxtBlk_Double_Click(Point, Long, UInt) {}
void cSREPrintPreview::VPlnPgE_Track_PgEItem(Point, const rPgEA&, Int) {}
void cSREPrintPreview::VPlnPgE_Track_Mouse_Sel_Items(Point) {}

void cSREPrintPreview::VPlnPgE_Move_Sel_Items(Int, Int) {}
void cSREPrintPreview::VPlnPgE_Size_Item(Int, UInt, Rect, Int, bool) {}
void cSREPrintPreview::VPlnPgE_Pict_Size_Actual(UInt, bool) {}
void cSREPrintPreview::VPlnPgE_Delete_Selected_PgItems(bool) {}
void cSREPrintPreview::VPlnPgE_Move_Sel_Front_Back(Int) {}
void cSREPrintPreview::VPlnPgE_Nudge(Int) {}
Int cSREPrintPreview::VPlnPgE_Shift_Tool_Dir(UInt) const { return 0; }
void cSREPrintPreview::VPlnPgE_Shift_ToolID(Int) {}
void cSREPrintPreview::VPlnPgE_Enter_PgItem_Text() {}
bool cSREPrintPreview::VPlnPgE_Reset_ItemTE_Sel() { return false; }

bool cSREPrintPreview::itemSelectionRectangle(Int, UInt, bool, Rect&) const { return false; }
bool cSREPrintPreview::getGraphText(UInt, bool, bool, rGraphTxt&) const { return false; }
bool cSREPrintPreview::getGraphPict(UInt, bool, bool, rGraphPict&) const { return false; }
void cSREPrintPreview::VPlnPgE_Inval_Item(Int, UInt) const {}
cSchedLRBf* cSREPrintPreview::VPlnPgE_Build_LRBf(Int) const { return nullptr; }
IEditCmdView* cSREPrintPreview::VPlnPgE_EditCmdView() const { return nullptr; }
cPgItemTE* cSREPrintPreview::VPlnPgE_ItemTE() const { return nullptr; }

void cSREPrintPreview::VPlnPgE_Check_Spelling(bool) {}
bool cSREPrintPreview::VPlnPgE_Can_Check_TextBoxes() const { return false; }
