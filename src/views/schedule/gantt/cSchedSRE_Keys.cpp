// Keys of the Gantt view: Enter and Return between cells and into the forms, Tab and Delete as
// outline-level changes while the caret stands at the start of an activity's name, the pending
// edits of the resource name and of cells, and context clicks.
#include <cstring>
#include <set>

#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "viewengine/grid/cSRECellTE.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/IColumnFormatHost.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

constexpr UInt kSchedSRE_Keys_Enter = 3, kSchedSRE_Keys_Delete = 8, kSchedSRE_Keys_Tab = 9,
               kSchedSRE_Keys_Return = 13;
// The advice shown before an outline change of a filtered or sorted view with nested activities.
constexpr Int kSchedSRE_Keys_ShiftFilteredTip = 143;
constexpr UInt kSchedSRE_Keys_RsrcFile = 7, kSchedSRE_Keys_RsrcNameFld = 2, kSchedSRE_Keys_ActNameFld = 2;

// The physical modifier keys, and those recorded in the event being handled.
bool SchedSRE_Keys_CommandKey() { return KEY_DOWN(55); }
bool SchedSRE_Keys_ShiftKey() { return KEY_DOWN(56); }
bool SchedSRE_Keys_OptionKey() { return KEY_DOWN(58); }
// The event's modifiers are single bits: a value of 5 means Command and Shift together. They tell
// what was held when the key was struck, while the functions above tell what is held now.
bool SchedSRE_Keys_EventCommand() { return (CUREVENT_KEY_BITS() & 1) != 0; }
bool SchedSRE_Keys_EventOption() { return (CUREVENT_KEY_BITS() & 2) != 0; }
bool SchedSRE_Keys_EventShift() { return (CUREVENT_KEY_BITS() & 4) != 0; }

bool SchedSRE_Keys_IsReturn(UInt key) { return key == kSchedSRE_Keys_Enter || key == kSchedSRE_Keys_Return; }

// The bar fields whose cells open the activity form on that bar in its first, second or third
// bar position; 0 for the others.
Int SchedSRE_Keys_BarFormPosition(UInt field) {
    // The result less one is the index of the form's bar slot: field 23 gives 2, so its record
    // goes into the second slot.
    if ((field >= 1 && field <= 16) || field == 18 || field == 22 || field == 37 || field == 38 ||
        field == 39)
        return 1;
    if (field == 21 || field == 23) return 2;
    if (field == 49 || field == 50) return 3;
    return 0;
}

}  // namespace

// Completes the pending entry and then the work that depends on it. If the base class refuses the
// entry nothing else happens, and a requested fit of the period waits for the next successful one.
bool cSchedSRE::Util_Ent_Sel() {
    if (!cVPlnSRE::Util_Ent_Sel()) return false;
    if (mSelType == 19) {
        cVPlnDB* db = utilDB();
        cFld* field = db ? db->DB_Fld(kSchedSRE_Keys_RsrcFile, kSchedSRE_Keys_RsrcNameFld) : nullptr;
        if (field && utilTE() && SRE_SRpt()) {
            cStr text;
            utilTE()->TE_Cpy_String(text);
            rValue value;
            // A name that cannot be converted or matches no resource leaves the usage graph as it
            // is; no resource is created from it.
            if (field->Fld_Conv_Str_To_Value(&text, nullptr, &value)) {
                const UInt resource =
                    db->DB_Get_RecID(kSchedSRE_Keys_RsrcFile, kSchedSRE_Keys_RsrcNameFld, value);
                if (resource != 0 && resource != NilUI) {
                    ResourceUsageGraphData& graph = SRE_SRpt()->SRpt_RsrcUsageGraph();
                    // The graph shows either the resources of the selection or one fixed resource,
                    // so the first mode is switched off before the typed one is set.
                    graph.mResourcesBySelection = false;
                    graph.mGraphResourceID = Long(resource);
                }
            }
        }
    } else if (mSelType == 7) {
        SRE_Auto_Update_Date_Time();
    }
    if (mFitPeriodAfterEntry) {
        // Cleared before the fit runs, so that an entry completed in the course of the fit does
        // not start another one.
        mFitPeriodAfterEntry = false;
        // The fit ends the cell's selection; the same cell is selected again for the next key.
        Long line = 0, column = 0;
        // The cell's position has to be read before the fit, which ends the selection it comes
        // from.
        const Long cellLine = SRE_EditTextLine();
        const bool cell = mSelType == 7 && SRE_Get_Sel_Cell(7, 1, &line, &column);
        SRE_Show_All_Bars_Range();
        if (cVPlnDB* db = utilDB()) {
            if (auto* resources = dynamic_cast<cSRpt*>(db->VPlnDB_RsrcViewModel()))
                resources->showAllBarsRange();
            // The calendar view shows the first bar too when the user switches to it.
            if (cVPlnSRpt* report = VPlnSRpt())
                if (cCalViewProp* calendar = report->VPlnSRpt_CalViewProp())
                    cCalendarView::FitRangeToBars(*db, *report, *calendar);
        }
        // The range from 0 to 32000 covers the whole text, so the next typing replaces the cell's
        // content.
        if (cell) SRE_TE_Select_Cell(line, column, cellLine, 0, 32000);
    }
    return true;
}

