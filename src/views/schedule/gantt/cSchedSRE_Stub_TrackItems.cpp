// Placeholders of the press tracking of text blocks and pictures until it is built; removed with it.
#include "views/schedule/gantt/cSchedSRE.h"

void cSchedSRE::SchedSRE_Track_GraphTxt(Point, const rSREA&, Long) {}
void cSchedSRE::SchedSRE_Track_GraphPict(Point, const rSREA&, Long) {}
void cSchedSRE::SchedSRE_Track_TE_TxtBlk(Point, Int, const rSREA&) {}
void cSchedSRE::SchedSRE_Track_New_TextBlk(Point, const rSREA&) {}
