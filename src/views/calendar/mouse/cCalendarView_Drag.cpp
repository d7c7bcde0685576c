// The calendar's bar drags and edits: ends, whole bars, percent complete, new bars, day
// ranges, bars over selected days, the activity information and deleting. A drag changes only
// its working copy of the bar; the document is written once the button is released.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/platform/Toolbox.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "viewengine/status/cStatBar.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/calendar/bars/cCalViewBar.h"
#include "views/calendar/draw/CalendarViewBarDraggingDrawingFunction.h"
#include "views/calendar/mouse/cCalViewMouseAction.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/schedule/editor/rItemTrackingData.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/track/BarDragDataSource.h"

namespace {

// These codes share their values with the action codes the point analysis puts into mAction (start
// 3, finish 4, body 5, new bar 8), and CalViewUtil_Drag_Bar compares the two directly. Changing
// one set alone would make a start drag run as a finish drag.
enum : Int { kCalDrag_Start = 3, kCalDrag_Finish = 4, kCalDrag_Body = 5, kCalDrag_NewBar = 8 };
// Move modes of the bar writer: the start, the finish, both.
enum : Int { kCalDrag_MoveStart = 1, kCalDrag_MoveFinish = 2, kCalDrag_MoveBoth = 3 };
// A unit code for CalculateUnits, not a number of minutes.
constexpr Long kCalDrag_Minutes = 14;
// Snapping to the closest working time takes the nearer side from halfway.
constexpr Int kCalDrag_SnapHalf = 5;
constexpr Int kCalDrag_ShiftKey = 56;

rMoment CalDrag_Start(const cCalViewBar& bar, bool revised) {
    return revised ? bar.mRevisedStart : bar.mStart;
}
rMoment CalDrag_Finish(const cCalViewBar& bar, bool revised) {
    return revised ? bar.mRevisedFinish : bar.mFinish;
}

// Minutes from a to b; NilD when either is empty.
Double CalDrag_Minutes(const rMoment& a, const rMoment& b) {
    // Preset so that callers, who test for NilD before using the distance, see "no distance" if
    // the call leaves it untouched.
    Double d = NilD;
    cDateTime::CalculateUnits(a, b, d, kCalDrag_Minutes);
    return d;
}

// Integer division rounds down to the hour: minute 605 gives 605 / 60 = 10, so 600. The end of a
// day, 1440, stays 1440.
rMoment CalDrag_WholeHour(rMoment m) {
    m.minute = Int(m.minute / 60 * 60);
    return m;
}

// The drawing of the dragged bar stays in the host's overlay while it lives.
class CalDrag_Overlay {
public:
    // The drawing gets the bar's address, so the bar has to outlive the overlay. The loops change
    // that same bar and then invalidate the overlay to have it redrawn.
    CalDrag_Overlay(cCalendarView& view, const cCalViewBar* bar) : mView(view), mDrawing(bar) {
        mView.host().setTrackingDrawingFunction(&mDrawing);
    }
    ~CalDrag_Overlay() { mView.host().setTrackingDrawingFunction(nullptr); }
    // The host holds the address of mDrawing, and a copy going out of scope would unhook the
    // overlay while the original is still in use.
    CalDrag_Overlay(const CalDrag_Overlay&) = delete;
    CalDrag_Overlay& operator=(const CalDrag_Overlay&) = delete;

private:
    cCalendarView& mView;
    CalendarViewBarDraggingDrawingFunction mDrawing;
};

// The ids of the selected bars, taken before any of them is written.
std::vector<Long> CalDrag_SelectedBars(const cCalendarView& view) {
    std::vector<Long> bars;
    const cVLT* sel = view.mSelection.get();
    if (view.mSelectionType != cCalendarView::kSelBars || !sel) return bars;
    // Lines are numbered from 1. A line that cannot be read is left out, so the result may be
    // shorter than the selection.
    for (Long i = 1; i <= sel->mNumLines; ++i) {
        cCalendarView::rSelTL line;
        if (sel->Get_LData(i, &line)) bars.push_back(line.mBarID);
    }
    return bars;
}

// Which dates a drag edits: the revise tool the revised ones, the arrow tool those the bar
// shows, any other tool the scheduled ones.
bool CalDrag_Revised(Int tool, const cCalViewBar& bar) {
    if (tool == CommandHandler::kReviseTool) return true;
    if (tool == CommandHandler::kArrowTool) return bar.CalViewBar_Show_Revised_Style();
    return false;
}

// The tracking loop's next moment: false once the button is let go. A point without a moment
// or the same point as before (and no scrolling) gives no moment but keeps the loop going.
bool CalDrag_Next(cCalendarView& view, Point& last, bool* moved, rMoment* m) {
    *moved = false;
    Point p = last;
    if (!view.legacyMouseTracking(&p)) return false;
    Long sh = 0, sv = 0;
    // A pointer held still counts as movement when the view scrolled, because another moment then
    // lies beneath it.
    const bool scrolled = view.CalViewUtil_Track_Scroll_Bar(p, true, true, &sh, &sv) && (sh != 0 || sv != 0);
    if (EQUAL_PT(p, last) && !scrolled) return true;
    last = p;
    if (view.MomentForPoint(p, m) && !m->isEmpty())
        *moved = true;
    else
        view.host().invalidateTrackingOverlay();
    return true;
}

}  // namespace

