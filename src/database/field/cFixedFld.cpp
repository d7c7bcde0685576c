#include "database/field/cFixedFld.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/mem/cHdl.h"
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
    if (!mValTbl) {
        mValTbl.adopt(new cVLT(mValSize));
        FixedFld_Forget_Nil_Run();
    }
}

void cFixedFld::Fld_Disp_Val() {
    mValTbl.reset();
    FixedFld_Forget_Nil_Run();
}

bool cFixedFld::FixedFld_Nil_Run_Valid() {
    if (mNilLast < mNilFirst || mNilFirst < 1) return false;
    if (!mValTbl || mValTbl->mNumLines != mNilCount ||
        int64_t(mNilLast) * mValSize > int64_t(HDL_SIZE(mValTbl->mLinesHdl))) {
        FixedFld_Forget_Nil_Run();
        return false;
    }
    return true;
}

void cFixedFld::FixedFld_Set_Nil_Run(Long first, Long last) {
    mNilFirst = first;
    mNilLast = last;
    mNilCount = mValTbl ? mValTbl->mNumLines : -1;
    if (mValTbl && int64_t(last) * mValSize > int64_t(HDL_SIZE(mValTbl->mLinesHdl)))
        FixedFld_Forget_Nil_Run();
}

bool cFixedFld::Fld_Empty() { return !mValTbl || mValTbl->mNumLines == 0; }

namespace {

template <typename T>
bool SameBytes(const char* a, const char* b) {
    T x, y;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return x == y;
}

// Copies a value of the line size into its line: read whole before it is stored, so a value
// taken from the line itself stays as it is.
void StoreLine(char* line, const char* value, Int size) {
    auto store = [&](auto word) {
        std::memcpy(&word, value, sizeof word);
        std::memcpy(line, &word, sizeof word);
    };
    switch (size) {
    case 2:
        store(uint16_t{});
        break;
    case 4:
        store(uint32_t{});
        break;
    case 8:
        store(uint64_t{});
        break;
    default:
        std::memmove(line, value, size_t(size));
    }
}

}  // namespace

bool cFixedFld::FixedFld_Is_Nil(const char* bytes) const {
    const char* nil = Fld_Nil_Val_Ptr();
    if (!nil) return false;
    // Every value a pass writes is tested: the common sizes compare as one word.
    switch (mValSize) {
    case 2:
        return SameBytes<uint16_t>(bytes, nil);
    case 4:
        return SameBytes<uint32_t>(bytes, nil);
    case 8:
        return SameBytes<uint64_t>(bytes, nil);
    default:
        return std::memcmp(bytes, nil, size_t(mValSize)) == 0;
    }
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
    const bool run = FixedFld_Nil_Run_Valid();
    if (Fld_Value_Empty(value)) {
        if (record > n) return 0;
        if (record == n) {
            FixedLFld_Compact_ValTbl();
        } else {
            mValTbl->Put_LDataPtr(record, Fld_Nil_Val_Ptr());
            if (run && Long(record) == mNilFirst - 1) FixedFld_Set_Nil_Run(record, mNilLast);
        }
        return 0;
    }
    if (value.size != mValSize) return -1;
    if (record > n) {
        FixedFld_Put_Past_End(record, value.bytes(), n, run, true);
        return 0;
    }
    // 1 <= record <= n here: what Put_LDataPtr does, a word at a time.
    StoreLine(mValTbl->L_Ptr(record), value.bytes(), mValTbl->mSizeLine);
    if (run && Long(record) >= mNilFirst && Long(record) <= mNilLast) {
        // The part of the run above the value is the one a later write at the end meets.
        if (Long(record) < mNilLast)
            FixedFld_Set_Nil_Run(Long(record) + 1, mNilLast);
        else
            FixedFld_Forget_Nil_Run();
    }
    return 0;
}

void cFixedFld::FixedFld_Fit() {
    if (!mValTbl) return;
    mValTbl->VLT_Fit();
    // A run that reached into the room is gone with it.
    FixedFld_Nil_Run_Valid();
}

bool cFixedFld::FixedFld_Put_Over_Line(UInt record, const char* bytes, bool notNil) {
    if (record == 0 || !mValTbl || Long(record) > mValTbl->mNumLines) return false;
    // Without a run the check has nothing to forget.
    if (mNilLast >= mNilFirst && mNilFirst >= 1 && FixedFld_Nil_Run_Valid() && Long(record) >= mNilFirst &&
        Long(record) <= mNilLast)
        return false;
    if (!notNil && FixedFld_Is_Nil(bytes)) return false;
    StoreLine(mValTbl->L_Ptr(record), bytes, mValTbl->mSizeLine);
    return true;
}

