// Building a set of rectangles: n bar-sized rectangles on rows like a schedule chart (many
// overlapping or touching their neighbours), added one by one and then read once.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "graphics/geometry/cGeometry.h"

using namespace ZOV;

namespace {

std::vector<Rectangle> Bars(int n) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> start(0, 2000), length(5, 300);
    std::uniform_int_distribution<int> row(0, n / 4 + 1);
    std::vector<Rectangle> rects;
    for (int k = 0; k < n; ++k) {
        const float x = start(rng), y = float(row(rng) * 18);
        rects.emplace_back(x, y, x + length(rng), y + 20);
    }
    return rects;
}

void BM_BuildRectangleSet(benchmark::State& state) {
    const std::vector<Rectangle> rects = Bars(int(state.range(0)));
    for (auto _ : state) {
        cRectangleSet set;
        for (const Rectangle& r : rects) set.unionWithRectangle(r);
        benchmark::DoNotOptimize(set.rectangles().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_BuildRectangleSet)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
