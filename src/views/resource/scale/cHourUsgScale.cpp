/*
 * Offers the hour-usage line's candidate steps between labels and leaves the choosing to the
 * shared code. RDScale_Calc_Incs picks one of two ascending lists by the maximum and hands it to
 * RDScale_Calc_Incs_From, which fills the outputs.
 */
#include "views/resource/scale/cHourUsgScale.h"

#include <iterator>

#include "core/stream/cRWBf.h"

cHourUsgScale::cHourUsgScale(cRsrcDataScale* dataView) : cRDScale(dataView) {}

Int cHourUsgScale::ObjectType() const { return kObjectType; }

Int cHourUsgScale::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cRDScale::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Apnd_Int(kKindVersion);
}

Int cHourUsgScale::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cRDScale::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Get_Int(mKindVersion);
}

void cHourUsgScale::RDScale_Calc_Incs(ZOV::TextLayoutManager& layout, Rect r, double max,
                                      double* pixelsPerIncrement, double* increment, double* count) {
    static constexpr double kHours[] = {1, 2, 3, 4, 5, 6, 7};
    static constexpr double kFractions[] = {0.1, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.7, 0.75, 0.8, 0.9};
    // A maximum of exactly 1 takes the fractions. With room for five labels, 1 / 5 gives 0.2, so
    // the step is 0.25 and the count 4.
    if (max > 1.0)
        RDScale_Calc_Incs_From(layout, r, max, kHours, Int(std::size(kHours)), pixelsPerIncrement, increment,
                               count);
    else
        RDScale_Calc_Incs_From(layout, r, max, kFractions, Int(std::size(kFractions)), pixelsPerIncrement,
                               increment, count);
}
