/*
 * Turns formula results into stored field values, and stored values back into numbers, text and
 * stream data. CalculationFld_Evaluate_All_Records walks the used records; for each,
 * CalculationFld_Evaluate_Record has mCalc fill a cCalcAtom and stores the converted result. The
 * result type is asked of mCalc at each use and decides the byte layout: 8 bytes for a number, 4
 * for a date, 2 for a yes/no or a time, UTF-16 units for text. A field from NewObjectToRead has no
 * mCalc until Obj_GetFrom_RWBf has run, so nothing that asks for the type may come before it.
 */
#include "database/formula/cCalculationFld.h"

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/stream/cRWBf.h"
#include "core/table/cIB.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/db/detail/DBStream.h"
#include "database/field/cFixedFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalcAtom.h"
#include "database/formula/cDBFldCalc.h"
#include "database/formula/cDBRecalcValsStatMeter.h"

namespace {

// Collection of the field type names; items 21 and 22 start the description.
constexpr Long kCalculationFldFldTypeNames = 680;
constexpr Long kGivingItem = 22;
// A text result keeps at most this many UTF-16 units.
constexpr Long kMaxTextResult = 255;

// Scratch areas of the conversions, shared by all formula fields.
struct rScratch {
    // One member per stored form: 8 bytes for a number, 4 for a date, 2 for a yes/no or a time,
    // and UTF-16 units for text.
    Double d = 0.0;
    Long l = 0;
    Int i = 0;
    std::u16string text;
};
// A function static, so the bytes outlive the conversion that wrote them. The next conversion of
// the same kind writes over them, and for text it may also move the buffer.
rScratch& Scratch() {
    static rScratch s;
    return s;
}

// Goes through memcpy because the stored bytes need not be aligned for the target type. A value
// shorter than n leaves out untouched, so callers test the result or preset out; of a longer value
// the first n bytes count.
bool Read(const rValue& v, void* out, Long n) {
    if (v.empty() || v.size < n) return false;
    std::memcpy(out, v.bytes(), size_t(n));
    return true;
}

// Null text and text without characters both give the empty value, so a record does not
// distinguish them. The size is in bytes: 3 units make a value of size 6.
rValue Text_Value(const cStr* text) {
    std::u16string& s = Scratch().text;
    s.clear();
    for (Long k = 0; text && k < text->Str_Length(); ++k) s.push_back(char16_t(text->Str_Chr_At_Pos(k)));
    return s.empty() ? rValue() : rValue(s.data(), 0, Long(s.size()) * 2);
}

}  // namespace

// An ordinary field owns a formula object from the start, because the type queries, the
// conversions and the stream writer use mCalc without a null test.
cCalculationFld::cCalculationFld() : mCalc(ZOV::RetainPointer<cDBFldCalc>::Adopt(new cDBFldCalc)) {}

cCalculationFld::~cCalculationFld() = default;

// Leaves mCalc null. Obj_GetFrom_RWBf puts a formula there on success and on its early failures
// alike.
cCalculationFld::cCalculationFld(Unread) {}

cCalculationFld* cCalculationFld::NewObjectToRead(cRWBf*) { return new cCalculationFld(Unread{}); }

Int cCalculationFld::ObjectType() const { return kObjectType; }
// The new field starts with an empty formula of its own; neither this field's formula nor its
// display format is carried over.
cObj* cCalculationFld::NewSameClassObject() const { return new cCalculationFld; }
Int cCalculationFld::FieldType() const { return FldTyp_Calculation; }
// The type belongs to the formula, not to the class: replacing the formula can change how the
// bytes already stored are decoded.
Int cCalculationFld::FieldDataType() const { return mCalc->Calculation_DataType(); }

Int cCalculationFld::CalculationFld_ResultType() const { return mCalc->Calculation_DataType(); }
bool cCalculationFld::CalculationFld_Invalid() const { return mCalc->Calculation_Invalid(); }

// Swaps the formula and nothing else. Stored values and mDisp still follow the former result until
// CalculationFld_Evaluate_All_Records and CalculationFld_VDate_FldDisp_For_DataType run, and the
// database, file and field IDs reach the formula through Fld_Set_DB and Fld_Set_File_FldID.
// Passing the formula already held does nothing, so it is not adopted twice.
void cCalculationFld::CalculationFld_Set_Calc(cDBFldCalc* calc) {
    if (!calc || calc == mCalc.get()) return;
    mCalc.adopt(calc);
}

