// Line tables, block stores and servers from a stream: a version record, then object records
// one after another (the factory picks the class by tag). Each object read is walked, copied
// and written out again.
#include <typeinfo>

#include "FuzzSupport.h"
#include "core/RegisterCoreObjTypes.h"
#include "core/app/cUApp.h"
#include "core/server/cObjPosSrv.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"

namespace {

// Returns a value only so that a static initialiser can call it, which registers the types once
// per process and before the first object is read.
bool SetUp() {
    RegisterCoreObjTypes();
    return true;
}

// Bounds the walks over stored counts, which may be large in an accepted record.
constexpr Long kMaxWalk = 4096;

// Visits the IDs in use from 1 up to mHighID, jumping over free ones. If nextFree is 2, the walk
// handles 1, then asks IDSrv_Next_Good_ID where to go on; an answer of 0 ends it. Steps are
// counted apart from the ID, because one jump can pass many IDs.
void UseIDSrv(cIDSrv* srv) {
    Long freePos = 0, nextFree = 0;
    srv->IDSrv_Set_FreeTbl_Counters(1, &freePos, &nextFree);
    Long steps = 0;
    for (Long id = 1; id <= srv->mHighID && steps < kMaxWalk; ++steps) {
        if (id == nextFree) {
            id = srv->IDSrv_Next_Good_ID(id, &freePos, &nextFree);
            if (id == 0) break;
        }
        Long pos = 0;
        srv->IDSrv_ID_Free(id, &pos);
        if (auto* objects = dynamic_cast<cObjSrv*>(srv)) objects->ObjSrv_Get_Obj(id);
        ++id;
    }
    // Position servers are walked a second time by position, counting from 1, with the ID found
    // there looked up in both directions.
    if (auto* positions = dynamic_cast<cObjPosSrv*>(srv)) {
        for (Long p = 1; p <= positions->ObjPosSrv_Num_Pos() && p <= kMaxWalk; ++p) {
            const Long id = positions->ObjPosSrv_Get_ID(p);
            positions->ObjPosSrv_Get_Obj(id);
            positions->ObjPosSrv_Get_Pos(id);
        }
    }
    srv->IDSrv_Get_Next_NewID();
}

// Picks the walk by the object's class. The cIOT test sits inside the cVLT branch, so such a table
// gets both walks.
void Use(cObj* obj) {
    if (auto* vlt = dynamic_cast<cVLT*>(obj)) {
        for (Long i = 1; i <= vlt->mNumLines && i <= kMaxWalk; ++i) vlt->Line_Ptr(i);
        if (auto* iot = dynamic_cast<cIOT*>(obj))
            for (Long i = 1; i <= iot->mNumLines && i <= kMaxWalk; ++i) iot->Get_Obj(i);
    } else if (auto* ib = dynamic_cast<cIB*>(obj)) {
        for (Long i = 1; i <= ib->IB_Num_Blks() && i <= kMaxWalk; ++i) {
            Long offset = 0, len = 0;
            char* ptr = nullptr;
            ib->IB_Get_Blk(i, false, &offset, &ptr, &len);
            cStr text;
            ib->IB_Cpy_Str(i, &text);
        }
    } else if (auto* srv = dynamic_cast<cIDSrv*>(obj)) {
        UseIDSrv(srv);
    }
    // The copy is disposed before the original is written, so a copy that shared memory with the
    // original would show up in that write.
    DISP_Obj(obj->Clone());
    cRWBf* out = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
    obj->Obj_ApndTo_RWBf(out);
    DISP_Obj(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUp();
    (void)ready;
    cRWBf* s = fuzz::Stream(data, size);
    if (s->RWBf_Read_Version() == 0) {
        // At most 16 objects are taken from one input. A throw or a null result from the reader
        // ends the loop early, and the stream is disposed in either case.
        for (int k = 0; k < 16; ++k) {
            cObj* obj = nullptr;
            try {
                obj = s->RWBf_Read_Obj();
            } catch (...) {
                break;
            }
            if (!obj) break;
            Use(obj);
            DISP_Obj(obj);
        }
    }
    DISP_Obj(s);
    return 0;
}
