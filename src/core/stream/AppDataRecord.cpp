/*
 * Opens or starts an application-data record whose head is a machine type and a version, and hands
 * the caller a stream placed just past that head.
 */
#include "core/stream/AppDataRecord.h"

#include "core/obj/RetainPointer.h"
#include "core/stream/cAppDRWBf.h"

cAppDRWBf* AppDataRecord_Open(Int folder, Int kind, Int id, UInt* version) {
    auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(AppDRWBf_Init_New(new cAppDRWBf, folder, kind, id));
    Char machine = 0;
    if (s->RWBf_Load_Blk() != 0 || s->RWBf_Get_Char(machine) != 0) return nullptr;
    // Must precede the version, the first value whose bytes depend on the writer's order.
    s->SetMachineType(machine);
    UInt v = 0;
    if (s->RWBf_Get_UInt(v) != 0) return nullptr;
    if (version) *version = v;
    return s.release();
}

cAppDRWBf* AppDataRecord_Create(Int folder, Int kind, Int id, UInt version) {
    auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(AppDRWBf_Init_New(new cAppDRWBf, folder, kind, id));
    s->RWBf_Build_BfBlkHdl();
    if (s->RWBf_Apnd_Char(Char(MachineType_Native)) != 0 || s->RWBf_Apnd_UInt(version) != 0) return nullptr;
    return s.release();
}
