// The bar, form, definition, range, timeline-unit, sort and filter commands of the
// schedule-family editor.
#include "core/date/rMoment.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRange.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

// The starting answer for a command: no check mark, and available. It overwrites both flags, so
// callers that narrow enabled through ScheduleDialog_Enable have to do so afterwards.
void VPlnSREViewCmds_Enabled(bool& checked, bool& enabled) {
    checked = false;
    enabled = true;
}

// Sets the timeline's units; hours also take the working week and day of the project calendar.
void VPlnSREViewCmds_Set_Units(cVPlnSRE& view, Int units) {
    cVPlnSRpt* report = view.VPlnSRpt();
    // Units outside 1 to 6 are dropped here, so the callers below may pass their number on without
    // harm to the report.
    if (!report || units < 1 || units > 6) return;
    report->SRpt_Set_SchedUnits(units);
    // Only hours, units 1, depend on the working calendar. The units are set first, and without a
    // document they still change while the calendar step is left out.
    if (units == 1)
        if (cVPlnDB* db = view.utilDB())
            report->VPlnSRpt_VDate_WrkUnits_ForWorkCal(db->getProjectWorkCalendar(kThisFileGUID));
}

}  // namespace

// ---- Bars and forms ----

void cVPlnSRE::resetRevised(void*) { VPlnSRE_Reset_Bar_Dates(true, true); }
// Available once the selection holds at least one bar. The null second argument means that the
// count or list of bars is not asked for.
void cVPlnSRE::resetRevised(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = VPlnSRE_Min_Sel_Bars(1, nullptr);
}
void cVPlnSRE::resetActual(void*) { VPlnSRE_Reset_Bar_Dates(true, false); }
// Both resets act on the same selected bars, so this one borrows the rule of resetRevised. A
// change there changes both commands.
void cVPlnSRE::resetActual(bool& checked, bool& enabled, void* argument) const {
    resetRevised(checked, enabled, argument);
}

void cVPlnSRE::showActivityInformationForm(void*) { VPlnSRE_Show_Info_Form(); }

// ---- Definitions ----

void cVPlnSRE::defineLayouts(void*) {
    // A pending edit that cannot be ended stops the command, so the dialog never opens over a
    // half-entered value. The filter and sort definitions follow the same pattern.
    if (!VPlnSRE_End_Pending_Edit()) return;
    // The report is asked for only after the edit has ended. Without a layout table the command
    // does nothing.
    if (VPlnSRpt() && VPlnSRpt()->VPlnSRpt_LayoutTbl()) ScheduleDialogs().ShowLayoutSetup(*this);
}
void cVPlnSRE::defineLayouts(bool& checked, bool& enabled, void*) const {
    VPlnSREViewCmds_Enabled(checked, enabled);
    // The command starts as enabled, and the dialog host then has its say on the flag. The layout
    // table is not consulted here, only when the command runs.
    ScheduleDialog_Enable(eViewDialog::kLayoutSetup, enabled);
}

void cVPlnSRE::defineFilters(void*) {
    if (!VPlnSRE_End_Pending_Edit()) return;
    // Needs the filter table to exist, though it may be empty: an empty one still opens the
    // dialog, where the filters menu would list nothing.
    if (VPlnSRpt() && VPlnSRpt()->VPlnSRpt_FilterTbl()) ScheduleDialogs().ShowFilterSetup(*this);
}
void cVPlnSRE::defineFilters(bool& checked, bool& enabled, void*) const {
    VPlnSREViewCmds_Enabled(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kFilterSetup, enabled);
}

void cVPlnSRE::defineSorts(void*) {
    if (!VPlnSRE_End_Pending_Edit()) return;
    // The same guard for the sort table, tested after the edit has ended.
    if (VPlnSRpt() && VPlnSRpt()->VPlnSRpt_SortTbl()) ScheduleDialogs().ShowSortSetup(*this);
}
void cVPlnSRE::defineSorts(bool& checked, bool& enabled, void*) const {
    VPlnSREViewCmds_Enabled(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kSortSetup, enabled);
}

