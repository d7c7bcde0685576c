// How strings reach the files named by the files layer's cFileInfo: the files layer
// installs its access at start-up; with none installed no file can be read.
#pragma once

#include "core/cTypes.h"

class cFileInfo;
class cStr;

class IStrFileAccessHost {
public:
    virtual ~IStrFileAccessHost() = default;
    // A new heap block with the whole file and its size in bytes; null when it cannot be read.
    virtual char* FileToHdl(cFileInfo* file, Long* size) = 0;
    // The full POSIX path of the file or folder (a folder's ends with a separator).
    virtual void FullPathName(cFileInfo* file, cStr* out) = 0;
};

// Installs the access (not owned); null removes it.
void StrFileAccessHost_Set(IStrFileAccessHost* access);
IStrFileAccessHost* StrFileAccessHost_Get();
