/*
 * Turns one laid-out bar into rectangles and into drawing calls. Positions come from the bar
 * record, modes and offsets from its unpacked style header; part 0 is the base component, part 1
 * the revised one, part 2 the actual one or the source of the progress fill. Two small rectangle
 * helpers feed the frame, the drawing and the selection overlay, so a change in their rounding
 * moves all three together. NilI marks an absent x and NilD an absent percentage, and both are
 * tested before arithmetic. Drawing writes marker colours and flags back into the bar, so the
 * order of the steps matters.
 */
#include "views/schedule/graphics/BarGraphics.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "core/geom/Geometry.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/cGeometry.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/overlay/SelectionOverlay.h"

namespace {

using ZOV::DrawingContext;
using ZOV::Rectangle;

bool Absent(Int v) { return v == NilI; }
// Truncates, so an odd extent puts its spare unit to the right of or below the centre: a height of
// 9 centred on 50 runs from 46 to 55.
Int Half(Int v) { return Int(v / 2); }
// Callers test both values for NilI first, because an absent x would be averaged like an ordinary
// number.
Int Mid(Int a, Int b) { return Int((a + b) / 2); }

// The first non-empty piece is copied instead of united, so whatever *into held before has no
// influence on the result. Callers start with *any false and read it afterwards to learn whether a
// piece was found.
void Unite(Rect* into, bool* any, const Rect& r) {
    if (Empty_Rect(r)) return;
    *into = *any ? ENCLOSING_RECT(*into, r) : r;
    *any = true;
}

// Progress width (x2 - x1) * percent / 100, truncated; NilI when an x is absent.
Int ProgressWidth(Int x1, Int x2, Double percent) {
    // NilI reaches DRAW_BAR as "no progress". A finish left of the start gives a negative width,
    // which DRAW_BAR skips as well.
    if (Absent(x1) || Absent(x2)) return NilI;
    return Int(std::trunc(Double(x2 - x1) * percent / 100.0));
}

// Unpacks the marker from its block, changes the fill and packs it again, so size, offsets and
// outline stay as they were. The block belongs to the bar's style, and the new fill lasts after
// the drawing.
void SetPartPoint(Char* block, Int pattern, const cZOVColor& colour) {
    rBarPoint p = BarPoint_From_Block(block);
    p.fillPattern = pattern;
    p.fillColor = colour;
    BarPoint_To_Block(p, block);
}

// The scratch heap block polygon markers are mapped in (the polygon calls read its block size):
// kept between calls and resized only when a polygon of another length comes, so that drawing
// the bars of one style allocates nothing.
char* ScratchPolygon(Long length) {
    // One block serves all calls: the caller must not dispose of it, and must be done with its
    // contents before the next call, which may resize or overwrite it.
    static char* scratch = nullptr;
    if (!scratch)
        scratch = NEW_HDL(length);
    else if (HDL_SIZE(scratch) != length)
        scratch = REALLOC_HDL(scratch, length);
    return scratch;
}

// The const_cast holds because DRAW_COMPONENTPARTDef writes to the part only when it gets both a
// percentage and a progress part, and here it gets neither. Passing either one on from here would
// need a second look at that.
void DrawPart(DrawingContext& ctx, Int x1, Int x2, Int y, const rCOMPONENTPARTDef& part) {
    DRAW_COMPONENTPARTDef(ctx, x1, x2, y, NilD, nullptr, const_cast<rCOMPONENTPARTDef*>(&part));
}

}  // namespace

// The x values may come in either order. With x1 = 30, x2 = 10, y = 50 and height 9 the result is
// left 10, right 31, top 46, bottom 55; the extra 1 on the right keeps a bar whose two x values
// are equal one unit wide.
bool BAR_RECT(Int x1, Int x2, Int y, Int height, Rect* r) {
    if (!r) return false;
    if (Absent(x1) || Absent(x2) || height == 0) {
        *r = NullRect;
        return false;
    }
    r->left = x1 < x2 ? x1 : x2;
    r->right = Int((x1 < x2 ? x2 : x1) + 1);
    r->top = Int(y - Half(height));
    r->bottom = Int(r->top + height);
    return true;
}

// A positive yOffset moves the marker up, since it is subtracted while xOffset is added. With x =
// 100, y = 50, size 8 and offsets 2 and 3 the square is left 98, right 106, top 43, bottom 51. A
// size of 0 still returns true, with a square of no width.
bool BARPOINT_RECT(Int x, Int y, Int size, Int xOffset, Int yOffset, Rect* r) {
    if (!r) return false;
    if (Absent(x)) {
        *r = NullRect;
        return false;
    }
    r->left = Int(x + xOffset - Half(size));
    r->right = Int(r->left + size);
    r->top = Int(y - yOffset - Half(size));
    r->bottom = Int(r->top + size);
    return true;
}

