/*
 * Starts reading and writing of preference records, so that callers begin directly at the fields.
 */
#include "package/settings/detail/PreferencesRecord.h"

#include "core/obj/RetainPointer.h"
#include "core/stream/cAppDRWBf.h"

cAppDRWBf* PreferencesRecord_Open(Int folder, Int kind, Int id) {
    auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(AppDRWBf_Init_New(new cAppDRWBf, folder, kind, id));
    Char machine = 0;
    if (s->RWBf_Load_Blk() != 0 || s->RWBf_Get_Char(machine) != 0) return nullptr;
    // This must precede the version read, since the machine type decides the byte order of what
    // follows.
    s->SetMachineType(machine);
    // The version is not tested: every version has the same fields.
    UInt version = 0;
    if (s->RWBf_Get_UInt(version) != 0) return nullptr;
    return s.release();
}

cAppDRWBf* PreferencesRecord_Create(Int folder, Int kind, Int id, UInt version) {
    auto s = ZOV::RetainPointer<cAppDRWBf>::Adopt(AppDRWBf_Init_New(new cAppDRWBf, folder, kind, id));
    s->RWBf_Build_BfBlkHdl();
    // A failed append returns null, and the RetainPointer then releases the stream.
    if (s->RWBf_Apnd_Char(Char(MachineType_Native)) != 0 || s->RWBf_Apnd_UInt(version) != 0) return nullptr;
    return s.release();
}
