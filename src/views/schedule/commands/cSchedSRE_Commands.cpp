// The schedule view's own answers to the commands of the menus, the toolbar and scripts: the
// clipboard enabling of items, linking, what the view shows, insertion and formatting of items,
// baselines and shifting, the resource information of the selection. The outline commands are
// in cSchedSRE_Outline.cpp.
#include <cstdint>
#include <vector>

#include "core/clip/Scrap.h"
#include "core/clip/UScrap.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "engine/IEngineDocument.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/IScheduleLinkFormsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Kinds of application scraps (the application object maps them to data types).
constexpr Int kSchedCommands_PictureScrap = 3;
constexpr Int kSchedCommands_ItemScrap = 9;
// Strings of collection 805: the text of a new text box.
constexpr Long kSchedCommands_Strings = 805;
constexpr Long kSchedCommands_NewTextBox = 85;

// Common answer of commands that have no check mark and need no selection. Callers with a dialog
// pass enabled on to ScheduleDialog_Enable afterwards, so this has to run first.
void SchedCommands_On(bool& checked, bool& enabled) {
    checked = false;
    enabled = true;
}

// The clipboard holds items of this program, or a picture of any kind the item paste takes.
bool SchedCommands_ClipboardHasItems() {
    // The application scraps are asked first; the PNG and JPEG tests run only when neither kind is
    // found.
    if (FIND_SCRAP(kSchedCommands_ItemScrap) || FIND_SCRAP(kSchedCommands_PictureScrap)) return true;
    try {
        return UScrap::HasData(FOUR_CC("PNGf"), nullptr) || UScrap::HasData(FOUR_CC("JPEG"), nullptr);
    } catch (...) {
        // A failing clipboard query counts as no picture, so updating a menu never throws from
        // here. The scrap lookup above is outside the try and is not covered.
        return false;
    }
}

// The resources assigned to the bars of the activity that are not summary bars, each once, in
// bar order then assignment order. With firstOnly the scan stops at the first bar that has one.
void SchedCommands_Activity_Resources(cVPlnDB* db, UInt activity, std::vector<Long>* out, bool* any) {
    // A non-null any turns the scan into a yes or no test: it ends at the first bar with a
    // resource and out is not touched, so out may be null. With any null, out must point to a
    // list. Neither is reset here: any is only ever set to true, so the caller has to start it at
    // false.
    cAssignDB* store = db ? db->getAssignDB() : nullptr;
    if (!store || activity == 0) return;
    Long count = 0;
    const rRowItemTL* items = db->getActivityItemLines(activity, count);
    // The loop runs over its own copy, so it does not depend on the activity's line array staying
    // in place during the calls below. A null array gives an empty range whatever count says.
    const std::vector<rRowItemTL> copy(items, items ? items + count : items);
    for (const rRowItemTL& item : copy) {
        // Text boxes, pictures and other lines from files other than the bars file are skipped,
        // since only bars are looked up in the assignment store.
        if (item.file != kBarsFile || (db->VPlnDB_BarBits(item.id) & kBarBit_Summary)) continue;
        if (any) {
            if (store->hasResourcesAssigned(item.id)) {
                *any = true;
                return;
            }
            continue;
        }
        const cBarAssTbl* table = store->getAssignedResources(item.id);
        // Positions count from 1 up to and including the count. A bar without a table skips the
        // loop.
        for (Long p = 1; table && p <= table->countAssignments(); ++p) {
            const cAssignment* a = table->getAssignmentByPosition(p);
            const Long resource = a ? Long(a->getResourceID()) : 0;
            if (resource == 0) continue;
            bool known = false;
            // A linear search keeps the order in which resources are first met: bars with
            // resources 4, 7 and then 7, 2 give 4, 7, 2. Callers rely on that order when they take
            // the front entry as the resource to show.
            for (Long r : *out) known = known || r == resource;
            if (!known) out->push_back(resource);
        }
    }
}

}  // namespace

// ---- Clipboard and deletion ----

void cSchedSRE::cut(bool& checked, bool& enabled, void* argument) const {
    // Selected items can be cut whatever they are; the base class decides for the other selection
    // types.
    if (SRE_Sel_Type() == kSel_Items) return SchedCommands_On(checked, enabled);
    cVPlnSRE::cut(checked, enabled, argument);
}

