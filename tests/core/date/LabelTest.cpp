/*
 * Covers the labels for weeks, quarters and fiscal years, their stream forms, and the shrinking of
 * styles until a text fits a given width. The label tests format a number with a style and compare
 * strings. The fitting tests pass a measuring object with a fixed character width, so each limit
 * can be worked out by counting characters, and then look at which form codes the style was left
 * with. Both groups run on the shared date fixture, which supplies the English texts.
 */
#include "core/date/DateFixture.h"
#include "core/date/ITextLineWidth.h"
#include "core/stream/cExpRWBf.h"
#include "support/ByteImage.h"

using namespace datetest;

namespace {

using Labels = DateTest;
using Fitting = DateTest;

// Ten drawing units per character.
class FixedWidth : public ZOV::ITextLineWidth {
public:
    float stringLineWidth(const cStr& text, ULong start, ULong count) const override {
        // The fitting code must ask for the whole text: start 0 and the highest count, which
        // stands for everything to the end.
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(count, 0xFFFFFFFFu);
        ++calls;
        return 10.0f * float(text.Str_Length());
    }
    // Mutable because the measuring method is const; the count shows how many attempts a fit took.
    mutable int calls = 0;
};

Long LabelDay(Int m, Int d, Int y) { return cDateTime::DateTime_DayNum_From_Date(m, d, y); }

std::string Week(Int week, Long day, const cDateTime::rDateStl& stl) {
    // The old content shows that a label replaces the string, even when the new label is empty.
    // The two helpers below do the same.
    cStr out = Text("old");
    cDateTime::DateTime_WeekNumStr_From_WeekNum_Stl(week, day, stl, &out);
    return Utf8(out);
}

std::string Quarter(Int q, Int number, Int label) {
    cStr out = Text("old");
    cDateTime::DateTime_QuarterStr_From_QrtNum_Stl(q, {number, label}, &out);
    return Utf8(out);
}

std::string FiscalYear(Int year, Int label, Int form) {
    cStr out = Text("old");
    cDateTime::DateTime_FiscalYearStr_From_Year_Stl(year, {label, form}, &out);
    return Utf8(out);
}

}  // namespace

