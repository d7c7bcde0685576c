// The resource view's paint of one screen: a generated network of 65,535 bars whose assignments
// are spread evenly over 500 resources (about 131 each), and one of 6,553 bars over 50 resources
// (the same assignments a resource), shown in a resource editor of 1,600 x 1,000 pixels with all
// three data lines of every row expanded and a days timeline: validation and painting of the
// screen at the top, the middle and the end into a bitmap. Goal: under 8 ms a frame, the two
// documents within 10 % of each other (a paint measures the visible rows only).
// The editing of the view on documents of its own: the cursor-update analysis of 1,000 points
// (bars, allocation cells, data-line titles and empty timeline) over a resource at the top and
// at the end of the 65,535-bar document whose assignment-bars line (about 131 sub-lines) is
// expanded; goal under 20 us a point, the same at both places. And typing one value into an
// allocation cell with its recalculation, at 10,000 and 65,535 bars.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "BenchNetwork.h"
#include "core/date/rMoment.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "graphics/image/cImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "viewengine/grid/rSREA.h"
#include "viewengine/host/NullUtilViewHost.h"
#include "viewmodel/report/TimelineUnits.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/InstallViewsHosts.h"
#include "views/RegisterViewsObjTypes.h"
#include "views/resource/InstallResourceViewHosts.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/line/RsrcAllocEntry.h"
#include "views/resource/line/cRsrcDataBars.h"
#include "views/resource/line/cRsrcDataScrl.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

const bool kFontsPinned = [] {
    ::setenv("FONTCONFIG_FILE", VANTREL_SOURCE_DIR "/tests/graphics/data/fonts.conf", 1);
    return true;
}();

constexpr UInt kRowField = 9;
constexpr Int kExpandedHeight = 30;
constexpr Int kScreenHeight = 1000, kScreenWidth = 1600;

class ResourcePaintHost : public NullUtilViewHost {
public:
    Rect useableRect() const override { return Rect{0, 0, kScreenHeight, kScreenWidth}; }
    bool isActive() const override { return true; }
};

struct ResourcePaintBench {
    ResourcePaintHost host;
    cVPlnDB* doc = nullptr;
    cRsrcSRpt* report = nullptr;
    cRsrcSRE* editor = nullptr;
    Long resources = 0;
    Long assignments = 0;
};

ResourcePaintBench* ResourcePaintBench_Make(Long bars, Long resources) {
    static const bool ready = [] {
        if (!BenchNetwork_SetUpProcess()) return false;
        RegisterViewsObjTypes();
        InstallViewsHosts();
        // The document makes its resource rows through the resource view, as in the program.
        InstallResourceViewHosts();
        return true;
    }();
    if (!ready) return nullptr;
    auto* b = new ResourcePaintBench;
    b->resources = resources;
    cVPlnSRpt* model = nullptr;
    if (!BenchNetwork_Fill(bars, 2, b->doc, model)) return nullptr;
    b->report = dynamic_cast<cRsrcSRpt*>(model);
    if (!b->report) return nullptr;
    // Every row with its three data lines expanded to their smallest expanded height.
    for (Long id = cRsrcData::kPercentUsage; id <= cRsrcData::kAssignmentBars; ++id)
        b->report->RsrcSRpt_Show_RsrcDataLine(id);
    // Resources made as the resource view makes them: each with its row and a work calendar.
    std::vector<UInt> ids(static_cast<size_t>(resources));
    for (Long r = 0; r < resources; ++r) {
        const UInt id = b->report->addResource(L"Resource " + std::to_wstring(r + 1));
        ids[size_t(r)] = id;
        auto* row = dynamic_cast<cRsrcData*>(b->doc->VPlnDB_RecData(kResourcesFile, kRowField, id));
        if (id == 0 || !row) return nullptr;
        for (Long v = cRsrcData::kPercentUsage; v <= cRsrcData::kAssignmentBars; ++v) {
            Long delta = 0;
            row->RsrcData_Flag_RsrcDataLine_Compacted(v, false, &delta);
            row->RsrcData_Set_DataLine_Height(v, kExpandedHeight);
        }
        row->RsrcData_VDate_Line_Hth(b->report);
    }
    cAssignDB* store = b->doc->getAssignDB();
    for (Long bar = 1; bar <= bars; ++bar) {
        Double days = NilD;
        b->doc->getRevisedDuration(UInt(bar), days);
        if (store->addAssignment(Long(ids[size_t((bar - 1) % resources)]), bar, days * 480.0, 100.0))
            ++b->assignments;
    }
    // Scheduled dates and the assignments' work over them, as a new document gets them.
    b->doc->VPlnDB_Recalculate_New();
    b->report->SRpt_Set_SchedUnits(kUnitDays);
    b->report->RsrcSRpt_VDate_RsrcData_Line_Hth();
    b->report->SRpt_Inval_LineTops();
    b->editor = MakeResourceEditor(b->host, b->doc, b->report);
    // The timeline runs a year from a little before the bars' average start, where the assignments
    // lie thickest.
    double days = 0;
    for (Long bar = 1; bar <= bars; ++bar) {
        rMoment m;
        b->doc->getRevisedStartMoment(UInt(bar), m);
        days += double(m.day);
    }
    const Long middle = Long(days / double(bars));
    rMoment start(middle - 10, 0), finish(middle + 355, 0);
    b->editor->SRE_Set_SRpt_Moms(&start, &finish, true);
    b->editor->SRE_VDate(false, false);
    return b;
}

