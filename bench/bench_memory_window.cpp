// The memory a document holds as the program holds it: the program's own start-up on the headless
// backend, the file opened by the Open command's routine into its document window (view models,
// the Gantt and resource views and their per-row state), the window painted once, then one
// schedule pass and the summary-bar update. Three documents of 10 and of 65,535 bars, each saved
// as a schedule file first and opened from it, as a user reopens a saved document:
//   generated  the document tests' generated network on a five-level outline (bars on the leaves),
//              scheduled and saved (the document of bench_memory)
//   leanXML    a Project XML file of summaries and tasks with start, finish and links only,
//              imported by the Open command, saved
//   fullXML    the same tasks with every task field the shipped sample's tasks name (type, WBS,
//              outline number, priority, early dates, duration, work, constraint, calendar, ...)
// Measured in this one process against what it held before the file was opened (the heap
// trimmed first):
//   inUsePerBar   heap bytes in use the open, painted and scheduled document adds, per bar
//   rssPerBar     resident bytes it adds, per bar (VmRSS)
//   openInUsePerBar, openRssPerBar  the same after the open and the paint, before the pass
//   editedInUsePerBar, editedRssPerBar  the same after one duration then typed into a bar's
//                 cell in the middle of the schedule view and entered (its recalculation and
//                 the repaint included): what the user's first edit leaves held
//   untrimmedRssPerBar  the resident bytes after the open and the paint before the heap is trimmed:
//                 what the program holds, the heap's free pages that the open left included
// and, on the 65,535-bar runs, the same figures less those of the 10-bar document of the kind
// (what each further bar costs, without the window's and document's fixed part):
//   marginalInUsePerBar, marginalRssPerBar, marginalUntrimmedRssPerBar
// and for the Project XML files, what their import in the window held before the save:
//   importedInUsePerBar, importedUntrimmedRssPerBar
// Goal: at most 1,000 resident bytes a bar at 65,535 bars.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "BenchFiles.h"
#include "BenchProjectXml.h"
#include "SchedBenchDocument.h"
#include "app/Startup.h"
#include "core/app/IPromptHost.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/field/cFixedFld.h"
#include "database/field/cVarFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "package/cVPlnDBFilePkg.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/alerts/cShellPromptHost.h"
#include "shell/app/ShellMain.h"
#include "shell/app/cVPlnApp.h"
#include "shell/file/OpenDocuments.h"
#include "shell/window/cDocumentWindow.h"
#include "shell/window/cMacDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

enum Kind { kGenerated = 0, kLeanXML = 1, kFullXML = 2 };

class BenchLibraries : public ILibraryStartup {
public:
    bool Startup(cUApp* app) override { return Vantrel_Startup(app); }
    void Shutdown() override { Vantrel_Shutdown(); }
};

// The program on the headless backend with a private home, started once for the whole run.
struct Program {
    BenchFolder home{"vantrel-bench-memwin"};
    plat::HeadlessBackend backend;
    BenchLibraries libraries;
    std::unique_ptr<cVPlnApp> app;
    bool ready = false;
    Program() {
        for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
            ::setenv(var, home.path.c_str(), 1);
        ::setenv("VANTREL_DATA_DIR", VANTREL_SOURCE_DIR, 1);
        ::setenv("VANTREL_DEBUG_LOG", "0", 1);
        ::unsetenv("VANTREL_UPDATE_URL");
        backend.SetStarvedHandler([](const std::string&) {});
        plat::SetBackend(&backend);
        PromptHost_Set(&cShellPromptHost::Shared());
        app = std::make_unique<cVPlnApp>(&libraries);
        ready = app->UApp_Init(nullptr);
        RunDue();
    }
    static void RunDue() {
        for (int i = 0; i < 100 && plat::FireDueTimers() > 0; ++i) {}
    }
};

Program* gProgram = nullptr;

