#include "views/calendar/bars/cCalViewBar.h"

#include "core/geom/Geometry.h"

bool cCalViewBar::CalViewBar_Show_Revised_Style() const {
    return mStart != mRevisedStart || mFinish != mRevisedFinish;
}

void cCalViewBar::SetPercentComplete(double percent) {
    mPercentComplete = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
}

Rect cCalViewBar::BarAreaForRow(Long) const { return NullRect; }

Rect cCalViewBar::LabelAreaForRow(Long) const { return NullRect; }

Rect cCalViewBar::CalViewBar_Get_Rect(Long) const { return NullRect; }

void cCalViewBar::SetRowRange(Long first, Long end) { mRowRange = {first, end}; }

rMoment cCalViewBar::CompletedMoment() const { return rMoment(); }

void cCalViewBar::CalViewBar_Set_Moms_From_OffSetMoment(const rMoment*, const rMoment*, bool) {}

void cCalViewBar::CalViewBar_Build_NewBar(const rMoment&, const rMoment&, Long, const Rect&, Int) {}
