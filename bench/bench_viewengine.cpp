// Command dispatch: the lookup of a command id (isValidCommandID and the map lookup that
// executeCommand makes) over the 249 registered ids and 1,000 unregistered ones, and a sweep
// of all 249 updateCommand calls through a chain of four handlers that override nothing.
// Goals: under 50 ns a lookup, under 50 us a sweep.
// Text editing: breaking a 2,000-character note into lines in a 300-pixel box with the tests'
// pinned font (DejaVu Sans 12), and typing one character in its middle with the line breaks
// kept up to date. Goal: under 1 ms each.
// The grid-plus-timeline editor over generated reports of 1,000 and 65,535 lines (20 report
// columns of 50 pixels, two of them locked left, then a day timeline of 24-pixel columns; lines
// of 18, 24 and 36 pixels; activities named in a schedule document with the built-in schema):
// BM_GridFrame: one validation and the drawing of one screen (about 50 rows by the 20 columns
// and 25 timeline columns) into a 1,600 x 1,000 bitmap, at the top, the middle and the end.
// Goal: under 8 ms a frame, the same at both sizes within 10 %.
// BM_GridLineStep / BM_GridPageStep: at the end of the 65,535-line report, one step of the
// vertical bar down or up (the bar moves the origin and validates the layout) and the drawing
// of the uncovered strip, timed apart (counters validate_us and draw_us).
// BM_BuildPageBreaks: the page breaks of 16,384-, 32,768- and 65,535-line reports on US Letter
// for page-option kinds 0 (standard), 1 (tiled chart) and 2 (fit to 2 pages across); the times
// at the three sizes show the growth. Goal: linear.
// BM_LayOutPage: SRE_VDate_Page of the first and of the last page of the 65,535-line report.
// Goal: the last no slower than the first.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/schema/DocumentSchemaBuilder.h"
#include "document/support/ScheduleGenerator.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/command/cCommandMap.h"
#include "viewengine/grid/cSRE.h"
#include "viewengine/host/NullUtilViewHost.h"
#include "viewengine/scroll/cSRESBar.h"
#include "viewengine/text/cTxtEdit.h"
#include "viewmodel/RegisterViewModelObjTypes.h"
#include "viewmodel/report/cSRpt.h"

namespace {

std::vector<ULong> RegisteredIds() {
    std::vector<ULong> ids;
    for (size_t i = 0; i < CommandNames_Count(); ++i) ids.push_back(CommandNames_Table()[i].id);
    return ids;
}

// Four printable characters spread over the id space, none of them a command.
std::vector<ULong> UnregisteredIds() {
    std::vector<ULong> ids;
    ULong seed = 12345;
    while (ids.size() < 1000) {
        seed = seed * 1103515245u + 12345u;
        ULong id = 0;
        for (int k = 0; k < 4; ++k) id = (id << 8) | ULong(' ' + ((seed >> (k * 7)) % 95));
        if (!CommandHandler::isValidCommandID(id)) ids.push_back(id);
    }
    return ids;
}

void BM_IsValidCommandID(benchmark::State& state, bool registered) {
    const std::vector<ULong> ids = registered ? RegisteredIds() : UnregisteredIds();
    for (auto _ : state)
        for (ULong id : ids) benchmark::DoNotOptimize(CommandHandler::isValidCommandID(id));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(ids.size()));
}
BENCHMARK_CAPTURE(BM_IsValidCommandID, registered249, true);
BENCHMARK_CAPTURE(BM_IsValidCommandID, unregistered1000, false);

// The lookup executeCommand makes before it calls the operation.
void BM_MapLookup(benchmark::State& state, bool registered) {
    const std::vector<ULong> ids = registered ? RegisteredIds() : UnregisteredIds();
    const cCommandMap& map = CommandHandler::CommandDispatchMap();
    for (auto _ : state)
        for (ULong id : ids) benchmark::DoNotOptimize(map.Find(id));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(ids.size()));
}
BENCHMARK_CAPTURE(BM_MapLookup, registered249, true);
BENCHMARK_CAPTURE(BM_MapLookup, unregistered1000, false);

// A link of the chain that only knows its successor.
class cPassingHandler : public CommandHandler {
public:
    explicit cPassingHandler(CommandHandler* next) : mNext(next) {}
    CommandHandler* nextCommandHandler() const override { return mNext; }

private:
    CommandHandler* mNext;
};

