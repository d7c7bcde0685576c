// Timeline graphics over 10,000 bars and links: the default bar style with two labels drawn into
// a 1,600 x 1,000 bitmap, the bar hit test and the link hit test (the Gantt view calls the hit
// tests for every item near the pointer on every pointer move); and the Gantt view's paint of one
// screen of a generated document.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

#include "BenchNetwork.h"
#include "core/app/cUApp.h"
#include "core/clip/UScrap.h"
#include "core/date/rMoment.h"
#include "core/geom/Geometry.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/rTInfo.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"
#include "document/support/ScheduleGenerator.h"
#include "engine/schedule/ScheduleEngine.h"
#include "graphics/color/cColor.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "support/GanttFixture.h"
#include "support/RecordingScrollBars.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/scroll/cSRESBar.h"
#include "viewengine/text/cTE.h"
#include "viewengine/track/ITrackPanelHost.h"
#include "viewmodel/report/TimelineUnits.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/text/rItemBorder.h"
#include "viewmodel/vplan/IRecalcEngines.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/TrackingItemDrawing.h"
#include "views/schedule/editor/rItemTrackingData.h"
#include "views/schedule/find/cFindParams.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/BarHits.h"
#include "views/schedule/graphics/GraphLinks.h"
#include "views/schedule/track/BarDragDataSource.h"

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
    if (!BenchNetwork_SetUpProcess()) return nullptr;
    auto* b = new GanttPaintBench;
    b->bars = bars;
    b->host.usable = Rect{0, 0, 1000, 1600};
    if (!BenchNetwork_Generate(bars, b->doc, b->report)) return nullptr;
    b->report->SRpt_Set_HthDfltLine(18, true, false);
    b->report->SchedSRpt_ShowHide_Links(true);
    BenchNetwork_ShowActivityRows(b->doc, b->report, bars);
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

// ---- A sweep of the Gantt view's update operations ----
// Menus and the toolbar ask every command's update several times a second: one sweep asks the
// view's updateCommand for every id of the command table with one bar selected, on the paint
// benchmark's network of 1,000 and 65,535 bars. Goal: under 1 ms a sweep at both sizes.

void BM_GanttCommandUpdateSweep(benchmark::State& state) {
    GanttPaintBench* b = GanttPaintBench_For(Long(state.range(0)));
    if (!b) {
        state.SkipWithError("no document");
        return;
    }
    cSchedSRE& e = *b->editor;
    e.SRE_Set_TopDisLNum(1);
    e.SRE_VDate(false, false);
    e.SRE_Set_Sel(0, 0, 0);
    e.SRE_Flag_Item_Sel(kSel_Items, true, false, Item_SelTL(1, kBarsFile, 1));
    std::vector<ULong> ids;
    for (size_t n = 0; n < CommandNames_Count(); ++n)
        if (CommandNames_Table()[n].selector) ids.push_back(CommandNames_Table()[n].id);
    int enabledCount = 0;
    for (auto _ : state) {
        enabledCount = 0;
        for (ULong id : ids) {
            bool checked = false, enabled = false;
            e.updateCommand(id, checked, enabled, nullptr);
            enabledCount += enabled ? 1 : 0;
        }
        benchmark::DoNotOptimize(enabledCount);
    }
    state.counters["commands"] = double(ids.size());
    state.counters["enabled"] = double(enabledCount);
    state.counters["outlineScans"] = double(e.SchedSRE_Outline_Scans());
    e.SRE_Set_Sel(0, 0, 0);
}
BENCHMARK(BM_GanttCommandUpdateSweep)->Arg(1000)->Arg(65535)->ArgName("bars")->Unit(benchmark::kMicrosecond);

}  // namespace

