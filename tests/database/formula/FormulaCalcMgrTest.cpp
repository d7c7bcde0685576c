/*
 * Checks the manager that knows which formula fields depend on which fields and recomputes them in
 * a workable order. Tests create fields in file 1, set formulas, and then look at the update list
 * of a field, which names the dependent formulas, direct and indirect, with each one after those
 * it reads. SetFormula returns 0 on success and a negative code when a reference cannot be bound.
 * The tests also cover cycles, removed, changed and renamed fields, and replacing a column, each
 * of which has to leave lists and shown values in agreement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FormulaDBSupport.h"
#include "core/log/W_Bug.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/field/cFld.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"

using namespace formulatest;

namespace {

using Pairs = std::vector<std::pair<UInt, UInt>>;

// The database is released through DISP_Obj and not with delete, so the smart pointer needs its
// own deleter.
struct DBDeleter {
    void operator()(cDB* db) const { DISP_Obj(db); }
};
using DBPtr = std::unique_ptr<cFormulaDB, DBDeleter>;

// Field A (a number) and two formula fields C and D, in that order.
struct rChain {
    DBPtr db;
    // Field ids in file 1; 0 means not created yet.
    UInt a = 0, c = 0, d = 0;
};

// C and D start without a formula, and each test links them as it needs.
rChain NewChain(UInt records) {
    rChain k;
    k.db.reset(NewFormulaDB(records));
    k.a = AddFld(k.db.get(), 1, 0, FldTyp_Dbl, "A")->Fld_ID();
    k.c = AddFormulaFld(k.db.get(), 1, "C");
    k.d = AddFormulaFld(k.db.get(), 1, "D");
    return k;
}

}  // namespace

TEST(FormulaCalcMgr, UpdateListOfAIsCThenDWhateverTheEntryOrder) {
    for (bool dFirst : {false, true}) {
        SCOPED_TRACE(dFirst ? "D entered first" : "C entered first");
        rChain k = NewChain(3);
        cDB* db = k.db.get();
        // Record r holds the value r, so a record that was not recomputed can be told from one
        // that was.
        for (UInt r = 1; r <= 3; ++r) db->DB_Set_Double(1, k.a, r, r);
        if (dFirst) {
            // The constant lets D be bound to C before C refers to A. The order in which the
            // formulas are entered is then the reverse of the order in which they must be
            // computed.
            ASSERT_EQ(SetFormula(db, 1, k.c, "0"), 0);
            ASSERT_EQ(SetFormula(db, 1, k.d, "[C] + 1"), 0);
            ASSERT_EQ(SetFormula(db, 1, k.c, "[A] * 2"), 0);
        } else {
            ASSERT_EQ(SetFormula(db, 1, k.c, "[A] * 2"), 0);
            ASSERT_EQ(SetFormula(db, 1, k.d, "[C] + 1"), 0);
        }
        // C has to come before D, because D reads the new value of C. D is listed although its
        // text never mentions A.
        EXPECT_EQ(UpdateList(db, 1, k.a), (Pairs{{1, k.c}, {1, k.d}}));
        EXPECT_EQ(UpdateList(db, 1, k.c), (Pairs{{1, k.d}}));
        EXPECT_TRUE(UpdateList(db, 1, k.d).empty());

        // A change of A recomputes C before D.
        db->DB_Set_Double(1, k.a, 2, 5);
        EXPECT_TRUE(db->DB_CalcMgr()->DBCalcMgr_Recalc_All_For_Fld(1, k.a, false));
        // Only A of record 2 changed: C becomes 5 * 2 = 10 and D 11, while record 3 keeps 3 * 2 +
        // 1 = 7.
        EXPECT_EQ(Number(db, 1, k.c, 2), 10);
        EXPECT_EQ(Number(db, 1, k.d, 2), 11);
        EXPECT_EQ(Number(db, 1, k.d, 3), 7);
        // No formula reads D, so there is no dependent to recompute and the call returns false.
        EXPECT_FALSE(db->DB_CalcMgr()->DBCalcMgr_Recalc_All_For_Fld(1, k.d, true));
    }
}

TEST(FormulaCalcMgr, ReferencesThatCannotBeBound) {
    DBPtr db(NewFormulaDB(1));
    const UInt x = AddFormulaFld(db.get(), 1, "X");
    // An unknown name gives -10; a formula that would depend on itself gives -1.
    EXPECT_EQ(SetFormula(db.get(), 1, x, "[A] + 1"), -10);
    const UInt a = AddFormulaFld(db.get(), 1, "A");
    EXPECT_EQ(SetFormula(db.get(), 1, a, "[A] + 1"), -1);
    // The same text binds once a field A exists, even though A's own formula was refused just
    // before.
    EXPECT_EQ(SetFormula(db.get(), 1, x, "[A] + 1"), 0);
    // Names compare with their case.
    EXPECT_EQ(SetFormula(db.get(), 1, x, "[a] + 1"), -10);
    Long s = 0, e = 0;
    EXPECT_TRUE(FormulaFld(db.get(), 1, x)->CalculationFld_Calc()->Calculation_Has_ErrPos(&s, &e));
    EXPECT_EQ(s, 0);
    // The range covers the whole reference with its brackets, the three characters "[a]".
    EXPECT_EQ(e, 3);

    // D uses C: C may then not use D.
    rChain k = NewChain(1);
    ASSERT_EQ(SetFormula(k.db.get(), 1, k.d, "[C]"), 0);
    // C would read D, which already reads C, so the check has to follow references through other
    // formulas and not just look for the field's own name.
    EXPECT_EQ(SetFormula(k.db.get(), 1, k.c, "[D] + 1"), -1);
}

TEST(FormulaCalcMgr, PseudoFieldsOfFunctions) {
    DBPtr db(NewFormulaDB(2));
    // With no formula that depends on the current moment, there is nothing to recompute and the
    // call returns false.
    EXPECT_FALSE(db->DB_CalcMgr()->DBCalcMgr_Recalc_For_Mod_DBMoment());
    const UInt t = AddFormulaFld(db.get(), 1, "T");
    const UInt w = AddFormulaFld(db.get(), 1, "W");
    const UInt h = AddFormulaFld(db.get(), 1, "H");
    ASSERT_EQ(SetFormula(db.get(), 1, t, "today()"), 0);
    ASSERT_EQ(SetFormula(db.get(), 1, w, "weekday([T]) + duration([T], [T])"), 0);
    ASSERT_EQ(SetFormula(db.get(), 1, h, "workhours()"), 0);
    // Functions whose results depend on outside settings are tracked as if they read a field of
    // file 0. W calls neither today() nor anything like it, but reads T, so a new moment reaches
    // it through T and it comes second.
    EXPECT_EQ(UpdateList(db.get(), 0, kPseudoFld_Moment), (Pairs{{1, t}, {1, w}}));
    EXPECT_EQ(UpdateList(db.get(), 0, kPseudoFld_WeekStart), (Pairs{{1, w}}));
    EXPECT_EQ(UpdateList(db.get(), 0, kPseudoFld_Duration), (Pairs{{1, w}}));
    EXPECT_EQ(UpdateList(db.get(), 0, kPseudoFld_WorkHours), (Pairs{{1, h}}));
    EXPECT_EQ(Number(db.get(), 1, t, 1), 16000);

    // Changing the moment recomputes nothing by itself; the manager has to be called, and it then
    // updates every record, here checked on the second.
    db->mMoment = rMoment(16005, 0);
    EXPECT_TRUE(db->DB_CalcMgr()->DBCalcMgr_Recalc_For_Mod_DBMoment());
    EXPECT_EQ(Number(db.get(), 1, t, 2), 16005);
}

TEST(FormulaCalcMgr, CycleFromADocumentIsMarkedInvalid) {
    rChain k = NewChain(2);
    cDB* db = k.db.get();
    const UInt e = AddFormulaFld(db, 1, "E");
    // A cycle that the binding check cannot see: both tokenized before any table rebuild,
    // as a document written elsewhere could hold them.
    for (auto [field, text] : {std::pair{k.c, "[D] + 1"}, std::pair{k.d, "[C] + 1"}}) {
        // The formulas are compiled directly on the field's calculation, because SetFormula would
        // refuse the second one with -1.
        cDBFldCalc* calc = FormulaFld(db, 1, field)->CalculationFld_Calc();
        const cStr s = Text(text);
        calc->Calculation_Set_Str(&s);
        ASSERT_EQ(calc->Calculation_Build_TokenTbl(), 0);
        calc->Calculation_Eval_DataType();
    }
    // The capture must exist before the next line: setting E's formula rebuilds the dependency
    // table, and that is when the cycle is found and logged.
    cBugCapture log;
    ASSERT_EQ(SetFormula(db, 1, e, "[A] + 1"), 0);
    EXPECT_TRUE(log.contains("_Build_DependencyTbl - aErr = 1"));
    for (UInt f : {k.c, k.d}) {
        SCOPED_TRACE(f);
        EXPECT_TRUE(FormulaFld(db, 1, f)->CalculationFld_Calc()->Calculation_Invalid());
        EXPECT_EQ(Shown(db, 1, f, 1), "---");
        // Fields in a cycle get no update list, since no order could satisfy both of them.
        EXPECT_TRUE(UpdateList(db, 1, f).empty());
    }
    // The formulas after the cycle still get their entries.
    EXPECT_EQ(UpdateList(db, 1, k.a), (Pairs{{1, e}}));
    db->DB_Set_Double(1, k.a, 1, 4);
    EXPECT_TRUE(db->DB_CalcMgr()->DBCalcMgr_Recalc_All_For_Fld(1, k.a, false));
    EXPECT_EQ(Number(db, 1, e, 1), 5);
}

TEST(FormulaCalcMgr, RemovingOrChangingAFieldMarksItsFormulasInvalid) {
    for (bool removed : {true, false}) {
        SCOPED_TRACE(removed ? "removed" : "changed");
        rChain k = NewChain(2);
        cDB* db = k.db.get();
        db->DB_Set_Double(1, k.a, 1, 2);
        ASSERT_EQ(SetFormula(db, 1, k.c, "[A] + 1"), 0);
        ASSERT_EQ(SetFormula(db, 1, k.d, "[C] + 1"), 0);
        // A is 2, so C is 3 and D is 4. A correct value here shows that the dashes below come from
        // the change to A.
        EXPECT_EQ(Shown(db, 1, k.d, 1), "4.00");
        if (removed)
            db->DB_Disp_Fld(1, k.a, true, 0);
        else
            db->DB_VDate_For_Mod_Field(1, k.a, FldTyp_Dbl, true, false, 0);
        // D never names A, yet it is marked too, because the formula it reads has lost its input.
        // Both records show dashes and the number behind them is empty.
        for (UInt f : {k.c, k.d}) {
            for (UInt r : {1, 2}) EXPECT_EQ(Shown(db, 1, f, r), "---");
            EXPECT_TRUE(IS_NilD(Number(db, 1, f, 1)));
        }
    }
}

TEST(FormulaCalcMgr, RenamingRewritesEveryReference) {
    rChain k = NewChain(1);
    cDB* db = k.db.get();
    db->DB_Set_Double(1, k.a, 1, 2);
    const UInt other = AddFormulaFld(db, 1, "Other");
    // Only real references may be renamed: the "[A]" inside the string and the one in the braces
    // comment have to stay.
    ASSERT_EQ(SetFormula(db, 1, k.c, "[A] + [A] * 2 + length(\"[A]\") {[A]}"), 0);
    ASSERT_EQ(SetFormula(db, 1, k.d, "[C]"), 0);
    ASSERT_EQ(SetFormula(db, 1, other, "\"[A]\""), 0);
    cStr oldName("A"), newName("Alpha");
    cFld* a = db->DB_Fld(1, k.a);
    // Before the field has its new name nothing changes.
    db->DB_CalcMgr()->DBCalcMgr_Change_Field_Name(1, k.a, &oldName);
    // The manager is given the old name and takes the new one from the field, so the field must be
    // renamed first; the same call before this line leaves the formulas alone.
    a->Fld_Set_Name(&newName);
    db->DB_CalcMgr()->DBCalcMgr_Change_Field_Name(1, k.a, &oldName);
    cStr text;
    FormulaFld(db, 1, k.c)->CalculationFld_Calc()->Calculation_Cpy_Str(&text);
    EXPECT_EQ(Utf8(text), "[Alpha] + [Alpha] * 2 + length(\"[A]\") {[A]}");
    FormulaFld(db, 1, other)->CalculationFld_Calc()->Calculation_Cpy_Str(&text);
    EXPECT_EQ(Utf8(text), "\"[A]\"");
    // The rewritten text compiles again to the same value.
    cDBFldCalc* calc = FormulaFld(db, 1, k.c)->CalculationFld_Calc();
    // Compiling binds references by name, so this succeeds only if the rewritten text uses the new
    // name.
    EXPECT_EQ(calc->Calculation_Build_TokenTbl(), 0);
    FormulaFld(db, 1, k.c)->CalculationFld_Evaluate_All_Records();
    // With A = 2 the sum is 2 + 2 * 2 + 3 = 9; the 3 is the length of the untouched string.
    EXPECT_EQ(Number(db, 1, k.c, 1), 9);
}

TEST(FormulaCalcMgr, DialogStepsReplaceTheColumn) {
    rChain k = NewChain(2);
    cDB* db = k.db.get();
    db->DB_Set_Double(1, k.a, 1, 2);
    ASSERT_EQ(SetFormula(db, 1, k.c, "[A] + 1"), 0);
    ASSERT_EQ(SetFormula(db, 1, k.d, "[C] * 10"), 0);
    // The column-format dialog edits a copy of the column, checks it and puts it in its place.
    auto* edited = dynamic_cast<cCalculationFld*>(db->DB_Create_Buffer_Fld(db->DB_Fld(1, k.c), 1, k.c, 0));
    ASSERT_NE(edited, nullptr);
    // The copy takes the file and field id of the column that it stands in for.
    edited->Fld_Set_File_FldID(db->DB_File(1), k.c);
    cDBFldCalc* calc = edited->CalculationFld_Calc();
    const cStr text = Text("[A] * 3");
    calc->Calculation_Set_Str(&text);
    ASSERT_EQ(calc->Calculation_Build_TokenTbl(), 0);
    ASSERT_TRUE(calc->Calculation_Eval_DataType());
    calc->Calculation_Set_Invalid(false);
    // The display follows the result type, so this comes after Calculation_Eval_DataType has
    // worked that type out.
    edited->CalculationFld_VDate_FldDisp_For_DataType();
    db->DB_Replace_Fld(edited, 1, k.c, nullptr);
    // The replaced column has a new formula, so the update lists are rebuilt before anything is
    // recomputed.
    db->DB_CalcMgr()->DBCalcMgr_VDate_ModUpadteTbl(1);
    // The database now holds the edited object itself and not a copy of it, which is why the test
    // does not dispose of it.
    EXPECT_EQ(db->DB_Fld(1, k.c), edited);
    EXPECT_EQ(Utf8(edited->Fld_Name()), "C");
    // With true as the last argument the field itself is recomputed as well as its dependents: C
    // becomes 2 * 3 = 6 and D then 60.
    EXPECT_TRUE(db->DB_CalcMgr()->DBCalcMgr_Recalc_All_For_Fld(1, k.c, true));
    EXPECT_EQ(Number(db, 1, k.c, 1), 6);
    EXPECT_EQ(Number(db, 1, k.d, 1), 60);
    EXPECT_EQ(UpdateList(db, 1, k.a), (Pairs{{1, k.c}, {1, k.d}}));
    // A copy may not use the formulas that depend on the column either.
    auto* again = dynamic_cast<cCalculationFld*>(db->DB_Create_Buffer_Fld(db->DB_Fld(1, k.c), 1, k.c, 0));
    again->Fld_Set_File_FldID(db->DB_File(1), k.c);
    const cStr cyclic = Text("[D]");
    again->CalculationFld_Calc()->Calculation_Set_Str(&cyclic);
    // D reads the column that this copy belongs to, so using D would close a cycle even though the
    // copy is not in the database.
    EXPECT_EQ(again->CalculationFld_Calc()->Calculation_Build_TokenTbl(), -1);
    // This copy never replaced a column, so the test still has to dispose of it.
    DISP_Obj(again);
}
