// The schedule view's sort: it may keep every activity below its outline parent.
#pragma once

#include "viewmodel/sort/cVPlnSort.h"

class cSchedSort : public cVPlnSort {
public:
    static constexpr Int kObjectType = 738;
    static constexpr UInt kClassVersion = 3;

    explicit cSchedSort(cVPlnSRpt* viewModel = nullptr) : cVPlnSort(viewModel) {}

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cSchedSort(mVPlnSRpt); }

    // With its own keep-outline flag and outline level.
    void VPlnSort_Sort() override;
};
