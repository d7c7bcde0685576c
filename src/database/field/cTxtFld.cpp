#include "database/field/cTxtFld.h"

#include <string>

#include "core/number/cNumLib.h"
#include "core/stream/cRWBf.h"
#include "core/table/cIB.h"
#include "database/db/detail/DBStream.h"
#include "database/field/detail/FldText.h"

Int cTxtFld::ObjectType() const { return kObjectType; }
cObj* cTxtFld::NewSameClassObject() const { return new cTxtFld; }
Int cTxtFld::FieldType() const { return FldTyp_Txt; }
Int cTxtFld::FieldDataType() const { return DTyp_Text; }

Double cTxtFld::Fld_Conv_Val_To_Dbl(const rValue& value) { return value.empty() ? NilD : 0.0; }

rValue cTxtFld::Fld_Conv_Dbl_To_Val(Double d) {
    static std::u16string scratch;
    if (d == NilD) return rValue();
    cStr text;
    Fld_Number_Str(d, FldDisp_From_NumFormat(cNumLib::NumLib_NumDispFormat(0)), &text);
    Fld_Text_Units(&text, scratch);
    return scratch.empty() ? rValue() : rValue(scratch.data(), 0, Long(scratch.size() * 2));
}

cStr* cTxtFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp*, cStr* out) {
    if (!out) return out;
    if (value.empty())
        out->Str_Cpy("");
    else
        out->Str_Cpy_Data(value.data, value.offset, value.size & ~Long(1), cStr::kKindUTF16);
    return out;
}

bool cTxtFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp*, rValue* out) {
    static std::u16string scratch;
    Fld_Text_Units(text, scratch);
    if (out) *out = scratch.empty() ? rValue() : rValue(scratch.data(), 0, Long(scratch.size() * 2));
    return true;
}

// Stored form: the block store's part, then ULong 1 (text marker).
Int cTxtFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cVarFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    mTextMarker = 1;
    return stream->RWBf_Apnd_ULong(mTextMarker);
}

Int cTxtFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cVarFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_ULong(mTextMarker))) return err;
    // A text block holds whole UTF-16 units. Read stores are packed: blocks of one length, or
    // blocks end to end from 0, which are all even when every end is.
    if (!mValBlks) return 0;
    const cIB::View view = mValBlks->IB_View();
    Long odd = 0;
    if (view.spans)
        for (Long i = 1; i <= view.count; ++i) odd |= view.Len(i);
    else if (view.ends)
        for (Long i = 0; i <= view.count; ++i) odd |= view.ends[i];
    else if (view.count > 0)
        odd = view.stride;
    if (odd % 2) return DB_Refuse(stream);
    if (stream->HasToSwapBytes()) {
        for (Long i = mValBlks->IB_Num_Blks(); i >= 1; --i) {
            char* p = nullptr;
            Long len = 0;
            mValBlks->IB_Get_Blk(i, false, nullptr, &p, &len);
            for (char* end = p + len; p < end; p += 2) std::swap(p[0], p[1]);
        }
    }
    // A yes/no field that every record has at one value holds that value once.
    mValBlks->IB_Share_Equal_Blocks();
    return 0;
}

Int cNoteFld::ObjectType() const { return kObjectType; }
cObj* cNoteFld::NewSameClassObject() const { return new cNoteFld; }
Int cNoteFld::FieldType() const { return FldTyp_Note; }

void cNoteFld::Fld_Vdate_EInfo(rEInfo* info) {
    if (!info) return;
    info->lineBreaks = 2;
    info->afterLineBreaks = 1;
}
