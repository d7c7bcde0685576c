/*
 * Keeps one program-wide host pointer; the getter returns null until one is set.
 */
#include "viewengine/track/ITrackPanelHost.h"

namespace {
ITrackPanelHost* gTrackPanelHost = nullptr;
}

void TrackPanelHost_Set(ITrackPanelHost* host) { gTrackPanelHost = host; }
ITrackPanelHost* TrackPanelHost_Get() { return gTrackPanelHost; }
