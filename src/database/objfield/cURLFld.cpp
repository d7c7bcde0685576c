#include "database/objfield/cURLFld.h"

#include <cstring>

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/hyperlink/cURLObj.h"
#include "database/objfield/ObjRef.h"

namespace {
constexpr Int kURLFldVersion = 3;
constexpr Int kLinkCursor = 525;
}  // namespace

cURLFld::cURLFld() = default;
cURLFld::~cURLFld() = default;

Int cURLFld::ObjectType() const { return kObjectType; }
cObj* cURLFld::NewSameClassObject() const { return new cURLFld; }
Int cURLFld::FieldType() const { return FldTyp_URL; }
Int cURLFld::FieldDataType() const { return DTyp_Hyperlink; }
bool cURLFld::Fld_SelfDraw() { return true; }
bool cURLFld::Fld_SelfMouse() { return true; }
Int cURLFld::Fld_Cursor(const rValue&, const Point&, const Rect&) { return kLinkCursor; }
cObj* cURLFld::ObjFld_New_Obj() { return new cURLObj; }

cURLObj* cURLFld::URLFld_GetObj(const rValue& value) { return dynamic_cast<cURLObj*>(ObjRef_Obj(value)); }

cURLObj* cURLFld::URLFld_GetObj_FromLRBF(cURLFld* field, cLRBf* row, UInt file, UInt fieldId,
                                         bool createWhenNone) {
    if (!row) return nullptr;
    auto clone = ZOV::RetainPointer<cObj>::Adopt(row->cloneObj(file, fieldId));
    // A link clone is the caller's; any other goes here.
    if (auto* link = dynamic_cast<cURLObj*>(clone.get())) {
        clone.release();
        return link;
    }
    if (!createWhenNone) return nullptr;
    return field ? static_cast<cURLObj*>(field->ObjFld_New_Obj()) : new cURLObj;
}

bool cURLFld::Fld_Equal_Values(UInt, const rValue& a, const rValue& b, bool) {
    return ObjRef_Obj(a) == ObjRef_Obj(b);
}

char* cURLFld::Fld_Disp_SwapStr(char* out) {
    if (out) std::strcpy(out, FieldType() == FldTyp_URL ? "i" : "");
    return out;
}

cStr* cURLFld::Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) {
    if (!out) return out;
    cURLObj* link = URLFld_GetObj(value);
    if (!link) return cObjFld::Fld_Cpy_Value_To_Str(value, format, out);
    if (mShowDisplayName)
        link->URLObj_Get_DisplayNameStr(out);
    else
        link->URLObj_Get_AddressStr(out);
    return out;
}

bool cURLFld::Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp*, rValue* out) {
    if (!out) return true;
    out->clear();
    if (!text || text->Str_Empty()) return true;
    auto* link = static_cast<cURLObj*>(ObjFld_New_Obj());
    if (mShowDisplayName)
        link->URLObj_Set_DisplayNameStr(text);
    else
        link->URLObj_Set_AddressStr(text);
    mConverted = link;
    *out = ObjRef_Value(&mConverted);
    return true;
}

void cURLFld::Fld_Draw(const rValue& value, ZOV::DrawingContext& context, const Rect& cell, const Rect& clip,
                       const rTInfo& text) {
    if (cURLObj* link = URLFld_GetObj(value)) link->URLObj_Draw(context, cell, clip, text, mShowDisplayName);
}

bool cURLFld::Fld_Mouse_Track(const rValue& value, cUtil& view, const Point& where, const Rect& cell,
                              const Rect& clip, const rTInfo* text) {
    cURLObj* link = URLFld_GetObj(value);
    return link && link->URLObj_Track_Mouse(view, where, cell, clip, text, mShowDisplayName, Fld_DB());
}

// Stored form: the object field's part, Int version 3, Bool show-display-name flag. Versions 2
// and below have one more byte and one more 16-bit word after the flag.
Int cURLFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObjFld::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(kURLFldVersion))) return err;
    return stream->RWBf_Apnd_Bool(Bool(mShowDisplayName));
}

Int cURLFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObjFld::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Int version = 0;
    if ((err = stream->RWBf_Get_Int(version))) return err;
    if ((err = stream->RWBf_Get_Bool(mShowDisplayName))) return err;
    if (version <= 2) {
        Char dropped = 0;
        Int droppedWord = 0;
        if ((err = stream->RWBf_Get_Char(dropped))) return err;
        if ((err = stream->RWBf_Get_Int(droppedWord))) return err;
    }
    return 0;
}
