// Forms, bar styles and the editing operations of the schedule-family editor: the activity, link
// and information forms on the window's schedule view, the current bar style applied to bars
// (with the bar-to-milestone conversion), the refresh after another row buffer changed a row,
// and the value, link and assignment edits of the dialogs and scripts with their recalculation.
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/table/cVLT.h"
#include "document/buffer/cVPlnLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/styles/rBarStyle.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/IScheduleLinkFormsHost.h"

namespace {

// The alert collection that holds the milestone question below.
constexpr Long kVPlnSREForms_Alerts = 801;
// Asks before a bar becomes a milestone (its durations go to 0).
constexpr Long kVPlnSREForms_MilestoneAlert = 107;
// Field 2 of an activity is its name: the outline's parent tree and WBS codes follow it.
constexpr UInt kVPlnSREForms_ActivityNameField = 2;

// The milestone kind of a style: the first 16-bit field of its record; 0 for no style.
Int VPlnSREForms_StyleKind(cVPlnDB* db, UInt style) {
    // Style 0 and a style whose record cannot be read both give kind 0, which the callers below
    // treat as an ordinary bar.
    if (style == 0) return 0;
    rBarStyle record;
    return db->VPlnDB_Get_BarStyle(style, &record, false, false) ? record.kind() : 0;
}

// The view model recalculates without a redraw: schedule, summary bars, time-period and column
// summaries, critical path.
void VPlnSREForms_RecalculateModel(cVPlnSRpt& report) {
    // Nothing is redrawn here, so a caller that changed many bars runs this once after its loop
    // and then invalidates the view once.
    report.calculateSchedule();
    report.calculateSummaryBars(false);
    report.calculateGraphSummaries();
    report.calculateColumnSummaries();
    report.calculateCriticalPath();
}

// Rebuilds the time-period summary before invalidating it, so that the redraw finds the new
// contents. A report without such a summary is left alone.
void VPlnSREForms_RegenerateTimePerSum(cVPlnSRpt& report) {
    if (cTimePeriodSummary* sum = report.SRpt_TimePerSum()) {
        sum->TimePerSum_Regenerate(nullptr, nullptr);
        sum->TimePerSum_Inval();
    }
}

// kSkipped means the bar needed nothing and nobody was asked, kCancelled that the alert was
// refused. The selection version counts both kCancelled and kChanged as handled, while the
// single-bar version goes on only after kChanged.
enum class VPlnSREForms_Outcome { kSkipped, kCancelled, kChanged };

}  // namespace

// ---- Forms ----

cUtil* cVPlnSRE::scheduleReportEditor() const {
    // Where there is both a window and a host, the host's answer is final, even when the cast
    // turns it into null. The fallback below runs only when one of them is lacking, so callers
    // must test the result.
    CommandHandler* window = containingWindow();
    ICommandChainHost* host = CommandChainHost_Get();
    if (window && host) return dynamic_cast<cUtil*>(host->ScheduleReportEditor(window));
    // A view on no window: only a schedule view is its own schedule editor.
    return dynamic_cast<cSchedSRpt*>(VPlnSRpt()) ? const_cast<cVPlnSRE*>(this) : nullptr;
}

// Opens the activity form for the given activity, or, when activity is NilUI, for one taken from
// the selection. The unnamed Int and Long arguments are ignored.
void cVPlnSRE::VPlnSRE_Show_Activity_Form(UInt activity, UInt bar, Int, Long value1, Int value2, Long) {
    if (!ENT_CUR_Util_SEL()) return;
    if (activity == NilUI) {
        const cVLT* sel = SRE_SelTbl();
        const Int type = SRE_Sel_Type();
        Long line = 0;
        if (type == kSel_Items || (type >= kSel_Rows && type <= kSel_EditedCell)) {
            if (!sel || sel->mNumLines < 1) return;
            line = SelTable_Line(sel, sel->mNumLines).line;
        } else {
            // Other selection types fall back to the first line of the report.
            line = 1;
        }
        cSRpt* report = SRE_SRpt();
        activity = report && line >= 1 && line <= report->SRpt_RecDisTbl_NumLines()
                       ? report->SRpt_RecDisTbl_RecID(line)
                       : 0;
        if (activity == 0) return;
    }
    // The selection is undone only now, because the lookup above reads it.
    UNDO_CUR_Util_SEL();
    cUtil* schedule = scheduleReportEditor();
    IScheduleFormsHost* forms = ScheduleFormsHost_Get();
    if (schedule && forms) forms->ShowActivityInfo(*schedule, activity, bar, UInt(Int(value1)), UInt(value2));
}