void cCalculationFld::Fld_Set_DB(cDB* db) { mCalc->DBFldCalc_Set_DB(db); }

// The formula keeps its own note of where the field lives, so it must be told together with the
// base class. A null file detaches it: the database becomes null and the file ID NilUI.
void cCalculationFld::Fld_Set_File_FldID(cFileObj* file, UInt id) {
    cVarFld::Fld_Set_File_FldID(file, id);
    mCalc->DBFldCalc_Set_DB(file ? file->File_DB() : nullptr);
    mCalc->DBFldCalc_Set_FileID_FldID(file ? file->File_ID() : NilUI, id);
}

rFldDisp cCalculationFld::Fld_Dflt_FldDisp() { return mDisp; }
void cCalculationFld::Fld_Set_Dflt_FldDisp(rFldDisp format) { mDisp = format; }

// The result type indexes the table directly, so slot 0 is mere padding and the range test keeps
// other codes out. Type 2 gives key type 4, type 3 gives 3, and a code outside 1 to 8 gives 1.
Int cCalculationFld::Fld_KeyType() {
    static constexpr Int kKeyTypes[9] = {1, 1, 4, 3, 1, 1, 1, 3, 1};
    const Int t = CalculationFld_ResultType();
    return t >= 1 && t <= 8 ? kKeyTypes[t] : Int(1);
}

// The pattern must match the words of mDisp in use: word 0 for a time, words 0 and 1 for a date,
// and for a number the word after the eight flag bytes. Other results give an empty pattern. The
// caller's buffer needs room for 4 characters, the ending zero included.
char* cCalculationFld::Fld_Disp_SwapStr(char* out) {
    if (!out) return out;
    const char* s = "";
    switch (CalculationFld_ResultType()) {
    case DTyp_Time:
        s = "i";
        break;
    case DTyp_Date:
        s = "ii";
        break;
    case DTyp_Double:
        s = "!8i";
        break;
    default:
        break;
    }
    std::strcpy(out, s);
    return out;
}

// For text and yes/no results info stays as the caller filled it, since the default branch returns
// before maxChars is set.
void cCalculationFld::Fld_Vdate_EInfo(rEInfo* info) {
    if (!info) return;
    switch (CalculationFld_ResultType()) {
    case DTyp_Time:
        info->entryKind = 6;
        break;
    case DTyp_Date:
        info->entryKind = 5;
        break;
    case DTyp_Double:
        info->entryKind = 4;
        break;
    default:
        return;
    }
    info->maxChars = 63;
}

// The returned code has two uses: it selects the database's default display format and is the item
// number of the type's name in collection 680. A yes/no result has no code of its own here and
// goes as text.
Int cCalculationFld::CalculationFld_Display_FldType() const {
    switch (CalculationFld_ResultType()) {
    case DTyp_Double:
        return FldTyp_Dbl;
    case DTyp_Date:
        return FldTyp_Date;
    case DTyp_Time:
        return FldTyp_Time;
    default:
        return FldTyp_Txt;
    }
}

void cCalculationFld::CalculationFld_ReturnType_Str(cStr* out) const {
    if (out)
        out->Str_Get_From_XML_StringCollection(kCalculationFldFldTypeNames, CalculationFld_Display_FldType(),
                                               cStr::kXMLStrings);
}

// Appends to what out already holds: a comma, the word of item 22, and the name of the result
// type.
void cCalculationFld::Fld_Description_Result_Str(cStr* out) {
    if (!out) return;
    cStr giving, type;
    giving.Str_Get_From_XML_StringCollection(kCalculationFldFldTypeNames, kGivingItem, cStr::kXMLStrings);
    CalculationFld_ReturnType_Str(&type);
    out->Str_Cat(", ");
    out->Str_Cat(&giving);
    out->Str_Cat(" ");
    out->Str_Cat(&type);
}

