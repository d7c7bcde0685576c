/*
 * Builds small databases whose formula columns compile and compute, and reads the results back. A
 * field made by AddFormulaFld has no formula until SetFormula gives it one, so Shown, Number and
 * UpdateList are of use after that call. Files, records and list lines count from 1.
 */
#include "FormulaDBSupport.h"

#include <cstring>

#include "core/table/cVLT.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/field/cFld.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"

namespace formulatest {

cFormulaDB* NewFormulaDB(UInt records) {
    auto* db = new cFormulaDB;
    cDB::initializeNewDB(*db, nullptr, nullptr);
    cStr name("Tasks");
    db->DB_Add_New_File(0, &name, false, false);
    for (UInt r = 0; r < records; ++r) NewRec(db, 1);
    return db;
}

UInt AddFormulaFld(cDB* db, UInt file, const char* name) {
    cFld* f = AddFld(db, file, 0, FldTyp_Calculation, name);
    return f ? f->Fld_ID() : UInt(0);
}

cCalculationFld* FormulaFld(cDB* db, UInt file, UInt field) {
    return dynamic_cast<cCalculationFld*>(db->DB_Fld(file, field));
}

// Returns -99 when the column is not a formula field, and a build error before any value is
// computed. The result of the type step is dropped, so a formula with mismatched types still
// returns 0.
Int SetFormula(cDB* db, UInt file, UInt field, const char* text) {
    cCalculationFld* f = FormulaFld(db, file, field);
    if (!f) return -99;
    cDBFldCalc* calc = f->CalculationFld_Calc();
    const cStr t = Text(text);
    calc->Calculation_Set_Str(&t);
    if (Int err = calc->Calculation_Build_TokenTbl()) return err;
    calc->Calculation_Eval_DataType();
    calc->Calculation_Set_Invalid(false);
    f->CalculationFld_VDate_FldDisp_For_DataType();
    db->DB_CalcMgr()->DBCalcMgr_VDate_ModUpadteTbl(file);
    f->CalculationFld_Evaluate_All_Records();
    return 0;
}

std::string Shown(cDB* db, UInt file, UInt field, UInt record) {
    cFld* f = db->DB_Fld(file, field);
    cStr out;
    f->Fld_Cpy_Value_To_Str(f->Fld_Get_Value(record, false), nullptr, &out);
    return Utf8(out);
}

Double Number(cDB* db, UInt file, UInt field, UInt record) {
    cFld* f = db->DB_Fld(file, field);
    return f->Fld_Conv_Val_To_Dbl(f->Fld_Get_Value(record, false));
}

std::vector<std::pair<UInt, UInt>> UpdateList(cDB* db, UInt file, UInt field) {
    std::vector<std::pair<UInt, UInt>> out;
    const cVLT* l = db->DB_CalcMgr()->DBCalcMgr_FileFld_UpdateTbl(file, field);
    // A missing list gives an empty result. Each line holds two 16-bit numbers, hence the copy of
    // 4 bytes.
    for (Long i = 1; l && i <= l->mNumLines; ++i) {
        UInt pair[2];
        std::memcpy(pair, l->L_Ptr(i), 4);
        out.emplace_back(pair[0], pair[1]);
    }
    return out;
}

}  // namespace formulatest
