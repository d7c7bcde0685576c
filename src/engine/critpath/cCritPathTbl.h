// The critical paths of a document, one per network.
#pragma once

#include "core/obj/cObj.h"

class cCritPathTbl : public cObj {
public:
};
