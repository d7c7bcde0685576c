/*
 * Feeds scripted pointer samples to tracking loops through three host interfaces. The script
 * methods append to a queue, and TrackMouseLocation takes one sample per wait from its front,
 * storing the point, keys and ticks that the other queries then report. The destructor puts back
 * the hosts found at construction, so overlapping objects must be destroyed in reverse order.
 */
#include "support/ScriptedPointer.h"

#include <algorithm>
#include <cstdlib>

#include "core/platform/PlatformHosts.h"

ScriptedPointer::ScriptedPointer() {
    mOldTracking = MouseTrackingHost_Get();
    mOldInput = InputHost_Get();
    mOldClock = ClockHost_Get();
    MouseTrackingHost_Set(this);
    InputHost_Set(this);
    ClockHost_Set(this);
}

ScriptedPointer::~ScriptedPointer() {
    MouseTrackingHost_Set(mOldTracking);
    InputHost_Set(mOldInput);
    ClockHost_Set(mOldClock);
}

// Changes the current point and keys at once instead of queueing a sample, so it belongs before
// the moves. Point takes v first, then h.
ScriptedPointer& ScriptedPointer::press(Int h, Int v, KeyModifiers keys) {
    mLast = Point{v, h};
    mKeys = keys;
    return *this;
}

ScriptedPointer& ScriptedPointer::move(Int h, Int v, KeyModifiers keys) {
    mSamples.push_back(Sample{Point{v, h}, MouseTrackingResult::kMoved, keys, 1});
    return *this;
}

ScriptedPointer& ScriptedPointer::rest(Int times, KeyModifiers keys) {
    const Point at = mSamples.empty() ? mLast : mSamples.back().where;
    for (Int i = 0; i < times; ++i) mSamples.push_back(Sample{at, MouseTrackingResult::kTimedOut, keys, 20});
    return *this;
}

ScriptedPointer& ScriptedPointer::release(Int h, Int v, KeyModifiers keys) {
    mSamples.push_back(Sample{Point{v, h}, MouseTrackingResult::kReleased, keys, 1});
    return *this;
}

ScriptedPointer& ScriptedPointer::cancel() {
    const Point at = mSamples.empty() ? mLast : mSamples.back().where;
    // Uses the keys held at the time of this call, not those of the last queued sample.
    mSamples.push_back(Sample{at, MouseTrackingResult::kCancelled, mKeys, 1});
    return *this;
}

ScriptedPointer& ScriptedPointer::dragTo(Int h, Int v, KeyModifiers keys) {
    Point from = mSamples.empty() ? mLast : mSamples.back().where;
    // The longer axis divided by 4, rounded up, with at least one step. From 0 to 10 this gives 3
    // steps, at 3, 6 and 10; the last one lands exactly on the target.
    const Int steps = Int(std::max(1, (std::max(std::abs(h - from.h), std::abs(v - from.v)) + 3) / 4));
    for (Int i = 1; i <= steps; ++i)
        move(Int(from.h + (h - from.h) * i / steps), Int(from.v + (v - from.v) * i / steps), keys);
    return *this;
}

MouseTrackingResult ScriptedPointer::TrackMouseLocation(double, Point* global, Long* error) {
    ++mWaits;
    if (error) *error = 0;
    // An exhausted script leaves the clock and keys as they are. The timeout is ignored
    // throughout, so no call really waits.
    if (mSamples.empty()) {
        if (global) *global = mLast;
        return MouseTrackingResult::kReleased;
    }
    const Sample s = mSamples.front();
    mSamples.pop_front();
    mLast = s.where;
    mKeys = s.keys;
    mTicks += s.ticks;
    if (global) *global = s.where;
    return s.result;
}

bool ScriptedPointer::IsKeyDown(Int keyCode) {
    // These are the macOS virtual key codes of the left-hand modifiers; other keys read as up.
    switch (keyCode) {
    case 55:
        return mKeys.command;
    case 56:
        return mKeys.shift;
    case 57:
        return mKeys.capsLock;
    case 58:
        return mKeys.option;
    case 59:
        return mKeys.control;
    default:
        return false;
    }
}

void ScriptedPointer::MouseGlobal(Double* h, Double* v) {
    if (h) *h = mLast.h;
    if (v) *v = mLast.v;
}
