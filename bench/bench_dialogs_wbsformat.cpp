// The outline code format dialog's OK after a change on the generator's 65,535-row document:
// the view model takes the new format and recomputes every activity's outline code, then the
// code column is redrawn. Each step changes the prefix and confirms. Goal: under 200 ms a step.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchNetwork.h"
#include "core/text/cStr.h"
#include "dialogs/format/cWBSFormat.h"
#include "document/cVPlnDB.h"
#include "document/outline/cWBSProp.h"
#include "support/GanttFixture.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

constexpr UInt kWBSFormatBench_CodeField = 16;

struct WBSFormatBench {
    cGanttFixtureHost host;
    cVPlnDB* doc = nullptr;
    cSchedSRpt* report = nullptr;
    cSchedSRE* editor = nullptr;
    cWBSFormat* dialog = nullptr;
};

WBSFormatBench* WBSFormatBench_Make(Long rows) {
    if (!BenchNetwork_SetUpProcess()) return nullptr;
    auto* b = new WBSFormatBench;
    if (!BenchNetwork_Generate(rows, b->doc, b->report)) return nullptr;
    BenchNetwork_ShowActivityRows(b->doc, b->report, rows);
    b->report->renumberRowIDField();
    b->editor = MakeScheduleEditor(b->host, b->doc, b->report);
    b->dialog = new cWBSFormat(nullptr, b->editor);
    return b;
}

void BM_WBSFormatOkAfterAChange(benchmark::State& state) {
    static WBSFormatBench* b = WBSFormatBench_Make(Long(state.range(0)));
    if (!b) {
        state.SkipWithError("the generated document could not be made");
        return;
    }
    Long step = 0;
    for (auto _ : state) {
        b->dialog->WorkingCopy()->setPrefix(L"P" + std::to_wstring(++step) + L"-");
        b->dialog->HandleApplyButtonClick();
    }
    // The last row's code carries the last prefix: every code was written again.
    const std::wstring want = L"P" + std::to_wstring(step) + L"-";
    cStr code;
    b->doc->DB_Cpy_ValueStr(kActivitiesFile, kActivitiesFile, kWBSFormatBench_CodeField,
                            b->report->getActivityID(b->report->getLastRowID()), nullptr, &code);
    std::wstring text;
    code.Str_Get(text);
    if (text.rfind(want, 0) != 0) state.SkipWithError("the outline codes were not recomputed");
    state.counters["rows"] = double(b->report->getLastRowID());
}
BENCHMARK(BM_WBSFormatOkAfterAChange)->Arg(65535)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