// Drags one end of a bar. The loop edits only action->mBar; afterwards the distance the dragged
// end travelled is applied to the same end of the selected bars. For example, a start dragged from
// minute 480 to 540 of one day moves the start of the other selected bars by 60 minutes too,
// whatever their own dates are.
bool cCalendarView::CalViewUtil_Drag_Bar(Point p, cCalViewMouseAction* action) {
    if (!action || !mDocument) return false;
    if (!CalViewUtil_Select_Bar(p, action)) return false;
    cCalViewBar& bar = action->mBar;
    const Int code = action->mAction;
    const bool revised = CalDrag_Revised(mTool, bar);
    // The dates before the drag serve twice: the opposite end limits the dragged one, and the
    // dragged end's old value is the base for the distance written at the end.
    const rMoment os = CalDrag_Start(bar, revised);
    // A milestone has no finish to stop at, whatever finish the document keeps for it.
    const rMoment of = bar.mMilestoneType != 0 ? rMoment() : CalDrag_Finish(bar, revised);
    cWrkCal* calendar = mDocument->getWorkCalendar(bar.mBarID);

    CalViewUtil_Pre_Drag_Bar(&bar, code, revised);
    {
        // The inner scope takes the overlay down before the document is written and the tables are
        // rebuilt.
        CalDrag_Overlay overlay(*this, &bar);
        Point last = p;
        bool moved = false;
        rMoment m;
        while (CalDrag_Next(*this, last, &moved, &m)) {
            if (!moved) continue;
            if (calendar) calendar->snapClosestDate(m, kCalDrag_SnapHalf);
            if (code == kCalDrag_Start) {
                if (calendar) calendar->snapEdgeForward(m);
                // The limit comes after the snapping, so that a snap cannot carry the start past
                // the original finish. The finish branch mirrors this with the original start.
                if (!of.isEmpty() && cDateTime::DateTime_Compare_Moment(m, of) > 0) m = of;
                bar.CalViewBar_Set_Moms_From_OffSetMoment(&m, nullptr, revised);
            } else {
                if (calendar) calendar->snapEdgeBackward(m);
                if (!os.isEmpty() && cDateTime::DateTime_Compare_Moment(m, os) < 0) m = os;
                bar.CalViewBar_Set_Moms_From_OffSetMoment(nullptr, &m, revised);
            }
            CalViewUtil_Just_Drag_Bar(&bar, code, &m);
            host().invalidateTrackingOverlay();
        }
    }
    const Double d = code == kCalDrag_Start ? CalDrag_Minutes(os, CalDrag_Start(bar, revised))
                                            : CalDrag_Minutes(of, CalDrag_Finish(bar, revised));
    // An empty date gives NilD and an unmoved end gives 0; in both cases nothing is written and
    // the tables stay as they are.
    if (d != NilD && Long(d) != 0) {
        const Int mode = code == kCalDrag_Start ? kCalDrag_MoveStart : kCalDrag_MoveFinish;
        for (const Long id : CalDrag_SelectedBars(*this)) {
            cCalViewBar each(this);
            if (!CalBarMgr_Get_Bar_From_ID(id, &each)) continue;
            // Scheduled or revised is decided anew per bar, since with the arrow tool it depends
            // on the dates that bar shows.
            CalBarMgr_Move_Bar(UInt(id), CalDrag_Revised(mTool, each), Long(d), mode);
        }
        BuildBarTables();
    }
    CalViewUtil_Post_Drag_Bar();
    return true;
}

