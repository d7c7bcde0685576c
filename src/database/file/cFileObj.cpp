#include "database/file/cFileObj.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "core/server/cIDSrv.h"
#include "core/server/cObjPosSrv.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "database/db/cDB.h"
#include "database/db/detail/DBStream.h"
#include "database/field/cFld.h"
#include "database/field/cLinkFld.h"

namespace {
// Text 8 of collection 508 names a file or field that was given no name.
constexpr Long kFileObjDBStrings = 508;
constexpr Long kFileObjUntitledIndex = 8;

const char kRevLnkSwap[] = "ii";
}  // namespace

UInt VLT_UInt(const cVLT* table, Long line, Int offset) {
    const char* p = table ? table->Line_Ptr(line) : nullptr;
    UInt v = 0;
    if (p) std::memcpy(&v, p + offset, 2);
    return v;
}

cFileObj::cFileObj() { File_Build_Members(); }

cFileObj::cFileObj(const cStr* name, cDB* db, bool flag1, bool flag2)
    : mDB(db), mFlag1(flag1), mFlag2(flag2) {
    File_Set_Name(name);
    File_Build_Members();
}

void cFileObj::File_Build_Members() {
    mRevLnkTbl.adopt(new cVLT(4));
    mFlds.adopt(INIT_NEW_ObjPosSrv(new cObjPosSrv, kSrvKind_UInt, 65535, false));
    mRecIDs.adopt(INIT_NEW_IDSrv(new cIDSrv, kSrvKind_UInt, 65535, false));
}

cFileObj::~cFileObj() {
    // The fields released below must not reach a database through this file.
    mDB = nullptr;
    mRevLnkTbl.reset();
    mFlds.reset();
    mRecIDs.reset();
}

Int cFileObj::ObjectType() const { return kObjectType; }

cObj* cFileObj::NewSameClassObject() const { return new cFileObj; }

void cFileObj::File_Set_Name(const cStr* name) {
    if (name)
        mName.Str_Cpy(name);
    else
        mName.Str_Cpy("");
}

void cFileObj::File_Link(UInt linkingFile, UInt linkField) {
    auto* link = dynamic_cast<cLinkFld*>(mDB ? mDB->DB_Fld(linkingFile, linkField) : nullptr);
    if (!link || link->FieldType() != FldTyp_Link) return;
    link->LinkFld_Set_LinkedFileID(mFileID);
    const UInt line[2] = {linkingFile, linkField};
    mRevLnkTbl->Ins_LDataPtr(0, line);
}

void cFileObj::File_Unlink(UInt linkingFile, UInt linkField) {
    auto* link = dynamic_cast<cLinkFld*>(mDB ? mDB->DB_Fld(linkingFile, linkField) : nullptr);
    if (link && link->FieldType() == FldTyp_Link) link->LinkFld_Set_LinkedFileID(0);
    // The line goes also when the field has already left its file, so no stale link remains.
    Long pos = 0;
    mRevLnkTbl->Search2_DelLine(1, &linkingFile, 2, 0, &linkField, 2, 2, 1, &pos);
}

cFld* cFileObj::File_Add_New_Fld(Long position, Long id, cFld* field, const cStr* name, bool flag1,
                                 bool flag2) {
    if (!field) return nullptr;
    cStr untitled;
    if (!name || name->Str_Empty()) {
        untitled.Str_Get_From_XML_StringCollection(kFileObjDBStrings, kFileObjUntitledIndex,
                                                   cStr::kXMLStrings);
        name = &untitled;
    }
    if (!cFld::initializeNewField(field, name, flag1, flag2)) return nullptr;
    if (File_Add_Fld(field, position, id) == 0) {
        DISP_Obj(field);
        return nullptr;
    }
    return field;
}

Long cFileObj::File_Add_Fld(cFld* field, Long position, Long id) {
    if (!field) return 0;
    Long given = mFlds->ObjPosSrv_Add_Obj(field, position, id);
    if (given) field->Fld_Set_File_FldID(this, UInt(given));
    return given;
}

