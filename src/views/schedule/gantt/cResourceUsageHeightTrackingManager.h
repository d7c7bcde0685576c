// The drag of the resource-usage graph's top edge in the schedule view: the band grows as the
// edge goes up, from 55 to 2000 pixels. Not undoable.
#pragma once

#include "viewengine/track/cTrackingManager.h"

class cSchedSRE;

namespace ZOV {

class cResourceUsageHeightTrackingManager : public cUnidimensionalTrackingManager {
public:
    static constexpr Int kObjectType = 761;
    Int ObjectType() const override { return kObjectType; }
    static constexpr double kMinimumHeight = 55, kMaximumHeight = 2000;
    cResourceUsageHeightTrackingManager(cSchedSRE& view, Point start);
    double currentValue() const override;
    void setCurrentValue(double v) override;
    void updateUI() override;

private:
    cSchedSRE& mView;
};

}  // namespace ZOV
