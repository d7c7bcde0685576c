// The report's timeline mapping and the paint-independent work of a frame.
// BM_MomentToX / BM_XToMoment: a million random moments (or x coordinates) over a timeline of
// each unit 1 to 6, with and without working-time-only columns (only hours and days have them);
// the figure is the time of one mapping (items per second). Goal: under 150 ns a mapping.
// BM_VisibleRows: the 50 rows at the end of a 65,535-line report of mixed line heights: the line
// at the scroll position, then per row its record, height, top and the cell attributes of five
// columns. Goal: under 0.5 ms a frame.
// BM_ReportWrite / BM_ReportRead: a report of 65,535 lines (a separate master table of as many)
// and 600 columns written to a memory stream, and read back into a new report. Goal: under 30 ms
// each.
// BM_FilterPercentBelow100 / BM_FilterEightLines / BM_FilterDatesHidingBars: an activity filter
// over 65,535 activities of one bar each, as the view model's search runs it (PreSearch, the
// record test of every activity, PostSearch): one line "percent complete below 100"; eight lines
// on bar and activity fields with two parenthesised groups; a date range test with hide failing
// bars (half the bars fail). Goal: under 100 ms each.
// BM_SortByName: 65,535 activities of one bar each on a five-level outline, sorted by name,
// plainly and keeping the outline (range 1), the write-back of the new order included. Goal:
// under 300 ms each.
// BM_CellEntryTail: a generated network of 10,000 or 65,535 bars (bar n on activity n, a
// five-level outline) in a schedule view model: one bar's revised duration entered through a row
// buffer, then the cell-entry tail S B G P C C. Goal: under 50 ms at 10,000 bars, 350 ms at
// 65,535 (the schedule pass alone takes about 20 and 140 ms). The counters split the pass: the
// task table, the dates (forward, backward, as late as possible), floats and link durations, and
// the entering of the results.
// BM_InsertRowAtTop: a new activity inserted at line 1 of the 65,535-row view with renumbering
// (line numbers, row ids, link columns, parent texts and WBS codes). Goal: under 100 ms.
// BM_FirstSummaryBarUpdate: the first summary-bar update of 16,384-, 32,768- and 65,535-row
// documents on a five-level outline where only leaf activities have bars, which creates the
// summary bar of every summary activity (the counters say how many, and the time per bar). Goal:
// linear growth, under 150 ms at 65,535. With emptyPercent, every percent complete is left empty,
// as documents of older versions have it. Goal: no more than 7 times the 10,000-row figure.
// BM_WholeRecalculation: the pass, the summary-bar update of every row and the critical path of
// a scheduled 10,000- or 65,535-row outline of the generated network (bars on leaves), each run
// beside the plain flat-array pass with roll-ups and critical chains over the same network
// (bench/FlatPass.h), the two taken in turn; "ratio" is the one over the other. Goal: within 3.
// BM_ScheduleSearch / BM_ScheduleRestore: the schedule view model's whole search of the
// 65,535-row outline (a bar on every row) by a name filter with parents and children (match,
// hide, renumber, summaries, outline repair), and the restore of the full view. Goal: under
// 500 ms each. BM_CollapseExpandAll: collapse all and expand all of that outline. Goal: under
// 300 ms each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "SchedBenchDocument.h"
#include "core/date/cDateTime.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "database/report/cRpt.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/schema/DocumentSchemaBuilder.h"
#include "document/support/ScheduleGenerator.h"
#include "engine/links/rLink.h"
#include "engine/schedule/ScheduleEngine.h"
#include "engine/summary/SummaryBarEngine.h"
#include "viewmodel/RegisterViewModelObjTypes.h"
#include "viewmodel/filter/cFltrLinesTbl.h"
#include "viewmodel/filter/cSchedFilter.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/sort/cSchedSort.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePerSumSum.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/IRecalcEngines.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

#include "FlatPass.h"

namespace {

class BenchSRpt : public cSRpt {
public:
    void updateReport(cLRBf*) override {}
    void initializeReportAfterConstruction() override {}
    Int SRpt_HthDfltLine() override { return 18; }
    Int SRpt_LineHth(Long line) override {
        return line >= 1 && line <= Long(mHeights.size()) ? mHeights[size_t(line - 1)] : Int(18);
    }

    void Lay(Int unit, bool workOnly) {
        for (Int u = 0; u < kNumUnits; ++u) mSchedColWth[u] = 24;
        mSchedUnits = unit;
        SRpt_Set_WrkTimeOnly(unit, workOnly);
        mStartMom = rMoment(cDateTime::DateTime_DayNum_From_Date(6, 3, 2024), 0);
        mFinishMom.clear();
        mNumSchedCols = 200;
        SRpt_VDate();
    }

