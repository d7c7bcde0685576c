/*
 * Binds field names in a formula to file and field ids, evaluates the formula for one record and
 * stores it. Binding puts the ids into a value block with the token's number, and evaluation later
 * uses that number to find the field and load its value. The record and the optional row are kept
 * in members during evaluation, so one object handles one evaluation at a time. In type-only mode
 * the functions still read and check their arguments but return before computing a value. Saving
 * and loading must handle the same items in the same order.
 */
#include "database/formula/cDBFldCalc.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/db/cDB.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/IFormulaRow.h"
#include "database/formula/IFormulaWrkCalHost.h"
#include "database/formula/cCalcAtom.h"
#include "database/formula/cCalculationFld.h"

namespace {

// The file GUID that stands for the document's own file.
const std::wstring kThisFileGUID;

bool DBFldCalcEmpty(cCalcAtom& a) { return a.CalcAtom_IsEmpty(false); }

// The type is set before the atom is emptied, so an empty result still has the type the
// surrounding expression expects.
void DBFldCalcSetEmpty(cCalcAtom* atom, Int type) {
    atom->CalcAtom_Set_DataType(type);
    atom->CalcAtom_Empty(type);
}

// The value of a stored field value of the type; nil when it has fewer bytes.
template <class T>
T ValueOr(const char* bytes, Long size, T nil) {
    // Copying the bytes avoids any demand on their alignment. A null pointer or too few bytes
    // leave nil in place, so a short value is never partly read.
    T v = nil;
    if (bytes && size >= Long(sizeof(T))) std::memcpy(&v, bytes, sizeof(T));
    return v;
}

// Looks for a 4-byte line with the file id in its first two bytes and the field id in the next
// two. A null list contains nothing.
bool Lists(const cVLT* list, UInt file, UInt field) {
    Long pos = 0;
    return list && list->LSearch2(&file, 2, 0, &field, 2, 2, 1, &pos);
}

}  // namespace

cDBFldCalc::cDBFldCalc() = default;
cDBFldCalc::cDBFldCalc(UnreadTables tag) : cCalculation(tag) {}
cDBFldCalc* cDBFldCalc::DBFldCalc_New_Unread() { return new cDBFldCalc(UnreadTables{}); }

Int cDBFldCalc::ObjectType() const { return kObjectType; }

cObj* cDBFldCalc::NewSameClassObject() const { return new cDBFldCalc; }

cDBFldCalc* INIT_NEW_DBFldCalc(cDBFldCalc* calc, cDB* db, UInt file, UInt field) {
    if (!calc) return nullptr;
    calc->mDB = db;
    calc->mFileID = file;
    calc->mFldID = field;
    return calc;
}

// Lines are 4 bytes wide, two for the file id and two for the field id. Without a database the
// table comes back empty, not null.
cVLT* cDBFldCalc::DBFldCalc_Build_FldOrdTbl(bool (*filter)(cDB*, cFld*)) {
    auto* table = new cVLT(4);
    if (mDB) mDB->DB_Build_Linked_FldOrdTbl(mFileID, 1, table, 0, filter);
    return table;
}

// The two types serve different ends: the raw type tells how the stored bytes are read, the
// returned one how the formula computes. A FldTyp_LInt field stored as DTyp_Long is thus read as a
// whole number but calculated as DTyp_Double.
Int cDBFldCalc::DBFldCalc_DataType_RawDataType(cFld* field, Int* rawType) {
    const Int raw = field ? field->FieldDataType() : Int(DTyp_None);
    if (rawType) *rawType = raw;
    switch (field ? field->FieldType() : Int(0)) {
    case FldTyp_Int:
    case FldTyp_LInt:
    case FldTyp_Unit:
        return DTyp_Double;
    case FldTyp_Date:
        return DTyp_Date;
    case FldTyp_Time:
        return DTyp_Time;
    default:
        return raw;
    }
}

void cDBFldCalc::DBFldCalc_VDate_FileIDFldID_For_OldCalcVer_01(cCalculationFld* field) {
    if (!field || mVersion >= 2) return;
    mFileID = field->Fld_File() ? field->Fld_File()->File_ID() : NilUI;
    mFldID = field->Fld_ID();
}

