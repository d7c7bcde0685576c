// The resource view's own answers to the commands of the menus, the toolbar and scripts: which
// data lines show and how, its format dialogs, forms, expanding and collapsing data lines, the
// people picker and the project menu. Every other command is the schedule-family editor's.
#include <vector>

#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "viewengine/menu/MenuItem.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/command/IResourceViewDialogs.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/SelTable.h"

namespace {

// Tabs of the resource view format dialog.
enum : Int {
    kRsrcCmds_TabDisplay = 1,
    kRsrcCmds_TabRange = 2,
    kRsrcCmds_TabDatelines = 3,
    kRsrcCmds_TabGridlines = 4
};
constexpr Int kRsrcCmds_LayoutColumns = 1;
constexpr Int kRsrcCmds_AlignmentGridMode = 4;
constexpr Int kRsrcCmds_FontTab = 2;

// Answers the update of a command that has no check mark. Both values are written on each call, so
// nothing the caller left in them survives.
void RsrcCmds_On(bool& checked, bool& enabled, bool on = true) {
    checked = false;
    enabled = on;
}

// What the data lines of the given (line, data-line number) pairs hold: a shown one compacted,
// a shown one expanded.
struct RsrcCmds_States {
    // Both flags can be true at once: with one data line compacted and another expanded, the
    // expand and the collapse command are both enabled.
    bool compacted = false;
    bool expanded = false;
};

// The data-line number is a position from 1 among the shown data lines, not a data id such as
// cRsrcData::kHourUsage; RsrcSRpt_DataLineDisTbl_DataID turns the one into the other.
struct RsrcCmds_DataLine {
    Long line;
    Long dataLine;
};

RsrcCmds_States RsrcCmds_StatesOf(const cRsrcSRE& view, const std::vector<RsrcCmds_DataLine>& lines) {
    RsrcCmds_States states;
    const cRsrcSRpt* report = view.RsrcSRpt();
    if (!report) return states;
    for (const RsrcCmds_DataLine& l : lines) {
        const cRsrcData* row = view.RsrcSRE_RsrcData(l.line);
        const Long id = report->RsrcSRpt_DataLineDisTbl_DataID(l.dataLine);
        // A line without row data, or a number that has no data id, counts for neither state. An
        // empty list therefore leaves both flags false, and the commands that ask are disabled.
        if (!row || id == NilL) continue;
        (row->RsrcData_RsrcDataLine_Compacted(id) ? states.compacted : states.expanded) = true;
    }
    return states;
}

// Every shown data line of every selected line, whatever the selection holds.
std::vector<RsrcCmds_DataLine> RsrcCmds_RowDataLines(const cRsrcSRE& view) {
    // Two selected lines with three shown data lines give six pairs: the first line with 1, 2 and
    // 3, then the second line with the same numbers.
    std::vector<RsrcCmds_DataLine> out;
    const cRsrcSRpt* report = view.RsrcSRpt();
    if (!report) return out;
    for (Long line : SelTable_DisplayLines(view.SRE_SelTbl()))
        for (Long n = 1; n <= report->RsrcSRpt_NumDataLines(); ++n) out.push_back({line, n});
    return out;
}

// The data lines the selection names: only entries of data-line titles and summaries carry a
// data-line number; the second value of other entries is a column or an item.
std::vector<RsrcCmds_DataLine> RsrcCmds_SelDataLines(const cRsrcSRE& view) {
    // With any other selection type the list stays empty, which disables expandSelected and
    // collapseSelected and leaves them nothing to do when run.
    std::vector<RsrcCmds_DataLine> out;
    const Int type = view.SRE_Sel_Type();
    if (type != cRsrcSRE::kSel_DataTitles && type != cRsrcSRE::kSel_DataSummaries) return out;
    for (const rSelTL& l : SelTable_Lines(view.SRE_SelTbl()))
        out.push_back({l.line, cRsrcSRE::RsrcSRE_SelTL_DataLine(l)});
    return out;
}

// Compacts (or expands) each listed data line that is shown and in the other state.
void RsrcCmds_Flag(cRsrcSRE& view, const std::vector<RsrcCmds_DataLine>& lines, bool compact) {
    const cRsrcSRpt* report = view.RsrcSRpt();
    if (!report) return;
    for (const RsrcCmds_DataLine& l : lines) {
        const cRsrcData* row = view.RsrcSRE_RsrcData(l.line);
        const Long id = report->RsrcSRpt_DataLineDisTbl_DataID(l.dataLine);
        // The state is asked by data id, but the change below is made by data-line number, so both
        // are needed here. Skipping lines already in the wanted state avoids a needless call for
        // each of them.
        if (!row || id == NilL || row->RsrcData_RsrcDataLine_Compacted(id) == compact) continue;
        view.RsrcSRE_Flag_RsrcDataLine_Compacted(l.line, l.dataLine, compact);
    }
}

// The all-lines commands of one data line are there while the view has lines and shows it.
void RsrcCmds_AllOfUpdate(const cRsrcSRE& view, Long id, bool& checked, bool& enabled) {
    const cRsrcSRpt* report = view.RsrcSRpt();
    // The report is tested first because the other two conditions are read through it; without a
    // report the command is disabled.
    RsrcCmds_On(checked, enabled,
                report && report->SRpt_RecDisTbl_NumLines() > 0 && report->RsrcSRpt_Showing_RsrcDataID(id));
}

// The update of expandAll and collapseAll: enabled when one of the three per-line commands is,
// each asked of the current handler as the menu would.
void RsrcCmds_AnyOfUpdate(ULong a, ULong b, ULong c, bool& checked, bool& enabled, void* argument) {
    // Asks the current command handler instead of this view, so the answer follows whichever
    // handler would really get the three commands. Without a handler the command stays disabled.
    const CommandHandler* handler = CommandHandler::currentCommandHandler();
    checked = false;
    enabled = false;
    if (!handler) return;
    for (ULong id : {a, b, c}) {
        // Fresh values for each id, so that an answer for one command cannot leak into the next.
        // The check mark is read but dropped, since the combined command shows none.
        bool itemChecked = false, itemEnabled = false;
        handler->updateCommand(id, itemChecked, itemEnabled, argument);
        if (itemEnabled) {
            enabled = true;
            return;
        }
    }
}

}  // namespace

