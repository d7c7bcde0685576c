// The page-break, insertion, formatting, spelling, fitting and alignment commands of the
// schedule-family editor.
#include <cstdint>

#include "document/cVPlnDB.h"
#include "document/data/cRecData.h"
#include "viewengine/spell/cSpellMgr.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/IActnCol.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/gantt/IColumnFormatHost.h"

namespace {

void VPlnSREFormatCmds_Enabled(bool& checked, bool& enabled) {
    checked = false;
    enabled = true;
}

void VPlnSREFormatCmds_EnabledFor(bool& checked, bool& enabled, bool on) {
    checked = false;
    enabled = on;
}

// The record data of the first selected line of a row or edited-cell selection; null when the
// line is empty or its record keeps none of its own.
cRecData* VPlnSREFormatCmds_PageBreakData(const cVPlnSRE& view) {
    cVPlnSRpt* report = view.VPlnSRpt();
    const Int type = view.SRE_Sel_Type();
    if (!report || !view.utilDB() || (type != kSel_Rows && type != 7)) return nullptr;
    if (report->SRpt_RecDisTbl_NumLines() < 1 || !view.SRE_SelTbl() || view.SRE_SelTbl()->mNumLines < 1)
        return nullptr;
    Long line = 0, column = 0;
    if (!view.SRE_Get_Sel_Cell(NilI, INT32_MAX, &line, &column)) return nullptr;
    if (line < 1 || line > report->SRpt_RecDisTbl_NumLines()) return nullptr;
    const UInt record = report->SRpt_RecDisTbl_RecID(line);
    if (record == 0 || record == NilUI) return nullptr;
    return report->VPlnSRpt_DB_RecData(record);
}

}  // namespace

// ---- Page breaks and insertion ----

void cVPlnSRE::setPageBreak(void*) {
    cRecData* data = VPlnSREFormatCmds_PageBreakData(*this);
    if (!data) return;
    data->RecData_Set_PageBreak(!data->RecData_PageBreak());
    utilDB()->DB_Flag_Mod(true, nullptr);
    invalidate();
}
void cVPlnSRE::setPageBreak(bool& checked, bool& enabled, void*) const {
    const cRecData* data = VPlnSREFormatCmds_PageBreakData(*this);
    enabled = data != nullptr;
    checked = data && data->RecData_PageBreak();
}

void cVPlnSRE::insertRow(void*) {
    const Int type = SRE_Sel_Type();
    if (type == kSel_Rows || type == 7) SRE_Insert(kSel_Rows);
}
void cVPlnSRE::insertRow(bool& checked, bool& enabled, void*) const {
    const Int type = SRE_Sel_Type();
    VPlnSREFormatCmds_EnabledFor(
        checked, enabled, (type == kSel_Rows || type == 7) && SRE_SelTbl() && SRE_SelTbl()->mNumLines > 0);
}

void cVPlnSRE::insertColumn(void*) {
    SRE_Insert(kSel_Columns);
    SRE_SaveCurLayout();
}
void cVPlnSRE::insertColumn(bool& checked, bool& enabled, void*) const {
    VPlnSREFormatCmds_Enabled(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kInsertColumn, enabled);
}

void cVPlnSRE::insertTimeScale(void*) {
    SRE_Insert(SRE_Sel_Type() == 4 ? 4 : 3);
    if (ISREDialogsHost* dialogs = SREDialogsHost_Get()) dialogs->ShowFormatTimescale(*this);
}
void cVPlnSRE::insertTimeScale(bool& checked, bool& enabled, void*) const {
    VPlnSREFormatCmds_EnabledFor(checked, enabled, displaysTimeline());
}

bool cVPlnSRE::VPlnSRE_Sel_Field_Has_Category(bool dates) const {
    cVPlnDB* db = utilDB();
    Long line = 0, column = 0;
    if (!db || (SRE_Sel_Type() != kSel_Cells && SRE_Sel_Type() != 7)) return false;
    if (!SRE_Get_Sel_Cell(NilI, INT32_MAX, &line, &column)) return false;
    UInt file = 0, field = 0;
    SRE_Get_Column_FileID_FldID(column, &file, &field);
    if (file == 0 || field == 0) return false;
    // Categories: 1 date and time, 3 time, 4 date.
    const Int category = db->getFieldCategory(file, field);
    return category == 1 || category == (dates ? 4 : 3);
}

