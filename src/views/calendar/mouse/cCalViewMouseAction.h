// What lies under a point of the calendar view: the action a click performs there, the cursor
// to show, and for a bar which bar and week row.
#pragma once

#include "core/date/rMoment.h"
#include "views/calendar/bars/cCalViewBar.h"

class cCalViewMouseAction {
public:
    // The bar is reset with id 0 and belongs to the analysing view.
    explicit cCalViewMouseAction(const cCalendarView* view = nullptr);
    virtual ~cCalViewMouseAction();

    // 0 when none was chosen.
    Int mCursor = 0;
    Int mAction = 0;
    cCalViewBar mBar;
    // Week row of the bar or new bar, or the row boundary index.
    Long mRow = NilL;
    rMoment mMoment;
    Long mBarID = 0;
};