void cFileObj::File_Disp_Fld(Long id) {
    if (id == 0) return;
    // A link field leaves its linked file's reverse links before it goes.
    if (auto* link = dynamic_cast<cLinkFld*>(File_Fld(id))) link->LinkFld_Unlink();
    mFlds->ObjPosSrv_Disp_Obj(id);
}

void cFileObj::File_Replace_Fld(Long id, cFld* field) {
    if (id == 0 || !field) return;
    mFlds->ObjSrv_Put_Obj(id, field);
    field->Fld_Set_File_FldID(this, UInt(id));
}

UInt cFileObj::File_Fld_ID(Long position) const {
    return position == 0 ? 0 : UInt(mFlds->ObjPosSrv_Get_ID(position));
}

cFld* cFileObj::File_Fld(Long id) const {
    return id == 0 ? nullptr : static_cast<cFld*>(mFlds->ObjPosSrv_Get_Obj(id));
}

Long cFileObj::File_NumFldPositions() const { return mFlds->ObjPosSrv_Num_Pos(); }

Long cFileObj::File_Highest_FldID() const { return mFlds->mHighID; }

void cFileObj::File_Each_Fld(void (*f)(void* user, Long id, cFld* field), void* user) const {
    const cIOT* objects = mFlds->mObjTbl.get();
    // File_Fld(id) for each id up to the highest: ids beyond the object table hold none.
    const Long last = objects ? std::min<Long>(mFlds->mHighID, objects->mNumLines) : 0;
    for (Long id = objects ? objects->IOT_Next_Obj(1, last) : 1; id <= last;
         id = objects->IOT_Next_Obj(id + 1, last))
        f(user, id, static_cast<cFld*>(objects->Get_Obj(id)));
}

void cFileObj::File_Set_Fld_DBs() {
    File_For_Each_Fld([this](Long, cFld* f) { f->Fld_Set_DB(mDB); });
}

void cFileObj::File_Clear_All_Records() {
    for (Long id = 1; id <= mFlds->mHighID; ++id) {
        if (cFld* f = File_Fld(id)) {
            f->Fld_Disp_Val();
            f->Fld_Build_Val();
        }
    }
    mRecIDs->IDSrv_Free_All_IDs();
}

UInt cFileObj::File_New_RecID() {
    Long id = mRecIDs->IDSrv_Use_NewID();
    if (id == 0) throw std::runtime_error("max recordID exceeded");
    return UInt(id);
}

void cFileObj::File_Use_RecID(UInt id) { mRecIDs->IDSrv_Use_ID(id); }

bool cFileObj::File_Record_Free(UInt record, Long* position) const {
    Long pos = 0;
    return mRecIDs->IDSrv_ID_Free(record, position ? position : &pos);
}

void cFileObj::File_Free_Record(UInt record) { mRecIDs->IDSrv_Free_ID(record); }

UInt cFileObj::File_NumRecords() const {
    return UInt(mRecIDs->mHighID - (mRecIDs->mFreeTbl ? mRecIDs->mFreeTbl->mNumLines : 0));
}

UInt cFileObj::File_Highest_RecID() const { return UInt(mRecIDs->mHighID); }

Int cFileObj::File_Put_Value(UInt field, UInt record, const rValue& value) {
    if (field == 0 || record == 0) return -1;
    cFld* f = File_Fld(field);
    return f ? f->Fld_Put_Value(record, value) : Int(-1);
}

rValue cFileObj::File_Get_Value(UInt field, UInt record, bool emptyAsNone) const {
    cFld* f = File_Fld(field);
    return f ? f->Fld_Get_Value(record, emptyAsNone) : rValue();
}

bool cFileObj::File_Empty() const {
    for (Long id = 1; id <= mFlds->mHighID; ++id)
        if (cFld* f = File_Fld(id); f && !f->Fld_Empty()) return false;
    return true;
}

bool cFileObj::File_Record_Empty(UInt record, UInt exceptField) const {
    for (Long id = 1; id <= mFlds->mHighID; ++id) {
        if (id == exceptField) continue;
        cFld* f = File_Fld(id);
        if (f && !f->Fld_Value_Empty(f->Fld_Get_Value(record, false))) return false;
    }
    return true;
}