// ---- Restoring, ranges ----

void cVPlnSRE::restoreProject(void*) {
    if (!VPlnSRE_End_Pending_Edit()) return;
    // The editor is restored first and the calendar view after it, both only once no edit is
    // pending.
    VPlnSRE_Restore_SRE();
    VPlnSRE_Restore_CalendarView();
}
void cVPlnSRE::restoreProject(bool& checked, bool& enabled, void*) const {
    cVPlnSRpt* report = VPlnSRpt();
    checked = false;
    // The command is offered only while the report says that it needs restoring; without a report
    // it is off.
    enabled = report && report->SRpt_Needs_Restored();
}

// Does the work of allBarsRange without ending a pending edit. A caller that may come in the
// middle of an edit has to end it first, as allBarsRange does.
void cVPlnSRE::SRE_Show_All_Bars_Range() {
    if (cVPlnSRpt* report = VPlnSRpt()) report->showAllBarsRange();
}

void cVPlnSRE::allBarsRange(void*) {
    if (!VPlnSRE_End_Pending_Edit()) return;
    SRE_Show_All_Bars_Range();
}
void cVPlnSRE::allBarsRange(bool& checked, bool& enabled, void*) const {
    checked = false;
    // A view without bars has no span to fit the timeline to.
    enabled = VPlnSRE_Has_Bars();
}

void cVPlnSRE::applyRange(void* argument) {
    auto* range = static_cast<cZOVRange*>(argument);
    if (!range) return;
    // Only ranges of kind 1 are applied here. Any other kind goes to the next command handler with
    // the same argument, and this view's timeline is left alone.
    if (range->ZOVRange_Kind() != 1) {
        executeWithNextCommandHandler(&CommandHandler::applyRange, argument);
        return;
    }
    rMoment start, finish;
    // Both moments are read into locals before the timeline is touched, and are then set together
    // in one call, so the start is never applied without its finish.
    range->ZOVRange_Get_StartMom(start);
    range->ZOVRange_Get_FinishMom(finish);
    SRE_Set_SRpt_Moms(&start, &finish, true);
}

// ---- Filters, layouts and sorts chosen from their menus ----
// Without an argument the menu as a whole is asked about (the toolbar's pop-up button): it is
// on while the view model has the table its menu lists.

void cVPlnSRE::applyFilter(void* argument) {
    cVPlnSRpt* report = VPlnSRpt();
    // The menu as a whole comes without an argument, and then nothing is searched. The editor
    // passes itself along with the filter.
    if (report && argument)
        report->VPlnSRpt_Search_Records(static_cast<cVPlnFilter*>(argument), this, false, false);
}
void cVPlnSRE::applyFilter(bool& checked, bool& enabled, void* argument) const {
    checked = false;
    cVPlnSRpt* report = VPlnSRpt();
    enabled = argument != nullptr || (report && report->VPlnSRpt_FilterTbl());
    // The check mark needs a particular filter and the restore monitor. Without either, checked
    // stays false, while enabled keeps the answer given above.
    if (!argument || !report || !report->VPlnSRpt_RstrMon()) return;
    cStr last;
    report->VPlnSRpt_RstrMon()->RstrMon_Get_Last_Filter_Str(&last);
    // The monitor gives the last filter as a string, so the match is by name and not by pointer.
    // Two filters of the same name would both be checked.
    checked = static_cast<const cVPlnFilter*>(argument)->VPlnFilter_Equal_Name(last);
}

