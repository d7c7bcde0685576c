// The timeline of a report: its unit, the shown period, the working-time geometry and the
// arithmetic between moments, timeline columns and x coordinates.
#include <cmath>
#include <cstdint>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "engine/units/UnitsManager.h"
#include "viewmodel/report/TimelineUnits.h"
#include "viewmodel/report/cSRpt.h"

namespace {

// Rounds toward minus infinity where C++ division rounds toward zero: -1 / 1440 gives -1 here, not
// 0. Times before day 0 or before the low moment depend on it. b must not be 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Widened before multiplying: a day number above about 1.49 million times 1440 no longer fits 32
// bits.
int64_t Minutes(const rMoment& m) { return int64_t(m.day) * 1440 + m.minute; }

// The minute of the result is 0 to 1439 for negative totals too: -1 becomes day -1, minute 1439.
rMoment FromMinutes(int64_t total) {
    const int64_t day = FloorDiv(total, 1440);
    return rMoment(Long(day), Int(total - day * 1440));
}

// Whole days and the minutes left (0 … 1439) from a to b.
void DaysMinutes(const rMoment& b, const rMoment& a, int64_t* d, int64_t* r) {
    // When b lies before a, the days go negative and the rest stays positive: 30 minutes earlier
    // gives d = -1 and r = 1410. Callers divide r without a sign test because of this.
    const int64_t total = Minutes(b) - Minutes(a);
    *d = FloorDiv(total, 1440);
    *r = total - *d * 1440;
}

// Months counted without a year 0 (1 BC is followed by AD 1, as the date library counts).
int64_t MonthIndex(Long day) {
    Int m = 1, y = 1;
    cDateTime::DateTime_Date_From_DayNum(day, &m, nullptr, &y);
    // 1 BC arrives as year -1 and becomes 0, which closes the gap so that month indexes run on
    // without a jump. January has an index divisible by 12; March 2024 is 2024 * 12 + 2 = 24290.
    const int64_t yi = y > 0 ? y : y + 1;
    return yi * 12 + (m - 1);
}

// Inverse of MonthIndex, giving the first day of the month. An index outside one year is fine, so
// callers add months freely and let the year carry over.
Long DayOfMonthIndex(int64_t index) {
    const int64_t yi = FloorDiv(index, 12);
    const Int month = Int(index - yi * 12 + 1);
    const Int year = Int(yi > 0 ? yi : yi - 1);
    return cDateTime::DateTime_DayNum_From_Date(month, 1, year);
}

Long TimelineWeekStart(Long day, Int startDay) {
    const Int w = cDateTime::DateTime_WeekDay_From_DayNum(day);
    // Adding 7 keeps the left side of % from going negative while both weekdays are 1 to 7. A
    // Sunday (1) in weeks starting on Monday (2) goes back (1 - 2 + 7) % 7 = 6 days.
    return day - ((w - startDay + 7) % 7);
}

Long QuarterStart(Int firstMonth, Long day) {
    const int64_t index = MonthIndex(day);
    // Months since the quarter began, 0 to 2, also for negative indexes. With firstMonth 2, March
    // 2024 gives (24290 - 1) % 3 = 1, so its quarter starts in February.
    const int64_t offset = ((index - (firstMonth - 1)) % 3 + 3) % 3;
    return DayOfMonthIndex(index - offset);
}

Long FiscalYearStart(Int fiscalMonth, Long day) {
    const int64_t index = MonthIndex(day);
    // With fiscalMonth 10, March 2024 gives (24290 - 9) % 12 = 5, and five months back is October
    // 2023.
    const int64_t offset = ((index - (fiscalMonth - 1)) % 12 + 12) % 12;
    return DayOfMonthIndex(index - offset);
}

Int ValidMonth(Int month) { return month >= 1 && month <= 12 ? month : Int(1); }

// Index 0 is column 1 and index -1 is column -1, so this function never yields column 0.
Long ColumnFromIndex(int64_t h) { return Long(h >= 0 ? h + 1 : h); }
// Column 0, should a caller pass it, gives index 0 and so reads as column 1.
int64_t IndexFromColumn(Long n) { return n >= 1 ? int64_t(n) - 1 : int64_t(n); }

// The lower limit is -MaxL, so a clamped value can be negated without overflow.
Long Clamp32(int64_t v) {
    if (v > MaxL) return MaxL;
    if (v < -MaxL) return -MaxL;
    return Long(v);
}

}  // namespace

// ---- Unit, width and period ----

Int cSRpt::SRpt_Sched_ColWth() const { return SRpt_Sched_ColWth(mSchedUnits); }

Int cSRpt::SRpt_Sched_ColWth(Int unit) const {
    // The result is at least 1 on each path because the coordinate methods divide by it.
    if (unit < 0 || unit >= kNumUnits) return 1;
    // A width of 0 (a report whose view has not set its widths yet) is taken as 1.
    return mSchedColWth[unit] >= 1 ? mSchedColWth[unit] : Int(1);
}

void cSRpt::SRpt_Set_Sched_ColWth(Int width, bool refresh) {
    if (width < 1) {
        W_Bug("cSRpt::SRpt_Set_Sched_ColWth - width below 1 taken as 1", width);
        width = 1;
    }
    // An unchanged width returns before the modified flag is set and before a redraw is requested.
    if (mSchedUnits < 0 || mSchedUnits >= kNumUnits || mSchedColWth[mSchedUnits] == width) return;
    mSchedColWth[mSchedUnits] = width;
    SRpt_Flag_Mod();
    if (refresh) SRpt_VDate_All_SREs(4, 1);
}

