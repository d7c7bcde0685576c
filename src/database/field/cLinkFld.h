// A link field: for every record, the record id of a record of the linked file. This is how
// the database joins files; with the delete-linked flag, deleting a linked record deletes the
// records that link to it instead of unlinking them.
#pragma once

#include "database/field/cFixedFld.h"

class cLinkFld : public cFixedFld {
public:
    cLinkFld() : cFixedFld(2) {}
    ~cLinkFld() override;

    static constexpr Int kObjectType = 115;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    Int FieldDataType() const override;
    const char* Fld_Nil_Val_Ptr() const override;
    // The base's type name, then " (linked file id)".
    cStr* Fld_Type_Str(cStr* out) override;
    bool Fld_Value_Empty(const rValue& value) override;
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;
    // A whole number from 0 to 65535; other text is refused.
    bool Fld_Conv_Str_To_Value(const cStr* text, const rFldDisp* format, rValue* out) override;

    // Makes the linked file forget this link and empties the values.
    void LinkFld_Unlink();

    UInt LinkFld_LinkedFileID() const { return mLinkedFileID; }
    void LinkFld_Set_LinkedFileID(UInt id) { mLinkedFileID = id; }
    bool LinkFld_DeleteLinked() const { return mDeleteLinked; }
    void LinkFld_Set_DeleteLinked(bool on) { mDeleteLinked = on; }
    // The record id stored for a record; 0 when none.
    UInt LinkFld_RecID(UInt record) const;

private:
    UInt mLinkedFileID = 0;
    bool mDeleteLinked = false;
};
