/*
 * Lets a text box grow while it is typed in and keeps its two rectangles in step: the editor's in
 * view coordinates and the item's in the page frame. After growth mFrameRect is recomputed at
 * once, because the page editor places the editor from it again at the next revalidation.
 */
#include "views/preview/page/cPgItemTE.h"

#include "core/geom/Geometry.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {
// The editor's frame of a few pixels is redrawn with its text.
constexpr Int kPgItemTE_InvalSlop = 4;
}  // namespace

cPgItemTE::cPgItemTE(cSREPrintPreview& preview, const rTInfo& attrs, const rEInfo& metrics, Rect editor,
                     Rect clip, const cStr* text, Int selStart, Int selEnd)
    : cItemTE(preview, attrs, metrics, editor, clip, text, selStart, selEnd), mPreview(preview) {}

cPgItemTE::~cPgItemTE() = default;

void cPgItemTE::TE_ShrinkExpand_TERect() {
    const Int bottom = TE_Calc_TERect_Bottom();
    Rect r = TE_TERect();
    // With the rectangle ending at 100, a needed bottom of 120 grows it to 120, while one of 80
    // changes nothing.
    if (bottom <= r.bottom) return;
    r.bottom = bottom;
    TE_Set_TERect(r);
    mFrameRect = mPreview.VPlnPgE_Map_Dest_To_Item(r);
    invalidateEditor();
    mPreview.VPlnPgE_Inval_Sel();
}

bool cPgItemTE::ItemTE_Get_GraphTxt(rGraphTxt* out) {
    if (!out) return false;
    out->item = mItemRecord;
    out->rect = mPreview.VPlnPgE_Map_Dest_To_Item(TE_TERect());
    out->editor = nullptr;
    return true;
}

void cPgItemTE::invalidateEditor() {
    Rect r = TE_TERect();
    INSET_RECT(&r, Int(-kPgItemTE_InvalSlop), Int(-kPgItemTE_InvalSlop));
    if (cUtil* view = TE_Host()) view->invalidateRect(r);
}
