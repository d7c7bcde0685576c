// Text blocks and pictures on a timeline: their border (shadow, fill, frame), drawing, hit
// tests, mapping between frames, selection highlights and the edit metrics of a text block.
#pragma once

#include "views/schedule/graphics/GraphRecords.h"

struct rEInfo;

namespace ZOV {
class DrawingContext;
class Rectangle;
class TextLayoutManager;
}  // namespace ZOV

// Shadow and fill with corners of radius twice the border's corner value, then the frame when asked.
void DRAW_ITEM_BORDER(ZOV::DrawingContext& ctx, const Rect& r, bool withFrame, const rItemBorder& border);
void FRAME_ITEM_BORDER(ZOV::DrawingContext& ctx, const Rect& r, const rItemBorder& border);
void drawSelectedItemOverlay(ZOV::DrawingContext& ctx, const rSchdlItem& item, const ZOV::Rectangle& r,
                             bool active);

void DRAW_GRAPH_TXT(ZOV::DrawingContext& ctx, rGraphTxt* txt);
bool GRAPH_TXT_IN_RECT(rGraphTxt* txt, Rect r);
bool GRAPH_PICT_IN_RECT(rGraphPict* pict, Rect r);
// The grab handle hit (1 to handles), 0 for the inside; false outside.
bool ANALYZE_GRAPH_TXT(Point p, rGraphTxt* txt, Int handles, Int* part);
bool ANALYZE_GRAPH_PICT(Point p, rGraphPict* pict, Int handles, Int* part);
void drawSelectedTextBlockOverlay(ZOV::DrawingContext& ctx, const rGraphTxt& txt, bool active);
void drawSelectedPictureItemOverlay(ZOV::DrawingContext& ctx, const rGraphPict& pict, bool active);
void MAP_GRAPH_TXT(rGraphTxt* txt, const Rect& from, const Rect& to);
void MAP_GRAPH_PICT(rGraphPict* pict, Rect from, Rect to);
// Shadow and fill, the picture in the rectangle inset by the margin, then the frame on top. A
// kind that cannot be drawn yet (a bitmap, or a composite picture) leaves the content blank.
void DRAW_GRAPH_PICT(ZOV::DrawingContext& ctx, rGraphPict* pict, const Rect& clip, cDB* document);

void CALC_TXTBLK_EINFO(rEInfo* info, ZOV::TextLayoutManager& layout, const rTxtItem* item);
Int TXTBLK_TOP_GRID_OFFSET(ZOV::TextLayoutManager& layout, Rect r, const rTxtItem* item);
// A new text block at least one line big; true when the rectangle changed.
bool VDATE_NEW_TxtItem_TERect(Int lineHeight, Rect* r);
// Gives a new block's editor its rectangle: at least one line, then as tall as its text needs
// at its width. The rectangle it ends with.
Rect FIT_NEW_TxtItem_TERect(ZOV::TextLayoutManager& layout, const rTxtItem* item, Rect r, cTE* editor);
void RESET_TxtItem_TE_TEInfo(ZOV::TextLayoutManager& layout, const rTxtItem* item, cTE* editor,
                             bool invalidate);
