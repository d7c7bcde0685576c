// The properties of a document.
#pragma once

#include "core/obj/cObj.h"

class cDocProperties : public cObj {
public:
};
