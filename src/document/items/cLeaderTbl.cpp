/*
 * Keeps one style object per leader line, releasing it before its line goes.
 */
#include "document/items/cLeaderTbl.h"

#include "document/links/cLinkStyle.h"

cLeaderTbl::~cLeaderTbl() { cLeaderTbl::Disp_Lines(); }

void cLeaderTbl::Disp_Lines() {
    // Must come before the table is emptied, as the lines hold the pointers.
    for (Long i = 1; i <= mNumLines; ++i) DISP_Obj(Leader(i)->style);
    Set_NumLines(0);
}

void cLeaderTbl::Del_Leader(Long i) {
    if (rLeaderTL* line = Leader(i)) {
        DISP_Obj(line->style);
        Del_Line(i);
    }
}

cObj* cLeaderTbl::Clone() const {
    auto* copy = new cLeaderTbl;
    copy->Set_NumLines(mNumLines);
    for (Long i = 1; i <= mNumLines; ++i) {
        rLeaderTL line = *Leader(i);
        // Without a duplicate, both tables would release the same style.
        if (line.style) line.style = line.style->LinkStyle_Duplicate();
        copy->Put_LDataPtr(i, &line);
    }
    return copy;
}