// Unites start marker, body and finish marker, and leaves out what has no x. A component with just
// one known end therefore still gets a rectangle from that end's marker, while one with neither
// end returns false.
bool COMPONENTPARTDef_FRAME_RECT(Int x1, Int x2, Int y, const rCOMPONENTPARTDef* part, Rect* r) {
    if (!r) return false;
    *r = NullRect;
    if (!part) return false;
    bool any = false;
    Rect piece;
    const rBarPoint s = Part_StartPoint(*part), f = Part_FinishPoint(*part);
    if (!Absent(x1) && BARPOINT_RECT(x1, y, s.size, s.hOffset, s.vOffset, &piece)) Unite(r, &any, piece);
    if (BAR_RECT(x1, x2, y, Part_Body(*part).height, &piece)) Unite(r, &any, piece);
    if (!Absent(x2) && BARPOINT_RECT(x2, y, f.size, f.hOffset, f.vOffset, &piece)) Unite(r, &any, piece);
    return any;
}

// Follows the choices DRAW_GRAPH_BAR makes about which components appear, so the two must be
// changed together. Labels and the frame margin are not included; BAR_ENCL_RECT adds those.
bool BAR_FRAME_RECT(rGraphBar* bar, Rect* r) {
    if (!r) return false;
    *r = NullRect;
    if (!bar) return false;
    const rBarStyleHeader h = BarStyle_Header(bar->style);
    const rCOMPONENTPARTDef* parts = bar->style.parts;
    bool any = false;
    Rect piece;
    // DRAW_GRAPH_BAR draws components in these two modes alone, so another mode has nothing to
    // enclose.
    if (h.revisedMode != 1 && h.revisedMode != 2) return false;
    if (COMPONENTPARTDef_FRAME_RECT(bar->startX, bar->finishX, bar->centreY, &parts[0], &piece))
        Unite(r, &any, piece);
    const Int ry = Int(bar->centreY - h.revisedOffset);
    if (h.revisedMode == 1) {
        if ((bar->flags & kGraphBar_RevisedShown) &&
            COMPONENTPARTDef_FRAME_RECT(bar->revStartX, bar->revFinishX, ry, &parts[1], &piece))
            Unite(r, &any, piece);
    } else {
        // In this mode the revised part is not a bar between the revised dates but an extension
        // from a base end to its revised place, for each end that differs. Both extensions carry
        // the finish marker, as DRAW_REVISED_BAR draws them, so the start marker of part 1 is not
        // looked at.
        const rBar body = Part_Body(parts[1]);
        const rBarPoint f = Part_FinishPoint(parts[1]);
        const struct {
            ULong bit;
            Int from, to;
        } ext[2] = {{kGraphBar_RevisedStartDiffers, bar->startX, bar->revStartX},
                    {kGraphBar_RevisedFinishDiffers, bar->finishX, bar->revFinishX}};
        for (const auto& e : ext) {
            if (!(bar->flags & e.bit)) continue;
            if (BAR_RECT(e.from, e.to, ry, body.height, &piece)) Unite(r, &any, piece);
            if (!Absent(e.to) && BARPOINT_RECT(e.to, ry, f.size, f.hOffset, f.vOffset, &piece))
                Unite(r, &any, piece);
        }
    }
    Int ax1, ax2, ay;
    // In actual mode 2 progress is a fill painted on another component's body, so a separate
    // rectangle is added for mode 1 only.
    if (h.actualMode == 1 && Get_GraphBar_ActualComponent_Coords(bar, &ax1, &ax2, &ay) &&
        COMPONENTPARTDef_FRAME_RECT(ax1, ax2, ay, &parts[2], &piece))
        Unite(r, &any, piece);
    return any;
}

// Picks the component that the percentage is measured on, then goes that share of its length from
// the start. From 100 to 180 at 25 percent the width is 20 and endX is 120. At 0 percent the
// result is still true, with startX set and endX absent, so callers must test endX for themselves.
bool Get_GraphBar_ActualComponent_Coords(rGraphBar* bar, Int* startX, Int* endX, Int* y) {
    *startX = *endX = *y = NilI;
    if (!bar || IS_NilD(bar->percent)) return false;
    const rBarStyleHeader h = BarStyle_Header(bar->style);
    const bool shown = (bar->flags & kGraphBar_RevisedShown) != 0;
    Int s = bar->startX, e = bar->finishX, yy;
    if (h.actualMode == 1) {
        // Each end is chosen by itself here: a bar with only its finish revised is measured from
        // the base start to the revised finish.
        if (h.revisedMode == 2) {
            s = (bar->flags & kGraphBar_RevisedStartDiffers) ? bar->revStartX : bar->startX;
            e = (bar->flags & kGraphBar_RevisedFinishDiffers) ? bar->revFinishX : bar->finishX;
        } else if (h.revisedMode == 1 && shown) {
            s = bar->revStartX;
            e = bar->revFinishX;
        }
        yy = Int(bar->centreY - h.actualOffset);
    } else if (h.revisedMode == 2) {
        // With revised mode 2 the progress is painted on the base component, so its y is the bar's
        // own centre.
        yy = bar->centreY;
    } else {
        if (h.revisedMode == 1 && shown) {
            s = bar->revStartX;
            e = bar->revFinishX;
        }
        yy = Int(bar->centreY - h.revisedOffset);
    }
    // Without a start there is nowhere to measure from. An absent finish is tolerated and just
    // leaves endX absent.
    if (Absent(s)) return false;
    const Int w = Absent(e) ? NilI : Int(std::trunc(Double(e - s) * bar->percent / 100.0));
    *startX = s;
    *endX = !Absent(w) && w > 0 ? Int(s + w) : NilI;
    *y = yy;
    return true;
}