// ---- The Gantt view's point analysis ----
// The same documents as the paint, on their last screen: 1,000 points spread over the bars, the
// links, the text blocks and the empty timeline shown there, each analysed as a cursor update
// does on every pointer move. Goal: under 20 us a point, the same at 1,000 and 65,535 bars. One
// iteration is the 1,000 points; the counters are per point.
namespace {

std::vector<Point> GanttPointBench_Points(const cSchedSRE& e, const GanttPaintBench& b) {
    const Rect timeline = e.SRE_SchedRect(cSRE::kSectMain), lines = e.SRE_ContRect();
    const Rect area{lines.top, timeline.left, lines.bottom, timeline.right};
    auto inside = [&](Long v, Long h) {
        return v > area.top + 2 && v < area.bottom - 2 && h > area.left + 2 && h < area.right - 2;
    };
    std::vector<Point> onBars, onLinks, onTexts, empty;
    std::mt19937 random(11);
    for (Long line = e.SRE_vView().lines.firstLine; line <= e.SRE_vView().lines.lastLine; ++line) {
        const UInt activity = e.SRE_RecDisTbl_RecID(line);
        if (activity == 0 || activity == NilUI) continue;
        Long top = 0, bottom = 0;
        e.SRE_Line_32_TBRect(line, &top, &bottom);
        Long count = 0;
        const rRowItemTL* items = b.doc->getActivityItemLines(activity, count);
        for (Long i = 0; items && i < count; ++i) {
            if (items[i].file == Int(kBarsFile)) {
                rGraphBar g;
                // Inside the body, clear of the row border's resize band.
                if (e.VPlnSRE_Get_Bar_GraphBar(items[i].id, cSRE::kSectMain, Int(top), true, &g) &&
                    inside(g.centreY + 3, (Long(g.startX) + g.finishX) / 2))
                    onBars.push_back(Point{Int(g.centreY + 3), Int((Long(g.startX) + g.finishX) / 2)});
                for (Long n = 1;; ++n) {
                    rGraphLink link;
                    SuccessorsTable successors;
                    b.doc->getSuccessorsTable(items[i].id, successors);
                    if (n > successors.mNumLines) break;
                    if (!e.SchedSRE_Get_Bar_GraphLink(items[i].id, top, n, &link)) continue;
                    Calculate_GraphLink_Points(&link);
                    // The first place along the path on the screen and clear of the row borders.
                    bool found = false;
                    for (Int k = 0; k + 1 < link.pointCount && !found; ++k) {
                        for (Int f = 1; f < 16 && !found; ++f) {
                            const Long v = link.path[k].v + (link.path[k + 1].v - link.path[k].v) * f / 16;
                            const Long h = link.path[k].h + (link.path[k + 1].h - link.path[k].h) * f / 16;
                            Long at = 0, rowTop = 0, rowBottom = 0;
                            if (!inside(v, h) || !e.SRE_Find_LineNum(Point{Int(v), Int(h)}, lines, &at))
                                continue;
                            e.SRE_Line_32_TBRect(at, &rowTop, &rowBottom);
                            if (v - rowTop > 3 && rowBottom - v > 3) {
                                onLinks.push_back(Point{Int(v), Int(h)});
                                found = true;
                            }
                        }
                    }
                }
            } else if (items[i].file == Int(kTextBlocksFile)) {
                rLongPoint tl, br;
                if (e.SchedSRE_Get_Item_Box(kTextBlocksFile, items[i].id, cSRE::kSectMain, top, &tl, &br) &&
                    inside((tl.v + br.v) / 2, (tl.h + br.h) / 2))
                    onTexts.push_back(Point{Int((tl.v + br.v) / 2), Int((tl.h + br.h) / 2)});
            }
        }
    }
    if (area.right - area.left < 10 || area.bottom - area.top < 10) return {};
    std::uniform_int_distribution<int> x(area.left + 3, area.right - 3), y(area.top + 3, area.bottom - 3);
    for (int i = 0; i < 250; ++i) empty.push_back(Point{Int(y(random)), Int(x(random))});
    std::printf("last screen: %zu bar points, %zu link points, %zu text-block points\n", onBars.size(),
                onLinks.size(), onTexts.size());
    std::vector<Point> points;
    const std::vector<Point>* kinds[] = {&onBars, &onLinks, &onTexts, &empty};
    for (int i = 0; points.size() < 1000; ++i) {
        const std::vector<Point>& from = *kinds[i % 4];
        if (!from.empty()) points.push_back(from[size_t(i / 4) % from.size()]);
        if (i > 8000) break;
    }
    return points;
}

void BM_GanttAnalyzePoint(benchmark::State& state) {
    GanttPaintBench* b = GanttPaintBench_For(Long(state.range(0)));
    if (!b) {
        state.SkipWithError("no document");
        return;
    }
    cSchedSRE& e = *b->editor;
    e.SRE_Set_TopDisLNum(std::max<Long>(1, b->bars - 1000 / 18 + 3));
    e.SRE_VDate(false, false);
    // The timeline is moved to the bars of the last screen (and back after), so that the points
    // fall on what that screen shows.
    rMoment oldStart = b->report->SRpt_StartMom(), oldFinish = b->report->SRpt_FinishMom();
    // The period of the old length that starts the most bars of the screen.
    std::vector<Long> starts;
    for (Long line = e.SRE_vView().lines.firstLine; line <= e.SRE_vView().lines.lastLine; ++line) {
        const UInt activity = e.SRE_RecDisTbl_RecID(line);
        if (activity == 0 || activity == NilUI || activity > UInt(b->bars)) continue;
        rMoment m;
        b->doc->getScheduledStartMoment(activity, m);
        if (!m.isEmpty()) starts.push_back(m.day);
    }
    std::sort(starts.begin(), starts.end());
    const Rect shownTimeline = e.SRE_SchedRect(cSRE::kSectMain);
    const rMoment shownFrom = e.SRE_Moment_From_xCoord(cSRE::kSectMain, shownTimeline.left);
    const rMoment shownTo = e.SRE_Moment_From_xCoord(cSRE::kSectMain, Int(shownTimeline.right - 1));
    const Long span = std::max<Long>(3, shownTo.day - shownFrom.day - 4);
    size_t best = 0, bestCount = 0;
    for (size_t i = 0, j = 0; i < starts.size(); ++i) {
        while (j < starts.size() && starts[j] < starts[i] + span) ++j;
        if (j - i > bestCount) best = i, bestCount = j - i;
    }
    if (!starts.empty()) {
        rMoment start(starts[best] - 2, 0), finish(start.day + (oldFinish.day - oldStart.day), 0);
        e.SRE_Set_SRpt_Moms(&start, &finish, true);
        e.SRE_VDate(false, false);
    }
    const std::vector<Point> points = GanttPointBench_Points(e, *b);
    if (points.empty()) {
        state.SkipWithError("no timeline on the screen");
        return;
    }
    rSREA a;
    Int cursor = 0;
    // The first analysis brings the reach index up to date, as the first paint of a screen does.
    e.SRE_Analyze_Point(points.front(), 2, &a, &cursor);
    e.SchedSRE_Reset_HitCounters();
    std::map<Int, Long> types;
    for (auto _ : state) {
        for (const Point& p : points) {
            e.SRE_Analyze_Point(p, 2, &a, &cursor);
            ++types[a.type];
        }
    }
    const double n = double(std::max<int64_t>(1, int64_t(state.iterations()))) * double(points.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(points.size()));
    const cSchedSRE::HitCounters& c = e.SchedSRE_HitCounters();
    state.counters["links_built"] = double(c.linkGeometries) / n;
    state.counters["lines_walked"] = double(c.linesWalked) / n;
    state.counters["item_tests"] = double(c.itemTests) / n;
    state.counters["bar_or_text"] = double(types[ATyp_SchedItem]) / n;
    state.counters["link"] = double(types[ATyp_SchedLnkItem] + types[ATyp_SchedLnkItem2]) / n;
    state.counters["empty"] = double(types[ATyp_SchedCont]) / n;
    state.counters["row_border"] = double(types[ATyp_SzRptLine]) / n;
    e.SRE_Set_SRpt_Moms(&oldStart, &oldFinish, true);
    e.SRE_VDate(false, false);
}
BENCHMARK(BM_GanttAnalyzePoint)->Arg(1000)->Arg(65535)->ArgName("bars")->Unit(benchmark::kMicrosecond);

}  // namespace

