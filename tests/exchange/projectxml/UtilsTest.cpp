// The value texts of Project XML: one table per operation, with the format's own examples.
#include "exchange/projectxml/Utils.h"

#include <gtest/gtest.h>

#include <string>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "exchange/ExchangeTestSupport.h"

namespace PU = ProjectXML::Utils;

namespace {

// The day number the moment tables build on. Days count from 1 at 1980-01-01, as the DayNum table
// shows, which puts this date at 10745.
const Long kJune1st2009 = cDateTime::DateTime_DayNum_From_Date(6, 1, 2009);

// The text starts as junk, so a writer that appended to it, or left it alone for the empty moment,
// would be seen.
std::string DateTimeOf(rMoment m) {
    std::string out = "junk";
    PU::BuildDateTime(m, out);
    return out;
}

std::string DurationOf(cVPlnDB* doc, Double value, UnitsManager::UnitType unit) {
    std::string out;
    PU::BuildDuration(doc, value, unit, out);
    return out;
}

std::string CurrencyOf(Double amount) {
    std::string out;
    PU::BuildCurrency(amount, out);
    return out;
}

// A text that is not a time must leave the output as it was, and the starting word makes that
// visible in the table.
std::string TimeOf(const std::string& in) {
    std::string out = "unchanged";
    PU::ParseTime(in, out);
    return out;
}

// The settings of a user whose dates, times and numbers look nothing like the file's.
class OtherUserSettings {
public:
    // These settings are static and shared by the whole test program. The old values are copied
    // before they are overwritten, and the destructor puts them back even when a test returns
    // early.
    OtherUserSettings() : mOrder(cDateTime::mOrder), mDecimal(cNumLib::mDecPt), mList(cNumLib::mListSep) {
        cDateTime::mOrder = 1;
        cNumLib::mDecPt.Str_Cpy(",");
        cNumLib::mListSep.Str_Cpy(";");
    }
    ~OtherUserSettings() {
        cDateTime::mOrder = mOrder;
        cNumLib::mDecPt = mDecimal;
        cNumLib::mListSep = mList;
    }

private:
    Int mOrder;
    cStr mDecimal;
    cStr mList;
};

}  // namespace

// Minutes count from midnight: 510 is 8 * 60 + 30, hence 08:30. Minute 1440 is written like 1439,
// so the file cannot tell the two apart. A moment with just its minute missing counts as empty as
// well.
TEST(ProjectXMLMoments, WrittenAsTheFileWritesThem) {
    struct Case {
        rMoment m;
        const char* dateTime;
        const char* date;
        const char* time;
        const char* timeWithSeconds;
    } cases[] = {
        {{kJune1st2009, 510}, "2009-06-01T08:30:00", "2009-06-01", "08:30", "08:30:00"},
        {{kJune1st2009, 0}, "2009-06-01T00:00:00", "2009-06-01", "00:00", "00:00:00"},
        // The end of a day stays on its day.
        {{kJune1st2009, 1440}, "2009-06-01T23:59:00", "2009-06-01", "23:59", "23:59:00"},
        {{cDateTime::DateTime_DayNum_From_Date(12, 31, 1999), 1439},
         "1999-12-31T23:59:00",
         "1999-12-31",
         "23:59",
         "23:59:00"},
        {{1, 65}, "1980-01-01T01:05:00", "1980-01-01", "01:05", "01:05:00"},
        // The empty moment gives the empty text from all three writers.
        {{NilL, NilI}, "", "", "", ""},
        {{kJune1st2009, NilI}, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m.day << " " << c.m.minute);
        EXPECT_EQ(DateTimeOf(c.m), c.dateTime);
        std::string date = "junk";
        PU::BuildDate(c.m, date);
        EXPECT_EQ(date, c.date);
        std::string time, seconds;
        PU::BuildTime(c.m, time, false);
        PU::BuildTime(c.m, seconds, true);
        EXPECT_EQ(time, c.time);
        EXPECT_EQ(seconds, c.timeWithSeconds);
    }
}

