#include "viewmodel/print/cHeadFoot.h"

cHeadFoot::cHeadFoot() = default;
cHeadFoot::~cHeadFoot() = default;

Int cHeadFoot::Obj_ApndTo_RWBf(cRWBf* stream) { return cObj::Obj_ApndTo_RWBf(stream); }
Int cHeadFoot::Obj_GetFrom_RWBf(cRWBf* stream) { return cObj::Obj_GetFrom_RWBf(stream); }

void cHeadFoot::HeadFoot_VDate_Fontmap(Int, bool, cFontMap*) {}

void cHeadFoot::HeadFoot_Get_UsableRect(Rect, Rect page, Rect, Rect* out) {
    if (out) *out = page;
}
