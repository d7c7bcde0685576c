// The named date ranges of a document.
#pragma once

#include "core/obj/cObj.h"

class cZOVRangeMgr : public cObj {
public:
};
