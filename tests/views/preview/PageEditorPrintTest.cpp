// The page editor against the printed pages: the sheet drawn into a bitmap at actual size is the
// printed PDF's page rasterised, the print job has as many pages as the editor shows, and the
// schedule view's print-preview command makes the page editor for its document window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/PopplerTools.h"
#include "viewengine/command/CommandHandler.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/preview/PageEditorFixture.h"
#include "views/preview/page/InstallPageEditorHosts.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/resource/ResourceFixture.h"
#include "views/resource/cRsrcSRE.h"
#include "views/schedule/ISREPrintPreviewMaker.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// A binary PPM (P6) as pdftoppm writes it.
struct PageEditorPrintTest_Pixmap {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    bool Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::string magic;
        int maxValue = 0;
        in >> magic >> width >> height >> maxValue;
        in.get();
        if (magic != "P6" || width <= 0 || height <= 0 || maxValue != 255) return false;
        rgb.resize(size_t(width) * size_t(height) * 3);
        in.read(reinterpret_cast<char*>(rgb.data()), std::streamsize(rgb.size()));
        return bool(in);
    }
    int Grey(int x, int y) const {
        const unsigned char* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
        return (p[0] + p[1] + p[2]) / 3;
    }
};

int PageEditorPrintTest_Grey(const viewstest::RGB& p) {
    // Unpainted pixels of the bitmap are transparent: white paper.
    if (p.a == 0) return 255;
    return (p.r + p.g + p.b) / 3;
}

// The document window as the schedule view's print-preview command sees it: it takes the page
// editor it is handed.
class PageEditorPrintTest_Window : public CommandHandler {
public:
    ~PageEditorPrintTest_Window() override { delete shown; }
    void printPreview(void* argument) override { shown = static_cast<ISREPrintPreview*>(argument); }
    ISREPrintPreview* shown = nullptr;
};

}  // namespace

TEST(PageEditorPrintTest, TheSheetAtActualSizeIsThePrintedPage) {
    if (!testsupport::PopplerToolsPresent()) {
        if (std::getenv("CI")) FAIL() << "the poppler tools (poppler-utils) are missing";
        GTEST_SKIP() << "pdfinfo, pdftotext or pdftoppm is missing (scripts/deps.sh installs poppler-utils)";
    }
    PageEditorFixture f;
    cSREPrintPreview& p = *f.preview;
    // Room for the whole letter sheet at actual size, without the printable area and margins.
    f.host.usable = Rect{0, 0, 900, 800};
    p.Util_Size_Contents();
    p.setCurrentMagnification(1.0f);
    if (p.showsPrintArea()) p.executeCommand(CommandID("SPAr"), nullptr);
    if (p.showsMargins()) p.executeCommand(CommandID("ShMa"), nullptr);
    viewstest::Canvas canvas(800, 900, f.editor->fontMap());
    p.drawContentInContext(canvas.ctx());
    canvas.take();
    canvas.save("page-editor-sheet-1");

    cVPlnSRE::rPrintViewArg arg;
    arg.showDialog = false;
    f.editor->printView(&arg);
    const std::string pdf = f.print.port.PDFPort_Last_Output();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    bool ok = false;
    const std::string info = testsupport::RunTool("pdfinfo '" + pdf + "'", &ok);
    ASSERT_TRUE(ok) << info;
    const size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(at + 6)), p.pagesAcross() * p.pagesDown());

    const std::string stem = (f.print.folder.path() / "page1").string();
    testsupport::RunTool("pdftoppm -r 72 -f 1 -l 1 -singlefile '" + pdf + "' '" + stem + "'", &ok);
    ASSERT_TRUE(ok);
    PageEditorPrintTest_Pixmap printed;
    ASSERT_TRUE(printed.Read(stem + ".ppm"));
    const ZOV::Rectangle& sheet = p.viewPaperRectangle();
    EXPECT_EQ(printed.width, int(sheet.width()));
    EXPECT_EQ(printed.height, int(sheet.height()));

    // Blocks of 4 by 4 pixels compared by their mean grey: anti-aliasing differs, and the
    // shading of the non-working days comes out lighter from the PDF reader; the drawing does not.
    const int left = int(sheet.minX() + 0.5f), top = int(sheet.minY() + 0.5f);
    long blocks = 0, differing = 0, inked = 0;
    for (int by = 0; by + 4 <= std::min(printed.height, canvas.mHeight - top); by += 4)
        for (int bx = 0; bx + 4 <= std::min(printed.width, canvas.mWidth - left); bx += 4) {
            int a = 0, b = 0;
            for (int y = by; y < by + 4; ++y)
                for (int x = bx; x < bx + 4; ++x) {
                    a += printed.Grey(x, y);
                    b += PageEditorPrintTest_Grey(canvas.at(left + x, top + y));
                }
            ++blocks;
            inked += a < 16 * 200;
            differing += std::abs(a - b) > 16 * 40;
        }
    ASSERT_GT(blocks, 20000);
    EXPECT_GT(inked, blocks / 50) << "the printed page is nearly blank";
    EXPECT_LT(differing, blocks / 25) << differing << " of " << blocks << " blocks differ";
    testsupport::RunTool(
        "pdftoppm -r 72 -f 1 -l 1 -singlefile -png '" + pdf + "' views-drawings/page-editor-printed-1", &ok);
}

TEST(PageEditorPrintTest, ThePrintPreviewCommandHandsThePageEditorToTheWindow) {
    PageEditorFixture f;
    InstallPageEditorHosts();
    PageEditorPrintTest_Window window;
    f.host.window = &window;
    f.editor->executeCommand(CommandID("PrPr"), nullptr);
    f.host.window = nullptr;
    ASSERT_NE(window.shown, nullptr);
    auto* made = dynamic_cast<cSREPrintPreview*>(window.shown);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->associatedEditView(), f.editor);
    EXPECT_EQ(made->currentTool(), CommandHandler::kArrowTool);
    EXPECT_EQ(made->pageCount(), f.preview->pageCount());
}

TEST(PageEditorPrintTest, TheResourceViewsPrintPreviewIsThePageEditorToo) {
    ResourceFixture r;
    testsupport::PdfPrintScope print{"vantrel-pageeditor-resources"};
    InstallPageEditorHosts();
    cGanttFixtureHost host;
    PageEditorPrintTest_Window window;
    host.window = &window;
    cRsrcSRE* editor = MakeResourceEditor(host, r.doc, r.report);
    editor->SRE_VDate(false, false);
    editor->executeCommand(CommandID("PrPr"), nullptr);
    auto* made = dynamic_cast<cSREPrintPreview*>(window.shown);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->associatedEditView(), editor);
    EXPECT_GE(made->pageCount(), 1);
    EXPECT_EQ(made->viewModel(), static_cast<cVPlnSRpt*>(r.report));
    // Pictures are inserted on the schedule view's pages only.
    bool checked = true, enabled = true;
    made->updateCommand(CommandID("InPi"), checked, enabled, nullptr);
    EXPECT_FALSE(enabled);
    // The page editor goes before the editor it previews.
    delete window.shown;
    window.shown = nullptr;
    host.window = nullptr;
    DISP_Obj(editor);
}
