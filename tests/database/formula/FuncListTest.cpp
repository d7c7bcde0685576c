/*
 * Checks the list of formula functions a calculation builds, its subsets by key, sorting by name,
 * and the pattern text shown for a function. Lists are filled by cCalculation or line by line with
 * Append, then read back through Indexes as a plain vector. Expected names and patterns are the
 * English texts cached before the run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FormulaTestSupport.h"
#include "database/formula/cCalculation.h"
#include "database/formula/cFuncListVLT.h"

using formulatest::Utf8;

namespace {
// Lines are numbered from 1, so the loop includes mNumLines itself.
std::vector<Int> Indexes(const cFuncListVLT& l) {
    std::vector<Int> out;
    for (Long i = 1; i <= l.mNumLines; ++i) out.push_back(l.FuncListVLT_Line(i).index);
    return out;
}
}  // namespace

TEST(FuncList, BuiltInListAndSubsets) {
    cCalculation calc;
    cFuncListVLT list;
    calc.Calculation_Build_FuncList(&list);
    ASSERT_EQ(list.mNumLines, kCalcNumFunctions);
    EXPECT_EQ(list.mSizeLine, 14);
    const std::vector<Int> all = Indexes(list);
    EXPECT_EQ(std::vector<Int>(all.begin(), all.begin() + 8), (std::vector<Int>{1, 2, 5, 3, 62, 4, 6, 7}));
    EXPECT_EQ(all.back(), 71);
    const rFuncListTL first = list.FuncListVLT_Line(1);
    EXPECT_EQ(first.key, 3);
    EXPECT_EQ(first.nameSource, kFuncListSource_XML);
    EXPECT_EQ(first.nameList, 522);
    EXPECT_EQ(first.helpSource, kFuncListSource_XML);
    EXPECT_EQ(first.helpList, 522);
    EXPECT_EQ(first.selection, FuncSel_AllArgs);

    // A subset is a new list the caller must delete. It keeps the order of the full list: function
    // 5, third there, is not under key 3 and drops out.
    std::unique_ptr<cFuncListVLT> stats(list.FuncListVLT_Create_Subset(3));
    EXPECT_EQ(Indexes(*stats), (std::vector<Int>{1, 2, 3, 62, 4}));
    stats->FuncListVLT_Sort_By_Name();
    // AveDev, Average, Max, Min, StdDev.
    EXPECT_EQ(Indexes(*stats), (std::vector<Int>{4, 3, 2, 1, 62}));
    // A key without functions gives an empty list, not a null pointer.
    std::unique_ptr<cFuncListVLT> none(list.FuncListVLT_Create_Subset(9));
    EXPECT_EQ(none->mNumLines, 0);

    cStr name;
    EXPECT_TRUE(calc.Calculation_FuncCatName_From_Cat(5, &name));
    EXPECT_EQ(Utf8(name), "Date and Time");
}

TEST(FuncList, SortKeepsEqualNamesInOrderAndDropsKeyZero) {
    cFuncListVLT list;
    list.FuncListVLT_Append({2, kFuncListSource_XML, 522, kFuncListSource_XML, 522, 7, 1});
    list.FuncListVLT_Append({0, kFuncListSource_XML, 522, kFuncListSource_XML, 522, 1, 2});
    list.FuncListVLT_Append({2, kFuncListSource_XML, 522, kFuncListSource_XML, 522, 6, 2});
    list.FuncListVLT_Append({2, kFuncListSource_XML, 522, kFuncListSource_XML, 522, 7, 2});
    // Sorting also removes the line with key 0, so four lines become three. The selections 1 and 2
    // of the two lines for function 7 show that the one appended first stays first.
    list.FuncListVLT_Sort_By_Name();
    ASSERT_EQ(list.mNumLines, 3);
    EXPECT_EQ(Indexes(list), (std::vector<Int>{6, 7, 7}));
    EXPECT_EQ(list.FuncListVLT_Line(2).selection, 1);
    EXPECT_EQ(list.FuncListVLT_Line(3).selection, 2);
}

TEST(FuncList, PatternsAndTheirSelections) {
    cFuncListVLT list;
    const Int ids[] = {1, 5, 69, 53};
    const Int kinds[] = {FuncSel_AllArgs, FuncSel_FirstArg, FuncSel_AllArgs, FuncSel_None};
    for (int i = 0; i < 4; ++i)
        list.FuncListVLT_Append({1, kFuncListSource_XML, 522, kFuncListSource_XML, 522, ids[i], kinds[i]});
    // Positions count from 0. "Min(" takes 4 characters, so selecting all arguments starts at 4
    // and covers 19; the first argument of If is the 9 characters of "condition". An empty
    // argument list still gives a caret position with length 0.
    struct Case {
        Long line;
        const char* text;
        bool has;
        Long start, length;
    } cases[] = {
        {1, "Min(value1, value2, ...)", true, 4, 19},
        {2, "If(condition, then value, else value)", true, 3, 9},
        {3, "WorkHours()", true, 10, 0},
        {4, "Null()", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        cStr text;
        // The outputs start with values no row expects, so one left unwritten fails the
        // comparison.
        bool has = !c.has;
        Long start = -1, length = -1;
        EXPECT_EQ(list.FuncListVLT_Get_FuncStr(c.line, &text, &has, &start, &length), 1);
        EXPECT_EQ(Utf8(text), c.text);
        EXPECT_EQ(has, c.has);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(length, c.length);
    }
    cStr help;
    list.FuncListVLT_Get_FuncHelpStr(4, &help);
    EXPECT_EQ(Utf8(help), "The empty number.");
}
