// The schedule document's stream: a version record and a document record, as a document file
// holds them. What reads is written out again, as saving it would. Documents of older releases
// go through the conversions of the package, with the view models they hold.
#include "FuzzSupport.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "document/IDocConversionHost.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "engine/RegisterEngineObjTypes.h"
#include "package/RegisterPackageObjTypes.h"
#include "package/conversion/DocConversion.h"
#include "viewmodel/RegisterViewModelObjTypes.h"

namespace {

bool SetUp() {
    RegisterDatabaseObjTypes();
    RegisterEngineObjTypes();
    RegisterDocumentObjTypes();
    RegisterViewModelObjTypes();
    RegisterPackageObjTypes();
    DocConversionHost_Set(&DocConversionHost_Package());
    cNumLib::NumLib_Init_Dflt_From_System(true, true);
    cDateTime::DateTime_Init_Dflt_From_System();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUp();
    (void)ready;
    cRWBf* s = fuzz::Stream(data, size);
    if (s->RWBf_Read_Version() == 0) {
        // The extra reference keeps the document ours when its reader fails or throws.
        auto* db = new cVPlnDB;
        db->retain();
        bool threw = false;
        cObj* read = nullptr;
        try {
            read = s->RWBf_Get_Obj(db);
        } catch (...) {
            threw = true;
        }
        if (read == db) {
            cRWBf* out = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
            out->RWBf_Apnd_Version();
            db->Obj_ApndTo_RWBf(out);
            DISP_Obj(out);
        }
        if (read == db || threw) DISP_Obj(db);
        DISP_Obj(db);
    }
    DISP_Obj(s);
    return 0;
}
