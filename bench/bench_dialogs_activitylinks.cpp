// The activity form's Links page refreshed on a bar with 5 predecessors and 5 successors, in
// generated documents of 1,000, 10,000 and 65,535 bars. One step is what the page asks of the
// form when every control sets itself up again after a change of the document: both counts and
// every cell of the six rows of each list (row number, bar id, the bars to choose from, link
// type, lag and link duration). The bars to choose from walk the whole view once a change, so
// the step grows with the document. Goal: under 250 ms a refresh.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "BenchNetwork.h"
#include "database/db/rValue.h"
#include "dialogs/view/cActivityInfo.h"
#include "document/cVPlnDB.h"
#include "support/GanttFixture.h"
#include "ui/list/cListViewItem.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

struct LinksPageBench {
    cGanttFixtureHost host;
    cVPlnDB* doc = nullptr;
    cSchedSRpt* report = nullptr;
    cSchedSRE* editor = nullptr;
    cActivityInfo* form = nullptr;
};

// The middle bar keeps only links to five bars before it and from it to five bars after it.
void LinksPageBench_Relink(cSchedSRpt* report, UInt bar, Long bars) {
    report->clearLinks(bar);
    int before = 0, after = 0;
    for (Long d = 1; d < bars / 2 && (before < 5 || after < 5); ++d) {
        if (before < 5 && report->addLink(UInt(bar - d), bar, 1, 0, -4)) ++before;
        if (after < 5 && report->addLink(bar, UInt(bar + d), 1, 0, -4)) ++after;
    }
}

LinksPageBench* LinksPageBench_For(Long bars) {
    static std::map<Long, LinksPageBench*> made;
    if (auto it = made.find(bars); it != made.end()) return it->second;
    LinksPageBench* b = nullptr;
    if (BenchNetwork_SetUpProcess()) {
        b = new LinksPageBench;
        if (BenchNetwork_Generate(bars, b->doc, b->report)) {
            BenchNetwork_ShowActivityRows(b->doc, b->report, bars);
            const Long line = bars / 2;
            const UInt activity = b->report->SRpt_RecDisTbl_RecID(line);
            const UInt bar = b->doc->VPlnDB_Activity_VisBar_RecID(activity, 1);
            LinksPageBench_Relink(b->report, bar, bars);
            b->report->renumberRowIDField();
            b->editor = MakeScheduleEditor(b->host, b->doc, b->report);
            b->form = new cActivityInfo(b->editor, activity, bar, 0, 0);
        } else {
            b = nullptr;
        }
    }
    made[bars] = b;
    return b;
}

// The cells the page fills for one side, as its lists ask them.
size_t LinksPageBench_Side(const cActivityInfo& form, cActivityInfo::LinkType side) {
    size_t chars = 0;
    const Long count =
        side == cActivityInfo::kPredecessors ? form.GetPredLinkCount() : form.GetSuccLinkCount();
    for (Long row = 1; row <= count + 1; ++row) {
        VADIZ::cListViewItem item;
        item.mRow = row;
        form.FillWithLinkBars(side, item);
        chars += item.mStrings.size();
        if (row > count) continue;
        for (auto field :
             {cActivityInfo::kLinkRowNumber, cActivityInfo::kLinkBarID, cActivityInfo::kLinkTypeField,
              cActivityInfo::kLinkLag, cActivityInfo::kLinkDuration}) {
            const std::wstring text = side == cActivityInfo::kPredecessors
                                          ? form.GetPredLinkString(row, field)
                                          : form.GetSuccLinkString(row, field);
            if (field == cActivityInfo::kLinkTypeField) form.FillWithLinkType(item, text);
            chars += text.size();
        }
    }
    return chars;
}

void BM_ActivityLinksPageRefresh(benchmark::State& state) {
    LinksPageBench* b = LinksPageBench_For(Long(state.range(0)));
    if (!b) {
        state.SkipWithError("the generated document could not be made");
        return;
    }
    if (b->form->GetPredLinkCount() != 5 || b->form->GetSuccLinkCount() != 5) {
        state.SkipWithError("the middle bar did not get 5 links each way");
        return;
    }
    // Every refresh follows a change of the document: the bar's own id written again.
    const UInt bar = b->form->GetBarID();
    const Long id = b->doc->DB_Get_Long(kBarsFile, kBarsFile, 17, bar);
    for (auto _ : state) {
        b->doc->DB_Put_Value(kBarsFile, 17, bar, rValue(&id, 0, Long(sizeof id)));
        size_t chars = LinksPageBench_Side(*b->form, cActivityInfo::kPredecessors);
        chars += LinksPageBench_Side(*b->form, cActivityInfo::kSuccessors);
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_ActivityLinksPageRefresh)->Arg(1000)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond);

}  // namespace