// Gives the anchor point of labels 7 to 9: start, middle and end of the actual component. The
// middle needs both ends, so at 0 percent, where the end is absent, only anchor 7 can be placed.
bool Get_Actual_Cell_Coords(Int anchor, rGraphBar* bar, const rBarDataCell*, Int* x, Int* y) {
    *x = *y = NilI;
    Int s, e, yy;
    if (!Get_GraphBar_ActualComponent_Coords(bar, &s, &e, &yy)) return false;
    // Folds anchors 11 to 20 onto 1 to 10, so 17 is handled as 7.
    const Int a = Int((anchor - 1) % 10 + 1);
    if (a == 7)
        *x = s;
    else if (a == 8)
        *x = Absent(s) || Absent(e) ? NilI : Mid(s, e);
    else if (a == 9)
        *x = e;
    else
        return false;
    *y = yy;
    return !Absent(*x);
}

// Places the percentage label at the end of the progress, or at its start when the percentage is 0
// or absent.
bool Get_PercCompl_Cell_Coords(rGraphBar* bar, const rBarDataCell*, Int* x, Int* y) {
    *x = *y = NilI;
    if (!bar) return false;
    const Double kept = bar->percent;
    // The coordinate function refuses an absent percentage, so 0 stands in for the length of the
    // call. The bar is the caller's record: the kept value must go back before any return below
    // this point.
    if (IS_NilD(bar->percent)) bar->percent = 0;
    Int s, e, yy;
    const bool known = Get_GraphBar_ActualComponent_Coords(bar, &s, &e, &yy);
    // Has to be read before the old value is restored; the choice between start and end depends on
    // the percentage that the coordinates were computed with.
    const Double used = bar->percent;
    bar->percent = kept;
    if (!known) return false;
    *x = used == 0 ? s : e;
    *y = yy;
    return !Absent(*x);
}

// The two sets of ten anchors are switched by mode and flag. With the flag set, anchors 1 to 10
// show in every mode and 11 to 20 in none. With it clear, the first ten are hidden in resource
// mode and the second ten in schedule mode.
bool DataCell_Anchor_Shown(Int anchor, LabelMode mode, const rBarStyleHeader& h) {
    if (anchor < 1 || anchor > 20) return false;
    const bool flag = (h.labelFlags & 1) != 0;
    if (anchor <= 10) return !(mode == kLabelMode_Resource && !flag);
    return !(mode == kLabelMode_Schedule || flag);
}

