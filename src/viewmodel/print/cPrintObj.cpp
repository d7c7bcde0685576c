#include "viewmodel/print/cPrintObj.h"

cPrintObj::cPrintObj() = default;
cPrintObj::~cPrintObj() = default;

Int cPrintObj::Obj_ApndTo_RWBf(cRWBf* stream) { return cObj::Obj_ApndTo_RWBf(stream); }
Int cPrintObj::Obj_GetFrom_RWBf(cRWBf* stream) { return cObj::Obj_GetFrom_RWBf(stream); }

void cPrintObj::PrintObj_Page_Useable_Rects(Rect* paper, Rect* page) const {
    if (paper) *paper = Rect{-18, -18, 774, 594};
    if (page) *page = Rect{0, 0, 756, 576};
}

Rect cPrintObj::PrintObj_PageR_From_Margins(Rect, Rect bounds, Int, Int, Long, Long, Long, Long) {
    return bounds;
}

bool OPEN_PRINTER() { return false; }
