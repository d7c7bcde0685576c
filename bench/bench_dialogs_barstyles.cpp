// One step of a drag in the bar style editor's preview on the largest built-in style carrying ten
// labels: the model moves the part, the record is made from the model, the 404 by 120 preview
// is drawn again and the offset boxes' values are read back. The goal is under 8 ms in Release.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/LocaleConventions.h"
#include "core/text/cDialogStrings.h"
#include "database/db/cDBMgr.h"
#include "dialogs/format/cGraphBar.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "package/builtin/BuiltInContent.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "ui/pane/cDrawInfo.h"

namespace {

// The resources beside this file's folder.
std::string Resources() {
    std::string here = __FILE__;
    here.erase(here.find_last_of('/'));
    return here + "/../resources";
}

// The process is set up and the document made on the first call. The application object and the
// strings are statics because they are used long after the lambda has returned. A failed load is
// kept as null and not tried again.
cVPlnDB* Document() {
    static cVPlnDB* doc = [] {
        static std::unique_ptr<cUApp> app;
        static cResDialogStrings strings;
        RegisterDocumentObjTypes();
        RegisterPackageObjTypes();
        auto res = std::make_unique<cFileAppResources>();
        // The cast is needed because all returns of the lambda must deduce the same type, and a
        // bare nullptr would not match the document pointer.
        if (!res->Load(Resources())) return static_cast<cVPlnDB*>(nullptr);
        app = std::make_unique<cUApp>();
        // The application object must exist before it can take over the loaded resources.
        app->UApp_Set_Resources(std::move(res));
        DialogStringsHost_Set(&strings);
        cNumLib::NumLib_Init_Dflt_From_Locale(testlocale::UnitedStates(), true, true);
        cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
        INIT_DBMgr();
        INIT_DBAccess();
        InstallPackageHosts();
        return BUILD_VPlnDB(false);
    }();
    return doc;
}

// The built-in style whose parts are the tallest, as the editor loads it.
cGraphBar LargestStyle() {
    // Each point id from 1 to 14 is simply its own index, enough to build the styles without
    // looking points up in a document.
    rBuiltInPointIds points;
    for (Int i = 1; i <= 14; ++i) points.id[i] = UInt(i);
    cGraphBar best;
    // Starting below zero lets the first style win even if its height comes out as 0.
    Long bestHeight = -1;
    for (Int n = 1; n <= 14; ++n) {
        rGraphBar record;
        rBarDataCell cells[kBuiltInStyleCells];
        Int ids[6] = {};
        VPlnDB_Build_App_BarStyle(&record.style, n, ids, points, cells);
        Long height = 0;
        // A style's height is the sum over its parts, not the height of its tallest part.
        for (const rCOMPONENTPARTDef& part : record.style.parts)
            height += Bar_From_Block(part.bodyAppearance).height;
        // An equal height does not replace the best so far, so with heights 30, 42 and 42 the
        // second style is kept.
        if (height <= bestHeight) continue;
        bestHeight = height;
        best = record;
    }
    return best;
}

void BM_BarStylePreviewDragStep(benchmark::State& state) {
    cVPlnDB* doc = Document();
    if (!doc) {
        state.SkipWithError("no resources");
        return;
    }
    cGraphBar model = LargestStyle();
    model.mAlignFlags = 0;
    std::vector<cBarLabel> labels;
    // The labels form two groups of five: labels 0 to 4 sit at horizontal offset 0 with vertical
    // offsets -24, -12, 0, 12 and 24, and labels 5 to 9 repeat those at horizontal offset 30. They
    // show fields 1 to 10 of file 2.
    for (Long i = 0; i < 10; ++i) {
        cBarLabel label;
        label.InitLabelFieldDisplay(doc);
        label.mFileID = 2;
        label.mFieldID = 1 + i;
        label.mVerticalOffset = Long(12 * (i % 5) - 24);
        label.mHorizontalOffset = Long(30 * (i / 5));
        labels.push_back(label);
    }
    model.SetLabelsList(cGraphBar::kScheduled, cGraphBar::kBar, labels);
    // The size must agree with the rectangle given to the draw info and with the bounds of the
    // pixel count below.
    ZOV::BitmapQuartzDrawingContext ctx(ZOV::Rectangle(ZOV::Point2D(0, 0), ZOV::RectangleSize(404, 120)),
                                        nullptr);
    ctx.beginDrawing();
    VADIZ::cDrawInfo info(&ctx, VADIZ::cRect(0, 0, 404, 120));
    state.counters["labels"] = double(model.LabelCount());
    Long step = 0, spin = 0;
    for (auto _ : state) {
        // The step runs through 40 positions, so every pass moves the point. Step 1 sets the
        // offsets to -19 and 19, step 39 to 19 and -19, and step 0 to -20 and 20.
        step = (step + 1) % 40;
        model.SetPointHorizontalOffset(cGraphBar::kScheduled, cGraphBar::kEndPoint, step - 20);
        model.SetVerticalOffset(cGraphBar::kScheduled, cGraphBar::kEndPoint, 20 - step);
        const cGraphBarRecord record = model.GetRecord();
        benchmark::DoNotOptimize(record.cells.data());
        model.Draw(cGraphBar::kScheduled, info, doc, cGraphBar::kScheduleLabels, true, true);
        // Both offsets are read into the same variable, as only the cost of reading matters.
        model.GetPointHorizontalOffset(cGraphBar::kScheduled, cGraphBar::kEndPoint, spin);
        model.GetVerticalOffset(cGraphBar::kScheduled, cGraphBar::kEndPoint, spin);
        benchmark::DoNotOptimize(spin);
    }
    // How much of the preview the last step painted, to show the labels were drawn.
    auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(ctx.copyDrawnImage());
    // An image of another type gives null here, which ends the loop below at once and leaves the
    // count at 0.
    auto* bitmap = dynamic_cast<ZOV::cQuartzImage*>(image.get());
    Long dark = 0;
    for (int y = 0; bitmap && y < 120; ++y)
        for (int x = 0; x < 404; ++x) {
            unsigned char p[4] = {};
            bitmap->pixelAt(x, y, p);
            // The fourth byte has to be above 0 so that untouched pixels do not count as dark: 0,
            // 0, 0, 0 is skipped while 40, 40, 40, 255 is counted.
            dark += p[0] < 100 && p[1] < 100 && p[2] < 100 && p[3] > 0 ? 1 : 0;
        }
    state.counters["dark_pixels"] = double(dark);
}
BENCHMARK(BM_BarStylePreviewDragStep)->Unit(benchmark::kMillisecond);

}  // namespace
