#include "database/field/cFixedFld.h"

#include <cstring>

#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "database/db/detail/DBStream.h"

char* TypeString_From_DataType(Int dataType, char* out) {
    const char* s = "c";
    switch (dataType) {
    case DTyp_Text:
    case DTyp_Short:
    case DTyp_UShort:
    case DTyp_Time:
        s = "i";
        break;
    case DTyp_Double:
        s = "d";
        break;
    case DTyp_Long:
    case DTyp_Date:
        s = "l";
        break;
    default:
        break;
    }
    std::strcpy(out, s);
    return out;
}

cFixedFld::cFixedFld(Int valueSize) : mValSize(valueSize) {}
cFixedFld::~cFixedFld() { Fld_Disp_Val(); }

Int cFixedFld::ObjectType() const { return kObjectType; }

void cFixedFld::Fld_Build_Val() {
    if (!mValTbl) mValTbl.adopt(new cVLT(mValSize));
}

void cFixedFld::Fld_Disp_Val() { mValTbl.reset(); }

bool cFixedFld::Fld_Empty() { return !mValTbl || mValTbl->mNumLines == 0; }

bool cFixedFld::FixedFld_Is_Nil(const char* bytes) const {
    const char* nil = Fld_Nil_Val_Ptr();
    return nil && std::memcmp(bytes, nil, size_t(mValSize)) == 0;
}

bool cFixedFld::Fld_Value_Empty(const rValue& value) {
    if (value.empty()) return true;
    if (value.size != mValSize) return false;
    return FixedFld_Is_Nil(value.bytes());
}

Long cFixedFld::Fld_Nil_Val_Size() const { return mValSize; }

Int cFixedFld::Fld_Put_Value(UInt record, const rValue& value) {
    if (record == 0) return 0;
    if (!mValTbl) Fld_Build_Val();
    const Long n = mValTbl->mNumLines;
    if (Fld_Value_Empty(value)) {
        if (record > n) return 0;
        if (record == n)
            FixedLFld_Compact_ValTbl();
        else
            mValTbl->Put_LDataPtr(record, Fld_Nil_Val_Ptr());
        return 0;
    }
    if (value.size != mValSize) return -1;
    if (record > n) {
        mValTbl->Set_NumLines(record);
        const char* nil = Fld_Nil_Val_Ptr();
        for (Long i = n + 1; i < record; ++i) mValTbl->Put_LDataPtr(i, nil);
    }
    mValTbl->Put_LDataPtr(record, value.bytes());
    return 0;
}

void cFixedFld::FixedLFld_Compact_ValTbl() {
    if (!mValTbl || mValTbl->mNumLines == 0) return;
    Long drop = 1;
    for (Long i = mValTbl->mNumLines - 1; i >= 1; --i) {
        if (!Fld_Get_Value(UInt(i), true).empty()) break;
        ++drop;
    }
    mValTbl->Inc_NumLines(-drop);
}

rValue cFixedFld::Fld_Get_Value(UInt record, bool emptyAsNone) const {
    if (mValTbl && record >= 1 && record <= mValTbl->mNumLines) {
        rValue v(mValTbl->mLinesHdl, (Long(record) - 1) * mValSize, mValSize);
        if (emptyAsNone && FixedFld_Is_Nil(v.bytes())) return rValue();
        return v;
    }
    if (emptyAsNone) return rValue();
    return rValue(Fld_Nil_Val_Ptr(), 0, mValSize);
}

void cFixedFld::FixedLFld_Swap_Vals(cRWBf* stream) {
    if (!mValTbl || mValTbl->mNumLines == 0) return;
    char fmt[4];
    TypeString_From_DataType(FieldDataType(), fmt);
    if (fmt[0] == 'c') return;
    mValTbl->VLT_Swap_LineData(stream, fmt);
}

// Stored form: the base field's part, then the value table's object record (line size = the
// size of one value, line n = record n, in the writer's byte order).
Int cFixedFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if (!mValTbl) Fld_Build_Val();
    return mValTbl->Obj_ApndTo_RWBf(stream);
}

Int cFixedFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Fld_Disp_Val();
    mValTbl.adopt(static_cast<cVLT*>(stream->RWBf_Get_Obj(new cVLT(mValSize))));
    if (!mValTbl) return DB_Read_Err(stream);
    if ((err = stream->RWBf_Last_Err())) return err;
    // Every access reads whole values of the class's size.
    if (mValTbl->mSizeLine != mValSize && mValTbl->mNumLines > 0) return DB_Refuse(stream);
    mValTbl->mSizeLine = mValSize;
    FixedLFld_Swap_Vals(stream);
    return 0;
}
