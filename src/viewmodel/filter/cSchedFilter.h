// The activity filter of the schedule view: an activity meets a date-range test on its bars'
// dates, a column-value test on its own and its bars' fields, or both; bars that fail may be
// hidden while their activity stays shown.
#pragma once

#include <vector>

#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/filter/rRangeBound.h"

class cSchedFilter : public cVPlnFilter {
public:
    static constexpr Int kObjectType = 735;
    static constexpr UInt kClassVersion = 5;

    explicit cSchedFilter(cVPlnSRpt* viewModel = nullptr);
    ~cSchedFilter() override;

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    bool VPlnFilter_Record_Meets(UInt activity) override;
    // id1 is the activity, id2 the bar: a source field of the activities file reads the activity.
    rValue VPlnFilter_FilterLine_KeyValue(UInt file, UInt field, UInt id1, UInt id2) override;
    void VPlnFilter_PreSearch_Records() override;
    void VPlnFilter_PostSearch_Records(ISRE* editor) override;
    bool VPlnFilter_Get_Moments_NamedRange(Int n, rMoment& start, rMoment& finish) override;
    using cVPlnFilter::VPlnFilter_Get_Moments_CustomRange;
    void VPlnFilter_Get_Moments_CustomRange(UInt record, const rRangeBound& bound, rMoment& moment,
                                            bool extend, bool negate, const rRangeExtend& extension) override;

    bool SchedFilter_Activity_Meets_DateTime(UInt activity);
    bool SchedFilter_Activity_Meets_ColumnValue(UInt activity);
    void SchedFilter_Get_RangeFilter_Moments(UInt bar, rMoment& start, rMoment& finish);
    // The range part and the four formulas of the stored form.
    Int SchedFilter_Apnd_RangeFilter(cRWBf* stream);
    Int SchedFilter_Get_RangeFilter(cRWBf* stream, UInt version);

    // The bars a search will hide; none outside a search with hide failing bars.
    const std::vector<UInt>* SchedFilter_HideList() const { return mHasHideList ? &mHideList : nullptr; }

    bool mBarRuleForColumns = true;
    bool mAnyBar = true;
    bool mSeveralBars = true;
    // Rows kept besides the meeting ones: 1 parents, 2 sub-rows, 3 both, 4 the top-level branch.
    Int mOutlineMode = 3;
    // 1 date range only, 2 column values only, 3 both, 4 either.
    Int mCriteriaMode = 3;
    // 2 scheduled, 5 revised, 8 actual.
    Int mDatesTested = 5;
    // Bits: 1 starts in the range, 2 finishes in it, 4 lies within it, 8 spans it.
    Int mRangeTests = 0;
    Int mNamedRange = 9;
    rRangeBound mStartBound;
    bool mExtendStart = false;
    rRangeExtend mStartExtension;
    rRangeBound mFinishBound;
    bool mExtendFinish = false;
    rRangeExtend mFinishExtension;
    bool mHideFailingBars = false;

private:
    // Appends a failing bar while a hide list is kept.
    void HideLater(UInt bar, Long& added);
    // Takes the last added bars off again.
    void UnhideLast(Long added);
    // The lines on the activity and its bar: 1 met, 0 not met, -1 the activity fails at once.
    Int LinesOnBar(UInt activity, UInt bar);

    std::vector<UInt> mHideList;
    std::vector<UInt> mScratchBars;
    bool mHasHideList = false;
    // The named range's moments of the running search (now does not move during it).
    bool mRangeCached = false;
    Int mCachedRange = 0;
    bool mCachedRangeGiven = false;
    rMoment mCachedStart;
    rMoment mCachedFinish;
};
