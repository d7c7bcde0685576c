/*
 * Does the date arithmetic of a single bar: moving a moment to working time, finding a start or
 * finish from a duration, measuring the work between two moments, and laying lags. ScheduleBar::Of
 * gathers the bar's calendar and flags into a record, and the functions taking that record work
 * from it. Where a bar has assignments that can lay work, their calendars and contours give its
 * dates, and the bar's own calendar is the fallback; floats are counted on the bar's calendar
 * alone. Bar durations become whole minutes before a calendar sees them. Nothing is kept between
 * calls except the unit factors held by the two small unit classes.
 */
#include "engine/schedule/ScheduleEngineUtils.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/log/W_Bug.h"
#include "engine/IEngineDocument.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "engine/work/WorkSchedule.h"

namespace {

constexpr int64_t kScheduleEngineUtilsDayMinutes = 1440;

// Puts a moment on one axis of minutes so that two can be compared or subtracted. The end of a day
// and the start of the next share a key: day 3 minute 1440 and day 4 minute 0 both give 5760. An
// empty moment sorts before any date.
int64_t ScheduleEngineUtilsKey(const rMoment& m) {
    return m.isEmpty() ? std::numeric_limits<int64_t>::min()
                       : int64_t(m.day) * kScheduleEngineUtilsDayMinutes + m.minute;
}

// Moves by plain elapsed minutes, with no calendar. The moment must not be empty; NextMoment and
// PrevMoment return before they get here with one. The result is normalised to minutes 0 to 1439,
// so day 3 minute 1439 plus 1 is day 4 minute 0.
rMoment Shifted(const rMoment& m, int64_t minutes) {
    const int64_t abs = int64_t(m.day) * kScheduleEngineUtilsDayMinutes + m.minute + minutes;
    int64_t day = abs / kScheduleEngineUtilsDayMinutes, minute = abs % kScheduleEngineUtilsDayMinutes;
    // C++ division rounds towards zero, so a total before day 0 leaves a negative remainder: -1
    // gives day 0 minute -1, which this turns into day -1 minute 1439.
    if (minute < 0) {
        minute += kScheduleEngineUtilsDayMinutes;
        --day;
    }
    return rMoment(Long(day), Int(minute));
}

// The calendar of the assignment at a 1-based position of the bar's table: as the pass read it
// when it did, else the assignment's own.
cWrkCal* CalendarAt(const ScheduleBar& bar, const cBarAssTbl& table, Long position) {
    // The array read by the pass counts only while its length matches the table; otherwise the
    // 1-based position could index past its end or hit another assignment's calendar.
    if (bar.assignmentCalendars && table.countAssignments() == bar.assignmentCalendarCount)
        return bar.assignmentCalendars[position - 1];
    const cAssignment* a = table.getAssignmentByPosition(position);
    return a ? a->getCalendar() : nullptr;
}

// Null covers a bar that is not resource-driven, one without a document, and an empty table alike,
// so a caller that gets a table has at least one position to look at.
cBarAssTbl* Assignments(const ScheduleBar& bar) {
    if (!bar.resourceDriven || !bar.document) return nullptr;
    cAssignDB* store = bar.document->getAssignDB();
    cBarAssTbl* table = store ? store->getAssignedResources(bar.bar) : nullptr;
    return table && table->countAssignments() > 0 ? table : nullptr;
}

// The assignments that can lay work: those with a calendar. A bar with none of them has its
// dates from its own calendar, and so keeps its own duration too.
cBarAssTbl* WorkingAssignments(const ScheduleBar& bar) {
    cBarAssTbl* table = Assignments(bar);
    if (!table) return nullptr;
    // One usable assignment is enough, and the whole table is returned, so callers must still skip
    // the positions without a calendar.
    for (Long i = 1; i <= table->countAssignments(); ++i)
        if (CalendarAt(bar, *table, i) && table->getAssignmentByPosition(i)) return table;
    return nullptr;
}

// Snaps a copy of m on every assignment's calendar and keeps the earliest (forward) or the
// latest (backward); false when no assignment has a calendar.
bool SnapOnAssignments(const ScheduleBar& bar, rMoment& m, bool backward) {
    cBarAssTbl* table = Assignments(bar);
    if (!table) return false;
    bool found = false;
    rMoment best;
    for (Long i = 1; i <= table->countAssignments(); ++i) {
        const cWrkCal* cal = CalendarAt(bar, *table, i);
        if (!cal) continue;
        rMoment c = m;
        if (backward)
            cal->snapDateBackward(c);
        else
            cal->snapDateForward(c);
        // Going forward, the bar can begin as soon as one assignment works: snaps to 8:00 and
        // 10:00 keep 8:00. Backward, the same pair keeps 10:00. The first candidate is taken
        // without comparing, because an empty best has the lowest key and no forward snap would
        // ever beat it.
        if (!found || (backward ? ScheduleEngineUtilsKey(c) > ScheduleEngineUtilsKey(best)
                                : ScheduleEngineUtilsKey(c) < ScheduleEngineUtilsKey(best)))
            best = c;
        found = true;
    }
    // The moment is written only on success, so after false the caller can snap the untouched
    // value on the bar's calendar.
    if (found) m = best;
    return found;
}

// Converts the size and then puts the sign back. A nil result is returned as it is, since negating
// it would give an ordinary-looking number.
Double UnitsOf(IEngineDocument* document, int64_t minutes, Long unit) {
    const UnitsManager units(document);
    const Double v = units.getUnitsFromMinutes(Double(minutes < 0 ? -minutes : minutes), unit);
    return minutes < 0 && !IS_NilD(v) ? -v : v;
}

Long DurationUnit(IEngineDocument* document) {
    return document ? document->getDurationUnits() : UnitsManager::kWorkDays;
}

// Lays each assignment's contour (fitted to the duration when the table asks for it) from the
// start or back from the finish into one schedule; false when the bar has no assignment.
bool LayAssignments(const ScheduleBar& bar, const rMoment& at, int64_t minutes, bool fromFinish,
                    WorkSchedule& schedule) {
    // Cleared before any test, so a caller's earlier contents never mix with the new work and an
    // early return leaves an empty schedule.
    schedule.clear();
    cBarAssTbl* table = Assignments(bar);
    if (!table) return false;
    // Without this mark the minutes passed in have no effect: the contours keep their own work,
    // and the dates follow from that work rather than from the duration.
    const bool fit = table->getPendingMark() == cBarAssTbl::kFitWorkToDates;
    bool laid = false;
    for (Long i = 1; i <= table->countAssignments(); ++i) {
        cWrkCal* cal = CalendarAt(bar, *table, i);
        const cAssignment* a = cal ? table->getAssignmentByPosition(i) : nullptr;
        if (!a) continue;
        WorkContour contour = a->getWorkContour();
        // The contour is a local copy, so fitting it to the duration leaves the assignment's own
        // work as it was.
        if (fit) contour.setWorkMinutes(contour.calculateWorkMinutesForDurationMinutes(Double(minutes)));
        if (fromFinish)
            schedule.scheduleMoreWorkFromFinish(contour, cal, at);
        else
            schedule.scheduleMoreWorkFromStart(contour, cal, at);
        laid = true;
    }
    // False is also the answer when no assignment has a calendar or when the contours laid no
    // work; the date functions then fall back on the bar's calendar.
    if (laid && fit) schedule.setShorterDurationMinutes(Double(minutes));
    return laid && !schedule.getWorkScheduleTable().empty();
}

}  // namespace

