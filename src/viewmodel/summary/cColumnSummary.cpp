#include "viewmodel/summary/cColumnSummary.h"

cColumnSummary::cColumnSummary() = default;
cColumnSummary::~cColumnSummary() = default;

Int cColumnSummary::Obj_ApndTo_RWBf(cRWBf* stream) { return cObj::Obj_ApndTo_RWBf(stream); }
Int cColumnSummary::Obj_GetFrom_RWBf(cRWBf* stream) { return cObj::Obj_GetFrom_RWBf(stream); }
