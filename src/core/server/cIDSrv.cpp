#include "core/server/cIDSrv.h"

#include <cstring>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/server/cObjPosSrv.h"
#include "core/server/detail/ValSrvLines.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"

namespace {

void Empty(cVLT* t) {
    if (t) t->Set_NumLines(0);
}

}  // namespace

cIDSrv::cIDSrv() = default;
cIDSrv::~cIDSrv() = default;

Int cIDSrv::ObjectType() const { return kObjectType; }

cIDSrv* INIT_NEW_IDSrv(cIDSrv* s, Int kind, Long maximum, bool tracking) {
    if (!s) return nullptr;
    s->ValSrv_Setup(kind, maximum, tracking);
    s->IDSrv_Build_Tables();
    return s;
}

void cIDSrv::IDSrv_Build_Tables() {
    mRsrvTbl.adopt(mTracking ? new cVLT(mValSize) : nullptr);
    mDelTbl.adopt(mTracking ? new cVLT(mValSize) : nullptr);
    mFreeTbl.adopt(new cVLT(mValSize));
}

void cIDSrv::IDSrv_Enter(cVLT* table, Long id) {
    if (!table) return;
    char v[4];
    ValSrv_Put_Val(id, v);
    Long pos = 0;
    table->Search_PutLDataPtr(2, v, mKeyType, 0, 1, true, &pos, v);
}

void cIDSrv::IDSrv_Remove(cVLT* table, Long id) {
    if (!table || table->mNumLines == 0) return;
    char v[4];
    ValSrv_Put_Val(id, v);
    Long pos = 0;
    table->Search_DelLine(2, v, mKeyType, 0, 1, &pos);
}

Long cIDSrv::IDSrv_Get_Next_NewID() {
    if (mFreeTbl && mFreeTbl->mNumLines > 0) {
        const Long id = ValSrv_Val(mFreeTbl.get(), 1);
        mFreeTbl->Del_Line(1);
        return id;
    }
    if (mHighID >= mMax) {
        mErr = kSrvErr_NoneLeft;
        return 0;
    }
    return mHighID + 1;
}

Long cIDSrv::IDSrv_Rsrv_NewID() {
    const Long id = IDSrv_Get_Next_NewID();
    if (id != 0) IDSrv_Rsrv_ID(id);
    return id;
}

void cIDSrv::IDSrv_Rsrv_ID(Long id) {
    if (id < 1) return;
    if (mTracking) {
        IDSrv_Enter(mRsrvTbl.get(), id);
        IDSrv_Remove(mDelTbl.get(), id);
    }
    IDSrv_Remove(mFreeTbl.get(), id);
    if (id > mHighID) {
        // Every free identifier lies below highest, so the gap goes at the end in one step.
        if (mFreeTbl && id - mHighID > 1) {
            const Long first = mFreeTbl->mNumLines + 1;
            mFreeTbl->Set_NumLines(mFreeTbl->mNumLines + (id - mHighID - 1));
            for (Long k = mHighID + 1, line = first; line <= mFreeTbl->mNumLines; ++k, ++line) {
                char v[4];
                ValSrv_Put_Val(k, v);
                mFreeTbl->Put_LDataPtr(line, v);
            }
        }
        mHighID = id;
    }
}

Long cIDSrv::IDSrv_Use_NewID() {
    const Long id = IDSrv_Rsrv_NewID();
    IDSrv_Use_ID(id);
    return id;
}

void cIDSrv::IDSrv_Use_ID(Long id) {
    if (id < 1) return;
    IDSrv_Rsrv_ID(id);
    if (mTracking) {
        IDSrv_Remove(mRsrvTbl.get(), id);
        IDSrv_Remove(mDelTbl.get(), id);
    }
}

void cIDSrv::IDSrv_Free_ID(Long id) {
    // Identifiers above highest are free already; entering them would break the free table.
    if (id < 1 || id > mHighID) return;
    if (mTracking) {
        IDSrv_Remove(mRsrvTbl.get(), id);
        IDSrv_Remove(mDelTbl.get(), id);
    }
    if (id != mHighID) {
        IDSrv_Enter(mFreeTbl.get(), id);
        return;
    }
    mHighID = id - 1;
    if (!mFreeTbl) return;
    Long n = mFreeTbl->mNumLines;
    while (n > 0 && ValSrv_Val(mFreeTbl.get(), n) == mHighID) {
        --n;
        --mHighID;
    }
    mFreeTbl->Set_NumLines(n);
}

void cIDSrv::IDSrv_Free_All_IDs() {
    Empty(mRsrvTbl.get());
    Empty(mFreeTbl.get());
    Empty(mDelTbl.get());
    mHighID = 0;
}

void cIDSrv::IDSrv_Free_DelIDs() {
    if (!mTracking || !mDelTbl) return;
    std::vector<Long> ids;
    for (Long i = 1; i <= mDelTbl->mNumLines; ++i) ids.push_back(ValSrv_Val(mDelTbl.get(), i));
    mDelTbl->Set_NumLines(0);
    // Through IDSrv_Free_ID, so that freeing highest lowers it instead of entering it.
    for (Long id : ids) IDSrv_Free_ID(id);
}

