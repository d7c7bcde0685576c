#include "document/settings/cAutoArchiveSettings.h"

#include "core/except/cZOVException.h"
#include "core/stream/cRWBf.h"
#include "document/IAutoSettingsHost.h"

namespace {

cStr InitialDefaultLocation() {
    cStr path;
    if (IAutoSettingsHost* host = AutoSettingsHost_Get())
        if (!host->initialDefaultLocationPath(path)) path.Str_Cpy("");
    return path;
}

}  // namespace

cAutoArchiveSettings::cAutoArchiveSettings() : mLocation(InitialDefaultLocation()) {}

void cAutoArchiveSettings::AutoArchiveSettings_PrepareForArchiving(cAutoArchiveSettings& saved) {
    saved = *this;
    mEnabled = false;
    mUseDefaultLocation = true;
    mLocation = InitialDefaultLocation();
    mCount = 0;
    mLastArchiveTime = -1;
}

// Stored form:
//   UInt   version (1)
//   Bool   archive this document
//   Bool   use the application's archive folder
//   string location path
//   ULong  number of archives made
//   Long   time of the last archive, seconds since 1970
Int cAutoArchiveSettings::AutoArchiveSettings_WritePersistentData(cRWBf* stream) const {
    if (!stream)
        throw VADIZ::cZOVException(
            "cAutoArchiveSettings::AutoArchiveSettings_WritePersistentData - aRWBf is NULL!!!", __FILE__,
            __LINE__);
    Int err = stream->RWBf_Apnd_UInt(kVersion);
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(mEnabled));
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(mUseDefaultLocation));
    if (err == 0) err = mLocation.Str_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_ULong(mCount);
    if (err == 0) err = stream->RWBf_Apnd_Long(mLastArchiveTime);
    return err;
}

Int cAutoArchiveSettings::AutoArchiveSettings_ReadPersistentData(cRWBf* stream) {
    if (!stream)
        throw VADIZ::cZOVException(
            "cAutoArchiveSettings::AutoArchiveSettings_ReadPersistentData - aRWBf is NULL!!!", __FILE__,
            __LINE__);
    // Every version has the same fields.
    UInt version = 0;
    bool enabled = false, useDefault = false;
    cStr location;
    ULong count = 0;
    Long last = 0;
    Int err = stream->RWBf_Get_UInt(version);
    if (err == 0) err = stream->RWBf_Get_Bool(enabled);
    if (err == 0) err = stream->RWBf_Get_Bool(useDefault);
    if (err == 0) err = location.Str_GetFrom_RWBf(stream);
    if (err == 0) err = stream->RWBf_Get_ULong(count);
    if (err == 0) err = stream->RWBf_Get_Long(last);
    if (err) return err;
    mEnabled = enabled;
    mUseDefaultLocation = useDefault;
    mLocation = location;
    mCount = count;
    mLastArchiveTime = last;
    return 0;
}
