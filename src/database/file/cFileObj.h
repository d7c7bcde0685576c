// One record file of a database: its fields (each holding the values of all records), the
// server of its 16-bit record ids, and the reverse-link table of the link fields of other
// files that point to it.
#pragma once

#include <type_traits>

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"

class cDB;
class cFld;
class cVLT;
class cIDSrv;
class cObjPosSrv;
class cRWBf;

class cFileObj : public cObj {
public:
    cFileObj();
    cFileObj(const cStr* name, cDB* db, bool flag1, bool flag2);
    ~cFileObj() override;

    static constexpr Int kObjectType = 101;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;

    // When (linkingFile, linkField) is a link field of the database, links it to this file.
    void File_Link(UInt linkingFile, UInt linkField);
    void File_Unlink(UInt linkingFile, UInt linkField);

    // Initialises the field (null gives null) and adds it at the position (0: next) under the id
    // (0: a new id); null when no id or position is left (the field is released then).
    cFld* File_Add_New_Fld(Long position, Long id, cFld* field, const cStr* name, bool flag1, bool flag2);
    // Adds an existing field; the id it got, 0 when none was left (the field stays the caller's).
    Long File_Add_Fld(cFld* field, Long position, Long id);
    void File_Disp_Fld(Long id);
    // Puts the field in place of the field held under id (which is released); the file takes
    // over the caller's reference.
    void File_Replace_Fld(Long id, cFld* field);
    UInt File_Fld_ID(Long position) const;
    cFld* File_Fld(Long id) const;
    // f(id, field) for every field, in id order: the ids without a field are passed over
    // without a lookup each (a file's highest field id may lie far above its count of fields).
    void File_Each_Fld(void (*f)(void* user, Long id, cFld* field), void* user) const;
    template <class F>
    void File_For_Each_Fld(F&& f) const {
        File_Each_Fld([](void* user, Long id,
                         cFld* field) { (*static_cast<std::remove_reference_t<F>*>(user))(id, field); },
                      &f);
    }
    Long File_NumFldPositions() const;
    // The highest field id in use.
    Long File_Highest_FldID() const;
    void File_Set_Fld_DBs();

    void File_Clear_All_Records();
    // Throws std::runtime_error("max recordID exceeded") when all 65535 ids are in use.
    UInt File_New_RecID();
    void File_Use_RecID(UInt id);
    bool File_Record_Free(UInt record, Long* position) const;
    void File_Free_Record(UInt record);
    UInt File_NumRecords() const;
    UInt File_Highest_RecID() const;

    Int File_Put_Value(UInt field, UInt record, const rValue& value);
    rValue File_Get_Value(UInt field, UInt record, bool emptyAsNone) const;
    bool File_Empty() const;
    bool File_Record_Empty(UInt record, UInt exceptField) const;

    // Appends to files (2-byte lines) the files that make up a row of this file.
    void File_Scan_Linked_Files(cVLT* files);
    // Lists (file, field) at lineOffset of new lines of out for every field reachable from the
    // position on, expanding link fields into their linked files (each file once on a path).
    void File_Scan_Linked_Flds(UInt firstPosition, cVLT* out, Int lineOffset, bool (*filter)(cDB*, cFld*));
    void File_Get_LByFileID_LByFldID(cVLT* files, UInt* linkingFile, UInt* linkField) const;

    UInt File_ID() const { return mFileID; }
    void File_Set_ID(UInt id) { mFileID = id; }
    cDB* File_DB() const { return mDB; }
    void File_Set_DB(cDB* db) { mDB = db; }
    const cStr& File_Name() const { return mName; }
    void File_Set_Name(const cStr* name);
    bool File_Flag1() const { return mFlag1; }
    bool File_Flag2() const { return mFlag2; }
    // Lines (linking file id, link field id), 16 bits each.
    cVLT* File_RevLnkTbl() const { return mRevLnkTbl.get(); }
    cObjPosSrv* File_Flds() const { return mFlds.get(); }
    cIDSrv* File_RecIDs() const { return mRecIDs.get(); }

private:
    void File_Build_Members();

    cStr mName;
    cDB* mDB = nullptr;
    UInt mFileID = 0;
    ZOV::RetainPointer<cVLT> mRevLnkTbl;
    ZOV::RetainPointer<cObjPosSrv> mFlds;
    ZOV::RetainPointer<cIDSrv> mRecIDs;
    bool mFlag1 = false;
    bool mFlag2 = false;
};

// Reads a 16-bit line value.
UInt VLT_UInt(const cVLT* table, Long line, Int offset = 0);
