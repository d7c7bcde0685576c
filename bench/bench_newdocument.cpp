// Making a new, empty schedule document (the schema, both view models with their columns,
// layouts, filters and sorts, the built-in content) and writing it to a file through the
// document's package, together and apart. The goal for both together is under 200 ms in Release;
// each run also reports the size of the file written.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BenchFiles.h"
#include "core/obj/RetainPointer.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "document/support/ScheduleGenerator.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "package/cVPlnDBFilePkg.h"

namespace {

using ZOV::RetainPointer;

const std::string& Path() {
    static const BenchFolder folder("vantrel-bench-new");
    static const std::string path = folder.path + "/New Schedule.vrl";
    return path;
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

bool Write(cVPlnDB* doc) {
    RetainPointer<cVPlnDBFilePkg> pkg = PackageOf(Path());
    pkg->OFilePkg_Set_Object(doc);
    return pkg->FilePkg_Save_To_Disk() == 0;
}

double FileSize() {
    struct stat st;
    return stat(Path().c_str(), &st) == 0 ? double(st.st_size) : 0.0;
}

void BM_BuildAndWriteNewDocument(benchmark::State& state) {
    if (!SetUp()) {
        state.SkipWithError("no resources");
        return;
    }
    for (auto _ : state) {
        cVPlnDB* doc = BUILD_VPlnDB(true);
        if (!doc || !Write(doc)) {
            state.SkipWithError("build or write failed");
            break;
        }
        state.PauseTiming();
        wDBMgr->DBMgr_Close_DB(doc);
        state.ResumeTiming();
    }
    state.counters["file_bytes"] = FileSize();
}

void BM_BuildNewDocument(benchmark::State& state) {
    if (!SetUp()) {
        state.SkipWithError("no resources");
        return;
    }
    for (auto _ : state) {
        cVPlnDB* doc = BUILD_VPlnDB(true);
        if (!doc) {
            state.SkipWithError("build failed");
            break;
        }
        state.PauseTiming();
        wDBMgr->DBMgr_Close_DB(doc);
        state.ResumeTiming();
    }
}

void BM_WriteNewDocument(benchmark::State& state) {
    if (!SetUp()) {
        state.SkipWithError("no resources");
        return;
    }
    cVPlnDB* doc = BUILD_VPlnDB(true);
    for (auto _ : state)
        if (!doc || !Write(doc)) {
            state.SkipWithError("write failed");
            break;
        }
    state.counters["file_bytes"] = FileSize();
    if (doc) wDBMgr->DBMgr_Close_DB(doc);
}

}  // namespace

BENCHMARK(BM_BuildAndWriteNewDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildNewDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteNewDocument)->Unit(benchmark::kMillisecond);