// Binding a bracketed name.

Int cDBFldCalc::Calculation_Add_Varbl_Token(rToken* token, rTokenPos* position) {
    cStr name;
    // The name must be taken before the position is widened below, as position still covers only
    // the text between the brackets here.
    if (mText && position->length > 0)
        mText->Str_Get(&name, position->start, position->start + position->length - 1);
    // Widens the position to take in both brackets: a name at 5 with length 4 becomes 4 with
    // length 6. This happens before any failure return, so the caller gets the widened range in
    // every case.
    position->start -= 1;
    position->length = Int(position->length + 2);
    if (!mDB) return CalcErr_VarConv;
    // The adopted table is released on every way out of the method.
    auto candidates = ZOV::RetainPointer<cVLT>::Adopt(DBFldCalc_Build_FldOrdTbl(nullptr));
    const cDBCalcMgr* mgr = mDB->DB_CalcMgr();
    // These are the fields that would be recomputed when this one changes. Referring to one of
    // them would make the two formulas wait on each other.
    const cVLT* dependents = mgr ? mgr->DBCalcMgr_FileFld_UpdateTbl(mFileID, mFldID) : nullptr;
    Int result = CalcErr_VarConv;
    for (Long i = 1; i <= candidates->mNumLines; ++i) {
        UInt file = 0, field = 0;
        std::memcpy(&file, candidates->L_Ptr(i), 2);
        std::memcpy(&field, candidates->L_Ptr(i) + 2, 2);
        // The candidates may include fields of linked files, but a bracketed name binds only
        // within the formula's own file.
        if (file != mFileID) continue;
        const cFld* f = mDB->DB_Fld(file, field);
        if (!f || f->Fld_Name().Str_Length() != name.Str_Length() || f->Fld_Name().Str_Cmp(&name) != 0)
            continue;
        // A reference to itself, or to a formula that already uses this one, would close a cycle.
        if (field == mFldID || Lists(dependents, file, field)) {
            result = -1;
        } else {
            *token = rToken{Tok_Field, 0};
            const UInt block[2] = {file, field};
            // The block is stored under the number that adding the token returned. Evaluation,
            // dependency building and saving all look it up by the token's number, so the two must
            // stay paired.
            Calculation_Add_Value(Calculation_Add_Token(*token, *position), block, 4);
            result = 0;
        }
        // The first field with the name settles the matter, even when it was refused for a cycle;
        // a later field of the same name is not tried.
        break;
    }
    return result;
}

// Value of a field reference.

bool cDBFldCalc::Calculation_Varbl_Token_To_CalcAtm(const rToken* token, Long index, cCalcAtom* atom) {
    if (!token || token->kind != Tok_Field || token->detail != 0) return false;
    Long len = 0;
    char* ptr = nullptr;
    // Only a block of exactly 4 bytes can hold the two ids. Otherwise the atom is given no type
    // and the load fails.
    if (!Calculation_Blocks().IB_Get_Blk(index, false, nullptr, &ptr, &len) || len != 4) {
        atom->CalcAtom_Set_DataType(DTyp_None);
        return false;
    }
    UInt file = 0, field = 0;
    std::memcpy(&file, ptr, 2);
    std::memcpy(&field, ptr + 2, 2);
    cFld* f = mDB ? mDB->DB_Fld(file, field) : nullptr;
    if (!f) return false;
    Int raw = 0;
    atom->CalcAtom_Set_DataType(DBFldCalc_DataType_RawDataType(f, &raw));
    // The type is all that is wanted here, so no record is read and mRecID need not be meaningful.
    if (mTypeOnly) return true;

    rValue value;
    // While a row is being edited its values take precedence over the stored record, so the
    // formula sees entries that are not yet saved.
    if (mRow)
        mRow->getValue(file, field, false, value);
    else
        value = f->Fld_Get_Value(mRecID, false);
    const char* bytes = value.bytes();
    // An empty value is given size 0, which makes ValueOr return the Nil of each type below
    // instead of reading the bytes.
    const Long size = value.empty() ? 0 : value.size;
    switch (raw) {
    case DTyp_Text: {
        cStr text;
        // Text goes through the field's own conversion, not straight from the stored bytes.
        f->Fld_Cpy_Value_To_Str(value, nullptr, &text);
        atom->CalcAtom_Set_Data(&text);
        break;
    }
    // An empty whole number arrives as its Nil value: it is the empty number, not -32767.
    case DTyp_Long: {
        const Long l = ValueOr<Long>(bytes, size, NilL);
        atom->CalcAtom_Set_Data(l);
        // Only numbers are emptied explicitly. An atom of another type, such as a date, keeps the
        // Nil value it was just given.
        if (l == NilL && atom->CalcAtom_DataType() == DTyp_Double) atom->CalcAtom_Empty(NilI);
        break;
    }
    case DTyp_Short: {
        const Int i = ValueOr<Int>(bytes, size, NilI);
        atom->CalcAtom_Set_Data(i);
        if (i == NilI && atom->CalcAtom_DataType() == DTyp_Double) atom->CalcAtom_Empty(NilI);
        break;
    }
    case DTyp_UShort:
        atom->CalcAtom_Set_Data(ValueOr<UInt>(bytes, size, NilUI));
        break;
    case DTyp_Bool:
        // Only a stored 1 counts as true. A missing value becomes 0, so a yes/no field yields
        // false, not empty.
        atom->CalcAtom_Set_Data(ValueOr<Int>(bytes, size, 0) == 1 ? 1.0 : 0.0);
        break;
    default:
        atom->CalcAtom_Set_Data(raw, bytes, size);
        break;
    }
    return true;
}

