// Timeline graphics over 10,000 bars and links: the default bar style with two labels drawn into
// a 1,600 x 1,000 bitmap, the bar hit test and the link hit test (the Gantt view calls the hit
// tests for every item near the pointer on every pointer move).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "document/links/cLinkStyle.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/text/rItemBorder.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/BarHits.h"
#include "views/schedule/graphics/GraphLinks.h"

namespace {

const bool kFontsPinned = [] {
    ::setenv("FONTCONFIG_FILE", VANTREL_SOURCE_DIR "/tests/graphics/data/fonts.conf", 1);
    return true;
}();

constexpr int kCount = 10000;

rBarDataCell Cell(Int anchor, Int hAlign) {
    rBarDataCell cell;
    cell.anchor = Char(anchor);
    rTInfo t;
    GET_DEFAULT_BarDataCell_TInfo(&t);
    t.hAlign = hAlign;
    TInfo_To_Bytes(t, cell.textInfo);
    rItemBorder border;
    GET_DFLT_ItemBorder(&border);
    border.backColor = rItemBorder::NullWhite();
    ItemBorder_To_Bytes(border, cell.border);
    cell.file = 1;
    cell.field = UInt(anchor);
    return cell;
}

rBarDataCell gCells[2] = {Cell(1, 1), Cell(3, -1)};

std::vector<rGraphBar> Bars() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(60, 1400), w(10, 150), y(10, 990);
    std::vector<rGraphBar> bars(kCount);
    for (rGraphBar& b : bars) {
        GET_DEFAULT_BarStyle(&b.style);
        b.style.dataDisp = reinterpret_cast<const char*>(gCells);
        b.style.numDataDisp = 2;
        b.style.dataDispSize = Int(2 * kDataDispLineSize);
        b.startX = Int(x(random));
        b.finishX = Int(b.startX + w(random));
        b.centreY = Int(y(random));
        b.percent = 40;
    }
    return bars;
}

void BM_DrawDefaultBarWithTwoLabels(benchmark::State& state) {
    const std::vector<rGraphBar> bars = Bars();
    ZOV::BitmapQuartzDrawingContext ctx(ZOV::Rectangle(0, 0, 1600, 1000), nullptr);
    ctx.beginDrawing();
    for (auto _ : state) {
        for (const rGraphBar& b : bars) {
            rGraphBar copy = b;  // drawing changes the record it is given
            DRAW_GRAPH_BAR(ctx, &copy, kLabelMode_Schedule);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DrawDefaultBarWithTwoLabels)->Unit(benchmark::kMillisecond);

// Labels as a schedule shows them, different on every bar: a name at the start, a date at
// the finish. (The default label text above is the same on every bar.)
void DistinctLabel(rGraphBar* bar, const rBarDataCell* cell, cStr* text) {
    if (cell->anchor == 1) {
        text->Str_Cat("Activity ");
        text->Str_Cat_Long(Long(bar->recordId));
    } else {
        text->Str_Cat_Long(Long(bar->recordId % 28 + 1));
        text->Str_Cat("/");
        text->Str_Cat_Long(Long(bar->recordId / 28 % 12 + 1));
        text->Str_Cat("/27");
    }
}

void BM_DrawDefaultBarWithTwoDistinctLabels(benchmark::State& state) {
    std::vector<rGraphBar> bars = Bars();
    for (size_t i = 0; i < bars.size(); ++i) {
        bars[i].recordId = UInt(i + 1);
        bars[i].labelText = DistinctLabel;
    }
    ZOV::BitmapQuartzDrawingContext ctx(ZOV::Rectangle(0, 0, 1600, 1000), nullptr);
    ctx.beginDrawing();
    for (auto _ : state) {
        for (const rGraphBar& b : bars) {
            rGraphBar copy = b;
            DRAW_GRAPH_BAR(ctx, &copy, kLabelMode_Schedule);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DrawDefaultBarWithTwoDistinctLabels)->Unit(benchmark::kMillisecond);

// A window's repaint: a screenful of 100 of those bars drawn again and again, each time through a
// new drawing context, as the toolkit's draw handler makes one per repaint.
void BM_RepaintScreenfulOfDistinctlyLabelledBars(benchmark::State& state) {
    std::vector<rGraphBar> bars = Bars();
    bars.resize(100);
    for (size_t i = 0; i < bars.size(); ++i) {
        bars[i].recordId = UInt(i + 1);
        bars[i].labelText = DistinctLabel;
    }
    const ZOV::Rectangle bounds(0, 0, 1600, 1000);
    ZOV::BitmapQuartzDrawingContext bitmap(bounds, nullptr);
    bitmap.beginDrawing();
    for (auto _ : state) {
        ZOV::ScreenQuartzDrawingContext ctx(bitmap.osContext(), bounds, nullptr, nullptr);
        for (const rGraphBar& b : bars) {
            rGraphBar copy = b;
            DRAW_GRAPH_BAR(ctx, &copy, kLabelMode_Schedule);
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(bars.size()));
}
BENCHMARK(BM_RepaintScreenfulOfDistinctlyLabelledBars)->Unit(benchmark::kMicrosecond);

// The same bars without their labels: what the text layout of the labels costs.
void BM_DrawDefaultBarNoLabels(benchmark::State& state) {
    std::vector<rGraphBar> bars = Bars();
    for (rGraphBar& b : bars) b.style.numDataDisp = 0;
    ZOV::BitmapQuartzDrawingContext ctx(ZOV::Rectangle(0, 0, 1600, 1000), nullptr);
    ctx.beginDrawing();
    for (auto _ : state) {
        for (const rGraphBar& b : bars) {
            rGraphBar copy = b;
            DRAW_GRAPH_BAR(ctx, &copy, kLabelMode_Schedule);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DrawDefaultBarNoLabels)->Unit(benchmark::kMillisecond);

void BM_AnalyzeGraphBar(benchmark::State& state) {
    std::vector<rGraphBar> bars = Bars();
    std::mt19937 random(3);
    std::uniform_int_distribution<int> dx(-10, 160), dy(-6, 6);
    std::vector<Point> points;
    for (const rGraphBar& b : bars)
        points.push_back(Point{Int(b.centreY + dy(random)), Int(b.startX + dx(random))});
    long hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            Int code = 0;
            hits += ANALYZE_GRAPH_BAR(points[size_t(i)], &bars[size_t(i)], &code, false);
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_AnalyzeGraphBar)->Unit(benchmark::kMicrosecond);

void BM_AnalyzeGraphLink(benchmark::State& state) {
    cLinkStyle style;
    style.mShape = 2;
    std::mt19937 random(5);
    std::uniform_int_distribution<int> x(0, 1600), y(0, 1000), d(-20, 20);
    std::vector<rGraphLink> links(kCount);
    std::vector<Point> points;
    for (rGraphLink& l : links) {
        l.style = &style;
        l.start = {y(random), x(random)};
        l.end = {y(random), x(random)};
        l.endArrowSize = 8;
        const Long midH = l.start.h + (l.end.h - l.start.h) / 2;
        points.push_back(Point{Int(l.start.v + (l.end.v - l.start.v) / 2), Int(midH + d(random) / 10)});
    }
    long hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i)
            hits += ANALYZE_GRAPH_LINK(points[size_t(i)], &links[size_t(i)], 2) != 1;
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_AnalyzeGraphLink)->Unit(benchmark::kMicrosecond);

}  // namespace
