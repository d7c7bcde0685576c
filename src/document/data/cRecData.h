// Display data of one row of a grid view.
#pragma once

#include "core/obj/cObj.h"

class cRecData : public cObj {
public:
};
