// Mind maps of 10,000 topics: the export of a schedule of 10,000 activities with a bar each
// (ten topics under each of 1,000 parents, linked in chains), and the import of the written map
// into an empty document.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "document/support/ScheduleGenerator.h"
#include "exchange/mindmap/Exporter.h"
#include "exchange/mindmap/Importer.h"
#include "exchange/mindmap/Utils.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "storage/file/cFileInfo.h"

namespace {

constexpr int kParents = 1000;
// Nine children and their parent make ten topics, so 1,000 parents give 10,000, not counting the
// root topic.
constexpr int kChildren = 9;

// The work is done once per process and its result remembered. Object types and hosts are
// installed only after the resources have been read.
bool SetUp() {
    static const bool ok = [] {
        if (!ScheduleGenerator_SetUpProcess(VANTREL_SOURCE_DIR "/resources")) return false;
        RegisterPackageObjTypes();
        InstallPackageHosts();
        return true;
    }();
    return ok;
}

// The process ID separates concurrent runs, and the name separates the source, export and import
// maps within one run.
std::string Path(const char* name) { return "/tmp/bench_mindmap_" + std::to_string(getpid()) + "_" + name; }

// Each call allocates a new file object, so every import or export gets its own and none is used
// twice.
cFileInfo* FileOf(const std::string& path) {
    cStr p;
    p.Str_Cpy(path);
    return new cFileInfo(0, 0, &p);
}

// 1,000 parents of nine topics each (10,000 topics), each child a task of a day linked to the
// one before it.
std::string GeneratedMap() {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ap:Map><ap:OneTopic><ap:Topic><ap:SubTopics>";
    // Links are gathered in their own string while the topics are written, because they go into a
    // separate element after the whole topic tree.
    std::string links;
    for (int p = 0; p < kParents; ++p) {
        x += "<ap:Topic OId=\"p" + std::to_string(p) + "\"><ap:SubTopics>";
        for (int c = 0; c < kChildren; ++c) {
            // For parent 23 and child 2 the ID is t23_2, the resource is R3 (23 % 20), and the
            // link runs from t23_1 to t23_2.
            const std::string id = "t" + std::to_string(p) + "_" + std::to_string(c);
            x += "<ap:Topic OId=\"" + id + "\"><ap:Text PlainText=\"Task " + id +
                 "\"/><ap:Task DurationHours=\"8\" Resources=\"R" + std::to_string(p % 20) +
                 "\"/></ap:Topic>";
            // The first child has nothing before it, so each parent has a chain of eight links,
            // 8,000 in all, and no chain crosses from one parent to the next.
            if (c > 0)
                links +=
                    "<ap:Relationship><ap:ConnectionGroup Index=\"0\"><ap:Connection><ap:ObjectReference "
                    "OIdRef=\"t" +
                    std::to_string(p) + "_" + std::to_string(c - 1) +
                    "\"/></ap:Connection></ap:ConnectionGroup><ap:ConnectionGroup Index=\"1\"><ap:Connection>"
                    "<ap:ObjectReference OIdRef=\"" +
                    id + "\"/></ap:Connection></ap:ConnectionGroup></ap:Relationship>";
        }
        x += "</ap:SubTopics><ap:Text PlainText=\"Phase " + std::to_string(p) + "\"/></ap:Topic>";
    }
    x += "</ap:SubTopics><ap:Text PlainText=\"Plan\"/></ap:Topic></ap:OneTopic><ap:Relationships>" + links +
         "</ap:Relationships></ap:Map>";
    return x;
}

// Builds the shared schedule by writing the generated map to a temporary file and importing it.
// SetUp must have run first, which the callers ensure by testing it on the left of the ||. The
// result is kept for the process, even when it is null.
cVPlnDB* ImportedSchedule() {
    static cVPlnDB* doc = [] {
        const std::string path = Path("source.mmap");
        std::string failure;
        MindManagerXML::Utils::WriteDocumentEntry(path, GeneratedMap(), failure);
        cVPlnDB* d = MindManagerXML::Importer::Import(FileOf(path), nullptr, true);
        std::remove(path.c_str());
        return d;
    }();
    return doc;
}

void BM_ExportMindMap(benchmark::State& state) {
    // This test also creates the schedule, so its generation and import stay out of the timed
    // loop, where the call merely returns the stored pointer.
    if (!SetUp() || !ImportedSchedule()) {
        state.SkipWithError("no schedule");
        return;
    }
    const std::string path = Path("export.mmap");
    for (auto _ : state)
        benchmark::DoNotOptimize(MindManagerXML::Exporter::Export(ImportedSchedule(), FileOf(path), true));
    std::remove(path.c_str());
}
BENCHMARK(BM_ExportMindMap)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportMindMap(benchmark::State& state) {
    if (!SetUp() || !ImportedSchedule()) {
        state.SkipWithError("no schedule");
        return;
    }
    const std::string path = Path("import.mmap");
    // The map to import is written by the exporter from the shared schedule, so this benchmark
    // reads the exporter's form of the map and not the hand-built text.
    MindManagerXML::Exporter::Export(ImportedSchedule(), FileOf(path), true);
    for (auto _ : state) {
        cVPlnDB* doc = MindManagerXML::Importer::Import(FileOf(path), nullptr, true);
        state.PauseTiming();
        // Each pass imports a new document. Closing it here keeps documents from piling up over
        // the passes, and the pause keeps the closing out of the figure.
        if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
        state.ResumeTiming();
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_ImportMindMap)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
