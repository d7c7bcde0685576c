// The files layer's reading of whole files and of full paths, as the storage library installs
// it at start-up; installed for the object's lifetime, the one before it back afterwards.
#pragma once

#include "core/text/IStrFileAccessHost.h"
#include "core/text/cStr.h"
#include "storage/file/cFileInfo.h"

class cStrFileReading : public IStrFileAccessHost {
public:
    cStrFileReading() : mOld(StrFileAccessHost_Get()) { StrFileAccessHost_Set(this); }
    ~cStrFileReading() override { StrFileAccessHost_Set(mOld); }
    cStrFileReading(const cStrFileReading&) = delete;
    cStrFileReading& operator=(const cStrFileReading&) = delete;
    char* FileToHdl(cFileInfo* file, Long* size) override { return file->FileInfo_To_Hdl(nullptr, size); }
    void FullPathName(cFileInfo* file, cStr* out) override {
        file->FileInfo_FullPathName(out, cFileInfo::kPathStylePOSIX);
    }

private:
    IStrFileAccessHost* mOld;
};
