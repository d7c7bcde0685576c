/*
 * Creates a new drop target bound to this view on every call.
 */
#include "views/calendar/drop/cVPlnCalViewDropTarget.h"

#include "views/calendar/view/cCalendarView.h"

cVPlnCalViewDropTarget::~cVPlnCalViewDropTarget() = default;

cDropTarget* cCalendarView::VPlnCalViewUtil_Build_DropTarget() { return new cVPlnCalViewDropTarget(this); }