// VANTREL_BENCH_KEEP_OPEN leaves the documents measured open and the program standing at the
// exit, so that a heap profiler lists what they hold as what is left.
bool KeepOpen() {
    static const bool keep = std::getenv("VANTREL_BENCH_KEEP_OPEN") != nullptr;
    return keep;
}

void CloseAll();

Program& P() {
    if (!gProgram) gProgram = new Program;
    return *gProgram;
}

// Closes the documents and shuts the program down while every library is still up: from an exit
// handler the shut-down would meet the text converters already torn down.
void EndProgram() {
    if (!gProgram) return;
    if (KeepOpen()) {
        // The documents stay open for the profiler; their files are read and can go.
        std::error_code ec;
        std::filesystem::remove_all(gProgram->home.path, ec);
        return;
    }
    CloseAll();
    delete gProgram;
    gProgram = nullptr;
}

// Every document window and every document, as the quit leaves them.
void CloseAll() {
    Program::RunDue();
    Vantrel_CloseAll();
}

cVPlnDB* OnlyDocument() {
    if (!wDBMgr || wDBMgr->ObjPosSrv_Num_Pos() != 1) return nullptr;
    return dynamic_cast<cVPlnDB*>(wDBMgr->DBMgr_DB(wDBMgr->ObjPosSrv_Get_ID(1)));
}

bool OpenAsCommand(const std::string& path) {
    cStr p;
    p.Str_Cpy(path);
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    const bool opened = OPEN_FILE_AS_COMMAND(info.get());
    Program::RunDue();
    return opened;
}

// A date of January 2027 from day 4 on, as Project XML writes it.
std::string Day(long day, int hour) {
    char text[32];
    const long month = 1 + (day / 28) % 12, dom = 1 + day % 28;
    std::snprintf(text, sizeof text, "2027-%02ld-%02ldT%02d:00:00", month, dom, hour);
    return text;
}

// Summaries of 19 tasks each (the last group shorter), each task linked finish-to-start to the
// one before with some start-to-start and finish-to-finish links, on the sample's calendars.
// The full form names every task field the sample's tasks name.
std::string NetworkXML(long bars, bool full) {
    std::string out = SampleUpToItsTasks();
    if (out.empty()) return {};
    constexpr long kPerGroup = 20;
    long group = 0, inGroup = 0;
    for (long uid = 1; uid <= bars; ++uid) {
        const bool summary = (uid - 1) % kPerGroup == 0;
        if (summary) {
            ++group;
            inGroup = 0;
        } else {
            ++inGroup;
        }
        const long start = (group * 3 + inGroup) % 200, days = 1 + uid % 5;
        const std::string wbs =
            summary ? std::to_string(group) : std::to_string(group) + "." + std::to_string(inGroup);
        out += "<Task><UID>" + std::to_string(uid) + "</UID><ID>" + std::to_string(uid) + "</ID><Name>" +
               (summary ? "Phase " + std::to_string(group) : "Activity " + std::to_string(uid)) + "</Name>";
        if (full)
            out += "<Type>0</Type><IsNull>0</IsNull><WBS>" + wbs + "</WBS><OutlineNumber>" + wbs +
                   "</OutlineNumber>";
        out += std::string("<OutlineLevel>") + (summary ? "1" : "2") + "</OutlineLevel>";
        if (full) out += "<Priority>500</Priority>";
        out += "<Start>" + Day(start, 8) + "</Start><Finish>" + Day(start + days - 1, 17) + "</Finish>";
        if (full)
            out += "<EarlyStart>" + Day(start, 8) + "</EarlyStart><EarlyFinish>" + Day(start + days - 1, 17) +
                   "</EarlyFinish><Duration>PT" + std::to_string(8 * days) +
                   "H0M0S</Duration><DurationFormat>7</DurationFormat><Work>PT0H0M0S</Work>"
                   "<EffortDriven>0</EffortDriven><Milestone>0</Milestone>";
        out += std::string("<Summary>") + (summary ? "1" : "0") + "</Summary>";
        if (full) out += "<ConstraintType>0</ConstraintType><CalendarUID>-1</CalendarUID>";
        if (!summary && inGroup > 1) {
            AppendPredecessorLink(out, uid - 1, 1, 0);
            if (inGroup >= 4 && inGroup % 7 == 0) AppendPredecessorLink(out, uid - 3, 3, 4800);
            if (inGroup >= 3 && inGroup % 11 == 0) AppendPredecessorLink(out, uid - 2, 0, 0);
        }
        out += "</Task>\n";
    }
    return out + "</Tasks>\n</Project>\n";
}