void cSchedSRE::copy(bool& checked, bool& enabled, void* argument) const {
    if (SRE_Sel_Type() == kSel_Items) return SchedCommands_On(checked, enabled);
    cVPlnSRE::copy(checked, enabled, argument);
}

// Tries the handlers in a fixed order and stops at the first that reports success: the base class,
// then the VPTI scrap, then the PICT scrap. The argument is optional, but when given it must point
// to a bool, which receives the result.
void cSchedSRE::paste(void* argument) {
    bool handled = false;
    cVPlnSRE::paste(&handled);
    if (!handled) handled = SchedSRE_Paste_VPTI_Scrap(true, nullptr);
    if (!handled) handled = SchedSRE_Paste_PICT_Scrap(true, nullptr);
    if (argument) *static_cast<bool*>(argument) = handled;
}

// Looks at the clipboard only, not at the selection: items or a picture are enough to enable the
// command. Anything else on the clipboard is left to the base class.
void cSchedSRE::paste(bool& checked, bool& enabled, void* argument) const {
    if (SchedCommands_ClipboardHasItems()) return SchedCommands_On(checked, enabled);
    cVPlnSRE::paste(checked, enabled, argument);
}

// Selected links are answered here, because the base class is asked only about the other selection
// types.
void cSchedSRE::deleteSelected(bool& checked, bool& enabled, void* argument) const {
    if (SRE_Sel_Type() == kSel_LinkItems) return SchedCommands_On(checked, enabled);
    cVPlnSRE::deleteSelected(checked, enabled, argument);
}

// ---- Linking and hiding ----

void cSchedSRE::linkBars(void*) { SchedSRE_Link_Selected_Bars(true); }

// A link needs two ends, so both selection types ask for at least two bars: one counts the bars in
// the selected rows, the other the bars among the selected items. Any other selection disables the
// command.
void cSchedSRE::linkBars(bool& checked, bool& enabled, void*) const {
    checked = false;
    switch (SRE_Sel_Type()) {
    case kSel_Rows:
        enabled = VPlnSRE_Min_Bars_In_Sel_Rows(2, nullptr, false);
        break;
    case kSel_Items:
        enabled = VPlnSRE_Min_Sel_Bars(2, nullptr);
        break;
    default:
        enabled = false;
    }
}

void cSchedSRE::unlinkBars(void*) { SchedSRE_Do_Sel_Link_Op(1, 0, true); }

// Unlinking needs an existing link. Rows and items are searched for linked bars, while a selection
// of links needs just one bar link. For items the bar count is tested first, so a selection
// without bars never reaches the link search.
void cSchedSRE::unlinkBars(bool& checked, bool& enabled, void*) const {
    checked = false;
    switch (SRE_Sel_Type()) {
    case kSel_Rows:
        enabled = VPlnSRE_IsAny_Sel_Bars_Linked();
        break;
    case kSel_LinkItems:
        enabled = SchedSRE_Min_Sel_BarLinks(1, nullptr);
        break;
    case kSel_Items:
        enabled = VPlnSRE_Min_Sel_Bars(1, nullptr) && VPlnSRE_IsAny_Sel_Bars_Linked();
        break;
    default:
        enabled = false;
    }
}

// Splits on the same selection type as the enabling method below, so the two must change together.
void cSchedSRE::hideSelected(void* argument) {
    if (SRE_Sel_Type() == kSel_Items) return SchedSRE_Hide_Selected_Bars();
    cVPlnSRE::hideSelected(argument);
}

void cSchedSRE::hideSelected(bool& checked, bool& enabled, void* argument) const {
    if (SRE_Sel_Type() == kSel_Items) return SchedCommands_On(checked, enabled);
    cVPlnSRE::hideSelected(checked, enabled, argument);
}

void cSchedSRE::selectAll(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = SRE_Sel_Type() != 11 && SRE_Sel_Type() != 13;
}

// ---- Tools and view switching ----

void cSchedSRE::selectBarTool(bool& checked, bool& enabled, void*) const {
    updateToolSelection(checked, enabled, kBarTool);
}
void cSchedSRE::selectLinkTool(bool& checked, bool& enabled, void*) const {
    updateToolSelection(checked, enabled, kLinkTool);
}
void cSchedSRE::selectTextboxTool(bool& checked, bool& enabled, void*) const {
    updateToolSelection(checked, enabled, kTextBoxTool);
}

