// What the editing of the resource view fills in later: record forms and formats, moves of
// assignment bars, deletions, the record scrap and the allocation cells. Until then nothing
// happens and nothing is found.
#include "views/resource/cRsrcSRE.h"

bool cRsrcSRE::VPlnSRE_Find_Bar_From_Selection(const rMoment&, Long&, rMoment&, rMoment&) { return false; }
void cRsrcSRE::VPlnSRE_Show_Record_Format(Int) {}
void cRsrcSRE::VPlnSRE_Show_Record_Form() {}
bool cRsrcSRE::SRE_Advance_SchedCell_Sel(Int, Long, UInt, UInt) { return false; }
