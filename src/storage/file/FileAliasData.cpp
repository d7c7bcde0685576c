/*
 * Rejects a null or empty alias record before FileAlias looks it up.
 */
#include "storage/file/FileAliasData.h"

#include "storage/file/detail/FileAlias.h"

bool FileAliasData_Resolve(const char* alias, Long size, FSRef& out) {
    return alias && size > 0 && FileAlias::Resolve(alias, size, out);
}