// Moves whole bars. The loop previews the dragged bar with its finish recalculated from the start,
// while the document receives one distance in minutes for the selected bars.
bool cCalendarView::CalViewUtil_Move_Bar(Point p, cCalViewMouseAction* action) {
    if (!action || !mDocument || !mActiveProps) return false;
    if (!CalViewUtil_Select_Bar(p, action)) return false;
    cCalViewBar& bar = action->mBar;
    const bool revised = CalDrag_Revised(mTool, bar);
    rMoment g;
    if (!MomentForPoint(p, &g) || g.isEmpty()) return false;
    // The grab distance is measured from the start the bar shows, as that is the drawing the
    // pointer took hold of.
    const rMoment s0 = bar.CalViewBar_Show_Revised_Style() ? bar.mRevisedStart : bar.mStart;
    if (s0.isEmpty()) return false;
    Long offsetDays = 0;
    Int offsetMinutes = 0;
    // Keeps the grabbed spot of the bar under the pointer. With a start at day 100, minute 480 and
    // a grab at day 101, minute 540, the offset is 1 day and 60 minutes; a pointer at day 105,
    // minute 600 then puts the start at day 104, minute 540 before snapping.
    cDateTime::DateTime_Sub_Moment(g, s0, &offsetDays, &offsetMinutes);
    Double duration = 0;
    mDocument->getRevisedDuration(UInt(bar.mBarID), duration);
    cWrkCal* calendar = mDocument->getWorkCalendar(bar.mBarID);
    const bool wholeDays = mActiveProps->mWholeDayBars != 0;

    CalViewUtil_Pre_Drag_Bar(&bar, kCalDrag_Body, revised);
    rMoment lastStart = s0, lastPointer = g;
    {
        CalDrag_Overlay overlay(*this, &bar);
        Point last = p;
        bool moved = false;
        rMoment m;
        while (CalDrag_Next(*this, last, &moved, &m)) {
            if (!moved) continue;
            rMoment s = cDateTime::DateTime_Add_Moment(m, -offsetDays, Int(-offsetMinutes), false);
            // Whole-day bars move by days only, so the original time of day is put back before the
            // snap.
            if (wholeDays) s.minute = s0.minute;
            if (calendar) calendar->snapClosestDate(s, kCalDrag_SnapHalf);
            rMoment f;
            // The finish is derived from the new start and the duration read before the loop, not
            // shifted by the pointer's distance.
            ScheduleEngineUtils::CalculateFinishDate(mDocument, bar.mBarID, s, duration, f);
            bar.CalViewBar_Set_Moms_From_OffSetMoment(&s, &f, revised);
            CalViewUtil_Just_Drag_Bar(&bar, kCalDrag_Body, &m);
            host().invalidateTrackingOverlay();
            lastStart = s;
            lastPointer = m;
        }
    }
    CalViewUtil_Post_Drag_Bar();
    // Whole-day bars are moved by the distance between the old and the previewed start. Other bars
    // are moved by the pointer's own travel: grabbed at minute 540 and released at 600 gives 60,
    // even if the preview snapped elsewhere.
    const Double d = wholeDays ? CalDrag_Minutes(s0, lastStart) : CalDrag_Minutes(g, lastPointer);
    if (d == NilD || d == 0) return true;
    const Long minutes = Long(std::lround(d));
    if (minutes == 0) return true;
    for (const Long id : CalDrag_SelectedBars(*this)) {
        cCalViewBar each(this);
        if (!CalBarMgr_Get_Bar_From_ID(id, &each)) continue;
        // A bar lacking one scheduled date is moved by the other date alone.
        const Int mode = each.mStart.isEmpty()    ? kCalDrag_MoveFinish
                         : each.mFinish.isEmpty() ? kCalDrag_MoveStart
                                                  : kCalDrag_MoveBoth;
        CalBarMgr_Move_Bar(UInt(id), CalDrag_Revised(mTool, each), minutes, mode);
    }
    BuildBarTables();
    return true;
}

