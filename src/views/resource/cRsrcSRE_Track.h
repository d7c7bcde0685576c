// The drag of the boundary under a data line of a resource row: the data line takes the new
// height, from its minimum to 2000 pixels, and the row grows or shrinks by the same amount.
// Not undoable.
#pragma once

#include "viewengine/track/cTrackingManager.h"

class cRsrcData;
class cRsrcSRE;

namespace ZOV {

class cResourceDataLineHeightTrackingManager : public cUnidimensionalTrackingManager {
public:
    static constexpr Int kObjectType = 760;
    Int ObjectType() const override { return kObjectType; }
    static constexpr double kMaximumHeight = 2000;
    cResourceDataLineHeightTrackingManager(cRsrcData& row, Long line, Long dataLine, cRsrcSRE& view,
                                           Point start);
    double currentValue() const override;
    void setCurrentValue(double v) override;
    void updateUI() override;

private:
    cRsrcData& mRow;
    Long mLine;
    Long mDataID;
    cRsrcSRE& mView;
};

}  // namespace ZOV
