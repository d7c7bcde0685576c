#include "viewmodel/summary/cColumnSummary.h"

cColumnSummary::cColumnSummary() = default;
cColumnSummary::~cColumnSummary() = default;

Int cColumnSummary::Obj_ApndTo_RWBf(cRWBf*) { return 0; }
Int cColumnSummary::Obj_GetFrom_RWBf(cRWBf*) { return 0; }
