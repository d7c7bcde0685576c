#include "storage/InstallFileStores.h"

#include "core/appdata/IAppDataStore.h"
#include "core/text/IStrFileAccess.h"
#include "core/text/cStr.h"
#include "storage/appdata/detail/cFileAppDataStore.h"
#include "storage/file/cFileInfo.h"

namespace {

class cFileStrAccess : public IStrFileAccess {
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

}  // namespace

void InstallFileStores() {
    cFileInfo::FileInfo_Build_All_FileInfos();
    AppData_Set_Store(&gStore);
    Str_Set_FileAccess(&gStrAccess);
}

void UninstallFileStores() {
    if (AppData_Store() == &gStore) AppData_Set_Store(nullptr);
    if (Str_FileAccess() == &gStrAccess) Str_Set_FileAccess(nullptr);
    cFileInfo::FileInfo_Dispose_All_FileInfos();
}
