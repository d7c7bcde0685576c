#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "FilterTestSupport.h"
#include "core/date/cDateTime.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/thread/TimeDuration.h"
#include "database/field/cFld.h"
#include "database/formula/cDBFldCalc.h"
#include "document/cVPlnDB.h"
#include "support/ByteImage.h"
#include "support/LogCapture.h"
#include "support/ScriptedPrompts.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/filter/cFltrLinesTbl.h"
#include "viewmodel/filter/cRsrcFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"

namespace {

using ZOV::RetainPointer;

// A line that joins as asked; only the linker and the parentheses matter to the stack.
rFilterTL Joined(Int linker, bool open = false, bool close = false) {
    rFilterTL l;
    l.mLinker = linker;
    l.mOpenParen = open;
    l.mCloseParen = close;
    return l;
}

// Pushes the lines in order and returns the result kept at the level where the stack ends. At
// least one line is needed, as depth would otherwise stay -1 and index before the array; results
// must be at least as long as lines. Parentheses should be balanced, or the entry read belongs to
// an inner group and not to the whole row.
bool Join(const std::vector<rFilterTL>& lines, const std::vector<bool>& results) {
    rSearchStackLine stack[cVPlnFilter::kSearchStackSize];
    // -1 marks a stack without entries; the first push makes entry 0 the current one.
    Int depth = -1;
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(cVPlnFilter::VPlnFilter_Push_SearchStack(lines[i], results[i], depth, stack));
    return stack[depth].result;
}

// A line's linker joins it to the line after it, so the last line's linker has nothing to join and
// is 0. Without parentheses there is no precedence between And and Or, just left to right.
TEST(FilterStack, JoinsLeftToRightAndParenthesesFirst) {
    const std::vector<rFilterTL> plain = {Joined(kFltr_And), Joined(kFltr_Or), Joined(0)};
    const std::vector<rFilterTL> grouped = {Joined(kFltr_And), Joined(kFltr_Or, true),
                                            Joined(0, false, true)};
    // Linker 0 on the first line counts as And.
    const std::vector<rFilterTL> unlinked = {Joined(0), Joined(kFltr_Or), Joined(0)};
    // Runs through the eight combinations, A in the highest bit. Plain and grouped differ in just
    // two of them: bits 1 (A=0, B=0, C=1) and bits 3 (A=0, B=1, C=1). There plain gives (0 && B)
    // || 1 = 1, while grouped gives 0 && (B || 1) = 0.
    for (int bits = 0; bits < 8; ++bits) {
        const bool a = bits & 4, b = bits & 2, c = bits & 1;
        SCOPED_TRACE(testing::Message() << "A=" << a << " B=" << b << " C=" << c);
        EXPECT_EQ(Join(plain, {a, b, c}), (a && b) || c);
        EXPECT_EQ(Join(grouped, {a, b, c}), a && (b || c));
        EXPECT_EQ(Join(unlinked, {a, b, c}), (a && b) || c);
    }
}

// Each line opens a parenthesis that no line closes, so each push needs a new entry and the stack
// fills up completely.
TEST(FilterStack, NeverWritesPastItsEntries) {
    rSearchStackLine stack[cVPlnFilter::kSearchStackSize];
    Int depth = -1;
    const rFilterTL open = Joined(kFltr_And, true);
    for (int i = 0; i < cVPlnFilter::kSearchStackSize; ++i)
        EXPECT_TRUE(cVPlnFilter::VPlnFilter_Push_SearchStack(open, true, depth, stack));
    EXPECT_EQ(depth, cVPlnFilter::kSearchStackSize - 1);
    // The push beyond the last entry has to report failure and leave depth alone; a raised depth
    // would make the next access fall outside the array.
    EXPECT_FALSE(cVPlnFilter::VPlnFilter_Push_SearchStack(open, true, depth, stack));
    EXPECT_EQ(depth, cVPlnFilter::kSearchStackSize - 1);
    // A pop at the bottom does nothing.
    Int bottom = 0;
    // Entry 0 has no outer level to be merged into, so both its result and the depth must survive
    // the pop.
    stack[0] = {true, kFltr_Or};
    cVPlnFilter::VPlnFilter_Pop_SearchStack(bottom, stack);
    EXPECT_EQ(bottom, 0);
    EXPECT_TRUE(stack[0].result);
}

// One activity, one bar at 40 percent and one filter without lines. The name xABy mixes upper and
// lower case and has a letter on either side of AB, so begins with, ends with, contains and equals
// give different answers for the same key.
class FilterLines : public testing::Test {
protected:
    void SetUp() override {
        act = f.Activity(u"xABy");
        bar = f.Bar(act, At(2026, 3, 2, 8), At(2026, 3, 6, 17), 40);
        filter.adopt(f.NewFilter());
    }
    // Line 1 on (file, field) with the typed key; its result for record.
    bool Meets(UInt file, UInt field, Int comparer, const char* key, UInt record) {
        // The order matters: setting the field empties the key and fixes the data type by which a
        // typed key is read, so the key has to come last.
        filter->VPlnFilter_Set_FileID_FldID(1, file, field);
        filter->VPlnFilter_Set_Comparer(1, comparer);
        // With a null key nothing is typed, and the line is tested with the empty key left by the
        // field call.
        if (key) {
            EXPECT_TRUE(filter->VPlnFilter_Enter_Key_Value(1, cStr(key)));
        }
        // The same ID goes in as record, activity and bar. That is enough here because the line
        // reads a single field of its own file.
        return filter->VPlnFilter_FilterLine_Result(record, record, record, 1);
    }

