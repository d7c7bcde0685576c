#include "viewengine/host/IMouseTrackingHost.h"

namespace {
IMouseTrackingHost* gHost = nullptr;
}

void MouseTrackingHost_Set(IMouseTrackingHost* host) { gHost = host; }
IMouseTrackingHost* MouseTrackingHost_Get() { return gHost; }
