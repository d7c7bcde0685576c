// Placeholders of the press tracking of items, bars and links until it is built; removed with it.
#include "views/schedule/gantt/cSchedSRE.h"

void cSchedSRE::SchedSRE_Track_ActComp(Point, const rSREA&) {}
void cSchedSRE::SchedSRE_Track_LinkABar(Point, const rSREA&) {}
void cSchedSRE::SchedSRE_Track_New_GraphBar(Point, const rSREA&) {}
