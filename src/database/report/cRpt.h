// The base of the view models that show a database's records: a name, the database, the
// report id and the master file whose records the report lists.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cDB;
class cLRBf;
class cRWBf;

class cRpt : public cObj {
public:
    cRpt();
    ~cRpt() override;

    static constexpr Int kObjectType = 118;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    virtual void Rpt_Clear();
    // Called by the database after a field's definition changed.
    virtual void Rpt_VDate_For_Mod_Field(UInt file, UInt field, Int fieldType, bool changed, bool removed,
                                         ULong flags);
    // Sets the database; the stream is not used here.
    virtual void Rpt_Set_DB(cRWBf* stream, cDB* db);
    // A row buffer has written its records back.
    virtual void updateReport(cLRBf* row) = 0;
    virtual void initializeReportAfterConstruction() = 0;

    // Throws VADIZ::cZOVException when db is null; null report gives null.
    static cRpt* initializeNewReport(cRpt* report, const cStr* name, cDB* db, UInt fileId);

    const cStr& Rpt_Name() const { return mName; }
    void Rpt_Set_Name(const cStr* name);
    cDB* Rpt_DB() const { return mDB; }
    UInt Rpt_ID() const { return mRptID; }
    void Rpt_Set_ID(UInt id) { mRptID = id; }
    UInt Rpt_FileID() const { return mFileID; }
    void Rpt_Set_FileID(UInt id) { mFileID = id; }
    Int Rpt_Version() const { return mVersion; }

private:
    Int mVersion = 0;
    cStr mName;
    cDB* mDB = nullptr;
    UInt mRptID = 0;
    UInt mFileID = 0;
};