// The period is held in one of two ways. With an empty mFinishMom the column count is the given
// value and the finish is worked out from it; otherwise the finish is given and the duration is
// measured. Each output pointer may be null.
void cSRpt::SRpt_Calc_StartFin_Moms(rMoment* start, rMoment* finish, Long* duration) {
    const Long unit = TimelineUnit_DurationUnit(mSchedUnits);
    if (start) *start = mStartMom;
    if (mFinishMom.isEmpty()) {
        if (duration) *duration = mNumSchedCols;
        if (finish) {
            const Double minutes = std::trunc(UnitsManager::GetMinutesFromUnits(mNumSchedCols, unit));
            cDateTime::CalculateFinishDate(mStartMom, minutes, *finish, UnitsManager::kElapsedMinutes);
        }
        return;
    }
    // Minute 1440 is the end of the finish day, so that day counts in full: from Monday 0:00 to a
    // Friday finish is five days.
    const rMoment end(mFinishMom.day, 1440);
    if (finish) *finish = end;
    if (duration) {
        Double units = 0;
        cDateTime::CalculateUnits(mStartMom, end, units, unit);
        *duration = IS_NilD(units) ? mNumSchedCols : Long(std::floor(units + 0.5));
    }
}

void cSRpt::SRpt_Set_StartDate(Long day) {
    rMoment start, finish;
    Long duration = 0;
    // The old length has to be read before mStartMom changes, since moving the start is meant to
    // carry the period along and not stretch it.
    SRpt_Calc_StartFin_Moms(&start, &finish, &duration);
    mStartMom.day = day;
    if (mStartMom.minute == NilI) mStartMom.minute = 0;
    if (mFinishMom.isEmpty()) {
        mNumSchedCols = duration;
    } else {
        rMoment end;
        cDateTime::CalculateFinishDate(mStartMom, duration, end, TimelineUnit_DurationUnit(mSchedUnits));
        mFinishMom = rMoment(end.day, 0);
        // With a finish set the count is a derived value; Nil marks it as open until
        // SRpt_VDate_Low_Moment works it out during the refresh.
        mNumSchedCols = NilL;
    }
    SRpt_Refresh_For_Period();
}

void cSRpt::SRpt_Set_FinishDate(Long day) {
    // A finish before the start is moved to the day after the start, while one on the start day is
    // kept: with start day 100, 90 becomes 101 and 100 stays 100.
    mFinishMom = rMoment(day < mStartMom.day ? mStartMom.day + 1 : day, 0);
    mNumSchedCols = NilL;
    SRpt_Refresh_For_Period();
}

void cSRpt::SRpt_Set_Duration(Long n) {
    // Clearing the finish makes the column count the given value. n is not checked here;
    // SRpt_VDate_Low_Moment raises a count below 1 to 1.
    mFinishMom.clear();
    mNumSchedCols = n;
    SRpt_Refresh_For_Period();
}

void cSRpt::SRpt_Refresh_For_Period() {
    // Must come first: it settles mNumSchedCols, which the next call passes on.
    SRpt_VDate();
    SRpt_VDate_SREs_For_Mod_Duration(mNumSchedCols);
    SRpt_VDate_All_SREs(1, 1);
    SRpt_Regenerate_Summaries(true);
}

// What survives a change of unit depends on how the period is held. Without a finish the count is
// kept, so 30 day columns become 30 week columns; with a finish the dates are kept and the count
// is worked out anew.
void cSRpt::SRpt_Set_SchedUnits(Int unit) {
    SRpt_VDate_SREs_For_Mod_Duration(NilL);
    mSchedUnits = unit;
    // An unknown unit becomes days before the setters below use it to index widths and to choose a
    // branch.
    SRpt_VDate_Units_Domain();
    if (mFinishMom.isEmpty())
        SRpt_Set_Duration(mNumSchedCols);
    else
        SRpt_Set_FinishDate(mFinishMom.day);
    SRpt_VDate();
    SRpt_VDate_All_SREs(1, 1);
}

void cSRpt::SRpt_VDate() {
    // The low moment goes first because SRpt_VDate_WrkUnits derives mLowDayOffset and
    // mLowHourOffset from it. In the other order the working-time columns would be counted from
    // the previous low moment.
    SRpt_VDate_Low_Moment();
    SRpt_VDate_WrkUnits();
    SRpt_VDate_HthTopHdgs();
    SRpt_VDate_HthBotHdgs();
}

void cSRpt::SRpt_VDate_UseApplicationStartDayOfWeek() {
    if (!mUseAppStartDay) return;
    // Mode 1 makes SRpt_WeekStartDay take the copied day as it is; in another mode it would return
    // the day after.
    mWeekMode = 1;
    mStartDayOfWeek = cDateTime::mStartDayOfWeek;
}

Int cSRpt::SRpt_WeekStartDay() const {
    const Int day = mStartDayOfWeek >= 1 && mStartDayOfWeek <= 7 ? mStartDayOfWeek : Int(1);
    // Outside mode 1 the week begins one day after the stored day: 1 gives 2, and 7 wraps round to
    // 1.
    return mWeekMode == 1 ? day : Int(day % 7 + 1);
}

bool cSRpt::SRpt_WrkTimeOnly(Int unit) const { return unit >= 1 && unit <= 6 && mWrkTimeOnly[unit]; }

void cSRpt::SRpt_Set_WrkTimeOnly(Int unit, bool on) {
    if (unit < 1 || unit > 6) return;
    mWrkTimeOnly[unit] = on;
}

// Decides between the working-time mapping and plain calendar arithmetic. A switch set for weeks
// or a coarser unit is stored but has no effect here. The unit test comes first, so mWrkTimeOnly
// is not indexed with an unknown unit.
bool cSRpt::SRpt_Skips_NonWrk() const {
    return (mSchedUnits == kUnitHours || mSchedUnits == kUnitDays) && mWrkTimeOnly[mSchedUnits];
}

void cSRpt::SRpt_Set_WrkTime(Int firstDay, Int lastDay, Int dayStart, Int dayEnd) {
    mWrkDayFirst = firstDay;
    mWrkDayLast = lastDay;
    mWrkDayStart = dayStart;
    mWrkDayEnd = dayEnd;
    SRpt_VDate_WrkUnits();
}

