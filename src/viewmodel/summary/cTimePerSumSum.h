// One sum of a time-period summary row: what it sums and how, how it is shown, and the computed
// value of every period of the row's unit within the report's shown period.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "core/number/cNumLib.h"
#include "core/obj/cObj.h"

class cRWBf;
class cStr;

class cTimePerSumSum : public cObj {
public:
    static constexpr Int kObjectType = 742;
    static constexpr UInt kVersion = 2;
    // Bytes of the smallest stored sum, its record header included.
    static constexpr Long kMinStoredSize = 57;

    cTimePerSumSum();

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cTimePerSumSum; }

    // A copy made through a memory stream; null when it cannot be made.
    cTimePerSumSum* TimePerSumSum_Duplicate() const;

    void TimePerSumSum_Get_FileID_FldID(UInt* file, UInt* fld) const;
    void TimePerSumSum_Set_FileID_FldID(UInt file, UInt fld);
    // Period from 1; puts past the table grow it (new periods NilD).
    void TimePerSumSum_Put_Double(Long period, Double value);
    // NilD past the table.
    Double TimePerSumSum_Get_Double(Long period) const;
    void TimePerSumSum_Get_Str(Long period, cStr* out) const;
    Long TimePerSumSum_Num_Values() const { return Long(mValues.size()); }
    // n periods, each NilD.
    void TimePerSumSum_Init_Values(Long n);

    // 1 count, 2 sum, 3 minimum, 4 maximum, 5 average, 6 standard deviation, 7 to 10 running sums
    // and counts.
    Int mKind = 0;
    // 1 scheduled, 2 revised, 3 revised up to the percent-complete date.
    Int mDateKind = 2;
    UInt mFileID = 0;
    UInt mFldID = 0;
    // 0: every bar.
    UInt mBarStyle = 0;
    std::vector<Double> mValues;
    cNumLib::rNumFormat mNumFormat;
    // 0 numbers, 1 bars, 2 line, 3 bars with values, 4 line with values.
    Int mDisplay = 0;
    cZOVColor mFillColor{129, 146, 181, false};
    cZOVColor mOutlineColor{129, 146, 181, false};
    // Hundredths of a point.
    Long mLineWidth = 50;
    Int mPattern = 145;
};
