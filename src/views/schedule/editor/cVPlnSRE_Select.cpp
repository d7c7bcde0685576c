/*
 * Reloads the editor's own buffer for the line of the type 7 cell when a different report buffer
 * stands on that same line and the editor's buffer holds the report's file.
 */
#include "database/buffer/cLRBf.h"
#include "viewmodel/report/cSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

void cVPlnSRE::VPlnSRE_Update_Sel_With_LRBf(cLRBf* buffer) {
    auto* given = dynamic_cast<cSRptLRBf*>(buffer);
    cSRptLRBf* own = SRE_LRBf();
    cSRpt* report = SRE_SRpt();
    Long line = 0, column = 0;
    if (SRE_Sel_Type() != 7 || !given || !own || own == given || !report) return;
    if (!SRE_Get_Sel_Cell(7, 1, &line, &column) || given->getDisplayLineNum() != line) return;
    if (own->LRBf_MasterFile() != report->Rpt_FileID()) return;
    SRE_Load_LRBf(line, report->Rpt_FileID());
}
