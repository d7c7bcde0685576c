// Timeline graphics over 10,000 bars and links: the default bar style with two labels drawn into
// a 1,600 x 1,000 bitmap, the bar hit test and the link hit test (the Gantt view calls the hit
// tests for every item near the pointer on every pointer move); and the Gantt view's paint of one
// screen of a generated document.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <random>
#include <vector>

#include "core/date/rMoment.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"
#include "document/support/ScheduleGenerator.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "support/GanttFixture.h"
#include "viewmodel/report/TimelineUnits.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/text/rItemBorder.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"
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

// ---- The Gantt view's paint of one screen ----
// A generated network (about 1.5 links a bar) of 1,000 or 65,535 bars on an outline of levels 1
// to 4, a text block hanging over the rows below on every hundredth row, shown in a schedule
// editor of 1,600 x 1,000 pixels: validation and painting of the screen at the top, the middle
// and the end of the document into a bitmap. Goal: under 8 ms a frame, the same at both sizes
// within 10 %. The counters are per frame.

struct GanttPaintBench {
    cGanttFixtureHost host;
    cVPlnDB* doc = nullptr;
    cSchedSRpt* report = nullptr;
    cSchedSRE* editor = nullptr;
    Long bars = 0;
};

GanttPaintBench* GanttPaintBench_Make(Long bars) {
    static const bool ready = [] {
        if (!ScheduleGenerator_SetUpProcess(VANTREL_SOURCE_DIR "/resources")) return false;
        RegisterPackageObjTypes();
        InstallPackageHosts();
        return true;
    }();
    if (!ready) return nullptr;
    auto* b = new GanttPaintBench;
    b->bars = bars;
    b->host.usable = Rect{0, 0, 1000, 1600};
    b->doc = BUILD_VPlnDB(false);
    b->report = b->doc ? dynamic_cast<cSchedSRpt*>(b->doc->DB_Rpt(1)) : nullptr;
    if (!b->report) return nullptr;
    for (Long line = b->report->SRpt_RecDisTbl_NumLines(); line >= 1; --line)
        b->report->SRpt_Remove_Record(b->report->SRpt_RecDisTbl_RecID(line), line, false, false, false);
    ScheduleGeneratorOptions options;
    options.shape = ScheduleShape::kNetwork;
    options.bars = bars;
    try {
        ScheduleGenerator(options).fill(b->doc);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the schedule could not be generated: %s\n", e.what());
        return nullptr;
    }
    b->report->SRpt_Set_SchedUnits(kUnitDays);
    b->report->SRpt_Set_HthDfltLine(18, true, false);
    b->report->SchedSRpt_ShowHide_Links(true);
    std::vector<UInt> activities(static_cast<size_t>(bars));
    for (Long i = 0; i < bars; ++i) {
        const UInt act = UInt(i + 1);
        activities[size_t(i)] = act;
        // The generator puts bar n on activity n's item table; the bar names its activity too.
        b->doc->DB_Set_Int(kBarsFile, 27, UInt(i + 1), Int(act));
        auto* data = static_cast<cActData*>(b->doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1));
        data->ActData_Set_Level(Int(1 + i % 4));
        cObj* obj = data;
        if (b->doc->DB_Put_Value(kActivitiesFile, 1, act, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
    }
    const Long before = b->report->SRpt_TotHthLines();
    b->report->SRpt_RecDisTbl()->Set_NumLines(bars);
    b->report->SRpt_Replace_RecDisTbl_Records(activities.data(), bars);
    b->report->SRpt_Adj_TotHthLines(before + bars * 18, before);
    // Scheduled dates, summaries and the critical path, as a new document gets them.
    b->doc->VPlnDB_Recalculate_New();
    for (Long i = 50; i < bars; i += 100) {
        const UInt act = UInt(i + 1);
        const UInt id = b->doc->DB_File(kTextBlocksFile)->File_New_RecID();
        rTxtItem item;
        GET_DFLT_TxtItem(&item);
        item.header.position.v = 30;
        item.header.position.h = 90;
        b->doc->DB_Put_Value(kTextBlocksFile, 4, id, rValue(&item, 0, sizeof item));
        const cStr text("A note hanging over the rows below");
        b->doc->DB_Put_ValueStr(kTextBlocksFile, 5, id, nullptr, &text);
        rMoment start;
        b->doc->getScheduledStartMoment(act, start);
        b->doc->DB_Set_Long(kTextBlocksFile, 1, id, start.day);
        b->doc->DB_Set_Int(kTextBlocksFile, 2, id, start.minute);
        b->doc->DB_Set_Int(kTextBlocksFile, 3, id, 4);
        b->doc->DB_Set_Int(kTextBlocksFile, 6, id, Int(act));
        b->doc->VPlnDB_Add_Activity_VisItem(act, Int(kTextBlocksFile), id, 0);
    }
    b->editor = MakeScheduleEditor(b->host, b->doc, b->report);
    b->editor->SRE_VDate(false, false);
    return b;
}

GanttPaintBench* GanttPaintBench_For(Long bars) {
    static std::map<Long, GanttPaintBench*> made;
    auto it = made.find(bars);
    if (it == made.end()) it = made.emplace(bars, GanttPaintBench_Make(bars)).first;
    return it->second;
}

void BM_GanttPaintScreen(benchmark::State& state) {
    GanttPaintBench* b = GanttPaintBench_For(Long(state.range(0)));
    if (!b) {
        state.SkipWithError("no document");
        return;
    }
    const Long shown = 1000 / 18;
    const Long top = state.range(1) == 0   ? 1
                     : state.range(1) == 1 ? b->bars / 2
                                           : std::max<Long>(1, b->bars - shown + 3);
    b->editor->SRE_Set_TopDisLNum(top);
    b->editor->SRE_VDate(false, false);
    ZOV::BitmapQuartzDrawingContext ctx(ZOV::Rectangle(0, 0, 1600, 1000), nullptr);
    ctx.beginDrawing();
    // The first paint builds the reach index; the frames after it are what scrolling costs.
    b->editor->SRE_Draw(ctx);
    b->editor->SchedSRE_Reset_Draw_Counters();
    for (auto _ : state) {
        b->editor->SRE_VDate(false, false);
        b->editor->SRE_Draw(ctx);
    }
    const cSchedSRE::DrawCounters c = b->editor->SchedSRE_Draw_Counters();
    const double frames = double(std::max<int64_t>(1, int64_t(state.iterations())));
    state.counters["lines"] = double(c.linesVisited) / frames;
    state.counters["links"] = double(c.linkGeometries) / frames;
    state.counters["layouts"] = double(c.textLayouts) / frames;
    state.counters["shown"] =
        double(b->editor->SRE_vView().lines.lastLine - b->editor->SRE_vView().lines.firstLine + 1);
}
BENCHMARK(BM_GanttPaintScreen)
    ->ArgsProduct({{1000, 65535}, {0, 1, 2}})
    ->ArgNames({"bars", "at"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
