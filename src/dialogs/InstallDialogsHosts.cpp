#include "dialogs/InstallDialogsHosts.h"

#include "dialogs/cScheduleDialogsDispatcher.h"
#include "dialogs/cScheduleFormsDispatcher.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"

namespace {
cScheduleDialogsDispatcher gDialogsScheduleDispatcher;
cScheduleFormsDispatcher gDialogsFormsDispatcher;
}  // namespace

void InstallDialogsHosts() {
    // Replaces the views' logged stand-in: the dialogs built here answer for themselves.
    ScheduleDialogs_Set(&gDialogsScheduleDispatcher);
    ScheduleFormsHost_Set(&gDialogsFormsDispatcher);
}

void UninstallDialogsHosts() {
    if (ScheduleDialogs_Get() == &gDialogsScheduleDispatcher) ScheduleDialogs_Set(nullptr);
    if (ScheduleFormsHost_Get() == &gDialogsFormsDispatcher) ScheduleFormsHost_Set(nullptr);
}
