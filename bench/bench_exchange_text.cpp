// Delimited-text and HTML exchange of a generated network (10,000 and 1,000 bars, each on its own
// activity row): the text of the schedule view built, the HTML page made from it, and that text
// imported into an empty document with the monitor off.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "BenchNetwork.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "exchange/text/cHTMLTableGenerator.h"
#include "exchange/text/cTextExport.h"
#include "exchange/text/cTextImport.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cHTMLTablePrefItem.h"
#include "viewmodel/exchange/cSchedImport.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// Both pointers are null when the network could not be generated.
struct TextBenchDocument {
    cVPlnDB* doc = nullptr;
    cSchedSRpt* report = nullptr;
};

// Keeps one document per bar count, so the benchmarks of a given size share it. The returned
// reference stays good when another size is added, because inserting into a std::map doesn't move
// its existing entries.
TextBenchDocument& TextBench(Long bars) {
    static std::map<Long, TextBenchDocument> made;
    auto it = made.find(bars);
    if (it == made.end()) {
        TextBenchDocument d;
        // On failure both pointers are reset, even if generation had already set one, so callers
        // need to test only doc.
        if (BenchNetwork_SetUpProcess() && BenchNetwork_Generate(bars, d.doc, d.report))
            BenchNetwork_ShowActivityRows(d.doc, d.report, bars);
        else
            d = TextBenchDocument();
        // A failed entry is stored too, and later calls for that size return it without another
        // attempt.
        it = made.emplace(bars, d).first;
    }
    return it->second;
}

void BM_TextExport(benchmark::State& state) {
    TextBenchDocument& d = TextBench(state.range(0));
    if (!d.doc) return state.SkipWithError("the document could not be generated");
    size_t units = 0;
    for (auto _ : state) {
        // Settings and exporter are made anew in each pass, so their construction is part of the
        // measured time.
        cSchedExport settings;
        const std::u16string text = cTextExport(settings).Export_Build(nullptr, d.report);
        // This counts UTF-16 code units, not bytes or characters: a character outside the basic
        // plane adds two.
        units = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["units"] = double(units);
}
BENCHMARK(BM_TextExport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The timed part builds the delimited text again before making the page. The cost of the HTML
// alone is roughly this figure less that of BM_TextExport at the same size.
void BM_HTMLExport(benchmark::State& state) {
    TextBenchDocument& d = TextBench(state.range(0));
    if (!d.doc) return state.SkipWithError("the document could not be generated");
    cHTMLTablePrefItem prefs;
    cTextExport::HTMLTablePrefItem_Init(prefs);
    for (auto _ : state) {
        cSchedExport settings;
        const std::u16string text = cTextExport(settings).Export_Build(nullptr, d.report);
        cHTMLTableGenerator generator;
        const std::u16string page = generator.HTMLTableGenerator_CreateTable(text, prefs, 1);
        benchmark::DoNotOptimize(page.data());
    }
}
BENCHMARK(BM_HTMLExport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TextImportIntoAnEmptyDocument(benchmark::State& state) {
    TextBenchDocument& d = TextBench(state.range(0));
    if (!d.doc) return state.SkipWithError("the document could not be generated");
    cSchedExport settings;
    // The text is built once before the loop, so only its import is timed.
    const std::u16string text = cTextExport(settings).Export_Build(nullptr, d.report);
    Long lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cVPlnDB* target = BUILD_VPlnDB(false);
        auto* schedule = target ? dynamic_cast<cVPlnSRpt*>(target->VPlnDB_SchedViewModel()) : nullptr;
        // Going from the last line down keeps the numbers of the remaining lines valid while
        // records are removed.
        if (schedule)
            for (Long line = schedule->SRpt_RecDisTbl_NumLines(); line >= 1; --line)
                schedule->SRpt_Remove_Record(schedule->SRpt_RecDisTbl_RecID(line), line, false, false, false);
        state.ResumeTiming();
        cSchedImport import;
        import.mMonitor = 0;
        // Without a schedule view nothing is imported, and the rows counter stays at 0.
        if (schedule) cTextImport(import).Import_Text(nullptr, schedule, text);
        state.PauseTiming();
        // The view came from the target, so its lines are counted before the target is closed.
        if (schedule) lines = schedule->SRpt_RecDisTbl_NumLines();
        if (target && wDBMgr) wDBMgr->DBMgr_Close_DB(target);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(lines);
}
// The two sizes, read through state.range(0), show how the import time grows with ten times the
// rows.
BENCHMARK(BM_TextImportIntoAnEmptyDocument)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
