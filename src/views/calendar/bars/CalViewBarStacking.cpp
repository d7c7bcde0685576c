#include "views/calendar/bars/CalViewBarStacking.h"

#include <algorithm>

#include "core/geom/Geometry.h"

namespace {

using Box = CalViewBarStacking::Box;

bool CalViewBarStacking_Empty(const Box& b) { return b.left >= b.right || b.top >= b.bottom; }

// Empty boxes lie inside every box: they meet nothing.
bool CalViewBarStacking_Inside(const Box& inner, const Box& outer) {
    return CalViewBarStacking_Empty(inner) || (inner.left >= outer.left && inner.right <= outer.right &&
                                               inner.top >= outer.top && inner.bottom <= outer.bottom);
}

Int CalViewBarStacking_Clamp(Long v) { return Int(std::clamp<Long>(v, -MaxI, MaxI)); }

}  // namespace

// A grown box X moved down by d meets a placed box R when they overlap horizontally and
// R.top - X.bottom < d < R.bottom - X.top. Walking the placed boxes by ascending top walks those
// intervals by ascending lower end, so the first free offset is found in one pass: a move to
// the end of every interval that holds the current offset, until the next interval begins
// at or below it. Nothing above that offset is skipped that would have been free.
// A box inside another one forbids only offsets that the outer one forbids already, so a label
// inside its bar is left out, here and among the placed boxes.
Long CalViewBarStacking::FreeOffset(const Box& bar, const Box& label) const {
    if (CalViewBarStacking_Inside(label, bar)) {
        Long offset = 0;
        for (const Box& r : mPlaced) {
            if (r.top - bar.bottom >= offset) break;
            if (std::max(bar.left, r.left) < std::min(bar.right, r.right))
                offset = std::max(offset, r.bottom - bar.top);
        }
        return offset;
    }
    const Box* mine[2] = {&bar, &label};
    size_t next[2] = {0, 0};
    Long offset = 0;
    auto lower = [&](int k) { return mPlaced[next[k]].top - mine[k]->bottom; };
    for (;;) {
        int k = -1;
        for (int j = 0; j < 2; ++j) {
            if (next[j] >= mPlaced.size()) continue;
            if (k < 0 || lower(j) < lower(k)) k = j;
        }
        if (k < 0 || lower(k) >= offset) return offset;
        const Box& x = *mine[k];
        const Box& r = mPlaced[next[k]++];
        if (CalViewBarStacking_Empty(x)) continue;
        if (std::max(x.left, r.left) >= std::min(x.right, r.right)) continue;
        offset = std::max(offset, r.bottom - x.top);
    }
}

void CalViewBarStacking::Insert(const Rect& r, const Rect* within) {
    const Box b{r.top, r.left, r.bottom, r.right};
    if (CalViewBarStacking_Empty(b)) return;
    if (within && CalViewBarStacking_Inside(b, Box{within->top, within->left, within->bottom, within->right}))
        return;
    const auto at = std::upper_bound(mPlaced.begin(), mPlaced.end(), b.top,
                                     [](Long top, const Box& p) { return top < p.top; });
    mPlaced.insert(at, b);
}

void CalViewBarStacking::Place(cCalendarView::rBarAreas& bar, bool milestone) {
    if (!bar.mShown) return;
    auto grown = [](const Rect& r) {
        return Box{Long(r.top) - kClearance, Long(r.left) - kClearance, Long(r.bottom) + kClearance,
                   Long(r.right) + kClearance};
    };
    const Long d = FreeOffset(grown(bar.mBarRect), grown(bar.mLabelRect));
    const Long barTop = bar.mBarRect.top + d;
    auto moved = [d](Rect& r) {
        r.top = CalViewBarStacking_Clamp(r.top + d);
        r.bottom = CalViewBarStacking_Clamp(r.bottom + d);
    };
    moved(bar.mBarRect);
    moved(bar.mLabelRect);
    if (barTop > kMaxShownTop) {
        bar.mShown = 0;
        return;
    }
    Insert(bar.mBarRect, nullptr);
    if (!milestone) {
        Insert(bar.mLabelRect, &bar.mBarRect);
        return;
    }
    Rect centre = bar.mBarRect;
    centre.left = centre.right = Int((centre.left + centre.right) / 2);
    Insert(cCalendarView::EnclosingMilestoneRect(centre, bar.mLabelRect), &bar.mBarRect);
}
