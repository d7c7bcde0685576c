// The schedule document's manager of the application's own computed values: which built-in
// schedule values are recomputed after another value changes (a bar's resource totals after
// its revised dates, the resources column after a resource is renamed, ...). It is stored under
// its base's tag, and its table is fixed: rebuilt whole, never edited piecemeal.
#pragma once

#include <vector>

#include "database/calc/cDBCalcMgr.h"

class cVPlnDynCalcMgr : public cAppDynCalcMgr {
public:
    // The base's form, then Int class version (1).
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;

    // Removes the entries whose source is in file (all for 0), then enters the fixed pairs.
    void DBCalcMgr_Build_ModUpadteTbl(UInt file) override;
    void initializeCalculationManagerAfterConstruction() override;

private:
    struct rFixedLine {
        UInt file = 0, field = 0;
        std::vector<rFldOrdTL> list;
    };
    static const std::vector<rFixedLine>& FixedLines();

    Int mVPlnVersion = 0;
};