// ---- The release of a bar drag in the middle of the document ----
// The Gantt fixture's large document (every bar linked finish-to-start to the next, every
// seventh also 40 lines down; durations of 3 days from the project start, so that the
// recalculation has a network to schedule) at 1,000, 10,000 and 65,535 bars, shown 1,600 x 1,000. One
// step is what the release of a body drag of the middle bar costs: the move table applied
// (the bar's writer), the recalculation (schedule, summary bars, column and graph summaries,
// critical path) and the redraw of the screen into a bitmap, then a redraw of the unchanged
// screen beside it. The drags go one day later and back by turns, so that every step moves the
// same network.

namespace {

cVPlnDB* GanttReleaseBench_NewDocument() { return BUILD_VPlnDB(false); }
void GanttReleaseBench_CloseDocument(cVPlnDB* doc) { DISP_Obj(doc); }

struct GanttReleaseBench {
    GanttFixture fixture{GanttReleaseBench_NewDocument, GanttReleaseBench_CloseDocument};
    UInt bar = 0;
    Long line = 0;
};

GanttReleaseBench* GanttReleaseBench_For(Long bars) {
    static std::map<Long, GanttReleaseBench*> made;
    if (auto it = made.find(bars); it != made.end()) return it->second;
    const bool ready = BenchNetwork_SetUpProcess();
    GanttReleaseBench* b = nullptr;
    if (ready) {
        b = new GanttReleaseBench;
        GanttFixture& f = b->fixture;
        if (!f.report) {
            made[bars] = nullptr;
            return nullptr;
        }
        f.host.usable = Rect{0, 0, 1000, 1600};
        const auto t0 = std::chrono::steady_clock::now();
        f.BuildMany(bars);
        const auto t1 = std::chrono::steady_clock::now();
        cFileObj* file = f.doc->DB_File(kBarsFile);
        for (Long n = 1; file && n <= Long(file->File_Highest_RecID()); ++n) {
            const UInt id = UInt(n);
            if (file->File_Record_Free(id, nullptr)) continue;
            f.doc->DB_Set_Double(kBarsFile, 5, id, 3.0);
            f.doc->setRevisedDuration(id, 3.0);
        }
        f.doc->setProjectStart(rMoment(f.report->SRpt_StartMom().day + 1, 480));
        f.editor->calculateSchedule();
        f.editor->calculateSummaryBars(false);
        f.editor->calculateColumnSummaries();
        f.editor->calculateGraphSummaries();
        f.editor->calculateCriticalPath();
        const auto t2 = std::chrono::steady_clock::now();
        std::fprintf(stderr, "%ld bars: the document in %.1f s, its first calculation in %.1f s\n",
                     long(bars), std::chrono::duration<double>(t1 - t0).count(),
                     std::chrono::duration<double>(t2 - t1).count());
        b->line = bars / 2;
        b->bar = 0;
        const UInt activity = f.report->SRpt_RecDisTbl_RecID(b->line);
        Long count = 0;
        const rRowItemTL* items = f.doc->getActivityItemLines(activity, count);
        for (Long i = 0; items && i < count; ++i)
            if (items[i].file == Int(kBarsFile)) b->bar = items[i].id;
        f.editor->SRE_Set_TopDisLNum(std::max<Long>(1, b->line - 20));
        f.editor->SRE_VDate(false, false);
    }
    made[bars] = b;
    return b;
}

void BM_GanttBarDragRelease(benchmark::State& state) {
    GanttReleaseBench* b = GanttReleaseBench_For(Long(state.range(0)));
    if (!b || b->bar == 0) {
        state.SkipWithError("no document");
        return;
    }
    cSchedSRE& e = *b->fixture.editor;
    ZOV::BitmapQuartzDrawingContext ctx(ZOV::Rectangle(0, 0, 1600, 1000), nullptr);
    ctx.beginDrawing();
    e.SRE_Draw(ctx);
    Long minutes = 1440;
    double applied = 0, drawn = 0, still = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto table = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(Int(sizeof(rMoveBarTL))));
        const rMoveBarTL l{b->bar, b->line, minutes};
        table->Ins_LDataPtr(0, &l);
        e.VPlnSRE_Move_BarMTbl_Bars(table.get(), b->line, b->bar,
                                    Int(kItemTrk_Scheduled | kItemTrk_MovesBoth), 0);
        const auto t1 = std::chrono::steady_clock::now();
        e.SRE_VDate(false, false);
        e.SRE_Draw(ctx);
        const auto t2 = std::chrono::steady_clock::now();
        // The same screen again with nothing changed: what the edit adds to a frame.
        e.SRE_VDate(false, false);
        e.SRE_Draw(ctx);
        const auto t3 = std::chrono::steady_clock::now();
        applied += std::chrono::duration<double, std::milli>(t1 - t0).count();
        drawn += std::chrono::duration<double, std::milli>(t2 - t1).count();
        still += std::chrono::duration<double, std::milli>(t3 - t2).count();
        minutes = -minutes;
    }
    // Milliseconds a step spends writing and recalculating, validating and redrawing, and
    // redrawing the unchanged screen.
    const double steps = double(std::max<int64_t>(1, int64_t(state.iterations())));
    state.counters["apply_ms"] = applied / steps;
    state.counters["redraw_ms"] = drawn / steps;
    state.counters["still_ms"] = still / steps;
}
BENCHMARK(BM_GanttBarDragRelease)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(65535)
    ->ArgName("bars")
    ->Unit(benchmark::kMillisecond);

