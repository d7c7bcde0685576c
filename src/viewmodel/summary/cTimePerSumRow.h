// One row of a time-period summary: its time unit, height and text attributes, the sums it
// shows over the periods of its unit, and its labels at the left and the right of the grid.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"

class cRWBf;
class cSRpt;
class cTimePeriodSummary;
class cTimePerSumSum;

class cTimePerSumRow : public cObj {
public:
    static constexpr Int kObjectType = 741;
    static constexpr UInt kVersion = 3;

    // Unit 0 or less takes the report's timeline unit. With a summary the default name is
    // numbered past the names its rows have.
    explicit cTimePerSumRow(cSRpt* report = nullptr, Int unit = 0, cTimePeriodSummary* summary = nullptr);
    cTimePerSumRow(const cTimePerSumRow&) = delete;
    cTimePerSumRow& operator=(const cTimePerSumRow&) = delete;
    ~cTimePerSumRow() override;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cTimePerSumRow; }

    // A copy made through a memory stream; null when it cannot be made.
    cTimePerSumRow* TimePerSumRow_Duplicate() const;

    // Sums, from 1; null out of range.
    cTimePerSumSum* TimePerSumRow_Sum(Long k) const;
    Long TimePerSumRow_Num_Sums() const { return Long(mSums.size()); }
    // Inserts before position (past the end or below 1 appends); answers the new sum.
    cTimePerSumSum* TimePerSumRow_Add_Dflt_Sum(Long position, UInt file, UInt fld, Int kind, Int dateKind);
    cTimePerSumSum* TimePerSumRow_Add_Dup_Sum(Long position, const cTimePerSumSum* sum);
    cTimePerSumSum* TimePerSumRow_Add_Blank_Sum();
    // Refused for the only sum.
    bool TimePerSumRow_Del_Sum(Long position);

    void TimePerSumRow_Init_Values(Long n);
    // The periods of the row's unit within the report's shown period.
    Long TimePerSumRow_Num_Values(const cSRpt* report) const;
    void TimePerSumRow_Put_Double(Long sum, Long period, Double value);
    // The graph scale (computed when unknown), with the first sum's value count and whether any
    // value is below 0.
    Double TimePerSumRow_Get_MaxDouble(Long* valueCount, bool* hasNegatives);
    // Some sum shows its values beside its bars or line.
    bool TimePerSumRow_Labeled_Sums() const;

    // Sections 0 and 2; any other gives the empty text.
    void TimePerSumRow_LabelStr(Int section, cStr* out) const;
    // Section 0, else section 2; true when not empty.
    bool TimePerSumRow_LabelStr(cStr* out) const;
    void TimePerSumRow_Enter_Label_Str(Int section, const cStr& text);
    // Section 0 or 2's attributes; null for any other.
    rTInfo* TimePerSumRow_Label_TInfo(Int section);

    // 1 hour to 8 fiscal year.
    Int mUnit = 2;
    Int mFiscalMonth = 10;
    Int mHeight = 36;
    rTInfo mValueTInfo;
    std::vector<ZOV::RetainPointer<cTimePerSumSum>> mSums;
    cStr mLabels[3];
    rTInfo mLabelTInfo[3];
    Int mReserved1 = NilI;
    cZOVColor mReservedColor{true};
    Int mReserved2 = NilI;
    bool mReservedFlag = true;
    Double mMaximum = NilD;
    bool mHasNegatives = false;
};
