#include "views/resource/line/cRsrcDataScale.h"

#include "core/stream/cRWBf.h"
#include "views/resource/scale/cRDScale.h"

cRsrcDataScale::cRsrcDataScale(cRsrcData* owner) : cRsrcDataView(owner) {}
cRsrcDataScale::~cRsrcDataScale() { DISP_Obj(mScaleObject); }

Int cRsrcDataScale::ObjectType() const { return kObjectType; }

Int cRsrcDataScale::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cRsrcDataView::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(kScaleClassVersion))) return err;
    if (!mScaleObject) mScaleObject = RsrcDataScale_Create_Scale();
    return mScaleObject->Obj_ApndTo_RWBf(stream);
}

Int cRsrcDataScale::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cRsrcDataView::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_Int(mScaleVersion))) return err;
    DISP_Obj(mScaleObject);
    mScaleObject = static_cast<cRDScale*>(stream->RWBf_Get_Obj(RsrcDataScale_Create_Scale()));
    return stream->RWBf_Last_Err();
}

Int cRsrcDataScale::RsrcDataView_MultiPurpose_Width(const cRsrcSRE*) { return 0; }

void cRsrcDataScale::initializeDataViewAfterConstruction() {
    mAttr = RsrcDataView_Dflt_Attr();
    DISP_Obj(mScaleObject);
    mScaleObject = RsrcDataScale_Create_Scale();
}

cRDScale* cRsrcDataScale::RsrcDataScale_Create_Scale() { return new cRDScale(this); }
