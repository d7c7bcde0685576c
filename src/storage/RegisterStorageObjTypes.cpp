/*
 * Enters the storage library's cFileInfo, cFilePkg and cRFileMgr in the registry, one
 * RegisterObjType call each.
 */
#include "storage/RegisterStorageObjTypes.h"

#include "core/app/cUApp.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/cFilePkg.h"
#include "storage/recent/cRFileMgr.h"

void RegisterStorageObjTypes() {
    RegisterObjType<cFileInfo>();
    RegisterObjType<cFilePkg>();
    RegisterObjType<cRFileMgr>();
}
