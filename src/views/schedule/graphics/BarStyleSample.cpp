/*
 * Loads a bar style into a local graph bar, caps its scheduled part to the room given, lays it out
 * and draws it. Appearance blocks are decoded to records, changed and encoded back into the local
 * bar, so layout and drawing see the capped values. Greying decodes and rewrites the same blocks,
 * so it has to come after the caps are written.
 */
#include "views/schedule/graphics/BarStyleSample.h"

#include <algorithm>
#include <cstdlib>

#include "core/color/cZOVColor.h"
#include "document/cVPlnDB.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// A value whose magnitude exceeds the limit becomes the limit with the value's sign.
void PullWithin(Int& value, Int limit) {
    if (std::abs(value) > limit) value = value > 0 ? limit : Int(-limit);
}

void Grey(Char* block, bool point) {
    if (point) {
        rBarPoint p = BarPoint_From_Block(block);
        p.fillColor = cZOVColor::lightGray;
        p.lineColor = cZOVColor::darkGray;
        BarPoint_To_Block(p, block);
    } else {
        rBar b = Bar_From_Block(block);
        b.fillColor = cZOVColor::lightGray;
        b.lineColor = cZOVColor::darkGray;
        Bar_To_Block(b, block);
    }
}

}  // namespace

bool DRAW_BarStyle_Sample(ZOV::DrawingContext& ctx, cVPlnDB& document, UInt styleId, Rect r, Int maxHeight,
                          Int maxOffset, Int endDivisor, bool disabled) {
    // A rectangle under a pixel high has no room for a sample.
    if (maxHeight < 1 || r.right <= r.left) return false;
    // A negative limit would turn PullWithin round: with -3 an offset of 2 would become -3, and 0
    // would become 3.
    maxOffset = std::max<Int>(maxOffset, 0);
    rGraphBar bar;
    if (!document.VPlnDB_Get_BarStyle(styleId, &bar.style, true, false)) return false;
    rCOMPONENTPARTDef& scheduled = bar.style.parts[0];
    rBarPoint start = BarPoint_From_Block(scheduled.startAppearance);
    rBar body = Bar_From_Block(scheduled.bodyAppearance);
    rBarPoint end = BarPoint_From_Block(scheduled.endAppearance);
    // The caps only shrink: at maxHeight 9 a size of 15 becomes 9, while 7 stays 7.
    start.size = std::min(start.size, maxHeight);
    body.height = std::min(body.height, maxHeight);
    end.size = std::min(end.size, maxHeight);
    for (Int* offset : {&start.hOffset, &start.vOffset, &end.hOffset, &end.vOffset})
        PullWithin(*offset, maxOffset);
    BarPoint_To_Block(start, scheduled.startAppearance);
    Bar_To_Block(body, scheduled.bodyAppearance);
    BarPoint_To_Block(end, scheduled.endAppearance);
    if (disabled)
        for (rCOMPONENTPARTDef& part : bar.style.parts) {
            Grey(part.startAppearance, true);
            Grey(part.bodyAppearance, false);
            Grey(part.endAppearance, true);
        }
    // Kind 1 centres the bar vertically. The layout also empties the label list, so the label mode
    // passed below finds nothing to draw.
    GET_GraphBar_FOR_RECT(&bar, 1, r, endDivisor, NilD);
    DRAW_GRAPH_BAR(ctx, &bar, kLabelMode_All);
    return true;
}