// A shown usage graph can depend on the selection, so it is brought up to date before its area is
// redrawn.
void cSchedSRE::invalidateSelections() {
    if (cSRpt* report = SRE_SRpt(); report && report->SRpt_UsageGraphShown()) {
        report->SRpt_RsrcUsageGraph().validate(this);
        invalidateRect(SRE_RsrcGraph_Rect());
    }
    SchedSRE_Clear_Drawn_Links();
    cVPlnSRE::invalidateSelections();
}

// Tells which way a key moves the selection. A result of kDirNone means no move, which leaves the
// key to Util_KeyDown for an action of its own.
Int cSchedSRE::Util_Dir_From_Key(UInt key) {
    if (SchedSRE_Keys_IsReturn(key)) {
        if (!dynamic_cast<cSRECellTE*>(utilTE()) || SchedSRE_Keys_CommandKey()) return kDirNone;
        const bool shift = SchedSRE_Keys_ShiftKey();
        // With Option held, Return moves only within the columns of the bars file and stays put in
        // the others. If no selected cell is found, the base class decides.
        if (SchedSRE_Keys_OptionKey()) {
            Long line = 0, column = 0;
            if (!SRE_Get_Sel_Cell(mSelType, MaxL, &line, &column)) return cVPlnSRE::Util_Dir_From_Key(key);
            UInt file = 0, field = 0;
            SRE_Get_Column_FileID_FldID(column, &file, &field);
            if (file == kBarsFile) return shift ? kDirUp : kDirDown;
            return kDirNone;
        }
        return shift ? kDirUp : kDirDown;
    }
    if (key == kSchedSRE_Keys_Tab) {
        // This must be the same test Util_KeyDown makes for Tab. If the two differed, one
        // keystroke could both change the level and move to the next cell.
        if (SchedSRE_Sel_Can_Shift_Act_Level(SchedSRE_Keys_EventShift() ? -1 : 1)) return kDirNone;
        return cVPlnSRE::Util_Dir_From_Key(key);
    }
    return cVPlnSRE::Util_Dir_From_Key(key);
}