void cVPlnSRE::applyLayout(void* argument) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !argument) return;
    static_cast<cVPlnLayout*>(argument)->VPlnLayout_Apply(report, true, true);
    // The current layout is saved after the new one has been applied, so that what is saved is the
    // chosen layout and not the one before it.
    SRE_SaveCurLayout();
}
void cVPlnSRE::applyLayout(bool& checked, bool& enabled, void* argument) const {
    cVPlnSRpt* report = VPlnSRpt();
    // Layouts are matched by address, unlike filters and sorts, which go by name. The argument has
    // to be the very object the layout table holds; a copy would not be checked.
    checked = argument && report && report->CurrentLayout() == argument;
    enabled = argument != nullptr || (report && report->VPlnSRpt_LayoutTbl());
}

void cVPlnSRE::applySort(void* argument) {
    cVPlnSRpt* report = VPlnSRpt();
    // Does nothing without a sort, as when the pop-up button stands for the menu as a whole.
    if (report && argument) report->VPlnSRpt_Sort(static_cast<cVPlnSort*>(argument), false, false);
}
void cVPlnSRE::applySort(bool& checked, bool& enabled, void* argument) const {
    checked = false;
    cVPlnSRpt* report = VPlnSRpt();
    enabled = argument != nullptr || (report && report->VPlnSRpt_SortTbl());
    if (!argument || !report || !report->VPlnSRpt_RstrMon()) return;
    cStr last;
    report->VPlnSRpt_RstrMon()->RstrMon_Get_Last_Sort_Str(&last);
    // The same match by name as for filters, here against the last sort.
    checked = static_cast<const cVPlnSort*>(argument)->VPlnSort_Equal_Name(&last);
}

// ---- Timeline units ----

// The argument: the units (an Int, 1 hours to 6 years).
void cVPlnSRE::setTimelineUnits(void* argument) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !argument) return;
    // The argument points to an Int, while the timeline range commands further down take a Long.
    // The two are not interchangeable.
    const Int units = *static_cast<const Int*>(argument);
    // Units out of range, and those already in use, are turned away before the pending edit is
    // ended, so that a choice without effect leaves the user's edit open.
    if (units < 1 || units > 6 || units == report->SRpt_SchedUnits()) return;
    if (!VPlnSRE_End_Pending_Edit()) return;
    VPlnSREViewCmds_Set_Units(*this, units);
}
void cVPlnSRE::setTimelineUnits(bool& checked, bool& enabled, void*) const {
    VPlnSREViewCmds_Enabled(checked, enabled);
}

// Makes a command and its state for one fixed unit. The unit in use is checked and disabled, so it
// cannot be chosen again: with the report at 3, weeks is checked and off while the other five are
// on. Without a report all are unchecked and off. Ending the edit comes first, as in
// setTimelineUnits.
#define VPLNSRE_UNITS_COMMAND(name, units)                                                                   \
    void cVPlnSRE::name(void*) {                                                                             \
        if (!VPlnSRE_End_Pending_Edit()) return;                                                             \
        VPlnSREViewCmds_Set_Units(*this, units);                                                             \
    }                                                                                                        \
    void cVPlnSRE::name(bool& checked, bool& enabled, void*) const {                                         \
        cVPlnSRpt* report = VPlnSRpt();                                                                      \
        checked = report && report->SRpt_SchedUnits() == (units);                                            \
        enabled = report && !checked;                                                                        \
    }
// The numbers are the report's own unit values and have to stay within the 1 to 6 that the helper
// accepts. Only this first command, with 1, also brings in the working calendar.
VPLNSRE_UNITS_COMMAND(setTimelineUnitsToHours, 1)
VPLNSRE_UNITS_COMMAND(setTimelineUnitsToDays, 2)
VPLNSRE_UNITS_COMMAND(setTimelineUnitsToWeeks, 3)
VPLNSRE_UNITS_COMMAND(setTimelineUnitsToMonths, 4)
VPLNSRE_UNITS_COMMAND(setTimelineUnitsToQuarters, 5)
VPLNSRE_UNITS_COMMAND(setTimelineUnitsToYears, 6)
#undef VPLNSRE_UNITS_COMMAND

// ---- Sorting and filtering by the selection ----

