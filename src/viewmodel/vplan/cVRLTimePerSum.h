// The time-period summary of the schedule view: per period, counts of the shown activities'
// bars that start, finish or complete in it, their working time in it, and bar values spread
// over their working time, combined as counts, sums, extremes, averages, deviations or running
// totals.
#pragma once

#include <vector>

#include "core/date/rMoment.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

class cTimePerSumSum;
class cVPlnDB;
class cVPlnSRpt;

class cVRLTimePerSum : public cTimePeriodSummary {
public:
    static constexpr UInt kClassVersion = 1;

    cVRLTimePerSum() = default;
    cObj* NewSameClassObject() const override { return new cVRLTimePerSum; }
    // The base's fields, then this class's version.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // A count of the bars that start in each period, by revised dates.
    cTimePerSumRow* TimePerSum_Build_Dflt_TimePerSumRow(Int unit) override;
    void TimePerSum_DblClick_SumLine(Point p, Long line) override;
    // The format dialog of the summary, through the host the dialogs install.
    void TimePerSum_ShowFormat() override;
    Long TimePerSum_Insert_Row(Long line) override;
    void TimePerSum_Alert_No_Delete_Last() override;
    // Null moments: no limit; periods outside the limits keep their values.
    void TimePerSum_Regenerate(const rMoment* from, const rMoment* to) override;

    // A bar placed in time: its start, finish and the end of its counted part.
    struct BarMoments {
        rMoment start, finish, progress;
    };
    // One period; an empty start lets every bar start pass.
    struct Period {
        rMoment start, finish;
    };

    void VRLTimePerSum_Generate_Row(Long line, const rMoment* from, const rMoment* to);
    // The running start of kinds 7 and 9: the sum over everything before the row's first period.
    Double VRLTimePerSum_Before_Value(cTimePerSumRow* row, cTimePerSumSum* sum);
    // The values of one sum over the periods, each bar placed into the periods it spans once.
    std::vector<Double> VRLTimePerSum_Generate_Periods(const cTimePerSumSum* sum,
                                                       const std::vector<Period>& periods);
    // False when the bar cannot be placed in time by the date kind.
    bool VRLTimePerSum_Get_BarMom(BarMoments* out, UInt bar, Int dateKind) const;
    // The bar's working minutes and its minutes in the period; false when nothing of it lies there.
    bool VRLTimePerSum_BarMins_In_Per(UInt bar, const BarMoments& m, const Period& period, Long* barMinutes,
                                      Long* minutesInPeriod) const;
    Double VRLTimePerSum_Get_Val(UInt file, UInt field, UInt bar, Long minutesInPeriod,
                                 Long barMinutes) const;

    // The display line of a row just inserted while its format opens on it; 0 otherwise, when
    // the format follows the view's selection.
    Long VRLTimePerSum_Format_Line() const { return mFormatLine; }

    // The bars the shown activities stand for, collapsed children included; made for a
    // regeneration and kept until the next.
    const std::vector<UInt>& VRLTimePerSum_Bars() const;

private:
    struct Accumulator {
        Double result = NilD;
        Double sumOfSquares = NilD;
        Long count = 0;
    };
    void VRLTimePerSum_Collect_Bars() const;
    void VRLTimePerSum_Compound_Vals(Accumulator& acc, Double value, Int kind, UInt field,
                                     const BarMoments& m, const Period& period) const;
    Double VRLTimePerSum_Finish(const Accumulator& acc, Int kind, UInt field) const;
    cVPlnSRpt* ViewModel() const;
    cVPlnDB* Document() const;

    // Walked at the first use after a regeneration: a summary whose sums read no bar (as a new
    // document's blank one) walks no line after an edit.
    mutable std::vector<UInt> mBars;
    mutable bool mBarsCollected = true;
    Long mFormatLine = 0;
    // The progress of one regeneration, shared by its rows.
    Long mProgress = 0;
};
