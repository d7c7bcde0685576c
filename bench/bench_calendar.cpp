// Work-calendar arithmetic on the hot path of a schedule calculation: finish from start and
// working minutes between two moments, over spans of one day to ten years, on the standard
// calendar, on a copy with 500 exception days, and on a resource calendar over that copy.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/EngineDocument.h"
#include "engine/calendar/WrkCalChainScope.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/work/WorkContour.h"

namespace {

constexpr Long kMonday = 14007;

struct Calendars {
    Calendars() {
        doc.getWorkCalendarDB()->init();
        standard = doc.getWorkCalendarFromId(1);
        exceptions = new cWrkCal(&doc);
        exceptions->initStandard();
        // 500 exception days over ten years: holidays, short days and a few working Saturdays.
        for (Long i = 0; i < 500; ++i) {
            rWrkDay day;
            if (i % 3 == 1) day.setShift(0, 480, 720);
            if (i % 3 == 2) day.setShift(0, 540, 900);
            exceptions->addExceptionDay(kMonday + 3 + i * 7 + (i % 5), day);
        }
        const Long id = doc.getWorkCalendarDB()->addWorkCalendar(exceptions);
        resource = new cWrkCal(&doc);
        resource->initResource(id);
        rWrkDay shortFriday;
        shortFriday.setShift(0, 480, 720);
        resource->setStandardDay(6, shortFriday);
        doc.getWorkCalendarDB()->addWorkCalendar(resource);
    }
    EngineDocument doc;
    cWrkCal* standard;
    cWrkCal* exceptions;
    cWrkCal* resource;
};

Calendars& Cals() {
    static Calendars c;
    return c;
}

cWrkCal* Pick(int which) {
    return which == 0 ? Cals().standard : which == 1 ? Cals().exceptions : Cals().resource;
}

const char* Name(int which) { return which == 0 ? "standard" : which == 1 ? "500 exceptions" : "resource"; }

// Arguments: calendar (0 standard, 1 with 500 exception days, 2 resource on it), span in days.
void BM_FinishFromStart(benchmark::State& state) {
    const cWrkCal* cal = Pick(int(state.range(0)));
    const int64_t minutes = state.range(1) * 2400 / 7;
    rMoment finish;
    int64_t i = 0;
    for (auto _ : state) {
        const rMoment start(kMonday + Long(i++ % 97), 480);
        cal->finishFromStart(start, minutes, finish);
        benchmark::DoNotOptimize(finish);
    }
    state.SetLabel(Name(int(state.range(0))));
}

void BM_WorkingMinutesBetween(benchmark::State& state) {
    const cWrkCal* cal = Pick(int(state.range(0)));
    const Long span = Long(state.range(1));
    int64_t i = 0;
    for (auto _ : state) {
        const Long day = kMonday + Long(i++ % 97);
        benchmark::DoNotOptimize(cal->workMinutesBetween(rMoment(day, 600), rMoment(day + span, 900)));
    }
    state.SetLabel(Name(int(state.range(0))));
}

void BM_StartFromFinish(benchmark::State& state) {
    const cWrkCal* cal = Pick(int(state.range(0)));
    const int64_t minutes = state.range(1) * 2400 / 7;
    rMoment start;
    int64_t i = 0;
    for (auto _ : state) {
        const rMoment finish(kMonday + 3700 + Long(i++ % 97), 1020);
        cal->startFromFinish(finish, minutes, start);
        benchmark::DoNotOptimize(start);
    }
    state.SetLabel(Name(int(state.range(0))));
}

// Laying a flat contour (one piece per shift and gap): a cost of the output's size.
void BM_LayFlatContour(benchmark::State& state) {
    const cWrkCal* cal = Pick(int(state.range(0)));
    WorkContour contour;
    contour.setWorkMinutes(Double(state.range(1) * 2400 / 7));
    std::vector<WorkRange> ranges;
    for (auto _ : state) {
        cal->scheduleWorkFromStart(rMoment(kMonday, 480), contour, ranges);
        benchmark::DoNotOptimize(ranges.data());
    }
    state.SetLabel(Name(int(state.range(0))));
}

// The walks of a pass within a scope whose keep serves every step (the day index built once):
// a snap, a finish of three days, a start of three days back and the working time between
// them, from starts spread over ten years or over two centuries. Time a step of the four.
void BM_KeptScopeWalks(benchmark::State& state) {
    const cWrkCal* cal = Pick(int(state.range(0)));
    const Long spread = Long(state.range(1));
    constexpr int64_t kDuration = 3 * 480;
    WrkCalChainKeep keep;
    std::vector<rMoment> starts;
    uint32_t x = 12345;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1664525u + 1013904223u;
        starts.emplace_back(kMonday - spread / 2 + Long(x % uint32_t(spread)), Int(480 + (x >> 20) % 540));
    }
    size_t i = 0;
    rMoment finish, start;
    for (auto _ : state) {
        WrkCalChainScope scope(keep);
        for (int k = 0; k < 64; ++k, ++i) {
            rMoment s = starts[i % starts.size()];
            cal->snapDateForward(s);
            cal->finishFromStart(s, kDuration, finish);
            cal->startFromFinish(finish, kDuration, start);
            benchmark::DoNotOptimize(cal->workMinutesBetween(start, finish));
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 64);
    state.SetLabel(Name(int(state.range(0))));
}

void Spans(benchmark::internal::Benchmark* b) {
    for (int cal : {0, 1, 2})
        for (int days : {1, 7, 30, 365, 3650}) b->Args({cal, days});
}

}  // namespace

BENCHMARK(BM_FinishFromStart)->Apply(Spans);
BENCHMARK(BM_StartFromFinish)->Apply(Spans);
BENCHMARK(BM_WorkingMinutesBetween)->Apply(Spans);
BENCHMARK(BM_LayFlatContour)->Args({0, 30})->Args({1, 365});
BENCHMARK(BM_KeptScopeWalks)->ArgsProduct({{0, 1, 2}, {3650, 73000}});