    // Declared before filter, so it is destroyed after it: the document and the view model still
    // exist while the filter is released.
    FilterFixture f;
    UInt act = 0, bar = 0;
    RetainPointer<cSchedFilter> filter;
};

// A star at an end of the key loosens the comparison on that side, even under Equals. "*BY" meets
// xABy because the name ends in By, "*ab" does not because By follows the AB, and "xab" without a
// star has to be the whole name. NotEquals turns the same match around, so "*ab*" fails there.
TEST_F(FilterLines, TextKeysMatchWithoutCaseAndStars) {
    struct Case {
        Int comparer;
        const char* key;
        bool met;
    } cases[] = {
        {kFltr_Equals, "*ab*", true},    {kFltr_Contains, "*ab*", true},
        {kFltr_Contains, "ab", true},    {kFltr_NotEquals, "*ab*", false},
        {kFltr_Equals, "xaby", true},    {kFltr_Equals, "xab", false},
        {kFltr_Equals, "*BY", true},     {kFltr_Equals, "*ab", false},
        {kFltr_Equals, "XA*", true},     {kFltr_BeginsWith, "XA", true},
        {kFltr_BeginsWith, "ab", false}, {kFltr_EndsWith, "aBY", true},
        {kFltr_EndsWith, "xa", false},   {kFltr_Contains, "xABy-longer", false},
        {kFltr_Contains, "q", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "comparer " << c.comparer << " key " << c.key);
        EXPECT_EQ(Meets(kActivitiesFile, kNameField, c.comparer, c.key, act), c.met);
    }
    // The loop left the key "q" on the line, so the starred key is typed again before its text is
    // read back. The stars are not kept among the key's characters, and the shown text has to put
    // them back.
    EXPECT_TRUE(Meets(kActivitiesFile, kNameField, kFltr_Equals, "*ab*", act));
    cStr shown;
    filter->VPlnFilter_Get_Key_Str(1, shown);
    EXPECT_EQ(FilterUtf8(shown), "*ab*");
}

// No key is typed here. A plain string search finds an empty text in any text, which would let
// such a line pass every record; these three comparers must fail instead.
TEST_F(FilterLines, AnEmptyKeyIsNeverContained) {
    filter->VPlnFilter_Set_FileID_FldID(1, kActivitiesFile, kNameField);
    for (Int comparer : {kFltr_Contains, kFltr_BeginsWith, kFltr_EndsWith}) {
        SCOPED_TRACE(comparer);
        filter->VPlnFilter_Set_Comparer(1, comparer);
        EXPECT_FALSE(filter->VPlnFilter_FilterLine_Result(act, act, act, 1));
    }
}

// 4000 is no field of the bars file. The data type falls back to 1 and the line counts as met, so
// a line that lost its column does not empty the view. A line with file and field 0 is treated the
// same way.
TEST_F(FilterLines, ALineOnAMissingFieldIsMet) {
    filter->VPlnFilter_Set_FileID_FldID(1, kBarsFile, 4000);
    EXPECT_EQ(filter->VPlnFilter_Get_DataType(1), 1);
    EXPECT_TRUE(filter->VPlnFilter_FilterLine_Result(bar, act, bar, 1));
    filter->VPlnFilter_Set_FileID_FldID(1, 0, 0);
    EXPECT_TRUE(filter->VPlnFilter_FilterLine_Result(bar, act, bar, 1));
}

// The bar is at 40 percent and starts on 2 March 2026 at 8:00. The key 3/2/2026 carries no time
// and still equals that start, so the date field is compared by day alone. For the numbers, 40 <=
// 39 fails while 40 >= 40 is met.
TEST_F(FilterLines, NumbersAndDatesCompareByOrder) {
    struct Case {
        UInt field;
        Int comparer;
        const char* key;
        bool met;
    } cases[] = {
        {kPercentField, kFltr_Less, "100", true},          {kPercentField, kFltr_Greater, "40", false},
        {kPercentField, kFltr_GreaterOrEqual, "40", true}, {kPercentField, kFltr_LessOrEqual, "39", false},
        {kPercentField, kFltr_Equals, "40", true},         {kPercentField, kFltr_NotEquals, "40", false},
        {kRevStartField, kFltr_Equals, "3/2/2026", true},  {kRevStartField, kFltr_Equals, "3/9/2026", false},
        {kRevStartField, kFltr_Less, "3/9/2026", true},    {kRevStartField, kFltr_Greater, "3/9/2026", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "field " << c.field << " comparer " << c.comparer << " key " << c.key);
        EXPECT_EQ(Meets(kBarsFile, c.field, c.comparer, c.key, bar), c.met);
    }
}

TEST_F(FilterLines, ABarNumberOfZeroEqualsAnEmptyOne) {
    // Priority is empty on the bar; a key of 0 meets it, and an empty key meets a 0.
    EXPECT_TRUE(Meets(kBarsFile, kPriorityField, kFltr_Equals, "0", bar));
    // Guards against the empty number matching any key: it counts as 0 and so differs from 1.
    EXPECT_FALSE(Meets(kBarsFile, kPriorityField, kFltr_Equals, "1", bar));
    // A stored 0 is a filled value, unlike the empty field tested above.
    f.doc->DB_Set_Double(kBarsFile, kPriorityField, bar, 0.0);
    // Setting the field again drops the key "1" left by the last call, so the 0 is now compared
    // with an empty key.
    filter->VPlnFilter_Set_FileID_FldID(1, kBarsFile, kPriorityField);
    filter->VPlnFilter_Set_Comparer(1, kFltr_Equals);
    EXPECT_TRUE(filter->VPlnFilter_FilterLine_Result(bar, act, bar, 1));
    EXPECT_TRUE(Meets(kBarsFile, kPriorityField, kFltr_NotEquals, "5", bar));
}

// A status line is held at Equals both when the field is set and when another comparer is asked
// for later. Code that sets a comparer therefore can't rely on reading the same one back.
TEST_F(FilterLines, TheStatusLineAlwaysComparesEquals) {
    filter->VPlnFilter_Set_FileID_FldID(1, cVPlnFilter::kStatusFile, cVPlnFilter::kStatusField);
    EXPECT_EQ(filter->VPlnFilter_Get_Comparer(1), kFltr_Equals);
    filter->VPlnFilter_Set_Comparer(1, kFltr_Less);
    EXPECT_EQ(filter->VPlnFilter_Get_Comparer(1), kFltr_Equals);
    // Reads the stored line directly, which proves that Less was never stored and is not just
    // masked by the getter.
    EXPECT_EQ(filter->VPlnFilter_Lines()->FltrLinesTbl_TL(1)->mComparer, kFltr_Equals);
    // Absent lines read as nothing.
    EXPECT_EQ(filter->VPlnFilter_Get_Comparer(9), 0);
    EXPECT_EQ(filter->VPlnFilter_Get_DataType(9), 1);
    EXPECT_EQ(filter->VPlnFilter_Get_FileID(9), 0);
}

// The key names another field or a function in brackets, and the line compares two values of the
// record. The prompts object has to exist before the first refused key so that the alerts are
// recorded.
TEST_F(FilterLines, ValueToValueKeysReadTheOtherValue) {
    ScriptedPrompts prompts;
    // Revised start (6) against scheduled start (1) of the same bar.
    filter->VPlnFilter_Set_FileID_FldID(1, kBarsFile, kRevStartField);
    filter->VPlnFilter_Set_Comparer(1, kFltr_Equals);
    // A name that can't be resolved is refused because the text is no date either. It raises no
    // alert: the list checked further down holds just the two from the refused functions.
    EXPECT_FALSE(filter->VPlnFilter_Enter_Key_Value(1, cStr("[no such field]")));
    cFld* scheduledStart = f.doc->DB_Fld(kBarsFile, 1);
    ASSERT_NE(scheduledStart, nullptr);
    std::string name = FilterUtf8(scheduledStart->Fld_Name());
    ASSERT_TRUE(filter->VPlnFilter_Enter_Key_Value(1, cStr(("[" + name + "]").c_str())));
    // For such a key the size is a marker and not a length; what is stored is the file and field
    // of the other value.
    EXPECT_EQ(filter->VPlnFilter_Get_KeySize(1), kFltr_ValToValKey);
    // The bar's revised and scheduled starts are the same until one of them is changed.
    EXPECT_TRUE(filter->VPlnFilter_FilterLine_Result(bar, act, bar, 1));
    cStr shown;
    filter->VPlnFilter_Get_Key_Str(1, shown);
    EXPECT_EQ(FilterUtf8(shown), "[" + name + "]");
    // A source that is empty for the record is never met, whatever the comparer.
    f.doc->setScheduledStartMoment(bar, rMoment());
    // NotEquals is in the list on purpose: an empty source does not count as different from a
    // filled value, it fails the line outright.
    for (Int comparer : {kFltr_Equals, kFltr_NotEquals, kFltr_Less, kFltr_Contains}) {
        filter->VPlnFilter_Set_Comparer(1, comparer);
        EXPECT_FALSE(filter->VPlnFilter_FilterLine_Result(bar, act, bar, 1)) << comparer;
    }
    // A function of another data type is refused with the alert; the key stays.
    EXPECT_FALSE(filter->VPlnFilter_Enter_Key_Value(1, cStr("[Now]")));
    // The same refusal when the function is chosen by number instead of being typed; it accounts
    // for the second alert in the list.
    EXPECT_FALSE(filter->VPlnFilter_Enter_New_ValToVal_Key(1, 2));
    EXPECT_EQ(prompts.shown, (std::vector<std::string>{"ok 801/75", "ok 801/75"}));
    filter->VPlnFilter_Get_Key_Str(1, shown);
    EXPECT_EQ(FilterUtf8(shown), "[" + name + "]");
    // Today is a date: a bar starting before today meets "less than [Today]".
    ASSERT_TRUE(filter->VPlnFilter_Enter_New_ValToVal_Key(1, 1));
    filter->VPlnFilter_Get_Key_Str(1, shown);
    EXPECT_EQ(FilterUtf8(shown), "[Today]");
    filter->VPlnFilter_Set_Comparer(1, kFltr_Less);
    // The expected result is worked out from the current day, so the test does not depend on the
    // date on which it runs.
    EXPECT_EQ(filter->VPlnFilter_FilterLine_Result(bar, act, bar, 1),
              At(2026, 3, 2).day < cDateTime::DateTime_Cur_Moment().day);
}

// Shows what is stored for a typed text and what is shown for it again. The size counts bytes of
// two-byte characters without the stars: "*ab*" keeps "ab", 2 x 2 = 4, with wildcard 3 for both
// ends, and "ab*" has 2 for the end alone. A lone "*" stays an ordinary character of 2 bytes.
// "[qqq]" names no field, and on a text line it is kept as plain text, 5 x 2 = 10.
TEST_F(FilterLines, TypedKeysAndTheirTexts) {
    filter->VPlnFilter_Set_FileID_FldID(1, kActivitiesFile, kNameField);
    struct Case {
        const char* typed;
        Int keySize;
        Int wildCard;
        const char* shown;
    } cases[] = {
        {"---", kFltr_EmptyKey, 0, "---"},
        {"*ab*", 4, 3, "*ab*"},
        {"ab*", 4, 2, "ab*"},
        {"*", 2, 0, "*"},
        {"[Today]", -1, 0, ""},
        {"[qqq]", 10, 0, "[qqq]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A date function on a text line is refused.
        ScriptedPrompts prompts;
        const bool stored = filter->VPlnFilter_Enter_Key_Value(1, cStr(c.typed));
        // A row without a shown text is the one to be refused. Its size and wildcard are never
        // compared, as the loop goes on right after the single alert is counted.
        if (c.shown[0] == 0) {
            EXPECT_FALSE(stored);
            EXPECT_EQ(prompts.shown.size(), 1u);
            continue;
        }
        EXPECT_TRUE(stored);
        EXPECT_EQ(filter->VPlnFilter_Get_KeySize(1), c.keySize);
        EXPECT_EQ(filter->VPlnFilter_Lines()->FltrLinesTbl_TL(1)->mWildCard, c.wildCard);
        cStr shown;
        filter->VPlnFilter_Get_Key_Str(1, shown);
        EXPECT_EQ(FilterUtf8(shown), c.shown);
    }
    // A number field refuses a text that is no number and keeps its key.
    filter->VPlnFilter_Set_FileID_FldID(2, kBarsFile, kPercentField);
    EXPECT_TRUE(filter->VPlnFilter_Enter_Key_Value(2, cStr("50")));
    EXPECT_FALSE(filter->VPlnFilter_Enter_Key_Value(2, cStr("fifty")));
    // 8 is the size of the Double stored for 50; it shows that the refused text left the earlier
    // key in place.
    EXPECT_EQ(filter->VPlnFilter_Get_KeySize(2), 8);
}

// Three lines cover the three ways a column can matter: a number key, a key that reads another
// field, and a text key. The last argument of the call tells a changed column (false) from a
// removed one (true).
TEST_F(FilterLines, ColumnChangesEmptyTheLinesOnThem) {
    filter->VPlnFilter_Set_FileID_FldID(1, kBarsFile, kPercentField);
    filter->VPlnFilter_Enter_Key_Value(1, cStr("50"));
    filter->VPlnFilter_Set_FileID_FldID(2, kBarsFile, kRevStartField);
    const std::string scheduledStart = FilterUtf8(f.doc->DB_Fld(kBarsFile, 1)->Fld_Name());
    ASSERT_TRUE(filter->VPlnFilter_Enter_Key_Value(2, cStr(("[" + scheduledStart + "]").c_str())));
    filter->VPlnFilter_Set_FileID_FldID(3, kActivitiesFile, kNameField);
    filter->VPlnFilter_Enter_Key_Value(3, cStr("ab"));
    // The four key bytes hold the other value's file and then its field. They are copied now
    // because the call below empties that key.
    UInt source[2];
    std::memcpy(source, filter->VPlnFilter_Lines()->FltrLinesTbl_TL(2)->mKeyHdl, 4);

    // No line uses field 999, so nothing may be marked. This also shows that building the three
    // lines above did not set mChanged.
    filter->VPlnFilter_VDate_For_Mod_Column(kActivitiesFile, 999, false);
    EXPECT_FALSE(filter->mChanged);
    filter->VPlnFilter_VDate_For_Mod_Column(kBarsFile, kPercentField, false);
    EXPECT_TRUE(filter->mChanged);
    // After a change the line keeps its field and loses just the key, since the old key may not
    // fit the new column.
    EXPECT_EQ(filter->VPlnFilter_Get_KeySize(1), kFltr_EmptyKey);
    EXPECT_EQ(filter->VPlnFilter_Get_FldID(1), kPercentField);
    filter->VPlnFilter_VDate_For_Mod_Column(source[0], source[1], false);
    EXPECT_EQ(filter->VPlnFilter_Get_KeySize(2), kFltr_EmptyKey);
    // A removed column takes the whole line back to its unset state: no file or field, Contains as
    // the comparer, and a key size of 0, which is not the same as the marker for an empty key.
    filter->VPlnFilter_VDate_For_Mod_Column(kActivitiesFile, kNameField, true);
    EXPECT_EQ(filter->VPlnFilter_Get_FileID(3), 0);
    EXPECT_EQ(filter->VPlnFilter_Get_FldID(3), 0);
    EXPECT_EQ(filter->VPlnFilter_Get_Comparer(3), kFltr_Contains);
    EXPECT_EQ(filter->VPlnFilter_Get_KeySize(3), 0);
    EXPECT_EQ(filter->VPlnFilter_Lines()->FltrLinesTbl_TL(3)->mKeyHdl, nullptr);
}

TEST_F(FilterLines, DeepParenthesesMeetNothingInMemory) {
    for (Long n = 1; n <= 6; ++n) {
        filter->VPlnFilter_Set_FileID_FldID(n, kActivitiesFile, kNameField);
        filter->VPlnFilter_Set_OpenParen(n, true);
    }
    EXPECT_FALSE(filter->VPlnFilter_Parens_Fit());
    EXPECT_FALSE(filter->VPlnFilter_Lines_Meet(act, act, act));
    filter->VPlnFilter_Set_OpenParen(5, false);
    filter->VPlnFilter_Set_OpenParen(6, false);
    filter->VPlnFilter_Set_OpenParen(4, false);
    EXPECT_TRUE(filter->VPlnFilter_Parens_Fit());
}

// ---- Date ranges ----------------------------------------------------------------------------

class FilterFixedClock : public IClockHost {
public:
    // The time is converted first and the object installed afterwards, so the clock already has
    // its value when it is first asked. The installation is global: one clock at a time, created
    // before the code that reads the time.
    explicit FilterFixedClock(rMoment now) : mNow(cDateTime::DateTime_time_t_From_Moment(now)) {
        ClockHost_Set(this);
    }
    // Takes the pointer back out, as the global clock would otherwise refer to a destroyed object
    // in the tests that follow.
    ~FilterFixedClock() override { ClockHost_Set(nullptr); }
    Long Now() override { return Long(mNow); }

private:
    int64_t mNow;
};

// The clock stands at 10:30 on a Wednesday. Range 1 is the last full hour, 9:00 to 10:00; range 9
// runs from Sunday the 8th to Saturday the 14th; range 19 runs from today to the same weekday a
// week later, both days included. Ranges of whole days finish at minute 1440 of their last day and
// not at minute 0 of the next.
TEST(FilterRanges, NamedRangesAreMeasuredFromNow) {
    // Wednesday 11 March 2026, 10:30; weeks start on Sunday.
    FilterFixedClock clock(At(2026, 3, 11, 10, 30));
    cVPlnFilter filter;
    struct Case {
        Int n;
        rMoment start, finish;
    } cases[] = {
        {1, At(2026, 3, 11, 9), At(2026, 3, 11, 10)},
        {2, At(2026, 3, 10), rMoment(At(2026, 3, 10).day, 1440)},
        {8, At(2026, 3, 11), rMoment(At(2026, 3, 11).day, 1440)},
        {9, At(2026, 3, 8), rMoment(At(2026, 3, 14).day, 1440)},
        {10, At(2026, 3, 1), rMoment(At(2026, 3, 31).day, 1440)},
        {12, At(2026, 1, 1), rMoment(At(2026, 12, 31).day, 1440)},
        {16, At(2026, 4, 1), rMoment(At(2026, 4, 30).day, 1440)},
        {19, At(2026, 3, 11), rMoment(At(2026, 3, 18).day, 1440)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        rMoment s, f;
        ASSERT_TRUE(filter.VPlnFilter_Get_Moments_NamedRange(c.n, s, f));
        EXPECT_EQ(s, c.start);
        EXPECT_EQ(f, c.finish);
    }
    // Marker values show whether a refused number writes to its outputs. 0 and 23 lie outside the
    // numbered ranges, and NilI is what a filter holds when it uses its own bounds.
    rMoment s(5, 5), f(6, 6);
    for (Int n : {Int(0), Int(23), Int(NilI)})
        EXPECT_FALSE(filter.VPlnFilter_Get_Moments_NamedRange(n, s, f)) << n;
    EXPECT_EQ(s, rMoment(5, 5));
}

// Hours carry over into days in both directions: 10:00 plus 50 hours is 12:00 two days later, and
// minus 26 hours is 8:00 the day before. Unit 4 counts 30 days and no calendar month, so 11 March
// becomes 10 April or 9 February. Unit 5 adds 91 days. The unknown unit 9 counts as days.
TEST(FilterRanges, BoundsMoveByRangeUnits) {
    cVPlnFilter filter;
    const rMoment from = At(2026, 3, 11, 10);
    struct Case {
        Long count;
        Int unit;
        rMoment to;
    } cases[] = {
        {5, 1, At(2026, 3, 11, 15)},  {-11, 1, At(2026, 3, 10, 23)}, {50, 1, At(2026, 3, 13, 12)},
        {-26, 1, At(2026, 3, 10, 8)}, {3, 2, At(2026, 3, 14, 10)},   {-2, 3, At(2026, 2, 25, 10)},
        {1, 4, At(2026, 4, 10, 10)},  {-1, 4, At(2026, 2, 9, 10)},   {1, 5, At(2026, 6, 10, 10)},
        {1, 6, At(2027, 3, 11, 10)},  {4, 9, At(2026, 3, 15, 10)},   {0, 4, from},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " of unit " << c.unit);
        rMoment m = from;
        filter.VPlnFilter_Extend_Range_Bound(0, m, c.count, c.unit);
        EXPECT_EQ(m, c.to);
    }
    // An empty bound has to stay empty; adding five days to it must not turn it into a real date.
    rMoment empty;
    filter.VPlnFilter_Extend_Range_Bound(0, empty, 5, 2);
    EXPECT_TRUE(empty.isEmpty());
    // Counts beyond any calendar stay on valid day numbers.
    rMoment far = from;
    // Multiplying this count by seven days would overflow, so the day has to stop at MaxL and not
    // wrap to a negative number.
    filter.VPlnFilter_Extend_Range_Bound(0, far, MaxL, 3);
    EXPECT_EQ(far.day, MaxL);
}

TEST(FilterRanges, DurationUnitsMapToRangeUnits) {
    // Indexed by the duration unit. Units 1 to 12 come in pairs that share a range unit, and 0 and
    // 13 fall back to 2, days. The way back gives the first of a pair, 2r - 1, so the round trip
    // can lose the second one: 6 becomes 3, and 3 becomes 5.
    const Int to[] = {2, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 2};
    for (Int u = 0; u <= 13; ++u)
        EXPECT_EQ(cVPlnFilter::VPlnFilter_Convert_UnitsManagerUnits_To_RangeFilterUnits(u), to[u]) << u;
    for (Int r = 1; r <= 6; ++r)
        EXPECT_EQ(cVPlnFilter::VPlnFilter_Convert_RangeFilterUnits_To_UnitsManagerUnits(r), 2 * r - 1) << r;
}

// ---- Names, tables and stored forms ---------------------------------------------------------

TEST(FilterNames, ComparedExactly) {
    // A new filter already has a name, taken from the string table. The comparison is exact in
    // case, length and blanks, unlike the text keys of the lines, which ignore case.
    cVPlnFilter filter;
    EXPECT_EQ(FilterUtf8(filter.VPlnFilter_Name()), FilterUtf8(cStr(677, 1, cStr::kXMLStrings)));
    filter.VPlnFilter_Set_Name(cStr("Late"));
    EXPECT_TRUE(filter.VPlnFilter_Equal_Name(cStr("Late")));
    for (const char* other : {"late", "Late ", "Lat", ""})
        EXPECT_FALSE(filter.VPlnFilter_Equal_Name(cStr(other))) << other;
}

// Writes the object into a memory stream and returns a second stream over the bytes written, ready
// for reading. The false tells StreamOver that the bytes are in this machine's own order, unlike
// the images built for the other byte order.
RetainPointer<cExpRWBf> FilterWritten(cObj* obj) {
    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    EXPECT_EQ(obj->Obj_ApndTo_RWBf(s.get()), 0);
    return RetainPointer<cExpRWBf>::Adopt(StreamOver(::Written(s.get()), false));
}

// A filter with a line of every kind of key.
void FillLines(cVPlnFilter* filter) {
    // Setting a field on the next free number adds the line, so the numbers have to be used in
    // order. The filter needs its view model already, as the typed keys are read by the types of
    // the document's fields.
    filter->VPlnFilter_Set_FileID_FldID(1, kActivitiesFile, kNameField);
    filter->VPlnFilter_Enter_Key_Value(1, cStr("*Design"));
    filter->VPlnFilter_Set_Linker(1, kFltr_Or);
    filter->VPlnFilter_Set_FileID_FldID(2, kBarsFile, kPercentField);
    filter->VPlnFilter_Enter_Key_Value(2, cStr("75"));
    filter->VPlnFilter_Set_Comparer(2, kFltr_Less);
    filter->VPlnFilter_Set_OpenParen(2, true);
    filter->VPlnFilter_Set_FileID_FldID(3, kBarsFile, kRevStartField);
    filter->VPlnFilter_Enter_New_ValToVal_Key(3, 1);
    filter->VPlnFilter_Set_FileID_FldID(4, kBarsFile, 7);  // revised start time
    filter->VPlnFilter_Enter_Key_Value(4, cStr("9:15 AM"));
    filter->VPlnFilter_Set_CloseParen(4, true);
    filter->VPlnFilter_Set_FileID_FldID(5, kBarsFile, 44);  // critical, a flag
    filter->VPlnFilter_Enter_Key_Value(5, cStr("1"));
    filter->VPlnFilter_Set_FileID_FldID(6, kBarsFile, kPriorityField);
    filter->VPlnFilter_Enter_Key_Value(6, cStr("---"));
}

// Compares two filters line by line: the settings, the key's raw bytes and the key's text. The
// texts are looked up through the document, so both filters need their view model. A failed ASSERT
// leaves just this helper; the calling test goes on.
void ExpectSameLines(const cVPlnFilter& a, const cVPlnFilter& b) {
    ASSERT_EQ(a.VPlnFilter_NumLines(), b.VPlnFilter_NumLines());
    for (Long n = 1; n <= a.VPlnFilter_NumLines(); ++n) {
        SCOPED_TRACE(n);
        const rFilterTL& x = *a.VPlnFilter_Lines()->FltrLinesTbl_TL(n);
        const rFilterTL& y = *b.VPlnFilter_Lines()->FltrLinesTbl_TL(n);
        EXPECT_EQ(x.mFileID, y.mFileID);
        EXPECT_EQ(x.mFldID, y.mFldID);
        EXPECT_EQ(x.mComparer, y.mComparer);
        EXPECT_EQ(x.mLinker, y.mLinker);
        EXPECT_EQ(x.mWildCard, y.mWildCard);
        EXPECT_EQ(x.mDataType, y.mDataType);
        EXPECT_EQ(x.mKeySize, y.mKeySize);
        EXPECT_EQ(x.mOpenParen, y.mOpenParen);
        EXPECT_EQ(x.mCloseParen, y.mCloseParen);
        // The value-to-value size is a marker, so the real length of the file and field pair is
        // put in its place.
        const Long size = x.mKeySize == kFltr_ValToValKey ? 4 : x.mKeySize;
        ASSERT_EQ(x.mKeyHdl != nullptr, y.mKeyHdl != nullptr);
        // An empty key has a negative size, which would become a huge length when cast to size_t.
        if (x.mKeyHdl && size > 0) {
            EXPECT_EQ(std::memcmp(x.mKeyHdl, y.mKeyHdl, size_t(size)), 0);
        }
        cStr tx, ty;
        a.VPlnFilter_Get_Key_Str(n, tx);
        b.VPlnFilter_Get_Key_Str(n, ty);
        EXPECT_EQ(FilterUtf8(tx), FilterUtf8(ty));
    }
}

TEST(FilterStream, AnActivityFilterRoundTrips) {
    FilterFixture f;
    RetainPointer<cSchedFilter> filter(f.NewFilter());
    // The constructor above takes a reference of its own, so the one that came with NewFilter is
    // given back here. The other tests use Adopt, which takes that reference over.
    filter->release();
    FillLines(filter.get());
    EXPECT_EQ(filter->VPlnFilter_NumLines(), 6);
    filter->VPlnFilter_Set_Name(cStr("Behind"));
    filter->mShowInMenu = false;
    filter->mSeparatorAfter = true;
    filter->mChanged = true;
    filter->mInverse = true;
    filter->mRestoreFirst = false;
    filter->mFitTimelineAfter = false;
    filter->mAnyBar = false;
    filter->mSeveralBars = false;
    filter->mOutlineMode = 4;
    filter->mCriteriaMode = 4;
    filter->mDatesTested = 8;
    filter->mRangeTests = 6;
    // With NilI the filter uses its own bounds, set below: a moment moved by a count for the
    // start, a formula for the finish.
    filter->mNamedRange = NilI;
    filter->mStartBound.moment = At(2026, 1, 5, 8);
    filter->mExtendStart = true;
    filter->mStartExtension = rRangeExtend{rRangeExtend::kCount, 3, nullptr, 3};
    filter->mFinishBound.kind = rRangeBound::kFormula;
    filter->mFinishBound.formula = INIT_NEW_DBFldCalc(new cDBFldCalc, f.doc.get(), kBarsFile, 0);
    filter->mHideFailingBars = true;

    auto s = FilterWritten(filter.get());
    // Reads into a filter that already knows its view model. That gives the formula its document
    // during reading, which the check of DBFldCalc_DB below relies on.
    auto back = RetainPointer<cSchedFilter>::Adopt(
        static_cast<cSchedFilter*>(s->RWBf_Get_Obj(new cSchedFilter(f.report))));
    ASSERT_NE(back.get(), nullptr);
    EXPECT_TRUE(back->VPlnFilter_Equal_Name(cStr("Behind")));
    EXPECT_FALSE(back->mShowInMenu);
    EXPECT_TRUE(back->mSeparatorAfter);
    EXPECT_TRUE(back->mChanged);
    EXPECT_TRUE(back->mInverse);
    EXPECT_FALSE(back->mRestoreFirst);
    // This setting and mBarRuleForColumns were not touched above; they have to come back as true
    // and not be mixed up with the switched-off flags next to them.
    EXPECT_TRUE(back->mExpandFirst);
    EXPECT_FALSE(back->mFitTimelineAfter);
    ExpectSameLines(*filter, *back);
    EXPECT_FALSE(back->mAnyBar);
    EXPECT_FALSE(back->mSeveralBars);
    EXPECT_TRUE(back->mBarRuleForColumns);
    EXPECT_EQ(back->mOutlineMode, 4);
    EXPECT_EQ(back->mCriteriaMode, 4);
    EXPECT_EQ(back->mDatesTested, 8);
    EXPECT_EQ(back->mRangeTests, 6);
    EXPECT_EQ(back->mNamedRange, NilI);
    EXPECT_EQ(back->mStartBound.moment, At(2026, 1, 5, 8));
    EXPECT_TRUE(back->mExtendStart);
    EXPECT_EQ(back->mStartExtension.count, 3);
    EXPECT_EQ(back->mStartExtension.unit, 3);
    EXPECT_EQ(back->mFinishBound.kind, rRangeBound::kFormula);
    ASSERT_NE(back->mFinishBound.formula, nullptr);
    EXPECT_EQ(back->mFinishBound.formula->DBFldCalc_DB(), f.doc.get());
    EXPECT_EQ(back->mStartBound.formula, nullptr);
    EXPECT_TRUE(back->mHideFailingBars);
    // The copy writes the same bytes again.
    EXPECT_EQ(::Written(FilterWritten(back.get()).get()), ::Written(FilterWritten(filter.get()).get()));

    // The copy is made through a base pointer and still has to be an activity filter with the same
    // lines. Without a view model there is no copy.
    auto copy = RetainPointer<cVPlnFilter>::Adopt(filter->VPlnFilter_Duplicate(f.report));
    ASSERT_NE(dynamic_cast<cSchedFilter*>(copy.get()), nullptr);
    ExpectSameLines(*filter, *copy);
    EXPECT_EQ(filter->VPlnFilter_Duplicate(nullptr), nullptr);
}

TEST(FilterStream, AResourceFilterRoundTrips) {
    FilterFixture f;
    cRsrcFilter filter(f.report);
    filter.VPlnFilter_Set_FileID_FldID(1, kResourcesFile, 2);
    filter.VPlnFilter_Enter_Key_Value(1, cStr("Ann"));
    filter.mCriteriaMode = 4;
    filter.mAllocationTest = cRsrcFilter::kOverAllocated;
    filter.mUseDateRange = true;
    filter.mNamedRange = 14;
    filter.mStartBound.moment = At(2026, 2, 2);
    // The kind is set to formula without giving a formula. The kind has to survive storing all the
    // same, and the unused moment has to stay empty.
    filter.mFinishBound.kind = rRangeBound::kFormula;
    auto s = FilterWritten(&filter);
    // The stream creates the object itself from the stored type, so it comes back without a view
    // model. That has to be set before the lines are compared, as the key texts need it.
    auto back = RetainPointer<cRsrcFilter>::Adopt(static_cast<cRsrcFilter*>(s->RWBf_Read_Obj()));
    ASSERT_NE(back.get(), nullptr);
    back->VPlnFilter_Set_ViewModel(f.report);
    ExpectSameLines(filter, *back);
    EXPECT_EQ(back->mCriteriaMode, 4);
    EXPECT_EQ(back->mAllocationTest, cRsrcFilter::kOverAllocated);
    EXPECT_TRUE(back->mUseDateRange);
    EXPECT_EQ(back->mNamedRange, 14);
    EXPECT_EQ(back->mStartBound.moment, At(2026, 2, 2));
    EXPECT_EQ(back->mFinishBound.kind, rRangeBound::kFormula);
    EXPECT_TRUE(back->mFinishBound.moment.isEmpty());
}

// A version-3 activity filter written on a big-endian machine: a number line and a text line.
ImageBytes OldActivityFilter(int parenLines = 0) {
    // The true selects big-endian bytes, matching the machine type written next. The fields have
    // to follow exactly the order in which version 3 is read; one number too many or too few
    // shifts everything after it.
    ImageBytes img(true);
    img.version(MachineType_Mac);
    img.header(cSchedFilter::kObjectType).i16(3);
    StoredStr(img, u"Late");
    img.u8(1).u8(0).u8(0).u8(1);
    // The line count has to include the extra lines written by the loop below.
    img.i16(1).i32(2 + parenLines);
    img.i16(1).i16(16).i16(3).i16(1).i16(0).i16(2).i16(8).f64(100.0).u8(0).u8(0);
    img.i16(4).i16(2).i16(7).i16(0).i16(3).i16(1).i16(4);
    // Follows a key size of 4, two characters of two bytes. The stars are not in the text: the
    // wildcard stored with the line makes it read back as "*ab*".
    StoredStr(img, u"ab");
    img.u8(0).u8(0);
    // Each extra line opens a parenthesis and none closes it, so parenLines sets how deep the
    // stored filter goes.
    for (int i = 0; i < parenLines; ++i)
        img.i16(4).i16(2).i16(7).i16(0).i16(0).i16(3).i16(4).i32(9).u8(1).u8(0);
    img.u8(1).u8(0);
    img.i16(3).u8(0).u8(0).u8(0).i16(2).u8(1).i16(1);
    img.i16(5).i16(1).i16(3);
    // The extensions carry duration units here: 5 for the start and 3 for the finish. Reading
    // turns them into range units 3 and 2, as in the conversion table tested above.
    img.i16(1).i32(16800).i16(0).u8(0).i16(1).i32(2).i16(5);
    img.i16(1).i32(16805).i16(1440).u8(1).i16(1).i32(3).i16(3);
    img.i32(0).i32(0).i32(0).i32(0);
    return img;
}

TEST(FilterStream, ReadsAnOldFilterOfTheOtherByteOrder) {
    FilterFixture f;
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(OldActivityFilter().bytes()));
    auto back = RetainPointer<cSchedFilter>::Adopt(static_cast<cSchedFilter*>(s->RWBf_Read_Obj()));
    ASSERT_NE(back.get(), nullptr);
    back->VPlnFilter_Set_ViewModel(f.report);
    EXPECT_TRUE(back->VPlnFilter_Equal_Name(cStr("Late")));
    EXPECT_TRUE(back->mInverse);
    // Version 3 had no fit setting: it stays on.
    EXPECT_TRUE(back->mFitTimelineAfter);
    EXPECT_FALSE(back->mExpandFirst);
    ASSERT_EQ(back->VPlnFilter_NumLines(), 2);
    EXPECT_EQ(back->VPlnFilter_Get_Comparer(1), kFltr_Less);
    EXPECT_EQ(back->VPlnFilter_Get_Linker(1), kFltr_And);
    Double key = 0;
    // The key is kept as raw bytes, so it is copied into a Double. The value is right only if
    // reading has swapped the eight bytes as one number.
    std::memcpy(&key, back->VPlnFilter_Lines()->FltrLinesTbl_TL(1)->mKeyHdl, 8);
    EXPECT_EQ(key, 100.0);
    cStr text;
    back->VPlnFilter_Get_Key_Str(2, text);
    EXPECT_EQ(FilterUtf8(text), "*ab*");
    // Named range 3 of version 3 is today's 9; duration units became range units.
    EXPECT_EQ(back->mNamedRange, 9);
    EXPECT_EQ(back->mStartExtension.unit, 3);
    EXPECT_EQ(back->mFinishExtension.unit, 2);
    EXPECT_EQ(back->mStartBound.moment, rMoment(16800, 0));
    EXPECT_EQ(back->mFinishBound.moment, rMoment(16805, 1440));
    EXPECT_TRUE(back->mExtendFinish);
    EXPECT_EQ(back->mFinishExtension.count, 3);
    EXPECT_EQ(back->mOutlineMode, 2);
    EXPECT_TRUE(back->mHideFailingBars);
    EXPECT_EQ(back->mCriteriaMode, 1);
    EXPECT_FALSE(back->mAnyBar);
    EXPECT_FALSE(back->mSeveralBars);
    EXPECT_TRUE(back->mBarRuleForColumns);
}

TEST(FilterStream, RefusesWhatTheBytesCannotHold) {
    // Parentheses opened on three lines after the first two fit; on four they would overrun
    // the stack.
    {
        auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(OldActivityFilter(3).bytes()));
        // Adopting the object that was read releases it at the end of the statement.
        EXPECT_NE(RetainPointer<cObj>::Adopt(s->RWBf_Read_Obj()).get(), nullptr);
    }
    {
        auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(OldActivityFilter(4).bytes()));
        EXPECT_EQ(RetainPointer<cObj>::Adopt(s->RWBf_Read_Obj()).get(), nullptr);
        EXPECT_EQ(s->RWBf_Last_Err(), cVPlnFilter::kErr_ParensTooDeep);
    }
    // Each row spoils one number and keeps the other acceptable, so the refusal can be put down to
    // that number: a key size of 0 is accepted with a good count, as the loop after this one
    // shows. Sizes and counts have to be checked against the bytes left before they are used to
    // allocate or read.
    struct Case {
        const char* what;
        int keySize;
        long long count;
    } cases[] = {
        {"key past the bytes left", 30000, 1},       {"negative key size", -5, 1},   {"key of NilI", NilI, 1},
        {"line count past the bytes left", 0, 5000}, {"negative line count", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageBytes img(false);
        img.header(cVPlnFilter::kObjectType).i16(4);
        StoredStr(img, u"X");
        img.u8(1).u8(0).u8(0).u8(0);
        img.i16(1).i32(c.count);
        img.i16(4).i16(2).i16(7).i16(0).i16(0).i16(1).i16(c.keySize);
        StoredStr(img, u"");
        img.u8(0).u8(0).u8(1).u8(1).u8(1);
        auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes(), false));
        EXPECT_EQ(RetainPointer<cObj>::Adopt(s->RWBf_Read_Obj()).get(), nullptr);
        EXPECT_EQ(s->RWBf_Last_Err(), RWBf_Err_BadCount);
    }
    // The empty marker and a zero size read; the marker's stored value is dropped.
    for (int size : {-1, 0}) {
        ImageBytes img(false);
        img.header(cVPlnFilter::kObjectType).i16(4);
        StoredStr(img, u"X");
        img.u8(1).u8(0).u8(0).u8(0).i16(1).i32(1);
        // The eight bytes of the value are stored even though the size says there is no key. The
        // reader has to step over them, or the parentheses and flags that follow would be read
        // from the wrong place.
        img.i16(1).i16(16).i16(1).i16(0).i16(0).i16(2).i16(size).f64(0).u8(0).u8(0);
        img.u8(1).u8(1).u8(1);
        auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes(), false));
        auto back = RetainPointer<cVPlnFilter>::Adopt(static_cast<cVPlnFilter*>(s->RWBf_Read_Obj()));
        ASSERT_NE(back.get(), nullptr) << size;
        // -1 and 0 stay distinct after reading, and neither of them allocates a key.
        EXPECT_EQ(back->VPlnFilter_Get_KeySize(1), size);
        EXPECT_EQ(back->VPlnFilter_Lines()->FltrLinesTbl_TL(1)->mKeyHdl, nullptr);
    }
}

