// Saving and opening generated schedule documents of 1,000, 10,000 and 65,535 bars with links
// through the document's file package, beside writing and reading the same bytes with plain
// file I/O (the plain write syncs and renames like the safe save does). Each reports MB/s.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "document/support/ScheduleGenerator.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "package/cVPlnDBFilePkg.h"
#include "storage/file/cFileInfo.h"

namespace {

using ZOV::RetainPointer;

// A private folder for the run's files, removed with everything in it when the run ends.
struct BenchFolder {
    std::string path;
    bool own = false;
    BenchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string t = (tmp && *tmp ? tmp : "/tmp") + std::string("/vantrel-bench-pkgXXXXXX");
        std::vector<char> name(t.begin(), t.end());
        name.push_back('\0');
        own = mkdtemp(name.data()) != nullptr;
        path = own ? name.data() : "/tmp";
    }
    ~BenchFolder() {
        std::error_code ec;
        if (own) std::filesystem::remove_all(path, ec);
    }
};

const std::string& Folder() {
    static const BenchFolder folder;
    return folder.path;
}

bool SetUp() {
    static const bool ok = [] {
        if (!ScheduleGenerator_SetUpProcess(VANTREL_SOURCE_DIR "/resources")) return false;
        RegisterPackageObjTypes();
        InstallPackageHosts();
        return true;
    }();
    return ok;
}

// One generated document per size, kept for the whole run.
cVPlnDB* Document(Long bars) {
    static std::map<Long, RetainPointer<cVPlnDB>> docs;
    auto& doc = docs[bars];
    if (!doc) {
        ScheduleGeneratorOptions options;
        options.shape = ScheduleShape::kNetwork;
        options.bars = bars;
        doc = ScheduleGenerator(options).build();
    }
    return doc.get();
}

RetainPointer<cVPlnDBFilePkg> PackageOf(const std::string& path) {
    auto pkg = RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    cStr p;
    p.Str_Cpy(path);
    auto info = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    return pkg;
}

std::string PathOf(Long bars) { return Folder() + "/doc-" + std::to_string(bars) + ".vrl"; }

// The document saved once, so that opening and plain I/O have its bytes.
Long SavedSize(Long bars) {
    static std::map<Long, Long> sizes;
    if (!sizes.count(bars)) {
        RetainPointer<cVPlnDBFilePkg> pkg = PackageOf(PathOf(bars));
        pkg->OFilePkg_Set_Object(Document(bars));
        if (pkg->FilePkg_Save_To_Disk() != 0) return 0;
        struct stat st;
        sizes[bars] = stat(PathOf(bars).c_str(), &st) == 0 ? Long(st.st_size) : 0;
    }
    return sizes[bars];
}

std::vector<char> Contents(const std::string& path) {
    std::vector<char> out;
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return out;
    struct stat st;
    if (fstat(fd, &st) == 0) {
        out.resize(size_t(st.st_size));
        ssize_t got = read(fd, out.data(), out.size());
        out.resize(got > 0 ? size_t(got) : 0);
    }
    close(fd);
    return out;
}

bool Ready(benchmark::State& state, Long bars) {
    if (!SetUp() || SavedSize(bars) == 0) {
        state.SkipWithError("the document could not be generated or saved");
        return false;
    }
    return true;
}

void BM_Save(benchmark::State& state) {
    const Long bars = Long(state.range(0));
    if (!Ready(state, bars)) return;
    const std::string path = Folder() + "/save-" + std::to_string(bars) + ".vrl";
    RetainPointer<cVPlnDBFilePkg> pkg = PackageOf(path);
    pkg->OFilePkg_Set_Object(Document(bars));
    for (auto _ : state)
        if (pkg->FilePkg_Save_To_Disk() != 0) state.SkipWithError("save failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * SavedSize(bars));
}

void BM_PlainWrite(benchmark::State& state) {
    const Long bars = Long(state.range(0));
    if (!Ready(state, bars)) return;
    const std::vector<char> bytes = Contents(PathOf(bars));
    const std::string path = Folder() + "/plain-" + std::to_string(bars) + ".bin";
    const std::string temp = path + ".tmp";
    for (auto _ : state) {
        int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || fsync(fd) != 0)
            state.SkipWithError("write failed");
        if (fd >= 0) close(fd);
        std::rename(temp.c_str(), path.c_str());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void BM_Open(benchmark::State& state) {
    const Long bars = Long(state.range(0));
    if (!Ready(state, bars)) return;
    for (auto _ : state) {
        cVPlnDBFilePkg* pkg = PackageOf(PathOf(bars)).release();
        cDB* db = nullptr;
        if (wDBMgr->DBMgr_Open_DB(pkg, false, true, &db, true) != 0) {
            state.SkipWithError("open failed");
            break;
        }
        state.PauseTiming();
        wDBMgr->DBMgr_Close_DB(db);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * SavedSize(bars));
}

void BM_PlainRead(benchmark::State& state) {
    const Long bars = Long(state.range(0));
    if (!Ready(state, bars)) return;
    for (auto _ : state) benchmark::DoNotOptimize(Contents(PathOf(bars)));
    state.SetBytesProcessed(int64_t(state.iterations()) * SavedSize(bars));
}

}  // namespace

BENCHMARK(BM_Save)->Arg(1000)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Arg(1000)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Arg(1000)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Arg(1000)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond);
