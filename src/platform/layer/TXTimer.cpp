/*
 * Turns the firings of one event-loop timer into events for a target or calls of OnTimerFire. The
 * platform timer is installed at construction with this object as its user data, and TimerProc
 * passes each firing with the current time to Entry, which drops it until Start has been called
 * and the first delay is over. The target's alive flag decides whether Entry may still send to it
 * and whether the handler may still be unregistered.
 */
#include "platform/layer/TXTimer.h"

#include <cstdio>

#include "platform/core/Backend.h"
#include "platform/layer/TEventHandler.h"

using namespace plat;

namespace {

const EventTypeSpec kTimerEvent = {FOUR_CC("Timr"), FOUR_CC("Fire")};
// A firing this close to the end of the first delay is not early: the clock's rounding.
constexpr double kSlack = 1e-6;

}  // namespace

double TXTime::Seconds() { return CurrentBackend().Now(); }

TXTimer::TXTimer(double period, double delay) : mDelay(delay), mPeriod(period), mCreated(TXTime::Seconds()) {
    MakeTimer();
}

TXTimer::~TXTimer() {
    if (mHandler && !mTargetAlive.expired()) mHandler->UnregisterForEvents(1, &kTimerEvent);
    if (mTimer) {
        SetEventLoopTimerNextFireTime(mTimer, kEventDurationForever);
        RemoveEventLoopTimer(mTimer);
    }
}

void TXTimer::MakeTimer() {
    if (!mTimer) InstallEventLoopTimer(mDelay, mPeriod, TimerProc, this, &mTimer);
}

void TXTimer::Start(bool) {
    mStarted = true;
    MakeTimer();
}

void TXTimer::UseCustomEventsToTargetWithHandler(EventTarget* target, TEventHandler* handler) {
    if (mHandler && !mTargetAlive.expired()) mHandler->UnregisterForEvents(1, &kTimerEvent);
    mTarget = target;
    mHandler = handler;
    mTargetAlive = target ? std::weak_ptr<bool>(target->AliveFlag()) : std::weak_ptr<bool>();
    if (handler) handler->RegisterForEvents(1, &kTimerEvent);
}

void TXTimer::TimerProc(EventLoopTimerRef, void* userData) {
    static_cast<TXTimer*>(userData)->Entry(TXTime::Seconds());
}

void TXTimer::Entry(double now) {
    // mBusy drops a firing that arrives while an earlier one is being handled, as when the
    // receiver runs a nested event loop.
    if (mBusy || !mStarted) return;
    mBusy = true;
    if (mDelay > 0) {
        // The delay counts from construction, not from Start: with a delay of 0.5 and creation at
        // 10.0, a firing at 10.4 is dropped and one at 10.5 passes.
        if (now - mCreated + kSlack < mDelay) {
            mBusy = false;
            return;
        }
        mDelay = 0;
    }
    mCurrentFire = now;
    if (mTarget) {
        // A target destroyed before its timer gets nothing more.
        auto alive = mTargetAlive.lock();
        if (alive && *alive) {
            EventHolder e(CreateEvent(kTimerEvent.eventClass, kTimerEvent.eventKind));
            e->Set(FOUR_CC("TmID"), FOUR_CC("magn"), mTimerID);
            SendEventToEventTarget(e.get(), mTarget);
        } else {
            mTarget = nullptr;
            mHandler = nullptr;
            // Keeps later firings, which now find a null mTarget, from falling through to
            // OnTimerFire.
            mTargetGone = true;
        }
    } else if (!mTargetGone) {
        OnTimerFire();
    }
    mLastFire = now;
    mBusy = false;
}

void TXTimer::OnTimerFire() { std::printf("Timer Err\n"); }