// Sets the percent complete from where the pointer lies between the bar's shown start and finish.
// Only the bar under the pointer is written, not the rest of the selection.
bool cCalendarView::CalViewUtil_Track_PerComp(Point p, cCalViewMouseAction* action) {
    if (!action || !mActiveProps) return false;
    if (!ENT_CUR_Util_SEL()) return false;
    UNDO_CUR_Util_SEL();
    if (!CalViewUtil_Select_Bar(p, action)) return false;
    cCalViewBar& bar = action->mBar;
    {
        CalDrag_Overlay overlay(*this, &bar);
        Point last = p;
        bool moved = false;
        rMoment m;
        while (CalDrag_Next(*this, last, &moved, &m)) {
            if (!moved || (bar.mMilestoneType != 0 && bar.mBarID == 0)) continue;
            const bool shown = bar.CalViewBar_Show_Revised_Style();
            rMoment s = shown ? bar.mRevisedStart : bar.mStart;
            rMoment f = shown ? bar.mRevisedFinish : bar.mFinish;
            if (mActiveProps->mWholeDayBars && !s.isEmpty() && !f.isEmpty()) {
                // Whole-day bars run between the centres of their end days' cells.
                const Int inside = Int(mActiveProps->mMilestoneSize / 2 + 4);
                for (int end = 0; end < 2; ++end) {
                    rMoment& edge = end == 0 ? s : f;
                    const Rect cell = RectForDayNum(edge.day);
                    // Point lists the vertical coordinate first.
                    const Point centre{Int(end == 0 ? cell.top + inside : cell.bottom - inside),
                                       Int((cell.left + cell.right) / 2)};
                    Long row = 0, column = 0;
                    GetCalendarRowColumnForDayNum(edge.day, &row, &column);
                    const Int minute = CalViewUtil_GetMinNumFromPos(centre, row, column);
                    // Without a minute for that position the edge keeps its own time of day.
                    if (minute != NilI) edge.minute = minute;
                }
            }
            if (s.isEmpty() || f.isEmpty()) continue;
            const int64_t span = cDateTime::DifferenceInMinutesBetweenMoments(f, s);
            const int64_t done = cDateTime::DifferenceInMinutesBetweenMoments(m, s);
            Double percent = 0;
            // The ends are settled before the division: past the finish is 100, before the start
            // is 0, and a span of 0 or less cannot reach the formula. In between, a span of 480
            // with 120 done gives 100 - 360 / 480 * 100 = 25.
            if (cDateTime::DateTime_Compare_Moment(m, f) > 0)
                percent = 100;
            else if (cDateTime::DateTime_Compare_Moment(m, s) < 0 || span <= 0)
                percent = 0;
            else
                percent = 100.0 - Double(span - done) / Double(span) * 100.0;
            bar.SetPercentComplete(percent);
            host().invalidateTrackingOverlay();
        }
    }
    // Runs even if the pointer did not move, in which case the bar is entered with the percentage
    // it already had.
    return CalBarMgr_Enter_PerComp(&bar);
}

// Draws a new bar from the pressed moment to the pointer. It relies on the analysis having filled
// mMoment and mRow, and refuses to start without them.
bool cCalendarView::CalViewUtil_Track_NewBar(Point p, cCalViewMouseAction* action) {
    if (!action || !mDocument || !mActiveProps) return false;
    if (!ENT_CUR_Util_SEL()) return false;
    UNDO_CUR_Util_SEL();
    if (action->mMoment.isEmpty() || action->mRow == NilL) return false;
    // New bars follow the pointer's time of day, whatever the calendar's bar placement.
    const Bool wholeDays = mActiveProps->mWholeDayBars;
    // Changed for the length of the drag and put back after the loop. A return added in between
    // would leave the calendar's placement setting switched off.
    mActiveProps->mWholeDayBars = 0;
    cWrkCal* calendar = mDocument->getWorkCalendar(0);
    rMoment start = CalDrag_WholeHour(action->mMoment);
    if (calendar) calendar->snapDateForward(start);
    const Int milestone = CalViewUtil_Get_MileStoneType();
    // Start and finish are the same moment here, so the bar begins with the area of an empty span.
    const rBarAreas areas = CalculateRectsForBarInWeek(action->mRow, start, start, milestone, nullptr);
    cCalViewBar bar(this);
    bar.CalViewBar_Build_NewBar(start, start, action->mRow, areas.mBarRect, milestone);

    CalViewUtil_Pre_Drag_Bar(&bar, kCalDrag_NewBar, false);
    {
        CalDrag_Overlay overlay(*this, &bar);
        Point last = p;
        bool moved = false;
        rMoment m;
        while (CalDrag_Next(*this, last, &moved, &m)) {
            if (!moved) continue;
            m = CalDrag_WholeHour(m);
            // Midnight is rewritten as the end of the day before: day 101, minute 0 becomes day
            // 100, minute 1440. Otherwise a finish there would count as part of day 101.
            if (m.minute == 0) m = rMoment(m.day - 1, 1440);
            if (calendar) calendar->snapDateBackward(m);
            if (milestone != 0) {
                bar.CalViewBar_Set_Moms_From_OffSetMoment(&m, nullptr, false);
            } else {
                // A pointer before the start is ignored, and the bar keeps its last valid finish.
                if (cDateTime::DateTime_Compare_Moment(m, bar.mStart) < 0) continue;
                bar.CalViewBar_Set_Moms_From_OffSetMoment(nullptr, &m, false);
            }
            CalViewUtil_Just_Drag_Bar(&bar, kCalDrag_NewBar, &m);
            host().invalidateTrackingOverlay();
        }
    }
    mActiveProps->mWholeDayBars = wholeDays;
    CalViewUtil_Post_Drag_Bar();
    // Reached without any movement as well, so a plain click with the bar tool also enters a bar.
    CalBarMgr_Enter_NewBar(&bar, CalViewUtil_CurBarID());
    BuildBarTables();
    return true;
}

