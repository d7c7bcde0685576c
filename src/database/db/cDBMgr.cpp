/*
 * Keeps the open databases in one position server and tracks the current one as a pair, its id and
 * its pointer. Opening runs the package's file read, hands the package to the database, registers
 * it and may make it current. Removal first passes the current role to a neighbour if needed, then
 * tells the shell, then releases. The two setters call each other, so entering by either one
 * updates both halves of the pair.
 */
#include "database/db/cDBMgr.h"

#include <utility>

#include "core/obj/RetainPointer.h"
#include "database/db/cDB.h"
#include "database/host/IDBShellHost.h"
#include "database/host/IFilePkg.h"

cDBMgr* wDBMgr = nullptr;

namespace {
bool sDBMgrInited = false;

void Tell_Forgotten(const cDB* db) {
    if (IDBShellHost* shell = DBShellHost_Get()) shell->documentForgotten(db);
}
}  // namespace

bool cDBMgrCurrencyHost::DocCurrency(cStr* lead, cStr* trail) {
    cDB* db = wDBMgr ? wDBMgr->DBMgr_CurDB() : nullptr;
    if (!db) return false;
    if (lead) lead->Str_Cpy(&db->DB_CurrencySymbol(0));
    if (trail) trail->Str_Cpy(&db->DB_CurrencySymbol(1));
    return true;
}

void INIT_DBMgr() {
    if (sDBMgrInited) return;
    auto mgr = ZOV::RetainPointer<cDBMgr>::Adopt(
        static_cast<cDBMgr*>(INIT_NEW_ObjPosSrv(new cDBMgr, kSrvKind_UInt, 65000, false)));
    // The flag stays false on failure, so a later call tries again.
    if (!mgr || mgr->mErr) return;
    wDBMgr = mgr.release();
    sDBMgrInited = true;
}

cDBMgr::~cDBMgr() {
    // The databases go with the server after this body.
    for (Long p = 1; p <= ObjPosSrv_Num_Pos(); ++p)
        if (const cDB* db = DBMgr_DB(ObjPosSrv_Get_ID(p))) Tell_Forgotten(db);
    mCurDB = nullptr;
    mCurDBID = 0;
    if (wDBMgr == this) wDBMgr = nullptr;
}

void DISP_DBMgr() {
    if (!wDBMgr) return;
    // The global is cleared first; the global's reference goes with the temporary.
    ZOV::RetainPointer<cDBMgr>::Adopt(std::exchange(wDBMgr, nullptr));
    sDBMgrInited = false;
}

// The cast is unchecked, so only databases may be put into this server.
cDB* cDBMgr::DBMgr_DB(Long id) const { return id ? static_cast<cDB*>(ObjPosSrv_Get_Obj(id)) : nullptr; }

Int cDBMgr::DBMgr_Open_DB(IFilePkg* package, bool makeCurrent, bool releaseOnFailure, cDB** out, bool flag) {
    if (!package) return -1;
    Int err = package->FilePkg_Open(package->mFileKind, flag);
    cDB* db = nullptr;
    if (err == 0) {
        db = package->mDB;
        if (out) *out = db;
        if (!db) err = -1;
    }
    if (err != 0) {
        if (releaseOnFailure) DISP_Obj(package);
        return err;
    }
    // The database takes over the package reference here. It must be registered before it becomes
    // current, because DBMgr_Set_CurDB reads the id that registration stores.
    db->DB_Set_FilePkg(package);
    DBMgr_Add_DB(db, 0);
    if (makeCurrent && mCurDB != db) DBMgr_Set_CurDB(db);
    package->FilePkg_Set_FileCodes(FOUR_CC("VRLA"), FOUR_CC("VRlA"));
    return 0;
}

void cDBMgr::DBMgr_Add_DB(cDB* db, Long position) {
    if (!db) return;
    Long id = ObjPosSrv_Add_Obj(db, position, 0);
    db->DB_Set_ID(UInt(id));
    if (id == 0) return;
    if (IDBShellHost* shell = DBShellHost_Get()) shell->documentRegistered(db);
}

void cDBMgr::DBMgr_Close_DB(cDB* db) {
    if (db) DBMgr_Disp_DB(db->DB_ID());
}

void cDBMgr::DBMgr_Disp_DB(Long id) {
    if (id == 0) return;
    // The neighbour is found by position, so this has to run while the database is still in the
    // list.
    if (id == mCurDBID) DBMgr_Reset_CurDB();
    if (ObjPosSrv_Get_Pos(id) == 0) return;
    Tell_Forgotten(DBMgr_DB(id));
    ObjPosSrv_Disp_Obj(id);
}

Int cDBMgr::DBMgr_Save_DB(cDB* db, bool flag, bool) { return db ? db->DB_Save(flag, false) : 0; }

void cDBMgr::DBMgr_Reset_CurDB() {
    if (mCurDBID == 0) return;
    const Long p = ObjPosSrv_Get_Pos(mCurDBID);
    if (p == 0) return;
    // With three open, position 3 passes to 2 and position 1 also to 2. A lone database gives 2,
    // past the end, so none stays current.
    const Long next = p == 1 ? 2 : p - 1;
    if (next > ObjPosSrv_Num_Pos())
        DBMgr_Set_CurDBID(0);
    else
        DBMgr_Set_CurDBID(ObjPosSrv_Get_ID(next));
}

void cDBMgr::DBMgr_Set_CurDBID(Long id) {
    if (id == mCurDBID) return;
    // Stored before the call below, so that the call back from DBMgr_Set_CurDB finds equal ids and
    // the recursion stops.
    mCurDBID = id;
    DBMgr_Set_CurDB(DBMgr_DB(id));
}

void cDBMgr::DBMgr_Set_CurDB(cDB* db) {
    if (db == mCurDB) return;
    mCurDB = db;
    DBMgr_Set_CurDBID(db ? db->DB_ID() : 0);
}

void cDBMgr::DBMgr_Set_Cur_Pos(Long position) { DBMgr_Set_CurDBID(ObjPosSrv_Get_ID(position)); }

UInt cDBMgr::DBMgr_DBIsOpen(const cFileInfo* file) const {
    for (Long p = 1; p <= ObjPosSrv_Num_Pos(); ++p) {
        Long id = ObjPosSrv_Get_ID(p);
        cDB* db = DBMgr_DB(id);
        if (db && db->DB_FilePkg() && db->DB_FilePkg()->FilePkg_Same_File(file)) return UInt(id);
    }
    return 0;
}

cDB* cDBMgr::CurrentDB() const { return mCurDB && mCurDB->isScheduleDocument() ? mCurDB : nullptr; }

void cDBMgr::DBMgr_Forget_DB(const cDB* db) {
    // Compares the pointer only and chooses no neighbour, unlike DBMgr_Reset_CurDB.
    if (db && db == mCurDB) {
        mCurDB = nullptr;
        mCurDBID = 0;
    }
}
