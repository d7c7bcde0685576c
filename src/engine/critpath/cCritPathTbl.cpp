#include "engine/critpath/cCritPathTbl.h"

#include "core/stream/cRWBf.h"

Int cCritPathTbl::ObjectType() const { return kObjectType; }
cObj* cCritPathTbl::NewSameClassObject() const { return new cCritPathTbl(mDocument); }

Int cCritPathTbl::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    return err ? err : CritPathTbl_ApndTo_RWBf(stream);
}

Int cCritPathTbl::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    return err ? err : CritPathTbl_GetFrom_RWBf(stream);
}

// Body:
//   Int   version (1)
//   Long  path count; each path would follow behind a presence word
Int cCritPathTbl::CritPathTbl_ApndTo_RWBf(cRWBf* stream) {
    if (!stream) return RWBf_Err_Param;
    Int err = stream->RWBf_Apnd_Int(kVersion);
    if (err == 0) err = stream->RWBf_Apnd_Long(0);
    return err;
}

Int cCritPathTbl::CritPathTbl_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return RWBf_Err_Param;
    Int version = 0;
    Long count = 0;
    Int err = stream->RWBf_Get_Int(version);
    if (err == 0) err = stream->RWBf_Get_Long(count);
    if (err) return err;
    if (count != 0) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    mVersion = version;
    return 0;
}