// About 131 assignments a resource: 500 resources for 65,535 bars.
Long ResourcePaintBench_Resources(Long bars) { return bars == 6553 ? 50 : std::max<Long>(1, bars / 131); }

ResourcePaintBench* ResourcePaintBench_For(Long bars) {
    static std::map<Long, ResourcePaintBench*> made;
    auto it = made.find(bars);
    if (it == made.end())
        it = made.emplace(bars, ResourcePaintBench_Make(bars, ResourcePaintBench_Resources(bars))).first;
    return it->second;
}

void BM_ResourcePaintScreen(benchmark::State& state) {
    ResourcePaintBench* b = ResourcePaintBench_For(Long(state.range(0)));
    if (!b) {
        state.SkipWithError("no document");
        return;
    }
    const Long shown = kScreenHeight / (cRsrcData::kTextPartHeight + 3 * kExpandedHeight);
    const Long top = state.range(1) == 0   ? 1
                     : state.range(1) == 1 ? b->resources / 2
                                           : std::max<Long>(1, b->resources - shown + 1);
    b->editor->SRE_Set_TopDisLNum(top);
    b->editor->SRE_VDate(false, false);
    ZOV::BitmapQuartzDrawingContext ctx(ZOV::Rectangle(0, 0, kScreenWidth, kScreenHeight), nullptr);
    ctx.beginDrawing();
    b->editor->SRE_Draw(ctx);
    for (auto _ : state) {
        b->editor->SRE_VDate(false, false);
        b->editor->SRE_Draw(ctx);
    }
    // With VANTREL_BENCH_SHOTS naming a folder, the last frame is left there for a person to look at.
    if (const char* folder = std::getenv("VANTREL_BENCH_SHOTS")) {
        auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(ctx.copyDrawnImage());
        char* png = image ? image->writeToDataObject() : nullptr;
        if (png) {
            std::ofstream out(std::string(folder) + "/resource-paint-" + std::to_string(state.range(0)) +
                                  "-" + std::to_string(state.range(1)) + ".png",
                              std::ios::binary);
            out.write(png, HDL_SIZE(png));
        }
        DISP_HDL(png);
    }
    state.counters["rows"] =
        double(b->editor->SRE_vView().lines.lastLine - b->editor->SRE_vView().lines.firstLine + 1);
    state.counters["resources"] = double(b->resources);
    state.counters["assignments"] = double(b->assignments);
}
BENCHMARK(BM_ResourcePaintScreen)
    ->ArgsProduct({{6553, 65535}, {0, 1, 2}})
    ->ArgNames({"bars", "at"})
    ->Unit(benchmark::kMillisecond);