// Values read from a file or derived from a calendar are brought into the domain the mapping
// divides by: a unit of the table, at least one working day and one working hour.
void cSRpt::SRpt_VDate_Units_Domain() {
    if (mSchedUnits < kUnitHours || mSchedUnits > kUnitYears) {
        W_Bug("cSRpt - unknown timeline unit read as days", mSchedUnits);
        mSchedUnits = kUnitDays;
    }
    if (mStartDayOfWeek < 1 || mStartDayOfWeek > 7) {
        W_Bug("cSRpt - week start day outside 1 to 7 taken as Sunday", mStartDayOfWeek);
        mStartDayOfWeek = 1;
    }
    // The last day may not lie before the first, so a working week cannot run across Saturday into
    // Sunday: Friday to Tuesday (6 to 3) is replaced as a whole, not reordered.
    if (mWrkDayFirst < 1 || mWrkDayFirst > 7 || mWrkDayLast < mWrkDayFirst || mWrkDayLast > 7) {
        // Monday to Friday, as a new report has it.
        W_Bug("cSRpt - working week without a working day, first and last", mWrkDayFirst, mWrkDayLast);
        mWrkDayFirst = 2;
        mWrkDayLast = 6;
    }
    // A start of at most 1380 leaves room for one hour before midnight.
    if (mWrkDayStart < 0 || mWrkDayStart > 1380 || mWrkDayEnd > 1440 || mWrkDayEnd - mWrkDayStart < 60) {
        W_Bug("cSRpt - working day shorter than an hour, start and end", mWrkDayStart, mWrkDayEnd);
        // The start is corrected first because the end is tested against it. 1400 to 1440 becomes
        // 1380 to 1440, and the end then passes; 540 to 560 keeps its start and gets the end 600.
        if (mWrkDayStart < 0 || mWrkDayStart > 1380) mWrkDayStart = mWrkDayStart < 0 ? Int(0) : Int(1380);
        if (mWrkDayEnd > 1440 || mWrkDayEnd - mWrkDayStart < 60) mWrkDayEnd = Int(mWrkDayStart + 60);
    }
    for (Int u = 0; u < kNumUnits; ++u) {
        // A width of 0 stays in the table, as SRpt_Sched_ColWth reads it as 1.
        if (mSchedColWth[u] < 0) {
            W_Bug("cSRpt - negative timeline column width taken as 1, unit", u);
            mSchedColWth[u] = 1;
        }
    }
}

// Sets mLowMom, the moment at which column 1 begins, by taking the start back to the beginning of
// its unit or, when non-working time is skipped, to working time. With a finish set it also
// replaces mNumSchedCols with the number of columns that reach it.
void cSRpt::SRpt_VDate_Low_Moment() {
    SRpt_VDate_Units_Domain();
    // A report without a start begins 31 days before today, and this choice is stored as its
    // start.
    if (mStartMom.isEmpty()) mStartMom = rMoment(cDateTime::DateTime_Cur_Moment().day - 31, 0);
    const bool skip = SRpt_Skips_NonWrk();
    const bool finish = !mFinishMom.isEmpty();
    Long count = mNumSchedCols;
    switch (mSchedUnits) {
    case kUnitHours: {
        mLowMom = rMoment(mStartMom.day, skip ? mWrkDayStart : Int(mStartMom.minute / 60 * 60));
        SRpt_VDate_Moment_For_WrkUnits(mLowMom);
        if (finish) {
            // The last minute of the finish day, so that its hours are included. Without skipping,
            // a low moment of 8:00 on the finish day itself gives (1439 - 480) / 60 + 1 = 16
            // columns, hours 8 to 23.
            rMoment end(mFinishMom.day, 1439);
            SRpt_VDate_Moment_For_WrkUnits(end);
            if (skip)
                count = SRpt_Calc_Work_NumSchdlCols(mLowMom, end, 1);
            else
                count =
                    Clamp32((int64_t(mFinishMom.day) - mLowMom.day) * 24 + (1439 - mLowMom.minute) / 60 + 1);
        }
        break;
    }
    case kUnitDays: {
        mLowMom = rMoment(mStartMom.day, 0);
        SRpt_VDate_Moment_For_WrkUnits(mLowMom);
        if (finish) {
            // A finish with a minute past 0 reaches into its day and is taken to the next one. The
            // end stands at minute 0 and so adds no working time of its own, which is why one is
            // added to the working-day count: Monday to Friday gives 4 + 1.
            rMoment end(mFinishMom.day + (mFinishMom.minute > 0 ? 1 : 0), 0);
            SRpt_VDate_Moment_For_WrkUnits(end);
            if (skip)
                count = SRpt_Calc_Work_NumSchdlCols(mLowMom, end, 2) + 1;
            else
                count = end.day + 1 - mLowMom.day;
        }
        break;
    }
    case kUnitWeeks: {
        const Int startDay = SRpt_WeekStartDay();
        mLowMom = rMoment(TimelineWeekStart(mStartMom.day, startDay), 0);
        // Both ends are week starts, so the difference divides evenly by 7 and a week that is
        // partly covered counts as a whole column.
        if (finish) count = (TimelineWeekStart(mFinishMom.day, startDay) - mLowMom.day) / 7 + 1;
        break;
    }
    case kUnitMonths: {
        const int64_t index = MonthIndex(mStartMom.day);
        mLowMom = rMoment(DayOfMonthIndex(index), 0);
        // Counts calendar months touched, whatever the days: 31 January to 1 March gives 3.
        if (finish) count = Clamp32(MonthIndex(mFinishMom.day) - index + 1);
        break;
    }
    case kUnitQuarters: {
        mLowMom = rMoment(QuarterStart(1, mStartMom.day), 0);
        if (finish)
            count = Clamp32((MonthIndex(QuarterStart(1, mFinishMom.day)) - MonthIndex(mLowMom.day)) / 3 + 1);
        break;
    }
    // Years: the domain check at the top leaves no other unit for this branch.
    default: {
        const int64_t index = MonthIndex(mStartMom.day);
        const int64_t january = index - ((index % 12) + 12) % 12;
        mLowMom = rMoment(DayOfMonthIndex(january), 0);
        if (finish) count = Clamp32(FloorDiv(MonthIndex(mFinishMom.day), 12) - FloorDiv(january, 12) + 1);
        break;
    }
    }
    if (finish) mNumSchedCols = count;
    // The count doubles as the number of the last column in SRpt_Unit_NumCols, so it has to be at
    // least 1, also when the finish lies before the start.
    if (mNumSchedCols < 1) {
        W_Bug("cSRpt - timeline column count below 1 taken as 1", mNumSchedCols);
        mNumSchedCols = 1;
    }
}