// Looks for the calendar in order: the bar's own, the project calendar of its source file, then
// the project calendar of the document. It may still be null after that, which is why the
// functions below test it. The assignment calendars are not filled in here, so CalendarAt asks the
// assignments themselves.
ScheduleBar ScheduleBar::Of(IEngineDocument* document, UInt bar) {
    ScheduleBar b;
    b.document = document;
    b.bar = bar;
    if (!document) return b;
    WorkCalendarDB* calendars = document->getWorkCalendarDB();
    Long id = NilL;
    document->getTaskWorkCalendarId(bar, id);
    // Nil and 0 both mean the bar names no calendar. An id that does not exist is logged and
    // treated the same way, so the bar can still be given dates.
    if (id != NilL && id != 0) {
        if (calendars && calendars->hasWorkCalendar(id))
            b.calendar = calendars->getWorkCalendar(id);
        else
            W_Bug("ScheduleBar: the bar's task calendar does not exist; the project calendar counts", bar,
                  id);
    }
    if (!b.calendar) {
        std::wstring guid;
        document->getBarFileGUID(bar, guid);
        // A failure to get the file's project calendar is logged and not passed on, so the lookup
        // below still gets its turn.
        try {
            b.calendar = document->getProjectWorkCalendar(guid);
        } catch (...) {
            W_Bug("ScheduleBar: no project calendar for the bar's source file; the document's counts", bar);
        }
        if (!b.calendar && calendars)
            b.calendar = calendars->getProjectWorkCalendar(calendars->getProjectCalendarId());
    }
    b.resourceDriven = ScheduleEngineUtils::IsResourceDrivenDuration(document, bar);
    b.milestone = document->isMilestoneBarStyle(bar);
    return b;
}

