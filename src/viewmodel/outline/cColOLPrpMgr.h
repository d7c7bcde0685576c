// Text attributes of one report column by outline level: line n holds the attributes of the
// rows of level n. The column uses the table only while its use flag is set.
#pragma once

#include "core/stream/rTInfo.h"
#include "core/table/cVLT.h"

class cColOLPrpMgr : public cVLT {
public:
    static constexpr UInt kBlockVersion = 2;

    // Empty, use flag off.
    cColOLPrpMgr();

    bool ColOLPrpMgr_Use() const { return mUse; }
    void ColOLPrpMgr_Set_Use(bool on) { mUse = on; }

    // False for a level past the table (or below 1).
    bool Get_ColOLPrp(Long level, rTInfo& out) const;
    // Inserts as the line of that level; a level below 1 or past the end appends.
    bool Add_ColOLPrp(Long level, const rTInfo& attrs);
    bool Put_ColOLPrp(Long level, const rTInfo& attrs);
    bool Delete_ColOLPrp(Long level);

    // A copy through a memory stream (use flag included); empty with the flag off for null.
    static cColOLPrpMgr* Copy_ColOLPrpMgr(const cColOLPrpMgr* source);

    // The block kept inside a column record, without an object header:
    //   UInt version (2), Bool use flag, Long count n, n text-attribute records.
    Int ColOLPrpMgr_ApndTo_RWBf(cRWBf* stream) const;
    // A count that the bytes left cannot hold fails the read with RWBf_Err_BadCount.
    Int ColOLPrpMgr_GetFrom_RWBf(cRWBf* stream);

private:
    bool mUse = false;
};
