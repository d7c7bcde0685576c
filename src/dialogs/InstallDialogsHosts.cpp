#include "dialogs/InstallDialogsHosts.h"

#include "dialogs/cScheduleDialogsDispatcher.h"
#include "views/schedule/IScheduleDialogs.h"

namespace {
cScheduleDialogsDispatcher gDialogsScheduleDispatcher;
}  // namespace

void InstallDialogsHosts() {
    // Replaces the views' logged stand-in: the dialogs built here answer for themselves.
    ScheduleDialogs_Set(&gDialogsScheduleDispatcher);
}

void UninstallDialogsHosts() {
    if (ScheduleDialogs_Get() == &gDialogsScheduleDispatcher) ScheduleDialogs_Set(nullptr);
}
