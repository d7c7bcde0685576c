/*
 * Checks one typed value atom: its arithmetic, comparisons, negation, empty values and loading
 * from raw bytes. Small builders make the operands, and function wrappers let one table run the
 * binary operations through the same loop. An operation leaves its result, type included, in its
 * left operand and returns false when the two types do not go together, so the tests read the left
 * atom afterwards. An empty operand is made by storing NilD, NilL or NilI as the value, depending
 * on the type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "FormulaTestSupport.h"
#include "database/db/rValue.h"
#include "database/formula/cCalcAtom.h"

using formulatest::Text;
using formulatest::Utf8;

namespace {

// NilD as the value makes an empty number. The type is set before the value, as in Typed.
std::unique_ptr<cCalcAtom> Num(Double d, bool typeOnly = false) {
    auto a = std::make_unique<cCalcAtom>(typeOnly);
    a->CalcAtom_Set_DataType(DTyp_Double);
    a->CalcAtom_Set_Data(d);
    return a;
}

// The value comes in as a Double whatever the type is, so a date, a time and a bool are all built
// the same way; for an empty one the caller passes NilL or NilI.
std::unique_ptr<cCalcAtom> Typed(Int type, Double v) {
    auto a = std::make_unique<cCalcAtom>(false);
    a->CalcAtom_Set_DataType(type);
    a->CalcAtom_Set_Data(v);
    return a;
}

// No type is set here: the tests count on the string overload of CalcAtom_Set_Data to make the
// atom a text. The local string ends with this function while the atom lives on, so the atom must
// not depend on that pointer.
std::unique_ptr<cCalcAtom> Txt(const char* s) {
    auto a = std::make_unique<cCalcAtom>(false);
    const cStr t = Text(s);
    a->CalcAtom_Set_Data(&t);
    return a;
}

std::string Str(const cCalcAtom& a) {
    cStr s;
    a.CalcAtom_Get_Str(&s);
    return Utf8(s);
}

using Op = std::function<bool(cCalcAtom*, cCalcAtom*)>;
// The wrappers give the member calls one signature, so a table row can carry its operation as
// data.
const Op kAdd = [](cCalcAtom* l, cCalcAtom* r) { return l->CalcAtom_Add(r); };
const Op kSub = [](cCalcAtom* l, cCalcAtom* r) { return l->CalcAtom_Sub(r); };
const Op kDiv = [](cCalcAtom* l, cCalcAtom* r) { return l->CalcAtom_Div(r); };
const Op kEq = [](cCalcAtom* l, cCalcAtom* r) { return l->CalcAtom_Equal(r); };
const Op kGt = [](cCalcAtom* l, cCalcAtom* r) { return l->CalcAtom_GThan(r); };
const Op kLt = [](cCalcAtom* l, cCalcAtom* r) { return l->CalcAtom_LThan(r); };
const Op kOr = [](cCalcAtom* l, cCalcAtom* r) { return l->CalcAtom_Or(r); };

}  // namespace

TEST(CalcAtom, OperationsFollowTheTypeAndEmptyRules) {
    // Dates use the NilL empty value and times NilI. The bool row further down borrows emptyTime,
    // since an empty bool is NilI as well.
    const Double date = 16000, emptyDate = NilL, emptyTime = NilI;
    struct Case {
        const char* name;
        // The operands are owned by the row and cannot be copied, which is why the rows sit in a
        // plain array: a std::vector filled from a braced list would have to copy them.
        std::unique_ptr<cCalcAtom> left, right;
        Op op;
        bool fits;
        Int type;
        Double value;  // NilD: the result is the type's empty value
    };
    // An empty number counts as 0 beside a set value (empty + 5 is 5, empty / 4 is 0), but an
    // empty date or time makes the result empty. A date loses its fraction before adding: 2.5 +
    // 16000.7 gives 16002.5, and the left number turns into a date. Empty sorts below 0 for "less
    // than", yet "greater than" gives 0 as soon as either side is empty, so -1 > empty is false
    // too.
    Case cases[] = {
        {"empty number + 5", Num(NilD), Num(5), kAdd, true, DTyp_Double, 5},
        {"empty date + 5", Typed(DTyp_Date, emptyDate), Num(5), kAdd, true, DTyp_Date, NilD},
        {"5 + empty date", Num(5), Typed(DTyp_Date, emptyDate), kAdd, true, DTyp_Date, NilD},
        {"2.5 + date", Num(2.5), Typed(DTyp_Date, date + 0.7), kAdd, true, DTyp_Date, date + 2.5},
        {"date + empty number", Typed(DTyp_Date, date), Num(NilD), kAdd, true, DTyp_Date, date},
        {"time + 30", Typed(DTyp_Time, 600), Num(30), kAdd, true, DTyp_Time, 630},
        {"text + bool", Txt("a"), Typed(DTyp_Bool, 1), kAdd, false, DTyp_Text, 0},
        {"long + number", Typed(DTyp_Long, 1), Num(1), kAdd, false, DTyp_Long, 0},
        {"date - date", Typed(DTyp_Date, date), Typed(DTyp_Date, date - 10), kSub, true, DTyp_Double, 10},
        {"time 600 - time 540", Typed(DTyp_Time, 600), Typed(DTyp_Time, 540), kSub, true, DTyp_Double, 60},
        {"empty date - date", Typed(DTyp_Date, emptyDate), Typed(DTyp_Date, date), kSub, true, DTyp_Double,
         NilD},
        {"empty time - 5", Typed(DTyp_Time, emptyTime), Num(5), kSub, true, DTyp_Time, NilD},
        {"number - date", Num(1), Typed(DTyp_Date, date), kSub, false, DTyp_Double, 0},
        {"7 / 0", Num(7), Num(0), kDiv, true, DTyp_Double, NilD},
        {"empty / 4", Num(NilD), Num(4), kDiv, true, DTyp_Double, 0},
        {"empty = empty", Num(NilD), Num(NilD), kEq, true, DTyp_Bool, 1},
        {"empty = 0", Num(NilD), Num(0), kEq, true, DTyp_Bool, 0},
        {"empty < 0", Num(NilD), Num(0), kLt, true, DTyp_Bool, 1},
        {"empty < empty", Num(NilD), Num(NilD), kLt, true, DTyp_Bool, 0},
        {"empty > -1", Num(NilD), Num(-1), kGt, true, DTyp_Bool, 0},
        {"-1 > empty", Num(-1), Num(NilD), kGt, true, DTyp_Bool, 0},
        {"'abc' = 'ABC'", Txt("abc"), Txt("ABC"), kEq, true, DTyp_Bool, 1},
        {"'abd' > 'ABC'", Txt("abd"), Txt("ABC"), kGt, true, DTyp_Bool, 1},
        {"empty date < date", Typed(DTyp_Date, emptyDate), Typed(DTyp_Date, 1), kLt, true, DTyp_Bool, 1},
        {"bool > bool", Typed(DTyp_Bool, 1), Typed(DTyp_Bool, 0), kGt, false, DTyp_Bool, 1},
        {"number = text", Num(1), Txt("1"), kEq, false, DTyp_Double, 1},
        {"empty bool or false", Typed(DTyp_Bool, emptyTime), Typed(DTyp_Bool, 0), kOr, true, DTyp_Bool, 1},
        {"false or false", Typed(DTyp_Bool, 0), Typed(DTyp_Bool, 0), kOr, true, DTyp_Bool, 0},
        {"number or bool", Num(1), Typed(DTyp_Bool, 0), kOr, false, DTyp_Double, 1},
    };
    // The reference must not be const, because the operation changes the row's left atom.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A wrong return value ends the whole test, so the rows after it are not run.
        ASSERT_EQ(c.op(c.left.get(), c.right.get()), c.fits);
        // For a refused pair the type and value columns are not compared; they only fill the row.
        if (!c.fits) continue;
        EXPECT_EQ(c.left->CalcAtom_DataType(), c.type);
        // NilD in the table stands for "empty" in any type. An empty date holds NilL and not NilD,
        // so the check asks the atom instead of comparing numbers. The false argument leaves the
        // value as it is.
        if (c.value == NilD)
            EXPECT_TRUE(c.left->CalcAtom_IsEmpty(false));
        else
            EXPECT_DOUBLE_EQ(c.left->CalcAtom_Value(), c.value);
    }
}

// A number enters a text with two decimals, so 2 becomes "2.00", and a bool enters as "true".
TEST(CalcAtom, ConcatenationUsesTextForms) {
    auto a = Txt("a");
    auto two = Num(2);
    ASSERT_TRUE(a->CalcAtom_Add(two.get()));
    EXPECT_EQ(Str(*a), "a2.00");
    // With the bool on the left, the atom that takes the result has to change its own type to
    // text.
    auto t = Typed(DTyp_Bool, 1);
    auto b = Txt("a");
    ASSERT_TRUE(t->CalcAtom_Add(b.get()));
    EXPECT_EQ(t->CalcAtom_DataType(), DTyp_Text);
    EXPECT_EQ(Str(*t), "truea");
    auto c = Txt("x");
    // An empty number adds no characters, neither "0.00" nor a placeholder.
    auto empty = Num(NilD);
    ASSERT_TRUE(c->CalcAtom_Add(empty.get()));
    EXPECT_EQ(Str(*c), "x");
}

TEST(CalcAtom, NegationAndEmptiness) {
    // Negating an empty bool gives true. Since an empty bool also counts as true in an "or",
    // negation does not simply flip that reading.
    auto emptyBool = Typed(DTyp_Bool, NilI);
    ASSERT_TRUE(emptyBool->CalcAtom_Negate());
    EXPECT_EQ(emptyBool->CalcAtom_Value(), 1.0);
    auto emptyNum = Num(NilD);
    ASSERT_TRUE(emptyNum->CalcAtom_Negate());
    EXPECT_EQ(emptyNum->CalcAtom_Value(), 0.0);
    // -0.0 compares equal to 0.0, so the line above would pass for a negative zero; only the sign
    // bit tells them apart.
    EXPECT_FALSE(std::signbit(emptyNum->CalcAtom_Value()));
    auto text = Txt("a");
    EXPECT_FALSE(text->CalcAtom_Negate());

    // Longs, shorts and unsigned shorts are never empty; a reset clears an empty value to 0.
    for (Int type : {DTyp_Long, DTyp_Short, DTyp_UShort})
        EXPECT_FALSE(Typed(type, NilI)->CalcAtom_IsEmpty(false));
    // With true as the argument, CalcAtom_IsEmpty still reports the value as empty but also resets
    // it, so the next read gives 0.
    auto date = Typed(DTyp_Date, NilL);
    EXPECT_TRUE(date->CalcAtom_IsEmpty(true));
    EXPECT_EQ(date->CalcAtom_Value(), 0.0);
    auto t = Num(3);
    // Emptying takes a new type as well: the number 3 becomes an empty time.
    t->CalcAtom_Empty(DTyp_Time);
    EXPECT_EQ(t->CalcAtom_DataType(), DTyp_Time);
    EXPECT_TRUE(t->CalcAtom_IsEmpty(false));
}

TEST(CalcAtom, StoredValuesAndSizes) {
    cCalcAtom a(false);
    const Double d = 2.5;
    a.CalcAtom_Set_Data(DTyp_Double, reinterpret_cast<const char*>(&d), 8);
    EXPECT_EQ(a.CalcAtom_Value(), 2.5);
    EXPECT_EQ(a.CalcAtom_DataSize(), 8);
    // Missing or short bytes give the empty value; a bool without bytes reads as true.
    a.CalcAtom_Set_Data(DTyp_Double, reinterpret_cast<const char*>(&d), 4);
    EXPECT_TRUE(a.CalcAtom_IsEmpty(false));
    a.CalcAtom_Set_Data(DTyp_Bool, nullptr, 0);
    EXPECT_EQ(a.CalcAtom_Value(), 1.0);
    EXPECT_EQ(a.CalcAtom_DataSize(), 1);
    // 65000 lies above 32767, so reading these two bytes as a signed short would give -536.
    const UInt u = 65000;
    a.CalcAtom_Set_Data(DTyp_UShort, reinterpret_cast<const char*>(&u), 2);
    EXPECT_EQ(a.CalcAtom_Value(), 65000.0);
    // The length passed below is in bytes: two UTF-16 units make 4, without the terminator. The
    // expected string has three bytes because it is UTF-8, while CalcAtom_DataSize counts the
    // stored form.
    const char16_t text[] = u"h\u00e9";
    a.CalcAtom_Set_Data(DTyp_Text, reinterpret_cast<const char*>(text), 4);
    EXPECT_EQ(Str(a), "h\xc3\xa9");
    EXPECT_EQ(a.CalcAtom_DataSize(), 4);

    cCalcAtom copy(false);
    // The source changes type right after the copy, which shows that the duplicate keeps its text
    // independently.
    a.CalcAtom_Duplicate(&copy);
    a.CalcAtom_Set_DataType(DTyp_Double);
    EXPECT_EQ(Str(copy), "h\xc3\xa9");

    // An atom built with true describes its type in place of a value, and a short has no such
    // description, so its string is empty.
    cCalcAtom typeOnly(true);
    typeOnly.CalcAtom_Set_DataType(DTyp_Double);
    EXPECT_EQ(Str(typeOnly), "Type: DTyp_Double");
    typeOnly.CalcAtom_Set_DataType(DTyp_Short);
    EXPECT_EQ(Str(typeOnly), "");
}
