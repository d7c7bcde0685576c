#include "views/resource/scale/cRDScale.h"

#include "core/stream/cRWBf.h"

cRDScale::cRDScale(cRsrcDataScale* dataView) : mDataView(dataView) {}

Int cRDScale::ObjectType() const { return kObjectType; }

Int cRDScale::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Apnd_Int(kClassVersion);
}

Int cRDScale::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Get_Int(mVersion);
}

Int cRDScale::RDScale_Size(const cRsrcSRE*) { return 0; }
void cRDScale::RDScale_Calc_Incs(ZOV::TextLayoutManager&, Rect, double, double*, double*, double*) {}
void cRDScale::RDScale_Draw(ZOV::DrawingContext&, const cVPlnSRE*, Rect, Rect, double) {}
Int cRDScale::RDScale_MinInc(ZOV::TextLayoutManager&) { return 0; }