void cVPlnSRE::sortSelectedColumnAscending(void*) { VPlnSRE_Sort_Selection(1); }
void cVPlnSRE::sortSelectedColumnAscending(bool& checked, bool& enabled, void*) const {
    checked = false;
    // Sorting works on whole columns, so a selection of cells does not enable it. Descending
    // shares this rule and differs only in passing 2 instead of 1.
    enabled = SRE_Sel_Type() == kSel_Columns;
}
void cVPlnSRE::sortSelectedColumnDescending(void*) { VPlnSRE_Sort_Selection(2); }
void cVPlnSRE::sortSelectedColumnDescending(bool& checked, bool& enabled, void* argument) const {
    sortSelectedColumnAscending(checked, enabled, argument);
}
void cVPlnSRE::filterSelected(void*) { VPlnSRE_Filter_Selection(false); }
void cVPlnSRE::filterSelected(bool& checked, bool& enabled, void*) const {
    checked = false;
    // Either of two selection types will do for filtering by a value. The opposite command, which
    // passes true, takes its state from here.
    enabled = SRE_Sel_Type() == kSel_Cells || SRE_Sel_Type() == 7;
}
void cVPlnSRE::filterUnselected(void*) { VPlnSRE_Filter_Selection(true); }
void cVPlnSRE::filterUnselected(bool& checked, bool& enabled, void* argument) const {
    filterSelected(checked, enabled, argument);
}

// ---- The timeline's period: the argument is a Long, a day number or a count ----

void cVPlnSRE::setTimelineRangeStart(void* argument) {
    // The report and the argument are both needed; with either missing the period stays as it is.
    if (cVPlnSRpt* report = VPlnSRpt(); report && argument)
        report->SRpt_Set_StartDate(*static_cast<Long*>(argument));
}
// Besides the state, this reports the present start through the argument, which must point to a
// writable Long. Without a report the command still shows as enabled and the Long keeps its old
// value, so the caller should set it beforehand.
void cVPlnSRE::setTimelineRangeStart(bool& checked, bool& enabled, void* argument) const {
    VPlnSREViewCmds_Enabled(checked, enabled);
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !argument) return;
    rMoment start;
    // Null is passed for the results not wanted. Only the day of the moment is handed back; its
    // time of day is dropped.
    report->SRpt_Calc_StartFin_Moms(&start, nullptr, nullptr);
    *static_cast<Long*>(argument) = start.day;
}
void cVPlnSRE::setTimelineRangeFinish(void* argument) {
    if (cVPlnSRpt* report = VPlnSRpt(); report && argument)
        report->SRpt_Set_FinishDate(*static_cast<Long*>(argument));
}
void cVPlnSRE::setTimelineRangeFinish(bool& checked, bool& enabled, void* argument) const {
    VPlnSREViewCmds_Enabled(checked, enabled);
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !argument) return;
    rMoment finish;
    // The start's place is null here, so only the finish is asked for.
    report->SRpt_Calc_StartFin_Moms(nullptr, &finish, nullptr);
    *static_cast<Long*>(argument) = finish.day;
}
void cVPlnSRE::setTimelineRangeDuration(void* argument) {
    if (cVPlnSRpt* report = VPlnSRpt(); report && argument)
        report->SRpt_Set_Duration(*static_cast<Long*>(argument));
}
// Reads back the length of the period in the same way as the start and finish, as a count and not
// a day number.
void cVPlnSRE::setTimelineRangeDuration(bool& checked, bool& enabled, void* argument) const {
    VPlnSREViewCmds_Enabled(checked, enabled);
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !argument) return;
    Long duration = 0;
    report->SRpt_Calc_StartFin_Moms(nullptr, nullptr, &duration);
    *static_cast<Long*>(argument) = duration;
}
void cVPlnSRE::setTimelineRange(bool& checked, bool& enabled, void*) const {
    VPlnSREViewCmds_Enabled(checked, enabled);
}
