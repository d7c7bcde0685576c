/*
 * Keeps one host pointer for the whole program; a later set replaces the earlier one.
 */
#include "viewmodel/vplan/IScheduleRowsHosts.h"

namespace {
IScheduleRowsCalViewHost* sScheduleRowsCalViewHost = nullptr;
}  // namespace

void ScheduleRowsCalViewHost_Set(IScheduleRowsCalViewHost* host) { sScheduleRowsCalViewHost = host; }
IScheduleRowsCalViewHost* ScheduleRowsCalViewHost_Get() { return sScheduleRowsCalViewHost; }
