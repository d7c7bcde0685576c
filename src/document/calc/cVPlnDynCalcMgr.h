// The schedule document's manager of the application's own computed values: which built-in
// schedule values are recomputed after another value changes. It is stored under its base's tag.
#pragma once

#include "database/calc/cDBCalcMgr.h"

class cVPlnDynCalcMgr : public cAppDynCalcMgr {
public:
};
