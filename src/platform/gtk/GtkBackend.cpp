#include "platform/gtk/GtkBackend.h"

namespace plat {
IBackend* MakeGtkBackend() { return nullptr; }
}  // namespace plat
