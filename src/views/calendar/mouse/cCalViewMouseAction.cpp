/*
 * The bar's id is set after its construction, so a fresh result names no bar.
 */
#include "views/calendar/mouse/cCalViewMouseAction.h"

cCalViewMouseAction::cCalViewMouseAction(const cCalendarView* view) : mBar(view) { mBar.mBarID = 0; }

cCalViewMouseAction::~cCalViewMouseAction() = default;
