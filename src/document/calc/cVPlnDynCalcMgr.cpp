#include "document/calc/cVPlnDynCalcMgr.h"
