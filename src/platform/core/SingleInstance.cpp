#include "platform/core/SingleInstance.h"

// Without the desktop backend there is no session bus: every start runs alone.
#ifndef VANTREL_HAVE_GTK

namespace plat {

bool HandToRunningInstance(const std::string&, const std::vector<AppleEvent>&, int*) { return false; }
bool ServeAsRunningInstance(const std::string&) { return false; }
void StopServingAsRunningInstance() {}

}  // namespace plat

#endif
