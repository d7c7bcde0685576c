/*
 * Keeps identifiers in order in one line table, where the line number is the position and the
 * line's value is the identifier. Finding an identifier is a search through that table, and
 * deleting and moving both start from it. mHighPos is kept beside the line count because a
 * position can be reserved beyond the table's end.
 */
#include "core/server/cPosSrv.h"

#include <cstring>

#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"

namespace {

Long Max3(Long a, Long b, Long c) {
    Long m = a > b ? a : b;
    return m > c ? m : c;
}

}  // namespace

cPosSrv::cPosSrv() = default;
cPosSrv::~cPosSrv() = default;

Int cPosSrv::ObjectType() const { return kObjectType; }

cPosSrv* INIT_NEW_PosSrv(cPosSrv* s, Int kind, Long maximum, bool tracking) {
    if (!s) return nullptr;
    s->ValSrv_Setup(kind, maximum, tracking);
    s->PosSrv_Build_Tables();
    return s;
}

void cPosSrv::PosSrv_Build_Tables() { mPosTbl.adopt(new cDynVLT(mValSize)); }

Long cPosSrv::PosSrv_Num_Pos() const { return mPosTbl ? mPosTbl->mNumLines : 0; }

void cPosSrv::PosSrv_Rsrv_Pos(Long p) {
    if (p < 1) return;
    if (p > mHighPos) mHighPos = p;
    if (mPosTbl && p <= mPosTbl->mNumLines) {
        mPosTbl->Ins_Line(p);
        mPosTbl->Clr_LDataPtr(mPosTbl->L_Ptr(p));
    }
    // With 3 lines and highest 3, reserving 2 inserts a line and this raises highest to 4;
    // reserving 6 leaves the table at 3 lines and highest at 6.
    if (PosSrv_Num_Pos() > mHighPos) mHighPos = PosSrv_Num_Pos();
}

void cPosSrv::PosSrv_Del_ID(Long id) {
    const Long p = PosSrv_Get_Pos(id);
    // A position other than 0 also means that the table exists, so both branches use it unchecked.
    if (p == 0) return;
    if (mTracking) {
        mHighPos = Max3(mHighPos, p, mPosTbl->mNumLines);
        mPosTbl->Clr_LData(p);
    } else {
        mPosTbl->Del_Line(p);
        if (mHighPos > 0) --mHighPos;
    }
}

Long cPosSrv::PosSrv_Get_ID(Long p) const { return ValSrv_Val(mPosTbl.get(), p); }

Long cPosSrv::PosSrv_Get_Pos(Long id) const {
    // 0 marks a free slot, so searching for it could report an unused position as found.
    if (id < 1 || !mPosTbl) return 0;
    char v[4];
    ValSrv_Put_Val(id, v);
    Long p = 0;
    return mPosTbl->LSearch(v, mKeyType, 0, 1, &p) ? p : 0;
}

void cPosSrv::PosSrv_Move_ID(Long id, Long p) {
    if (p < 1) return;
    const Long q = PosSrv_Get_Pos(id);
    if (q != 0) mPosTbl->Move_LData(q, p);
}

// Position server, after the base part:
//   0  Long  highest position
//   then the position table's record (line table of the value size; 0 marks a free slot).
// Format numbers below 139 had 4 more bytes after highest position.
Int cPosSrv::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cValSrv::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_Long(mHighPos);
    if (err == 0) err = ValSrv_Write_Tbl(stream, mPosTbl.get());
    return err;
}

Int cPosSrv::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cValSrv::Obj_GetFrom_RWBf(stream);
    Long high = 0;
    if (err == 0) err = stream->RWBf_Get_Long(high);
    if (err == 0 && stream->RWBf_FormatNum() < 139) err = stream->SkipBytes(4);
    if (err) return err;
    if (high < 0) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    auto* table = static_cast<cDynVLT*>(ValSrv_Read_Tbl(stream, new cDynVLT(mValSize), &err));
    if (!table) return err;
    // Replaced only after the new table was accepted; a failure there keeps the old order, though
    // the base settings are already the new ones.
    mPosTbl.adopt(table);
    mHighPos = high;
    return 0;
}
