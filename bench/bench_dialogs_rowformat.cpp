// The row format dialog's OK over every row of the generator's 10,000- and 65,535-row documents:
// all rows selected and merged once, then each step sets a new row height and a fill and writes
// them into every row's display record through the row buffer, with the summary bars, column
// and graph summaries recalculated and the views refreshed, as OK does. Goals: under 300 ms at
// 10,000 rows and under 2 s at 65,535.
#include <benchmark/benchmark.h>

#include "BenchNetwork.h"
#include "dialogs/format/cFormatRow.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/data/cActData.h"
#include "support/GanttFixture.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

struct RowFormatBench {
    cGanttFixtureHost host;
    cVPlnDB* doc = nullptr;
    cSchedSRpt* report = nullptr;
    cSchedSRE* editor = nullptr;
    cFormatRow* dialog = nullptr;
};

RowFormatBench* RowFormatBench_Make(Long rows) {
    if (!BenchNetwork_SetUpProcess()) return nullptr;
    auto* b = new RowFormatBench;
    if (!BenchNetwork_Generate(rows, b->doc, b->report)) return nullptr;
    BenchNetwork_ShowActivityRows(b->doc, b->report, rows);
    b->editor = MakeScheduleEditor(b->host, b->doc, b->report);
    b->editor->SRE_SelectAll_RptCells(kSel_Rows);
    b->dialog = new cFormatRow(nullptr, b->editor);
    b->dialog->SetupActData();
    return b;
}

void BM_FormatRowOkOverEveryRow(benchmark::State& state) {
    const Long rows = Long(state.range(0));
    RowFormatBench* b = RowFormatBench_Make(rows);
    if (!b || b->report->SRpt_RecDisTbl_NumLines() < rows) {
        state.SkipWithError("the generated document could not be made");
        return;
    }
    Int height = 21;
    for (auto _ : state) {
        cActData& w = b->dialog->Working();
        w.cRecData::RecData_Set_LineHth(height, nullptr);
        w.RecData_Set_BackMode(2);
        w.RecData_Set_BackPattern(Int(height % 7 + 1));
        b->dialog->Apply();
        height = height == 21 ? 24 : 21;
    }
    // Every row took the last height.
    const Int last = height == 21 ? 24 : 21;
    const auto* first = dynamic_cast<const cActData*>(b->report->VPlnSRpt_RecData(1));
    const auto* final = dynamic_cast<const cActData*>(b->report->VPlnSRpt_RecData(rows));
    if (!first || !final || first->RecData_LineHth() != last || final->RecData_LineHth() != last)
        state.SkipWithError("the rows did not take the height");
    state.counters["rows"] = double(b->report->SRpt_RecDisTbl_NumLines());
}
BENCHMARK(BM_FormatRowOkOverEveryRow)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
