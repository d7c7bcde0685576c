// Placeholders until the forms and scale-line operations are built (their owner deletes this file).
#include "views/schedule/editor/cVPlnSRE.h"

void cVPlnSRE::VPlnSRE_Show_Activity_Form(UInt, UInt, Int, Long, Int, Long) {}
void cVPlnSRE::VPlnSRE_Show_Info_Form() {}
void cVPlnSRE::VPlnSRE_VDate_Selected_BarStls() {}
void cVPlnSRE::VPlnSRE_VDate_Selected_BarStls(UInt) {}
bool cVPlnSRE::isShowSummaryBars() const { return false; }
// The choice is dropped, so isShowSummaryBars keeps answering false after a call with true.
void cVPlnSRE::setShowSummaryBars(bool) {}
void cVPlnSRE::VPlnSRE_Delete_Selected_ScaleLines() {}
// Answering false matches the empty delete above, so a command that asks first is not offered.
bool cVPlnSRE::VPlnSRE_Can_Delete_Selected_ScaleLines() const { return false; }
void cVPlnSRE::VPlnSRE_Delete_Selected_TimeSumLines() {}
void cVPlnSRE::VPlnSRE_Duplicate_Selected_TimeSumLines() {}
// The 0 comes back without the selection or the row order being touched.
Int cVPlnSRE::VPlnSRE_Sort_Selection(Int) { return 0; }
void cVPlnSRE::VPlnSRE_Filter_Selection(bool) {}