void cSchedSRE::switchToScheduleView(void* argument) {
    executeWithNextCommandHandler(&CommandHandler::switchToScheduleView, argument);
}
// This view is already the schedule view, so the command shows as the current choice and cannot be
// picked again.
void cSchedSRE::switchToScheduleView(bool& checked, bool& enabled, void*) const {
    checked = true;
    enabled = false;
}

// ---- What the view shows ----

void cSchedSRE::showCriticalPaths(void*) {
    cVPlnDB* db = utilDB();
    // There is no separate flag: the critical path table's presence is the state, and the check
    // mark below reads the same thing. Without a document the negated test asks for the paths to
    // be shown.
    SchedSRE_Set_Show_CritPath(!(db && db->getCritPathTbl()));
}
void cSchedSRE::showCriticalPaths(bool& checked, bool& enabled, void*) const {
    cVPlnDB* db = utilDB();
    checked = db && db->getCritPathTbl();
    enabled = true;
}

void cSchedSRE::showLinks(void*) {
    if (auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt()))
        report->SchedSRpt_ShowHide_Links(!report->SchedSRpt_ShowLinks());
}
void cSchedSRE::showLinks(bool& checked, bool& enabled, void*) const {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    checked = report && report->SchedSRpt_ShowLinks();
    enabled = true;
}

void cSchedSRE::showSummaryBars(void*) { setShowSummaryBars(!isShowSummaryBars()); }
void cSchedSRE::showSummaryBars(bool& checked, bool& enabled, void*) const {
    checked = isShowSummaryBars();
    enabled = true;
}

void cSchedSRE::showResourcePercentUsage(void*) {
    cSRpt* report = SRE_SRpt();
    if (!report) return;
    // A reference into the report's own graph data, so flipping it changes the very setting that
    // the check mark reads. A copy would lose the change.
    bool& shown = report->SRpt_RsrcUsageGraph().mShowPercentUsage;
    shown = !shown;
    report->SRpt_VDate_All_SREs(2, 1);
}
void cSchedSRE::showResourcePercentUsage(bool& checked, bool& enabled, void*) const {
    const cSRpt* report = SRE_SRpt();
    checked = report && report->SRpt_RsrcUsageGraph().mShowPercentUsage;
    enabled = true;
}

void cSchedSRE::showAlignmentGrid(void*) {
    cSRpt* report = SRE_SRpt();
    if (!report) return;
    // The setting belongs to the report and not to this view, which is why the update that follows
    // goes through the report too.
    report->SRpt_Set_ShowAlignGrid(!report->SRpt_ShowAlignGrid());
    report->SRpt_VDate_All_SREs(0, 1);
}
void cSchedSRE::showAlignmentGrid(bool& checked, bool& enabled, void*) const {
    const cSRpt* report = SRE_SRpt();
    checked = report && report->SRpt_ShowAlignGrid();
    enabled = true;
}

void cSchedSRE::showSummaryGraphs(void*) { ScheduleDialogs().ShowLayoutEdit(*this, 2); }
void cSchedSRE::showSummaryGraphs(bool& checked, bool& enabled, void*) const {
    SchedCommands_On(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kLayoutEdit, enabled);
}

void cSchedSRE::showAllAssignments(void*) {
    cSRpt* report = SRE_SRpt();
    if (!report) return;
    ResourceUsageGraphData& graph = report->SRpt_RsrcUsageGraph();
    graph.mShowAllAssignments = !graph.mShowAllAssignments;
    // Called after the flip, so validation works with the new value.
    graph.validate(this);
}
void cSchedSRE::showAllAssignments(bool& checked, bool& enabled, void*) const {
    const cSRpt* report = SRE_SRpt();
    checked = report && report->SRpt_RsrcUsageGraph().mShowAllAssignments;
    // This option depends on showResourcesBySelection: while that is off the command is disabled,
    // though it may still be checked.
    enabled = report && report->SRpt_RsrcUsageGraph().mResourcesBySelection;
}