void cVPlnSRE::VPlnSRE_Show_Link_Form(UInt predecessor, UInt successor, Int value, Long) {
    // A pending edit has to end first; if it cannot, the form stays closed and the edit stays
    // open.
    if (!VPlnSRE_End_Pending_Edit()) return;
    cUtil* schedule = scheduleReportEditor();
    IScheduleLinkFormsHost* forms = ScheduleLinkFormsHost_Get();
    if (schedule && forms) forms->ShowLinkInfo(*schedule, predecessor, successor, value);
}

// Chooses the form by the selection: the last selected item, if it is a bar, opens the activity
// form with that bar, and a selection that holds no items opens the record form.
void cVPlnSRE::VPlnSRE_Show_Info_Form() {
    const cVLT* sel = SRE_SelTbl();
    if (SRE_Sel_Type() == kSel_Items && sel && sel->mNumLines > 0) {
        const rSelTL last = SelTable_Line(sel, sel->mNumLines);
        if (VPlnSRE_Item_Is_Bar(last)) {
            const UInt activity = SRE_RecDisTbl_RecID(last.line);
            if (activity != 0) VPlnSRE_Show_Activity_Form(activity, last.b, 0, 0, 0, 0);
        }
        // Leaves even when nothing was opened, so a selected text block or picture does not bring
        // up the record form.
        return;
    }
    VPlnSRE_Show_Record_Form();
}

// ---- Bar styles ----

namespace {

// One bar given the style: asks before a bar becomes a milestone; the caller recalculates.
VPlnSREForms_Outcome VPlnSREForms_ApplyStyle(cVPlnSRE& view, cVPlnDB& db, cVPlnSRpt& report, UInt bar,
                                             UInt style, Int kind) {
    // Summary bars do not take a style from here, and a bar that already has the style is passed
    // over before any question is asked.
    if ((db.VPlnDB_BarBits(bar) & kBarBit_Summary) != 0) return VPlnSREForms_Outcome::kSkipped;
    UInt current = 0;
    db.getBarStyleID(bar, current);
    if (current == style) return VPlnSREForms_Outcome::kSkipped;
    const Int currentKind = VPlnSREForms_StyleKind(&db, current);
    // Only a change to a different non-zero kind asks, and a true answer from the alert means
    // cancel. From kind 0 to kind 2 it asks; from 2 to 0 it converts without asking; from 2 to 2
    // it neither asks nor converts.
    if (kind != 0 && kind != currentKind &&
        PromptHost().SHOW_CAN_ALERT(0, kVPlnSREForms_Alerts, kVPlnSREForms_MilestoneAlert))
        return VPlnSREForms_Outcome::kCancelled;
    // The style is stored before the conversion, so the convert calls below work on a bar that
    // already carries it.
    db.setBarStyleID(bar, style);
    db.DB_Flag_Mod(true, nullptr);
    if (kind != currentKind) {
        if (kind != 0)
            report.convertBarToMilestone(bar);
        else
            report.convertMilestoneToBar(bar);
    }
    report.addSummaryBarUpdate(bar);
    // The display line is looked up after the conversion, so the bar is aligned on the line it has
    // now.
    view.VPlnSRE_Align_ABar(report.getBarDisplayLineNum(bar), bar, true);
    return VPlnSREForms_Outcome::kChanged;
}

}  // namespace

