#include "database/field/cIntFld.h"

#include <cstring>
#include <limits>

#include "core/text/cStr.h"
#include "database/field/detail/FldText.h"

Double Fld_Long_Value_To_Dbl(cFld& field, const rValue& value) {
    if (field.Fld_Value_Empty(value)) return NilD;
    Long v = Fld_Value_Long(value);
    return v == NilL ? NilD : Double(v);
}

rValue Fld_Long_Value_From_Dbl(Double d, Long* scratch) {
    int64_t v;
    if (d == NilD ||
        !Fld_Round_Integer(d, std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max(), &v))
        return rValue();
    *scratch = Long(v);
    return *scratch == NilL ? rValue() : rValue(scratch, 0, 4);
}

rValue Fld_Int_Value_From_Dbl(Double d, bool emptyBelow, Int* scratch) {
    int64_t v;
    if ((emptyBelow ? IS_NilD(d) : d == NilD) ||
        !Fld_Round_Integer(d, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max(), &v))
        return rValue();
    *scratch = Int(v);
    return *scratch == NilI ? rValue() : rValue(scratch, 0, 2);
}

namespace {
constexpr Int kIntFldNilI = NilI;
constexpr Long kIntFldNilL = NilL;
}  // namespace

Int cIntFld::ObjectType() const { return kObjectType; }
cObj* cIntFld::NewSameClassObject() const { return new cIntFld; }
Int cIntFld::FieldType() const { return FldTyp_Int; }
Int cIntFld::FieldDataType() const { return DTyp_Short; }
const char* cIntFld::Fld_Nil_Val_Ptr() const { return reinterpret_cast<const char*>(&kIntFldNilI); }

void cIntFld::Fld_Vdate_EInfo(rEInfo* info) {
    if (!info) return;
    info->entryKind = 2;
    info->maxChars = 6;
}

Double cIntFld::Fld_Conv_Val_To_Dbl(const rValue& value) {
    if (Fld_Value_Empty(value)) return NilD;
    Int v = Fld_Value_Int(value);
    return v == NilI ? NilD : Double(v);
}

rValue cIntFld::Fld_Conv_Dbl_To_Val(Double d) {
    static Int scratch;
    return Fld_Int_Value_From_Dbl(d, true, &scratch);
}

cStr* cIntFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp*, cStr* out) {
    if (!out) return out;
    if (Fld_Value_Empty(value))
        out->Str_Cpy("");
    else
        out->Str_Cpy_Int(Fld_Value_Int(value));
    return out;
}

bool cIntFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp*, rValue* out) {
    static Int scratch;
    int64_t v = 0;
    bool empty = false;
    if (out) out->clear();
    if (!Fld_Read_Integer(text, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max(), &v, &empty))
        return false;
    scratch = Int(v);
    if (!empty && scratch != NilI && out) *out = rValue(&scratch, 0, 2);
    return true;
}

Int cLIntFld::ObjectType() const { return kObjectType; }
cObj* cLIntFld::NewSameClassObject() const { return new cLIntFld; }
Int cLIntFld::FieldType() const { return FldTyp_LInt; }
Int cLIntFld::FieldDataType() const { return DTyp_Long; }
const char* cLIntFld::Fld_Nil_Val_Ptr() const { return reinterpret_cast<const char*>(&kIntFldNilL); }

void cLIntFld::Fld_Vdate_EInfo(rEInfo* info) {
    if (!info) return;
    info->entryKind = 2;
    info->maxChars = 11;
}

Double cLIntFld::Fld_Conv_Val_To_Dbl(const rValue& value) { return Fld_Long_Value_To_Dbl(*this, value); }

rValue cLIntFld::Fld_Conv_Dbl_To_Val(Double d) {
    static Long scratch;
    return Fld_Long_Value_From_Dbl(d, &scratch);
}

cStr* cLIntFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp*, cStr* out) {
    if (!out) return out;
    if (Fld_Value_Empty(value))
        out->Str_Cpy("");
    else
        out->Str_Cpy_Long(Fld_Value_Long(value));
    return out;
}

bool cLIntFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp*, rValue* out) {
    static Long scratch;
    int64_t v = 0;
    bool empty = false;
    if (out) out->clear();
    if (!Fld_Read_Integer(text, std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max(), &v,
                          &empty))
        return false;
    scratch = Long(v);
    if (!empty && scratch != NilL && out) *out = rValue(&scratch, 0, 4);
    return true;
}
