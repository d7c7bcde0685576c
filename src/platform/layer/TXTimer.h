// The event-loop timer behind the application's heartbeat: after a first delay and then every
// period it either sends a 'Timr'/'Fire' event to a target or calls OnTimerFire. TXTime is its
// clock.
#pragma once

#include <memory>

#include "platform/core/EventLoop.h"

class TEventHandler;

namespace TXTime {
// Monotonic seconds of the platform clock (the virtual clock in tests).
double Seconds();
}  // namespace TXTime

class TXTimer {
public:
    TXTimer(double period, double delay);
    // Removes the custom event type from the handler and kills the platform timer.
    virtual ~TXTimer();
    TXTimer(const TXTimer&) = delete;
    TXTimer& operator=(const TXTimer&) = delete;

    // Until Start the timer fires but does nothing; the argument is not used.
    void Start(bool = true);
    // The firings become 'Timr'/'Fire' events sent to the target, whose handler gets the type.
    // The target's object is watched: once it is destroyed nothing more is sent.
    void UseCustomEventsToTargetWithHandler(plat::EventTarget* target, TEventHandler* handler);
    void Entry(double now);
    virtual void OnTimerFire();

    double LastFireTime() const { return mLastFire; }
    double CurrentFireTime() const { return mCurrentFire; }

private:
    static void TimerProc(plat::EventLoopTimerRef timer, void* userData);
    void MakeTimer();

    plat::EventLoopTimerRef mTimer = nullptr;
    plat::EventTarget* mTarget = nullptr;
    TEventHandler* mHandler = nullptr;
    std::weak_ptr<bool> mTargetAlive;
    double mDelay;
    double mPeriod;
    bool mBusy = false;
    bool mStarted = false;
    bool mTargetGone = false;
    double mCreated;
    double mLastFire = 0;
    double mCurrentFire = 0;
    ULong mTimerID = 0;
};
