// The layout editor's Columns page on a schedule view model of 600 columns: the column pick
// lists built (every column added, the groups sorted by name, the pop-up texts made), then every
// column the new layout does not show selected in the available list and inserted at once, lock
// rules and the sorted list of what is left included. The figure is the time of the two; the
// editor's opening is not counted. Goal: under 100 ms in Release.
#include <benchmark/benchmark.h>

#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BenchNetwork.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "database/db/cDBMgr.h"
#include "dialogs/view/ListViewColumnSorter.h"
#include "dialogs/view/cLayoutEdit.h"
#include "document/cVPlnDB.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "ui/list/cListView.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

constexpr Long kLayoutsBenchColumns = 600;

struct LayoutsBench {
    plat::HeadlessBackend backend;
    cVPlnDB* doc = nullptr;
    cVPlnSRpt* report = nullptr;
};

LayoutsBench* LayoutsBench_Get() {
    static LayoutsBench* made = []() -> LayoutsBench* {
        if (!BenchNetwork_SetUpProcess()) return nullptr;
        auto* b = new LayoutsBench;
        b->doc = BUILD_VPlnDB(false);
        b->report = b->doc ? dynamic_cast<cVPlnSRpt*>(b->doc->DB_Rpt(1)) : nullptr;
        if (!b->report) return nullptr;
        // More columns on the fields the view already shows, in turn, up to 600.
        std::vector<std::pair<UInt, UInt>> fields;
        std::set<std::pair<UInt, UInt>> seen;
        for (Long c = 1; c <= b->report->SRpt_ColTbl()->mNumLines; ++c) {
            UInt file = 0, field = 0;
            b->report->SRpt_ColID_FileID_FldID(UInt(c), &file, &field);
            if ((file || field) && seen.insert({file, field}).second) fields.push_back({file, field});
        }
        if (fields.empty()) return nullptr;
        for (size_t i = 0; b->report->SRpt_ColTbl()->mNumLines < kLayoutsBenchColumns; ++i)
            b->report->SRpt_Add_Dflt_Col(fields[i % fields.size()].first, fields[i % fields.size()].second,
                                         MaxI);
        VADIZ::RegisterUIElements();
        plat::ResetEventLoop();
        plat::SetBackend(&b->backend);
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        return b;
    }();
    return made;
}

void BM_LayoutColumns_PickListsAndInsertAll(benchmark::State& state) {
    LayoutsBench* b = LayoutsBench_Get();
    if (!b) {
        state.SkipWithError("no document");
        return;
    }
    cVPlnSRpt* report = b->report;
    const Long columns = report->SRpt_ColTbl()->mNumLines;
    Long inserted = 0, groups = 0;
    for (auto _ : state) {
        auto layout = ZOV::RetainPointer<cVPlnLayout>::Adopt(report->VPlnSRpt_New_Layout());
        double seconds = 0;
        b->backend.Then([&] {
            cLayoutEdit* editor = cLayoutEdit::Shown();
            if (!editor || !editor->ColumnsTab()) return;
            cLayoutEdit::cColumnsTab& tab = *editor->ColumnsTab();
            auto* available = dynamic_cast<VADIZ::cListView*>(
                editor->Window()->FindPaneByID(cLayoutEdit::cColumnsTab::kColumnsList));
            const auto start = std::chrono::steady_clock::now();
            ListViewColumnSorter pickList;
            pickList.init();
            for (Long c = 1; c <= columns; ++c) pickList.addField(report, UInt(c));
            pickList.sort(report);
            std::vector<std::wstring> texts;
            pickList.buildMenuStrings(texts);
            if (available) available->SelectAll(1);
            tab.Insert();
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            inserted = tab.Layout()->VPlnLayout_Get_NumDisLines();
            groups = Long(texts.size());
            editor->Window()->EndDialog();
        });
        cLayoutEdit::Show(report, layout.get(), 0);
        b->backend.ClearScript();
        state.SetIterationTime(seconds);
    }
    if (inserted == 0) state.SkipWithError("the editor did not open or inserted nothing");
    state.counters["columns"] = double(columns);
    state.counters["lines_after_insert"] = double(inserted);
    state.counters["popup_groups"] = double(groups);
}
BENCHMARK(BM_LayoutColumns_PickListsAndInsertAll)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
