// The page editor's page items: new text boxes, stamps and pictures, the text-box tool, the
// clipboard, select all, the font menus, formatting, drops and the spelling of text boxes.
#include "core/geom/Geometry.h"
#include "core/text/cStr.h"
#include "views/preview/page/cPgItemTE.h"
#include "views/preview/page/cSREPrintPreview.h"

void cSREPrintPreview::VPlnPgE_Add_PgItm_TxtItem(Int, const Point*, bool) {}
void cSREPrintPreview::VPlnPgE_Add_PgItm_TxtItem(cStr*, const Point*) {}
void cSREPrintPreview::VPlnPgE_Add_PgItm_TxtItem(cFileInfo*, const Point*) {}
void cSREPrintPreview::VPlnPgE_Add_PgItm_Picture(char*, Long, Int, const Point*) {}
void cSREPrintPreview::VPlnPgE_Track_New_TxtBlk(Point) {}
bool cSREPrintPreview::VPlnPgE_TE_Select_Item_TxtBlk(Rect, Rect, UInt, const rTxtItem*, Int, Int) {
    return false;
}
cPgItemTE* cSREPrintPreview::VPlnPgE_New_TxtBlk_TE(Rect, Rect, UInt, const rTxtItem*, Int, Int) {
    return nullptr;
}
void cSREPrintPreview::VPlnPgE_ViewMode_Center_Item_Rect(Rect*) const {}
void cSREPrintPreview::Get_Dummy_PgItm_Text(Int, cStr*) {}
Int cSREPrintPreview::VPlnPgE_Get_Selected_Item_Type() const { return 0; }

void cSREPrintPreview::VPlnPgE_Copy_Sel_Items() {}
void cSREPrintPreview::VPlnPgE_Copy_Sel_Items_Picture(IPasteboard&) {}
void cSREPrintPreview::VPlnPgE_Copy_Sel_Items_Text(IPasteboard&) {}
void cSREPrintPreview::VPlnPgE_Copy_Sel_Items_Items(IPasteboard&, const char*) {}
void cSREPrintPreview::VPlnPgE_Cut() {}
void cSREPrintPreview::VPlnPgE_Copy() {}
bool cSREPrintPreview::VPlnPgE_Paste_VPTI_Scrap(bool, IPasteboard*) { return false; }
bool cSREPrintPreview::VPlnPgE_Paste_PICT_Scrap(bool, IPasteboard*) { return false; }
Rect cSREPrintPreview::VPlnPgE_Sel_Item_Encl_Rect() const { return NullRect; }

void cSREPrintPreview::VPlnPgE_SelAll_Items() {}
void cSREPrintPreview::VPlnPgE_Select_All() {}

void cSREPrintPreview::VPlnPgE_VDate_Menus_For_Sel() {}
void cSREPrintPreview::VPlnPgE_Set_TInfo(const rTInfo&, Int) {}
void cSREPrintPreview::formatItem(int) {}
void cSREPrintPreview::VPlnPgE_Insert_Legend() {}

void cSREPrintPreview::Util_Drop_Import_MoveStr(cStr*, Point) {}
void cSREPrintPreview::Util_Drop_Import_Str(cFileInfo*, Point) {}
bool cSREPrintPreview::Util_Drop_DroppablePoint(Point) { return false; }
cDropTarget* cSREPrintPreview::VPlnPgE_New_DropTarget() { return nullptr; }

bool cSREPrintPreview::checkTextBoxSpelling(cSpellMgr&) { return true; }