// ---- Layout, selection and the view shown ----

void cRsrcSRE::unhide(void*) { ScheduleDialogs().ShowLayoutEdit(*this, kRsrcCmds_LayoutColumns); }
// Enabled by whether the layout dialog is built, not by whether a column is hidden.
void cRsrcSRE::unhide(bool& checked, bool& enabled, void*) const {
    RsrcCmds_On(checked, enabled, ScheduleDialog_Built(eViewDialog::kLayoutEdit));
}

// An existing selection is enough to enable the command, even when the report shows no lines.
void cRsrcSRE::selectAll(bool& checked, bool& enabled, void*) const {
    const cVLT* sel = SRE_SelTbl();
    const cRsrcSRpt* report = RsrcSRpt();
    RsrcCmds_On(checked, enabled,
                (sel && sel->mNumLines > 0) || (report && report->SRpt_RecDisTbl_NumLines() > 0));
}

// The switch itself is left to the next handler in the chain; this view only supplies the menu
// state below.
void cRsrcSRE::switchToResourceView(void* argument) {
    executeWithNextCommandHandler(&CommandHandler::switchToResourceView, argument);
}
void cRsrcSRE::switchToResourceView(bool& checked, bool& enabled, void*) const {
    // This view is the one already shown, so its item is ticked and cannot be chosen again.
    checked = true;
    enabled = false;
}

// ---- Data lines ----

void cRsrcSRE::showResourcePercentUsage(void*) { RsrcSRE_ShowHide_RsrcDataID(cRsrcData::kPercentUsage); }
void cRsrcSRE::showResourcePercentUsage(bool& checked, bool& enabled, void*) const {
    // The report is tested before it is asked, so without one the item is simply unticked. It
    // stays enabled even then, and choosing it does nothing, because RsrcSRE_ShowHide_RsrcDataID
    // returns early without a report. The daily usage and assignments items work the same way.
    checked = RsrcSRpt() && RsrcSRpt()->RsrcSRpt_Showing_RsrcDataID(cRsrcData::kPercentUsage);
    enabled = true;
}