// Derives the values the working-time mapping divides by and counts from. It needs a current
// mLowMom and has to run again when the working days, the working hours or the low moment change.
void cSRpt::SRpt_VDate_WrkUnits() {
    SRpt_VDate_Units_Domain();
    mWrkDaysPerWeek = Int(mWrkDayLast + 1 - mWrkDayFirst);
    if (!mLowMom.isEmpty()) {
        const Int w = cDateTime::DateTime_WeekDay_From_DayNum(mLowMom.day);
        // Days from the first working weekday to the low day: a Wednesday (4) in a week from
        // Monday (2) gives 2.
        mLowDayOffset = Int((w - mWrkDayFirst + 7) % 7);
    }
    // Mode 1 counts clock hours touched, so a day from 8:30 to 17:00 has 9 hour columns, 8 to 16,
    // although it holds 8.5 hours.
    mWrkHoursPerDay = Int(SRpt_NumWrkMins_In_DayOfWeek(mWrkDayFirst, 0, 1440, 1) / 60);
    if (mWrkHoursPerDay < 1) mWrkHoursPerDay = 1;
    // Hour columns begin at the working day's start, so the low moment's hour is counted from
    // there (a start off the full hour would otherwise shift every column by one).
    mLowHourOffset = mLowMom.isEmpty() ? Int(0) : Int(FloorDiv(Long(mLowMom.minute) - mWrkDayStart, 60));
}

// Cuts from..to down to the working day and measures the rest by mode: 2 gives a full 1440 as soon
// as one working minute is left, 1 widens to whole clock hours, and other modes give exact
// minutes. A non-working weekday gives 0.
Int cSRpt::SRpt_NumWrkMins_In_DayOfWeek(Int weekday, Int from, Int to, Int mode) const {
    if (weekday < mWrkDayFirst || weekday > mWrkDayLast) return 0;
    const Int s = from > mWrkDayStart ? from : mWrkDayStart;
    const Int e = to < mWrkDayEnd ? to : mWrkDayEnd;
    if (e - s < 1) return 0;
    if (mode == 2) return 1440;
    if (mode == 1) return Int((e + 59) / 60 * 60 - s / 60 * 60);
    return Int(e - s);
}

// Adds the part of the first day, the part of the last day and the days between. A b on an earlier
// day than a gives 0, not a negative count.
Long cSRpt::SRpt_Calc_Work_NumSchdlCols(rMoment a, rMoment b, Int mode) const {
    if (a.isEmpty() || b.isEmpty()) return 0;
    int64_t total = 0;
    const Int wa = cDateTime::DateTime_WeekDay_From_DayNum(a.day);
    if (a.day == b.day) {
        total = SRpt_NumWrkMins_In_DayOfWeek(wa, a.minute, b.minute, mode);
    } else if (a.day < b.day) {
        total = SRpt_NumWrkMins_In_DayOfWeek(wa, a.minute, 1440, mode);
        total +=
            SRpt_NumWrkMins_In_DayOfWeek(cDateTime::DateTime_WeekDay_From_DayNum(b.day), 0, b.minute, mode);
        const int64_t between = int64_t(b.day) - a.day - 1;
        if (between > 0) {
            int64_t week = 0;
            for (Int w = 1; w <= 7; ++w) week += SRpt_NumWrkMins_In_DayOfWeek(w, 0, 1440, mode);
            // Whole weeks are multiplied and at most six leftover days walked, so long periods
            // cost no more than short ones. 19 days between are 2 weeks and 5 days.
            total += week * (between / 7);
            // The leftover days start on the weekday after a; whole weeks do not shift it.
            Int w = Int(wa % 7 + 1);
            for (int64_t i = 0; i < between % 7; ++i, w = Int(w % 7 + 1))
                total += SRpt_NumWrkMins_In_DayOfWeek(w, 0, 1440, mode);
        }
    }
    if (mode == 2) return Clamp32(total / 1440);
    if (mode == 1) return Clamp32(total / 60);
    return Clamp32(total);
}

// Moves m forward, never back, to the next working time. For day columns only the weekday matters,
// and a moment already on a working day keeps its minute.
void cSRpt::SRpt_VDate_Moment_For_WrkUnits(rMoment& m) const {
    if (m.isEmpty() || !SRpt_Skips_NonWrk()) return;
    // Two passes at most: a minute past the day's end moves to the next day, which may fall on
    // the weekend.
    for (int pass = 0; pass < 3; ++pass) {
        const Int w = cDateTime::DateTime_WeekDay_From_DayNum(m.day);
        if (w < mWrkDayFirst) {
            m = rMoment(m.day + (mWrkDayFirst - w), 0);
        } else if (w > mWrkDayLast) {
            // Adds the days to the end of the week and then to the first working weekday: Saturday
            // (7) with Monday (2) first moves 7 - 7 + 2 = 2 days.
            m = rMoment(m.day + (7 - w + mWrkDayFirst), 0);
        }
        if (mSchedUnits != kUnitHours) return;
        if (m.minute < mWrkDayStart) {
            m.minute = mWrkDayStart;
            return;
        }
        // The end of the day is exclusive. With a day from 480 to 1020, Friday at 1020 becomes
        // Saturday 0, the next pass makes it Monday 0, and the start test lifts it to Monday 480.
        if (m.minute < mWrkDayEnd) return;
        m = rMoment(m.day + 1, 0);
    }
}

