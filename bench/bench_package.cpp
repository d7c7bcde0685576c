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
#include <map>
#include <string>
#include <vector>

#include "BenchFiles.h"
#include "SchedBenchDocument.h"
#include "core/obj/RetainPointer.h"
#include "database/db/cDBMgr.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/support/ScheduleGenerator.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "package/cVPlnDBFilePkg.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

using ZOV::RetainPointer;

// The folder object is a function-local static, made on the first call and kept until the process
// exits, so the returned reference stays good for the whole run and every benchmark below writes
// into the same folder.
const std::string& Folder() {
    static const BenchFolder folder("vantrel-bench-pkg");
    return folder.path;
}

bool SetUp() {
    // The lambda runs once, on the first call, and its result is kept: a failed set-up is not
    // tried again, and each benchmark that asks afterwards is skipped as well.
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
    // The map's retain pointers keep the documents alive, so callers borrow the raw pointer and
    // must not release it. An entry still null after a build is built again on the next call.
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

std::string PathOf(Long bars) { return Folder() + "/doc-" + std::to_string(bars) + ".vrl"; }

// The document saved once, so that opening and plain I/O have its bytes.
Long SavedSize(Long bars) {
    // A failed save returns 0 without an entry, so the next call saves again; a failed stat is
    // stored as 0. Ready takes either 0 as a failure.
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

// Gives an empty vector when the file cannot be opened, sized or read, so callers cannot tell that
// from an empty file.
std::vector<char> Contents(const std::string& path) {
    std::vector<char> out;
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return out;
    struct stat st;
    if (fstat(fd, &st) == 0) {
        out.resize(size_t(st.st_size));
        ssize_t got = read(fd, out.data(), out.size());
        // Cuts the buffer to what the single read delivered; an error's -1 becomes 0 here, before
        // it could turn into a huge size_t.
        out.resize(got > 0 ? size_t(got) : 0);
    }
    close(fd);
    return out;
}

bool Ready(benchmark::State& state, Long bars) {
    // SetUp stands first so that no document is generated when the process set-up failed.
    // SavedSize then leaves the file and its size in place, which keeps generating and first
    // saving out of the timed loops.
    if (!SetUp() || SavedSize(bars) == 0) {
        state.SkipWithError("the document could not be generated or saved");
        return false;
    }
    return true;
}

void BM_Save(benchmark::State& state) {
    const Long bars = Long(state.range(0));
    if (!Ready(state, bars)) return;
    // A file of its own, so that the repeated saves leave alone the one BM_Open and BM_PlainRead
    // read.
    const std::string path = Folder() + "/save-" + std::to_string(bars) + ".vrl";
    RetainPointer<cVPlnDBFilePkg> pkg = PackageOf(path);
    pkg->OFilePkg_Set_Object(Document(bars));
    for (auto _ : state)
        if (pkg->FilePkg_Save_To_Disk() != 0) state.SkipWithError("save failed");
    // The size comes from the file SavedSize wrote from the same document: 5 saves of a
    // 2,000,000-byte document count as 10,000,000 bytes.
    state.SetBytesProcessed(int64_t(state.iterations()) * SavedSize(bars));
}

void BM_PlainWrite(benchmark::State& state) {
    const Long bars = Long(state.range(0));
    if (!Ready(state, bars)) return;
    // Read before the loop, so that only writing is timed.
    const std::vector<char> bytes = Contents(PathOf(bars));
    const std::string path = Folder() + "/plain-" + std::to_string(bars) + ".bin";
    const std::string temp = path + ".tmp";
    for (auto _ : state) {
        int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The tests stop at the first failure, so write never gets a negative descriptor; a write
        // shorter than asked counts as failed.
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
        // The retain pointer gives the package up before the open, so nothing in this function
        // releases it afterwards. Making the package is part of the timed open.
        cVPlnDBFilePkg* pkg = PackageOf(PathOf(bars)).release();
        cDB* db = nullptr;
        if (wDBMgr->DBMgr_Open_DB(pkg, false, true, &db, true) != 0) {
            state.SkipWithError("open failed");
            break;
        }
        // The close is kept out of the time but done in each iteration, so that opened documents
        // do not pile up.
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

// Run both before the save and after the open, so the opened document repeats the same five steps
// the saved one went through.
void WholeRecalculation(IDocumentViewModel& vm) {
    vm.calculateSchedule();
    vm.calculateSummaryBars(true);
    vm.calculateCriticalPath();
    vm.calculateColumnSummaries();
    vm.calculateGraphSummaries();
}

void BM_OpenWithViews(benchmark::State& state) {
    const Long rows = Long(state.range(0));
    if (!SetUp()) {
        state.SkipWithError("the resources folder could not be read");
        return;
    }
    const std::string path = Folder() + "/views-" + std::to_string(rows) + ".vrl";
    {
        // Row n shows activity n with bar n, scheduled.
        SchedDocument d(rows);
        // The enclosing block ends the source document and its package before the loop starts.
        WholeRecalculation(*d.vm);
        RetainPointer<cVPlnDBFilePkg> pkg = PackageOf(path);
        pkg->OFilePkg_Set_Object(d.doc.get());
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
        // Without its rows the recalculation would have less to do and the ratio would compare the
        // open with the wrong work, so a missing view or another line count ends the run.
        if (!shown || shown->SRpt_RecDisTbl_NumLines() != rows) {
            state.SkipWithError("the document was opened without its view");
            break;
        }
        WholeRecalculation(*vm);
        // Taken before the close, which therefore falls in none of the three intervals.
        const auto t3 = Clock::now();
        wDBMgr->DBMgr_Close_DB(db);
        openTime += std::chrono::duration<double>(t1 - t0).count();
        readTime += std::chrono::duration<double>(t2 - t1).count();
        recalcTime += std::chrono::duration<double>(t3 - t2).count();
        // Only the open is handed over as the iteration's time; the read and the recalculation
        // show up in the counters alone.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    // At least 1, so that the averages below never divide by zero.
    const double n = double(std::max<int64_t>(1, int64_t(state.iterations())));
    struct stat st;
    state.counters["MB"] = stat(path.c_str(), &st) == 0 ? double(st.st_size) / 1e6 : 0;
    state.counters["open_ms"] = 1e3 * openTime / n;
    state.counters["read_ms"] = 1e3 * readTime / n;
    state.counters["recalc_ms"] = 1e3 * recalcTime / n;
    // With 90 ms for the open, 10 ms for the read and 50 ms for the recalculation this gives 90 /
    // 60 = 1.5; it is 0 when no iteration was completed.
    state.counters["ratio"] = readTime + recalcTime > 0 ? openTime / (readTime + recalcTime) : 0;
}

}  // namespace

// UseManualTime makes the reported time the one given to SetIterationTime; otherwise the read, the
// recalculation and the close would be counted too.
BENCHMARK(BM_OpenWithViews)->Arg(10000)->ArgName("rows")->UseManualTime()->Unit(benchmark::kMillisecond);
// Each Arg arrives as state.range(0). The four benchmarks share one generated document and one
// saved file per size, made by whichever of them runs first.
BENCHMARK(BM_Save)->Arg(1000)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Arg(1000)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Arg(1000)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Arg(1000)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond);