void cRsrcSRE::showResourceDailyUsage(void*) { RsrcSRE_ShowHide_RsrcDataID(cRsrcData::kHourUsage); }
void cRsrcSRE::showResourceDailyUsage(bool& checked, bool& enabled, void*) const {
    checked = RsrcSRpt() && RsrcSRpt()->RsrcSRpt_Showing_RsrcDataID(cRsrcData::kHourUsage);
    enabled = true;
}

void cRsrcSRE::showResourceAssignments(void*) { RsrcSRE_ShowHide_RsrcDataID(cRsrcData::kAssignmentBars); }
void cRsrcSRE::showResourceAssignments(bool& checked, bool& enabled, void*) const {
    checked = RsrcSRpt() && RsrcSRpt()->RsrcSRpt_Showing_RsrcDataID(cRsrcData::kAssignmentBars);
    enabled = true;
}

void cRsrcSRE::showAssignmentBars(void*) { RsrcSRE_Toggle_ShowBars(); }
void cRsrcSRE::showAssignmentBars(bool& checked, bool& enabled, void*) const {
    // Reads the setting only, so the item can be ticked while the assignments data line itself is
    // hidden.
    checked = RsrcSRpt() && RsrcSRpt()->RsrcSRpt_ShowBars();
    enabled = true;
}

void cRsrcSRE::showAssignmentWorkAllocations(void*) { RsrcSRE_Toggle_ShowAlloc(); }
void cRsrcSRE::showAssignmentWorkAllocations(bool& checked, bool& enabled, void*) const {
    checked = RsrcSRpt() && RsrcSRpt()->RsrcSRpt_ShowAlloc();
    enabled = true;
}

// ---- Formats ----

void cRsrcSRE::formatView(void*) {
    // The pending edit has to end before the dialog opens; when it cannot be ended, the dialog
    // stays closed. The user's answer is not needed here, so the result is dropped.
    if (VPlnSRE_End_Pending_Edit()) ResourceViewDialogs().ShowFormatResource(*this, kRsrcCmds_TabDisplay);
}
void cRsrcSRE::formatView(bool& checked, bool& enabled, void*) const {
    RsrcCmds_On(checked, enabled, ResourceViewDialogs().Dialog_Built(eViewDialog::kFormatResource));
}

void cRsrcSRE::formatDatelines(void*) {
    ResourceViewDialogs().ShowFormatResource(*this, kRsrcCmds_TabDatelines);
}
void cRsrcSRE::formatDatelines(bool& checked, bool& enabled, void* argument) const {
    // Datelines, gridlines and timeline range are tabs of the same dialog as formatView, so one
    // test of whether it is built answers for all of them.
    formatView(checked, enabled, argument);
}

void cRsrcSRE::formatGridlines(void*) {
    ResourceViewDialogs().ShowFormatResource(*this, kRsrcCmds_TabGridlines);
}
void cRsrcSRE::formatGridlines(bool& checked, bool& enabled, void* argument) const {
    formatView(checked, enabled, argument);
}

void cRsrcSRE::formatFont(void* argument) {
    // Whole selected rows take their font from the record format dialog, opened on its font tab.
    // With any other selection the next handler formats the font.
    if (SRE_Sel_Type() == kSel_Rows) {
        VPlnSRE_Show_Record_Format(kRsrcCmds_FontTab);
        return;
    }
    executeWithNextCommandHandler(&CommandHandler::formatFont, argument);
}

void cRsrcSRE::alignSelection(bool& checked, bool& enabled, void*) const {
    // Only items can be aligned, so a selection of rows or data lines disables the command.
    RsrcCmds_On(checked, enabled, SRE_Sel_Type() == kSel_Items);
}

void cRsrcSRE::alignmentGridOptions(void*) {
    ScheduleDialogs().ShowAlignmentGridSetup(*this, kRsrcCmds_AlignmentGridMode);
}
void cRsrcSRE::alignmentGridOptions(bool& checked, bool& enabled, void*) const {
    RsrcCmds_On(checked, enabled, ScheduleDialog_Built(eViewDialog::kAlignmentGridSetup));
}

