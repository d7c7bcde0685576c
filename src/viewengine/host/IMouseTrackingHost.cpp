/*
 * Keeps one program-wide tracking host pointer, null until a caller sets it.
 */
#include "viewengine/host/IMouseTrackingHost.h"

namespace {
IMouseTrackingHost* gMouseTrackingHost = nullptr;
}

void MouseTrackingHost_Set(IMouseTrackingHost* host) { gMouseTrackingHost = host; }
IMouseTrackingHost* MouseTrackingHost_Get() { return gMouseTrackingHost; }