// The editing benchmarks change the rows and the timeline, so they keep documents of their own.
ResourcePaintBench* ResourceEditBench_For(Long bars) {
    static std::map<Long, ResourcePaintBench*> made;
    auto it = made.find(bars);
    if (it == made.end())
        it = made.emplace(bars, ResourcePaintBench_Make(bars, ResourcePaintBench_Resources(bars))).first;
    return it->second;
}

constexpr Int kTallBarsLine = 720;

// The resource at the top (0) or the end (1) of the document with its assignment-bars line
// expanded to fill most of the screen, its first sub-lines' bars in the timeline; its line.
Long ResourceEditBench_Expand(ResourcePaintBench* b, Long at) {
    const Long lines = b->report->SRpt_RecDisTbl_NumLines();
    Long line = at == 0 ? 1 : lines;
    while (line > 1 && !b->editor->RsrcSRE_RsrcData(line)) --line;
    cRsrcData* row = b->editor->RsrcSRE_RsrcData(line);
    if (!row) return 0;
    row->RsrcData_Set_DataLine_Height(cRsrcData::kAssignmentBars, kTallBarsLine);
    row->RsrcData_VDate_Line_Hth(b->report);
    b->report->SRpt_Inval_LineTops();
    // The timeline from a little before the earliest bar of the first sub-lines.
    const cRsrcAssTbl* table = b->doc->getAssignDB()->getAssignedTasks(b->editor->RsrcSRE_RecID(line));
    Long first = MaxL;
    for (Long k = 1; table && k <= std::min<Long>(table->mNumLines, 24); ++k) {
        rRsrcAssTL entry;
        table->Get_LData(k, &entry);
        rMoment m;
        b->doc->getRevisedStartMoment(UInt(entry.bar), m);
        first = std::min(first, Long(m.day));
    }
    if (first != MaxL) {
        rMoment start(first - 2, 0), finish(first + 363, 0);
        b->editor->SRE_Set_SRpt_Moms(&start, &finish, true);
    }
    b->editor->SRE_Set_TopDisLNum(line);
    b->editor->SRE_VDate(false, false);
    return line;
}