// ---- Columns and moments ----

rMoment cSRpt::SRpt_Moment_From_ColNum(Long n) const {
    // Nil while mSchedColPos is below 1 or the low moment is unset; SRpt_ColNum_From_Moment
    // refuses under the same conditions.
    if (mSchedColPos < 1 || mLowMom.isEmpty()) return cDateTime::NilMoment;
    if (SRpt_Skips_NonWrk())
        return mSchedUnits == kUnitDays ? SRpt_WorkDay_From_Column(n) : SRpt_WorkMoment_From_Column(n);
    const int64_t k = IndexFromColumn(n);
    switch (mSchedUnits) {
    case kUnitHours:
        return FromMinutes(Minutes(mLowMom) + k * 60);
    case kUnitDays:
        return FromMinutes(Minutes(mLowMom) + k * 1440);
    case kUnitWeeks:
        return FromMinutes(Minutes(mLowMom) + k * 10080);
    case kUnitMonths:
        // Months, quarters and years step by month index and not by a fixed number of minutes,
        // since their lengths differ.
        return rMoment(DayOfMonthIndex(MonthIndex(mLowMom.day) + k), 0);
    case kUnitQuarters:
        return rMoment(DayOfMonthIndex(MonthIndex(mLowMom.day) + 3 * k), 0);
    case kUnitYears:
        return rMoment(DayOfMonthIndex(MonthIndex(mLowMom.day) + 12 * k), 0);
    default:
        return mLowMom;
    }
}

// Inverse of SRpt_Moment_From_ColNum. *minutes receives how far m lies past the start of its
// column, so that a caller can place it inside the column; it is 0 when the result is Nil.
Long cSRpt::SRpt_ColNum_From_Moment(rMoment m, Long* minutes) const {
    if (minutes) *minutes = 0;
    if (mSchedColPos < 1 || m.isEmpty() || mLowMom.isEmpty()) return NilL;
    Long scratch = 0;
    Long* mins = minutes ? minutes : &scratch;
    if (SRpt_Skips_NonWrk())
        return mSchedUnits == kUnitDays ? SRpt_Column_From_WorkDay(mLowMom, m, mins)
                                        : SRpt_Column_From_WorkMoment(mLowMom, m, mins);
    int64_t d = 0, r = 0, h = 0;
    switch (mSchedUnits) {
    case kUnitHours:
        DaysMinutes(m, mLowMom, &d, &r);
        // 30 minutes before the low moment arrive as d = -1 and r = 1410, so h = -24 + 23 = -1
        // with 30 minutes into that hour: column -1.
        h = d * 24 + r / 60;
        *mins = Long(r % 60);
        break;
    case kUnitDays:
        DaysMinutes(m, mLowMom, &d, &r);
        h = d;
        *mins = Long(r);
        break;
    case kUnitWeeks: {
        DaysMinutes(m, mLowMom, &d, &r);
        // Whole weeks before the low moment count downward: a day before it lies in week -1.
        h = FloorDiv(d, 7);
        *mins = Long(r + (d - 7 * h) * 1440);
        break;
    }
    case kUnitMonths: {
        Int day = 1;
        cDateTime::DateTime_Date_From_DayNum(m.day, nullptr, &day, nullptr);
        h = MonthIndex(m.day) - MonthIndex(mLowMom.day);
        *mins = Long(int64_t(day - 1) * 1440 + m.minute);
        break;
    }
    case kUnitQuarters: {
        const int64_t mi = MonthIndex(m.day), li = MonthIndex(mLowMom.day);
        // January's index is a multiple of 12, so dividing by 3 numbers calendar quarters. May
        // 2024 gives 24292 / 3 = 8097 and January 8096, one quarter apart.
        h = FloorDiv(mi, 3) - FloorDiv(li, 3);
        *mins = Long((int64_t(m.day) - QuarterStart(1, m.day)) * 1440 + m.minute);
        break;
    }
    case kUnitYears: {
        const int64_t mi = MonthIndex(m.day), li = MonthIndex(mLowMom.day);
        h = FloorDiv(mi, 12) - FloorDiv(li, 12);
        *mins = Long((int64_t(m.day) - DayOfMonthIndex(mi - ((mi % 12) + 12) % 12)) * 1440 + m.minute);
        break;
    }
    default:
        return 1;
    }
    // The index is limited to MaxL - 1 because ColumnFromIndex still adds 1 to it.
    return ColumnFromIndex(h > MaxL - 1 ? MaxL - 1 : (h < -MaxL ? -MaxL : h));
}

// Length of the column that holds m. NilI stands for the report's current unit. An empty m is
// accepted for hours, days and weeks, whose length is fixed, and gives 0 from months on, where the
// date decides: February 2024 has 29 * 1440 = 41760 minutes.
Long cSRpt::SRpt_Mins_In_ColMom(rMoment m, Int unit, Int fiscalMonth) const {
    if (unit == NilI) unit = mSchedUnits;
    if (m.isEmpty() && unit >= kUnitMonths) return 0;
    switch (unit) {
    case kUnitHours:
        return 60;
    case kUnitDays:
        return 1440;
    case kUnitWeeks:
        return 10080;
    case kUnitMonths:
        return Long(cDateTime::DateTime_DayNum_Num_Days_In_Month(m.day)) * 1440;
    case kUnitQuarters:
        return Long(cDateTime::DateTime_DayNum_Num_Days_In_Quarter(1, m.day)) * 1440;
    case kUnitYears:
        return Long(cDateTime::DateTime_DayNum_Num_Days_In_Year(m.day)) * 1440;
    case kUnitFiscalQuarters:
        return Long(cDateTime::DateTime_DayNum_Num_Days_In_Quarter(ValidMonth(fiscalMonth), m.day)) * 1440;
    case kUnitFiscalYears:
        return Long(cDateTime::DateTime_DayNum_Num_Days_In_FiscalYear(
                   FiscalYearStart(ValidMonth(fiscalMonth), m.day))) *
               1440;
    default:
        return 0;
    }
}