void cSchedSRE::showResourcesBySelection(void*) {
    cSRpt* report = SRE_SRpt();
    if (!report) return;
    ResourceUsageGraphData& graph = report->SRpt_RsrcUsageGraph();
    graph.mResourcesBySelection = !graph.mResourcesBySelection;
    graph.validate(this);
}
void cSchedSRE::showResourcesBySelection(bool& checked, bool& enabled, void*) const {
    const cSRpt* report = SRE_SRpt();
    checked = report && report->SRpt_RsrcUsageGraph().mResourcesBySelection;
    enabled = true;
}

// ---- Insertion ----

void cSchedSRE::insertPointer(void*) {
    // Selection type 10 has to be turned into an item selection first. The type and the table are
    // read after that step, so they describe the selection it leaves; reading them earlier would
    // test the old one.
    if (SRE_Sel_Type() == 10 && !SchedSRE_Reset_ItemTE_Sel()) return;
    const cVLT* table = SRE_SelTbl();
    if (SRE_Sel_Type() != kSel_Items || !table || table->mNumLines != 1) return;
    const rSelTL l = SelTable_Line(table, 1);
    // Only text blocks and pictures get a pointer. In this entry a is the item's file, b its id
    // and line the row it is on.
    if (l.a != kTextBlocksFile && l.a != kPicturesFile) return;
    SchedSRE_Add_BlkLeader(l.a, l.b, l.line);
}
void cSchedSRE::insertPointer(bool& checked, bool& enabled, void*) const {
    checked = false;
    const cVLT* table = SRE_SelTbl();
    const Int type = SRE_Sel_Type();
    // Asks for exactly one selected entry, but not for its kind. The command makes that narrower
    // test itself and does nothing for other items.
    enabled = table && table->mNumLines == 1 &&
              (type == 10 || (type == kSel_Items && SchedSRE_Min_Sel_Items(1, nullptr)));
}

// Adds a row to the time period summary and then places that row in the layout the report is
// using.
void cSchedSRE::insertSummaryGraph(void*) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cTimePeriodSummary* summary = report ? report->SRpt_TimePerSum() : nullptr;
    cVPlnLayoutTbl* layouts = report ? report->VPlnSRpt_LayoutTbl() : nullptr;
    if (!summary || !layouts) return;
    const Long id = layouts->VPlnLayoutTbl_Get_Current_LayoutID(report);
    // The layout must exist and be listed in the display table before a row is inserted. Checking
    // later could leave a summary row that no layout was given.
    if (id == 0 || !layouts->VPlnLayoutTbl_DisTbl() ||
        layouts->VPlnLayoutTbl_DisTbl()->VPlnLayoutDisTbl_Num_From_LayoutID(id) == NilI)
        return;
    cVPlnLayout* layout = layouts->VPlnLayoutTbl_VPlnLayout(id);
    if (!layout) return;
    const Long row = summary->TimePerSum_Insert_Row(-1);
    // A nil row number means that no row was made, so nothing may be added to the layout.
    if (row == Long(NilUI)) return;
    Long position = 1;
    if (isAnySummaryGraphSelected()) position = SelTable_Line(SRE_SelTbl(), 1).line;
    layout->VPlnLayout_Add_TimePerSumRow(position, UInt(row));
}
// Also the base test for text boxes, legends and pictures, which call it from their own enabling
// methods. A change here reaches all four commands.
void cSchedSRE::insertSummaryGraph(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = displaysTimeline();
}

void cSchedSRE::insertTextBox(void*) {
    cStr text(kSchedCommands_Strings, kSchedCommands_NewTextBox, cStr::kXMLStrings);
    // The null point means that no position is given; the cast gives the null its Point type.
    SchedSRE_Add_Activity_TxtBlock(&text, static_cast<Point*>(nullptr));
}
void cSchedSRE::insertTextBox(bool& checked, bool& enabled, void* argument) const {
    insertSummaryGraph(checked, enabled, argument);
}

void cSchedSRE::insertLegend(void*) {
    // When the pending edit cannot be ended, the dialog stays closed and the edit goes on.
    if (!VPlnSRE_End_Pending_Edit()) return;
    formatItem(1);
}
void cSchedSRE::insertLegend(bool& checked, bool& enabled, void* argument) const {
    // Runs first because it sets both results; the dialog test then works on the enabled value it
    // leaves.
    insertSummaryGraph(checked, enabled, argument);
    ScheduleDialog_Enable(eViewDialog::kFormatItem, enabled);
}

