// What a formula reads of a row being edited: the row's master file and record and the values
// its record buffers hold. The row edit buffer implements it, so that formulas are computed
// from the values being edited before they are entered.
#pragma once

#include "core/cTypes.h"
#include "database/db/rValue.h"

class IFormulaRow {
public:
    virtual ~IFormulaRow() = default;

    virtual UInt formulaRowFile() const = 0;
    virtual UInt formulaRowRecord() const = 0;
    // The row's value of (file, field), as the row edit buffer's getValue gives it.
    virtual void getValue(UInt file, UInt field, bool emptyAsNone, rValue& out) = 0;
};