TEST(FilterTable, KeepsFindsAppliesAndStoresFilters) {
    FilterFixture f;
    cVPlnFilterTbl* table = f.report->VPlnSRpt_FilterTbl();
    ASSERT_NE(table, nullptr);
    for (const char* name : {"Late", "Critical", "Late"}) {
        cSchedFilter* filter = f.NewFilter();
        filter->VPlnFilter_Set_Name(cStr(name));
        table->VPlnFilterTbl_Add_Filter(0, filter);
    }
    // Goes in at position 1 and moves the others down, giving All, Late, Critical, Late. The
    // pointer is used again below, which works because the table keeps the filter until it is
    // deleted.
    cSchedFilter* first = f.NewFilter();
    first->VPlnFilter_Set_Name(cStr("All"));
    first->VPlnFilter_Set_FileID_FldID(1, kActivitiesFile, kNameField);
    first->VPlnFilter_Enter_Key_Value(1, cStr("ab"));
    table->VPlnFilterTbl_Add_Filter(1, first);
    // A null filter is ignored and takes no place, hence the count of 4.
    table->VPlnFilterTbl_Add_Filter(1, nullptr);
    ASSERT_EQ(table->VPlnFilterTbl_NumFilters(), 4);
    // Starts at a value no lookup returns, so both answers are visible: the first of the two
    // filters named Late is at 2, and a name not found sets 0.
    Long n = -1;
    EXPECT_EQ(table->VPlnFilterTbl_Filter_From_Name(cStr("Late"), &n), table->VPlnFilterTbl_Filter(2));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(table->VPlnFilterTbl_Filter_From_Name(cStr("late"), &n), nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(table->VPlnFilterTbl_Filter(5), nullptr);
    // Empties the list of recorded calls, so that the next Take shows just what applying by name
    // did: one search with filter 3, and none for the unknown name.
    f.report->Take();
    EXPECT_TRUE(table->VPlnFilterTbl_Apply_Filter_Name(cStr("Critical"), nullptr));
    EXPECT_FALSE(table->VPlnFilterTbl_Apply_Filter_Name(cStr("None"), nullptr));
    EXPECT_EQ(f.report->Take(), (std::vector<std::string>{"VPlnSRpt_Search_Records(3,0)"}));

    // A changed column reaches every filter through the view model.
    f.report->Rpt_VDate_For_Mod_Field(kActivitiesFile, kNameField, 0, true, false, 0);
    EXPECT_EQ(first->VPlnFilter_Get_KeySize(1), kFltr_EmptyKey);
    EXPECT_TRUE(first->mChanged);

    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(table->VPlnFilterTbl_ApndTo_RWBf(s.get()), 0);
    auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(::Written(s.get()), false));
    cVPlnFilterTbl back;
    // The table creates its filters through the view model, so reading needs one that can make
    // them.
    ASSERT_EQ(back.VPlnFilterTbl_GetFrom_RWBf(f.report, in.get()), 0);
    ASSERT_EQ(back.VPlnFilterTbl_NumFilters(), 4);
    for (Long i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(dynamic_cast<cSchedFilter*>(back.VPlnFilterTbl_Filter(i)), nullptr);
        EXPECT_EQ(FilterUtf8(back.VPlnFilterTbl_Filter(i)->VPlnFilter_Name()),
                  FilterUtf8(table->VPlnFilterTbl_Filter(i)->VPlnFilter_Name()));
        ExpectSameLines(*table->VPlnFilterTbl_Filter(i), *back.VPlnFilterTbl_Filter(i));
    }
    table->VPlnFilterTbl_Delete_Filter(1);
    EXPECT_EQ(table->VPlnFilterTbl_NumFilters(), 3);
    table->VPlnFilterTbl_Delete_All_Filters();
    EXPECT_EQ(table->VPlnFilterTbl_NumFilters(), 0);

    // A count the bytes cannot hold, and a view model that makes no filters.
    ImageBytes big(false);
    // Announces 100000 filters with 64 bytes behind it.
    big.i32(100000).zeros(64);
    auto bad = RetainPointer<cExpRWBf>::Adopt(StreamOver(big.bytes(), false));
    EXPECT_EQ(back.VPlnFilterTbl_GetFrom_RWBf(f.report, bad.get()), RWBf_Err_BadCount);
    // The table still held the four filters of the good read, so a failed read does not keep the
    // old contents either.
    EXPECT_EQ(back.VPlnFilterTbl_NumFilters(), 0);
    // A record whose tag is not the filter's is refused, not read as a filter.
    std::vector<char> retagged = ::Written(s.get());
    ASSERT_GE(retagged.size(), 10u);
    const Int otherTag = 0x7123;
    // Puts another type into the first filter's record, whose tag lies in bytes 8 and 9; the size
    // check above makes sure that both exist.
    std::memcpy(retagged.data() + 8, &otherTag, 2);
    auto wrong = RetainPointer<cExpRWBf>::Adopt(StreamOver(retagged, false));
    EXPECT_EQ(back.VPlnFilterTbl_GetFrom_RWBf(f.report, wrong.get()), RWBf_Err_BadClass);
    EXPECT_EQ(back.VPlnFilterTbl_NumFilters(), 0);
    auto again = RetainPointer<cExpRWBf>::Adopt(StreamOver(::Written(s.get()), false));
    // Without a way to make filters, even the intact bytes have to fail with an error.
    f.report->mNewFilter = nullptr;
    EXPECT_NE(back.VPlnFilterTbl_GetFrom_RWBf(f.report, again.get()), 0);
}

