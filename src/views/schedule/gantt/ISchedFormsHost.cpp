/*
 * Keeps the installed forms host; setting another replaces it without deleting the first.
 */
#include "views/schedule/gantt/ISchedFormsHost.h"

namespace {
ISchedFormsHost* gSchedFormsHost = nullptr;
}  // namespace

void SchedFormsHost_Set(ISchedFormsHost* host) { gSchedFormsHost = host; }
ISchedFormsHost* SchedFormsHost_Get() { return gSchedFormsHost; }