// Evaluating.

bool cDBFldCalc::DBFldCalc_Evaluate(UInt record, cCalcAtom* result) {
    // Summary bars are turned away before the evaluation state is reset, so such a call leaves
    // mRecID and the earlier state as they were.
    if (mDB && mFileID == 1 && mDB->isSummaryBar(record)) return false;
    Calculation_Reset_Evaluate_Vars();
    // Must be set before the expression runs, as field references read their values for this
    // record.
    mRecID = record;
    // An invalid formula still yields a result for the record, but its tokens are not evaluated.
    if (mInvalid) return Calculation_Invalid_Atm(result);
    rPosRange range;
    return Calculation_Eval_BoolExpression(result, &range);
}

bool cDBFldCalc::DBFldCalc_Evaluate_From_LRBf(IFormulaRow* row, cCalcAtom* result) {
    UInt record = 0;
    if (!row || !row->formulaRowRecord(mFileID, &record)) return false;
    // The row is attached for this one evaluation and detached right after it, so that a later
    // plain evaluation reads the stored record again.
    mRow = row;
    const bool ok = DBFldCalc_Evaluate(record, result);
    mRow = nullptr;
    return ok;
}

Int cDBFldCalc::Calculation_DayOfWeek(Long dayNumber) {
    Int day = cDateTime::DateTime_WeekDay_From_DayNum(dayNumber);
    if (!mDB) return day;
    // Renumbers the day so that the document's first weekday is 1. With a week starting on day 2,
    // day 2 gives 1, while day 1 gives 0 and is moved to 7 by the next step.
    day = Int(day + 1 - mDB->DB_WeekStart());
    if (day <= 0) day = Int(day + 7);
    return day;
}

// Database functions.

cWrkCal* cDBFldCalc::DBFldCalc_Calendar() const {
    return mDB ? mDB->getProjectWorkCalendar(kThisFileGUID) : nullptr;
}

bool cDBFldCalc::DBFldCalc_Read_Unit(Long* unit, bool* empty) {
    *empty = false;
    *unit = mDB ? mDB->getDurationUnits() : 3;
    // The unit is optional, so a closing parenthesis here ends the call with the document's unit.
    // An error met while looking must not be mistaken for an argument.
    if (Calculation_Next_Is_Close()) return true;
    if (mErrCode) return false;
    cCalcAtom u(mTypeOnly);
    if (!Calculation_Read_Arg(&u, DTyp_Double, false) || !Calculation_Close_Paren()) return false;
    if (mTypeOnly) return true;
    if (DBFldCalcEmpty(u)) {
        *empty = true;
        return true;
    }
    // Rounds to the nearest whole unit before the range test: 2.6 becomes 3 and is used, while
    // 12.5 becomes 13 and leaves the document's unit in force.
    const Long t = CalcAtom_Trunc(u.CalcAtom_Value() + 0.5);
    if (t >= 1 && t <= 12) *unit = t;
    return true;
}

