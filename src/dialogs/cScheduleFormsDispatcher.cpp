/*
 * Opens the activity information form and the row format dialog for a cSchedSRE; only the row
 * format request logs a view of another type, as it has no return value to report it.
 */
#include "dialogs/cScheduleFormsDispatcher.h"

#include "core/log/W_Bug.h"
#include "dialogs/format/cFormatRow.h"
#include "dialogs/view/cActivityInfo.h"
#include "views/schedule/gantt/cSchedSRE.h"

bool cScheduleFormsDispatcher::Dialog_Built(eViewDialog dialog) const {
    return dialog == eViewDialog::kActivityInfo || dialog == eViewDialog::kFormatRow;
}

bool cScheduleFormsDispatcher::ShowActivityInfo(cUtil& view, UInt activity, UInt bar1, UInt bar2, UInt bar3) {
    auto* schedule = dynamic_cast<cSchedSRE*>(&view);
    if (!schedule) return false;
    // The form is given 0 for a missing bar, so NilUI is translated: bars 7, NilUI, NilUI arrive
    // as 7, 0, 0.
    const auto none = [](UInt v) { return v == NilUI ? UInt(0) : v; };
    cActivityInfo::Show(schedule, activity, none(bar1), none(bar2), none(bar3));
    return true;
}

void cScheduleFormsDispatcher::ShowFormatRow(cUtil& view, Int tab) {
    auto* schedule = dynamic_cast<cSchedSRE*>(&view);
    if (!schedule) {
        W_Bug("cScheduleFormsDispatcher::ShowFormatRow: not a schedule view; tab", tab);
        return;
    }
    cFormatRow::Show(schedule, tab);
}