namespace {
// Column numbers skip 0: the 0-based index of a column.
int64_t ColumnIndex(Long col) { return col >= 1 ? int64_t(col) - 1 : int64_t(col); }
}  // namespace

Int cSRpt::SRpt_xCoord_From_Moment(Long first, rMoment m) const {
    if (m.isEmpty() || mSchedColPos < 1) return NilI;
    Long minutes = 0;
    const Long c = SRpt_ColNum_From_Moment(m, &minutes);
    if (c == NilL) return NilI;
    const int64_t w = SRpt_Sched_ColWth();
    // Counted in column indexes on both sides, so that a first column before 1 starts at 0 too.
    int64_t x = w * (ColumnIndex(c) - ColumnIndex(first));
    // The part of a column is scaled to its width and rounded to the nearest pixel, an exact half
    // staying down. At 6:00 in a day column 20 wide, 360 * 20 / 1440 adds 5.
    if (minutes != 0) {
        const int64_t per = SRpt_Mins_In_ColMom(m);
        if (per > 0) {
            const int64_t num = int64_t(minutes < 0 ? -int64_t(minutes) : minutes) * w;
            int64_t part = num / per;
            if ((num % per) * 2 > per) ++part;
            x += minutes < 0 ? -part : part;
        }
    }
    // A coordinate that would meet or pass the Nil marker is reported as Nil, and one too far
    // right stops at MaxI.
    if (x <= NilI) return NilI;
    return x > MaxI ? MaxI : Int(x);
}

// Counted from the left edge of column `first` with floor division, so that x below 0 lies in
// the columns before `first` whichever column that is.
Long cSRpt::SRpt_ColNum_From_xCoord(Long first, Long x) const {
    if (mSchedColPos < 1) return NilL;
    const int64_t w = SRpt_Sched_ColWth();
    // With first = 1, x = -1 floors to index -1 and so to column -1. Truncation would place it in
    // column 1.
    return ColumnFromIndex(FloorDiv(x, w) + ColumnIndex(first));
}

rMoment cSRpt::SRpt_Moment_From_xCoord(Long first, Long x) const {
    // NilI is what SRpt_xCoord_From_Moment returns for a moment without a position, so it is
    // turned back into an empty moment.
    if (x == NilI || mSchedColPos < 1) return cDateTime::NilMoment;
    const int64_t w = SRpt_Sched_ColWth();
    const int64_t index = FloorDiv(x, w) + ColumnIndex(first);
    const rMoment start = SRpt_Moment_From_ColNum(ColumnFromIndex(index));
    if (start.isEmpty()) return start;
    // Pixels into the column, 0 to w - 1, since the index was floored.
    const int64_t dx = x - w * (index - ColumnIndex(first));
    if (dx == 0) return start;
    // Whole minutes, rounded down. In a day column 7 wide, 3 pixels give 1440 * 3 / 7 = 617
    // minutes, and the rounding in SRpt_xCoord_From_Moment brings 617 back to 3.
    const int64_t minutes = int64_t(SRpt_Mins_In_ColMom(start)) * dx / w;
    return FromMinutes(Minutes(start) + minutes);
}

// ---- Other units ----

void cSRpt::SRpt_Round_Moment(Int unit, rMoment* m, bool nearest, Int fiscalMonth, Int* periodOut) const {
    // An empty moment stays as it is, and an unknown unit changes nothing. nearest takes effect
    // for hours, days and weeks; months and longer units go back to their start regardless.
    if (!m || m->isEmpty()) return;
    switch (unit) {
    case kUnitHours: {
        int64_t t = Minutes(*m);
        // Rounds up from minute 31, so exactly half an hour goes down. Days (721) and weeks (5041)
        // treat their halves of 720 and 5040 minutes the same way.
        if (nearest && ((t % 60) + 60) % 60 >= 31) t += 60;
        *m = FromMinutes(FloorDiv(t, 60) * 60);
        break;
    }
    case kUnitDays:
        *m = rMoment(m->day + (nearest && m->minute >= 721 ? 1 : 0), 0);
        break;
    case kUnitWeeks: {
        const Long start = TimelineWeekStart(m->day, SRpt_WeekStartDay());
        const int64_t into = Minutes(*m) - int64_t(start) * 1440;
        *m = rMoment(start + (nearest && into >= 5041 ? 7 : 0), 0);
        break;
    }
    case kUnitMonths:
        *m = rMoment(DayOfMonthIndex(MonthIndex(m->day)), 0);
        break;
    case kUnitQuarters:
        *m = rMoment(QuarterStart(1, m->day), 0);
        break;
    case kUnitYears: {
        const int64_t index = MonthIndex(m->day);
        *m = rMoment(DayOfMonthIndex(index - ((index % 12) + 12) % 12), 0);
        break;
    }
    case kUnitFiscalQuarters: {
        const Int fm = ValidMonth(fiscalMonth);
        if (periodOut) *periodOut = cDateTime::DateTime_Quarter_From_DayNum(fm, m->day);
        *m = rMoment(QuarterStart(fm, m->day), 0);
        break;
    }
    case kUnitFiscalYears: {
        const Long start = FiscalYearStart(ValidMonth(fiscalMonth), m->day);
        if (periodOut) *periodOut = Int(cDateTime::DateTime_Year_From_DayNum(start) + 1);
        *m = rMoment(start, 0);
        break;
    }
    default:
        break;
    }
}

