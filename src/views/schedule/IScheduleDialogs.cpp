/*
 * Holds the installed dialog launcher and answers whether a dialog is built, so that commands can
 * be disabled. ScheduleDialog_Built sends each dialog to the host that serves it, and those
 * without a case of their own to the launcher. ScheduleDialog_Enable applies the answer to a
 * command's flag.
 */
#include "views/schedule/IScheduleDialogs.h"

#include "viewmodel/summary/ITimePerSumFormatHost.h"
#include "views/schedule/LoggedScheduleDialogs.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/gantt/IColumnFormatHost.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/IScheduleLinkFormsHost.h"

namespace {
IScheduleDialogs* gScheduleDialogs = nullptr;
}

void ScheduleDialogs_Set(IScheduleDialogs* dialogs) { gScheduleDialogs = dialogs; }

IScheduleDialogs* ScheduleDialogs_Get() { return gScheduleDialogs; }

IScheduleDialogs& ScheduleDialogs() {
    // Created on the first call and never stored in the pointer, so ScheduleDialogs_Get still
    // returns null when nothing is installed.
    static cLoggedScheduleDialogs cancelled;
    return gScheduleDialogs ? *gScheduleDialogs : cancelled;
}

bool ScheduleDialog_Built(eViewDialog dialog) {
    switch (dialog) {
    case eViewDialog::kFormatTimescale:
    case eViewDialog::kAdvancedSelection:
    case eViewDialog::kInsertColumn:
    case eViewDialog::kURLProperties: {
        const ISREDialogsHost* host = SREDialogsHost_Get();
        // A host that is not installed counts as a dialog not built.
        return host && host->Dialog_Built(dialog);
    }
    case eViewDialog::kActivityInfo:
    case eViewDialog::kFormatRow: {
        const IScheduleFormsHost* host = ScheduleFormsHost_Get();
        return host && host->Dialog_Built(dialog);
    }
    case eViewDialog::kFormatColumn: {
        const IColumnFormatHost* host = ColumnFormatHost_Get();
        return host && host->Dialog_Built(dialog);
    }
    case eViewDialog::kLeaderSetup:
    case eViewDialog::kLinkInfo: {
        const IScheduleLinkFormsHost* host = ScheduleLinkFormsHost_Get();
        return host && host->Dialog_Built(dialog);
    }
    // This host has one dialog, so an installed host has it.
    case eViewDialog::kFormatSummaryGraph:
        return TimePerSumFormatHost_Get() != nullptr;
    // The calendar and resource views ask their own launchers.
    case eViewDialog::kFormatCalendar:
    case eViewDialog::kCalendarPageOptions:
    case eViewDialog::kFormatResource:
        return false;
    default:
        // A new dialog kind served by another host needs its own case, or the launcher is asked
        // about it here.
        return ScheduleDialogs().Dialog_Built(dialog);
    }
}

void ScheduleDialog_Enable(eViewDialog dialog, bool& enabled) {
    // Only ever clears the flag: a command already disabled stays so, and its host is not asked.
    if (enabled && !ScheduleDialog_Built(dialog)) enabled = false;
}
