/*
 * Plugs three file-scope host objects into the core's host slots, for application data, string
 * file access and dialog strings. The standard folders are built before the hosts go in and
 * released only after they have come out, since the store works on those folders.
 */
#include "storage/InstallStorageHosts.h"

#include "core/appdata/IAppDataStore.h"
#include "core/text/IStrFileAccessHost.h"
#include "core/text/cStr.h"
#include "storage/appdata/detail/cFileAppDataStore.h"
#include "storage/file/cFileInfo.h"
#include "storage/res/cResDialogStrings.h"

namespace {

class cFileStrAccess : public IStrFileAccessHost {
public:
    char* FileToHdl(cFileInfo* file, Long* size) override {
        if (size) *size = 0;
        return file ? file->FileInfo_To_Hdl(nullptr, size) : nullptr;
    }
    void FullPathName(cFileInfo* file, cStr* out) override {
        if (file) file->FileInfo_FullPathName(out, cFileInfo::kPathStylePOSIX);
    }
};

cFileAppDataStore gStore;
cFileStrAccess gStrAccess;
cResDialogStrings gDialogStrings;

}  // namespace

void InstallStorageHosts() {
    cFileInfo::FileInfo_Build_All_FileInfos();
    AppDataStoreHost_Set(&gStore);
    StrFileAccessHost_Set(&gStrAccess);
    DialogStringsHost_Set(&gDialogStrings);
}

void UninstallStorageHosts() {
    // Each slot is cleared only while it still holds this file's object, so a host that someone
    // else has set since then stays in place.
    if (AppDataStoreHost_Get() == &gStore) AppDataStoreHost_Set(nullptr);
    if (StrFileAccessHost_Get() == &gStrAccess) StrFileAccessHost_Set(nullptr);
    if (DialogStringsHost_Get() == &gDialogStrings) DialogStringsHost_Set(nullptr);
    cFileInfo::FileInfo_Dispose_All_FileInfos();
}
