// An editable copy of one record of one file: values are loaded from the database the first
// time they are read, changed in the buffer, remembered as modified and written back in one
// step, which also creates the record when it is new. Object values (hyperlinks, pictures) are
// the buffer's own clones, so editing never touches the stored objects.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"
#include "database/db/rValue.h"

class cDB;
class cFld;
class cIB;
class cRWBf;

class cRBf : public cObj {
public:
    cRBf(cDB* db, UInt file, UInt linkingFile, UInt linkField);
    // The registry's maker, without a database: whoever reads one sets it.
    static cObj* NewUnreadObject() { return new cRBf(nullptr, 0, 0, 0); }
    ~cRBf() override;
    cRBf(const cRBf&) = delete;
    cRBf& operator=(const cRBf&) = delete;

    static constexpr Int kObjectType = 119;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // Clears the buffer, then holds record; it exists when the id is in use in the file.
    void RBf_Load(UInt record);
    // Releases the owned objects and every value; the record id becomes the old record id and
    // then 0. The delete flag is kept.
    void RBf_Clear();

    // The buffer's value, loaded from the database on first read; with emptyAsNone a value the
    // field finds empty is the empty value, without it a missing value is the field's nil
    // value. Valid until the buffer changes.
    void RBf_Get_Value(UInt field, bool emptyAsNone, rValue& out);
    // Stores the value in the buffer (not marked modified); the buffer takes over an object the
    // value refers to and releases the one it replaces.
    void RBf_Put_Value(UInt field, const rValue& value);
    // The same two with the field the caller has looked up already: f is the buffer's file's field
    // of that id (or null), as the database gives it.
    void RBf_Get_Field_Value(UInt field, cFld* f, bool emptyAsNone, rValue& out);
    void RBf_Put_Field_Value(UInt field, cFld* f, const rValue& value);
    void RBf_Flag_Value_Mod(UInt field);
    bool isValueModified(UInt field) const;
    void RBf_Flag_Not_Mod();
    // Some field is modified or the record is to be deleted.
    bool RBf_Mod() const;
    // Empties a value that is not empty and marks it modified.
    void RBf_Delete_Value(UInt field);
    // Puts the object (null for none); the buffer takes over the reference.
    void RBf_Put_Obj(UInt field, const cObj* object);
    // A clone of the field's object, owned by the caller; null for none or a field without objects.
    cObj* RBf_Clone_Obj(UInt field);
    Int RBf_Get_Int(UInt field);
    Long RBf_Get_Long(UInt field);
    Double RBf_Get_Double(UInt field);

    // Confirms the record id as the old record id.
    void RBf_VDate_OldVals();
    void RBf_Delete_Rec();
    // Makes the buffer a free-standing copy of its record, to be entered as a new one; computed
    // fields (calculated, reverse-link, formula) are left out.
    void RBf_Detach();
    // Releases the owned objects that the database does not hold.
    void RBf_Disp_ObjFld_Objs();
    // Writes the modified values (creating the record when it is new): 0, or the first error of
    // a write. Throws std::runtime_error("max recordID exceeded") when the file has no id
    // left, before anything is written.
    Int RBf_Enter_Rec();
    // Writes one value through the database: 0 or the store's error.
    Int enterFieldValue(UInt field, const rValue& value);
    Int enterFieldValue(UInt field, cFld* f, const rValue& value);
    // Whether entering would find the record id it needs.
    bool RBf_Can_Get_RecID() const;

    cDB* RBf_DB() const { return mDB; }
    void RBf_Set_DB(cDB* db) {
        mDB = db;
        RBf_Note_Change();
    }
    UInt RBf_FileID() const { return mFile; }
    UInt RBf_RecID() const { return mRecord; }
    void RBf_Set_RecID(UInt record) {
        mRecord = record;
        RBf_Note_Change();
    }
    UInt RBf_OldRecID() const { return mOldRecord; }
    bool RBf_Exists() const { return mExists; }
    void RBf_Set_Exists(bool on) { mExists = on; }
    bool RBf_Delete() const { return mDelete; }
    void RBf_Set_Delete(bool on) { mDelete = on; }
    UInt RBf_LinkingFile() const { return mLinkingFile; }
    UInt RBf_LinkField() const { return mLinkField; }
    // The modified fields, in field-id order.
    std::vector<UInt> RBf_Modified_Fields() const;
    // The same where the buffer keeps them, valid until a field is marked or the marks are
    // cleared: for a walk that marks none.
    const std::vector<UInt>& RBf_Modified_Fields_Kept() const;

    // A count, one for each thread, that every change of any buffer's values, record, database
    // or modified marks raises: while it stands still, no buffer of the thread changed.
    static uint64_t RBf_Changes();

private:
    cFld* RBf_Fld(UInt field) const;
    // The field's block as a value; false when it is empty.
    bool RBf_Block(UInt field, rValue* out) const;
    void RBf_Store_Block(UInt field, const rValue& value);
    void RBf_Swap_Blocks(cRWBf* stream);
    bool RBf_Emptied(UInt field) const { return field < mEmptied.size() && mEmptied[field]; }
    static void RBf_Note_Change();

    UInt mLinkingFile = 0;
    UInt mLinkField = 0;
    // Indexed by field id, mModifiedCount of them set: a detached buffer marks every field.
    std::vector<bool> mModified;
    // The marked ids; sorted when RBf_Modified_Fields asks and mModifiedIdsSorted says they are not.
    mutable std::vector<UInt> mModifiedIds;
    mutable bool mModifiedIdsSorted = true;
    Long mModifiedCount = 0;
    cDB* mDB = nullptr;
    UInt mFile = 0;
    UInt mRecord = 0;
    UInt mOldRecord = 0;
    bool mExists = false;
    bool mDelete = false;
    std::set<UInt> mOwned;
    // Block n holds the value of field n.
    ZOV::RetainPointer<cIB> mValues;
    // Indexed by field id: a detached buffer empties most of its fields, and a set would make a
    // node for each.
    std::vector<bool> mEmptied;
};
