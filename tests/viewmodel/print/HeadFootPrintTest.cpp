#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "PrintTestSupport.h"
#include "core/text/cStr.h"
#include "graphics/draw/DrawingContext.h"
#include "viewmodel/print/cHFCalc.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/text/TInfoUtils.h"

namespace {

std::string HeadFootPrintUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// Knows the variable "Page", the page being printed.
class cPageHeadFoot : public cHeadFoot {
public:
    cPageHeadFoot() : cHeadFoot(nullptr) {}
    bool HeadFoot_Add_Variables_To_Calc(cStr* name, cHFCalc* calc) override {
        if (!name || HeadFootPrintUtf8(*name) != "Page") return false;
        calc->HFCalc_Set_Varbl_Code(4);
        return true;
    }
    bool HeadFoot_GetCalcVar(Int code, char*, Int*, Int* dataType, cStr* text) override {
        if (code != 4) return false;
        text->Str_Cpy_Long(HeadFoot_PageNum());
        *dataType = 1;
        return true;
    }
};

void Add(cHeadFoot& hf, Int col, Long row, HeadFootPos pos, const char* text, Int option = 0) {
    rCellContent c = cHeadFoot::HeadFoot_Build_CellContent(col, rCellContent::kText, nullptr);
    c.attrs.size = 11;
    c.attrs.hAlign = col == 0 ? -1 : col == 1 ? 0 : 1;
    c.pageOption = option;
    const cStr s(text);
    hf.HeadFoot_AddCell(&c, row, pos, &s);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (line.find_first_not_of(" \f\r") != std::string::npos) out.push_back(line);
    return out;
}

// A printed job of three pages carries the header and footer of each page where they belong:
// the header above the body at the top of the sheet, the footer under it at the bottom, the
// left column at the left edge and the right one at the right, with the page's own number and
// the cells of the first and the last page only on those.
TEST(HeadFootPrint, PrintedPagesCarryTheHeaderAndFooter) {
    if (!PopplerToolsPresent()) GTEST_SKIP() << "pdfinfo, pdftotext or pdftoppm (poppler-utils) is missing";
    cPrintScope scope;
    cPrintObj settings;
    cPageHeadFoot hf;
    Add(hf, 0, 1, kHeadFootHeader, "Project Plan");
    Add(hf, 2, 1, kHeadFootHeader, "=\"Page \" + [Page]");
    Add(hf, 0, 1, kHeadFootFooter, "Printed by Vantrel");
    Add(hf, 1, 1, kHeadFootFooter, "Confidential", rCellContent::kFirstPageOnly);
    Add(hf, 2, 1, kHeadFootFooter, "End of plan", rCellContent::kLastPageOnly);

    cRecordingPrJobView view;
    view.title = "Header Footer";
    view.draw = [&](ZOV::DrawingContext& context, Int page) {
        Rect paper, body;
        settings.PrintObj_Page_Useable_Rects(&paper, &body);
        ZOV::TextLayoutManager::StateSaver saved(context);
        context.setFontInfo(Make_TInfo(0, 14, 0, 0, 0, cZOVColor::black));
        const cStr text(("Body of page " + std::to_string(page)).c_str());
        context.drawStringLineWithAlignment(text, ZOV::Rectangle(0, 360, 576, 380), ZOV::kAlignCenter,
                                            ZOV::kAlignTop);
        hf.HeadFoot_Draw(context, paper, body, body);
    };
    ASSERT_TRUE(settings.PrintObj_Do_PrJob(&view));
    const std::string file = scope.port.PDFPort_Last_Output();
    ASSERT_EQ(file, scope.folder / "Header Footer.pdf");
    if (const char* keep = std::getenv("VANTREL_PRINT_SAMPLE"))
        std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);

    bool ok = false;
    const std::string info = RunTool("pdfinfo '" + file + "'", &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(PdfPageCount(file), 3);
    EXPECT_NE(info.find("612 x 792 pts"), std::string::npos) << info;

    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const std::vector<std::string> lines = Lines(PdfPageText(file, page));
        ASSERT_EQ(lines.size(), 3u) << PdfPageText(file, page);
        const std::string& header = lines[0];
        const std::string& body = lines[1];
        const std::string& footer = lines[2];
        const std::string number = "Page " + std::to_string(page);
        EXPECT_EQ(header.find("Project Plan"), 0u) << header;
        const size_t at = header.find(number);
        ASSERT_NE(at, std::string::npos) << header;
        EXPECT_EQ(at + number.size(), header.find_last_not_of(' ') + 1) << header;
        EXPECT_NE(body.find("Body of page " + std::to_string(page)), std::string::npos) << body;
        EXPECT_EQ(footer.find("Printed by Vantrel"), 0u) << footer;
        EXPECT_EQ(footer.find("Confidential") != std::string::npos, page == 1) << footer;
        EXPECT_EQ(footer.find("End of plan") != std::string::npos, page == 3) << footer;
    }
    // In points from the sheet's top-left corner: the header half an inch below the top edge, the
    // body half way down, the footer half an inch above the bottom edge; the left column starts at
    // the printable area's left edge, the right one ends at its right edge, the centre is centred.
    const std::string bbox = RunTool("pdftotext -bbox -f 1 -l 1 '" + file + "' -", &ok);
    ASSERT_TRUE(ok);
    auto box = [&bbox](const std::string& word, const char* edge) {
        const size_t at = bbox.find(">" + word + "</word>");
        if (at == std::string::npos) return -1.0;
        const size_t start = bbox.rfind("<word", at);
        const size_t value = bbox.find(std::string(edge) + "=\"", start);
        return value < at ? std::atof(bbox.c_str() + value + std::strlen(edge) + 2) : -1.0;
    };
    struct Case {
        const char* word;
        const char* edge;
        double low, high;
    } cases[] = {
        {"Project", "yMin", 36, 40},        {"Project", "xMin", 18, 21}, {"Body", "yMin", 370, 400},
        {"Printed", "yMax", 750, 757},      {"Printed", "xMin", 18, 21}, {"1", "xMax", 585, 594},
        {"Confidential", "xMin", 260, 290},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.word << " " << c.edge);
        const double v = box(c.word, c.edge);
        EXPECT_GE(v, c.low);
        EXPECT_LE(v, c.high);
    }
}

}  // namespace
