/*
 * Turns a pointer drag on a grid boundary into a new cell width or row height in the view's active
 * properties. The base manager gets the start point, the initial size, the limits and a delta
 * function; the two subclasses read and write one property each. updateUI then refreshes the view
 * from that property. The properties are looked up at each call, so a view without them reads as
 * size 0 and ignores writes.
 */
#include "views/calendar/mouse/CalendarLayoutTrackingManagers.h"

#include "viewmodel/calendar/cCalViewProp.h"
#include "views/calendar/view/cCalendarView.h"

namespace ZOV {

namespace {

double CalendarLayoutTracking_Width(const cCalendarView& view) {
    const cCalViewProp* p = view.mActiveProps;
    return p ? p->mColumnWidth : 0;
}

double CalendarLayoutTracking_Height(const cCalendarView& view) {
    const cCalViewProp* p = view.mActiveProps;
    return p ? p->mRowHeight : 0;
}

}  // namespace

cCalendarViewLayoutTrackingManager::cCalendarViewLayoutTrackingManager(cCalendarView& view, Point start,
                                                                       double initial,
                                                                       const DeltaFunction& delta)
    : cUnidimensionalTrackingManager(start, initial, kMinimumSize, kMaximumSize, delta), mView(view) {}

cCalViewProp* cCalendarViewLayoutTrackingManager::props() const { return mView.mActiveProps; }

void cCalendarViewLayoutTrackingManager::updateUI() {
    mView.CalViewUtil_VDate(true);
    mView.BuildBarTables();
}

// The initial size is read through the view argument because mView is not bound until the base
// constructor runs.
cCalendarDayWidthTrackingManager::cCalendarDayWidthTrackingManager(cCalendarView& view, Point start)
    : cCalendarViewLayoutTrackingManager(view, start, CalendarLayoutTracking_Width(view), rightwardsDelta()) {
}

double cCalendarDayWidthTrackingManager::currentValue() const { return CalendarLayoutTracking_Width(mView); }

void cCalendarDayWidthTrackingManager::setCurrentValue(double v) {
    // The cast drops the fraction: 123.9 is stored as 123.
    if (cCalViewProp* p = props()) p->SetColumnWidth(Int(v));
}

cCalendarDayHeightTrackingManager::cCalendarDayHeightTrackingManager(cCalendarView& view, Point start)
    : cCalendarViewLayoutTrackingManager(view, start, CalendarLayoutTracking_Height(view), downwardsDelta()) {
}

double cCalendarDayHeightTrackingManager::currentValue() const {
    return CalendarLayoutTracking_Height(mView);
}

void cCalendarDayHeightTrackingManager::setCurrentValue(double v) {
    if (cCalViewProp* p = props()) p->SetRowHeight(Int(v));
}

}  // namespace ZOV
