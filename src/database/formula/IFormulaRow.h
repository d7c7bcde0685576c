// What a formula reads of a row being edited: the records of the files the row spans and the
// values its record buffers hold. The row edit buffer implements it, so that formulas are
// computed from the values being edited before they are entered.
#pragma once

#include "core/cTypes.h"
#include "database/db/rValue.h"

class IFormulaRow {
public:
    virtual ~IFormulaRow() = default;

    // Whether the row holds a record of the file (the master file or one reached through its
    // links), and which record that is (0 for a new one).
    virtual bool formulaRowRecord(UInt file, UInt* record) const = 0;
    // The row's value of (file, field), as the row edit buffer's getValue gives it.
    virtual void getValue(UInt file, UInt field, bool emptyAsNone, rValue& out) = 0;
};
