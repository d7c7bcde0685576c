// The hyperlink field: each record may hold a hyperlink (display name and address), shown as
// link text in its cell, drawn and clicked by the field itself.
#pragma once

#include "database/objfield/cObjFld.h"

class cURLObj;
class cLRBf;

class cURLFld : public cObjFld {
public:
    cURLFld();
    ~cURLFld() override;

    static constexpr Int kObjectType = 124;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    Int FieldDataType() const override;
    // Equal when both hold the same link object or neither holds one.
    bool Fld_Equal_Values(UInt record, const rValue& a, const rValue& b, bool caseFlag) override;
    char* Fld_Disp_SwapStr(char* out) override;
    // The display name (or the address when the flag is clear) of the link.
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;
    // Always true. An empty text gives the empty value; any other makes a new link whose
    // display name (or address) is the text. The caller owns that link: it is taken over by
    // whoever stores the value, and must be released (DISP_Obj(ObjRef_Obj(value))) when the
    // value is only compared or refused. The value is valid until the next conversion.
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;
    bool Fld_SelfDraw() override;
    void Fld_Draw(const rValue& value, ZOV::DrawingContext& context, const Rect& cell, const Rect& clip,
                  const rTInfo& text) override;
    bool Fld_SelfMouse() override;
    // A click opens the link, resolved against the field's own database.
    bool Fld_Mouse_Track(const rValue& value, cUtil& view, const Point& where, const Rect& cell,
                         const Rect& clip, const rTInfo* text) override;
    Int Fld_Cursor(const rValue& value, const Point& where, const Rect& cell) override;
    cObj* ObjFld_New_Obj() override;

    // The link a value holds, not retained; null for none or an object of another class.
    static cURLObj* URLFld_GetObj(const rValue& value);
    // A clone of the row's link for (file, fieldId), owned by the caller; without one a new empty
    // link when createWhenNone, else null.
    static cURLObj* URLFld_GetObj_FromLRBF(cURLFld* field, cLRBf* row, UInt file, UInt fieldId,
                                           bool createWhenNone);

    bool URLFld_ShowDisplayName() const { return mShowDisplayName; }
    void URLFld_Set_ShowDisplayName(bool on) { mShowDisplayName = on; }

private:
    bool mShowDisplayName = true;
    // The reference that the last conversion's value refers to.
    cObj* mConverted = nullptr;
};
