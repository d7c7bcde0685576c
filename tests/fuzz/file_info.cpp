// File identities from a stream: a version record and a file record (creator, type, volume,
// folder and a name or an alias record), as documents and settings store the files they name.
// The identity read is given as paths in every style, copied and written out again; nothing
// is created or changed on disk.
#include "FuzzSupport.h"
#include "storage/file/cFileInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cRWBf* s = fuzz::Stream(data, size);
    if (s->RWBf_Read_Version() == 0) {
        auto* file = static_cast<cFileInfo*>(s->RWBf_Get_Obj(new cFileInfo));
        if (file) {
            for (Long style :
                 {cFileInfo::kPathStylePOSIX, cFileInfo::kPathStyleHFS, cFileInfo::kPathStyleWindows}) {
                cStr path, last;
                file->FileInfo_FullPathName(&path, style);
                cStr conformed;
                cFileInfo::FileInfo_Conform_FileName(&path, &conformed);
                cFileInfo::FileInfo_Path_Validate_DirSeparator(&path);
                cFileInfo::FileInfo_Path_PopLast_DirToken(&path, &last);
            }
            DISP_Obj(file->FileInfo_Duplicate());
            cRWBf* out = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
            out->RWBf_Apnd_Version();
            file->Obj_ApndTo_RWBf(out);
            DISP_Obj(out);
            DISP_Obj(file);
        }
    }
    DISP_Obj(s);
    return 0;
}