// Works in three steps: find the anchor point, measure the text in the cell's font, then build the
// box around it. The output rectangles are cleared first, so a false return leaves them null. The
// layout keeps the cell's font afterwards.
bool GET_DATA_CELL_RECT(ZOV::TextLayoutManager& layout, rGraphBar* bar, const rBarDataCell* cell,
                        const cStr* text, Rect* box, Rect* boxWithShadow, Int* baseline, Int* textInset,
                        LabelMode mode) {
    if (box) *box = NullRect;
    if (boxWithShadow) *boxWithShadow = NullRect;
    if (!bar || !cell || !box) return false;
    const rBarStyleHeader h = BarStyle_Header(bar->style);
    const Int anchor = cell->anchor;
    if (!DataCell_Anchor_Shown(anchor, mode, h)) return false;
    const Int a = Int((anchor - 1) % 10 + 1);
    const Int ry = Int(bar->centreY - h.revisedOffset);
    // x stays NilI unless the case below finds its place, and that alone decides whether the label
    // is placed; y is then either the bar's centre or that of the component labelled.
    Int x = NilI, y = bar->centreY;
    switch (a) {
    case 1:
        x = bar->startX;
        break;
    case 2:
        x = Absent(bar->startX) || Absent(bar->finishX) ? NilI : Mid(bar->startX, bar->finishX);
        break;
    case 3:
        x = bar->finishX;
        break;
    case 4:
        // The revised start and finish anchors depend on the "differs" bits, not on the "shown"
        // bit that anchor 5 tests. DRAW_BAR_DATA_CELLS sets these bits beforehand for a shown
        // revised bar.
        if (bar->flags & kGraphBar_RevisedStartDiffers) x = bar->revStartX, y = ry;
        break;
    case 5:
        if ((bar->flags & kGraphBar_RevisedShown) && !Absent(bar->revStartX) && !Absent(bar->revFinishX))
            x = Mid(bar->revStartX, bar->revFinishX), y = ry;
        break;
    case 6:
        if (bar->flags & kGraphBar_RevisedFinishDiffers) x = bar->revFinishX, y = ry;
        break;
    case 7:
    case 8:
    case 9:
        // The result can be ignored because a failure also leaves x absent, which the test after
        // the switch catches.
        Get_Actual_Cell_Coords(a, bar, cell, &x, &y);
        break;
    default:
        Get_PercCompl_Cell_Coords(bar, cell, &x, &y);
        break;
    }
    if (Absent(x)) return false;

    const rTInfo attrs = TInfo_From_Block(cell->textInfo);
    // Must come before the measuring, since the sizes depend on the font.
    layout.setFontInfo(attrs);
    float fw = 0, fh = 0, fa = 0, fd = 0;
    const cStr empty;
    layout.getStringLineMeasurements(text ? *text : empty, &fw, &fh, &fa, &fd);
    // Rounded up so that a fractional width or height still fits: 40.2 becomes 41.
    const Int w = Int(std::ceil(fw)), ht = Int(std::ceil(fh));
    // The offsets are read again as signed bytes, so a stored 250 means -6.
    const Int hOff = int8_t(cell->hOffset), vOff = int8_t(cell->vOffset);
    Int left;
    // 0 centres the text on x, 1 ends it there, and other values start it there. For x = 100,
    // width 41 and no offset, left is 80, 59 or 100.
    if (attrs.hAlign == 0)
        left = Int(x + hOff - Half(w));
    else if (attrs.hAlign == 1)
        left = Int(x + hOff - w);
    else
        left = Int(x + hOff);
    const Int top = Int(y - Half(ht) - vOff);
    const rItemBorder border = ItemBorder_From_Block(cell->border);
    // The margin goes on all four sides, with one more unit at the right and bottom: a text 40
    // wide with margin 2 gets a box 45 wide.
    const Int m = border.backMargin;
    box->top = Int(top - m);
    box->left = Int(left - m);
    box->bottom = Int(top + ht + 1 + m);
    box->right = Int(left + w + 1 + m);
    if (boxWithShadow) {
        *boxWithShadow = *box;
        // The shadow falls to the right and below, so top and left stay those of the box. The
        // extra unit is added even with a shadow size of 0.
        boxWithShadow->right = Int(box->right + border.shadowSize + 1);
        boxWithShadow->bottom = Int(box->bottom + border.shadowSize + 1);
    }
    // Baseline and inset are distances from the top and left of the box, not positions;
    // DRAW_BAR_DATA_CELLS adds the box's corner to them.
    if (baseline) *baseline = Int(m + Int(std::trunc(fa)));
    if (textInset) *textInset = Int(Half(Int(box->right - box->left)) - Half(w));
    return true;
}

// Returns the label's rectangle with its shadow. The cell number counts from 1 and is only read,
// though it comes through a pointer. If the bar has no label text function yet, the default one is
// stored in it and stays there.
bool GET_BAR_ENCL_DATA_CELL_RECT(ZOV::TextLayoutManager& layout, Int* cellNumber, rGraphBar* bar, Rect* r,
                                 LabelMode mode) {
    if (r) *r = NullRect;
    if (!bar || !cellNumber || !r) return false;
    const rBarDataCell* cell = DataDisp_Cell(bar->style, *cellNumber);
    if (!cell) return false;
    if (!bar->labelText) bar->labelText = CON_DATA_CELL_STR;
    cStr text;
    bar->labelText(bar, cell, &text);
    Rect box;
    return GET_DATA_CELL_RECT(layout, bar, cell, &text, &box, r, nullptr, nullptr, mode);
}

bool BAR_ENCL_RECT(ZOV::TextLayoutManager& layout, rGraphBar* bar, Rect* r, LabelMode mode) {
    if (!r) return false;
    // Without a component rectangle the labels are not looked at, and the bar as a whole has no
    // extent.
    if (!BAR_FRAME_RECT(bar, r)) return false;
    if (bar->flags & kGraphBar_Frame) {
        const Int m = GetFrameMargin(bar->style);
        // Negative insets enlarge the rectangle. This comes before the labels are added because
        // the drawn frame surrounds the components, not the labels.
        INSET_RECT(r, Int(-m), Int(-m));
    }
    const Int n = DataDisp_Count(bar->style);
    for (Int i = 1; i <= n; ++i) {
        Rect label;
        if (GET_BAR_ENCL_DATA_CELL_RECT(layout, &i, bar, &label, mode)) *r = ENCLOSING_RECT(*r, label);
    }
    return true;
}

