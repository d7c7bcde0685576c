/*
 * Checks two calendar features on one fixture: the range of a given kind around, before or after a
 * moment, and years counted by imperial era. The range calls take a moment in start and replace it
 * with the first moment of the range, with the end beside it. The era tests write a hand-made
 * record into the fixture's store and then load it, since the era calls fall back to plain years
 * without a table. First weekday, country code and era table are static state, so the order of
 * statements matters within a test.
 */
#include "core/date/DateFixture.h"
#include "core/table/cVLT.h"
#include "support/ByteImage.h"

using namespace datetest;

namespace {

using Period = DateTest;
using Eras = DateTest;

Long PeriodDay(Int m, Int d, Int y) { return cDateTime::DateTime_DayNum_From_Date(m, d, y); }

struct Range {
    rMoment start, end;
};

enum Which { kCurrent, kLast, kNext };

// start goes in as the moment to look around and comes back as the start of the range; end begins
// empty and is filled by the call.
Range Get(Which which, Int kind, rMoment at, bool endOfDay) {
    Range r{at, cDateTime::NilMoment};
    switch (which) {
    case kCurrent:
        cDateTime::DateTime_Get_Range(kind, r.start, r.end, endOfDay);
        break;
    case kLast:
        cDateTime::DateTime_Get_Range_Last(kind, r.start, r.end, endOfDay);
        break;
    case kNext:
        cDateTime::DateTime_Get_Range_Next(kind, r.start, r.end, endOfDay);
        break;
    }
    return r;
}

}  // namespace

