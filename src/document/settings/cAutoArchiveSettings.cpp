#include "document/settings/cAutoArchiveSettings.h"

#include "core/stream/cRWBf.h"

// Stored form:
//   UInt   version (1)
//   Bool   archiving on
//   Bool   use the location below
//   string location path
//   ULong  number of copies kept
//   Long   time of the last archive
Int cAutoArchiveSettings::AutoArchiveSettings_WritePersistentData(cRWBf* stream) const {
    if (!stream) return RWBf_Err_Param;
    Int err = stream->RWBf_Apnd_UInt(kVersion);
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(mEnabled));
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(mUseLocation));
    if (err == 0) err = mLocation.Str_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_ULong(mCount);
    if (err == 0) err = stream->RWBf_Apnd_Long(mLastArchiveTime);
    return err;
}

Int cAutoArchiveSettings::AutoArchiveSettings_ReadPersistentData(cRWBf* stream) {
    if (!stream) return RWBf_Err_Param;
    UInt version = 0;
    bool enabled = false, useLocation = false;
    cStr location;
    ULong count = 0;
    Long last = 0;
    Int err = stream->RWBf_Get_UInt(version);
    if (err == 0) err = stream->RWBf_Get_Bool(enabled);
    if (err == 0) err = stream->RWBf_Get_Bool(useLocation);
    if (err == 0) err = location.Str_GetFrom_RWBf(stream);
    if (err == 0) err = stream->RWBf_Get_ULong(count);
    if (err == 0) err = stream->RWBf_Get_Long(last);
    if (err) return err;
    mEnabled = enabled;
    mUseLocation = useLocation;
    mLocation = location;
    mCount = count;
    mLastArchiveTime = last;
    return 0;
}
