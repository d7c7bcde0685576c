// The iCalendar exchange of a generated network of 10,000 bars, each on its own activity row:
// the calendar's text built, the whole export to a file, and the import of that file into an
// empty document.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "BenchNetwork.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "exchange/ical/Exporter.h"
#include "exchange/ical/Importer.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// The view's line count, the row setup and the bars counter all take their size from this one
// value.
constexpr Long kBars = 10000;

// The first benchmark to call this pays for generating the network, ahead of its timed loop, and
// the later ones get the same document back. A failure is kept as well: the stored null makes each
// benchmark here skip without trying again.
cVPlnDB* ICalBenchDocument() {
    static cVPlnDB* doc = [] {
        cVPlnDB* d = nullptr;
        cSchedSRpt* report = nullptr;
        // Process setup has to succeed before the network is generated. The cast gives this return
        // the same type as the one below, which the lambda needs to deduce its result.
        if (!BenchNetwork_SetUpProcess() || !BenchNetwork_Generate(kBars, d, report))
            return static_cast<cVPlnDB*>(nullptr);
        BenchNetwork_ShowActivityRows(d, report, kBars);
        return d;
    }();
    return doc;
}

// The process ID keeps two runs at the same time from writing over each other's file.
std::string ICalBenchPath() { return "/tmp/vantrel-bench-ical-" + std::to_string(getpid()) + ".ics"; }

void BM_ICalExportText(benchmark::State& state) {
    cVPlnDB* doc = ICalBenchDocument();
    if (!doc) {
        state.SkipWithError("the document could not be generated");
        return;
    }
    Long bytes = 0;
    for (auto _ : state) {
        ICal::Exporter exporter(doc, nullptr);
        const std::string text = exporter.calendarText();
        bytes = Long(text.size());
        benchmark::DoNotOptimize(text.data());
    }
    // Each pass builds the text of the same document, so the last size stands for all of them:
    // three passes over a text of 2,000,000 bytes count as 6,000,000.
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["bars"] = double(kBars);
}
BENCHMARK(BM_ICalExportText)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ICalExportWhole(benchmark::State& state) {
    cVPlnDB* doc = ICalBenchDocument();
    if (!doc) {
        state.SkipWithError("the document could not be generated");
        return;
    }
    for (auto _ : state) {
        cStr p(ICalBenchPath().c_str());
        if (!ICal::Exporter::Export(*doc, new cFileInfo(0, 0, &p))) state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_ICalExportWhole)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ICalImportIntoAnEmptyDocument(benchmark::State& state) {
    cVPlnDB* doc = ICalBenchDocument();
    if (!doc) {
        state.SkipWithError("the document could not be generated");
        return;
    }
    const std::string path = ICalBenchPath();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the import opens it.
    std::ofstream(path, std::ios::binary) << ICal::Exporter(doc, nullptr).calendarText();
    Long lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cVPlnDB* target = BUILD_VPlnDB(false);
        auto* schedule = target ? dynamic_cast<cVPlnSRpt*>(target->VPlnDB_SchedViewModel()) : nullptr;
        // Lines are removed from the last to the first, so a removal doesn't shift the numbers of
        // those still to go. With three lines the order is 3, 2, 1.
        if (schedule)
            for (Long line = schedule->SRpt_RecDisTbl_NumLines(); line >= 1; --line)
                schedule->SRpt_Remove_Record(schedule->SRpt_RecDisTbl_RecID(line), line, false, false, false);
        state.ResumeTiming();
        cStr p(path.c_str());
        if (!target || ICal::Importer::Import(target, new cFileInfo(0, 0, &p)) != target)
            state.SkipWithError("import failed");
        state.PauseTiming();
        // The count is read before the close, because the schedule view was obtained from the
        // target document.
        if (schedule) lines = schedule->SRpt_RecDisTbl_NumLines();
        if (target && wDBMgr) wDBMgr->DBMgr_Close_DB(target);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(lines);
    std::remove(path.c_str());
}
BENCHMARK(BM_ICalImportIntoAnEmptyDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
