/*
 * Checks how typed dates and times turn into day numbers and minutes, from whole texts down to the
 * splitting and judging of single tokens. The helpers fold the success flag and the result into
 * one value, so that tables of texts can be compared with plain numbers. Parts left out of a date
 * are filled from the current day, which is why expected values are partly computed at run time.
 * The outcome also depends on the shared order and style settings, which the fixture resets around
 * each test.
 */
#include "core/date/DateFixture.h"
#include "core/log/W_Bug.h"

using namespace datetest;

namespace {

using DateParse = DateTest;

struct Today {
    Int m, d, y;
};

Today Now() {
    Today t{};
    cDateTime::DateTime_Date_From_DayNum(cDateTime::DateTime_Cur_Moment().day, &t.m, &t.d, &t.y);
    return t;
}

Long Day(Int m, Int d, Int y) { return cDateTime::DateTime_DayNum_From_Date(m, d, y); }

// NilL for a refused text.
Long Read(const char* text, Int order = NilI) {
    // The odd start value shows whether a refused text wrote to the result. An accepted empty text
    // gives NilL as well, so this helper cannot tell the two apart and the empty case is tested
    // directly.
    Long day = 12345;
    // The cast makes an addressable reference out of the temporary string, which lives until the
    // condition has been evaluated.
    if (!cDateTime::DateTime_DayNum_From_Str(&static_cast<const cStr&>(Text(text)), &day, order)) {
        EXPECT_EQ(day, 12345) << "a refused date leaves the value";
        return NilL;
    }
    return day;
}

// Gives -1 for a refused text, a value no accepted time in these tables has.
Int ReadTime(const char* text, Int clock = NilI) {
    Int minute = 777;
    const cStr s = Text(text);
    if (!cDateTime::DateTime_MinNum_From_Str(&s, &minute, clock)) return -1;
    return minute;
}

}  // namespace

// Missing parts come from today: "1/16" takes this year, and "5" is May with today's day, which
// exists in any case because May has 31 days. Two-digit years split into centuries, 10 to 2010 and
// 80 to 1980, while the four digits of "0015" mean year 15. A weekday is read but not compared
// with the date: January 16, 2000 was a Sunday, yet "Mon 1/16/2000" gives 7321. 10/5/1582 is
// refused because it falls into the calendar switch.
TEST_F(DateParse, MonthDayYear) {
    const Today t = Now();
    struct Case {
        const char* text;
        Long expected;
    } cases[] = {
        {"1/16/2000", 7321},
        {"1/16", Day(1, 16, t.y)},
        {"16/1/2000", NilL},
        {"1/16/10", Day(1, 16, 2010)},
        {"1/16/80", Day(1, 16, 1980)},
        {"1-16-80", Day(1, 16, 1980)},
        {"5", Day(5, t.d, t.y)},
        {"16", NilL},
        {"Jan", Day(1, t.d, t.y)},
        {"Monday", NilL},
        {"Jan 16 2000", 7321},
        {"January 16, 2000", 7321},
        {"Mar 16 2000", Day(3, 16, 2000)},
        {"1/16/0015", Day(1, 16, 15)},
        {"1/16/15", Day(1, 16, 2015)},
        {"Mon 1/16/2000", 7321},
        {"Sun Jan 16", Day(1, 16, t.y)},
        {"2/30/2000", NilL},
        {"10/5/1582", NilL},
        {"10/15/1582", -145078},
        {"1/16/2000 x", NilL},
        {"99999/1/1", NilL},
        {"/", NilL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Read(c.text), c.expected);
    }
    // An empty text counts as success and stores NilL. Starting from 5 proves that the value was
    // written.
    Long day = 5;
    EXPECT_TRUE(cDateTime::DateTime_DayNum_From_Str(&static_cast<const cStr&>(Text("")), &day, NilI));
    EXPECT_EQ(day, NilL);
}

TEST_F(DateParse, DayMonthYearAndYearFirst) {
    const Today t = Now();
    cDateTime::mOrder = 1;
    // The order is held in the general setting and in each style, so both are changed together.
    for (auto& stl : cDateTime::mDateStls) stl.order = 1;
    EXPECT_EQ(Read("16/1/2000"), 7321);
    EXPECT_EQ(Read("16 Jan"), Day(1, 16, t.y));
    EXPECT_EQ(Read("1/16/2000"), NilL);
    // An explicit order wins over the setting.
    EXPECT_EQ(Read("1/16/2000", 0), 7321);

    // With the year first, "5/15" means year 5, month 15 and is refused, while "2010/5" is
    // complete once today's day is added.
    cDateTime::mOrder = 2;
    cDateTime::mDateStls[0] = Stl(2, 0, 1, 1, 2, "/", "/", "");
    cDateTime::mDateStls[1] = Stl(2, 0, 4, 1, 2, " ", " ", "");
    cDateTime::mDateStls[2] = Stl(2, 3, 5, 1, 2, " ", " ", " ");
    EXPECT_EQ(Read("2010/5"), Day(5, t.d, 2010));
    EXPECT_EQ(Read("5/15"), NilL);
    EXPECT_EQ(Read("2000/1/16"), 7321);
    EXPECT_EQ(Read("2000 Jan 16 Sun"), 7321);
    // Read as year, month and day, 16 lands in the month.
    EXPECT_EQ(Read("1 16 Sun"), NilL);
}