void cIDSrv::IDSrv_Free_RsrvIDs() {
    if (!mTracking || !mRsrvTbl) return;
    std::vector<Long> ids;
    for (Long i = 1; i <= mRsrvTbl->mNumLines; ++i) ids.push_back(ValSrv_Val(mRsrvTbl.get(), i));
    mRsrvTbl->Set_NumLines(0);
    for (Long id : ids) IDSrv_Free_ID(id);
}

void cIDSrv::IDSrv_Compact() {
    IDSrv_Free_DelIDs();
    IDSrv_Free_RsrvIDs();
}

void cIDSrv::IDSrv_Loop_IDs() {}

bool cIDSrv::IDSrv_ID_Free(Long id, Long* pos) const {
    if (id < 1 || id > mHighID) return true;
    if (!mFreeTbl) return false;
    char v[4];
    ValSrv_Put_Val(id, v);
    Long p = 0;
    const bool found = mFreeTbl->BSearch(v, mKeyType, 0, &p);
    if (pos) *pos = p;
    return found;
}

void cIDSrv::IDSrv_Set_FreeTbl_Counters(Long id, Long* freePos, Long* nextFree) const {
    Long p = 0;
    if (mFreeTbl) {
        char v[4];
        ValSrv_Put_Val(id < 1 ? 1 : id, v);
        mFreeTbl->BSearch(v, mKeyType, 0, &p);
    }
    const bool any = mFreeTbl && p >= 1 && p <= mFreeTbl->mNumLines;
    *freePos = any ? p : 0;
    *nextFree = any ? ValSrv_Val(mFreeTbl.get(), p) : 0;
}

Long cIDSrv::IDSrv_Next_Good_ID(Long id, Long* freePos, Long* nextFree) const {
    Long p = *freePos;
    if (!mFreeTbl || p < 1 || p > mFreeTbl->mNumLines || ValSrv_Val(mFreeTbl.get(), p) != id) {
        Long next = 0;
        IDSrv_Set_FreeTbl_Counters(id, &p, &next);
        if (next != id) return id;
    }
    Long cur = id;
    while (p <= mFreeTbl->mNumLines && ValSrv_Val(mFreeTbl.get(), p) == cur) {
        ++p;
        ++cur;
    }
    const bool more = p <= mFreeTbl->mNumLines;
    *freePos = more ? p : 0;
    *nextFree = more ? ValSrv_Val(mFreeTbl.get(), p) : 0;
    return cur;
}

Int cIDSrv::ReadOldBlockData(cRWBf* stream) { return stream->SkipBytes(12); }

// Identifier server, after the base part:
//   0  Long  highest identifier
//   then, with tracking, the reserved and the deleted table's records (line tables of the
//   value size), then the free table's record.
// Format numbers below 139 stored a block after highest (ReadOldBlockData skips it).
Int cIDSrv::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cValSrv::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_Long(mHighID);
    if (err == 0 && mTracking) err = ValSrv_Write_Tbl(stream, mRsrvTbl.get());
    if (err == 0 && mTracking) err = ValSrv_Write_Tbl(stream, mDelTbl.get());
    if (err == 0) err = ValSrv_Write_Tbl(stream, mFreeTbl.get());
    return err;
}

Int cIDSrv::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cValSrv::Obj_GetFrom_RWBf(stream);
    if (err == 0) err = IDSrv_Read_Tables(stream);
    return err;
}

Int cIDSrv::IDSrv_Read_Tables(cRWBf* stream) {
    Long high = 0;
    Int err = stream->RWBf_Get_Long(high);
    if (err) return err;
    if (high < 0 || high > ValSrv_Limit()) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    if (stream->RWBf_FormatNum() < 139 && (err = ReadOldBlockData(stream)) != 0) return err;
    ZOV::RetainPointer<cVLT> rsrv, del, freeT;
    if (mTracking) {
        rsrv.adopt(ValSrv_Read_Tbl(stream, new cVLT(mValSize), &err));
        if (rsrv) del.adopt(ValSrv_Read_Tbl(stream, new cVLT(mValSize), &err));
    }
    if (err == 0) freeT.adopt(ValSrv_Read_Tbl(stream, new cVLT(mValSize), &err));
    // Each table must hold distinct identifiers from 1 up to its top, ascending: the free table
    // below highest (freeing highest lowers it), the reserved and deleted ones up to highest.
    // Otherwise the searches miss, and compacting would free an id in use or lower highest.
    // Ascending from above 0 (the first id is compared with 0), only the last need be tested
    // against the top; the lines are looked at without a test that ends the walk, as a valid
    // table (the usual one) is walked whole anyway.
    const auto fits = [this](const cVLT* t, Long top) {
        Long before = 0;
        bool down = false;
        ValSrv_Each_Val(*this, t, [&](Long, Long id) {
            down |= id <= before;
            before = id;
            return true;
        });
        // No line leaves before at 0; any line that passes leaves it above 0.
        return !down && (before == 0 || before <= top);
    };
    if (err == 0 && !(fits(rsrv.get(), high) && fits(del.get(), high) && fits(freeT.get(), high - 1))) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        err = RWBf_Err_BadCount;
    }
    if (err) return err;
    mRsrvTbl = std::move(rsrv);
    mDelTbl = std::move(del);
    mFreeTbl = std::move(freeT);
    mHighID = high;
    return 0;
}
