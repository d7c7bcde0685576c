// The editor as the document's scripting writes fields through it: the row buffer of the record
// is loaded, set from the text and entered as a typed edit would be.
#include "database/buffer/cLRBf.h"
#include "viewmodel/report/cSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

void cVPlnSRE::endEditingAndClearSelection() {
    VPlnSRE_End_Pending_Edit();
    SRE_Clear_Selection();
}

void cVPlnSRE::rebuildRowBuffer(UInt file) { SRE_Rebuild_LRBf(file); }

void cVPlnSRE::loadRowBuffer(UInt record, Long line) {
    if (cSRpt* report = SRE_SRpt(); report && SRE_LRBf()) report->SRpt_Load_LRBf(SRE_LRBf(), line, record);
}

cLRBf* cVPlnSRE::rowBuffer() { return SRE_LRBf(); }

void cVPlnSRE::enterRowBuffer() {
    if (cSRptLRBf* buffer = SRE_LRBf()) buffer->enter();
}

void cVPlnSRE::dispRowBuffer() { SRE_Disp_LRBf(); }

void cVPlnSRE::invalLines() { invalidate(); }
