// A usage data line that draws a value scale in its multipurpose strip.
#pragma once

#include "views/resource/line/cRsrcDataView.h"

class cRDScale;

class cRsrcDataScale : public cRsrcDataView {
public:
    static constexpr Int kObjectType = 724;
    static constexpr Int kScaleClassVersion = 1;

    explicit cRsrcDataScale(cRsrcData* owner);
    ~cRsrcDataScale() override;

    Int ObjectType() const override;
    // The data view's record, then Int version (1) and the scale's object record.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    Int RsrcDataView_MultiPurpose_Width(const cRsrcSRE* sre) override;
    void initializeDataViewAfterConstruction() override;
    // A new scale whose data view is this line.
    virtual cRDScale* RsrcDataScale_Create_Scale();

    cRDScale* RsrcDataScale_Scale() const { return mScaleObject; }

protected:
    Int mScaleVersion = 0;
    cRDScale* mScaleObject = nullptr;  // owned
};
