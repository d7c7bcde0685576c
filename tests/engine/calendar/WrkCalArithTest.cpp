/*
 * Checks the date arithmetic of work calendars: snapping to working time, finishes and starts from
 * amounts of work, and working time between two moments. The first tests use fixed dates worked
 * out by hand on the fixture's calendars. The later ones build random calendars, up to three
 * levels deep, and compare the results with the Ref functions, which step through the dates one at
 * a time. Several of them then repeat the same calls within a WrkCalChainScope, where the answers
 * may come from a day index. The expected values have to be collected before the scope opens,
 * because it changes how the same calls find their results.
 */
#include <algorithm>
#include <random>
#include <vector>

#include "core/log/W_Bug.h"
#include "engine/CalendarFixture.h"
#include "engine/calendar/WrkCalChainScope.h"
#include "engine/calendar/detail/WrkCalChain.h"
#include "engine/units/UnitsManager.h"

namespace {

constexpr Long kWorkMinutes = UnitsManager::kWorkMinutes;

// The finish, start and working time of a case walked again, against what it found before.
template <class Case>
void CalendarTest_ExpectWalks(const cWrkCal& top, const Case& c) {
    // out goes into the start walk still holding the finish. A start walk that fails must
    // therefore overwrite it, or it would not match c.start, which was empty when the first walk
    // ran. The moments are compared even where both walks return false.
    rMoment out;
    EXPECT_EQ(top.finishFromStart(c.from, c.amount, out), c.finished);
    EXPECT_EQ(out, c.finish);
    EXPECT_EQ(top.startFromFinish(c.from, c.amount, out), c.started);
    EXPECT_EQ(out, c.start);
    EXPECT_EQ(top.workMinutesBetween(c.from, c.to), c.between);
    EXPECT_EQ(top.workMinutesBetween(c.to, c.from), -c.between);
}

}  // namespace