TEST_F(Period, Ranges) {
    const Long mar15 = PeriodDay(3, 15, 2010);
    // The last-week case counts on weeks that start on Sunday, so the week before this day ends on
    // the Saturday.
    const Long sunday = PeriodDay(1, 16, 2000);
    struct Case {
        const char* name;
        Which which;
        // Kinds 1 to 6 are hour, day, week, month, quarter and year; 9 is handled as a month.
        Int kind;
        // Minute 1440 still belongs to the day it closes, so the day after (10000, 1440) is 10001,
        // not 10002.
        rMoment at;
        // With true, an end on midnight is minute 1440 of the last day; with false, it is minute 0
        // of the next. Other ends are unaffected: the hour after (10000, 1400) ends at (10001, 60)
        // even with true.
        bool endOfDay;
        rMoment start, end;
    } cases[] = {
        {"day", kCurrent, 2, {10000, 700}, true, {10000, 0}, {10000, 1440}},
        {"day, next midnight", kCurrent, 2, {10000, 700}, false, {10000, 0}, {10001, 0}},
        {"hour at day end", kCurrent, 1, {10000, 1430}, true, {10000, 1380}, {10000, 1440}},
        {"hour at day end, next midnight", kCurrent, 1, {10000, 1430}, false, {10000, 1380}, {10001, 0}},
        {"year",
         kCurrent,
         6,
         {mar15, 600},
         true,
         {PeriodDay(1, 1, 2010), 0},
         {PeriodDay(12, 31, 2010), 1440}},
        {"quarter",
         kCurrent,
         5,
         {PeriodDay(11, 15, 2010), 1},
         false,
         {PeriodDay(10, 1, 2010), 0},
         {PeriodDay(1, 1, 2011), 0}},
        {"month after 2069",
         kCurrent,
         4,
         {PeriodDay(2, 10, 2100), 1},
         true,
         {PeriodDay(2, 1, 2100), 0},
         {PeriodDay(2, 28, 2100), 1440}},
        {"month before 1890",
         kCurrent,
         4,
         {PeriodDay(2, 10, 1888), 1},
         true,
         {PeriodDay(2, 1, 1888), 0},
         {PeriodDay(2, 29, 1888), 1440}},
        {"kind 9 is a month",
         kCurrent,
         9,
         {mar15, 1},
         false,
         {PeriodDay(3, 1, 2010), 0},
         {PeriodDay(4, 1, 2010), 0}},
        {"last month",
         kLast,
         4,
         {mar15, 600},
         true,
         {PeriodDay(2, 1, 2010), 0},
         {PeriodDay(2, 28, 2010), 1440}},
        {"last month, next midnight",
         kLast,
         4,
         {mar15, 600},
         false,
         {PeriodDay(2, 1, 2010), 0},
         {PeriodDay(3, 1, 2010), 0}},
        {"next month",
         kNext,
         4,
         {PeriodDay(1, 31, 2010), 600},
         true,
         {PeriodDay(2, 1, 2010), 0},
         {PeriodDay(2, 28, 2010), 1440}},
        {"last hour over midnight", kLast, 1, {10000, 30}, true, {9999, 1380}, {9999, 1440}},
        {"next hour over midnight", kNext, 1, {10000, 1400}, true, {10001, 0}, {10001, 60}},
        {"last week", kLast, 3, {sunday, 5}, true, {sunday - 7, 0}, {sunday - 1, 1440}},
        {"next quarter",
         kNext,
         5,
         {PeriodDay(11, 15, 2010), 1},
         true,
         {PeriodDay(1, 1, 2011), 0},
         {PeriodDay(3, 31, 2011), 1440}},
        {"last year",
         kLast,
         6,
         {PeriodDay(1, 1, 2001), 0},
         true,
         {PeriodDay(1, 1, 2000), 0},
         {PeriodDay(12, 31, 2000), 1440}},
        {"next day", kNext, 2, {10000, 1440}, false, {10001, 0}, {10002, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Range r = Get(c.which, c.kind, c.at, c.endOfDay);
        EXPECT_EQ(r.start, c.start) << r.start.day << ' ' << r.start.minute;
        EXPECT_EQ(r.end, c.end) << r.end.day << ' ' << r.end.minute;
    }
}

TEST_F(Period, WeeksFollowTheFirstDayOfTheWeek) {
    const Long sunday = PeriodDay(1, 16, 2000);
    // 2 starts the week on Monday, which makes this Sunday its seventh day; with 1 the same Sunday
    // opens a new week.
    cDateTime::mStartDayOfWeek = 2;
    Range r = Get(kCurrent, 3, {sunday, 100}, true);
    EXPECT_EQ(r.start, rMoment(sunday - 6, 0));
    EXPECT_EQ(r.end, rMoment(sunday, 1440));
    cDateTime::mStartDayOfWeek = 1;
    r = Get(kCurrent, 3, {sunday, 100}, false);
    EXPECT_EQ(r.start, rMoment(sunday, 0));
    EXPECT_EQ(r.end, rMoment(sunday + 7, 0));
}

TEST_F(Period, EmptyStartsAreNow) {
    const Long today = cDateTime::DateTime_Cur_Moment().day;
    rMoment start, end;
    // The seven days come on top of today, so the range covers eight, from today to today + 7.
    cDateTime::DateTime_Get_Range_Next_nDays(7, start, end, true);
    EXPECT_EQ(start, rMoment(today, 0));
    EXPECT_EQ(end, rMoment(today + 7, 1440));
    // The call above filled start, so it must be emptied again to stand for now.
    start.clear();
    cDateTime::DateTime_Get_Range_Next_nDays(7, start, end, false);
    EXPECT_EQ(end, rMoment(today + 8, 0));
    start = rMoment(today, NilI);
    cDateTime::DateTime_Get_Range(2, start, end, true);
    EXPECT_EQ(start, rMoment(today, 0));
}

namespace {

// Appends one era: a byte, the first and last day each followed by a 16-bit 0, then six names. The
// tests show the second name in form 4, the third in form 3, the fourth under country code 40 and
// the sixth in place of the number for year 1.
ImageBytes& EraLine(ImageBytes& image, Long start, Long end, const std::u16string (&names)[6]) {
    image.u8(1).i32(start).i16(0).i32(end).i16(0);
    for (const auto& n : names) StoredStr(image, n);
    return image;
}

// Showa and Heisei, as a big-endian writer stores them.
std::vector<char> EraRecord(Long count = 2) {
    // count is written as given while two eras follow in any case, so a larger value makes a
    // record that ends too early.
    ImageBytes image(true);
    image.u8(0).i16(1).i32(count);
    const std::u16string showa[6] = {u"", u"Showa", u"S.", u"\u662D\u548C", u"S", u"\u5143\u5E74"};
    const std::u16string heisei[6] = {u"", u"Heisei", u"H.", u"\u5E73\u6210", u"H", u"\u5143\u5E74"};
    EraLine(image, PeriodDay(12, 25, 1926), PeriodDay(1, 7, 1989), showa);
    EraLine(image, PeriodDay(1, 8, 1989), PeriodDay(4, 30, 2019), heisei);
    return image.bytes();
}

}  // namespace

TEST_F(Eras, WithoutATable) {
    EXPECT_FALSE(cDateTime::DateTime_Read_ImperialErasManager());
    EXPECT_FALSE(cDateTime::DateTime_CanDo_ImperialEras());
    cStr out;
    cDateTime::DateTime_ImperialEra_From_DayNum(PeriodDay(5, 15, 2009), &out, 4);
    EXPECT_EQ(Utf8(out), "2009");
    cStr name = Text("x");
    // The cast lets the address of a temporary be taken. The temporary lives to the end of the
    // full expression, so the pointer holds for the whole call.
    EXPECT_FALSE(
        cDateTime::DateTime_StrContainsImperialEra(&static_cast<const cStr&>(Text("Heisei 21")), &name));
    EXPECT_TRUE(name.Str_Empty());
    EXPECT_EQ(cDateTime::DateTime_Year_From_ImperialEraYear(&static_cast<const cStr&>(Text("21"))), 2021);
    EXPECT_EQ(cDateTime::DateTime_Year_From_ImperialEraYear(&static_cast<const cStr&>(Text("1999"))), 1999);
}

TEST_F(Eras, NamesAndYears) {
    const auto record = EraRecord();
    ASSERT_EQ(store_.WriteAppData(2, 4, 1015, record.data(), 0, Long(record.size())), 0);
    // A failed load must stop the test here, because the manager pointer is dereferenced below.
    ASSERT_TRUE(cDateTime::DateTime_Read_ImperialErasManager());
    EXPECT_TRUE(cDateTime::DateTime_CanDo_ImperialEras());
    EXPECT_EQ(cDateTime::mImperialEraManager->mNumLines, 2);
    EXPECT_EQ(store_.OutstandingBlocks(), 0);

    // Era years count from 1: 2009 - 1989 + 1 = 21, and 7 January 1989, the last Showa day, gives
    // 1989 - 1926 + 1 = 64. A day before both eras is shown as a plain year.
    struct Case {
        Long day;
        Int form;
        const char* expected;
    } shown[] = {
        {PeriodDay(5, 15, 2009), 4, "Heisei 21"},
        {PeriodDay(5, 15, 2009), 3, "H. 21"},
        {PeriodDay(2, 1, 1989), 4, "Heisei\xE5\x85\x83\xE5\xB9\xB4"},
        {PeriodDay(1, 7, 1989), 4, "Showa 64"},
        {PeriodDay(5, 15, 1900), 4, "1900"},
        {PeriodDay(5, 15, 2009), 2, "2009"},
    };
    for (const auto& c : shown) {
        SCOPED_TRACE(c.expected);
        cStr out;
        cDateTime::DateTime_ImperialEra_From_DayNum(c.day, &out, c.form);
        EXPECT_EQ(Utf8(out), c.expected);
    }

    // Case is ignored, Gannen reads as year 1, and an era that is not in the table gives NilI.
    struct Read {
        const char* text;
        Int year;
    } read[] = {
        {"Heisei 21", 2009},     {"heisei 21", 2009}, {"Heisei\xE5\x85\x83\xE5\xB9\xB4", 1989},
        {"Heisei Gannen", 1989}, {"Showa 64", 1989},  {"Taisho 3", NilI},
    };
    for (const auto& c : read) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cDateTime::DateTime_Year_From_ImperialEraYear(&static_cast<const cStr&>(Text(c.text))),
                  c.year);
    }
    cStr name;
    EXPECT_TRUE(
        cDateTime::DateTime_StrContainsImperialEra(&static_cast<const cStr&>(Text("in heisei 5")), &name));
    // The name comes back in the table's spelling, not in that of the searched text.
    EXPECT_EQ(Utf8(name), "Heisei");

    cUApp::setCountryCode(40);
    cStr out;
    cDateTime::DateTime_ImperialEra_From_DayNum(PeriodDay(5, 15, 2009), &out, 4);
    EXPECT_EQ(Utf8(out), "\xE5\xB9\xB3\xE6\x88\x90 21");
}

