// The assignment store of a document.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cAssignDB : public cObj {
public:
    // Whether any resource is assigned to the bar; the store holds no assignments yet.
    bool hasResourcesAssigned(Long /*bar*/) const { return false; }
};
