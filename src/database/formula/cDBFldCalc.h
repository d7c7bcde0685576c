// The database formula of a formula field: binds bracketed field names to fields of its file,
// reads their values for the record being computed (from a row being edited when one is
// given), and supplies the functions that need the database: durations and dates on the
// project work calendar, the database's today and now, the weekday from the document's first
// day of the week, and the work calendar's hours.
#pragma once

#include "database/formula/cCalculation.h"

class cDB;
class cFld;
class cCalculationFld;
class IFormulaRow;
class cWrkCal;

class cDBFldCalc : public cCalculation {
public:
    cDBFldCalc();
    // A calculation to be read at once (Obj_GetFrom_RWBf makes its tables); nothing else may
    // use it before.
    static cDBFldCalc* DBFldCalc_New_Unread();

    static constexpr Int kObjectType = 126;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;

    Int Calculation_TokenValBlk_TokenVal_ApndTo_RWBf(Long n, cRWBf* stream) override;
    Int Calculation_TokenValBlk_TokenVal_GetFrom_RWBf(Long n, cRWBf* stream) override;
    bool Calculation_Varbl_Token_To_CalcAtm(const rToken* token, Long index, cCalcAtom* atom) override;
    // 0, or -1 for the formula's own field or a field that depends on it, -10 for no such field.
    Int Calculation_Add_Varbl_Token(rToken* token, rTokenPos* position) override;
    Int Calculation_DayOfWeek(Long dayNumber) override;
    bool Calculation_Eval_Func_Duration(cCalcAtom* atom, Int id) override;
    bool Calculation_Eval_Func_GetDate(cCalcAtom* atom, Int id) override;
    bool Calculation_Eval_Func_DBDateTime(cCalcAtom* atom, Int id) override;
    bool Calculation_Eval_Func_WrkCal_BaseTot(cCalcAtom* atom, Int id) override;
    bool Calculation_Eval_Func_WrkCal_TypTot(cCalcAtom* atom, Int id) override;
    bool Calculation_Eval_Func_WrkCal_DateTot(cCalcAtom* atom, Int id) override;
    // The (file, field) lines of the fields reachable from the formula's file, from position 1,
    // that pass the filter; the caller releases the table.
    virtual cVLT* DBFldCalc_Build_FldOrdTbl(bool (*filter)(cDB*, cFld*));

    // Sets database, file and field; null for a null calc.
    friend cDBFldCalc* INIT_NEW_DBFldCalc(cDBFldCalc* calc, cDB* db, UInt file, UInt field);
    // Evaluates the formula for the record; false when it fails (or the record is a summary bar
    // of the schedule's bars file).
    bool DBFldCalc_Evaluate(UInt record, cCalcAtom* result);
    // The same for the row being edited, for the row's record of the formula's file; false when
    // the row does not span that file.
    bool DBFldCalc_Evaluate_From_LRBf(IFormulaRow* row, cCalcAtom* result);
    // The formula type of a field's values; rawType gets the field's data type.
    static Int DBFldCalc_DataType_RawDataType(cFld* field, Int* rawType);
    // Formulas stored before version 2 did not carry their file and field.
    void DBFldCalc_VDate_FileIDFldID_For_OldCalcVer_01(cCalculationFld* field);

    cDB* DBFldCalc_DB() const { return mDB; }
    void DBFldCalc_Set_DB(cDB* db) { mDB = db; }
    UInt DBFldCalc_FileID() const { return mFileID; }
    UInt DBFldCalc_FldID() const { return mFldID; }
    void DBFldCalc_Set_FileID_FldID(UInt file, UInt field) {
        mFileID = file;
        mFldID = field;
    }
    UInt DBFldCalc_RecID() const { return mRecID; }
    Int DBFldCalc_Version() const { return mFldCalcVersion; }

private:
    explicit cDBFldCalc(UnreadTables tag);

    // The optional unit argument and the closing ")"; unit becomes the document's duration
    // unit when absent or out of range, and empty tells that an empty unit was given.
    bool DBFldCalc_Read_Unit(Long* unit, bool* empty);
    // The start date and the argument after it, which decides the form: a time the long form
    // (longForm), shortType the short form, anything else InvalType.
    bool DBFldCalc_Read_Start(cCalcAtom* startDate, cCalcAtom* second, Int shortType, bool* longForm);
    cWrkCal* DBFldCalc_Calendar() const;
    bool DBFldCalc_Hours(cCalcAtom* atom, Int minutes);

    Int mFldCalcVersion = 0;
    UInt mFileID = NilUI;
    UInt mFldID = NilUI;
    cDB* mDB = nullptr;
    UInt mRecID = 0;
    IFormulaRow* mRow = nullptr;
};

cDBFldCalc* INIT_NEW_DBFldCalc(cDBFldCalc* calc, cDB* db, UInt file, UInt field);
