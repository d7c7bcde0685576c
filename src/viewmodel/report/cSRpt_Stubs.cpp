/*
 * Gives a set of cSRpt methods on columns, records, line tables and headings their plainest
 * answer: queries return an empty value and edits leave the report as it was. Row and column
 * numbers come back as 0, record ids as NilUI and heights as NilI, so a caller has to test for the
 * marker that fits the type. Rpt_Clear hands on to the base class.
 */
#include "core/text/cStr.h"
#include "viewmodel/report/cSRpt.h"

bool cSRpt::SRpt_DisColNum_Is_Main(Long) { return false; }
Long cSRpt::SRpt_Main_DisColNum() { return 0; }
// Hands back the caller's own buffer without writing to it, so text already in it stays there.
cStr* cSRpt::SRpt_ColID_Col_Name(UInt, cStr* out) { return out; }
rTInfo cSRpt::SRpt_Column_TInfo(Long, UInt, Long) { return rTInfo(); }
rCellEInfo cSRpt::SRpt_EInfo(ZOV::TextLayoutManager&, const rTInfo&, cFld*) { return rCellEInfo(); }
void cSRpt::SRpt_Set_Rpt_ColWth(Long, Int, bool, bool) {}
Long cSRpt::SRpt_Build_ColID_RevLinkTbl(Long, UInt, cVLT*) { return 0; }
void cSRpt::SRpt_Delete_RptColumn(Long, bool, bool) {}
void cSRpt::SRpt_Delete_RptColumn_Fld(UInt, UInt) {}
void cSRpt::SRpt_Freeze_RptColumn(Long, bool, Long*, cSRE*, bool) {}
bool cSRpt::SRpt_Is_RptColumn_Frozen(Long) { return false; }
void cSRpt::SRpt_VDate_Replace_File_Field(UInt, UInt, UInt, UInt) {}
void cSRpt::Rpt_VDate_For_Mod_Field(UInt, UInt, Int, bool, bool, ULong) {}
Long cSRpt::SRpt_RecDisTbl_RecLNum(UInt) { return 0; }
Long cSRpt::SRpt_MstrRecDisTbl_RecLNum(UInt) { return 0; }
UInt cSRpt::SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(Long) { return NilUI; }
Long cSRpt::SRpt_MstrRecDisTbl_NumLines() { return 0; }
UInt cSRpt::SRpt_MstrRecDisTbl_RecID_From_DisLNum(Long) { return NilUI; }
// Row ids equal line numbers here, although getLastRowID answers 0 for the last one.
Long cSRpt::getRowID(Long line) { return line; }
Long cSRpt::getLastRowID() { return 0; }
Long cSRpt::SRpt_Calc_Num_Data_Lines() { return 0; }
void cSRpt::SRpt_Add_Record(UInt, Long, bool, bool, bool) {}
void cSRpt::SRpt_Insert_Record(UInt, Long, bool, bool, bool) {}
void cSRpt::SRpt_Remove_Record(UInt, Long, bool, bool, bool) {}
void cSRpt::SRpt_Delete_Record(UInt, Long, bool, bool, bool) {}
void cSRpt::SRpt_Adj_TotHthLines(Long, Long) {}
void cSRpt::SRpt_Adj_MstrTotHthLines(Long, Long, UInt) {}
void cSRpt::SRpt_Build_MstrRecDisTbl() {}
void cSRpt::SRpt_Disp_MstrRecDisTbl() {}
bool cSRpt::SRpt_Needs_Restored() { return false; }
void cSRpt::SRpt_Restore_Master_Info(bool, bool) {}
void cSRpt::Rpt_Clear() { cRpt::Rpt_Clear(); }
Int cSRpt::SRpt_HthDfltLine() { return NilI; }
// Goes through SRpt_HthDfltLine, so the answer is the marker NilI and must not be added into a
// height total.
Int cSRpt::SRpt_LineHth(Long) { return SRpt_HthDfltLine(); }
Int cSRpt::SRpt_Old_LineHth(Long) { return SRpt_HthDfltLine(); }
void cSRpt::SRpt_Set_LineHth(Long, Int, bool) {}
bool cSRpt::SRpt_Break_Page(Long) { return false; }
void cSRpt::SRpt_Set_HthDfltLine(Int, bool, bool) {}
cSRptLRBf* cSRpt::SRpt_Build_LRBf(UInt) { return nullptr; }
bool cSRpt::SRpt_TimePerSum_Visible() { return false; }
void cSRpt::SRpt_Set_Sched_ColWth(Int, bool) {}
void cSRpt::SRpt_VDate_HthTopHdgs() {}
void cSRpt::SRpt_VDate_HthBotHdgs() {}
void cSRpt::SRpt_VDate() {}
