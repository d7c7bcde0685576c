#include "viewmodel/summary/cTimePeriodSummary.h"

cTimePeriodSummary::cTimePeriodSummary() = default;
cTimePeriodSummary::~cTimePeriodSummary() = default;

Int cTimePeriodSummary::Obj_ApndTo_RWBf(cRWBf*) { return 0; }
Int cTimePeriodSummary::Obj_GetFrom_RWBf(cRWBf*) { return 0; }
