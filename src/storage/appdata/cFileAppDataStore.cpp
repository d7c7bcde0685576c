/*
 * Passes the store's calls to the static record methods of cFileInfo and keeps no state, so the
 * folder slots must have been built before records can be found.
 */
#include "storage/appdata/detail/cFileAppDataStore.h"

#include "storage/file/cFileInfo.h"

char* cFileAppDataStore::ReadAppData(Int folder, Int kind, Int id, Long* size) {
    // The null ref makes the call open and close the record's file itself.
    return cFileInfo::FileInfo_Read_AppData(nullptr, folder, kind, id, size);
}

Int cFileAppDataStore::WriteAppData(Int folder, Int kind, Int id, const char* data, Long offset,
                                    Long length) {
    return cFileInfo::FileInfo_Write_AppData(nullptr, folder, kind, id, data, offset, length);
}

void cFileAppDataStore::DispAppData(char* data) { cFileInfo::FileInfo_Disp_AppData(data); }

void cFileAppDataStore::DeleteAppData(Int folder, Int kind, Int id) {
    cFileInfo::FileInfo_Delete_AppData(folder, kind, id);
}
