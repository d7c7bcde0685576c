/*
 * Copies an object by writing it to a native-order stream and reading it back into a target that
 * the caller made.
 */
#include "database/db/detail/DBCopy.h"

#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"

cObj* DB_Copy_Obj_Into(cObj* source, cObj* into) {
    if (!source || !into) return into;
    auto stream =
        ZOV::RetainPointer<cRWBf>::Adopt(INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native));
    if (!stream->RWBf_Data()) return into;
    if (source->Obj_ApndTo_RWBf(stream.get())) {
        // A failed write disposes the target, so null leaves the caller nothing to release.
        DISP_Obj(into);
        return nullptr;
    }
    auto read = ZOV::RetainPointer<cObj>::Adopt(stream->RWBf_Get_Obj(into));
    if (stream->RWBf_Last_Err()) return nullptr;
    return read.release();
}
