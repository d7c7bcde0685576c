// The database and document stream: a version record and a database record, as a document
// file holds them. What reads is then written out again and its values are read, so that a
// damaged but accepted database is used as the program would use it.
#include "FuzzSupport.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/server/cObjPosSrv.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "database/db/cDB.h"
#include "database/file/cFileObj.h"

namespace {

class cFuzzDB : public cDB {
public:
    Long getDurationUnits() override { return 4; }
    void setDurationUnits(Long) override {}
    Long getWorkUnits() override { return 4; }
    void setWorkUnits(Long) override {}
    cObj* NewSameClassObject() const override { return new cFuzzDB; }
};

bool SetUp() {
    RegisterDatabaseObjTypes();
    cNumLib::NumLib_Init_Dflt_From_System(true, true);
    cDateTime::DateTime_Init_Dflt_From_System();
    return true;
}

// Reads every value of the first records of every field in position order.
void Use(cDB* db) {
    cObjPosSrv* files = db->DB_Files();
    if (!files) return;
    for (Long p = 1; p <= files->ObjPosSrv_Num_Pos(); ++p) {
        const Long fileId = files->ObjPosSrv_Get_ID(p);
        cFileObj* file = db->DB_File(fileId);
        if (!file) continue;
        const UInt records = file->File_Highest_RecID();
        for (Long f = 1; f <= file->File_NumFldPositions(); ++f) {
            const UInt fieldId = file->File_Fld_ID(f);
            for (UInt r = 1; r <= records && r <= 8; ++r) {
                cStr text;
                db->DB_Cpy_ValueStr(UInt(fileId), UInt(fileId), fieldId, r, nullptr, &text);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUp();
    (void)ready;
    cRWBf* s = fuzz::Stream(data, size);
    if (s->RWBf_Read_Version() == 0) {
        // The extra reference keeps the database ours when its reader fails or throws.
        auto* db = new cFuzzDB;
        db->retain();
        bool threw = false;
        cObj* read = nullptr;
        try {
            read = s->RWBf_Get_Obj(db);
        } catch (...) {
            threw = true;
        }
        if (read == db) {
            Use(db);
            cRWBf* out = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
            out->RWBf_Apnd_Version();
            db->Obj_ApndTo_RWBf(out);
            DISP_Obj(out);
        }
        // A reader that threw has not released its object either.
        if (read == db || threw) DISP_Obj(db);
        DISP_Obj(db);
    }
    DISP_Obj(s);
    return 0;
}