// mDisp has a different layout for each result type, so this belongs after a change of type;
// otherwise the words of a date would be read as the flags of a number. Without a database the
// format stays as it is.
void cCalculationFld::CalculationFld_VDate_FldDisp_For_DataType() {
    if (cDB* db = Fld_DB()) mDisp = db->DB_Dflt_FldDisp(CalculationFld_Display_FldType());
}

// Conversions by result type.

Double cCalculationFld::Fld_Conv_Val_To_Dbl(const rValue& value) {
    // The records of an invalid formula hold text whatever the result type says, so their bytes
    // must not be read as a number.
    if (CalculationFld_Invalid() || value.empty()) return NilD;
    switch (CalculationFld_ResultType()) {
    case DTyp_Text:
        // Text that is present counts as 0; missing text has already given NilD above.
        return 0.0;
    case DTyp_Double: {
        Double d = NilD;
        return Read(value, &d, 8) ? d : NilD;
    }
    case DTyp_Bool:
    case DTyp_Time: {
        Int i = 0;
        return Read(value, &i, 2) ? Double(i) : NilD;
    }
    case DTyp_Date: {
        Long l = 0;
        return Read(value, &l, 4) ? Double(l) : NilD;
    }
    default:
        return NilD;
    }
}

// NilD, NaN and an invalid formula give the empty value. Otherwise the number is brought into the
// stored form of the current result type, which Fld_Conv_Val_To_Dbl reads back, except for text.
rValue cCalculationFld::Fld_Conv_Dbl_To_Val(Double d) {
    if (d == NilD || CalculationFld_Invalid() || std::isnan(d)) return rValue();
    rScratch& s = Scratch();
    switch (CalculationFld_ResultType()) {
    case DTyp_Text: {
        cStr text;
        // The number is written out in format 0 of the number library, not in the field's own
        // mDisp.
        Fld_Number_Str(d, FldDisp_From_NumFormat(cNumLib::NumLib_NumDispFormat(0)), &text);
        return Text_Value(&text);
    }
    case DTyp_Double:
        if (IS_NilD(d)) return rValue();
        s.d = d;
        return rValue(&s.d, 0, 8);
    case DTyp_Bool:
    case DTyp_Time:
        // The empty value arrives as NilI itself, which the rounding would move off NilI.
        if (d == Double(NilI)) return rValue();
        s.i = CalcAtom_Short(d + 0.5);
        return s.i == NilI ? rValue() : rValue(&s.i, 0, 2);
    case DTyp_Date:
        // Halves go away from zero.
        s.l = CalcAtom_Trunc(d > 0.0 ? d + 0.5 : d - 0.5);
        // The line above made 3 of 2.5 and -3 of -2.5. A day that comes out as NilL is stored as
        // no value.
        return s.l == NilL ? rValue() : rValue(&s.l, 0, 4);
    default:
        return rValue();
    }
}

cStr* cCalculationFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) {
    if (!out) return out;
    // Cleared before anything else, so a missing, too short or unknown value shows as empty text.
    out->Str_Cpy();
    const Int type = CalculationFld_ResultType();
    // An invalid formula takes the text path too, because its records hold UTF-16 text such as
    // "---".
    if (CalculationFld_Invalid() || type == DTyp_Text) {
        if (!value.empty() && value.size >= 2)
            out->Str_nCpy(reinterpret_cast<const char16_t*>(value.bytes()), value.size / 2);
        return out;
    }
    if (value.empty()) return out;
    // A caller's format must have the layout of this field's result type, since the cases below
    // pick words from it by position.
    const rFldDisp& fmt = format ? *format : mDisp;
    switch (type) {
    case DTyp_Double: {
        Double d = NilD;
        if (Read(value, &d, 8) && !IS_NilD(d)) Fld_Number_Str(d, fmt, out);
        break;
    }
    case DTyp_Bool: {
        Int i = 0;
        if (Read(value, &i, 2)) out->Str_Cpy_Bool(i != 0);
        break;
    }
    case DTyp_Date: {
        Long l = 0;
        if (Read(value, &l, 4)) cDateTime::DateTime_DateStr_From_DayNum(l, out, fmt.Word(0), fmt.Word(1));
        break;
    }
    case DTyp_Time: {
        Int i = 0;
        if (Read(value, &i, 2)) cDateTime::DateTime_TimeStr_From_MinNum(i, out, fmt.Word(0));
        break;
    }
    default:
        break;
    }
    return out;
}