void DRAW_BARPOINT(DrawingContext& ctx, Int x, Int y, Int shape, const char* data, Long offset, Long length,
                   const rBarPoint* point) {
    if (!point || point->size == 0 || Absent(x)) return;
    Rect sq;
    BARPOINT_RECT(x, y, point->size, point->hOffset, point->vOffset, &sq);
    // Tested before the state is saved, so a marker outside the drawing area costs no state
    // change.
    if (!ctx.rectangleIntersectsCurrentDrawingArea(Rectangle(sq))) return;
    if (shape < 1 || shape > 7) return;
    // Restores the context when the function is left, including by the returns inside the switch.
    ZOV::TextLayoutManager::StateSaver saver(ctx);
    ctx.resetBrushState();
    const bool fill = point->fillPattern != 0, stroke = point->lineWidth > 0;
    // Fill and outline both take their colour through the same call, so each of these must run
    // directly before its own drawing call; setting both up front would paint the fill in the line
    // colour.
    auto setFill = [&] {
        ctx.setLegacyColor(point->fillColor, 1.0f);
        ctx.setFillLegacyPattern(point->fillPattern);
    };
    auto setStroke = [&] {
        ctx.setLegacyColor(point->lineColor, 1.0f);
        // Line widths are stored in hundredths: 50 gives a line of 0.5.
        ctx.setLineWidth(float(point->lineWidth) / 100.0f);
    };
    switch (shape) {
    case kShape_Polygon:
    case kShape_Polygon5: {
        // A polygon: Int byte size, Rect bounds, then (v, h) pairs.
        if (!data || length < 10) return;
        // MAP_Poly moves the points in place, so it works on a copy; otherwise the style's own
        // polygon would be scaled again with each drawing.
        char* poly = ScratchPolygon(length);
        if (!poly) return;
        std::memcpy(poly, data + offset, size_t(length));
        const Rect bounds = GET_Poly_RECT(poly);
        Rect target = sq;
        // Leaves one unit at the right and bottom for the outline.
        if (stroke) {
            target.right = Int(target.right - 1);
            target.bottom = Int(target.bottom - 1);
        }
        const Rect fitted = PROPORTION_RECT(bounds, target, 1);
        MAP_Poly(poly, &bounds, &fitted);
        if (fill) {
            setFill();
            ctx.fillLegacyPolygon(poly);
        }
        if (stroke) {
            setStroke();
            ctx.strokeLegacyPolygon(poly);
        }
        break;
    }
    case kShape_Picture: {
        if (!data || length <= 0) return;
        // The picture calls read a heap block's size.
        char* picture = DATA_TO_HDL(data, offset, length);
        const Rect frame = GET_PICT_RECT(picture);
        // The block serves only to read the picture's frame. The image itself is drawn from the
        // style's data, so the block can go at once.
        DISP_HDL(picture);
        // A picture without a usable frame has no proportions to keep and fills the marker square.
        const Rect r = Empty_Rect(frame) ? sq : PROPORTION_RECT(frame, sq, 1);
        ctx.drawLegacyImageInRectangle(data + offset, ULong(length), Rectangle(r));
        if (stroke) {
            setStroke();
            ctx.strokeRectangle(Rectangle(r));
        }
        break;
    }
    case kShape_Rectangle:
        if (fill) setFill(), ctx.fillRectangle(Rectangle(sq));
        if (stroke) setStroke(), ctx.strokeRectangle(Rectangle(sq));
        break;
    case kShape_Ellipse:
        if (fill) setFill(), ctx.fillEllipseInRectangle(Rectangle(sq));
        if (stroke) setStroke(), ctx.strokeEllipseInRectangle(Rectangle(sq));
        break;
    // The half discs. Both slices begin at a quarter turn and go half a turn: the positive sweep
    // passes through pi, the left side, and the negative one through 0, the right side.
    default: {
        const ZOV::Point2D c(float(sq.left + sq.right) * 0.5f, float(sq.top + sq.bottom) * 0.5f);
        const float radius = float(sq.right - sq.left) * 0.5f;
        const float sweep = shape == kShape_LeftHalfDisc ? float(M_PI) : -float(M_PI);
        if (fill) setFill(), ctx.fillPieSlice(c, radius, float(M_PI / 2), sweep);
        if (stroke) setStroke(), ctx.strokePieSlice(c, radius, float(M_PI / 2), sweep);
        break;
    }
    }
}

