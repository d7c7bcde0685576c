#include "views/resource/scale/cHourUsgScale.h"

#include <iterator>

cHourUsgScale::cHourUsgScale(cRsrcDataScale* dataView) : cUsgScale(dataView) {}

Int cHourUsgScale::ObjectType() const { return kObjectType; }

void cHourUsgScale::RDScale_Calc_Incs(ZOV::TextLayoutManager& layout, Rect r, double max,
                                      double* pixelsPerIncrement, double* increment, double* count) {
    static constexpr double kHours[] = {1, 2, 3, 4, 5, 6, 7};
    static constexpr double kFractions[] = {0.1, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.7, 0.75, 0.8, 0.9};
    if (max > 1.0)
        RDScale_Calc_Incs_From(layout, r, max, kHours, Int(std::size(kHours)), pixelsPerIncrement, increment,
                               count);
    else
        RDScale_Calc_Incs_From(layout, r, max, kFractions, Int(std::size(kFractions)), pixelsPerIncrement,
                               increment, count);
}
