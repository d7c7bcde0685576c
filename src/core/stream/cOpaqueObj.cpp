/*
 * Carries an object of an unknown class through reading and writing as raw bytes.
 * RWBf_Read_Last_Obj reads the tag, asks the factory for an object and, when there is no class for
 * the tag, substitutes an opaque one whose reader takes the rest of the stream.
 */
#include "core/stream/cOpaqueObj.h"

#include <typeinfo>

#include "core/app/cUApp.h"
#include "core/stream/cRWBf.h"

Int cOpaqueObj::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err || mBytes.empty()) return err;
    return stream->RWBf_Appnd_Blk(mBytes.data(), 0, Long(mBytes.size()));
}

Int cOpaqueObj::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    mBytes.clear();
    // A stream that loads block by block cannot tell where its data ends.
    if (!stream->RWBf_Holds_All_Data()) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    if (stream->HasToSwapBytes() || stream->HasToSwapPlatforms()) {
        stream->RWBf_Set_Last_Err(OpaqueObj_Err_ByteOrder);
        return OpaqueObj_Err_ByteOrder;
    }
    const Long n = stream->RWBf_Bytes_Left();
    // A record with nothing after its head is valid and is written back as the head alone.
    if (n <= 0) return 0;
    mBytes.resize(size_t(n));
    // After a failed read no partial bytes stay behind that a later write would append.
    if ((err = stream->RWBf_Get_Blk(mBytes.data(), 0, n))) mBytes.clear();
    return err;
}

cObj* RWBf_Read_Last_Obj(cRWBf* stream) {
    if (!stream || stream->SkipBytes(4) != 0) return nullptr;
    Int tag = 0;
    if (stream->RWBf_Get_Int(tag) != 0) return nullptr;
    cObj* obj = UApp_Obj_From_ObjType(stream, tag);
    if (!obj) return nullptr;
    // The factory answers a plain root object for a tag it has no class for.
    if (typeid(*obj) == typeid(cObj)) {
        obj->release();
        obj = new cOpaqueObj(tag);
    }
    if (obj->Obj_GetFrom_RWBf(stream) != 0) {
        obj->release();
        return nullptr;
    }
    return obj;
}
