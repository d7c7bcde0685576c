// The auto-archive settings of one document.
#pragma once

#include "core/obj/cObj.h"

class cAutoArchiveSettings : public cObj {
public:
};