// SRE_Analyze_Point in mode 2, as the cursor update asks it, at 1,000 points over the expanded
// resource's row: a quarter on the middles of the bars its sub-lines show, a quarter on their
// allocation cells, a quarter on the titles of its data lines and a quarter on the timeline
// beside the bars (each set repeated to its 250 points).
void BM_ResourceAnalyzePoint(benchmark::State& state) {
    ResourcePaintBench* b = ResourceEditBench_For(65535);
    const Long line = b ? ResourceEditBench_Expand(b, state.range(0)) : 0;
    cRsrcData* row = line ? b->editor->RsrcSRE_RsrcData(line) : nullptr;
    auto* bars = row ? dynamic_cast<cRsrcDataBars*>(row->RsrcData_View(cRsrcData::kAssignmentBars)) : nullptr;
    if (!bars) {
        state.SkipWithError("no document");
        return;
    }
    const UInt rsrc = b->editor->RsrcSRE_RecID(line);
    const Rect content = b->editor->SRE_ContRect();
    const Long barsLine = b->report->RsrcSRpt_RsrcDataLNum_From_ID(cRsrcData::kAssignmentBars);
    const Rect dataLine = row->RsrcData_ScheduleCell_DataLine_Rect(b->editor, line, barsLine);
    auto inside = [&](Point p) {
        return p.v > content.top && p.v < content.bottom && p.h > content.left && p.h < content.right;
    };
    std::vector<Point> onBars, onCells, onTitles, onTimeline;
    const Long n = bars->RsrcDataScrl_Num_SubLines(b->editor, rsrc);
    for (Long k = bars->RsrcDataScrl_TopSubLine(); k <= n; ++k) {
        const Rect sub = bars->RsrcDataScrl_SubLineRect(b->editor, dataLine, k, rsrc);
        if (sub.top >= dataLine.bottom || sub.top >= content.bottom) break;
        rGraphBar g;
        if (bars->RsrcDataBars_Get_GraphBar(b->editor, rsrc, sub, k, &g)) {
            const Point middle{g.centreY, Int((g.startX + g.finishX) / 2)};
            if (inside(middle)) onBars.push_back(middle);
        }
        for (UInt cell = 1; cell <= 3; ++cell) {
            const Rect r = bars->RsrcDataBars_Alloc_Rect(b->editor, rsrc, cell, k, dataLine);
            const Point middle{Int((r.top + r.bottom) / 2), Int((r.left + r.right) / 2)};
            if (r.left < r.right && inside(middle)) onCells.push_back(middle);
        }
        onTimeline.push_back(Point{Int((sub.top + sub.bottom) / 2), Int(content.right - 20)});
    }
    for (Long d = 1; d <= b->report->RsrcSRpt_NumDataLines(); ++d) {
        const Rect t = row->RsrcData_TitleCell_DataLine_Rect(b->editor, line, d);
        const Point middle{Int(t.top + 6), Int((t.left + t.right) / 2)};
        if (inside(middle)) onTitles.push_back(middle);
    }
    std::vector<Point> points;
    for (const std::vector<Point>* set : {&onBars, &onCells, &onTitles, &onTimeline})
        for (size_t i = 0; !set->empty() && i < 250; ++i) points.push_back((*set)[i % set->size()]);
    if (points.empty()) {
        state.SkipWithError("nothing of the resource on the screen");
        return;
    }
    std::map<Int, double> kinds;
    for (const Point& p : points) {
        rSREA a;
        Int cursor = 0;
        b->editor->SRE_Analyze_Point(p, 2, &a, &cursor);
        kinds[a.type] += 1;
    }
    for (auto _ : state) {
        for (const Point& p : points) {
            rSREA a;
            Int cursor = 0;
            benchmark::DoNotOptimize(b->editor->SRE_Analyze_Point(p, 2, &a, &cursor));
            benchmark::DoNotOptimize(a);
        }
    }
    state.counters["per_point"] = benchmark::Counter(
        double(points.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // What the points hit: bars (15), allocation cells (39), data-line titles (47).
    state.counters["bars"] = kinds[15];
    state.counters["cells"] = kinds[39];
    state.counters["titles"] = kinds[cRsrcSRE::kHit_DataTitle];
    state.counters["points"] = double(points.size());
    state.counters["sub_lines"] = double(n);
}
BENCHMARK(BM_ResourceAnalyzePoint)->Arg(0)->Arg(1)->ArgName("at_end")->Unit(benchmark::kMicrosecond);

// Typing one value into an allocation cell of the top resource's first sub-line, as the cell
// editor enters it: the assignment's work in that period, then the recalculation of the
// schedule, summary bars, graph and column summaries and critical paths. The values 6 and 7
// take turns so that every entry changes the work.
void BM_ResourceAllocEntry(benchmark::State& state) {
    ResourcePaintBench* b = ResourceEditBench_For(Long(state.range(0)));
    const Long line = b ? ResourceEditBench_Expand(b, 0) : 0;
    cRsrcData* row = line ? b->editor->RsrcSRE_RsrcData(line) : nullptr;
    if (!row) {
        state.SkipWithError("no document");
        return;
    }
    const UInt rsrc = b->editor->RsrcSRE_RecID(line);
    UInt cell = 1;
    while (cell < 30 && !row->RsrcData_SchedCell_Modifiable(b->editor, rsrc, line, cell, 1)) ++cell;
    if (!row->RsrcData_SchedCell_Modifiable(b->editor, rsrc, line, cell, 1)) {
        state.SkipWithError("no cell with working time");
        return;
    }
    bool six = true;
    Long entered = 0;
    for (auto _ : state) {
        cStr text(six ? "6" : "7");
        six = !six;
        if (row->RsrcData_Enter_SchedCell_Text(b->editor, rsrc, line, cell, 1, &text) ==
            RsrcAllocEntry::kEntered)
            ++entered;
    }
    state.counters["entered"] = double(entered);
    state.counters["resources"] = double(b->resources);
}
BENCHMARK(BM_ResourceAllocEntry)
    ->Arg(10000)
    ->Arg(65535)
    ->ArgName("bars")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
