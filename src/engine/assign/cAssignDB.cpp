#include "engine/assign/cAssignDB.h"

#include "core/stream/cRWBf.h"

Int cAssignDB::ObjectType() const { return kObjectType; }
cObj* cAssignDB::NewSameClassObject() const { return new cAssignDB(mDocument); }

// Stored form, after the object header:
//   Int   version (1)
//   Long  assignment count (0)
Int cAssignDB::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_Int(kVersion);
    if (err == 0) err = stream->RWBf_Apnd_Long(0);
    return err;
}

Int cAssignDB::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    Int version = 0;
    Long count = 0;
    if (err == 0) err = stream->RWBf_Get_Int(version);
    if (err == 0) err = stream->RWBf_Get_Long(count);
    if (err) return err;
    if (count != 0) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    mVersion = version;
    return 0;
}
