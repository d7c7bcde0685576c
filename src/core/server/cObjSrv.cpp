#include "core/server/cObjSrv.h"

#include <algorithm>
#include <cstring>

#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"

cObjSrv::cObjSrv() = default;
cObjSrv::~cObjSrv() = default;

Int cObjSrv::ObjectType() const { return kObjectType; }

void cObjSrv::IDSrv_Build_Tables() {
    cIDSrv::IDSrv_Build_Tables();
    mObjTbl.adopt(new cIOT);
}

void cObjSrv::IDSrv_Compact() {
    cIDSrv::IDSrv_Compact();
    ObjSrv_Compact_FreeIDs();
}

Int cObjSrv::ReadOldBlockData(cRWBf* stream) { return stream->SkipBytes(16); }

void cObjSrv::ObjSrv_Put_Obj(Long id, cObj* obj) {
    if (id < 1) return;
    IDSrv_Use_ID(id);
    if (!mObjTbl) mObjTbl.adopt(new cIOT);
    mObjTbl->Put_Obj(id, obj);
}

Long cObjSrv::ObjSrv_Num_Lines() const { return mObjTbl ? mObjTbl->mNumLines : 0; }

void cObjSrv::ObjSrv_Rmv_Obj(Long id, bool dispose) {
    if (id < 1) return;
    if (!dispose) RETAIN_Obj(ObjSrv_Get_Obj(id));
    if (!mTracking) IDSrv_Free_ID(id);
    if (mObjTbl) mObjTbl->Put_Obj(id, nullptr);
}

void cObjSrv::ObjSrv_Compact_FreeIDs() {
    const Long count = mObjTbl ? mObjTbl->mNumLines : 0;
    if (mHighID <= count) return;
    mHighID = count;
    if (!mFreeTbl) return;
    Long n = mFreeTbl->mNumLines;
    while (n > 0 && ValSrv_Val(mFreeTbl.get(), n) >= mHighID) --n;
    mFreeTbl->Set_NumLines(n);
}

// Object server: the identifier server's form, then the object table's record (cIOT) with
// the record of every object.
Int cObjSrv::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cIDSrv::Obj_ApndTo_RWBf(stream);
    if (err == 0) {
        if (mObjTbl) {
            err = mObjTbl->Obj_ApndTo_RWBf(stream);
        } else {
            cIOT empty;
            err = empty.Obj_ApndTo_RWBf(stream);
        }
    }
    return err;
}

Int cObjSrv::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cIDSrv::Obj_GetFrom_RWBf(stream);
    if (err == 0) err = ObjSrv_Read_Objects(stream);
    return err;
}

Int cObjSrv::ObjSrv_Read_Objects(cRWBf* stream) {
    auto* fresh = new cIOT;
    fresh->IOT_Set_Accept(mAccept);
    cIOT* objs = static_cast<cIOT*>(stream->RWBf_Get_Obj(fresh));
    if (!objs) return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : RWBf_Err_BadCount;
    // An object under a free identifier, or above highest, would be replaced by the next one
    // handed that identifier. With the free table's lines of the identifiers' own size (and
    // identifiers that fit them), only its identifiers and those above highest can be free: they
    // are looked at, not every object's identifier searched for in the table.
    bool heldFree = false;
    const bool plainTable = !mFreeTbl || (mFreeTbl->mSizeLine == mValSize &&
                                          (mValSize == 4 || (mValSize == 2 && mHighID <= 65535)));
    if (!plainTable) {
        for (Long id = 1; id <= objs->mNumLines && !heldFree; ++id)
            heldFree = objs->Get_Obj(id) && IDSrv_ID_Free(id, nullptr);
    } else {
        heldFree = objs->IOT_Next_Obj(std::max<Long>(mHighID + 1, 1), objs->mNumLines) <= objs->mNumLines;
        // Each line read as ValSrv_Put_Val writes an identifier, so that a line the search finds
        // is one of those looked at. Both tables are read where they lie, the identifiers' size
        // chosen once: a file's field server has thousands of free identifiers.
        const Long lines = mFreeTbl ? mFreeTbl->mNumLines : 0;
        const char* const ids = lines > 0 ? mFreeTbl->mLinesHdl : nullptr;
        const Long held = objs->mNumLines;
        const char* const objects = objs->mLinesHdl;
        const Long objectSize = objs->mSizeLine;
        auto anyHeld = [&](auto idAt, Long idSize) {
            for (Long p = 0; p < lines; ++p) {
                const Long id = idAt(ids + p * idSize);
                if (id < 1 || id > held) continue;
                cObj* obj = nullptr;
                std::memcpy(&obj, objects + (id - 1) * objectSize, sizeof obj);
                if (obj && IDSrv_ID_Free(id, nullptr)) return true;
            }
            return false;
        };
        const auto longAt = [](const char* p) {
            Long v;
            std::memcpy(&v, p, 4);
            return v;
        };
        const auto uintAt = [](const char* p) {
            UInt v;
            std::memcpy(&v, p, 2);
            return Long(v);
        };
        if (!heldFree && lines > 0 && objectSize == Long(sizeof(cObj*)))
            heldFree = mValSize == 4 ? anyHeld(longAt, 4) : anyHeld(uintAt, 2);
        else
            for (Long p = 1; p <= lines && !heldFree; ++p) {
                Long id = 0;
                if (mValSize == 4) {
                    std::memcpy(&id, mFreeTbl->L_Ptr(p), 4);
                } else {
                    UInt u = 0;
                    std::memcpy(&u, mFreeTbl->L_Ptr(p), 2);
                    id = u;
                }
                heldFree =
                    id >= 1 && id <= objs->mNumLines && objs->Get_Obj(id) && IDSrv_ID_Free(id, nullptr);
            }
    }
    if (heldFree) {
        objs->release();
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    mObjTbl.adopt(objs);
    return 0;
}
