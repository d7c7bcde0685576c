// Updating every summary of an outline: rows in outlines of depth 3 (four children per
// summary) and 6 (two children), each leaf row with one bar of one of three styles carrying
// dates, durations, percent complete and 20 custom numeric columns of every summary type,
// with the master summary bar only or also one summary bar per bar style. The summary bars
// are made before timing, so the figure is the steady update of an outline that exists.
// Bar ids are 16-bit: at 65,535 rows the leaf bars and summary bars together outgrow them, and
// the summaries past the last id get none (the "bars" counter tells how many there are).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/summary/SummaryBarEngine.h"
#include "engine/support/FakeEngineDocument.h"

namespace {

// Day 14007 is a Monday.
constexpr Long kMonday = 14007;
constexpr UInt kFirstColumn = 70;

rMoment At(Long day, int hour) { return rMoment(day, Int(hour * 60)); }
constexpr Int kColumns = 20;

struct Outline {
    std::unique_ptr<FakeEngineDocument> doc = std::make_unique<FakeEngineDocument>();
    Long rows = 0;
    UInt bars = 0;
    Long limit = 0;
    Int depth = 0;
    Int children = 0;
    bool perStyle = false;

    void emit(Int level) {
        if (rows >= limit) return;
        const UInt activity = UInt(++rows);
        FakeActivity& a = doc->activityOnRow(activity, rows, level);
        if (perStyle) a.options.perStyle = 2;
        if (level == depth) {
            FakeBar& b = doc->barOf(activity, ++bars);
            b.styleId = UInt(1 + rows % 3);
            const Long day = kMonday + rows % 20;
            b.revisedStart = b.scheduledStart = b.earlyStart = b.lateStart = At(day, 8);
            b.revisedFinish = b.scheduledFinish = b.earlyFinish = b.lateFinish = At(day + 1, 17);
            b.revisedDuration = b.scheduledDuration = 2;
            b.percentComplete = Double(rows % 101);
            if (rows % 2) b.actualStart = b.revisedStart;
            for (Int c = 0; c < kColumns; ++c)
                b.numbers[UInt(kFirstColumn + c)] = Double((rows * 7 + c) % 97);
            return;
        }
        for (Int k = 0; k < children; ++k) emit(Int(level + 1));
    }
};

std::unique_ptr<FakeEngineDocument> Build(Long rows, Int depth, bool perStyle) {
    Outline o;
    o.limit = rows;
    o.depth = depth;
    o.children = depth == 3 ? 4 : 2;
    o.perStyle = perStyle;
    while (o.rows < rows) o.emit(1);
    for (Int c = 0; c < kColumns; ++c) {
        o.doc->columns.push_back(UInt(kFirstColumn + c));
        o.doc->summaryTypes[UInt(kFirstColumn + c)] = Int(1 + c % 8);
    }
    return std::move(o.doc);
}

void BM_UpdateAllSummaries(benchmark::State& state) {
    auto doc = Build(Long(state.range(0)), Int(state.range(1)), state.range(2) != 0);
    SummaryBarEngine engine(doc.get());
    engine.update(true);
    for (auto _ : state) {
        engine.update(true);
        benchmark::DoNotOptimize(doc->bars.size());
    }
    state.counters["bars"] = Double(doc->bars.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

BENCHMARK(BM_UpdateAllSummaries)
    ->ArgNames({"rows", "depth", "perStyle"})
    ->ArgsProduct({{1000, 10000, 65535}, {3, 6}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
