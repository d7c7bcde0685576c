// The scale of the percent-usage line.
#pragma once

#include "views/resource/scale/cRDScale.h"

// Gives the inherited scale drawing its percent steps and adds one Int to the stored record, which
// must be read in the order it was written.
class cPerUsgScale : public cRDScale {
public:
    static constexpr Int kObjectType = 719;
    static constexpr Int kKindVersion = 1;

    explicit cPerUsgScale(cRsrcDataScale* dataView);

    Int ObjectType() const override;
    // The scale's record, then Int version (1).
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    void RDScale_Calc_Incs(ZOV::TextLayoutManager& layout, Rect r, double max, double* pixelsPerIncrement,
                           double* increment, double* count) override;

protected:
    // Stays 0 until a record is read; writing stores kKindVersion, not this value.
    Int mKindVersion = 0;
};
