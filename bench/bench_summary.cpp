// Updating every summary of an outline: rows in outlines of depth 3 (four children per
// summary) and 6 (two children), each leaf row with one bar of one of three styles carrying
// dates, durations, percent complete and 20 custom numeric columns of every summary type,
// with the master summary bar only or also one summary bar per bar style. The summary bars
// are made before timing, so the figure is the steady update of an outline that exists.
// Bar ids are 16-bit: at 65,535 rows the leaf bars and summary bars together outgrow them, and
// the summaries past the last id get none (the "bars" counter tells how many there are).
// BM_UpdateAllSummaries runs on the engine's in-memory test document (the engine's own cost);
// BM_UpdateAllSummariesDocument on a schedule document with the built-in schema and a minimal
// schedule view model standing in for the view's rows (the cost with the document's fields).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "database/report/cRpt.h"
#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/schema/DocumentSchemaBuilder.h"
#include "document/support/ScheduleGenerator.h"
#include "engine/summary/SummaryBarEngine.h"
#include "engine/support/FakeEngineDocument.h"

namespace {

// Day 14007 is a Monday.
constexpr Long kMonday = 14007;
constexpr UInt kFirstColumn = 70;

rMoment At(Long day, int hour) { return rMoment(day, Int(hour * 60)); }
constexpr Int kColumns = 20;

struct Outline {
    std::unique_ptr<FakeEngineDocument> doc = std::make_unique<FakeEngineDocument>();
    Long rows = 0;
    UInt bars = 0;
    Long limit = 0;
    Int depth = 0;
    Int children = 0;
    bool perStyle = false;

