/*
 * Hands each print-job question to the wrapped view with its arguments unchanged; only the window
 * title is worked out here, from that view's document.
 */
#include "viewengine/view/cUtilPrJobView.h"

#include "document/cVPlnDB.h"
#include "viewengine/view/cUtil.h"

bool cUtilPrJobView::Util_PrJob_VDate(Long* flags, Int* steps, Int* collection, Int* index) {
    return mView.Util_PrJob_VDate(flags, steps, collection, index);
}

Long cUtilPrJobView::Util_PrJob_NumPages() { return mView.Util_PrJob_NumPages(); }

const cFontMap* cUtilPrJobView::fontMap() const { return mView.fontMap(); }

bool cUtilPrJobView::Util_PrJob_Draw_Page(ZOV::DrawingContext& dc, Int page, Long* state, bool last) {
    return mView.Util_PrJob_Draw_Page(dc, page, state, last);
}

bool cUtilPrJobView::Util_PrJob_WindowTitle(cStr& out) {
    cVPlnDB* db = mView.utilDB();
    // Without a document the answer is false and out keeps whatever the caller had in it.
    if (!db) return false;
    db->DB_Get_Display_FileName(&out, false);
    return true;
}
