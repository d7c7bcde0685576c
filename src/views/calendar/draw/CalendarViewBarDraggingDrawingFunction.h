// Paints the calendar bar being dragged in the host view's tracking overlay.
#pragma once

#include "graphics/draw/DrawingFunctionObject.h"

class cCalViewBar;

class CalendarViewBarDraggingDrawingFunction : public ZOV::DrawingFunctionObject {
public:
    // The bar is not owned and must outlive the drag.
    explicit CalendarViewBarDraggingDrawingFunction(const cCalViewBar* bar) : mBar(bar) {}
    ~CalendarViewBarDraggingDrawingFunction() override;
    void draw(ZOV::DrawingContext& context) const override;

    const cCalViewBar* mBar;
};
