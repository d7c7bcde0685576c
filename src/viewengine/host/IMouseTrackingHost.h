// Waiting for the next pointer movement while the button is held, for the views' older
// tracking loops. The platform installs it from its mouse tracking; without one every wait
// ends as if the button had been released.
#pragma once

#include "core/cTypes.h"

enum class MouseTrackingResult { kMoved, kReleased, kCancelled, kTimedOut };

class IMouseTrackingHost {
public:
    virtual ~IMouseTrackingHost() = default;
    // Waits at most timeout seconds, leaving the button's release in the queue; global is the
    // pointer when the wait ended and error a platform error code (0 none).
    virtual MouseTrackingResult TrackMouseLocation(double timeout, Point* global, Long* error) = 0;
};

// Not owned; null removes it.
void MouseTrackingHost_Set(IMouseTrackingHost* host);
IMouseTrackingHost* MouseTrackingHost_Get();
