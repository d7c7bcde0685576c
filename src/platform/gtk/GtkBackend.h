// The desktop backend over GTK 3 on X11; its maker answers null when no display can be opened.
#pragma once

namespace plat {
class IBackend;
// Forces the X11 backend of GDK before it opens the display. The backend lives as long as the
// program; every call answers the same one.
IBackend* MakeGtkBackend();
// Puts the desktop's page-setup and print dialogs and its printers in place of the program's
// own, modal on the front document window; nothing until the backend is made.
void InstallGtkBackendPrinting();
}  // namespace plat

using plat::MakeGtkBackend;