void BM_UpdateSweep(benchmark::State& state) {
    cPassingHandler application(nullptr);
    cPassingHandler document(&application);
    cPassingHandler window(&document);
    cPassingHandler view(&window);
    const std::vector<ULong> ids = RegisteredIds();
    for (auto _ : state) {
        for (ULong id : ids) {
            bool checked = false, enabled = false;
            benchmark::DoNotOptimize(view.updateCommand(id, checked, enabled, nullptr));
            benchmark::DoNotOptimize(enabled);
        }
    }
}
BENCHMARK(BM_UpdateSweep)->Unit(benchmark::kMicrosecond);

// Before any text is laid out: fontconfig reads only the tests' own configuration.
const bool kFontsPinned = [] {
    ::setenv("FONTCONFIG_FILE", VANTREL_SOURCE_DIR "/tests/graphics/data/fonts.conf", 1);
    return true;
}();

// Words of 1 to 10 letters separated by spaces, a paragraph break about every 400 characters.
cStr NoteText(Long length) {
    std::u16string text;
    ULong seed = 2024;
    while (Long(text.size()) < length) {
        seed = seed * 1103515245u + 12345u;
        const int letters = 1 + int((seed >> 16) % 10);
        for (int k = 0; k < letters; ++k) text.push_back(char16_t(u'a' + (seed >> (k + 3)) % 26));
        text.push_back(text.size() % 400 < 11 ? u'\r' : u' ');
    }
    text.resize(size_t(length));
    cStr s;
    s.Str_Cpy_Data(reinterpret_cast<const char*>(text.data()), 0, Long(text.size() * 2), cStr::kKindUTF16);
    return s;
}

// A note field's engine: word wrap (over-long words split) in a 300-pixel box.
struct NoteEditor {
    ZOV::BitmapQuartzDrawingContext context{ZOV::Rectangle(0, 0, 320, 40), nullptr};
    cStr text = NoteText(2000);
    cTxtEdit* edit;
    NoteEditor() {
        rTInfo attrs;
        attrs.font = 0;
        attrs.size = 12;
        attrs.hAlign = -1;
        edit = new cTxtEdit(context, attrs, Rect{0, 0, 2000, 300}, Rect{11, 2, 4, 2}, 15, 11, 1, &text);
    }
    ~NoteEditor() { DISP_Obj(edit); }
};

void BM_BreakNoteIntoLines(benchmark::State& state) {
    NoteEditor note;
    const rTInfo attrs = note.edit->TxtEdit_TInfo();
    for (auto _ : state) {
        // New attributes: the text is measured again, not only broken.
        note.edit->TxtEdit_Set_TInfo(attrs);
        note.edit->TxtEdit_CalcLineBreaks();
        benchmark::DoNotOptimize(note.edit->TxtEdit_NumLines());
    }
    state.counters["lines"] = note.edit->TxtEdit_NumLines();
}
BENCHMARK(BM_BreakNoteIntoLines)->Unit(benchmark::kMillisecond);

// One character typed in the middle; the backspace that takes it out again is not timed.
void BM_TypeInTheMiddleOfANote(benchmark::State& state) {
    NoteEditor note;
    const cTxtEdit::rCharPos middle{1000, 0};
    for (auto _ : state) {
        state.PauseTiming();
        note.edit->TxtEdit_SetSel(1, middle, middle);
        state.ResumeTiming();
        note.edit->TxtEdit_Char(UInt('x'));
        state.PauseTiming();
        note.edit->TxtEdit_DeleteKey(8);
        state.ResumeTiming();
    }
    state.counters["lines"] = note.edit->TxtEdit_NumLines();
}
BENCHMARK(BM_TypeInTheMiddleOfANote)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- The grid-plus-timeline editor ----

namespace {

class BenchHost : public NullUtilViewHost {
public:
    BenchHost() : NullUtilViewHost(Rect{0, 0, 1015, 1615}, true) {}
};

class BenchGridRpt : public cSRpt {
public:
    void updateReport(cLRBf*) override {}
    cObj* NewSameClassObject() const override { return new BenchGridRpt; }
    Int SRpt_HthDfltLine() override { return 18; }
    Int SRpt_LineHth(Long line) override {
        return line >= 1 && line <= Long(mHeights.size()) ? mHeights[size_t(line - 1)] : Int(18);
    }
    Int SRpt_Old_LineHth(Long line) override { return SRpt_LineHth(line); }