bool cFixedFld::FixedFld_Put_Next_Line(UInt record, const char* bytes, bool notNil) {
    if (record == 0 || !mValTbl || Long(record) != mValTbl->mNumLines + 1 || mValTbl->mSizeLine != mValSize)
        return false;
    if (!notNil && FixedFld_Is_Nil(bytes)) return false;
    // Fld_Put_Value's growth with no lines between; the new line is not cleared, the value fills it.
    const Long n = mValTbl->mNumLines;
    FixedFld_Put_Past_End(record, bytes, n, FixedFld_Nil_Run_Valid(), false);
    return true;
}

void cFixedFld::FixedFld_Put_Past_End(UInt record, const char* bytes, Long n, bool run, bool clears) {
    const char* nil = Fld_Nil_Val_Ptr();
    const bool nilIsEmpty = nil && FixedFld_Is_Nil(nil);
    // The lines between stay what the run already holds there.
    const bool known = run && nilIsEmpty && mNilFirst <= n + 1 && mNilLast >= Long(record) - 1;
    mValTbl->Set_NumLines(record, clears && !known, known);
    if (mValTbl->mNumLines != Long(record)) return;
    if (!known)
        for (Long i = n + 1; i < record; ++i) mValTbl->Put_LDataPtr(i, nil);
    // What Put_LDataPtr does, a word at a time.
    StoreLine(mValTbl->L_Ptr(record), bytes, mValTbl->mSizeLine);
    if (nilIsEmpty && Long(record) - 1 >= n + 1)
        FixedFld_Set_Nil_Run(known ? mNilFirst : n + 1, Long(record) - 1);
    else
        FixedFld_Forget_Nil_Run();
}

void cFixedFld::FixedLFld_Compact_ValTbl() {
    if (!mValTbl || mValTbl->mNumLines == 0) return;
    const Long n = mValTbl->mNumLines;
    const char* nil = Fld_Nil_Val_Ptr();
    // A run is trusted only where its ends still read as empty.
    bool run = FixedFld_Nil_Run_Valid() && mNilFirst < n && Fld_Get_Value(UInt(mNilFirst), true).empty() &&
               Fld_Get_Value(UInt(std::min(mNilLast, n - 1)), true).empty();
    Long last = n - 1;
    while (last >= 1) {
        if (run && last >= mNilFirst && last <= mNilLast) {
            last = mNilFirst - 1;
            run = false;
            continue;
        }
        if (!Fld_Get_Value(UInt(last), true).empty()) break;
        --last;
    }
    // The dropped last line takes the Nil value and the block keeps its room: the run takes the line
    // in, and a value written past the end again grows over the run instead of refilling it.
    const bool keep = nil && FixedFld_Is_Nil(nil);
    if (keep) mValTbl->Put_LDataPtr(n, nil);
    mValTbl->Set_NumLines(last, true, keep);
    if (keep && mValTbl->mNumLines == last)
        FixedFld_Set_Nil_Run(last + 1, n);
    else
        FixedFld_Forget_Nil_Run();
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
    if (mValTbl) return mValTbl->Obj_ApndTo_RWBf(stream);
    // A field without a table writes an empty one's record, and still has none.
    cVLT empty(mValSize);
    return empty.Obj_ApndTo_RWBf(stream);
}

Int cFixedFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Fld_Disp_Val();
    // Most fields of a document hold no value: their table is read into a spare one and not
    // kept (a field without a table reads as empty and makes one on its first value), and the
    // spare waits for the next field.
    static thread_local ZOV::RetainPointer<cVLT> spare;
    cVLT* table = spare ? spare.release() : new cVLT(mValSize);
    cVLT* read = static_cast<cVLT*>(stream->RWBf_Get_Obj(table));
    if (read && read->mNumLines == 0 && read->mLinesHdl == EMPTY_HDL() && stream->RWBf_Last_Err() == 0) {
        spare.adopt(read);
        return 0;
    }
    mValTbl.adopt(read);
    FixedFld_Forget_Nil_Run();
    if (!mValTbl) return DB_Read_Err(stream);
    if ((err = stream->RWBf_Last_Err())) return err;
    // Every access reads whole values of the class's size.
    if (mValTbl->mSizeLine != mValSize && mValTbl->mNumLines > 0) return DB_Refuse(stream);
    mValTbl->mSizeLine = mValSize;
    FixedLFld_Swap_Vals(stream);
    return 0;
}
