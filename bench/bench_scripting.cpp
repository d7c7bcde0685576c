// Scripting events on a document of 10,000 activities: in-process, the name of one activity
// (goal 50 us) and the list of every activity (goal 100 ms); over the session bus, a client's
// round trip for an activity's name to the running program (goal 1 ms, the median). The bus part
// runs the program itself under a private bus of its own (dbus-run-session), never the user's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <gio/gio.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Startup.h"
#include "core/app/IPromptHost.h"
#include "core/app/cUApp.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "exchange/projectxml/ImportXML.h"
#include "package/cVPlnDBFilePkg.h"
#include "platform/core/AppleEvents.h"
#include "platform/core/Backend.h"
#include "platform/headless/HeadlessBackend.h"
#include "scripting/object/cScptMain.h"
#include "shell/alerts/cShellPromptHost.h"
#include "storage/file/cFileInfo.h"

// Times GetData events on a generated plan, first inside this process and then against a child
// program over D-Bus. main restarts the benchmark under a private session bus; the first call of
// Process() builds, saves and copies the document, and the bus benchmark starts the program on
// that copy. Each stage records success in a ready flag, and a benchmark whose stage failed is
// skipped with an error. Environment changes made here also reach the child, which is spawned with
// environ.
extern char** environ;

namespace {

using namespace plat;

constexpr int kActivities = 10000;
constexpr const char* kDocumentName = "bench-scripting.vrl";

struct Folder {
    std::string path;
    Folder() {
        std::string t = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                        std::string("/vantrel-bench-scptXXXXXX");
        std::vector<char> name(t.begin(), t.end());
        name.push_back('\0');
        if (mkdtemp(name.data())) path = name.data();
    }
    ~Folder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// InProcess calls this from its constructor, and Program calls Process() from its own. Statics are
// destroyed in the reverse order of completion, so the child is stopped first, then the in-process
// application goes, and the folder is deleted last.
Folder& Temp() {
    static Folder folder;
    return folder;
}

std::string ProjectXML() {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project xmlns=\"http://schemas.microsoft.com/project\">"
        "<Name>Bench</Name><StartDate>2027-01-04T08:00:00</StartDate><Tasks>\n";
    for (int i = 1; i <= kActivities; ++i)
        out += "<Task><UID>" + std::to_string(i) + "</UID><ID>" + std::to_string(i) + "</ID><Name>Activity " +
               std::to_string(i) +
               "</Name><OutlineLevel>1</OutlineLevel><Start>2027-01-04T08:00:00</Start>"
               "<Finish>2027-01-05T17:00:00</Finish><Duration>PT16H0M0S</Duration><DurationFormat>7</"
               "DurationFormat>"
               "</Task>\n";
    return out + "</Tasks></Project>\n";
}

// The document in-process: the libraries up on the headless backend, the scripting handlers
// installed, the generated plan imported (shown in its window) and saved for the bus part.
struct InProcess {
    // Declared before app, so it is destroyed after it and outlives the application object.
    HeadlessBackend backend;
    cUApp app;
    bool ready = false;