TEST_F(DateParse, TokensAreLogged) {
    cBugCapture capture;
    Read("1/16/2000");
    EXPECT_TRUE(capture.contains("2000"));
}

// The position is carried from call to call, so the calls must run in this order. The result tells
// the token's sort: 1 for digits, 2 for letters, 3 at the end, where the token comes back empty.
// Spaces and the comma are passed over, and the change from letters to digits alone splits "abc12"
// in two.
TEST_F(DateParse, Tokens) {
    const cStr text = Text("  abc12,x");
    Long pos = 0;
    cStr token;
    EXPECT_EQ(cDateTime::DateTime_Get_Next_Str(&text, &pos, &token, 4), 2);
    EXPECT_EQ(Utf8(token), "abc");
    EXPECT_EQ(cDateTime::DateTime_Get_Next_Str(&text, &pos, &token, 4), 1);
    EXPECT_EQ(Utf8(token), "12");
    EXPECT_EQ(cDateTime::DateTime_Get_Next_Str(&text, &pos, &token, 4), 2);
    EXPECT_EQ(cDateTime::DateTime_Get_Next_Str(&text, &pos, &token, 4), 3);
    EXPECT_TRUE(token.Str_Empty());
}

// Kinds are 1 month, 2 day, 3 weekday and 4 year, and the hint is the kind expected at that place.
// The token can overrule it: 16 cannot be a month, so hint 1 still gives a day. "Mar" is month 3
// under hint 1 but weekday 2 under hint 2.
TEST_F(DateParse, InterpretingOneToken) {
    struct Case {
        const char* token;
        Int hint;
        bool ok;
        Int kind, value;
    } cases[] = {
        {"2000", 1, true, 4, 2000}, {"16", 1, true, 2, 16},       {"16", 4, true, 4, 16},
        {"5", 2, true, 2, 5},       {"45", 1, true, 1, 45},       {"5", 3, false, 0, NilI},
        {"Mar", 1, true, 1, 3},     {"Mar", 2, true, 3, 2},       {"Jan", 2, false, 0, NilI},
        {"tues", 3, true, 3, 3},    {"SEPTEMBER", 1, true, 1, 9}, {"Th", 3, true, 3, 5},
        {"", 2, true, 2, 0},        {"xyz", 1, false, 0, NilI},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.token << " hint " << c.hint);
        Int kind = -1, value = -1;
        const cStr token = Text(c.token);
        EXPECT_EQ(cDateTime::DateTime_Interpret_Date_String(&token, &kind, &value, c.hint), c.ok);
        // The kind is compared for accepted tokens only; the 0 in the refused rows is a filler.
        if (c.ok) {
            EXPECT_EQ(kind, c.kind);
        }
        EXPECT_EQ(value, c.value);
    }
}

// Without a mark the hour decides the half of the day: "3:00" becomes 15 * 60 = 900, while "6:45"
// stays in the morning at 405. "0:15" is read as 12:15 PM, 735. "mid" is the end of the day, 1440,
// not 0.
TEST_F(DateParse, TimesOnTheTwelveHourClock) {
    struct Case {
        const char* text;
        Int expected;
    } cases[] = {
        {"12:30 PM", 750}, {"12:30 AM", 30}, {"3:00", 900},    {"0:15", 735}, {"13:00", -1},
        {"1030", -1},      {"mid", 1440},    {"9:15 am", 555}, {"7", 420},    {"11:59 pm", 1439},
        {"10:20:30", -1},  {"PM", -1},       {"12", 720},      {"6:45", 405},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadTime(c.text), c.expected);
    }
    EXPECT_EQ(ReadTime("12:30 PM", 3), 750);
    Int minute = 5;
    const cStr empty;
    EXPECT_TRUE(cDateTime::DateTime_MinNum_From_Str(&empty, &minute, NilI));
    EXPECT_EQ(minute, NilI);
}

// 1440 is the highest minute, so "24:01" is refused. Minute 60 is accepted and carries over: 10 *
// 60 + 60 = 660. A PM mark does not shift the hour on this clock.
TEST_F(DateParse, TimesOnTheTwentyFourHourClock) {
    struct Case {
        const char* text;
        Int expected;
    } cases[] = {{"24:00", 1440}, {"24:01", -1}, {"10:60", 660},
                 {"13:00", 780},  {"3:00", 180}, {"3:00 PM", 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadTime(c.text, 2), c.expected);
    }
    EXPECT_EQ(ReadTime("3:00", 5), -1);
}

// The result is the slot of the mark in the text array of a time style, 2 for PM and 4 for the
// 24-hour mark, or -1 if there is none. The rest loses the mark together with the space before it.
TEST_F(DateParse, TimeMarks) {
    const cStr text = Text("10:00 pm");
    cStr rest;
    EXPECT_EQ(cDateTime::DateTime_Time_String_Contains_AMPMMid(&text, &rest), 2);
    EXPECT_EQ(Utf8(rest), "10:00");
    const cStr plain = Text("10:00");
    EXPECT_EQ(cDateTime::DateTime_Time_String_Contains_AMPMMid(&plain, &rest), -1);
    const cStr mark24 = Text("10:00 h");
    EXPECT_EQ(cDateTime::DateTime_Time_String_Contains_AMPMMid(&mark24, &rest), 4);
}