// Like SRpt_ColNum_From_Moment, but for a unit that need not be the report's own, such as a month
// number above day columns. Unit 1 is the one that contains the low moment.
Long cSRpt::SRpt_UnitNum_From_Unit_Mom(Int unit, rMoment m, bool nearest, Int fiscalMonth) const {
    if (mSchedColPos < 1 || m.isEmpty() || mLowMom.isEmpty()) return NilL;
    if (unit < kUnitHours || unit > kUnitMinutes) return 1;
    rMoment low = mLowMom;
    // The low moment starts a column of the report's unit, not necessarily of this one. Without
    // going back to the unit's start, months over a timeline from 15 January would be counted from
    // the 15th.
    if (unit != mSchedUnits) SRpt_Round_Moment(unit, &low, false, fiscalMonth);
    if (nearest) SRpt_Round_Moment(unit, &m, true, fiscalMonth);
    // Day numbers leave out non-working days whenever the report skips them, while hour numbers do
    // so only if its own columns are hours. Coarser units fall through to calendar counting.
    if (SRpt_Skips_NonWrk()) {
        Long minutes = 0;
        if (unit == kUnitDays) return SRpt_Column_From_WorkDay(low, m, &minutes);
        if (unit == kUnitHours && mSchedUnits == kUnitHours)
            return SRpt_Column_From_WorkMoment(low, m, &minutes);
    }
    int64_t d = 0, r = 0, h = 0;
    DaysMinutes(m, low, &d, &r);
    const int64_t months = MonthIndex(m.day) - MonthIndex(low.day);
    switch (unit) {
    case kUnitHours:
        h = d * 24 + r / 60;
        break;
    case kUnitDays:
        h = d;
        break;
    case kUnitWeeks:
        h = FloorDiv(d, 7);
        break;
    case kUnitMonths:
        h = months;
        break;
    case kUnitQuarters:
        h = FloorDiv(MonthIndex(m.day), 3) - FloorDiv(MonthIndex(low.day), 3);
        break;
    case kUnitYears:
        h = FloorDiv(MonthIndex(m.day), 12) - FloorDiv(MonthIndex(low.day), 12);
        break;
    case kUnitFiscalQuarters:
        // low already stands at a fiscal quarter start, so whole groups of three months from there
        // are fiscal quarters: from February, April is 2 / 3 = 0 and May 3 / 3 = 1.
        h = FloorDiv(months, 3);
        break;
    case kUnitFiscalYears:
        h = FloorDiv(months, 12);
        break;
    default:
        h = d * 1440 + r;
        break;
    }
    return ColumnFromIndex(h > MaxL - 1 ? MaxL - 1 : (h < -MaxL ? -MaxL : h));
}

rMoment cSRpt::SRpt_Moment_From_Unit_UnitNum(Int unit, Long n, Int fiscalMonth) const {
    if (mSchedColPos < 1 || mLowMom.isEmpty()) return cDateTime::NilMoment;
    if (SRpt_Skips_NonWrk()) {
        if (unit == kUnitDays) return SRpt_WorkDay_From_Column(n);
        if (unit == kUnitHours && mSchedUnits == kUnitHours) return SRpt_WorkMoment_From_Column(n);
    }
    rMoment low = mLowMom;
    // The same rounding as in SRpt_UnitNum_From_Unit_Mom. The two must agree, or unit 1 would
    // begin at different moments in each direction.
    if (unit != mSchedUnits) SRpt_Round_Moment(unit, &low, false, fiscalMonth);
    const int64_t k = IndexFromColumn(n);
    switch (unit) {
    case kUnitHours:
        return FromMinutes(Minutes(low) + k * 60);
    case kUnitDays:
        return FromMinutes(Minutes(low) + k * 1440);
    case kUnitWeeks:
        return FromMinutes(Minutes(low) + k * 10080);
    case kUnitMonths:
        return rMoment(DayOfMonthIndex(MonthIndex(low.day) + k), 0);
    case kUnitQuarters: {
        const rMoment result(DayOfMonthIndex(MonthIndex(low.day) + 3 * k), 0);
        W_Bug("cSRpt::SRpt_Moment_From_Unit_UnitNum - quarter from low day, to day", low.day, result.day);
        return result;
    }
    case kUnitYears:
        return rMoment(DayOfMonthIndex(MonthIndex(low.day) + 12 * k), 0);
    case kUnitFiscalQuarters:
        return rMoment(DayOfMonthIndex(MonthIndex(low.day) + 3 * k), 0);
    case kUnitFiscalYears:
        return rMoment(DayOfMonthIndex(MonthIndex(low.day) + 12 * k), 0);
    case kUnitMinutes:
        return FromMinutes(Minutes(low) + k);
    default:
        return low;
    }
}

Long cSRpt::SRpt_Unit_NumCols(Int unit, Int fiscalMonth) const {
    const rMoment start = SRpt_Moment_From_ColNum(mNumSchedCols);
    if (start.isEmpty()) return NilL;
    // The last minute inside the last column, not the start of the next one. For 31 day columns
    // from 1 January this is 31 January 23:59, which gives one month; a minute later would give
    // two.
    const rMoment last = FromMinutes(Minutes(start) + SRpt_Mins_In_ColMom(start) - 1);
    return SRpt_UnitNum_From_Unit_Mom(unit, last, false, fiscalMonth);
}

void cSRpt::SRpt_Get_Unit_Column_TimePer_Bounds(Int unit, Long n, rMoment* start, rMoment* end,
                                                Int fiscalMonth) const {
    const rMoment s = SRpt_Moment_From_Unit_UnitNum(unit, n, fiscalMonth);
    if (start) *start = s;
    // The end is exclusive, the first minute after the unit. An empty start gives an empty end.
    if (end) *end = s.isEmpty() ? s : FromMinutes(Minutes(s) + SRpt_Mins_In_ColMom(s, unit, fiscalMonth));
}

void cSRpt::SRpt_Add_Duration(Double units, rMoment& m) const {
    if (mSchedUnits < 1 || mSchedUnits > 8 || m.isEmpty()) return;
    const Double minutes = std::trunc(units * Double(TimelineUnit_Minutes(mSchedUnits)));
    // Written as a negated comparison so that NaN is refused too; NaN or a huge value must not
    // reach the conversion to int64_t.
    if (!(std::fabs(minutes) < 4.0e12)) return;
    m = FromMinutes(Minutes(m) + int64_t(minutes));
}

