/*
 * Converts date and time values to text, doubles and stream records and back, for two field
 * classes whose values lie in the line table of cFixedFld. Fld_Value_Empty decides what is empty
 * by comparing with the Nil bytes each class supplies through Fld_Nil_Val_Ptr. Text output follows
 * the caller's display format or, when that is null, the field's own settings. Those settings come
 * after the table in the stored record, so writing and reading must keep the same order.
 */
#include "database/field/cDateFld.h"

#include <cstring>

#include "core/date/cDateTime.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "database/field/cIntFld.h"

namespace {
// Named constants give the Nil values an address that lasts for the whole program; cFixedFld reads
// mValSize bytes there, 2 for a time and 4 for a date.
constexpr Int kNilI = NilI;
constexpr Long kNilL = NilL;
}  // namespace

Int cDateFld::ObjectType() const { return kObjectType; }
cObj* cDateFld::NewSameClassObject() const { return new cDateFld; }
Int cDateFld::FieldType() const { return FldTyp_Date; }
Int cDateFld::FieldDataType() const { return DTyp_Date; }
const char* cDateFld::Fld_Nil_Val_Ptr() const { return reinterpret_cast<const char*>(&kNilL); }

rFldDisp cDateFld::Fld_Dflt_FldDisp() {
    rFldDisp d;
    d.Set_Word(0, mOutputType);
    d.Set_Word(1, mOutputForm);
    return d;
}

void cDateFld::Fld_Set_Dflt_FldDisp(rFldDisp format) {
    mOutputType = format.Word(0);
    mOutputForm = format.Word(1);
}

char* cDateFld::Fld_Disp_SwapStr(char* out) {
    // One letter for each of the two Int words that Fld_Dflt_FldDisp fills; out needs room for 3
    // chars.
    if (out) std::strcpy(out, "ii");
    return out;
}

void cDateFld::Fld_Vdate_EInfo(rEInfo* info) {
    if (!info) return;
    info->entryKind = 5;
    info->maxChars = 63;
}

Double cDateFld::Fld_Conv_Val_To_Dbl(const rValue& value) { return Fld_Long_Value_To_Dbl(*this, value); }

rValue cDateFld::Fld_Conv_Dbl_To_Val(Double d) {
    // Static because the value is built on its address, which must outlive the call; a later call
    // can overwrite it.
    static Long scratch;
    return Fld_Long_Value_From_Dbl(d, &scratch);
}

cStr* cDateFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) {
    if (!out) return out;
    if (Fld_Value_Empty(value)) {
        out->Str_Cpy("");
        return out;
    }
    const rFldDisp f = format ? *format : Fld_Dflt_FldDisp();
    return cDateTime::DateTime_DateStr_From_DayNum(Fld_Value_Long(value), out, f.Word(0), f.Word(1));
}

bool cDateFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp*, rValue* out) {
    static Long scratch;
    Long day = NilL;
    bool ok = text && cDateTime::DateTime_DayNum_From_Str(text, &day, NilI);
    scratch = day;
    // The value depends on day, the return on the parser's result. Null text leaves day at NilL,
    // so out becomes empty and the method returns false. Size 4 must match the constructor's, or
    // Fld_Put_Value refuses the value with -1.
    if (out) *out = day == NilL ? rValue() : rValue(&scratch, 0, 4);
    return ok;
}

// Stored form: the value table's part, then Int output type, Int output form.
Int cDateFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cFixedFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(mOutputType))) return err;
    return stream->RWBf_Apnd_Int(mOutputForm);
}

Int cDateFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cFixedFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_Int(mOutputType))) return err;
    return stream->RWBf_Get_Int(mOutputForm);
}

// The clock is copied here, so a later change of the global time style leaves existing fields as
// they are.
cTimeFld::cTimeFld() : cFixedFld(2), mClock(cDateTime::mTimeStl.clock) {}

Int cTimeFld::ObjectType() const { return kObjectType; }
cObj* cTimeFld::NewSameClassObject() const { return new cTimeFld; }
Int cTimeFld::FieldType() const { return FldTyp_Time; }
Int cTimeFld::FieldDataType() const { return DTyp_Time; }
const char* cTimeFld::Fld_Nil_Val_Ptr() const { return reinterpret_cast<const char*>(&kNilI); }

rFldDisp cTimeFld::Fld_Dflt_FldDisp() {
    rFldDisp d;
    d.Set_Word(0, mClock);
    return d;
}

void cTimeFld::Fld_Set_Dflt_FldDisp(rFldDisp format) { mClock = format.Word(0); }

char* cTimeFld::Fld_Disp_SwapStr(char* out) {
    if (out) std::strcpy(out, "i");
    return out;
}

void cTimeFld::Fld_Vdate_EInfo(rEInfo* info) {
    if (!info) return;
    info->entryKind = 6;
    info->maxChars = 63;
}

Double cTimeFld::Fld_Conv_Val_To_Dbl(const rValue& value) {
    if (Fld_Value_Empty(value)) return NilD;
    Int v = Fld_Value_Int(value);
    // Fld_Value_Empty returns false for a value of another size, so the Int is tested again; a
    // plain cast would turn NilI into an ordinary number.
    return v == NilI ? NilD : Double(v);
}

rValue cTimeFld::Fld_Conv_Dbl_To_Val(Double d) {
    static Int scratch;
    return Fld_Int_Value_From_Dbl(d, false, &scratch);
}

cStr* cTimeFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) {
    if (!out) return out;
    if (Fld_Value_Empty(value)) {
        out->Str_Cpy("");
        return out;
    }
    return cDateTime::DateTime_TimeStr_From_MinNum(Fld_Value_Int(value), out,
                                                   format ? format->Word(0) : mClock);
}

bool cTimeFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) {
    static Int scratch;
    const Int clock = format ? format->Word(0) : mClock;
    Int minute = NilI;
    bool ok = false;
    if (text) {
        ok = cDateTime::DateTime_MinNum_From_Str(text, &minute, clock);
        // Runs only after the first reading fails, so a text that both clocks accept keeps the
        // preferred reading. Clock 1 is retried as 2, every other value as 1.
        if (!ok) ok = cDateTime::DateTime_MinNum_From_Str(text, &minute, clock == 1 ? 2 : 1);
    }
    scratch = minute;
    if (out) *out = minute == NilI ? rValue() : rValue(&scratch, 0, 2);
    return ok;
}

// Stored form: the value table's part, then Int clock.
Int cTimeFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cFixedFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Apnd_Int(mClock);
}

Int cTimeFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cFixedFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Get_Int(mClock);
}