// The return value and out say different things: true with an empty out means the text was
// accepted but stands for no value. A yes/no result cannot be entered as text and ends in the
// default branch with false.
bool cCalculationFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) {
    if (!out) return false;
    out->clear();
    if (!text) return false;
    rScratch& s = Scratch();
    switch (CalculationFld_ResultType()) {
    case DTyp_Text:
        *out = Text_Value(text);
        return true;
    case DTyp_Double: {
        Double d = NilD;
        const bool ok = cNumLib::NumLib_Double_From_NumStr(text, &d, nullptr);
        if (ok && !IS_NilD(d)) {
            s.d = d;
            *out = rValue(&s.d, 0, 8);
        }
        return ok;
    }
    case DTyp_Date: {
        Long day = NilL;
        const bool ok = cDateTime::DateTime_DayNum_From_Str(text, &day, NilI);
        if (ok && day != NilL) {
            s.l = day;
            *out = rValue(&s.l, 0, 4);
        }
        return ok;
    }
    case DTyp_Time: {
        // Without a format the clock is the current time style's, not the field's.
        const Int clock = format ? format->Word(0) : cDateTime::mTimeStl.clock;
        Int minute = NilI;
        const bool ok = cDateTime::DateTime_MinNum_From_Str(text, &minute, clock);
        if (ok && minute != NilI) {
            s.i = minute;
            *out = rValue(&s.i, 0, 2);
        }
        return ok;
    }
    default:
        return false;
    }
}

// Computing.

bool cCalculationFld::CalculationFld_Evaluate_Record(UInt record) {
    cCalcAtom atom(mCalc->Calculation_TypeOnly());
    if (!mCalc->DBFldCalc_Evaluate(record, &atom)) return true;
    if (atom.CalcAtom_DataType() == DTyp_Text) {
        const cStr* text = atom.CalcAtom_Text();
        // A buffer of its own that must last until Fld_Put_Value returns. A result of 300 units is
        // cut to the first 255, which makes 510 bytes.
        std::u16string units;
        for (Long k = 0; text && k < text->Str_Length() && k < kMaxTextResult; ++k)
            units.push_back(char16_t(text->Str_Chr_At_Pos(k)));
        Fld_Put_Value(record, units.empty() ? rValue() : rValue(units.data(), 0, Long(units.size()) * 2));
    } else {
        // The atom carries the other result types as a Double, so one conversion serves them all
        // and picks the stored width.
        Fld_Put_Value(record, Fld_Conv_Dbl_To_Val(atom.CalcAtom_Value()));
    }
    return true;
}

void cCalculationFld::CalculationFld_Evaluate_All_Records() {
    cFileObj* file = Fld_File();
    if (!file) return;
    cDBRecalcValsStatMeter meter(Fld_Name());
    // Read once before the loop, so the end of the run and the meter's maximum agree.
    const UInt highest = file->File_Highest_RecID();
    meter.SetMaxValue(highest);
    // Record IDs start at 1. Counting in Long lets id pass a highest ID equal to the largest UInt,
    // so the loop can end.
    for (Long id = 1; id <= highest; ++id) {
        Long pos = 0;
        // IDs of free records lie between used ones and must not receive a value.
        if (file->File_Record_Free(UInt(id), &pos)) continue;
        CalculationFld_Evaluate_Record(UInt(id));
        meter.SetCurValue(id);
    }
    // Sent once after the whole run rather than per record, so whoever is notified finds the
    // values complete.
    if (cDB* db = Fld_DB()) db->DB_Notify_CalculationFld_Evaluate_All_Records(this);
}

