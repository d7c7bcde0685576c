// One running copy per user session: the first start owns the application id on the session
// bus and serves the start events of later starts; a later start hands its events to it and
// ends. Without a session bus (or without the desktop backend built) every start runs alone.
#pragma once

#include <string>
#include <vector>

#include "platform/core/AppleEvents.h"

namespace plat {

// Hands the start's events ('oapp' activates, 'odoc', 'pdoc') to the copy that owns the id;
// true when one took them, with the status it answered (0 for all but 'pdoc'). False, quietly,
// when no copy runs or there is no bus.
bool HandToRunningInstance(const std::string& appId, const std::vector<AppleEvent>& events, int* status);
// Owns the id and serves later starts: their events are processed by the installed application
// event handlers on the main thread ('rapp' for an activation). False when there is no bus or
// the id is owned already.
bool ServeAsRunningInstance(const std::string& appId);
// Gives the id up (the end of the run).
void StopServingAsRunningInstance();

}  // namespace plat
