// Alias records for the user-interface layer: the public face of finding the item of one.
#pragma once

#include "core/cTypes.h"
#include "storage/file/FileRefs.h"

// Finds the item of an alias record without asking the user; false when it is not found.
bool FileAliasData_Resolve(const char* alias, Long size, FSRef& out);