    InProcess() {
        if (Temp().path.empty()) return;
        // This has to come before Vantrel_Startup: whatever is looked up through these variables
        // from then on lands in the temporary folder.
        for (const char* var :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            setenv(var, Temp().path.c_str(), 1);
        setenv("VANTREL_DATA_DIR", VANTREL_SOURCE_DIR, 1);
        backend.SetStarvedHandler([](const std::string&) {});
        SetBackend(&backend);
        PromptHost_Set(&cShellPromptHost::Shared());
        if (!Vantrel_Startup(&app)) return;
        cScptMain::Init_Handlers();
        const std::string xml = Temp().path + "/bench.xml";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the import reads it.
        std::ofstream(xml) << ProjectXML();
        cStr in(xml.c_str());
        cVPlnDB* doc = ImportXML::Import(new cFileInfo(0, 0, &in), true);
        if (!doc) return;
        auto* pkg = dynamic_cast<cVPlnDBFilePkg*>(doc->DB_FilePkg());
        if (!pkg) return;
        const std::string file = Temp().path + "/" + kDocumentName;
        cStr out(file.c_str());
        auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &out));
        // The save call below takes no path, so the package has to be given its file first.
        pkg->FilePkg_Set_From_FileInfo(info.get(), nullptr, false, true, true);
        pkg->OFilePkg_Set_Object(doc);
        if (wDBMgr->DBMgr_Save_DB(doc, false, false) != 0) return;
        // The program over the bus opens a copy of its own.
        std::error_code ec;
        std::filesystem::create_directory(Temp().path + "/bus", ec);
        // A successful copy clears ec and a missing folder makes the copy fail, so this last
        // result is enough to decide ready.
        std::filesystem::copy_file(file, BusFile(), ec);
        ready = !ec;
    }
    static std::string BusFile() { return Temp().path + "/bus/" + kDocumentName; }
};

InProcess& Process() {
    static InProcess p;
    return p;
}

std::string CurrentName() {
    cDB* db = wDBMgr ? wDBMgr->CurrentDB() : nullptr;
    if (!db) return {};
    cStr name;
    db->DB_Get_Display_FileName(&name, true);
    std::string utf8;
    name.Str_Get_UTF8string(utf8);
    return utf8;
}

// Specifiers nest through container: a property comes from an activity, the activity from a
// document, and an empty descriptor ends the chain. Taking descriptors by value lets callers pass
// temporaries.
AEDesc ObjectSpecifier(ULong want, AEDesc container, ULong form, AEDesc key) {
    AEDesc specifier;
    CreateObjSpecifier(want, &container, form, &key, false, &specifier);
    return specifier;
}

AppleEvent GetEvent(const AEDesc& direct) {
    AppleEvent e;
    AECreateAppleEvent(FOUR_CC("core"), FOUR_CC("getd"), &e);
    AEPutParamDesc(&e, keyDirectObject, &direct);
    return e;
}

AEDesc Document() { return ObjectSpecifier(FOUR_CC("docu"), AEDesc(), formName, AETextDesc(CurrentName())); }

void BM_GetActivityName(benchmark::State& state) {
    if (!Process().ready) {
        state.SkipWithError("no document");
        return;
    }
    const AEDesc doc = Document();
    std::vector<AppleEvent> events;
    // First, middle and last position (1, 5000 and 10000), which the timed loop takes in turn, so
    // a lookup whose cost depends on position shows in the mean.
    for (int i : {1, kActivities / 2, kActivities}) {
        const AEDesc activity = ObjectSpecifier(FOUR_CC("cACT"), doc, formAbsolutePosition, AELongDesc(i));
        events.push_back(GetEvent(ObjectSpecifier(formPropertyID, activity, formPropertyID,
                                                  AECodeDesc(typeType, FOUR_CC("pnam")))));
    }
    size_t n = 0;
    for (auto _ : state) {
        AEDesc reply;
        AECreateList(true, &reply);
        if (AEProcessAppleEvent(events[n++ % events.size()], &reply) != noErr) {
            state.SkipWithError("GetData failed");
            return;
        }
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(BM_GetActivityName)->Unit(benchmark::kMicrosecond);

void BM_ListEveryActivity(benchmark::State& state) {
    if (!Process().ready) {
        state.SkipWithError("no document");
        return;
    }
    const AppleEvent e = GetEvent(ObjectSpecifier(FOUR_CC("cACT"), Document(), formAbsolutePosition,
                                                  AECodeDesc(typeAbsoluteOrdinal, kAEAll)));
    for (auto _ : state) {
        AEDesc reply;
        AECreateList(true, &reply);
        if (AEProcessAppleEvent(e, &reply) != noErr) {
            state.SkipWithError("GetData failed");
            return;
        }
        AEDesc list;
        Long count = 0;
        AEGetKeyDesc(&reply, keyDirectObject, typeAEList, &list);
        AECountItems(&list, &count);
        // Unpacking and counting belong to the timed pass; a short list ends the run with an
        // error.
        if (count != kActivities) {
            state.SkipWithError("not every activity listed");
            return;
        }
    }
}
BENCHMARK(BM_ListEveryActivity)->Unit(benchmark::kMillisecond);

// ---- over the bus

struct Program {
    pid_t pid = -1;
    GDBusConnection* bus = nullptr;
    GVariant* args = nullptr;
    bool ready = false;

    Program() {
        // main removes the bus address when it could not get a private bus, and that ends the
        // setup here.
        if (!Process().ready || !std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
        const std::string file = InProcess::BusFile();
        std::string program = VANTREL_PROGRAM;
        std::vector<char*> argv = {program.data(), const_cast<char*>(file.c_str()), nullptr};
        // No display: the program runs with its console loop.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("VANTREL_DEBUG_LOG", "0", 1);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        // posix_spawn returns an error number and may leave pid undefined, so a failure puts back
        // -1, which the destructor takes as no child to stop.
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        if (pid < 0) return;
        bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        if (!bus) return;
        // Asks for the name property of activity 5000 in the document called bench-scripting.vrl,
        // with the nesting that ObjectSpecifier builds in-process. The position is written out, so
        // it has to stay within kActivities.
        const std::string specifier =
            "{'----': <('obj ', <{'want': <('type', <'prop'>)>, 'form': <('enum', <'prop'>)>, "
            "'seld': <('type', <'pnam'>)>, 'from': <('obj ', <{'want': <('type', <'cACT'>)>, "
            "'form': <('enum', <'indx'>)>, 'seld': <('long', <5000>)>, 'from': <('obj ', "
            "<{'want': <('type', <'docu'>)>, 'form': <('enum', <'name'>)>, 'seld': <('utf8', <'" +
            std::string(kDocumentName) + "'>)>}>)>}>)>}>)>}";
        GVariant* params =
            g_variant_parse(G_VARIANT_TYPE_VARDICT, specifier.c_str(), nullptr, nullptr, nullptr);
        if (!params) return;
        // A new tuple has a floating reference that the first D-Bus call would consume. Sinking it
        // keeps args alive for every later Call() until the destructor drops it.
        args = g_variant_ref_sink(g_variant_new_tuple(&params, 1));
        // The program is ready once the document answers.
        for (int i = 0; i < 600 && !ready; ++i) {
            ready = Call();
            if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    // Null stands for an error, a five-second timeout or a reply of another type. Auto-start is
    // off, so a name without an owner fails the call instead of making the bus launch a program.
    bool Call() {
        GVariant* r = g_dbus_connection_call_sync(
            bus, "org.vantrel.schedule", "/org/vantrel/schedule", "org.vantrel.schedule.Scripting", "GetData",
            args, G_VARIANT_TYPE("(a{sv})"), G_DBUS_CALL_FLAGS_NO_AUTO_START, 5000, nullptr, nullptr);
        if (!r) return false;
        g_variant_unref(r);
        return true;
    }
    ~Program() {
        if (args) g_variant_unref(args);
        if (bus) g_object_unref(bus);
        if (pid > 0) {
            kill(pid, SIGTERM);
            int status = 0;
            // Waiting reaps the child and holds back the folder's removal until it has exited.
            waitpid(pid, &status, 0);
        }
    }
};

void BM_BusRoundTrip(benchmark::State& state) {
    // The library may call a benchmark function several times with growing iteration counts; the
    // static keeps it to one launch, outside the timed loop.
    static Program program;
    if (!program.ready) {
        state.SkipWithError("the program does not answer on the bus");
        return;
    }
    // The goal is for the median call: the time column is the mean, which the program's own
    // timers (the heartbeat) stretch now and then.
    std::vector<double> us;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!program.Call()) {
            state.SkipWithError("GetData failed");
            return;
        }
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(us.begin(), us.end());
    if (us.empty()) return;
    // Both indices stay in range from one sample up: 100 samples give us[50] and us[90], a single
    // one gives us[0] twice.
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p90_us"] = us[us.size() * 9 / 10];
}
// A round trip is largely spent waiting on other processes, which this process's CPU time would
// not count, so wall time is used.
BENCHMARK(BM_BusRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // A bus of the run's own, so that the program started here never meets the user's copy.
    if (!std::getenv("VANTREL_BENCH_PRIVATE_BUS")) {
        // Set before the exec so that the restarted copy finds it and does not restart again.
        setenv("VANTREL_BENCH_PRIVATE_BUS", "1", 1);
        std::vector<char*> args = {const_cast<char*>("dbus-run-session"), const_cast<char*>("--")};
        for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
        args.push_back(nullptr);
        // On success this does not return: the same arguments run again under the new bus. The
        // lines after it are the fallback.
        execvp("dbus-run-session", args.data());
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        std::fprintf(stderr, "bench_scripting: no dbus-run-session; the bus round trip is skipped\n");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
