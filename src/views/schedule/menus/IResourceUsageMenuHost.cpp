/*
 * Keeps the installed menu host in one global pointer, null until set and never deleted here.
 */
#include "views/schedule/menus/IResourceUsageMenuHost.h"

namespace {
IResourceUsageMenuHost* gResourceUsageMenuHost = nullptr;
}  // namespace

void ResourceUsageMenuHost_Set(IResourceUsageMenuHost* host) { gResourceUsageMenuHost = host; }
IResourceUsageMenuHost* ResourceUsageMenuHost_Get() { return gResourceUsageMenuHost; }
