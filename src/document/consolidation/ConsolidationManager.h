// The table of sub-project files of a master document.
#pragma once

#include "core/obj/cObj.h"

class ConsolidationManager : public cObj {
public:
};
