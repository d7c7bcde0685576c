// The resource filter of the resource view: a resource meets an allocation test (not, under-,
// fully or over-allocated, optionally within a date range), a column-value test on its fields,
// or both.
#pragma once

#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/filter/rRangeBound.h"

class cRsrcFilter : public cVPlnFilter {
public:
    static constexpr Int kObjectType = 728;
    static constexpr Int kClassVersion = 2;

    // Allocation tests.
    static constexpr Int kNotAllocated = 1;
    static constexpr Int kUnderAllocated = 2;
    static constexpr Int kFullyAllocated = 3;
    static constexpr Int kOverAllocated = 4;

    explicit cRsrcFilter(cVPlnSRpt* viewModel = nullptr);
    ~cRsrcFilter() override;

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    bool VPlnFilter_Record_Meets(UInt resource) override;

    bool RsrcFilter_AssignBar_Meets_DateTime(UInt resource);
    bool RsrcFilter_Resource_Meets_ColumnValue(UInt resource);
    void RsrcFilter_Get_RangeFilter_Moments(UInt record, rMoment& start, rMoment& finish);
    Int RsrcFilter_Apnd_RangeFilter(cRWBf* stream);
    Int RsrcFilter_Get_RangeFilter(cRWBf* stream);

    // 1 allocation only, 2 column values only, 3 both, 4 either.
    Int mCriteriaMode = 3;
    Int mAllocationTest = kNotAllocated;
    bool mUseDateRange = false;
    Int mNamedRange = NilI;
    rRangeBound mStartBound;
    rRangeBound mFinishBound;
};
