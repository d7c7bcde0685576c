#include "database/field/cTableFld.h"

#include "core/stream/cRWBf.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/field/cIntFld.h"

cTableFld::~cTableFld() = default;

Int cTableFld::ObjectType() const { return kObjectType; }
cObj* cTableFld::NewSameClassObject() const { return new cTableFld; }
Int cTableFld::FieldType() const { return FldTyp_Table; }
Int cTableFld::FieldDataType() const { return DTyp_None; }

void cTableFld::initializeFieldAfterConstruction() {
    Fld_Build_Val();
    TableFld_Build_Tbl();
}

void cTableFld::TableFld_Build_Tbl() {
    if (!mTemplate) mTemplate = ZOV::RetainPointer<cDynVLT>::Adopt(new cDynVLT(2));
}

bool cTableFld::TableFld_Get_Tbl(UInt record, rVLT* out) const {
    rValue v = Fld_Get_Value(record, false);
    if (!out) return false;
    const Int size = mTemplate ? mTemplate->mSizeLine : 0;
    if (v.empty() || size <= 0) {
        *out = rVLT();
        return false;
    }
    out->sizeLine = size;
    out->numLines = v.size / size;
    out->data = v.data;
    out->offset = v.offset;
    out->firstLine = v.bytes();
    return true;
}

const char* cTableFld::TableFld_Tbl_L_Ptr(UInt record, Long n) const {
    rVLT t;
    if (n < 1 || !TableFld_Get_Tbl(record, &t) || n > t.numLines) return nullptr;
    return t.firstLine + Long(t.sizeLine) * (n - 1);
}

void cTableFld::TableFld_Load_Tbl(UInt record, cVLT* table) {
    TableFld_Load_Tbl_Value(Fld_Get_Value(record, false), table);
}

void cTableFld::TableFld_Load_Tbl_Value(const rValue& value, cVLT* table) {
    cVLT* t = table ? table : mTemplate.get();
    if (!t) return;
    if (value.empty())
        t->Set_NumLines(0);
    else
        t->Set_LinesHdl_Data(value.data, value.offset, value.size);
}

void cTableFld::TableFld_Put_Tbl(UInt record, cVLT* table, bool clear) {
    if (record == 0) return;
    cVLT* t = table ? table : mTemplate.get();
    if (!t) return;
    if (t->mNumLines > 0)
        Fld_Put_Value(record, rValue(t->mLinesHdl, 0, Long(t->mSizeLine) * t->mNumLines));
    else
        Fld_Put_Value(record, rValue());
    if (clear) t->Set_NumLines(0);
}

void cTableFld::TableFld_Put_LDataPtr(UInt record, Long n, const char* data, cVLT* table, bool clear) {
    if (record == 0) return;
    cVLT* t = table ? table : mTemplate.get();
    if (!t) return;
    TableFld_Load_Tbl(record, t);
    t->Put_LDataPtr(n, data);
    TableFld_Put_Tbl(record, t, clear);
}

void cTableFld::TableFld_Swap_Tbl_Data(cRWBf* stream, const char* format, tSwapTypeCallback callback) {
    if (!mValBlks || !mTemplate || !stream || !format) return;
    const Long size = mTemplate->mSizeLine;
    if (size <= 0) return;
    for (Long i = 1; i <= mValBlks->IB_Num_Blks(); ++i) {
        char* p = nullptr;
        Long len = 0;
        mValBlks->IB_Get_Blk(i, false, nullptr, &p, &len);
        char* end = p + len;
        // Whole lines only: a short tail is not converted past the block's end.
        for (; end - p >= size; p += size) stream->Swap_Type(p, format, 0, callback);
    }
}

Double cTableFld::Fld_Conv_Val_To_Dbl(const rValue& value) {
    if (value.empty()) return NilD;
    TableFld_Load_Tbl_Value(value, nullptr);
    return mTemplate ? Double(mTemplate->mNumLines) : NilD;
}

rValue cTableFld::Fld_Conv_Dbl_To_Val(Double d) {
    static Long scratch;
    return Fld_Long_Value_From_Dbl(d, &scratch);
}

cStr* cTableFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp*, cStr* out) {
    if (!out) return out;
    TableFld_Load_Tbl_Value(value, nullptr);
    if (value.empty() || !mTemplate)
        out->Str_Cpy("");
    else
        out->Str_Cpy_Long(mTemplate->mNumLines);
    return out;
}

// Stored form: the block store's part; the template is not stored.
Int cTableFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cVarFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    mTemplate.reset();
    TableFld_Build_Tbl();
    return 0;
}
