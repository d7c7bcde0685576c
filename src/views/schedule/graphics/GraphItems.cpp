/*
 * Paints text blocks and pictures in layers and tests, maps and highlights them by their
 * rectangle. Both start with shadow and fill; a text block then gets its frame before its text, a
 * picture its content before its frame. Border values are decoded from the item's header at each
 * use, so a changed header shows at the next draw. The edit metrics of a text block come from one
 * function, which the grid offset, the fitting of a new block and the reset of an editor share.
 */
#include "views/schedule/graphics/GraphItems.h"

#include <cmath>
#include <cstring>

#include "core/geom/Geometry.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/rTInfo.h"
#include "database/field/rEInfo.h"
#include "document/cVPlnDB.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/overlay/SelectionOverlay.h"
#include "viewengine/text/TextAttributes.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/legend/cCompPict.h"

namespace {

using ZOV::Rectangle;

rTInfo ItemTInfo(const rTxtItem& item) { return TInfo_From_Block(item.textInfo); }

}  // namespace

void DRAW_ITEM_BORDER(ZOV::DrawingContext& ctx, const Rect& r, bool withFrame, const rItemBorder& b) {
    ctx.resetBrushState();
    const float corner = float(2 * b.cornerRadius);
    if (b.shadowSize > 0) {
        Rect s = r;
        OFFSET_RECT(&s, b.shadowSize, b.shadowSize);
        ctx.setLegacyColor(b.shadowColor, 1.0f);
        ctx.fillRoundedRectangle(Rectangle(s), corner);
    }
    // With a null back colour nothing here covers the shadow, so its whole shape stays visible,
    // not just the strip beside the item.
    if (!b.backColor.IsNull()) {
        ctx.setLegacyColor(b.backColor, 1.0f);
        ctx.fillRoundedRectangle(Rectangle(r), corner);
    }
    if (withFrame) FRAME_ITEM_BORDER(ctx, r, b);
}

void FRAME_ITEM_BORDER(ZOV::DrawingContext& ctx, const Rect& r, const rItemBorder& b) {
    if (b.lineSize < 1) return;
    ctx.setLineWidth(float(b.lineSize) / 100.0f);
    ctx.setLegacyColor(b.lineColor, 1.0f);
    ctx.strokeRoundedRectangle(Rectangle(r), float(2 * b.cornerRadius));
}

void drawSelectedItemOverlay(ZOV::DrawingContext& ctx, const rSchdlItem& item, const Rectangle& r,
                             bool active) {
    // Colour and global alpha are changed below; the saver keeps both from leaking into later
    // drawing.
    ZOV::TextLayoutManager::StateSaver saver(ctx);
    ctx.setColor(*ZOV::selectionOverlayColor(active));
    ctx.setGlobalAlpha(ZOV::selectionOverlayAlpha(active));
    ctx.fillRectangle(r);
    // This is a decoded copy, so recolouring its frame for the selection leaves the item's own
    // border as it is.
    rItemBorder b = SchdlItem_Border(item);
    if (b.lineSize > 0) {
        b.lineColor = ZOV::alternateSelectionColor(active)->legacyZOVColorValue();
        ctx.setGlobalAlpha(ZOV::selectionFrameAlpha(active));
        FRAME_ITEM_BORDER(ctx, r.legacyRectValue(), b);
    }
}

void DRAW_GRAPH_TXT(ZOV::DrawingContext& ctx, rGraphTxt* txt) {
    if (!txt) return;
    DRAW_ITEM_BORDER(ctx, txt->rect, true, SchdlItem_Border(txt->item.header));
    if (txt->editor) txt->editor->TE_Draw_Text(ctx, false);
}

bool GRAPH_TXT_IN_RECT(rGraphTxt* txt, Rect r) { return txt && SECT_RECT(txt->rect, r, nullptr); }
bool GRAPH_PICT_IN_RECT(rGraphPict* pict, Rect r) { return pict && SECT_RECT(pict->rect, r, nullptr); }

