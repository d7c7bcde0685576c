#include "viewengine/menu/IContextMenuHost.h"

namespace {
IContextMenuHost* gHost = nullptr;
}

void ContextMenuHost_Set(IContextMenuHost* host) { gHost = host; }
IContextMenuHost* ContextMenuHost_Get() { return gHost; }
