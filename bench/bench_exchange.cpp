// The Project XML value texts, as a file of many tasks writes and reads them: 100,000 moments,
// durations and costs written, and 100,000 date-and-time and duration texts read; and the import
// of a generated Project XML file of 10,000 tasks, timed pass by pass; and the export of the
// imported document, tree and file apart. The whole import is also timed against expat alone
// parsing the same bytes, and the whole export against writing and syncing as many bytes, the
// two sides taken in turn in each iteration so that each ratio comes from one run.
#include <benchmark/benchmark.h>
#include <expat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/date/rMoment.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "document/support/ScheduleGenerator.h"
#include "exchange/IImportHost.h"
#include "exchange/projectxml/Exporter.h"
#include "exchange/projectxml/ImportXML.h"
#include "exchange/projectxml/Importer.h"
#include "exchange/projectxml/Utils.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace PU = ProjectXML::Utils;

namespace {

// Values of each kind per iteration. The item counts multiply it by the kinds handled: three texts
// written, two read.
constexpr int kValues = 100000;

// One string takes every text in turn, so its storage can be reused from value to value. The
// summed sizes give the loop a result that the compiler can't drop.
void BM_WriteValueTexts(benchmark::State& state) {
    const Long first = cDateTime::DateTime_DayNum_From_Date(1, 1, 2009);
    std::string text;
    for (auto _ : state) {
        size_t bytes = 0;
        for (int i = 0; i < kValues; ++i) {
            // The days run over 3650 values and the minutes from 0 to 1440 inclusive, so the end
            // of a day, minute 1440, is written too. The reading benchmark takes i % 1440 and
            // stops at 1439.
            PU::BuildDateTime(rMoment(first + i % 3650, Int(i % 1441)), text);
            bytes += text.size();
            // The step of 0.37 gives durations with fractions of a minute, from 0 up to 36,999.63.
            PU::BuildDuration(nullptr, i * 0.37, UnitsManager::kElapsedMinutes, text);
            bytes += text.size();
            PU::BuildCurrency(i * 0.01, text);
            bytes += text.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kValues * 3);
}
BENCHMARK(BM_WriteValueTexts)->Unit(benchmark::kMillisecond);

// The texts are made with the same builders before the loop, so only the parsing is timed and the
// input has the form that the writer produces.
void BM_ReadValueTexts(benchmark::State& state) {
    std::vector<std::string> moments, durations;
    const Long first = cDateTime::DateTime_DayNum_From_Date(1, 1, 2009);
    for (int i = 0; i < kValues; ++i) {
        std::string t;
        PU::BuildDateTime(rMoment(first + i % 3650, Int(i % 1440)), t);
        moments.push_back(t);
        PU::BuildDuration(nullptr, i * 0.37, UnitsManager::kElapsedMinutes, t);
        durations.push_back(t);
    }
    for (auto _ : state) {
        int64_t sum = 0;
        for (int i = 0; i < kValues; ++i) {
            // Both strings are made anew for each value, so their construction is part of the
            // figure, as is the conversion of the two parts to a day and a minute number.
            std::string date, time;
            PU::ParseDateTime(moments[size_t(i)], date, time);
            sum += PU::DayNum(date) + PU::MinNum(time);
            sum += int64_t(PU::ParseDuration(durations[size_t(i)]));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues * 2);
}
BENCHMARK(BM_ReadValueTexts)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- Project XML import of a generated file of 10,000 tasks ----
// Fixed seed: a five-level outline, about 1.5 links per task of all four types with lags, 3
// calendars with 20 exception days, 500 resources with rate tables, one assignment per task of
// which a tenth with timephased work, 5 extended attributes. Timed apart: expat alone over the
// bytes, the object-model read, each pass, the recalculation and the whole import.
namespace {

// VANTREL_BENCH_TASKS changes the number of tasks, to see how each pass grows.
const int kTasks = [] {
    // A value of 20 or less, or a text that atoi reads as 0, falls back to 10,000 tasks. The value
    // is read once at start-up, so all benchmarks of a run share one size.
    const char* n = std::getenv("VANTREL_BENCH_TASKS");
    return n && std::atoi(n) > 20 ? std::atoi(n) : 10000;
}();
constexpr int kResources = 500;

// Gives the date text for a day counted from the fixed first day, at a full hour: hour 17 becomes
// minute 1020.
std::string DateText(int dayOffset, int hour) {
    const Long first = cDateTime::DateTime_DayNum_From_Date(1, 6, 2009);
    std::string out;
    PU::BuildDateTime(rMoment(first + dayOffset, Int(hour * 60)), out);
    return out;
}

// Built on the first call and kept for the whole process, so every benchmark works on the same
// bytes and may hold the reference. All random choices come from one generator in sequence: a draw
// added or moved changes everything generated after it, and figures from before and after can't be
// compared.
const std::string& GeneratedProjectXML() {
    static const std::string text = [] {
        std::mt19937 rng(20090601);
        std::string x = "<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
                        "<StartDate>2009-06-01T08:00:00</StartDate><CalendarUID>1</CalendarUID>"
                        "<MinutesPerDay>480</MinutesPerDay><MinutesPerWeek>2400</MinutesPerWeek>";
        x += "<Calendars>";
        // Calendar 1 is the base and is written first; calendars 2 and 3 refer to it by its UID.
        for (int c = 1; c <= 3; ++c) {
            x += "<Calendar><UID>" + std::to_string(c) + "</UID><Name>Calendar " + std::to_string(c) +
                 "</Name><IsBaseCalendar>" + (c == 1 ? "1" : "0") + "</IsBaseCalendar>" +
                 (c == 1 ? "" : "<BaseCalendarUID>1</BaseCalendarUID>") + "<WeekDays>";
            // Monday to Friday with 4 + 4 working hours: 480 minutes a day and 2400 a week, in
            // agreement with the project's MinutesPerDay and MinutesPerWeek above.
            for (int d = 2; d <= 6; ++d)
                x += "<WeekDay><DayType>" + std::to_string(d) +
                     "</DayType><DayWorking>1</DayWorking><WorkingTimes><WorkingTime><FromTime>08:00:00</"
                     "FromTime>"
                     "<ToTime>12:00:00</ToTime></WorkingTime><WorkingTime><FromTime>13:00:00</FromTime>"
                     "<ToTime>17:00:00</ToTime></WorkingTime></WorkingTimes></WeekDay>";
            for (int e = 0; e < 20; ++e) {
                // The day is drawn once and used for both ends of the period, so an exception
                // covers one day. Draws are independent, so a calendar can hold the same day
                // twice.
                const int day = int(rng() % 700);
                x += "<WeekDay><DayType>0</DayType><DayWorking>0</DayWorking><TimePeriod><FromDate>" +
                     DateText(day, 0) + "</FromDate><ToDate>" + DateText(day, 23) +
                     "</ToDate></TimePeriod></WeekDay>";
            }
            x += "</WeekDays></Calendar>";
        }
        x += "</Calendars><ExtendedAttributes>";
        // The last entry repeats the name Text1 under another id, so two attributes end up with
        // the same field name and the same alias, and only the id tells them apart.
        const char* const kFields[][2] = {{"188743731", "Text1"},
                                          {"188743734", "Text2"},
                                          {"188743737", "Text3"},
                                          {"188743767", "Number1"},
                                          {"205520904", "Text1"}};
        for (const auto& f : kFields)
            x += std::string("<ExtendedAttribute><FieldID>") + f[0] + "</FieldID><FieldName>" + f[1] +
                 "</FieldName><Alias>Custom " + f[1] + "</Alias></ExtendedAttribute>";
        x += "</ExtendedAttributes><Tasks>";
        int level = 1;
        // Both vectors are indexed by the task's UID, which starts at 1, hence the extra element.
        std::vector<bool> summary(kTasks + 1, false);
        std::vector<int> levels(kTasks + 1, 1);
        for (int t = 1; t <= kTasks; ++t) {
            // Every fifth row opens a level (up to five); levels close at random.
            if (t > 1 && summary[t - 1])
                level = std::min(level + 1, 5);
            else if (level > 1 && rng() % 4 == 0)
                --level;
            levels[t] = level;
            // Rows 1, 6, 11 and so on become summaries while the level is under five. The last row
            // is left out, so a summary is always followed by a row one level deeper: row 1 is a
            // summary on level 1, and row 2 is its child on level 2.
            summary[t] = level < 5 && t % 5 == 1 && t < kTasks;
        }
        for (int t = 1; t <= kTasks; ++t) {
            // Drawn before the summary test, so a summary row uses up one number as well.
            // Summaries carry a start only: no finish, calendar, attribute or links.
            const int start = int(rng() % 300);
            x += "<Task><UID>" + std::to_string(t) + "</UID><Name>Task " + std::to_string(t) +
                 "</Name><OutlineLevel>" + std::to_string(levels[t]) + "</OutlineLevel>";
            if (summary[t]) {
                x += "<Summary>1</Summary><Start>" + DateText(start, 8) + "</Start></Task>";
                continue;
            }
            // The finish is 0 to 9 days after the start, at 17:00 against 08:00, so it never comes
            // before it. The attribute's value repeats after 17 tasks, which gives many tasks the
            // same text.
            x += "<Start>" + DateText(start, 8) + "</Start><Finish>" + DateText(start + int(rng() % 10), 17) +
                 "</Finish><CalendarUID>" + std::to_string(1 + int(rng() % 3)) + "</CalendarUID>" +
                 "<ExtendedAttribute><FieldID>188743731</FieldID><Value>v" + std::to_string(t % 17) +
                 "</Value></ExtendedAttribute>";
            // Even tasks try two links and odd ones one, hence about 1.5 on average; links to
            // summaries are dropped, so the real number is somewhat lower.
            const int links = (t % 2 == 0) ? 2 : 1;
            for (int l = 0; l < links && t > 10; ++l) {
                // The predecessor is one of the nine rows before the task: for task 11 it is 2 to
                // 10. With the t > 10 condition the index stays in range, and since links only
                // point backwards the network has no cycles. Two links of a task may pick the same
                // predecessor.
                const int pred = t - 1 - int(rng() % 9);
                if (summary[pred]) continue;
                // The type is one of 0 to 3. LinkLag counts tenths of a minute, so the lags are 0,
                // 4800 or 9600: none, one or two working days of 480 minutes.
                x += "<PredecessorLink><PredecessorUID>" + std::to_string(pred) + "</PredecessorUID><Type>" +
                     std::to_string(int(rng() % 4)) + "</Type><LinkLag>" +
                     std::to_string(int(rng() % 3) * 4800) +
                     "</LinkLag><LagFormat>7</LagFormat></PredecessorLink>";
            }
            x += "</Task>";
        }
        x += "</Tasks><Resources>";
        // Names repeat on purpose of r % 450 while UIDs don't: resources 451 to 500 are called
        // Person 1 to Person 50 again. Each resource has two rates in table 0 that follow on from
        // one another, 50 to the end of 2009 and 60 from 2010.
        for (int r = 1; r <= kResources; ++r)
            x += "<Resource><UID>" + std::to_string(r) + "</UID><Name>Person " + std::to_string(r % 450) +
                 "</Name><Type>1</Type><StandardRate>40</StandardRate><CalendarUID>-1</CalendarUID><Rates>"
                 "<Rate><RatesFrom>1984-01-01T00:00:00</RatesFrom><RatesTo>2009-12-31T23:59:00</RatesTo>"
                 "<RateTable>0</RateTable><StandardRate>50</StandardRate></Rate>"
                 "<Rate><RatesFrom>2010-01-01T00:00:00</RatesFrom><RatesTo>2049-12-31T23:59:00</RatesTo>"
                 "<RateTable>0</RateTable><StandardRate>60</StandardRate></Rate></Rates></Resource>";
        x += "</Resources><Assignments>";
        // One assignment for each task that isn't a summary, with the task's UID as its own.
        for (int t = 1; t <= kTasks; ++t) {
            if (summary[t]) continue;
            x += "<Assignment><UID>" + std::to_string(t) + "</UID><TaskUID>" + std::to_string(t) +
                 "</TaskUID><ResourceUID>" + std::to_string(1 + int(rng() % kResources)) +
                 "</ResourceUID><Work>PT8H0M0S</Work>";
            // Summaries only fall on rows with t % 5 == 1, so no multiple of ten was skipped
            // above, and 10,000 tasks give exactly 1,000 assignments with timephased work. Its
            // eight hours match the Work element, and its day is fixed whatever the task's own
            // dates are.
            if (t % 10 == 0)
                x += "<WorkContour>8</WorkContour><TimephasedData><Type>1</Type><UID>" + std::to_string(t) +
                     "</UID><Start>2009-06-01T08:00:00</Start><Finish>2009-06-01T17:00:00</Finish><Unit>2</"
                     "Unit>"
                     "<Value>PT8H0M0S</Value></TimephasedData>";
            x += "</Assignment>";
        }
        x += "</Assignments></Project>";
        return x;
    }();
    return text;
}

// The set-up runs once per process and its result is kept, so after a failure every import and
// export benchmark that asks is skipped rather than trying again.
bool SetUpImport() {
    static const bool ok = [] {
        if (!ScheduleGenerator_SetUpProcess(VANTREL_SOURCE_DIR "/resources")) return false;
        RegisterPackageObjTypes();
        InstallPackageHosts();
        return true;
    }();
    return ok;
}

// No handlers are set, so this is the bare cost of parsing the bytes, the floor to compare the
// import with.
void BM_ImportExpatAlone(benchmark::State& state) {
    const std::string& x = GeneratedProjectXML();
    for (auto _ : state) {
        // An expat parser takes one document, so each iteration needs its own; creating and
        // freeing it is counted.
        XML_Parser parser = XML_ParserCreate(nullptr);
        benchmark::DoNotOptimize(XML_Parse(parser, x.data(), int(x.size()), 1));
        XML_ParserFree(parser);
    }
    state.SetBytesProcessed(state.iterations() * Long(x.size()));
}
BENCHMARK(BM_ImportExpatAlone)->Unit(benchmark::kMillisecond);

void BM_ImportObjectModelRead(benchmark::State& state) {
    const std::string& x = GeneratedProjectXML();
    for (auto _ : state) {
        // The document is local to the iteration, so the time includes its destruction as well as
        // the read.
        XML::CXMLDocument doc;
        benchmark::DoNotOptimize(doc.ReadXMLStream(x.data(), x.size()));
    }
}
BENCHMARK(BM_ImportObjectModelRead)->Unit(benchmark::kMillisecond);

// Each pass on a new document after the passes before it (untimed), then the recalculation.
void BM_ImportPass(benchmark::State& state) {
    if (!SetUpImport()) {
        state.SkipWithError("no resources");
        return;
    }
    using Pass = void (ProjectXML::Importer::*)(XML::CXMLObject*);
    // The order of this table is the order in which the passes run, and the benchmark's argument
    // is an index into it. The labels in kNames follow the same order with the recalculation as a
    // ninth entry, so a new pass has to go into both, and the bounds of 8 have to move too.
    const Pass passes[] = {
        &ProjectXML::Importer::ProcessCalendars, &ProjectXML::Importer::ProcessProject,
        &ProjectXML::Importer::ProcessWBSFormat, &ProjectXML::Importer::ProcessCustomColumns,
        &ProjectXML::Importer::ProcessTasks,     &ProjectXML::Importer::ProcessLinks,
        &ProjectXML::Importer::ProcessResources, &ProjectXML::Importer::ProcessAssignments};
    const int which = int(state.range(0));
    XML::CXMLDocument xml;
    const std::string& x = GeneratedProjectXML();
    // The XML is read once, outside the timing, and the importers of all iterations work on this
    // one tree, so xml has to live until the loop is done.
    XML::CXMLObject* root = xml.ReadXMLStream(x.data(), x.size());
    for (auto _ : state) {
        state.PauseTiming();
        cVPlnDB* doc = ImportHost().newSchedule(cStr("bench"), 1);
        auto* importer = new ProjectXML::Importer(doc, root);
        // With argument 5, for example, the passes 0 to 4 (calendars to tasks) run untimed, and
        // then the links are timed. With argument 8 all eight run here, and the recalculation is
        // what gets timed.
        for (int p = 0; p < which && p < 8; ++p) (importer->*passes[p])(root);
        state.ResumeTiming();
        if (which < 8) {
            (importer->*passes[which])(root);
        } else {
            auto* schedule = dynamic_cast<cVPlnSRpt*>(doc->VPlnDB_SchedViewModel());
            schedule->calculateSchedule();
            schedule->calculateSummaryBars(true);
            schedule->calculateCriticalPath();
            schedule->calculateColumnSummaries();
            schedule->calculateGraphSummaries();
        }
        state.PauseTiming();
        // The importer was made on the document, so it is deleted before the document is closed.
        // Both happen with the clock stopped.
        delete importer;
        wDBMgr->DBMgr_Close_DB(doc);
        state.ResumeTiming();
    }
    static const char* const kNames[] = {"calendars",           "project",     "WBS masks",
                                         "extended attributes", "tasks",       "links",
                                         "resources",           "assignments", "recalculation"};
    state.SetLabel(kNames[which]);
}
BENCHMARK(BM_ImportPass)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportWhole(benchmark::State& state) {
    if (!SetUpImport()) {
        state.SkipWithError("no resources");
        return;
    }
    const std::string path = "/tmp/vantrel-bench-import-" + std::to_string(getpid()) + ".xml";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the import opens it. The process id in the name keeps two runs at the same time
    // apart.
    std::ofstream(path, std::ios::binary) << GeneratedProjectXML();
    for (auto _ : state) {
        cStr p(path.c_str());
        // The timed part goes from the file on disk to the finished document; closing that
        // document is left out.
        cVPlnDB* doc = ImportXML::Import(new cFileInfo(0, 0, &p), true);
        state.PauseTiming();
        if (doc)
            wDBMgr->DBMgr_Close_DB(doc);
        else
            state.SkipWithError("import failed");
        state.ResumeTiming();
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_ImportWhole)->Unit(benchmark::kMillisecond)->Iterations(3);

// The steady clock never goes back when the system time is adjusted, so the difference can't be
// negative.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Expat alone over the bytes, the best of three runs.
double ExpatSeconds(const std::string& x) {
    // The start value is far above any real time, so the first run replaces it. Taking the minimum
    // leaves out runs that other load slowed down.
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        XML_Parser parser = XML_ParserCreate(nullptr);
        benchmark::DoNotOptimize(XML_Parse(parser, x.data(), int(x.size()), 1));
        XML_ParserFree(parser);
        best = std::min(best, SecondsSince(start));
    }
    return best;
}

// The whole import and expat alone over the same bytes, one after the other in each iteration so
// that both see the same load; the time is the import's, x_expat the mean of the ratios.
void BM_ImportAgainstExpat(benchmark::State& state) {
    if (!SetUpImport()) {
        state.SkipWithError("no resources");
        return;
    }
    const std::string& x = GeneratedProjectXML();
    const std::string path = "/tmp/vantrel-bench-import-" + std::to_string(getpid()) + ".xml";
    std::ofstream(path, std::ios::binary) << x;
    double ratios = 0;
    for (auto _ : state) {
        // Expat goes first and its time enters only the ratio. With manual timing the benchmark
        // reports just what SetIterationTime gets, so neither the expat runs nor closing the
        // document count.
        const double expat = ExpatSeconds(x);
        const auto start = std::chrono::steady_clock::now();
        cStr p(path.c_str());
        cVPlnDB* doc = ImportXML::Import(new cFileInfo(0, 0, &p), true);
        const double import = SecondsSince(start);
        state.SetIterationTime(import);
        ratios += import / expat;
        if (doc)
            wDBMgr->DBMgr_Close_DB(doc);
        else
            state.SkipWithError("import failed");
    }
    // The ratios are summed and the counter divides by the number of iterations: five ratios
    // adding up to 60 are shown as 12.
    state.counters["x_expat"] = benchmark::Counter(ratios, benchmark::Counter::kAvgIterations);
    std::remove(path.c_str());
}
BENCHMARK(BM_ImportAgainstExpat)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The export of the imported 10,000-task document: the tree build and the file writing apart,
// the whole export, and expat alone reading the written file for the comparison.
cVPlnDB* ExportBenchDocument() {
    // Imports the generated file on the first call and keeps the document for the rest of the
    // process, so the export benchmarks share it and none of them may close or change it. They
    // call this before their loops, which keeps the import out of their times. A failed import
    // stays null, and each of them then reports it.
    static cVPlnDB* doc = [] {
        // The cast gives this return the same type as the last one; the lambda's result type
        // couldn't be deduced from a bare nullptr.
        if (!SetUpImport()) return static_cast<cVPlnDB*>(nullptr);
        const std::string path = "/tmp/vantrel-bench-export-in-" + std::to_string(getpid()) + ".xml";
        std::ofstream(path, std::ios::binary) << GeneratedProjectXML();
        cStr p(path.c_str());
        cVPlnDB* d = ImportXML::Import(new cFileInfo(0, 0, &p), true);
        std::remove(path.c_str());
        return d;
    }();
    return doc;
}

// The same path on each call within a process, so the export benchmarks overwrite each other's
// file. The plain copies add a suffix to stay apart from it.
std::string ExportBenchPath() { return "/tmp/vantrel-bench-export-" + std::to_string(getpid()) + ".xml"; }

void BM_ExportTreeBuild(benchmark::State& state) {
    cVPlnDB* doc = ExportBenchDocument();
    if (!doc) {
        state.SkipWithError("import failed");
        return;
    }
    for (auto _ : state) {
        // A new exporter for each iteration, so nothing it might keep from one build can shorten
        // the next. The tree's document is destroyed inside the timed loop too.
        ProjectXML::Exporter exporter(doc, nullptr);
        XML::CXMLDocument tree(exporter.BuildTree());
        benchmark::DoNotOptimize(tree.GetRootObject());
    }
}
BENCHMARK(BM_ExportTreeBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportFileWriting(benchmark::State& state) {
    cVPlnDB* doc = ExportBenchDocument();
    if (!doc) {
        state.SkipWithError("import failed");
        return;
    }
    ProjectXML::Exporter exporter(doc, nullptr);
    // The tree is built once before the loop; what is timed is turning it into text and putting
    // that text into the file.
    XML::CXMLDocument tree(exporter.BuildTree());
    Long bytes = 0;
    for (auto _ : state) {
        // A new string each time, so the growth of the text buffer is counted in every iteration
        // and not just in the first.
        std::string text;
        ProjectXML::Exporter::WriteText(tree.GetRootObject(), text);
        bytes = Long(text.size());
        if (!ProjectXML::Exporter::WriteFileSafely(ExportBenchPath(), text))
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_ExportFileWriting)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportWhole(benchmark::State& state) {
    cVPlnDB* doc = ExportBenchDocument();
    if (!doc) {
        state.SkipWithError("import failed");
        return;
    }
    // Each iteration covers the whole path that the two benchmarks before this one time in parts,
    // and from the second iteration on the target file already exists.
    for (auto _ : state) {
        cStr p(ExportBenchPath().c_str());
        if (!ProjectXML::Exporter::Export(doc, new cFileInfo(0, 0, &p), true))
            state.SkipWithError("export failed");
    }
    std::remove(ExportBenchPath().c_str());
}
BENCHMARK(BM_ExportWhole)->Unit(benchmark::kMillisecond)->Iterations(3);

// Writes the bytes to a new file at path and flushes it to the disk, as plainly as the system
// allows: the yardstick of the export's file writing.
bool WriteAndSync(const std::string& path, const std::string& bytes) {
    ::unlink(path.c_str());
    // The old file is unlinked first, so the write goes to a new file; O_TRUNC only matters if the
    // unlink didn't succeed.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than it was given, so the loop goes on from what is done: if
        // 4 MB of 10 are taken, the next call offers the other 6. An error or a zero ends the loop
        // with done short of the size, and the function returns false.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += size_t(n);
    }
    // The sync is only tried when all bytes were written, and its failure counts as a failed
    // write.
    const bool ok = done == bytes.size() && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is closed even when ok is false.
    return ::close(fd) == 0 && ok;
}

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writing and syncing as many bytes as the export writes, alone.
void BM_ExportWriteAndSyncAlone(benchmark::State& state) {
    cVPlnDB* doc = ExportBenchDocument();
    if (!doc) {
        state.SkipWithError("import failed");
        return;
    }
    cStr p(ExportBenchPath().c_str());
    // One untimed export supplies the bytes, so the yardstick writes the same content and size as
    // the real export.
    if (!ProjectXML::Exporter::Export(doc, new cFileInfo(0, 0, &p), true))
        state.SkipWithError("export failed");
    const std::string bytes = FileBytes(ExportBenchPath());
    const std::string plain = ExportBenchPath() + ".plain";
    for (auto _ : state)
        if (!WriteAndSync(plain, bytes)) state.SkipWithError("write failed");
    std::remove(plain.c_str());
    std::remove(ExportBenchPath().c_str());
    state.SetBytesProcessed(state.iterations() * Long(bytes.size()));
}
BENCHMARK(BM_ExportWriteAndSyncAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole export and the plain writing and syncing of as many bytes, one after the other in each
// iteration; the time is the export's, x_write the mean of the ratios.
void BM_ExportAgainstWriteAndSync(benchmark::State& state) {
    cVPlnDB* doc = ExportBenchDocument();
    if (!doc) {
        state.SkipWithError("import failed");
        return;
    }
    const std::string plain = ExportBenchPath() + ".plain";
    std::string bytes;
    double ratios = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        cStr p(ExportBenchPath().c_str());
        if (!ProjectXML::Exporter::Export(doc, new cFileInfo(0, 0, &p), true))
            state.SkipWithError("export failed");
        const double exportSeconds = SecondsSince(start);
        state.SetIterationTime(exportSeconds);
        // Read back after the first export only, since the document doesn't change between
        // iterations. The reading lies after the export's time was taken and before the write's
        // clock starts, so it counts for neither.
        if (bytes.empty()) bytes = FileBytes(ExportBenchPath());
        const auto writeStart = std::chrono::steady_clock::now();
        if (!WriteAndSync(plain, bytes)) state.SkipWithError("write failed");
        // Above 1 the export is slower than plain writing: 0.3 s against 0.1 s adds 3 to the sum,
        // which the counter below divides by the iterations.
        ratios += exportSeconds / SecondsSince(writeStart);
    }
    std::remove(plain.c_str());
    std::remove(ExportBenchPath().c_str());
    state.counters["x_write"] = benchmark::Counter(ratios, benchmark::Counter::kAvgIterations);
    // The rate is worked out on the manual time, so it is the export's throughput and not that of
    // the plain write.
    state.SetBytesProcessed(state.iterations() * Long(bytes.size()));
}
BENCHMARK(BM_ExportAgainstWriteAndSync)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_ExportExpatReadsTheWrittenFile(benchmark::State& state) {
    cVPlnDB* doc = ExportBenchDocument();
    if (!doc) {
        state.SkipWithError("import failed");
        return;
    }
    // The bytes the export writes to the file.
    ProjectXML::Exporter exporter(doc, nullptr);
    XML::CXMLDocument tree(exporter.BuildTree());
    std::string x;
    // The text is made in memory by the exporter's own writer, so the parse is timed without any
    // disk access.
    ProjectXML::Exporter::WriteText(tree.GetRootObject(), x);
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreate(nullptr);
        benchmark::DoNotOptimize(XML_Parse(parser, x.data(), int(x.size()), 1));
        XML_ParserFree(parser);
    }
    state.SetBytesProcessed(state.iterations() * Long(x.size()));
    std::remove(ExportBenchPath().c_str());
}
BENCHMARK(BM_ExportExpatReadsTheWrittenFile)->Unit(benchmark::kMillisecond);

}  // namespace
