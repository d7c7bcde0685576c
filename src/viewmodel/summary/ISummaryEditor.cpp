/*
 * Routes the summaries' requests to one installed host and supplies simple behaviour while none is
 * installed. The wrappers share the host pointer and look it up on each call, so a host can be
 * installed or removed between calls; whoever installs it keeps it alive until it is replaced.
 * Text drawing and attribute merging have fallbacks of their own here, while the rest answer with
 * a fixed value or do nothing.
 */
#include "viewmodel/summary/ISummaryEditor.h"

#include "core/text/cStr.h"
#include "graphics/draw/DrawingContext.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/text/rCellEInfo.h"

namespace {
ISummaryViewHost* sHost = nullptr;

// Alignments outside the drawing layer's three read as the nearest one.
ZOV::HorizontalAlignment HAlign(Int h) {
    return h < 0 ? ZOV::kAlignLeft : (h == 0 ? ZOV::kAlignCenter : ZOV::kAlignRight);
}
ZOV::VerticalAlignment VAlign(Char v) {
    return v == 1 ? ZOV::kAlignMiddle : (v == 2 ? ZOV::kAlignBottom : ZOV::kAlignTop);
}
}  // namespace

void SummaryViewHost_Set(ISummaryViewHost* host) { sHost = host; }
ISummaryViewHost* SummaryViewHost_Get() { return sHost; }

bool SumHost_ContextClick() { return sHost && sHost->CurEvent_Is_ContextClick(); }
bool SumHost_Blocks_Row_Resize() { return sHost && sHost->App_Blocks_Row_Resize(); }
bool SumHost_ENT_CUR_Util_SEL() { return !sHost || sHost->ENT_CUR_Util_SEL(); }
void SumHost_UNDO_CUR_Util_SEL() {
    if (sHost) sHost->UNDO_CUR_Util_SEL();
}

void SumHost_TE_Draw_TE_Text(ZOV::DrawingContext& dc, const rTInfo& attrs, const rCellEInfo& info,
                             const Rect& r, const Rect& clip, bool flag, const cStr& text) {
    if (sHost) {
        sHost->TE_Draw_TE_Text(dc, attrs, info, r, clip, flag, text);
        return;
    }
    // The clip and font set below are for this text alone, so the drawing state is saved first.
    ZOV::TextLayoutManager::StateSaver saved(dc);
    dc.clipToRectangle(ZOV::Rectangle(clip));
    dc.setFontInfo(attrs);
    dc.drawStringLineWithAlignment(text, ZOV::Rectangle(r), HAlign(attrs.hAlign), VAlign(attrs.vAlign));
}

bool SumHost_Compare_and_Set_TInfo(const rTInfo& change, rTInfo* target, cFontMap* map, Int mode) {
    if (!target) return false;
    if (sHost) return sHost->FontMgr_Compare_and_Set_TInfo(change, target, map, mode);
    // Every field the change sets replaces the target's; a new font moves one use in the map.
    const rTInfo empty = NIL_TInfo();
    rTInfo t = *target;
    // A font equal to the target's must not touch the counts. Going from font 3 to font 5 takes
    // one use from 3 and adds one to 5; ids of 0 or less are not counted.
    if (change.font != empty.font && change.font != t.font) {
        if (map) {
            if (t.font > 0) map->FontMap_Dec_ID(t.font);
            if (change.font > 0) map->FontMap_Inc_ID(change.font, map->FontMap_FontNum(change.font));
        }
        t.font = change.font;
    }
    if (change.size != empty.size) t.size = change.size;
    if (change.style != empty.style) t.style = change.style;
    if (change.hAlign != empty.hAlign) t.hAlign = change.hAlign;
    if (change.vAlign != empty.vAlign) t.vAlign = change.vAlign;
    if (!change.color.IsNull()) t.color = change.color;
    // Compared before the target is overwritten, since afterwards both would be equal.
    const bool changed = !EQUAL_TInfo(t, *target);
    *target = t;
    return changed;
}
