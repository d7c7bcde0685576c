// Showing, hiding, compacting and expanding the data lines under the resource view's rows: the
// operations behind the view's commands and its data-line menus.
#include "core/table/cVLT.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/editor/SelTable.h"

void cRsrcSRE::RsrcSRE_ShowHide_RsrcDataID(Long id) {
    cRsrcSRpt* report = RsrcSRpt();
    // An id outside the range from percent usage to assignment bars is ignored. Below, hiding
    // takes a data-line number and showing takes the id, so only the hide branch looks the number
    // up.
    if (!report || id < cRsrcData::kPercentUsage || id > cRsrcData::kAssignmentBars) return;
    if (report->RsrcSRpt_Showing_RsrcDataID(id))
        RsrcSRE_Hide_RsrcDataLine(report->RsrcSRpt_RsrcDataLNum_From_ID(id));
    else
        report->RsrcSRpt_Show_RsrcDataLine(id);
    SRE_SaveCurLayout();
}

void cRsrcSRE::RsrcSRE_Hide_RsrcDataLine(Long dataLine) {
    cRsrcSRpt* report = RsrcSRpt();
    // A pending edit must end before its data line can go; when it cannot be ended, the line stays
    // shown.
    if (!report || !VPlnSRE_End_Pending_Edit()) return;
    report->RsrcSRpt_Hide_RsrcDataLine(dataLine);
}

void cRsrcSRE::RsrcSRE_Toggle_ShowBars() {
    cRsrcSRpt* report = RsrcSRpt();
    if (!report) return;
    report->RsrcSRpt_Toggle_ShowBars();
    // Bars and allocations are never both left off by a toggle. With bars on and allocations off,
    // the toggle above turns bars off, and this line turns allocations on.
    if (!report->RsrcSRpt_ShowBars() && !report->RsrcSRpt_ShowAlloc()) report->RsrcSRpt_Toggle_ShowAlloc();
    // Both settings show only in the assignments data line, so nothing is redrawn while it is
    // hidden.
    if (report->RsrcSRpt_Showing_RsrcDataID(cRsrcData::kAssignmentBars)) SRE_VDate(true, true);
}

void cRsrcSRE::RsrcSRE_Toggle_ShowAlloc() {
    cRsrcSRpt* report = RsrcSRpt();
    if (!report) return;
    report->RsrcSRpt_Toggle_ShowAlloc();
    // The mirror of the rule in RsrcSRE_Toggle_ShowBars: turning off allocations while bars are
    // off brings the bars back.
    if (!report->RsrcSRpt_ShowBars() && !report->RsrcSRpt_ShowAlloc()) report->RsrcSRpt_Toggle_ShowBars();
    if (report->RsrcSRpt_Showing_RsrcDataID(cRsrcData::kAssignmentBars)) SRE_VDate(true, true);
}

void cRsrcSRE::RsrcSRE_Flag_Sel_RsrcDataLines_Compacted(Long line, Long dataLine) {
    cRsrcSRpt* report = RsrcSRpt();
    cRsrcData* row = RsrcSRE_RsrcData(line);
    if (!report || !row) return;
    const Long id = report->RsrcSRpt_DataLineDisTbl_DataID(dataLine);
    if (id == NilL) return;
    // Taken once from the clicked data line, so a mixed selection ends up in one state instead of
    // each line flipping its own.
    const bool compact = !row->RsrcData_RsrcDataLine_Compacted(id);
    // Only entries of data-line titles and summaries name data lines; with another selection
    // the clicked data line alone changes.
    const Int type = SRE_Sel_Type();
    if (type != kSel_DataTitles && type != kSel_DataSummaries) {
        RsrcSRE_Flag_RsrcDataLine_Compacted(line, dataLine, compact);
        return;
    }
    for (const rSelTL& l : SelTable_Lines(SRE_SelTbl()))
        RsrcSRE_Flag_RsrcDataLine_Compacted(l.line, RsrcSRE_SelTL_DataLine(l), compact);
}

void cRsrcSRE::expandAllSubrows(Long id, bool expand) {
    cRsrcSRpt* report = RsrcSRpt();
    if (!report || !report->RsrcSRpt_Showing_RsrcDataID(id)) return;
    // Rows and data lines both count from 1. Below, compacted equal to expand means the row is in
    // the wrong state: when expanding, a compacted row matches and is flagged false.
    const Long shown = report->RsrcSRpt_NumDataLines();
    const Long lines = report->SRpt_RecDisTbl_NumLines();
    for (Long line = 1; line <= lines; ++line) {
        cRsrcData* row = RsrcSRE_RsrcData(line);
        if (!row) continue;
        for (Long n = 1; n <= shown; ++n)
            if (report->RsrcSRpt_DataLineDisTbl_DataID(n) == id &&
                row->RsrcData_RsrcDataLine_Compacted(id) == expand)
                RsrcSRE_Flag_RsrcDataLine_Compacted(line, n, !expand);
    }
}