// Saves the program's only document to path through its own package, as a Save As to a schedule
// document does, and closes it.
bool SaveOnlyDocument(const std::string& path) {
    cVPlnDB* doc = OnlyDocument();
    auto* pkg = doc ? dynamic_cast<cVPlnDBFilePkg*>(doc->DB_FilePkg()) : nullptr;
    if (!pkg) return false;
    cStr p;
    p.Str_Cpy(path);
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, true);
    pkg->OFilePkg_Set_Object(doc);
    const bool saved = wDBMgr->DBMgr_Save_DB(doc, false, false) == 0;
    CloseAll();
    return saved;
}

// What the import of a Project XML file left in use and resident (before the heap's trim), with
// its window, before it was saved.
struct ImportFigures {
    double heap = 0, untrimmedRss = 0;
};
std::map<std::pair<int, Long>, ImportFigures>& Imported() {
    static std::map<std::pair<int, Long>, ImportFigures> figures;
    return figures;
}

double InUse();
double RssBytes();

// The schedule file of the kind and size, made once.
const std::string& SavedDocument(Kind kind, Long rows) {
    static std::map<std::pair<int, Long>, std::string> paths;
    std::string& path = paths[{int(kind), rows}];
    if (!path.empty()) return path;
    const std::string base = P().home.path + "/doc-" + std::to_string(int(kind)) + "-" + std::to_string(rows);
    const std::string at = base + ".vrl";
    if (kind == kGenerated) {
        SchedDocument d(rows, true);
        d.vm->calculateSchedule();
        d.vm->calculateSummaryBars(true);
        ZOV::RetainPointer<cVPlnDBFilePkg> pkg = PackageOf(at);
        pkg->OFilePkg_Set_Object(d.doc.get());
        if (pkg->FilePkg_Save_To_Disk() == 0) path = at;
        return path;
    }
    const std::string xml = base + ".xml";
    std::ofstream(xml, std::ios::binary) << NetworkXML(rows, kind == kFullXML);
    const double heap0 = InUse(), rss0 = RssBytes();
    const bool imported = OpenAsCommand(xml);
    if (imported) {
        ImportFigures& f = Imported()[{int(kind), rows}];
        f.untrimmedRss = RssBytes() - rss0;
        f.heap = InUse() - heap0;
    }
    if (imported && SaveOnlyDocument(at)) path = at;
    CloseAll();
    // VANTREL_BENCH_KEEP_FILES names a folder that gets a copy of each file, for measuring the
    // program itself on them.
    if (const char* keep = std::getenv("VANTREL_BENCH_KEEP_FILES"); keep && *keep && !path.empty()) {
        std::error_code ec;
        for (const std::string& from : {xml, at})
            std::filesystem::copy_file(
                from, std::string(keep) + "/" + std::filesystem::path(from).filename().string(),
                std::filesystem::copy_options::overwrite_existing, ec);
    }
    return path;
}

double InUse() {
    malloc_trim(0);
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

double RssBytes() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    double bytes = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            bytes = 1024.0 * std::strtod(line + 6, nullptr);
            break;
        }
    std::fclose(f);
    return bytes;
}

struct Figures {
    double bars = 0, openHeap = 0, openRss = 0, heap = 0, rss = 0, untrimmedRss = 0;
    double editedHeap = 0, editedRss = 0;
};

