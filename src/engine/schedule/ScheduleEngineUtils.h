// Calendar arithmetic for one bar, the same everywhere a bar's dates are computed: a bar with
// resources assigned snaps to its resources' working time and takes its dates from laying out
// its assignments' work; any other bar works on its own calendar.
//
// Each operation comes in two forms: on a document and bar id (the bar's calendar is looked up
// on every call), and on a ScheduleBar resolved once (the scheduling pass). Durations given to
// the date operations are in the document's duration unit; the *Minutes forms take work minutes.
#pragma once

#include <cstdint>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "engine/schedule/TaskInfo.h"

class IEngineDocument;
class WorkSchedule;
class cWrkCal;
struct rShift;

namespace ScheduleEngineUtils {

// Order of moments: the empty moment before every date; 24:00 equals 0:00 of the next day.
// Inline: a pass compares moments at every link and every bar.
inline int Compare(const rMoment& a, const rMoment& b) {
    const int64_t x = a.isEmpty() ? INT64_MIN : int64_t(a.day) * 1440 + a.minute;
    const int64_t y = b.isEmpty() ? INT64_MIN : int64_t(b.day) * 1440 + b.minute;
    return x < y ? -1 : x > y ? 1 : 0;
}
inline const rMoment& LatestMoment(const rMoment& a, const rMoment& b) { return Compare(a, b) > 0 ? a : b; }
inline const rMoment& EarliestMoment(const rMoment& a, const rMoment& b) { return Compare(a, b) < 0 ? a : b; }

bool IsResourceDrivenDuration(IEngineDocument* document, Long bar);

void SnapMomentForward(const ScheduleBar& bar, rMoment& m);
void SnapMomentBackward(const ScheduleBar& bar, rMoment& m);
void SnapMomentClosest(const ScheduleBar& bar, rMoment& m);
// The working moment at or after m at which the bar can start: a moment at the end of a
// working period moves to the start of the next one, a moment in non-working time to the next
// working time.
void NextMoment(const ScheduleBar& bar, rMoment& m);
// The working moment at or before m at which the bar can end.
void PrevMoment(const ScheduleBar& bar, rMoment& m);

// Working time from one moment to another on the bar's own calendar (negative backwards).
void CalculateFloatDuration(const ScheduleBar& bar, const rMoment& from, const rMoment& to, Double& out,
                            Long unit);
// The same with the unit's minutes looked up once (the document's work-time settings as they
// are when it is made), for the many floats of a pass.
class FloatDurationUnit {
public:
    FloatDurationUnit(IEngineDocument* document, Long unit);
    void calculate(const ScheduleBar& bar, const rMoment& from, const rMoment& to, Double& out) const;
    // The same of the work minutes the bar's calendar counts between the two moments.
    void fromMinutes(int64_t minutes, Double& out) const;

private:
    // 0 where the unit is none.
    Double mMinutes = 0.0;
};
// The bar's duration between two moments: its assignments' work laid between them, else (no
// assignment with a calendar) the working time of its own calendar.
void CalculateUnits(const ScheduleBar& bar, const rMoment& from, const rMoment& to, Double& out, Long unit);
// The bar's present duration: its merged work schedule, else (no assignment with a calendar)
// its revised duration.
void CalculateUnits(const ScheduleBar& bar, Double& out, Long unit);
void CalculateWorkScheduleFromStart(const ScheduleBar& bar, const rMoment& start, int64_t minutes,
                                    WorkSchedule& schedule);
void CalculateWorkScheduleFromFinish(const ScheduleBar& bar, const rMoment& finish, int64_t minutes,
                                     WorkSchedule& schedule);
void CalculateFinishDateMinutes(const ScheduleBar& bar, const rMoment& start, int64_t minutes, rMoment& out);
void CalculateStartDateMinutes(const ScheduleBar& bar, const rMoment& finish, int64_t minutes, rMoment& out);
void CalculateFinishDate(const ScheduleBar& bar, const rMoment& start, Double duration, rMoment& out);
void CalculateStartDate(const ScheduleBar& bar, const rMoment& finish, Double duration, rMoment& out);
void CalculateDateAtPercentCompleteFromStart(const ScheduleBar& bar, const rMoment& start, Double duration,
                                             Double percent, rMoment& out);
void CalculateDateAtPercentCompleteFromFinish(const ScheduleBar& bar, const rMoment& finish, Double duration,
                                              Double percent, rMoment& out);
// from moved forward (AddLag) or back (SubLag) by a lag of work minutes of the calendar; the
// moment itself for a lag of 0.
void AddLagMinutes(const cWrkCal* calendar, const rMoment& from, Long lag, rMoment& out);
void SubLagMinutes(const cWrkCal* calendar, const rMoment& from, Long lag, rMoment& out);
// The same, with the shift of the calendar that the moment reached lies in (not set where no
// lag was laid or it lies in none).
void AddLagMinutes(const cWrkCal* calendar, const rMoment& from, Long lag, rMoment& out, rShift& within);
void SubLagMinutes(const cWrkCal* calendar, const rMoment& from, Long lag, rMoment& out, rShift& within);
// NextMoment (PrevMoment) of a moment laid on the calendar into its shift within. On the bar's
// own calendar, a bar without assignments that is no milestone finds a moment inside a shift
// where it stands: a start before the shift's finish, an end after the shift's start.
void NextMomentOfLaid(const ScheduleBar& bar, const cWrkCal* calendar, const rShift& within, rMoment& m);
void PrevMomentOfLaid(const ScheduleBar& bar, const cWrkCal* calendar, const rShift& within, rMoment& m);

void SnapMomentForward(IEngineDocument* document, Long bar, rMoment& m);
void SnapMomentBackward(IEngineDocument* document, Long bar, rMoment& m);
void SnapMomentClosest(IEngineDocument* document, Long bar, rMoment& m);
void NextMoment(IEngineDocument* document, Long bar, rMoment& m);
void PrevMoment(IEngineDocument* document, Long bar, rMoment& m);
void CalculateFloatDuration(IEngineDocument* document, Long bar, const rMoment& from, const rMoment& to,
                            Double& out, Long unit);
void CalculateUnits(IEngineDocument* document, Long bar, const rMoment& from, const rMoment& to, Double& out,
                    Long unit);
void CalculateUnits(IEngineDocument* document, Long bar, Double& out, Long unit);
void CalculateWorkScheduleFromStart(IEngineDocument* document, Long bar, const rMoment& start,
                                    Double duration, WorkSchedule& schedule);
void CalculateWorkScheduleFromFinish(IEngineDocument* document, Long bar, const rMoment& finish,
                                     Double duration, WorkSchedule& schedule);
void CalculateStartDate(IEngineDocument* document, Long bar, const rMoment& finish, Double duration,
                        rMoment& out);
void CalculateFinishDate(IEngineDocument* document, Long bar, const rMoment& start, Double duration,
                         rMoment& out);
void CalculateDateAtPercentCompleteFromStart(IEngineDocument* document, Long bar, const rMoment& start,
                                             Double duration, Double percent, rMoment& out);
void CalculateDateAtPercentCompleteFromFinish(IEngineDocument* document, Long bar, const rMoment& finish,
                                              Double duration, Double percent, rMoment& out);
// The lag in unit on the calendar of the lag calendar id (which the document must hold).
void AddLag(IEngineDocument* document, Long lagCalendarId, const rMoment& from, Double lag, rMoment& out,
            Long unit);
void SubLag(IEngineDocument* document, Long lagCalendarId, const rMoment& from, Double lag, rMoment& out,
            Long unit);

// Work minutes of a duration in the document's duration unit; 0 for NilD.
int64_t DurationMinutes(IEngineDocument* document, Double duration);
// The same with the unit's minutes looked up once (the document's unit and work-time settings
// as they are when it is made), for every bar of a pass.
class DurationMinutesUnit {
public:
    explicit DurationMinutesUnit(IEngineDocument* document);
    int64_t minutes(Double duration) const;

private:
    // What getMinutesFromUnits multiplies by; NilD where the unit is none.
    Double mMinutes = NilD;
};

}  // namespace ScheduleEngineUtils
