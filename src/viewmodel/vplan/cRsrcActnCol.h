// The action columns of the resource view.
#pragma once

#include "viewmodel/vplan/cActnCol.h"

class cRsrcActnCol : public cVPlnActnCol {
public:
    cObj* NewSameClassObject() const override { return new cRsrcActnCol; }
};
