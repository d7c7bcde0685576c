#include "dialogs/InstallDialogsHosts.h"

#include "dialogs/cScheduleDialogsDispatcher.h"
#include "dialogs/cShellDialogsDispatcher.h"
#include "dialogs/cShowTipDispatcher.h"
#include "views/schedule/IScheduleDialogs.h"

namespace {
cScheduleDialogsDispatcher gDialogsScheduleDispatcher;
cShowTipDispatcher gDialogsShowTipDispatcher;
cShellDialogsDispatcher gDialogsShellDispatcher;
}  // namespace

void InstallDialogsHosts() {
    // Replaces the views' logged stand-in: the dialogs built here answer for themselves.
    ScheduleDialogs_Set(&gDialogsScheduleDispatcher);
    ShowTipHost_Set(&gDialogsShowTipDispatcher);
    ShellDialogsHost_Set(&gDialogsShellDispatcher);
}

void UninstallDialogsHosts() {
    if (ScheduleDialogs_Get() == &gDialogsScheduleDispatcher) ScheduleDialogs_Set(nullptr);
    if (ShowTipHost_Get() == &gDialogsShowTipDispatcher) ShowTipHost_Set(nullptr);
    if (ShellDialogsHost_Get() == &gDialogsShellDispatcher) ShellDialogsHost_Set(nullptr);
}
