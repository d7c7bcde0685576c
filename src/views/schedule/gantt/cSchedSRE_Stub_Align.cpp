// Placeholders of aligning and going to rows and bars until they are built; removed with them.
#include "views/schedule/gantt/cSchedSRE.h"

bool cSchedSRE::VPlnSRE_Can_Find_Bar_From_Selection() const { return false; }
void cSchedSRE::VPlnSRE_Show_Bar_From_Selection() {}
bool cSchedSRE::VPlnSRE_Find_Bar_From_Selection(const rMoment&, Long&, rMoment&, rMoment&) { return false; }
void cSchedSRE::SchedSRE_Get_Item_Activity_yOff(Long line, UInt, UInt, Long* newLine, Int*) const {
    if (newLine) *newLine = line;
}
void cSchedSRE::SchedSRE_Size_Item(UInt, UInt, Int, Long, Int, Rect, Int, rSchdlItem*) {}