void cSchedSRE::insertPicture(void*) { ScheduleDialogs().ShowInsertPicture(*this); }
void cSchedSRE::insertPicture(bool& checked, bool& enabled, void* argument) const {
    insertSummaryGraph(checked, enabled, argument);
    ScheduleDialog_Enable(eViewDialog::kInsertPicture, enabled);
}

// ---- Formatting ----

void cSchedSRE::formatItem(Int page) {
    if (VPlnSRE_Get_Selected_Item_Type() == 5) {
        ScheduleDialogs().ShowFormatLegend(*this, page == 2 ? 2 : 1);
        return;
    }
    ScheduleDialogs().ShowFormatItem(*this, page);
}

void cSchedSRE::formatView(void*) {
    // One dialog serves several commands through its page number: 1 here, 2 for the timeline
    // range, 3 for datelines and 4 for gridlines.
    if (VPlnSRE_End_Pending_Edit()) ScheduleDialogs().ShowFormatSchedule(*this, 1);
}
void cSchedSRE::formatView(bool& checked, bool& enabled, void*) const {
    SchedCommands_On(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kFormatSchedule, enabled);
}

void cSchedSRE::formatLink(void*) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    // The last argument separates this command from formatCriticalPath: NilI here, 3 there. A
    // report of another type passes null link styles.
    ScheduleDialogs().ShowLinkSetup(*this, report ? report->SchedSRpt_LinkStyles() : nullptr, NilI);
}
void cSchedSRE::formatLink(bool& checked, bool& enabled, void* argument) const {
    checked = false;
    enabled = true;
    // A caller asking about the selection gives a non-zero first byte.
    if (argument && *static_cast<const char*>(argument) != 0) enabled = VPlnSRE_Get_Selected_Item_Type() == 2;
    ScheduleDialog_Enable(eViewDialog::kLinkSetup, enabled);
}

void cSchedSRE::formatCriticalPath(void*) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    ScheduleDialogs().ShowLinkSetup(*this, report ? report->SchedSRpt_LinkStyles() : nullptr, 3);
}
void cSchedSRE::formatCriticalPath(bool& checked, bool& enabled, void*) const {
    SchedCommands_On(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kLinkSetup, enabled);
}

void cSchedSRE::formatPointer(void*) {
    if (VPlnSRE_Get_Selected_Item_Type() != 6) return;
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    const rSelTL l = SelTable_Line(SRE_SelTbl(), 1);
    UInt file = 0, item = 0;
    // Looks up the file and item at the pointer's other end from the selected entry. If that fails
    // there is nothing to set up, and file and item are not used.
    if (!report ||
        !report->SchedSRpt_Get_Item_Link(l.line, Long(l.a), Long(l.b), &file, &item, nullptr, nullptr))
        return;
    if (IScheduleLinkFormsHost* forms = ScheduleLinkFormsHost_Get())
        forms->ShowLeaderSetup(*this, file, item, Long(l.b));
}
void cSchedSRE::formatPointer(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = VPlnSRE_Get_Selected_Item_Type() == 6;
    ScheduleDialog_Enable(eViewDialog::kLeaderSetup, enabled);
}

void cSchedSRE::formatSummaryGraph(void*) {
    cSRpt* report = SRE_SRpt();
    cTimePeriodSummary* summary = report ? report->SRpt_TimePerSum() : nullptr;
    if (!summary || !report->SRpt_TimePerSum_Showable()) return;
    const cVLT* table = SRE_SelTbl();
    const Long entries = table ? table->mNumLines : 0;
    // With type 16 and at most one entry the format opens at once, without ending an edit or
    // choosing a line.
    if (SRE_Sel_Type() == 16 && entries <= 1) {
        summary->TimePerSum_ShowFormat();
        return;
    }
    // Taken before the pending edit is ended, as that may change the selection the table
    // describes. With nothing selected the line is 0.
    const Long line = entries > 0 ? SelTable_Line(table, 1).line : 0;
    if (!VPlnSRE_End_Pending_Edit()) return;
    // The summary must have its line selected before the format opens.
    summary->TimePerSum_Sel_Line(0, line);
    summary->TimePerSum_ShowFormat();
}
void cSchedSRE::formatSummaryGraph(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = isAnySummaryGraphSelected();
    ScheduleDialog_Enable(eViewDialog::kFormatSummaryGraph, enabled);
}