bool cDBFldCalc::DBFldCalc_Read_Start(cCalcAtom* startDate, cCalcAtom* second, Int shortType,
                                      bool* longForm) {
    rPosRange r;
    if (!Calculation_Read_Arg(startDate, DTyp_Date, false) || !Calculation_Eval_Arg(second, &r, false))
        return false;
    *longForm = second->CalcAtom_DataType() == DTyp_Time;
    // In type-only mode this choice works as well, since it looks at the argument's type and not
    // its value.
    if (*longForm || second->CalcAtom_DataType() == shortType) return true;
    Calculation_Set_EvalErrCd(CalcErr_InvalType, &r);
    return false;
}

namespace {
// (start date, minute 0), or (start date, start time) in the long form.
rMoment Start_Moment(const cCalcAtom& date, const cCalcAtom& time, bool longForm) {
    return rMoment(CalcAtom_Trunc(date.CalcAtom_Value()),
                   longForm ? CalcAtom_Short(time.CalcAtom_Value()) : Int(0));
}
}  // namespace

bool cDBFldCalc::Calculation_Eval_Func_Duration(cCalcAtom* atom, Int) {
    if (!mDB) return false;
    cCalcAtom startDate(mTypeOnly), second(mTypeOnly), endDate(mTypeOnly), endTime(mTypeOnly);
    bool longForm = false;
    if (!DBFldCalc_Read_Start(&startDate, &second, DTyp_Date, &longForm)) return false;
    // The short form is start date, end date; the long form is start date, start time, end date,
    // end time. In the short form the argument already read as second is therefore the end date.
    if (!longForm)
        second.CalcAtom_Duplicate(&endDate);
    else if (!Calculation_Read_Arg(&endDate, DTyp_Date, false) ||
             !Calculation_Read_Arg(&endTime, DTyp_Time, false))
        return false;
    Long unit = 0;
    bool unitEmpty = false;
    // The unit and the closing parenthesis are read before the type-only return, so a faulty
    // argument list is found in that mode too.
    if (!DBFldCalc_Read_Unit(&unit, &unitEmpty)) return false;
    atom->CalcAtom_Set_DataType(DTyp_Double);
    if (mTypeOnly) return true;
    if (unitEmpty || DBFldCalcEmpty(startDate) || DBFldCalcEmpty(endDate) ||
        (longForm && (DBFldCalcEmpty(second) || DBFldCalcEmpty(endTime)))) {
        DBFldCalcSetEmpty(atom, DTyp_Double);
        return true;
    }
    // Without times the end is the last minute of its day, 23 * 60 + 59 = 1439, and the start is
    // minute 0. Equal start and end dates thus span that whole day, not an empty stretch.
    const rMoment end(CalcAtom_Trunc(endDate.CalcAtom_Value()),
                      longForm ? CalcAtom_Short(endTime.CalcAtom_Value()) : Int(1439));
    Double units = NilD;
    cDateTime::CalculateUnits(Start_Moment(startDate, second, longForm), end, unit, DBFldCalc_Calendar(),
                              units);
    // A Nil or non-finite count becomes the empty number. Others are rounded to a whole count,
    // ties going to the even one in the default rounding mode (2.5 gives 2), and adding 0.0 turns
    // a negative zero into plain zero.
    if (IS_NilD(units) || !std::isfinite(units))
        DBFldCalcSetEmpty(atom, DTyp_Double);
    else
        atom->CalcAtom_Set_Data(std::rint(units) + 0.0);
    return true;
}