    // Lines 1 ... n show recs, 20 columns of 50 pixels (2 locked left), then 365 days.
    void Lay(const std::vector<UInt>& recs) {
        static const UInt kFields[20] = {2,  3,  5,  6,  7,  8,  9,  10, 11, 12,
                                         13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
        for (UInt f : kFields) {
            SRpt_Add_Dflt_Col(4, f, MaxI);
            SRpt_Set_Rpt_ColWth(SRpt_NumRptColumns(), 50, false, false);
        }
        mNumLLckCols = 2;
        mNumRLckCols = 0;
        mSchedColPos = Int(SRpt_NumRptColumns() + 1);
        mSchedUnits = 2;
        for (Int& w : mSchedColWth) w = 24;
        mStartMom = rMoment(cDateTime::DateTime_DayNum_From_Date(1, 5, 2026), 0);
        mFinishMom.clear();
        mNumSchedCols = 365;
        SRpt_VDate();
        const Long n = Long(recs.size());
        mHeights.resize(size_t(n));
        for (Long i = 0; i < n; ++i) mHeights[size_t(i)] = i % 7 == 3 ? 36 : i % 3 == 1 ? 24 : 18;
        mRecDisTbl->Set_NumLines(n);
        for (Long i = 1; i <= n; ++i) mRecDisTbl->Put_LDataPtr(i, &recs[size_t(i - 1)]);
        SRpt_VDate_TotHthLines(false);
        SRpt_Inval_LineTops();
        SRpt_Build_Scales();
        SRpt_Set_HthTopHdgs(36, false);
        SRpt_Set_HthBotHdgs(18, false);
        for (Int k = 0; k < 3; ++k) SRpt_PageOptions(k).mFillBlankLines = false;
    }
    std::vector<Int> mHeights;
};

class BenchSRE : public cSRE {
public:
    using cSRE::cSRE;
    Int utilityType() const override { return 5; }
    rMoment momentForPoint(const ZOV::Point2D&) const override { return rMoment(); }
    cSRptLRBf* getLRBf(UInt) override { return nullptr; }
    void SRE_VDate_Menus_For_Sel() override {}
    void SRE_Draw_Schedule_Line_Contents(ZOV::DrawingContext&, Int, Long, const Rect&) const override {}
    void SRE_Draw_Row_BackGround(ZOV::DrawingContext&, Long, const Rect&) const override {}
    void SRE_Draw_PgItems(ZOV::DrawingContext&, Rect, Rect, UInt, UInt) const override {}
};

struct GridBench {
    explicit GridBench(Long lines) : doc(ZOV::RetainPointer<cVPlnDB>::Adopt(new cVPlnDB)) {
        cDB::initializeNewDB(*doc, nullptr, nullptr);
        DocumentSchema_Build(doc.get());
        doc->VPlnDB_Set_Key_Files_Flds_Rpts();
        report = new BenchGridRpt;
        const cStr name("Schedule");
        cRpt::initializeNewReport(report, &name, doc.get(), 4);
        std::vector<UInt> recs(static_cast<size_t>(lines));
        cFileObj* file = doc->DB_File(4);
        for (Long i = 0; i < lines; ++i) {
            recs[size_t(i)] = file->File_New_RecID();
            const cStr text(("Activity " + std::to_string(i + 1)).c_str());
            doc->DB_Put_ValueStr(4, 2, recs[size_t(i)], nullptr, &text);
        }
        report->Lay(recs);
        editor = new BenchSRE(host, host.useableRect(), doc.get(), report);
        editor->SRE_Build_SBars();
        editor->SRE_VDate(false, true);
    }
    ~GridBench() {
        DISP_Obj(editor);
        DISP_Obj(report);
    }
    // Scrolls so that line is the top one, through the vertical bar.
    void Top(Long line) {
        cSRESBar* bar = editor->SRE_vSBar();
        const Long target = report->SRpt_DisLNum_Top(line);
        bar->BSBar_Do_Scroll(target - bar->BSBar_OffsetBits(), true);
    }
    BenchHost host;
    ZOV::RetainPointer<cVPlnDB> doc;
    BenchGridRpt* report = nullptr;
    BenchSRE* editor = nullptr;
};

bool SetUpGridProcess() {
    static const bool ready = [] {
        ::setenv("FONTCONFIG_FILE", VANTREL_SOURCE_DIR "/tests/graphics/data/fonts.conf", 1);
        if (!ScheduleGenerator_SetUpProcess(std::string(VANTREL_SOURCE_DIR) + "/resources")) return false;
        RegisterViewModelObjTypes();
        InstallViewEngineHosts();
        return true;
    }();
    return ready;
}

GridBench& Grid(Long lines) {
    SetUpGridProcess();
    static std::map<Long, std::unique_ptr<GridBench>> grids;
    auto& g = grids[lines];
    if (!g) g = std::make_unique<GridBench>(lines);
    return *g;
}

void BM_GridFrame(benchmark::State& state) {
    GridBench& g = Grid(state.range(0));
    const Long n = state.range(0);
    const Long top = state.range(1) == 0 ? 1 : state.range(1) == 1 ? n / 2 : n - 40;
    g.Top(top);
    ZOV::BitmapQuartzDrawingContext dc(ZOV::Rectangle(0, 0, 1600, 1000), nullptr);
    dc.beginDrawing();
    for (auto _ : state) {
        g.editor->SRE_VDate(false, true);
        g.editor->SRE_Draw(dc);
    }
    state.counters["rows"] =
        double(g.editor->SRE_vView().lines.lastDrawn - g.editor->SRE_vView().lines.firstLine + 1);
}
BENCHMARK(BM_GridFrame)
    ->ArgsProduct({{1000, 65535}, {0, 1, 2}})
    ->ArgNames({"lines", "top_mid_end"})
    ->Unit(benchmark::kMillisecond);

void GridStep(benchmark::State& state, bool page) {
    GridBench& g = Grid(65535);
    g.Top(65535 - 60);
    ZOV::BitmapQuartzDrawingContext dc(ZOV::Rectangle(0, 0, 1600, 1000), nullptr);
    dc.beginDrawing();
    cSRESBar* bar = g.editor->SRE_vSBar();
    const Long step = page ? bar->BSBar_VisBits() : bar->BSBar_LineStep();
    double validate = 0, draw = 0;
    bool down = true;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const Long moved = bar->BSBar_Do_Scroll(down ? step : -step, true);
        const auto t1 = std::chrono::steady_clock::now();
        const Rect lines = g.editor->SRE_ContRect();
        const Long h = std::min<Long>(std::abs(moved), lines.bottom - lines.top);
        const Rect strip = down ? Rect{Int(lines.bottom - h), lines.left, lines.bottom, lines.right}
                                : Rect{lines.top, lines.left, Int(lines.top + h), lines.right};
        dc.saveState();
        dc.clipToRectangle(ZOV::Rectangle(strip));
        g.editor->SRE_Draw(dc);
        dc.restoreState();
        const auto t2 = std::chrono::steady_clock::now();
        validate += std::chrono::duration<double, std::micro>(t1 - t0).count();
        draw += std::chrono::duration<double, std::micro>(t2 - t1).count();
        down = !down;
    }
    state.counters["validate_us"] = benchmark::Counter(validate / double(state.iterations()));
    state.counters["draw_us"] = benchmark::Counter(draw / double(state.iterations()));
}
void BM_GridLineStep(benchmark::State& state) { GridStep(state, false); }
void BM_GridPageStep(benchmark::State& state) { GridStep(state, true); }
BENCHMARK(BM_GridLineStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridPageStep)->Unit(benchmark::kMicrosecond);

void BuildPages(GridBench& g, Int kind) {
    g.report->SRpt_Set_PageOptionsType(kind);
    if (kind == 2) {
        rPrintPreviewPageOptions& o = g.report->SRpt_PageOptions(2);
        o.mPageFlags = UInt((o.mPageFlags & ~kPageFlag_PagesAcrossMask) | (2u << kPageFlag_PagesAcrossShift));
    }
    Rect paper{-18, -18, 774, 594}, printable{0, 0, 756, 576}, page{0, 0, 756, 576};
    g.editor->SRE_Build_PgBreaks(&paper, &printable, &page, rPrintOptions{});
}

void BM_BuildPageBreaks(benchmark::State& state) {
    GridBench& g = Grid(state.range(0));
    const Int kind = Int(state.range(1));
    for (auto _ : state) BuildPages(g, kind);
    state.counters["pages"] = double(g.editor->pageCount());
    g.report->SRpt_Set_PageOptionsType(0);
    g.report->SRpt_Set_Sched_ColWth(24, false);
}
BENCHMARK(BM_BuildPageBreaks)
    ->ArgsProduct({{16384, 32768, 65535}, {0, 1, 2}})
    ->ArgNames({"lines", "kind"})
    ->Unit(benchmark::kMillisecond);

void BM_LayOutPage(benchmark::State& state) {
    GridBench& g = Grid(65535);
    BuildPages(g, 0);
    const Int page = state.range(0) == 0 ? 1 : g.editor->pageCount();
    Rect view;
    for (auto _ : state)
        g.editor->SRE_VDate_Page(g.editor->SRE_PrintableRect(), &view, rPrintDrawOptions{}, page);
    state.counters["page"] = page;
}
BENCHMARK(BM_LayOutPage)->Arg(0)->Arg(1)->ArgName("first_last")->Unit(benchmark::kMicrosecond);

}  // namespace

