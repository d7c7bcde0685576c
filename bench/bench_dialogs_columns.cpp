// The column format dialog's Choice list tab building a list from the data of the generator's
// 65,535-bar document: a bar text column whose every bar holds a value of its own, read from the
// activity rows through the bars linked to each. Each step clears the list and builds it again.
// Goal: under 1 s a build.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchNetwork.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/default/cFldChoicLMgr.h"
#include "database/field/cFld.h"
#include "dialogs/view/cColumnFormat.h"
#include "dialogs/view/cColumnFormatChoiceListTab.h"
#include "document/cVPlnDB.h"
#include "support/GanttFixture.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

constexpr UInt kColumnsBench_TextField = 48;

struct ColumnsBench {
    cGanttFixtureHost host;
    cVPlnDB* doc = nullptr;
    cSchedSRpt* report = nullptr;
    cSchedSRE* editor = nullptr;
    cColumnFormat* dialog = nullptr;
    cColumnFormatChoiceListTab* tab = nullptr;
    Long valued = 0;  // bars whose value the field kept
};

ColumnsBench* ColumnsBench_Make(Long bars) {
    if (!BenchNetwork_SetUpProcess()) return nullptr;
    auto* b = new ColumnsBench;
    if (!BenchNetwork_Generate(bars, b->doc, b->report)) return nullptr;
    BenchNetwork_ShowActivityRows(b->doc, b->report, bars);
    cFld* fld = b->doc->DB_Fld(1, kColumnsBench_TextField);
    if (!fld || fld->FieldType() != 2) return nullptr;
    for (Long bar = 1; bar <= bars; ++bar) {
        cStr text;
        text.Str_Cpy(("Bar value " + std::to_string(bar)).c_str());
        rValue value{};
        if (fld->Fld_Conv_Str_To_Value(&text, nullptr, &value)) fld->Fld_Put_Value(UInt(bar), value);
        if (!fld->Fld_Get_Value(UInt(bar), true).empty()) ++b->valued;
    }
    const UInt column = b->report->SRpt_Add_Dflt_Col(1, kColumnsBench_TextField, NilI);
    b->report->SRpt_Insert_RptColumn(column, 0, 2, false);
    b->editor = MakeScheduleEditor(b->host, b->doc, b->report);
    Long from = 0;
    const Long r = b->report->SRpt_FileID_FldID_DisColNum(1, kColumnsBench_TextField, &from);
    b->editor->Util_Undo_Sel();
    b->editor->SRE_Flag_Item_Sel(kSel_Columns, b->report->SRpt_ActCRptCNum_ColNum(r));
    b->dialog = new cColumnFormat(nullptr, b->editor, cColumnFormat::kChoiceList);
    b->tab = new cColumnFormatChoiceListTab(b->dialog);
    return b;
}

void BM_ColumnFormatBuildFromData(benchmark::State& state) {
    static ColumnsBench* b = ColumnsBench_Make(Long(state.range(0)));
    if (!b) {
        state.SkipWithError("the generated document could not be made");
        return;
    }
    Long choices = 0;
    for (auto _ : state) {
        b->tab->ClearChoices();
        b->tab->BuildFromData();
        choices = b->tab->mChoicLMgr->FldChoicLMgr_NumChoices(false);
        benchmark::DoNotOptimize(choices);
    }
    // Every shown bar's value once: a bar whose activity is on no row is not shown.
    if (choices < b->valued - 2 || choices > b->valued)
        state.SkipWithError("the shown bars' values were not listed once");
    state.counters["choices"] = double(choices);
    state.counters["valued"] = double(b->valued);
}
BENCHMARK(BM_ColumnFormatBuildFromData)->Arg(65535)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
