/*
 * Holds one process-wide host pointer, null until it is set and never deleted here.
 */
#include "document/IResourceRowHost.h"

namespace {
IResourceRowHost* gResourceRowHost = nullptr;
}  // namespace

void ResourceRowHost_Set(IResourceRowHost* host) { gResourceRowHost = host; }
IResourceRowHost* ResourceRowHost_Get() { return gResourceRowHost; }
