// Placeholders until the item operations are built (their owner deletes this file).
#include "views/schedule/gantt/cSchedSRE.h"

void cSchedSRE::SchedSRE_Add_Activity_Picture(char*, Long, Int, Point*) {}
void cSchedSRE::SchedSRE_Add_BlkLeader(UInt, UInt, Long) {}
void cSchedSRE::SchedSRE_Do_Sel_Link_Op(Int, Int, bool) {}
void cSchedSRE::SchedSRE_Hide_Selected_Bars() {}
bool cSchedSRE::SchedSRE_ExpComp_Sel(Int) { return false; }
