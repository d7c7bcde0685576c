/*
 * Checks the way from day numbers and minutes to text, and the storing of the styles that steer
 * it. A style holds a form code for each part plus separators or marks; the tests build styles,
 * format fixed values with them and compare the strings. The same styles are then sent through
 * streams and through the settings record, in native and in big-endian order, and are judged by
 * their fields or by the text they produce. Country code and shared settings influence the
 * results, so several tests change them before formatting.
 */
#include "core/date/DateFixture.h"
#include "core/stream/cExpRWBf.h"
#include "support/ByteImage.h"

using namespace datetest;

namespace {

constexpr Long kJan16_2000 = 7321;

using DateStl = DateTest;

cStr Time(Int minute, const cDateTime::rTimeStl& stl) {
    cStr out;
    cDateTime::DateTime_TimeStr_From_MinNum_TimeStl(minute, stl, &out);
    return out;
}

// The clock is 1 for twelve hours with 12 at noon, 2 for twenty-four hours, and 3 for twelve hours
// with 0 at noon. Form 1 writes a plain number and form 2 pads it to two digits; minute form 0
// leaves the minutes out. The five texts fill slots 0 to 4: separator, AM, PM, midnight and
// 24-hour mark.
cDateTime::rTimeStl TimeStl(Int clock, Int hour, Int minute) {
    cDateTime::rTimeStl stl;
    cDateTime::DateTime_Set_TimeStl(&stl, clock, hour, minute, 0, Text(":"), Text(" AM"), Text(" PM"),
                                    Text(" mid"), Text(" h"));
    return stl;
}

// The caller owns the stream and gives it back with DISP_Obj.
cExpRWBf* NewStream() {
    return static_cast<cExpRWBf*>(INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native));
}

}  // namespace

TEST_F(DateStl, SystemDefaults) {
    const auto& s = cDateTime::mDateStls[cDateTime::kShortStl];
    EXPECT_EQ(s.order, 0);
    EXPECT_EQ(Utf8(DateText(kJan16_2000, s)), "1/16/2000");
    EXPECT_EQ(Utf8(DateText(kJan16_2000, cDateTime::mDateStls[cDateTime::kMediumStl])), "Jan. 16, 2000");
    EXPECT_EQ(Utf8(DateText(kJan16_2000, cDateTime::mDateStls[cDateTime::kLongStl])),
              "Sunday, January 16, 2000");
    EXPECT_EQ(cDateTime::mTimeStl.clock, 1);
    EXPECT_EQ(Utf8(cStr(cDateTime::mTimeStl.text[1])), " AM");
    EXPECT_EQ(Utf8(cStr(cDateTime::mTimeStl.text[3])), " mid");
    EXPECT_EQ(cDateTime::mStartDayOfWeek, 1);
    // Changing the country alone does not move the first day of the week; the following call
    // derives it again.
    cUApp::setCountryCode(22);
    cDateTime::DateTime_Init_StartDayOfWeek_From_System();
    EXPECT_EQ(cDateTime::mStartDayOfWeek, 2);
}

