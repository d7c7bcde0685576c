// What the editing of the resource view fills in later: record forms and formats, moves of
// assignment bars, deletions, the record scrap and the allocation cells. Until then nothing
// happens and nothing is found.
#include "views/resource/cRsrcSRE.h"

void cRsrcSRE::VPlnSRE_Move_BarMTbl_Bars(cVLT*, Long, UInt, Int, Int) {}
void cRsrcSRE::VPlnSRE_Move_ItemMTbl_Items(cVLT*, UInt, UInt, Int, Int) {}
void cRsrcSRE::VPlnSRE_Delete_Selected_Records(bool, bool) {}
void cRsrcSRE::VPlnSRE_Delete_Selected_Items(bool) {}
void cRsrcSRE::VPlnSRE_Copy_Record(UInt, cScrapRWBf*) {}
UInt cRsrcSRE::VPlnSRE_Paste_Record(cScrapRWBf*, Long) { return NilUI; }
