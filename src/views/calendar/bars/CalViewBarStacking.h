// The stacking of the bars of one calendar week row: each bar, in the week's order, moves down
// just far enough that it and its label keep 3 pixels clear of every bar and label placed
// before it. A bar that would come to lie below the row's height limit is marked not shown
// and takes no further part.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "views/calendar/view/cCalendarView.h"

class CalViewBarStacking {
public:
    // Tops below this lie beyond the tallest week row (4000 pixels).
    static constexpr Long kMaxShownTop = 3999;
    static constexpr Long kClearance = 3;

    // Moves the bar's two rectangles down into place, or marks it not shown. A milestone's
    // label stands for the box that joins its symbol and its label.
    void Place(cCalendarView::rBarAreas& bar, bool milestone);

private:
    struct Box {
        Long top, left, bottom, right;
    };
    // The smallest downward move at which neither box meets a placed one.
    Long FreeOffset(const Box& bar, const Box& label) const;
    void Insert(const Rect& r);

    // The rectangles of the shown bars placed so far, by ascending top.
    std::vector<Box> mPlaced;
};
