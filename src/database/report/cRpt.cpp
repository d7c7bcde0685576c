#include "database/report/cRpt.h"

#include "core/except/cZOVException.h"
#include "core/stream/cRWBf.h"

cRpt::cRpt() = default;
cRpt::~cRpt() = default;

Int cRpt::ObjectType() const { return kObjectType; }

void cRpt::Rpt_Clear() {}
void cRpt::Rpt_VDate_For_Mod_Field(UInt, UInt, Int, bool, bool, ULong) {}
void cRpt::Rpt_Set_DB(cRWBf*, cDB* db) { mDB = db; }

void cRpt::Rpt_Set_Name(const cStr* name) {
    if (name)
        mName.Str_Cpy(name);
    else
        mName.Str_Cpy("");
}

cRpt* cRpt::initializeNewReport(cRpt* report, const cStr* name, cDB* db, UInt fileId) {
    if (!report) return nullptr;
    if (!db) throw VADIZ::cZOVException("cRpt::initializeNewReport(..): DB param is NULL", "Report", 19);
    report->initializeReportAfterConstruction();
    report->Rpt_Set_Name(name);
    report->mDB = db;
    report->mFileID = fileId;
    return report;
}

// Stored form, after the object header: Int version (1), the name (string form),
// UInt report id, UInt file id. Derived reports append their own fields.
Int cRpt::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    mVersion = 1;
    if ((err = stream->RWBf_Apnd_Int(mVersion))) return err;
    if ((err = mName.Str_ApndTo_RWBf(stream))) return err;
    if ((err = stream->RWBf_Apnd_UInt(mRptID))) return err;
    return stream->RWBf_Apnd_UInt(mFileID);
}

Int cRpt::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Get_Int(mVersion))) return err;
    if ((err = mName.Str_GetFrom_RWBf(stream))) return err;
    if ((err = stream->RWBf_Get_UInt(mRptID))) return err;
    return stream->RWBf_Get_UInt(mFileID);
}
