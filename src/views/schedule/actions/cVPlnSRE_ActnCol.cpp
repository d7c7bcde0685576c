#include "views/schedule/actions/rActnColA.h"
#include "views/schedule/editor/cVPlnSRE.h"

bool cVPlnSRE::VPlnSRE_ActnCol_Analyze_Point(Point, rActnColA* a, Int* cursor) {
    if (a) *a = rActnColA{};
    if (cursor) *cursor = 0;
    return false;
}
