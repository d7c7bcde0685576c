#include "core/server/cObjPosSrv.h"

#include <algorithm>
#include <vector>

#include "core/server/detail/ValSrvLines.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"

cObjPosSrv::cObjPosSrv() = default;
cObjPosSrv::~cObjPosSrv() = default;

Int cObjPosSrv::ObjectType() const { return kObjectType; }

cObjPosSrv* INIT_NEW_ObjPosSrv(cObjPosSrv* s, Int kind, Long maximum, bool tracking) {
    if (!INIT_NEW_IDSrv(s, kind, maximum, tracking)) return nullptr;
    s->ObjPosSrv_Build_Server();
    return s;
}

void cObjPosSrv::ObjPosSrv_Build_Server() {
    mPosSrv.adopt(INIT_NEW_PosSrv(new cPosSrv, mKind, mMax, mTracking));
}

Int cObjPosSrv::ReadOldBlockData(cRWBf* stream) { return stream->SkipBytes(20); }

void cObjPosSrv::ObjPosSrv_Loop_Obj() {}

void cObjPosSrv::ObjPosSrv_Rsrv_NewObj(Long* id, Long* pos) {
    if (*id == 0) {
        const Int before = mErr;
        *id = IDSrv_Rsrv_NewID();
        if (*id == 0 || (before == 0 && mErr != 0)) return;
    }
    if (!mPosSrv) ObjPosSrv_Build_Server();
    if (*pos == 0) {
        if (mPosSrv->mHighPos >= mPosSrv->mMax) {
            mPosSrv->mErr = kSrvErr_NoneLeft;
            return;
        }
        *pos = mPosSrv->mHighPos + 1;
    }
    mPosSrv->PosSrv_Rsrv_Pos(*pos);
}

void cObjPosSrv::ObjPosSrv_Put_Obj(Long id, Long pos, cObj* obj) {
    ObjSrv_Put_Obj(id, obj);
    if (!mPosSrv) ObjPosSrv_Build_Server();
    cDynVLT* t = mPosSrv->mPosTbl.get();
    if (!t || pos < 0) return;
    char v[4];
    ValSrv_Put_Val(id, v);
    t->Put_LDataPtr(pos, v);
    // Counted after the write, so that an append is covered as well.
    Long high = mPosSrv->mHighPos;
    if (pos > high) high = pos;
    if (t->mNumLines > high) high = t->mNumLines;
    mPosSrv->mHighPos = high;
}

Long cObjPosSrv::ObjPosSrv_Add_Obj(cObj* obj, Long pos, Long id) {
    const bool newId = id == 0;
    ObjPosSrv_Rsrv_NewObj(&id, &pos);
    // Judged by this call's reservation: the servers' errors stay set from earlier calls.
    if (id == 0 || pos == 0) {
        if (newId && id != 0) IDSrv_Free_ID(id);
        return 0;
    }
    ObjPosSrv_Put_Obj(id, pos, obj);
    return id;
}

void cObjPosSrv::ObjPosSrv_Rmv_Obj(Long id) {
    ObjSrv_Rmv_Obj(id, false);
    if (mPosSrv) mPosSrv->PosSrv_Del_ID(id);
}

void cObjPosSrv::ObjPosSrv_Disp_Obj(Long id) {
    if (id == 0) return;
    ObjSrv_Rmv_Obj(id, true);
    if (mPosSrv) mPosSrv->PosSrv_Del_ID(id);
}

Long cObjPosSrv::ObjPosSrv_Get_ID(Long p) const { return mPosSrv ? mPosSrv->PosSrv_Get_ID(p) : 0; }

Long cObjPosSrv::ObjPosSrv_Get_Pos(Long id) const { return mPosSrv ? mPosSrv->PosSrv_Get_Pos(id) : 0; }

void cObjPosSrv::ObjPosSrv_Move_ToPos(Long id, Long p) {
    if (mPosSrv) mPosSrv->PosSrv_Move_ID(id, p);
}

Long cObjPosSrv::ObjPosSrv_Num_Pos() const { return mPosSrv ? mPosSrv->PosSrv_Num_Pos() : 0; }

bool cObjPosSrv::ObjPosSrv_Loop_Pos(tObjPosSrvLoopProc cb, void* user) const {
    if (!cb) return false;
    for (Long p = 1; p <= ObjPosSrv_Num_Pos(); ++p) {
        const Long id = ObjPosSrv_Get_ID(p);
        if (cb(p, id, id ? ObjSrv_Get_Obj(id) : nullptr, user)) return true;
    }
    return false;
}

// Object-and-position server: the object server's form, then the position server's record.
Int cObjPosSrv::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObjSrv::Obj_ApndTo_RWBf(stream);
    if (err == 0) {
        if (!mPosSrv) ObjPosSrv_Build_Server();
        err = mPosSrv->Obj_ApndTo_RWBf(stream);
    }
    return err;
}

namespace {
// Servers of at most so many identifiers check their positions in a table of marks.
constexpr Long kMarkedIDs = Long(1) << 20;
}  // namespace

Int cObjPosSrv::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObjSrv::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    auto* pos = static_cast<cPosSrv*>(stream->RWBf_Get_Obj(new cPosSrv));
    if (!pos) return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : RWBf_Err_BadCount;
    // Every position names an identifier in use, and none twice. Up to a modest highest, the
    // identifiers are marked off in a table (the free ones first, from the free table as read:
    // ascending, each below highest) rather than searched for and sorted.
    bool bad = false;
    if (mHighID <= kMarkedIDs) {
        enum : char { kInUse, kFree, kNamed };
        std::vector<char> marks(size_t(mHighID) + 1, kInUse);
        ValSrv_Each_Val(*this, mFreeTbl.get(), [&](Long, Long id) {
            if (id >= 1 && id <= mHighID) marks[size_t(id)] = kFree;
            return true;
        });
        bad = !ValSrv_Each_Val(*pos, pos->mPosTbl.get(), [&](Long, Long id) {
            if (id == 0) return true;
            if (id < 1 || id > mHighID || marks[size_t(id)] != kInUse) return false;
            marks[size_t(id)] = kNamed;
            return true;
        });
    } else {
        std::vector<Long> ids;
        for (Long p = 1; p <= pos->PosSrv_Num_Pos() && !bad; ++p) {
            const Long id = pos->PosSrv_Get_ID(p);
            if (id == 0) continue;
            bad = IDSrv_ID_Free(id, nullptr);
            ids.push_back(id);
        }
        std::sort(ids.begin(), ids.end());
        bad = bad || std::adjacent_find(ids.begin(), ids.end()) != ids.end();
    }
    if (bad) {
        pos->release();
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    mPosSrv.adopt(pos);
    return 0;
}
