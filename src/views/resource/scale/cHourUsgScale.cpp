#include "views/resource/scale/cHourUsgScale.h"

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

void cHourUsgScale::RDScale_Calc_Incs(ZOV::TextLayoutManager&, Rect, double, double*, double*, double*) {}
