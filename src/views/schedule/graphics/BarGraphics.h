// Bars turned into rectangles and pixels: bodies, end markers, progress, leader lines, labels,
// the optional frame and the selection highlight. Every view that shows bars calls these with a
// bar it has laid out; they read nothing of the document but the label texts, through the bar's
// own label text function. Several of them change the record they draw (marker colours, the
// actual finish kind, the revised flags): hand in a bar built for one drawing.
#pragma once

#include "views/schedule/graphics/GraphRecords.h"

namespace ZOV {
class DrawingContext;
class TextLayoutManager;
class cRectangleSet;
}  // namespace ZOV

// The body: from the smaller x to the larger x + 1, height centred on y; false and NullRect when
// an x is absent or the height is 0.
bool BAR_RECT(Int x1, Int x2, Int y, Int height, Rect* r);
// A marker square; false and NullRect when x is absent.
bool BARPOINT_RECT(Int x, Int y, Int size, Int xOffset, Int yOffset, Rect* r);
bool COMPONENTPARTDef_FRAME_RECT(Int x1, Int x2, Int y, const rCOMPONENTPARTDef* part, Rect* r);
bool BAR_FRAME_RECT(rGraphBar* bar, Rect* r);
bool BAR_ENCL_RECT(ZOV::TextLayoutManager& layout, rGraphBar* bar, Rect* r, LabelMode mode);
bool GET_BAR_ENCL_DATA_CELL_RECT(ZOV::TextLayoutManager& layout, Int* cellNumber, rGraphBar* bar, Rect* r,
                                 LabelMode mode);
// Where the actual component (or the progress) lies; false with all absent when the percentage is.
bool Get_GraphBar_ActualComponent_Coords(rGraphBar* bar, Int* startX, Int* endX, Int* y);
bool Get_Actual_Cell_Coords(Int anchor, rGraphBar* bar, const rBarDataCell* cell, Int* x, Int* y);
bool Get_PercCompl_Cell_Coords(rGraphBar* bar, const rBarDataCell* cell, Int* x, Int* y);
// Places one label; false when it is not placed. Only the box is required.
bool GET_DATA_CELL_RECT(ZOV::TextLayoutManager& layout, rGraphBar* bar, const rBarDataCell* cell,
                        const cStr* text, Rect* box, Rect* boxWithShadow, Int* baseline, Int* textInset,
                        LabelMode mode);

void DRAW_BARPOINT(ZOV::DrawingContext& ctx, Int x, Int y, Int shape, const char* data, Long offset,
                   Long length, const rBarPoint* point);
void DRAW_BAR(ZOV::DrawingContext& ctx, Int x1, Int x2, Int y, Int progressWidth,
              const rCOMPONENTPARTDef* progressPart, const rBar* body);
void DRAW_REVISED_BAR(ZOV::DrawingContext& ctx, Int x1, Int x2, Int y, Int revisedOffset,
                      const rCOMPONENTPARTDef* part);
void DRAW_LEADER(ZOV::DrawingContext& ctx, Int x, Int y, Int length, const rBar* unused);
void DRAW_ACTUAL_BAR(ZOV::DrawingContext& ctx, rGraphBar* bar);
void DRAW_COMPONENTPARTDef(ZOV::DrawingContext& ctx, Int x1, Int x2, Int y, Double percent,
                           const rCOMPONENTPARTDef* progressPart, rCOMPONENTPARTDef* part);
void DRAW_GRAPH_BAR(ZOV::DrawingContext& ctx, rGraphBar* bar, LabelMode mode);
void DRAW_BAR_DATA_CELLS(ZOV::DrawingContext& ctx, rGraphBar* bar, LabelMode mode);
void addRectanglesForCOMPONENTPARTDef(ZOV::cRectangleSet& set, Int x1, Int x2, Int y,
                                      const rCOMPONENTPARTDef& part);
void drawSelectedBarOverlay(ZOV::DrawingContext& ctx, const rGraphBar& bar, bool active);

// Whether a label of the anchor shows in the label mode (anchors outside 1 to 20 never do).
bool DataCell_Anchor_Shown(Int anchor, LabelMode mode, const rBarStyleHeader& header);
