// Headings of a 1,600-pixel timeline: every top and bottom scale line of a new report laid out
// and labelled into a bitmap, one frame per iteration, for each timeline unit. Goal: under
// 4 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/text/cDialogStrings.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "viewmodel/InstallViewModelHosts.h"
#include "viewmodel/RegisterViewModelObjTypes.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/report/cSRpt.h"

namespace {

// Report with fixed settings in place of a loaded document; updateReport does nothing, so drawing
// triggers no refresh through it.
class BenchReport : public cSRpt {
public:
    void updateReport(cLRBf*) override {}
    void initializeReportAfterConstruction() override { SRpt_VDate(); }
    cObj* NewSameClassObject() const override { return new BenchReport; }

    // Changes only the given unit's column width, then calls SRpt_VDate again because the settings
    // it follows have just changed. The unit indexes mSchedColWth directly and is not
    // range-checked.
    void Use(Int unit, Int width) {
        mSchedUnits = unit;
        mSchedColWth[unit] = width;
        mStartMom = rMoment(cDateTime::DateTime_DayNum_From_Date(3, 4, 2024), 0);
        mFinishMom = cDateTime::NilMoment;
        // Even at the narrowest benchmarked width, 24 px, 400 columns come to 9,600 px, so the
        // columns outrun the 1,600 px bitmap.
        mNumSchedCols = 400;
        SRpt_VDate();
    }
};

// Editor stub passed to the scale drawing: invalidation and setters are no-ops, and the getters
// return constants, so no scroll state carries over from one frame to the next.
class QuietEditor : public ISRE {
public:
    bool SRE_Active() const override { return true; }
    void SRE_VDate(bool, bool) override {}
    void invalidate() override {}
    void SRE_Inval_Lines() override {}
    void SRE_Inval_DateLines() override {}
    void SRE_Inval_Top_Scales() override {}
    void SRE_Inval_Bot_Scales() override {}
    void SRE_Inval_TopDisLNum(Long) override {}
    void SRE_VDate_HorizOff() override {}
    void SRE_VDate_VertOff(Long) override {}
    void SRE_Reset_ColOrigin(Long) override {}
    void SRE_Flag_Master_Info_Loaded(bool) override {}
    Long SRE_ColOrigin() const override { return 1; }
    void SRE_Set_ColOrigin(Long) override {}
    Long SRE_TopDisLNum() const override { return 1; }
    void SRE_Set_TopDisLNum(Long) override {}
    Long SRE_TopValue2() const override { return 0; }
    void SRE_Set_TopValue2(Long) override {}
};

// The application's texts (month and weekday names) from the shipped resources.
struct Application {
    Application() {
        RegisterViewModelObjTypes();
        auto resources = std::make_unique<cFileAppResources>();
        resources->Load(VANTREL_BENCH_RESOURCES);
        app.UApp_Set_Resources(std::move(resources));
        DialogStringsHost_Set(&strings);
        cDateTime::DateTime_Init_Dflt_From_System();
        InstallViewModelHosts();
    }
    cUApp app;
    cResDialogStrings strings;
};

void DrawHeadings(benchmark::State& state) {
    // Built on the first call and shared by every later run, so resource loading happens once and
    // stays outside the timed loop.
    static Application application;
    const Int unit = Int(state.range(0));
    // Indexed by unit; slot 0 is a filler because the registered range starts at 1. Unit 3 gives
    // 40 px, or 40 columns across 1,600 px.
    static constexpr Int kWidths[7] = {0, 24, 24, 40, 60, 80, 90};
    BenchReport report;
    report.SRpt_Build_Scales();
    report.Use(unit, kWidths[unit]);
    QuietEditor editor;
    const Int top = report.SRpt_HthTopHdgs(), bottom = report.SRpt_HthBotHdgs();
    ZOV::BitmapQuartzDrawingContext ctx(ZOV::Rectangle(0, 0, 1600, float(top + bottom)), nullptr);
    ctx.beginDrawing();
    const Rect topArea{0, 0, top, 1600};
    // Rect fields run top, left, bottom, right, so this band starts where the top headings end and
    // fills the rest of the bitmap.
    const Rect botArea{top, 0, Int(top + bottom), 1600};
    for (auto _ : state) {
        report.SRpt_Draw_TopScale(ctx, topArea, 1, 0, 0, &editor);
        report.SRpt_Draw_BotScale(ctx, botArea, 1, 0, 0, &editor);
    }
    state.SetLabel("unit " + std::to_string(unit) + ", " + std::to_string(kWidths[unit]) + " px columns");
}
// DenseRange includes both ends, giving six runs; a wider range needs more entries in kWidths.
BENCHMARK(DrawHeadings)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

}  // namespace
