// The drags of the calendar's column and week-row boundaries: the cell width (rightwards) or the
// row height (downwards) follows the pointer between 20 and 2000 pixels, written into the
// calendar's properties, and the calendar is laid out again with its bar tables. Not undoable.
#pragma once

#include "viewengine/track/cTrackingManager.h"

class cCalendarView;
class cCalViewProp;

namespace ZOV {

class cCalendarViewLayoutTrackingManager : public cUnidimensionalTrackingManager {
public:
    static constexpr double kMinimumSize = 20, kMaximumSize = 2000;
    cCalendarViewLayoutTrackingManager(cCalendarView& view, Point start, double initial,
                                       const DeltaFunction& delta);
    void updateUI() override;

protected:
    // The properties in force; null when the view has none.
    cCalViewProp* props() const;
    cCalendarView& mView;
};

class cCalendarDayWidthTrackingManager : public cCalendarViewLayoutTrackingManager {
public:
    static constexpr Int kObjectType = 751;
    Int ObjectType() const override { return kObjectType; }
    cCalendarDayWidthTrackingManager(cCalendarView& view, Point start);
    double currentValue() const override;
    void setCurrentValue(double v) override;
};

class cCalendarDayHeightTrackingManager : public cCalendarViewLayoutTrackingManager {
public:
    static constexpr Int kObjectType = 750;
    Int ObjectType() const override { return kObjectType; }
    cCalendarDayHeightTrackingManager(cCalendarView& view, Point start);
    double currentValue() const override;
    void setCurrentValue(double v) override;
};

}  // namespace ZOV
