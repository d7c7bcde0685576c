#include "views/resource/scale/cPerUsgScale.h"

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

void cPerUsgScale::RDScale_Calc_Incs(ZOV::TextLayoutManager&, Rect, double, double*, double*, double*) {}
