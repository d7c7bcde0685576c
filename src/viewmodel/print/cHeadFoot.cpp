#include "viewmodel/print/cHeadFoot.h"

cHeadFoot::cHeadFoot() = default;
cHeadFoot::~cHeadFoot() = default;

Int cHeadFoot::Obj_ApndTo_RWBf(cRWBf*) { return 0; }
Int cHeadFoot::Obj_GetFrom_RWBf(cRWBf*) { return 0; }

void cHeadFoot::HeadFoot_VDate_Fontmap(Int, bool, cFontMap*) {}

void cHeadFoot::HeadFoot_Get_UsableRect(Rect, Rect page, Rect, Rect* out) {
    if (out) *out = page;
}
