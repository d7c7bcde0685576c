// What the floating tracking panel shows while a bar is dragged: the operation ("Move Scheduled
// Bar", "Drag Revised Finish", ...) and two titled values, the new start and finish of a moved
// bar, or the dragged end and the resulting duration. SHOW_TRK_WND, UPDATE_TRK_WND and
// HIDE_TRK_WND are the drags' way to the panel.
#pragma once

#include "viewengine/track/TrackWindowDataSource.h"
#include "views/schedule/editor/rItemTrackingData.h"

class cVPlnSRE;

class BarDragDataSource : public TrackWindowDataSource {
public:
    // component: 0 scheduled, 1 revised, 2 actual; operation: 0 the start, 1 the finish, 2 the bar.
    BarDragDataSource(const rBarTrackingData& data, Long durationUnit);

    // From the grabbed part: 1-3 scheduled, 4-6 revised, 7-9 actual start, body, finish.
    static Long ComponentForPart(Long part);
    static Long OperationForPart(Long part);

    void setTrackingData(const rBarTrackingData& data) { mData = data; }
    const rBarTrackingData& trackingData() const { return mData; }
    Long component() const { return mComponent; }
    Long operation() const { return mOperation; }
    Long durationUnit() const { return mDurationUnit; }

    int elementCount() const override { return 2; }
    int rowCount() const override { return 0; }
    int columnCount() const override { return 0; }
    void operationName(cStr& out) const override;
    void titleForElement(int i, cStr& out) const override;
    void valueForElement(int i, cStr& out) const override;

private:
    // 0 start, 1 finish, 2 duration.
    int elementKind(int i) const;

    rBarTrackingData mData;
    Long mComponent = 0;
    Long mOperation = 2;
    Long mDurationUnit = 0;
};

// Opens the panel over a copy of the data, with the view's document's duration unit; hover boxes
// close first.
void SHOW_TRK_WND(const rBarTrackingData& data, cVPlnSRE* view);
// The panel's source takes the new data and the panel follows the pointer; nothing while no bar
// drag's panel is showing.
void UPDATE_TRK_WND(const rBarTrackingData& data);
void HIDE_TRK_WND();
