// The summary option of the bar fields.
#pragma once

#include "core/obj/cObj.h"

class cSumBarFldTbl : public cObj {
public:
};
