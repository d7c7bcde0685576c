// Placeholders of bar and item dragging until it is built; removed with it.
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/editor/rItemTrackingData.h"

void cVPlnSRE::VPlnSRE_Track_GraphBar(Point, const rSREA&, ULong) {}
// No drag ever starts here, yet both distances are zeroed, so a caller that reads them despite the
// false result gets no movement. Either pointer may be null.
bool cVPlnSRE::VPlnSRE_Track_Item(Point, Point, Int, Long, ULong, rItemTrackingData*, Long* minutes,
                                  Int* vertical) {
    if (minutes) *minutes = 0;
    if (vertical) *vertical = 0;
    return false;
}
void cVPlnSRE::VPlnSRE_Track_Move_GraphBar(Point, rMoment*, rItemTrackingData*) {}
void cVPlnSRE::VPlnSRE_Scroll_TrackItem(rItemTrackingData*, Int, Int) {}
// NilI stands for no coordinate; the Int pointer is left unwritten, so a caller has to test the
// result first.
Int cVPlnSRE::VPlnSRE_Get_yRest_Coord(Int, Long, Int, Int*, rGraphBar*) { return NilI; }
void cVPlnSRE::VPlnSRE_Set_Bar_PercentComplete(UInt, Double, bool, Long) {}
// The count is set to 0 along with the false result, so both answers agree that no bar qualifies.
bool cVPlnSRE::VPlnSRE_Min_Bars_In_Sel_Rows(Int, Int* count, bool) const {
    if (count) *count = 0;
    return false;
}
bool cVPlnSRE::VPlnSRE_Min_Sel_Bars(Int, Int* count) const {
    if (count) *count = 0;
    return false;
}
void cVPlnSRE::dragBarToNewRow(UInt, Long, Long) {}
void cVPlnSRE::dragScheduledBar(UInt, Long) {}
void cVPlnSRE::dragRevisedBar(UInt, Long) {}
void cVPlnSRE::dragScheduledBarPoint(UInt, Int, Long) {}
void cVPlnSRE::dragRevisedBarPoint(UInt, Int, Long) {}
