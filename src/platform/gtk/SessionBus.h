// The session bus as the desktop backend sees it.
#pragma once

namespace plat {
// Whether a session bus is there to connect to (its address is set, or the user's bus socket
// exists); never starts one.
bool HasSessionBusAddress();
}  // namespace plat
