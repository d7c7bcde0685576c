// The clipboard, hiding, selection, navigation, dateline and action-column commands of the
// schedule-family editor.
#include <cstring>

#include "core/clip/Scrap.h"
#include "core/date/cDateTime.h"
#include "core/table/cVLT.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "graphics/legacy/cLegacyImage.h"
#include "viewengine/grid/cSRE.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

// Clipboard kinds of the application: 3 a picture, 10 bar styles.
constexpr Int kVPlnSRECommands_PictureScrap = 3;
constexpr Int kVPlnSRECommands_BarStylesScrap = 10;

void VPlnSRECommands_Enabled(bool& checked, bool& enabled) {
    checked = false;
    enabled = true;
}

// The first byte of a command's argument, when given, tells the caller what happened.
void VPlnSRECommands_Report(void* argument, bool done) {
    if (argument) *static_cast<bool*>(argument) = done;
}

bool VPlnSRECommands_TypeIn(Int type, std::initializer_list<Int> types) {
    for (Int t : types)
        if (t == type) return true;
    return false;
}

bool VPlnSRECommands_NeedsRestored(const cVPlnSRE& view) {
    cVPlnSRpt* report = view.VPlnSRpt();
    return report && report->SRpt_Needs_Restored();
}

}  // namespace

bool cVPlnSRE::VPlnSRE_End_Pending_Edit() {
    if (!ENT_CUR_Util_SEL()) return false;
    UNDO_CUR_Util_SEL();
    return true;
}

bool cVPlnSRE::SRE_Get_Sel_Item(Int type, Long position, Long* line, Int* kind, Long* number) const {
    const cVLT* selection = SRE_SelTbl();
    if ((type > 0 && type != SRE_Sel_Type()) || !selection || position < 1 || position > selection->mNumLines)
        return false;
    rSelTL entry;
    std::memcpy(&entry, selection->L_Ptr(position), sizeof entry);
    if (line) *line = entry.line;
    if (kind) *kind = Int(entry.a);
    // A heading's entry holds its column where a row's holds its line.
    const Int selType = SRE_Sel_Type();
    if (number) *number = (selType == kSel_Columns || selType == 13) ? entry.line : Long(entry.b);
    return true;
}

// ---- Clipboard ----

void cVPlnSRE::cut(void* argument) {
    if (VPlnSRE_Cut() && argument) VPlnSRECommands_Report(argument, true);
}
void cVPlnSRE::cut(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = SRE_Sel_Type() == kSel_Rows || SelectedImage() != nullptr;
}

void cVPlnSRE::copy(void* argument) {
    if (VPlnSRE_Copy() && argument) VPlnSRECommands_Report(argument, true);
}
void cVPlnSRE::copy(bool& checked, bool& enabled, void* argument) const { cut(checked, enabled, argument); }

void cVPlnSRE::paste(void* argument) {
    bool pasted = VPlnSRE_Paste_VPTR_Scrap(true);
    if (!pasted && ImageCellSelected()) {
        if (ZOV::cLegacyImage* image = ZOV::cGraphicImportExport::ImportScrapIntoImageObject(nullptr)) {
            Long line = 0, column = 0;
            if (SRE_Get_Sel_Cell(NilI, 1, &line, &column))
                pasted = InsertImageAtRowColumn(image, line, column);
            DISP_Obj(image);
        }
    }
    VPlnSRECommands_Report(argument, pasted);
}
void cVPlnSRE::paste(bool& checked, bool& enabled, void*) const {
    checked = false;
    const Int kind = VPlnSRE_Record_ScrapType();
    enabled = (kind != NilI && FIND_SCRAP(kind)) || FIND_SCRAP(kVPlnSRECommands_BarStylesScrap) ||
              (ImageCellSelected() && FIND_SCRAP(kVPlnSRECommands_PictureScrap));
}

void cVPlnSRE::duplicate(void*) {
    if (SRE_Sel_Type() == 16) {
        VPlnSRE_Duplicate_Selected_TimeSumLines();
    } else if (SRE_Sel_Type() == kSel_Items) {
        if (CommandHandler* handler = CommandHandler::currentCommandHandler()) {
            handler->executeCommand(CommandID("copy"), nullptr);
            handler->executeCommand(CommandID("past"), nullptr);
        }
    }
}
void cVPlnSRE::duplicate(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = SRE_Sel_Type() == 16 || SRE_Sel_Type() == kSel_Items;
}

