/*
 * Tests a scale and its lines without a report: fitting heights, moving and deleting lines, and
 * writing and reading them through a stream. Further tests cover how date styles adapt to the
 * order of the application and how generic lines count and shorten their labels. Small builders
 * make scales whose heights serve as names for the lines, so one list of heights shows both order
 * and content. The reading tests work on a byte image put together field by field, which lets them
 * use the other byte order and a wrong line count.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/date/ITextLineWidth.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "support/ByteImage.h"
#include "support/LogCapture.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/scale/ScaleLineItr.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/scale/rScaleLine.h"

namespace {

using ZOV::RetainPointer;

std::string ScaleUtf8(const cStr& s) {
    std::string out;
    s.Str_Get(out);
    return out;
}

std::string Affix(const char16_t* field) { return ScaleUtf8(cStr(field)); }

// Starts from the default line of the kind, so a test sets just the fields it is about.
rScaleLine Line(Int kind, Int height, bool master = false) {
    rScaleLine l = cSRpt::SRpt_Dflt_ScaleLine(kind);
    l.mHeight = height;
    l.mMaster = master;
    return l;
}

// MaxL as the position puts each line after the last. The first line becomes the master, which
// matters to the tests that delete lines.
RetainPointer<cScale> ScaleOf(const std::vector<Int>& heights) {
    auto s = RetainPointer<cScale>::Adopt(new cScale);
    for (size_t i = 0; i < heights.size(); ++i) s->Scale_Insert_ScaleLine(MaxL, Line(2, heights[i], i == 0));
    return s;
}

std::vector<Int> Heights(const cScale& s) {
    std::vector<Int> h;
    for (Long i = 1; i <= s.Scale_NumLines(); ++i) h.push_back(s.Scale_LinePtr(i)->mHeight);
    return h;
}

TEST(Scale, HeightsFitFromTheLastLineUp) {
    // Space is given out from the last line upward. For 40 the lines take 24 and 16, and the first
    // gets 0. For 20 the last line itself is cut to 20. For 70 the 14 left over go to the first
    // line, making it 30.
    struct Case {
        Long total;
        std::vector<Int> expected;
    } cases[] = {
        {40, {0, 16, 24}}, {70, {30, 16, 24}}, {56, {16, 16, 24}}, {20, {0, 0, 20}}, {0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        auto s = ScaleOf({16, 16, 24});
        s->Scale_VDate_HthLines(c.total);
        EXPECT_EQ(Heights(*s), c.expected);
        EXPECT_EQ(s->Scale_TotHth(), c.total);
    }
    // A scale without lines has nowhere to put the 40 pixels, so its height stays 0.
    cScale empty;
    empty.Scale_VDate_HthLines(40);
    EXPECT_EQ(empty.Scale_TotHth(), 0);
}

TEST(Scale, MoveAndDeleteLines) {
    // The target is the line to insert before, in the numbering before the move. From 1 to 3 puts
    // the first line ahead of 30, and 4 puts it last. Targets beyond either end are pulled in to
    // the nearest place. A move to the line's own place or the one after it changes nothing and
    // returns false, as does a line that does not exist.
    struct Case {
        Long from, to;
        bool moved;
        std::vector<Int> order;  // heights name the lines: 10, 20, 30
    } cases[] = {
        {1, 3, true, {20, 10, 30}},  {1, 4, true, {20, 30, 10}},  {1, 9, true, {20, 30, 10}},
        {3, 1, true, {30, 10, 20}},  {2, 0, true, {20, 10, 30}},  {1, 2, false, {10, 20, 30}},
        {2, 2, false, {10, 20, 30}}, {4, 1, false, {10, 20, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        auto s = ScaleOf({10, 20, 30});
        EXPECT_EQ(s->Scale_Move_ScaleLine(c.from, c.to), c.moved);
        EXPECT_EQ(Heights(*s), c.order);
    }
    auto s = ScaleOf({10, 20, 30});
    EXPECT_EQ(s->Scale_MstrScale_LineNum(), 1);
    // The master line cannot be deleted.
    EXPECT_FALSE(s->Scale_Delete_ScaleLine(1));
    EXPECT_TRUE(s->Scale_Delete_ScaleLine(3));
    EXPECT_FALSE(s->Scale_Delete_ScaleLine(3));
    EXPECT_EQ(Heights(*s), (std::vector<Int>{10, 20}));
    EXPECT_EQ(s->Scale_LinePtr(0), nullptr);
}

// Every kind of line, a generic one and one of no kind, each with distinct values.
RetainPointer<cScale> EveryKind() {
    auto s = RetainPointer<cScale>::Adopt(new cScale);
    s->mUnit = 4;
    for (Int kind = 1; kind <= 8; ++kind) {
        // Heights run from 11 to 18 and sizes from 9 to 16, so a line or field that is swapped on
        // the way through the stream shows up. The master is the fourth line, not the first, to
        // prove that the flag is stored and not assumed.
        rScaleLine l = Line(kind, Int(10 + kind), kind == 4);
        l.mTInfo.size = Int(8 + kind);
        l.mTInfo.style = 1;
        // The width takes the values 0, 1 and 2, so a line of no width is covered as well.
        l.mGridline = {1, cZOVColor(10, 20, 30, false), Int(kind % 3)};
        l.mSeparator = kind % 2;
        l.mLineFlag = kind == 2;
        // These extra fields are set for the kinds that use them, with different values for kinds
        // 7 and 8.
        if (kind == 3) l.mDisp.weekNumbers = 1;
        if (kind == 7) l.mDisp.fiscalMonth = 4;
        if (kind == 8) l.mDisp.fiscalMonth = 7;
        s->Scale_Insert_ScaleLine(MaxL, l);
    }
    rScaleLine g = Line(2, 20);
    g.mGeneric = 1;
    g.mDisp = cSRpt::SRpt_Dflt_ScaleDisp(2, true);
    g.mDisp.generic.end = 4;
    g.mDisp.generic.restart = 10;
    // The byte counts include the terminator: four letters and a zero at two bytes each make 10.
    std::memcpy(g.mDisp.generic.prefix, u"Day ", 10);
    std::memcpy(g.mDisp.generic.suffix, u".", 4);
    s->Scale_Insert_ScaleLine(MaxL, g);
    rScaleLine none = Line(NilI, 5);
    // Set again after the defaults, so the line has no kind whatever the defaults chose.
    none.mKind = NilI;
    s->Scale_Insert_ScaleLine(MaxL, none);
    return s;
}

void ScaleExpectSameLines(const cScale& a, const cScale& b) {
    // The loop reads both scales by the same index, so unequal counts must stop the comparison
    // here. The ASSERT leaves this function but not the test that called it.
    ASSERT_EQ(a.Scale_NumLines(), b.Scale_NumLines());
    EXPECT_EQ(a.mUnit, b.mUnit);
    for (Long i = 1; i <= a.Scale_NumLines(); ++i) {
        SCOPED_TRACE(i);
        const rScaleLine& x = *a.Scale_LinePtr(i);
        const rScaleLine& y = *b.Scale_LinePtr(i);
        EXPECT_EQ(x.mKind, y.mKind);
        EXPECT_EQ(x.mHeight, y.mHeight);
        EXPECT_TRUE(x.mTInfo == y.mTInfo);
        EXPECT_EQ(x.mGeneric, y.mGeneric);
        EXPECT_TRUE(x.mGridline == y.mGridline);
        EXPECT_EQ(x.mSeparator, y.mSeparator);
        EXPECT_EQ(x.mLineFlag, y.mLineFlag);
        EXPECT_EQ(x.mMaster, y.mMaster);
        // A line is stored with either its counting fields or its date fields, depending on this
        // flag. For a generic line the rest of mDisp is therefore not compared.
        if (x.mGeneric) {
            EXPECT_EQ(x.mDisp.generic.start, y.mDisp.generic.start);
            EXPECT_EQ(x.mDisp.generic.step, y.mDisp.generic.step);
            EXPECT_EQ(x.mDisp.generic.end, y.mDisp.generic.end);
            EXPECT_EQ(x.mDisp.generic.restart, y.mDisp.generic.restart);
            EXPECT_EQ(Affix(x.mDisp.generic.prefix), Affix(y.mDisp.generic.prefix));
            EXPECT_EQ(Affix(x.mDisp.generic.suffix), Affix(y.mDisp.generic.suffix));
            continue;
        }
        // Each kind uses its own part of mDisp, and just that part is compared: a time for 1, a
        // date for 2, 3, 4 and 6, a quarter for 5 and 7, a fiscal year for 8.
        switch (x.mKind) {
        case 1:
            EXPECT_EQ(x.mDisp.time.clock, y.mDisp.time.clock);
            EXPECT_EQ(x.mDisp.time.minute, y.mDisp.time.minute);
            break;
        case 2:
        case 3:
        case 4:
        case 6:
            EXPECT_EQ(x.mDisp.date.month, y.mDisp.date.month);
            EXPECT_EQ(x.mDisp.date.day, y.mDisp.date.day);
            EXPECT_EQ(x.mDisp.date.year, y.mDisp.date.year);
            EXPECT_EQ(x.mDisp.weekNumbers, y.mDisp.weekNumbers);
            break;
        case 5:
        case 7:
            EXPECT_EQ(x.mDisp.quarter.number, y.mDisp.quarter.number);
            EXPECT_EQ(x.mDisp.quarter.label, y.mDisp.quarter.label);
            EXPECT_EQ(x.mDisp.fiscalMonth, y.mDisp.fiscalMonth);
            break;
        case 8:
            EXPECT_EQ(x.mDisp.fiscalYear.label, y.mDisp.fiscalYear.label);
            EXPECT_EQ(x.mDisp.fiscalYear.year, y.mDisp.fiscalYear.year);
            EXPECT_EQ(x.mDisp.fiscalMonth, y.mDisp.fiscalMonth);
            break;
        // A line of no kind has no display fields, so the common ones above are enough.
        default:
            break;
        }
    }
}

TEST(Scale, StreamRoundTrip) {
    auto original = EveryKind();
    auto stream = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(APND_Obj(original.get(), stream.get()), 0);
    // Writing leaves the position at the end, so the stream is wound back before reading.
    stream->RWBf_Set_Position(0);
    auto read = RetainPointer<cObj>::Adopt(stream->RWBf_Read_Obj());
    ASSERT_TRUE(read);
    // The stream makes the object from the type stored in it, so the cast also checks that the
    // right type came back.
    auto* scale = dynamic_cast<cScale*>(read.get());
    ASSERT_NE(scale, nullptr);
    ScaleExpectSameLines(*original, *scale);
}

// A scale of one generic line and one month line, written big-endian by hand.
std::vector<char> BigEndianImage(const std::u16string& prefix, long long count = 2) {
    ImageBytes b(true);
    // The second of the 16-bit values is the unit, 5, and the last field is the number of lines.
    b.version(0).header(cScale::kObjectType).i16(102).i16(5).i32(count);
    // Both lines share the same text settings. The second value is the size, 10.
    auto tinfo = [&b] { b.i16(0).i16(10).u8(1).u8(1).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).u8(1); };
    // The grid line, separator and flags close each line. The width of 2 is the one checked after
    // reading, and the last byte marks the master.
    auto tail = [&b](int master) {
        b.i16(1).i16(0).i16(0x8000).i16(0x8000).i16(0x8000).u8(1).i16(2).u8(1).u8(0).u8(master);
    };
    b.i16(2).i16(16);
    tinfo();
    // The flag 1 makes the line generic, so start 1, step 1, end 4 and restart 10 follow, and then
    // the prefix and suffix.
    b.u8(1).i16(1).i16(1).i16(4).i16(10);
    StoredStr(b, prefix);
    StoredStr(b, u"");
    tail(1);
    b.i16(4).i16(24);
    tinfo();
    // The flag 0 means that a date style follows in place of the counting fields.
    b.u8(0);
    // Date style: UInt version, Int order, four forms, three stored texts.
    b.i16(1).i16(0).u8(0).u8(5).u8(0).u8(2);
    StoredStr(b, u"");
    StoredStr(b, u" ");
    StoredStr(b, u"");
    tail(0);
    return b.bytes();
}

TEST(Scale, ReadsTheOtherByteOrderAndCutsLongAffixes) {
    auto stream = RetainPointer<cExpRWBf>::Adopt(StreamOver(BigEndianImage(u"ABCDEFGHIJKLMNOPQRST")));
    auto read = RetainPointer<cObj>::Adopt(stream->RWBf_Read_Obj());
    ASSERT_TRUE(read);
    const auto& s = static_cast<const cScale&>(*read);
    EXPECT_EQ(s.mUnit, 5);
    ASSERT_EQ(s.Scale_NumLines(), 2);
    const rScaleLine& g = *s.Scale_LinePtr(1);
    EXPECT_TRUE(g.mGeneric);
    EXPECT_TRUE(g.mMaster);
    EXPECT_EQ(g.mHeight, 16);
    EXPECT_EQ(g.mTInfo.size, 10);
    EXPECT_EQ(g.mDisp.generic.end, 4);
    EXPECT_EQ(g.mDisp.generic.restart, 10);
    // Of the 20 letters stored, the first 14 are kept.
    EXPECT_EQ(Affix(g.mDisp.generic.prefix), "ABCDEFGHIJKLMN");
    // This field comes after the long prefix. Reading it correctly, and the second line after it,
    // shows that the cut letters were still taken from the stream.
    EXPECT_EQ(g.mGridline.width, 2);
    const rScaleLine& m = *s.Scale_LinePtr(2);
    EXPECT_EQ(m.mKind, 4);
    EXPECT_EQ(m.mDisp.date.month, 5);
    EXPECT_EQ(m.mDisp.date.year, 2);
    EXPECT_EQ(s.Scale_MstrScale_LineNum(), 1);
}

TEST(Scale, ALineCountBeyondTheBytesFailsTheRead) {
    // The image holds two lines. A count of 3 runs out of bytes at the third, -1 is no count at
    // all, and the largest value must fail without room being made for that many lines.
    for (long long count : {-1LL, 3LL, 0x7FFFFFFFLL}) {
        SCOPED_TRACE(count);
        auto stream = RetainPointer<cExpRWBf>::Adopt(StreamOver(BigEndianImage(u"Wk", count)));
        testsupport::LogCapture log;
        // A failed read gives no object, not a scale with the lines read so far, and leaves the
        // error set on the stream.
        EXPECT_EQ(stream->RWBf_Read_Obj(), nullptr);
        EXPECT_NE(stream->RWBf_Last_Err(), 0);
    }
}

TEST(Scale, DateStylesFollowTheApplicationOrder) {
    // Texts A, B, C; a dash is an empty text.
    struct Case {
        Int own, app;
        bool weekday;
        const char* expected;  // the three texts after, "-" for empty
    } cases[] = {
        {1, 1, true, "A B C"},  {1, 2, true, "C B A"},  {1, 2, false, "C B -"}, {1, 0, true, "A B C"},
        {1, 0, false, "- B C"}, {2, 1, true, "C B A"},  {2, 1, false, "- B A"}, {2, 2, false, "A B C"},
        {2, 0, false, "- B A"}, {0, 1, true, "A B C"},  {0, 1, false, "- B C"}, {0, 2, true, "C B A"},
        {0, 2, false, "C B -"}, {0, 0, false, "A B C"},
    };
    // The order is shared by the whole program, so it is put back after the loop. The loop uses
    // EXPECTs, which let it run to the end.
    const Int saved = cDateTime::mOrder;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.own << " in " << c.app << (c.weekday ? " with weekday" : ""));
        cDateTime::mOrder = c.app;
        cDateTime::rDateStl stl;
        cDateTime::DateTime_Set_DateStl(&stl, c.own, c.weekday ? 1 : 0, 4, 1, 2, cStr("A"), cStr("B"),
                                        cStr("C"));
        cScale::Scale_VDate_Display_DateDisp_With_DateTime(&stl);
        std::string got;
        for (int i = 0; i < 3; ++i) {
            const std::string t = ScaleUtf8(cStr(stl.sep[i]));
            got += (i ? " " : "") + (t.empty() ? std::string("-") : t);
        }
        EXPECT_EQ(got, c.expected);
        // The style takes on the application's order, while the form of the month is not touched.
        EXPECT_EQ(stl.order, c.app);
        EXPECT_EQ(stl.month, 4);
    }
    cDateTime::mOrder = saved;
}

TEST(GenericLabels, CountFromTheFirstPeriod) {
    // The end value is shown before the restart. With end 4 and restart 10, periods 1 to 6 read 1,
    // 2, 3, 4, 10, 11, so a view from period 6 starts at 11. Counting down works the same way: 10
    // to 0 by twos, then 20. A restart at -5 is already past the end 0 and simply runs on. A step
    // of 0 repeats the start.
    struct Case {
        Int start, step, end, restart;
        Long firstPeriod;
        std::vector<Long> labels;
    } cases[] = {
        {1, 1, NilI, NilI, 1, {1, 2, 3, 4, 5, 6, 7}},
        {1, 1, NilI, NilI, 5, {5, 6, 7, 8}},
        {1, 1, 4, 1, 1, {1, 2, 3, 4, 1, 2, 3, 4, 1}},
        {1, 1, 4, 10, 1, {1, 2, 3, 4, 10, 11, 12}},
        {1, 1, 4, 10, 6, {11, 12, 13}},
        {1, 1, 4, 1, 7, {3, 4, 1, 2}},
        {10, -2, 0, 20, 1, {10, 8, 6, 4, 2, 0, 20, 18, 16}},
        {10, -2, 0, -5, 1, {10, 8, 6, 4, 2, 0, -5, -7}},
        {5, 0, 9, 1, 3, {5, 5, 5}},
        {1, -1, 4, 1, 1, {1, 0, -1, -2}},  // the steps lead away from the end: no restart
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ", " << c.step << ", " << c.end << ", " << c.restart
                                        << " from period " << c.firstPeriod);
        rGenericDisp g;
        g.start = c.start;
        g.step = c.step;
        g.end = c.end;
        g.restart = c.restart;
        Long label = 0;
        bool counting = true;
        // Finds the label of any period directly, without stepping through the earlier ones here.
        // The label and the counting flag are then handed on to each Generic_Next_Label, so the
        // two must be kept together.
        c_SRptDrawSLineItr::Generic_First_Label(g, c.firstPeriod, &label, &counting);
        std::vector<Long> got;
        for (size_t i = 0; i < c.labels.size(); ++i) {
            got.push_back(label);
            // Also called after the last label is taken; that extra result is not used.
            c_SRptDrawSLineItr::Generic_Next_Label(g, &label, &counting);
        }
        EXPECT_EQ(got, c.labels);
    }
}

// Every character 6 units wide.
class FixedWidth : public ZOV::ITextLineWidth {
public:
    float stringLineWidth(const cStr& text, ULong, ULong) const override {
        // The position arguments are ignored and the whole text is measured, so expected widths
        // can be worked out by counting characters.
        return 6.0f * float(text.Str_Length());
    }
};

TEST(GenericLabels, AffixesGiveWayToANarrowCell) {
    // At 40 the full label of 42 is too wide. The prefix, 18 wide against 12 for the suffix, is
    // dropped and "88th" takes 24. At 20 the suffix goes too, leaving 12. At 12 that is still
    // refused, so a text exactly as wide as the cell does not fit, and the affixes stay empty.
    struct Case {
        Int width;
        bool fits;
        const char* prefix;
        const char* suffix;
    } cases[] = {
        {100, true, "Wk ", "th"},  // "Wk 88th" is 42 wide
        {40, true, "", "th"},      // the wider prefix goes first
        {20, true, "", ""},
        {12, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // The call empties affixes in the line it is given, so each case starts with a new one.
        rScaleLine l = Line(2, 16);
        l.mGeneric = 1;
        l.mDisp = cSRpt::SRpt_Dflt_ScaleDisp(2, true);
        std::memcpy(l.mDisp.generic.prefix, u"Wk ", 8);
        std::memcpy(l.mDisp.generic.suffix, u"th", 6);
        EXPECT_EQ(VDATE_GenericStl_FOR_UseWth(FixedWidth(), l, c.width), c.fits);
        EXPECT_EQ(Affix(l.mDisp.generic.prefix), c.prefix);
        EXPECT_EQ(Affix(l.mDisp.generic.suffix), c.suffix);
    }
    cStr text;
    rGenericDisp g;
    std::memcpy(g.prefix, u"P", 4);
    // The prefix stands before the minus sign, and the empty suffix adds nothing.
    EXPECT_EQ(ScaleUtf8(*GENERICSTR_FROM_GEN_STL(-12, g, &text)), "P-12");
}

}  // namespace
