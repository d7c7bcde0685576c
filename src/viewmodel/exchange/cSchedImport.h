// The schedule view's import settings: activities with their bars, the activity name spread
// over outline-level columns. The exchange library adds the running of the import.
#pragma once

#include "viewmodel/exchange/cImport.h"

class cSchedImport : public cImport {
public:
    static constexpr Int kObjectType = 737;
    static constexpr UInt kSchedClassVersion = 1;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cSchedImport; }
    cImport* Import_New_Import() const override { return new cSchedImport; }

    // The columns the activity name takes; the name's column gives its outline level.
    Int mOutlineLevels = 1;
    // The n-th bar of an activity goes to bar position n of its line.
    Bool mStackBars = 0;
    // A name equal to the one remembered for its level is that same activity.
    Bool mMatchNames = 0;
};