void cSchedSRE::formatDatelines(void*) { ScheduleDialogs().ShowFormatSchedule(*this, 3); }
void cSchedSRE::formatDatelines(bool& checked, bool& enabled, void*) const {
    SchedCommands_On(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kFormatSchedule, enabled);
}

void cSchedSRE::formatGridlines(void*) { ScheduleDialogs().ShowFormatSchedule(*this, 4); }
void cSchedSRE::formatGridlines(bool& checked, bool& enabled, void*) const {
    SchedCommands_On(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kFormatSchedule, enabled);
}

void cSchedSRE::formatTextBox(void*) { formatItem(2); }
void cSchedSRE::formatTextBox(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = VPlnSRE_Get_Selected_Item_Type() == 3;
    ScheduleDialog_Enable(eViewDialog::kFormatItem, enabled);
}

void cSchedSRE::formatLegend(void*) { formatItem(1); }
void cSchedSRE::formatLegend(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = VPlnSRE_Get_Selected_Item_Type() == 5;
    ScheduleDialog_Enable(eViewDialog::kFormatLegend, enabled);
}

void cSchedSRE::formatPicture(void*) { formatItem(1); }
void cSchedSRE::formatPicture(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = VPlnSRE_Get_Selected_Item_Type() == 4;
    ScheduleDialog_Enable(eViewDialog::kFormatItem, enabled);
}

void cSchedSRE::formatFont(void* argument) {
    if (SRE_Sel_Type() != kSel_Items) {
        executeWithNextCommandHandler(&CommandHandler::formatFont, argument);
        return;
    }
    // A legend has its font on page 2 and a text box on page 3.
    switch (VPlnSRE_Get_Selected_Item_Type()) {
    case 5:
        formatItem(2);
        break;
    case 3:
        formatItem(3);
        break;
    default:
        // Several items: the application's text attributes, which show what the selection shares.
        executeWithNextCommandHandler(&CommandHandler::formatFont, argument);
        break;
    }
}

// Adds selected summary graphs to the cases the base class accepts; it never disables what the
// base class allows.
bool cSchedSRE::fontCommandsShouldBeEnabled() const {
    if (isAnySummaryGraphSelected()) return true;
    return cVPlnSRE::fontCommandsShouldBeEnabled();
}

void cSchedSRE::autoFitOptions(void*) { ScheduleDialogs().ShowAutoFitSetup(*this); }
void cSchedSRE::autoFitOptions(bool& checked, bool& enabled, void*) const {
    SchedCommands_On(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kAutoFitSetup, enabled);
}

void cSchedSRE::alignSelection(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = SRE_Sel_Type() == kSel_Rows || SRE_Sel_Type() == kSel_Items;
}

void cSchedSRE::alignmentGridOptions(void*) { ScheduleDialogs().ShowAlignmentGridSetup(*this, 3); }
void cSchedSRE::alignmentGridOptions(bool& checked, bool& enabled, void*) const {
    SchedCommands_On(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kAlignmentGridSetup, enabled);
}

// Front and back are the two ends of one position range: MaxI asks for the last place and
// sendToBack asks for place 1.
void cSchedSRE::bringToFront(void*) { SchedSRE_Move_Sel_Front_Back(MaxI); }
void cSchedSRE::bringToFront(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = SRE_Sel_Type() == kSel_Items;
}

void cSchedSRE::sendToBack(void*) { SchedSRE_Move_Sel_Front_Back(1); }
void cSchedSRE::sendToBack(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = SRE_Sel_Type() == kSel_Items;
}

// ---- Shifting and baselines ----

void cSchedSRE::shiftItems(void*) { ScheduleDialogs().ShowShiftItems(*this); }
void cSchedSRE::shiftItems(bool& checked, bool& enabled, void*) const {
    checked = false;
    // The document is fetched only when no items are selected. Selected items enable the command
    // by themselves; otherwise the schedule must have items.
    cVPlnDB* db = SRE_Sel_Type() == kSel_Items ? nullptr : utilDB();
    enabled = SRE_Sel_Type() == kSel_Items || (db && db->VPlnDB_Sched_Has_Items());
    ScheduleDialog_Enable(eViewDialog::kShiftItems, enabled);
}

