// A field written from text through the editor's row edit buffer, as the document's scripting
// asks: the same buffer, checks and recalculations as a user's edit of the cell on the line.
#include "database/buffer/cLRBf.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

void cVPlnSRE::endEditingAndClearSelection() { SRE_Clear_Selection(); }

void cVPlnSRE::rebuildRowBuffer(UInt file) {
    getLRBf(file);
    mFieldEditLine = 0;
}

void cVPlnSRE::loadRowBuffer(UInt record, Long line) {
    cSRptLRBf* buffer = SRE_LRBf();
    if (!buffer || !SRE_SRpt()) return;
    SRE_SRpt()->SRpt_Load_LRBf(buffer, line, record);
    mFieldEditLine = line;
}

cLRBf* cVPlnSRE::rowBuffer() { return SRE_LRBf(); }

void cVPlnSRE::enterRowBuffer() {
    cSRptLRBf* buffer = SRE_LRBf();
    if (!buffer) return;
    buffer->enter();
    calculateColumnSummaries();
    SRE_Disp_LRBf();
}
