/*
 * Draws the dragged bar through its view's DrawBar, called twice with opposite flags; without a
 * bar or view it draws nothing.
 */
#include "views/calendar/draw/CalendarViewBarDraggingDrawingFunction.h"

#include "views/calendar/bars/cCalViewBar.h"

CalendarViewBarDraggingDrawingFunction::~CalendarViewBarDraggingDrawingFunction() = default;

void CalendarViewBarDraggingDrawingFunction::draw(ZOV::DrawingContext& context) const {
    if (!mBar || !mBar->mView) return;
    mBar->mView->DrawBar(context, *mBar, true, false);
    mBar->mView->DrawBar(context, *mBar, false, true);
}
