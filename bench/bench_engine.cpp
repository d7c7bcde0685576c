// The scheduling pass and the critical paths on generated documents of 1,000, 10,000 and
// 65,535 bars (fixed seed): independent chains of ten, one single chain, a random network, and
// the network with a resource on every bar. Per bar: each step of a first pass over a new
// document and the whole pass; a second pass over the unchanged document with the values it
// wrote; the critical-path table after a pass; and making the document.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/obj/RetainPointer.h"
#include "document/cVPlnDB.h"
#include "document/support/ScheduleGenerator.h"
#include "engine/critpath/cCritPathTbl.h"
#include "engine/schedule/ScheduleEngine.h"

namespace {

using ZOV::RetainPointer;

void SetUpOnce() {
    static const bool ready = [] {
        if (ScheduleGenerator_SetUpProcess(std::string(VANTREL_SOURCE_DIR) + "/resources")) return true;
        std::fprintf(stderr, "bench_engine: the resources folder could not be read\n");
        std::exit(1);
    }();
    (void)ready;
}

ScheduleGeneratorOptions Options(const benchmark::State& state) {
    ScheduleGeneratorOptions o;
    o.shape = ScheduleShape(state.range(0));
    o.bars = Long(state.range(1));
    return o;
}

RetainPointer<cVPlnDB> Build(const benchmark::State& state) {
    SetUpOnce();
    return ScheduleGenerator(Options(state)).build();
}

// A pass that fails is a broken benchmark, not a figure.
void Calculate(benchmark::State& state, cVPlnDB& doc) {
    const ScheduleResult r = doc.getScheduleEngine()->calculate();
    if (!r) state.SkipWithError(("the pass failed: " + r.reason).c_str());
}

void PerBar(benchmark::State& state, const char* name, double nanoseconds) {
    state.counters[name] =
        benchmark::Counter(nanoseconds / double(state.range(1)) / double(state.iterations()));
}

void Label(benchmark::State& state) {
    state.SetLabel(ScheduleGenerator::ShapeName(ScheduleShape(state.range(0))));
}

// The first pass over a new document: every bar's values change.
void BM_FirstPass(benchmark::State& state) {
    ScheduleStepTimes sum;
    for (auto _ : state) {
        state.PauseTiming();
        RetainPointer<cVPlnDB> doc = Build(state);
        state.ResumeTiming();
        Calculate(state, *doc);
        const ScheduleStepTimes& t = doc->getScheduleEngine()->getLastStepTimes();
        sum.taskTable += t.taskTable;
        sum.forward += t.forward;
        sum.projectFinish += t.projectFinish;
        sum.backward += t.backward;
        sum.alap += t.alap;
        sum.enter += t.enter;
        sum.total += t.total;
        sum.writes = t.writes;
        sum.links = t.links;
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    PerBar(state, "taskTable_ns/bar", double(sum.taskTable));
    PerBar(state, "forward_ns/bar", double(sum.forward));
    PerBar(state, "finish_ns/bar", double(sum.projectFinish));
    PerBar(state, "backward_ns/bar", double(sum.backward));
    PerBar(state, "alap_ns/bar", double(sum.alap));
    PerBar(state, "enter_ns/bar", double(sum.enter));
    PerBar(state, "pass_ns/bar", double(sum.total));
    state.counters["links"] = double(sum.links);
    state.counters["writes"] = double(sum.writes);
    Label(state);
}

// A pass over a document that the previous pass left as it is: what it writes beyond the
// values written on every pass is waste.
void BM_SecondPass(benchmark::State& state) {
    RetainPointer<cVPlnDB> doc = Build(state);
    Calculate(state, *doc);
    Long writes = 0, reported = 0;
    int64_t total = 0;
    for (auto _ : state) {
        Calculate(state, *doc);
        const ScheduleStepTimes& t = doc->getScheduleEngine()->getLastStepTimes();
        writes = t.writes;
        reported = t.reported;
        total += t.total;
    }
    PerBar(state, "pass_ns/bar", double(total));
    state.counters["writes"] = double(writes);
    state.counters["reported"] = double(reported);
    Label(state);
}

// The critical paths after a pass, over the link durations it stored.
void BM_CriticalPath(benchmark::State& state) {
    RetainPointer<cVPlnDB> doc = Build(state);
    Calculate(state, *doc);
    auto table = RetainPointer<cCritPathTbl>::Adopt(new cCritPathTbl(doc.get()));
    for (auto _ : state) {
        table->CritPathTbl_Evaluate_Schedule();
        benchmark::DoNotOptimize(table->mNumLines);
    }
    state.counters["paths"] = double(table->mNumLines);
    state.counters["time/bar"] = benchmark::Counter(
        double(state.range(1)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Label(state);
}

// Making the document itself, which the other benchmarks do before they measure.
void BM_Generate(benchmark::State& state) {
    SetUpOnce();
    for (auto _ : state) {
        RetainPointer<cVPlnDB> doc = ScheduleGenerator(Options(state)).build();
        benchmark::DoNotOptimize(doc.get());
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["time/bar"] = benchmark::Counter(
        double(state.range(1)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Label(state);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int shape = 0; shape < 4; ++shape)
        for (int n : {1000, 10000, 65535}) b->Args({shape, n});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FirstPass)->Apply(Sizes);
BENCHMARK(BM_SecondPass)->Apply(Sizes);
BENCHMARK(BM_CriticalPath)->Apply(Sizes);
BENCHMARK(BM_Generate)->Apply(Sizes);

}  // namespace