// MaxL means that no day is skipped. A day that is itself non-working is returned unchanged.
Long cSRpt::SRpt_Next_NonWrk_DayNum(Long day) const {
    if (!SRpt_Skips_NonWrk()) return MaxL;
    const Int w = cDateTime::DateTime_WeekDay_From_DayNum(day);
    // Goes back to the week's first working day and on past its last: a Wednesday (4) numbered 100
    // in a Monday to Friday week gives 100 - 4 + 2 + 5 = 103, the Saturday.
    if (w >= mWrkDayFirst && w <= mWrkDayLast) return day - w + mWrkDayFirst + mWrkDaysPerWeek;
    return day;
}

// ---- Working-time columns ----

rMoment cSRpt::SRpt_WorkDay_From_Column(Long n) const {
    if (mLowMom.isEmpty()) return cDateTime::NilMoment;
    const int64_t c = mWrkDaysPerWeek >= 1 ? mWrkDaysPerWeek : 1;
    // Working days counted from the first working day of the low week. With a Wednesday as low day
    // (offset 2) and five-day weeks, column 4 gives x = 3 + 2 = 5, so q = 1 and r = 0: five days
    // on, the next Monday.
    const int64_t x = IndexFromColumn(n) + mLowDayOffset;
    const int64_t q = x / c, r = x % c;
    int64_t day = int64_t(mLowMom.day) - mLowDayOffset + 7 * q + r;
    // Division truncates toward zero, so r is negative before the low week and the non-working
    // days have to be stepped over. In the same example column -3 gives r = -1, and the day is -2
    // - 1 + 5 - 7 = 5 days before the low day, a Friday.
    if (r < 0) day += c - 7;
    return rMoment(Clamp32(day), 0);
}

Long cSRpt::SRpt_Column_From_WorkDay(rMoment low, rMoment m, Long* minutes) const {
    int64_t d = 0, r = 0;
    DaysMinutes(m, low, &d, &r);
    Long scratch = 0;
    Long* mins = minutes ? minutes : &scratch;
    *mins = Long(r);
    const int64_t c = mWrkDaysPerWeek >= 1 ? mWrkDaysPerWeek : 1;
    // Calendar days from the first working day of the low week, the same origin
    // SRpt_WorkDay_From_Column uses.
    const int64_t x = d + mLowDayOffset;
    int64_t w = 0, s = 0;
    if (x >= 0) {
        w = x / 7;
        s = x - 7 * w;
        // A non-working day takes the next working day's column with no minutes into it. From a
        // Wednesday low day, Saturday has d = 3 and x = 5, so w = 1 and the column is 4, the
        // Monday.
        if (s >= c) {
            *mins = 0;
            ++w;
            s = 0;
        }
    } else {
        // Before the low week, shifting by the non-working days makes those just ahead of it
        // collapse to 0, the week's first column. With five-day weeks Sunday (x = -1) and Saturday
        // (-2) give t = 0, while Friday (-3) gives -1.
        const int64_t t = x + 7 - c < 0 ? x + 7 - c : 0;
        w = t / 7;
        s = t - 7 * w;
        if (s == 0) *mins = 0;
        // Non-working days of earlier weeks, moved forward to the first working day that follows
        // them.
        if (s < -c) {
            *mins = 0;
            --w;
            s = 0;
        }
    }
    const int64_t h = c * w + s - mLowDayOffset;
    return ColumnFromIndex(h > MaxL - 1 ? MaxL - 1 : (h < -MaxL ? -MaxL : h));
}

rMoment cSRpt::SRpt_WorkMoment_From_Column(Long n) const {
    if (mLowMom.isEmpty()) return cDateTime::NilMoment;
    const int64_t p = mWrkHoursPerDay >= 1 ? mWrkHoursPerDay : 1;
    // Hours counted from the low day's first working hour, whole working days by floor division.
    const int64_t v = int64_t(mLowHourOffset) + IndexFromColumn(n);
    // Floor division keeps h within 0 to p - 1 for columns before the low moment too. With 9 hours
    // a day and no low offset, column 10 has index 9, so q = 1 and h = 0: the first hour of the
    // next working day.
    const int64_t q = FloorDiv(v, p), h = v - q * p;
    const rMoment day = SRpt_WorkDay_From_Column(ColumnFromIndex(q));
    return rMoment(day.day, Int(h * 60 + mWrkDayStart));
}

Long cSRpt::SRpt_Column_From_WorkMoment(rMoment low, rMoment m, Long* minutes) const {
    Long scratch = 0;
    Long* mins = minutes ? minutes : &scratch;
    const int64_t p = mWrkHoursPerDay >= 1 ? mWrkHoursPerDay : 1;
    // Gives the day's column and, in *mins, the minutes past the low moment's time of day, not
    // past midnight.
    const Long dayColumn = SRpt_Column_From_WorkDay(low, m, mins);
    int64_t total = IndexFromColumn(dayColumn) * p;
    // Minutes since the start of the working day. With a low moment of 8:00 and a day from 8:00 to
    // 17:00, Tuesday 6:00 still counts as 1320 minutes into Monday; that is past the end, so it
    // lands on Tuesday's first hour.
    const int64_t t = int64_t(mLowHourOffset) * 60 + *mins;
    if (t + mWrkDayStart >= mWrkDayEnd) {
        total += p;
        *mins = 0;
    } else if (t < 0) {
        *mins = 0;
    } else {
        total += t / 60;
        *mins = Long(t % 60);
    }
    // Clamped one below MaxL, for the same reason as in SRpt_ColNum_From_Moment.
    return ColumnFromIndex(total > MaxL - 1 ? MaxL - 1 : (total < -MaxL ? -MaxL : total));
}
