// Recalculating a report's column summary: five number columns of the activities, every one of
// the six statistics asked for, over 65,535 shown lines (BM_ColumnSummaries; ranges: the lines
// and the share of empty values in percent). Goal: under 20 ms a recalculation.
// BM_ColumnSummariesOfBars: the same over bar columns, one bar a line, whose values the base
// report finds for each line by searching every bar's activity (so the time grows with the
// square of the lines; a schedule view model answers from the activity's own list of bars).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "database/report/cRpt.h"
#include "document/cVPlnDB.h"
#include "document/data/cRecData.h"
#include "document/schema/DocumentSchemaBuilder.h"
#include "document/support/ScheduleGenerator.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/summary/cColumnSummary.h"

namespace {

constexpr Long kLines = 65535;
constexpr Int kColumns = 5;
constexpr UInt kFirstField = 901;

class BenchSRpt : public cSRpt {
public:
    void updateReport(cLRBf*) override {}
    void initializeReportAfterConstruction() override {}
    Int SRpt_HthDfltLine() override { return 18; }
    Int SRpt_LineHth(Long) override { return 18; }
    // Shows the records in order, one a line.
    void Show(const std::vector<UInt>& records) {
        mRecDisTbl->Set_NumLines(Long(records.size()));
        for (size_t k = 0; k < records.size(); ++k) mRecDisTbl->Put_LDataPtr(Long(k + 1), &records[k]);
    }
};

void SetUpOnce() {
    static const bool ready = [] {
        if (ScheduleGenerator_SetUpProcess(std::string(VANTREL_SOURCE_DIR) + "/resources")) return true;
        std::fprintf(stderr, "bench_summaries: the resources folder could not be read\n");
        std::exit(1);
    }();
    (void)ready;
}

struct Fixture {
    ZOV::RetainPointer<cVPlnDB> doc;
    BenchSRpt* report = nullptr;
    ZOV::RetainPointer<cColumnSummary> sum = ZOV::RetainPointer<cColumnSummary>::Adopt(new cColumnSummary);
    ~Fixture() { DISP_Obj(report); }

    // Five number fields of file, each a column with all six statistics; kLines activities shown.
    bool Build(UInt file, Long lines, Long emptyPercent) {
        SetUpOnce();
        doc = ZOV::RetainPointer<cVPlnDB>::Adopt(new cVPlnDB);
        cDB::initializeNewDB(*doc, nullptr, nullptr);
        if (DocumentSchema_Build(doc.get()) != 0) return false;
        doc->VPlnDB_Set_Key_Files_Flds_Rpts();
        report = new BenchSRpt;
        const cStr name("Schedule");
        cRpt::initializeNewReport(report, &name, doc.get(), kActivitiesFile);
        for (Int c = 0; c < kColumns; ++c) {
            const cStr fieldName((std::string("Number ") + std::to_string(c + 1)).c_str());
            if (!doc->DB_Add_New_Fld(file, kFirstField + UInt(c), doc->DB_Alloc_Fld(FldTyp_Dbl), &fieldName,
                                     true, false))
                return false;
            const UInt id = report->SRpt_Add_Dflt_Col(file, kFirstField + UInt(c), MaxI);
            for (Int o = 1; o <= 6; ++o) sum->ColSum_Set_Val_Opt(id, o, true);
        }
        sum->ColSum_Set_SRpt(report);
        std::vector<UInt> activities, bars;
        activities.resize(size_t(lines));
        bars.resize(size_t(lines));
        for (Long k = 0; k < lines; ++k)
            activities[size_t(k)] = doc->DB_File(kActivitiesFile)->File_New_RecID();
        if (file == kBarsFile)
            for (Long k = 0; k < lines; ++k) bars[size_t(k)] = doc->DB_File(kBarsFile)->File_New_RecID();
        // From the highest id down, so that each field's values grow once.
        for (Long k = lines - 1; k >= 0; --k) {
            UInt rec = activities[size_t(k)];
            if (file == kBarsFile) {
                // A bar counts only on an activity that has its display data.
                rec = bars[size_t(k)];
                doc->DB_Set_Int(kBarsFile, 27, rec, Int(activities[size_t(k)]));
                if (cRecData* data = doc->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, 1)) {
                    cObj* obj = data;
                    if (doc->DB_Put_Value(kActivitiesFile, 1, activities[size_t(k)], ObjRef_Value(&obj)) != 0)
                        DISP_Obj(obj);
                }
            }
            if ((k * 37) % 100 < emptyPercent) continue;
            for (Int c = 0; c < kColumns; ++c)
                doc->DB_Set_Double(file, kFirstField + UInt(c), rec, Double((k * 7 + c * 13) % 997) / 4.0);
        }
        report->Show(activities);
        return true;
    }
};

void Run(benchmark::State& state, UInt file) {
    Fixture f;
    const Long lines = Long(state.range(0));
    if (!f.Build(file, lines, Long(state.range(1)))) {
        state.SkipWithError("the document could not be built");
        return;
    }
    for (auto _ : state) {
        f.sum->ColSum_Calc_Vals(0);
        benchmark::DoNotOptimize(f.sum->ColSum_Get_Val_Dbl(1, 2));
    }
    state.counters["count"] = f.sum->ColSum_Get_Val_Dbl(1, 1);
    state.SetItemsProcessed(int64_t(state.iterations()) * lines * kColumns);
}

void BM_ColumnSummaries(benchmark::State& state) { Run(state, kActivitiesFile); }
void BM_ColumnSummariesOfBars(benchmark::State& state) { Run(state, kBarsFile); }

}  // namespace

BENCHMARK(BM_ColumnSummaries)->Args({kLines, 0})->Args({kLines, 30})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColumnSummariesOfBars)->Args({1024, 0})->Args({4096, 0})->Unit(benchmark::kMillisecond);
