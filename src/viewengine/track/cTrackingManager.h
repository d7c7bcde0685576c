// The manager of one mouse drag in a view: the view feeds it every pointer position until the
// release and then asks it to finish. A manager acts only once its starting condition holds (by
// default a 3-pixel move along its axis), so a click that does not move changes nothing.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cUtil;

namespace ZOV {

class DrawingFunctionObject;

class cTrackingManager : public cObj {
public:
    // How far the pointer went from one point to another along a manager's axis.
    class DeltaFunction {
    public:
        virtual ~DeltaFunction() = default;
        virtual double operator()(Point from, Point to) const = 0;
    };
    // Whether a drag from start has gone far enough to act.
    class StartingCondition {
    public:
        virtual ~StartingCondition() = default;
        virtual bool operator()(Point start, Point current) const = 0;
    };

    // The condition is owned; none starts tracking at the first update.
    explicit cTrackingManager(Point start = Point{0, 0}, StartingCondition* condition = nullptr);
    ~cTrackingManager() override;
    cTrackingManager(const cTrackingManager&) = delete;
    cTrackingManager& operator=(const cTrackingManager&) = delete;

    // The view drives a manager through these three.
    virtual void trackToPoint(Point p);
    virtual void finishTrackingOperation();
    virtual bool didStartTracking() const { return mStarted; }
    bool shouldCancelTracking() const { return mShouldCancel; }
    void setShouldCancelTracking(bool cancel) { mShouldCancel = cancel; }
    Point startPoint() const { return mStart; }

    virtual bool doesOverlayDrawing() const { return false; }
    // A new drawing of the manager's overlay, owned by the caller.
    virtual DrawingFunctionObject* createOverlayDrawingFunction() const { return nullptr; }
    virtual bool shouldStartTracking(Point p);
    virtual void startTracking(Point) {}
    virtual void updateTracking(Point) {}
    virtual void finishTracking() {}

private:
    Point mStart;
    StartingCondition* mCondition;
    bool mShouldCancel = false;
    // The update and finish steps: false while the initial ones run.
    bool mStarted = false;
};

class ScaledDeltaFunction : public cTrackingManager::DeltaFunction {
public:
    explicit ScaledDeltaFunction(double scale) : mScale(scale) {}
    double operator()(Point from, Point to) const override { return rawDelta(from, to) * mScale; }
    virtual double rawDelta(Point from, Point to) const = 0;

private:
    double mScale;
};
class HorizontalDeltaFunction : public ScaledDeltaFunction {
public:
    using ScaledDeltaFunction::ScaledDeltaFunction;
    double rawDelta(Point from, Point to) const override { return double(to.h - from.h); }
};
class VerticalDeltaFunction : public ScaledDeltaFunction {
public:
    using ScaledDeltaFunction::ScaledDeltaFunction;
    double rawDelta(Point from, Point to) const override { return double(to.v - from.v); }
};
// Shared instances, made on first use.
const cTrackingManager::DeltaFunction& rightwardsDelta();
const cTrackingManager::DeltaFunction& downwardsDelta();
const cTrackingManager::DeltaFunction& upwardsDelta();

class DeltaToleranceStartingCondition : public cTrackingManager::StartingCondition {
public:
    static constexpr double defaultTolerance = 3.0;
    DeltaToleranceStartingCondition(const cTrackingManager::DeltaFunction& delta, double tolerance)
        : mDelta(delta), mTolerance(tolerance) {}
    bool operator()(Point start, Point current) const override;

private:
    const cTrackingManager::DeltaFunction& mDelta;
    double mTolerance;
};

// Tracks one number: initial value plus the pointer's delta, clamped to the limits.
class cUnidimensionalTrackingManager : public cTrackingManager {
public:
    // Starts once the pointer moved the default tolerance along the delta's axis.
    cUnidimensionalTrackingManager(Point start, double initial, double limit1, double limit2,
                                   const DeltaFunction& delta);
    cUnidimensionalTrackingManager(Point start, double initial, double limit1, double limit2,
                                   const DeltaFunction& delta, StartingCondition* condition);
    void updateTracking(Point p) override;
    virtual double currentValue() const = 0;
    virtual void setCurrentValue(double v) = 0;
    virtual void updateUI() {}

    double initialValue() const { return mInitial; }
    double minimum() const { return mMinimum; }
    double maximum() const { return mMaximum; }

protected:
    double mInitial;
    double mMinimum;
    double mMaximum;
    const DeltaFunction& mDelta;
};

// A pressed drawn button: the action runs when the button is released over it.
class cButtonTrackingManager : public cTrackingManager {
public:
    class ButtonAction {
    public:
        virtual ~ButtonAction() = default;
        virtual void executeAction() = 0;
    };
    static constexpr Int kObjectType = 764;
    Int ObjectType() const override { return kObjectType; }
    // The action is owned.
    cButtonTrackingManager(const cUtil& view, const Rect& button, ButtonAction* action, Point start);
    ~cButtonTrackingManager() override;
    bool doesOverlayDrawing() const override { return true; }
    DrawingFunctionObject* createOverlayDrawingFunction() const override;
    void updateTracking(Point p) override;
    void finishTracking() override;
    bool isPressed() const { return mPressed; }
    const Rect& buttonRect() const { return mRect; }

private:
    const cUtil& mView;
    Rect mRect;
    bool mPressed = false;
    ButtonAction* mAction;
};

}  // namespace ZOV
