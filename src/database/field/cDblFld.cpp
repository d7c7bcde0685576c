/*
 * Handles two field classes that store 8-byte doubles, one for plain numbers and one for
 * durations. Both turn doubles into values through Double_Value and parse text through
 * Read_Double, so they agree on what becomes empty. They differ in their display settings: cDblFld
 * keeps a whole number format, while cDurFld keeps three words and builds a number format from the
 * decimals when it prints. Each conversion to a value uses its own static scratch variable, which
 * a later call of the same method can overwrite.
 */
#include "database/field/cDblFld.h"

#include <cmath>
#include <cstring>

#include "core/number/cNumLib.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"

namespace {
constexpr Double kNilD = NilD;
// Collection of the duration unit names, item 78 + unit.
constexpr Long kUnitNames = 515;

rValue Double_Value(Double d, Double* scratch) {
    // Not-a-number and the infinities also become the empty value, so they never reach a table
    // line this way. Zero is an ordinary value: 0.0 is kept, while 5e-32 is empty.
    if (IS_NilD(d) || !std::isfinite(d)) return rValue();
    *scratch = d;
    return rValue(scratch, 0, 8);
}

// Reads a number text; 0 < d < 1e-31 (and a failed read) gives the empty value.
bool Read_Double(const cStr* text, const cStr* decimalPoint, Double* scratch, rValue* out) {
    Double d = NilD;
    bool ok = text && cNumLib::NumLib_Double_From_NumStr(text, &d, decimalPoint);
    if (out) *out = Double_Value(d, scratch);
    return ok;
}
}  // namespace

Double Fld_Value_Double(const rValue& value) {
    Double d = NilD;
    // Copied with memcpy because the bytes need not be aligned for a Double.
    if (!value.empty() && value.size == 8) std::memcpy(&d, value.bytes(), 8);
    return d;
}

cDblFld::cDblFld() : cFixedFld(8), mNumFormat(FldDisp_From_NumFormat(cNumLib::NumLib_NumDispFormat(2))) {}

Int cDblFld::ObjectType() const { return kObjectType; }
cObj* cDblFld::NewSameClassObject() const { return new cDblFld; }
Int cDblFld::FieldType() const { return FldTyp_Dbl; }
Int cDblFld::FieldDataType() const { return DTyp_Double; }
const char* cDblFld::Fld_Nil_Val_Ptr() const { return reinterpret_cast<const char*>(&kNilD); }

// Nil is a range of doubles here, so the base class's comparison with the single pattern of kNilD
// would miss other empty values. The base class calls this when it puts, gets and compacts values.
bool cDblFld::FixedFld_Is_Nil(const char* bytes) const {
    Double d;
    std::memcpy(&d, bytes, 8);
    return IS_NilD(d);
}

rFldDisp cDblFld::Fld_Dflt_FldDisp() { return mNumFormat; }
void cDblFld::Fld_Set_Dflt_FldDisp(rFldDisp format) { mNumFormat = format; }

char* cDblFld::Fld_Disp_SwapStr(char* out) {
    if (out) std::strcpy(out, "!8i");
    return out;
}

void cDblFld::Fld_Vdate_EInfo(rEInfo* info) {
    if (!info) return;
    info->entryKind = 4;
    info->maxChars = 63;
}

Double cDblFld::Fld_Conv_Val_To_Dbl(const rValue& value) {
    // A value of another size passes the empty test, but Fld_Value_Double then gives NilD as well.
    return Fld_Value_Empty(value) ? NilD : Fld_Value_Double(value);
}

rValue cDblFld::Fld_Conv_Dbl_To_Val(Double d) {
    static Double scratch;
    return Double_Value(d, &scratch);
}

cStr* cDblFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) {
    if (!out) return out;
    if (Fld_Value_Empty(value)) {
        out->Str_Cpy("");
        return out;
    }
    return Fld_Number_Str(Fld_Value_Double(value), format ? *format : mNumFormat, out);
}

bool cDblFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) {
    static Double scratch;
    // Cleared before the null check, so a null text leaves an empty value and not the caller's old
    // one.
    if (out) out->clear();
    if (!text) return false;
    cStr copy(*text);
    // Stripping edits the string, hence the copy of the const text. It happens without a format or
    // with one that has the currency flag set; under any other format the symbols stay in the text
    // that is parsed.
    if (!format || format->bytes[cNumLib::kFlagCurrency]) cNumLib::NumLib_Strip_CurrencySymbols(&copy, false);
    cStr dot(".");
    return Read_Double(&copy, format && format->bytes[7] ? &dot : nullptr, &scratch, out);
}

