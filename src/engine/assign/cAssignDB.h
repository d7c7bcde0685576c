// The assignment store of a document.
#pragma once

#include "core/obj/cObj.h"

class cAssignDB : public cObj {
public:
};
