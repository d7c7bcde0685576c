// The desktop backend over GTK 3 on X11; its maker answers null when no display can be opened.
#pragma once

namespace plat {
class IBackend;
// Forces the X11 backend of GDK before it opens the display. The backend lives as long as the
// program; every call answers the same one.
IBackend* MakeGtkBackend();
}  // namespace plat

using plat::MakeGtkBackend;
