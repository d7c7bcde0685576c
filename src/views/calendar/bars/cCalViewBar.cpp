/*
 * Holds one calendar bar's planned and revised moments together with its rectangles in each week
 * row it touches. The rectangles are indexed from the first row of a half-open range, so
 * SetRowRange must run before they are filled, and lookups outside the range give an empty
 * rectangle. Changing the moments notifies the view, which keeps tables that depend on them.
 */
#include "views/calendar/bars/cCalViewBar.h"

#include <cmath>
#include <cstdint>

#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"

namespace {

constexpr int64_t kCalViewBar_DayMinutes = 1440;

}  // namespace

// One differing end is enough to switch both ends to the revised moments, so the shown start and
// finish always come from the same pair.
bool cCalViewBar::CalViewBar_Show_Revised_Style() const {
    return !cDateTime::DateTime_Equal_Moment(mStart, mRevisedStart) ||
           !cDateTime::DateTime_Equal_Moment(mFinish, mRevisedFinish);
}

const rMoment& cCalViewBar::CalViewBar_Shown_Start() const {
    return CalViewBar_Show_Revised_Style() ? mRevisedStart : mStart;
}

const rMoment& cCalViewBar::CalViewBar_Shown_Finish() const {
    return CalViewBar_Show_Revised_Style() ? mRevisedFinish : mFinish;
}

void cCalViewBar::SetPercentComplete(double percent) {
    mPercentComplete = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
}

const cCalendarView::rBarAreas* cCalViewBar::RowEntry(Long row) const {
    if (row < mRowRange.first || row >= mRowRange.second) return nullptr;
    // With rows 5 up to but not including 8, row 7 is entry 2.
    const int64_t at = int64_t(row) - mRowRange.first;
    return at < int64_t(mRowAreas.size()) ? &mRowAreas[size_t(at)] : nullptr;
}

Rect cCalViewBar::BarAreaForRow(Long row) const {
    const cCalendarView::rBarAreas* e = RowEntry(row);
    return e ? e->mBarRect : NullRect;
}

Rect cCalViewBar::LabelAreaForRow(Long row) const {
    const cCalendarView::rBarAreas* e = RowEntry(row);
    return e ? e->mLabelRect : NullRect;
}

Rect cCalViewBar::CalViewBar_Get_Rect(Long row) const {
    const cCalendarView::rBarAreas* e = RowEntry(row);
    return e ? ENCLOSING_RECT(e->mBarRect, e->mLabelRect) : NullRect;
}

void cCalViewBar::SetRowRange(Long first, Long end) {
    if (mRowRange.first == first && mRowRange.second == end) return;
    mRowRange = {first, end};
    // Worked out in 64 bits: the empty range (MaxL, NilL) would overflow a 32-bit difference.
    const int64_t count = int64_t(end) - int64_t(first);
    // Entries that survive keep their index, not their row: once the first row changes they stand
    // for other rows until they are filled again.
    mRowAreas.resize(count > 0 ? size_t(count) : 0);
}

rMoment cCalViewBar::CompletedMoment() const {
    if (mPercentComplete == 0) return rMoment();
    const rMoment& start = CalViewBar_Shown_Start();
    const rMoment& finish = CalViewBar_Shown_Finish();
    // Without both ends there is no span to divide, so the finish is returned as it is, even when
    // empty.
    if (mPercentComplete == 100 || mMilestoneType != 0 || start.isEmpty() || finish.isEmpty()) return finish;
    const int64_t minutes =
        (int64_t(finish.day) - start.day) * kCalViewBar_DayMinutes + finish.minute - start.minute;
    // The share is taken of elapsed minutes, nights and days off included. From day 10, minute
    // 1200 to day 12, minute 600 is 2280 minutes; 50 percent is 1140, which gives minute 2340 of
    // day 10, carried to minute 900 of day 11.
    const int64_t done = int64_t(std::trunc(double(minutes) * mPercentComplete / 100.0));
    int64_t day = start.day + done / kCalViewBar_DayMinutes;
    int64_t minute = start.minute + done % kCalViewBar_DayMinutes;
    if (minute >= kCalViewBar_DayMinutes) {
        minute -= kCalViewBar_DayMinutes;
        ++day;
    } else if (minute < 0) {
        // Reached when the finish lies before the start: division truncates toward zero, so the
        // remainder can be negative and a day is borrowed.
        minute += kCalViewBar_DayMinutes;
        --day;
    }
    return rMoment(Long(day), Int(minute));
}

// A null argument leaves its end alone. Planned changes are copied to the revised moments too,
// while revised changes leave the planned ones as they were.
void cCalViewBar::CalViewBar_Set_Moms_From_OffSetMoment(const rMoment* start, const rMoment* finish,
                                                        bool revised) {
    bool changed = false;
    auto put = [&changed](rMoment& to, const rMoment& from) {
        to = from;
        changed = true;
    };
    if (mMilestoneType != 0) {
        // A milestone has no finish.
        if (start) {
            put(mRevisedStart, *start);
            if (!revised) mStart = *start;
        }
    } else if (revised) {
        // A bar with no start accepts only a finish, and one with no finish only a start, so a
        // one-ended bar stays one-ended. If both are empty, this first case applies.
        if (mRevisedStart.isEmpty()) {
            if (finish) put(mRevisedFinish, *finish);
        } else if (mRevisedFinish.isEmpty()) {
            if (start) put(mRevisedStart, *start);
        } else {
            if (start) put(mRevisedStart, *start);
            if (finish) put(mRevisedFinish, *finish);
        }
    } else if (mStart.isEmpty()) {
        if (finish) {
            put(mFinish, *finish);
            mRevisedFinish = *finish;
        }
    } else if (mFinish.isEmpty()) {
        if (start) {
            put(mStart, *start);
            mRevisedStart = *start;
        }
    } else {
        if (start) {
            put(mStart, *start);
            mRevisedStart = *start;
            if (mView) mView->UpdateCalViewBarTables(this);
        }
        if (finish) {
            put(mFinish, *finish);
            mRevisedFinish = *finish;
        }
    }
    if (changed && mView) mView->UpdateCalViewBarTables(this);
}

void cCalViewBar::CalViewBar_Build_NewBar(const rMoment& start, const rMoment& finish, Long row,
                                          const Rect& rect, Int milestoneType) {
    mBarID = 0;
    mStart = mRevisedStart = start;
    mFinish = mRevisedFinish = milestoneType != 0 ? rMoment() : finish;
    mMilestoneType = milestoneType;
    mPercentComplete = 0;
    mHidden = 0;
    // A range of one row leaves one entry, which front() below relies on.
    SetRowRange(row, row + 1);
    cCalendarView::rBarAreas& e = mRowAreas.front();
    e.mShown = 1;
    e.mBarRect = rect;
    // The label starts as an empty box at the bar's centre: a bar from top 10 to bottom 30 and
    // left 40 to right 100 puts it at 20 down, 70 across.
    const Int v = Int((rect.top + rect.bottom) / 2), h = Int((rect.left + rect.right) / 2);
    e.mLabelRect = Rect{v, h, v, h};
}
