// The activity information form on the generator's network of 65,535 bars, every bar on its own
// activity row: opened on the middle activity, then Next ten times, each step making the form
// set up every control again for the next activity. The figure is the time of one step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "BenchNetwork.h"
#include "dialogs/view/cActivityInfo.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/host/NullUtilViewHost.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

class ActInfoBench_Host : public NullUtilViewHost {
public:
    ActInfoBench_Host() : NullUtilViewHost(Rect{0, 0, 1000, 1600}, true) {}
};

// Owns the host and the backend that the editor and the platform layer are given. It is never
// deleted, so those references stay valid for the whole process.
struct ActInfoBench {
    ActInfoBench_Host host;
    plat::HeadlessBackend backend;
    cVPlnDB* doc = nullptr;
    cSchedSRpt* report = nullptr;
    cSchedSRE* editor = nullptr;
};

// Setup runs once, and a failure is remembered as well: later calls return null without trying
// again.
ActInfoBench* ActInfoBench_Get() {
    static ActInfoBench* made = []() -> ActInfoBench* {
        if (!BenchNetwork_SetUpProcess()) return nullptr;
        auto* b = new ActInfoBench;
        if (!BenchNetwork_Generate(65535, b->doc, b->report)) return nullptr;
        BenchNetwork_ShowActivityRows(b->doc, b->report, 65535);
        b->editor = MakeScheduleEditor(b->host, b->doc, b->report);
        VADIZ::RegisterUIElements();
        plat::ResetEventLoop();
        plat::SetBackend(&b->backend);
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        return b;
    }();
    return made;
}

void BM_ActivityInfo_NextTenTimes(benchmark::State& state) {
    ActInfoBench* b = ActInfoBench_Get();
    if (!b) {
        state.SkipWithError("no document");
        return;
    }
    const Long middle = b->report->SRpt_RecDisTbl_NumLines() / 2;
    const UInt activity = b->report->SRpt_RecDisTbl_RecID(middle);
    Long steps = 0;
    for (auto _ : state) {
        double seconds = 0;
        // The work is queued before the form is shown because Show returns only after the dialog
        // ends, and this callback is what ends it.
        b->backend.Then([&] {
            cActivityInfo* form = cActivityInfo::Shown();
            if (!form) return;
            // The clock covers just the ten steps, leaving out opening and closing the form.
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < 10; ++i) form->NextActivity();
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Steps are counted only when the form really ended ten lines further on.
            if (form->GetActivityLine() == middle + 10) steps += 10;
            form->Window()->EndDialog();
        });
        cActivityInfo::Show(b->editor, activity, 0, 0, 0);
        // The callback refers to this pass's local variables, so one that did not run must not
        // stay queued after the pass.
        b->backend.ClearScript();
        state.SetIterationTime(seconds / 10);
    }
    if (steps == 0) state.SkipWithError("the form did not open or did not step");
    state.counters["steps"] = double(steps);
}
// Manual time makes the value given to SetIterationTime the result. Five passes that all succeed
// leave the steps counter at 50.
BENCHMARK(BM_ActivityInfo_NextTenTimes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