// ---- One typed duration, from the cell's entry to the repainted window ----
// The release benchmark's documents at 10,000 and 65,535 bars: the middle bar's duration cell
// opened, a duration typed into its editor and entered as Return enters it (the row buffer
// written, the recalculation of both views), then the window validated and redrawn into a
// bitmap. The durations go 4 days and back to 3 by turns. Goal: under 16 ms at 10,000 bars and
// 50 ms at 65,535. The counters split a step: the entry without the recalculation, the
// recalculation (schedule, summary bars, graph and column summaries, critical path) and the
// repaint.

// The document's own engines, each call timed.
class TypedDurationBench_Engines : public IRecalcEngines {
public:
    void calculateSchedule(cVPlnSRpt& v) override {
        Time(schedule, [&] { DocumentRecalcEngines().calculateSchedule(v); });
    }
    void calculateSummaryBars(cVPlnSRpt& v, bool all) override {
        Time(summary, [&] { DocumentRecalcEngines().calculateSummaryBars(v, all); });
    }
    void addSummaryBarUpdate(cVPlnSRpt& v, UInt bar) override {
        Time(summary, [&] { DocumentRecalcEngines().addSummaryBarUpdate(v, bar); });
    }
    void addSummaryRowUpdate(cVPlnSRpt& v, UInt activity) override {
        Time(summary, [&] { DocumentRecalcEngines().addSummaryRowUpdate(v, activity); });
    }
    void calculateCriticalPath(cVPlnSRpt& v) override {
        Time(other, [&] { DocumentRecalcEngines().calculateCriticalPath(v); });
    }
    void calculateColumnSummaries(cVPlnSRpt& v) override {
        Time(other, [&] { DocumentRecalcEngines().calculateColumnSummaries(v); });
    }
    void calculateGraphSummaries(cVPlnSRpt& v) override {
        Time(other, [&] { DocumentRecalcEngines().calculateGraphSummaries(v); });
    }
    // All the calls, and their parts: the schedule pass, the summary bars, the rest.
    double ms = 0, schedule = 0, summary = 0, other = 0;

private:
    template <class F>
    void Time(double& part, F&& f) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const double t =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ms += t;
        part += t;
    }
};

// Opens the bar's duration cell on the line, types the text and enters it; false when the
// view refused it.
bool TypedDurationBench_Enter(cSchedSRE& e, Long line, Long column, const char* text) {
    if (!e.SRE_TE_Select_Cell(line, column, 1, 0, 0)) return false;
    cTE* te = e.utilTE();
    if (!te) return false;
    const cStr s(text);
    te->TE_Set_TE_String(&s, 0, 32000);
    te->TE_Set_Changed(true);
    return e.Util_Ent_Sel();
}

