// The page editor of the schedule view on generated networks of 1,000 and 65,535 bars: painting
// one screen of 1,600 x 1,000 pixels once the page is drawn (at fit to view and at 200 %), one
// hand-scroll step at 200 %, and, timed apart, the first drawing of a page. Goal: under 8 ms a
// frame once the page is drawn, the same at both sizes. And printing every page of a 10,000-bar
// schedule (standard page options, Letter) through the print port into one PDF file, against
// drawing the same pages into bitmaps at 72 dpi. Goal: within 3x. The counters say how many
// pages there are and how often a frame drew the page again (never, once it is drawn).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "BenchNetwork.h"
#include "core/geom/Geometry.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "support/GanttFixture.h"
#include "viewmodel/print/IPrintPort.h"
#include "viewmodel/print/cPDFPrintPort.h"
#include "viewmodel/print/cPrMgr.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/InstallViewsHosts.h"
#include "views/RegisterViewsObjTypes.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

const bool kFontsPinned = [] {
    ::setenv("FONTCONFIG_FILE", VANTREL_SOURCE_DIR "/tests/graphics/data/fonts.conf", 1);
    return true;
}();

constexpr Int kScreenHeight = 1000, kScreenWidth = 1600;

// Printing goes into PDF files in a folder of its own, removed at exit.
struct PreviewBench_Printer {
    PreviewBench_Printer() {
        folder =
            std::filesystem::temp_directory_path() / ("vantrel-bench-preview-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        port.PDFPort_Set_OutputFolder(folder.string());
        PrintPortHost_Set(&port);
        INIT_PrMgr();
    }
    ~PreviewBench_Printer() {
        PrintPortHost_Set(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
    cPDFPrintPort port;
};

PreviewBench_Printer& PreviewBench_Print() {
    static PreviewBench_Printer printer;
    return printer;
}

struct PreviewBench {
    cGanttFixtureHost host;
    cVPlnDB* doc = nullptr;
    cSchedSRpt* report = nullptr;
    cSchedSRE* editor = nullptr;
    cSREPrintPreview* preview = nullptr;
};

PreviewBench* PreviewBench_Make(Long bars) {
    static const bool ready = [] {
        if (!BenchNetwork_SetUpProcess()) return false;
        RegisterViewsObjTypes();
        InstallViewsHosts();
        return true;
    }();
    if (!ready) return nullptr;
    PreviewBench_Print();
    auto* b = new PreviewBench;
    b->host.usable = Rect{0, 0, kScreenHeight, kScreenWidth};
    if (!BenchNetwork_Generate(bars, b->doc, b->report)) return nullptr;
    b->report->SRpt_Set_HthDfltLine(18, true, false);
    b->report->SchedSRpt_ShowHide_Links(true);
    BenchNetwork_ShowActivityRows(b->doc, b->report, bars);
    b->editor = MakeScheduleEditor(b->host, b->doc, b->report);
    b->editor->SRE_VDate(false, false);
    if (!cSREPrintPreview::VPln_OPEN_PRINTER(false)) return nullptr;
    Rect paper{}, page{}, inner{};
    if (!b->report->SRpt_Get_Paper_Page_Rects(&paper, &page, &inner)) return nullptr;
    b->preview = new cSREPrintPreview(*b->editor, paper, page, inner);
    if (!b->preview->PgE_Build_PgBreaks()) return nullptr;
    b->preview->PgE_Set_Tool(CommandHandler::kArrowTool);
    b->preview->Util_Show(true);
    return b;
}

PreviewBench* PreviewBench_For(Long bars) {
    static std::map<Long, PreviewBench*> made;
    auto it = made.find(bars);
    if (it == made.end()) it = made.emplace(bars, PreviewBench_Make(bars)).first;
    return it->second;
}

// Fit to view (0) or 200 % (1), the page drawn once.
void PreviewBench_Zoom(PreviewBench* b, Int zoom) {
    if (zoom == 0) {
        if (!b->preview->isFitToView()) b->preview->PgE_Track_Zoom(Point{500, 800}, 3);
    } else {
        b->preview->setCurrentMagnification(2.0f);
        b->preview->adjustViewPaperRectangleForView();
    }
}

void BM_PageEditorPaintScreen(benchmark::State& state) {
    PreviewBench* b = PreviewBench_For(Long(state.range(0)));
    if (!b) {
        state.SkipWithError("no document");
        return;
    }
    PreviewBench_Zoom(b, Int(state.range(1)));
    ZOV::BitmapQuartzDrawingContext ctx(ZOV::Rectangle(0, 0, kScreenWidth, kScreenHeight), nullptr);
    ctx.beginDrawing();
    b->preview->drawContentInContext(ctx);
    const Long before = b->preview->PgE_PageImage_DrawCount();
    for (auto _ : state) b->preview->drawContentInContext(ctx);
    state.counters["pageDrawsInFrames"] = double(b->preview->PgE_PageImage_DrawCount() - before);
    state.counters["pages"] = double(b->preview->pageCount());
}
BENCHMARK(BM_PageEditorPaintScreen)
    ->ArgsProduct({{1000, 65535}, {0, 1}})
    ->ArgNames({"bars", "zoom200"})
    ->Unit(benchmark::kMillisecond);

void BM_PageEditorHandScrollStep(benchmark::State& state) {
    PreviewBench* b = PreviewBench_For(Long(state.range(0)));
    if (!b) {
        state.SkipWithError("no document");
        return;
    }
    PreviewBench_Zoom(b, 1);
    ZOV::BitmapQuartzDrawingContext ctx(ZOV::Rectangle(0, 0, kScreenWidth, kScreenHeight), nullptr);
    ctx.beginDrawing();
    b->preview->drawContentInContext(ctx);
    const Long before = b->preview->PgE_PageImage_DrawCount();
    Int step = 0;
    for (auto _ : state) {
        // Back and forth, so that the sheet never meets the edge of the view.
        Int dh = (step++ & 1) ? 8 : -8, dv = (step & 2) ? 8 : -8;
        b->preview->PgE_Scroll_Paper(&dh, &dv, true);
        b->preview->drawContentInContext(ctx);
    }
    state.counters["pageDrawsInFrames"] = double(b->preview->PgE_PageImage_DrawCount() - before);
}
BENCHMARK(BM_PageEditorHandScrollStep)->Arg(1000)->Arg(65535)->ArgName("bars")->Unit(benchmark::kMillisecond);

void BM_PageEditorFirstPageDrawing(benchmark::State& state) {
    PreviewBench* b = PreviewBench_For(Long(state.range(0)));
    if (!b) {
        state.SkipWithError("no document");
        return;
    }
    PreviewBench_Zoom(b, 0);
    ZOV::BitmapQuartzDrawingContext ctx(ZOV::Rectangle(0, 0, kScreenWidth, kScreenHeight), nullptr);
    ctx.beginDrawing();
    for (auto _ : state) {
        b->preview->PgE_Inval_PageImage();
        b->preview->drawContentInContext(ctx);
    }
}
BENCHMARK(BM_PageEditorFirstPageDrawing)
    ->Arg(1000)
    ->Arg(65535)
    ->ArgName("bars")
    ->Unit(benchmark::kMillisecond);

// ---- Every page of a 10,000-bar schedule ----

void BM_PrintAllPagesToPDF(benchmark::State& state) {
    PreviewBench* b = PreviewBench_For(10000);
    if (!b) {
        state.SkipWithError("no document");
        return;
    }
    cVPlnSRE::rPrintViewArg arg;
    arg.showDialog = false;
    for (auto _ : state) {
        b->editor->printView(&arg);
        std::error_code ignored;
        std::filesystem::remove(PreviewBench_Print().port.PDFPort_Last_Output(), ignored);
    }
    state.counters["pages"] = double(b->editor->pageCount());
}
BENCHMARK(BM_PrintAllPagesToPDF)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DrawAllPagesIntoBitmaps(benchmark::State& state) {
    PreviewBench* b = PreviewBench_For(10000);
    if (!b) {
        state.SkipWithError("no document");
        return;
    }
    for (auto _ : state) {
        Long flags = 0;
        Int steps = 0, collection = 0, index = 0;
        b->editor->Util_PrJob_VDate(&flags, &steps, &collection, &index);
        const Rect paper = b->editor->SRE_PaperRect();
        for (Int page = 1; page <= b->editor->pageCount(); ++page) {
            ZOV::BitmapQuartzDrawingContext ctx(ZOV::Rectangle(paper), b->editor->fontMap());
            ctx.beginDrawing();
            b->editor->Util_PrJob_Draw_Page(ctx, page, nullptr, page == b->editor->pageCount());
            ctx.finishDrawing();
        }
    }
    state.counters["pages"] = double(b->editor->pageCount());
}
BENCHMARK(BM_DrawAllPagesIntoBitmaps)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