// Selects a range of days around a fixed anchor day, which is the pressed day unless Shift extends
// an existing range.
bool cCalendarView::CalViewUtil_Track_SelDay(Point p, cCalViewMouseAction* action) {
    if (!action || action->mMoment.isEmpty()) return false;
    const Long d0 = action->mMoment.day;
    rDaySelTL range{d0, d0};
    Long anchor = d0;
    if (CUREVENT_KEY_DOWN(kCalDrag_ShiftKey) && mSelectionType == kSelDays && mSelection &&
        mSelection->mNumLines > 0) {
        rDaySelTL first;
        mSelection->Get_LData(1, &first);
        // With days 10 to 12 selected, Shift on 15 gives 10 to 15 anchored at 10, and Shift on 8
        // gives 8 to 12 anchored at 12. Only the first range of the selection is considered.
        if (first.mFirstDay < d0) {
            range = {first.mFirstDay, d0};
            anchor = first.mFirstDay;
        } else {
            range = {d0, first.mLastDay};
            anchor = first.mLastDay;
        }
    }
    CalViewUtil_Set_Sel(kSelDays, true, &range);
    Point last = p;
    bool moved = false;
    rMoment m;
    while (CalDrag_Next(*this, last, &moved, &m)) {
        if (!moved) continue;
        const rDaySelTL now{std::min(m.day, anchor), std::max(m.day, anchor)};
        // Movement within the same day changes nothing, so the selection is not set again.
        if (now.mFirstDay == range.mFirstDay && now.mLastDay == range.mLastDay) continue;
        range = now;
        CalViewUtil_Set_Sel(kSelDays, true, &range);
    }
    CalViewUtil_Set_Sel(kSelDays, true, &range);
    if (isActive()) Util_Act_Selection(true);
    return true;
}

// Opens the tracking panel; a caller has to close it with CalViewUtil_Post_Drag_Bar on the way
// out.
void cCalendarView::CalViewUtil_Pre_Drag_Bar(cCalViewBar* bar, Int action, bool revised) {
    if (!bar) return;
    rBarTrackingData record;
    VPlnCalViewUtil_Get_TrkBar(&record, *bar, action, revised);
    SHOW_TRK_WND(record, mSchedView);
}

void cCalendarView::CalViewUtil_Just_Drag_Bar(cCalViewBar* bar, Int action, rMoment* moment) {
    if (!bar) return;
    rBarTrackingData record;
    VPlnCalViewUtil_Get_TrkBar(&record, *bar, action, false);
    UPDATE_TRK_WND(record);
    if (moment) cStatBar::SetCursorMoment(*moment);
}

void cCalendarView::CalViewUtil_Post_Drag_Bar() { HIDE_TRK_WND(); }

