#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/clip/IPasteboard.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "graphics/GraphicsTestSupport.h"
#include "graphics/image/cPDFImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "storage/file/cFileInfo.h"
#include "support/LogCapture.h"

using namespace ZOV;

namespace {

// The pages are found in the bytes alone; broken or cut-off dictionaries give what can be read
// and nothing is read past the end.
TEST(PDFImage, FindsPageSizes) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<RectangleSize> pages;
    } cases[] = {
        {"one page",
         "%PDF-1.4\n3 0 obj << /Type /Page /MediaBox [0 0 200 100] >> endobj",
         {RectangleSize(200, 100)}},
        {"two pages, no spaces",
         "1 0 obj<</Type/Page/MediaBox[0 0 50 40]>>endobj 2 0 obj<</Type/Page/MediaBox[10 10 70.5 "
         "30]>>endobj",
         {RectangleSize(50, 40), RectangleSize(60.5, 20)}},
        {"box of the page tree",
         "1 0 obj << /Type /Pages /MediaBox [0 0 30 20] >> endobj 2 0 obj << /Type /Page >> endobj",
         {RectangleSize(30, 20)}},
        {"page tree only", "1 0 obj << /Type /Pages /MediaBox [0 0 30 20] >> endobj", {}},
        {"other type", "1 0 obj << /Type /PageLabel /MediaBox [0 0 30 20] >> endobj", {}},
        {"box cut off", "1 0 obj << /Type /Page /MediaBox [0 0 20", {RectangleSize(0, 0)}},
        {"type cut off", "1 0 obj << /Type", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Exactly the text's bytes on the heap, so that a read past them is caught.
        std::vector<char> exact(c.text.begin(), c.text.end());
        const auto* bytes = reinterpret_cast<const unsigned char*>(exact.empty() ? nullptr : exact.data());
        EXPECT_EQ(cPDFImage::PageSizesOfPDF(bytes, Long(exact.size())), c.pages);
    }
}

// A document drawn by the PDF context reads back with its page sizes; page 3 of a one-page
// document has no size.
TEST(PDFImage, ReadsItsOwnDocuments) {
    PDFDrawingContext ctx(Rectangle(Point2D(0, 0), RectangleSize(200, 100)), nullptr);
    ctx.beginDrawing();
    ctx.fillRectangle(Rectangle(10, 10, 50, 50));
    ctx.finishDrawing();
    auto drawn = RetainPointer<cImage>::Adopt(ctx.copyDrawnImage());
    ASSERT_TRUE(drawn);
    const std::vector<unsigned char>& data = static_cast<cPDFImage*>(drawn.get())->pdfData();
    auto image = RetainPointer<cPDFImage>::Adopt(new cPDFImage(data.data(), Long(data.size())));
    EXPECT_EQ(image->pageCount(), 1);
    EXPECT_EQ(image->size(), RectangleSize(200, 100));
    image->setCurrentPage(3);
    EXPECT_EQ(image->size(), RectangleSize(0, 0));
}

TEST(PDFImage, ClipboardAndFiles) {
    const std::string text = "%PDF-1.4\n1 0 obj << /Type /Page /MediaBox [0 0 20 10] >> endobj\n%%EOF\n";
    auto image = RetainPointer<cPDFImage>::Adopt(
        new cPDFImage(reinterpret_cast<const unsigned char*>(text.data()), Long(text.size())));
    cMemPasteboard pb;
    image->sendToPasteboard(&pb);
    std::vector<char> got;
    ASSERT_TRUE(pb.copyFlavourData(1, "application/pdf", got));
    EXPECT_EQ(std::string(got.begin(), got.end()), text);

    const std::filesystem::path folder = std::filesystem::path("graphics-drawings") / "pdf-image";
    std::filesystem::create_directories(folder);
    const std::string path = std::filesystem::absolute(folder / "page.pdf").string();
    cStr p(path.c_str());
    auto file = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
    image->writeToFile(*file);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);

    // A folder that does not exist: logged, nothing thrown.
    const std::string missing = std::filesystem::absolute(folder / "no-such" / "page.pdf").string();
    cStr m(missing.c_str());
    auto nowhere = RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &m));
    testsupport::LogCapture log;
    image->writeToFile(*nowhere);
    EXPECT_TRUE(log.contains("writing the file failed"));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
