/*
 * Runs formula texts through Eval and compares the type and value, text or error code with tables
 * of expected results. Numbers, dates, times and booleans share one table form and go through
 * ExpectValues; texts and errors have their own loops. Apart from the clock tests, formulas run on
 * a new base calculation without a database. Expected dates and names come from cDateTime, so they
 * follow its day numbers and wording. The tables also fix how empty values, fractions and
 * out-of-range arguments are treated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FormulaTestSupport.h"
#include "core/date/cDateTime.h"
#include "database/db/rValue.h"
#include "database/formula/cCalcAtom.h"
#include "database/formula/cCalculation.h"

using formulatest::Eval;
using formulatest::rEval;
using formulatest::Utf8;

namespace {

// Serves as a marker in the tables whatever the result type is. ExpectValues finds it with ==, so
// it has to be a value that equals itself, which a NaN would not.
constexpr Double kEmpty = NilD;

// The empty value differs by type, although rEval carries every value as a Double: dates use NilL,
// booleans and times NilI. A type not listed here, such as text, counts as not empty, so a row
// expecting an empty value of that type fails.
bool IsEmptyOf(Int type, Double v) {
    switch (type) {
    case DTyp_Double:
        return IS_NilD(v);
    case DTyp_Date:
        return v == Double(NilL);
    case DTyp_Bool:
    case DTyp_Time:
        return v == Double(NilI);
    default:
        return false;
    }
}

struct rValueCase {
    const char* formula;
    Int type;
    Double value;  // kEmpty: the type's empty value
};

template <size_t N>
void ExpectValues(const rValueCase (&cases)[N]) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const rEval e = Eval(c.formula);
        // A fatal failure returns from this helper, not from the test: the remaining rows are
        // skipped, but the calling test goes on after the call.
        ASSERT_TRUE(e.ok) << e.err;
        EXPECT_EQ(e.type, c.type);
        // The empty value is looked up by the type the formula really gave, which the line above
        // has already compared with the expected one.
        if (c.value == kEmpty)
            EXPECT_TRUE(IsEmptyOf(e.type, e.value)) << e.value;
        else
            EXPECT_NEAR(e.value, c.value, 1e-9);
    }
}

// Gives the name cDateTime itself produces for the month or weekday of a day number, so the
// expected text is not tied to one wording.
std::string DateName(Long day, bool month, Int form) {
    cStr s;
    Int m = 0;
    cDateTime::DateTime_Date_From_DayNum(day, &m, nullptr, nullptr);
    if (month)
        cDateTime::DateTime_MonthName_From_MonthNum(m, form, &s);
    else
        cDateTime::DateTime_DayName_From_DayNum(day, form, &s);
    return Utf8(s);
}

}  // namespace

// Empty arguments are skipped by min and average, but spread through mod, abs and pv. Fractions
// are rounded where a whole number is needed: factorial(4.6) is 5! = 120, and 170.5 becomes 171,
// whose factorial is too large for a Double, so the result is empty. quotient refuses a fraction
// instead.
TEST(FormulaFunctions, NumberResults) {
    // Quotient cuts toward zero and mod takes the sign of the dividend: -3 * 2 + -1 = -7. The flag
    // of even and odd means up or down on the number line, not away from zero, so odd(-4, false)
    // is -5. find ignores case and gives a position from 1, or 0 when nothing is found; "lo"
    // begins at 4 in "Hello", so a search from 5 misses it.
    const rValueCase cases[] = {
        {"min(3, null())", DTyp_Double, 3},
        {"min(null(), 3)", DTyp_Double, 3},
        {"max(null(), null())", DTyp_Double, kEmpty},
        {"max(1, 5, 2)", DTyp_Double, 5},
        {"average(4, null())", DTyp_Double, 4},
        {"average(null(), 4)", DTyp_Double, 4},
        {"average(null(), null())", DTyp_Double, kEmpty},
        {"avedev(1, 3)", DTyp_Double, 1},
        {"stddev(5, null())", DTyp_Double, kEmpty},
        {"stddev(3, 3)", DTyp_Double, 0},
        {"factorial(5)", DTyp_Double, 120},
        {"factorial(4.6)", DTyp_Double, 120},
        {"factorial(170.5)", DTyp_Double, kEmpty},
        {"factorial(-3)", DTyp_Double, 1},
        {"quotient(7, 2)", DTyp_Double, 3},
        {"mod(7, 2)", DTyp_Double, 1},
        {"quotient(-7, 2)", DTyp_Double, -3},
        {"mod(-7, 2)", DTyp_Double, -1},
        {"quotient(7.5, 2)", DTyp_Double, kEmpty},
        {"quotient(7, 0)", DTyp_Double, kEmpty},
        {"mod(null(), 2)", DTyp_Double, kEmpty},
        {"payment(0, 10, 1000, 0, false)", DTyp_Double, -100},
        {"pv(0, 10, 100, 0, false)", DTyp_Double, -1000},
        {"fv(0.1, 2, -100, 0, false)", DTyp_Double, 210},
        {"payment(0, 0, 1000, 0, false)", DTyp_Double, kEmpty},
        {"pv(0.1, 2, 100, null(), true)", DTyp_Double, kEmpty},
        {"abs(-2)", DTyp_Double, 2},
        {"abs(null())", DTyp_Double, kEmpty},
        {"round(2.5)", DTyp_Double, 3},
        {"round(-2.5)", DTyp_Double, -3},
        {"trunc(-2.7)", DTyp_Double, -2},
        {"even(3, true)", DTyp_Double, 4},
        {"even(3, false)", DTyp_Double, 2},
        {"even(4, true)", DTyp_Double, 4},
        {"odd(4, true)", DTyp_Double, 5},
        {"odd(-4, false)", DTyp_Double, -5},
        {"power(2, 10)", DTyp_Double, 1024},
        {"power(-8, 0.5)", DTyp_Double, kEmpty},
        {"sqrt(-1)", DTyp_Double, kEmpty},
        {"ln(0)", DTyp_Double, kEmpty},
        {"log(1000)", DTyp_Double, 3},
        {"exp(0) + sin(0) + cos(0) + tan(0)", DTyp_Double, 2},
        {"length(\"abc\")", DTyp_Double, 3},
        {"wordcount(\"one two  three\")", DTyp_Double, 3},
        {"wordcount(\"one\ntwo three\")", DTyp_Double, 3},
        {"wordcount(\"\")", DTyp_Double, 0},
        {"find(\"Hello\", \"L\", 1)", DTyp_Double, 3},
        {"find(\"Hello\", \"l\", 4)", DTyp_Double, 4},
        {"find(\"Hello\", \"x\", 1)", DTyp_Double, 0},
        {"find(\"Hello\", \"lo\", 5)", DTyp_Double, 0},
        // A start position below 1 counts as 1.
        {"find(\"Hello\", \"h\", 0)", DTyp_Double, 1},
        {"find(\"Hello\", \"h\", -5)", DTyp_Double, 1},
        {"find(\"Hello\", \"\", 1)", DTyp_Double, kEmpty},
        {"numbervalue(\"12.5\")", DTyp_Double, 12.5},
        {"numbervalue(\"x\")", DTyp_Double, kEmpty},
        {"numbervalue(\"\")", DTyp_Double, kEmpty},
        {"null()", DTyp_Double, kEmpty},
        {"year(makedate(1, 6, 2026), 1)", DTyp_Double, 26},
        {"year(makedate(1, 6, 2026))", DTyp_Double, 2026},
        {"month(makedate(9, 6, 2026))", DTyp_Double, 6},
        {"day(makedate(9, 6, 2026))", DTyp_Double, 9},
        {"month(makedate(31, 2, 2026))", DTyp_Double, kEmpty},
        {"makedate(2, 1, 2020) - makedate(1, 1, 2020)", DTyp_Double, 1},
    };
    ExpectValues(cases);
    // This is the sample deviation. The mean is 5 and the squared differences add up to 32, so the
    // result is sqrt(32 / 7) = 2.138; dividing by 8 would give exactly 2.
    const rEval sd = Eval("stddev(2, 4, 4, 4, 5, 5, 7, 9)");
    EXPECT_NEAR(sd.value, 2.138, 0.0005);
}

// Times are minutes after midnight: 9:30 is 9 * 60 + 30 = 570, and a false third argument means
// afternoon, 570 + 720 = 1290. Twelve o'clock is 0 in the morning and 720 otherwise. 24:00 is
// accepted as 1440, but 24:30 is empty. Adding a number to a time adds minutes and keeps the type.
TEST(FormulaFunctions, BoolDateAndTimeResults) {
    // cDateTime takes month, day, year, while makedate takes day, month, year; both name 1 June
    // 2026 here.
    const Long day2026 = cDateTime::DateTime_DayNum_From_Date(6, 1, 2026);
    const rValueCase cases[] = {
        {"iseven(4)", DTyp_Bool, 1},
        {"isodd(4)", DTyp_Bool, 0},
        {"iseven(null())", DTyp_Bool, 0},
        {"isinteger(2)", DTyp_Bool, 1},
        {"isinteger(2.5)", DTyp_Bool, 0},
        {"isinteger(null())", DTyp_Bool, 0},
        {"contains(\"Hello\", \"LL\", 1)", DTyp_Bool, 1},
        {"contains(\"Hello\", null() + \"\", 1)", DTyp_Bool, kEmpty},
        {"isnumber(\"x\")", DTyp_Bool, 0},
        {"isnumber(\"\")", DTyp_Bool, 1},
        {"isnull(null())", DTyp_Bool, 1},
        {"isnull(\"\")", DTyp_Bool, 1},
        {"isnull(\"a\")", DTyp_Bool, 0},
        {"if(1 > 2, true, false)", DTyp_Bool, 0},
        {"makedate(31, 12, 99)", DTyp_Date, Double(cDateTime::DateTime_DayNum_From_Date(12, 31, 1999))},
        {"makedate(1, 6, 2026)", DTyp_Date, Double(day2026)},
        // Make date validates: there is no 31 February.
        {"makedate(31, 2, 2021)", DTyp_Date, kEmpty},
        {"makedate(1, 13, 2021)", DTyp_Date, kEmpty},
        {"makedate(null(), 1, 2021)", DTyp_Date, kEmpty},
        {"min(makedate(2, 1, 2020), makedate(1, 1, 2020))", DTyp_Date,
         Double(cDateTime::DateTime_DayNum_From_Date(1, 1, 2020))},
        {"time(9, 30)", DTyp_Time, 570},
        {"time(9, 30, false)", DTyp_Time, 1290},
        {"time(12, 0, true)", DTyp_Time, 0},
        {"time(12, 0, false)", DTyp_Time, 720},
        {"time(24, 0)", DTyp_Time, 1440},
        {"time(25, 0)", DTyp_Time, kEmpty},
        {"time(13, 0, true)", DTyp_Time, kEmpty},
        {"time(9, 60)", DTyp_Time, kEmpty},
        {"time(-1, 0)", DTyp_Time, kEmpty},
        {"time(24, 30)", DTyp_Time, kEmpty},
        {"time(9, 30) + 30", DTyp_Time, 600},
    };
    ExpectValues(cases);
}

// Counts are rounded, so left with 2.5 takes three characters and leftwords with 0.5 takes one
// word. A start of 0 works as 1, and a count past the end stops at the end. Unlike find, max
// respects case: with case ignored, "ABC" would be the larger text because it is longer.
TEST(FormulaFunctions, TextResults) {
    const std::string x200(200, 'x'), y100(100, 'y');
    // Replacing 0 characters at position 1 inserts the 100 y's in front of the 200 x's. Of these
    // 300 characters, 255 remain: all the y's and 155 x's.
    const std::string longReplace = "replace(\"" + x200 + "\", 1, 0, \"" + y100 + "\")";
    const Long day = cDateTime::DateTime_DayNum_From_Date(6, 9, 2026);
    cStr dateText;
    cDateTime::DateTime_DateStr_From_DayNum(day, &dateText, 0, 3);
    struct Case {
        std::string formula;
        std::string text;
    } cases[] = {
        {"min(\"b\", \"A\")", "A"},
        {"max(\"ab\", \"ABC\")", "ab"},
        {"right(\"abcde\", 7)", "abcde"},
        {"right(\"abcde\", 2)", "de"},
        {"left(\"abcde\", 2.5)", "abc"},
        {"left(\"abc\", 0)", ""},
        {"left(\"\", 2)", ""},
        {"leftwords(\"a b c\", 2)", "a b"},
        {"leftwords(\"a b c\", 9)", "a b c"},
        {"leftwords(\"a b c\", 0.5)", "a"},
        {"rightwords(\"a b c\", 2)", "b c"},
        {"rightwords(\"a b c\", 9)", "a b c"},
        {"rightwords(\"a b c\", 0)", ""},
        {"mid(\"abcdef\", 2, 3)", "bcd"},
        {"mid(\"abcdef\", 0, 2)", "ab"},
        {"mid(\"abcdef\", 5, 9)", "ef"},
        {"midwords(\"a b c d\", 2, 2)", "b c"},
        {"midwords(\"a b c d\", 3, 9)", "c d"},
        {"midwords(\"a b\", 3, 1)", ""},
        {"lower(\"AbC\")", "abc"},
        {"upper(\"AbC\")", "ABC"},
        {"proper(\"hello big world\")", "Hello Big World"},
        {"trim(\"  a b  \")", "a b"},
        {"replace(\"abc\", 2, 1, \"XY\")", "aXYc"},
        {"replace(\"abc\", 3, 5, \"Z\")", "abZ"},
        {"replace(\"\", 1, 1, \"new\")", "new"},
        {"replace(\"abc\", 0, 1, \"Z\")", "Zbc"},
        // A result beyond 255 characters is cut, not dropped.
        {longReplace, (y100 + x200).substr(0, 255)},
        {"numbertext(1.5, 1, false, false, false, false)", "1.5"},
        {"numbertext(null())", ""},
        {"timetext(time(13, 5), false)", Utf8(*cDateTime::DateTime_TimeStr_From_MinNum(785, &dateText, 2))},
        {"if(1 < 2, \"yes\", \"no\")", "yes"},
        {"\"n = \" + 2", "n = 2.00"},
    };
    for (const auto& c : cases) {
        // Keeps the trace short for the long replace formula.
        SCOPED_TRACE(c.formula.substr(0, 60));
        const rEval e = Eval(c.formula.c_str());
        ASSERT_TRUE(e.ok) << e.err;
        EXPECT_EQ(e.type, DTyp_Text);
        EXPECT_EQ(e.text, c.text);
    }

    // The form numbers of the formula functions are not all those of cDateTime: datetext form 2
    // and monthname form 1 both match form 3 there, and monthname without a form matches 5, while
    // dayname form 2 stays 2.
    cStr expected;
    cDateTime::DateTime_DateStr_From_DayNum(day, &expected, 0, 3);
    EXPECT_EQ(Eval("datetext(makedate(9, 6, 2026), 2)").text, Utf8(expected));
    EXPECT_EQ(Eval("monthname(makedate(9, 6, 2026), 1)").text, DateName(day, true, 3));
    EXPECT_EQ(Eval("monthname(makedate(9, 6, 2026))").text, DateName(day, true, 5));
    EXPECT_EQ(Eval("dayname(makedate(9, 6, 2026), 2)").text, DateName(day, false, 2));
    EXPECT_EQ(Eval("weekday(makedate(9, 6, 2026))").value,
              Double(cDateTime::DateTime_WeekDay_From_DayNum(day)));
}

// The code tells which check failed. min accepts text as well as numbers, so mixing them is a
// mismatch between arguments, while average takes no text and reports an invalid type. A missing
// argument shows up as an unexpected token, and an extra one as a missing closing parenthesis.
TEST(FormulaFunctions, ArgumentErrors) {
    struct Case {
        const char* formula;
        Int err;
    } cases[] = {
        {"min(1, \"a\")", CalcErr_TypeMismatch},
        {"min(true, false)", CalcErr_InvalType},
        {"min(1)", CalcErr_UnexpectedTok},
        {"average(1, \"a\")", CalcErr_InvalType},
        {"if(1, 2, 3)", CalcErr_InvalType},
        {"if(true, 2, \"3\")", CalcErr_TypeMismatch},
        {"length(1)", CalcErr_InvalType},
        {"even(1, 1)", CalcErr_InvalType},
        {"month(makedate(1, 1, 2020), 1)", CalcErr_CloseParen},
        {"month(1)", CalcErr_InvalType},
        {"abs(1, 2)", CalcErr_CloseParen},
        {"datetext(1)", CalcErr_InvalType},
        {"numbertext(1, 2)", CalcErr_UnexpectedTok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const rEval e = Eval(c.formula);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.err, c.err);
    }
    // Only the empty number works without arguments in a formula without a database.
    cCalculation names;
    // Function names include their opening parenthesis, so adding ")" makes a complete call such
    // as "Null()". Looking each name up again must return the same id, which also proves that no
    // two functions share a name.
    for (Int id = 1; id <= kCalcNumFunctions; ++id) {
        cStr name;
        ASSERT_TRUE(names.Calculation_FuncName_From_Func(id, &name));
        EXPECT_EQ(names.Calculation_Function_From_Str(&name), id);
        const std::string f = Utf8(name) + ")";
        SCOPED_TRACE(f);
        EXPECT_EQ(Eval(f.c_str()).ok, id == 53);
    }
}

TEST(FormulaFunctions, UntakenBranchIsOnlyTyped) {
    // The untaken branch is evaluated for its type only, and its type still has to match.
    const rEval e = Eval("if(true, 1, quotient(1, 0) + 1)");
    ASSERT_TRUE(e.ok);
    // The quotient in the other branch is empty because of the division by 0, and that must not
    // reach the result.
    EXPECT_EQ(e.value, 1);
    EXPECT_FALSE(Eval("if(false, \"a\", 1)").ok);
}

namespace {
// A formula kind whose "now" is the system clock's, as the header and footer formulas have it.
class cClockCalc : public cCalculation {
public:
    // Sends the current date and time functions to the system clock. On the base calculation the
    // same calls fail without a database, as the loop over all functions in ArgumentErrors
    // expects.
    bool Calculation_Eval_Func_DBDateTime(cCalcAtom* atom, Int id) override {
        return Calculation_Eval_Func_CurDateTime(atom, id);
    }
};
}  // namespace

TEST(FormulaFunctions, CurrentMomentOfTheClock) {
    cClockCalc calc;
    const rEval today = Eval("today()", &calc);
    ASSERT_TRUE(today.ok);
    EXPECT_EQ(today.type, DTyp_Date);
    // The clock is read a second time here, so a tolerance of one day covers a run that passes
    // midnight between the two readings.
    EXPECT_NEAR(today.value, Double(cDateTime::DateTime_Cur_Moment().day), 1);
    const rEval now = Eval("now()", &calc);
    ASSERT_TRUE(now.ok);
    EXPECT_EQ(now.type, DTyp_Time);
    EXPECT_FALSE(Eval("today(1)", &calc).ok);
}
