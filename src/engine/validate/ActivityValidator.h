// The validator of activity rows: activity values need no agreement with others, so every
// value is accepted as typed.
#pragma once

#include "core/cTypes.h"

class IEngineBarRow;

class ActivityValidator {
public:
    Int handleModifiedValue(UInt /*field*/, UInt record, IEngineBarRow* row) {
        mRow = row;
        mRecord = record;
        return 0;
    }

private:
    IEngineBarRow* mRow = nullptr;
    UInt mRecord = 0;
};
