// Saving and opening generated schedule documents of 1,000, 10,000 and 65,535 bars with links
// through the document's file package, beside writing and reading the same bytes with plain
// file I/O (the plain write syncs and renames like the safe save does). Each reports MB/s.
// BM_OpenWithViews: a generated 10,000-bar network on a five-level outline in a schedule view
// model, recalculated and saved once; each iteration opens it, reads its bytes
// plainly and recalculates the opened document once whole (pass, summary bars of every row,
// critical path, column and graph summaries), each timed on its own. "ratio" is the open over
// the read plus the recalculation. Goal: within 1.5.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/objfield/ObjRef.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/support/ScheduleGenerator.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "package/cVPlnDBFilePkg.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/vplan/cSchedSRpt.h"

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

// A schedule view model that shows a given list of activities; it is stored as the program's own.
class ShownSchedSRpt : public cSchedSRpt {
public:
    void Show(const std::vector<UInt>& records) {
        mRecDisTbl->Set_NumLines(Long(records.size()));
        SRpt_Replace_RecDisTbl_Records(records.data(), Long(records.size()));
    }
};

void WholeRecalculation(IDocumentViewModel& vm) {
    vm.calculateSchedule();
    vm.calculateSummaryBars(true);
    vm.calculateCriticalPath();
    vm.calculateColumnSummaries();
    vm.calculateGraphSummaries();
}

// The generated network on a five-level outline of the given rows in a schedule view model,
// numbered, with its outline and link texts, as bench_viewmodel's schedule documents are made:
// row n shows activity n with bar n.
RetainPointer<cVPlnDB> DocumentWithViews(Long rows) {
    std::mt19937 rng(5);
    std::vector<Int> levels(static_cast<size_t>(rows));
    Int level = 1;
    for (Long i = 1; i <= rows; ++i) {
        level = i == 1 ? 1 : Int(1 + rng() % std::min<unsigned>(unsigned(level) + 1, 5u));
        levels[size_t(i - 1)] = level;
    }
    const Long bars = rows;
    ScheduleGeneratorOptions options;
    options.shape = ScheduleShape::kNetwork;
    options.bars = bars;
    RetainPointer<cVPlnDB> doc = ScheduleGenerator(options).build();
    for (Long b = bars; b >= 1; --b) doc->setPercentComplete(UInt(b), 0.0);
    auto* vm = new ShownSchedSRpt;
    const cStr name("Schedule");
    doc->DB_Add_New_Rpt(vm, &name, kActivitiesFile, 1);
    doc->VPlnDB_Set_Key_Files_Flds_Rpts();
    std::vector<UInt> activities(static_cast<size_t>(rows));
    for (Long i = 0; i < rows; ++i) activities[size_t(i)] = UInt(i + 1);
    for (Long i = rows - 1; i >= 0; --i) {
        const UInt act = activities[size_t(i)];
        auto* data = static_cast<cActData*>(doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1));
        data->ActData_Set_Level(levels[size_t(i)]);
        cObj* obj = data;
        if (doc->DB_Put_Value(kActivitiesFile, 1, act, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
    }
    vm->Show(activities);
    vm->renumberRowIDField();
    vm->renumberLineNumField();
    vm->updateParentTreeAndWBS();
    vm->updateLinkColumnCalculations();
    WholeRecalculation(*vm);
    return doc;
}

void BM_OpenWithViews(benchmark::State& state) {
    const Long rows = Long(state.range(0));
    if (!SetUp()) {
        state.SkipWithError("the resources folder could not be read");
        return;
    }
    const std::string path = Folder() + "/views-" + std::to_string(rows) + ".vrl";
    {
        RetainPointer<cVPlnDB> doc = DocumentWithViews(rows);
        RetainPointer<cVPlnDBFilePkg> pkg = PackageOf(path);
        pkg->OFilePkg_Set_Object(doc.get());
        if (pkg->FilePkg_Save_To_Disk() != 0) {
            state.SkipWithError("the document could not be saved");
            return;
        }
    }
    using Clock = std::chrono::steady_clock;
    double openTime = 0, readTime = 0, recalcTime = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        cVPlnDBFilePkg* pkg = PackageOf(path).release();
        cDB* db = nullptr;
        if (wDBMgr->DBMgr_Open_DB(pkg, false, true, &db, true) != 0) {
            state.SkipWithError("open failed");
            break;
        }
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(Contents(path));
        const auto t2 = Clock::now();
        IDocumentViewModel* vm = static_cast<cVPlnDB*>(db)->VPlnDB_SchedViewModel();
        auto* shown = dynamic_cast<cSchedSRpt*>(vm);
        if (!shown || shown->SRpt_RecDisTbl_NumLines() != rows) {
            state.SkipWithError("the document was opened without its view");
            break;
        }
        WholeRecalculation(*vm);
        const auto t3 = Clock::now();
        wDBMgr->DBMgr_Close_DB(db);
        openTime += std::chrono::duration<double>(t1 - t0).count();
        readTime += std::chrono::duration<double>(t2 - t1).count();
        recalcTime += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = double(std::max<int64_t>(1, int64_t(state.iterations())));
    struct stat st;
    state.counters["MB"] = stat(path.c_str(), &st) == 0 ? double(st.st_size) / 1e6 : 0;
    state.counters["open_ms"] = 1e3 * openTime / n;
    state.counters["read_ms"] = 1e3 * readTime / n;
    state.counters["recalc_ms"] = 1e3 * recalcTime / n;
    state.counters["ratio"] = readTime + recalcTime > 0 ? openTime / (readTime + recalcTime) : 0;
}

}  // namespace

BENCHMARK(BM_OpenWithViews)->Arg(10000)->ArgName("rows")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(1000)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Arg(1000)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Arg(1000)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Arg(1000)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond);