// Appending lets a caller write the date and the T first and then add the time. For the empty
// moment the whole text goes, including the part written before, so no date without a time is
// left.
TEST(ProjectXMLMoments, BuildTimeAppendsButEmptiesForTheEmptyMoment) {
    std::string out = "2009-06-01T";
    PU::BuildTime({kJune1st2009, 1440}, out, true);
    EXPECT_EQ(out, "2009-06-01T23:59:00");
    PU::BuildTime({NilL, NilI}, out, true);
    EXPECT_EQ(out, "");
}

// The value is split into hours, minutes and seconds: 90.5 minutes give 1 hour, 30 minutes and
// half a minute, which is 30 seconds. A working day counts the document's 8 hours and an elapsed
// day 24, so 1.5 days are 12 or 36 hours. Below zero the hours and the minutes each carry their
// own sign.
TEST(ProjectXMLDurations, WrittenInHoursMinutesAndSeconds) {
    exchangetest::NewDocument d;
    ASSERT_NE(d.doc(), nullptr);
    struct Case {
        Double value;
        UnitsManager::UnitType unit;
        const char* text;
    } cases[] = {
        {0, UnitsManager::kElapsedMinutes, "PT0H0M0S"},
        {1, UnitsManager::kElapsedMinutes, "PT0H1M0S"},
        {90.5, UnitsManager::kElapsedMinutes, "PT1H30M30S"},
        // Rounding reaches a whole minute and carries into the hour.
        {59.99993, UnitsManager::kElapsedMinutes, "PT1H0M0S"},
        {8, UnitsManager::kElapsedHours, "PT8H0M0S"},
        {8, UnitsManager::kWorkHours, "PT8H0M0S"},
        // 8-hour days of a new document.
        {1.5, UnitsManager::kWorkDays, "PT12H0M0S"},
        {1.5, UnitsManager::kElapsedDays, "PT36H0M0S"},
        // Seconds are taken to the nearest, halves to even.
        {30.5 / 60, UnitsManager::kElapsedMinutes, "PT0H0M30S"},
        {31.5 / 60, UnitsManager::kElapsedMinutes, "PT0H0M32S"},
        // The carry looks at the hundredths only.
        {59.5 / 60, UnitsManager::kElapsedMinutes, "PT0H0M60S"},
        {-90, UnitsManager::kElapsedMinutes, "PT-1H-30M0S"},
        // Not a unit, no value, and more minutes than 32 bits count.
        {8, UnitsManager::kNotAUnit, "PT0H0M0S"},
        {NilD, UnitsManager::kElapsedHours, "PT0H0M0S"},
        {1e300, UnitsManager::kElapsedHours, "PT0H0M0S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in unit " << c.unit);
        EXPECT_EQ(DurationOf(d.doc(), c.value, c.unit), c.text);
    }
}