// Paints fill, progress and outline in that order, so that the progress covers the fill and the
// outline stays visible on top. An absent x or a height of 0 draws nothing.
void DRAW_BAR(DrawingContext& ctx, Int x1, Int x2, Int y, Int progressWidth,
              const rCOMPONENTPARTDef* progressPart, const rBar* body) {
    if (!body) return;
    Rect r;
    if (!BAR_RECT(x1, x2, y, body->height, &r) || !ctx.rectangleIntersectsCurrentDrawingArea(Rectangle(r)))
        return;
    ZOV::TextLayoutManager::StateSaver saver(ctx);
    ctx.resetBrushState();
    if (body->fillPattern != 0) {
        ctx.setLegacyColor(body->fillColor, 1.0f);
        ctx.setFillLegacyPattern(body->fillPattern);
        ctx.fillRectangle(Rectangle(r));
    }
    if (progressPart && !Absent(progressWidth) && progressWidth > 0) {
        const rBar pb = Part_Body(*progressPart);
        if (pb.fillPattern > 0) {
            Rect p = r;
            // Progress is measured from the left edge and gets the same extra unit as the body:
            // for x 100 to 200 and width 25, the body spans 100 to 201 and the progress 100 to
            // 126.
            p.right = Int(p.left + progressWidth + 1);
            ctx.setLegacyColor(pb.fillColor, 1.0f);
            ctx.setFillLegacyPattern(pb.fillPattern);
            ctx.fillRectangle(Rectangle(p));
        }
    }
    if (body->lineWidth >= 1 && body->frameFlag != 0) {
        ctx.setLegacyColor(body->lineColor, 1.0f);
        ctx.setLineWidth(float(body->lineWidth) / 100.0f);
        ctx.strokeRectangle(Rectangle(r));
    }
}

// Draws the body and a finish marker at x2, without a start marker, because x1 lies on the base
// component. x2 may be left of x1. If x2 is absent, body and marker both drop out.
void DRAW_REVISED_BAR(DrawingContext& ctx, Int x1, Int x2, Int y, Int revisedOffset,
                      const rCOMPONENTPARTDef* part) {
    if (!part || Absent(x1)) return;
    const Int ry = Int(y - revisedOffset);
    const rBar body = Part_Body(*part);
    DRAW_BAR(ctx, x1, x2, ry, NilI, nullptr, &body);
    const rBarPoint f = Part_FinishPoint(*part);
    DRAW_BARPOINT(ctx, x2, ry, Part_ShapeKind(part->endShape), part->endData, part->endOffset, part->endSize,
                  &f);
}

// A vertical line from y up to y - length. With the revised offset as length it joins the base
// component's centre to the centre of the revised extension.
void DRAW_LEADER(DrawingContext& ctx, Int x, Int y, Int length, const rBar*) {
    ZOV::TextLayoutManager::StateSaver saver(ctx);
    ctx.resetBrushState();
    ctx.setLineWidth(0.5f);
    ctx.strokeLine(ZOV::Point2D(float(x), float(y - length)), ZOV::Point2D(float(x), float(y)));
}

// With a percentage and a progress part, the markers take on the progress fill: the start marker
// as soon as a percentage is known, even 0, the finish marker at exactly 100. These fills are
// written into the part.
void DRAW_COMPONENTPARTDef(DrawingContext& ctx, Int x1, Int x2, Int y, Double percent,
                           const rCOMPONENTPARTDef* progressPart, rCOMPONENTPARTDef* part) {
    if (!part) return;
    Int progress = NilI;
    if (!IS_NilD(percent) && progressPart) {
        progress = ProgressWidth(x1, x2, percent);
        const rBar pb = Part_Body(*progressPart);
        SetPartPoint(part->startAppearance, pb.fillPattern, pb.fillColor);
        if (percent == 100.0) SetPartPoint(part->endAppearance, pb.fillPattern, pb.fillColor);
    }
    const rBar body = Part_Body(*part);
    DRAW_BAR(ctx, x1, x2, y, progress, progressPart, &body);
    // Unpacked after the recolouring above, or the markers would be drawn with their old fill.
    // They come after the body so that they lie on top of it.
    const rBarPoint s = Part_StartPoint(*part), f = Part_FinishPoint(*part);
    DRAW_BARPOINT(ctx, x1, y, Part_ShapeKind(part->startShape), part->startData, part->startOffset,
                  part->startSize, &s);
    DRAW_BARPOINT(ctx, x2, y, Part_ShapeKind(part->endShape), part->endData, part->endOffset, part->endSize,
                  &f);
}

void DRAW_ACTUAL_BAR(DrawingContext& ctx, rGraphBar* bar) {
    Int s, e, y;
    if (!Get_GraphBar_ActualComponent_Coords(bar, &s, &e, &y)) return;
    rCOMPONENTPARTDef& actual = bar->style.parts[2];
    // Unfinished work gets no finish marker. The kind is cleared in the bar's own style, so it
    // stays cleared for later drawings of the same record.
    if (bar->percent < 100.0) actual.endShape = 0;
    DRAW_COMPONENTPARTDef(ctx, s, e, y, NilD, nullptr, &actual);
}

