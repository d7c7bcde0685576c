/*
 * Passes application-data calls to the registered store and supplies an in-memory store. A block
 * from a read belongs to the caller until FileInfo_Disp_AppData returns it to the store.
 */
#include "core/appdata/IAppDataStore.h"

#include <atomic>

#include "core/mem/cHdl.h"

namespace {
std::atomic<IAppDataStoreHost*> gStore{nullptr};
// Error of a write with no store, or of a write handed bad data.
constexpr Int kNoStoreErr = -1;
constexpr Int kParamErr = -50;
}  // namespace

void AppDataStoreHost_Set(IAppDataStoreHost* store) { gStore = store; }

IAppDataStoreHost* AppDataStoreHost_Get() { return gStore; }

char* FileInfo_Read_AppData(Int*, Int folder, Int kind, Int id, Long* size) {
    if (size) *size = 0;
    // Loads the pointer once, so the test and the call use the same store even if another thread
    // changes the registration.
    IAppDataStoreHost* store = gStore;
    if (!store) return nullptr;
    Long n = 0;
    char* data = store->ReadAppData(folder, kind, id, &n);
    if (size) *size = data ? n : 0;
    return data;
}

Int FileInfo_Write_AppData(Int*, Int folder, Int kind, Int id, const char* data, Long offset, Long length) {
    IAppDataStoreHost* store = gStore;
    if (!store) return kNoStoreErr;
    // Null data is accepted with length 0, which writes an empty record.
    if (length < 0 || offset < 0 || (!data && length > 0)) return kParamErr;
    return store->WriteAppData(folder, kind, id, data, offset, length);
}

void FileInfo_Disp_AppData(char* data) {
    if (!data) return;
    IAppDataStoreHost* store = gStore;
    if (store)
        store->DispAppData(data);
    else
        DISP_HDL(data);
}

void FileInfo_Delete_AppData(Int folder, Int kind, Int id) {
    if (IAppDataStoreHost* store = gStore) store->DeleteAppData(folder, kind, id);
}

char* cMemAppDataStore::ReadAppData(Int folder, Int kind, Int id, Long* size) {
    auto it = mRecords.find({folder, kind, id});
    if (it == mRecords.end()) return nullptr;
    const Long n = Long(it->second.size());
    char* block = DATA_TO_HDL(it->second.data(), 0, n);
    if (!block) return nullptr;
    if (size) *size = n;
    ++mOutstanding;
    return block;
}

Int cMemAppDataStore::WriteAppData(Int folder, Int kind, Int id, const char* data, Long offset, Long length) {
    if (length < 0 || offset < 0 || (!data && length > 0)) return kParamErr;
    std::vector<char> bytes;
    // offset applies to the source, not the record: offset 4 and length 3 store source bytes 4 to
    // 6 as a whole new record of 3 bytes.
    if (length > 0) bytes.assign(data + offset, data + offset + length);
    mRecords[{folder, kind, id}] = std::move(bytes);
    return 0;
}

void cMemAppDataStore::DispAppData(char* data) {
    if (!data) return;
    DISP_HDL(data);
    // Balances the increment in ReadAppData, so the count returns to 0 once all blocks are back.
    --mOutstanding;
}

bool cMemAppDataStore::HasRecord(Int folder, Int kind, Int id) const {
    return mRecords.count({folder, kind, id}) != 0;
}

std::vector<char> cMemAppDataStore::Record(Int folder, Int kind, Int id) const {
    auto it = mRecords.find({folder, kind, id});
    // An absent record and an empty one look the same here; HasRecord tells them apart.
    return it == mRecords.end() ? std::vector<char>() : it->second;
}