void cVPlnSRE::deleteSelected(void* argument) {
    if (VPlnSRE_Delete() && argument) VPlnSRECommands_Report(argument, true);
}
void cVPlnSRE::deleteSelected(bool& checked, bool& enabled, void*) const {
    checked = false;
    const Int type = SRE_Sel_Type();
    if (VPlnSRECommands_TypeIn(type, {kSel_Rows, kSel_Items, 11, 16, 17}))
        enabled = true;
    else if (type == 3 || type == 4)
        enabled = VPlnSRE_Can_Delete_Selected_ScaleLines();
    else
        enabled = SelectedImage() != nullptr;
}

// ---- Hiding rows and columns ----

void cVPlnSRE::hideSelected(void*) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report) return;
    const Int type = SRE_Sel_Type();
    if (type == kSel_Columns || type == 13) {
        report->VPlnSRpt_Hide_Cols(this, true);
        SRE_SaveCurLayout();
    } else if (type == kSel_Rows) {
        if (auto* schedule = dynamic_cast<cSchedSRpt*>(report))
            schedule->VPlnSRpt_Hide_Records(this);
        else if (auto* resources = dynamic_cast<cRsrcSRpt*>(report))
            resources->VPlnSRpt_Hide_Records(this);
    } else if (VPlnSRECommands_TypeIn(type, {11, 12, 16, 17}) && report->SRpt_TimePerSum()) {
        cVPlnLayoutTbl* layouts = report->VPlnSRpt_LayoutTbl();
        cVPlnLayout* layout = report->CurrentLayout();
        cVLT* selection = SRE_SelTbl();
        if (!layouts || !layout || !selection || selection->mNumLines < 1) return;
        rSelTL first;
        std::memcpy(&first, selection->L_Ptr(1), sizeof first);
        layout->VPlnLayout_Del_TimePerSumRow(first.line);
        layouts->VPlnLayoutTbl_Apply_Layout(report->VPlnSRpt_CurLayoutID(), report, true, true);
    }
}
void cVPlnSRE::hideSelected(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = VPlnSRECommands_TypeIn(SRE_Sel_Type(), {kSel_Columns, kSel_Rows, kSel_Items, 11, 13, 16, 17});
}

void cVPlnSRE::hideNonselected(void*) {
    cVPlnSRpt* report = VPlnSRpt();
    if (auto* schedule = dynamic_cast<cSchedSRpt*>(report))
        schedule->VPlnSRpt_ShowOnly_Records(this);
    else if (auto* resources = dynamic_cast<cRsrcSRpt*>(report))
        resources->VPlnSRpt_ShowOnly_Records(this);
}
void cVPlnSRE::hideNonselected(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = SRE_Sel_Type() == kSel_Rows;
}

void cVPlnSRE::unhide(void*) {
    const Int type = SRE_Sel_Type();
    if (type == kSel_Columns || type == 13) {
        ScheduleDialogs().ShowLayoutEdit(*this, 1);
        SRE_SaveCurLayout();
        return;
    }
    if (isAnySummaryGraphSelected()) ScheduleDialogs().ShowLayoutEdit(*this, 2);
    if (VPlnSRECommands_NeedsRestored(*this)) VPlnSRE_Restore_SRE();
}
void cVPlnSRE::unhide(bool& checked, bool& enabled, void* argument) const {
    hideSelected(checked, enabled, argument);
    const Int type = SRE_Sel_Type();
    if (type == kSel_Rows || type == kSel_Items) enabled = VPlnSRECommands_NeedsRestored(*this);
}

// ---- Selection, search and navigation ----

void cVPlnSRE::selectAll(void*) { SRE_SelectAll(); }

void cVPlnSRE::findReplace(void*) { ScheduleDialogs().ShowFindReplace(*this); }
void cVPlnSRE::findReplace(bool& checked, bool& enabled, void*) const {
    VPlnSRECommands_Enabled(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kFindReplace, enabled);
}

namespace {
// Freezes (or unfreezes) the columns up to the last selected heading.
void VPlnSRECommands_Freeze(cVPlnSRE& view, bool unfreeze) {
    if (!ENT_CUR_Util_SEL()) return;
    cVPlnSRpt* report = view.VPlnSRpt();
    if (report && view.SRE_Sel_Type() == kSel_Columns) {
        Long line = 0, last = 0, column = 0;
        Int kind = 0;
        for (Long p = 1; view.SRE_Get_Sel_Item(kSel_Columns, p, &line, &kind, &column); ++p) last = column;
        if (last >= 1) report->SRpt_Freeze_RptColumn(last, true, nullptr, &view, unfreeze);
    }
    UNDO_CUR_Util_SEL();
    view.SRE_SaveCurLayout();
}
}  // namespace