void cFileObj::File_Scan_Linked_Files(cVLT* files) {
    if (!files) return;
    // The row's files follow the database's rule of parent files; a file is listed once.
    for (cFileObj* f = this; f;) {
        UInt id = f->mFileID;
        Long pos = 0;
        if (files->LSearch(&id, 2, 0, 1, &pos)) break;
        files->Ins_LDataPtr(0, &id);
        UInt parent = mDB ? mDB->DB_Row_Parent_File(id) : 0;
        f = parent && mDB ? mDB->DB_File(parent) : nullptr;
    }
}

void cFileObj::File_Scan_Linked_Flds(UInt firstPosition, cVLT* out, Int lineOffset,
                                     bool (*filter)(cDB*, cFld*)) {
    if (!out) return;
    struct Frame {
        cFileObj* file;
        Long position;
    };
    // Explicit stack: a cycle of link fields ends where a file is already on the path.
    std::vector<Frame> stack{{this, firstPosition < 1 ? 1 : Long(firstPosition)}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        cFileObj* file = top.file;
        if (top.position > file->File_NumFldPositions()) {
            stack.pop_back();
            continue;
        }
        cFld* f = file->File_Fld(file->File_Fld_ID(top.position++));
        if (!f || (filter && !filter(file->mDB, f))) continue;
        if (f->FieldType() == FldTyp_Link) {
            auto* link = static_cast<cLinkFld*>(f);
            cFileObj* linked = mDB ? mDB->DB_File(link->LinkFld_LinkedFileID()) : nullptr;
            bool onPath = false;
            for (const Frame& fr : stack) onPath = onPath || fr.file == linked;
            if (linked && !onPath) stack.push_back({linked, 1});
            continue;
        }
        out->Ins_LDataPtr(0, nullptr);
        char* line = out->L_Ptr(out->mNumLines);
        std::memset(line, 0, size_t(out->mSizeLine));
        if (lineOffset >= 0 && lineOffset + 4 <= out->mSizeLine) {
            UInt ids[2] = {file->mFileID, f->Fld_ID()};
            std::memcpy(line + lineOffset, ids, 4);
        }
    }
}

void cFileObj::File_Get_LByFileID_LByFldID(cVLT* files, UInt* linkingFile, UInt* linkField) const {
    if (linkingFile) *linkingFile = 0;
    if (linkField) *linkField = 0;
    if (!files) return;
    for (Long i = 1; i <= mRevLnkTbl->mNumLines; ++i) {
        UInt file = VLT_UInt(mRevLnkTbl.get(), i, 0);
        Long pos = 0;
        if (files->LSearch(&file, 2, 0, 1, &pos)) {
            if (linkingFile) *linkingFile = file;
            if (linkField) *linkField = VLT_UInt(mRevLnkTbl.get(), i, 2);
            return;
        }
    }
}

// Stored form, after the object header:
//   the name (string form), UInt file id, Bool first flag, Bool second flag,
//   the reverse-link table (cVLT record of 4-byte lines: UInt linking file, UInt link field),
//   the fields (cObjPosSrv record carrying every field's record),
//   the record ids (cIDSrv record).
Int cFileObj::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = mName.Str_ApndTo_RWBf(stream))) return err;
    if ((err = stream->RWBf_Apnd_UInt(mFileID))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mFlag1)))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mFlag2)))) return err;
    if ((err = mRevLnkTbl->Obj_ApndTo_RWBf(stream))) return err;
    if ((err = mFlds->Obj_ApndTo_RWBf(stream))) return err;
    return mRecIDs->Obj_ApndTo_RWBf(stream);
}