    // Lines 1 … n with record ids 1 … n, a master table of the same lines in reverse, and
    // columns 1 … columns of the activities.
    void Fill(Long n, UInt columns) {
        mRecDisTbl->Set_NumLines(n);
        auto* master = new cDynVLT(2);
        master->Set_NumLines(n);
        for (Long i = 1; i <= n; ++i) {
            const UInt id = UInt(i), back = UInt(n + 1 - i);
            mRecDisTbl->Put_LDataPtr(i, &id);
            master->Put_LDataPtr(i, &back);
        }
        mMstrRecDisTbl = master;
        mMstrTotHthLines = n * 18;
        for (UInt f = 1; f <= columns; ++f) SRpt_Add_Dflt_Col(4, f, MaxI);
        SRpt_Build_Scales();
        SRpt_VDate_TotHthLines(false);
    }

    std::vector<Int> mHeights;
};

// Moments within ten years of the low moment; for units of a day or shorter, within a year,
// so that the x coordinates stay on the 16-bit timeline.
std::vector<rMoment> RandomMoments(const BenchSRpt& r, Int unit) {
    std::mt19937 rng(unit * 7919);
    const Long span = unit == 1 ? 40 : unit == 2 ? 1200 : 36500;
    std::uniform_int_distribution<Long> day(-span / 2, span / 2);
    std::uniform_int_distribution<Int> minute(0, 1439);
    std::vector<rMoment> out(1000000);
    for (auto& m : out) m = rMoment(r.SRpt_LowMom().day + day(rng), minute(rng));
    return out;
}

void BM_MomentToX(benchmark::State& state) {
    BenchSRpt r;
    const Int unit = Int(state.range(0));
    r.Lay(unit, state.range(1) != 0);
    const std::vector<rMoment> moments = RandomMoments(r, unit);
    for (auto _ : state) {
        long sum = 0;
        for (const rMoment& m : moments) sum += r.SRpt_xCoord_From_Moment(1, m);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(moments.size()));
}

void BM_XToMoment(benchmark::State& state) {
    BenchSRpt r;
    const Int unit = Int(state.range(0));
    r.Lay(unit, state.range(1) != 0);
    std::mt19937 rng(unit);
    std::uniform_int_distribution<Long> dist(-32000, 32000);
    std::vector<Long> xs(1000000);
    for (auto& x : xs) x = dist(rng);
    for (auto _ : state) {
        long sum = 0;
        for (Long x : xs) sum += r.SRpt_Moment_From_xCoord(1, x).day;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(xs.size()));
}

void MappingArgs(benchmark::internal::Benchmark* b) {
    for (int unit = 1; unit <= 6; ++unit)
        for (int work = 0; work <= 1; ++work) b->Args({unit, work});
    b->ArgNames({"unit", "workOnly"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_MomentToX)->Apply(MappingArgs);
BENCHMARK(BM_XToMoment)->Apply(MappingArgs);

void BM_VisibleRows(benchmark::State& state) {
    BenchSRpt r;
    constexpr Long kLines = 65535;
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> height(14, 60);
    r.mHeights.resize(kLines);
    for (auto& h : r.mHeights) h = Int(height(rng));
    cDynVLT* table = r.SRpt_RecDisTbl();
    table->Set_NumLines(kLines);
    for (Long i = 1; i <= kLines; ++i) {
        const UInt id = UInt(i);
        table->Put_LDataPtr(i, &id);
    }
    for (UInt f = 1; f <= 5; ++f) r.SRpt_Add_Dflt_Col(4, f, MaxI);
    r.SRpt_VDate_TotHthLines(false);
    const Long scroll = r.SRpt_TotHthLines() - 50 * 37;
    for (auto _ : state) {
        long sum = 0;
        const Long first = r.SRpt_DisLNum_From_yCoord(scroll);
        const Long firstY = r.SRpt_DisLNum_Top(first) - scroll;
        for (Long line = first; line < first + 50 && line <= kLines; ++line) {
            const UInt rec = r.SRpt_RecDisTbl_RecID(line);
            sum += rec + r.SRpt_LineHth(line) + r.SRpt_DisLNum_Top(line);
            for (Long c = 1; c <= 5; ++c) sum += r.SRpt_Column_TInfo(c, rec, line).size;
        }
        benchmark::DoNotOptimize(sum + firstY);
    }
    state.counters["rows"] = 50;
}
BENCHMARK(BM_VisibleRows)->Unit(benchmark::kMicrosecond);

// The same after every frame's line edit: one height changes, the running heights are rebuilt.
void BM_VisibleRowsAfterAnEdit(benchmark::State& state) {
    BenchSRpt r;
    constexpr Long kLines = 65535;
    r.mHeights.assign(kLines, 20);
    r.SRpt_RecDisTbl()->Set_NumLines(kLines);
    r.SRpt_VDate_TotHthLines(false);
    Long n = 0;
    for (auto _ : state) {
        ++n;
        r.mHeights[size_t(n % kLines)] = Int(20 + n % 7);
        r.SRpt_Inval_LineTops();
        benchmark::DoNotOptimize(r.SRpt_DisLNum_From_yCoord(r.SRpt_TotHthLines() - 1000));
    }
}
BENCHMARK(BM_VisibleRowsAfterAnEdit)->Unit(benchmark::kMicrosecond);

cExpRWBf* NewStream() {
    auto* s = new cExpRWBf;
    INIT_NEW_RWBf(s, 512, true, MachineType_Native);
    return s;
}

void BM_ReportWrite(benchmark::State& state) {
    RegisterViewModelObjTypes();
    BenchSRpt r;
    r.Fill(65535, 600);
    Long bytes = 0;
    for (auto _ : state) {
        cExpRWBf* s = NewStream();
        if (r.Obj_ApndTo_RWBf(s) != 0) state.SkipWithError("write failed");
        bytes = s->RWBf_Length();
        s->release();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ReportWrite)->Unit(benchmark::kMillisecond);

void BM_ReportRead(benchmark::State& state) {
    RegisterViewModelObjTypes();
    BenchSRpt r;
    r.Fill(65535, 600);
    cExpRWBf* written = NewStream();
    if (r.Obj_ApndTo_RWBf(written) != 0) state.SkipWithError("write failed");
    const Long n = written->RWBf_Length();
    for (auto _ : state) {
        state.PauseTiming();
        auto* s = new cExpRWBf;
        INIT_NEW_RWBf(s, 512, false, MachineType_Native);
        s->RWBf_Set_DataHdl(DATA_TO_HDL(written->RWBf_Data(), 0, n), n);
        auto* back = new BenchSRpt;
        state.ResumeTiming();
        cObj* read = s->RWBf_Get_Obj(back);
        if (!read || static_cast<BenchSRpt*>(read)->SRpt_MstrRecDisTbl_NumLines() != 65535)
            state.SkipWithError("read failed");
        state.PauseTiming();
        DISP_Obj(read);
        s->release();
        state.ResumeTiming();
    }
    written->release();
    state.counters["bytes"] = double(n);
}
BENCHMARK(BM_ReportRead)->Unit(benchmark::kMillisecond);

// ---- Filters --------------------------------------------------------------------------------

class BenchVPlnSRpt : public cVPlnSRpt {
public:
    void updateReport(cLRBf*) override {}
    cObj* NewSameClassObject() const override { return new BenchVPlnSRpt; }
};

constexpr Long kFilterActivities = 65535;

// The generated document (bar n on activity n, named "Task n"), every bar with revised and
// scheduled dates over 200 days, a percent complete of n mod 101 and a priority; and a view
// model over its activities. Made once for the process.
struct FilterDocument {
    ZOV::RetainPointer<cVPlnDB> doc;
    BenchVPlnSRpt* report = nullptr;

    FilterDocument() {
        if (!ScheduleGenerator_SetUpProcess(std::string(VANTREL_SOURCE_DIR) + "/resources")) return;
        RegisterViewModelObjTypes();
        ScheduleGeneratorOptions options;
        options.shape = ScheduleShape::kChainsOfTen;
        options.bars = kFilterActivities;
        doc = ScheduleGenerator(options).build();
        for (Long i = kFilterActivities; i >= 1; --i) {
            const UInt bar = UInt(i);
            const rMoment start(ScheduleGenerator::kProjectStartDay + i % 200, 480);
            const rMoment finish(start.day + 2, 1020);
            doc->setRevisedStartMoment(bar, start);
            doc->setRevisedFinishMoment(bar, finish);
            doc->setScheduledStartMoment(bar, start);
            doc->setScheduledFinishMoment(bar, finish);
            doc->setPercentComplete(bar, Double(i % 101));
            doc->DB_Set_Double(kBarsFile, 18, bar, Double(i % 7));
        }
        report = new BenchVPlnSRpt;
        const cStr name("Schedule");
        cRpt::initializeNewReport(report, &name, doc.get(), kActivitiesFile);
    }
};

FilterDocument& Filters() {
    static FilterDocument d;
    return d;
}

void RunSearch(benchmark::State& state, cSchedFilter& filter, Long expected) {
    Long met = 0;
    for (auto _ : state) {
        met = 0;
        filter.VPlnFilter_PreSearch_Records();
        for (Long a = 1; a <= kFilterActivities; ++a) met += filter.VPlnFilter_Record_Meets(UInt(a)) ? 1 : 0;
        filter.VPlnFilter_PostSearch_Records(nullptr);
    }
    if (expected >= 0 && met != expected) state.SkipWithError("unexpected number of activities met");
    state.counters["met"] = double(met);
    state.SetItemsProcessed(int64_t(state.iterations()) * kFilterActivities);
}

void BM_FilterPercentBelow100(benchmark::State& state) {
    FilterDocument& d = Filters();
    if (!d.report) return state.SkipWithError("the document could not be built");
    cSchedFilter filter(d.report);
    filter.mCriteriaMode = 2;
    filter.VPlnFilter_Set_FileID_FldID(1, kBarsFile, 16);
    filter.VPlnFilter_Set_Comparer(1, kFltr_Less);
    filter.VPlnFilter_Enter_Key_Value(1, cStr("100"));
    // Percent n mod 101 is 100 for 648 of the activities.
    RunSearch(state, filter, kFilterActivities - kFilterActivities / 101);
}
BENCHMARK(BM_FilterPercentBelow100)->Unit(benchmark::kMillisecond);

void BM_FilterEightLines(benchmark::State& state) {
    FilterDocument& d = Filters();
    if (!d.report) return state.SkipWithError("the document could not be built");
    cSchedFilter filter(d.report);
    filter.mCriteriaMode = 2;
    struct Line {
        UInt file, field;
        Int comparer, linker;
        const char* key;
        bool open, close;
    } lines[] = {
        {kBarsFile, 16, kFltr_Less, kFltr_And, "100", false, false},
        {kBarsFile, 18, kFltr_GreaterOrEqual, kFltr_Or, "3", true, false},
        {kBarsFile, 16, kFltr_Greater, kFltr_And, "90", false, true},
        {kBarsFile, 6, kFltr_GreaterOrEqual, kFltr_And, "1/20/2025", false, false},
        {kActivitiesFile, 2, kFltr_BeginsWith, kFltr_And, "task", true, false},
        {kActivitiesFile, 2, kFltr_Contains, kFltr_Or, "5", false, false},
        {kBarsFile, 18, kFltr_Equals, kFltr_And, "2", false, true},
        {kBarsFile, 8, kFltr_LessOrEqual, kFltr_And, "12/31/2025", false, false},
    };
    Long n = 0;
    for (const Line& l : lines) {
        ++n;
        filter.VPlnFilter_Set_FileID_FldID(n, l.file, l.field);
        filter.VPlnFilter_Set_Comparer(n, l.comparer);
        filter.VPlnFilter_Set_Linker(n, l.linker);
        filter.VPlnFilter_Enter_Key_Value(n, cStr(l.key));
        filter.VPlnFilter_Set_OpenParen(n, l.open);
        filter.VPlnFilter_Set_CloseParen(n, l.close);
    }
    RunSearch(state, filter, -1);
}
BENCHMARK(BM_FilterEightLines)->Unit(benchmark::kMillisecond);

void BM_FilterDatesHidingBars(benchmark::State& state) {
    FilterDocument& d = Filters();
    if (!d.report) return state.SkipWithError("the document could not be built");
    cSchedFilter filter(d.report);
    filter.mCriteriaMode = 1;
    filter.mRangeTests = 1 | 2;
    filter.mNamedRange = NilI;
    filter.mHideFailingBars = true;
    // The first 100 of the 200 start days.
    filter.mStartBound.moment = rMoment(ScheduleGenerator::kProjectStartDay, 0);
    filter.mFinishBound.moment = rMoment(ScheduleGenerator::kProjectStartDay + 99, 1440);
    RunSearch(state, filter, -1);
}
BENCHMARK(BM_FilterDatesHidingBars)->Unit(benchmark::kMillisecond);
class BenchSortSRpt : public cVPlnSRpt {
public:
    void updateReport(cLRBf*) override {}
    Int SRpt_HthDfltLine() override { return 18; }
    Int SRpt_LineHth(Long) override { return 18; }
    void Show(const std::vector<UInt>& records) {
        mRecDisTbl->Set_NumLines(Long(records.size()));
        SRpt_Replace_RecDisTbl_Records(records.data(), Long(records.size()));
    }
};

void BM_SortByName(benchmark::State& state) {
    static const bool ready = ScheduleGenerator_SetUpProcess(std::string(VANTREL_SOURCE_DIR) + "/resources");
    if (!ready) {
        state.SkipWithError("the resources folder could not be read");
        return;
    }
    constexpr Long kLines = 65535;
    auto doc = ZOV::RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
    cDB::initializeNewDB(*doc, nullptr, nullptr);
    if (DocumentSchema_Build(doc.get()) != 0) {
        state.SkipWithError("the document could not be built");
        return;
    }
    doc->VPlnDB_Set_Key_Files_Flds_Rpts();
    auto* report = new BenchSortSRpt;
    const cStr name("Schedule");
    cRpt::initializeNewReport(report, &name, doc.get(), kActivitiesFile);

    std::mt19937 rng(11);
    std::uniform_int_distribution<int> letter(0, 25);
    std::vector<UInt> activities(static_cast<size_t>(kLines));
    for (auto& a : activities) a = doc->DB_File(kActivitiesFile)->File_New_RecID();
    Int level = 1;
    for (Long k = kLines - 1; k >= 0; --k) {
        const UInt act = activities[size_t(k)];
        std::string text = "Task ";
        for (int c = 0; c < 8; ++c) text += char((c % 3 ? 'a' : 'A') + letter(rng));
        const cStr value(text.c_str());
        doc->DB_Put_ValueStr(kActivitiesFile, 2, act, nullptr, &value);
        const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
        doc->DB_Set_Int(kBarsFile, 27, bar, Int(act));
    }
    // Each row one level below the one above at most, five levels deep.
    for (Long k = 0; k < kLines; ++k) {
        level = k == 0 ? 1 : Int(1 + rng() % std::min<unsigned>(unsigned(level) + 1, 5u));
        auto* data = static_cast<cActData*>(doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1));
        if (!data) continue;
        data->ActData_Set_Level(level);
        cObj* obj = data;
        if (doc->DB_Put_Value(kActivitiesFile, 1, activities[size_t(k)], ObjRef_Value(&obj)) != 0)
            DISP_Obj(obj);
    }
    report->Show(activities);

    cSchedSort sort(report);
    sort.VPlnSort_Add_Dflt_SortTL(0, kActivitiesFile, 2, 1);
    sort.VPlnSort_Set_KeepOutline(state.range(0) != 0);
    sort.VPlnSort_Set_OutlineLevel(1);
    for (auto _ : state) {
        state.PauseTiming();
        report->Show(activities);
        state.ResumeTiming();
        sort.VPlnSort_Sort();
    }
    if (report->SRpt_RecDisTbl_NumLines() != kLines) state.SkipWithError("lines were lost");
    DISP_Obj(report);
}
BENCHMARK(BM_SortByName)->Arg(0)->Arg(1)->ArgName("keepOutline")->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// ---- The schedule view model on generated documents ----

bool SchedBenchReady(benchmark::State& state) {
    static const bool ready = ScheduleGenerator_SetUpProcess(std::string(VANTREL_SOURCE_DIR) + "/resources");
    if (!ready) state.SkipWithError("the resources folder could not be read");
    return ready;
}

void BM_CellEntryTail(benchmark::State& state) {
    if (!SchedBenchReady(state)) return;
    SchedDocument d(state.range(0));
    d.vm->calculateSchedule();
    d.vm->calculateSummaryBars(true);
    UInt bar = 1;
    Double minutes = 480.0;
    // The pass's steps, summed over the iterations (counters in milliseconds an iteration).
    double table = 0, dates = 0, results = 0, enter = 0, pass = 0;
    for (auto _ : state) {
        cSchedLRBf row(d.doc.get(), kBarsFile);
        row.load(bar);
        row.setRevisedDuration(minutes);
        row.enter();
        d.vm->addSummaryBarUpdate(bar);
        d.vm->calculateSchedule();
        if (const ScheduleEngine* engine = d.doc->getScheduleEngine()) {
            const ScheduleStepTimes& t = engine->getLastStepTimes();
            table += double(t.taskTable);
            dates += double(t.forward + t.projectFinish + t.backward + t.alap);
            enter += double(t.enter);
            pass += double(t.total);
            results +=
                double(t.total - t.taskTable - t.forward - t.projectFinish - t.backward - t.alap - t.enter);
        }
        d.vm->calculateSummaryBars(false);
        d.vm->calculateGraphSummaries();
        d.vm->calculateCriticalPath();
        d.vm->calculateColumnSummaries();
        d.vm->calculateColumnSummaries();
        bar = bar % 97 + 1;
        minutes = minutes == 480.0 ? 960.0 : 480.0;
    }
    const double n = 1e6 * double(std::max<int64_t>(1, int64_t(state.iterations())));
    state.counters["pass_ms"] = pass / n;
    state.counters["table_ms"] = table / n;
    state.counters["dates_ms"] = dates / n;
    state.counters["floats_ms"] = results / n;
    state.counters["enter_ms"] = enter / n;
}
BENCHMARK(BM_CellEntryTail)->Arg(10000)->Arg(65535)->ArgName("bars")->Unit(benchmark::kMillisecond);

void BM_InsertRowAtTop(benchmark::State& state) {
    if (!SchedBenchReady(state)) return;
    // At most one row fewer than a file holds, for the row that is inserted.
    SchedDocument d(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const UInt act = d.doc->DB_File(kActivitiesFile)->File_New_RecID();
        state.ResumeTiming();
        d.vm->SRpt_Insert_Record(act, 1, true, false, true);
        state.PauseTiming();
        d.vm->SRpt_Delete_Record(act, 1, true, false, true);
        d.doc->DB_Clear_Record(kActivitiesFile, act);
        d.doc->DB_File(kActivitiesFile)->File_Free_Record(act);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertRowAtTop)->Arg(10000)->Arg(65534)->ArgName("rows")->Unit(benchmark::kMillisecond);

void BM_FirstSummaryBarUpdate(benchmark::State& state) {
    if (!SchedBenchReady(state)) return;
    double made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto d = std::make_unique<SchedDocument>(state.range(0), true, state.range(1) != 0);
        // As everywhere in the program, the schedule pass first: bars without dates roll up into
        // no summary bar.
        d->vm->calculateSchedule();
        cFileObj* bars = d->doc->DB_File(kBarsFile);
        const double before = bars->File_NumRecords();
        state.ResumeTiming();
        d->vm->calculateSummaryBars(true);
        state.PauseTiming();
        made = bars->File_NumRecords() - before;
        d.reset();
        state.ResumeTiming();
    }
    state.counters["summaryBars"] = made;
    // Time per summary bar made, from the iterations' CPU time.
    state.counters["perSummaryBar"] = benchmark::Counter(
        made * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FirstSummaryBarUpdate)
    ->ArgsProduct({{10000, 16384, 32768, 65535}, {0, 1}})
    ->ArgNames({"rows", "emptyPercent"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_WholeRecalculation(benchmark::State& state) {
    if (!SchedBenchReady(state)) return;
    SchedDocument d(state.range(0), true);
    d.vm->calculateSchedule();
    d.vm->calculateSummaryBars(true);
    d.vm->calculateCriticalPath();
    const FlatNetwork net = FlatNetwork_FromDocument(*d.doc, *d.vm, d.bars);
    FlatResult flat;
    FlatPass(net, flat);
    using Clock = std::chrono::steady_clock;
    double flatTime = 0, passTime = 0, summaryTime = 0, pathTime = 0;
    // What the pass wrote and reported (the document is already scheduled: its values stay).
    double writes = 0, reported = 0;
    bool flatFirst = true;
    for (auto _ : state) {
        auto runFlat = [&] {
            const auto t0 = Clock::now();
            FlatPass(net, flat);
            flatTime += std::chrono::duration<double>(Clock::now() - t0).count();
            benchmark::DoNotOptimize(flat.rowStart.data());
        };
        if (flatFirst) runFlat();
        const auto t0 = Clock::now();
        d.vm->calculateSchedule();
        const auto t1 = Clock::now();
        if (const ScheduleEngine* engine = d.doc->getScheduleEngine()) {
            writes += double(engine->getLastStepTimes().writes);
            reported += double(engine->getLastStepTimes().reported);
        }
        d.vm->calculateSummaryBars(true);
        const auto t2 = Clock::now();
        d.vm->calculateCriticalPath();
        const auto t3 = Clock::now();
        if (!flatFirst) runFlat();
        flatFirst = !flatFirst;
        passTime += std::chrono::duration<double>(t1 - t0).count();
        summaryTime += std::chrono::duration<double>(t2 - t1).count();
        pathTime += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(std::chrono::duration<double>(t3 - t0).count());
    }
    const double n = double(state.iterations());
    const double whole = passTime + summaryTime + pathTime;
    state.counters["pass_ms"] = 1e3 * passTime / n;
    state.counters["summary_ms"] = 1e3 * summaryTime / n;
    state.counters["critpath_ms"] = 1e3 * pathTime / n;
    state.counters["flat_ms"] = 1e3 * flatTime / n;
    state.counters["ratio"] = flatTime > 0 ? whole / flatTime : 0;
    state.counters["chains"] = double(flat.chainFirst.size());
    state.counters["writes"] = writes / n;
    state.counters["reported"] = reported / n;
}
BENCHMARK(BM_WholeRecalculation)
    ->Arg(10000)
    ->Arg(65535)
    ->ArgName("rows")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3);

}  // namespace

namespace {

// ---- Links, baselines and time-period summaries through the schedule view model ----
// BM_TimePerSumEightRows: the eight summary rows of a new document's kinds (running and plain
// sums of fixed, total and resource cost), each over 365 daily periods, regenerated on the
// 65,535-row document after a schedule pass. Goal: under 1 s.
// BM_SaveBaseline: saveBaseline(1) on the 65,535-row document; with the document's engines (the
// summary-bar update of every row included) and with the recalculations left out (range 0), the
// part that copies the values. Goal: under 200 ms.
// BM_AddLinksOneByOne: the links of a random acyclic network of 10,000 bars (about 15,000)
// added one by one through addLink, each with its cycle check, into empty link tables. Goal:
// under 1 s.

// The engines that the baseline leaves out when asked: nothing runs.
class NoEngines : public IRecalcEngines {
public:
    void calculateSchedule(cVPlnSRpt&) override {}
    void calculateSummaryBars(cVPlnSRpt&, bool) override {}
    void addSummaryBarUpdate(cVPlnSRpt&, UInt) override {}
    void addSummaryRowUpdate(cVPlnSRpt&, UInt) override {}
    void calculateCriticalPath(cVPlnSRpt&) override {}
    void calculateColumnSummaries(cVPlnSRpt&) override {}
    void calculateGraphSummaries(cVPlnSRpt&) override {}
};

void BM_TimePerSumEightRows(benchmark::State& state) {
    if (!SchedBenchReady(state)) return;
    SchedDocument d(65535);
    d.vm->calculateSchedule();
    d.vm->calculateSummaryBars(true);
    std::mt19937 rng(7);
    for (Long bar = 1; bar <= 65535; ++bar)
        for (UInt field : {23u, 45u, 46u})
            d.doc->DB_Set_Double(kBarsFile, field, UInt(bar), Double(rng() % 1000));
    d.vm->SRpt_Set_SchedUnits(2);
    d.vm->SRpt_Set_StartDate(ScheduleGenerator::kProjectStartDay);
    d.vm->SRpt_Set_Duration(365);
    cTimePeriodSummary* sum = d.vm->SRpt_TimePerSum();
    sum->TimePerSum_Set_Suspended(true, false, false);
    sum->TimePerSum_Clear_All();
    const std::pair<UInt, Int> rows[8] = {{46, 7}, {46, 7}, {45, 2}, {45, 2},
                                          {23, 2}, {23, 2}, {46, 2}, {46, 2}};
    for (const auto& [field, kind] : rows) {
        cTimePerSumRow* row = sum->TimePerSum_Build_Dflt_TimePerSumRow(2);
        cTimePerSumSum* s = row->TimePerSumRow_Sum(1);
        s->TimePerSumSum_Set_FileID_FldID(kBarsFile, field);
        s->mKind = kind;
        sum->TimePerSum_Add_Row(0, 1000, row);
    }
    for (auto _ : state) sum->TimePerSum_Regenerate(nullptr, nullptr);
    state.counters["periods"] = double(sum->TimePerSum_Dis_Row(1)->TimePerSumRow_Num_Values(d.vm));
}
BENCHMARK(BM_TimePerSumEightRows)->Unit(benchmark::kMillisecond);

void BM_SaveBaseline(benchmark::State& state) {
    if (!SchedBenchReady(state)) return;
    SchedDocument d(65535);
    d.vm->calculateSchedule();
    d.vm->calculateSummaryBars(true);
    NoEngines none;
    if (state.range(0) == 0) d.vm->VPlnSRpt_Set_RecalcEngines(&none);
    for (auto _ : state) d.vm->saveBaseline(1);
    d.vm->VPlnSRpt_Set_RecalcEngines(nullptr);
}
BENCHMARK(BM_SaveBaseline)->Arg(0)->Arg(1)->ArgName("recalculate")->Unit(benchmark::kMillisecond);

void BM_AddLinksOneByOne(benchmark::State& state) {
    if (!SchedBenchReady(state)) return;
    SchedDocument d(10000);
    struct Link {
        UInt pred, succ;
        Int type;
        Long lag;
    };
    std::vector<Link> links;
    for (UInt bar = 1; bar <= 10000; ++bar) {
        SuccessorsTable t;
        d.doc->getSuccessorsTable(bar, t);
        for (Long i = 1; i <= t.mNumLines; ++i) {
            const rSuccLinkTL l = t.Line(i);
            links.push_back(Link{bar, l.bar, l.link.type, l.link.lag});
        }
    }
    std::shuffle(links.begin(), links.end(), std::mt19937(11));
    auto clear = [&] {
        for (UInt bar = 1; bar <= 10000; ++bar) {
            d.doc->DB_Put_Value(kBarsFile, 57, bar, rValue());
            d.doc->DB_Put_Value(kBarsFile, 58, bar, rValue());
        }
    };
    Long added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear();
        added = 0;
        state.ResumeTiming();
        for (const Link& l : links) added += d.vm->addLink(l.pred, l.succ, l.type, l.lag, 0) ? 1 : 0;
    }
    state.counters["links"] = double(added);
}
BENCHMARK(BM_AddLinksOneByOne)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// ---- Filtering, restoring, collapsing and expanding the schedule's rows ----

// Keeps the activities whose name has a "7" (about a third of them), with their parents and
// children (outline mode 3), starting from the lines shown.
struct NameFilter {
    explicit NameFilter(cSchedSRpt* vm) : filter(vm) {
        filter.mCriteriaMode = 2;
        filter.mRestoreFirst = false;
        filter.mExpandFirst = false;
        filter.mFitTimelineAfter = false;
        filter.VPlnFilter_Set_FileID_FldID(1, kActivitiesFile, 2);
        filter.VPlnFilter_Set_Comparer(1, kFltr_Contains);
        filter.VPlnFilter_Enter_Key_Value(1, cStr("7"));
    }
    cSchedFilter filter;
};

void BM_ScheduleSearch(benchmark::State& state) {
    if (!SchedBenchReady(state)) return;
    SchedDocument d(65535);
    d.vm->calculateSchedule();
    d.vm->calculateSummaryBars(true);
    NameFilter f(d.vm);
    Long shown = 0;
    for (auto _ : state) {
        d.vm->VPlnSRpt_Search_Records(&f.filter, nullptr, false, true);
        state.PauseTiming();
        shown = d.vm->SRpt_RecDisTbl_NumLines();
        d.vm->SRpt_Restore_Master_Info(false, false);
        state.ResumeTiming();
    }
    state.counters["shown"] = double(shown);
    if (d.vm->SRpt_RecDisTbl_NumLines() != 65535) state.SkipWithError("lines were lost");
}
BENCHMARK(BM_ScheduleSearch)->Unit(benchmark::kMillisecond);

void BM_ScheduleRestore(benchmark::State& state) {
    if (!SchedBenchReady(state)) return;
    SchedDocument d(65535);
    d.vm->calculateSchedule();
    d.vm->calculateSummaryBars(true);
    NameFilter f(d.vm);
    for (auto _ : state) {
        state.PauseTiming();
        d.vm->VPlnSRpt_Search_Records(&f.filter, nullptr, false, true);
        state.ResumeTiming();
        d.vm->SRpt_Restore_Master_Info(false, false);
    }
    if (d.vm->SRpt_RecDisTbl_NumLines() != 65535) state.SkipWithError("lines were lost");
}
BENCHMARK(BM_ScheduleRestore)->Unit(benchmark::kMillisecond);

// Collapse all and expand all of the 65,535-row outline, each timed with the other untimed.
void BM_CollapseExpandAll(benchmark::State& state) {
    if (!SchedBenchReady(state)) return;
    SchedDocument d(65535);
    const bool collapse = state.range(0) == 0;
    Long shown = 0;
    for (auto _ : state) {
        if (collapse) {
            d.vm->SchedSRpt_CompactAll(0);
            state.PauseTiming();
            shown = d.vm->SRpt_RecDisTbl_NumLines();
            d.vm->SchedSRpt_ExpandAll(false, 0);
            state.ResumeTiming();
        } else {
            state.PauseTiming();
            d.vm->SchedSRpt_CompactAll(0);
            shown = d.vm->SRpt_RecDisTbl_NumLines();
            state.ResumeTiming();
            d.vm->SchedSRpt_ExpandAll(false, 0);
        }
    }
    state.counters["collapsedLines"] = double(shown);
    if (d.vm->SRpt_RecDisTbl_NumLines() != 65535) state.SkipWithError("lines were lost");
}
BENCHMARK(BM_CollapseExpandAll)->Arg(0)->Arg(1)->ArgName("expand")->Unit(benchmark::kMillisecond);

}  // namespace
