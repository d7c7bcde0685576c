// The filter editor's column-value page on a filter of 50 lines in a new document whose user
// fields are all visible: one click in a line's linker cell, which writes the linker and runs the
// page's setup broadcast again (the list's 51 rows, the buttons, the value-source pop-up). The
// figure is the time of that click (argument 0), and of the click with the contents of every cell
// that a repaint of the list then asks for (argument 1); the editor's opening is not counted. Goal: under 16
// ms in Release, since it runs after every click and edit.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchNetwork.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/field/cFld.h"
#include "dialogs/view/cFilterEdit.h"
#include "document/cVPlnDB.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "ui/control/cTab.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

constexpr Long kFiltersBenchLines = 50;
// Record files of bars and activities, and the highest field id looked at.
constexpr UInt kFiltersBenchFiles[] = {1, 4};
constexpr UInt kFiltersBenchMaxField = 600;

struct FiltersBench {
    plat::HeadlessBackend backend;
    cVPlnDB* doc = nullptr;
    cVPlnSRpt* report = nullptr;
    Long fields = 0;
};

FiltersBench* FiltersBench_Get() {
    static FiltersBench* made = []() -> FiltersBench* {
        if (!BenchNetwork_SetUpProcess()) return nullptr;
        auto* b = new FiltersBench;
        b->doc = BUILD_VPlnDB(false);
        b->report = b->doc ? dynamic_cast<cVPlnSRpt*>(b->doc->DB_Rpt(1)) : nullptr;
        if (!b->report) return nullptr;
        for (UInt file : kFiltersBenchFiles)
            for (UInt id = 1; id <= kFiltersBenchMaxField; ++id)
                if (cFld* f = b->doc->DB_Fld(file, id)) f->Fld_Set_Visible(true);
        VADIZ::RegisterUIElements();
        plat::ResetEventLoop();
        plat::SetBackend(&b->backend);
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        return b;
    }();
    return made;
}

void BM_FilterColumnValues_ClickAndSetup(benchmark::State& state) {
    FiltersBench* b = FiltersBench_Get();
    if (!b) {
        state.SkipWithError("no document");
        return;
    }
    auto filter = ZOV::RetainPointer<cVPlnFilter>::Adopt(cVPlnFilter::VPlnFilter_Get_Dflt(b->report));
    Long rows = 0, offered = 0;
    double seconds = 0;
    b->backend.Then([&] {
        cFilterEdit* editor = cFilterEdit::Shown();
        if (!editor || !editor->ColumnValueTab()) return;
        cFilterEdit::cColumnValueCriteriaTab& tab = *editor->ColumnValueTab();
        const auto& shown = tab.ShownPositions();
        offered = Long(shown.size());
        for (Long n = 1; n <= kFiltersBenchLines && !shown.empty(); ++n) {
            UInt file = 0, field = 0;
            tab.FieldAt(shown[size_t(n - 1) % shown.size()], file, field);
            filter->VPlnFilter_Set_FileID_FldID(n, file, field);
            filter->VPlnFilter_Set_Linker(n, 1);
        }
        editor->TabControl()->SetControlValue(2);
        tab.Revalidate();
        VADIZ::cListView* list = tab.List();
        list->SetItemSelection(kFiltersBenchLines / 2, cFilterEdit::cColumnValueCriteriaTab::kValueColumn,
                               true, false);
        for (auto _ : state) {
            VADIZ::cListViewItem cell(kFiltersBenchLines / 2,
                                      cFilterEdit::cColumnValueCriteriaTab::kLinkerColumn, L"", 0,
                                      VADIZ::cListViewItem::kColumnType);
            const auto start = std::chrono::steady_clock::now();
            tab.HandleListViewItemClick(list, cFilterEdit::cColumnValueCriteriaTab::kList, cell);
            // With the argument 1, also every cell's contents as a repaint of the list asks for them.
            if (state.range(0) == 1)
                for (Long r = 1; r <= list->GetRowCount(); ++r)
                    for (Long c = 1; c <= list->GetColumnCount(); ++c) list->GetClientData(r, c);
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.SetIterationTime(seconds);
        }
        rows = list->GetRowCount();
        editor->Window()->EndDialog();
    });
    cFilterEdit::Show(b->report, filter.get());
    b->backend.ClearScript();
    if (rows != kFiltersBenchLines + 1)
        state.SkipWithError("the editor did not open or the lines are missing");
    state.counters["rows"] = double(rows);
    state.counters["fields_offered"] = double(offered);
}
BENCHMARK(BM_FilterColumnValues_ClickAndSetup)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

}  // namespace
