// Formula texts as the formula dialog takes them: compiled against a small database (one
// file with a text, a number, a date and a duration field, two records), typed, and evaluated
// for each record. The first byte chooses the text's encoding (bit 0).
#include "FuzzDateTexts.h"
#include "FuzzSupport.h"
#include "core/number/cNumLib.h"
#include "core/text/cDialogStrings.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "database/db/cDB.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/FormulaTexts.h"
#include "database/formula/cCalcAtom.h"
#include "database/formula/cDBFldCalc.h"

namespace {

// Each formula text is run twice: first as a plain calculation with no database, then as a field
// calculation bound to a small database built on the first input and shared by all later ones. In
// both runs the token table must build before anything is evaluated, and the bound one must also
// find a data type. This class supplies the database with fixed duration and work units.
class cFuzzDB : public cDB {
public:
    Long getDurationUnits() override { return 4; }
    // The value is ignored, so the units stay at 4 whatever a caller sets.
    void setDurationUnits(Long) override {}
    Long getWorkUnits() override { return 4; }
    void setWorkUnits(Long) override {}
    cObj* NewSameClassObject() const override { return new cFuzzDB; }
};

void InstallFormulaTexts() {
    static VADIZ::cMemDialogStrings source;
    for (Long id : FormulaTexts::kCollections) {
        VADIZ::cDialogStrings texts;
        FormulaTexts::English(id, &texts);
        source.Add(id, texts);
    }
    DialogStringsHost_Set(&source);
    // The temporary string is dropped at once; it is built so that the lookup in its collection
    // happens while source is still the host, which the next line ends.
    for (Long id : FormulaTexts::kCollections) cStr(id, 1, cStr::kXMLStrings);
    DialogStringsHost_Set(nullptr);
}

// Evaluating reads the database and changes nothing in it, so one serves every input.
cDB* Database() {
    RegisterDatabaseObjTypes();
    fuzz::InstallDateTexts();
    InstallFormulaTexts();
    cNumLib::NumLib_Init_Dflt_From_System(true, true);
    cDateTime::DateTime_Init_Dflt_From_System();
    // Held by a static pointer in the entry point and not released there, so it lasts as long as
    // the process.
    auto* db = new cFuzzDB;
    cDB::initializeNewDB(*db, nullptr, nullptr);
    cStr tasks("Tasks");
    db->DB_Add_New_File(0, &tasks, false, false);
    const std::pair<Int, const char*> fields[] = {
        {FldTyp_Txt, "Name"}, {FldTyp_Dbl, "Cost"}, {FldTyp_Date, "Start"}, {FldTyp_Dur, "Duration"}};
    UInt id = 1;
    // Ids follow the array order: Name 1, Cost 2, Start 3, Duration 4. The values set below rely
    // on these numbers, so a new field belongs at the end.
    for (const auto& [type, name] : fields) {
        cStr n(name);
        db->DB_Add_New_Fld(1, id++, db->DB_Alloc_Fld(type), &n, true, false);
    }
    for (int r = 0; r < 2; ++r) db->DB_File(1)->File_New_RecID();
    cStr name("Alpha");
    // Record 1 gets a name, a cost and a start, record 2 only a duration, so a formula meets both
    // filled and unfilled fields in either record.
    db->DB_Put_ValueStr(1, 1, 1, nullptr, &name);
    db->DB_Set_Double(1, 2, 1, 12.5);
    db->DB_Set_Long(1, 3, 1, 16000);
    db->DB_Set_Double(1, 4, 2, 480);
    return db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cDB* const db = Database();
    if (size < 1) return 0;
    const cStr text = fuzz::Text(data + 1, size - 1, data[0] & 1);
    {
        cCalculation plain;
        plain.Calculation_Set_Str(&text);
        if (plain.Calculation_Build_TokenTbl() == 0) {
            plain.Calculation_Reset_Evaluate_Vars();
            cCalcAtom atom(false);
            rPosRange range;
            plain.Calculation_Eval_BoolExpression(&atom, &range);
            cStr out;
            atom.CalcAtom_Get_Str(&out);
        }
    }
    cDBFldCalc* calc = INIT_NEW_DBFldCalc(new cDBFldCalc, db, 1, 99);
    calc->Calculation_Set_Str(&text);
    // The order matters: the type is worked out only from a token table that built, and a formula
    // without a type is not evaluated.
    if (calc->Calculation_Build_TokenTbl() == 0 && calc->Calculation_Eval_DataType()) {
        for (UInt record = 1; record <= 2; ++record) {
            cCalcAtom atom(false);
            calc->DBFldCalc_Evaluate(record, &atom);
            cStr out;
            atom.CalcAtom_Get_Str(&out);
        }
    }
    // Reached on every path past the size check, so a formula that did not compile is released as
    // well.
    DISP_Obj(calc);
    return 0;
}
