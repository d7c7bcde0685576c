// Consolidating a master with 10 sub-projects of 1,000 activities with one bar each (1.5 links
// per bar, one assignment per bar, 50 resource names shared by all): the first run, a second run
// without changes and a run after 10 % of each sub-project's activities were renamed. Each run
// reports its phases as the progress interface sees them, in milliseconds. The goal: the second
// run under 2 s in Release.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "consolidation/ConsolidationRun.h"
#include "consolidation/ConsolidationText.h"
#include "consolidation/IConsolidationNotifier.h"
#include "consolidation/InstallConsolidationHosts.h"
#include "core/RegisterCoreObjTypes.h"
#include "core/app/cUApp.h"
#include "core/clip/GUID.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/InstallDatabaseHosts.h"
#include "database/RegisterDatabaseObjTypes.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "engine/InstallEngineHosts.h"
#include "engine/RegisterEngineObjTypes.h"
#include "engine/assign/cAssignDB.h"
#include "engine/links/rLink.h"
#include "graphics/InstallGraphicsHosts.h"
#include "graphics/RegisterGraphicsObjTypes.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "package/cVPlnDBFilePkg.h"
#include "storage/InstallStorageHosts.h"
#include "storage/RegisterStorageObjTypes.h"
#include "storage/file/cFileInfo.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/RegisterViewEngineObjTypes.h"
#include "viewmodel/InstallViewModelHosts.h"
#include "viewmodel/RegisterViewModelObjTypes.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

using Clock = std::chrono::steady_clock;
using consolidation::StoreText;

// With all ten sub-projects a master takes in 10 x 1,000 = 10,000 activities, as many bars and
// assignments, and 10 x 1,497 = 14,970 links.
constexpr int kFiles = 10;
constexpr int kActivities = 1000;
constexpr int kResourceNames = 50;

// Prepares the whole program once per process: the object types are registered first, then the
// hosts installed. The constructor hands out the address of its member strings, so the object has
// to outlive every document built after it; the static in BenchMaster's constructor sees to that.
struct BenchSetUp {
    cUApp app;
    cResDialogStrings strings;
    BenchSetUp() {
        RegisterCoreObjTypes();
        RegisterDatabaseObjTypes();
        RegisterEngineObjTypes();
        RegisterStorageObjTypes();
        RegisterGraphicsObjTypes();
        RegisterDocumentObjTypes();
        RegisterViewModelObjTypes();
        RegisterPackageObjTypes();
        RegisterViewEngineObjTypes();
        InstallEngineHosts();
        InstallDatabaseHosts();
        InstallStorageHosts();
        auto res = std::make_unique<cFileAppResources>();
        res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources");
        app.UApp_Set_Resources(std::move(res));
        DialogStringsHost_Set(&strings);
        InstallGraphicsHosts();
        InstallViewModelHosts();
        InstallPackageHosts();
        InstallViewEngineHosts();
        InstallConsolidationHosts();
        cDateTime::DateTime_Init();
        cNumLib::NumLib_Init();
        INIT_DBMgr();
        INIT_DBAccess();
    }
};

std::u16string BenchGUID() {
    cStr g;
    CreateNewGUID(g);
    std::wstring w;
    g.Str_Get(w);
    return consolidation::U16(w);
}

