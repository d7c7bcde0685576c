/*
 * Guards each step of reading a scrap: the count, the tag of the next record, then the record
 * itself, with refusals left in the stream's last error.
 */
#include "views/schedule/clip/ScrapBounds.h"

#include "core/obj/cObj.h"
#include "core/stream/cRWBf.h"

bool ScrapBounds_Count_Fits(cRWBf* stream, Long count, Long minBytes, Long max) {
    if (!stream) return false;
    const Long each = minBytes > 0 ? minBytes : 1;
    // Dividing the bytes left avoids a product that could overflow: with 100 left and 18 per
    // entry, 5 fit and 6 are refused.
    if (count < 0 || count > max || count > stream->RWBf_Bytes_Left() / each) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return false;
    }
    return true;
}

Int ScrapBounds_Peek_ObjType(cRWBf* stream) {
    if (!stream || stream->RWBf_Bytes_Left() < kScrapBounds_ObjHeadBytes) return NilI;
    const Long at = stream->RWBf_Position();
    Long zero = 0;
    Int tag = NilI;
    if (stream->RWBf_Get_Long(zero) != 0 || stream->RWBf_Get_Int(tag) != 0) tag = NilI;
    // The position is restored even after a failed read.
    stream->RWBf_Set_Position(at);
    return tag;
}

cObj* ScrapBounds_Get_Obj(cRWBf* stream, Int tag, cObj* obj) {
    if (!obj) return nullptr;
    if (!stream || ScrapBounds_Peek_ObjType(stream) != tag) {
        if (stream) stream->RWBf_Set_Last_Err(RWBf_Err_BadClass);
        obj->release();
        return nullptr;
    }
    cObj* read = stream->RWBf_Get_Obj(obj);
    if (read && stream->RWBf_Last_Err() != 0) {
        read->release();
        return nullptr;
    }
    return read;
}