// Gives the current bar style to the selected bars, or, for selected rows, to all bars of their
// activities. Other selection types do nothing.
void cVPlnSRE::VPlnSRE_VDate_Selected_BarStls() {
    cVPlnDB* db = utilDB();
    cVPlnSRpt* report = VPlnSRpt();
    const cVLT* sel = SRE_SelTbl();
    const Int type = SRE_Sel_Type();
    if (!db || !report || !sel || (type != kSel_Rows && type != kSel_Items)) return;
    CLEAR_wABarIDTbl();
    const UInt style = db->getCurrentBarStyleId();
    rBarStyle record;
    if (!db->VPlnDB_Get_BarStyle(style, &record, false, false)) return;
    // Style 0 counts as kind 0 whatever its record holds, as in VPlnSREForms_StyleKind, so that
    // the two kinds can be compared.
    const Int kind = style == 0 ? 0 : record.kind();
    UApp_Disp_Undo();
    // The bars first: aligning one may change what the selection's rows hold.
    std::vector<UInt> bars;
    for (Long i = 1; i <= sel->mNumLines; ++i) {
        const rSelTL l = SelTable_Line(sel, i);
        if (type == kSel_Items) {
            // In an item entry a is the file and b the record, so selected text blocks and
            // pictures are dropped here.
            if (l.a == kBarsFile) bars.push_back(l.b);
            continue;
        }
        const UInt activity = report->lineRecord(l.line);
        if (activity == 0) continue;
        UInt bar = 0;
        Long at = 0;
        // Each call writes the bar found and its position, and the next search starts one further
        // on: a bar found at 1 is followed by a search from 2. A bar of 0 ends the loop.
        for (db->VPlnDB_Get_Next_Item(activity, nullptr, Int(kBarsFile), 1, &bar, &at, false); bar != 0;
             db->VPlnDB_Get_Next_Item(activity, nullptr, Int(kBarsFile), at + 1, &bar, &at, false))
            bars.push_back(bar);
    }
    bool handled = false;
    // A refusal affects one bar only and the loop goes on, so three ordinary bars given a
    // milestone style bring up the alert three times.
    for (UInt bar : bars)
        if (VPlnSREForms_ApplyStyle(*this, *db, *report, bar, style, kind) != VPlnSREForms_Outcome::kSkipped)
            handled = true;
    VPlnSREForms_RecalculateModel(*report);
    CLEAR_wABarIDTbl();
    if (handled) VPlnSREForms_RegenerateTimePerSum(*report);
    invalidate();
}

void cVPlnSRE::VPlnSRE_VDate_Selected_BarStls(UInt bar) {
    cVPlnDB* db = utilDB();
    cVPlnSRpt* report = VPlnSRpt();
    if (!db || !report || bar == 0) return;
    CLEAR_wABarIDTbl();
    const UInt style = db->getCurrentBarStyleId();
    rBarStyle record;
    if (!db->VPlnDB_Get_BarStyle(style, &record, false, false)) return;
    const Int kind = style == 0 ? 0 : record.kind();
    UApp_Disp_Undo();
    // A skipped or refused bar changed nothing, so the recalculation and the redraw are left out.
    if (VPlnSREForms_ApplyStyle(*this, *db, *report, bar, style, kind) != VPlnSREForms_Outcome::kChanged)
        return;
    VPlnSREForms_RecalculateModel(*report);
    CLEAR_wABarIDTbl();
    VPlnSREForms_RegenerateTimePerSum(*report);
    invalidate();
}

// ---- Refresh after a row-buffer change ----

void cVPlnSRE::VPlnSRE_VDate_Sel_For_CurBarID() {
    // No bar ID is read here: the method looks at the cell being edited and undoes the selection
    // if that cell can no longer be hit after the change.
    Long line = 0, column = 0;
    if (SRE_Sel_Type() != kSel_EditedCell || !SRE_Get_Sel_Cell(kSel_EditedCell, 1, &line, &column)) return;
    if (SRE_Cell_OK_To_Hit(line, column)) return;
    mRedrawOnUndo = true;
    Util_Undo_Sel();
}

void cVPlnSRE::VPlnSRE_Update_With_LRBf(cVPlnLRBf* buffer) {
    // A buffer with a display line of 0 or less stands for no displayed row, so there is no
    // selection to update.
    if (!buffer || buffer->getDisplayLineNum() <= 0) return;
    VPlnSRE_Update_Sel_With_LRBf(buffer);
}

// ---- Values, links and assignments ----

bool cVPlnSRE::setLinkLag(UInt predecessor, UInt successor, Long lag) {
    // The pattern of the edits below: the report makes the change, and only if it accepts does the
    // view recalculate and redraw. False means there was no report or it refused.
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !report->setLinkLag(predecessor, successor, lag)) return false;
    recalculate();
    invalidate();
    return true;
}

void cVPlnSRE::updateLink(UInt predecessor, UInt successor, Int type, Long lag, Long lagCalendar) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report) return;
    // No result is checked here, so the recalculation follows whenever there is a report.
    report->updateLink(predecessor, successor, type, lag, lagCalendar);
    recalculate();
    invalidate();
}

bool cVPlnSRE::addLink(UInt predecessor, UInt successor, Int type, Long lag, Long lagCalendar) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !report->addLink(predecessor, successor, type, lag, lagCalendar)) return false;
    recalculate();
    invalidate();
    return true;
}

