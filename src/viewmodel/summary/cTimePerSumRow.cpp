/*
 * Keeps one row of per-period sums: its time unit, text attributes, the labels of sections 0 and
 * 2, and an ordered list of sums that hold one value per period. A caller asks for the number of
 * periods, sizes the sums with it, puts values in by 1-based sum and period, and then asks for the
 * scale that the values are divided by. That scale is cached in mMaximum together with
 * mHasNegatives; NilD there means it must be worked out at the next request. The stream methods
 * write and read the fields in one fixed order, so a change to one needs the same change in the
 * other.
 */
#include "viewmodel/summary/cTimePerSumRow.h"

#include <cmath>

#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/summary/cTimePerSumSum.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/text/TInfoUtils.h"

namespace {

// Texts of the summary rows: 9 the name of a new row, 10 the word that marks a copy.
constexpr Long kSummaryRowStrings = 669;

bool TimePerSumRowIsNil(Double d) { return d == NilD || IS_NilD(d); }

// False for null too, since dynamic_cast of a null pointer gives null. The reader passes this as
// its class test and relies on it for a static_cast.
bool IsSum(const cObj* obj) { return dynamic_cast<const cTimePerSumSum*>(obj) != nullptr; }

// Whether some row of the summary has the text as its section-0 label.
bool LabelTaken(const cTimePeriodSummary* summary, const cStr& text) {
    // Row ids are 1-based, and an id without a row is skipped.
    for (Long id = 1; id <= summary->TimePerSum_Num_RowIDs(); ++id) {
        const cTimePerSumRow* row = summary->TimePerSum_Row(UInt(id));
        if (row && row->mLabels[0].Str_Cmp(&text) == 0) return true;
    }
    return false;
}

}  // namespace

// A unit of 0 or less means the report's scheduling unit, or 2 without a report. Without a summary
// there is nothing to compare with, so the label stays the bare name.
cTimePerSumRow::cTimePerSumRow(cSRpt* report, Int unit, cTimePeriodSummary* summary) {
    mUnit = unit > 0 ? unit : (report ? report->SRpt_SchedUnits() : Int(2));
    SET_TInfo(mValueTInfo, 0, 9, 0, 0, 1, cZOVColor::black);
    SET_TInfo(mLabelTInfo[0], 0, 9, 0, 1, 1, cZOVColor::black);
    SET_TInfo(mLabelTInfo[2], 0, 9, 0, -1, 1, cZOVColor::black);
    const cStr name(kSummaryRowStrings, 9, cStr::kXMLStrings);
    mLabels[0] = name;
    if (!summary) return;
    // Takes the lowest free number, filling gaps: with labels ending in 1 and 3 present, the new
    // row gets 2. The loop ends because a summary has a finite number of rows and each rejected
    // candidate needs a row of its own.
    for (Long n = 1;; ++n) {
        cStr candidate(name);
        candidate.Str_Cat(" ");
        candidate.Str_Cat(n);
        if (!LabelTaken(summary, candidate)) {
            mLabels[0] = candidate;
            return;
        }
    }
}

cTimePerSumRow::~cTimePerSumRow() = default;

// Stored form after the object record header, writer's byte order:
//   UInt version (3); Int time unit; Int fiscal-year start month; Int height; TInfo values;
//   Long sum count n, n sum objects (742); cStr label 0; cStr label 2; TInfo label 0;
//   TInfo label 2; Int reserved; Color reserved; Int reserved; Bool reserved; Double maximum;
//   Bool has negatives.
Int cTimePerSumRow::Obj_ApndTo_RWBf(cRWBf* stream) {
    // The first error is kept and skips all later writes, so the caller gets the code of the step
    // that failed.
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_UInt(kVersion);
    if (err == 0) err = stream->RWBf_Apnd_Int(mUnit);
    if (err == 0) err = stream->RWBf_Apnd_Int(mFiscalMonth);
    if (err == 0) err = stream->RWBf_Apnd_Int(mHeight);
    if (err == 0) err = stream->RWBf_Apnd_TInfo(mValueTInfo);
    if (err == 0) err = stream->RWBf_Apnd_Long(Long(mSums.size()));
    for (size_t k = 0; k < mSums.size() && err == 0; ++k) err = APND_Obj(mSums[k].get(), stream);
    if (err == 0) err = mLabels[0].Str_ApndTo_RWBf(stream);
    if (err == 0) err = mLabels[2].Str_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_TInfo(mLabelTInfo[0]);
    if (err == 0) err = stream->RWBf_Apnd_TInfo(mLabelTInfo[2]);
    if (err == 0) err = stream->RWBf_Apnd_Int(mReserved1);
    if (err == 0) err = stream->RWBf_Apnd_Color(mReservedColor);
    if (err == 0) err = stream->RWBf_Apnd_Int(mReserved2);
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(mReservedFlag ? 1 : 0));
    if (err == 0) err = stream->RWBf_Apnd_Double(mMaximum);
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(mHasNegatives ? 1 : 0));
    return err;
}

