/*
 * Checks formula columns from the compiled text to the stored and shown value. Most tests build a
 * database, set a formula with SetFormula, which also computes the column, and then read records
 * back. Two kinds of fake objects replace what a running program supplies: cFakeRow and cFakeHost
 * for an edited row and a progress display, cFakeHours for working time. The two hosts are
 * installed through global setters while they live on a test's stack, so each is unset again
 * before its test ends normally.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FormulaDBSupport.h"
#include "core/date/cDateTime.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cIB.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/IFormulaRow.h"
#include "database/formula/IFormulaWrkCalHost.h"
#include "database/formula/cCalcAtom.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"
#include "database/formula/cDBRecalcValsStatMeter.h"

using namespace formulatest;

namespace {

// Lets the smart pointer release a database through DISP_Obj, the way its class expects, instead
// of a plain delete.
struct FormulaFieldDBDeleter {
    void operator()(cDB* db) const { DISP_Obj(db); }
};
using FormulaFieldDBPtr = std::unique_ptr<cFormulaDB, FormulaFieldDBDeleter>;

// File 1 with the input fields of every kind and three records; record 3 holds nothing.
struct rInputs {
    FormulaFieldDBPtr db;
    // Field ids in file 1, valid once NewInputs has added the fields; formulas name the same
    // fields by their titles, such as [N] for n.
    UInt n = 0, t = 0, dt = 0, tm = 0, i = 0;
};

// Record 1 gets a value in every field, record 2 only the number 0.5. Expected results rely on
// this: a case on [Dt], [Tm] or [I] meets empty input in records 2 and 3, a case on [N] only in
// record 3.
rInputs NewInputs() {
    rInputs k;
    k.db.reset(NewFormulaDB(3));
    cDB* db = k.db.get();
    k.n = AddFld(db, 1, 0, FldTyp_Dbl, "N")->Fld_ID();
    k.t = AddFld(db, 1, 0, FldTyp_Txt, "T")->Fld_ID();
    k.dt = AddFld(db, 1, 0, FldTyp_Date, "Dt")->Fld_ID();
    k.tm = AddFld(db, 1, 0, FldTyp_Time, "Tm")->Fld_ID();
    k.i = AddFld(db, 1, 0, FldTyp_Int, "I")->Fld_ID();
    db->DB_Set_Double(1, k.n, 1, 1.5);
    db->DB_Set_Double(1, k.n, 2, 0.5);
    PutText(db, 1, k.t, 1, u"ab");
    db->DB_Set_Long(1, k.dt, 1, 16000);
    db->DB_Set_Int(1, k.tm, 1, 600);
    db->DB_Set_Int(1, k.i, 1, 4);
    return k;
}

// Takes the month first, while makedate in a formula takes the day first: Day(3, 1, 2026) and
// makedate(1, 3, 2026) are both the first of March.
Long Day(Int month, Int day, Int year) { return cDateTime::DateTime_DayNum_From_Date(month, day, year); }

}  // namespace

TEST(FormulaField, ValuesFollowTheResultType) {
    rInputs k = NewInputs();
    cDB* db = k.db.get();
    struct Case {
        const char* formula;
        Int type, displayType, keyType;
        const char* swap;
        Int entryKind;
        // NilD is a marker here and is checked with IS_NilD. An empty number counts as 0, so [N] *
        // 2 gives 3, 1, 0, but an empty date or time keeps the whole result empty: [Dt] + 1 gives
        // 16001 and then two empty values.
        std::vector<Double> numbers;  // records 1 to 3; NilD for empty
    } cases[] = {
        {"[N] * 2", DTyp_Double, FldTyp_Dbl, 4, "!8i", 4, {3, 1, 0}},
        {"[Dt] + 1", DTyp_Date, FldTyp_Date, 3, "ii", 5, {16001, NilD, NilD}},
        {"[Tm] + 30", DTyp_Time, FldTyp_Time, 1, "i", 6, {630, NilD, NilD}},
        // An empty whole number counts as an empty number (0 in a sum), not as its Nil value.
        {"[I] + 1", DTyp_Double, FldTyp_Dbl, 4, "!8i", 4, {5, 1, 1}},
        {"isnull([I])", DTyp_Bool, FldTyp_Txt, 1, "", 0, {0, 1, 1}},
        {"[N] > 1", DTyp_Bool, FldTyp_Txt, 1, "", 0, {1, 0, 0}},
        {"[T] + \"!\"", DTyp_Text, FldTyp_Txt, 1, "", 0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const UInt f = AddFormulaFld(db, 1, "F");
        ASSERT_EQ(SetFormula(db, 1, f, c.formula), 0);
        cCalculationFld* fld = FormulaFld(db, 1, f);
        EXPECT_EQ(fld->FieldDataType(), c.type);
        EXPECT_EQ(fld->CalculationFld_Display_FldType(), c.displayType);
        EXPECT_EQ(fld->Fld_KeyType(), c.keyType);
        char swap[8];
        EXPECT_STREQ(fld->Fld_Disp_SwapStr(swap), c.swap);
        rEInfo info;
        fld->Fld_Vdate_EInfo(&info);
        EXPECT_EQ(info.entryKind, c.entryKind);
        // SetFormula has to give the column the default display of its result type, so a changed
        // formula does not keep the format of the one before.
        EXPECT_TRUE(fld->Fld_Dflt_FldDisp() == db->DB_Dflt_FldDisp(c.displayType));
        for (UInt r = 1; r <= 3; ++r) {
            SCOPED_TRACE(r);
            // A text result reads as the number 0, even for "ab!", and a truth value as 1 or 0.
            // What such columns show is checked after the loop.
            const Double got = Number(db, 1, f, r);
            if (c.numbers[r - 1] == NilD)
                EXPECT_TRUE(IS_NilD(got)) << got;
            else
                EXPECT_EQ(got, c.numbers[r - 1]);
        }
        db->DB_Disp_Fld(1, f, false, 0);
    }

    // One field takes four formulas of different types in turn, so a value or display left over
    // from the previous type would show up here.
    const UInt f = AddFormulaFld(db, 1, "Text");
    ASSERT_EQ(SetFormula(db, 1, f, "[T] + \"!\""), 0);
    EXPECT_EQ(Shown(db, 1, f, 1), "ab!");
    EXPECT_EQ(Shown(db, 1, f, 3), "!");
    ASSERT_EQ(SetFormula(db, 1, f, "[N] > 1"), 0);
    EXPECT_EQ(Shown(db, 1, f, 1), "true");
    EXPECT_EQ(Shown(db, 1, f, 2), "false");
    ASSERT_EQ(SetFormula(db, 1, f, "[N] * 2"), 0);
    EXPECT_EQ(Shown(db, 1, f, 1), "3.00");
    ASSERT_EQ(SetFormula(db, 1, f, "[Dt] + 1"), 0);
    EXPECT_EQ(Shown(db, 1, f, 3), "");
}

TEST(FormulaField, ConversionsByResultType) {
    rInputs k = NewInputs();
    cDB* db = k.db.get();
    const UInt f = AddFormulaFld(db, 1, "F");
    cCalculationFld* fld = FormulaFld(db, 1, f);
    // Sends a number through the field's storage form and back, so the result shows the rounding
    // of the current formula type. It reads the type at each call and follows every SetFormula
    // below.
    auto stored = [&](Double d) {
        rValue v = fld->Fld_Conv_Dbl_To_Val(d);
        return fld->Fld_Conv_Val_To_Dbl(v);
    };
    ASSERT_EQ(SetFormula(db, 1, f, "[Dt]"), 0);
    // Dates round halves away from zero: -2.5 becomes -3 and 2.5 becomes 3. The time conversion
    // below turns the same -2.5 into -2.
    EXPECT_EQ(stored(-2.5), -3);
    EXPECT_EQ(stored(2.5), 3);
    // Each type has its own empty number: NilL for dates, NilI for times and NilD for plain
    // numbers. Converting it must give a value without bytes, not a stored number.
    EXPECT_TRUE(fld->Fld_Conv_Dbl_To_Val(NilL).empty());
    ASSERT_EQ(SetFormula(db, 1, f, "[Tm]"), 0);
    EXPECT_EQ(stored(-2.5), -2);
    EXPECT_TRUE(fld->Fld_Conv_Dbl_To_Val(NilI).empty());
    ASSERT_EQ(SetFormula(db, 1, f, "[N]"), 0);
    EXPECT_TRUE(fld->Fld_Conv_Dbl_To_Val(NilD).empty());
    // A number this close to zero is stored as empty too.
    EXPECT_TRUE(fld->Fld_Conv_Dbl_To_Val(5e-32).empty());
    EXPECT_EQ(stored(2.25), 2.25);
    rValue v;
    cStr text("12.5");
    EXPECT_TRUE(fld->Fld_Conv_Str_To_Value(&text, nullptr, &v));
    EXPECT_EQ(fld->Fld_Conv_Val_To_Dbl(v), 12.5);
    text.Str_Cpy("x");
    EXPECT_FALSE(fld->Fld_Conv_Str_To_Value(&text, nullptr, &v));
    ASSERT_EQ(SetFormula(db, 1, f, "[T]"), 0);
    text.Str_Cpy("hi");
    EXPECT_TRUE(fld->Fld_Conv_Str_To_Value(&text, nullptr, &v));
    // Text is stored as 16-bit characters, so "hi" takes 4 bytes.
    EXPECT_EQ(v.size, 4);
    EXPECT_EQ(fld->Fld_Conv_Val_To_Dbl(v), 0.0);
    ASSERT_EQ(SetFormula(db, 1, f, "[N] > 0"), 0);
    // A yes/no result takes no typed text, so the conversion reports failure.
    EXPECT_FALSE(fld->Fld_Conv_Str_To_Value(&text, nullptr, &v));

    // A text result keeps its first 255 characters.
    PutText(db, 1, k.t, 2, std::u16string(150, u'x').c_str());
    // Record 2 joins 150 and 150 characters to 300; the cut leaves 255, which is 510 bytes.
    ASSERT_EQ(SetFormula(db, 1, f, "[T] + [T]"), 0);
    EXPECT_EQ(fld->Fld_Get_Value(2, false).size, 255 * 2);
}

TEST(FormulaField, DescriptionAndTypeName) {
    rInputs k = NewInputs();
    cDB* db = k.db.get();
    const UInt f = AddFormulaFld(db, 1, "Total");
    ASSERT_EQ(SetFormula(db, 1, f, "[Dt]"), 0);
    cCalculationFld* fld = FormulaFld(db, 1, f);
    cStr type, expected, out;
    fld->CalculationFld_ReturnType_Str(&type);
    const cStr dateName(680, FldTyp_Date, cStr::kXMLStrings);
    EXPECT_EQ(type.Str_Cmp(&dateName), 0);
    // The expected sentence is put together from the same string collection the field uses, so the
    // test checks the order of the parts and not their wording.
    expected.Str_Get_From_XML_StringCollection(680, 21, cStr::kXMLStrings);
    expected.Str_Cat(" ");
    cStr typeName;
    expected.Str_Cat(fld->Fld_Type_Str(&typeName));
    expected.Str_Cat(", ");
    expected.Str_Cat(680, 22, cStr::kXMLStrings);
    expected.Str_Cat(" ");
    expected.Str_Cat(&type);
    expected.Str_Cat(", [Total]");
    fld->Fld_Description_Str(&out, true, false);
    EXPECT_EQ(Utf8(out), Utf8(expected));
}

TEST(FormulaField, SummaryBarsAndInvalidFormulas) {
    rInputs k = NewInputs();
    cDB* db = k.db.get();
    const UInt f = AddFormulaFld(db, 1, "F");
    ASSERT_EQ(SetFormula(db, 1, f, "[N] + 1"), 0);
    EXPECT_EQ(Number(db, 1, f, 2), 1.5);
    // Formulas of the bars file are not computed for summary bars: the value stays.
    k.db->mSummaryBars = {2};
    // Both inputs change, but only record 1 may follow, to 10 + 1 = 11. Record 2 would become 21
    // if it were computed; it keeps 0.5 + 1 = 1.5.
    db->DB_Set_Double(1, k.n, 1, 10);
    db->DB_Set_Double(1, k.n, 2, 20);
    FormulaFld(db, 1, f)->CalculationFld_Evaluate_All_Records();
    EXPECT_EQ(Number(db, 1, f, 1), 11);
    EXPECT_EQ(Number(db, 1, f, 2), 1.5);

    // The mark is set directly because SetFormula clears it. The next evaluation then replaces the
    // earlier 11 with "---", which reads as an empty number.
    FormulaFld(db, 1, f)->CalculationFld_Calc()->Calculation_Set_Invalid(true);
    FormulaFld(db, 1, f)->CalculationFld_Evaluate_All_Records();
    EXPECT_EQ(Shown(db, 1, f, 1), "---");
    EXPECT_TRUE(IS_NilD(Number(db, 1, f, 1)));
}

namespace {
// A row whose values are not taken from the database. It offers mValue for the field mField and an
// empty value for other fields, so a formula that reads it gives a result the stored record could
// not give.
class cFakeRow : public IFormulaRow {
public:
    bool formulaRowRecord(UInt file, UInt* record) const override {
        *record = 1;
        // The record number is set in both cases; the return value tells whether the row belongs
        // to the file asked for.
        return file == mFile;
    }
    void getValue(UInt, UInt field, bool, rValue& out) override {
        out = field == mField ? rValue(&mValue, 0, 8) : rValue();
    }
    UInt mFile = 1;
    UInt mField = 0;
    Double mValue = 7;
};

// Keeps the last label, maximum and position reported by the meter and counts the calls, so a test
// can check the whole run after it has ended.
class cFakeHost : public IRecalcMeterHost {
public:
    void meterChanged(const cDBRecalcValsStatMeter& m) override {
        cStr label;
        m.GetLabel(&label);
        mLabel = Utf8(label);
        mMax = m.GetMaxValue();
        mLast = m.GetCurValue();
        ++mChanges;
    }
    void meterDone(const cDBRecalcValsStatMeter&) override { ++mDone; }
    std::string mLabel;
    Long mMax = 0, mLast = 0;
    int mChanges = 0, mDone = 0;
};
}  // namespace

TEST(FormulaField, RowBeingEditedAndProgress) {
    rInputs k = NewInputs();
    cDB* db = k.db.get();
    const UInt f = AddFormulaFld(db, 1, "Total");
    ASSERT_EQ(SetFormula(db, 1, f, "[N] * 2"), 0);
    cFakeRow row;
    row.mField = k.n;
    cCalcAtom atom(false);
    cDBFldCalc* calc = FormulaFld(db, 1, f)->CalculationFld_Calc();
    ASSERT_TRUE(calc->DBFldCalc_Evaluate_From_LRBf(&row, &atom));
    // The row's 7 is doubled to 14, although record 1 stores 1.5.
    EXPECT_EQ(atom.CalcAtom_Value(), 14);
    row.mFile = 2;
    // With the row in file 2 there is no record for this formula's file 1, so the evaluation
    // fails.
    EXPECT_FALSE(calc->DBFldCalc_Evaluate_From_LRBf(&row, &atom));
    // Afterwards the record's own values count again.
    ASSERT_TRUE(calc->DBFldCalc_Evaluate(1, &atom));
    EXPECT_EQ(atom.CalcAtom_Value(), 3);

    cFakeHost host;
    RecalcMeterHost_Set(&host);
    // Freeing record 2 shows that the meter skips it but still counts by record number: the
    // maximum and the last position are 3 although two records are computed.
    db->DB_File(1)->File_Free_Record(2);
    FormulaFld(db, 1, f)->CalculationFld_Evaluate_All_Records();
    // The host is a local object, so the global pointer to it is taken back as soon as the run is
    // over.
    RecalcMeterHost_Set(nullptr);
    EXPECT_EQ(host.mLabel, "Recalculating Total");
    EXPECT_EQ(host.mMax, 3);
    EXPECT_EQ(host.mLast, 3);
    EXPECT_EQ(host.mChanges, 3);  // the maximum, records 1 and 3
    EXPECT_EQ(host.mDone, 1);
}

TEST(FormulaField, DurationsAndDatesOnTheProjectCalendar) {
    FormulaFieldDBPtr db(NewFormulaDB(1));
    db->mDurationUnits = 1;
    const UInt f = AddFormulaFld(db.get(), 1, "F");
    const Long march1 = Day(3, 1, 2026);
    rMoment finish;
    // The expected finish comes from the date routine itself, with the same amount 2 and unit 3 as
    // the finishdate case and no calendar.
    cDateTime::CalculateFinishDate(rMoment(march1, 0), 2, 3, nullptr, finish);
    struct Case {
        const char* formula;
        Double value;
    } cases[] = {
        {"duration(makedate(1, 3, 2026), makedate(1, 3, 2026), 3)", 1},
        {"duration(makedate(1, 3, 2026), time(8, 0), makedate(1, 3, 2026), time(17, 0), 1)", 9},
        // Minutes are not a unit of these functions: the document's unit (hours) is used.
        {"datediff(makedate(1, 3, 2026), makedate(1, 3, 2026), 14)", 24},
        {"duration(makedate(1, 3, 2026), makedate(2, 3, 2026))", 48},
        {"duration(makedate(1, 3, 2026), makedate(1, 3, 2026), null())", NilD},
        {"duration(makedate(31, 2, 2026), makedate(1, 3, 2026))", NilD},
        // Work units need the project calendar, which this database has not.
        {"duration(makedate(1, 3, 2026), makedate(2, 3, 2026), 4)", NilD},
        {"finishdate(makedate(1, 3, 2026), 2, 3)", Double(finish.day)},
        {"dateadd(makedate(1, 3, 2026), time(8, 0), 2, 1)", Double(march1)},
        {"finishdate(makedate(1, 3, 2026), null(), 3)", NilD},
        {"weekday(makedate(1, 3, 2026))", Double(cDateTime::DateTime_WeekDay_From_DayNum(march1))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        ASSERT_EQ(SetFormula(db.get(), 1, f, c.formula), 0);
        const Double got = Number(db.get(), 1, f, 1);
        // Depending on the result type, an empty result may come back as the empty Double or as
        // the empty Long turned into a Double; both pass.
        if (c.value == NilD)
            EXPECT_TRUE(IS_NilD(got) || got == Double(NilL)) << got;
        else
            EXPECT_EQ(got, c.value);
    }
    // The weekday counts from the document's first day of the week.
    db->mWeekStart = Int(cDateTime::DateTime_WeekDay_From_DayNum(march1));
    ASSERT_EQ(SetFormula(db.get(), 1, f, "weekday(makedate(1, 3, 2026))"), 0);
    EXPECT_EQ(Number(db.get(), 1, f, 1), 1);
    ASSERT_EQ(SetFormula(db.get(), 1, f, "today()"), 0);
    // Both numbers come from mMoment in cFormulaDB, day 16000 and minute 600, so the results do
    // not depend on the real clock.
    EXPECT_EQ(Number(db.get(), 1, f, 1), 16000);
    ASSERT_EQ(SetFormula(db.get(), 1, f, "now()"), 0);
    EXPECT_EQ(Number(db.get(), 1, f, 1), 600);

    cDBFldCalc* calc = FormulaFld(db.get(), 1, f)->CalculationFld_Calc();
    for (const char* bad :
         {"duration(makedate(1, 3, 2026), \"x\")", "finishdate(makedate(1, 3, 2026), \"x\")"}) {
        SCOPED_TRACE(bad);
        // The text "x" where a number belongs passes the token build, so SetFormula returns 0. The
        // type step finds the mismatch and is therefore called again to see its result.
        EXPECT_EQ(SetFormula(db.get(), 1, f, bad), 0);
        EXPECT_FALSE(calc->Calculation_Eval_DataType());
        EXPECT_EQ(calc->Calculation_Has_Errors(), CalcErr_InvalType);
    }
}

namespace {
// Answers in minutes, while the formulas return hours. The values differ by index and by day, so a
// lookup of the wrong entry gives a visibly wrong result: 480 is 8 hours, 450 is 7.5 and the short
// day's 240 is 4.
class cFakeHours : public IFormulaWrkCalHost {
public:
    Int standardDayMinutes(const cWrkCal&, Int index) const override {
        return index == 0 ? 480 : index == 1 ? 0 : 450;
    }
    Int dayMinutes(const cWrkCal&, Long day) const override { return day == mShortDay ? 240 : 480; }
    Long mShortDay = 0;
};
}  // namespace

TEST(FormulaField, WorkingHoursOfTheProjectCalendar) {
    FormulaFieldDBPtr db(NewFormulaDB(1));
    const UInt f = AddFormulaFld(db.get(), 1, "F");
    cFakeHours hours;
    hours.mShortDay = Day(3, 2, 2026);
    int calendar = 0;
    // The formulas need a calendar pointer that is not null. cFakeHours ignores the calendar it is
    // given, so the address of an int will do; a host that reads the calendar could not be used
    // here.
    db->mCal = reinterpret_cast<cWrkCal*>(&calendar);
    FormulaWrkCalHost_Set(&hours);
    struct Case {
        const char* formula;
        Double value;
    } cases[] = {
        {"workhours()", 8},
        {"weekdayhours(1)", 0},
        {"weekdayhours(3.9)", 7.5},
        {"weekdayhours(null())", NilD},
        {"datehours(makedate(2, 3, 2026))", 4},
        {"datehours(makedate(3, 3, 2026))", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        ASSERT_EQ(SetFormula(db.get(), 1, f, c.formula), 0);
        const Double got = Number(db.get(), 1, f, 1);
        if (c.value == NilD)
            EXPECT_TRUE(IS_NilD(got));
        else
            EXPECT_EQ(got, c.value);
    }
    cDBFldCalc* calc = FormulaFld(db.get(), 1, f)->CalculationFld_Calc();
    for (const char* bad : {"weekdayhours(8)", "weekdayhours(0)"}) {
        SCOPED_TRACE(bad);
        // A weekday outside 1 to 7 is no build error. It shows when a record is evaluated, as a
        // failed call and an expression error.
        ASSERT_EQ(SetFormula(db.get(), 1, f, bad), 0);
        cCalcAtom atom(false);
        EXPECT_FALSE(calc->DBFldCalc_Evaluate(1, &atom));
        EXPECT_EQ(calc->Calculation_Has_Errors(), CalcErr_ExpErr);
    }
    // Without a project calendar, or without the engine's hours, the hours are empty.
    db->mCal = nullptr;
    // The formula is set again after each change because SetFormula recomputes the column; the old
    // value would otherwise remain.
    ASSERT_EQ(SetFormula(db.get(), 1, f, "workhours()"), 0);
    EXPECT_TRUE(IS_NilD(Number(db.get(), 1, f, 1)));
    db->mCal = reinterpret_cast<cWrkCal*>(&calendar);
    FormulaWrkCalHost_Set(nullptr);
    ASSERT_EQ(SetFormula(db.get(), 1, f, "datehours(makedate(2, 3, 2026))"), 0);
    EXPECT_TRUE(IS_NilD(Number(db.get(), 1, f, 1)));
}
