// The action columns of the schedule (Gantt) view.
#pragma once

#include "viewmodel/vplan/cActnCol.h"

class cSchedActnCol : public cVPlnActnCol {
public:
    cObj* NewSameClassObject() const override { return new cSchedActnCol; }
};
