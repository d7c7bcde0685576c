// The assignment store after a scheduling pass and while resources are added: rebuilding the
// merged loads of 10 resources over 10,000 bars with 1 and 3 assignments a bar (in one sweep,
// and merging one assignment after the other for comparison), and adding and removing a
// resource on an effort-driven bar of 50 resources, and assigning 10,000 bars to one resource.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/support/FakeEngineDocument.h"

namespace {

constexpr Long kMonday = 14007;
constexpr UInt kResources = 10;
constexpr UInt kBars = 10000;

// Bars of one working day, 40 starting on each day, each with its assignments laid.
struct Project {
    explicit Project(int perBar) {
        for (UInt r = 1; r <= kResources; ++r) doc.resource(r).calendar = 1;
        for (UInt b = 1; b <= kBars; ++b) {
            doc.bar(b).revisedStart = rMoment(kMonday + Long(b / 40), 480);
            for (int k = 0; k < perBar; ++k)
                doc.store()->addAssignment((b + UInt(k)) % kResources + 1, b, 480, 1.0);
            doc.store()->performScheduleCalculations(b);
        }
    }
    FakeEngineDocument doc;
};

void BM_RebuildResourceSchedules(benchmark::State& state) {
    Project p(int(state.range(0)));
    for (auto _ : state) {
        p.doc.store()->performScheduleCalculations();
        benchmark::DoNotOptimize(p.doc.store()->getResourceIndex()->getResourceWorkSchedule(1));
    }
}
BENCHMARK(BM_RebuildResourceSchedules)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// What the rebuild costs when each assignment is merged into the load on its own.
void BM_RebuildResourceSchedulesOneByOne(benchmark::State& state) {
    Project p(int(state.range(0)));
    cAssignDB* store = p.doc.store();
    for (auto _ : state) {
        for (UInt r = 1; r <= kResources; ++r) {
            cRsrcAssTbl* t = store->getAssignedTasks(r);
            WorkSchedule& load = t->getWorkSchedule();
            load.clear();
            for (Long i = 1; i <= t->mNumLines; ++i) {
                const rRsrcAssTL line = t->RsrcAssTbl_RsrcAssTL(i);
                load.scheduleMoreWork(store->getAssignmentByPosition(line.bar, line.position)
                                          ->getWorkSchedule()
                                          .getWorkScheduleTable());
            }
        }
        benchmark::DoNotOptimize(store->getResourceIndex()->getResourceWorkSchedule(1));
    }
}
BENCHMARK(BM_RebuildResourceSchedulesOneByOne)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EffortDrivenAddRemove(benchmark::State& state) {
    FakeEngineDocument doc;
    const UInt n = UInt(state.range(0));
    for (UInt r = 1; r <= n + 1; ++r) doc.resource(r).calendar = 1;
    doc.bar(1).effortDriven = true;
    doc.bar(1).revisedStart = rMoment(kMonday, 480);
    for (UInt r = 1; r <= n; ++r) doc.store()->addAssignment(r, 1, 480, 1.0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc.store()->addAssignment(n + 1, 1, NilD, 1.0));
        doc.store()->removeAssignment(n + 1, 1);
        // The fake keeps a record of every refresh; it is not what is measured.
        doc.updates.clear();
    }
}
BENCHMARK(BM_EffortDrivenAddRemove)->Arg(50);

// Assigning 10,000 bars to one resource one by one, asking the resource's work and cost after
// each as the document's refresh of the resource's fields does.
void BM_AssignManyBarsToOneResource(benchmark::State& state) {
    const UInt n = UInt(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<FakeEngineDocument>();
        doc->resource(1).calendar = 1;
        doc->resource(1).standardRate = {0.5, 30, 2};
        for (UInt b = 1; b <= n; ++b) doc->bar(b).revisedStart = rMoment(kMonday + Long(b / 40), 480);
        state.ResumeTiming();
        cAssignDB* store = doc->store();
        for (UInt b = 1; b <= n; ++b) {
            store->addAssignment(1, b, 480, 1.0);
            benchmark::DoNotOptimize(store->getResourceWorkMinutes(1));
            benchmark::DoNotOptimize(store->getTotalResourceCost(1));
        }
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AssignManyBarsToOneResource)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
