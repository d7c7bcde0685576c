// The sample of one of a document's bar styles that the toolbar, the format bar and the bar-style
// pop-ups of dialogs show: the scheduled component only, its sizes and offsets held within the
// rectangle, no labels.
#pragma once

#include "core/cTypes.h"

class cVPlnDB;
namespace ZOV {
class DrawingContext;
}

// Draws style id of the document in r (QuickDraw order: top, left, bottom, right). Marker sizes
// and the body height are held at maxHeight, the markers' offsets within maxOffset either way;
// the sample is laid out with ends drawn in by a divisor of the width. Disabled draws every fill
// light grey and every line dark grey. False when the document has no such style or r has no room.
bool DRAW_BarStyle_Sample(ZOV::DrawingContext& ctx, cVPlnDB& document, UInt styleId, Rect r, Int maxHeight,
                          Int maxOffset, Int endDivisor, bool disabled);
// The odd number at or below n.
inline Int BarStyleSample_Odd(Long n) { return Int(n % 2 != 0 ? n : n - 1); }
