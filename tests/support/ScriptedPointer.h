// A scripted pointer for the views' tracking loops: each wait of a loop takes the next sample
// (a point in the view's coordinates, what happened, the modifier keys held), and the virtual
// clock advances by the sample's ticks. Installed as the mouse-tracking, input and clock hosts
// for its lifetime; when the script runs out the button counts as released where it last was.
#pragma once

#include <deque>

#include "core/platform/PlatformHosts.h"
#include "core/thread/TimeDuration.h"
#include "viewengine/host/IMouseTrackingHost.h"

class ScriptedPointer : public IMouseTrackingHost, public IInputHost, public IClockHost {
public:
    struct Sample {
        Point where{0, 0};
        MouseTrackingResult result = MouseTrackingResult::kMoved;
        KeyModifiers keys{};
        Long ticks = 1;  // how far the virtual clock moves on this sample
    };

    ScriptedPointer();
    ~ScriptedPointer() override;
    ScriptedPointer(const ScriptedPointer&) = delete;
    ScriptedPointer& operator=(const ScriptedPointer&) = delete;

    // Appends samples. A move is kMoved; rest is kTimedOut at the same place (the 1/3 s wait of
    // a pointer that does not move, 20 ticks); release ends the press there.
    ScriptedPointer& move(Int h, Int v, KeyModifiers keys = {});
    ScriptedPointer& rest(Int times = 1, KeyModifiers keys = {});
    ScriptedPointer& release(Int h, Int v, KeyModifiers keys = {});
    ScriptedPointer& cancel();
    // Moves in steps of at most 4 pixels from the last point (or from) to (h, v).
    ScriptedPointer& dragTo(Int h, Int v, KeyModifiers keys = {});
    // The press itself: where it starts and the keys held at the press.
    ScriptedPointer& press(Int h, Int v, KeyModifiers keys = {});
    void add(const Sample& s) { mSamples.push_back(s); }

    // The keys held as the loops read them now (the current sample's, else the press's).
    KeyModifiers keys() const { return mKeys; }
    void setKeys(KeyModifiers keys) { mKeys = keys; }
    int waits() const { return mWaits; }
    bool finished() const { return mSamples.empty(); }
    Point last() const { return mLast; }

    MouseTrackingResult TrackMouseLocation(double timeout, Point* global, Long* error) override;
    KeyModifiers CurrentEventModifiers() override { return mKeys; }
    bool IsKeyDown(Int keyCode) override;
    void MouseGlobal(Double* h, Double* v) override;
    Long Now() override { return Long(mTicks / 60); }
    Long Ticks() override { return mTicks; }

private:
    std::deque<Sample> mSamples;
    KeyModifiers mKeys{};
    Point mLast{0, 0};
    Long mTicks = 1000;
    int mWaits = 0;
    IMouseTrackingHost* mOldTracking = nullptr;
    IInputHost* mOldInput = nullptr;
    IClockHost* mOldClock = nullptr;
};

// Shorthands for the keys of a sample.
inline KeyModifiers ScriptedShift() {
    KeyModifiers k;
    k.shift = true;
    return k;
}
