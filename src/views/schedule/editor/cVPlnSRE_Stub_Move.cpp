// Placeholders of moving rows and items until it is built; removed with it.
#include "views/schedule/editor/cVPlnSRE.h"

void cVPlnSRE::VPlnSRE_Track_Move_Record(Point, Int, Long) {}
bool cVPlnSRE::VPlnSRE_Move_Sel_Items(Long, Int, UInt, Int, Long, Int, bool) { return true; }
void cVPlnSRE::VPlnSRE_Move_BarMTbl_Bars(cVLT*, Long, UInt, Int, Int) {}
void cVPlnSRE::VPlnSRE_Move_ItemMTbl_Items(cVLT*, UInt, UInt, Int, Int) {}
void cVPlnSRE::VPlnSRE_Align_ABar(Long, UInt, bool) {}