// Widens byte by byte, which is right for ASCII only; the texts built here are plain letters,
// digits and spaces.
std::u16string BenchText(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// Builds one sub-project in memory and returns it open; the caller has to close it, as
// ~BenchMaster does. Resource names are the same in every sub-project, while activity texts carry
// the file number ("F3 A17") and so differ between files.
cVPlnDB* BenchSubProject(int file) {
    cVPlnDB* doc = BUILD_VPlnDB(false);
    auto* vm = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
    std::vector<UInt> resources;
    for (int r = 0; r < kResourceNames; ++r) {
        const UInt id = doc->DB_File(kResourcesFile)->File_New_RecID();
        StoreText(doc, kResourcesFile, 2, id, BenchText("Resource " + std::to_string(r)));
        resources.push_back(id);
    }
    std::vector<UInt> bars;
    for (int a = 0; a < kActivities; ++a) {
        const UInt act = doc->DB_File(kActivitiesFile)->File_New_RecID();
        if (cRecData* data = doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1)) {
            // Every tenth activity is at level 1 and the nine after it at level 2, which gives 100
            // groups of ten per sub-project.
            if (auto* d = dynamic_cast<cActData*>(data)) d->ActData_Set_Level(a % 10 == 0 ? 1 : 2);
            cObj* obj = data;
            // A non-zero result means the record was not taken, so the clone is disposed of here;
            // otherwise it must be left alone. ObjRef_Value takes the address of a cObj pointer,
            // hence the separate variable obj.
            if (doc->DB_Put_Value(kActivitiesFile, 1, act, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
        }
        StoreText(doc, kActivitiesFile, 2, act,
                  BenchText("F" + std::to_string(file) + " A" + std::to_string(a)));
        StoreText(doc, kActivitiesFile, 13, act, BenchGUID());
        // Rows count from 1, so activity 0 goes to row 1.
        vm->SRpt_Add_Record(act, Long(a + 1), true, false, false);
        const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
        // The bar is tied to its activity from both sides: its field 27 holds the activity's id,
        // and the next call enters the bar among the activity's items.
        doc->DB_Set_Int(kBarsFile, 27, bar, Int(act));
        doc->VPlnDB_Add_Activity_VisItem(act, Int(kBarsFile), bar, 0);
        doc->setRevisedDuration(bar, 480.0);
        StoreText(doc, kBarsFile, 51, bar, BenchGUID());
        // The index wraps at 50, so activities 0, 50, 100 and so on share a resource: 20 bars each
        // per sub-project.
        doc->getAssignDB()->addAssignment(resources[size_t(a % kResourceNames)], bar, 480.0, 100.0);
        bars.push_back(bar);
    }
    // 1.5 links per bar, always forwards.
    for (size_t b = 0; b + 2 < bars.size(); ++b) {
        // With 1,000 bars b runs from 0 to 997: 998 links to the next bar and 499 from the even
        // ones to the bar after that, 1,497 in all. Since a link leads only to a later bar, no
        // cycle can arise. The loop's test adds 2 to b instead of subtracting from the size, which
        // would wrap round for fewer than two bars.
        vm->addLink(bars[b], bars[b + 1], kLink_FinishToStart, 0, 0);
        if (b % 2 == 0) vm->addLink(bars[b], bars[b + 2], kLink_FinishToStart, 0, 0);
    }
    vm->renumberRowIDField();
    vm->renumberLineNumField();
    return doc;
}

// Uses a new package for each save, so the same document can be written to the same path again, as
// change() does. Both objects are adopted by retain pointers and released on return.
Int BenchSave(cVPlnDB* doc, const std::string& path) {
    auto pkg = ZOV::RetainPointer<cVPlnDBFilePkg>::Adopt(NEW_VPlnDBFilePkg(false));
    cStr p;
    p.Str_Cpy(path);
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, false);
    pkg->OFilePkg_Set_Object(doc);
    const Int err = pkg->FilePkg_Save_To_Disk();
    pkg->FilePkg_Close_File();
    return err;
}

// Sums the time between the progress reports by the phase they start.
class PhaseClock : public IConsolidationNotifier {
public:
    std::map<std::string, double> ms;
    // Charges the time since the last mark to the phase that was running, then starts the next
    // one. A name that returns adds up: "open" collects its share from each sub-project. With no
    // phase running nothing is charged, so the first mark only starts the clock.
    void mark(const char* next) {
        const auto now = Clock::now();
        if (!mPhase.empty()) ms[mPhase] += std::chrono::duration<double, std::milli>(now - mAt).count();
        mPhase = next;
        mAt = now;
    }
    void start(Long) override { mark("open"); }
    void begin(Long, const std::wstring&) override { mark("open"); }
    void preConsolidate(const std::wstring&) override { mark("prepare+calendars"); }
    void consolidatingProjectStartDate(const std::wstring&) override { mark("project"); }
    void consolidatingBarStylePoints(const std::wstring&) override { mark("styles"); }
    // Without a mark the time stays with the phase already running; the same holds for pictures.
    void consolidatingBarStyles(const std::wstring&) override {}
    void consolidatingActivities(const std::wstring&) override { mark("activities"); }
    void consolidatingBars(const std::wstring&) override { mark("bars"); }
    void consolidatingResources(const std::wstring&) override { mark("resources"); }
    void consolidatingTextboxes(const std::wstring&) override { mark("items"); }
    void consolidatingPictures(const std::wstring&) override {}
    void consolidatingLinks(const std::wstring&) override { mark("links"); }
    void consolidatingAssignments(const std::wstring&) override { mark("assignments"); }
    void postConsolidate(const std::wstring&) override { mark("log"); }
    void end(const std::wstring&) override { mark("open"); }
    void updatingCalculations() override { mark("close+recalculation"); }
    // The empty name charges the last phase and stops the clock, so time after this call counts
    // nowhere.
    void finish() override { mark(""); }

private:
    std::string mPhase;
    Clock::time_point mAt;
};

// Counters are assigned, not added to, so after several iterations they show the phases of the
// last run.
void Report(benchmark::State& state, const PhaseClock& clock) {
    for (const auto& [phase, ms] : clock.ms) state.counters[phase + "_ms"] = ms;
}

// Holds the sub-projects twice: as open documents in subs, and as saved files in paths under the
// same index. The master is given only the paths, so an edit to an open document reaches it
// through another save.
struct BenchMaster {
    std::string folder;
    cVPlnDB* master = nullptr;
    std::vector<std::string> paths;
    std::vector<cVPlnDB*> subs;

    explicit BenchMaster(int files = kFiles) {
        static BenchSetUp setUp;
        std::string t = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                        std::string("/vantrel-bench-consXXXXXX");
        // mkdtemp writes the final name over the X's in place, so it needs a writable buffer with
        // a closing null.
        std::vector<char> name(t.begin(), t.end());
        name.push_back('\0');
        folder = mkdtemp(name.data()) ? name.data() : "/tmp";
        for (int f = 0; f < files; ++f) {
            subs.push_back(BenchSubProject(f));
            paths.push_back(folder + "/Sub" + std::to_string(f) + ".vrl");
            BenchSave(subs.back(), paths.back());
        }
        master = BUILD_VPlnDB(false);
        wDBMgr->DBMgr_Set_CurDB(master);
        for (int f = 0; f < files; ++f) {
            cStr p;
            p.Str_Cpy(paths[size_t(f)]);
            std::wstring wp;
            p.Str_Get(wp);
            master->getConsolidationManager()->addFile(wp, L"Sub " + std::to_wstring(f));
        }
    }
    ~BenchMaster() {
        for (cVPlnDB* s : subs) wDBMgr->DBMgr_Close_DB(s);
        wDBMgr->DBMgr_Close_DB(master);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void run(PhaseClock& clock) {
        wDBMgr->DBMgr_Set_CurDB(master);
        // The clock belongs to the caller and is gone soon after the run, so the notifier is taken
        // back once getUpdates returns.
        ConsolidationRun_Get()->setNotifier(&clock);
        master->getConsolidationManager()->getUpdates();
        ConsolidationRun_Get()->setNotifier(nullptr);
    }
    // Renames every tenth activity of each sub-project and saves it again.
    void change(int round) {
        // The same records are renamed each time, but the round number makes the text new, so
        // every round leaves a real difference to find. If ids run from 1 to 1,000, these are 1,
        // 11 up to 991: 100 activities, the ones at level 1.
        for (size_t f = 0; f < subs.size(); ++f) {
            const cFileObj* acts = subs[f]->DB_File(kActivitiesFile);
            for (UInt a = 1; a <= acts->File_Highest_RecID(); a += 10)
                if (!acts->File_Record_Free(a, nullptr))
                    StoreText(subs[f], kActivitiesFile, 2, a, BenchText("Changed " + std::to_string(round)));
            BenchSave(subs[f], paths[f]);
        }
    }
};

void BM_FirstRun(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration needs a new master, because a run over one already consolidated would be
        // a second run.
        BenchMaster m;
        PhaseClock clock;
        state.ResumeTiming();
        m.run(clock);
        state.PauseTiming();
        Report(state, clock);
        // Read from the master after the run: a count far below 10 x 1,000 shows that sub-projects
        // were not taken in.
        state.counters["activities"] = double(m.master->DB_File(kActivitiesFile)->File_NumRecords());
        state.ResumeTiming();
    }
}

// The argument is the number of sub-projects: the time should grow about in step with it.
void BM_SecondRunUnchanged(benchmark::State& state) {
    BenchMaster m(int(state.range(0)));
    PhaseClock first;
    // Fills the master before the timed loop starts, so that every run inside finds its
    // sub-projects already consolidated. The figures of this clock are not reported.
    m.run(first);
    for (auto _ : state) {
        // A new clock per iteration, as its totals would otherwise run on from one run to the
        // next.
        PhaseClock clock;
        m.run(clock);
        state.PauseTiming();
        Report(state, clock);
        state.ResumeTiming();
    }
}

void BM_RunAfterTenPercentChanged(benchmark::State& state) {
    BenchMaster m;
    PhaseClock first;
    m.run(first);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Renaming and saving come before each run, with the timer paused; without them every run
        // after the first would find nothing changed.
        m.change(++round);
        state.ResumeTiming();
        PhaseClock clock;
        m.run(clock);
        state.PauseTiming();
        Report(state, clock);
        state.ResumeTiming();
    }
}

}  // namespace

// The iteration counts are fixed because the library would otherwise choose them itself by running
// time, and each run here works through whole projects on disk.
BENCHMARK(BM_FirstRun)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SecondRunUnchanged)->Unit(benchmark::kMillisecond)->Iterations(2)->Arg(2)->Arg(5)->Arg(kFiles);
BENCHMARK(BM_RunAfterTenPercentChanged)->Unit(benchmark::kMillisecond)->Iterations(2);