// Draws the components, then the labels, then the frame. Revised mode 1 shows the revised dates as
// a second bar, mode 2 as extensions with leader lines. Actual mode 1 draws progress as a
// component of its own, mode 2 as a fill on another one.
void DRAW_GRAPH_BAR(DrawingContext& ctx, rGraphBar* bar, LabelMode mode) {
    if (!bar) return;
    const rBarStyleHeader h = BarStyle_Header(bar->style);
    rCOMPONENTPARTDef* parts = bar->style.parts;
    const Int ry = Int(bar->centreY - h.revisedOffset);
    const bool shown = (bar->flags & kGraphBar_RevisedShown) != 0;
    if (h.revisedMode == 1) {
        if (h.actualMode == 2) {
            // The progress belongs to the revised bar when there is one; the base bar is then
            // drawn plain, and otherwise carries the progress itself.
            if (shown) {
                DrawPart(ctx, bar->startX, bar->finishX, bar->centreY, parts[0]);
                DRAW_COMPONENTPARTDef(ctx, bar->revStartX, bar->revFinishX, ry, bar->percent, &parts[2],
                                      &parts[1]);
            } else {
                DRAW_COMPONENTPARTDef(ctx, bar->startX, bar->finishX, bar->centreY, bar->percent, &parts[2],
                                      &parts[0]);
            }
        } else if (h.actualMode == 1) {
            DrawPart(ctx, bar->startX, bar->finishX, bar->centreY, parts[0]);
            if (shown) DrawPart(ctx, bar->revStartX, bar->revFinishX, ry, parts[1]);
            DRAW_ACTUAL_BAR(ctx, bar);
        }
    } else if (h.revisedMode == 2) {
        // Leaders come first so that bodies and markers paint over their ends.
        if (bar->flags & kGraphBar_RevisedStartDiffers)
            DRAW_LEADER(ctx, bar->startX, bar->centreY, h.revisedOffset, nullptr);
        if (bar->flags & kGraphBar_RevisedFinishDiffers)
            DRAW_LEADER(ctx, bar->finishX, bar->centreY, h.revisedOffset, nullptr);
        if (h.actualMode == 2)
            DRAW_COMPONENTPARTDef(ctx, bar->startX, bar->finishX, bar->centreY, bar->percent, &parts[2],
                                  &parts[0]);
        else if (h.actualMode == 1)
            DrawPart(ctx, bar->startX, bar->finishX, bar->centreY, parts[0]);
        const rBar ab = Part_Body(parts[2]);
        // The finish extension must be drawn before the start extension, because both use the
        // finish marker of part 1 and recolouring it lasts. At 40 percent the finish marker keeps
        // its own fill and the start marker takes the progress fill; in the other order the finish
        // would be recoloured too.
        if (bar->flags & kGraphBar_RevisedFinishDiffers) {
            if (bar->percent == 100.0 && h.actualMode == 2)
                SetPartPoint(parts[1].endAppearance, ab.fillPattern, ab.fillColor);
            DRAW_REVISED_BAR(ctx, bar->finishX, bar->revFinishX, bar->centreY, h.revisedOffset, &parts[1]);
        }
        if (bar->flags & kGraphBar_RevisedStartDiffers) {
            if (!IS_NilD(bar->percent) && h.actualMode == 2)
                SetPartPoint(parts[1].endAppearance, ab.fillPattern, ab.fillColor);
            DRAW_REVISED_BAR(ctx, bar->startX, bar->revStartX, bar->centreY, h.revisedOffset, &parts[1]);
        }
        // Last among the components, so the actual bar lies over the base bar and the extensions.
        if (h.actualMode == 1) DRAW_ACTUAL_BAR(ctx, bar);
    }
    if (DataDisp_Count(bar->style) > 0) DRAW_BAR_DATA_CELLS(ctx, bar, mode);
    Rect frame;
    if ((bar->flags & kGraphBar_Frame) && BAR_FRAME_RECT(bar, &frame)) {
        const Int m = GetFrameMargin(bar->style);
        INSET_RECT(&frame, Int(-m), Int(-m));
        ZOV::TextLayoutManager::StateSaver saver(ctx);
        ctx.resetBrushState();
        ctx.setLegacyColor(bar->style.color, 1.0f);
        ctx.setLineWidth(float(GetFrameLineWidth(bar->style)) / 100.0f);
        ctx.strokeRectangle(Rectangle(frame));
    }
}

