#include "dialogs/InstallDialogsHosts.h"

#include "dialogs/cScheduleDialogsDispatcher.h"
#include "dialogs/format/cDialogsControlGraphics.h"
#include "ui/control/IControlGraphicsHost.h"
#include "views/schedule/IScheduleDialogs.h"

namespace {
cScheduleDialogsDispatcher gDialogsScheduleDispatcher;
cDialogsControlGraphics gDialogsControlGraphics;
}  // namespace

void InstallDialogsHosts() {
    // Replaces the views' logged stand-in: the dialogs built here answer for themselves.
    ScheduleDialogs_Set(&gDialogsScheduleDispatcher);
    VADIZ::ControlGraphicsHost_Set(&gDialogsControlGraphics);
}

void UninstallDialogsHosts() {
    if (ScheduleDialogs_Get() == &gDialogsScheduleDispatcher) ScheduleDialogs_Set(nullptr);
    if (VADIZ::ControlGraphicsHost_Get() == &gDialogsControlGraphics) VADIZ::ControlGraphicsHost_Set(nullptr);
}
