// The drop insertion mark shown while something is dragged over the grid: where a column, a
// scale line, a line or a summary row would be inserted.
#include <algorithm>

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "viewengine/grid/cSRE.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

namespace {

// Compares edges exactly, so a mark that shifts by even one unit counts as a new one.
bool SameRect(const Rect& a, const Rect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

}  // namespace

// Strokes a long stem with two short ticks at its start, turned by mHorizontal. Only the stem is
// held between the rectangle's ends; the ticks reach outside it, so the host has to repaint more
// than mRect.
void InsertionLocationDrawFunction::draw(ZOV::DrawingContext& dc) const {
    ZOV::TextLayoutManager::StateSaver state(dc);
    // The context keeps the colour it is given until its state is restored: not a temporary.
    dc.setColor(ZOV::cColor::black);
    dc.setLineWidth(3.0f);
    const float x = mRect.left, y = mRect.top;
    const auto line = [&](float x1, float y1, float x2, float y2) {
        dc.strokeLine(ZOV::Point2D(x1, y1), ZOV::Point2D(x2, y2));
    };
    if (mHorizontal) {
        const float w = float(mRect.right - mRect.left);
        // For a mark with left 10, top 50 and right 110, the stem runs from 15 to 108 at height
        // 54, and the ticks at 12 span 51 up to 42 and 57 down to 66.
        line(x + 5, y + 4, x + w - 2, y + 4);
        line(x + 2, y + 1, x + 2, y - 8);
        line(x + 2, y + 7, x + 2, y + 16);
    } else {
        const float h = float(mRect.bottom - mRect.top);
        line(x + 4, y + 5, x + 4, y + h - 2);
        line(x + 1, y + 2, x - 8, y + 2);
        line(x + 7, y + 2, x + 16, y + 2);
    }
}

// Reuses an insertion mark the view already tracks by changing it in place; otherwise it creates
// one. The view gets a raw pointer while the caller's unique_ptr keeps ownership, so the object
// must outlive its registration.
void DRAW_INSERTION_LOCATION(const Rect& mark, const Rect&, bool horizontal, IUtilViewHost& view,
                             std::unique_ptr<InsertionLocationDrawFunction>& owned) {
    auto* current = dynamic_cast<InsertionLocationDrawFunction*>(view.trackingDrawingFunction());
    if (current) {
        current->mRect = mark;
        current->mHorizontal = horizontal;
    } else {
        owned = std::make_unique<InsertionLocationDrawFunction>(horizontal, mark);
        view.setTrackingDrawingFunction(owned.get());
    }
    view.invalidateTrackingOverlay();
}

void cSRE::SRE_Enable_DropInsertionLocation(bool on, Int kind) {
    // Clearing comes first on switching off, since once mDropInsOn is false the draw method
    // returns early and could not replace the mark.
    if (!on && mDropMarkDrawn) SRE_Clear_DropInsertionLocation();
    mDropInsOn = on;
    mDropMarkKind = kind;
}

void cSRE::SRE_Clear_DropInsertionLocation() {
    // Detaches only if the host still tracks this grid's own mark, so a tracking function set by
    // someone else stays in place. The object itself is kept in mDropMark until the next one
    // replaces it.
    if (mDropMarkDrawn && mDropMark && host().trackingDrawingFunction() == mDropMark.get()) {
        host().setTrackingDrawingFunction(nullptr);
        host().invalidateTrackingOverlay();
    }
    mDropMarkDrawn = false;
}

// Turns the pointer position into pos, the item after which the drop would land, with 0 meaning
// before the first, then into a thin rectangle. A false result covers both an unusable kind and a
// mark that has not changed.
bool cSRE::SRE_Draw_DropInsertionLocation(Point pt) {
    const Int kind = mDropMarkKind;
    if (!mDropInsOn || (kind != 1 && kind != 3 && kind != 4 && kind != 5 && kind != 11)) return false;
    cSRpt& r = *mSRpt;
    Long pos = 0;
    Rect mark = NullRect;
    switch (kind) {
    case 1: {
        const Rect& h = mTopHdgsRect;
        Point p = pt;
        const bool leftOf = p.h < h.left;
        // The right edge is exclusive, hence the minus one. Clamping lets a pointer beyond either
        // side still resolve to an end column, while leftOf remembers that it began outside on the
        // left.
        p.h = std::clamp<Int>(p.h, h.left, Int(h.right - 1));
        Rect band{mTopHdgsRect.top, h.left, mBotHdgsRect.bottom, h.right};
        Long col = 0;
        if (SRE_Find_ColNum(p, band, &col)) {
            pos = leftOf ? col - 1 : col;
        } else if (p.h <= h.left) {
            pos = leftOf ? -1 : 0;
        } else if (p.h >= h.right - 1) {
            pos = mNumColumns;
        } else {
            const Long first = r.SRpt_First_Sched_ColNum();
            const Rect& sr = mSchedRect[1];
            if (first < 1 || Empty_Rect(sr)) return true;
            const Long after = r.SRpt_First_ColNum_After_Sched();
            // Over the schedule the nearer half decides. With first 4 and after 6, the left half
            // gives 3 and the right half gives 5.
            pos =
                p.h < (sr.left + sr.right) / 2 ? first - 1 : (after <= mNumColumns ? after - 1 : mNumColumns);
        }
        Int x = h.left;
        if (pos >= 1) {
            const Rect c = SRE_Cell_Rect(1, -1, 0, pos, 0, NullRect, false, false, false);
            x = c.right;
            const Int s = SRE_ColSectNum_From_ColNum(pos);
            // A column from an earlier section may extend under section 2, so the mark stops where
            // that section begins.
            if (s < 2 && mhView.sect[2].shown) x = std::min(x, mColSectRect[2].left);
            x = std::min(x, h.right);
            if (s == 0 && c.right == 0) x = std::max(mColSectRect[0].right, h.left);
        } else {
            const Rect c = SRE_Cell_Rect(1, -1, 0, 1, 0, NullRect, false, false, false);
            x = std::max(c.left, h.left);
        }
        // The mark is 4 wide and ends at x, but is pushed inside the headings. With h.left 100 and
        // x 100, 96 to 100 becomes 100 to 104.
        Int left = Int(x - 4), right = x;
        if (left < h.left) left = h.left, right = Int(h.left + 4);
        if (right > h.right) right = h.right, left = Int(h.right - 4);
        mark = Rect{mTopHdgsRect.top, left, mBotHdgsRect.bottom, right};
        break;
    }
    case 3:
    case 4: {
        const bool top = kind == 3;
        Long line = 0;
        const bool found =
            top ? SRE_Find_Top_Scale_LineNum(pt, NilI, &line) : SRE_Find_Bot_Scale_LineNum(pt, NilI, &line);
        if (found) {
            pos = line;
        } else {
            cScale* scale = top ? r.SRpt_Cur_Top_Scale() : r.SRpt_Cur_Bot_Scale();
            const bool gridSide = top ? pt.v >= mTopHdgsRect.bottom : pt.v < mBotHdgsRect.bottom;
            // Outside the scale lines, the side next to the grid gives 0 and the far side gives
            // the last line.
            pos = gridSide ? 0 : (scale ? scale->Scale_NumLines() : 0);
        }
        W_Bug("DROP LOC LNUM = ", pos);
        const Rect cell = SRE_Cell_Rect(kind, 1, 0, 0, pos < 1 ? 1 : pos, NullRect, false, false, false);
        if (Empty_Rect(cell)) return false;
        mark = cell;
        // Top scale lines count upward from the grid and bottom ones downward. So the mark goes
        // above the cell for a top line of 1 or more, or for bottom position 0, and along the
        // cell's lower edge otherwise.
        if (top == (pos >= 1)) {
            mark.bottom = cell.top;
            mark.top = Int(cell.top - 4);
        } else {
            mark.top = Int(cell.bottom - 4);
        }
        break;
    }
    case 5: {
        Long line = 0;
        if (SRE_Find_LineNum(pt, mContRect, &line)) {
            pos = line;
        } else if (pt.v <= mContRect.top) {
            pos = 0;
        } else if (pt.v >= mContRect.bottom) {
            pos = std::max(mvView.lines.lastLine, mvView.lines.lastDrawn);
        } else {
            return true;
        }
        if (pos >= 1) {
            const Rect row = SRE_Cell_Rect(5, 1, pos, 0, 0, NullRect, false, false, false);
            mark = Rect{Int(row.bottom - 4), mInnerRect.left, row.bottom, row.right};
        } else {
            // Position 0 has no row of its own, so the top edge of the first displayed row is
            // used, or of row 1 when firstLine is not set.
            const Long first = mvView.lines.firstLine > 0 ? mvView.lines.firstLine : 1;
            const Rect row = SRE_Cell_Rect(5, 1, first, 0, 0, NullRect, false, false, false);
            mark = Rect{Int(row.top - 4), mInnerRect.left, row.top, row.right};
        }
        break;
    }
    case 11: {
        cTimePeriodSummary* sum = r.SRpt_TimePerSum();
        if (!sum) return false;
        Long row = 0;
        if (sum->TimePerSum_Find_LineNum(pt, mTimePerSumRect, &row))
            pos = row;
        else
            pos = pt.v <= mTimePerSumRect.top ? 0 : sum->TimePerSum_Num_DisLines();
        W_Bug("DROP LOC LNUM = ", pos);
        const Rect cell = sum->TimePerSum_Cell_Rect(16, pos < 1 ? 1 : pos, 1, false);
        mark = pos >= 1 ? Rect{Int(cell.bottom - 4), mInnerRect.left, cell.bottom, cell.right}
                        : Rect{Int(cell.top - 4), mInnerRect.left, cell.top, cell.right};
        break;
    }
    default:
        return false;
    }
    const bool samePos = kind == 3 || kind == 4 || kind == 5 || kind == 11;
    const bool sameRect = kind == 1 || kind == 5;
    // Skips the repaint while the pointer moves within the same target. Columns are compared by
    // rectangle alone, scale and summary lines by position alone, and kind 5 by either.
    if (mDropMarkDrawn && ((samePos && pos == mDropMarkPos) || (sameRect && SameRect(mark, mDropMarkRect))))
        return false;
    // The old mark is detached before DRAW_INSERTION_LOCATION can replace the object in mDropMark;
    // otherwise the host could be left pointing at a destroyed one.
    if (mDropMarkDrawn) SRE_Clear_DropInsertionLocation();
    mDropMarkRect = mark;
    mDropMarkPos = pos;
    DRAW_INSERTION_LOCATION(mark, mark, kind != 1, host(), mDropMark);
    mDropMarkDrawn = true;
    return true;
}