// A table holds one kind of filter: a resource filter (728) in a schedule view's table, an
// activity filter (735) in a resource view's, or another record, is refused with the bad-class
// error and a log line, not read as the view's kind.
TEST(FilterTable, ARecordOfTheOtherKindIsRefused) {
    FilterFixture f;
    // Returns the stored bytes of a table that holds just the given filter. The table is local,
    // and only the bytes leave the function.
    auto written = [&](cVPlnFilter* filter) {
        cVPlnFilterTbl table;
        table.VPlnFilterTbl_Add_Filter(0, filter);
        auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
        EXPECT_EQ(table.VPlnFilterTbl_ApndTo_RWBf(s.get()), 0);
        return ::Written(s.get());
    };
    // The first two rows cross the kinds. The third reads a matching kind and shows that it is the
    // mismatch that is refused, not resource filters as such.
    struct Case {
        const char* what;
        std::vector<char> bytes;
        std::function<cVPlnFilter*()> make;
        Int err;
    } cases[] = {
        {"resource filter into a schedule table", written(new cRsrcFilter(f.report)),
         [&] { return new cSchedFilter(f.report); }, RWBf_Err_BadClass},
        {"activity filter into a resource table", written(new cSchedFilter(f.report)),
         [&] { return new cRsrcFilter(f.report); }, RWBf_Err_BadClass},
        {"resource filter into a resource table", written(new cRsrcFilter(f.report)),
         [&] { return new cRsrcFilter(f.report); }, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The filter made here decides which kind the table expects.
        f.report->mNewFilter = c.make;
        auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(c.bytes, false));
        cVPlnFilterTbl back;
        // Created anew for each row before reading, so a log line from one row can't satisfy the
        // check of the next.
        testsupport::LogCapture log;
        EXPECT_EQ(back.VPlnFilterTbl_GetFrom_RWBf(f.report, in.get()), c.err);
        EXPECT_EQ(back.VPlnFilterTbl_NumFilters(), c.err ? 0 : 1);
        bool logged = false;
        for (const std::string& line : log.lines())
            logged |= line.find("another class refused") != std::string::npos;
        // The line has to appear with a refusal and must be absent from the good read.
        EXPECT_EQ(logged, c.err != 0);
    }
}

