/*
 * Supplies the dialog controls with the document's bar styles and draws the bar and link samples.
 * ListBarStyles gives a pop-up its entries, whose ids come back in a cBarSample for drawing; link
 * samples need only a style and a rectangle.
 */
#include "dialogs/format/cDialogsControlGraphics.h"

#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/styles/rBarStyle.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/draw/TextLayoutManager.h"
#include "views/schedule/graphics/BarStyleSample.h"
#include "views/schedule/graphics/GraphLinks.h"
#include "views/schedule/graphics/GraphRecords.h"

using namespace VADIZ;

namespace {
// The pop-ups' samples are laid out as the toolbar's: each end drawn in by a twentieth.
constexpr Int kSampleEndDivisor = 20;
}  // namespace

// Follows the document's order table, whose lines count from 1. Lines with id 0 or without a
// readable style are left out, so an entry's place in the list can differ from its line in the
// table; the id identifies the style.
void cDialogsControlGraphics::ListBarStyles(cVPlnDB& document, std::vector<cBarStyleEntry>& styles) {
    styles.clear();
    const cVLT* order = document.VPlnDB_BarStyleOrdTbl();
    for (Long line = 1; order && line <= order->mNumLines; ++line) {
        UInt id = 0;
        if (!order->Get_LData(line, &id) || id == 0) continue;
        rBarStyle style;
        if (!document.VPlnDB_Get_BarStyle(id, &style, false, false)) continue;
        styles.push_back({id, style.isMilestone()});
    }
}

void cDialogsControlGraphics::DrawBarSample(ZOV::DrawingContext& dc, cVPlnDB& document,
                                            const cBarSample& sample) {
    // Rect takes its sides in the order top, left, bottom, right, and the casts drop fractions.
    const Rect r{Int(sample.mRect.top), Int(sample.mRect.left), Int(sample.mRect.bottom),
                 Int(sample.mRect.right)};
    ZOV::TextLayoutManager::StateSaver saver(dc);
    DRAW_BarStyle_Sample(dc, document, sample.mStyleID, r, sample.mMaxHeight, sample.mMaxOffset,
                         kSampleEndDivisor, sample.mDisabled);
}

void cDialogsControlGraphics::DrawLinkSample(ZOV::DrawingContext& dc, const cLinkStyle& style,
                                             const cRect& rect, bool, bool selected, bool third) {
    // The link record is temporary and points to the caller's style, which must outlive this call.
    // The unnamed flag has no effect on the drawing.
    rGraphLink link;
    link.style = &style;
    GET_GraphLink_FOR_RECT(&link, Rect{Int(rect.top), Int(rect.left), Int(rect.bottom), Int(rect.right)});
    ZOV::TextLayoutManager::StateSaver saver(dc);
    DRAW_GraphLink(dc, &link, false, selected, third);
}
