#include "storage/RegisterStorageObjTypes.h"

#include "core/app/cUApp.h"
#include "storage/file/cFileInfo.h"
#include "storage/recent/cRFileMgr.h"

void RegisterStorageObjTypes() {
    RegisterObjType<cFileInfo>();
    RegisterObjType<cRFileMgr>();
}