// The result is hours * 3600 + minutes * 60 + seconds, and a part may be a fraction or negative:
// -1 hour with -30 minutes is -3600 - 1800 = -5400. Text that cannot be read gives 0 too, so the
// result alone does not tell it from a true zero.
TEST(ProjectXMLDurations, ReadAsSeconds) {
    struct Case {
        const char* text;
        Double seconds;
    } cases[] = {
        {"PT8H0M0S", 28800},
        {"PT1H30M30S", 5430},
        {"PT0H0M0S", 0},
        {"PT1.5H0M0S", 5400},
        {"PT-1H-30M0S", -5400},
        {"PT1e1H0M0S", 36000},
        // A missing letter gives 0, even with hours and minutes there.
        {"PT8H", 0},
        {"PT8H30M", 0},
        {"P1D", 0},
        {"", 0},
        // Numbers that are not there read as 0.
        {"PTH30MS", 1800},
        // Absurd numbers read as 0, never as a wrapped or endless value.
        {"PT99999999999H0M0S", 0},
        {"PT0H0M1e400S", 0},
        {"PTinfH0M0S", 0},
        {"PTnanH0M0S", 0},
        {"PT0x10H0M0S", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(PU::ParseDuration(c.text), c.seconds);
    }
}

// The amount is counted in hundredths and cut, not rounded: 0.019 is 1.9 hundredths and gives 1.
// Because 0.29 has no exact binary form, its count comes out a hair under 29, and cutting it
// without the nudge would write 28.
TEST(ProjectXMLCosts, WrittenInWholeHundredths) {
    struct Case {
        Double amount;
        const char* text;
    } cases[] = {
        {12.34, "1234"},
        // The quotient lies just below 29 and 1250: the nudge keeps the cent.
        {0.29, "29"},
        {12.5, "1250"},
        {0.57, "57"},
        {1.13, "113"},
        // Truncation toward zero.
        {-0.015, "-1"},
        {0.019, "1"},
        {0, "0"},
        {NilD, "0"},
        // Beyond 32 bits of hundredths.
        {30000000.0, "3000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount);
        EXPECT_EQ(CurrencyOf(c.amount), c.text);
    }
    // Every cent from 0.00 to 99.99 is written as its own count.
    for (int cents = 0; cents < 10000; ++cents) {
        SCOPED_TRACE(cents);
        ASSERT_EQ(CurrencyOf(cents / 100.0), std::to_string(cents));
    }
}

// From 30 seconds on the minute goes up, and 60 minutes carry into the hour: 10:59:45 becomes
// 11:0. A time that was rounded up is written without leading zeros, while others keep their
// digits. The last minute of the day is not rounded up, so the time stays within its date. In
// 08:45 the 45 serves as minute and as seconds, hence 8:46.
TEST(ProjectXMLTimes, ReadToTheNearestMinute) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"08:04:29", "08:04"},
        {"08:04:30", "8:5"},
        {"10:59:45", "11:0"},
        {"23:59:45", "23:59"},
        {"23:59:30", "23:59"},
        {"12:59:30", "13:0"},
        {"08:00:00", "08:00"},
        // Without seconds the last number is read as them.
        {"08:45", "8:46"},
        {"0800", "unchanged"},
        {"", "unchanged"},
        // Numbers beyond 32 bits are read saturated and counted without wrapping.
        {"99999999999:59:45", "2147483648:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(TimeOf(c.in), c.out);
    }
}

// The result is hour * 60 + minute, with 1440 as the largest value: 24:00 is taken as the end of a
// day, while 24:30 would be 1470 and is refused. Texts without leading zeros must be read too,
// since ParseTime writes them: 8:5 is 485.
TEST(ProjectXMLTimes, MinuteAndDayNumbers) {
    struct MinuteCase {
        const char* text;
        Int minute;
    } minutes[] = {
        {"08:30", 510},
        {"8:5", 485},
        {"00:00", 0},
        {"23:59", 1439},
        {"24:00", 1440},
        // Hour 25, and hours no day has, are refused.
        {"25:00", NilI},
        {"24:30", NilI},
        {"2147483648:0", NilI},
        {"noon-ish", NilI},
        {"", NilI},
    };
    for (const MinuteCase& c : minutes) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PU::MinNum(c.text), c.minute);
    }
    // Day 0 is a real result, for the day before 1980-01-01; the mark for no date is NilL. A day
    // its month does not have is refused, not carried into the next month.
    struct DayCase {
        const char* text;
        Long day;
    } days[] = {
        {"2009-06-01", kJune1st2009}, {"1980-01-01", 1}, {"1979-12-31", 0},
        {"2000-02-29", 7365},         {"", NilL},        {"2009-13-01", NilL},
        {"2009-02-30", NilL},
    };
    for (const DayCase& c : days) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PU::DayNum(c.text), c.day);
    }
}

TEST(ProjectXMLTimes, ReadTheSameWhateverTheUsersSettings) {
    OtherUserSettings other;
    EXPECT_EQ(PU::DayNum("2009-06-01"), kJune1st2009);
    // There is no month 13, so reading month and day in the wrong order would fail here; on the
    // line above it would give 6 January.
    EXPECT_EQ(PU::DayNum("2009-06-13"), kJune1st2009 + 12);
    EXPECT_EQ(PU::MinNum("13:30"), 810);
    EXPECT_DOUBLE_EQ(PU::ParseDuration("PT1.5H0M0.5S"), 5400.5);
    EXPECT_EQ(CurrencyOf(12.34), "1234");
    EXPECT_EQ(DateTimeOf({kJune1st2009, 510}), "2009-06-01T08:30:00");
}

