/*
 * Offers the percent-usage line's candidate steps to the shared increment code, and stores a
 * version of its own behind the base scale's record.
 */
#include "views/resource/scale/cPerUsgScale.h"

#include <iterator>

#include "core/stream/cRWBf.h"

cPerUsgScale::cPerUsgScale(cRsrcDataScale* dataView) : cRDScale(dataView) {}

Int cPerUsgScale::ObjectType() const { return kObjectType; }

Int cPerUsgScale::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cRDScale::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Apnd_Int(kKindVersion);
}

Int cPerUsgScale::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cRDScale::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Get_Int(mKindVersion);
}

void cPerUsgScale::RDScale_Calc_Incs(ZOV::TextLayoutManager& layout, Rect r, double max,
                                     double* pixelsPerIncrement, double* increment, double* count) {
    // The list must ascend, as the first step that is large enough wins. A maximum of 100 with
    // room for five labels needs more than 20, so 25 is taken.
    static constexpr double kSteps[] = {10, 25, 50, 100};
    RDScale_Calc_Incs_From(layout, r, max, kSteps, Int(std::size(kSteps)), pixelsPerIncrement, increment,
                           count);
}