// A custom bound gives its moment quietly: no log line per bound and record.
TEST(FilterTable, ACustomBoundIsReadWithoutALogLine) {
    FilterFixture f;
    // The qualified call goes past the override of the fixture's report and gives a plain base
    // filter.
    auto plain = RetainPointer<cVPlnFilter>::Adopt(f.report->cVPlnSRpt::VPlnSRpt_New_Filter());
    ASSERT_TRUE(plain);
    rRangeBound bound;
    bound.kind = rRangeBound::kMoment;
    bound.moment = rMoment(100, 480);
    // Capturing starts after the set-up, so just the reading of the bound can add lines.
    testsupport::LogCapture log;
    rMoment m;
    plain->VPlnFilter_Get_Moments_CustomRange(0, bound, m);
    EXPECT_EQ(m, rMoment(100, 480));
    EXPECT_TRUE(log.lines().empty());
}

TEST(FilterTable, TheBaseViewModelMakesPlainFilters) {
    FilterFixture f;
    cVPlnSRpt& base = *f.report;
    // Naming the class switches off the virtual call, which would otherwise give the activity
    // filter of the fixture's view model.
    auto plain = RetainPointer<cVPlnFilter>::Adopt(base.cVPlnSRpt::VPlnSRpt_New_Filter());
    ASSERT_NE(plain.get(), nullptr);
    EXPECT_EQ(plain->ObjectType(), cVPlnFilter::kObjectType);
    EXPECT_EQ(plain->VPlnFilter_ViewModel(), f.report);
    // A plain filter has no criteria of its own kind to test, so it meets no record.
    EXPECT_FALSE(plain->VPlnFilter_Record_Meets(1));
    // The default filter does go through the view model's own way of making filters, so it is an
    // activity filter here, under the default name.
    auto dflt = RetainPointer<cVPlnFilter>::Adopt(cVPlnFilter::VPlnFilter_Get_Dflt(f.report));
    ASSERT_NE(dynamic_cast<cSchedFilter*>(dflt.get()), nullptr);
    EXPECT_EQ(FilterUtf8(dflt->VPlnFilter_Name()), FilterUtf8(cStr(677, 1, cStr::kXMLStrings)));
    EXPECT_EQ(cVPlnFilter::VPlnFilter_Get_Dflt(nullptr), nullptr);
}

}  // namespace
