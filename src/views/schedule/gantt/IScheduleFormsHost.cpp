/*
 * Stores the schedule forms host for the process; callers must expect null before installation.
 */
#include "views/schedule/gantt/IScheduleFormsHost.h"

namespace {
IScheduleFormsHost* gScheduleFormsHost = nullptr;
}

void ScheduleFormsHost_Set(IScheduleFormsHost* host) { gScheduleFormsHost = host; }

IScheduleFormsHost* ScheduleFormsHost_Get() { return gScheduleFormsHost; }