bool cVPlnSRE::setBarValue(UInt bar, Int line, UInt field, const cObj* value) {
    cVPlnSRpt* report = VPlnSRpt();
    // A bar's value can affect the schedule, so a full recalculation follows, unlike the activity
    // values below, which refresh only the column summaries.
    if (!report || !report->setBarValue(bar, line, field, value, nullptr)) return false;
    recalculate();
    invalidate();
    return true;
}

bool cVPlnSRE::setBarValue(UInt bar, Int line, UInt field, const rValue& value) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !report->setBarValue(bar, line, field, value, nullptr)) return false;
    recalculate();
    invalidate();
    return true;
}

bool cVPlnSRE::setActivityValue(UInt activity, Int line, UInt field, const cObj* value) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !report->setActivityValue(activity, line, field, value, nullptr)) return false;
    calculateColumnSummaries();
    invalidate();
    return true;
}

bool cVPlnSRE::setActivityValue(UInt activity, Int line, UInt field, const cStr& text) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !report->setActivityValue(activity, line, field, &text, nullptr)) return false;
    calculateColumnSummaries();
    // Runs after the value is stored, because the tree and the codes are built from the new name.
    if (field == kVPlnSREForms_ActivityNameField) report->updateParentTreeAndWBS();
    invalidate();
    return true;
}

// Returns null when there is no report or the report makes no assignment. The view only redraws;
// it starts no recalculation of its own, unlike the cost and rate setters below.
cAssignment* cVPlnSRE::addAssignment(UInt resource, UInt bar, Double workMinutes, Double units) {
    cVPlnSRpt* report = VPlnSRpt();
    cAssignment* made = report ? report->addAssignment(resource, bar, workMinutes, units) : nullptr;
    invalidate();
    return made;
}

void cVPlnSRE::VPlnSRE_Add_Assignment(cAssignment* assignment, Int barPosition, Int resourcePosition) {
    if (cVPlnSRpt* report = VPlnSRpt())
        report->VPlnSRpt_Add_Assignment(assignment, barPosition, resourcePosition);
    invalidate();
}

void cVPlnSRE::VPlnSRE_Remove_Assignment(UInt resource, UInt bar) {
    if (cVPlnSRpt* report = VPlnSRpt()) report->VPlnSRpt_Remove_Assignment(resource, bar);
    invalidate();
}

void cVPlnSRE::VPlnSRE_UnAssign_Bar(UInt bar) {
    if (cVPlnSRpt* report = VPlnSRpt()) report->VPlnSRpt_UnAssign_Bar(bar);
    invalidate();
}

void cVPlnSRE::VPlnSRE_Set_Assign_PerEffort(cAssignment* assignment, Double percent) {
    if (cVPlnSRpt* report = VPlnSRpt()) report->VPlnSRpt_Set_Assign_PerEffort(assignment, percent);
    invalidate();
}

void cVPlnSRE::VPlnSRE_Set_Assign_FxdCost(cAssignment* assignment, Double cost) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report) return;
    report->VPlnSRpt_Set_Assign_FxdCost(assignment, cost);
    // A cost feeds the graph and column summaries but moves no dates, so the schedule is not
    // recalculated.
    calculateGraphSummaries();
    calculateColumnSummaries();
    invalidate();
}

bool cVPlnSRE::VPlnSRE_Set_Assign_StdRate(cAssignment* assignment, const cStr& rate) {
    cVPlnSRpt* report = VPlnSRpt();
    // The rate comes as text and the report may reject it; then false is returned and the
    // summaries are left as they were.
    if (!report || !report->VPlnSRpt_Set_Assign_StdRate(assignment, rate)) return false;
    calculateGraphSummaries();
    calculateColumnSummaries();
    invalidate();
    return true;
}

bool cVPlnSRE::VPlnSRE_Set_Assign_OvtRate(cAssignment* assignment, const cStr& rate) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !report->VPlnSRpt_Set_Assign_OvtRate(assignment, rate)) return false;
    calculateGraphSummaries();
    calculateColumnSummaries();
    invalidate();
    return true;
}

// ---- Summary bars ----

bool cVPlnSRE::isShowSummaryBars() const {
    const cVPlnSRpt* report = VPlnSRpt();
    return report && report->isShowSummaryBars();
}

void cVPlnSRE::setShowSummaryBars(bool show) {
    cVPlnSRpt* report = VPlnSRpt();
    // An open edit is ended before rows change under it; if it cannot end, the setting keeps its
    // old value.
    if (!report || !VPlnSRE_End_Pending_Edit()) return;
    report->setShowSummaryBars(show);
    invalidate();
}
