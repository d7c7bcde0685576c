// The summary option of the bar fields: how a summary bar sums each field of its bars. A field
// without a line has the default option.
#pragma once

#include "core/cTypes.h"
#include "core/table/cVLT.h"

class cRWBf;

// Line, 4 bytes:
//   0  UInt  bar field id
//   2  Int   summary option
struct rSumBarFldTL {
    UInt field;
    Int option;
};

class cSumBarFldTbl : public cVLT {
public:
    static constexpr ULong kVersion = 1;
    // Default options: 1 for a text field, 2 for any other.
    static constexpr Int kTextDefault = 1;
    static constexpr Int kOtherDefault = 2;

    cSumBarFldTbl() : cVLT(Int(sizeof(rSumBarFldTL))) {}

    cObj* NewSameClassObject() const override { return new cSumBarFldTbl; }

    // The table's form in the document's section (no object header).
    Int SumBarFldTbl_ApndTo_RWBf(cRWBf* stream);
    // Replaces the lines by those read; a count that the bytes left cannot hold fails with
    // RWBf_Err_BadCount before anything is allocated, and the table keeps its lines.
    Int SumBarFldTbl_GetFrom_RWBf(cRWBf* stream);
    // The field's option and its line (NilL when the field has none; then the default for the
    // data type is given).
    Int SumBarFldTbl_Get_SumOpt_From_FldID(UInt field, Int dataType, Long& line) const;

    ULong SumBarFldTbl_Version() const { return mVersion; }

private:
    ULong mVersion = kVersion;
};
