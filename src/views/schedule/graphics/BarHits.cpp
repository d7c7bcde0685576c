/*
 * Answers what lies under a point or inside a rectangle for a laid-out bar, using the rectangles
 * that drawing uses. Point tests enlarge small pieces and return a code: 1 to 3 for start, body
 * and finish of the base component, 4 to 6 for the revised one, 7 to 9 for the actual one, 0 for a
 * miss. Components that lie on top are asked first. Rectangle tests take the pieces at their own
 * size and stop at the first one met. Labels have a separate test that places them again as for
 * drawing.
 */
#include "views/schedule/graphics/BarHits.h"

#include "core/geom/Geometry.h"
#include "core/text/cStr.h"
#include "views/schedule/graphics/BarGraphics.h"

namespace {

constexpr Int kLeast = 5;

Int AtLeast5(Int v) { return v < kLeast ? kLeast : v; }

// A hit square of side max(size, 5) centred on the marker's place; empty when x is absent.
Rect HitSquare(Int x, Int y, const rBarPoint& pt) {
    if (x == NilI) return NullRect;
    const Int side = AtLeast5(pt.size);
    Rect r;
    r.left = Int(x + pt.hOffset - side / 2);
    r.right = Int(r.left + side);
    r.top = Int(y - pt.vOffset - side / 2);
    r.bottom = Int(r.top + side);
    return r;
}

// An absent x leaves the null rectangle. A body of height 0, which is not drawn, can still be hit,
// because its height is raised to 5.
Rect HitBody(Int x1, Int x2, Int y, Int height) {
    Rect r;
    BAR_RECT(x1, x2, y, AtLeast5(height), &r);
    return r;
}

}  // namespace

// Builds hit areas for both markers and the body, adjusts them so that all three can be reached,
// then tests the point. The code is 1 for the start, 2 for the body, 3 for the finish.
bool ANALYZE_COMPONENTPARTDef(Point p, Int x1, Int x2, Int y, const rCOMPONENTPARTDef* part, Int* code,
                              Int milestone) {
    if (code) *code = 0;
    if (!part) return false;
    Rect f = HitSquare(x2, y, Part_FinishPoint(*part));
    Rect s = HitSquare(x1, y, Part_StartPoint(*part));
    Rect b = HitBody(x1, x2, y, Part_Body(*part).height);
    Int answer = 0;
    // A milestone is taken as a whole: its start square answers as the body, before any division
    // below.
    if (milestone != 0 && PT_IN_RECT(p, s)) {
        answer = 2;
    } else {
        const bool fEmpty = Empty_Rect(f), sEmpty = Empty_Rect(s);
        // Splits one square into start, body and finish, for a component with only one known end.
        // A square from 96 to 105 gives 96-99, 99-102 and 102-105; a remainder goes to the finish.
        // The square comes by value because it is s or f itself, both of which are overwritten
        // here.
        auto thirds = [&](const Rect whole) {
            const Int t = Int((whole.right - whole.left) / 3);
            s = whole;
            s.right = Int(whole.left + t);
            b = whole;
            b.left = Int(whole.left + t);
            b.right = Int(whole.left + 2 * t);
            b.top = Int(whole.top + 1);
            b.bottom = Int(whole.bottom - 1);
            f = whole;
            f.left = Int(whole.left + 2 * t);
        };
        if (fEmpty && !sEmpty) {
            thirds(s);
        } else if (sEmpty && !fEmpty) {
            // On a short bar the markers overlap and would cover the body, so they are cut back to
            // its edges. With x 100 and 103 and markers of 9, the body 100-104 is widened to
            // 99-105, leaving 96-99 for the start and 105-108 for the finish.
            thirds(f);
        } else if (!fEmpty && !sEmpty && SECT_RECT(s, f, nullptr)) {
            if (b.right - b.left <= 4) {
                b.left = Int(b.left - 1);
                b.right = Int(b.right + 1);
            }
            s.right = b.left;
            f.left = b.right;
        }
        // The markers come before the body because they lie over its ends.
        if (PT_IN_RECT(p, f))
            answer = 3;
        else if (PT_IN_RECT(p, s))
            answer = 1;
        else if (PT_IN_RECT(p, b))
            answer = 2;
    }
    if (code) *code = answer;
    return answer != 0;
}

