// Drops on the page editor's sheet: a dragged text or a text file becomes a text box at the drop
// point, any other file a text box holding its full path; pictures come through the drop target.
#include "core/text/cStr.h"
#include "views/preview/page/PgEItems.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/preview/page/cVPlnPgeDropTarget.h"

void cSREPrintPreview::Util_Drop_Import_MoveStr(cStr* text, Point p) {
    if (!text || text->Str_Empty()) return;
    cStr lines(*text);
    PgEItems_CR_Line_Ends(&lines);
    VPlnPgE_Add_PgItm_TxtItem(&lines, &p);
}

void cSREPrintPreview::Util_Drop_Import_Str(cFileInfo* file, Point p) {
    if (!file) return;
    cStr text;
    if (!PgEItems_Read_TextFile(this, file, &text)) text.Str_Cpy_FilePath(file);
    if (text.Str_Empty()) return;
    VPlnPgE_Add_PgItm_TxtItem(&text, &p);
}

bool cSREPrintPreview::Util_Drop_DroppablePoint(Point p) {
    return mViewPaperRect.containsPoint(ZOV::Point2D(p));
}

cDropTarget* cSREPrintPreview::VPlnPgE_New_DropTarget() { return new cVPlnPgeDropTarget(this); }
