/*
 * Checks moments, which pair a day number with a minute of that day, and the arithmetic built on
 * them: totals in minutes, seconds since 1970, comparison, and durations counted from a start or a
 * finish. Midnight has two spellings, minute 1440 of the day that ends and minute 0 of the next,
 * and many expected values pin down which one a call returns. Elapsed units are computed directly,
 * while work units go through an engine registered in shared state, so a test that registers one
 * must clear it before returning.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/date/IDateEngineHost.h"
#include "core/date/cDateTime.h"

namespace {

constexpr Long kHour = 1, kWorkHour = 2, kDay = 3, kWeek = 5, kMinute = 14;

}  // namespace

// set() floors the day so that the minute stays in 0..1439: -1 becomes day -1, minute 1439.
// Fractions round to the nearest minute and halves go to the even one, so 1441.5 and 1442.5 both
// give minute 2.
TEST(Moment, SetAndGet) {
    struct Case {
        Double minutes;
        Long day;
        Int minute;
    } cases[] = {
        {-1, -1, 1439},
        {1440, 1, 0},
        {1441.5, 1, 2},
        {1442.5, 1, 2},
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2880, -2, 0},
        {0.3, 0, 0},
        {1440.0 * 3000000, 3000000, 0},
        {-1440.0 * 2500000 - 1, -2500001, 1439},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        rMoment m;
        m.set(c.minutes);
        EXPECT_EQ(m.day, c.day);
        EXPECT_EQ(m.minute, c.minute);
        EXPECT_EQ(m.get(), int64_t(c.day) * 1440 + c.minute);
    }
    // An exact 0.0 makes the moment empty, although 0.3 above rounds to the valid moment (0, 0).
    // Starting from (5, 5) shows that set() really clears the old value.
    for (Double empty : {0.0, NilD, 1e300}) {
        SCOPED_TRACE(empty);
        rMoment m(5, 5);
        m.set(empty);
        EXPECT_TRUE(m.isEmpty());
        EXPECT_EQ(m.get(), NilL);
    }
    const rMoment c(3000000, 10);
    EXPECT_EQ(c.get(), 4320000010LL);
}

// The operators tell (5, 1440) and (6, 0) apart, while the DateTime_ calls treat them as one
// instant. To ask whether two moments are the same time, use the calls and not ==.
TEST(Moment, EndOfDayComparisons) {
    const rMoment endOf5(5, 1440), startOf6(6, 0);
    EXPECT_NE(endOf5, startOf6);
    EXPECT_LT(endOf5, startOf6);
    EXPECT_EQ(cDateTime::DateTime_Compare_Moment(endOf5, startOf6), 0);
    EXPECT_TRUE(cDateTime::DateTime_Equal_Moment(endOf5, startOf6));
    EXPECT_EQ(cDateTime::DateTime_Compare_Moment(rMoment(5, 10), rMoment(5, 11)), -1);
    EXPECT_EQ(cDateTime::DateTime_Compare_Moment(rMoment(6, 0), rMoment(5, 1439)), 1);
    EXPECT_TRUE(cDateTime::DateTime_Moment_In_Range(startOf6, rMoment(4, 0), endOf5));
    EXPECT_TRUE(cDateTime::DateTime_Moment_In_Range(endOf5, startOf6, startOf6));
    EXPECT_FALSE(cDateTime::DateTime_Moment_In_Range(rMoment(6, 1), rMoment(4, 0), endOf5));

    rMoment f;
    // A start at minute 0 is respelled as the end of the day before; (6, 1) is no midnight, so the
    // call returns false.
    EXPECT_TRUE(cDateTime::DateTime_VDate_FMom_For_SMom(startOf6, f));
    EXPECT_EQ(f, endOf5);
    EXPECT_FALSE(cDateTime::DateTime_VDate_FMom_For_SMom(rMoment(6, 1), f));
    rMoment s;
    EXPECT_TRUE(cDateTime::DateTime_VDate_SMom_For_FMom(endOf5, s));
    EXPECT_EQ(s, startOf6);
    EXPECT_TRUE(cDateTime::DateTime_Empty_Moment(cDateTime::NilMoment));
    EXPECT_TRUE(cDateTime::DateTime_Empty_Moment(rMoment(1, NilI)));
}

TEST(Moment, Arithmetic) {
    // The last argument picks the spelling when the sum lands on midnight: 1000 + 440 stays at
    // minute 1440 with true and rolls into the next day with false.
    EXPECT_EQ(cDateTime::DateTime_Add_Moment(rMoment(5, 1000), 0, 440, true), rMoment(5, 1440));
    EXPECT_EQ(cDateTime::DateTime_Add_Moment(rMoment(5, 1000), 0, 440, false), rMoment(6, 0));
    EXPECT_EQ(cDateTime::DateTime_Add_Moment(rMoment(5, 10), 2, -20, false), rMoment(6, 1430));

    Long days = 0;
    Int minutes = 0;
    // The raw difference is 2 days and -100 minutes; one day is borrowed, leaving 1 day and 1340
    // minutes.
    cDateTime::DateTime_Sub_Moment(rMoment(10, 100), rMoment(8, 200), &days, &minutes);
    EXPECT_EQ(days, 1);
    EXPECT_EQ(minutes, 1340);
    cDateTime::DateTime_Sub_Moment(rMoment(10, 1440), rMoment(8, 1440), &days, &minutes);
    EXPECT_EQ(days, 2);
    EXPECT_EQ(minutes, 0);

    // ValidateMoment changes its argument in place and also returns the result. Excess minutes
    // become days, but an exact multiple of 1440 stays a day's end: 2880 gives (6, 1440), not (7,
    // 0).
    rMoment m(5, 2880);
    EXPECT_EQ(cDateTime::ValidateMoment(m), rMoment(6, 1440));
    EXPECT_EQ(m, rMoment(6, 1440));
    m = rMoment(5, 1500);
    cDateTime::ValidateMoment(m);
    EXPECT_EQ(m, rMoment(6, 60));
    m = rMoment(5, 1440);
    cDateTime::ValidateMoment(m);
    EXPECT_EQ(m, rMoment(5, 1440));

    // Here a total of 0 is the real moment (0, 0), unlike in rMoment::set(); NilL is the empty
    // input.
    EXPECT_EQ(cDateTime::DateTime_Moment_From_Minutes(0), rMoment(0, 0));
    EXPECT_EQ(cDateTime::DateTime_Moment_From_Minutes(-1), rMoment(-1, 1439));
    EXPECT_TRUE(cDateTime::DateTime_Moment_From_Minutes(NilL).isEmpty());
    EXPECT_EQ(cDateTime::DateTime_Moment_From_Minutes(4320000010LL), rMoment(3000000, 10));

    EXPECT_EQ(cDateTime::DateTime_Add_Minutes_To_Moment(rMoment(5, 1440), 0), rMoment(6, 0));
    EXPECT_EQ(cDateTime::DateTime_Add_Minutes_To_Moment(rMoment(5, 100), 3000), rMoment(7, 220));
    // 100 - 3000 = -2900 minutes, which is -3 days plus 1420.
    EXPECT_EQ(cDateTime::DateTime_Add_Minutes_To_Moment(rMoment(5, 100), -3000), rMoment(2, 1420));
    EXPECT_TRUE(cDateTime::DateTime_Add_Minutes_To_Moment(cDateTime::NilMoment, 5).isEmpty());
    EXPECT_TRUE(cDateTime::DateTime_Add_Minutes_To_Moment(rMoment(5, 100), NilL).isEmpty());

    EXPECT_EQ(cDateTime::DifferenceInMinutesBetweenMoments(rMoment(2929245, 0), rMoment(-145078, 0)),
              (int64_t(2929245) + 145078) * 1440);
}

TEST(Moment, SecondsSince1970) {
    using namespace std::chrono;
    struct Case {
        Long day;
        Int minute;
    } cases[] = {{1, 0}, {1, 1}, {-3651, 0}, {-3652, 1439}, {-145078, 600}, {7321, 1439}, {2929245, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << ' ' << c.minute);
        const int64_t t = cDateTime::DateTime_time_t_From_DayNum_MinNum(c.day, c.minute);
        // Day 1 begins 3652 days after 1 January 1970, so day -3651 is that date itself and
        // earlier days give negative seconds.
        const int64_t expected = (int64_t(c.day) + 3651) * 86400 + int64_t(c.minute) * 60;
        EXPECT_EQ(t, expected);
        EXPECT_EQ(cDateTime::DateTime_Moment_From_time_t(t), rMoment(c.day, c.minute));
        EXPECT_EQ(cDateTime::DateTime_Moment_From_time_t(t + 59), rMoment(c.day, c.minute));
        EXPECT_EQ(cDateTime::DateTime_time_t_From_Moment(rMoment(c.day, c.minute)), t);
    }
    EXPECT_EQ(cDateTime::DateTime_time_t_From_DayNum_MinNum(1, 0), 3652LL * 86400);
    // A negative minute counts back from the day's end.
    EXPECT_EQ(cDateTime::DateTime_time_t_From_DayNum_MinNum(1, -60), 3652LL * 86400 - 3600);
    // Half a minute before 1970 is the last minute of 1969.
    EXPECT_EQ(cDateTime::DateTime_Moment_From_time_t(-30), rMoment(-3652, 1439));

    const rMoment now = cDateTime::DateTime_Cur_Moment();
    const auto today = floor<days>(system_clock::now());
    // One day of tolerance allows for a UTC offset and for midnight passing between the two clock
    // readings.
    EXPECT_NEAR(double(now.day), double(today.time_since_epoch().count() - 3651), 1.0);
    EXPECT_GE(now.minute, 0);
    EXPECT_LT(now.minute, 1440);
}

TEST(Duration, Elapsed) {
    rMoment f;
    // A finish on midnight is written as a day's end, (10, 1440), while CalculateStartDate below
    // writes the same instant as (11, 0).
    cDateTime::CalculateFinishDate(rMoment(10, 0), 1, f, kDay);
    EXPECT_EQ(f, rMoment(10, 1440));
    cDateTime::CalculateFinishDate(rMoment(10, 600), 2.5, f, kHour);
    EXPECT_EQ(f, rMoment(10, 750));
    // A zero duration needs no calendar, so even a work unit has an answer here; a duration of 2
    // does not.
    cDateTime::CalculateFinishDate(rMoment(10, 600), 0, f, kWorkHour);
    EXPECT_EQ(f, rMoment(10, 600));
    cDateTime::CalculateFinishDate(cDateTime::NilMoment, 2, f, kHour);
    EXPECT_TRUE(f.isEmpty());
    cDateTime::CalculateFinishDate(rMoment(10, 600), 2, f, kWorkHour);
    EXPECT_TRUE(f.isEmpty());
    cDateTime::CalculateFinishDate(rMoment(10, 600), NilD, f, kHour);
    EXPECT_TRUE(f.isEmpty());

    rMoment s;
    cDateTime::CalculateStartDate(rMoment(11, 0), 1, s, kDay);
    EXPECT_EQ(s, rMoment(10, 0));
    cDateTime::CalculateStartDate(rMoment(10, 1440), 0, s, kDay);
    EXPECT_EQ(s, rMoment(11, 0));
    cDateTime::CalculateStartDate(rMoment(10, 30), 1, s, kHour);
    EXPECT_EQ(s, rMoment(9, 1410));

    // In and out may be the same moment.
    rMoment same(10, 0);
    cDateTime::CalculateStartDate(same, 1, same, kWeek);
    EXPECT_EQ(same, rMoment(3, 0));

    Double units = 0;
    cDateTime::CalculateUnits(rMoment(10, 0), rMoment(12, 720), units, kDay);
    EXPECT_DOUBLE_EQ(units, 2.5);
    cDateTime::CalculateUnits(rMoment(12, 0), rMoment(10, 0), units, kMinute);
    EXPECT_DOUBLE_EQ(units, -2880);
    cDateTime::CalculateUnits(rMoment(12, 0), cDateTime::NilMoment, units, kDay);
    EXPECT_TRUE(IS_NilD(units));

    rMoment r;
    // The sign of the shift decides the spelling of midnight: going back gives minute 0, going
    // forward gives minute 1440, and a zero shift leaves the moment as it was.
    cDateTime::CalculateDateShift(rMoment(10, 0), -2, r, kDay);
    EXPECT_EQ(r, rMoment(8, 0));
    cDateTime::CalculateDateShift(rMoment(10, 0), 2, r, kDay);
    EXPECT_EQ(r, rMoment(11, 1440));
    cDateTime::CalculateDateShift(rMoment(10, 5), 0, r, kDay);
    EXPECT_EQ(r, rMoment(10, 5));

    // Far dates do not overflow the minute total.
    cDateTime::CalculateFinishDate(rMoment(2929000, 0), 10, f, kDay);
    EXPECT_EQ(f, rMoment(2929009, 1440));
}

namespace {

// An engine whose work time is every hour of the day at double speed.
class FakeEngine : public cElapsedDateEngine {
public:
    // One unit is worth 30 minutes whatever the unit code, and calculateUnits() divides by the
    // same 30, so the two are inverse. An elapsed hour would be 60, which shows whether the engine
    // was asked.
    void calculateFinishDate(const cWrkCal&, const rMoment& start, Double duration, rMoment& finish,
                             Long) const override {
        finish = cDateTime::DateTime_Add_Minutes_To_Moment(start, Long(duration * 30));
    }
    void calculateUnits(const cWrkCal&, const rMoment& start, const rMoment& finish, Double& units,
                        Long) const override {
        units = Double(cDateTime::DifferenceInMinutesBetweenMoments(finish, start)) / 30;
    }
    void calculateDateShift(const cWrkCal&, const rMoment& from, Double shift, rMoment& result,
                            Long) const override {
        result = cDateTime::DateTime_Add_Minutes_To_Moment(from, Long(shift * 30));
    }
};

}  // namespace

TEST(Duration, WorkCalendarGoesThroughTheEngine) {
    const cWrkCal* cal = reinterpret_cast<const cWrkCal*>(&cDateTime::NilMoment);
    rMoment f;
    Double units = 0;

    // Without an engine a work unit has no answer; elapsed units need none.
    cDateTime::CalculateFinishDate(rMoment(10, 0), 2, kWorkHour, cal, f);
    EXPECT_TRUE(f.isEmpty());
    cDateTime::CalculateUnits(rMoment(10, 0), rMoment(10, 60), kWorkHour, cal, units);
    EXPECT_TRUE(IS_NilD(units));
    cDateTime::CalculateFinishDate(rMoment(10, 0), 2, kHour, nullptr, f);
    EXPECT_EQ(f, rMoment(10, 120));

    FakeEngine engine;
    // The engine is a local object, so it must be unregistered before the test returns. A failed
    // EXPECT does not end the test, so the last line is still reached.
    DateEngineHost_Set(&engine);
    cDateTime::CalculateFinishDate(rMoment(10, 0), 2, kWorkHour, cal, f);
    EXPECT_EQ(f, rMoment(10, 60));
    cDateTime::CalculateFinishDate(rMoment(10, 0), 2, kWorkHour, nullptr, f);
    EXPECT_TRUE(f.isEmpty());
    cDateTime::CalculateUnits(rMoment(10, 0), rMoment(10, 60), kWorkHour, cal, units);
    EXPECT_DOUBLE_EQ(units, 2);
    cDateTime::CalculateDateShift(rMoment(10, 0), 4, kWorkHour, cal, f);
    EXPECT_EQ(f, rMoment(10, 120));
    cDateTime::CalculateDateShift(rMoment(10, 0), 4, kWorkHour, nullptr, f);
    EXPECT_TRUE(f.isEmpty());
    // kDay is an elapsed unit, so the engine is bypassed even though a calendar is given;
    // FakeEngine would have answered (10, 30).
    cDateTime::CalculateDateShift(rMoment(10, 0), 1, kDay, cal, f);
    EXPECT_EQ(f, rMoment(10, 1440));
    DateEngineHost_Set(nullptr);
}

TEST(Duration, ElapsedUnitTable) {
    const IDateEngineHost& e = DateEngine();
    struct Case {
        Long unit;
        Double minutes;
    } cases[] = {{1, 60}, {3, 1440}, {5, 10080}, {7, 43200}, {9, 131040}, {11, 525600}, {14, 1}};
    // Each elapsed code in the table is followed by a work unit, hence the check on unit + 1. The
    // lengths for 7, 9 and 11 are fixed spans of 30, 91 and 365 days, not calendar ones.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_DOUBLE_EQ(e.GetMinutesFromUnits(2, c.unit), 2 * c.minutes);
        EXPECT_DOUBLE_EQ(e.GetUnitsFromMinutes(c.minutes, c.unit), 1);
        EXPECT_FALSE(e.IsWorkUnitType(c.unit));
        EXPECT_TRUE(e.IsWorkUnitType(c.unit + 1));
    }
    // Work units and codes outside the table have no fixed length in minutes, so both conversions
    // return NilD.
    for (Long unit : {Long(2), Long(13), Long(15), Long(16), Long(0)}) {
        SCOPED_TRACE(unit);
        EXPECT_TRUE(IS_NilD(e.GetMinutesFromUnits(1, Long(unit))));
        EXPECT_TRUE(IS_NilD(e.GetUnitsFromMinutes(60, Long(unit))));
    }
    EXPECT_TRUE(IS_NilD(e.GetMinutesFromUnits(NilD, 1)));
}