    void emit(Int level) {
        if (rows >= limit) return;
        const UInt activity = UInt(++rows);
        FakeActivity& a = doc->activityOnRow(activity, rows, level);
        if (perStyle) a.options.perStyle = 2;
        if (level == depth) {
            FakeBar& b = doc->barOf(activity, ++bars);
            b.styleId = UInt(1 + rows % 3);
            const Long day = kMonday + rows % 20;
            b.revisedStart = b.scheduledStart = b.earlyStart = b.lateStart = At(day, 8);
            b.revisedFinish = b.scheduledFinish = b.earlyFinish = b.lateFinish = At(day + 1, 17);
            b.revisedDuration = b.scheduledDuration = 2;
            b.percentComplete = Double(rows % 101);
            if (rows % 2) b.actualStart = b.revisedStart;
            for (Int c = 0; c < kColumns; ++c)
                b.numbers[UInt(kFirstColumn + c)] = Double((rows * 7 + c) % 97);
            return;
        }
        for (Int k = 0; k < children; ++k) emit(Int(level + 1));
    }
};

std::unique_ptr<FakeEngineDocument> Build(Long rows, Int depth, bool perStyle) {
    Outline o;
    o.limit = rows;
    o.depth = depth;
    o.children = depth == 3 ? 4 : 2;
    o.perStyle = perStyle;
    while (o.rows < rows) o.emit(1);
    for (Int c = 0; c < kColumns; ++c) {
        o.doc->columns.push_back(UInt(kFirstColumn + c));
        o.doc->summaryTypes[UInt(kFirstColumn + c)] = Int(1 + c % 8);
    }
    return std::move(o.doc);
}

void BM_UpdateAllSummaries(benchmark::State& state) {
    auto doc = Build(Long(state.range(0)), Int(state.range(1)), state.range(2) != 0);
    SummaryBarEngine engine(doc.get());
    engine.update(true);
    for (auto _ : state) {
        engine.update(true);
        benchmark::DoNotOptimize(doc->bars.size());
    }
    state.counters["bars"] = Double(doc->bars.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

BENCHMARK(BM_UpdateAllSummaries)
    ->ArgNames({"rows", "depth", "perStyle"})
    ->ArgsProduct({{1000, 10000, 65535}, {3, 6}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// ---- On the schedule document ----

// The schedule view's rows and columns, all the summary update asks of a view model.
class RowsViewModel : public cRpt, public IDocumentViewModel {
public:
    static constexpr Int kScheduleTag = 301;
    Int ObjectType() const override { return kScheduleTag; }
    cObj* NewSameClassObject() const override { return new RowsViewModel; }
    void updateReport(cLRBf*) override {}
    void initializeReportAfterConstruction() override {}

    Long getLastRowID() const override { return Long(rows.size()); }
    UInt getActivityID(Long row) const override {
        return row >= 1 && row <= Long(rows.size()) ? rows[size_t(row - 1)] : 0;
    }
    Long lineCount() const override { return Long(rows.size()); }
    UInt lineRecord(Long line) const override { return getActivityID(line); }
    // From an index, as the program's schedule view model answers: a scan of every line would
    // make the update quadratic here and nowhere else.
    Long lineOfRecord(UInt record) const override {
        if (lineOf.empty() || lineOfRows != rows.size()) {
            lineOf.assign(size_t(65536), 0);
            for (size_t i = rows.size(); i-- > 0;) lineOf[rows[i]] = Long(i + 1);
            lineOfRows = rows.size();
        }
        const Long line = lineOf[record];
        return line >= 1 && line <= Long(rows.size()) && rows[size_t(line - 1)] == record ? line : 0;
    }
    UInt masterFile() const override { return kActivitiesFile; }
    void getColumnFields(std::vector<std::pair<UInt, UInt>>& fields) const override {
        fields.clear();
        for (UInt f : columns) fields.emplace_back(UInt(kBarsFile), f);
    }

    // Row n - 1 holds the activity of row n.
    std::vector<UInt> rows;
    std::vector<UInt> columns;

private:
    mutable std::vector<Long> lineOf;
    mutable size_t lineOfRows = 0;
};

// The custom number fields of bars.
constexpr UInt kFirstDocumentColumn = 250;

void SetUpDocumentsOnce() {
    static const bool ready = [] {
        if (ScheduleGenerator_SetUpProcess(std::string(VANTREL_SOURCE_DIR) + "/resources")) return true;
        std::fprintf(stderr, "bench_summary: the resources folder could not be read\n");
        std::exit(1);
    }();
    (void)ready;
}

// The outline of Build on a document: the same levels, leaf bars and values, the master summary
// bar only. Records are written from the highest id down so that each field's column grows once.
ZOV::RetainPointer<cVPlnDB> BuildDocument(Long rows, Int depth) {
    SetUpDocumentsOnce();
    auto doc = ZOV::RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
    cDB::initializeNewDB(*doc, nullptr, nullptr);
    if (DocumentSchema_Build(doc.get()) != 0) return {};
    doc->VPlnDB_Set_Key_Files_Flds_Rpts();
    auto* vm = new RowsViewModel;
    const cStr name("Schedule");
    cRpt::initializeNewReport(vm, &name, doc.get(), kActivitiesFile);
    if (doc->DB_Add_Rpt(vm, 1) != 1) return {};
    doc->VPlnDB_Set_Key_Files_Flds_Rpts();

    // The levels of the rows, as Build makes them.
    std::vector<Int> levels;
    const Int children = depth == 3 ? 4 : 2;
    auto emit = [&](auto& self, Int level) -> void {
        if (Long(levels.size()) >= rows) return;
        levels.push_back(level);
        if (level == depth) return;
        for (Int k = 0; k < children; ++k) self(self, Int(level + 1));
    };
    while (Long(levels.size()) < rows) emit(emit, 1);

    cFileObj* activities = doc->DB_File(kActivitiesFile);
    cFileObj* bars = doc->DB_File(kBarsFile);
    std::vector<UInt> barOfRow(size_t(rows) + 1, 0);
    UInt leafBars = 0;
    for (Long r = 1; r <= rows; ++r) {
        vm->rows.push_back(activities->File_New_RecID());
        if (levels[size_t(r - 1)] == depth) {
            barOfRow[size_t(r)] = bars->File_New_RecID();
            ++leafBars;
        }
    }
    for (Long r = rows; r >= 1; --r) {
        const UInt activity = vm->rows[size_t(r - 1)];
        if (cRecData* data = doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1)) {
            if (auto* act = dynamic_cast<cActData*>(data)) act->ActData_Set_Level(levels[size_t(r - 1)]);
            cObj* obj = data;
            if (doc->DB_Put_Value(kActivitiesFile, 1, activity, ObjRef_Value(&obj)) != 0) DISP_Obj(obj);
        }
        const UInt bar = barOfRow[size_t(r)];
        if (bar == 0) continue;
        doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
        doc->setBarStyleID(bar, UInt(1 + r % 3));
        const Long day = kMonday + r % 20;
        const rMoment start = At(day, 8), finish = At(day + 1, 17);
        doc->setRevisedStartMoment(bar, start);
        doc->setRevisedFinishMoment(bar, finish);
        doc->setScheduledStartMoment(bar, start);
        doc->setScheduledFinishMoment(bar, finish);
        doc->setEarlyStartMoment(bar, start);
        doc->setEarlyFinishMoment(bar, finish);
        doc->setLateStartMoment(bar, start);
        doc->setLateFinishMoment(bar, finish);
        doc->setRevisedDuration(bar, 2);
        doc->setScheduledDuration(bar, 2);
        doc->setPercentComplete(bar, Double(r % 101));
        if (r % 2) doc->setActualStartMoment(bar, start);
        for (Int c = 0; c < kColumns; ++c)
            doc->setBarNumber(bar, UInt(kFirstDocumentColumn + c), Double((r * 7 + c) % 97));
    }
    for (Int c = 0; c < kColumns; ++c) {
        vm->columns.push_back(UInt(kFirstDocumentColumn + c));
        doc->VPlnDB_Add_SumBar_Fld(UInt(kFirstDocumentColumn + c), Int(1 + c % 8));
    }
    (void)leafBars;
    return doc;
}

void BM_UpdateAllSummariesDocument(benchmark::State& state) {
    auto doc = BuildDocument(Long(state.range(0)), Int(state.range(1)));
    if (!doc) {
        state.SkipWithError("the document could not be built");
        return;
    }
    SummaryBarEngine engine(doc.get());
    // The first update makes every summary bar; its time is reported apart, once.
    const auto first = std::chrono::steady_clock::now();
    engine.update(true);
    const std::chrono::duration<double, std::milli> firstUpdate = std::chrono::steady_clock::now() - first;
    for (auto _ : state) {
        engine.update(true);
        benchmark::DoNotOptimize(doc->getHighestBarId());
    }
    state.counters["firstUpdate_ms"] = firstUpdate.count();
    state.counters["bars"] = Double(doc->DB_File(kBarsFile)->File_NumRecords());
    Int typed = 0;
    for (Int c = 0; c < kColumns; ++c) typed += doc->getFieldSummaryType(UInt(kFirstDocumentColumn + c)) > 1;
    state.counters["typedColumns"] = Double(typed);
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

BENCHMARK(BM_UpdateAllSummariesDocument)
    ->ArgNames({"rows", "depth"})
    ->ArgsProduct({{10000, 65535}, {3}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
