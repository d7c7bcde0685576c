// The time-period summary rows under a report's timeline: per-period sums shown as numbers,
// bars or a line, with labels at both sides of the grid.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cRWBf;
class cSRpt;

class cTimePeriodSummary : public cObj {
public:
    static constexpr Int kObjectType = 740;

    cTimePeriodSummary();
    cTimePeriodSummary(const cTimePeriodSummary&) = delete;
    cTimePeriodSummary& operator=(const cTimePeriodSummary&) = delete;
    ~cTimePeriodSummary() override;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cTimePeriodSummary; }

    // The report whose timeline the rows follow; not owned.
    void TimePerSum_Set_SRpt(cSRpt* report) { mSRpt = report; }
    cSRpt* TimePerSum_SRpt() const { return mSRpt; }

protected:
    cSRpt* mSRpt = nullptr;
};