TEST_F(CalendarTest, SnapsToWorkingTime) {
    // Both ends of a shift count as working time, so 12:00 stays put in both directions although
    // the break begins there. A date's end may be written as minute 1440 of that date. Forward
    // from there leads to the next working date, backward to the last shift of the same one.
    struct Case {
        const char* name;
        rMoment in, forward, backward;
    } cases[] = {
        {"lunch break", At(kMonday, 12, 30), At(kMonday, 13), At(kMonday, 12)},
        {"end of a shift stays", At(kMonday, 12), At(kMonday, 12), At(kMonday, 12)},
        {"inside a shift stays", At(kMonday, 9, 15), At(kMonday, 9, 15), At(kMonday, 9, 15)},
        {"Friday evening", At(kFriday, 18), At(kNextMonday, 8), At(kFriday, 17)},
        {"end of Monday", rMoment(kMonday, 1440), At(kTuesday, 8), At(kMonday, 17)},
        {"before Monday's work", At(kMonday, 7), At(kMonday, 8), At(kFriday - 7, 17)},
        {"Sunday", At(kMonday - 1, 10), At(kMonday, 8), At(kFriday - 7, 17)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Snapping changes the moment in place, so each direction gets its own copy of the input.
        rMoment f = c.in, b = c.in;
        standard().snapDateForward(f);
        standard().snapDateBackward(b);
        EXPECT_EQ(f, c.forward);
        EXPECT_EQ(b, c.backward);
    }
}

TEST_F(CalendarTest, SnappingBackIntoADayEndingAtMidnightKeepsItsLastMinute) {
    cWrkCal& late = added(&cWrkCal::initStandard);
    // Monday now runs 8:00 to 12:00 and 20:00 to 24:00. Back from Tuesday 5:00 the nearest working
    // moment is Monday's end, which must come out as minute 1440 of Monday and not as 0:00 on
    // Tuesday, a moment outside Tuesday's shifts.
    late.setStandardDay(2, Day({{480, 720}, {1200, 1440}}));
    rMoment m = At(kTuesday, 5);
    late.snapDateBackward(m);
    EXPECT_EQ(m, rMoment(kMonday, 1440));
    // The same on the 24-hour calendar from a Sunday morning with the Saturday working.
    m = At(kMonday - 1, 0);
    // Sunday 0:00 is the start of Sunday's own shift, so it is working time already and must not
    // be rewritten as minute 1440 of Saturday.
    allDay().snapDateBackward(m);
    EXPECT_EQ(m, At(kMonday - 1, 0));
}

TEST_F(CalendarTest, FinishAndStartFromWorkAmounts) {
    // Where a result falls on a gap, a finish takes the earlier edge and a start the later one:
    // 240 minutes from Monday 8:00 finish at 12:00, and 240 back from 17:00 start at 13:00. Friday
    // 16:00 plus 120 uses 60 minutes up to 17:00 and 60 from Monday 8:00, which gives 9:00. On the
    // night shift Monday 23:00 plus 120 uses the hour to midnight and then one hour of Tuesday.
    struct Case {
        const char* name;
        int calendar;
        rMoment from;
        Double minutes;
        bool forward;
        rMoment expected;
    } cases[] = {
        {"half a day ends at noon, not 13:00", 1, At(kMonday, 8), 240, true, At(kMonday, 12)},
        {"a day ends Friday 17:00, not Monday", 1, At(kFriday, 8), 480, true, At(kFriday, 17)},
        {"over the weekend", 1, At(kFriday, 16), 120, true, At(kNextMonday, 9)},
        {"a week", 1, At(kMonday, 8), 2400, true, At(kFriday, 17)},
        {"from inside a shift", 1, At(kMonday, 10), 60, true, At(kMonday, 11)},
        {"from a non-working moment", 1, At(kMonday, 6), 30, true, At(kMonday, 8, 30)},
        {"back from 13:00 starts at 8:00", 1, At(kMonday, 13), 240, false, At(kMonday, 8)},
        {"back over midnight", 1, At(kTuesday, 8), 60, false, At(kMonday, 16)},
        {"back over the weekend", 1, At(kNextMonday, 9), 120, false, At(kFriday, 16)},
        {"start on a boundary takes the later shift", 1, At(kMonday, 17), 240, false, At(kMonday, 13)},
        {"24 hours: a full day ends at 24:00", 2, At(kMonday, 0), 1440, true, rMoment(kMonday, 1440)},
        {"24 hours: back over midnight", 2, At(kTuesday, 0), 60, false, At(kMonday, 23)},
        {"night shift: Monday's hour and Tuesday's early shift", 3, At(kMonday, 23), 120, true,
         At(kTuesday, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cWrkCal& cal = *doc.getWorkCalendarFromId(c.calendar);
        rMoment out;
        if (c.forward)
            cal.calculateFinishDate(c.from, c.minutes, out, kWorkMinutes);
        else
            cal.calculateStartDate(c.from, c.minutes, out, kWorkMinutes);
        EXPECT_EQ(out, c.expected);
        // The opposite direction with a negative amount gives the same moment.
        rMoment mirrored;
        // The sign turns the direction round, but the choice of edge stays with the direction
        // walked: a start with -240 from 8:00 gives 12:00, just as the finish with 240 does.
        if (c.forward)
            cal.calculateStartDate(c.from, -c.minutes, mirrored, kWorkMinutes);
        else
            cal.calculateFinishDate(c.from, -c.minutes, mirrored, kWorkMinutes);
        EXPECT_EQ(mirrored, c.expected);
    }
}

TEST_F(CalendarTest, AmountsInDocumentUnits) {
    rMoment out;
    standard().calculateFinishDate(At(kMonday, 8), 1, out, UnitsManager::kWorkDays);
    EXPECT_EQ(out, At(kMonday, 17));
    standard().calculateFinishDate(At(kMonday, 8), 1, out, UnitsManager::kWorkWeeks);
    EXPECT_EQ(out, At(kFriday, 17));
    // Days are turned into minutes with the document's hours per day, not with the calendar's own
    // day. At 4 hours one day is 240 minutes, so it ends at noon, though this calendar works 480
    // minutes on Monday.
    doc.setHoursPerDay(4);
    standard().calculateFinishDate(At(kMonday, 8), 1, out, UnitsManager::kWorkDays);
    EXPECT_EQ(out, At(kMonday, 12));
    // Zero and nil amounts leave the moment; an empty start gives the empty moment.
    standard().calculateFinishDate(At(kMonday, 6), 0, out, kWorkMinutes);
    EXPECT_EQ(out, At(kMonday, 6));
    standard().calculateFinishDate(At(kMonday, 6), NilD, out, kWorkMinutes);
    EXPECT_EQ(out, At(kMonday, 6));
    standard().calculateFinishDate(rMoment(), 60, out, kWorkMinutes);
    EXPECT_TRUE(out.isEmpty());
}

TEST_F(CalendarTest, LongAmountsAreExactAndOverlongOnesRefused) {
    // Fifty years on the standard calendar: 2400 minutes a week.
    const int64_t weeks = 52 * 50;
    rMoment out;
    standard().calculateFinishDate(At(kMonday, 8), Double(weeks * 2400), out, kWorkMinutes);
    EXPECT_EQ(out, At(Long(kFriday + 7 * (weeks - 1)), 17));
    EXPECT_EQ(standard().workMinutesBetween(At(kMonday, 8), out), weeks * 2400);

    cBugCapture log;
    // A year of elapsed minutes is 365 * 1440 = 525600, and 101 of them exceed the longest amount
    // allowed. out still holds the finish from above, so the empty result shows that a refusal
    // clears it. Each refusal writes one log line.
    standard().calculateFinishDate(At(kMonday, 8), 101.0 * 525600, out, kWorkMinutes);
    EXPECT_TRUE(out.isEmpty());
    standard().calculateStartDate(At(kMonday, 8), 200, out, UnitsManager::kElapsedYears);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(log.count("refused"), 2u);
}

TEST_F(CalendarTest, CalendarsWithoutWorkingTimeEndTheirWalks) {
    cWrkCal& none = added(&cWrkCal::initStandard);
    for (Int i = 0; i < 8; ++i) none.setStandardDay(i, rWrkDay());
    // One working exception day far away, beyond ten years of dates.
    none.addExceptionDay(kMonday + 4000, Day({{480, 600}}));
    cBugCapture log;
    rMoment m = At(kMonday, 10);
    // The search gives up before it reaches the date 4000 days ahead, and a snap that finds
    // nothing leaves the moment as it was.
    none.snapDateForward(m);
    EXPECT_EQ(m, At(kMonday, 10));
    none.snapDateBackward(m);
    EXPECT_EQ(m, At(kMonday, 10));
    // out is given a real moment first, to show that a walk without result empties it instead of
    // leaving the old value.
    rMoment out = At(kMonday, 1);
    none.calculateFinishDate(At(kMonday, 8), 60, out, kWorkMinutes);
    EXPECT_TRUE(out.isEmpty());
    out = At(kMonday, 1);
    none.calculateStartDate(At(kMonday, 8), 60, out, kWorkMinutes);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_GE(log.count("no working time"), 4u);
    // Counting between two given moments is not cut short by a long idle run: both ends are known,
    // so the two hours of the far date are found.
    EXPECT_EQ(none.workMinutesBetween(At(kMonday, 0), At(kMonday + 5000, 0)), 120);

    // Within reach the exception day is found by jumping, not by walking every date.
    none.addExceptionDay(kMonday + 3000, Day({{480, 600}}));
    m = At(kMonday, 10);
    none.snapDateForward(m);
    EXPECT_EQ(m, At(kMonday + 3000, 8));
    // The new date gives 120 of the 150 minutes. The remaining 30 come from the date 1000 days
    // later, a gap the walk may cross, so the finish there is 8:00 plus 30 minutes.
    none.calculateFinishDate(At(kMonday, 8), 150, out, kWorkMinutes);
    EXPECT_EQ(out, At(kMonday + 4000, 8, 30));
}

TEST_F(CalendarTest, BaseCalendarCyclesAndDeepChainsEnd) {
    cWrkCal& a = resource(0);
    cWrkCal& b = resource(a.getCalendarId());
    // The cycle can be closed only after b exists, since b needs the id of a. From then on each is
    // the other's base, and their default days have no real day to resolve to: they count 0
    // minutes, and a snap leaves its moment alone.
    a.setBaseCalendarId(b.getCalendarId());
    cBugCapture log;
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(a.getDayFromDayNum(kMonday, true).getTotalMinutes(), 0);
    rMoment m = At(kMonday, 10);
    a.snapDateForward(m);
    EXPECT_EQ(m, At(kMonday, 10));
    EXPECT_TRUE(log.contains("cycle"));

    // A chain of resource calendars down to the standard calendar resolves fully; a chain
    // that ends on default days counts them as non-working, never as NilI minutes.
    Long base = 1;
    // Each new calendar has the one before as its base, so a lookup on the last passes through
    // five resource calendars before it meets the standard days.
    for (int i = 0; i < 5; ++i) base = resource(base).getCalendarId();
    cWrkCal& deep = *doc.getWorkCalendarFromId(base);
    EXPECT_EQ(deep.getDayFromDayNum(kMonday, true).getTotalMinutes(), 480);
    EXPECT_EQ(deep.getStandardDay(2, true).getTotalMinutes(), 480);
    cWrkCal& orphan = resource(0);
    cWrkCal& onOrphan = resource(orphan.getCalendarId());
    EXPECT_EQ(onOrphan.getDayFromDayNum(kMonday, true).getTotalMinutes(), 0);
    EXPECT_EQ(onOrphan.workMinutesBetween(At(kMonday, 0), At(kNextMonday, 0)), 0);
}

TEST_F(CalendarTest, WorkingTimeBetweenMoments) {
    struct Case {
        const char* name;
        rMoment a, b;
        int64_t minutes;
    } cases[] = {
        {"same day", At(kMonday, 7), At(kMonday, 12, 30), 240},
        {"a week", At(kMonday, 0), At(kNextMonday, 0), 2400},
        {"24:00 equals next 0:00", rMoment(kMonday, 1440), At(kTuesday, 0), 0},
        {"across the weekend", At(kFriday, 16), At(kNextMonday, 9), 120},
        {"reversed is negative", At(kNextMonday, 9), At(kFriday, 16), -120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Double units = 0;
        standard().calculateUnits(c.a, c.b, units, kWorkMinutes);
        EXPECT_EQ(units, Double(c.minutes));
    }
    // Starting from 1 shows that an empty moment makes the call write 0 rather than return without
    // touching units.
    Double units = 1;
    standard().calculateUnits(rMoment(), At(kMonday, 8), units, kWorkMinutes);
    EXPECT_EQ(units, 0);
    // Monday 8:00 to Friday 17:00 is 2400 minutes, and 2400 / 480 = 5 days.
    standard().calculateUnits(At(kMonday, 8), At(kFriday, 17), units, UnitsManager::kWorkDays);
    EXPECT_EQ(units, 5);
    // With 13 as the unit the result is NilD, which callers can tell apart from the 0 that an
    // empty moment gives.
    standard().calculateUnits(At(kFriday, 17), At(kMonday, 8), units, 13);
    EXPECT_TRUE(IS_NilD(units));
}

TEST_F(CalendarTest, EdgesAndDateShifts) {
    rMoment to;
    // A shift differs from a finish in the edge it takes: 240 minutes from 8:00 end at 12:00, but
    // the shifted moment goes on to 13:00, where work resumes. Backward it goes past 13:00 to
    // 12:00 in the same way. A result inside a shift, such as 10:00, stays as it is.
    standard().calculateDateShift(At(kMonday, 8), 240, to, kWorkMinutes);
    EXPECT_EQ(to, At(kMonday, 13));
    standard().calculateDateShift(At(kMonday, 17), -240, to, kWorkMinutes);
    EXPECT_EQ(to, At(kMonday, 12));
    standard().calculateDateShift(At(kMonday, 9), 60, to, kWorkMinutes);
    EXPECT_EQ(to, At(kMonday, 10));
    standard().calculateDateShift(At(kMonday, 9), 0, to, kWorkMinutes);
    EXPECT_EQ(to, At(kMonday, 9));

    rMoment m = At(kMonday, 12);
    // The result tells whether the moment moved. From 12:00 forward the edge is crossed to 13:00
    // and back again, while a moment inside a shift is left unchanged with false in both
    // directions.
    EXPECT_TRUE(standard().snapEdgeForward(m));
    EXPECT_EQ(m, At(kMonday, 13));
    EXPECT_TRUE(standard().snapEdgeBackward(m));
    EXPECT_EQ(m, At(kMonday, 12));
    m = At(kMonday, 10);
    EXPECT_FALSE(standard().snapEdgeForward(m));
    EXPECT_FALSE(standard().snapEdgeBackward(m));
    EXPECT_EQ(m, At(kMonday, 10));

    EXPECT_TRUE(standard().isWorkTime(At(kMonday, 8)));
    // The end of a shift still counts as working time, in line with the snaps, which leave such a
    // moment in place.
    EXPECT_TRUE(standard().isWorkTime(At(kMonday, 17)));
    EXPECT_FALSE(standard().isWorkTime(At(kMonday, 12, 1)));
    EXPECT_FALSE(standard().isWorkTime(rMoment()));
}

TEST_F(CalendarTest, SnapsToTheCloserEdge) {
    // 12:20 is 20 minutes from noon and 40 from 13:00, so noon wins, and 12:40 is the reverse. At
    // 12:30 both are 30 minutes away and the earlier edge is taken. A moment inside a shift is not
    // moved.
    struct Case {
        int minute;
        rMoment expected;
    } cases[] = {{12 * 60 + 20, At(kMonday, 12)},
                 {12 * 60 + 40, At(kMonday, 13)},
                 {12 * 60 + 30, At(kMonday, 12)},
                 {10 * 60, At(kMonday, 10)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minute);
        rMoment m(kMonday, Int(c.minute));
        standard().snapClosestDate(m, 5);
        EXPECT_EQ(m, c.expected);
    }
}

TEST_F(CalendarTest, AvailableMinutes) {
    cWrkCal& cal = added(&cWrkCal::initStandard);
    // Tuesday has 30 + 780 = 810 minutes instead of 480. The week is then 4 * 480 + 810 = 2730,
    // while the standard form leaves exception days out and stays at 5 * 480 = 2400.
    cal.addExceptionDay(kTuesday, Day({{600, 630}, {660, 1440}}));
    Long minutes = 0;
    cal.calculateAvailableMinutes(At(kMonday, 0), At(kNextMonday, 0), 2, minutes);
    EXPECT_EQ(minutes, 4 * 480 + 810);
    cal.calculateStandardAvailableMinutes(At(kMonday, 0), At(kNextMonday, 0), 2, minutes);
    EXPECT_EQ(minutes, 2400);
    // Hour steps on the exception day use its shifts in every hour.
    cal.calculateAvailableMinutes(At(kTuesday, 9, 30), At(kTuesday, 12, 30), 1, minutes);
    EXPECT_EQ(minutes, 30 + 30 + 60);
    cal.calculateStandardAvailableMinutes(At(kTuesday, 9, 30), At(kTuesday, 12, 30), 1, minutes);
    EXPECT_EQ(minutes, 150);
    Double most = 0;
    // The step decides what the maximum is taken over. By days the best date is Tuesday with 810
    // minutes; by hours the best one is 11:00 to 12:00 with 60. An empty range has no step to
    // count and gives 0.
    cal.calculateMaxAvailableMinutes(At(kMonday, 0), At(kNextMonday, 0), 2, most);
    EXPECT_EQ(most, 810);
    cal.calculateMaxAvailableMinutes(At(kTuesday, 9), At(kTuesday, 12), 1, most);
    EXPECT_EQ(most, 60);
    cal.calculateMaxAvailableMinutes(At(kMonday, 0), At(kMonday, 0), 2, most);
    EXPECT_EQ(most, 0);
    cal.calculateAvailableMinutes(rMoment(), At(kMonday, 0), 2, minutes);
    EXPECT_EQ(minutes, 0);
}

// ---- the walks against plain per-date forms of the same rules, on random calendars

namespace {

// Makes a day that is default (two in ten, where allowed), without work, or with one to three
// shifts. The cuts are sorted and taken in pairs, so shifts are in order and do not overlap, but
// equal cuts can make them touch or have no length: 900, 480, 720, 720 becomes 480 to 720 and 720
// to 900. Without allowDefault the first two kinds become days without work.
rWrkDay RandomDay(std::mt19937& rng, bool allowDefault) {
    rWrkDay d;
    const int kind = int(rng() % 10);
    if (allowDefault && kind < 2) {
        d.setDefault();
        return d;
    }
    if (kind < 4) return d;
    const int n = 1 + int(rng() % 3);
    std::vector<int> cuts;
    for (int i = 0; i < 2 * n; ++i) cuts.push_back(int(rng() % 1441));
    std::sort(cuts.begin(), cuts.end());
    // Moving the last cut up to 1440 and the first down to 0 keeps the list sorted, and makes
    // shifts that reach the ends of the date far more common than chance would.
    if (rng() % 4 == 0) cuts.back() = 1440;
    if (rng() % 4 == 0) cuts.front() = 0;
    for (int i = 0; i < n; ++i) d.setShift(Int(i), Int(cuts[2 * i]), Int(cuts[2 * i + 1]));
    return d;
}

// Gives the seven week days and up to 39 exception days new values. The exceptions fall from 300
// days before kMonday to 599 after it, the range around which the tests choose their moments.
// hasBase must be true only for a calendar with a base, since it allows default days, which take
// their shifts from there.
void Randomize(cWrkCal& cal, std::mt19937& rng, bool hasBase) {
    for (Int i = 1; i <= 7; ++i) cal.setStandardDay(i, RandomDay(rng, hasBase));
    const int exceptions = int(rng() % 40);
    for (int i = 0; i < exceptions; ++i)
        cal.addExceptionDay(kMonday - 300 + Long(rng() % 900), RandomDay(rng, hasBase));
}

// Adds up whole dates until at least n minutes are gathered, then goes back through the last
// date's shifts to the one in which minute n falls. It needs n above 0 and enough working time
// ahead, because the loop over dates has no limit of its own.
rMoment RefFinish(const cWrkCal& c, rMoment s, int64_t n) {
    Long day = s.day;
    const rWrkDay* d = &c.getDayFromDayNum(day, true);
    int64_t w = d->getTotalWork(s.minute, 1440);
    while (w < n) {
        d = &c.getDayFromDayNum(++day, true);
        w += d->getTotalMinutes();
    }
    // w counts the work up to the end of shift k, so w - n is how far the finish lies before that
    // end. From Monday 10:00 with n = 60, w is 360; the afternoon leaves 120, and 720 - (120 - 60)
    // = 660, which is 11:00. The strict comparison ends a full shift at its own end and not at the
    // start of the next.
    for (Int k = Int(d->getShiftCount() - 1); k >= 0; --k) {
        if (w - d->shifts[k].length() < n) return rMoment(day, Int(d->shifts[k].finish - (w - n)));
        w -= d->shifts[k].length();
    }
    return rMoment();
}

// The mirror of RefFinish: it gathers dates backward and then takes shifts from the front of the
// earliest date. From Monday 17:00 with n = 240, w is 480; the morning leaves 240, and the start
// is 780 + (240 - 240) = 13:00. The same conditions on n and on working time hold.
rMoment RefStart(const cWrkCal& c, rMoment f, int64_t n) {
    Long day = f.day;
    const rWrkDay* d = &c.getDayFromDayNum(day, true);
    int64_t w = d->getTotalWork(0, f.minute);
    while (w < n) {
        d = &c.getDayFromDayNum(--day, true);
        w += d->getTotalMinutes();
    }
    for (Int k = 0; k < d->getShiftCount(); ++k) {
        if (w - d->shifts[k].length() < n) return rMoment(day, Int(d->shifts[k].start + (w - n)));
        w -= d->shifts[k].length();
    }
    return rMoment();
}

// Reversed moments give the negative count. A single date is handled apart, because adding the
// rest of the first date to the beginning of the last would count its work twice. Every date
// between is visited, so the cost grows with the distance.
int64_t RefBetween(const cWrkCal& c, rMoment a, rMoment b) {
    if (a.get() > b.get()) return -RefBetween(c, b, a);
    if (a.day == b.day) return c.getDayFromDayNum(a.day, true).getTotalWork(a.minute, b.minute);
    int64_t sum = c.getDayFromDayNum(a.day, true).getTotalWork(a.minute, 1440);
    for (Long d = a.day + 1; d < b.day; ++d) sum += c.getDayFromDayNum(d, true).getTotalMinutes();
    return sum + c.getDayFromDayNum(b.day, true).getTotalWork(0, b.minute);
}

// Takes the first date with work whose shifts reach the minute or lie after it. After the first
// date the minute starts again at 0. There is no limit on the search, so a working date must exist
// ahead.
rMoment RefSnapForward(const cWrkCal& c, rMoment m) {
    for (Long day = m.day, minute = m.minute;; ++day, minute = 0) {
        const rWrkDay& d = c.getDayFromDayNum(day, true);
        // A date with a total of 0 is passed over even if it has shifts, since shifts without
        // length are no working time. On a date with other work such a shift does count as an
        // edge.
        for (Int k = 0; d.total && k < d.getShiftCount(); ++k) {
            if (minute < d.shifts[k].start) return rMoment(day, d.shifts[k].start);
            if (minute <= d.shifts[k].finish) return rMoment(day, Int(minute));
        }
    }
}

// Searches backward with the minute starting again at 1440 on each earlier date, so a shift that
// ends at midnight gives minute 1440 of its own date and not 0:00 of the next.
rMoment RefSnapBackward(const cWrkCal& c, rMoment m) {
    for (Long day = m.day, minute = m.minute;; --day, minute = 1440) {
        const rWrkDay& d = c.getDayFromDayNum(day, true);
        for (Int k = Int(d.getShiftCount() - 1); d.total && k >= 0; --k) {
            if (minute > d.shifts[k].finish) return rMoment(day, d.shifts[k].finish);
            if (minute >= d.shifts[k].start) return rMoment(day, Int(minute));
        }
    }
}

}  // namespace

TEST_F(CalendarTest, WalksAgreeWithPlainPerDateForms) {
    // The fixed seed makes each run build the same sequence of random numbers, so a failing round
    // can be repeated.
    std::mt19937 rng(20240607);
    for (int round = 0; round < 60; ++round) {
        cWrkCal& bottom = added(&cWrkCal::initStandard);
        Randomize(bottom, rng, false);
        cWrkCal& middle = resource(bottom.getCalendarId());
        Randomize(middle, rng, true);
        // In two of three rounds the top calendar stands on the middle one and a default day may
        // pass through two levels; in the others it stands directly on the bottom one.
        cWrkCal& top = resource(round % 3 ? middle.getCalendarId() : bottom.getCalendarId());
        Randomize(top, rng, true);
        // The Ref functions would loop without end on a calendar that has no working time.
        if (top.isEmpty()) continue;
        for (int i = 0; i < 40; ++i) {
            const rMoment s(kMonday - 200 + Long(rng() % 400), Int(rng() % 1441));
            // One amount in four may be as large as 400000 minutes, to cross many weeks and leave
            // the range that holds the exception days. Adding 1 keeps the amount above 0, as the
            // Ref functions need.
            const int64_t n = 1 + int64_t(rng() % (i % 4 ? 20000 : 400000));
            SCOPED_TRACE(testing::Message() << "round " << round << " from " << s << " amount " << n);
            rMoment out;
            ASSERT_TRUE(top.finishFromStart(s, n, out));
            EXPECT_EQ(out, RefFinish(top, s, n));
            ASSERT_TRUE(top.startFromFinish(s, n, out));
            EXPECT_EQ(out, RefStart(top, s, n));
            // With an offset of 0 days the second moment may lie before the first on the same
            // date, so the negative result is covered too.
            const rMoment t(s.day + Long(rng() % 700), Int(rng() % 1441));
            EXPECT_EQ(top.workMinutesBetween(s, t), RefBetween(top, s, t));
            rMoment f = s, b = s;
            top.snapDateForward(f);
            top.snapDateBackward(b);
            EXPECT_EQ(f, RefSnapForward(top, s));
            EXPECT_EQ(b, RefSnapBackward(top, s));
        }
    }
}

// Within a scope the walks and snaps search a day index, where the calendar has one, and the
// walks themselves answer the rest: the results stay those of the walks outside a scope (and
// the per-date ones) for walks in any order, near and far, and for calendars whose idle runs
// end the walks.
TEST_F(CalendarTest, WalksInAScopeAgreeWithWalksOutsideOne) {
    struct Case {
        rMoment from, to;
        int64_t amount;
        bool finished, started;
        rMoment finish, start;
        int64_t between;
        rMoment snappedForward, snappedBackward, edgeForward, edgeBackward;
    };
    std::mt19937 rng(20261218);
    for (int round = 0; round < 40; ++round) {
        cWrkCal& bottom = added(&cWrkCal::initStandard);
        Randomize(bottom, rng, false);
        cWrkCal& top = resource(bottom.getCalendarId());
        Randomize(top, rng, true);
        // One round in eight is built so that walks can fail: the two dates set below lie 4000
        // days apart, farther than a walk crosses without work.
        const bool idle = round % 8 == 7;
        if (idle) {
            // Working time only on two far dates: the idle runs between end some walks.
            for (Int i = 0; i < 8; ++i) top.setStandardDay(i, rWrkDay());
            for (Int i = 0; i < 8; ++i) bottom.setStandardDay(i, rWrkDay());
            top.addExceptionDay(kMonday + 3000, Day({{480, 600}}));
            top.addExceptionDay(kMonday + 7000, Day({{480, 600}}));
        }
        if (top.isEmpty()) continue;
        cBugCapture log;
        std::vector<Case> cases;
        for (int i = 0; i < 60; ++i) {
            // Mostly near one another, some far apart.
            const Long spread = i % 10 == 9 ? 40000 : 600;
            Case c;
            c.from = rMoment(kMonday - spread / 2 + Long(rng() % unsigned(spread)), Int(rng() % 1441));
            c.to = rMoment(c.from.day + Long(rng() % (i % 5 ? 700u : 20000u)), Int(rng() % 1441));
            c.amount = 1 + int64_t(rng() % (i % 4 ? 20000u : 400000u));
            c.finished = top.finishFromStart(c.from, c.amount, c.finish);
            c.started = top.startFromFinish(c.from, c.amount, c.start);
            c.between = top.workMinutesBetween(c.from, c.to);
            // The four snaps change their argument in place, so each starts from its own copy of
            // the moment.
            c.snappedForward = c.snappedBackward = c.edgeForward = c.edgeBackward = c.from;
            top.snapDateForward(c.snappedForward);
            top.snapDateBackward(c.snappedBackward);
            top.snapEdgeForward(c.edgeForward);
            top.snapEdgeBackward(c.edgeBackward);
            // The Ref functions know no idle limit. In an idle round they would go on where the
            // real walks stop with an empty result, so the comparison is left to the other rounds.
            if (!idle) {
                EXPECT_EQ(c.finish, RefFinish(top, c.from, c.amount));
                EXPECT_EQ(c.start, RefStart(top, c.from, c.amount));
                EXPECT_EQ(c.between, RefBetween(top, c.from, c.to));
            }
            cases.push_back(c);
        }
        // Opened only now, when the expected values have been found without it, and closed at the
        // end of the round, before the next round makes and edits calendars.
        WrkCalChainScope scope;
        for (size_t i = 0; i < cases.size(); ++i) {
            // Taken from both ends of the list, so the window grows both ways.
            const Case& c = cases[i % 2 ? i : cases.size() - 1 - i];
            SCOPED_TRACE(testing::Message()
                         << "round " << round << " from " << c.from << " amount " << c.amount);
            CalendarTest_ExpectWalks(top, c);
            rMoment f = c.from, b = c.from, ef = c.from, eb = c.from;
            top.snapDateForward(f);
            top.snapDateBackward(b);
            top.snapEdgeForward(ef);
            top.snapEdgeBackward(eb);
            EXPECT_EQ(f, c.snappedForward);
            EXPECT_EQ(b, c.snappedBackward);
            EXPECT_EQ(ef, c.edgeForward);
            EXPECT_EQ(eb, c.edgeBackward);
        }
    }
}

// snapPastMinute gives what its two snaps give one after the other, in a scope and outside
// one, at the minutes around every shift edge and the ends of dates (shifts that touch or
// have no length among them).
TEST_F(CalendarTest, SnapPastMinuteIsItsTwoSnaps) {
    // Steps one minute in the given direction and snaps. If that moved the moment, it was outside
    // working time and the snapped edge is the answer; if not, the answer is the snap of the
    // original moment. Forward from Monday 12:00 the step gives 12:01, which snaps to 13:00. From
    // 10:00 it gives 10:01, already working, so the result is 10:00.
    auto twoSnaps = [](const cWrkCal& cal, rMoment m, bool backward) {
        // Counting in absolute minutes carries over midnight in both directions: minute 1440 plus
        // 1 becomes minute 1 of the next date, and minute 0 minus 1 becomes 1439 of the date
        // before. The division truncates toward zero, so this holds while the count is not
        // negative.
        const int64_t abs = int64_t(m.day) * 1440 + m.minute + (backward ? -1 : 1);
        const rMoment t(Long(abs / 1440), Int(abs % 1440));
        rMoment s = t;
        backward ? cal.snapDateBackward(s) : cal.snapDateForward(s);
        if (s != t) return s;
        backward ? cal.snapDateBackward(m) : cal.snapDateForward(m);
        return m;
    };
    std::mt19937 rng(20261229);
    for (int round = 0; round < 30; ++round) {
        cWrkCal& bottom = added(&cWrkCal::initStandard);
        Randomize(bottom, rng, false);
        cWrkCal& top = resource(bottom.getCalendarId());
        Randomize(top, rng, true);
        if (top.isEmpty()) continue;
        cBugCapture log;
        struct Case {
            rMoment from, forward, backward;
        };
        std::vector<Case> cases;
        // The range goes 20 days beyond the exception days at either end, in steps of 1 to 40
        // days, so plain weeks are tried as well.
        for (Long day = kMonday - 320; day < kMonday + 620; day += 1 + Long(rng() % 40)) {
            // Beside the ends of the date, the minutes before, at and after each shift edge are
            // added, since that is where one step can change the answer. Values outside 0 to 1440
            // are left out, as they are no minutes of a date.
            std::vector<Int> minutes = {0, 1, 2, 1438, 1439, 1440};
            const rWrkDay& d = top.getDayFromDayNum(day, true);
            for (Int k = 0; k < d.getShiftCount(); ++k)
                for (Int edge : {d.shifts[k].start, d.shifts[k].finish})
                    for (Int delta = -1; delta <= 1; ++delta)
                        if (edge + delta >= 0 && edge + delta <= 1440) minutes.push_back(Int(edge + delta));
            for (Int minute : minutes) {
                const rMoment from(day, minute);
                // The expected values come from the two snaps outside a scope. They are stored so
                // that the loop after this one can hold the scoped results against them.
                cases.push_back({from, twoSnaps(top, from, false), twoSnaps(top, from, true)});
                rMoment f = from, b = from;
                top.snapPastMinute(f, false);
                top.snapPastMinute(b, true);
                EXPECT_EQ(f, cases.back().forward) << "outside a scope, from " << from;
                EXPECT_EQ(b, cases.back().backward) << "outside a scope, from " << from;
            }
        }
        WrkCalChainScope scope;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "round " << round << " from " << c.from);
            rMoment f = c.from, b = c.from;
            top.snapPastMinute(f, false);
            top.snapPastMinute(b, true);
            EXPECT_EQ(f, c.forward);
            EXPECT_EQ(b, c.backward);
        }
    }
}

// On a day index whose shifts lie strictly inside their dates, in order, the walks and the
// snaps a pass lays by working-minute positions give what the walks outside a scope give:
// a lay forward the earliest moment of its position, one backward the latest, the next
// moment from a moment the latest of its own position and the previous one the earliest,
// searched from near the moment or from dates away from it. Other calendars get no such index.
TEST_F(CalendarTest, PositionsOfAPlainIndexGiveTheWalksAndSnaps) {
    std::mt19937 rng(20261230);
    // Unlike RandomDay, this draws distinct cuts between 1 and 1438. Sorted in pairs they give
    // shifts that have a length, do not touch and stay clear of both ends of the date, which is
    // what the index needs to be plain. With n = 0 the day has no work.
    auto plainDay = [&rng]() {
        rWrkDay d;
        const int n = int(rng() % 4);
        std::vector<int> cuts;
        while (int(cuts.size()) < 2 * n) {
            const int c = 1 + int(rng() % 1438);
            if (std::find(cuts.begin(), cuts.end(), c) == cuts.end()) cuts.push_back(c);
        }
        std::sort(cuts.begin(), cuts.end());
        for (int i = 0; i < n; ++i) d.setShift(Int(i), Int(cuts[2 * i]), Int(cuts[2 * i + 1]));
        return d;
    };
    for (int round = 0; round < 24; ++round) {
        cWrkCal& cal = added(&cWrkCal::initStandard);
        // One round in three gets a random week and the others keep the standard one. One round in
        // four has no exception days, so the index is also tried on a purely weekly pattern.
        if (round % 3 == 1)
            for (Int i = 1; i <= 7; ++i) cal.setStandardDay(i, plainDay());
        if (round % 4 != 0) {
            // Holidays, short days and working weekend days, some next to one another.
            const int exceptions = 1 + int(rng() % 60);
            for (int i = 0; i < exceptions; ++i)
                cal.addExceptionDay(kMonday - 200 + Long(rng() % 400), i % 3 ? rWrkDay() : plainDay());
        }
        if (cal.isEmpty()) continue;
        cBugCapture log;
        struct Case {
            rMoment from;
            int64_t amount;
            rMoment finish, start, finishBack, startBack, next, previous;
        };
        std::vector<Case> cases;
        for (int i = 0; i < 300; ++i) {
            Case c;
            c.from = rMoment(kMonday - 150 + Long(rng() % 300), Int(rng() % 1441));
            if (i % 3 == 0) {
                // At a shift edge, or a minute off it.
                const rWrkDay& d = cal.getDayFromDayNum(c.from.day, true);
                // A date without shifts keeps its random minute, since there is no edge to choose
                // and the remainder by 0 would be undefined. The edges lie between 1 and 1438, so
                // one minute to either side is still a minute of the date.
                if (const Int count = d.getShiftCount()) {
                    const rShift& sh = d.shifts[rng() % unsigned(count)];
                    c.from.minute = Int((rng() % 2 ? sh.start : sh.finish) + Int(rng() % 3) - 1);
                }
            }
            c.amount = 1 + int64_t(rng() % (i % 4 ? 3000u : 60000u));
            // Whole multiples of a standard day often end exactly on a shift edge, where the
            // earliest and the latest moment of a position differ.
            if (i % 5 == 0) c.amount = 480 * (1 + int64_t(rng() % 6));
            EXPECT_TRUE(cal.finishFromStart(c.from, c.amount, c.finish));
            EXPECT_TRUE(cal.startFromFinish(c.from, c.amount, c.start));
            // Negative amounts walk the other way but keep the edge that belongs to that
            // direction, so these two are checked against the index with earliest and latest
            // exchanged.
            EXPECT_TRUE(cal.finishFromStart(c.from, -c.amount, c.finishBack));
            EXPECT_TRUE(cal.startFromFinish(c.from, -c.amount, c.startBack));
            c.next = c.previous = c.from;
            cal.snapPastMinute(c.next, false);
            if (c.next.minute == 1440) c.next = rMoment(c.next.day + 1, 0);
            cal.snapPastMinute(c.previous, true);
            cases.push_back(c);
        }
        WrkCalChainScope scope;
        // These are required rather than merely expected, because the loop below reads through the
        // pointers and its comparisons hold for a plain index.
        const WrkCalChain* chain = WrkCalChainScope::Find(cal);
        ASSERT_NE(chain, nullptr);
        const WrkCalDayIndex* index = chain->dayIndex();
        ASSERT_NE(index, nullptr);
        ASSERT_TRUE(index->plain());
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "round " << round << " from " << c.from << " amount " << c.amount);
            // A position counts working minutes, so all moments of a break share one. On the
            // standard Monday, 240 minutes after 8:00 is the position of each moment from 12:00 to
            // 13:00: the earliest is the finish, 12:00, and the latest is where work goes on,
            // 13:00.
            const int64_t p = index->position(c.from);
            // near is just the date where the search begins. The exact date and dates 90 days off
            // to either side must give the same moments.
            for (const int64_t near :
                 {int64_t(c.from.day), int64_t(c.from.day) - 90, int64_t(c.from.day) + 90}) {
                rMoment m, e, l;
                EXPECT_TRUE(index->earliestAt(p + c.amount, near, m));
                EXPECT_EQ(m, c.finish);
                EXPECT_TRUE(index->latestAt(p - c.amount, near, m));
                EXPECT_EQ(m, c.start);
                EXPECT_TRUE(index->latestAt(p - c.amount, near, m));
                EXPECT_EQ(m, c.finishBack);
                EXPECT_TRUE(index->earliestAt(p + c.amount, near, m));
                EXPECT_EQ(m, c.startBack);
                EXPECT_TRUE(index->latestAt(p, near, m));
                EXPECT_EQ(m, c.next);
                EXPECT_TRUE(index->earliestAt(p, near, m));
                EXPECT_EQ(m, c.previous);
                // Both ends of one position in a single call: the finish, and the moment that
                // snapPastMinute gives going forward from it. Turning the earliest moment back
                // into a position must return the amount that was laid.
                EXPECT_TRUE(index->bothAt(p + c.amount, near, e, l));
                EXPECT_EQ(e, c.finish);
                rMoment next = c.finish;
                cal.snapPastMinute(next, false);
                EXPECT_EQ(l, next);
                EXPECT_EQ(index->position(e), p + c.amount);
            }
        }
    }
    // Shifts that reach the ends of a date, or touch one another, leave the index not plain.
    const auto notPlain = [this](cWrkCal& cal) {
        // The scope lives just for this one question, so the calendars made between the calls
        // below are edited outside it. A calendar without an index counts as not plain too.
        WrkCalChainScope scope;
        const WrkCalDayIndex* index = WrkCalChainScope::Find(cal)->dayIndex();
        return !index || !index->plain();
    };
    // The 24-hour day fills its date from 0 to 1440, and the night shift on Monday runs up to
    // 1440. The two calendars after them break the other conditions, one with shifts that meet at
    // 720, one with a shift from 480 to 480.
    EXPECT_TRUE(notPlain(allDay()));
    EXPECT_TRUE(notPlain(night()));
    cWrkCal& touching = added(&cWrkCal::initStandard);
    touching.addExceptionDay(kMonday, Day({{480, 720}, {720, 1020}}));
    EXPECT_TRUE(notPlain(touching));
    cWrkCal& empty = added(&cWrkCal::initStandard);
    empty.addExceptionDay(kMonday, Day({{480, 480}, {780, 1020}}));
    EXPECT_TRUE(notPlain(empty));
}

