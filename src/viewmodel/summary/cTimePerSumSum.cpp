/*
 * Holds what one sum of a summary row shows: the field it reads, its drawing settings and a table
 * of Doubles with one slot per period. The table is sized by TimePerSumSum_Init_Values, filled by
 * TimePerSumSum_Put_Double and read back as a number or as text formatted by mNumFormat. Callers
 * count periods from 1, and a slot without a value holds NilD. The two stream methods must handle
 * the same fields in the same order, since duplication goes through them too.
 */
#include "viewmodel/summary/cTimePerSumSum.h"

#include <algorithm>

#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"

namespace {
// Periods are numbered by 32-bit counts; a summary never holds more than this many.
constexpr Long kMaxValues = MaxL / 8;
}  // namespace

cTimePerSumSum::cTimePerSumSum() {
    mNumFormat.flags[cNumLib::kFlagThouSep] = true;
    mNumFormat.flags[cNumLib::kFlagCurrency] = true;
    mNumFormat.flags[cNumLib::kFlagParens] = true;
    mNumFormat.decimals = 0;
}

// Stored form after the object record header, writer's byte order:
//   UInt version (2); Int kind; Int date kind; UInt file id; UInt field id; UInt bar style;
//   Color outline; Long line width; Long value count n, n Doubles;
//   7 Bool number-format flags, Int decimals; Int display; Color fill; Int pattern.
Int cTimePerSumSum::Obj_ApndTo_RWBf(cRWBf* stream) {
    // The first failing write leaves err set and the later steps are skipped, so the caller gets
    // the earliest error.
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_UInt(kVersion);
    if (err == 0) err = stream->RWBf_Apnd_Int(mKind);
    if (err == 0) err = stream->RWBf_Apnd_Int(mDateKind);
    if (err == 0) err = stream->RWBf_Apnd_UInt(mFileID);
    if (err == 0) err = stream->RWBf_Apnd_UInt(mFldID);
    if (err == 0) err = stream->RWBf_Apnd_UInt(mBarStyle);
    if (err == 0) err = stream->RWBf_Apnd_Color(mOutlineColor);
    if (err == 0) err = stream->RWBf_Apnd_Long(mLineWidth);
    if (err == 0) err = stream->RWBf_Apnd_Long(Long(mValues.size()));
    for (size_t i = 0; i < mValues.size() && err == 0; ++i) err = stream->RWBf_Apnd_Double(mValues[i]);
    for (Int f = 0; f < 7 && err == 0; ++f) err = stream->RWBf_Apnd_Bool(Bool(mNumFormat.flags[f] ? 1 : 0));
    if (err == 0) err = stream->RWBf_Apnd_Int(mNumFormat.decimals);
    if (err == 0) err = stream->RWBf_Apnd_Int(mDisplay);
    if (err == 0) err = stream->RWBf_Apnd_Color(mFillColor);
    if (err == 0) err = stream->RWBf_Apnd_Int(mPattern);
    return err;
}

// Every version holds the same fields.
Int cTimePerSumSum::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    UInt version = 0;
    if (err == 0) err = stream->RWBf_Get_UInt(version);
    if (err == 0) err = stream->RWBf_Get_Int(mKind);
    if (err == 0) err = stream->RWBf_Get_Int(mDateKind);
    if (err == 0) err = stream->RWBf_Get_UInt(mFileID);
    if (err == 0) err = stream->RWBf_Get_UInt(mFldID);
    if (err == 0) err = stream->RWBf_Get_UInt(mBarStyle);
    if (err == 0) err = stream->RWBf_Get_Color(mOutlineColor);
    if (err == 0) err = stream->RWBf_Get_Long(mLineWidth);
    Long n = 0;
    if (err == 0) err = stream->RWBf_Get_Long(n);
    if (err) return err;
    // A stored Double takes 8 bytes, so the count is held against the bytes left before memory is
    // taken: with 20 bytes left at most 2 values fit, and a count of 3 is refused.
    if (n < 0 || n > kMaxValues || n > stream->RWBf_Bytes_Left() / 8) {
        W_BUG("cTimePerSumSum::Obj_GetFrom_RWBf - bad value count", 1, n);
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    // Values are read aside and swapped in after the last field, so a failed read keeps the old
    // table; the fields read before the failure are already overwritten by then.
    std::vector<Double> values(size_t(n), NilD);
    for (Long i = 0; i < n && err == 0; ++i) err = stream->RWBf_Get_Double(values[size_t(i)]);
    // The seven flags have no count stored before them, so this number must match the loop in
    // Obj_ApndTo_RWBf, or the fields after them would be read from the wrong bytes.
    for (Int f = 0; f < 7 && err == 0; ++f) {
        bool b = false;
        err = stream->RWBf_Get_Bool(b);
        mNumFormat.flags[f] = b;
    }
    if (err == 0) err = stream->RWBf_Get_Int(mNumFormat.decimals);
    if (err == 0) err = stream->RWBf_Get_Int(mDisplay);
    if (err == 0) err = stream->RWBf_Get_Color(mFillColor);
    if (err == 0) err = stream->RWBf_Get_Int(mPattern);
    if (err) return err;
    mNumFormat.decimals = std::clamp<Int>(mNumFormat.decimals, 0, cNumLib::kMaxDecimals);
    mValues.swap(values);
    return 0;
}

cTimePerSumSum* cTimePerSumSum::TimePerSumSum_Duplicate() const {
    return static_cast<cTimePerSumSum*>(CloneObject(this));
}

void cTimePerSumSum::TimePerSumSum_Get_FileID_FldID(UInt* file, UInt* fld) const {
    if (file) *file = mFileID;
    if (fld) *fld = mFldID;
}

void cTimePerSumSum::TimePerSumSum_Set_FileID_FldID(UInt file, UInt fld) {
    mFileID = file;
    mFldID = fld;
}

void cTimePerSumSum::TimePerSumSum_Put_Double(Long period, Double value) {
    if (period < 1 || period > kMaxValues) return;
    // A table of 3 given period 6 grows to 6: periods 4 and 5 become NilD and index 5 takes the
    // value.
    if (size_t(period) > mValues.size()) mValues.resize(size_t(period), NilD);
    mValues[size_t(period - 1)] = value;
}

Double cTimePerSumSum::TimePerSumSum_Get_Double(Long period) const {
    if (period < 1 || size_t(period) > mValues.size()) return NilD;
    return mValues[size_t(period - 1)];
}

void cTimePerSumSum::TimePerSumSum_Get_Str(Long period, cStr* out) const {
    if (!out) return;
    cNumLib::NumLib_NumStr_From_Double(TimePerSumSum_Get_Double(period), out, true, mNumFormat, nullptr,
                                       nullptr, false);
}

// Drops the old values as well as setting the size; a negative n leaves an empty table.
void cTimePerSumSum::TimePerSumSum_Init_Values(Long n) {
    mValues.assign(size_t(std::clamp<Long>(n, 0, kMaxValues)), NilD);
}