// Stored form: the value table's part, then ULong 1 (class version), then the number display
// format's stored form (UInt 1, seven Bools, Int decimals).
Int cDblFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cFixedFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_ULong(1))) return err;
    return FldDisp_NumFormat_ApndTo_RWBf(stream, mNumFormat);
}

Int cDblFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cFixedFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    ULong version = 0;
    // The number is read to move the stream on to the number format behind it; it selects nothing
    // here.
    if ((err = stream->RWBf_Get_ULong(version))) return err;
    return FldDisp_NumFormat_GetFrom_RWBf(stream, mNumFormat);
}

Int cDurFld::ObjectType() const { return kObjectType; }
cObj* cDurFld::NewSameClassObject() const { return new cDurFld; }
Int cDurFld::FieldType() const { return FldTyp_Dur; }
Int cDurFld::FieldDataType() const { return DTyp_Double; }
const char* cDurFld::Fld_Nil_Val_Ptr() const { return reinterpret_cast<const char*>(&kNilD); }

// Repeated from cDblFld because this class derives directly from cFixedFld and would otherwise
// inherit the comparison with one pattern.
bool cDurFld::FixedFld_Is_Nil(const char* bytes) const {
    Double d;
    std::memcpy(&d, bytes, 8);
    return IS_NilD(d);
}

cStr* cDurFld::Fld_Cpy_Dis_Name(const rFldDisp* format, cStr* out) {
    if (!out) return out;
    out->Str_Cpy(&mName);
    // The unit comes from the caller's format alone: with a null format the plain name is returned
    // even if mUnit is set. Unit 0 takes item 78 of the collection, unit 3 item 81.
    if (format && format->Word(0) != NilI) {
        cStr unit;
        unit.Str_Get_From_XML_StringCollection(kUnitNames, 78 + format->Word(0), cStr::kXMLStrings);
        out->Str_Cat(" (");
        out->Str_Cat(&unit);
        out->Str_Cat(")");
    }
    return out;
}

rFldDisp cDurFld::Fld_Dflt_FldDisp() {
    rFldDisp d;
    d.Set_Word(0, mUnit);
    d.Set_Word(1, mDecimals);
    d.Set_Word(2, mThird);
    return d;
}

void cDurFld::Fld_Set_Dflt_FldDisp(rFldDisp format) {
    mUnit = format.Word(0);
    mDecimals = format.Word(1);
    mThird = format.Word(2);
}

char* cDurFld::Fld_Disp_SwapStr(char* out) {
    if (out) std::strcpy(out, "iii");
    return out;
}

void cDurFld::Fld_Vdate_EInfo(rEInfo* info) {
    if (!info) return;
    info->entryKind = 3;
    info->maxChars = 63;
}

Double cDurFld::Fld_Conv_Val_To_Dbl(const rValue& value) {
    return Fld_Value_Empty(value) ? NilD : Fld_Value_Double(value);
}

rValue cDurFld::Fld_Conv_Dbl_To_Val(Double d) {
    static Double scratch;
    return Double_Value(d, &scratch);
}

cStr* cDurFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) {
    if (!out) return out;
    if (Fld_Value_Empty(value)) {
        out->Str_Cpy("");
        return out;
    }
    // Only the decimals word affects the text. The stored number is printed without scaling,
    // whatever unit word 0 holds; the unit appears in Fld_Cpy_Dis_Name.
    const Int decimals = format ? format->Word(1) : mDecimals;
    return Fld_Number_Str(Fld_Value_Double(value),
                          FldDisp_From_NumFormat(cNumLib::NumLib_NumDispFormat(decimals)), out);
}

bool cDurFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp*, rValue* out) {
    static Double scratch;
    return Read_Double(text, nullptr, &scratch, out);
}

// Stored form: the value table's part, then Int unit, Int decimals, Int third display word,
// Bool flag (the flag from field class version 5).
Int cDurFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cFixedFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(mUnit))) return err;
    if ((err = stream->RWBf_Apnd_Int(mDecimals))) return err;
    if ((err = stream->RWBf_Apnd_Int(mThird))) return err;
    return stream->RWBf_Apnd_Bool(Bool(mFlag));
}

Int cDurFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cFixedFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_Int(mUnit))) return err;
    if ((err = stream->RWBf_Get_Int(mDecimals))) return err;
    if ((err = stream->RWBf_Get_Int(mThird))) return err;
    // Reset first, because a record below version 5 holds no flag and this object may carry one
    // from earlier use. For version 4 nothing more is read and err is still 0; reading a Bool
    // there would consume bytes that belong to whatever follows.
    mFlag = false;
    if (mVersion >= 5) err = stream->RWBf_Get_Bool(mFlag);
    return err;
}