// A keep hands each scope the chains and day indexes of the scope before only while their
// calendars hold the same days: after every kind of edit between scopes (a week day, an
// exception day added, cleared or changed in place through the table's own day, a table grown
// into new storage, a new base) the walks in a kept scope find what the walks outside a scope
// find.
TEST_F(CalendarTest, WalksInAKeptScopeFollowEditsBetweenScopes) {
    std::mt19937 rng(20261219);
    // Declared outside the loops so that it outlives each scope and carries what one scope built
    // into the next, across edits and across rounds with new calendars.
    WrkCalChainKeep keep;
    for (int round = 0; round < 12; ++round) {
        cWrkCal& bottom = added(&cWrkCal::initStandard);
        Randomize(bottom, rng, false);
        cWrkCal& other = added(&cWrkCal::initStandard);
        Randomize(other, rng, false);
        cWrkCal& top = resource(bottom.getCalendarId());
        Randomize(top, rng, true);
        // The edits build on one another: each of the six kinds comes twice in a round, and the
        // second time it meets a calendar already changed by the others.
        for (int edit = 0; edit < 12; ++edit) {
            const Long day = kMonday - 100 + Long(rng() % 300);
            switch (edit % 6) {
            case 0:
                break;  // unchanged: the kept index serves
            case 1:
                top.setStandardDay(Int(1 + rng() % 7), Day({{480, 600 + Int(rng() % 400)}}));
                break;
            case 2:
                // The edit is made on the base while the walks run on top, so a kept chain has to
                // notice changes on a lower level as well.
                bottom.addExceptionDay(day, Day({{540, 660}}));
                break;
            case 3:
                // The day is changed through a pointer into the table, without a call on the
                // calendar that could announce it. What was kept can then be recognised as
                // outdated only from the days themselves.
                if (rUnTypWrkDay* e = bottom.getExceptionDayFromDayNum(day)) {
                    e->day = Day({{420, 480 + Int(rng() % 500)}});
                } else if (const cWrkCal::ExceptionTable* t = bottom.getExceptionDayTable();
                           t && !t->empty()) {
                    // The same edit in place on a day the table holds.
                    rUnTypWrkDay* first = bottom.getExceptionDayFromDayNum((*t)[0].dayNumber);
                    first->day = rWrkDay();
                }
                break;
            case 4:
                // Forty added days make the table grow, which can move it to new storage. Removing
                // one at random afterwards changes its size and content again.
                for (int k = 0; k < 40; ++k) top.addExceptionDay(day + 400 + k, Day({{600, 660}}));
                if (const cWrkCal::ExceptionTable* t = top.getExceptionDayTable(); t && !t->empty())
                    top.clearExceptionDay((*t)[size_t(rng() % t->size())].dayNumber);
                break;
            case 5:
                // The first time the base becomes the other calendar (edit 5), the second time it
                // goes back to bottom (edit 11), whose days may have changed meanwhile.
                top.setBaseCalendarId(edit % 12 == 5 ? other.getCalendarId() : bottom.getCalendarId());
                break;
            }
            if (top.isEmpty()) continue;
            std::vector<rMoment> from, to;
            std::vector<int64_t> amount;
            for (int i = 0; i < 30; ++i) {
                from.emplace_back(kMonday - 200 + Long(rng() % 400), Int(rng() % 1441));
                to.emplace_back(from.back().day + Long(rng() % 700), Int(rng() % 1441));
                amount.push_back(1 + int64_t(rng() % (i % 4 ? 20000u : 200000u)));
            }
            std::vector<rMoment> finish(from.size()), start(from.size());
            std::vector<bool> finished(from.size()), started(from.size());
            std::vector<int64_t> between(from.size());
            // The expected values are found after the edit and before the scope opens, so they
            // cannot come from anything that was kept.
            for (size_t i = 0; i < from.size(); ++i) {
                finished[i] = top.finishFromStart(from[i], amount[i], finish[i]);
                started[i] = top.startFromFinish(from[i], amount[i], start[i]);
                between[i] = top.workMinutesBetween(from[i], to[i]);
            }
            // Takes over what the keep holds and closes at the end of this pass, so the next edit
            // falls between two scopes.
            WrkCalChainScope scope(keep);
            for (size_t i = 0; i < from.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "round " << round << " edit " << edit << " from "
                                                << from[i] << " amount " << amount[i]);
                rMoment out;
                EXPECT_EQ(top.finishFromStart(from[i], amount[i], out), finished[i]);
                EXPECT_EQ(out, finish[i]);
                EXPECT_EQ(top.startFromFinish(from[i], amount[i], out), started[i]);
                EXPECT_EQ(out, start[i]);
                EXPECT_EQ(top.workMinutesBetween(from[i], to[i]), between[i]);
            }
        }
    }
}

