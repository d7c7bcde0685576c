/*
 * Keeps one process-wide, unowned pointer through which the menu code reaches the platform's host.
 */
#include "viewengine/menu/IContextMenuHost.h"

namespace {
IContextMenuHost* gContextMenuHost = nullptr;
}

void ContextMenuHost_Set(IContextMenuHost* host) { gContextMenuHost = host; }
IContextMenuHost* ContextMenuHost_Get() { return gContextMenuHost; }
