#include "core/except/cZOVException.h"
#include "core/server/cObjPosSrv.h"
#include "core/stream/cRWBf.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/db/cDB.h"
#include "database/db/detail/DBStream.h"
#include "database/file/cFileObj.h"
#include "database/report/cRpt.h"

// Stored form of the database part, after the object header (Long 0, Int object type: 100
// for a plain database, the document's own type for a derived one):
//   the files (cObjPosSrv record whose objects are cFileObj records),
//   the reports (cObjPosSrv record whose objects are cRpt records),
//   DataRef calculation manager present [cDBCalcMgr record],
//   DataRef application-dynamic calculation manager present [cAppDynCalcMgr record],
//   (library version 1 below 12 only: DataRef one-to-many object present, always 0),
//   DataRef macro manager present [macro manager record],
//   currency symbol 0, currency symbol 1 (string form; library version 1 from 11 on).
// Presence words are non-zero exactly when the object exists.
Int cDB::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if (!mFiles || !mRpts) return DB_Err_BadRecord;
    if ((err = mFiles->Obj_ApndTo_RWBf(stream))) return err;
    if ((err = mRpts->Obj_ApndTo_RWBf(stream))) return err;
    cObj* const managers[3] = {mCalcMgr.get(), mAppDynCalcMgr.get(), mMacroMgr.get()};
    for (cObj* m : managers) {
        if ((err = stream->RWBf_Apnd_DataRef(m))) return err;
        if (m && (err = m->Obj_ApndTo_RWBf(stream))) return err;
    }
    for (const cStr& symbol : mCurrency) {
        cStr copy(symbol);
        if ((err = copy.Str_ApndTo_RWBf(stream))) return err;
    }
    return 0;
}

namespace {
bool List_Fits(const cObjPosSrv* list) {
    return list->mKind == kSrvKind_UInt && list->mMax >= 1 && list->mMax <= 65535;
}

bool Is_File(const cObj* obj) { return dynamic_cast<const cFileObj*>(obj) != nullptr; }
bool Is_Report(const cObj* obj) { return dynamic_cast<const cRpt*>(obj) != nullptr; }

// A list whose reader takes only objects of one class family.
cObjPosSrv* New_List(bool (*accept)(const cObj*)) {
    auto* list = new cObjPosSrv;
    list->ObjSrv_Set_Accept(accept);
    return list;
}

// Reads an optional object record after its presence word into a new object from make; a
// record that cannot be read (or has no class to be read into) fails the reader.
template <class T, class Make>
Int Read_Manager(cRWBf* stream, ZOV::RetainPointer<T>& member, Make make) {
    member.reset();
    Long present = 0;
    Int err = stream->RWBf_Get_DataRef(present);
    if (err || !present) return err;
    T* obj = make();
    if (!obj) return DB_Refuse(stream);
    member.adopt(static_cast<T*>(stream->RWBf_Get_Obj(obj)));
    return member ? Int(0) : DB_Read_Err(stream);
}
}  // namespace

Int cDB::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    const Int lib = stream->RWBf_LibVersion(1);

    DB_Detach_Files();
    mFiles.reset();
    mFiles.adopt(static_cast<cObjPosSrv*>(stream->RWBf_Get_Obj(New_List(Is_File))));
    if (!mFiles) return DB_Read_Err(stream);
    if (!List_Fits(mFiles.get())) return DB_Refuse(stream);
    // Every line of the table, not only those up to highest: the list's users cast what they find.
    for (Long id = 1; id <= mFiles->ObjSrv_Num_Lines(); ++id) {
        cObj* obj = mFiles->ObjPosSrv_Get_Obj(id);
        if (!obj) continue;
        auto* file = dynamic_cast<cFileObj*>(obj);
        if (!file || file->File_ID() != id) return DB_Refuse(stream);
        file->File_Set_DB(this);
        file->File_Set_Fld_DBs();
    }

    // Whichever way the read ends from here, the list it leaves is heard of.
    struct RptsChanged {
        cDB& db;
        ~RptsChanged() { db.DB_Rpts_Changed(); }
    } rptsChanged{*this};
    mRpts.reset();
    DB_Rpts_Changed();
    mRpts.adopt(static_cast<cObjPosSrv*>(stream->RWBf_Get_Obj(New_List(Is_Report))));
    if (!mRpts) return DB_Read_Err(stream);
    if (!List_Fits(mRpts.get())) return DB_Refuse(stream);
    for (Long id = 1; id <= mRpts->ObjSrv_Num_Lines(); ++id)
        if (cObj* obj = mRpts->ObjPosSrv_Get_Obj(id); obj && !Is_Report(obj)) return DB_Refuse(stream);
    for (Long id = 1; id <= mRpts->ObjSrv_Num_Lines(); ++id)
        if (auto* r = static_cast<cRpt*>(mRpts->ObjPosSrv_Get_Obj(id))) r->Rpt_Set_DB(stream, this);
    DB_Rpts_Changed();

    if ((err = Read_Manager(stream, mCalcMgr, [this] { return DB_New_DBCalcMgr(); }))) return err;
    if (mCalcMgr) mCalcMgr->DBCalcMgr_Set_DB(this);
    if ((err = Read_Manager(stream, mAppDynCalcMgr, [this] { return DB_New_AppDynCalcMgr(); }))) return err;
    if (mAppDynCalcMgr) mAppDynCalcMgr->DBCalcMgr_Set_DB(this);

    if (lib < 12) {
        Long oneToMany = 0;
        if ((err = stream->RWBf_Get_DataRef(oneToMany))) return err;
        if (oneToMany)
            throw VADIZ::cZOVException(
                "i guess i need to account for a non null onetomany object in the file", "DB", 200);
    }

    if ((err = Read_Manager(stream, mMacroMgr, [this] { return DB_New_MacroMgr(); }))) return err;

    if (lib >= 11) {
        for (cStr& symbol : mCurrency) {
            cStr read;
            if ((err = read.Str_GetFrom_RWBf(stream))) return err;
            symbol.Str_Cpy(&read);
        }
    } else {
        DB_Init_Currency();
    }
    return 0;
}