// Returns true when the key is used up. Keys with no special meaning for the current selection go
// to the base class.
bool cSchedSRE::Util_KeyDown(UInt key) {
    if (SchedSRE_Keys_IsReturn(key)) {
        if (SchedSRE_Keys_EventOption()) return cVPlnSRE::Util_KeyDown(key);
        // In the resource name, Return completes the entry and leaves the field. The key counts as
        // handled even when the entry is refused, and then the field stays open.
        if (mSelType == 19) {
            if (ENT_CUR_Util_SEL()) UNDO_CUR_Util_SEL();
            return true;
        }
        // Return on a selected cell opens it for typing with the caret at the start. In the main
        // column that is also the caret position in which Tab and Delete change the outline level.
        if (mSelType == 6) {
            Long line = 0, column = 0;
            if (!SRE_Get_Sel_Cell(6, MaxL, &line, &column)) return cVPlnSRE::Util_KeyDown(key);
            SRE_TE_Select_Cell(line, column, mEditTextLine, 0, 0);
            return true;
        }
        // From here on only Command with Return is left; it opens the form that belongs to the
        // selected row, column or cell.
        if (!SchedSRE_Keys_EventCommand()) return cVPlnSRE::Util_KeyDown(key);
        if (mSelType == 5) {
            if (IScheduleFormsHost* forms = ScheduleFormsHost_Get()) forms->ShowFormatRow(*this, 0);
            return true;
        }
        if (mSelType == 1) {
            if (IColumnFormatHost* columns = ColumnFormatHost_Get()) columns->ShowColumnFormat(*this, 0, 0);
            return true;
        }
        if (mSelType == 7) {
            Long line = 0, column = 0;
            UInt file = 0, field = 0;
            if (SRE_Get_Sel_Cell(7, MaxL, &line, &column)) SRE_Get_Column_FileID_FldID(column, &file, &field);
            // Line and file are still 0 when no cell was found, so this also covers a failed
            // lookup.
            if (line < 1 || file == 0) return cVPlnSRE::Util_KeyDown(key);
            const Long textLine = mEditTextLine;
            // The typed text is completed before the form opens, so the form shows it. When the
            // entry is refused the form stays shut and the key is used up.
            if (!ENT_CUR_Util_SEL()) return true;
            UInt recordFile = 0, record = 0;
            // Read after the entry, since completing it may have created the record this cell now
            // shows.
            SRE_Get_Record_From_Cell(line, column, textLine, &recordFile, &record);
            const UInt activity = SRE_RecDisTbl_RecID(line);
            Int selStart = 0, selEnd = 0;
            if (utilTE()) utilTE()->TE_Get_Sel(&selStart, &selEnd);
            const bool nameCell = file == kActivitiesFile && field == kSchedSRE_Keys_ActNameFld;
            const Int barPosition = file == kBarsFile ? SchedSRE_Keys_BarFormPosition(field) : 0;
            if (!nameCell && barPosition == 0) return cVPlnSRE::Util_KeyDown(key);
            UInt bars[3] = {NilUI, NilUI, NilUI};
            // Only the slot of the clicked bar field is filled: field 21 is in position 2, so its
            // record goes to index 1 and the other two stay NilUI. For the name cell all three
            // stay NilUI.
            if (barPosition != 0) bars[barPosition - 1] = record;
            UNDO_CUR_Util_SEL();
            // The whole row is selected while the form is called; afterwards the cell is opened
            // again with the caret or selection it had before.
            SRE_Sel_Item(5, 0, Cell_SelTL(line, 0));
            if (IScheduleFormsHost* forms = ScheduleFormsHost_Get())
                forms->ShowActivityInfo(*this, activity, bars[0], bars[1], bars[2]);
            SRE_TE_Select_Cell(line, column, textLine, selStart, selEnd);
            return true;
        }
        return cVPlnSRE::Util_KeyDown(key);
    }
    if (key == kSchedSRE_Keys_Delete) {
        // At the very start of an activity's name Delete has no character to remove, so it moves
        // the activity one level up. Elsewhere it stays an ordinary text key.
        if (SchedSRE_Sel_Can_Shift_Act_Level(-1)) {
            SchedSRE_Shift_Act_Level(NilL, -1);
            return true;
        }
        if (mSelType == 8 && SchedSRE_Keys_EventCommand()) {
            // Resetting bar dates is one of the view's editing operations, reached as the
            // undoable commands reach it.
            SRE_EditCmdView()->VPlnSRE_Reset_Bar_Dates(true, true);
            return true;
        }
        return cVPlnSRE::Util_KeyDown(key);
    }
    if (key == kSchedSRE_Keys_Tab) {
        const Int levels = SchedSRE_Keys_EventShift() ? -1 : 1;
        if (SchedSRE_Sel_Can_Shift_Act_Level(levels)) {
            SchedSRE_Shift_Act_Level(NilL, levels);
            return true;
        }
        return cVPlnSRE::Util_KeyDown(key);
    }
    return cVPlnSRE::Util_KeyDown(key);
}

// True only with an empty selection at the very start of the text in the main column. NilI as the
// level count asks about the caret alone; any other count also asks the outline whether the
// activity can move that far.
bool cSchedSRE::SchedSRE_Sel_Can_Shift_Act_Level(Int levels) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    Long line = 0, column = 0;
    if (!report || mSelType != 7 || !SRE_Get_Sel_Cell(7, MaxL, &line, &column)) return false;
    if (!report->SRpt_ColNum_Is_Main(column) || !utilTE()) return false;
    Int selStart = 0, selEnd = 0;
    utilTE()->TE_Get_Sel(&selStart, &selEnd);
    if (selStart != 0 || selEnd != 0) return false;
    if (levels == NilI) return true;
    return report->SchedSRpt_Activity_CanShift_Levels(line, levels);
}

