#include "document/buffer/cVPlnLRBf.h"

#include <vector>

#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"

cVPlnLRBf::cVPlnLRBf(cVPlnDB* db, UInt masterFile, Int editorType)
    : cSRptLRBf(db, masterFile), mEditorType(editorType) {}

cVPlnDB* cVPlnLRBf::getDB() const { return dynamic_cast<cVPlnDB*>(cLRBf::getDB()); }

// Stored form: the report row buffer's, then Int editor type.
Int cVPlnLRBf::Obj_ApndTo_RWBf(cRWBf* stream) {
    const Int err = cSRptLRBf::Obj_ApndTo_RWBf(stream);
    return err ? err : stream->RWBf_Apnd_Int(mEditorType);
}

Int cVPlnLRBf::Obj_GetFrom_RWBf(cRWBf* stream) {
    const Int err = cSRptLRBf::Obj_GetFrom_RWBf(stream);
    return err ? err : stream->RWBf_Get_Int(mEditorType);
}