void cSchedSRE::saveBaseline(void*) {
    // The dialog reports through id. If it is still NilL afterwards, no baseline was chosen and
    // nothing may be saved or redrawn.
    Long id = NilL;
    ScheduleDialogs().ShowBaseline(*this, false, &id);
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (id == NilL || !report) return;
    report->saveBaseline(Int(id));
    invalidate();
}
void cSchedSRE::saveBaseline(bool& checked, bool& enabled, void*) const {
    SchedCommands_On(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kBaseline, enabled);
}

// Same steps as saveBaseline; the true flag asks the dialog for a baseline to clear.
void cSchedSRE::clearBaseline(void*) {
    Long id = NilL;
    ScheduleDialogs().ShowBaseline(*this, true, &id);
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (id == NilL || !report) return;
    report->clearBaseline(Int(id));
    invalidate();
}
void cSchedSRE::clearBaseline(bool& checked, bool& enabled, void*) const {
    SchedCommands_On(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kBaseline, enabled);
}

void cSchedSRE::shiftSchedule(void*) { ScheduleDialogs().ShowShiftSchedule(*this); }
void cSchedSRE::shiftSchedule(bool& checked, bool& enabled, void*) const {
    SchedCommands_On(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kShiftSchedule, enabled);
}

// ---- Forms ----

void cSchedSRE::showActivityInformationForm(bool& checked, bool& enabled, void*) const {
    checked = false;
    cVPlnDB* db = utilDB();
    const IDocumentViewModel* sched = db ? db->VPlnDB_SchedViewModel() : nullptr;
    // Depends on the schedule having at least one line, not on what is selected.
    enabled = sched && sched->lineCount() > 0;
    ScheduleDialog_Enable(eViewDialog::kActivityInfo, enabled);
}

// Finds the resource to open the form on in one of three ways: from a selected bar, from the
// activity of a selected row, or the default when neither applies. A bar or activity without
// resources ends the command without a form. The edit is ended only once a resource has been
// found, so a refused command does not disturb it.
void cSchedSRE::showResourceInformationForm(void*) {
    cVPlnDB* db = utilDB();
    cSRpt* report = SRE_SRpt();
    if (!db || !report) return;
    auto* resources = dynamic_cast<cVPlnSRpt*>(db->VPlnDB_RsrcViewModel());
    // The default is 1 when the resource view has lines, otherwise 0. It stays in force when there
    // is no usable selection or the selected item is not a bar.
    Long resource = resources && resources->SRpt_RecDisTbl_NumLines() > 0 ? 1 : 0;
    std::vector<Long> list;
    Long line = 0, number = 0;
    Int kind = 0;
    UInt item = 0;
    const Int type = SRE_Sel_Type();
    const bool selected = SRE_Get_Sel_Item(type, MaxI, &line, &kind, &item);
    number = Long(item);
    // The line to select: the row of the activity the resources came from.
    Long selectLine = 0;
    if (selected && type == kSel_Items && number != 0) {
        if (kind == kBarsFile) {
            cAssignDB* store = db->getAssignDB();
            const cBarAssTbl* table = store ? store->getAssignedResources(number) : nullptr;
            if (!table || table->countAssignments() == 0) return;
            Long first = 0;
            // Unlike the activity scan, this keeps one entry for each assignment, with repeats and
            // zeros. Assignments to 0, 8 and 8 give the list 0, 8, 8 and open the form on 8, the
            // first that is not zero.
            for (Long p = 1; p <= table->countAssignments(); ++p) {
                const cAssignment* a = table->getAssignmentByPosition(p);
                const Long r = a ? Long(a->getResourceID()) : 0;
                list.push_back(r);
                if (first == 0) first = r;
            }
            if (first == 0) return;
            resource = first;
            // Rows are numbered by activity: the bar's activity gives the row, not the bar's id.
            UInt activity = 0;
            db->getBarActivityID(UInt(number), activity);
            // If the bar's activity is not found, activity stays 0 and no row gets selected, but
            // the form still opens.
            selectLine = activity ? report->SRpt_RecDisTbl_RecLNum(activity) : 0;
            if (!VPlnSRE_End_Pending_Edit()) return;
        }
    } else if (selected && line > 0) {
        const UInt activity = report->SRpt_RecDisTbl_RecID(line);
        if (activity == 0) return;
        // Gathers over the activity's bars that are not summary bars. The list has no zeros or
        // repeats, so its front entry can be used directly.
        SchedCommands_Activity_Resources(db, activity, &list, nullptr);
        if (list.empty()) return;
        resource = list.front();
        selectLine = line;
        if (!VPlnSRE_End_Pending_Edit()) return;
    }
    // Comes after the item branch has read the selection, since this replaces it with the
    // activity's row. The default case leaves selectLine at 0 and keeps the selection.
    if (selectLine > 0) SRE_Flag_Item_Sel(kSel_Rows, true, true, Cell_SelTL(selectLine, 0));
    ScheduleDialogs().ShowResourceInfo(*this, resources, resource, list, 1);
}

