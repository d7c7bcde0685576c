#include "dialogs/InstallDialogsHosts.h"

#include "core/clip/UScrap.h"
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
    // The bar styles editor's private scrap.
    UScrap::DeclareType(FOUR_CC("VPBS"), {"application/x-vantrel-vpbs"});
}

void UninstallDialogsHosts() {
    if (ScheduleDialogs_Get() == &gDialogsScheduleDispatcher) ScheduleDialogs_Set(nullptr);
    if (VADIZ::ControlGraphicsHost_Get() == &gDialogsControlGraphics) VADIZ::ControlGraphicsHost_Set(nullptr);
}