// Every version holds the same fields. A unit, month or height out of its domain is brought
// back to the default: the row is drawn and divided by them.
Int cTimePerSumRow::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    UInt version = 0;
    if (err == 0) err = stream->RWBf_Get_UInt(version);
    if (err == 0) err = stream->RWBf_Get_Int(mUnit);
    if (err == 0) err = stream->RWBf_Get_Int(mFiscalMonth);
    if (err == 0) err = stream->RWBf_Get_Int(mHeight);
    if (err == 0) err = stream->RWBf_Get_TInfo(mValueTInfo);
    Long n = 0;
    if (err == 0) err = stream->RWBf_Get_Long(n);
    if (err) return err;
    // The count is checked before any object is read. Dividing the bytes left by the smallest
    // stored size, instead of multiplying n by it, keeps a huge n from overflowing the test.
    if (n < 0 || n > MaxI || n > stream->RWBf_Bytes_Left() / cTimePerSumSum::kMinStoredSize) {
        W_BUG("cTimePerSumRow::Obj_GetFrom_RWBf - bad sum count", 1, n);
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    // Sums are gathered in a local list, so a failure further on releases them and leaves mSums as
    // it was.
    std::vector<ZOV::RetainPointer<cTimePerSumSum>> sums;
    for (Long k = 0; k < n; ++k) {
        cObj* obj = stream->RWBf_Read_Obj(IsSum);
        if (!obj) {
            err = stream->RWBf_Last_Err();
            // A null object without a stream error still has to fail the load, so it is reported
            // as a wrong class.
            return err ? err : RWBf_Err_BadClass;
        }
        sums.push_back(ZOV::RetainPointer<cTimePerSumSum>::Adopt(static_cast<cTimePerSumSum*>(obj)));
    }
    if (err == 0) err = mLabels[0].Str_GetFrom_RWBf(stream);
    if (err == 0) err = mLabels[2].Str_GetFrom_RWBf(stream);
    if (err == 0) err = stream->RWBf_Get_TInfo(mLabelTInfo[0]);
    if (err == 0) err = stream->RWBf_Get_TInfo(mLabelTInfo[2]);
    if (err == 0) err = stream->RWBf_Get_Int(mReserved1);
    if (err == 0) err = stream->RWBf_Get_Color(mReservedColor);
    if (err == 0) err = stream->RWBf_Get_Int(mReserved2);
    if (err == 0) err = stream->RWBf_Get_Bool(mReservedFlag);
    if (err == 0) err = stream->RWBf_Get_Double(mMaximum);
    if (err == 0) err = stream->RWBf_Get_Bool(mHasNegatives);
    if (err) return err;
    // The row's former sums move into the local list and are released on return.
    mSums.swap(sums);
    if (mUnit < 1 || mUnit > 8) {
        W_BUG("cTimePerSumRow::Obj_GetFrom_RWBf - time unit brought to 2 from", 1, mUnit);
        mUnit = 2;
    }
    if (mFiscalMonth < 1 || mFiscalMonth > 12) {
        W_BUG("cTimePerSumRow::Obj_GetFrom_RWBf - fiscal month brought to 10 from", 1, mFiscalMonth);
        mFiscalMonth = 10;
    }
    if (mHeight < 1) {
        W_BUG("cTimePerSumRow::Obj_GetFrom_RWBf - height brought to 36 from", 1, mHeight);
        mHeight = 36;
    }
    // The scale is worked out again from the values when it cannot divide them.
    if (!std::isfinite(mMaximum) || mMaximum <= 0) mMaximum = NilD;
    return 0;
}

// The cast lets a null result through unchanged.
cTimePerSumRow* cTimePerSumRow::TimePerSumRow_Duplicate() const {
    return static_cast<cTimePerSumRow*>(CloneObject(this));
}

// Positions count from 1; 0, negative or too large gives null, which TimePerSumRow_Put_Double uses
// to ignore unknown sums.
cTimePerSumSum* cTimePerSumRow::TimePerSumRow_Sum(Long k) const {
    return k >= 1 && size_t(k) <= mSums.size() ? mSums[size_t(k - 1)].get() : nullptr;
}

// The copy goes in front of the sum now at that position; a position outside the list appends.
// With three sums, 2 makes the copy second, while 0 or 4 puts it last. The row holds the copy, so
// the returned pointer is only borrowed.
cTimePerSumSum* cTimePerSumRow::TimePerSumRow_Add_Dup_Sum(Long position, const cTimePerSumSum* sum) {
    cTimePerSumSum* copy = sum ? sum->TimePerSumSum_Duplicate() : nullptr;
    if (!copy) return nullptr;
    auto at =
        position >= 1 && size_t(position) <= mSums.size() ? mSums.begin() + (position - 1) : mSums.end();
    mSums.insert(at, ZOV::RetainPointer<cTimePerSumSum>::Adopt(copy));
    return copy;
}