// A date style is reused for week labels: the month code chooses the word, the day code the number
// and the year code the year. 11, 12 and 13 take "th" although 21 and 22 end in "st" and "nd".
// Week 1 on December 30, 2009 is labelled 2010, as it belongs to the coming year.
TEST_F(Labels, WeekNumbers) {
    const Long in2009 = LabelDay(6, 1, 2009);
    struct Case {
        Int week;
        Long day;
        cDateTime::rDateStl stl;
        const char* expected;
    } cases[] = {
        {3, in2009, Stl(0, 0, 0, 3, 0, "", "", ""), "3rd"},
        {11, in2009, Stl(0, 0, 0, 3, 0, "", "", ""), "11th"},
        {12, in2009, Stl(0, 0, 0, 3, 0, "", "", ""), "12th"},
        {13, in2009, Stl(0, 0, 0, 3, 0, "", "", ""), "13th"},
        {21, in2009, Stl(0, 0, 0, 3, 0, "", "", ""), "21st"},
        {22, in2009, Stl(0, 0, 0, 6, 0, "", "", ""), "22nd week"},
        {5, in2009, Stl(0, 0, 0, 5, 1, "", "", ""), "05 week09"},
        {1, LabelDay(12, 30, 2009), Stl(0, 0, 3, 1, 2, " ", ", ", ""), "Week 1, 2010"},
        {7, in2009, Stl(0, 0, 1, 2, 0, ":", "", ""), "W:07"},
        {7, in2009, Stl(0, 0, 0, 0, 0, "", "-", ""), "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Week(c.week, c.day, c.stl), c.expected);
    }
}

// Form 4 spells out the months from the first month on and wraps past December, so 11 gives
// "NovDecJan". Without a first month it has nothing to write. Quarters outside 1 to 4 and the
// unknown form 5 also clear the string.
TEST_F(Labels, Quarters) {
    struct Case {
        Int quarter, form, firstMonth;
        const char* expected;
    } numbers[] = {
        {2, 1, 0, "2"}, {2, 2, 0, "2nd"}, {2, 3, 0, "Second"}, {1, 4, 11, "NovDecJan"},
        {1, 4, 0, ""},  {2, 5, 1, ""},    {0, 1, 1, ""},       {5, 2, 1, ""},
    };
    for (const auto& c : numbers) {
        SCOPED_TRACE(testing::Message() << c.quarter << " form " << c.form);
        cStr out = Text("old");
        cDateTime::DateTime_QrtStr_From_QNumStl_QrtNum(c.quarter, c.form, &out, c.firstMonth);
        EXPECT_EQ(Utf8(out), c.expected);
    }
    cStr label;
    cDateTime::DateTime_QrtStr_From_QType_QLabelStl(2, 7, &label);
    EXPECT_EQ(Utf8(label), "Fiscal Quarter");
    cDateTime::DateTime_QrtStr_From_QType_QLabelStl(1, 0, &label);
    EXPECT_EQ(Utf8(label), "");

    // A plain number follows its label, as in "Quarter 4", while an ordinal comes before it, as in
    // "4th Q". The space between them stays when one side is empty, which explains " 4" and "
    // Quarter".
    EXPECT_EQ(Quarter(4, 1, 0), " 4");
    EXPECT_EQ(Quarter(4, 4, 2), " Quarter");
    EXPECT_EQ(Quarter(4, 2, 1), "4th Q");
    EXPECT_EQ(Quarter(4, 1, 2), "Quarter 4");
    EXPECT_EQ(Quarter(0, 1, 2), "");
    cStr fiscal;
    // The first argument is the starting month, the second the quarter: from February, quarter 1
    // is February to April.
    cDateTime::DateTime_FiscalQuarterStr_From_QrtNum_Stl(2, 1, {4, 1}, &fiscal);
    EXPECT_EQ(Utf8(fiscal), "FebMarApr FQ");
}

// A fiscal year is named after the year in which it ends, so label form 3 writes 2000 as "99/00"
// or "1999/2000". Year form 0 leaves only the label with its trailing space.
TEST_F(Labels, FiscalYears) {
    EXPECT_EQ(FiscalYear(2000, 3, 1), "99/00");
    EXPECT_EQ(FiscalYear(2000, 3, 2), "1999/2000");
    EXPECT_EQ(FiscalYear(2000, 1, 2), "FY 2000");
    EXPECT_EQ(FiscalYear(2005, 2, 1), "Fiscal Year 05");
    EXPECT_EQ(FiscalYear(2000, 1, 0), "FY ");
    EXPECT_EQ(FiscalYear(2000, 0, 0), "");
    EXPECT_EQ(FiscalYear(2000, 0, 3), "2000") << "era form without an era table";
}

TEST_F(Labels, StreamForms) {
    cExpRWBf* s = static_cast<cExpRWBf*>(INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native));
    cDateTime::rQuartStl q{3, 2}, fq{4, 1};
    cDateTime::rFYStl fy{3, 1};
    ASSERT_EQ(cDateTime::DateTime_QuartStl_AppndTo_RWBf(s, &q), 0);
    ASSERT_EQ(cDateTime::DateTime_FQrtStl_AppndTo_RWBf(s, &fq), 0);
    ASSERT_EQ(cDateTime::DateTime_FYStl_AppndTo_RWBf(s, &fy), 0);
    // Each of the three records is a leading number and two fields of 16 bits, 3 * 6 = 18 bytes.
    EXPECT_EQ(s->RWBf_Length(), 18);
    cDateTime::rQuartStl qb, fqb;
    cDateTime::rFYStl fyb;
    ASSERT_EQ(cDateTime::DateTime_QuartStl_GetFrom_RWBf(s, &qb), 0);
    ASSERT_EQ(cDateTime::DateTime_FQrtStl_GetFrom_RWBf(s, &fqb), 0);
    ASSERT_EQ(cDateTime::DateTime_FYStl_GetFrom_RWBf(s, &fyb), 0);
    EXPECT_NE(cDateTime::DateTime_FYStl_GetFrom_RWBf(s, &fyb), 0);
    DISP_Obj(s);
    EXPECT_EQ(qb.number, 3);
    EXPECT_EQ(qb.label, 2);
    EXPECT_EQ(fqb.number, 4);
    EXPECT_EQ(fqb.label, 1);
    EXPECT_EQ(fyb.label, 3);
    EXPECT_EQ(fyb.year, 1);

    ImageBytes image(true);
    // The leading numbers 1 and 7 differ on purpose; neither keeps the fields behind it from being
    // read.
    image.i16(1).i16(2).i16(1).i16(7).i16(3).i16(4);
    cExpRWBf* r = StreamOver(image.bytes(), false);
    r->SetMachineType(MachineType_Mac);
    ASSERT_EQ(cDateTime::DateTime_QuartStl_GetFrom_RWBf(r, &qb), 0);
    ASSERT_EQ(cDateTime::DateTime_FYStl_GetFrom_RWBf(r, &fyb), 0);
    DISP_Obj(r);
    EXPECT_EQ(qb.number, 2);
    EXPECT_EQ(qb.label, 1);
    EXPECT_EQ(fyb.label, 3);
    EXPECT_EQ(fyb.year, 4);
}

