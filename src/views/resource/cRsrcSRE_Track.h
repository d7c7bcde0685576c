// The drag of the boundary under a data line of a resource row: the data line takes the new
// height, from its minimum to 2000 pixels, and the row grows or shrinks by the same amount.
// Undoable: the heights before the drag come back, for every line the drag sized.
#pragma once

#include <vector>

#include "viewengine/track/cSRELayoutTrackingManager.h"

class cRsrcData;
class cRsrcSRE;

namespace ZOV {

class cResourceDataLineHeightTrackingManager : public cSRELayoutTrackingManager {
public:
    static constexpr Int kObjectType = 760;
    Int ObjectType() const override { return kObjectType; }
    static constexpr double kMaximumHeight = 2000;
    cResourceDataLineHeightTrackingManager(cRsrcData& row, Long line, Long dataLine, cRsrcSRE& view,
                                           Point start);
    double currentValue() const override;
    void setCurrentValue(double v) override;
    void updateUI() override;
    bool shouldLoadUndoCommand() override;

private:
    cRsrcData& mRow;
    Long mLine;
    Long mDataID;
    cRsrcSRE& mRsrcView;
    // The heights of the selected data lines when the drag began, in selection order.
    std::vector<Int> mSavedHeights;
};

}  // namespace ZOV