void BM_TypedDurationToRepaint(benchmark::State& state) {
    GanttReleaseBench* b = GanttReleaseBench_For(Long(state.range(0)));
    const Long column = b ? b->fixture.ColumnOf(kBarsFile, 5) : 0;
    if (!b || b->bar == 0 || column <= 0) {
        state.SkipWithError("no document");
        return;
    }
    cSchedSRE& e = *b->fixture.editor;
    cVPlnDB* doc = b->fixture.doc;
    TypedDurationBench_Engines engines;
    auto* resources = dynamic_cast<cVPlnSRpt*>(doc->DB_Rpt(2));
    b->fixture.report->VPlnSRpt_Set_RecalcEngines(&engines);
    if (resources) resources->VPlnSRpt_Set_RecalcEngines(&engines);
    ZOV::BitmapQuartzDrawingContext ctx(ZOV::Rectangle(0, 0, 1600, 1000), nullptr);
    ctx.beginDrawing();
    e.SRE_VDate(false, false);
    e.SRE_Draw(ctx);
    bool longer = true, refused = false;
    double entered = 0, recalculated = 0, painted = 0;
    // The pass's own split and what it wrote and reported, summed over the iterations.
    double pass = 0, table = 0, dates = 0, enter = 0, writes = 0, reported = 0;
    for (auto _ : state) {
        engines.ms = 0;
        const auto t0 = std::chrono::steady_clock::now();
        refused |= !TypedDurationBench_Enter(e, b->line, column, longer ? "4" : "3");
        const auto t1 = std::chrono::steady_clock::now();
        if (const ScheduleEngine* engine = doc->getScheduleEngine()) {
            const ScheduleStepTimes& t = engine->getLastStepTimes();
            pass += double(t.total);
            table += double(t.taskTable);
            dates += double(t.forward + t.projectFinish + t.backward + t.alap);
            enter += double(t.enter);
            writes += double(t.writes);
            reported += double(t.reported);
        }
        e.SRE_VDate(false, false);
        e.SRE_Draw(ctx);
        const auto t2 = std::chrono::steady_clock::now();
        const double entry = std::chrono::duration<double, std::milli>(t1 - t0).count();
        entered += entry - engines.ms;
        recalculated += engines.ms;
        painted += std::chrono::duration<double, std::milli>(t2 - t1).count();
        longer = !longer;
    }
    const double schedule = engines.schedule, summary = engines.summary, other = engines.other;
    // The document as the other benchmarks found it.
    if (!longer) refused |= !TypedDurationBench_Enter(e, b->line, column, "3");
    b->fixture.report->VPlnSRpt_Set_RecalcEngines(nullptr);
    if (resources) resources->VPlnSRpt_Set_RecalcEngines(nullptr);
    Double duration = 0;
    doc->getBarNumber(b->bar, 5, duration);
    if (refused || duration != 3.0) state.SkipWithError("the duration was not entered");
    // Milliseconds a step spends entering, recalculating and repainting.
    const double steps = double(std::max<int64_t>(1, int64_t(state.iterations())));
    state.counters["entry_ms"] = entered / steps;
    state.counters["recalc_ms"] = recalculated / steps;
    state.counters["repaint_ms"] = painted / steps;
    state.counters["schedule_ms"] = schedule / steps;
    state.counters["summary_ms"] = summary / steps;
    state.counters["other_ms"] = other / steps;
    state.counters["pass_ms"] = pass / steps / 1e6;
    state.counters["table_ms"] = table / steps / 1e6;
    state.counters["dates_ms"] = dates / steps / 1e6;
    state.counters["enter_ms"] = enter / steps / 1e6;
    state.counters["writes"] = writes / steps;
    state.counters["reported"] = reported / steps;
}
BENCHMARK(BM_TypedDurationToRepaint)->Arg(10000)->Arg(65535)->ArgName("bars")->Unit(benchmark::kMillisecond);

// ---- A new activity name, to the repainted window ----
// The release benchmark's documents at 1,000 and 65,535 bars: the middle activity's name stored
// in its record, "Renamed activity" and its old name by turns, then the window validated and
// redrawn into a bitmap. A name moves nothing between lines, so the repaint should cost the same
// at both sizes. The counters: the repaint in milliseconds, and the builds of the view's reach
// index a step.

void BM_GanttNameEditRepaint(benchmark::State& state) {
    GanttReleaseBench* b = GanttReleaseBench_For(Long(state.range(0)));
    if (!b || b->bar == 0) {
        state.SkipWithError("no document");
        return;
    }
    cSchedSRE& e = *b->fixture.editor;
    cVPlnDB* doc = b->fixture.doc;
    const UInt activity = b->fixture.report->SRpt_RecDisTbl_RecID(b->line);
    cStr old;
    doc->DB_Cpy_ValueStr(kActivitiesFile, kActivitiesFile, 2, activity, nullptr, &old);
    const cStr name("Renamed activity");
    ZOV::BitmapQuartzDrawingContext ctx(ZOV::Rectangle(0, 0, 1600, 1000), nullptr);
    ctx.beginDrawing();
    e.SRE_VDate(false, false);
    e.SRE_Draw(ctx);
    const Long builds = e.SchedSRE_Reach_Builds();
    bool renamed = false;
    double painted = 0;
    for (auto _ : state) {
        doc->DB_Put_ValueStr(kActivitiesFile, 2, activity, nullptr, renamed ? &old : &name);
        renamed = !renamed;
        const auto t0 = std::chrono::steady_clock::now();
        e.SRE_VDate(false, false);
        e.SRE_Draw(ctx);
        painted += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    if (renamed) doc->DB_Put_ValueStr(kActivitiesFile, 2, activity, nullptr, &old);
    const double steps = double(std::max<int64_t>(1, int64_t(state.iterations())));
    state.counters["repaint_ms"] = painted / steps;
    state.counters["reach_builds"] = double(e.SchedSRE_Reach_Builds() - builds) / steps;
}
BENCHMARK(BM_GanttNameEditRepaint)->Arg(1000)->Arg(65535)->ArgName("bars")->Unit(benchmark::kMillisecond);

}  // namespace

// ---- One frame of a bar drag ----
// The same documents as the paint, scrolled to their middle, in a host that keeps the painted
// content and repaints only what was invalidated or uncovered by a scroll. A frame without
// scrolling is a step of the drag (the bar's moments, coordinates and durations, and the
// tracking panel's values) and the overlay drawn into its own 1,600 x 1,000 bitmap; it must
// repaint no content. A scrolling frame also scrolls the view down by 20 pixels and repaints the
// uncovered strip of content. Goal: under 16 ms a frame, the same at both sizes within 10 %.