TEST_F(Fitting, DateStyles) {
    FixedWidth measure;
    // The sample, 24 September 1980, is 29 characters in the long style.
    cDateTime::rDateStl stl = Stl(0, 3, 5, 2, 2, ", ", " ", ", ");
    EXPECT_TRUE(cDateTime::DateTime_VDate_DateStl_For_UseWth(measure, &stl, 300));
    EXPECT_EQ(stl.day, 2);
    // The day goes first (it changes nothing here), then the month.
    EXPECT_TRUE(cDateTime::DateTime_VDate_DateStl_For_UseWth(measure, &stl, 290));
    EXPECT_EQ(stl.day, 1);
    EXPECT_EQ(stl.month, 4);
    EXPECT_EQ(stl.weekDay, 3);
    EXPECT_EQ(Utf8(DateText(268, stl)), "Wednesday, Sept. 24, 1980");

    stl = Stl(0, 3, 5, 2, 2, ", ", " ", ", ");
    // When nothing fits, the style is still left at its smallest forms and the result is false.
    EXPECT_FALSE(cDateTime::DateTime_VDate_DateStl_For_UseWth(measure, &stl, 5));
    EXPECT_EQ(stl.weekDay, 1);
    EXPECT_EQ(stl.month, 1);
    EXPECT_EQ(stl.day, 1);
    EXPECT_EQ(stl.year, 1);

    // This style has nothing left to shorten, so a single measurement settles it.
    cDateTime::rDateStl small = Stl(0, 0, 1, 1, 1, "", "/", "/");
    measure.calls = 0;
    EXPECT_FALSE(cDateTime::DateTime_VDate_DateStl_For_UseWth(measure, &small, 20));
    EXPECT_EQ(measure.calls, 1);
    EXPECT_EQ(small.month, 1);
}

TEST_F(Fitting, TimeStyles) {
    FixedWidth measure;
    cDateTime::rTimeStl stl;
    cDateTime::DateTime_Set_TimeStl(&stl, 1, 1, 2, 0, Text(":"), Text(" AM"), Text(" PM"), Text(" mid"),
                                    Text(" h"));
    // Fitting edits the style it is given, so every attempt starts from a fresh copy.
    cDateTime::rTimeStl t = stl;
    EXPECT_TRUE(cDateTime::DateTime_VDate_TimeStl_For_UseWth(measure, &t, 90));
    EXPECT_EQ(t.minute, 2);
    t = stl;
    // The minutes are given up before the marks: at 60 the minute form is 0 and " AM" is still
    // there.
    EXPECT_TRUE(cDateTime::DateTime_VDate_TimeStl_For_UseWth(measure, &t, 60));
    EXPECT_EQ(t.minute, 0);
    EXPECT_EQ(Utf8(cStr(t.text[1])), " AM");
    t = stl;
    EXPECT_FALSE(cDateTime::DateTime_VDate_TimeStl_For_UseWth(measure, &t, 50));
    EXPECT_EQ(Utf8(cStr(t.text[1])), "");
    EXPECT_EQ(Utf8(cStr(t.text[2])), " PM");

    // On the 24-hour clock it is the mark in slot 4 that is dropped to gain room.
    t = stl;
    t.clock = 2;
    EXPECT_TRUE(cDateTime::DateTime_VDate_TimeStl_For_UseWth(measure, &t, 40));
    EXPECT_EQ(Utf8(cStr(t.text[4])), "");
}

