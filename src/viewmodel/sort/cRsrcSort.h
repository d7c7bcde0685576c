// The resource view's sort.
#pragma once

#include "viewmodel/sort/cVPlnSort.h"

// Adds only its own object type and a trailing version number to the base sort; sorting is
// inherited, so rows are ordered without regard to outline.
class cRsrcSort : public cVPlnSort {
public:
    static constexpr Int kObjectType = 729;
    static constexpr Int kClassVersion = 1;

    explicit cRsrcSort(cVPlnSRpt* viewModel = nullptr) : cVPlnSort(viewModel) {}

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cRsrcSort(mVPlnSRpt); }
};