namespace {
// Record ids, field ids and file ids are unsigned 16-bit: a stored server of another kind or
// range cannot be used.
bool Server_Fits(const cValSrv* s) { return s->mKind == kSrvKind_UInt && s->mMax >= 1 && s->mMax <= 65535; }

// Whether obj is a field. A schema holds hundreds of fields of a few dozen classes, and the cast
// walks the class tree each time: its answer is kept by class, in a small table of this thread's.
bool Is_Field(const cObj* obj) {
    if (!obj) return false;
    struct Known {
        const std::type_info* type = nullptr;
        bool field = false;
    };
    constexpr size_t kSlots = 64;
    thread_local Known known[kSlots];
    const std::type_info* type = &typeid(*obj);
    Known& slot = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots];
    if (slot.type != type) slot = {type, dynamic_cast<const cFld*>(obj) != nullptr};
    return slot.field;
}

Int Read_Old_Name(cRWBf* stream, cStr* name) {
    Long len = 0;
    Int err = stream->RWBf_Get_Long(len);
    if (err) return err;
    if (len < 1) {
        name->Str_Cpy("");
        return 0;
    }
    if (len > 65535 || len > stream->RWBf_Bytes_Left()) return RWBf_Err_BadCount;
    std::vector<char> bytes(static_cast<size_t>(len));
    if ((err = stream->RWBf_Get_Blk(bytes.data(), 0, len))) return err;
    name->Str_Cpy_Multi(bytes.data(), len);
    return 0;
}
}  // namespace

Int cFileObj::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    const Long format = stream->RWBf_FormatNum();
    if (format > 138)
        err = mName.Str_GetFrom_RWBf(stream);
    else
        err = Read_Old_Name(stream, &mName);
    if (err) return err;
    if ((err = stream->RWBf_Get_UInt(mFileID))) return err;
    if ((err = stream->RWBf_Get_Bool(mFlag1))) return err;
    if ((err = stream->RWBf_Get_Bool(mFlag2))) return err;
    if (format < 139 && (err = stream->SkipBytes(2))) return err;

    mRevLnkTbl.reset();
    mRevLnkTbl.adopt(static_cast<cVLT*>(stream->RWBf_Get_Obj(new cVLT(4))));
    if (!mRevLnkTbl) {
        mRevLnkTbl.adopt(new cVLT(4));
        return DB_Read_Err(stream);
    }
    if (mRevLnkTbl->mSizeLine != 4 && mRevLnkTbl->mNumLines > 0) return DB_Refuse(stream);
    mRevLnkTbl->mSizeLine = 4;
    mRevLnkTbl->VLT_Swap_LineData(stream, kRevLnkSwap);

    mFlds.reset();
    auto* fields = new cObjPosSrv;
    fields->ObjSrv_Set_Accept(Is_Field);
    mFlds.adopt(static_cast<cObjPosSrv*>(stream->RWBf_Get_Obj(fields)));
    if (!mFlds) {
        mFlds.adopt(INIT_NEW_ObjPosSrv(new cObjPosSrv, kSrvKind_UInt, 65535, false));
        return DB_Read_Err(stream);
    }
    if (!Server_Fits(mFlds.get())) return DB_Refuse(stream);
    // Every line of the table, not only those up to highest: File_Fld casts what it finds.
    const cIOT* held = mFlds->mObjTbl.get();
    const Long lines = mFlds->ObjSrv_Num_Lines();
    for (Long id = held ? held->IOT_Next_Obj(1, lines) : 1; id <= lines;
         id = held->IOT_Next_Obj(id + 1, lines)) {
        cObj* obj = held->Get_Obj(id);
        if (!Is_Field(obj)) return DB_Refuse(stream);
        auto* f = static_cast<cFld*>(obj);
        if (f->Fld_ID() != id) return DB_Refuse(stream);
        f->Fld_Set_File_FldID(this, UInt(id));
    }

    mRecIDs.reset();
    mRecIDs.adopt(static_cast<cIDSrv*>(stream->RWBf_Get_Obj(new cIDSrv)));
    if (!mRecIDs) {
        mRecIDs.adopt(INIT_NEW_IDSrv(new cIDSrv, kSrvKind_UInt, 65535, false));
        return DB_Read_Err(stream);
    }
    if (!Server_Fits(mRecIDs.get())) return DB_Refuse(stream);
    return stream->RWBf_Last_Err();
}
