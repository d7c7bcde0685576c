// Display data of an activity row: its outline level and whether it has children.
#pragma once

#include "core/obj/cObj.h"
#include "document/data/cRecData.h"
class cActData : public cRecData {
public:
};
