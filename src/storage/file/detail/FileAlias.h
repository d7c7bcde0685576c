// Alias records: the persistent form of a file reference that finds the item again after it
// was moved. Records of this program hold the item's path and identity; records of the classic
// format written by older versions are kept and can only give their item's name.
#pragma once

#include "core/cTypes.h"
#include "storage/file/FileRefs.h"

namespace FileAlias {
// A new heap block holding the alias record of an existing item, and its size; null when
// there is none.
char* Create(const FSRef& ref, Long* size);
// Finds the item of an alias record without asking the user: its recorded path when the same
// item is still there, else the item of the recorded identity near its old place, else the
// item that now has the recorded path. False when nothing is found. Without searchNear only
// the recorded path is looked at (the search reads up to 20,000 folder entries).
bool Resolve(const char* alias, Long size, FSRef& out, bool searchNear = true);
// The item's name recorded in the alias; false when the record cannot be read.
bool ItemName(const char* alias, Long size, cStr& out);
}  // namespace FileAlias
