/*
 * Redraws and grows the in-place editors of timeline items. The redraw asks the virtual
 * ItemTE_Get_GraphTxt for a record: cItemTE has none and falls back to the plain redraw, while
 * cSREItemTE answers with its current rectangle.
 */
#include "views/schedule/editor/cItemTE.h"

#include "graphics/text/ATSUITextLayoutManager.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

cItemTE::cItemTE(cUtil& view, const rTInfo& attrs, const rEInfo& metrics, Rect editor, Rect clip,
                 const cStr* text, Int selStart, Int selEnd)
    : cTE(view.asyncTextLayoutManager(), &view, attrs, metrics, editor, clip, text, selStart, selEnd) {}

cItemTE::~cItemTE() = default;

bool cItemTE::ItemTE_Get_GraphTxt(rGraphTxt*) { return false; }

void cItemTE::invalidateEditor() {
    rGraphTxt record;
    if (!ItemTE_Get_GraphTxt(&record)) {
        cTE::invalidateEditor();
        return;
    }
    if (cUtil* view = TE_Host()) view->invalidateRect(record.rect);
}

cSREItemTE::cSREItemTE(cVPlnSRE& view, const rTInfo& attrs, const rEInfo& metrics, Rect editor, Rect clip,
                       const cStr* text, Int selStart, Int selEnd)
    : cItemTE(view, attrs, metrics, editor, clip, text, selStart, selEnd) {}

cSREItemTE::~cSREItemTE() = default;

void cSREItemTE::TE_ShrinkExpand_TERect() {
    const Int bottom = TE_Calc_TERect_Bottom();
    // With the bottom at 40, a need of 52 is passed to the owner and a need of 30 changes nothing.
    // Until the maker sets mOwnerSRE, no growth is requested.
    if (bottom > TE_TERect().bottom && mOwnerSRE) mOwnerSRE->VPlnSRE_Expand_Item_TERect(bottom);
}

bool cSREItemTE::ItemTE_Get_GraphTxt(rGraphTxt* out) {
    if (!out) return false;
    out->item = mItemRecord;
    out->rect = TE_TERect();
    out->editor = nullptr;
    return true;
}
