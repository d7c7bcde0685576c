// The per-user application-data records, addressed by (folder, kind, id). The store itself is
// registered at start-up (the files layer's real store, or cMemAppDataStore in tests); with no
// store registered nothing is found and nothing can be written.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "core/cTypes.h"

class IAppDataStoreHost {
public:
    virtual ~IAppDataStoreHost() = default;
    // A new block holding the whole record, or null when it does not exist or cannot be read.
    virtual char* ReadAppData(Int folder, Int kind, Int id, Long* size) = 0;
    // Stores length bytes from data + offset as the record, creating or replacing it; 0 on success.
    virtual Int WriteAppData(Int folder, Int kind, Int id, const char* data, Long offset, Long length) = 0;
    // Frees a block handed out by ReadAppData.
    virtual void DispAppData(char* data) = 0;
    // Removes the record; nothing happens when it does not exist.
    virtual void DeleteAppData(Int /*folder*/, Int /*kind*/, Int /*id*/) {}
};

// Installs the store (not owned); null removes it.
void AppDataStoreHost_Set(IAppDataStoreHost* store);
IAppDataStoreHost* AppDataStoreHost_Get();

// refNum is unused: callers pass null.
char* FileInfo_Read_AppData(Int* refNum, Int folder, Int kind, Int id, Long* size);
Int FileInfo_Write_AppData(Int* refNum, Int folder, Int kind, Int id, const char* data, Long offset,
                           Long length);
void FileInfo_Disp_AppData(char* data);
void FileInfo_Delete_AppData(Int folder, Int kind, Int id);

// Keeps the records in memory; hands out heap blocks.
class cMemAppDataStore : public IAppDataStoreHost {
public:
    char* ReadAppData(Int folder, Int kind, Int id, Long* size) override;
    Int WriteAppData(Int folder, Int kind, Int id, const char* data, Long offset, Long length) override;
    void DispAppData(char* data) override;
    void DeleteAppData(Int folder, Int kind, Int id) override { mRecords.erase({folder, kind, id}); }

    bool HasRecord(Int folder, Int kind, Int id) const;
    // The stored bytes of a record; empty when absent.
    std::vector<char> Record(Int folder, Int kind, Int id) const;
    Long OutstandingBlocks() const { return mOutstanding; }

private:
    std::map<std::tuple<Int, Int, Int>, std::vector<char>> mRecords;
    Long mOutstanding = 0;
};
