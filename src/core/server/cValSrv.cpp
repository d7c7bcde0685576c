/*
 * Holds what the identifier and position servers share: the kind of identifier, from which value
 * size and key type follow, and the conversion between identifiers and table lines. A table read
 * from a stream must have lines of mValSize bytes, which is checked before its bytes are
 * converted. The settings therefore have to be in place before a table is read.
 */
#include "core/server/cValSrv.h"

#include <cstring>

#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"

namespace {

// Largest identifier a kind can hold in its tables.
Long KindLimit(Int kind) { return kind == kSrvKind_Int ? MaxI : kind == kSrvKind_UInt ? MaxUI : MaxL; }

Int ValSizeOf(Int kind) { return kind == kSrvKind_Long ? 4 : 2; }

Int Refuse(cRWBf* stream) {
    stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
    return RWBf_Err_BadCount;
}

}  // namespace

// A bad kind is still stored, but the value size and key type keep their earlier values and mErr
// records the failure.
void cValSrv::ValSrv_Setup(Int kind, Long maximum, bool tracking) {
    mKind = kind;
    if (kind >= kSrvKind_Int && kind <= kSrvKind_Long) {
        mValSize = ValSizeOf(kind);
        mKeyType = kind;
    } else {
        mErr = kSrvErr_BadKind;
    }
    mMax = maximum;
    mTracking = tracking;
}

Long cValSrv::ValSrv_Limit() const { return KindLimit(mKind); }

// The table's line size decides how many bytes are read, the server's kind only the sign: the
// bytes FF FF give -1 for kind 1 and 65535 for kind 2.
Long cValSrv::ValSrv_Val(const cVLT* table, Long i) const {
    if (!table || i < 1 || i > table->mNumLines) return 0;
    const char* p = table->L_Ptr(i);
    switch (table->mSizeLine) {
    case 2:
        if (mKind == kSrvKind_Int) {
            Int v;
            std::memcpy(&v, p, 2);
            return v;
        } else {
            UInt v;
            std::memcpy(&v, p, 2);
            return v;
        }
    case 4: {
        Long v;
        std::memcpy(&v, p, 4);
        return v;
    }
    default:
        return 0;
    }
}

void cValSrv::ValSrv_Put_Val(Long id, char out[4]) const {
    std::memset(out, 0, 4);
    if (mValSize == 4) {
        std::memcpy(out, &id, 4);
    } else {
        // Narrowed by value before copying, so the low 16 bits are taken in either byte order;
        // 70000 would be stored as 4464.
        const UInt v = UInt(id);
        std::memcpy(out, &v, 2);
    }
}

void cValSrv::ValSrv_Swap_Tbl(cRWBf* stream, cVLT* table) const {
    if (table) table->VLT_Swap_LineData(stream, mValSize == 4 ? "l" : "i");
}

cVLT* cValSrv::ValSrv_Read_Tbl(cRWBf* stream, cVLT* fresh, Int* err) const {
    cVLT* t = static_cast<cVLT*>(stream->RWBf_Get_Obj(fresh));
    if (!t) {
        *err = stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : RWBf_Err_BadCount;
        return nullptr;
    }
    // Lines of another size would be read past their end.
    if (t->mNumLines == 0) t->mSizeLine = mValSize;
    if (t->mSizeLine != mValSize) {
        t->release();
        *err = Refuse(stream);
        return nullptr;
    }
    // The conversion picks its width from mValSize, not from the table, so it must follow the size
    // check.
    ValSrv_Swap_Tbl(stream, t);
    *err = 0;
    return t;
}

Int cValSrv::ValSrv_Write_Tbl(cRWBf* stream, cVLT* table) const {
    if (table) return table->Obj_ApndTo_RWBf(stream);
    // ValSrv_Read_Tbl fails without a table record, so a missing table still needs one, with this
    // server's line size.
    cVLT empty(mValSize);
    return empty.Obj_ApndTo_RWBf(stream);
}

// Server base part, after the object header, writer's byte order (11 bytes):
//   0  Int   kind (1 signed 16-bit, 2 unsigned 16-bit, 3 32-bit ids)
//   2  Int   value size (2 or 4)
//   4  Long  maximum
//   8  Bool  tracking
//   9  Int   key type (= kind)
// Format numbers below 139 had 2 bytes before the kind and 1 after the tracking flag.
Int cValSrv::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_EnumType(mKind);
    if (err == 0) err = stream->RWBf_Apnd_Int(mValSize);
    if (err == 0) err = stream->RWBf_Apnd_Long(mMax);
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(mTracking ? 1 : 0));
    if (err == 0) err = stream->RWBf_Apnd_EnumType(mKeyType);
    return err;
}

Int cValSrv::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    const bool old = stream->RWBf_FormatNum() < 139;
    if (old && (err = stream->SkipBytes(2)) != 0) return err;
    const Int kind = stream->RWBf_Get_EnumType();
    // The kind is returned as the value itself, so a failed read shows only in the stream's last
    // error.
    if ((err = stream->RWBf_Last_Err()) != 0) return err;
    Int valSize = 0;
    Long maximum = 0;
    Bool tracking = 0;
    err = stream->RWBf_Get_Int(valSize);
    if (err == 0) err = stream->RWBf_Get_Long(maximum);
    if (err == 0) err = stream->RWBf_Get_Bool(tracking);
    if (err == 0 && old) err = stream->SkipBytes(1);
    if (err) return err;
    const Int keyType = stream->RWBf_Get_EnumType();
    if ((err = stream->RWBf_Last_Err()) != 0) return err;
    // Everything is held in locals until here, so a refused record leaves these settings
    // unchanged. Kind 2, for instance, passes only with value size 2, key type 2 and a maximum up
    // to MaxUI.
    if (kind < kSrvKind_Int || kind > kSrvKind_Long || valSize != ValSizeOf(kind) || keyType != kind ||
        maximum > KindLimit(kind))
        return Refuse(stream);
    mKind = kind;
    mValSize = valSize;
    mMax = maximum;
    mTracking = tracking != 0;
    mKeyType = keyType;
    return 0;
}