// The day index of a scope covers every date a walk may reach at once: walks in a scope over
// centuries, on calendars with exception days spread over them, with runs of exception days
// without work near and past the idle limit, with weeks of a single short working day, across
// base-calendar levels and near the ends of the day numbers, find what the walks outside a
// scope find (and, where they end, the per-date forms), in both directions.
TEST_F(CalendarTest, WalksInAScopeAgreeWithWalksOutsideOneOverCenturies) {
    enum Kind { kSpread, kShortWeek, kIdleNearLimit, kIdlePastLimit, kTwoLevels, kNearEnds };
    const struct {
        const char* name;
        Kind kind;
    } kinds[] = {
        {"exception days over centuries", kSpread},        {"one short working day a week", kShortWeek},
        {"idle run just under the limit", kIdleNearLimit}, {"idle run past the limit", kIdlePastLimit},
        {"exception days on two levels", kTwoLevels},      {"near the ends of the day numbers", kNearEnds},
    };
    // 100 years of 365.25 days.
    constexpr Long kCentury = 36525;
    std::mt19937 rng(20261220);
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        cWrkCal& bottom = added(&cWrkCal::initStandard);
        cWrkCal& top = resource(bottom.getCalendarId());
        // The middle of the dates from which the walks start. The idle kinds move it into their
        // run, so that moments before, in and after the run are tried.
        Long centre = kMonday;
        switch (k.kind) {
        case kSpread:
            Randomize(bottom, rng, false);
            for (int i = 0; i < 3000; ++i)
                bottom.addExceptionDay(kMonday - 3 * kCentury + Long(rng() % (6 * kCentury)),
                                       RandomDay(rng, false));
            break;
        case kShortWeek:
            // One working day of 13 minutes a week makes an amount of work stretch over a very
            // long time. The exception days are by turns without work and working round the clock.
            for (Int i = 1; i <= 7; ++i) bottom.setStandardDay(i, i == 4 ? Day({{600, 613}}) : rWrkDay());
            for (int i = 0; i < 200; ++i)
                bottom.addExceptionDay(kMonday - 2 * kCentury + Long(rng() % (4 * kCentury)),
                                       i % 2 ? rWrkDay() : Day({{0, 1440}}));
            break;
        case kIdleNearLimit:
        case kIdlePastLimit: {
            // The working week days made non-working: the weekends between stay as the week has them.
            const Long length =
                k.kind == kIdleNearLimit ? cWrkCal::kMaxIdleDays - 20 : cWrkCal::kMaxIdleDays + 30;
            for (Long d = 0; d < length; ++d)
                if (bottom.getDayFromDayNum(kMonday + 1000 + d, true).total != 0)
                    bottom.addExceptionDay(kMonday + 1000 + d, rWrkDay());
            centre = kMonday + 1000 + length / 2;
            break;
        }
        case kTwoLevels:
            Randomize(bottom, rng, false);
            Randomize(top, rng, true);
            for (int i = 0; i < 2000; ++i) {
                // By turns the exception goes to either level. On top it may be a default day,
                // which must then be resolved on the bottom calendar, where that date may be an
                // exception as well.
                cWrkCal& level = i % 2 ? top : bottom;
                level.addExceptionDay(kMonday - 2 * kCentury + Long(rng() % (4 * kCentury)),
                                      RandomDay(rng, i % 2 == 1));
            }
            break;
        case kNearEnds:
            Randomize(bottom, rng, false);
            for (int i = 0; i < 100; ++i) {
                // The offsets keep the dates within the day numbers: the last is MaxL - 2 and the
                // first -MaxL + 3. The loop after this one then clears the work from the ten
                // outermost dates at each end.
                bottom.addExceptionDay(MaxL - 2 - Long(rng() % 400), RandomDay(rng, false));
                bottom.addExceptionDay(-MaxL + 3 + Long(rng() % 400), RandomDay(rng, false));
            }
            // No working time on the last and the first dates: the snaps there find none.
            for (Long d = 0; d < 10; ++d) {
                bottom.addExceptionDay(MaxL - 1 - d, rWrkDay());
                bottom.addExceptionDay(-MaxL + 2 + d, rWrkDay());
            }
            break;
        }
        if (top.isEmpty()) continue;
        struct Case {
            rMoment from, to;
            int64_t amount;
            bool finished, started;
            rMoment finish, start, snappedForward, snappedBackward;
            int64_t between;
        };
        std::vector<Case> cases;
        cBugCapture log;
        for (int i = 0; i < 80; ++i) {
            Case c;
            // Starting dates spread over two centuries to either side of the centre. The idle
            // kinds stay within 4000 days of it, or few walks would meet the run at all.
            Long day = centre - 2 * kCentury + Long(rng() % (4 * kCentury));
            if (k.kind == kIdleNearLimit || k.kind == kIdlePastLimit)
                day = centre - 4000 + Long(rng() % 8000);
            // Some within days of the last and the first day numbers, to be passed in a few dates.
            const bool atEnd = k.kind == kNearEnds && i % 8 >= 6;
            if (k.kind == kNearEnds) {
                const Long in = Long(rng() % (atEnd ? 6 : 800));
                day = i % 2 ? MaxL - 1 - in : -MaxL + 2 + in;
            }
            c.from = rMoment(day, Int(rng() % 1441));
            const Long reach = i % 3 ? Long(rng() % 400) : Long(rng() % (3 * kCentury));
            // The sum is formed in 64 bits, because a start near MaxL plus the reach would
            // overflow Long, and is then held to MaxL - 1. When it is held there, the second
            // moment can share the date of the first and lie before it.
            c.to = rMoment(Long(std::min<int64_t>(int64_t(day) + reach, MaxL - 1)), Int(rng() % 1441));
            // Up to 100 years of minutes: on the short week far more than 500 years of dates.
            const int64_t scale = atEnd        ? 4000
                                  : i % 4 == 0 ? cWrkCal::kMaxDurationMinutes
                                  : i % 4 == 1 ? 2000000
                                               : 20000;
            // The remainder plus 1 lies between 1 and scale, so even the largest scale does not
            // exceed the longest amount a walk accepts.
            c.amount = 1 + int64_t(rng() % uint64_t(scale));
            c.finished = top.finishFromStart(c.from, c.amount, c.finish);
            c.started = top.startFromFinish(c.from, c.amount, c.start);
            c.between = top.workMinutesBetween(c.from, c.to);
            c.snappedForward = c.snappedBackward = c.from;
            top.snapDateForward(c.snappedForward);
            top.snapDateBackward(c.snappedBackward);
            // Only the first twelve cases are held against the Ref functions, which visit each
            // date and are slow over centuries. Near the ends they are left out, since they could
            // step past the last day number. They also have no idle limit, so they are asked only
            // where the real walk ended, and for counts below two centuries.
            if (i < 12 && k.kind != kNearEnds) {
                if (c.finished) {
                    EXPECT_EQ(c.finish, RefFinish(top, c.from, c.amount));
                }
                if (c.started) {
                    EXPECT_EQ(c.start, RefStart(top, c.from, c.amount));
                }
                if (reach < 2 * kCentury) {
                    EXPECT_EQ(c.between, RefBetween(top, c.from, c.to));
                }
            }
            cases.push_back(c);
        }
        // Every case, in an order that jumps back and forth.
        std::vector<size_t> order(cases.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), rng);
        // By now the expected values are complete. The scope lasts to the end of this kind, so
        // that one index has to serve near and far dates in mixed order.
        WrkCalChainScope scope;
        for (size_t i : order) {
            const Case& c = cases[i];
            SCOPED_TRACE(testing::Message() << "from " << c.from << " amount " << c.amount);
            CalendarTest_ExpectWalks(top, c);
            rMoment f = c.from, b = c.from;
            top.snapDateForward(f);
            top.snapDateBackward(b);
            EXPECT_EQ(f, c.snappedForward);
            EXPECT_EQ(b, c.snappedBackward);
        }
    }
}
