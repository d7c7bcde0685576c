// Operations of the schedule-family editor on selected lines of the time scales and of the
// time-period summary, the quick sort and quick filter made from the selection, and the kind of
// the one selected timeline item that the menus ask for.
#include <memory>

#include "core/app/IPromptHost.h"
#include "core/table/cVLT.h"
#include "document/commands/EditCmdView.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

constexpr Long kVPlnSREScaleLines_Alerts = 801;
// The master line of a scale carries the timeline unit and stays.
constexpr Long kVPlnSREScaleLines_MasterKeptAlert = 32;
constexpr Long kVPlnSREScaleLines_DeleteScaleLinesAlert = 101;
constexpr Long kVPlnSREScaleLines_DeleteSummaryRowsAlert = 116;
constexpr Int kVPlnSREScaleLines_SortApplied = 1;

bool VPlnSREScaleLines_Holds(const cVLT* t, Long line) {
    for (Long i = 1; t && i <= t->mNumLines; ++i)
        if (SelTable_Line(t, i).line == line) return true;
    return false;
}

}  // namespace

// ---- Scale lines ----

bool cVPlnSRE::VPlnSRE_Can_Delete_Selected_ScaleLines() const {
    const Int type = SRE_Sel_Type();
    const cSRpt* report = SRE_SRpt();
    if (!report || (type != kSel_TopScale && type != kSel_BottomScale)) return false;
    const Long master =
        type == kSel_TopScale ? report->SRpt_Top_MstrScale_LineNum() : report->SRpt_Bot_MstrScale_LineNum();
    return master == 0 || !VPlnSREScaleLines_Holds(SRE_SelTbl(), master);
}

void cVPlnSRE::VPlnSRE_Delete_Selected_ScaleLines() {
    const Int type = SRE_Sel_Type();
    cSRpt* report = SRE_SRpt();
    const cVLT* sel = SRE_SelTbl();
    if (!report || !sel || (type != kSel_TopScale && type != kSel_BottomScale)) return;
    if (PromptHost().SHOW_CAN_ALERT(0, kVPlnSREScaleLines_Alerts, kVPlnSREScaleLines_DeleteScaleLinesAlert))
        return;
    const bool top = type == kSel_TopScale;
    const Long master = top ? report->SRpt_Top_MstrScale_LineNum() : report->SRpt_Bot_MstrScale_LineNum();
    if (master != 0 && VPlnSREScaleLines_Holds(sel, master))
        PromptHost().SHOW_OK_ALERT(0, kVPlnSREScaleLines_Alerts, kVPlnSREScaleLines_MasterKeptAlert);
    // From the last entry up, so that the lines still to go keep their numbers.
    for (Long i = sel->mNumLines; i >= 1; --i) {
        const Long line = SelTable_Line(sel, i).line;
        if (line == master) continue;
        if (top)
            report->SRpt_Delete_TScaleLine(line, false);
        else
            report->SRpt_Delete_BScaleLine(line, false);
    }
    SRE_Clear_Selection();
    SRE_Set_Sel_Type(0);
    UNDO_CUR_Util_SEL();
    report->SRpt_VDate_All_SREs(true, true);
}

// ---- Time-period summary rows ----

void cVPlnSRE::VPlnSRE_Delete_Selected_TimeSumLines() {
    cSRpt* report = SRE_SRpt();
    cTimePeriodSummary* sum = report ? report->SRpt_TimePerSum() : nullptr;
    const cVLT* sel = SRE_SelTbl();
    if (!sum || !sel) return;
    if (PromptHost().SHOW_CAN_ALERT(0, kVPlnSREScaleLines_Alerts, kVPlnSREScaleLines_DeleteSummaryRowsAlert))
        return;
    for (Long i = sel->mNumLines; i >= 1; --i) sum->TimePerSum_Delete_Row(SelTable_Line(sel, i).line);
    SRE_Clear_Selection();
    SRE_Set_Sel_Type(0);
    UNDO_CUR_Util_SEL();
    sum->TimePerSum_Send_VDate_Message(true, true);
}

void cVPlnSRE::VPlnSRE_Duplicate_Selected_TimeSumLines() {
    cSRpt* report = SRE_SRpt();
    cTimePeriodSummary* sum = report ? report->SRpt_TimePerSum() : nullptr;
    const cVLT* sel = SRE_SelTbl();
    if (!sum || !sel) return;
    const Long n = sel->mNumLines;
    // Each copy goes in as the first row and pushes the others down one line: the k-th copy
    // from the end finds its row k lines further down.
    for (Long k = 0; k < n; ++k) sum->TimePerSum_Duplicate_Row(SelTable_Line(sel, n - k).line + k, report);
    SRE_Clear_Selection();
    SRE_Set_Sel_Type(0);
    UNDO_CUR_Util_SEL();
    for (Long line = 1; line <= n; ++line) {
        const rSelTL l{line, 0, 0};
        if (line == 1)
            SRE_Sel_Item(kSel_TimeSumLine1, 0, l);
        else
            SRE_Flag_Item_Sel(kSel_TimeSumLine1, true, false, l);
    }
    SRE_SaveCurLayout();
    sum->TimePerSum_Send_VDate_Message(true, true);
}

// ---- Sorting and filtering by the selection ----

Int cVPlnSRE::VPlnSRE_Sort_Selection(Int direction) {
    cVPlnSRpt* report = VPlnSRpt();
    cVPlnSort* sort = VPlnSRE_Build_Selection_Sort(direction);
    if (!sort) return 0;
    if (report) report->VPlnSRpt_Sort(sort, false, true);
    DISP_Obj(sort);
    return report ? kVPlnSREScaleLines_SortApplied : 0;
}

void cVPlnSRE::VPlnSRE_Filter_Selection(bool unselected) {
    cVPlnSRpt* report = VPlnSRpt();
    Long line = 0, column = 0;
    if (!report || SRE_Sel_Type() != kSel_EditedCell || !SRE_Get_Sel_Cell(kSel_EditedCell, 1, &line, &column))
        return;
    UInt file = 0, field = 0;
    SRE_Get_Column_FileID_FldID(column, &file, &field);
    if (file == 0 || field == 0) return;
    UInt recordFile = 0, record = 0;
    SRE_Get_Record_From_Cell(line, column, SRE_EditTextLine(), &recordFile, &record);
    report->VPlnSRpt_FilterOnTheFly(unselected, file, field, record, this);
}

// ---- The one selected item ----

Int cVPlnSRE::VPlnSRE_Get_Selected_Item_Type() const {
    const cVLT* sel = SRE_SelTbl();
    if (SRE_Sel_Type() != kSel_Items || !sel || sel->mNumLines != 1) return 0;
    const rSelTL l = SelTable_Line(sel, 1);
    switch (l.a) {
    case 1:
        return 1;
    case 2:
        return 3;
    case 3: {
        Int top = 0, bottom = 0;
        SRE_Line_TBRect(l.line, &top, &bottom);
        rGraphPict g;
        // The kind is read even when the picture has no place on the timeline.
        g.kind = 0;
        VPlnSRE_Get_GraphPict(l.b, kSectMain, top, false, &g);
        if (g.kind > 0) return 7;
        if (g.kind == kGraphPict_Legacy || g.kind == kGraphPict_Bitmap) return 4;
        if (g.kind == kGraphPict_Composite) return 5;
        return 0;
    }
    default:
        return 0;
    }
}