void cVPlnSRE::insertDate(bool& checked, bool& enabled, void*) const {
    VPlnSREFormatCmds_EnabledFor(checked, enabled, VPlnSRE_Sel_Field_Has_Category(true));
}
void cVPlnSRE::insertTime(bool& checked, bool& enabled, void*) const {
    VPlnSREFormatCmds_EnabledFor(checked, enabled, VPlnSRE_Sel_Field_Has_Category(false));
}
void cVPlnSRE::insertCurrentDate(bool& checked, bool& enabled, void* argument) const {
    insertDate(checked, enabled, argument);
}
void cVPlnSRE::insertCurrentTime(bool& checked, bool& enabled, void* argument) const {
    insertTime(checked, enabled, argument);
}

// ---- Formatting ----

void cVPlnSRE::formatHeaderFooter(void*) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report || !report->SRpt_Curr_PrintPreviewPageOptions_Supports_HeaderFooter()) return;
    if (cObj* headFoot = headerFooter()) ScheduleDialogs().ShowHeaderFooter(*this, headFoot);
}
void cVPlnSRE::formatHeaderFooter(bool& checked, bool& enabled, void*) const {
    cVPlnSRpt* report = VPlnSRpt();
    VPlnSREFormatCmds_EnabledFor(checked, enabled,
                                 report && report->SRpt_Curr_PrintPreviewPageOptions_Supports_HeaderFooter());
    ScheduleDialog_Enable(eViewDialog::kHeaderFooter, enabled);
}

void cVPlnSRE::formatRow(void*) { VPlnSRE_Show_Record_Format(1); }
void cVPlnSRE::formatRow(bool& checked, bool& enabled, void*) const {
    VPlnSREFormatCmds_EnabledFor(checked, enabled, SRE_Sel_Type() == kSel_Rows);
    ScheduleDialog_Enable(eViewDialog::kFormatRow, enabled);
}

void cVPlnSRE::formatColumn(void*) {
    IColumnFormatHost* dialogs = ColumnFormatHost_Get();
    if (!dialogs) return;
    const Int type = SRE_Sel_Type();
    if (type == kSel_Columns || type == 2)
        dialogs->ShowColumnFormat(*this, 0, 0);
    else if (type == 13)
        dialogs->ShowColumnFormat(*this, 5, 0);
}
void cVPlnSRE::formatColumn(bool& checked, bool& enabled, void*) const {
    const Int type = SRE_Sel_Type();
    VPlnSREFormatCmds_EnabledFor(checked, enabled, type == kSel_Columns || type == 2 || type == 13);
    ScheduleDialog_Enable(eViewDialog::kFormatColumn, enabled);
}

void cVPlnSRE::formatTimescale(void*) {
    if (ISREDialogsHost* dialogs = SREDialogsHost_Get()) dialogs->ShowFormatTimescale(*this);
}
void cVPlnSRE::formatTimescale(bool& checked, bool& enabled, void*) const {
    VPlnSREFormatCmds_EnabledFor(checked, enabled, SRE_Sel_Type() == 3 || SRE_Sel_Type() == 4);
    ScheduleDialog_Enable(eViewDialog::kFormatTimescale, enabled);
}

// The caller asks about the selection by a first byte true.
void cVPlnSRE::formatBarStyles(bool& checked, bool& enabled, void* argument) const {
    const bool forSelection = argument && *static_cast<const bool*>(argument);
    VPlnSREFormatCmds_EnabledFor(checked, enabled, !forSelection || VPlnSRE_Get_Selected_Item_Type() == 1);
    ScheduleDialog_Enable(eViewDialog::kFormatBarStyles, enabled);
}

void cVPlnSRE::formatDatelines(bool& checked, bool& enabled, void*) const {
    VPlnSREFormatCmds_Enabled(checked, enabled);
}