bool ANALYZE_GRAPH_TXT(Point p, rGraphTxt* txt, Int handles, Int* part) {
    // The part is cleared before the test, so a miss or a null block leaves 0 there and never a
    // stale handle number. The hit goes through a local because the caller may pass no part.
    if (part) *part = 0;
    Int h = 0;
    if (!txt || !ANALYZE_RECT_POINT(p, txt->rect, handles, &h)) return false;
    if (part) *part = h;
    return true;
}

bool ANALYZE_GRAPH_PICT(Point p, rGraphPict* pict, Int handles, Int* part) {
    if (part) *part = 0;
    Int h = 0;
    if (!pict || !ANALYZE_RECT_POINT(p, pict->rect, handles, &h)) return false;
    if (part) *part = h;
    return true;
}

void drawSelectedTextBlockOverlay(ZOV::DrawingContext& ctx, const rGraphTxt& txt, bool active) {
    const Rectangle r(txt.rect);
    drawSelectedItemOverlay(ctx, txt.item.header, r, active);
    ZOV::drawCornerGrabHandles(ctx, r);
}

void drawSelectedPictureItemOverlay(ZOV::DrawingContext& ctx, const rGraphPict& pict, bool active) {
    const Rectangle r(pict.rect);
    drawSelectedItemOverlay(ctx, pict.header, r, active);
    ZOV::drawSideGrabHandles(ctx, r);
    ZOV::drawCornerGrabHandles(ctx, r);
}

void MAP_GRAPH_TXT(rGraphTxt* txt, const Rect& from, const Rect& to) {
    if (!txt) return;
    Rect mapped;
    MAP_RECT(txt->rect, from, to, &mapped);
    txt->rect = mapped;
    // The editor keeps a rectangle of its own and has to be mapped between the same two frames, or
    // the text would part from its border.
    if (txt->editor) txt->editor->TE_Map(from, to, false);
}

void MAP_GRAPH_PICT(rGraphPict* pict, Rect from, Rect to) {
    if (!pict) return;
    Rect mapped;
    MAP_RECT(pict->rect, from, to, &mapped);
    pict->rect = mapped;
}

void DRAW_GRAPH_PICT(ZOV::DrawingContext& ctx, rGraphPict* pict, const Rect& clip, cDB* db) {
    if (!pict) return;
    ZOV::TextLayoutManager::StateSaver saver(ctx);
    Rect c = clip;
    INSET_RECT(&c, 1, 1);
    ctx.clipToRectangle(Rectangle(c));
    const rItemBorder b = SchdlItem_Border(pict->header);
    DRAW_ITEM_BORDER(ctx, pict->rect, false, b);
    Rect content = pict->rect;
    // The margin comes off all four sides: with a margin of 4, a picture from 10 to 110 gets
    // content from 14 to 106.
    INSET_RECT(&content, b.backMargin, b.backMargin);
    if (pict->length > 0 && pict->data) {
        const char* data = pict->data + pict->offset;
        switch (pict->kind) {
        case kGraphPict_Legacy:
            ctx.drawLegacyImageInRectangle(data, ULong(pict->length), Rectangle(content));
            break;
        case kGraphPict_Bitmap:
            // Measured by the views, not drawn here.
            break;
        case kGraphPict_Composite:
            // A legend or the like: an object is made from the data for this drawing; data
            // that makes none leaves the content blank.
            if (auto* document = dynamic_cast<cVPlnDB*>(db))
                if (auto composite = ZOV::RetainPointer<cCompPict>::Adopt(
                        CompPict_FromID(pict->data, pict->offset, pict->length, document, NilI, nullptr)))
                    composite->CompPict_Draw(ctx, content, c);
            break;
        // An unknown kind shows the broken-picture mark, but only when there is data; without data
        // the item is just border and fill.
        default:
            DRAW_BROKEN_PICTURE(ctx, content);
            break;
        }
    }
    // The content is drawn with the same context, so the brush is reset before the frame goes over
    // the picture's edges.
    ctx.resetBrushState();
    FRAME_ITEM_BORDER(ctx, pict->rect, b);
}

