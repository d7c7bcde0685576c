#include "viewmodel/summary/cTimePeriodSummary.h"

cTimePeriodSummary::cTimePeriodSummary() = default;
cTimePeriodSummary::~cTimePeriodSummary() = default;

Int cTimePeriodSummary::Obj_ApndTo_RWBf(cRWBf* stream) { return cObj::Obj_ApndTo_RWBf(stream); }
Int cTimePeriodSummary::Obj_GetFrom_RWBf(cRWBf* stream) { return cObj::Obj_GetFrom_RWBf(stream); }