bool cDBFldCalc::Calculation_Eval_Func_GetDate(cCalcAtom* atom, Int) {
    if (!mDB) return false;
    cCalcAtom startDate(mTypeOnly), second(mTypeOnly), duration(mTypeOnly);
    bool longForm = false;
    // Here a number as second argument means the short form, where it is the duration; a time
    // means that the duration follows.
    if (!DBFldCalc_Read_Start(&startDate, &second, DTyp_Double, &longForm)) return false;
    if (!longForm)
        second.CalcAtom_Duplicate(&duration);
    else if (!Calculation_Read_Arg(&duration, DTyp_Double, false))
        return false;
    Long unit = 0;
    bool unitEmpty = false;
    if (!DBFldCalc_Read_Unit(&unit, &unitEmpty)) return false;
    atom->CalcAtom_Set_DataType(DTyp_Date);
    if (mTypeOnly) return true;
    if (unitEmpty || DBFldCalcEmpty(startDate) || DBFldCalcEmpty(duration) ||
        (longForm && DBFldCalcEmpty(second))) {
        DBFldCalcSetEmpty(atom, DTyp_Date);
        return true;
    }
    rMoment finish;
    cDateTime::CalculateFinishDate(Start_Moment(startDate, second, longForm), duration.CalcAtom_Value(), unit,
                                   DBFldCalc_Calendar(), finish);
    // Only the day of the finish is returned, its minute is dropped. An empty finish is passed on
    // as the Nil day.
    atom->CalcAtom_Set_Data(Double(finish.isEmpty() ? NilL : finish.day));
    return true;
}

bool cDBFldCalc::Calculation_Eval_Func_DBDateTime(cCalcAtom* atom, Int id) {
    if (!mDB) return cCalculation::Calculation_Eval_Func_DBDateTime(atom, id);
    if (id != 59 && id != 60) {
        Calculation_Set_EvalErrCd(CalcErr_FunctErr, &Calculation_Cur_Range());
        return false;
    }
    atom->CalcAtom_Set_DataType(id == 59 ? DTyp_Date : DTyp_Time);
    if (!mTypeOnly) {
        // The moment is read once for the call, and the function's id picks its day or its minute.
        const rMoment now = mDB->DB_Moment();
        atom->CalcAtom_Set_Data(id == 59 ? Double(now.day) : Double(now.minute));
    }
    return Calculation_Close_Paren();
}

bool cDBFldCalc::DBFldCalc_Hours(cCalcAtom* atom, Int minutes) {
    // NilI stands for hours that could not be determined and gives the empty number. Other values
    // are minutes turned into hours: 450 gives 7.5.
    if (minutes == NilI)
        DBFldCalcSetEmpty(atom, DTyp_Double);
    else
        atom->CalcAtom_Set_Data(Double(minutes) / 60.0);
    return true;
}

bool cDBFldCalc::Calculation_Eval_Func_WrkCal_BaseTot(cCalcAtom* atom, Int) {
    if (!Calculation_Close_Paren()) return false;
    atom->CalcAtom_Set_DataType(DTyp_Double);
    if (mTypeOnly) return true;
    const cWrkCal* cal = DBFldCalc_Calendar();
    const IFormulaWrkCalHost* hours = FormulaWrkCalHost_Get();
    // Passes 0 for the day, while Calculation_Eval_Func_WrkCal_TypTot passes 1 to 7. A missing
    // calendar or host gives the empty number, not an error.
    return DBFldCalc_Hours(atom, cal && hours ? hours->standardDayMinutes(*cal, 0) : NilI);
}

bool cDBFldCalc::Calculation_Eval_Func_WrkCal_TypTot(cCalcAtom* atom, Int) {
    cCalcAtom weekday(mTypeOnly);
    rPosRange r;
    if (!Calculation_Eval_Arg(&weekday, &r, false)) return false;
    if (weekday.CalcAtom_DataType() != DTyp_Double && weekday.CalcAtom_DataType() != DTyp_Long) {
        Calculation_Set_EvalErrCd(CalcErr_InvalType, &r);
        return false;
    }
    if (!Calculation_Close_Paren()) return false;
    atom->CalcAtom_Set_DataType(DTyp_Double);
    if (mTypeOnly) return true;
    // An empty weekday gives the empty number, as empty inputs do elsewhere.
    if (DBFldCalcEmpty(weekday)) return DBFldCalc_Hours(atom, NilI);
    const Long day = CalcAtom_Trunc(weekday.CalcAtom_Value());
    // A weekday outside 1 to 7 is an error, unlike an empty one. The fraction is dropped first, so
    // 7.9 counts as 7 but 0.5 becomes 0 and fails.
    if (day < 1 || day > 7) {
        Calculation_Set_EvalErrCd(CalcErr_ExpErr);
        return false;
    }
    const cWrkCal* cal = DBFldCalc_Calendar();
    const IFormulaWrkCalHost* hours = FormulaWrkCalHost_Get();
    return DBFldCalc_Hours(atom, cal && hours ? hours->standardDayMinutes(*cal, Int(day)) : NilI);
}