void cVPlnSRE::lockColumn(void*) { VPlnSRECommands_Freeze(*this, false); }
void cVPlnSRE::lockColumn(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = SRE_Sel_Type() == kSel_Columns;
}
void cVPlnSRE::unLockColumn(void*) { VPlnSRECommands_Freeze(*this, true); }
void cVPlnSRE::unLockColumn(bool& checked, bool& enabled, void* argument) const {
    lockColumn(checked, enabled, argument);
}

void cVPlnSRE::gotoToday(void*) { VPlnSRE_Show_Moment(cDateTime::DateTime_Cur_Moment()); }

void cVPlnSRE::gotoBar(void*) { VPlnSRE_Show_Bar_From_Selection(); }
void cVPlnSRE::gotoBar(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = VPlnSRE_Can_Find_Bar_From_Selection();
}

void cVPlnSRE::gotoRow(void*) { ScheduleDialogs().ShowGoToRow(*this); }
void cVPlnSRE::gotoRow(bool& checked, bool& enabled, void*) const {
    VPlnSRECommands_Enabled(checked, enabled);
    ScheduleDialog_Enable(eViewDialog::kGoToRow, enabled);
}

void cVPlnSRE::setLockTools(void*) {
    if (cVPlnSRpt* report = VPlnSRpt()) report->VPlnSRpt_Set_ToolLocked(!report->VPlnSRpt_ToolLocked());
}
void cVPlnSRE::setLockTools(bool& checked, bool& enabled, void*) const {
    cVPlnSRpt* report = VPlnSRpt();
    checked = report && report->VPlnSRpt_ToolLocked();
    enabled = true;
}

// The hyperlink commands act in the cells' own editors; here they are only kept enabled.
void cVPlnSRE::editUrl(void*) {}
void cVPlnSRE::editUrl(bool& checked, bool& enabled, void*) const {
    VPlnSRECommands_Enabled(checked, enabled);
}
void cVPlnSRE::copyUrl(void*) {}
void cVPlnSRE::copyUrl(bool& checked, bool& enabled, void*) const {
    VPlnSRECommands_Enabled(checked, enabled);
}
void cVPlnSRE::deleteUrl(void*) {}
void cVPlnSRE::deleteUrl(bool& checked, bool& enabled, void*) const {
    VPlnSRECommands_Enabled(checked, enabled);
}
void cVPlnSRE::launchUrl(void*) {}
void cVPlnSRE::launchUrl(bool& checked, bool& enabled, void*) const {
    VPlnSRECommands_Enabled(checked, enabled);
}

// ---- Datelines and action columns ----

void cVPlnSRE::showDatelines(void*) {
    cVPlnSRpt* report = VPlnSRpt();
    if (!report) return;
    report->SRpt_Set_ShowDateLines(!report->SRpt_ShowDateLines());
    invalidate();
}
void cVPlnSRE::showDatelines(bool& checked, bool& enabled, void*) const {
    cVPlnSRpt* report = VPlnSRpt();
    checked = report && report->SRpt_ShowDateLines();
    enabled = true;
}

#define VPLNSRE_ACTION_COLUMN_COMMAND(name, type)                                                            \
    void cVPlnSRE::name(void*) { toggleActionColumnVisible(type); }                                          \
    void cVPlnSRE::name(bool& checked, bool& enabled, void*) const {                                         \
        checked = isActionColumnVisible(type);                                                               \
        enabled = true;                                                                                      \
    }
VPLNSRE_ACTION_COLUMN_COMMAND(showRowIdActionColumn, 1)
VPLNSRE_ACTION_COLUMN_COMMAND(showPageBreakActionColumn, 3)
VPLNSRE_ACTION_COLUMN_COMMAND(showInformationActionColumn, 4)
VPLNSRE_ACTION_COLUMN_COMMAND(showOutlineActionColumn, 5)
#undef VPLNSRE_ACTION_COLUMN_COMMAND

void cVPlnSRE::showAllActionColumns(void*) { VPlnSRE_ShowHide_All_ActnCols(true); }
void cVPlnSRE::showAllActionColumns(bool& checked, bool& enabled, void*) const {
    cVPlnSRpt* report = VPlnSRpt();
    checked = false;
    enabled = report && report->VPlnSRpt_ActnColObj() && VPlnSRE_Any_ActnCol(false);
}
void cVPlnSRE::hideAllActionColumns(void*) { VPlnSRE_ShowHide_All_ActnCols(false); }
void cVPlnSRE::hideAllActionColumns(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = VPlnSRE_Any_ActnCol(true);
}
