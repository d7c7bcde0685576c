#include "dialogs/InstallDialogsHosts.h"

#include "consolidation/ConsolidationRun.h"
#include "dialogs/cScheduleDialogsDispatcher.h"
#include "dialogs/consolidation/cConsoliWrkCalDiff.h"
#include "dialogs/consolidation/cDefineConsolidation.h"
#include "shell/command/IConsolidationDialogHost.h"
#include "views/schedule/IScheduleDialogs.h"

namespace {
cScheduleDialogsDispatcher gDialogsScheduleDispatcher;
ConsoliWrkCalDiffDialog gDialogsCalendarDiffs;

class DefineConsolidationHost : public IConsolidationDialogHost {
public:
    void ShowDefineConsolidation(cVPlnDB& document) override { cDefineConsolidation::Show(&document); }
};
DefineConsolidationHost gDialogsDefineConsolidation;
}  // namespace

void InstallDialogsHosts() {
    // Replaces the views' logged stand-in: the dialogs built here answer for themselves.
    ScheduleDialogs_Set(&gDialogsScheduleDispatcher);
    // A consolidation run shows its calendar differences.
    if (ConsolidationRun* run = ConsolidationRun_Get()) run->setCalendarDiffsDialog(&gDialogsCalendarDiffs);
    ConsolidationDialogHost_Set(&gDialogsDefineConsolidation);
}

void UninstallDialogsHosts() {
    if (ScheduleDialogs_Get() == &gDialogsScheduleDispatcher) ScheduleDialogs_Set(nullptr);
    if (ConsolidationDialogHost_Get() == &gDialogsDefineConsolidation) ConsolidationDialogHost_Set(nullptr);
    if (ConsolidationRun* run = ConsolidationRun_Get()) run->setCalendarDiffsDialog(nullptr);
}
