#include "views/calendar/bars/CalViewBarStacking.h"

#include <algorithm>

#include "core/geom/Geometry.h"

namespace {

bool CalViewBarStacking_Empty(Long top, Long left, Long bottom, Long right) {
    return left >= right || top >= bottom;
}

Int CalViewBarStacking_Clamp(Long v) { return Int(std::clamp<Long>(v, -MaxI, MaxI)); }

}  // namespace

// A grown box X moved down by d meets a placed box R when they overlap horizontally and
// R.top - X.bottom < d < R.bottom - X.top. Walking the placed boxes by ascending top walks those
// intervals by ascending lower end, so the first free offset is found in one pass: a move to
// the end of every interval that holds the current offset, until the next interval begins
// at or below it. Nothing above that offset is skipped that would have been free.
Long CalViewBarStacking::FreeOffset(const Box& bar, const Box& label) const {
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
        if (CalViewBarStacking_Empty(x.top, x.left, x.bottom, x.right)) continue;
        if (std::max(x.left, r.left) >= std::min(x.right, r.right)) continue;
        offset = std::max(offset, r.bottom - x.top);
    }
}

void CalViewBarStacking::Insert(const Rect& r) {
    const Box b{r.top, r.left, r.bottom, r.right};
    if (CalViewBarStacking_Empty(b.top, b.left, b.bottom, b.right)) return;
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
    Insert(bar.mBarRect);
    if (!milestone) {
        Insert(bar.mLabelRect);
        return;
    }
    Rect centre = bar.mBarRect;
    centre.left = centre.right = Int((centre.left + centre.right) / 2);
    Insert(cCalendarView::EnclosingMilestoneRect(centre, bar.mLabelRect));
}