void cRsrcSRE::setTimelineRange(void*) {
    // Ends a pending edit first, as formatView does, and opens nothing when that fails.
    if (VPlnSRE_End_Pending_Edit()) ResourceViewDialogs().ShowFormatResource(*this, kRsrcCmds_TabRange);
}
void cRsrcSRE::setTimelineRange(bool& checked, bool& enabled, void* argument) const {
    formatView(checked, enabled, argument);
}

// ---- Forms ----

void cRsrcSRE::showActivityInformationForm(bool& checked, bool& enabled, void*) const {
    // The selection's last entry decides: with five items selected, only the fifth has to be a
    // bar. Entries count from 1, so the number of lines is also the index of the last one, and it
    // must be above 0 before SelTable_Line is called.
    const cVLT* sel = SRE_SelTbl();
    RsrcCmds_On(checked, enabled,
                SRE_Sel_Type() == kSel_Items && sel && sel->mNumLines > 0 &&
                    VPlnSRE_Item_Is_Bar(SelTable_Line(sel, sel->mNumLines)));
    // Has to come after RsrcCmds_On, which overwrites enabled.
    ScheduleDialog_Enable(eViewDialog::kActivityInfo, enabled);
}

void cRsrcSRE::showResourceInformationForm(void*) { VPlnSRE_Show_Info_Form(); }
void cRsrcSRE::showResourceInformationForm(bool& checked, bool& enabled, void*) const {
    // Looks at the lines of the document's resource view model, not at the selection, so the form
    // is offered with nothing selected. Without a document the command is disabled.
    const IDocumentViewModel* resources = mDB ? mDB->VPlnDB_RsrcViewModel() : nullptr;
    RsrcCmds_On(checked, enabled, resources && resources->lineCount() > 0);
    ScheduleDialog_Enable(eViewDialog::kResourceInfo, enabled);
}

// ---- Expanding and collapsing ----

void cRsrcSRE::expandAll(void*) {
    // Walks the data ids from the first to the last; an id whose data line is not shown is passed
    // over by expandAllSubrows.
    for (Long id = cRsrcData::kPercentUsage; id <= cRsrcData::kAssignmentBars; ++id)
        expandAllSubrows(id, true);
}
void cRsrcSRE::expandAll(bool& checked, bool& enabled, void* argument) const {
    // Enabled as soon as one of the three commands is, so hiding two of the data lines does not
    // disable it.
    RsrcCmds_AnyOfUpdate(CommandID("EAPU"), CommandID("EAWU"), CommandID("EAAs"), checked, enabled, argument);
}

void cRsrcSRE::collapseAll(void*) {
    for (Long id = cRsrcData::kPercentUsage; id <= cRsrcData::kAssignmentBars; ++id)
        expandAllSubrows(id, false);
}
void cRsrcSRE::collapseAll(bool& checked, bool& enabled, void* argument) const {
    RsrcCmds_AnyOfUpdate(CommandID("CAPU"), CommandID("CAWU"), CommandID("CAAs"), checked, enabled, argument);
}

// The last argument is the compacted state wanted, so false expands and true, in collapseRow,
// compacts.
void cRsrcSRE::expandRow(void*) { RsrcCmds_Flag(*this, RsrcCmds_RowDataLines(*this), false); }
void cRsrcSRE::expandRow(bool& checked, bool& enabled, void*) const {
    // There is something to expand only when a listed data line is compacted; collapseRow asks for
    // an expanded one instead.
    RsrcCmds_On(checked, enabled, RsrcCmds_StatesOf(*this, RsrcCmds_RowDataLines(*this)).compacted);
}

void cRsrcSRE::collapseRow(void*) { RsrcCmds_Flag(*this, RsrcCmds_RowDataLines(*this), true); }
void cRsrcSRE::collapseRow(bool& checked, bool& enabled, void*) const {
    RsrcCmds_On(checked, enabled, RsrcCmds_StatesOf(*this, RsrcCmds_RowDataLines(*this)).expanded);
}

// Works like expandRow, but on the data lines the selection names instead of all those under the
// selected lines.
void cRsrcSRE::expandSelected(void*) { RsrcCmds_Flag(*this, RsrcCmds_SelDataLines(*this), false); }
void cRsrcSRE::expandSelected(bool& checked, bool& enabled, void*) const {
    RsrcCmds_On(checked, enabled, RsrcCmds_StatesOf(*this, RsrcCmds_SelDataLines(*this)).compacted);
}

