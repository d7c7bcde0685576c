// The memory a scheduled document holds: a generated network of 10,000 or 65,535 activity rows
// on a five-level outline (bars on the leaves), in a schedule view model, after one schedule pass
// and the summary-bar update that gives every summary activity its bar. Measured in this one
// process, against what the heap held before the document was made (the heap trimmed first):
//   inUsePerBar    the heap bytes in use the scheduled document adds, per bar (mallinfo2)
//   rssPerBar      the resident bytes it adds, per bar (VmRSS)
//   peakPerBar     the highest resident bytes during the pass and the summary-bar update, over
//                  what was resident before the document was made, per bar (VmHWM, reset just
//                  before the pass)
//   passPeakPerBar the same over what was resident before the pass
//   madeInUsePerBar the heap bytes of the document before its pass, per bar
//   passInUsePerBar what the pass and the summary-bar update leave in use, per bar
//   leftAfterClose heap bytes still in use once the document is released (what the first run
//                  keeps for the whole process, such as the loaded string collections)
// With opened, the scheduled document is saved to a file, released, and opened from the file as
// the program opens it; the figures are then those of the opened document and its own pass (the
// pass's tables are already there once it is open, so they count in madeInUsePerBar).
// Goal: inUsePerBar at most 1,000 at 65,535 bars.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchFiles.h"
#include "SchedBenchDocument.h"
#include "core/obj/RetainPointer.h"
#include "database/db/cDB.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/support/ScheduleGenerator.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "package/cVPlnDBFilePkg.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

bool Ready(benchmark::State& state) {
    static const bool ready = [] {
        if (!ScheduleGenerator_SetUpProcess(std::string(VANTREL_SOURCE_DIR) + "/resources")) return false;
        RegisterPackageObjTypes();
        InstallPackageHosts();
        return true;
    }();
    if (!ready) state.SkipWithError("the resources folder could not be read");
    return ready;
}

// The scheduled document of rows rows, saved once to its file.
const std::string& SavedDocument(Long rows) {
    static const BenchFolder folder("vantrel-bench-mem");
    static std::map<Long, std::string> paths;
    std::string& path = paths[rows];
    if (path.empty()) {
        SchedDocument d(rows, true);
        d.vm->calculateSchedule();
        d.vm->calculateSummaryBars(true);
        const std::string at = folder.path + "/doc-" + std::to_string(rows) + ".vrl";
        ZOV::RetainPointer<cVPlnDBFilePkg> pkg = PackageOf(at);
        pkg->OFilePkg_Set_Object(d.doc.get());
        if (pkg->FilePkg_Save_To_Disk() == 0) path = at;
    }
    return path;
}

// Heap bytes in use: small blocks in the arenas and blocks mapped on their own.
double InUse() {
    malloc_trim(0);
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

// A line "Name:   N kB" of /proc/self/status, in bytes.
double StatusBytes(const char* name) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    double bytes = 0;
    const size_t n = std::strlen(name);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, name, n) == 0 && line[n] == ':') {
            bytes = 1024.0 * std::strtod(line + n + 1, nullptr);
            break;
        }
    std::fclose(f);
    return bytes;
}

// Restarts the resident high-water mark at what is resident now.
bool ResetPeak() {
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f) return false;
    const bool ok = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && ok;
}

// The document as the program holds it: made here, or opened from the saved file.
struct OpenDocument {
    std::unique_ptr<SchedDocument> made;
    cDB* opened = nullptr;
    cVPlnDB* doc = nullptr;
    cVPlnSRpt* vm = nullptr;
    OpenDocument(Long rows, bool fromFile) {
        if (!fromFile) {
            made = std::make_unique<SchedDocument>(rows, true);
            doc = made->doc.get();
            vm = made->vm;
            return;
        }
        cVPlnDBFilePkg* pkg = PackageOf(SavedDocument(rows)).release();
        if (wDBMgr->DBMgr_Open_DB(pkg, false, true, &opened, true) != 0) opened = nullptr;
        doc = dynamic_cast<cVPlnDB*>(opened);
        vm = doc ? dynamic_cast<cVPlnSRpt*>(doc->DB_Rpt(1)) : nullptr;
    }
    ~OpenDocument() {
        if (opened) wDBMgr->DBMgr_Close_DB(opened);
    }
};

void BM_ScheduledDocumentMemory(benchmark::State& state) {
    if (!Ready(state)) return;
    const Long rows = Long(state.range(0));
    const bool fromFile = state.range(1) != 0;
    if (fromFile && SavedDocument(rows).empty()) {
        state.SkipWithError("the document could not be saved");
        return;
    }
    double inUse = 0, rss = 0, peak = 0, passPeak = 0, made = 0, pass = 0, left = 0, bars = 0;
    for (auto _ : state) {
        const double heap0 = InUse(), rss0 = StatusBytes("VmRSS");
        auto d = std::make_unique<OpenDocument>(rows, fromFile);
        if (!d->vm) {
            state.SkipWithError("the document could not be opened");
            break;
        }
        const double heap1 = InUse(), rss1 = StatusBytes("VmRSS");
        const bool peakKnown = ResetPeak();
        d->vm->calculateSchedule();
        d->vm->calculateSummaryBars(true);
        const double hwm = StatusBytes("VmHWM");
        const double heap2 = InUse(), rss2 = StatusBytes("VmRSS");
        bars = d->doc->DB_File(kBarsFile)->File_NumRecords();
        d.reset();
        const double heap3 = InUse();
        inUse = heap2 - heap0;
        rss = rss2 - rss0;
        peak = peakKnown ? hwm - rss0 : 0;
        passPeak = peakKnown ? hwm - rss1 : 0;
        made = heap1 - heap0;
        pass = heap2 - heap1;
        left = heap3 - heap0;
    }
    const double b = std::max(1.0, bars);
    state.counters["bars"] = bars;
    state.counters["inUsePerBar"] = inUse / b;
    state.counters["rssPerBar"] = rss / b;
    state.counters["peakPerBar"] = peak / b;
    state.counters["passPeakPerBar"] = passPeak / b;
    state.counters["madeInUsePerBar"] = made / b;
    state.counters["passInUsePerBar"] = pass / b;
    state.counters["leftAfterClose"] = left;
}
BENCHMARK(BM_ScheduledDocumentMemory)
    ->ArgsProduct({{10000, 65535}, {0, 1}})
    ->ArgNames({"rows", "opened"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
