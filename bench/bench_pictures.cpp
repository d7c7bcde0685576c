// Picture export and import: a 2000 x 1200 view of 2,000 filled bars exported as PNG, JPEG
// (quality 0.99) and one-page PDF, and the first page of a PDF of that size imported as a
// PNG-wrapping picture. The figures are whole operations: drawing, encoding and, for import,
// rasterising, without the file writes.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/exchange/IPictureExchangeHost.h"
#include "graphics/exchange/cGraphicExportData.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "graphics/image/cImage.h"
#include "graphics/image/cQuartzImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "storage/file/cFileInfo.h"

#include <cstdio>
#include <filesystem>

using namespace ZOV;

namespace {

// Times whole export and import passes over one generated view. BarsView makes its bars on
// construction and replays them into whatever drawing context it is given, so the same drawing
// feeds the exporter and the PDF that the import reads. ExportAs keeps one view and makes a new
// exporter in each pass, with the format number choosing the output. The import benchmark writes
// its PDF before timing starts and deletes it afterwards.
class BarsView : public IExportableView {
public:
    BarsView() {
        // The fixed seed gives the same bars in each run, so figures from different runs compare
        // the same drawing.
        std::mt19937 random(7);
        for (int i = 0; i < 2000; ++i) {
            const float x = float(random() % 1800), y = float((i % 60) * 20);
            // Bars sit on 60 rows of 20 units, 4 clear above and below: i = 61 is on row 1, from
            // 24 to 36. The furthest edges are 1799 + 199 = 1998 and 1180 + 16 = 1196, inside the
            // rectangle the view reports.
            mBars.emplace_back(x, y + 4, x + float(20 + random() % 180), y + 16);
        }
    }
    Int utilityType() const override { return kUtilScheduleEditor; }
    const cFontMap* fontMap() const override { return nullptr; }
    rExportRect totalEnclosingRect() override { return {0, 0, 2000, 1200}; }
    void drawView(DrawingContext& ctx) override {
        const cColor* colours[] = {&cColor::blue, &cColor::red, &cColor::green, &cColor::magenta};
        for (size_t i = 0; i < mBars.size(); ++i) {
            ctx.setColor(*colours[i & 3]);
            ctx.fillRectangle(mBars[i]);
        }
    }

private:
    std::vector<Rectangle> mBars;
};

void ExportAs(benchmark::State& state, Int format) {
    BarsView view;
    for (auto _ : state) {
        cGraphicImportExport exporter(new cGraphicExportData(1, 1, nullptr, format), &view, nullptr, true,
                                      true);
        auto image = RetainPointer<cImage>::Adopt(exporter.exportToImageObject());
        // Only format 2 gets a quality; a null image or one of another class fails the cast and is
        // left as it is.
        if (auto* bitmap = dynamic_cast<cQuartzImage*>(image.get()); bitmap && format == 2)
            bitmap->setExportProperties({"image/jpeg", 0.99});
        char* bytes = image ? image->writeToDataObject() : nullptr;
        benchmark::DoNotOptimize(bytes);
        DISP_HDL(bytes);
    }
}

void BM_ImportPDF(benchmark::State& state) {
    BarsView view;
    const std::string path = (std::filesystem::temp_directory_path() / "vantrel-bench-import.pdf").string();
    cStr p(path.c_str());
    auto file = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    {
        // The inner scope ends the context and the image before the first import opens the file.
        PDFDrawingContext pdf(Rectangle(0, 0, 2000, 1200), nullptr);
        pdf.beginDrawing();
        view.drawView(pdf);
        pdf.finishDrawing();
        auto image = RetainPointer<cImage>::Adopt(pdf.copyDrawnImage());
        if (image) image->writeToFile(*file);
    }
    for (auto _ : state) {
        char* data = nullptr;
        Long length = 0;
        Int kind = 0;
        if (!cGraphicImportExport::importFileUsingQuartz(file.get(), &data, &length, &kind, false)) {
            state.SkipWithError("the PDF was not imported");
            // Leaving by break rather than return lets the temporary file still be removed below.
            break;
        }
        benchmark::DoNotOptimize(data);
        DISP_HDL(data);
    }
    std::remove(path.c_str());
}

void BM_ExportPNG(benchmark::State& state) { ExportAs(state, 4); }
void BM_ExportJPEG(benchmark::State& state) { ExportAs(state, 2); }
void BM_ExportPDF(benchmark::State& state) { ExportAs(state, 8); }

}  // namespace

BENCHMARK(BM_ExportPNG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportJPEG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPDF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportPDF)->Unit(benchmark::kMillisecond);
