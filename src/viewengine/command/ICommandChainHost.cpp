/*
 * Holds the program's single host pointer, null until one is set.
 */
#include "viewengine/command/ICommandChainHost.h"

namespace {
ICommandChainHost* gHost = nullptr;
}

void CommandChainHost_Set(ICommandChainHost* host) { gHost = host; }
ICommandChainHost* CommandChainHost_Get() { return gHost; }
