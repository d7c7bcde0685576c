// The walk over the visible periods of one time-period summary row that draws one of its sums
// as numbers, bars or a line.
#pragma once

#include "core/cTypes.h"
#include "viewmodel/scale/ScaleLineItr.h"

class cTimePeriodSummary;
class cTimePerSumRow;
class cTimePerSumSum;
class ISummaryEditor;
namespace ZOV {
class DrawingContext;
}

class c_TimePerSumLineItr : public c_ScaleLineItr {
public:
    // band: the row's band, its left edge the x origin of the first timeline column; clip: what
    // is shown of it. sumNum from 1.
    c_TimePerSumLineItr(ZOV::DrawingContext& dc, cTimePeriodSummary* summary, cTimePerSumRow* row,
                        Long sumNum, const Rect& band, const Rect& clip, Long first);

    bool Iterator_Init() override;
    bool Iterator_Do() override;

    // The y of value i in the period rectangle p, NilI when it does not exist; with the bar of
    // the value (NilI top and bottom when the value is 0) and the zero line.
    Int TimePerSumLineItr_RectOffset(const cTimePerSumSum& sum, const Rect& p, Long i, bool* exists,
                                     Int* baseline, Rect* bar);

    Long valueNumber() const { return mValueNum; }

private:
    void DrawBars(const cTimePerSumSum& sum, const Rect& p, const Rect& shown);
    void DrawLine(const cTimePerSumSum& sum, const Rect& p);

    ZOV::DrawingContext& mDC;
    // The drawing reads the summary through its editor and its row.
    [[maybe_unused]] cTimePeriodSummary* mSummary;
    cTimePerSumRow* mRow;
    ISummaryEditor* mSRE;
    Double mMaximum = 0;
    bool mHaveMaximum = false;
    Long mValueCount = 0;
    bool mHasNegatives = false;
    Long mSumNum;
    Long mValueNum = 1;
};