TEST_F(Eras, DatesWithEraYears) {
    const auto record = EraRecord();
    ASSERT_EQ(store_.WriteAppData(8, 4, 1015, record.data(), 0, Long(record.size())), 0);
    ASSERT_TRUE(cDateTime::DateTime_Read_ImperialErasManager())
        << "the second record serves when the first is missing";
    const Long may15 = PeriodDay(5, 15, 2009);
    EXPECT_EQ(Utf8(DateText(may15, Stl(2, 0, 1, 1, 4, " ", "/", ""))), "Heisei 21 5/15");
    Long day = 0;
    EXPECT_TRUE(
        cDateTime::DateTime_DayNum_From_Str(&static_cast<const cStr&>(Text("Heisei 21/5/15")), &day, 0));
    EXPECT_EQ(day, may15);
}

TEST_F(Eras, ABrokenRecordLeavesNoTable) {
    // Three eras are announced but two are stored. The load is refused as a whole, keeping neither
    // readable era, and the store's blocks are still given back.
    const auto record = EraRecord(3);
    ASSERT_EQ(store_.WriteAppData(2, 4, 1015, record.data(), 0, Long(record.size())), 0);
    EXPECT_FALSE(cDateTime::DateTime_Read_ImperialErasManager());
    EXPECT_FALSE(cDateTime::DateTime_CanDo_ImperialEras());
    EXPECT_EQ(store_.OutstandingBlocks(), 0);
}
