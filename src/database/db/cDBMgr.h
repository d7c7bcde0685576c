// The registry of the open databases (documents) of the program, which knows the current one.
// It is itself the position server of the databases: a database's id in it is its database
// id, its position its place in the list of open documents.
#pragma once

#include "core/number/cNumLib.h"
#include "core/server/cObjPosSrv.h"

class cDB;
class IFilePkg;
class cFileInfo;

class cDBMgr : public cObjPosSrv {
public:
    // Stops being the program's manager before the databases it holds are released; the shell
    // forgets each of them first.
    ~cDBMgr() override;

    // Opens the package's file, registers the database it read (current when asked) and stamps
    // the file's codes; -1 for a null package or one that read no database.
    Int DBMgr_Open_DB(IFilePkg* package, bool makeCurrent, bool releaseOnFailure, cDB** out, bool flag);
    // Registers the database at the position (0: the next free one) and stores its id in it;
    // the shell hears of it.
    void DBMgr_Add_DB(cDB* db, Long position);
    void DBMgr_Close_DB(cDB* db);
    // Removes and releases the database; the current one first passes to its neighbour. The
    // shell hears of it before the release.
    void DBMgr_Disp_DB(Long id);
    Int DBMgr_Save_DB(cDB* db, bool flag, bool unused);
    // Makes the previous database current (the second when the current one is first).
    void DBMgr_Reset_CurDB();
    void DBMgr_Set_CurDBID(Long id);
    void DBMgr_Set_CurDB(cDB* db);
    void DBMgr_Set_Cur_Pos(Long position);
    // The id of the open database whose file is the given file; 0 when none.
    UInt DBMgr_DBIsOpen(const cFileInfo* file) const;
    // The current database when it is the schedule document; null otherwise.
    cDB* CurrentDB() const;
    // A database being destroyed stops being current.
    void DBMgr_Forget_DB(const cDB* db);

    Long DBMgr_CurDBID() const { return mCurDBID; }
    cDB* DBMgr_CurDB() const { return mCurDB; }
    cDB* DBMgr_DB(Long id) const;

private:
    Long mCurDBID = 0;
    cDB* mCurDB = nullptr;
};

extern cDBMgr* wDBMgr;

// The number library formats with the current document's currency symbols; none without a
// current database.
class cDBMgrCurrencyHost : public IDocCurrencyHost {
public:
    bool DocCurrency(cStr* lead, cStr* trail) override;
};

// Creates the one manager on the first call that succeeds; later calls do nothing.
void INIT_DBMgr();
// Releases the manager and every database it holds (end of the program, tests).
void DISP_DBMgr();
