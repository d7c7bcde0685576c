/*
 * Connects the schedule-family editor to its report. The calculation methods hand the work to the
 * report and then invalidate the view, which happens even when there is no report. Showing the
 * view builds its drop target and hiding it takes it down, while undoing a selection first notes
 * whether the selected record needs a redraw.
 */
#include "views/schedule/editor/cVPlnSRE.h"

#include "views/schedule/editor/cVPlnSRE_EditCmd.h"

#include "core/log/W_Bug.h"
#include "document/cVPlnDB.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

cVPlnSRE::cVPlnSRE(IUtilViewHost& host, cVPlnDB* db, cVPlnSRpt* report)
    : cSRE(host, Rect{}, db, report), mEditCmdView(std::make_unique<EditCmdAdapter>(*this)) {
    SRE_Flag_Master_Info_Loaded(report && report->SRpt_Needs_Restored());
}

// The text editor is held by a plain pointer and has to be disposed of here; the command adapter
// goes with its unique_ptr.
cVPlnSRE::~cVPlnSRE() { DISP_Obj(mGraphTxtTE); }

IEditCmdView* cVPlnSRE::SRE_EditCmdView() const { return mEditCmdView.get(); }

cVPlnSRE* cVPlnSRE::frontSRE(bool visibleOnly) {
    return dynamic_cast<cVPlnSRE*>(cUtil::frontUtil(visibleOnly));
}

// Null without a report or when it is of another class, so callers must test the result.
cVPlnSRpt* cVPlnSRE::VPlnSRpt() const { return dynamic_cast<cVPlnSRpt*>(SRE_SRpt()); }

cObj* cVPlnSRE::headerFooter() const {
    cVPlnSRpt* report = VPlnSRpt();
    return report ? report->SRpt_HeadFoot() : nullptr;
}

const cFontMap* cVPlnSRE::fontMap() const {
    cVPlnSRpt* report = VPlnSRpt();
    return report ? report->SRpt_FontMap() : nullptr;
}

void cVPlnSRE::calculateSchedule() {
    if (cVPlnSRpt* report = VPlnSRpt()) report->calculateSchedule();
    invalidate();
}

void cVPlnSRE::calculateSummaryBars(bool allRows) {
    if (cVPlnSRpt* report = VPlnSRpt()) report->calculateSummaryBars(allRows);
    invalidate();
}

void cVPlnSRE::calculateColumnSummaries() {
    if (cVPlnSRpt* report = VPlnSRpt()) report->calculateColumnSummaries();
    invalidate();
}

void cVPlnSRE::calculateGraphSummaries() {
    if (cVPlnSRpt* report = VPlnSRpt()) report->calculateGraphSummaries();
    invalidate();
}

void cVPlnSRE::calculateCriticalPath() {
    if (cVPlnSRpt* report = VPlnSRpt()) report->calculateCriticalPath();
    invalidate();
}

// The schedule comes first and the critical path last; order only decides which of the column and
// graph summaries goes before the other.
void cVPlnSRE::recalculate(bool allSummaryRows, SummaryOrder order) {
    calculateSchedule();
    calculateSummaryBars(allSummaryRows);
    if (order == SummaryOrder::kColumnFirst) {
        calculateColumnSummaries();
        calculateGraphSummaries();
    } else {
        calculateGraphSummaries();
        calculateColumnSummaries();
    }
    calculateCriticalPath();
}

void cVPlnSRE::SRE_Flag_Master_Info_Loaded(bool loaded) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report) return;
    if (cRstrMon* monitor = report->VPlnSRpt_RstrMon()) monitor->RstrMon_VDate_For_RestoreMode(loaded);
    // The constructor passes true for a report that needs restoring, which skips this outline
    // step.
    if (!loaded) report->VPlnSRpt_VDate_Outline(1, MaxL, false, false, false);
    if (cVPlnDB* db = utilDB()) db->DB_Flag_Mod(true, nullptr);
}

void cVPlnSRE::SRE_SaveCurLayout() {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !report->VPlnSRpt_LayoutTbl()) return;
    report->VPlnSRpt_LayoutTbl()->VPlnLayoutTbl_Set_Layout_From_SRpt(report, report->VPlnSRpt_CurLayoutID());
}

void cVPlnSRE::SRE_Get_SBar_Offsets(Int, Rect* offsets) {
    if (offsets) *offsets = Rect{};
}

void cVPlnSRE::Util_Activate(bool active) {
    // A hidden view ignores activation and deactivation alike, the base's part included.
    if (!isShown()) return;
    if (active) SRE_VDate(false, false);
    cUtil::Util_Activate(active);
}

void cVPlnSRE::Util_PreShow() {
    // The Gantt view supplies its own builder, so the target has to come from this call and not
    // from a fixed class.
    if (cDropTarget* target = VPlnSRE_Build_DropTarget()) Util_Build_DropTarget(target);
    // The current-date line, and the date and time stamps that show it, start at now rather than
    // waiting for the first heartbeat.
    SRE_Auto_Update_Date_Time();
    cSRE::Util_PreShow();
}

void cVPlnSRE::Util_PreHide() {
    Util_Disp_DropTarget();
    cSRE::Util_PreHide();
}

void cVPlnSRE::Util_Undo_Sel() {
    // The test reads the selection, so it must run before the base undoes it. A flag already set
    // is kept, so a later selection that needs no redraw cannot cancel an earlier need.
    if (!mRedrawOnUndo) mRedrawOnUndo = VPlnSRE_Sel_Record_Needs_Redrawn();
    cSRE::Util_Undo_Sel();
}

// The database's answer for the record comes first, then the white text color of the selected
// column. Without a report, a database, a matching selection or a record on the line the answer is
// false.
bool cVPlnSRE::VPlnSRE_Sel_Record_Needs_Redrawn() {
    Long line = 0, column = 0;
    cVPlnSRpt* report = VPlnSRpt();
    cVPlnDB* db = utilDB();
    if (!report || !db || SRE_Sel_Type() != 7 || !SRE_Get_Sel_Cell(7, 1, &line, &column)) return false;
    const UInt record = SRE_RecDisTbl_RecID(line);
    if (record == NilUI) return false;
    if (db->VPlnDB_Record_Needs_Redrawn(report->Rpt_FileID(), record)) return true;
    // The selection holds combined columns; the attributes belong to the shown column.
    Long shown = 0;
    // This call also fills in shown, so it must come before the attributes are read.
    if (report->SRpt_ColType(column, &shown) != 1) return false;
    return report->SRpt_Column_TInfo(shown, record, line).color == cZOVColor::white;
}
