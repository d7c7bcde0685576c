// The values that the database held before a change, per (file, field, record), so that a
// document can show and restore them: one table per file, one line per record.
#pragma once

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"
#include "core/table/cVLT.h"
#include "database/db/rValue.h"

class cDB;
class cIOT;
class cOldValBlks;

// Lines sorted by record id, in memory only:
//   0  UInt  record id
//   2  Long  reserved, 0
//   6  the line's old values (a block store per record, owned), as a pointer
class cOldValTbl : public cVLT {
public:
    static constexpr Int kLineSize = Int(6 + sizeof(void*));

    cOldValTbl(cDB* db, UInt file);
    ~cOldValTbl() override;

    // Releases what every line holds and empties the table.
    void Disp_Lines() override;
    void ClearLineContents();

    // The record's line, inserted at its place when missing; null when none could be made.
    char* OldValTbl_Get_OldVal(UInt record, Long* line);
    // Records the value that the database holds now; a later call replaces it.
    void OldValTbl_Put_OldVal(UInt field, UInt record);
    // True and the recorded value (empty for a value recorded as empty); false and the empty
    // value when nothing was recorded.
    bool OldValTbl_Get_Old_Val(UInt field, UInt record, rValue* out) const;
    // Releases the objects and the block store of a line.
    void OldValTbl_Disp_LData(Long line);

    UInt OldValTbl_FileID() const { return mFile; }

private:
    cOldValBlks* OldValTbl_Blks(Long line) const;

    cDB* mDB = nullptr;
    UInt mFile = 0;
};

class cOldValMgr : public cObj {
public:
    explicit cOldValMgr(cDB* db);
    ~cOldValMgr() override;

    virtual void OldValMgr_Clear_OldVals();

    cOldValTbl* OldValMgr_Build_OldValTbl(UInt file);
    // Made and kept when missing; null for file 0.
    cOldValTbl* OldValMgr_Get_OldValTbl(UInt file);
    void OldValMgr_Put_OldVal(UInt file, UInt field, UInt record);
    bool OldValMgr_Get_Old_Val(UInt file, UInt field, UInt record, rValue* out) const;
    // The database's current value; empty for an unknown field.
    rValue OldValMgr_Get_DB_Val(UInt file, UInt field, UInt record) const;
    // The recorded value when there is one, else the current one.
    rValue OldValMgr_Get_Val(UInt file, UInt field, UInt record) const;

    cDB* OldValMgr_DB() const { return mDB; }

private:
    cDB* mDB = nullptr;
    ZOV::RetainPointer<cIOT> mTables;
};
