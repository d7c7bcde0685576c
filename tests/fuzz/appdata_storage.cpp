// The application-data records of the files layer. The first byte chooses the record: 0 the
// recent-files preferences (each entry an alias record, which is then read for its item),
// 1 the resource locator (6, 1, 1000: the writer's machine type, then the locator's stored
// form), 2 a bare alias record; the rest is the record.
#include <vector>

#include "FuzzSupport.h"
#include "storage/file/detail/FileAlias.h"
#include "storage/recent/detail/RecentFilesFile.h"
#include "storage/res/cResLoctr.h"

namespace {

void UseAlias(const char* alias, Long size) {
    cStr name;
    FileAlias::ItemName(alias, size, name);
    FSRef found;
    FileAlias::Resolve(alias, size, found);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::vector<char> record(data + 1, data + size);
    switch (data[0] % 3) {
    case 0: {
        rRecentFiles files;
        if (rRecentFiles::FromBytes(record, files)) {
            for (const auto& entry : files.entries) UseAlias(entry.data(), Long(entry.size()));
            rRecentFiles back;
            rRecentFiles::FromBytes(files.Bytes(), back);
        }
        break;
    }
    case 1: {
        if (record.empty()) break;
        MachineType writer = MachineType(static_cast<unsigned char>(record[0]));
        if (writer > MachineType_Native) writer = MachineType_Native;
        cRWBf* s = fuzz::Stream(data + 2, size - 2);
        s->SetMachineType(writer);
        auto* locator = new cResLoctr;
        if (locator->ResLoctr_GetFrom_RWBf(s) == 0) {
            cRWBf* out = INIT_NEW_RWBf(new cExpRWBf, 512, true, MachineType_Native);
            locator->ResLoctr_ApndTo_RWBf(out);
            DISP_Obj(out);
        }
        DISP_Obj(locator);
        DISP_Obj(s);
        break;
    }
    default:
        UseAlias(record.data(), Long(record.size()));
        break;
    }
    return 0;
}
