/*
 * Checks that formula fields survive being written and read, alone and inside a whole database.
 * Native streams come from Written, while the opposite byte order is covered by images that
 * FieldImage builds byte by byte; both go through ReadInto. The tests then compare values, tokens
 * and display settings, and evaluate again to show that a field read back still works inside a
 * database.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FormulaDBSupport.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalcAtom.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"

using namespace formulatest;

namespace {

struct FormulaStoredDBDeleter {
    void operator()(cDB* db) const { DISP_Obj(db); }
};

// An empty value becomes an empty vector, so two empty values compare equal and their data
// pointers are not touched.
std::vector<char> Bytes(const rValue& v) {
    return v.empty() ? std::vector<char>() : std::vector<char>(v.bytes(), v.bytes() + v.size);
}

// A big-endian byte image built by hand.
struct cBigEndian {
    std::vector<char> b;
    void i16(int v) {
        b.push_back(char((v >> 8) & 0xFF));
        b.push_back(char(v & 0xFF));
    }
    void i32(long v) {
        for (int k = 3; k >= 0; --k) b.push_back(char((v >> (8 * k)) & 0xFF));
    }
    void raw(std::initializer_list<int> bytes) {
        for (int c : bytes) b.push_back(char(c));
    }
};

// A formula field "D" (id 5) of result type `type` with two records, the first holding the
// given value bytes, whose formula is one reference to (file 1, field 2); display words 3, 2
// for a date, clock 2 for a time.
std::vector<char> FieldImage(Int type, std::initializer_list<int> value, bool invalid) {
    cBigEndian e;
    // ReadInto takes these six bytes off the stream before the field reads itself.
    e.i32(0), e.i16(121);                 // object header
    e.i32(5);                             // field version
    e.i16(1), e.i32(2), e.raw({0, 'D'});  // name
    e.i16(5), e.i32(0);                   // id, options
    e.raw({1, 0, 0, 0});                  // visible, custom, reserved, unique
    e.i32(0), e.i32(0);                   // no choice list, no default
    // The byte count is repeated in the block record and must match the bytes that follow, or
    // everything after them would be read from the wrong place.
    const long n = long(value.size());
    e.i32(0), e.i16(15);  // block store record
    e.i32(2), e.i32(12), e.i32(0), e.i32(n), e.i32(n);
    e.i32(n), e.raw(value);
    e.i16(3);              // formula field version
    e.i32(0), e.i16(126);  // formula record
    e.i16(3), e.i32(0);    // version, no text
    e.i16(1), e.i32(1), e.i32(1), e.i16(Tok_Field), e.i16(0);
    // The block that belongs to the token: file 1 and field 2 as two 16-bit numbers, read back by
    // the test as block[0] and block[1].
    e.i16(1), e.i32(1), e.i32(1), e.i16(1), e.i16(2);
    e.i16(type), e.raw({invalid ? 1 : 0});
    e.i16(2), e.i16(1), e.i16(5);  // database formula version, file, field
    // How many display words follow depends on the result type; other types have none.
    if (type == DTyp_Date) e.i16(3), e.i16(2);
    if (type == DTyp_Time) e.i16(2);
    return e.b;
}

}  // namespace

TEST(FormulaStored, FieldRoundTrip) {
    std::unique_ptr<cFormulaDB, FormulaStoredDBDeleter> db(NewFormulaDB(3));
    const UInt n = AddFld(db.get(), 1, 0, FldTyp_Dbl, "N")->Fld_ID();
    db->DB_Set_Double(1, n, 1, 1.25);
    db->DB_Set_Double(1, n, 3, -4);
    const UInt f = AddFormulaFld(db.get(), 1, "Total");
    // The three records cover both branches: 1.25 gives 2.5, while the empty record and -4 give an
    // empty result. The comment in the formula must come back with the text.
    ASSERT_EQ(SetFormula(db.get(), 1, f, "if([N] > 0, [N] * 2, null()) // doubled"), 0);
    cCalculationFld* fld = FormulaFld(db.get(), 1, f);
    rFldDisp disp = fld->Fld_Dflt_FldDisp();
    // A display that differs from the one SetFormula chose shows that the stored setting is read
    // and not derived from the type again.
    disp.Set_Word(4, 3);
    fld->Fld_Set_Dflt_FldDisp(disp);

    auto* back = new cCalculationFld;
    ASSERT_EQ(ReadInto(Written(fld), MachineType_Native, back), 0);
    cDBFldCalc* calc = back->CalculationFld_Calc();
    EXPECT_EQ(calc->DBFldCalc_Version(), 2);
    EXPECT_EQ(calc->DBFldCalc_FileID(), 1);
    EXPECT_EQ(calc->DBFldCalc_FldID(), f);
    EXPECT_EQ(back->FieldDataType(), DTyp_Double);
    EXPECT_TRUE(back->Fld_Dflt_FldDisp() == disp);
    cStr text;
    calc->Calculation_Cpy_Str(&text);
    EXPECT_EQ(Utf8(text), "if([N] > 0, [N] * 2, null()) // doubled");
    for (UInt r = 1; r <= 3; ++r)
        EXPECT_EQ(Bytes(back->Fld_Get_Value(r, false)), Bytes(fld->Fld_Get_Value(r, false)));

    // The stored token table evaluates without a rebuild once the field is in a file again.
    db->DB_Replace_Fld(back, 1, f, nullptr);
    db->DB_Set_Double(1, n, 2, 5);
    back->CalculationFld_Evaluate_All_Records();
    // Record 2 was empty when the field was written; its new 5 gives 10 through the tokens that
    // were read.
    EXPECT_EQ(Number(db.get(), 1, f, 2), 10);
    EXPECT_TRUE(IS_NilD(Number(db.get(), 1, f, 3)));
}

TEST(FormulaStored, ReadsTheOtherByteOrder) {
    struct Case {
        const char* name;
        Int type;
        std::initializer_list<int> value;
        bool invalid;
        Double number;
    } cases[] = {
        {"date", DTyp_Date, {0, 0, 0x3E, 0x80}, false, 16000},
        {"bool stored as 16 bits", DTyp_Bool, {0, 1}, false, 1},
        {"time", DTyp_Time, {0x02, 0x58}, false, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* f = new cCalculationFld;
        ASSERT_EQ(ReadInto(FieldImage(c.type, c.value, c.invalid), MachineType_Mac, f), 0);
        EXPECT_EQ(f->Fld_ID(), 5);
        EXPECT_EQ(Utf8(f->Fld_Name()), "D");
        EXPECT_EQ(f->FieldDataType(), c.type);
        EXPECT_EQ(f->Fld_Conv_Val_To_Dbl(f->Fld_Get_Value(1, false)), c.number);
        EXPECT_TRUE(f->Fld_Get_Value(2, false).empty());
        cDBFldCalc* calc = f->CalculationFld_Calc();
        ASSERT_EQ(calc->Calculation_NumTokens(), 1);
        EXPECT_EQ(calc->Calculation_Token(1).kind, Tok_Field);
        Long off = 0, len = 0;
        char* p = nullptr;
        ASSERT_TRUE(calc->Calculation_ValBlks()->IB_Get_Blk(1, false, &off, &p, &len));
        UInt block[2];
        // The numbers are compared in native order, so the bytes inside the token's block must
        // have been swapped as well.
        std::memcpy(block, p, 4);
        EXPECT_EQ(block[0], 1);
        EXPECT_EQ(block[1], 2);
        EXPECT_EQ(calc->DBFldCalc_FldID(), 5);
        if (c.type == DTyp_Date) {
            EXPECT_EQ(f->Fld_Dflt_FldDisp().Word(0), 3);
            EXPECT_EQ(f->Fld_Dflt_FldDisp().Word(1), 2);
        }
        // The field never joins a database, so each turn releases its own.
        DISP_Obj(f);
    }
    // The "---" of an invalid date formula is text and reads back as text.
    auto* f = new cCalculationFld;
    // The invalid flag decides how the value is read: six bytes are three 16-bit characters here,
    // although the result type is a date.
    ASSERT_EQ(ReadInto(FieldImage(DTyp_Date, {0, '-', 0, '-', 0, '-'}, true), MachineType_Mac, f), 0);
    cStr shown;
    f->Fld_Cpy_Value_To_Str(f->Fld_Get_Value(1, false), nullptr, &shown);
    EXPECT_EQ(Utf8(shown), "---");
    DISP_Obj(f);
}

TEST(FormulaStored, DatabaseWithFormulasRoundTrips) {
    std::unique_ptr<cFormulaDB, FormulaStoredDBDeleter> db(NewFormulaDB(2));
    const UInt a = AddFld(db.get(), 1, 0, FldTyp_Dbl, "A")->Fld_ID();
    db->DB_Set_Double(1, a, 1, 3);
    const UInt c = AddFormulaFld(db.get(), 1, "C");
    const UInt d = AddFormulaFld(db.get(), 1, "D");
    ASSERT_EQ(SetFormula(db.get(), 1, c, "[A] + 1"), 0);
    // D depends on A only by way of C, so the copy must bring both links back.
    ASSERT_EQ(SetFormula(db.get(), 1, d, "[C] * 2"), 0);

    std::unique_ptr<cFormulaDB, FormulaStoredDBDeleter> copy(new cFormulaDB);
    ASSERT_EQ(ReadInto(Written(db.get()), MachineType_Native, copy.get()), 0);
    ExpectSameDB(*db, *copy);
    EXPECT_EQ(UpdateList(copy.get(), 1, a), UpdateList(db.get(), 1, a));
    // The read formulas know their database again and recompute.
    copy->DB_Set_Double(1, a, 1, 10);
    EXPECT_TRUE(copy->DB_CalcMgr()->DBCalcMgr_Recalc_All_For_Fld(1, a, false));
    // The new 10 makes C 11 and D 22; a D computed before C would still use the old 4 and give 8.
    EXPECT_EQ(Number(copy.get(), 1, d, 1), 22);
}