void cVPlnSRE::setBarStyle(void* argument) {
    if (!argument) return;
    // The next handler makes the style the document's current one.
    executeWithNextCommandHandler(&CommandHandler::setBarStyle, argument);
    VPlnSRE_VDate_Selected_BarStls();
}

// ---- Spelling ----

void cVPlnSRE::checkViewSpelling(void*) {
    cSpellMgr spelling;
    bool goOn = checkColumnsSpelling(spelling);
    if (goOn) goOn = checkTextBoxSpelling(spelling);
    cVPlnSRpt* report = VPlnSRpt();
    if (goOn && report && report->SRpt_TimePerSum())
        goOn = report->SRpt_TimePerSum()->checkSpelling(&spelling) && !spelling.SpellMgr_Stopped();
    if (goOn)
        if (auto* headFoot = dynamic_cast<cHeadFoot*>(headerFooter())) headFoot->checkSpelling(spelling);
    spelling.finishSpellcheck();
}

void cVPlnSRE::checkColumnsSpelling(void*) {
    cSpellMgr spelling;
    checkColumnsSpelling(spelling);
    spelling.finishSpellcheck();
}
void cVPlnSRE::checkColumnsSpelling(bool& checked, bool& enabled, void*) const {
    cVPlnSRpt* report = VPlnSRpt();
    VPlnSREFormatCmds_EnabledFor(checked, enabled, report && report->SRpt_RecDisTbl_NumLines() > 0);
}

void cVPlnSRE::checkTextboxesSpelling(void*) {
    cSpellMgr spelling;
    checkTextBoxSpelling(spelling);
    spelling.finishSpellcheck();
}
void cVPlnSRE::checkTextboxesSpelling(bool& checked, bool& enabled, void*) const {
    VPlnSREFormatCmds_EnabledFor(checked, enabled, VPlnSRE_Has_TBlocks());
}

// ---- Fitting and alignment ----

void cVPlnSRE::autoFitView(void*) {
    VPlnSRE_Best_Fit();
    cVPlnSRpt* report = VPlnSRpt();
    if (IActnCol* actions = report ? report->VPlnSRpt_ActnCol() : nullptr) actions->ActnCol_VDate_ColWth();
}
void cVPlnSRE::autoFitView(bool& checked, bool& enabled, void*) const {
    VPlnSREFormatCmds_EnabledFor(checked, enabled,
                                 SRE_Sel_Type() != kSel_Rows && SRE_Sel_Type() != kSel_Columns);
}
void cVPlnSRE::autoFitRowHeight(void*) { VPlnSRE_Best_Fit(); }
void cVPlnSRE::autoFitRowHeight(bool& checked, bool& enabled, void*) const {
    VPlnSREFormatCmds_EnabledFor(checked, enabled, SRE_Sel_Type() == kSel_Rows);
}
void cVPlnSRE::autoFitColumnWidth(void*) { VPlnSRE_Best_Fit(); }
void cVPlnSRE::autoFitColumnWidth(bool& checked, bool& enabled, void*) const {
    VPlnSREFormatCmds_EnabledFor(checked, enabled, SRE_Sel_Type() == kSel_Columns);
}

void cVPlnSRE::alignSelection(void*) { VPlnSRE_Align_Selected_Items(true, true, true); }

void cVPlnSRE::snapToGrid(void*) {
    if (cVPlnSRpt* report = VPlnSRpt()) report->SRpt_Set_SnapToGrid(!report->SRpt_SnapToGrid());
}
void cVPlnSRE::snapToGrid(bool& checked, bool& enabled, void*) const {
    cVPlnSRpt* report = VPlnSRpt();
    checked = report && report->SRpt_SnapToGrid();
    enabled = true;
}

void cVPlnSRE::alignmentGridOptions(bool& checked, bool& enabled, void*) const {
    VPlnSREFormatCmds_Enabled(checked, enabled);
}

void cVPlnSRE::showColumnMap(void*) { ScheduleDialogs().ShowColumnNameMap(*this); }
void cVPlnSRE::showColumnMap(bool& checked, bool& enabled, void*) const {
    VPlnSREFormatCmds_Enabled(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kColumnNameMap, enabled);
}
