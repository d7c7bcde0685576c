#include "platform/core/DesktopServices.h"

namespace plat {

namespace {
IDesktopServices* gDesktopServices = nullptr;
}

void DesktopServices_Set(IDesktopServices* services) { gDesktopServices = services; }
IDesktopServices* DesktopServices_Get() { return gDesktopServices; }

}  // namespace plat
