/*
 * Makes and removes a benchmark run's scratch folder and wraps a path in a file package.
 */
#include "BenchFiles.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "core/text/cStr.h"
#include "storage/file/cFileInfo.h"

BenchFolder::BenchFolder(const char* prefix) {
    const char* tmp = std::getenv("TMPDIR");
    std::string t = (tmp && *tmp ? tmp : "/tmp") + std::string("/") + prefix + "XXXXXX";
    // mkdtemp writes the chosen name over the six X's in place, so it needs a writable copy with
    // its own terminating null.
    std::vector<char> name(t.begin(), t.end());
    name.push_back('\0');
    own = mkdtemp(name.data()) != nullptr;
    path = own ? name.data() : "/tmp";
}

BenchFolder::~BenchFolder() {
    std::error_code ec;
    // Without the test of own, the fallback case would delete /tmp itself.
    if (own) std::filesystem::remove_all(path, ec);
}

ZOV::RetainPointer<cVPlnDBFilePkg> PackageOf(const std::string& path) {
    auto pkg = ZOV::RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    cStr p;
    p.Str_Cpy(path);
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    return pkg;
}
