// The calendar and clock panels' arithmetic: month and year steps, the arrow keys and the
// six-week grid of the calendar; the hour, minute and half-of-day menus, the minute buttons and
// the dragged hands of the clock on both dials.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "core/date/cDateTime.h"
#include "ui/control/cCustomControl.h"
#include "ui/except/cKeys.h"
#include "ui/panel/cCommonCalendar.h"
#include "ui/panel/cCommonClock.h"

using namespace VADIZ;

namespace {

// Drives the two panel helpers directly: a test sets a panel's state, calls an action and compares
// the day number or minute count it leaves. A day is one number, built by Day and turned back into
// text by Date. A time is minutes from midnight, 0 to 1440, and 1440, the end of the day, is kept
// apart from 0. Table rows get a fresh panel, except in the cell lookup, while the drag test
// carries one clock through several moves on purpose. The first day of the week is static state of
// cDateTime, so the grid test puts it back.
Long Day(Int year, Int month, Int day) { return cDateTime::DateTime_DayNum_From_Date(month, day, year); }

// Comparing these strings instead of raw day numbers makes a failure show two dates. Nothing is
// padded: 29 February 2024 gives "2024-2-29".
std::string Date(Long day) {
    Int m = 0, d = 0, y = 0;
    cDateTime::DateTime_Date_From_DayNum(day, &m, &d, &y);
    return std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
}

Long Minutes(Long hour, Long minute) { return hour * 60 + minute; }

std::unique_ptr<cCommonCalendarHelper> CalendarOn(Long day) {
    auto calendar = std::make_unique<cCommonCalendarHelper>();
    calendar->SetOriginalDayNum(day);
    return calendar;
}

// Writes the fields straight in, with no menu or step involved, so a test can start from 1440 as
// easily as from 9:30.
std::unique_ptr<cCommonClockHelper> ClockAt(Long minutes, bool dial24 = false, bool fromZero = false) {
    auto clock = std::make_unique<cCommonClockHelper>();
    clock->mMinutes = minutes;
    clock->m24HourDial = dial24;
    clock->mHoursFromZero = fromZero;
    return clock;
}

}  // namespace