// Fills the panel's record from the working copy of the bar, so the dates and durations shown
// follow the drag rather than the document.
void cCalendarView::VPlnCalViewUtil_Get_TrkBar(rItemTrackingData* record, const cCalViewBar& bar, Int action,
                                               bool revised) const {
    if (!record) return;
    *record = rItemTrackingData();
    record->mItemKind = 1;
    record->mItemNum = UInt(bar.mBarID);
    record->mSchedStart = bar.mStart;
    record->mSchedFinish = bar.mFinish;
    record->mRevisedStart = bar.mRevisedStart;
    record->mRevisedFinish = bar.mRevisedFinish;
    if (mDocument) {
        const Long unit = mDocument->getDurationUnits();
        ScheduleEngineUtils::CalculateUnits(mDocument, bar.mBarID, bar.mStart, bar.mFinish,
                                            record->mSchedDuration, unit);
        ScheduleEngineUtils::CalculateUnits(mDocument, bar.mBarID, bar.mRevisedStart, bar.mRevisedFinish,
                                            record->mRevisedDuration, unit);
    }
    Int part = 0;
    if (action == kCalDrag_Start)
        part = 1;
    else if (action == kCalDrag_Finish || action == kCalDrag_NewBar)
        part = 3;
    else if (action == kCalDrag_Body)
        part = 2;
    const bool showsRevised = bar.CalViewBar_Show_Revised_Style() || revised;
    record->mMode = showsRevised ? kItemTrk_Revised : kItemTrk_Scheduled;
    // A milestone has a single date, so it reports part 1 whichever end or body was taken.
    if (bar.mMilestoneType != 0) part = 1;
    // The panel names and shows the component by the part: the revised parts follow the
    // scheduled ones, so a revised drag shows the dates it changes.
    if (showsRevised && part != 0) part = Int(part + 3);
    record->mPart = part;
}

bool cCalendarView::CalViewUtil_Create_NewBar_From_DaySel(rDaySelTL days) {
    if (!mDocument) return true;
    // Covers the days completely before snapping: 10 to 12 runs from day 10, minute 0 to day 12,
    // minute 1440. The snaps then pull both ends inwards to the project's working time.
    rMoment start(days.mFirstDay, 0), finish(days.mLastDay, 1440);
    if (cWrkCal* calendar = mDocument->getProjectWorkCalendar(kThisFileGUID)) {
        calendar->snapDateForward(start);
        calendar->snapDateBackward(finish);
    }
    const Int milestone = CalViewUtil_Get_MileStoneType();
    if (milestone != 0) finish = rMoment(NilL, NilI);
    cCalViewBar bar(this);
    bar.mBarID = 0;
    bar.mStart = bar.mRevisedStart = start;
    bar.mFinish = bar.mRevisedFinish = finish;
    bar.mMilestoneType = milestone;
    CalBarMgr_Enter_NewBar(&bar, CalViewUtil_CurBarID());
    CalViewUtil_VDate(true);
    // The id was 0 before the bar was entered, so a positive one shows that it now exists and its
    // form can be opened.
    if (bar.mBarID > 0) VPlnCalViewUtil_Show_ActInfo(bar.mBarID, true);
    return true;
}

bool cCalendarView::CalViewUtil_Create_NewBar_From_DaySel() {
    if (mSelectionType != kSelDays || !mSelection || mSelection->mNumLines < 1) return true;
    rDaySelTL days;
    mSelection->Get_LData(1, &days);
    return CalViewUtil_Create_NewBar_From_DaySel(days);
}

// With select set, the current selection has to be left first and the bar becomes the selected
// one; without it the selection is untouched.
bool cCalendarView::VPlnCalViewUtil_Show_ActInfo(Long bar, bool select) {
    if (!mDocument) return false;
    if (select) {
        if (!ENT_CUR_Util_SEL()) return false;
        UNDO_CUR_Util_SEL();
        CalViewUtil_SelBar(1, rSelTL{bar, 0});
    }
    UInt activity = 0;
    mDocument->getBarActivityID(UInt(bar), activity);
    if (mSchedView) mSchedView->VPlnSRE_Show_Activity_Form(activity, UInt(bar), 0, 0, 0, NilL);
    BuildBarTables();
    invalidate();
    return true;
}

bool cCalendarView::CalViewUtil_Delete() {
    cVPlnSRpt* model = mSchedSRpt;
    if (model) {
        // The ids are a copy, so deleting does not disturb the loop. The activity is looked up
        // before its bar is deleted, and the row is worked out anew for each deletion.
        for (const Long id : CalDrag_SelectedBars(*this)) {
            cCalViewBar each(this);
            if (!CalBarMgr_Get_Bar_From_ID(id, &each)) continue;
            UInt activity = 0;
            if (mDocument) mDocument->getBarActivityID(UInt(id), activity);
            model->deleteBar(UInt(id), model->SRpt_RecDisTbl_RecLNum(activity));
        }
        // The schedule and its summaries are recalculated once, after the last deletion, rather
        // than per bar.
        model->calculateSchedule();
        model->calculateSummaryBars(false);
        model->calculateGraphSummaries();
        model->calculateColumnSummaries();
        model->calculateCriticalPath();
    }
    BuildBarTables();
    invalidate();
    // The selection still names the deleted bars, so it is dropped.
    UNDO_CUR_Util_SEL();
    return true;
}