// The time part is rounded as in ParseTime, so 08:30:45 gives 8:31, while 23:59:59 stays at 23:59
// and the date next to it stays right.
TEST(ProjectXMLDateTimes, SplitAtTheFirstT) {
    struct Case {
        const char* in;
        const char* date;
        const char* time;
    } cases[] = {
        {"2009-06-01T08:30:00", "2009-06-01", "08:30"},
        {"2009-06-01T08:30:45", "2009-06-01", "8:31"},
        {"2009-06-01T23:59:59", "2009-06-01", "23:59"},
        // Without a "T" both stay empty.
        {"2009-06-01 08:30:00", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        std::string date = "junk", time = "junk";
        PU::ParseDateTime(c.in, date, time);
        EXPECT_EQ(date, c.date);
        EXPECT_EQ(time, c.time);
        cStr wideDate, wideTime;
        PU::ParseDateTime(c.in, wideDate, wideTime);
        std::string d, t;
        wideDate.Str_Get_UTF8string(d);
        wideTime.Str_Get_UTF8string(t);
        EXPECT_EQ(d, c.date);
        EXPECT_EQ(t, c.time);
    }
}

TEST(ProjectXMLDateTimes, FormatDateTimeWritesTheUsersDisplayForm) {
    cStr date, time;
    date.Str_Cpy("2009-06-01");
    time.Str_Cpy("13:30");
    PU::FormatDateTime(date, time);
    cStr expectedDate, expectedTime;
    // The expected texts come from the date routines and not from fixed strings, so the test holds
    // under whatever display form is set. Minute 810 is 13:30.
    cDateTime::DateTime_DateStr_From_DayNum(kJune1st2009, &expectedDate, 3, 7);
    cDateTime::DateTime_TimeStr_From_MinNum(810, &expectedTime, 2);
    EXPECT_TRUE(date.Str_Cmp(&expectedDate) == 0);
    EXPECT_TRUE(time.Str_Cmp(&expectedTime) == 0);
    // Two empty texts would compare equal above; this rules that out.
    EXPECT_FALSE(date.Str_Empty());
}

// Minutes 480 and 1020 are the 8:00 and 17:00 of the two ends; 479 and 1021 miss them by one. The
// moments in the rows with a broken end would lie inside the intact range, so the refusal comes
// from that end alone.
TEST(ProjectXMLDateTimes, InRangeBothEndsIncluded) {
    // The table below keeps pointers into these two strings, so they have to outlive it unchanged.
    const std::string start = "2009-06-01T08:00:00", finish = "2009-06-05T17:00:00";
    struct Case {
        rMoment m;
        const char* start;
        const char* finish;
        bool in;
    } cases[] = {
        {{kJune1st2009, 480}, start.c_str(), finish.c_str(), true},
        {{kJune1st2009 + 4, 1020}, start.c_str(), finish.c_str(), true},
        {{kJune1st2009 + 2, 0}, start.c_str(), finish.c_str(), true},
        {{kJune1st2009, 479}, start.c_str(), finish.c_str(), false},
        {{kJune1st2009 + 4, 1021}, start.c_str(), finish.c_str(), false},
        // Minute 1440 counts as 0:00 of the next day.
        {{kJune1st2009 - 1, 1440}, "2009-06-01T00:00:00", finish.c_str(), true},
        // An end whose time is not a time, or whose date is missing, is never in range.
        {{kJune1st2009, 600}, "2009-06-01T25:00:00", finish.c_str(), false},
        {{kJune1st2009, 600}, start.c_str(), "2009-06-05", false},
        {{kJune1st2009, 600}, "T08:00:00", finish.c_str(), false},
        {{kJune1st2009, 600}, start.c_str(), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m.day << " " << c.m.minute << " " << c.start << " " << c.finish);
        EXPECT_EQ(PU::DateInRange(c.m, c.start, c.finish), c.in);
    }
}

TEST(ProjectXMLTexts, ListSeparatorsAreRemoved) {
    // The character removed is the one in the user's settings, made a semicolon by this guard.
    // Nothing is put in its place: a;b;;c gives abc.
    OtherUserSettings other;
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"a;b;;c", "abc"}, {";;", ""}, {"abc", "abc"}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        std::string text = c.in;
        PU::StripListSeperators(text);
        EXPECT_EQ(text, c.out);
    }
}
