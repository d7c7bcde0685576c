// Drawing throughput: 10,000 bar-sized rectangles filled and outlined into a 2000 x 1200 bitmap,
// once with a built-in gradient and once with an 8 x 8 pattern.
#include <benchmark/benchmark.h>

#include <random>

#include "core/mem/cHdl.h"
#include "graphics/cairo/detail/CairoBridge.h"
#include "graphics/color/cColor.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"

using namespace ZOV;

namespace {

// A bundle holding one pattern image, a checkerboard.
class BenchHost : public cDefaultGraphicsHost {
public:
    // Draws the checkerboard once and keeps it as PNG bytes in mPNG, so a later bundleResource
    // call only hands out bytes and draws nothing.
    BenchHost() {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 8);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        // Row y starts at x = y & 1, so each row gives four black cells, 32 in all, gathered in
        // one path and filled by a single call.
        for (int y = 0; y < 8; ++y)
            for (int x = (y & 1); x < 8; x += 2) cairo_rectangle(cr, x, y, 1, 1);
        cairo_fill(cr);
        cairo_destroy(cr);
        EncodePNG(s, &mPNG);
        cairo_surface_destroy(s);
    }
    char* bundleResource(const std::string& name) override {
        if (name != "Pat12.png") return nullptr;
        return DATA_TO_HDL(reinterpret_cast<const char*>(mPNG.data()), 0, Long(mPNG.size()));
    }

private:
    std::vector<unsigned char> mPNG;
};

// The seed is fixed, so the three benchmarks draw the same bars. The ranges keep a bar inside the
// bitmap: at most 1900 + 100 = 2000 across and 1180 + 12 = 1192 down.
std::vector<Rectangle> Bars() {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(0, 1900), y(0, 1180), w(8, 100);
    std::vector<Rectangle> bars;
    for (int i = 0; i < 10000; ++i)
        bars.emplace_back(Point2D(x(random), y(random)), RectangleSize(w(random), 12));
    return bars;
}

void DrawBars(benchmark::State& state, Int pattern) {
    BenchHost host;
    GraphicsHost_Set(&host);
    const std::vector<Rectangle> bars = Bars();
    BitmapQuartzDrawingContext ctx(Rectangle(Point2D(0, 0), RectangleSize(2000, 1200)), nullptr);
    ctx.beginDrawing();
    const cColor* colours[] = {&cColor::blue, &cColor::red, &cColor::green, &cColor::magenta};
    for (auto _ : state) {
        for (size_t i = 0; i < bars.size(); ++i) {
            // The colour is set again for each bar because the outline before it left black
            // behind; i & 3 takes the four colours in turn, so bar 5 is red.
            ctx.setColor(*colours[i & 3]);
            ctx.setFillLegacyPattern(pattern);
            ctx.fillRectangle(bars[i]);
            ctx.setColor(cColor::black);
            ctx.strokeRectangle(bars[i]);
        }
        benchmark::DoNotOptimize(ctx.osContext());
    }
    state.SetItemsProcessed(state.iterations() * Long(bars.size()));
    // The host is a local of this function, so the global pointer to it has to be cleared before
    // it goes out of scope.
    GraphicsHost_Set(nullptr);
}

void BM_GradientBars(benchmark::State& state) { DrawBars(state, 145); }
void BM_PatternBars(benchmark::State& state) { DrawBars(state, 12); }
void BM_SolidBars(benchmark::State& state) { DrawBars(state, 1); }

}  // namespace

BENCHMARK(BM_GradientBars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PatternBars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolidBars)->Unit(benchmark::kMillisecond);