TEST_F(Fitting, WeekNumberStyles) {
    FixedWidth measure;
    // "Week 50th 1980"
    cDateTime::rDateStl stl = Stl(0, 0, 3, 3, 2, " ", " ", "");
    // The sample needs 14 * 10 = 140 units. At 120 the word and the number are shortened and the
    // year stays whole.
    EXPECT_TRUE(cDateTime::DateTime_VDate_WeekNumStl_For_UseWth(measure, &stl, 120));
    EXPECT_EQ(stl.month, 2);
    EXPECT_EQ(stl.day, 2);
    EXPECT_EQ(stl.year, 2);

    stl = Stl(0, 0, 3, 3, 2, " ", " ", "");
    EXPECT_TRUE(cDateTime::DateTime_VDate_WeekNumStl_For_UseWth(measure, &stl, 80));
    EXPECT_EQ(stl.year, 1);
    // The day supplies only the year here, so a day in September does not clash with week 50. The
    // result has 7 characters, 70 units, and fits into 80.
    EXPECT_EQ(Week(50, 268, stl), "W 50 80");

    stl = Stl(0, 0, 3, 3, 2, " ", " ", "");
    EXPECT_FALSE(cDateTime::DateTime_VDate_WeekNumStl_For_UseWth(measure, &stl, 10));
    EXPECT_EQ(stl.month, 1);
    EXPECT_EQ(stl.day, 1);
    EXPECT_EQ(stl.year, 1);
}

TEST_F(Fitting, QuarterAndFiscalYearStyles) {
    FixedWidth measure;
    cDateTime::rQuartStl q{2, 2};
    // An ordinal with the full word has 11 characters. Shortening the word to "Q" leaves 5, which
    // is 50 units and below 60, so the number form is kept.
    EXPECT_TRUE(cDateTime::DateTime_VDate_QuartStl_For_UseWth(measure, &q, 60));
    EXPECT_EQ(q.number, 2);
    EXPECT_EQ(q.label, 1);
    q = {2, 2};
    // Even the smallest form, a space and one digit, needs 20 units and does not fit into 20.
    EXPECT_FALSE(cDateTime::DateTime_VDate_QuartStl_For_UseWth(measure, &q, 20));
    EXPECT_EQ(q.number, 1);
    EXPECT_EQ(q.label, 0);

    cDateTime::rQuartStl fq{4, 1};
    // From February the text "FebMarApr FQ" takes 120 units. Without the label, the months and the
    // space take 100 and fit into 110.
    EXPECT_TRUE(cDateTime::DateTime_VDate_FSQuartStl_For_UseWth(measure, 2, &fq, 110));
    EXPECT_EQ(fq.number, 4);
    EXPECT_EQ(fq.label, 0);
    fq = {4, 1};
    EXPECT_FALSE(cDateTime::DateTime_VDate_FSQuartStl_For_UseWth(measure, 2, &fq, 20));
    EXPECT_EQ(fq.number, 1);

    cDateTime::rFYStl fy{1, 2};
    // The label goes first, leaving four digits at 40 units. At 30 the year is cut to two digits
    // as well, and at 10 not even those fit.
    EXPECT_TRUE(cDateTime::DateTime_VDate_FYStl_For_UseWth(measure, &fy, 50));
    EXPECT_EQ(fy.label, 0);
    EXPECT_EQ(fy.year, 2);
    fy = {1, 2};
    EXPECT_TRUE(cDateTime::DateTime_VDate_FYStl_For_UseWth(measure, &fy, 30));
    EXPECT_EQ(fy.year, 1);
    fy = {1, 2};
    EXPECT_FALSE(cDateTime::DateTime_VDate_FYStl_For_UseWth(measure, &fy, 10));
}
