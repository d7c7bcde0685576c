#include "document/publish/cPublishLog.h"

#include "core/stream/cRWBf.h"

namespace {

// Service, three stored strings (UInt version, Long count each) and a moment.
constexpr Long kPublishLogMinEntryBytes = 2 + 3 * 6 + 6;

}  // namespace

Int cPublishLog::ObjectType() const { return kObjectType; }

cObj* cPublishLog::NewSameClassObject() const { return new cPublishLog; }

void cPublishLog::InsertPublishLogEntryAtIndex(const PublishLogEntry& entry, unsigned index) {
    if (index > mEntries.size()) index = unsigned(mEntries.size());
    mEntries.insert(mEntries.begin() + index, entry);
}

void cPublishLog::RemovePublishLogEntryAtIndex(unsigned index) {
    if (index < mEntries.size()) mEntries.erase(mEntries.begin() + index);
}

// Stored form (no object header):
//   Int version (1), Long count, then per entry: EnumType service, string file name,
//   string address, string user name, Moment.
Int cPublishLog::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = stream->RWBf_Apnd_Int(kVersion);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Long(Long(mEntries.size())))) return err;
    for (const PublishLogEntry& e : mEntries) {
        if ((err = stream->RWBf_Apnd_EnumType(e.mService))) return err;
        if ((err = e.mFileName.Str_ApndTo_RWBf(stream))) return err;
        if ((err = e.mURL.Str_ApndTo_RWBf(stream))) return err;
        if ((err = e.mLogin.Str_ApndTo_RWBf(stream))) return err;
        if ((err = stream->RWBf_Apnd_Moment(e.mMoment))) return err;
    }
    return 0;
}

Int cPublishLog::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int version = 0;
    Int err = stream->RWBf_Get_Int(version);
    if (err) return err;
    Long count = 0;
    if ((err = stream->RWBf_Get_Long(count))) return err;
    // A count the rest of the stream cannot hold is damage: refuse it before allocating.
    if (count < 0 || (count > 0 && count > stream->RWBf_Bytes_Left() / kPublishLogMinEntryBytes)) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    mEntries.assign(size_t(count), PublishLogEntry());
    for (PublishLogEntry& e : mEntries) {
        Int service = 0;
        if ((err = stream->RWBf_Get_Int(service))) return err;
        e.mService = PublishService(service);
        if ((err = e.mFileName.Str_GetFrom_RWBf(stream))) return err;
        if ((err = e.mURL.Str_GetFrom_RWBf(stream))) return err;
        if ((err = e.mLogin.Str_GetFrom_RWBf(stream))) return err;
        if ((err = stream->RWBf_Get_Moment(e.mMoment))) return err;
    }
    return 0;
}
