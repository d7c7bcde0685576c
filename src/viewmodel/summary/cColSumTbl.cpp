/*
 * Packs and unpacks column summary records in a block store addressed by column id. A block counts
 * as a record only when it has the exact record length, and column id 0 is refused throughout.
 */
#include "viewmodel/summary/cColSumTbl.h"

#include "viewmodel/text/TInfoUtils.h"

rColSumTL cColSumTbl::ColSumTbl_Dflt_ColSumTL() {
    rColSumTL r;
    r.tInfo = NIL_TInfo();
    r.sum = r.average = r.minimum = r.maximum = NilD;
    r.stdDev = 0;
    // Display option 1 makes a new summary start with the longest label form.
    ColSumTL_Set_Bit(r.dispOpts, 1, true);
    return r;
}

bool cColSumTbl::ColSumTbl_Has_TL(UInt colID) const {
    char* p = nullptr;
    Long len = 0;
    return colID != 0 && IB_Get_Blk(colID, false, nullptr, &p, &len) && len == kColSumTLSize;
}

bool cColSumTbl::ColSumTbl_GetTL(UInt colID, bool create, rColSumTL* out) {
    if (colID == 0) return false;
    char* p = nullptr;
    Long len = 0;
    if (IB_Get_Blk(colID, false, nullptr, &p, &len) && len == kColSumTLSize) {
        if (out) ColSumTL_Unpack(p, out);
        return true;
    }
    if (!create) return false;
    const rColSumTL r = ColSumTbl_Dflt_ColSumTL();
    // Stored at once, so a caller that passes no out still gets the record created.
    ColSumTbl_PutTL(colID, r);
    if (out) *out = r;
    return true;
}

void cColSumTbl::ColSumTbl_PutTL(UInt colID, const rColSumTL& r) {
    if (colID == 0) return;
    char bytes[kColSumTLSize];
    ColSumTL_Pack(r, bytes);
    IB_Add_Blk(colID, false, bytes, 0, kColSumTLSize);
}