// Stored form, after the variable-size field's part:
//   UInt  class version (3)
//   the formula's object record (cDBFldCalc)
//   the display format by result type: time, Int clock; date, Int output type and Int output
//   form; number, eight Bools (the flag bytes 0 to 7) and Int decimals; other types nothing.
Int cCalculationFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cVarFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    // Set before writing, so a field read under another version number is saved as version 3 and
    // remembers that.
    mCalcFldVersion = 3;
    if ((err = stream->RWBf_Apnd_UInt(mCalcFldVersion))) return err;
    // The formula has to precede the format: no type code is written for the format, and the
    // reader learns from the formula which items follow.
    if ((err = mCalc->Obj_ApndTo_RWBf(stream))) return err;
    switch (CalculationFld_ResultType()) {
    case DTyp_Time:
        return stream->RWBf_Apnd_Int(mDisp.Word(0));
    case DTyp_Date:
        if ((err = stream->RWBf_Apnd_Int(mDisp.Word(0)))) return err;
        return stream->RWBf_Apnd_Int(mDisp.Word(1));
    case DTyp_Double:
        for (int k = 0; k < 8; ++k)
            if ((err = stream->RWBf_Apnd_Bool(mDisp.bytes[k]))) return err;
        // Word 4 starts at byte 8, right behind the eight flag bytes.
        return stream->RWBf_Apnd_Int(mDisp.Word(4));
    default:
        return 0;
    }
}

// Reads in the exact order of Obj_ApndTo_RWBf. An error while the format is read leaves the new
// formula in place with mDisp partly filled.
Int cCalculationFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    // A field made for reading has no calculation until its own is read; one whose reading
    // fails before gets an empty one, as a field made otherwise has.
    Int err = cVarFld::Obj_GetFrom_RWBf(stream);
    if (!err) err = stream->RWBf_Get_UInt(mCalcFldVersion);
    if (err) {
        if (!mCalc) mCalc.adopt(new cDBFldCalc);
        return err;
    }
    // The former formula goes first, so a failed read ends with an empty formula instead of the
    // old one.
    mCalc.reset();
    mCalc.adopt(static_cast<cDBFldCalc*>(stream->RWBf_Get_Obj(cDBFldCalc::DBFldCalc_New_Unread())));
    if (!mCalc) {
        mCalc.adopt(new cDBFldCalc);
        return DB_Read_Err(stream);
    }
    const Int type = CalculationFld_ResultType();
    // The base class has read the value blocks without knowing the result type, so their byte
    // order can be put right only now that the formula is there.
    if (stream->HasToSwapBytes() && mValBlks) {
        if (type == DTyp_Text || CalculationFld_Invalid()) {
            // Text values (and the "---" of an invalid formula) are UTF-16 units.
            for (Long k = mValBlks->IB_Num_Blks(); k >= 1; --k) {
                char* p = nullptr;
                Long len = 0;
                mValBlks->IB_Get_Blk(k, false, nullptr, &p, &len);
                // Swaps whole pairs and leaves an odd last byte alone: of 5 bytes, 0 with 1 and 2
                // with 3 change places.
                for (char* end = p + len; p + 1 < end; p += 2) std::swap(p[0], p[1]);
            }
        } else {
            // Bool results are stored as 16-bit 0 or 1.
            char fmt[8];
            if (type == DTyp_Bool)
                std::strcpy(fmt, "i");
            else
                TypeString_From_DataType(type, fmt);
            mValBlks->IB_Swap_BlkData(stream, fmt);
        }
    }
    // Each type fills its own words only, and text and yes/no fill none, so the rest must not keep
    // an earlier format.
    mDisp.Clear();
    Int w = 0;
    switch (type) {
    case DTyp_Time:
        if ((err = stream->RWBf_Get_Int(w))) return err;
        mDisp.Set_Word(0, w);
        break;
    case DTyp_Date:
        if ((err = stream->RWBf_Get_Int(w))) return err;
        mDisp.Set_Word(0, w);
        if ((err = stream->RWBf_Get_Int(w))) return err;
        mDisp.Set_Word(1, w);
        break;
    case DTyp_Double:
        for (int k = 0; k < 8; ++k)
            if ((err = stream->RWBf_Get_Bool(mDisp.bytes[k]))) return err;
        if ((err = stream->RWBf_Get_Int(w))) return err;
        mDisp.Set_Word(4, w);
        break;
    default:
        break;
    }
    // Comes last, when the formula can be handed a field whose values and format are complete.
    mCalc->DBFldCalc_VDate_FileIDFldID_For_OldCalcVer_01(this);
    return 0;
}