void cSchedSRE::showResourceInformationForm(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = false;
    // Without the dialog the answer stays disabled and the document is not read.
    if (!ScheduleDialog_Built(eViewDialog::kResourceInfo)) return;
    cVPlnDB* db = utilDB();
    const cSRpt* report = SRE_SRpt();
    auto* resources = db ? dynamic_cast<const cVPlnSRpt*>(db->VPlnDB_RsrcViewModel()) : nullptr;
    // The general answer, used when nothing usable is selected: the document needs at least one
    // resource line. A selected item or activity replaces it below.
    enabled = resources && resources->SRpt_RecDisTbl_NumLines() > 0;
    if (!db || !report) return;
    Long line = 0;
    Int kind = 0;
    UInt item = 0;
    const Int type = SRE_Sel_Type();
    if (!SRE_Get_Sel_Item(type, MaxI, &line, &kind, &item)) return;
    if (type == kSel_Items && item != 0) {
        cAssignDB* store = db->getAssignDB();
        // A selected item that is not a bar disables the command, as does a bar without resources,
        // even when the document has resources.
        enabled = kind == kBarsFile && store && store->hasResourcesAssigned(item);
        return;
    }
    if (line <= 0) return;
    const UInt activity = report->SRpt_RecDisTbl_RecID(line);
    if (activity == 0) return;
    // Must start as false, because the scan only writes true. The null list is allowed here since
    // a non-null any keeps the scan from using it.
    bool any = false;
    SchedCommands_Activity_Resources(db, activity, nullptr, &any);
    enabled = any;
}

void cSchedSRE::setTimelineRange(void*) {
    // Opens page 2 of the schedule format dialog, but only after the pending edit has ended.
    if (VPlnSRE_End_Pending_Edit()) ScheduleDialogs().ShowFormatSchedule(*this, 2);
}
void cSchedSRE::setTimelineRange(bool& checked, bool& enabled, void*) const {
    SchedCommands_On(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kFormatSchedule, enabled);
}

void cSchedSRE::formatWBS(void*) { ScheduleDialogs().ShowWBSFormat(*this); }
void cSchedSRE::formatWBS(bool& checked, bool& enabled, void*) const {
    SchedCommands_On(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kWBSFormat, enabled);
}

void cSchedSRE::showAssignmentInformation(void*) {
    // Needs an edited cell; for any other selection type the command does nothing.
    if (SRE_Sel_Type() != 7) return;
    const rSelTL l = SelTable_Line(SRE_SelTbl(), 1);
    cVPlnDB* db = utilDB();
    cSRpt* report = SRE_SRpt();
    // The selected line gives the activity. With no report the id is 0, which ends the command
    // together with a missing document.
    const UInt activity = report ? report->SRpt_RecDisTbl_RecID(l.line) : 0;
    if (!db || activity == 0) return;
    // The edited cell's sub-line is the number of the activity's visible bar it shows.
    const UInt bar = db->VPlnDB_Activity_VisBar_RecID(activity, SRE_EditTextLine());
    VPlnSRE_Show_Activity_Form(activity, bar, 0, 1, 0, NilL);
}
// Does not look at the selection: the command stays available and tests the selection itself when
// it is run.
void cSchedSRE::showAssignmentInformation(bool& checked, bool& enabled, void*) const {
    SchedCommands_On(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kActivityInfo, enabled);
}