// The checks the popups rely on, each an action on a panel and the value it must leave.
TEST(CalendarAndClockPanels, KeyChecks) {
    struct Case {
        const char* name;
        std::function<Long()> act;
        Long expected;
    } cases[] = {
        {"31 March, previous month: the last day of February (leap year)",
         [] {
             auto c = CalendarOn(Day(2024, 3, 31));
             c->StepMonth(-1);
             return c->mCurrentDayNum;
         },
         Day(2024, 2, 29)},
        {"31 March, previous month: the last day of February",
         [] {
             auto c = CalendarOn(Day(2023, 3, 31));
             c->StepMonth(-1);
             return c->mCurrentDayNum;
         },
         Day(2023, 2, 28)},
        {"29 February 2024, next year: 28 February 2025",
         [] {
             auto c = CalendarOn(Day(2024, 2, 29));
             c->StepYear(1);
             return c->mCurrentDayNum;
         },
         Day(2025, 2, 28)},
        {"down arrow on 28 December: 4 January",
         [] {
             auto c = CalendarOn(Day(2025, 12, 28));
             cCustomControl grid;
             c->HandlePreSetup(&grid, cCommonCalendarHelper::kGrid);
             cKeyInfo down(cKeys::kDownArrow);
             c->HandleCustomControlKeyDown(&grid, cCommonCalendarHelper::kGrid, &down);
             // The month and year on show are folded into the result: a right day under the wrong
             // month comes back as NilL and fails the row.
             return c->mMonth == 1 && c->mYear == 2026 ? c->mCurrentDayNum : NilL;
         },
         Day(2026, 1, 4)},
        {"12:30 on the 12-hour dial, hour 1 chosen: 13:30",
         [] {
             auto c = ClockAt(Minutes(12, 30));
             c->ChooseHour(1);
             return c->mMinutes;
         },
         Minutes(13, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.act(), c.expected);
    }
}

TEST(CalendarPanel, StepsMonthsAndYearsKeepingTheDayOfTheMonth) {
    // A zero in months or years means that step is not called. A day the target month lacks falls
    // back to its last day: 31 January 2024 plus one month is 29 February, and 29 February 2028
    // less one year is 28 February 2027.
    struct Case {
        Long from;
        Long months, years;
        Long chosen;
        Long month, year;
    } cases[] = {
        {Day(2024, 1, 15), -1, 0, Day(2023, 12, 15), 12, 2023},
        {Day(2024, 12, 31), 1, 0, Day(2025, 1, 31), 1, 2025},
        {Day(2024, 1, 31), 1, 0, Day(2024, 2, 29), 2, 2024},
        {Day(2024, 5, 31), -1, 0, Day(2024, 4, 30), 4, 2024},
        {Day(2028, 2, 29), 0, -1, Day(2027, 2, 28), 2, 2027},
        {Day(2000, 7, 4), 0, 1, Day(2001, 7, 4), 7, 2001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Date(c.from) + " by " + std::to_string(c.months) + " months, " +
                     std::to_string(c.years) + " years");
        auto calendar = CalendarOn(c.from);
        if (c.months) calendar->StepMonth(c.months);
        if (c.years) calendar->StepYear(c.years);
        EXPECT_EQ(Date(calendar->mCurrentDayNum), Date(c.chosen));
        EXPECT_EQ(calendar->mMonth, c.month);
        EXPECT_EQ(calendar->mYear, c.year);
        // The day the panel opened with stays framed.
        EXPECT_EQ(calendar->mOriginalDayNum, c.from);
    }
}

TEST(CalendarPanel, TheArrowKeysMoveTheDayAndShowItsMonth) {
    struct Case {
        cKeys::KeyCode key;
        Long from, to;
        bool handled;
    } cases[] = {
        {cKeys::kDownArrow, Day(2025, 12, 28), Day(2026, 1, 4), true},
        {cKeys::kUpArrow, Day(2026, 1, 4), Day(2025, 12, 28), true},
        {cKeys::kRightArrow, Day(2024, 2, 29), Day(2024, 3, 1), true},
        {cKeys::kLeftArrow, Day(2024, 3, 1), Day(2024, 2, 29), true},
        {cKeys::kTab, Day(2024, 3, 1), Day(2024, 3, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Date(c.from) + " key " + std::to_string(int(c.key)));
        auto calendar = CalendarOn(c.from);
        cKeyInfo key(c.key);
        cCustomControl grid;
        // The grid must be bound for its keys to count.
        EXPECT_FALSE(calendar->HandleCustomControlKeyDown(&grid, cCommonCalendarHelper::kGrid, &key));
        // The key refused above must also have left the day alone. Down from 28 December has to
        // end on 4 January after this single bound press; had the unbound one counted too, the day
        // would be 11 January.
        calendar->HandlePreSetup(&grid, cCommonCalendarHelper::kGrid);
        EXPECT_EQ(calendar->HandleCustomControlKeyDown(&grid, cCommonCalendarHelper::kGrid, &key), c.handled);
        EXPECT_EQ(Date(calendar->mCurrentDayNum), Date(c.to));
        Int month = 0, year = 0;
        cDateTime::DateTime_Date_From_DayNum(c.to, &month, nullptr, &year);
        EXPECT_EQ(calendar->mMonth, month);
        EXPECT_EQ(calendar->mYear, year);
    }
}

TEST(CalendarPanel, TheGridShowsSixWeeksFromTheWeekOfTheFirst) {
    struct Case {
        // Weekdays count from 1 for Sunday to 7 for Saturday. With Monday first, September 2024,
        // whose 1st is a Sunday, needs six days of August in front, so its grid opens on 26
        // August. June 2026 begins on a Monday and needs none.
        Int weekStart;
        Int year, month;
        Long first;
    } cases[] = {
        // 1 September 2024 is a Sunday: it opens the grid when weeks start on Sunday.
        {1, 2024, 9, Day(2024, 9, 1)},
        {2, 2024, 9, Day(2024, 8, 26)},
        // 1 March 2026 is a Sunday too; with Saturday first the grid starts the day before.
        {7, 2026, 3, Day(2026, 2, 28)},
        {2, 2026, 6, Day(2026, 6, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + " from weekday " +
                     std::to_string(c.weekStart));
        // Opened on the 15th, so the first cell has to come from the month and not from the
        // current day.
        auto calendar = CalendarOn(Day(c.year, c.month, 15));
        calendar->mWeekStart = c.weekStart;
        const Int saved = cDateTime::mStartDayOfWeek;
        cDateTime::mStartDayOfWeek = c.weekStart;
        EXPECT_EQ(Date(calendar->DayAtCell(1, 1)), Date(c.first));
        EXPECT_EQ(cDateTime::DateTime_WeekDay_From_DayNum(calendar->DayAtCell(1, 1)), c.weekStart);
        // 42 days in a row, week by week.
        EXPECT_EQ(calendar->DayAtCell(6, 7) - calendar->DayAtCell(1, 1), 41);
        EXPECT_EQ(calendar->DayAtCell(2, 1) - calendar->DayAtCell(1, 7), 1);
        // The static outlives this test, so it is restored for those that follow. The checks above
        // are EXPECT and not ASSERT, which would return on failure and skip this line.
        cDateTime::mStartDayOfWeek = saved;
    }
}

TEST(CalendarPanel, FindsTheCellOfAPoint) {
    cCommonCalendarHelper calendar;
    calendar.SetGridSize(189, 125);
    EXPECT_EQ(calendar.mHeaderRect, cRect(0, 0, 189, 15));
    EXPECT_EQ(calendar.mGridRect, cRect(0, 17, 189, 125));
    // Seven columns share the width, 189 / 7 = 27. Six rows share what is left under the header
    // and its gap, (125 - 17) / 6 = 18.
    EXPECT_EQ(calendar.mCellWidth, 27);
    EXPECT_EQ(calendar.mCellHeight, 18);
    // A dividing line belongs to the cell before it: x = 27 is still column 1 and x = 28 is column
    // 2, and likewise y = 35 and 36 for the rows. The far edges, x = 189 and y = 125, are already
    // outside, and so is the header. Row and column mean nothing when inside is false.
    struct Case {
        cPoint p;
        bool inside;
        Long row, column;
    } cases[] = {
        {{0, 17}, true, 1, 1},    {{27, 35}, true, 1, 1},   {{28, 36}, true, 2, 2},  {{188, 124}, true, 6, 7},
        {{100, 10}, false, 0, 0}, {{189, 60}, false, 0, 0}, {{-1, 60}, false, 0, 0}, {{50, 125}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p.x) + "," + std::to_string(c.p.y));
        Long row = 0, column = 0;
        EXPECT_EQ(calendar.CellAt(c.p, row, column), c.inside);
        if (!c.inside) continue;
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
    }
}

TEST(ClockPanel, TheHourMenuOnEachDial) {
    // Items count from 1, whatever their text. From 0, item 4 reads "3"; on the 1 to 12 menu, item
    // 12 is hour 0 of its half, so 0:15 stays 0:15. The 12-hour menus keep the half of the day:
    // 15:40 with item 1 of the from-0 menu gives 12:40. The 24-hour menu has 25 items for hours 0
    // to 24. It shows 1440 as "0", yet its last item sets 1440.
    struct Case {
        const char* name;
        Long minutes;
        bool dial24, fromZero;
        Long items, shown;
        const wchar_t* shownText;
        Long choose, after;
    } cases[] = {
        {"12:30, 1 to 12", Minutes(12, 30), false, false, 12, 12, L"12", 1, Minutes(13, 30)},
        {"0:15, 1 to 12", Minutes(0, 15), false, false, 12, 12, L"12", 12, Minutes(0, 15)},
        {"9:05, 1 to 12", Minutes(9, 5), false, false, 12, 9, L"9", 11, Minutes(11, 5)},
        {"0:15, from 0", Minutes(0, 15), false, true, 12, 1, L"0", 12, Minutes(11, 15)},
        {"15:40, from 0", Minutes(15, 40), false, true, 12, 4, L"3", 1, Minutes(12, 40)},
        {"18:20, 24-hour", Minutes(18, 20), true, false, 25, 19, L"18", 3, Minutes(2, 20)},
        {"end of day, 24-hour", 1440, true, false, 25, 1, L"0", 25, 1440},
        {"end of day, 1 to 12", 1440, false, false, 12, 12, L"12", 1, Minutes(13, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clock = ClockAt(c.minutes, c.dial24, c.fromZero);
        EXPECT_EQ(clock->HourItemCount(), c.items);
        EXPECT_EQ(clock->HourItem(), c.shown);
        EXPECT_EQ(clock->HourItemText(clock->HourItem()), c.shownText);
        clock->ChooseHour(c.choose);
        EXPECT_EQ(clock->mMinutes, c.after);
    }
}

TEST(ClockPanel, TheMinuteAndHalfOfDayMenus) {
    // Every fifth minute is an item of the layout; the hour stays.
    auto clock = ClockAt(Minutes(10, 17));
    // Item n stands for minute (n - 1) * 5, so item 4 is 15. Item 13 would be minute 60 and must
    // leave the time as it is.
    clock->ChooseMinute(4);
    EXPECT_EQ(clock->mMinutes, Minutes(10, 15));
    clock->ChooseMinute(13);
    EXPECT_EQ(clock->mMinutes, Minutes(10, 15));
    auto end = ClockAt(1440);
    end->ChooseMinute(2);
    EXPECT_EQ(end->mMinutes, 0);

    struct Case {
        // Item 1 is the first half, 2 the second and 3 the end of the day. The time within the
        // half is kept, 9:30 becoming 21:30. The returned flag does not simply compare times: item
        // 3 at 1440 leaves 1440 and still reports a change.
        Long minutes, item;
        Long shown, after;
        bool changed;
    } cases[] = {
        {1440, 1, 3, 0, true},
        {1440, 2, 3, 720, true},
        {1440, 3, 3, 1440, true},
        {Minutes(9, 30), 2, 1, Minutes(21, 30), true},
        {Minutes(9, 30), 1, 1, Minutes(9, 30), false},
        {Minutes(21, 30), 1, 2, Minutes(9, 30), true},
        {Minutes(21, 30), 2, 2, Minutes(21, 30), false},
        {Minutes(12, 0), 3, 2, 1440, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minutes) + " item " + std::to_string(c.item));
        auto half = ClockAt(c.minutes);
        EXPECT_EQ(half->HalfItem(), c.shown);
        EXPECT_EQ(half->ChooseHalf(c.item), c.changed);
        EXPECT_EQ(half->mMinutes, c.after);
    }
}

TEST(ClockPanel, StepsRoundTheDay) {
    // A sum is wrapped only once it leaves 0 to 1440. So 1439 + 1 stays 1440, while 1440 + 1
    // becomes 1, 23:30 plus 60 is 1470 and becomes 30, and 0 - 1 becomes 1439.
    struct Case {
        Long minutes, step, after;
    } cases[] = {
        {0, -1, 1439},
        {1440, 1, 1},
        {1439, 1, 1440},
        {Minutes(10, 0), -60, Minutes(9, 0)},
        {Minutes(23, 30), 60, Minutes(0, 30)},
        {Minutes(0, 30), -60, Minutes(23, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minutes) + " by " + std::to_string(c.step));
        auto clock = ClockAt(c.minutes);
        clock->Step(c.step);
        EXPECT_EQ(clock->mMinutes, c.after);
    }
}

// The hands are taken and read about the same centre they are drawn from.
TEST(ClockPanel, DraggingTheHands) {
    const cSize face(120, 120);
    const auto hands = cCommonClockHelper::HandsFor(face);
    EXPECT_EQ(hands.centerX, 59);
    EXPECT_EQ(hands.centerY, 56);
    // Gives the point at an angle measured clockwise from 12 o'clock. Screen y grows downwards,
    // hence the minus before the cosine. Rounding to whole points shifts the angle a little, so
    // the angles used here stay clear of the next minute.
    auto at = [&](double degrees, double radius) {
        const double a = degrees * 0.01745277777777778;
        return cPoint(Long(std::lround(hands.centerX + radius * std::sin(a))),
                      Long(std::lround(hands.centerY - radius * std::cos(a))));
    };

    // 10:57: the minute hand points at 342 degrees; grabbing it without moving changes nothing.
    auto clock = ClockAt(Minutes(10, 57));
    EXPECT_EQ(clock->HandAt(face, at(342, 30)), cCommonClockHelper::kMinuteHand);
    // At 10:57 the hour hand stands at 328.5 degrees, so 150 is far from both hands.
    EXPECT_EQ(clock->HandAt(face, at(150, 30)), cCommonClockHelper::kNoHand);
    // Across 12 o'clock clockwise: into the next hour.
    clock->BeginDrag(cCommonClockHelper::kMinuteHand);
    clock->DragTo(face, at(351, 30));
    // 351 degrees is 58.5 minutes, and the whole minute already passed counts: 58.
    EXPECT_EQ(clock->mMinutes, Minutes(10, 58));
    clock->DragTo(face, at(13, 30));
    // From minute 58 to 13 degrees, minute 2, the short way is 4 forward and not 56 back, which is
    // what carries the hour to 11.
    EXPECT_EQ(clock->mMinutes, Minutes(11, 2));
    // And back anticlockwise.
    clock->DragTo(face, at(340, 30));
    // 340 degrees is minute 56. From minute 2 the short way is 6 back, so the hour returns to 10.
    EXPECT_EQ(clock->mMinutes, Minutes(10, 56));
    // The centre itself says nothing.
    clock->DragTo(face, cPoint(59, 56));
    EXPECT_EQ(clock->mMinutes, Minutes(10, 56));

    // The hour hand at 14:20 on the 12-hour dial: 70 degrees, near 2 o'clock.
    auto hours = ClockAt(Minutes(14, 20));
    EXPECT_EQ(hours->HandAt(face, at(70, 12)), cCommonClockHelper::kHourHand);
    hours->BeginDrag(cCommonClockHelper::kHourHand);
    hours->DragTo(face, at(185, 30));
    // An hour takes 30 degrees here, so 185 falls in hour 6. The minutes and the afternoon are
    // kept, giving 18:20.
    EXPECT_EQ(hours->mMinutes, Minutes(18, 20));
    auto day = ClockAt(Minutes(14, 20), true);
    day->BeginDrag(cCommonClockHelper::kHourHand);
    day->DragTo(face, at(185, 30));
    // On the 24-hour dial an hour takes 15 degrees, and the same point falls in hour 12.
    EXPECT_EQ(day->mMinutes, Minutes(12, 20));
}
