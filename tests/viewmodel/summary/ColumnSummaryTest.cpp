#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/geom/Geometry.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/data/cActData.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "support/ByteImage.h"
#include "support/LogCapture.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/summary/SummaryStandIns.h"
#include "viewmodel/summary/cColSumTbl.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/summary/rColSumTL.h"
#include "viewmodel/text/TInfoUtils.h"

namespace {

using ZOV::RetainPointer;

// These IDs must stay consecutive and in the order of the fields table below, since
// SummedReport::col turns a field ID into an index by subtracting the first one.
constexpr UInt kColumnSummaryNum = 901, kColumnSummaryLong = 902, kText = 903, kDate = 904;

// A report over a schedule document's activities with a number, a long, a text and a date
// column, and a column summary tied to it.
struct SummedReport : ReportFixture {
    // Adds a field and a default column for each table entry. The members are already built when
    // this body runs, so cols can be filled and sum can be tied to the report here.
    SummedReport() {
        struct Field {
            UInt id;
            Int type;
            const char* name;
        } fields[] = {{kColumnSummaryNum, FldTyp_Dbl, "Number"},
                      {kColumnSummaryLong, FldTyp_LInt, "Count"},
                      {kText, FldTyp_Txt, "Text"},
                      {kDate, FldTyp_Date, "When"}};
        for (const auto& f : fields) {
            const cStr name(f.name);
            // EXPECT is used because the fatal ASSERT macros return from the function, which a
            // constructor does not allow.
            EXPECT_NE(
                doc->DB_Add_New_Fld(kActivitiesFile, f.id, doc->DB_Alloc_Fld(f.type), &name, true, false),
                nullptr);
            // The returned column ID, not the field ID, is what the summary's methods take, so it
            // is kept for col().
            cols.push_back(report->SRpt_Add_Dflt_Col(kActivitiesFile, f.id, MaxI));
        }
        sum->ColSum_Set_SRpt(report);
    }
    // Text, 903, gives index 2 and so the third column. The index is not checked: fld has to be
    // one of the four constants above, and a column added by a test itself keeps its own ID.
    UInt col(UInt fld) const { return cols[size_t(fld - kColumnSummaryNum)]; }
    // Creates an activity record and shows it on the line after the last one. The returned record
    // ID is what the DB_Set calls need to give the line a value.
    UInt AddLine() {
        const UInt rec = doc->DB_File(kActivitiesFile)->File_New_RecID();
        report->SRpt_Add_Record(rec, report->SRpt_RecDisTbl_NumLines() + 1, false, false, false);
        return rec;
    }
    // One line per value; no value leaves the line empty.
    void Lines(const std::vector<std::optional<double>>& values) {
        for (const auto& v : values) {
            const UInt rec = AddLine();
            // A missing value is not the same as 0: the record is shown but its field is never
            // set, so it must not enter the count or the average.
            if (v) doc->DB_Set_Double(kActivitiesFile, kColumnSummaryNum, rec, *v);
        }
    }
    // Options 1 to 6 are count, sum, average, minimum, maximum and standard deviation, the order
    // in which the statistics test lists its expected values.
    void AllOptions(UInt id) {
        for (Int o = 1; o <= 6; ++o) sum->ColSum_Set_Val_Opt(id, o, true);
    }

