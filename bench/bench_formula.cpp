// Formula columns: tokenizing five chained formulas and evaluating them over 65,535 records,
// column by column and as the recomputation that a change of their input starts.
#include <benchmark/benchmark.h>

#include <string>

#include "core/text/cDialogStrings.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/db/cDB.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/FormulaTexts.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"

namespace {

constexpr Long kRecords = 65535;

// A database with fixed duration and work units: the setters ignore their argument, so the getters
// give the same answer throughout.
class cBenchDB : public cDB {
public:
    Long getDurationUnits() override { return 3; }
    void setDurationUnits(Long) override {}
    Long getWorkUnits() override { return 4; }
    void setWorkUnits(Long) override {}
};

// The string source is static because the host is given its address and uses it after this
// function returns. The flag keeps later calls, one for each NewBench, from adding the collections
// again.
void InstallTexts() {
    static VADIZ::cMemDialogStrings source;
    static bool done = false;
    if (done) return;
    done = true;
    for (Long id : FormulaTexts::kCollections) {
        VADIZ::cDialogStrings texts;
        FormulaTexts::English(id, &texts);
        source.Add(id, texts);
    }
    DialogStringsHost_Set(&source);
}

// Each column uses the one before it; the first uses the number field N.
const char* const kFormulas[5] = {
    "[N] * 2 + 1",     "[F1] / 3 - [N]", "if([F2] > 0, [F2], -[F2])", "round([F3] * 100) / 100",
    "[F4] + [F1] * 2",
};

// Holds the field IDs of N and the five formula columns in file 1. Copies share the same database.
struct rBench {
    cBenchDB* db = nullptr;
    UInt n = 0;
    UInt columns[5] = {};
};

// The unchecked cast relies on NewBench having allocated these columns as calculation fields.
cCalculationFld* Column(const rBench& b, int i) {
    return static_cast<cCalculationFld*>(b.db->DB_Fld(1, b.columns[i]));
}

// Compiles the formulas in column order, so the data type of a column is settled before the next
// one refers to it. A nonzero result from building the tokens, or a zero data type, ends the work
// with false. The display is set only after the type is known, and the calculation manager is
// updated once all five are done.
bool Tokenize(const rBench& b) {
    for (int i = 0; i < 5; ++i) {
        cDBFldCalc* calc = Column(b, i)->CalculationFld_Calc();
        cStr text;
        text.Str_Cpy(kFormulas[i]);
        calc->Calculation_Set_Str(&text);
        if (calc->Calculation_Build_TokenTbl() || !calc->Calculation_Eval_DataType()) return false;
        Column(b, i)->CalculationFld_VDate_FldDisp_For_DataType();
    }
    b.db->DB_CalcMgr()->DBCalcMgr_VDate_ModUpadteTbl(1);
    return true;
}

rBench NewBench() {
    InstallTexts();
    rBench b;
    b.db = new cBenchDB;
    cDB::initializeNewDB(*b.db, nullptr, nullptr);
    cStr file("Tasks");
    b.db->DB_Add_New_File(0, &file, false, false);
    cStr name("N");
    b.n = b.db->DB_Add_New_Fld(1, 0, b.db->DB_Alloc_Fld(FldTyp_Dbl), &name, true, false)->Fld_ID();
    for (int i = 0; i < 5; ++i) {
        cStr column;
        // The names must match those in the formula texts: i = 0 makes F1, which the second
        // formula reads as [F1].
        column.Str_Cpy(("F" + std::to_string(i + 1)).c_str());
        b.columns[i] =
            b.db->DB_Add_New_Fld(1, 0, b.db->DB_Alloc_Fld(FldTyp_Calculation), &column, true, false)
                ->Fld_ID();
    }
    // Records are addressed as 1 to kRecords, which relies on the new file numbering them in that
    // order. Record 4 gets N = 3, from which follow F1 = 7, F2 = -0.667, F3 = 0.667, F4 = 0.67 and
    // F5 = 14.67.
    for (Long r = 1; r <= kRecords; ++r) {
        b.db->DB_File(1)->File_New_RecID();
        b.db->DB_Set_Double(1, b.n, UInt(r), Double(r) * 0.75);
    }
    return b;
}

void BM_TokenizeFiveFormulas(benchmark::State& state) {
    rBench b = NewBench();
    for (auto _ : state)
        if (!Tokenize(b)) state.SkipWithError("a formula did not compile");
    state.SetItemsProcessed(state.iterations() * 5);
    DISP_Obj(b.db);
}

// New input values, so that every computed value changes.
void ChangeInput(const rBench& b, Long round) {
    for (Long r = 1; r <= kRecords; ++r)
        b.db->DB_Set_Double(1, b.n, UInt(r), Double(r) * 0.75 + Double(round));
}

// Every round gives the input new values, so that every computed value changes; then the
// five columns are computed: compiled again first, or one by one, or as the recomputation that
// a change of the input starts.
enum class eRun { Columns, CompileAndColumns, Recalc };

void Run(benchmark::State& state, eRun how) {
    rBench b = NewBench();
    // Compiling before the loop is what gives the runs that don't compile again their tokens.
    if (!Tokenize(b)) state.SkipWithError("a formula did not compile");
    Long round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The round starts at 1, so even the first pass differs from the values NewBench stored: N
        // in record 4 goes from 3 to 4, then 5. Writing the values is not timed.
        ChangeInput(b, ++round);
        state.ResumeTiming();
        if (how == eRun::Recalc) {
            // Only the input field is named here; the columns are not evaluated one by one
            // afterwards, so the time is that of the recomputation alone.
            b.db->DB_CalcMgr()->DBCalcMgr_Recalc_All_For_Fld(1, b.n, false);
            continue;
        }
        if (how == eRun::CompileAndColumns && !Tokenize(b)) state.SkipWithError("a formula did not compile");
        // Ascending order matters, since each column reads the one before it and would otherwise
        // use values from the previous round.
        for (int i = 0; i < 5; ++i) Column(b, i)->CalculationFld_Evaluate_All_Records();
    }
    // One item is one computed value, so a pass counts 5 * 65,535 = 327,675.
    state.SetItemsProcessed(state.iterations() * 5 * kRecords);
    DISP_Obj(b.db);
}

void BM_EvaluateFiveColumns(benchmark::State& state) { Run(state, eRun::Columns); }
void BM_TokenizeAndEvaluateFiveColumns(benchmark::State& state) { Run(state, eRun::CompileAndColumns); }
void BM_RecalcAfterInputChange(benchmark::State& state) { Run(state, eRun::Recalc); }

}  // namespace

BENCHMARK(BM_TokenizeFiveFormulas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvaluateFiveColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokenizeAndEvaluateFiveColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcAfterInputChange)->Unit(benchmark::kMillisecond);