// A separator belongs to the part before it and goes when that part is hidden: with the year first
// and its form 0, the first "/" is dropped and "1/16" remains. The last separator may close the
// text, as in "2000-1-16.". An unknown month form writes no month but keeps its separator, giving
// "/16/2000". For a numeric month without a year in day-first order a closing dot is added,
// although no separator holds one.
TEST_F(DateStl, DateTexts) {
    // Years 5 and -5 show the padding: the full form fills a positive year to four digits, "0005",
    // but leaves "-5" as it is.
    const Long year5 = cDateTime::DateTime_DayNum_From_Date(1, 16, 5);
    const Long yearMinus5 = cDateTime::DateTime_DayNum_From_Date(1, 16, -5);
    struct Case {
        const char* name;
        Long day;
        cDateTime::rDateStl stl;
        const char* expected;
    } cases[] = {
        {"short", kJan16_2000, Stl(0, 0, 1, 1, 2, "", "/", "/"), "1/16/2000"},
        {"two-digit year", kJan16_2000, Stl(0, 0, 1, 1, 1, "", "/", "/"), "1/16/00"},
        {"year first", kJan16_2000, Stl(2, 0, 1, 1, 2, "/", "/", ""), "2000/1/16"},
        {"year first hidden year", kJan16_2000, Stl(2, 0, 1, 1, 0, "/", "/", ""), "1/16"},
        {"year first closing separator", kJan16_2000, Stl(2, 0, 1, 1, 2, "-", "-", "."), "2000-1-16."},
        {"year only", kJan16_2000, Stl(2, 0, 0, 0, 2, "y", "", ""), "2000y"},
        {"leading zeros", kJan16_2000 - 10, Stl(1, 0, 2, 2, 2, "", ".", "."), "06.01.2000"},
        {"numeric month without year", kJan16_2000, Stl(1, 0, 1, 1, 0, "", "/", ""), "16/1."},
        {"weekday", kJan16_2000, Stl(0, 1, 0, 1, 0, " ", " ", ""), "Su 16"},
        {"year 5", year5, Stl(0, 0, 0, 0, 2, "", "", ""), "0005"},
        {"year -5", yearMinus5, Stl(0, 0, 0, 0, 2, "", "", ""), "-5"},
        {"year 5 short", year5, Stl(0, 0, 0, 0, 1, "", "", ""), "05"},
        {"unknown form gives nothing", kJan16_2000, Stl(0, 0, 9, 1, 2, "", "/", "/"), "/16/2000"},
        {"nil day", NilL, Stl(0, 0, 1, 1, 2, "", "/", "/"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8(DateText(c.day, c.stl)), c.expected);
    }
}

// The type picks the parts to show and the form picks how they are written. Type 0 is the whole
// date, 2 month and day, 4 the day, 5 the year, and 6 month and year. Forms 6 and 7 both pad month
// and day with zeros and differ in the length of the year.
TEST_F(DateStl, OutputChoices) {
    struct Case {
        Int type, form;
        const char* expected;
    } cases[] = {
        {0, 1, "1/16/2000"},
        {0, 6, "01/16/00"},
        {0, 7, "01/16/2000"},
        {0, 0, "Jan. 16, 2000"},
        {3, 5, "Sunday, January 16, 2000"},
        {0, 4, "Sun, Jan. 16, 2000"},
        {2, 1, "1/16"},
        {4, 1, "16"},
        {5, 1, "2000"},
        {6, 5, "January 2000"},
        {1, 3, "16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " form " << c.form);
        cStr out;
        cDateTime::DateTime_DateStr_From_DayNum(kJan16_2000, &out, c.type, c.form);
        EXPECT_EQ(Utf8(out), c.expected);
    }
    cStr today;
    cDateTime::DateTime_Current_DateStr(&today, 0, 1);
    cStr expected;
    cDateTime::DateTime_DateStr_From_DayNum(cDateTime::DateTime_Cur_Moment().day, &expected, 0, 1);
    EXPECT_EQ(Utf8(today), Utf8(expected));
}

// Under country 20 the medium month takes a dot only when the name is shortened or of a kind that
// needs one here: "June." has it, "May" does not. The weekday is written "Mon." with the dot
// before its separator ", ".
TEST_F(DateStl, CountryConventions) {
    const Long may1 = cDateTime::DateTime_DayNum_From_Date(5, 1, 2000);
    const Long june1 = cDateTime::DateTime_DayNum_From_Date(6, 1, 2000);
    const auto medium = Stl(1, 2, 4, 1, 2, ", ", " ", " ");
    cUApp::setCountryCode(20);
    EXPECT_EQ(Utf8(DateText(may1, medium)), "Mon., 1 May 2000");
    EXPECT_EQ(Utf8(DateText(june1, medium)), "Thu., 1 June. 2000");
    EXPECT_EQ(Utf8(DateText(june1, Stl(1, 0, 3, 1, 0, "", " ", ""))), "1 Jun.");
    // Country 40 puts the weekday in parentheses. In year-first order it stands last, so the third
    // separator, a space, comes before it.
    cUApp::setCountryCode(40);
    EXPECT_EQ(Utf8(DateText(june1, Stl(2, 2, 1, 1, 2, "/", "/", " "))), "2000/6/1 (Thu)");
}

// The same string is passed on from call to call. "keep" must survive both unknown forms before a
// known form replaces it, so the order of the calls matters.
TEST_F(DateStl, NamesLeaveTheTextForUnknownForms) {
    cStr out = Text("keep");
    cDateTime::DateTime_MonthName_From_MonthNum(3, 6, &out);
    EXPECT_EQ(Utf8(out), "keep");
    cDateTime::DateTime_DayName_From_WeekDay(3, 0, &out);
    EXPECT_EQ(Utf8(out), "keep");
    cDateTime::DateTime_MonthName_From_MonthNum(3, 5, &out);
    EXPECT_EQ(Utf8(out), "March");
    cDateTime::DateTime_MonthName_From_MonthNum(3, 2, &out);
    EXPECT_EQ(Utf8(out), "03");
    cDateTime::DateTime_DayName_From_DayNum(kJan16_2000, 3, &out);
    EXPECT_EQ(Utf8(out), "Sunday");
}

// The check puts a space into an empty separator that would otherwise let two shown parts run
// together. In order 0 the slots follow weekday, month and day, so with only weekday and day shown
// just the first one is filled. A single shown part needs none.
TEST_F(DateStl, SeparatorCheck) {
    struct Case {
        const char* name;
        cDateTime::rDateStl stl;
        bool spaced[3];
    } cases[] = {
        {"order 0 all shown", Stl(0, 1, 1, 1, 1, "", "", ""), {true, true, true}},
        {"order 0 month and day", Stl(0, 0, 1, 1, 0, "", "", ""), {false, true, false}},
        // The month stands third and is not written: its separator stays empty.
        {"order 1 day and year", Stl(1, 0, 0, 1, 1, "", "", ""), {false, true, false}},
        {"order 0 weekday and day", Stl(0, 1, 0, 1, 0, "", "", ""), {true, false, false}},
        {"order 2 year and weekday", Stl(2, 1, 0, 0, 1, "", "", ""), {true, true, true}},
        {"order 2 month only", Stl(2, 0, 1, 0, 0, "", "", ""), {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The check edits the style in place, so it works on a copy of the constant table row.
        cDateTime::rDateStl stl = c.stl;
        cDateTime::DateTime_VDate_DateStl_Sep(&stl);
        for (Int i = 0; i < 3; ++i) EXPECT_EQ(Utf8(cStr(stl.sep[i])), c.spaced[i] ? " " : "") << i;
    }
    // A separator that already has text is left alone, even between shown parts.
    cDateTime::rDateStl kept = Stl(0, 0, 1, 1, 1, "", "-", "");
    cDateTime::DateTime_VDate_DateStl_Sep(&kept);
    EXPECT_EQ(Utf8(cStr(kept.sep[1])), "-");
}

// A separator keeps six units; a character of two units that does not fit whole stays out.
TEST_F(DateStl, LongSeparatorsAreCut) {
    // The second separator has five letters and one character that takes two UTF-16 units, 5 + 2 =
    // 7. Cutting at six would split that pair, so the whole character goes and five units are
    // left.
    const auto stl = Stl(0, 0, 1, 1, 1, "abcdefgh", "abcde\xF0\x9F\x98\x80", "/");
    EXPECT_EQ(Utf8(cStr(stl.sep[0])), "abcdef");
    EXPECT_EQ(Utf8(cStr(stl.sep[1])), "abcde");
}

TEST_F(DateStl, StyleStreamRoundTrips) {
    cDateTime::rDateStl date = Stl(1, 3, 5, 2, 2, "", ". ", " ");
    // Each form code takes one byte in the stream. The negative month shows that the sign comes
    // back on reading and that -1 does not turn into 255.
    date.month = -1;
    cDateTime::rTimeStl time = TimeStl(2, 2, 1);
    cExpRWBf* s = NewStream();
    ASSERT_EQ(cDateTime::DateTime_DateStl_AppndTo_RWBf(s, &date), 0);
    ASSERT_EQ(cDateTime::DateTime_TimeStl_AppndTo_RWBf(s, &time), 0);
    cDateTime::rDateStl dateBack;
    cDateTime::rTimeStl timeBack;
    // Nothing in the calls names the record wanted, so styles have to be read in the order in
    // which they were appended.
    ASSERT_EQ(cDateTime::DateTime_DateStl_GetFrom_RWBf(s, &dateBack), 0);
    ASSERT_EQ(cDateTime::DateTime_TimeStl_GetFrom_RWBf(s, &timeBack), 0);
    DISP_Obj(s);
    EXPECT_EQ(dateBack.order, 1);
    EXPECT_EQ(dateBack.weekDay, 3);
    EXPECT_EQ(dateBack.month, -1);
    EXPECT_EQ(dateBack.day, 2);
    EXPECT_EQ(dateBack.year, 2);
    EXPECT_EQ(Utf8(cStr(dateBack.sep[0])), " ") << "an empty separator between shown parts becomes a space";
    EXPECT_EQ(Utf8(cStr(dateBack.sep[1])), ". ");
    EXPECT_EQ(timeBack.clock, 2);
    EXPECT_EQ(timeBack.hour, 2);
    EXPECT_EQ(timeBack.minute, 1);
    for (Int i = 0; i < 5; ++i) EXPECT_EQ(Utf8(cStr(timeBack.text[i])), Utf8(cStr(time.text[i]))) << i;

    // Written by a big-endian machine.
    ImageBytes image(true);
    // After a leading number come the order as 16 bits, then weekday, month, day and year as
    // single bytes, then three separators. The time style below uses 16-bit numbers throughout: a
    // leading one, clock, hour form, minute form and one more, followed by its five texts.
    image.i16(2).i16(2).u8(0).u8(4).u8(1).u8(2);
    StoredStr(image, u"/");
    StoredStr(image, u"/");
    StoredStr(image, u"");
    image.i16(1).i16(3).i16(2).i16(2).i16(0);
    for (const char16_t* t : {u".", u"am", u"pm", u"", u""}) StoredStr(image, t);
    cExpRWBf* r = StreamOver(image.bytes(), false);
    // The machine type is set before the first read, because it decides how the 16-bit numbers are
    // put together.
    r->SetMachineType(MachineType_Mac);
    ASSERT_EQ(cDateTime::DateTime_DateStl_GetFrom_RWBf(r, &dateBack), 0);
    ASSERT_EQ(cDateTime::DateTime_TimeStl_GetFrom_RWBf(r, &timeBack), 0);
    // Both styles have used up the image, so another read must report an error instead of
    // returning old data as new.
    EXPECT_NE(cDateTime::DateTime_TimeStl_GetFrom_RWBf(r, &timeBack), 0);
    DISP_Obj(r);
    EXPECT_EQ(Utf8(DateText(kJan16_2000, dateBack)), "2000/Jan./16");
    EXPECT_EQ(timeBack.clock, 3);
    // 13 * 60 + 5 is 785. Clock 3 takes twelve from the hour, and both forms pad: 01, the stored
    // "." and 05, then "pm".
    EXPECT_EQ(Utf8(Time(13 * 60 + 5, timeBack)), "01.05pm");
}

// Appending changes the caller's own style and not just the stored copy: weekday form 1 becomes 3
// and month form 4 becomes 1. That is why the passed object is examined here and nothing is read
// back.
TEST_F(DateStl, JapaneseBuildAdjustsStoredStyles) {
    cUApp::setCountryCode(40);
    cDateTime::rDateStl stl = Stl(2, 1, 4, 1, 2, "/", "/", " ");
    cExpRWBf* s = NewStream();
    ASSERT_EQ(cDateTime::DateTime_DateStl_AppndTo_RWBf(s, &stl), 0);
    EXPECT_EQ(stl.weekDay, 3);
    EXPECT_EQ(stl.month, 1);
    DISP_Obj(s);
}

// The store starts out empty, so the first Init has to leave a record behind. Its first byte marks
// the byte order: 2 here, where the big-endian image of the next test begins with 0.
TEST_F(DateStl, SettingsRecord) {
    cDateTime::DateTime_Init();
    EXPECT_TRUE(store_.HasRecord(8, 4, 1010));
    const auto written = store_.Record(8, 4, 1010);
    EXPECT_EQ(written[0], 2);

    cDateTime::mOrder = 1;
    cDateTime::mDateStls[0] = Stl(1, 0, 2, 2, 2, "", ".", ".");
    cDateTime::mTimeStl = TimeStl(2, 2, 2);
    cDateTime::mStartDayOfWeek = 7;
    ASSERT_TRUE(cDateTime::DateTime_Write());
    // Resetting to the system defaults between writing and reading ensures that the values checked
    // afterwards come from the record and not from memory.
    cDateTime::DateTime_Init_Dflt_From_System();
    bool upToDate = false;
    ASSERT_TRUE(cDateTime::DateTime_Read(&upToDate));
    EXPECT_TRUE(upToDate);
    EXPECT_EQ(cDateTime::mOrder, 1);
    EXPECT_EQ(Utf8(DateText(kJan16_2000, cDateTime::mDateStls[0])), "16.01.2000");
    EXPECT_EQ(cDateTime::mTimeStl.clock, 2);
    EXPECT_EQ(cDateTime::mStartDayOfWeek, 7);
    // Every block the store handed out while reading must have been returned by now.
    EXPECT_EQ(store_.OutstandingBlocks(), 0);
}

TEST_F(DateStl, SettingsRecordOfVersion2IsRewritten) {
    // A big-endian record of version 2: no first day of the week.
    ImageBytes image(true);
    // Byte-order mark 0, version 2, then the general order 1. The three date styles and the time
    // style follow.
    image.u8(0).i16(2).i16(1);
    for (int i = 0; i < 3; ++i) {
        image.i16(2).i16(1).u8(0).u8(i == 0 ? 2 : 5).u8(2).u8(2);
        StoredStr(image, u"");
        StoredStr(image, u".");
        StoredStr(image, u".");
    }
    image.i16(1).i16(2).i16(2).i16(2).i16(0);
    for (const char16_t* t : {u":", u"", u"", u"", u""}) StoredStr(image, t);
    const auto& b = image.bytes();
    ASSERT_EQ(store_.WriteAppData(8, 4, 1010, b.data(), 0, Long(b.size())), 0);
    // Country 20 starts the week on day 2. The setting is put to 1 first, so that the 2 found
    // after Init can only have been derived from the country.
    cUApp::setCountryCode(20);
    cDateTime::mStartDayOfWeek = 1;
    cDateTime::DateTime_Init();
    EXPECT_EQ(cDateTime::mStartDayOfWeek, 2);
    EXPECT_EQ(cDateTime::mOrder, 1);
    EXPECT_EQ(Utf8(DateText(kJan16_2000, cDateTime::mDateStls[0])), "16.01.2000");
    EXPECT_EQ(cDateTime::mTimeStl.clock, 2);
    const auto rewritten = store_.Record(8, 4, 1010);
    // The size is asserted first because the next lines index into the record.
    ASSERT_GE(rewritten.size(), 3u);
    EXPECT_EQ(rewritten[0], 2);
    EXPECT_EQ(rewritten[1], 3) << "version 3 in native order";
    bool upToDate = false;
    ASSERT_TRUE(cDateTime::DateTime_Read(&upToDate));
    EXPECT_TRUE(upToDate);
}

// Minute 1440 is kept apart from 0: it gives "24:00 h" or "12:00 mid", whereas 0 gives "12:00 AM".
// Minute 545 is 9 * 60 + 5, written "09:05" with padding and "9:5" without. Leaving out the
// minutes also drops the separator, so noon is "12 PM".
TEST_F(DateStl, TimeTexts) {
    struct Case {
        const char* name;
        Int minute;
        cDateTime::rTimeStl stl;
        const char* expected;
    } cases[] = {
        {"24 h end of day", 1440, TimeStl(2, 1, 2), "24:00 h"},
        {"12 h end of day", 1440, TimeStl(1, 1, 2), "12:00 mid"},
        {"noon", 720, TimeStl(1, 1, 2), "12:00 PM"},
        {"noon as 0", 720, TimeStl(3, 1, 2), "0:00 PM"},
        {"midnight", 0, TimeStl(1, 1, 2), "12:00 AM"},
        {"midnight as 0", 0, TimeStl(3, 2, 2), "00:00 AM"},
        {"no minutes", 720, TimeStl(1, 1, 0), "12 PM"},
        {"leading zeros", 545, TimeStl(1, 2, 2), "09:05 AM"},
        {"minute number", 545, TimeStl(2, 1, 1), "9:5 h"},
        {"afternoon", 13 * 60 + 30, TimeStl(1, 1, 2), "1:30 PM"},
        {"24 h afternoon", 13 * 60 + 30, TimeStl(2, 2, 2), "13:30 h"},
        {"nil", NilI, TimeStl(1, 1, 2), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8(Time(c.minute, c.stl)), c.expected);
    }
    // An unknown clock follows the configured one when that is clock 3, else clock 1.
    cDateTime::mTimeStl = TimeStl(3, 1, 2);
    EXPECT_EQ(Utf8(Time(720, TimeStl(9, 1, 2))), "0:00 PM");
    cDateTime::mTimeStl = TimeStl(2, 1, 2);
    EXPECT_EQ(Utf8(Time(720, TimeStl(9, 1, 2))), "12:00 PM");

    cStr out;
    // Choice 0 follows the configured clock, which is 2 at this point; choice 1 forces the
    // twelve-hour clock but still takes its marks from the configured style.
    cDateTime::DateTime_TimeStr_From_MinNum(780, &out, 0);
    EXPECT_EQ(Utf8(out), "13:00 h");
    cDateTime::DateTime_TimeStr_From_MinNum(780, &out, 1);
    EXPECT_EQ(Utf8(out), "1:00 PM");
    // The text depends on the time of the run, so only its presence can be checked.
    cDateTime::DateTime_Current_TimeStr(&out, 2);
    EXPECT_FALSE(out.Str_Empty());
}
