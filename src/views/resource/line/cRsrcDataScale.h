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
    // The scale in the strip right of the title rectangle r (Rect without the strip), up to max;
    // nothing when the line shows no strip.
    void RsrcDataScale_Draw_Scale(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Rect r, double max);
    // The timeline rectangle's graph area: r inset by 1, its top 5 lower, its bottom raised by
    // the summary band.
    Rect RsrcDataScale_Graph_Rect(ZOV::TextLayoutManager& layout, Rect r) const;
    // Whether the title part shows a scale: expanded with the scale switched on.
    bool RsrcDataScale_Shows_Scale() const { return !mAttr.mCompacted && mAttr.mScale.mShowScale != 0; }

    Int mScaleVersion = 0;
    cRDScale* mScaleObject = nullptr;  // owned
};
