// The value scale that a usage data line draws beside its graph.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

namespace ZOV {
class DrawingContext;
class TextLayoutManager;
}  // namespace ZOV

class cRsrcDataScale;
class cRsrcSRE;
class cVPlnSRE;

class cRDScale : public cObj {
public:
    static constexpr Int kObjectType = 721;
    static constexpr Int kClassVersion = 1;

    explicit cRDScale(cRsrcDataScale* dataView);

    Int ObjectType() const override;
    // Object header, Int version (1).
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    virtual Int RDScale_Size(const cRsrcSRE* sre);
    virtual void RDScale_Calc_Incs(ZOV::TextLayoutManager& layout, Rect r, double max,
                                   double* pixelsPerIncrement, double* increment, double* count);
    void RDScale_Draw(ZOV::DrawingContext& dc, const cVPlnSRE* sre, Rect clip, Rect values, double max);
    Int RDScale_MinInc(ZOV::TextLayoutManager& layout);

    cRsrcDataScale* RDScale_DataView() const { return mDataView; }
    void RDScale_Set_DataView(cRsrcDataScale* view) { mDataView = view; }

protected:
    cRsrcDataScale* mDataView;  // not retained
    Int mVersion = 0;
};