void cRsrcSRE::collapseSelected(void*) { RsrcCmds_Flag(*this, RsrcCmds_SelDataLines(*this), true); }
void cRsrcSRE::collapseSelected(bool& checked, bool& enabled, void*) const {
    RsrcCmds_On(checked, enabled, RsrcCmds_StatesOf(*this, RsrcCmds_SelDataLines(*this)).expanded);
}

void cRsrcSRE::expandAllPercentUsage(void*) { expandAllSubrows(cRsrcData::kPercentUsage, true); }
void cRsrcSRE::expandAllPercentUsage(bool& checked, bool& enabled, void*) const {
    // Depends on the data line being shown, not on its state: the command stays enabled when every
    // row is already expanded, and running it then changes nothing.
    RsrcCmds_AllOfUpdate(*this, cRsrcData::kPercentUsage, checked, enabled);
}
void cRsrcSRE::collapseAllPercentUsage(void*) { expandAllSubrows(cRsrcData::kPercentUsage, false); }
void cRsrcSRE::collapseAllPercentUsage(bool& checked, bool& enabled, void*) const {
    RsrcCmds_AllOfUpdate(*this, cRsrcData::kPercentUsage, checked, enabled);
}

void cRsrcSRE::expandAllWorkUsage(void*) { expandAllSubrows(cRsrcData::kHourUsage, true); }
void cRsrcSRE::expandAllWorkUsage(bool& checked, bool& enabled, void*) const {
    RsrcCmds_AllOfUpdate(*this, cRsrcData::kHourUsage, checked, enabled);
}
void cRsrcSRE::collapseAllWorkUsage(void*) { expandAllSubrows(cRsrcData::kHourUsage, false); }
void cRsrcSRE::collapseAllWorkUsage(bool& checked, bool& enabled, void*) const {
    RsrcCmds_AllOfUpdate(*this, cRsrcData::kHourUsage, checked, enabled);
}

void cRsrcSRE::expandAllAssignments(void*) { expandAllSubrows(cRsrcData::kAssignmentBars, true); }
void cRsrcSRE::expandAllAssignments(bool& checked, bool& enabled, void*) const {
    RsrcCmds_AllOfUpdate(*this, cRsrcData::kAssignmentBars, checked, enabled);
}
void cRsrcSRE::collapseAllAssignments(void*) { expandAllSubrows(cRsrcData::kAssignmentBars, false); }
void cRsrcSRE::collapseAllAssignments(bool& checked, bool& enabled, void*) const {
    RsrcCmds_AllOfUpdate(*this, cRsrcData::kAssignmentBars, checked, enabled);
}

// ---- People and the project menu ----

void cRsrcSRE::showPeoplePicker(void*) {
    IPeoplePickerHost* picker = PeoplePickerHost_Get();
    if (!picker) {
        W_Bug("The people picker is not available");
        return;
    }
    std::vector<UInt> made;
    // The view is redrawn only when at least one resource was made; a cancelled picker answers 0
    // and leaves it alone. The document is tested first because the picker takes it by reference.
    if (mDB && picker->CreateResourcesFromAddressBook(*mDB, made) > 0) invalidate();
}
// Enabled even without an installed picker; the command then only writes the log line.
void cRsrcSRE::showPeoplePicker(bool& checked, bool& enabled, void*) const { RsrcCmds_On(checked, enabled); }

void cRsrcSRE::populateProjectMenu(void* argument) {
    // The untyped argument must point to a vector of MenuItem, as the cast cannot check it; null
    // is ignored.
    auto* items = static_cast<std::vector<MenuItem>*>(argument);
    if (!items) return;
    // Cleared before the host is looked up, so without a host the menu ends up empty instead of
    // keeping items from an earlier call.
    items->clear();
    IProjectMenuHost* menus = ProjectMenuHost_Get();
    if (!menus) {
        W_Bug("The project menu's outline submenu is not available");
        return;
    }
    MenuItem item(menus->outlineMenuName(), CommandID("OuMM"), nullptr);
    // The item only points to the shared menu, which stays the application's, so nothing here may
    // free it.
    item.submenu = menus->sharedResourceOutlineMenu();
    items->push_back(item);
}
