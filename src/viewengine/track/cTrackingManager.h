// The manager of one mouse drag in a view, as far as the view base drives it: moving to a
// point, cancelling, finishing, and the overlay it may draw. The tracking managers fill these in.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

namespace ZOV {

class DrawingFunctionObject;

class cTrackingManager : public cObj {
public:
    virtual void trackToPoint(Point p);
    virtual bool shouldCancelTracking() const;
    virtual void setShouldCancelTracking(bool cancel);
    // Whether the drag got past its start tolerance.
    virtual bool didStartTracking() const;
    virtual void finishTrackingOperation();
    virtual bool doesOverlayDrawing() const;
    // A new drawing of the manager's overlay, owned by the caller.
    virtual DrawingFunctionObject* createOverlayDrawingFunction() const;

private:
    bool mShouldCancel = false;
};

}  // namespace ZOV
