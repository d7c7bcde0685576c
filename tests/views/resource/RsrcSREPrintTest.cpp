// The resource view printed: every page of a view of twenty resources with their three data lines
// goes through the print port into one PDF file, which the poppler tools read back: the page
// count, the resources' names and the data-line titles, and the printed title part of an
// expanded assignment-bars line, which keeps no room for the scroll bar it has on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/obj/cObj.h"
#include "support/GanttFixture.h"
#include "support/PdfPrintScope.h"
#include "support/PopplerTools.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/resource/ResourceFixture.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"

namespace {

// A binary PPM (P6) as pdftoppm writes it.
struct RsrcSREPrintTest_Pixmap {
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
    // The row's light yellow (255, 255, 232), within a little.
    bool Yellow(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        const unsigned char* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
        return p[0] >= 250 && p[1] >= 250 && p[2] >= 224 && p[2] <= 240;
    }
    // The last x of the run of yellow that goes right from x on the row y.
    int YellowRunEnd(int x, int y) const {
        while (Yellow(x + 1, y)) ++x;
        return x;
    }
};

// A word of `pdftotext -bbox` output on the page: its box in points (1 point a pixel at 72 dpi).
struct RsrcSREPrintTest_Word {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};

std::vector<RsrcSREPrintTest_Word> RsrcSREPrintTest_Words(const std::string& html) {
    std::vector<RsrcSREPrintTest_Word> out;
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
        RsrcSREPrintTest_Word w;
        w.xMin = std::stod((*it)[1]);
        w.yMin = std::stod((*it)[2]);
        w.xMax = std::stod((*it)[3]);
        w.yMax = std::stod((*it)[4]);
        w.text = (*it)[5];
        out.push_back(w);
    }
    return out;
}

TEST(RsrcSREPrintTest, TheResourceViewPrintsEveryPageIntoOnePDF) {
    if (!testsupport::PopplerToolsPresent()) {
        if (std::getenv("CI")) FAIL() << "the poppler tools (poppler-utils) are missing";
        GTEST_SKIP() << "pdfinfo, pdftotext or pdftoppm is missing (scripts/deps.sh installs poppler-utils)";
    }
    ResourceFixture f;
    ASSERT_NE(f.report, nullptr);
    for (const wchar_t* name : {L"Dan", L"Eve", L"Flo", L"Gus", L"Hal", L"Ida", L"Jo", L"Kim", L"Lee", L"Max",
                                L"Ned", L"Oz", L"Pia", L"Quin", L"Rex", L"Sam", L"Tod"})
        ASSERT_NE(f.report->addResource(name), 0u);
    for (Long id = cRsrcData::kPercentUsage; id <= cRsrcData::kAssignmentBars; ++id)
        f.report->RsrcSRpt_Show_RsrcDataLine(id);
    f.report->RsrcSRpt_VDate_RsrcData_Line_Hth();
    cGanttFixtureHost host;
    cRsrcSRE* editor = MakeResourceEditor(host, f.doc, f.report);
    const std::unique_ptr<cRsrcSRE, void (*)(cRsrcSRE*)> owned(editor, [](cRsrcSRE* e) { DISP_Obj(e); });
    editor->SRE_VDate(false, false);
    // The assignment-bars lines of the resources with assignments expanded (on the screen they
    // have their scroll bars and title their sub-lines); the others keep the line's title.
    for (const UInt resource : {f.resourceA, f.resourceB})
        editor->RsrcSRE_Flag_RsrcDataLine_Compacted(f.LineOf(resource), 3, false);
    editor->SRE_VDate(false, false);
    {
        // The screen keeps a strip for Bob's scroll bar at the right of the line's title part.
        viewstest::Canvas screen(1200, 700);
        editor->SRE_Draw(screen.ctx());
        const Rect strip = f.RowB()->RsrcData_MultiPurpose_DataLine_Rect(editor, f.LineOf(f.resourceB), 3);
        EXPECT_GT(strip.right - strip.left, 10);
    }
    testsupport::PdfPrintScope print{"vantrel-resource-print"};

    Long flags = 0;
    Int steps = 0, collection = 0, index = 0;
    ASSERT_TRUE(editor->Util_PrJob_VDate(&flags, &steps, &collection, &index));
    const Int pages = editor->pageCount();
    ASSERT_GE(pages, 2);
    cVPlnSRE::rPrintViewArg arg;
    arg.showDialog = false;
    editor->printView(&arg);
    const std::string pdf = print.port.PDFPort_Last_Output();
    ASSERT_FALSE(pdf.empty());
    ASSERT_TRUE(std::filesystem::exists(pdf));
    bool ok = false;
    std::error_code ignored;
    std::filesystem::create_directories("views-drawings", ignored);
    testsupport::RunTool(
        "pdftoppm -r 72 -f 1 -l 1 -singlefile -png '" + pdf + "' views-drawings/resource-print-1", &ok);
    std::filesystem::copy_file(pdf, "views-drawings/resource-print.pdf",
                               std::filesystem::copy_options::overwrite_existing, ignored);

    const std::string info = testsupport::RunTool("pdfinfo '" + pdf + "'", &ok);
    ASSERT_TRUE(ok) << info;
    const size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(at + 6)), pages);

    const std::string text = testsupport::RunTool("pdftotext -layout '" + pdf + "' -", &ok);
    ASSERT_TRUE(ok);
    for (const char* s : {"Ann", "Bob", "Cy", "Tod", "Percent Usage", "Work (Hours)", "Assignments"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;

    // Page 1 at 72 dpi: the run of the row's yellow right of the name in the text part and the
    // run right of the title of the assignment-bars line end at the same column edge.
    const std::string html = testsupport::RunTool("pdftotext -f 1 -l 1 -bbox '" + pdf + "' -", &ok);
    ASSERT_TRUE(ok);
    const std::vector<RsrcSREPrintTest_Word> words = RsrcSREPrintTest_Words(html);
    auto find = [&](const std::string& s) {
        return std::find_if(words.begin(), words.end(),
                            [&](const RsrcSREPrintTest_Word& w) { return w.text == s; });
    };
    const auto name = find("Bob");
    ASSERT_NE(name, words.end()) << html;
    // The hour-usage title of Bob's row; his assignment-bars line follows it.
    auto title = words.end();
    for (auto it = words.begin(); it != words.end(); ++it)
        if (it->text == "(Hours)" && it->yMin > name->yMax) {
            title = it;
            break;
        }
    ASSERT_NE(title, words.end()) << html;
    const std::string stem = print.folder.str() + "/page";
    testsupport::RunTool("pdftoppm -r 72 -f 1 -l 1 -singlefile '" + pdf + "' '" + stem + "'", &ok);
    ASSERT_TRUE(ok);
    RsrcSREPrintTest_Pixmap page;
    ASSERT_TRUE(page.Read(stem + ".ppm"));
    const int nameY = int((name->yMin + name->yMax) / 2);
    const int nameEnd = page.YellowRunEnd(int(name->xMax) + 3, nameY);
    // Across the expanded assignment-bars line's title part, a little below its top to near its
    // bottom: the longest run of yellow (sub-line separators may cross some rows).
    int titleEnd = 0;
    for (int y = int(title->yMax) + 16; y <= int(title->yMax) + 50; ++y)
        titleEnd = std::max(titleEnd, page.YellowRunEnd(int(title->xMin), y));
    EXPECT_GT(nameEnd, int(name->xMax) + 40);
    EXPECT_EQ(titleEnd, nameEnd) << "the title part stops " << nameEnd - titleEnd << " points short";
}

}  // namespace