// Tests in the reverse of the drawing order, so the component seen on top gives the answer: actual
// or progress, then revised, then base.
bool ANALYZE_GRAPH_BAR(Point p, rGraphBar* bar, Int* code, bool progressSelectable) {
    if (code) *code = 0;
    if (!bar) return false;
    const rBarStyleHeader h = BarStyle_Header(bar->style);
    const rCOMPONENTPARTDef* parts = bar->style.parts;
    const Int ms = h.milestone;
    Int c = 0;
    auto answer = [&](Int v) {
        if (code) *code = v;
        return true;
    };
    if (!IS_NilD(bar->percent)) {
        Int ax1, ax2, ay;
        if (Get_GraphBar_ActualComponent_Coords(bar, &ax1, &ax2, &ay)) {
            if (h.actualMode == 1 && ANALYZE_COMPONENTPARTDef(p, ax1, ax2, ay, &parts[2], &c, ms))
                return answer(Int(c + 6));
            // Progress painted inside a bar answers with its body alone; its ends fall through to
            // the component beneath. At 0 percent it has just a start, whose square is split in
            // thirds, so the middle third can still be picked up.
            if (h.actualMode == 2 && progressSelectable &&
                ANALYZE_COMPONENTPARTDef(p, ax1, ax2, ay, &parts[2], &c, ms) && c == 2)
                return answer(8);
        }
    }
    const Int ry = Int(bar->centreY - h.revisedOffset);
    if (h.revisedMode == 1 && (bar->flags & kGraphBar_RevisedShown) &&
        ANALYZE_COMPONENTPARTDef(p, bar->revStartX, bar->revFinishX, ry, &parts[1], &c, ms))
        return answer(Int(c + 3));
    if (h.revisedMode == 2) {
        // Both extensions are drawn with the finish marker, so its size and offsets serve the
        // revised start as well.
        const rBarPoint f = Part_FinishPoint(parts[1]);
        const Int height = Part_Body(parts[1]).height;
        if (bar->flags & kGraphBar_RevisedFinishDiffers) {
            if (PT_IN_RECT(p, HitSquare(bar->revFinishX, ry, f))) return answer(6);
            if (PT_IN_RECT(p, HitBody(bar->finishX, bar->revFinishX, ry, height))) return answer(5);
        }
        if (bar->flags & kGraphBar_RevisedStartDiffers) {
            if (PT_IN_RECT(p, HitSquare(bar->revStartX, ry, f)))
                return answer(ms != 0 && !progressSelectable ? 5 : 4);
            if (PT_IN_RECT(p, HitBody(bar->startX, bar->revStartX, ry, height))) return answer(5);
        }
    }
    if (ANALYZE_COMPONENTPARTDef(p, bar->startX, bar->finishX, bar->centreY, &parts[0], &c, ms))
        return answer(c);
    return false;
}

// True as soon as one drawn piece meets the rectangle; it need not lie inside. Sizes are not
// raised to 5 as they are for points.
bool COMPONENTPARTDef_IN_RECT(Int x1, Int x2, Int y, const rCOMPONENTPARTDef* part, Rect r) {
    if (!part) return false;
    Rect piece;
    const rBarPoint s = Part_StartPoint(*part), f = Part_FinishPoint(*part);
    if (x1 != NilI && BARPOINT_RECT(x1, y, s.size, s.hOffset, s.vOffset, &piece) &&
        SECT_RECT(piece, r, nullptr))
        return true;
    if (BAR_RECT(x1, x2, y, Part_Body(*part).height, &piece) && SECT_RECT(piece, r, nullptr)) return true;
    return x2 != NilI && BARPOINT_RECT(x2, y, f.size, f.hOffset, f.vOffset, &piece) &&
           SECT_RECT(piece, r, nullptr);
}

// Tests the base component, then the revised bar or the extensions, under the same flags that
// govern their drawing.
bool GRAPH_BAR_IN_RECT(rGraphBar* bar, Rect r) {
    if (!bar) return false;
    const rBarStyleHeader h = BarStyle_Header(bar->style);
    const rCOMPONENTPARTDef* parts = bar->style.parts;
    if (COMPONENTPARTDef_IN_RECT(bar->startX, bar->finishX, bar->centreY, &parts[0], r)) return true;
    const Int ry = Int(bar->centreY - h.revisedOffset);
    if (h.revisedMode == 1)
        return (bar->flags & kGraphBar_RevisedShown) &&
               COMPONENTPARTDef_IN_RECT(bar->revStartX, bar->revFinishX, ry, &parts[1], r);
    if (h.revisedMode == 2) {
        if ((bar->flags & kGraphBar_RevisedStartDiffers) &&
            COMPONENTPARTDef_IN_RECT(bar->startX, bar->revStartX, ry, &parts[1], r))
            return true;
        if ((bar->flags & kGraphBar_RevisedFinishDiffers) &&
            COMPONENTPARTDef_IN_RECT(bar->finishX, bar->revFinishX, ry, &parts[1], r))
            return true;
    }
    return false;
}

// On a hit, copies the whole cell and sets anchor to its folded number, so a cell anchored at 17
// reports 7 while the copy keeps 17. On a miss anchor is 0 and the cell is left untouched.
bool ANALYZE_GRAPH_BAR_DATACELL(ZOV::TextLayoutManager& layout, rGraphBar& bar, const Point& p,
                                rBarDataCell& cell, Int& anchor, LabelMode mode) {
    anchor = 0;
    const Int n = DataDisp_Count(bar.style);
    if (n <= 0) return false;
    if (!bar.labelText) bar.labelText = CON_DATA_CELL_STR;
    cStr text;
    // Runs from the last cell to the first, because later labels are drawn over earlier ones and
    // the topmost must win.
    for (Int i = n; i >= 1; --i) {
        const rBarDataCell* c = DataDisp_Cell(bar.style, i);
        if (c->anchor < 1 || c->anchor > 20) continue;
        text.Str_Cpy();
        bar.labelText(&bar, c, &text);
        Rect box, shadowBox;
        if (!GET_DATA_CELL_RECT(layout, &bar, c, &text, &box, &shadowBox, nullptr, nullptr, mode)) continue;
        // The shadow counts as part of the label.
        if (PT_IN_RECT(p, shadowBox)) {
            cell = *c;
            anchor = Int((c->anchor - 1) % 10 + 1);
            return true;
        }
    }
    return false;
}