// BM_AnalyzePoint: SRE_Analyze_Point at 1,000 points (one iteration) of the last screen of the 1,000- and
// 65,535-line reports, spread over the top headings and their borders, the column borders,
// cells and the empty lines below the data. Goal: under 20 us, the same
// at both sizes: the cursor update runs it on every pointer move.
// BM_BestFitColumn: the best fit of the first text column over the 65,535-line report, with the
// hit rate of the measure cache (counter cache_hit_rate).
namespace {

std::vector<Point> AnalysisPoints(const cSRE& e) {
    std::vector<Point> points;
    const Rect top = e.SRE_TopHdgsRect(), lines = e.SRE_ContRect(), inner = e.SRE_InnerRect();
    ULong seed = 2024;
    auto next = [&seed](Int lo, Int hi) {
        seed = seed * 1103515245u + 12345u;
        return Int(lo + Int((seed >> 8) % ULong(std::max(1, hi - lo))));
    };
    for (int i = 0; i < 1000; ++i) {
        switch (i % 4) {
        case 0:
            points.push_back(Point{next(top.top, top.bottom), next(inner.left, inner.right)});
            break;
        case 1:
            points.push_back(Point{Int(top.bottom - 1 + next(-2, 3)), next(inner.left, inner.right)});
            break;
        case 2:
            points.push_back(Point{next(lines.top, lines.bottom), Int(50 * next(1, 20) + next(-2, 3))});
            break;
        default:
            points.push_back(Point{next(lines.top, lines.bottom), next(inner.left, inner.right)});
            break;
        }
    }
    return points;
}

void BM_AnalyzePoint(benchmark::State& state) {
    GridBench& g = Grid(state.range(0));
    // The last screen: the last lines and the empty entry lines after them.
    g.Top(std::max<Long>(1, state.range(0) - 30));
    g.editor->SRE_VDate(false, true);
    const std::vector<Point> points = AnalysisPoints(*g.editor);
    rSREA a;
    Int cursor = 0;
    Long hits = 0;
    for (auto _ : state) {
        for (const Point& p : points) hits += g.editor->SRE_Analyze_Point(p, 0, &a, &cursor);
        benchmark::DoNotOptimize(hits);
    }
    // One iteration is 1,000 points: its time in microseconds is the time of a point in ns.
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(points.size()));
    state.counters["hits"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_AnalyzePoint)->Arg(1000)->Arg(65535)->ArgName("lines")->Unit(benchmark::kMicrosecond);

void BM_BestFitColumn(benchmark::State& state) {
    GridBench& g = Grid(65535);
    for (auto _ : state) {
        g.report->SRpt_Set_Rpt_ColWth(1, 50, false, false);
        g.editor->SRE_Best_Fit_Column_Width(1, NilI, NilI, NilI);
    }
    const double hits = double(g.editor->SRE_MeasureCacheHits()),
                 misses = double(g.editor->SRE_MeasureCacheMisses());
    state.counters["cache_hit_rate"] = hits + misses > 0 ? hits / (hits + misses) : 0;
    state.counters["width"] = g.report->SRpt_Rpt_ColWth(1);
}
BENCHMARK(BM_BestFitColumn)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
