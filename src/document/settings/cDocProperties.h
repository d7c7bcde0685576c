// The properties of a document (title, author and the like); filled before a save. Empty until
// the document package computes them.
#pragma once

#include "core/obj/cObj.h"

class cDocProperties : public cObj {
public:
    cObj* NewSameClassObject() const override { return new cDocProperties; }
};