namespace ScheduleEngineUtils {

// Having assigned resources is the whole test; whether any of them can lay work is left to
// WorkingAssignments and LayAssignments.
bool IsResourceDrivenDuration(IEngineDocument* document, Long bar) {
    cAssignDB* store = document ? document->getAssignDB() : nullptr;
    return store && store->hasResourcesAssigned(bar);
}

namespace {
int64_t RoundedDurationMinutes(Double minutes) {
    if (IS_NilD(minutes) || !std::isfinite(minutes)) return 0;
    // An oversized value becomes one minute more than the calendar's limit: it can still be told
    // from a valid duration, and llrint is never given a number too large for its result.
    if (std::fabs(minutes) > Double(cWrkCal::kMaxDurationMinutes)) return cWrkCal::kMaxDurationMinutes + 1;
    // In the default rounding mode halves go to the even minute: 2.5 gives 2 and 3.5 gives 4.
    return std::llrint(minutes);
}
}  // namespace

// Nil is tested before the conversion, so a bar without a duration counts as 0 minutes.
int64_t DurationMinutes(IEngineDocument* document, Double duration) {
    if (IS_NilD(duration)) return 0;
    return RoundedDurationMinutes(
        UnitsManager(document).getMinutesFromUnits(duration, DurationUnit(document)));
}

// Reads the unit's factor once, so that converting many durations costs one multiplication each.
// An object made before the document's duration unit changes keeps the old factor.
DurationMinutesUnit::DurationMinutesUnit(IEngineDocument* document)
    // getMinutesFromUnits of 1 is the unit's minutes times 1, exactly.
    : mMinutes(UnitsManager(document).getMinutesFromUnits(1.0, DurationUnit(document))) {}

// Meant to agree with DurationMinutes to the minute: with a unit of 480 minutes, 1.5 gives 720. A
// nil factor passes through as nil and ends as 0.
int64_t DurationMinutesUnit::minutes(Double duration) const {
    if (IS_NilD(duration)) return 0;
    return RoundedDurationMinutes(IS_NilD(mMinutes) ? Double(NilD) : duration * mMinutes);
}

// An empty moment stays empty, and a bar without any calendar leaves the moment where it is.
void SnapMomentForward(const ScheduleBar& bar, rMoment& m) {
    if (m.isEmpty() || SnapOnAssignments(bar, m, false)) return;
    if (bar.calendar) bar.calendar->snapDateForward(m);
}

void SnapMomentBackward(const ScheduleBar& bar, rMoment& m) {
    if (m.isEmpty() || SnapOnAssignments(bar, m, true)) return;
    if (bar.calendar) bar.calendar->snapDateBackward(m);
}

void SnapMomentClosest(const ScheduleBar& bar, rMoment& m) {
    if (m.isEmpty()) return;
    rMoment f = m, b = m;
    SnapMomentForward(bar, f);
    SnapMomentBackward(bar, b);
    // Halfway from the forward to the backward snap, to the nearest minute, halves to even.
    const int64_t half =
        int64_t(std::nearbyint(Double(ScheduleEngineUtilsKey(b) - ScheduleEngineUtilsKey(f)) / 2.0));
    // For a break from 12:00 to 13:00 the forward snap is 13:00, the backward one 12:00 and half
    // is -30, so the limit is 12:30. 12:20 goes back to 12:00, 12:31 goes on to 13:00, and 12:30
    // itself goes back.
    m = ScheduleEngineUtilsKey(m) > ScheduleEngineUtilsKey(f) + half ? f : b;
}

// Gives the moment where work can go on after m. With shifts 8:00 to 12:00 and 13:00 to 17:00, a
// finish at 12:00 becomes a start at 13:00, while 9:00 stays, because the minute after it is
// working time.
void NextMoment(const ScheduleBar& bar, rMoment& m) {
    if (m.isEmpty()) return;
    // A bar without assignments snaps on its own calendar alone: both snaps in one call.
    if (!bar.milestone && !bar.resourceDriven && bar.calendar) {
        bar.calendar->snapPastMinute(m, false);
        // A start is written as minute 0 of the next day and not as minute 1440, so the same
        // instant does not appear in two forms that compare unequal. PrevMoment leaves the end of
        // a day as it stands.
        if (m.minute == 1440) m = rMoment(m.day + 1, 0);
        return;
    }
    // The probe one minute on is what separates the end of a shift from its inside. A milestone is
    // snapped where it stands, without the probe.
    const rMoment t = bar.milestone ? m : Shifted(m, 1);
    rMoment s = t;
    SnapMomentForward(bar, s);
    if (s != t) {
        m = s;
    } else if (!bar.milestone) {
        // t is working time; m, a minute before it, may not be (just before a shift starts).
        SnapMomentForward(bar, m);
    }
    if (m.minute == 1440) m = rMoment(m.day + 1, 0);
}

void PrevMoment(const ScheduleBar& bar, rMoment& m) {
    if (m.isEmpty()) return;
    if (!bar.milestone && !bar.resourceDriven && bar.calendar) {
        bar.calendar->snapPastMinute(m, true);
        return;
    }
    // The mirror of NextMoment: the probe lies one minute earlier, so a start at 13:00 after a
    // lunch break gives 12:59 and snaps back to 12:00.
    const rMoment t = bar.milestone ? m : Shifted(m, -1);
    rMoment s = t;
    SnapMomentBackward(bar, s);
    // A probe that stays put is working time, yet m itself may lie just past a shift's end: from
    // 17:01 the probe is 17:00, and the last snap brings m back to 17:00.
    if (s != t)
        m = s;
    else if (!bar.milestone)
        SnapMomentBackward(bar, m);
}

// Assignments are not consulted, even for a resource-driven bar. Without a calendar the count is
// 0, not nil.
void CalculateFloatDuration(const ScheduleBar& bar, const rMoment& from, const rMoment& to, Double& out,
                            Long unit) {
    out = UnitsOf(bar.document, bar.calendar ? bar.calendar->workMinutesBetween(from, to) : 0, unit);
}

FloatDurationUnit::FloatDurationUnit(IEngineDocument* document, Long unit) {
    // What UnitsManager::getUnitsFromMinutes divides by: the unit's minutes, times 1 exactly.
    const bool known = unit >= UnitsManager::kElapsedHours && unit <= UnitsManager::kWorkMinutes &&
                       unit != UnitsManager::kNotAUnit;
    // Zero marks a unit that is not known, and fromMinutes answers nil for it instead of dividing.
    // The range test above relies on the order of the unit constants, so a unit placed outside
    // that range would give nil.
    mMinutes = known ? UnitsManager(document).getMinutesFromUnits(1.0, unit) : 0.0;
}

// Gives what CalculateFloatDuration gives, with the divisor read once for many bars.
void FloatDurationUnit::calculate(const ScheduleBar& bar, const rMoment& from, const rMoment& to,
                                  Double& out) const {
    fromMinutes(bar.calendar ? bar.calendar->workMinutesBetween(from, to) : 0, out);
}

void FloatDurationUnit::fromMinutes(int64_t minutes, Double& out) const {
    // As UnitsOf, whose count of minutes is never nil.
    const Double v = mMinutes == 0.0 ? NilD : Double(minutes < 0 ? -minutes : minutes) / mMinutes;
    // The sign goes back on after the division: -720 minutes in a unit of 480 gives -1.5.
    out = minutes < 0 && !IS_NilD(v) ? -v : v;
}

void CalculateUnits(const ScheduleBar& bar, const rMoment& from, const rMoment& to, Double& out, Long unit) {
    if (cBarAssTbl* table = WorkingAssignments(bar)) {
        WorkSchedule merged;
        for (Long i = 1; i <= table->countAssignments(); ++i) {
            const cAssignment* a = table->getAssignmentByPosition(i);
            cWrkCal* cal = a ? a->getCalendar() : nullptr;
            if (!cal) continue;
            WorkContour contour = a->getWorkContour();
            // The contour copy is cut to the work the assignment's own schedule holds between the
            // two dates, then laid again from the first date. The merged schedule is measured over
            // the same two dates, so assignments working side by side are judged together instead
            // of being added up.
            contour.setWorkMinutes(a->getWorkSchedule().calculateWorkMinutesForDates(contour, cal, from, to));
            merged.scheduleMoreWorkFromStart(contour, cal, from);
        }
        out = UnitsManager(bar.document).getUnitsFromMinutes(merged.calculateDurationMinutes(from, to), unit);
        return;
    }
    CalculateFloatDuration(bar, from, to, out, unit);
}

void CalculateUnits(const ScheduleBar& bar, Double& out, Long unit) {
    const UnitsManager units(bar.document);
    if (cBarAssTbl* table = WorkingAssignments(bar)) {
        // Nothing is laid here: the schedules the assignments already hold are merged and
        // measured. The list keeps pointers into those assignments, so they must not change before
        // the merge is done.
        std::vector<const WorkRangeTable*> lists;
        for (Long i = 1; i <= table->countAssignments(); ++i)
            if (const cAssignment* a = table->getAssignmentByPosition(i))
                lists.push_back(&a->getWorkSchedule().getWorkScheduleTable());
        WorkSchedule merged;
        merged.setMergedWork(lists);
        out = units.getUnitsFromMinutes(merged.calculateDurationMinutes(), unit);
        return;
    }
    // A bar without working assignments answers with its stored revised duration, changed from the
    // document's unit to the one asked for; nil stays nil.
    Double d = NilD;
    if (bar.document) bar.document->getRevisedDuration(bar.bar, d);
    out = IS_NilD(d) ? NilD : units.changeUnits(d, DurationUnit(bar.document), unit);
}

// The result of the laying is dropped, and there is no fallback to the bar's calendar: an empty
// schedule tells the caller that no assignment laid work.
void CalculateWorkScheduleFromStart(const ScheduleBar& bar, const rMoment& start, int64_t minutes,
                                    WorkSchedule& schedule) {
    LayAssignments(bar, start, minutes, false, schedule);
}

void CalculateWorkScheduleFromFinish(const ScheduleBar& bar, const rMoment& finish, int64_t minutes,
                                     WorkSchedule& schedule) {
    LayAssignments(bar, finish, minutes, true, schedule);
}

void CalculateFinishDateMinutes(const ScheduleBar& bar, const rMoment& start, int64_t minutes, rMoment& out) {
    // The caller may pass the same moment as start and out; without this copy the clear below
    // would wipe the input.
    const rMoment from = start;
    out.clear();
    if (bar.resourceDriven) {
        WorkSchedule schedule;
        // When the assignments lay nothing, the code goes on to the bar's calendar. With no
        // calendar either, the result stays empty.
        if (LayAssignments(bar, from, minutes, false, schedule)) {
            schedule.getFinishDate(out);
            return;
        }
    }
    if (bar.calendar) bar.calendar->finishFromStart(from, minutes, out);
}

void CalculateStartDateMinutes(const ScheduleBar& bar, const rMoment& finish, int64_t minutes, rMoment& out) {
    // Copied for the same reason as in CalculateFinishDateMinutes: finish and out may be one
    // object.
    const rMoment from = finish;
    out.clear();
    if (bar.resourceDriven) {
        WorkSchedule schedule;
        if (LayAssignments(bar, from, minutes, true, schedule)) {
            schedule.getStartDate(out);
            return;
        }
    }
    if (bar.calendar) bar.calendar->startFromFinish(from, minutes, out);
}

// The duration is in the document's duration unit, and nil counts as 0 minutes.
void CalculateFinishDate(const ScheduleBar& bar, const rMoment& start, Double duration, rMoment& out) {
    CalculateFinishDateMinutes(bar, start, DurationMinutes(bar.document, duration), out);
}

void CalculateStartDate(const ScheduleBar& bar, const rMoment& finish, Double duration, rMoment& out) {
    CalculateStartDateMinutes(bar, finish, DurationMinutes(bar.document, duration), out);
}

void CalculateDateAtPercentCompleteFromStart(const ScheduleBar& bar, const rMoment& start, Double duration,
                                             Double percent, rMoment& out) {
    const rMoment from = start;
    if (bar.resourceDriven) {
        WorkSchedule schedule;
        if (LayAssignments(bar, from, DurationMinutes(bar.document, duration), false, schedule)) {
            // For laid assignments the percentage is taken along the schedule they form, so uneven
            // contours shift the date; the branch below takes it evenly along the duration.
            schedule.calculateDateAtPercentComplete(percent, out);
            return;
        }
    }
    // A duration of 10 at 25 percent gives the finish of a piece 2.5 long from the start. A nil
    // duration counts as 0.
    const Double d = IS_NilD(duration) ? 0.0 : duration;
    CalculateFinishDate(bar, from, d * percent / 100.0, out);
}

void CalculateDateAtPercentCompleteFromFinish(const ScheduleBar& bar, const rMoment& finish, Double duration,
                                              Double percent, rMoment& out) {
    const rMoment from = finish;
    if (bar.resourceDriven) {
        WorkSchedule schedule;
        if (LayAssignments(bar, from, DurationMinutes(bar.document, duration), true, schedule)) {
            schedule.calculateDateAtPercentComplete(percent, out);
            return;
        }
    }
    const Double d = IS_NilD(duration) ? 0.0 : duration;
    // What is left of the duration is laid back from the finish: 10 at 30 percent is 10 - 3 = 7
    // back, the same share of the duration as 3 on from the start.
    CalculateStartDate(bar, from, d + d * percent / -100.0, out);
}

// A lag of 0 returns the moment unchanged, without snapping it to working time, and so does a
// missing calendar. The shift is then left unset, which makes NextMomentOfLaid take the full way.
void AddLagMinutes(const cWrkCal* calendar, const rMoment& from, Long lag, rMoment& out, rShift& within) {
    const rMoment f = from;
    out = f;
    within = rShift{};
    if (lag != 0 && calendar) calendar->finishFromStart(f, lag, out, within);
}

// Lays the lag backwards under the same rules as AddLagMinutes; the copy again allows from and out
// to be the same object.
void SubLagMinutes(const cWrkCal* calendar, const rMoment& from, Long lag, rMoment& out, rShift& within) {
    const rMoment f = from;
    out = f;
    within = rShift{};
    if (lag != 0 && calendar) calendar->startFromFinish(f, lag, out, within);
}

void AddLagMinutes(const cWrkCal* calendar, const rMoment& from, Long lag, rMoment& out) {
    rShift within;
    AddLagMinutes(calendar, from, lag, out, within);
}

void SubLagMinutes(const cWrkCal* calendar, const rMoment& from, Long lag, rMoment& out) {
    rShift within;
    SubLagMinutes(calendar, from, lag, out, within);
}

namespace {

// Whether m, laid on the calendar into its shift within, is where NextMoment (PrevMoment,
// backward) of the bar leaves it. Such a bar snaps past a minute on its own calendar: one
// minute on, inside the same shift on the same date, is working time, and m itself is in the
// shift.
bool StaysInShift(const ScheduleBar& bar, const cWrkCal* calendar, const rShift& within, const rMoment& m,
                  bool backward) {
    // The shift says something about the bar only if the lag was laid on the bar's own calendar.
    // Milestones and resource-driven bars move by other rules in NextMoment and PrevMoment, so
    // they are refused here.
    if (!within.isSet() || m.isEmpty() || calendar != bar.calendar || !bar.calendar || bar.milestone ||
        bar.resourceDriven)
        return false;
    // For a shift from minute 480 to 720, forward keeps 480 to 719, since 720 must move to the
    // next shift; backward keeps 481 to 720, since 480 must move to the previous one. Minute 1439
    // is refused going forward because the next minute falls on another date.
    return backward ? m.minute > within.start && m.minute <= within.finish
                    : m.minute >= within.start && m.minute < within.finish && m.minute + 1 < 1440;
}

}  // namespace

// A shortcut that must never change the answer: it skips the calendar search only where NextMoment
// would leave m alone. A change to how NextMoment treats shift ends has to be made in StaysInShift
// too.
void NextMomentOfLaid(const ScheduleBar& bar, const cWrkCal* calendar, const rShift& within, rMoment& m) {
    if (!StaysInShift(bar, calendar, within, m, false)) NextMoment(bar, m);
}

void PrevMomentOfLaid(const ScheduleBar& bar, const cWrkCal* calendar, const rShift& within, rMoment& m) {
    if (!StaysInShift(bar, calendar, within, m, true)) PrevMoment(bar, m);
}

// This and the overloads below that take a bar id resolve the bar afresh on each call. Code that
// asks several things of one bar does less work by calling ScheduleBar::Of once and passing the
// record.
void SnapMomentForward(IEngineDocument* document, Long bar, rMoment& m) {
    SnapMomentForward(ScheduleBar::Of(document, UInt(bar)), m);
}
void SnapMomentBackward(IEngineDocument* document, Long bar, rMoment& m) {
    SnapMomentBackward(ScheduleBar::Of(document, UInt(bar)), m);
}
void SnapMomentClosest(IEngineDocument* document, Long bar, rMoment& m) {
    SnapMomentClosest(ScheduleBar::Of(document, UInt(bar)), m);
}
void NextMoment(IEngineDocument* document, Long bar, rMoment& m) {
    NextMoment(ScheduleBar::Of(document, UInt(bar)), m);
}
void PrevMoment(IEngineDocument* document, Long bar, rMoment& m) {
    PrevMoment(ScheduleBar::Of(document, UInt(bar)), m);
}
void CalculateFloatDuration(IEngineDocument* document, Long bar, const rMoment& from, const rMoment& to,
                            Double& out, Long unit) {
    CalculateFloatDuration(ScheduleBar::Of(document, UInt(bar)), from, to, out, unit);
}
void CalculateUnits(IEngineDocument* document, Long bar, const rMoment& from, const rMoment& to, Double& out,
                    Long unit) {
    CalculateUnits(ScheduleBar::Of(document, UInt(bar)), from, to, out, unit);
}
void CalculateUnits(IEngineDocument* document, Long bar, Double& out, Long unit) {
    CalculateUnits(ScheduleBar::Of(document, UInt(bar)), out, unit);
}
// The duration is in the document's unit and is turned into minutes here, since the overload it
// calls takes minutes.
void CalculateWorkScheduleFromStart(IEngineDocument* document, Long bar, const rMoment& start,
                                    Double duration, WorkSchedule& schedule) {
    CalculateWorkScheduleFromStart(ScheduleBar::Of(document, UInt(bar)), start,
                                   DurationMinutes(document, duration), schedule);
}
void CalculateWorkScheduleFromFinish(IEngineDocument* document, Long bar, const rMoment& finish,
                                     Double duration, WorkSchedule& schedule) {
    CalculateWorkScheduleFromFinish(ScheduleBar::Of(document, UInt(bar)), finish,
                                    DurationMinutes(document, duration), schedule);
}
void CalculateStartDate(IEngineDocument* document, Long bar, const rMoment& finish, Double duration,
                        rMoment& out) {
    CalculateStartDate(ScheduleBar::Of(document, UInt(bar)), finish, duration, out);
}
void CalculateFinishDate(IEngineDocument* document, Long bar, const rMoment& start, Double duration,
                         rMoment& out) {
    CalculateFinishDate(ScheduleBar::Of(document, UInt(bar)), start, duration, out);
}
void CalculateDateAtPercentCompleteFromStart(IEngineDocument* document, Long bar, const rMoment& start,
                                             Double duration, Double percent, rMoment& out) {
    CalculateDateAtPercentCompleteFromStart(ScheduleBar::Of(document, UInt(bar)), start, duration, percent,
                                            out);
}
void CalculateDateAtPercentCompleteFromFinish(IEngineDocument* document, Long bar, const rMoment& finish,
                                              Double duration, Double percent, rMoment& out) {
    CalculateDateAtPercentCompleteFromFinish(ScheduleBar::Of(document, UInt(bar)), finish, duration, percent,
                                             out);
}
// Unlike AddLagMinutes, this takes the lag in a given unit and leaves the conversion to the lag
// calendar, found by its id. The bar's calendar plays no part.
void AddLag(IEngineDocument* document, Long lagCalendarId, const rMoment& from, Double lag, rMoment& out,
            Long unit) {
    const rMoment f = from;
    out = f;
    // The moment is already copied to the result, so a lag of 0 or no document returns it
    // unsnapped.
    if (lag == 0.0 || !document) return;
    document->getWorkCalendarFromId(lagCalendarId)->calculateFinishDate(f, lag, out, unit);
}
// Lays the lag back from the moment by treating it as a finish and asking the calendar for the
// start.
void SubLag(IEngineDocument* document, Long lagCalendarId, const rMoment& from, Double lag, rMoment& out,
            Long unit) {
    const rMoment f = from;
    out = f;
    if (lag == 0.0 || !document) return;
    document->getWorkCalendarFromId(lagCalendarId)->calculateStartDate(f, lag, out, unit);
}

}  // namespace ScheduleEngineUtils