// Types a duration into the duration cell of the first bar from the middle line of the schedule
// view down and enters it, as Return enters it; false when no cell took it.
bool TypeOneDuration(cVPlnDB* doc, cSchedSRE* editor) {
    auto* report = editor ? dynamic_cast<cSchedSRpt*>(editor->SRE_SRpt()) : nullptr;
    if (!report) return false;
    // A view without the duration column gets it, as the user would add it.
    auto columnOf = [&] {
        Long from = 0;
        const Long shown = report->SRpt_FileID_FldID_DisColNum(kBarsFile, 5, &from);
        return shown > 0 ? report->SRpt_ActCRptCNum_ColNum(shown) : 0;
    };
    if (columnOf() <= 0)
        report->SRpt_Insert_RptColumn(report->SRpt_Add_Dflt_Col(kBarsFile, 5, NilI), 0, 2, false);
    const Long column = columnOf();
    if (column <= 0) return false;
    const Long lines = report->SRpt_RecDisTbl_NumLines();
    for (Long line = std::max<Long>(1, lines / 2); line <= lines; ++line) {
        Long count = 0;
        const rRowItemTL* items = doc->getActivityItemLines(report->SRpt_RecDisTbl_RecID(line), count);
        UInt bar = 0;
        for (Long i = 0; items && i < count; ++i)
            if (items[i].file == Int(kBarsFile)) bar = items[i].id;
        if (bar == 0 || doc->isSummaryBar(bar)) continue;
        Double before = 0, after = 0;
        doc->getBarNumber(bar, 5, before);
        if (!editor->SRE_TE_Select_Cell(line, column, 1, 0, 0)) continue;
        cTE* te = editor->utilTE();
        if (!te) return false;
        const cStr text(before == 4.0 ? "5" : "4");
        te->TE_Set_TE_String(&text, 0, 32000);
        te->TE_Set_Changed(true);
        if (!editor->Util_Ent_Sel()) return false;
        doc->getBarNumber(bar, 5, after);
        return after != before;
    }
    return false;
}

// VANTREL_BENCH_FIELDS lists on the standard error the bytes each field of the document's files
// holds for its values, largest first.
void ListFieldBytes(cVPlnDB* doc) {
    if (!std::getenv("VANTREL_BENCH_FIELDS")) return;
    struct Row {
        double bytes;
        std::string text;
    };
    std::vector<Row> rows;
    for (Long fileId = 1; fileId <= 20; ++fileId) {
        cFileObj* file = doc->DB_File(fileId);
        if (!file) continue;
        for (Long id = 1; id <= file->File_Highest_FldID(); ++id) {
            cFld* fld = file->File_Fld(id);
            if (!fld) continue;
            std::string name;
            fld->Fld_Name().Str_Get_UTF8string(name);
            double bytes = 0;
            std::string what;
            if (auto* v = dynamic_cast<cVarFld*>(fld); v && v->VarFld_ValBlks()) {
                cIB* ib = v->VarFld_ValBlks();
                bytes = double(ib->IB_Held_Bytes());
                what = "blocks " + std::to_string(ib->IB_Num_Blks()) + " data " +
                       std::to_string(ib->IB_Data_Len());
            } else if (auto* f = dynamic_cast<cFixedFld*>(fld); f && f->FixedFld_ValTbl()) {
                cVLT* t = f->FixedFld_ValTbl();
                bytes = double(HDL_SIZE(t->mLinesHdl));
                what = "lines " + std::to_string(t->mNumLines) + " x " + std::to_string(t->mSizeLine);
            }
            rows.push_back({bytes, std::to_string(fileId) + "." + std::to_string(id) + " " +
                                       typeid(*fld).name() + " '" + name + "' " + what});
        }
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.bytes > b.bytes; });
    double total = 0;
    for (const Row& r : rows) total += r.bytes;
    std::fprintf(stderr, "fields hold %.0f bytes\n", total);
    for (const Row& r : rows)
        if (r.bytes > 4096) std::fprintf(stderr, "%10.0f %s\n", r.bytes, r.text.c_str());
}