// Shifts the selected rows, or the activity of the edited cell. The line argument matters only for
// a cell, where NilL means the edited line; a row selection uses its own entries.
bool cSchedSRE::SchedSRE_Shift_Act_Level(Long line, Int levels) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cVPlnDB* db = utilDB();
    if (!report || !db) return false;
    if (report->SRpt_Needs_Restored() && report->VPlnSRpt_Max_Activity_Level(false) >= 2) {
        IShowTipHost* tips = ShowTipHost_Get();
        // Refusing the tip cancels the change before anything is touched. Without a tip host the
        // shift goes ahead unasked.
        if (tips && !tips->ShowTip(kSchedSRE_Keys_ShiftFilteredTip)) return false;
    }
    // The outline change cannot be undone: the pending undo would act on rows that moved.
    UApp_Disp_Undo();
    // An empty line gets a default activity first, as there would be nothing to shift otherwise.
    auto ensureActivity = [&](Long at) {
        const UInt id = SRE_RecDisTbl_RecID(at);
        if (id == 0 || id == NilUI) db->VPlnDB_Add_Dflt_Record(report, at, false);
    };
    if (mSelType == 5 || mSelType == 6) {
        const Long n = mSelTbl ? mSelTbl->mNumLines : 0;
        std::set<UInt> moved;
        for (Long k = 1; k <= n; ++k) {
            // Moving deeper runs from the top down and moving out from the bottom up: for three
            // entries the order is 1, 2, 3 with a positive count and 3, 2, 1 with a negative one.
            // The same set is passed to each call, so a later one can tell which activities were
            // already moved.
            const rSelTL entry = SelTable_Line(mSelTbl, levels >= 1 ? k : n - k + 1);
            ensureActivity(entry.line);
            report->SchedSRpt_Shift_Activity_Level(entry.line, levels, &moved);
        }
        Long first = 0, column = 0;
        if (SRE_Get_Sel_Cell(mSelType, MaxL, &first, &column)) SRE_Show_Cell(first, column, 0);
    } else if (mSelType == 7) {
        Long edited = 0, column = 0;
        if (!SRE_Get_Sel_Cell(7, MaxL, &edited, &column)) return false;
        // The text line and the caret are saved before the pending edit ends, because the editor
        // they come from may be gone afterwards. They are used to open the cell again at the same
        // place.
        const Long textLine = mEditTextLine;
        Int selStart = 0, selEnd = 0;
        if (utilTE()) utilTE()->TE_Get_Sel(&selStart, &selEnd);
        ensureActivity(edited);
        if (!VPlnSRE_End_Pending_Edit()) return false;
        const Long shifted = line != NilL ? line : edited;
        report->SchedSRpt_Shift_Activity_Level(shifted, levels, nullptr);
        SRE_Show_Cell(shifted, column, textLine);
        if (!SRE_TE_Select_Cell(shifted, column, textLine, selStart, selEnd)) return false;
        SRE_Inval_TopDisLNum(shifted);
    } else {
        return false;
    }
    SchedSRE_Recalculate_After_Shift();
    return true;
}

// Shifts one given line without looking at the selection or showing the tip. The pending undo is
// dropped even if the outline then refuses the shift; in that case nothing is recalculated.
bool cSchedSRE::SchedSRE_Shift_Line_Level(Long line, Int levels) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!report || !utilDB() || line < 1 || levels == 0) return false;
    UApp_Disp_Undo();
    if (!report->SchedSRpt_Shift_Activity_Level(line, levels, nullptr)) return false;
    SRE_Inval_TopDisLNum(line);
    SchedSRE_Recalculate_After_Shift();
    return true;
}

void cSchedSRE::SchedSRE_Recalculate_After_Shift() {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!report) return;
    // The order matters: the critical path follows from the scheduled dates, and the summaries
    // from the bars as they then stand. The redraw comes last, when all values are final.
    report->calculateSchedule();
    report->calculateCriticalPath();
    report->calculateSummaryBars(true);
    report->calculateGraphSummaries();
    report->updateParentTreeAndWBS();
    invalidate();
}
