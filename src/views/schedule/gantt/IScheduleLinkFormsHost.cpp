/*
 * Stores the link forms host as a borrowed pointer, so its installer keeps it alive.
 */
#include "views/schedule/gantt/IScheduleLinkFormsHost.h"

namespace {
IScheduleLinkFormsHost* gScheduleLinkFormsHost = nullptr;
}

void ScheduleLinkFormsHost_Set(IScheduleLinkFormsHost* host) { gScheduleLinkFormsHost = host; }

IScheduleLinkFormsHost* ScheduleLinkFormsHost_Get() { return gScheduleLinkFormsHost; }
