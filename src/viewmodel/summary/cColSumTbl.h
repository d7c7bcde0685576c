// The column summary's entries: block c of the block store holds the 78-byte record of column
// id c; an empty block means that column has no summary. Stored as a plain block store.
#pragma once

#include "core/table/cIB.h"
#include "viewmodel/summary/rColSumTL.h"

class cColSumTbl : public cIB {
public:
    cColSumTbl() = default;

    cObj* NewSameClassObject() const override { return new cColSumTbl; }

    // The default record: no value option, display option 1, no attributes of its own, every
    // value NilD but the count (0) and the standard deviation (0 until the first calculation).
    static rColSumTL ColSumTbl_Dflt_ColSumTL();
    // The column's record into out; false when it has none, unless create, which first stores
    // the default record.
    bool ColSumTbl_GetTL(UInt colID, bool create, rColSumTL* out);
    bool ColSumTbl_Has_TL(UInt colID) const;
    void ColSumTbl_PutTL(UInt colID, const rColSumTL& r);
};
