// The summary row under a report's columns: count, sum, average, extremes and standard
// deviation of the shown values of each column that asks for them.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cRWBf;
class cSRpt;

class cColumnSummary : public cObj {
public:
    static constexpr Int kObjectType = 528;

    cColumnSummary();
    cColumnSummary(const cColumnSummary&) = delete;
    cColumnSummary& operator=(const cColumnSummary&) = delete;
    ~cColumnSummary() override;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cColumnSummary; }

    // The report whose columns are summed; not owned.
    void ColSum_Set_SRpt(cSRpt* report) { mSRpt = report; }
    cSRpt* ColSum_SRpt() const { return mSRpt; }

protected:
    cSRpt* mSRpt = nullptr;
};
