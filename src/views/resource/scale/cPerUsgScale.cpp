#include "views/resource/scale/cPerUsgScale.h"

#include <iterator>

cPerUsgScale::cPerUsgScale(cRsrcDataScale* dataView) : cUsgScale(dataView) {}

Int cPerUsgScale::ObjectType() const { return kObjectType; }

void cPerUsgScale::RDScale_Calc_Incs(ZOV::TextLayoutManager& layout, Rect r, double max,
                                     double* pixelsPerIncrement, double* increment, double* count) {
    static constexpr double kSteps[] = {10, 25, 50, 100};
    RDScale_Calc_Incs_From(layout, r, max, kSteps, Int(std::size(kSteps)), pixelsPerIncrement, increment,
                           count);
}
