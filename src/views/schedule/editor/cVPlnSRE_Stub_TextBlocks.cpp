// Placeholders until text blocks, item geometry and scrolling are built (their owner deletes this file).
#include "views/schedule/editor/cVPlnSRE.h"

void cVPlnSRE::VPlnSRE_Show_Moment(const rMoment&) {}
void cVPlnSRE::VPlnSRE_Restore_SRE() {}
