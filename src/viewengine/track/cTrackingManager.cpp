/*
 * Drives a drag from the points fed to trackToPoint: nothing happens until the starting condition
 * accepts a point, after which each point goes to updateTracking. finishTrackingOperation passes
 * the end on only if the drag really started. The one-dimensional manager turns the distance from
 * the start into a limited value that subclasses store, and the button manager follows whether the
 * pointer is over the button and runs its action on release.
 */
#include "viewengine/track/cTrackingManager.h"

#include <algorithm>
#include <cmath>

#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/draw/DrawingFunctionObject.h"
#include "graphics/helpers/GrLib.h"
#include "viewengine/view/cUtil.h"

namespace ZOV {

// Takes ownership of the condition, which the destructor deletes; a null one lets the first point
// start the drag.
cTrackingManager::cTrackingManager(Point start, StartingCondition* condition)
    : mStart(start), mCondition(condition) {}

cTrackingManager::~cTrackingManager() { delete mCondition; }

bool cTrackingManager::shouldStartTracking(Point p) { return !mCondition || (*mCondition)(mStart, p); }

void cTrackingManager::trackToPoint(Point p) {
    if (mStarted) {
        updateTracking(p);
        return;
    }
    if (!shouldStartTracking(p)) return;
    // Set before startTracking, so a nested call would update rather than start twice. The
    // starting point is then also used for an update, so the movement that began the drag isn't
    // lost.
    mStarted = true;
    startTracking(p);
    updateTracking(p);
}

void cTrackingManager::finishTrackingOperation() {
    if (mStarted) finishTracking();
}

// The shared delta objects are created on first use and last until the program exits, so managers
// can refer to them without owning them.
const cTrackingManager::DeltaFunction& rightwardsDelta() {
    static const HorizontalDeltaFunction f(1.0);
    return f;
}
const cTrackingManager::DeltaFunction& downwardsDelta() {
    static const VerticalDeltaFunction f(1.0);
    return f;
}
const cTrackingManager::DeltaFunction& upwardsDelta() {
    // The negative factor makes upward movement positive: going from 100 to 90 counts as 10.
    static const VerticalDeltaFunction f(-1.0);
    return f;
}

bool DeltaToleranceStartingCondition::operator()(Point start, Point current) const {
    // Movement in either direction counts, and reaching the tolerance exactly is enough. Movement
    // across the measured axis adds nothing.
    return std::fabs(mDelta(start, current)) >= mTolerance;
}

cUnidimensionalTrackingManager::cUnidimensionalTrackingManager(Point start, double initial, double limit1,
                                                               double limit2, const DeltaFunction& delta)
    : cUnidimensionalTrackingManager(
          start, initial, limit1, limit2, delta,
          new DeltaToleranceStartingCondition(delta, DeltaToleranceStartingCondition::defaultTolerance)) {}

cUnidimensionalTrackingManager::cUnidimensionalTrackingManager(Point start, double initial, double limit1,
                                                               double limit2, const DeltaFunction& delta,
                                                               StartingCondition* condition)
    : cTrackingManager(start, condition), mInitial(initial), mMinimum(std::min(limit1, limit2)),
      mMaximum(std::max(limit1, limit2)), mDelta(delta) {}

void cUnidimensionalTrackingManager::updateTracking(Point p) {
    // Measured from the start rather than the last point, so overshoot doesn't build up. From 50
    // with a minimum of 10, going 60 back gives 10, and returning to 20 back gives 30.
    const double v = std::clamp(mInitial + mDelta(startPoint(), p), mMinimum, mMaximum);
    if (v == currentValue()) return;
    // Setting the value may end the drag and let go of the manager.
    retain();
    setCurrentValue(v);
    updateUI();
    release();
}

namespace {

// Reads the pressed state from the manager at drawing time, so invalidating the overlay is enough
// to show a change. The manager must outlive it.
class ButtonOverlay : public DrawingFunctionObject {
public:
    explicit ButtonOverlay(const cButtonTrackingManager& m) : mManager(m) {}
    void draw(DrawingContext& dc) const override {
        if (!mManager.isPressed()) return;
        const Rect& r = mManager.buttonRect();
        dc.resetBrushState();
        const Rectangle inner(float(r.left + 1), float(r.top + 1), float(r.right - 1), float(r.bottom - 1));
        dc.clipToRectangle(inner);
        dc.setLegacyColor(kHighlightFrameColor, 0.4f);
        dc.fillRectangle(inner);
        dc.setLineWidth(3);
        dc.strokeRectangle(inner);
    }

private:
    const cButtonTrackingManager& mManager;
};

bool PtInRect(Point p, const Rect& r) {
    // Right and bottom edges are excluded, so adjoining rectangles never both contain a point.
    return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom;
}

}  // namespace

cButtonTrackingManager::cButtonTrackingManager(const cUtil& view, const Rect& button, ButtonAction* action,
                                               Point start)
    : cTrackingManager(start), mView(view), mRect(button), mAction(action) {}

cButtonTrackingManager::~cButtonTrackingManager() { delete mAction; }

DrawingFunctionObject* cButtonTrackingManager::createOverlayDrawingFunction() const {
    return new ButtonOverlay(*this);
}

void cButtonTrackingManager::updateTracking(Point p) {
    const bool in = PtInRect(p, mRect);
    // Redraws only when the pointer crosses the button's edge, not on each movement.
    if (in == mPressed) return;
    mPressed = in;
    mView.host().invalidateTrackingOverlay();
}

void cButtonTrackingManager::finishTracking() {
    // Releasing outside the button cancels the press without running the action.
    if (!mPressed) return;
    if (mAction) mAction->executeAction();
    mView.invalidateRect(mRect);
}

}  // namespace ZOV
