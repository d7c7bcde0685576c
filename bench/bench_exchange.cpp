// The Project XML value texts, as a file of many tasks writes and reads them: 100,000 moments,
// durations and costs written, and 100,000 date-and-time and duration texts read.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "exchange/projectxml/Utils.h"

namespace PU = ProjectXML::Utils;

namespace {

constexpr int kValues = 100000;

void BM_WriteValueTexts(benchmark::State& state) {
    const Long first = cDateTime::DateTime_DayNum_From_Date(1, 1, 2009);
    std::string text;
    for (auto _ : state) {
        size_t bytes = 0;
        for (int i = 0; i < kValues; ++i) {
            PU::BuildDateTime(rMoment(first + i % 3650, Int(i % 1441)), text);
            bytes += text.size();
            PU::BuildDuration(nullptr, i * 0.37, UnitsManager::kElapsedMinutes, text);
            bytes += text.size();
            PU::BuildCurrency(i * 0.01, text);
            bytes += text.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kValues * 3);
}
BENCHMARK(BM_WriteValueTexts)->Unit(benchmark::kMillisecond);

void BM_ReadValueTexts(benchmark::State& state) {
    std::vector<std::string> moments, durations;
    const Long first = cDateTime::DateTime_DayNum_From_Date(1, 1, 2009);
    for (int i = 0; i < kValues; ++i) {
        std::string t;
        PU::BuildDateTime(rMoment(first + i % 3650, Int(i % 1440)), t);
        moments.push_back(t);
        PU::BuildDuration(nullptr, i * 0.37, UnitsManager::kElapsedMinutes, t);
        durations.push_back(t);
    }
    for (auto _ : state) {
        int64_t sum = 0;
        for (int i = 0; i < kValues; ++i) {
            std::string date, time;
            PU::ParseDateTime(moments[size_t(i)], date, time);
            sum += PU::DayNum(date) + PU::MinNum(time);
            sum += int64_t(PU::ParseDuration(durations[size_t(i)]));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues * 2);
}
BENCHMARK(BM_ReadValueTexts)->Unit(benchmark::kMillisecond);

}  // namespace