void DRAW_BAR_DATA_CELLS(DrawingContext& ctx, rGraphBar* bar, LabelMode mode) {
    if (!bar) return;
    if (!bar->labelText) bar->labelText = CON_DATA_CELL_STR;
    // A shown revised bar has both of its ends labelled, and the anchors for them test these two
    // bits. They stay set in the bar after the return.
    if (bar->flags & kGraphBar_RevisedShown)
        bar->flags |= kGraphBar_RevisedStartDiffers | kGraphBar_RevisedFinishDiffers;
    const Int n = DataDisp_Count(bar->style);
    cStr text;
    for (Int i = 1; i <= n; ++i) {
        const rBarDataCell* cell = DataDisp_Cell(bar->style, i);
        // One string serves all cells, so it is reset before the next label is written into it.
        text.Str_Cpy();
        bar->labelText(bar, cell, &text);
        if (text.Str_Empty()) continue;
        Rect box, shadowBox;
        Int baseline = 0, inset = 0;
        // The context doubles as the text layout here, so labels are measured by the object that
        // draws them.
        if (!GET_DATA_CELL_RECT(ctx, bar, cell, &text, &box, &shadowBox, &baseline, &inset, mode)) continue;
        if (!ctx.rectangleIntersectsCurrentDrawingArea(Rectangle(shadowBox))) continue;
        const rItemBorder border = ItemBorder_From_Block(cell->border);
        const float radius = float(border.cornerRadius);
        if (border.shadowSize > 0) {
            ctx.resetBrushState();
            Rect s = box;
            OFFSET_RECT(&s, border.shadowSize, border.shadowSize);
            ctx.setLegacyColor(border.shadowColor, 1.0f);
            ctx.fillRoundedRectangle(Rectangle(s), radius);
            // The white box hides the part of the shadow behind the label; without it the shadow
            // would show through where the cell has no back colour.
            ctx.setLegacyColor(cZOVColor::white, 1.0f);
            ctx.fillRoundedRectangle(Rectangle(box), radius);
        }
        if (!border.backColor.IsNull()) {
            ctx.resetBrushState();
            ctx.setLegacyColor(border.backColor, 1.0f);
            ctx.fillRoundedRectangle(Rectangle(box), radius);
        }
        if (border.lineSize > 0) {
            ctx.resetBrushState();
            ctx.setLegacyColor(border.lineColor, 1.0f);
            ctx.setLineWidth(float(border.lineSize) / 100.0f);
            ctx.strokeRoundedRectangle(Rectangle(box), radius);
        }
        ctx.setFontInfo(TInfo_From_Block(cell->textInfo));
        ctx.drawStringLineAtCoordinates(text, float(box.left + inset), float(box.top + baseline));
    }
}

// Adds the body and those markers that have a kind and a size. When both x values are equal the
// start marker is left out and the finish marker stands for both.
void addRectanglesForCOMPONENTPARTDef(ZOV::cRectangleSet& set, Int x1, Int x2, Int y,
                                      const rCOMPONENTPARTDef& part) {
    Rect r;
    if (BAR_RECT(x1, x2, y, Part_Body(part).height, &r)) set.unionWithRectangle(Rectangle(r));
    const rBarPoint s = Part_StartPoint(part), f = Part_FinishPoint(part);
    if (part.startShape != 0 && x1 != x2 && BARPOINT_RECT(x1, y, s.size, s.hOffset, s.vOffset, &r) &&
        s.size > 0) {
        // The highlight takes markers one unit narrower than they are placed: a marker of size 8
        // at x 100 covers 96 to 103 instead of 96 to 104.
        r.right = Int(r.right - 1);
        set.unionWithRectangle(Rectangle(r));
    }
    if (part.endShape != 0 && BARPOINT_RECT(x2, y, f.size, f.hOffset, f.vOffset, &r) && f.size > 0) {
        r.right = Int(r.right - 1);
        set.unionWithRectangle(Rectangle(r));
    }
}

void drawSelectedBarOverlay(DrawingContext& ctx, const rGraphBar& bar, bool active) {
    const rBarStyleHeader h = BarStyle_Header(bar.style);
    const Int ry = Int(bar.centreY - h.revisedOffset);
    // Adopt takes over the reference that new created, so the set is released when the function
    // ends.
    auto set = ZOV::RetainPointer<ZOV::cRectangleSet>::Adopt(new ZOV::cRectangleSet);
    addRectanglesForCOMPONENTPARTDef(*set, bar.startX, bar.finishX, bar.centreY, bar.style.parts[0]);
    if (h.revisedMode == 1 && (bar.flags & kGraphBar_RevisedShown))
        addRectanglesForCOMPONENTPARTDef(*set, bar.revStartX, bar.revFinishX, ry, bar.style.parts[1]);
    // An extension is treated as a component from the base end to the revised end. Both ends may
    // add their rectangles to the set.
    if (h.revisedMode == 2) {
        if (bar.flags & kGraphBar_RevisedStartDiffers)
            addRectanglesForCOMPONENTPARTDef(*set, bar.startX, bar.revStartX, ry, bar.style.parts[1]);
        if (bar.flags & kGraphBar_RevisedFinishDiffers)
            addRectanglesForCOMPONENTPARTDef(*set, bar.finishX, bar.revFinishX, ry, bar.style.parts[1]);
    }
    ZOV::drawSelectionArea(ctx, *set, active);
}