// Fills the whole record from the item's font and its border margin. With a null item the record
// is left untouched, so callers that go on to read it must pass an item.
void CALC_TXTBLK_EINFO(rEInfo* info, ZOV::TextLayoutManager& layout, const rTxtItem* item) {
    if (!info || !item) return;
    const rItemBorder b = SchdlItem_Border(item->header);
    *info = CALC_EInfo(layout, ItemTInfo(*item), b.backMargin, 2, 1, 0, true, false, false);
    info->afterLineBreaks = 2;
}

Int TXTBLK_TOP_GRID_OFFSET(ZOV::TextLayoutManager& layout, Rect r, const rTxtItem* item) {
    if (!item) return 0;
    rEInfo e;
    CALC_TXTBLK_EINFO(&e, layout, item);
    Char byte59 = 0;
    // The low four bits of this header byte choose the case: 2, 3 and 4 are handled below and any
    // other value gives 0.
    std::memcpy(&byte59, reinterpret_cast<const Char*>(&item->header) + 59, 1);
    const Int a = Int(byte59 & 0x0F);
    if (a == 3 || a == 4) {
        // Measuring needs the item's font set in the shared layout; the saver puts the caller's
        // font back.
        ZOV::TextLayoutManager::StateSaver saver(layout);
        layout.setFontInfo(ItemTInfo(*item));
        float ascent = 0, descent = 0;
        layout.heightForCurrentFont(&ascent, &descent);
        // Case 4 goes up from the baseline by half the whole-number ascent: baseline 14 and ascent
        // 12.7 give 14 - 6 = 8.
        return a == 4 ? Int(e.baseline - RND_DIV(Long(std::trunc(ascent)), 2)) : Int(0);
    }
    if (a == 2) {
        // Case 2 takes the middle of the block: from 0 to 41 the height counts as 40 and gives 20.
        // A block no taller than a line uses half of line plus margins instead, so 12 with margins
        // of 4 and 4 gives 10.
        const Int h = Int(r.bottom - r.top - 1);
        if (h > e.lineHeight) return Int(h / 2);
        return Int((e.lineHeight + e.margins.top + e.margins.bottom) / 2);
    }
    return 0;
}

bool VDATE_NEW_TxtItem_TERect(Int lineHeight, Rect* r) {
    if (!r) return false;
    bool changed = false;
    // The side must exceed the line height, not just equal it: at 12, a width of 12 or less
    // becomes 13, growing to the right from a fixed left edge.
    if (r->right - r->left <= lineHeight) {
        r->right = Int(r->left + lineHeight + 1);
        changed = true;
    }
    if (r->bottom - r->top <= lineHeight) {
        r->bottom = Int(r->top + lineHeight + 1);
        changed = true;
    }
    return changed;
}

Rect FIT_NEW_TxtItem_TERect(ZOV::TextLayoutManager& layout, const rTxtItem* item, Rect r, cTE* editor) {
    rEInfo metrics;
    CALC_TXTBLK_EINFO(&metrics, layout, item);
    VDATE_NEW_TxtItem_TERect(metrics.lineHeight, &r);
    // The rectangle is set twice on purpose. The editor needs the final width before it can work
    // out the bottom, and then needs the bottom that came out.
    editor->TE_Set_TERect(r);
    r.bottom = editor->TE_Calc_TERect_Bottom();
    editor->TE_Set_TERect(r);
    return r;
}

void RESET_TxtItem_TE_TEInfo(ZOV::TextLayoutManager& layout, const rTxtItem* item, cTE* editor,
                             bool invalidate) {
    if (!editor || !item) return;
    // Invalidated before the change and again at the end, so that both the old and the new extent
    // are redrawn.
    if (invalidate) editor->invalidateEditor();
    rEInfo e;
    CALC_TXTBLK_EINFO(&e, layout, item);
    // These two have to be overwritten after the metrics are calculated, since that call fills the
    // whole record.
    e.entryKind = 0;
    e.maxChars = 0;
    const rTInfo attrs = ItemTInfo(*item);
    editor->TE_Reset_TEInfo(attrs, e, false, false);
    Rect r = editor->TE_TERect();
    // The minimum side here is measured against the font size. The editor's rectangle is set again
    // only if it had to grow.
    if (VDATE_NEW_TxtItem_TERect(attrs.size, &r)) editor->TE_Set_TERect(r);
    if (invalidate) editor->invalidateEditor();
}