namespace {

class BarDragBench_Host : public cGanttFixtureHost {
public:
    void invalidate() override {
        cGanttFixtureHost::invalidate();
        dirty = usable;
    }
    void invalidateRect(const Rect& r) const override {
        cGanttFixtureHost::invalidateRect(r);
        const_cast<BarDragBench_Host*>(this)->dirty = r;
    }
    // The content moves by (dh, dv) and the part it uncovers is to be painted.
    void scrollContents(const Rect& r, int dh, int dv) override {
        Rect strip = r;
        if (dv < 0) strip.top = Int(std::max<int>(r.top, r.bottom + dv));
        if (dv > 0) strip.bottom = Int(std::min<int>(r.bottom, r.top + dv));
        if (dh < 0) strip.left = Int(std::max<int>(r.left, r.right + dh));
        if (dh > 0) strip.right = Int(std::min<int>(r.right, r.left + dh));
        dirty = strip;
    }
    Rect dirty{0, 0, 0, 0};
};

// The panel's values as the platform's panel reads them at every update.
class BarDragBench_Panel : public ITrackPanelHost {
public:
    BarDragBench_Panel() { TrackPanelHost_Set(this); }
    ~BarDragBench_Panel() override {
        TrackPanelHost_Set(nullptr);
        delete mSource;
    }
    void showTrackPanel(TrackWindowDataSource* source) override {
        if (source != mSource) delete mSource;
        mSource = source;
        updateTrackPanel();
    }
    void updateTrackPanel() override {
        if (!mSource) return;
        cStr text;
        for (int i = 0; i < mSource->elementCount(); ++i) {
            mSource->valueForElement(i, text);
            length += text.Str_Length();
        }
    }
    void hideTrackPanel() override {}
    TrackWindowDataSource* currentDataSource() override { return mSource; }
    bool trackPanelShowing() override { return mSource != nullptr; }
    long length = 0;

private:
    TrackWindowDataSource* mSource = nullptr;
};

struct BarDragBench {
    cRecordingSBarHost controls;
    BarDragBench_Host host;
    cVPlnDB* doc = nullptr;
    cSchedSRpt* report = nullptr;
    cSchedSRE* editor = nullptr;
    Long bars = 0;
};

// An editor of its own over the paint's document, on a host that keeps its content.
BarDragBench* BarDragBench_For(Long bars) {
    static std::map<Long, BarDragBench*> made;
    auto it = made.find(bars);
    if (it != made.end()) return it->second;
    GanttPaintBench* paint = GanttPaintBench_For(bars);
    BarDragBench* b = nullptr;
    if (paint) {
        b = new BarDragBench;
        b->host.usable = Rect{0, 0, 1000, 1600};
        b->doc = paint->doc;
        b->report = paint->report;
        b->bars = bars;
        b->editor = MakeScheduleEditor(b->host, b->doc, b->report);
        b->editor->SRE_Build_SBars();
        b->editor->SRE_Set_TopDisLNum(bars / 2);
        b->editor->SRE_VDate(false, true);
    }
    made.emplace(bars, b);
    return b;
}

// The tracking record of a body drag of the bar on the line, as the press makes it.
bool BarDragBench_Record(cSchedSRE& e, cVPlnDB* doc, Long line, rItemTrackingData* d) {
    UInt activity = e.SRE_RecDisTbl_RecID(line);
    if (activity == 0 || activity == NilUI) return false;
    const UInt bar = activity;  // the generator's bar n is on activity n
    Int top = 0, bottom = 0;
    e.SRE_Line_TBRect(line, &top, &bottom);
    *d = rItemTrackingData();
    d->mItemKind = 1;
    d->mItemNum = bar;
    d->mPart = 2;
    d->mMode = kItemTrk_Scheduled | kItemTrk_MovesBoth;
    d->mSchedCol = cSRE::kSectMain;
    if (!e.VPlnSRE_Get_Bar_GraphBar(bar, cSRE::kSectMain, top, true, &d->mGraphBar)) return false;
    d->mGraphBar.style.numDataDisp = 0;
    doc->VPlnDB_Get_Bar_Sched_Moms(bar, &d->mSchedStart, &d->mSchedFinish);
    doc->VPlnDB_Get_Bar_Revised_Moms(bar, &d->mRevisedStart, &d->mRevisedFinish);
    d->mRevisedIsScheduled = d->mRevisedStart == d->mSchedStart && d->mRevisedFinish == d->mSchedFinish;
    doc->getScheduledDuration(bar, d->mSchedDuration);
    doc->getRevisedDuration(bar, d->mRevisedDuration);
    d->mAnchor = d->mSchedStart;
    d->mY = d->mGraphBar.centreY;
    return !d->mAnchor.isEmpty();
}

void BM_BarDragFrame(benchmark::State& state) {
    BarDragBench* b = BarDragBench_For(Long(state.range(0)));
    const bool scrolling = state.range(1) != 0;
    if (!b) {
        state.SkipWithError("no document");
        return;
    }
    cSchedSRE& e = *b->editor;
    BarDragBench_Panel panel;
    rItemTrackingData data;
    const Long top = b->bars / 2;
    e.SRE_Set_TopDisLNum(top);
    e.SRE_VDate(false, true);
    if (!BarDragBench_Record(e, b->doc, top + 20, &data)) {
        state.SkipWithError("no bar to drag");
        return;
    }
    ZOV::BitmapQuartzDrawingContext content(ZOV::Rectangle(0, 0, 1600, 1000), nullptr);
    ZOV::BitmapQuartzDrawingContext overlayLayer(ZOV::Rectangle(0, 0, 1600, 1000), nullptr);
    content.beginDrawing();
    overlayLayer.beginDrawing();
    e.SRE_Draw(content);
    Rect clip{0, 0, 0, 0};
    SECT_RECT(e.SRE_ContRect(), e.SRE_SchedRect(cSRE::kSectMain), &clip);
    INSET_RECT(&clip, 1, 1);
    ZOV::TrackingItemDrawing overlay(data, clip, b->doc);
    SHOW_TRK_WND(data, &e);
    const rMoment start = data.mAnchor;
    long repaints = 0, stripPixels = 0, frames = 0;
    bool down = true;
    for (auto _ : state) {
        b->host.dirty = Rect{0, 0, 0, 0};
        b->host.invalidations = 0;
        const Long days = (frames % 10) - 5;  // the pointer swings over ten days
        rMoment current(start.day + days, start.minute);
        Point pt{data.mGraphBar.centreY, e.SRE_xCoord_From_Moment(cSRE::kSectMain, current)};
        if (scrolling) {
            // Down and back up by turns, so the view stays in the middle of the document.
            const Long moved = e.SRE_vSBar() ? e.SRE_vSBar()->BSBar_Do_Scroll(down ? 20 : -20, true) : 0;
            down = !down;
            e.VPlnSRE_Scroll_TrackItem(&data, 0, Int(moved));
            pt.v = Int(pt.v - moved);
        }
        e.VPlnSRE_Track_Move_GraphBar(pt, &current, &data);
        const Rect dirty = b->host.dirty;
        if (dirty.bottom > dirty.top && dirty.right > dirty.left) {
            ++repaints;
            stripPixels += long(dirty.bottom - dirty.top) * (dirty.right - dirty.left);
            content.saveState();
            content.clipToRectangle(ZOV::Rectangle(dirty));
            e.SRE_VDate(false, false);
            e.SRE_Draw(content);
            content.restoreState();
        }
        overlayLayer.saveState();
        overlayLayer.setColor(ZOV::cColor::white);
        overlayLayer.fillRectangle(ZOV::Rectangle(clip));
        overlay.draw(overlayLayer);
        overlayLayer.restoreState();
        ++frames;
    }
    HIDE_TRK_WND();
    state.counters["content_repaints"] = double(repaints) / double(std::max(1L, frames));
    state.counters["strip_pixels"] = double(stripPixels) / double(std::max(1L, frames));
    state.counters["panel_chars"] = double(panel.length) / double(std::max(1L, frames));
}
BENCHMARK(BM_BarDragFrame)
    ->ArgsProduct({{1000, 65535}, {0, 1}})
    ->ArgNames({"bars", "scroll"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

// ---- The row clipboard: 1,000 rows copied and pasted ----
//
// The generated network of 65,535 bars: copying rows 20,001 to 21,000 with their bars and links
// (the record scrap: relink table, resources block, the records) and pasting them after the last
// row (the check of the whole scrap, the new records, their links again, the recalculation of the
// whole document). Goal: under 0.5 s for both together. The pasted rows are deleted again between
// steps, untimed, so that every step pastes into the same document.

namespace {

void RowClipBench_RegisterKinds() {
    static cUApp app;
    if (wUApp) wUApp->UApp_Set_ScrapType(8, FOUR_CC("VPTA"));
    UScrap::DeclareType(FOUR_CC("VPTA"), {"application/x-vantrel-vpta"});
}

void RowClipBench_SelectRows(cSchedSRE& e, Long first, Long last) {
    e.SRE_Clear_Selection();
    for (Long line = first; line <= last; ++line)
        e.SRE_Flag_Item_Sel(kSel_Rows, true, false, rSelTL{line, 0, 0});
}

void BM_RowClipCopyPaste(benchmark::State& state) {
    GanttPaintBench* b = GanttPaintBench_For(65535);
    if (!b) {
        state.SkipWithError("no document");
        return;
    }
    RowClipBench_RegisterKinds();
    cSchedSRE& e = *b->editor;
    const Long lines = b->report->SRpt_RecDisTbl_NumLines();
    constexpr Long kFirst = 20001, kRows = 1000;
    double copySeconds = 0, pasteSeconds = 0;
    long steps = 0;
    for (auto _ : state) {
        RowClipBench_SelectRows(e, kFirst, kFirst + kRows - 1);
        const auto t0 = std::chrono::steady_clock::now();
        e.VPlnSRE_Copy();
        const auto t1 = std::chrono::steady_clock::now();
        e.SRE_Clear_Selection();
        e.VPlnSRE_Paste_VPTR_Scrap(false);
        const auto t2 = std::chrono::steady_clock::now();
        copySeconds += std::chrono::duration<double>(t1 - t0).count();
        pasteSeconds += std::chrono::duration<double>(t2 - t1).count();
        ++steps;
        state.PauseTiming();
        RowClipBench_SelectRows(e, lines + 1, b->report->SRpt_RecDisTbl_NumLines());
        e.VPlnSRE_Delete_Selected_Records(false, false);
        e.SRE_Clear_Selection();
        state.ResumeTiming();
    }
    state.counters["copy_ms"] = 1000.0 * copySeconds / double(std::max(1L, steps));
    state.counters["paste_ms"] = 1000.0 * pasteSeconds / double(std::max(1L, steps));
    state.counters["rows_after"] = double(b->report->SRpt_RecDisTbl_NumLines());
}
BENCHMARK(BM_RowClipCopyPaste)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// ---- Find and replace over the whole view ----
//
// The generated network (1,000 and 65,535 bars, a text block on every hundredth row) shown with
// five text columns: the activity name, Text 1 to Text 3 and the bar text, then the timeline.
// A find that meets nothing visits every cell, every bar of the bar column and every text block
// once (one full cycle) and beeps; a replace-all changes 1,000 cells of Text 1 (one row in
// every bars / 1,000) and also goes the full cycle. Goal: under 0.5 s for the full cycle of
// 65,535 rows, linear in the rows searched. The replaced texts are put back between steps,
// untimed.

namespace {

constexpr UInt kFindBench_TextFields[] = {2, 450, 451, 452};
constexpr UInt kFindBench_BarTextFld = 48;

struct FindBench {
    cGanttFixtureHost host;
    GanttPaintBench* made = nullptr;
    cSchedSRE* editor = nullptr;
    cFindParams* settings = nullptr;
    std::vector<UInt> marked;  // activities whose Text 1 holds the word replaced
};

void FindBench_Put(cVPlnDB* doc, UInt file, UInt field, UInt record, const std::string& text) {
    cStr s;
    s.Str_Cpy(text);
    doc->DB_Put_ValueStr(file, field, record, nullptr, &s);
}

FindBench* FindBench_For(Long bars) {
    static std::map<Long, FindBench*> benches;
    if (auto it = benches.find(bars); it != benches.end()) return it->second;
    // The cell editors' metrics and the other view-engine services of the program.
    static const bool hosts = [] {
        InstallViewEngineHosts();
        return true;
    }();
    (void)hosts;
    FindBench* b = nullptr;
    if (GanttPaintBench* made = GanttPaintBench_Make(bars)) {
        b = new FindBench;
        b->made = made;
        cVPlnDB* doc = made->doc;
        cSchedSRpt* report = made->report;
        for (Long r = report->SRpt_NumRptColumns(); r >= 1; --r)
            report->SRpt_Remove_RptColumn(report->SRpt_ActCRptCNum_ColNum(r), false);
        Long position = 1;
        for (UInt field : kFindBench_TextFields)
            report->SRpt_Insert_RptColumn(report->SRpt_Add_Dflt_Col(kActivitiesFile, field, NilI), 0,
                                          position++, false);
        report->SRpt_Insert_RptColumn(report->SRpt_Add_Dflt_Col(kBarsFile, kFindBench_BarTextFld, NilI), 0,
                                      position, false);
        const Long step = std::max<Long>(1, bars / 1000);
        for (Long i = 0; i < bars; ++i) {
            const UInt act = UInt(i + 1);
            const std::string n = std::to_string(i + 1);
            FindBench_Put(doc, kActivitiesFile, 2, act, "Activity " + n + " of the plan");
            FindBench_Put(doc, kActivitiesFile, 450, act, "Phase " + std::to_string(i % 12 + 1));
            FindBench_Put(doc, kActivitiesFile, 451, act, "Owner " + std::to_string(i % 37 + 1));
            FindBench_Put(doc, kActivitiesFile, 452, act, "Site " + std::to_string(i % 5 + 1) + " north");
            FindBench_Put(doc, kBarsFile, kFindBench_BarTextFld, act, "Bar " + n);
            if (i % step == 0 && Long(b->marked.size()) < 1000) b->marked.push_back(act);
        }
        b->host.usable = Rect{0, 0, 1000, 1600};
        b->editor = MakeScheduleEditor(b->host, doc, report);
        b->editor->Util_Show(true);
        b->editor->SRE_VDate(false, false);
        b->settings = new cFindParams;
        b->settings->mSearchTextBlocks = true;
    }
    benches.emplace(bars, b);
    return b;
}

void FindBench_Mark(FindBench* b, const char* word) {
    for (UInt act : b->marked)
        FindBench_Put(b->made->doc, kActivitiesFile, 450, act, std::string("Phase ") + word);
}

// The bench of the run's bars searching for "zebra" with its settings as the program's; null,
// and the run skipped, without a document.
FindBench* FindBench_Start(benchmark::State& state) {
    FindBench* b = FindBench_For(Long(state.range(0)));
    if (!b) {
        state.SkipWithError("no document");
        return nullptr;
    }
    wFindParams = b->settings;
    b->settings->FindParams_Set_FindText(cStr("zebra"));
    return b;
}

void BM_FindFullCycleWithoutMatch(benchmark::State& state) {
    FindBench* b = FindBench_Start(state);
    if (!b) return;
    cSchedSRE& e = *b->editor;
    bool found = false;
    for (auto _ : state) {
        e.Util_Undo_Sel();
        found |= e.VPlnSRE_Do_Find();
    }
    if (found) state.SkipWithError("the search met a match");
    state.counters["rows"] = double(b->made->bars);
    state.counters["ns_per_row"] = benchmark::Counter(
        double(b->made->bars), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    wFindParams = nullptr;
}
BENCHMARK(BM_FindFullCycleWithoutMatch)
    ->Arg(1000)
    ->Arg(65535)
    ->ArgName("bars")
    ->Unit(benchmark::kMillisecond);

void BM_ReplaceAllThousandMatches(benchmark::State& state) {
    FindBench* b = FindBench_Start(state);
    if (!b) return;
    b->settings->FindParams_Set_ReplaceText(cStr("okapi"));
    cSchedSRE& e = *b->editor;
    cVPlnDB* doc = b->made->doc;
    long replaced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FindBench_Mark(b, "zebra");
        e.Util_Undo_Sel();
        state.ResumeTiming();
        e.VPlnSRE_Do_Replace_All();
        state.PauseTiming();
        for (UInt act : b->marked) {
            cStr s;
            doc->DB_Cpy_ValueStr(kActivitiesFile, kActivitiesFile, 450, act, nullptr, &s);
            std::string t;
            s.Str_Get_UTF8string(t);
            replaced += t == "Phase okapi";
        }
        state.ResumeTiming();
    }
    state.counters["replaced"] = double(replaced) / double(std::max<int64_t>(1, int64_t(state.iterations())));
    wFindParams = nullptr;
}
BENCHMARK(BM_ReplaceAllThousandMatches)
    ->Arg(1000)
    ->Arg(65535)
    ->ArgName("bars")
    ->Unit(benchmark::kMillisecond);

}  // namespace