bool cDBFldCalc::Calculation_Eval_Func_WrkCal_DateTot(cCalcAtom* atom, Int) {
    cCalcAtom date(mTypeOnly);
    if (!Calculation_Read_Single_Arg(&date, DTyp_Date, atom, DTyp_Double)) return false;
    if (mTypeOnly) return true;
    const cWrkCal* cal = DBFldCalc_Calendar();
    const IFormulaWrkCalHost* hours = FormulaWrkCalHost_Get();
    // The calendar and the host are dereferenced below, so either one missing ends here with the
    // empty number, as does an empty date.
    if (DBFldCalcEmpty(date) || !cal || !hours) return DBFldCalc_Hours(atom, NilI);
    return DBFldCalc_Hours(atom, hours->dayMinutes(*cal, CalcAtom_Trunc(date.CalcAtom_Value())));
}

// Stored form: the formula's, then Int class version (2), UInt file id, UInt field id.
// A field-reference value block is UInt file id, UInt field id.
Int cDBFldCalc::Obj_ApndTo_RWBf(cRWBf* stream) {
    // The base part goes first, because Obj_GetFrom_RWBf reads it first. The first error stops the
    // writing and is returned.
    Int err = cCalculation::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    mFldCalcVersion = 2;
    if ((err = stream->RWBf_Apnd_Int(mFldCalcVersion))) return err;
    if ((err = stream->RWBf_Apnd_UInt(mFileID))) return err;
    return stream->RWBf_Apnd_UInt(mFldID);
}

Int cDBFldCalc::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cCalculation::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_Int(mFldCalcVersion))) return err;
    if ((err = stream->RWBf_Get_UInt(mFileID))) return err;
    return stream->RWBf_Get_UInt(mFldID);
}

Int cDBFldCalc::Calculation_TokenValBlk_TokenVal_ApndTo_RWBf(Long n, cRWBf* stream) {
    const rToken t = Calculation_Token(n);
    if (t.kind != Tok_Field) return cCalculation::Calculation_TokenValBlk_TokenVal_ApndTo_RWBf(n, stream);
    // Field tokens with another detail write nothing, and the reading method skips them by the
    // same test. Changing one side alone would shift everything read after them.
    if (t.detail != 0) return 0;
    UInt block[2] = {0, 0};
    Long len = 0;
    char* ptr = nullptr;
    // Without a usable block the two zeros are written instead, so the token still takes up the
    // two ids the reader expects.
    if (Calculation_Blocks().IB_Get_Blk(n, false, nullptr, &ptr, &len) && len == 4)
        std::memcpy(block, ptr, 4);
    Int err = stream->RWBf_Apnd_UInt(block[0]);
    return err ? err : stream->RWBf_Apnd_UInt(block[1]);
}

Int cDBFldCalc::Calculation_TokenValBlk_TokenVal_GetFrom_RWBf(Long n, cRWBf* stream) {
    const rToken t = Calculation_Token(n);
    if (t.kind != Tok_Field) return cCalculation::Calculation_TokenValBlk_TokenVal_GetFrom_RWBf(n, stream);
    if (t.detail != 0) return 0;
    UInt block[2] = {0, 0};
    Int err = stream->RWBf_Get_UInt(block[0]);
    if (err || (err = stream->RWBf_Get_UInt(block[1]))) return err;
    // Stores the ids again under the token's number, in the same 4-byte form that binding a name
    // produces.
    Calculation_Add_Value(n, block, 4);
    return 0;
}
