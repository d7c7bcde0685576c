// The working copy of one bar of the calendar: its dates and, for every week row it touches,
// its bar and label rectangles. Drawing, hit analysis and dragging use it by value.
#pragma once

#include <utility>
#include <vector>

#include "core/date/rMoment.h"
#include "views/calendar/view/cCalendarView.h"

class cCalViewBar {
public:
    explicit cCalViewBar(const cCalendarView* view = nullptr) : mView(view) {}

    // The revised dates differ from the scheduled ones.
    bool CalViewBar_Show_Revised_Style() const;
    // The start and finish the calendar shows: the revised pair when the bar shows its revised
    // dates, else the scheduled pair.
    const rMoment& CalViewBar_Shown_Start() const;
    const rMoment& CalViewBar_Shown_Finish() const;
    // Limited to 0..100.
    void SetPercentComplete(double percent);
    // The null rectangle outside the bar's rows.
    Rect BarAreaForRow(Long row) const;
    Rect LabelAreaForRow(Long row) const;
    // The rectangle enclosing the bar and label areas of the row; null outside the bar's rows.
    Rect CalViewBar_Get_Rect(Long row) const;
    // Keeps end - first entries; new ones are visible with null rectangles.
    void SetRowRange(Long first, Long end);
    // The moment up to which the bar is complete; empty at 0 percent.
    rMoment CompletedMoment() const;
    // Either moment may be null.
    void CalViewBar_Set_Moms_From_OffSetMoment(const rMoment* start, const rMoment* finish, bool revised);
    void CalViewBar_Build_NewBar(const rMoment& start, const rMoment& finish, Long row, const Rect& rect,
                                 Int milestoneType);

    const cCalendarView* mView = nullptr;
    // NilL when not loaded; 0 for a bar being created.
    Long mBarID = NilL;
    rMoment mStart;
    rMoment mFinish;
    rMoment mRevisedStart;
    rMoment mRevisedFinish;
    Int mMilestoneType = 0;
    // First week row and one past the last; empty is (MaxL, NilL).
    std::pair<Long, Long> mRowRange{MaxL, NilL};
    std::vector<cCalendarView::rBarAreas> mRowAreas;
    Double mPercentComplete = 0;
    Bool mHidden = 0;

private:
    // The entry of a row of mRowRange; null outside.
    const cCalendarView::rBarAreas* RowEntry(Long row) const;
};
