/*
 * Keeps one fixed-size rTInfo record per outline level in the inherited line table and moves the
 * table with its use flag through a stream. The writer and the reader must keep the same field
 * order: version, flag, count, records. Copying runs through that same pair, so a field handled by
 * only one of them would break copies as well as stored blocks.
 */
#include "viewmodel/outline/cColOLPrpMgr.h"

#include "core/log/W_Bug.h"
#include "core/stream/cExpRWBf.h"

namespace {
constexpr Int kColOLPrpMgrLineSize = Int(sizeof(rTInfo));
// A stored text-attribute record takes 19 bytes.
constexpr Long kStoredTInfoSize = 19;
constexpr Long kMaxLevels = MaxI;
}  // namespace

cColOLPrpMgr::cColOLPrpMgr() : cVLT(kColOLPrpMgrLineSize) {}

bool cColOLPrpMgr::Get_ColOLPrp(Long level, rTInfo& out) const { return Get_LData(level, &out); }

bool cColOLPrpMgr::Add_ColOLPrp(Long level, const rTInfo& attrs) {
    Ins_LDataPtr(level, &attrs);
    return true;
}

bool cColOLPrpMgr::Put_ColOLPrp(Long level, const rTInfo& attrs) {
    // Replaces existing lines only; a level one past the end is refused here, while adding would
    // append it.
    if (level < 1 || level > mNumLines) return false;
    Put_LDataPtr(level, &attrs);
    return true;
}

bool cColOLPrpMgr::Delete_ColOLPrp(Long level) {
    if (level < 1 || level > mNumLines) return false;
    Del_Line(level);
    return true;
}

Int cColOLPrpMgr::ColOLPrpMgr_ApndTo_RWBf(cRWBf* stream) const {
    Int err = stream->RWBf_Apnd_UInt(kBlockVersion);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mUse)))) return err;
    if ((err = stream->RWBf_Apnd_Long(mNumLines))) return err;
    for (Long i = 1; i <= mNumLines; ++i) {
        rTInfo t;
        Get_LData(i, &t);
        if ((err = stream->RWBf_Apnd_TInfo(t))) return err;
    }
    return 0;
}

// Every version holds the same fields.
Int cColOLPrpMgr::ColOLPrpMgr_GetFrom_RWBf(cRWBf* stream) {
    UInt version = 0;
    Int err = stream->RWBf_Get_UInt(version);
    if (err) return err;
    if ((err = stream->RWBf_Get_Bool(mUse))) return err;
    Long count = 0;
    if ((err = stream->RWBf_Get_Long(count))) return err;
    // Checked before the old lines are dropped: with 40 bytes left, 40 / 19 allows 2 records, so a
    // count of 3 is refused and the present lines stay.
    if (count < 0 || count > kMaxLevels || count > stream->RWBf_Bytes_Left() / kStoredTInfoSize) {
        W_Bug("cColOLPrpMgr::ColOLPrpMgr_GetFrom_RWBf - bad level count", count);
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    Set_NumLines(0);
    for (Long i = 1; i <= count; ++i) {
        rTInfo t;
        if ((err = stream->RWBf_Get_TInfo(t))) return err;
        Ins_LDataPtr(0, &t);
    }
    return 0;
}

cColOLPrpMgr* cColOLPrpMgr::Copy_ColOLPrpMgr(const cColOLPrpMgr* source) {
    auto* copy = new cColOLPrpMgr;
    if (!source) return copy;
    cExpRWBf stream;
    if (!INIT_NEW_RWBf(&stream, 512, true, MachineType_Native)) return copy;
    if (source->ColOLPrpMgr_ApndTo_RWBf(&stream) != 0) return copy;
    stream.RWBf_Flush_Blk();
    stream.RWBf_Set_Position(0);
    stream.RWBf_Set_Last_Err(0);
    if (copy->ColOLPrpMgr_GetFrom_RWBf(&stream) != 0) {
        // A failed read may already have set the flag and some levels, so both are reset and no
        // partial table is returned.
        copy->Set_NumLines(0);
        copy->mUse = false;
    }
    return copy;
}
