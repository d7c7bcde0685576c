#include "dialogs/InstallDialogsHosts.h"

#include "consolidation/ConsolidationRun.h"
#include "dialogs/cScheduleDialogsDispatcher.h"
#include "dialogs/consolidation/cConsoliWrkCalDiff.h"
#include "views/schedule/IScheduleDialogs.h"

namespace {
cScheduleDialogsDispatcher gDialogsScheduleDispatcher;
ConsoliWrkCalDiffDialog gDialogsCalendarDiffs;
}  // namespace

void InstallDialogsHosts() {
    // Replaces the views' logged stand-in: the dialogs built here answer for themselves.
    ScheduleDialogs_Set(&gDialogsScheduleDispatcher);
    // A consolidation run shows its calendar differences.
    if (ConsolidationRun* run = ConsolidationRun_Get()) run->setCalendarDiffsDialog(&gDialogsCalendarDiffs);
}

void UninstallDialogsHosts() {
    if (ScheduleDialogs_Get() == &gDialogsScheduleDispatcher) ScheduleDialogs_Set(nullptr);
}