cTimePerSumSum* cTimePerSumRow::TimePerSumRow_Add_Dflt_Sum(Long position, UInt file, UInt fld, Int kind,
                                                           Int dateKind) {
    auto* sum = new cTimePerSumSum;
    sum->mFileID = file;
    sum->mFldID = fld;
    sum->mKind = kind;
    sum->mDateKind = dateKind;
    auto at =
        position >= 1 && size_t(position) <= mSums.size() ? mSums.begin() + (position - 1) : mSums.end();
    mSums.insert(at, ZOV::RetainPointer<cTimePerSumSum>::Adopt(sum));
    return sum;
}

cTimePerSumSum* cTimePerSumRow::TimePerSumRow_Add_Blank_Sum() {
    auto* sum = new cTimePerSumSum;
    mSums.push_back(ZOV::RetainPointer<cTimePerSumSum>::Adopt(sum));
    return sum;
}

// The last remaining sum can't be deleted. The scale is dropped because the deleted sum may have
// held the largest value.
bool cTimePerSumRow::TimePerSumRow_Del_Sum(Long position) {
    if (mSums.size() <= 1 || position < 1 || size_t(position) > mSums.size()) return false;
    mSums.erase(mSums.begin() + (position - 1));
    mMaximum = NilD;
    return true;
}

// Gives all sums the same number of values, which lets TimePerSumRow_Get_MaxDouble take the count
// from the first one.
void cTimePerSumRow::TimePerSumRow_Init_Values(Long n) {
    mMaximum = NilD;
    mHasNegatives = false;
    for (auto& s : mSums) s->TimePerSumSum_Init_Values(n);
}

// The fiscal start month goes along with the unit because both are needed to divide the report
// into columns. A missing report or a negative count gives 0.
Long cTimePerSumRow::TimePerSumRow_Num_Values(const cSRpt* report) const {
    if (!report) return 0;
    const Long n = report->SRpt_Unit_NumCols(mUnit, mFiscalMonth);
    return n > 0 ? n : 0;
}

void cTimePerSumRow::TimePerSumRow_Put_Double(Long sum, Long period, Double value) {
    if (cTimePerSumSum* s = TimePerSumRow_Sum(sum)) {
        s->TimePerSumSum_Put_Double(period, value);
        // Only the maximum is reset; the negatives flag is renewed with it at the next request.
        mMaximum = NilD;
    }
}

// Returns a scale above the largest magnitude: 12.7 and -40.2 give 40 + 1 = 41, with negatives
// set. Without usable values it is 1, so dividing by it never meets zero. Both out pointers may be
// null.
Double cTimePerSumRow::TimePerSumRow_Get_MaxDouble(Long* valueCount, bool* hasNegatives) {
    if (TimePerSumRowIsNil(mMaximum) || !std::isfinite(mMaximum) || mMaximum <= 0) {
        Double most = 0;
        bool negatives = false;
        for (const auto& s : mSums)
            for (Double v : s->mValues) {
                // Nil and non-finite values must not reach the maximum: one infinity would make
                // the scale useless and force a new calculation on each call.
                if (TimePerSumRowIsNil(v) || !std::isfinite(v)) continue;
                most = std::max(most, std::trunc(std::fabs(v)));
                negatives |= v < 0;
            }
        mMaximum = most + 1;
        mHasNegatives = negatives;
    }
    if (valueCount) *valueCount = mSums.empty() ? 0 : mSums.front()->TimePerSumSum_Num_Values();
    if (hasNegatives) *hasNegatives = mHasNegatives;
    return mMaximum;
}

bool cTimePerSumRow::TimePerSumRow_Labeled_Sums() const {
    for (const auto& s : mSums)
        if (s->mDisplay == 3 || s->mDisplay == 4) return true;
    return false;
}

void cTimePerSumRow::TimePerSumRow_LabelStr(Int section, cStr* out) const {
    if (!out) return;
    if (section == 0 || section == 2)
        *out = mLabels[section];
    else
        out->Str_Cpy();
}

// Section 0 wins and section 2 is used when it is empty. The result tells whether there is any
// text, so a null out serves as a plain test.
bool cTimePerSumRow::TimePerSumRow_LabelStr(cStr* out) const {
    const cStr& label = mLabels[0].Str_Empty() ? mLabels[2] : mLabels[0];
    if (out) *out = label;
    return !label.Str_Empty();
}

void cTimePerSumRow::TimePerSumRow_Enter_Label_Str(Int section, const cStr& text) {
    if (section == 0 || section == 2) mLabels[section] = text;
}

// Points into the row itself, so edits take effect directly and the pointer must not outlive the
// row. Sections other than 0 and 2 give null.
rTInfo* cTimePerSumRow::TimePerSumRow_Label_TInfo(Int section) {
    return section == 0 || section == 2 ? &mLabelTInfo[section] : nullptr;
}