    std::vector<UInt> cols;
    // As a member of the derived struct it is destroyed before the report and document that the
    // base holds.
    RetainPointer<cColumnSummary> sum = RetainPointer<cColumnSummary>::Adopt(new cColumnSummary);
};

// Plain equality is enough because NilD is an ordinary number. A NaN would compare unequal even to
// itself, which is why the statistics test looks for NaN separately.
bool IsNilD(Double d) { return d == NilD; }

TEST(ColumnSummary, StatisticsOfTheShownValues) {
    // The deviation is that of a sample, divided by n - 1. For 1 and 3 the mean is 2 and the
    // squared distances add up to 1 + 1 = 2; divided by 1 that leaves the root of 2. Dividing by n
    // would give 1.
    const double root2 = std::sqrt(2.0);
    // With a single value n - 1 is 0, so no deviation is expected. An empty value counted as 0
    // would turn the average of 2 and 4 from 3 into 2. The cases far from 0 guard the method of
    // calculation: squares near 1e18 are stored in steps of 128, so subtracting sums of squares
    // would lose a difference of 2 between the values.
    struct Case {
        const char* name;
        std::vector<std::optional<double>> values;
        double count, sum, average, minimum, maximum, deviation;
    } cases[] = {
        {"1 and 3", {1.0, 3.0}, 2, 4, 2, 1, 3, root2},
        {"one value", {5.0}, 1, 5, 5, 5, 5, NilD},
        {"an empty value is not counted", {2.0, std::nullopt, 4.0}, 2, 6, 3, 2, 4, root2},
        {"equal values that rounding would make NaN",
         {123456.789, 123456.789, 123456.789},
         3,
         370370.367,
         123456.789,
         123456.789,
         123456.789,
         0},
        {"no values", {}, 0, NilD, NilD, NilD, NilD, NilD},
        {"1,000 equal values far from 0", std::vector<std::optional<double>>(1000, 100000.10), 1000,
         100000100.0, 100000.10, 100000.10, 100000.10, 0},
        {"values far from 0 that differ", {1e9 + 1, 1e9 + 3}, 2, 2e9 + 4, 1e9 + 2, 1e9 + 1, 1e9 + 3, root2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SummedReport s;
        s.Lines(c.values);
        const UInt id = s.col(kColumnSummaryNum);
        s.AllOptions(id);
        // An argument of 0 calculates all columns that have a record; a column ID limits the work
        // to that column.
        s.sum->ColSum_Calc_Vals(0);
        const double expected[6] = {c.count, c.sum, c.average, c.minimum, c.maximum, c.deviation};
        for (Int o = 1; o <= 6; ++o) {
            SCOPED_TRACE(o);
            const Double got = s.sum->ColSum_Get_Val_Dbl(id, o);
            // Rounding can push the variance of equal values slightly below 0, and its root would
            // then be NaN.
            ASSERT_FALSE(std::isnan(got));
            // NilD needs an exact match. Other values get a tolerance of 1e-9 relative to their
            // size, but never below 1e-9 itself: about 0.00037 for the sum 370370.367, and 1e-9
            // for a deviation of 0.
            if (expected[o - 1] == NilD)
                EXPECT_TRUE(IsNilD(got)) << got;
            else
                EXPECT_NEAR(got, expected[o - 1], 1e-9 * std::max(1.0, std::fabs(expected[o - 1])));
        }
    }
}

TEST(ColumnSummary, OnlyTheColumnAskedForIsCalculated) {
    SummedReport s;
    const UInt rec = s.AddLine();
    s.doc->DB_Set_Double(kActivitiesFile, kColumnSummaryNum, rec, 7);
    s.doc->DB_Set_Long(kActivitiesFile, kColumnSummaryLong, rec, 3);
    s.sum->ColSum_Set_Val_Opt(s.col(kColumnSummaryNum), 2, true);
    s.sum->ColSum_Set_Val_Opt(s.col(kColumnSummaryLong), 1, true);
    // Both columns have an option on, yet the ID passed here leaves the number column untouched,
    // so its sum is still NilD below.
    s.sum->ColSum_Calc_Vals(s.col(kColumnSummaryLong));
    EXPECT_EQ(s.sum->ColSum_Get_Val_Dbl(s.col(kColumnSummaryLong), 1), 1);
    EXPECT_TRUE(IsNilD(s.sum->ColSum_Get_Val_Dbl(s.col(kColumnSummaryNum), 2)));
    // The 7 stored at the start turns up only now, which shows that the earlier NilD came from the
    // skipped calculation and not from missing data.
    s.sum->ColSum_Calc_Vals(0);
    EXPECT_EQ(s.sum->ColSum_Get_Val_Dbl(s.col(kColumnSummaryNum), 2), 7);
}

TEST(ColumnSummary, OtherTypesCountEveryValueThatIsNotEmpty) {
    SummedReport s;
    const cStr word("word");
    for (int k = 0; k < 3; ++k) {
        const UInt rec = s.AddLine();
        // The middle record gets a long but no text, so the text column has to count 2 and the
        // long column 3 over the same three lines.
        if (k != 1) s.doc->DB_Put_ValueStr(kActivitiesFile, kText, rec, nullptr, &word);
        s.doc->DB_Set_Long(kActivitiesFile, kColumnSummaryLong, rec, 10 * (k + 1));
    }
    // The count is the one option these two field types allow, as TheFieldTypeDecidesTheOptions
    // checks.
    for (UInt f : {kText, kColumnSummaryLong}) s.sum->ColSum_Set_Val_Opt(s.col(f), 1, true);
    s.sum->ColSum_Calc_Vals(0);
    EXPECT_EQ(s.sum->ColSum_Get_Val_Dbl(s.col(kText), 1), 2);
    EXPECT_EQ(s.sum->ColSum_Get_Val_Dbl(s.col(kColumnSummaryLong), 1), 3);
}

TEST(ColumnSummary, ASummaryBarCountsOnlyForACollapsedActivity) {
    constexpr UInt kBarNum = 905;
    // A plain bar counts as long as its activity has display data. With bit 4 set it is a summary
    // bar, and collapsing the activity alone does not make it count: it needs bit 16 too, which
    // makes the value 20. The last case shows that without display data even a plain bar is left
    // out.
    struct Case {
        const char* name;
        bool collapsed;
        Int bits;
        bool displayData;
        double count;
    } cases[] = {
        {"a plain bar", false, 0, true, 1},
        {"a summary bar of an expanded activity", false, 4, true, 0},
        {"a summary bar of a collapsed activity", true, 4, true, 0},
        {"the master summary bar of a collapsed activity", true, 4 | 16, true, 1},
        {"a bar whose activity has no display data", false, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SummedReport s;
        const cStr name("Bar number");
        ASSERT_NE(
            s.doc->DB_Add_New_Fld(kBarsFile, kBarNum, s.doc->DB_Alloc_Fld(FldTyp_Dbl), &name, true, false),
            nullptr);
        // This column belongs to the bars file and is not in cols, so its ID is kept here instead
        // of being looked up with col().
        const UInt col = s.report->SRpt_Add_Dflt_Col(kBarsFile, kBarNum, MaxI);
        const UInt activity = s.AddLine();
        // Skipping this block leaves the activity without a cActData object, which is what the
        // last case is about.
        if (c.displayData) {
            cRecData* data = s.doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1);
            ASSERT_NE(data, nullptr);
            // The cast is not checked at run time. It relies on field 1 of the activities file
            // holding a cActData.
            static_cast<cActData*>(data)->ActData_Set_Collapsed(c.collapsed);
            // ObjRef_Value is given the address of a cObj pointer, and the address of a cRecData
            // pointer would not convert to that, so the pointer itself is converted first.
            cObj* obj = data;
            ASSERT_EQ(s.doc->DB_Put_Value(kActivitiesFile, 1, activity, ObjRef_Value(&obj)), 0);
        }
        const UInt bar = s.doc->DB_File(kBarsFile)->File_New_RecID();
        // Field 27 links the bar to its activity's record and field 25 takes the bits of the case.
        // Both have to be in place before the calculation, which decides by them whether the bar
        // counts.
        s.doc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
        s.doc->DB_Set_Int(kBarsFile, 25, bar, c.bits);
        s.doc->DB_Set_Double(kBarsFile, kBarNum, bar, 8);
        s.sum->ColSum_Set_Val_Opt(col, 1, true);
        s.sum->ColSum_Set_Val_Opt(col, 2, true);
        s.sum->ColSum_Calc_Vals(0);
        EXPECT_EQ(s.sum->ColSum_Get_Val_Dbl(col, 1), c.count);
        // The sum is compared only where the bar counts. A count of 0 says nothing here about what
        // the sum reads.
        if (c.count > 0) {
            EXPECT_EQ(s.sum->ColSum_Get_Val_Dbl(col, 2), 8);
        }
    }
}

TEST(ColumnSummary, TheFieldTypeDecidesTheOptions) {
    SummedReport s;
    struct Case {
        UInt fld;
        // The character at o - 1 answers for option o. The date's "101110" allows count, average,
        // minimum and maximum but refuses the sum and the deviation. Field 999 was never added, so
        // it allows nothing.
        const char* allowed;  // options 1 to 6
    } cases[] = {{kColumnSummaryNum, "111111"},
                 {kDate, "101110"},
                 {kColumnSummaryLong, "100000"},
                 {kText, "100000"},
                 {999, "000000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fld);
        for (Int o = 1; o <= 6; ++o)
            EXPECT_EQ(
                cColumnSummary::ColSum_VDate_Fld_For_Val(s.doc.get(), kActivitiesFile, c.fld, o, nullptr, 0),
                c.allowed[o - 1] == '1')
                << "option " << o;
    }
    // A long column that had the sum too keeps only the count when its field is looked at again.
    const UInt id = s.col(kColumnSummaryLong);
    s.sum->ColSum_Set_Val_Opt(id, 1, true);
    // Setting an option does not look at the field type: the sum sticks on a long column although
    // the table above refuses it.
    s.sum->ColSum_Set_Val_Opt(id, 2, true);
    // With both flags false the call leaves the options alone, so the sum is still there.
    s.sum->ColSum_VDate_For_Mod_Field(kActivitiesFile, kColumnSummaryLong, 0, false, false);
    EXPECT_TRUE(s.sum->ColSum_Has_Val_Opt(id, 2));
    // The fourth argument makes the summary check the options against the field type again. The
    // sum goes and the count stays.
    s.sum->ColSum_VDate_For_Mod_Field(kActivitiesFile, kColumnSummaryLong, 0, true, false);
    EXPECT_TRUE(s.sum->ColSum_Has_Val_Opt(id, 1));
    EXPECT_FALSE(s.sum->ColSum_Has_Val_Opt(id, 2));
    // The fifth argument removes the column's whole record, even though its count was still
    // allowed.
    s.sum->ColSum_VDate_For_Mod_Field(kActivitiesFile, kColumnSummaryLong, 0, false, true);
    EXPECT_FALSE(s.sum->ColSum_Has_Entry(id));
}

TEST(ColumnSummary, RecordsLastWhileAValueOptionIsOn) {
    SummedReport s;
    const UInt a = s.col(kColumnSummaryNum), b = s.col(kDate);
    // Without a record: label style 1, no value option.
    EXPECT_TRUE(s.sum->ColSum_Has_Disp_Opt(a, 1));
    EXPECT_FALSE(s.sum->ColSum_Has_Disp_Opt(a, 2));
    EXPECT_EQ(s.sum->ColSum_Label_Disp(a), 1);
    // A display option alone does not create a record, so the change leaves no trace.
    s.sum->ColSum_Set_Disp_Opt(b, 2, true);
    EXPECT_FALSE(s.sum->ColSum_Has_Entry(b));
    EXPECT_FALSE(s.sum->ColSum_Has_Sums());

    // Turning on a value option creates the record, and only then does the label style set on the
    // next line have a place to stay.
    s.sum->ColSum_Set_Val_Opt(a, 3, true);
    s.sum->ColSum_Set_Label_Disp(a, 2);
    EXPECT_EQ(s.sum->ColSum_Label_Disp(a), 2);
    EXPECT_TRUE(s.sum->ColSum_AnyHave_Val_Opt(3));
    EXPECT_FALSE(s.sum->ColSum_AnyHave_Val_Opt(2));
    // Its own text attributes take a use of their font, which goes with the record.
    cFontMap* map = s.report->SRpt_FontMap();
    // Takes one use of the font for the test itself, so the font remains in the map after the
    // summary gives up its own use.
    const Int font = map->FontMap_Inc_FontNum(cFontMap::FontMap_FontNum_From_FontName(cStr("Serif")));
    ASSERT_GT(font, 0);
    rTInfo own = Make_TInfo(font, 14, 1, -1, 0, cZOVColor::red);
    ASSERT_TRUE(s.sum->ColSum_Set_TInfo(a, own, nullptr, 1));
    // Read after the attributes were set, so the number includes the summary's use. Once the
    // record is gone it has to be exactly one lower.
    const Int uses = map->FontMap_Use_Count(font);
    rTInfo got;
    EXPECT_TRUE(s.sum->ColSum_Has_TInfo(a, &got));
    EXPECT_EQ(got.size, 14);
    // Option 3 was the last value option that was on, so turning it off drops the record together
    // with its label style and text attributes.
    s.sum->ColSum_Set_Val_Opt(a, 3, false);
    EXPECT_FALSE(s.sum->ColSum_Has_Entry(a));
    EXPECT_EQ(map->FontMap_Use_Count(font), uses - 1);
    EXPECT_FALSE(s.sum->ColSum_Has_TInfo(a, &got));
}

TEST(ColumnSummary, AttributesEqualToTheColumnsAreNotKept) {
    SummedReport s;
    const UInt id = s.col(kColumnSummaryNum);
    s.sum->ColSum_Set_Val_Opt(id, 2, true);
    const rTInfo column = s.report->SRpt_Column_TInfo(s.report->SRpt_DisColNum_From_ColID(id), 0, 0);
    // Without attributes of its own the summary passes on those of its column.
    EXPECT_TRUE(EQUAL_TInfo(s.sum->ColSum_Get_TInfo(id), column));
    // Starting from NIL_TInfo leaves the other attributes unset, so the call changes the size and
    // nothing else.
    rTInfo bigger = NIL_TInfo();
    bigger.size = Int(column.size + 6);
    EXPECT_TRUE(s.sum->ColSum_Set_TInfo(id, bigger, nullptr, 1));
    EXPECT_EQ(s.sum->ColSum_Get_TInfo(id).size, column.size + 6);
    rTInfo back = NIL_TInfo();
    back.size = column.size;
    // Returning to the column's size is still a change, hence true. The result equals the column's
    // attributes, so the summary drops its own copy instead of keeping a duplicate.
    EXPECT_TRUE(s.sum->ColSum_Set_TInfo(id, back, nullptr, 1));
    EXPECT_FALSE(s.sum->ColSum_Has_TInfo(id, nullptr));
    // The same call again changes nothing and answers false. So does a column ID of 0, which names
    // no column.
    EXPECT_FALSE(s.sum->ColSum_Set_TInfo(id, back, nullptr, 1));
    EXPECT_FALSE(s.sum->ColSum_Set_TInfo(0, bigger, nullptr, 1));
}

TEST(ColumnSummary, WhileSuspendedNothingIsCalculatedAndValuesReadStars) {
    SummedReport s;
    s.Lines({1.0, 3.0});
    const UInt id = s.col(kColumnSummaryNum);
    s.sum->ColSum_Set_Val_Opt(id, 1, true);
    s.sum->ColSum_Set_Val_Opt(id, 2, true);
    s.sum->ColSum_Set_Suspended(true, false, false);
    // Has no effect while suspended. The text getter answers with stars and the numeric getter
    // still gives NilD.
    s.sum->ColSum_Calc_Vals(0);
    cStr text;
    s.sum->ColSum_Get_Val_Str(id, 1, &text);
    EXPECT_EQ(Utf8(text), "***");
    EXPECT_TRUE(IsNilD(s.sum->ColSum_Get_Val_Dbl(id, 2)));
    // The second argument asks for a recalculation, so lifting the suspension fills in the values
    // without another ColSum_Calc_Vals.
    s.sum->ColSum_Set_Suspended(false, true, false);
    s.sum->ColSum_Get_Val_Str(id, 1, &text);
    EXPECT_EQ(Utf8(text), "2");
    s.sum->ColSum_Get_Val_Str(id, 2, &text);
    // The sum's text follows the number format of the column, so the test looks for the digit 4
    // and not for a whole string.
    EXPECT_NE(Utf8(text).find('4'), std::string::npos) << Utf8(text);
    // Option 3 is not on. The getter has to empty the string, which still holds the sum from the
    // call before.
    s.sum->ColSum_Get_Val_Str(id, 3, &text);
    EXPECT_EQ(Utf8(text), "");
    // A recalculation asked for together with suspending still runs once.
    SummedReport t;
    t.Lines({5.0});
    t.sum->ColSum_Set_Val_Opt(t.col(kColumnSummaryNum), 2, true);
    // The recalculation comes before the suspension takes hold: the sum of 5 is there although the
    // summary now reports itself suspended.
    t.sum->ColSum_Set_Suspended(true, true, false);
    EXPECT_TRUE(t.sum->ColSum_Suspended());
    EXPECT_EQ(t.sum->ColSum_Get_Val_Dbl(t.col(kColumnSummaryNum), 2), 5);
}

TEST(ColumnSummary, PrintOrderAndOptionsMapBothWays) {
    // Indexed by print order, with 0 unused. The deviation, option 6, is printed third: order 3
    // gives option 6, and option 6 gives order 3 again.
    const Int options[7] = {0, 2, 3, 6, 4, 5, 1};
    for (Int order = 0; order <= 7; ++order) {
        SCOPED_TRACE(order);
        // Orders 0 and 7 lie outside the range and must map to 0. The check also keeps 7 from
        // reading past the end of the array.
        const Int o = order >= 1 && order <= 6 ? options[order] : Int(0);
        EXPECT_EQ(cColumnSummary::ColSum_Opt_From_Print_Order(order), o);
        // 0 is not an option, so there is nothing to map back.
        if (o) {
            EXPECT_EQ(cColumnSummary::ColSum_Print_Order_From_Opt(o), order);
        }
    }
    EXPECT_EQ(cColumnSummary::ColSum_Print_Order_From_Opt(7), 0);
}

TEST(ColumnSummary, TheDefaultRecordHasNoValueYet) {
    const rColSumTL r = cColSumTbl::ColSumTbl_Dflt_ColSumTL();
    EXPECT_EQ(r.count, 0);
    // Unlike the sum, average, minimum and maximum, which start as NilD, the deviation starts at
    // 0.
    EXPECT_EQ(r.stdDev, 0);
    for (Double d : {r.sum, r.average, r.minimum, r.maximum}) EXPECT_TRUE(IsNilD(d));
    EXPECT_TRUE(ColSumTL_Bit(r.dispOpts, 1));
    EXPECT_FALSE(ColSumTL_Bit(r.valOpts, 1));
    EXPECT_TRUE(EQUAL_TInfo(r.tInfo, NIL_TInfo()));
    char bytes[kColSumTLSize];
    ColSumTL_Pack(r, bytes);
    // Option 1 is the highest bit of its byte, and the display options begin at byte 4 of the
    // packed record. The cast is needed because a signed char would hold 0x80 as -128.
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 0x80);
}

// ---- Stored form ----

TEST(ColumnSummary, StreamRoundTrip) {
    SummedReport s;
    s.Lines({1.0, 3.0});
    s.AllOptions(s.col(kColumnSummaryNum));
    s.sum->ColSum_Set_Val_Opt(s.col(kText), 1, true);
    s.sum->ColSum_Set_Label_Disp(s.col(kText), 3);
    // Gives the text column a record with its own label style and size, so the stream carries more
    // than the calculated numbers.
    rTInfo t = NIL_TInfo();
    t.size = 20;
    s.sum->ColSum_Set_TInfo(s.col(kText), t, nullptr, 1);
    s.sum->ColSum_Calc_Vals(0);
    auto stream = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(APND_Obj(s.sum.get(), stream.get()), 0);
    // Appending left the position behind the object, so reading has to start again from the
    // beginning.
    stream->RWBf_Set_Position(0);
    auto read = RetainPointer<cObj>::Adopt(stream->RWBf_Read_Obj());
    auto* back = dynamic_cast<cColumnSummary*>(read.get());
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->ColSum_Tbl()->IB_Num_Blks(), s.sum->ColSum_Tbl()->IB_Num_Blks());
    // Blocks are numbered from 1. Comparing their packed bytes covers the whole record, including
    // parts that no getter below reads.
    for (Long i = 1; i <= back->ColSum_Tbl()->IB_Num_Blks(); ++i) {
        SCOPED_TRACE(i);
        char *a = nullptr, *b = nullptr;
        Long la = 0, lb = 0;
        s.sum->ColSum_Tbl()->IB_Get_Blk(i, false, nullptr, &a, &la);
        back->ColSum_Tbl()->IB_Get_Blk(i, false, nullptr, &b, &lb);
        ASSERT_EQ(la, lb);
        // Building the strings with a length keeps zero bytes inside the record from ending the
        // comparison early.
        EXPECT_EQ(std::string(a, size_t(la)), std::string(b, size_t(lb)));
    }
    back->ColSum_Set_SRpt(s.report);
    // ColSum_Calc_Vals is not called on the copy. The root of 2 is again the sample deviation of 1
    // and 3.
    EXPECT_NEAR(back->ColSum_Get_Val_Dbl(s.col(kColumnSummaryNum), 6), std::sqrt(2.0), 1e-12);
    EXPECT_EQ(back->ColSum_Label_Disp(s.col(kText)), 3);
    EXPECT_EQ(back->ColSum_Get_TInfo(s.col(kText)).size, 20);
}

// A column summary written on a big-endian machine: block 2 holds a record with the count and
// the sum, the text attributes of size 10 and a 16-bit colour.
std::vector<char> BigEndianSummary(long long blockLength = 78, long long blockCount = 2) {
    ImageBytes b(true);
    b.version(0).header(cColumnSummary::kObjectType).i16(2);
    // The block count and length are written as given, so ADamagedEntryTableFailsTheRead can pass
    // values that do not fit the record.
    b.header(15).i32(blockCount).i32(12).i32(0).i32(0).i32(blockLength).i32(blockLength);
    ImageBytes rec(true);
    // Options are counted from the top bit: 0xC0 turns on value options 1 and 2, and 0xA0 turns on
    // display options 1 and 3. These 6 bytes, 24 bytes of text attributes and 48 bytes of values
    // make up the 78 of a full record.
    rec.u8(0xC0).u8(0).i16(0).u8(0xA0).u8(0);
    rec.i16(0).i16(10).u8(1).u8(1).i16(1).i16(0).i32(0).i16(0).i16(0x1111).i16(0x2222).i16(0x3333).u8(1).u8(
        0);
    // The values follow in the order count, sum, average, minimum, maximum and deviation.
    rec.i32(3).f64(6.5).f64(6.5 / 3).f64(1.5).f64(3).f64(0.75).i16(0).i16(0);
    std::vector<char> r = rec.bytes();
    // Cuts or pads the record to the length the header states: 77 drops the last byte and 80 adds
    // two zeros. Header and data thus agree, and the reader has to refuse the length as such.
    r.resize(size_t(blockLength), 0);
    b.raw(r);
    return b.bytes();
}

TEST(ColumnSummary, ReadsTheOtherByteOrder) {
    auto stream = RetainPointer<cExpRWBf>::Adopt(StreamOver(BigEndianSummary()));
    auto read = RetainPointer<cObj>::Adopt(stream->RWBf_Read_Obj());
    auto* s = dynamic_cast<cColumnSummary*>(read.get());
    ASSERT_NE(s, nullptr) << stream->RWBf_Last_Err();
    // The block number is the column ID. Block 1 holds no record, so column 1 has no entry.
    EXPECT_FALSE(s->ColSum_Has_Entry(1));
    ASSERT_TRUE(s->ColSum_Has_Entry(2));
    EXPECT_TRUE(s->ColSum_Has_Val_Opt(2, 1));
    EXPECT_TRUE(s->ColSum_Has_Val_Opt(2, 2));
    EXPECT_FALSE(s->ColSum_Has_Val_Opt(2, 3));
    EXPECT_EQ(s->ColSum_Label_Disp(2), 1);
    EXPECT_TRUE(s->ColSum_Has_Disp_Opt(2, 3));
    // Read in the wrong byte order, the count of 3 would come out as 50331648.
    EXPECT_EQ(s->ColSum_Get_Val_Dbl(2, 1), 3);
    EXPECT_EQ(s->ColSum_Get_Val_Dbl(2, 2), 6.5);
    rColSumTL r;
    ASSERT_TRUE(s->ColSum_Tbl()->ColSumTbl_GetTL(2, false, &r));
    EXPECT_EQ(r.tInfo.size, 10);
    EXPECT_EQ(r.tInfo.hAlign, 1);
    EXPECT_EQ(r.minimum, 1.5);
    EXPECT_EQ(r.stdDev, 0.75);
    // Red and blue hold different values, so exchanged channels would show.
    UInt red = 0, green = 0, blue = 0;
    r.tInfo.color.GetRGBColor(&red, &green, &blue, true);
    EXPECT_EQ(red, 0x1111);
    EXPECT_EQ(blue, 0x3333);
}

TEST(ColumnSummary, ADamagedEntryTableFailsTheRead) {
    // The first two cases miss the record size of 78 on either side. The third announces 1000
    // blocks while the bytes of a single record follow.
    struct Case {
        const char* name;
        long long length, count;
    } cases[] = {{"a record one byte short", 77, 2},
                 {"a record too long", 80, 2},
                 {"a block count past the bytes", 78, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stream = RetainPointer<cExpRWBf>::Adopt(StreamOver(BigEndianSummary(c.length, c.count)));
        testsupport::LogCapture log;
        // The read has to fail as a whole: no object comes back and the stream keeps a non-zero
        // error.
        EXPECT_EQ(stream->RWBf_Read_Obj(), nullptr);
        EXPECT_NE(stream->RWBf_Last_Err(), 0);
    }
}

// ---- Geometry, drawing and the mouse ----

// The summary row from y 100 to 140 under columns of 100 pixels each.
struct ShownSummary : SummedReport {
    // The bitmap is 400 pixels wide, just enough for the four columns. Editor and summary are
    // given plain addresses of members of this fixture, so it must not be copied or moved.
    ShownSummary() : bitmap(ZOV::Rectangle(0, 0, 400, 200), nullptr) {
        bitmap.beginDrawing();
        editor.mLayout = &bitmap;
        // Positions start at 1, so position 2 gets the edges 100 and 200. The editor's map uses
        // combined column numbers as keys, hence the conversion.
        for (Long pos = 1; pos <= 4; ++pos)
            editor.mColumns[report->SRpt_ActCRptCNum_ColNum(pos)] = {Int(100 * (pos - 1)), Int(100 * pos)};
        sum->ColSum_Set_SRE(&editor);
        // A Rect lists top, left, bottom and right, so this row is 40 high and 400 wide.
        sum->ColSum_VDate(Rect{100, 0, 140, 400});
    }
    cStandInSummaryEditor editor;
    ZOV::BitmapQuartzDrawingContext bitmap;
};

TEST(ColumnSummary, HeightsFollowTheOptionsAndTheAttributes) {
    ShownSummary s;
    const UInt a = s.col(kColumnSummaryNum), b = s.col(kDate);
    s.sum->ColSum_Set_Val_Opt(a, 1, true);
    s.sum->ColSum_Set_Val_Opt(a, 2, true);
    s.sum->ColSum_Set_Val_Opt(b, 4, true);
    const Int line =
        s.report->SRpt_EInfo(s.bitmap, s.sum->ColSum_Get_TInfo(a), s.report->SRpt_ColID_Fld(a)).lineHeight;
    ASSERT_GT(line, 0);
    // Each option that is on takes a line plus one pixel; a line height of 12 would give 2 * 13 =
    // 26. The total is the height of the tallest column, not the sum of the columns, so the date
    // column's single line adds nothing.
    EXPECT_EQ(s.sum->ColSum_Hth(a), 2 * (line + 1));
    EXPECT_EQ(s.sum->ColSum_TotHth(), 2 * (line + 1));
    // Without an editor there is no layout to measure with, and every column falls back to a
    // height of 20.
    s.sum->ColSum_Set_SRE(nullptr);
    for (UInt id : s.cols) EXPECT_EQ(s.sum->ColSum_Hth(id), 20);
    // A summary that was never tied to a report has a total height of 0.
    cColumnSummary alone;
    testsupport::LogCapture log;
    EXPECT_EQ(alone.ColSum_TotHth(), 0);
}

TEST(ColumnSummary, CellsAreTheColumnsCutToTheSummaryRow) {
    ShownSummary s;
    const Rect cell = s.sum->ColSum_ColSum_ColRect(s.col(kColumnSummaryLong), false, false);
    EXPECT_EQ(cell.top, 100);
    EXPECT_EQ(cell.bottom, 140);
    EXPECT_EQ(cell.left, 100);
    EXPECT_EQ(cell.right, 200);
    // The first flag moves every side in by one pixel, so 100 to 200 becomes 101 to 199. A column
    // ID the report does not have gives an empty rectangle.
    const Rect inset = s.sum->ColSum_ColSum_ColRect(s.col(kColumnSummaryLong), true, false);
    EXPECT_EQ(inset.left, 101);
    EXPECT_EQ(inset.bottom, 139);
    EXPECT_TRUE(Empty_Rect(s.sum->ColSum_ColSum_ColRect(77, true, false)));
    // Only cells that changed since they were drawn are redrawn when asked.
    s.Lines({1.0});
    s.sum->ColSum_Set_Val_Opt(s.col(kColumnSummaryNum), 2, true);
    s.sum->ColSum_Calc_Vals(0);
    // Empties the log, so the next comparison sees the calls made by ColSum_Inval and nothing
    // earlier.
    s.editor.Take();
    // Only the number column has a record, so just its inset cell is invalidated, logged as top,
    // left, bottom and right.
    s.sum->ColSum_Inval(true);
    EXPECT_EQ(s.editor.Take(), (std::vector<std::string>{"invalidateRect(101,1,139,99)"}));
    // Drawing marks the cell as up to date. The same request afterwards invalidates nothing, while
    // passing false invalidates the cell regardless.
    s.sum->ColSum_Draw_Contents(s.bitmap,
                                s.sum->ColSum_ColSum_ColRect(s.col(kColumnSummaryNum), false, false), Rect{},
                                s.col(kColumnSummaryNum), s.sum->ColSum_Get_TInfo(s.col(kColumnSummaryNum)));
    s.sum->ColSum_Inval(true);
    EXPECT_TRUE(s.editor.Take().empty());
    s.sum->ColSum_Inval(false);
    EXPECT_EQ(s.editor.Take().size(), 1u);
}

TEST(ColumnSummary, HitsEdgesAndCells) {
    ShownSummary s;
    // Registers itself as the view host for as long as it lives. The summary asks it whether the
    // current event is a context click.
    cStandInViewHost host;
    // Points are given as vertical, then horizontal. 99 and 102 lie on both sides of the border at
    // 100 and resize the column to its left. One pixel below the row's top, the row height is
    // dragged. A context click near a border hits the cell instead, and 150 is below the row.
    struct Case {
        Int v, h;
        bool context;
        bool in;
        Int cursor, action;
        UInt fld;
    } cases[] = {
        {120, 99, false, true, 501, 3, kColumnSummaryNum},
        {120, 102, false, true, 501, 3, kColumnSummaryNum},
        {101, 50, false, true, 502, 2, kColumnSummaryNum},
        {120, 50, false, true, 510, 1, kColumnSummaryNum},
        {120, 150, false, true, 510, 1, kColumnSummaryLong},
        {120, 99, true, true, 510, 1, kColumnSummaryNum},
        {150, 50, false, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << "," << c.h << (c.context ? " context" : ""));
        host.mContextClick = c.context;
        rColSumA hit;
        EXPECT_EQ(s.sum->ColSum_Analyze_Point(Point{c.v, c.h}, 2, &hit), c.in);
        // Outside the row the contents of hit have no meaning, so they are not compared.
        if (!c.in) continue;
        EXPECT_EQ(hit.cursor, c.cursor);
        EXPECT_EQ(hit.actionType, c.action);
        EXPECT_EQ(hit.colID, s.col(c.fld));
        EXPECT_EQ(hit.mode, 2);
    }
    host.mContextClick = false;
    s.editor.Take();
    const Long combined = s.report->SRpt_ActCRptCNum_ColNum(1);
    EXPECT_TRUE(s.sum->ColSum_Mouse(Point{120, 99}, 0));
    EXPECT_TRUE(s.sum->ColSum_Mouse(Point{101, 50}, 0));
    EXPECT_TRUE(s.sum->ColSum_Mouse(Point{120, 150}, 0));
    // A press below the row is refused and must not reach the editor: the log below holds three
    // calls for four presses.
    EXPECT_FALSE(s.sum->ColSum_Mouse(Point{160, 150}, 0));
    EXPECT_EQ(s.editor.Take(),
              (std::vector<std::string>{"SRE_Track_SzRptCol(2,3," + std::to_string(combined) + ")",
                                        "SRE_Track_HeaderHeight(1)", "SRE_Track_Sel_Item(13,2)"}));
    s.sum->ColSum_DblClick_SumCell(s.col(kColumnSummaryNum));
    EXPECT_EQ(s.editor.Take(), (std::vector<std::string>{"SRE_Show_ColumnFormat(5)"}));
}

// What was drawn, read back as alpha values.
struct Pixels {
    // The height starts as 0 and is set in the body before alpha is sized by it.
    explicit Pixels(ZOV::BitmapQuartzDrawingContext& dc) : width(Long(dc.contextBounds().width())) {
        auto image = RetainPointer<ZOV::cImage>::Adopt(dc.copyDrawnImage());
        // Not checked at run time: it relies on the bitmap context handing out a cQuartzImage.
        auto* q = static_cast<ZOV::cQuartzImage*>(image.get());
        height = Long(dc.contextBounds().height());
        alpha.assign(size_t(width * height), 0);
        for (Long y = 0; y < height; ++y)
            for (Long x = 0; x < width; ++x) {
                unsigned char p[4];
                q->pixelAt(x, y, p);
                // Pixels are stored row by row: at a width of 400, x 10 in row 2 is at index 810.
                alpha[size_t(y * width + x)] = p[3];
            }
    }
    // Counts pixels with any coverage, faint edges of glyphs included. Right and bottom are
    // exclusive, and the area is cut to the bitmap, so callers may pass edges beyond it.
    long In(Long left, Long top, Long right, Long bottom) const {
        long n = 0;
        for (Long y = std::max<Long>(top, 0); y < std::min(bottom, height); ++y)
            for (Long x = std::max<Long>(left, 0); x < std::min(right, width); ++x)
                n += alpha[size_t(y * width + x)] > 0;
        return n;
    }
    Long width, height = 0;
    std::vector<unsigned char> alpha;
};

TEST(ColumnSummary, CellsDrawALabelAtTheLeftAndTheValueAtTheRight) {
    // The narrow cell runs from x 10 to 24. It asks for label style 3, but its left edge has to
    // stay empty, whereas the wide cell has room for both label and value.
    struct Case {
        const char* name;
        Int width, style;
        bool label;
    } cases[] = {{"wide, label style 1", 200, 1, true},
                 {"narrow, label style 3", 14, 3, false},
                 {"wide, no labels", 200, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShownSummary s;
        s.Lines({1.0, 3.0});
        const UInt id = s.col(kColumnSummaryNum);
        s.sum->ColSum_Set_Val_Opt(id, 1, true);
        s.sum->ColSum_Set_Label_Disp(id, c.style);
        s.sum->ColSum_Calc_Vals(0);
        const Rect cell{10, 10, 60, Int(10 + c.width)};
        rTInfo attrs = Default_TInfo();
        attrs.hAlign = 1;
        s.sum->ColSum_Draw_Contents(s.bitmap, cell, cell, id, attrs);
        Pixels px(s.bitmap);
        EXPECT_GT(px.In(cell.right - 10, cell.top, cell.right, cell.bottom), 0) << "the count at the right";
        // Five pixels at the left edge are enough to tell a label from none, since the value is
        // drawn at the other side.
        const long left = px.In(cell.left, cell.top, cell.left + 5, cell.bottom);
        if (c.label)
            EXPECT_GT(left, 0);
        else
            EXPECT_EQ(left, 0);
        // Cell and clip are the same rectangle here, so neither label nor value may leave a mark
        // above the cell or to its right.
        EXPECT_EQ(px.In(0, 0, 400, cell.top), 0) << "nothing outside the cell";
        EXPECT_EQ(px.In(cell.right, 0, 400, 200), 0);
    }
}

TEST(ColumnSummary, ACellWithoutRecordDrawsNothing) {
    ShownSummary s;
    const Rect cell{10, 10, 60, 200};
    // No value option was turned on, so the column has no record and the whole bitmap has to stay
    // empty.
    s.sum->ColSum_Draw_Contents(s.bitmap, cell, cell, s.col(kColumnSummaryNum), Default_TInfo());
    Pixels px(s.bitmap);
    EXPECT_EQ(px.In(0, 0, 400, 200), 0);
}

}  // namespace