// Opens the file in its window, paints it, schedules it; the figures against before the open.
bool Measure(const std::string& path, Figures& f) {
    malloc_trim(0);
    const double heap0 = InUse(), rss0 = RssBytes();
    if (!OpenAsCommand(path)) return false;
    cVPlnDB* doc = OnlyDocument();
    cDocumentWindow* window = doc ? cDocumentWindow::frontDocumentWindowForDB(doc, false) : nullptr;
    if (!window) return false;
    int width = 0, height = 0;
    benchmark::DoNotOptimize(P().backend.Pixels(window->GetWindowRef(), &width, &height).size());
    // What the program holds resident, the heap's free pages included, before the trim that the
    // heap figure makes.
    f.untrimmedRss = RssBytes() - rss0;
    f.openHeap = InUse() - heap0;
    f.openRss = RssBytes() - rss0;
    if (auto* schedule = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel())) {
        schedule->calculateSchedule();
        schedule->calculateSummaryBars(true);
    }
    benchmark::DoNotOptimize(P().backend.Pixels(window->GetWindowRef(), &width, &height).size());
    Program::RunDue();
    f.heap = InUse() - heap0;
    f.rss = RssBytes() - rss0;
    f.bars = doc->DB_File(kActivitiesFile)->File_NumRecords();
    ListFieldBytes(doc);
    const bool typed = TypeOneDuration(doc, window->scheduleReportEditor());
    Program::RunDue();
    benchmark::DoNotOptimize(P().backend.Pixels(window->GetWindowRef(), &width, &height).size());
    Program::RunDue();
    f.editedHeap = InUse() - heap0;
    f.editedRss = RssBytes() - rss0;
    if (!KeepOpen()) CloseAll();
    return typed;
}

void BM_DocumentWindowMemory(benchmark::State& state) {
    if (!P().ready) {
        state.SkipWithError("the program did not start");
        return;
    }
    const auto kind = Kind(state.range(1));
    const Long rows = Long(state.range(0));
    const std::string& path = SavedDocument(kind, rows);
    const std::string& small = rows > 10 ? SavedDocument(kind, 10) : path;
    if (path.empty() || small.empty()) {
        state.SkipWithError("the document could not be made");
        return;
    }
    Figures f, s;
    for (auto _ : state) {
        // The small document first, so that the large one's figures are not lowered by what the
        // small one's close leaves free.
        if (rows > 10 && !KeepOpen() && !Measure(small, s)) {
            state.SkipWithError("the small document could not be opened");
            break;
        }
        if (!Measure(path, f)) {
            state.SkipWithError("the document could not be opened");
            break;
        }
    }
    const double b = std::max(1.0, f.bars);
    state.counters["bars"] = f.bars;
    state.counters["inUsePerBar"] = f.heap / b;
    state.counters["rssPerBar"] = f.rss / b;
    state.counters["openInUsePerBar"] = f.openHeap / b;
    state.counters["openRssPerBar"] = f.openRss / b;
    state.counters["untrimmedRssPerBar"] = f.untrimmedRss / b;
    state.counters["editedInUsePerBar"] = f.editedHeap / b;
    state.counters["editedRssPerBar"] = f.editedRss / b;
    if (kind != kGenerated) {
        const ImportFigures& im = Imported()[{int(kind), rows}];
        state.counters["importedInUsePerBar"] = im.heap / b;
        state.counters["importedUntrimmedRssPerBar"] = im.untrimmedRss / b;
    }
    if (rows > 10 && s.bars > 0 && f.bars > s.bars) {
        const double more = f.bars - s.bars;
        state.counters["marginalInUsePerBar"] = (f.heap - s.heap) / more;
        state.counters["marginalRssPerBar"] = (f.rss - s.rss) / more;
        state.counters["marginalUntrimmedRssPerBar"] = (f.untrimmedRss - s.untrimmedRss) / more;
    }
}
BENCHMARK(BM_DocumentWindowMemory)
    ->ArgsProduct({{10, 65535}, {kGenerated, kLeanXML, kFullXML}})
    ->ArgNames({"rows", "kind"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EndProgram();
    return 0;
}
