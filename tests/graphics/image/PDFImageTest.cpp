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
#include "graphics/color/cColor.h"
#include "graphics/image/cPDFImage.h"
#include "graphics/offscreen/OffscreenDrawingContext.h"
#include "storage/file/cFileInfo.h"
#include "support/LogCapture.h"

using namespace ZOV;

namespace {

// A two-page document of our own PDF context: 200 x 100 with a red square, then 50 x 80.
std::vector<unsigned char> TwoPages() {
    PDFDrawingContext ctx(Rectangle(Point2D(0, 0), RectangleSize(200, 100)), nullptr);
    ctx.beginDrawing();
    ctx.setColor(cColor::red);
    ctx.fillRectangle(Rectangle(20, 20, 60, 60));
    const Rectangle second(Point2D(0, 0), RectangleSize(50, 80));
    ctx.openNewPage(&second);
    ctx.fillRectangle(Rectangle(0, 0, 10, 10));
    ctx.finishDrawing();
    auto drawn = RetainPointer<cImage>::Adopt(ctx.copyDrawnImage());
    return drawn ? static_cast<cPDFImage*>(drawn.get())->pdfData() : std::vector<unsigned char>();
}

// The page sizes are those the PDF reader finds; bytes that are no readable document have no
// pages, no size and draw nothing.
TEST(PDFImage, PageSizesFromTheReader) {
    const std::vector<unsigned char> pdf = TwoPages();
    ASSERT_FALSE(pdf.empty());
    auto image = RetainPointer<cPDFImage>::Adopt(new cPDFImage(pdf.data(), Long(pdf.size())));
    ASSERT_EQ(image->pageCount(), 2);
    EXPECT_EQ(image->size(), RectangleSize(200, 100));
    image->setCurrentPage(2);
    EXPECT_EQ(image->size(), RectangleSize(50, 80));
    image->setCurrentPage(0);
    EXPECT_EQ(image->size(), RectangleSize(0, 0));

    const std::string header = "%PDF-1.4\n";
    std::vector<unsigned char> garbage(pdf.begin(), pdf.end());
    for (size_t i = 9; i < garbage.size(); i += 7) garbage[i] = 0xA5;
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"empty", {}},
        {"header only", std::vector<unsigned char>(header.begin(), header.end())},
        {"not a PDF", {'n', 'o', 't', ' ', 'a', ' ', 'P', 'D', 'F'}},
        {"scrambled", garbage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture quiet;
        auto broken = RetainPointer<cPDFImage>::Adopt(
            new cPDFImage(c.bytes.empty() ? nullptr : c.bytes.data(), Long(c.bytes.size())));
        EXPECT_EQ(broken->size(), RectangleSize(0, 0));
        test::Canvas canvas(40, 40);
        broken->drawInContext(canvas.ctx(), Rectangle(0, 0, 40, 40), 0);
        EXPECT_FALSE(canvas.painted(20, 20));
    }
    // A document cut short: whatever the reader recovers, it is read and drawn safely.
    for (size_t keep : {pdf.size() / 2, pdf.size() - 20}) {
        testsupport::LogCapture quiet;
        auto cut = RetainPointer<cPDFImage>::Adopt(new cPDFImage(pdf.data(), Long(keep)));
        test::Canvas canvas(40, 40);
        cut->drawInContext(canvas.ctx(), Rectangle(0, 0, 40, 40), 0);
        EXPECT_LE(cut->pageCount(), 2);
    }
}

// A page drawn by the PDF context and copied is rendered into a bitmap, scaled to the
// destination; page 3 of a one-page document draws nothing.
TEST(PDFImage, DrawsItsPage) {
    PDFDrawingContext ctx(Rectangle(Point2D(0, 0), RectangleSize(200, 100)), nullptr);
    ctx.beginDrawing();
    ctx.setColor(cColor::red);
    ctx.fillRectangle(Rectangle(20, 20, 60, 60));
    ctx.finishDrawing();
    auto image = RetainPointer<cImage>::Adopt(ctx.copyDrawnImage());
    ASSERT_TRUE(image);
    test::Canvas canvas(400, 200);
    image->drawInContext(canvas.ctx(), Rectangle(0, 0, 400, 200), 0);
    test::SaveDrawing(canvas.ctx(), "pdf-page");
    const test::Pixel inside = canvas.at(80, 80);  // page (40, 40)
    EXPECT_GT(inside.r, 200);
    EXPECT_LT(inside.g, 50);
    EXPECT_FALSE(canvas.painted(30, 30));    // page (15, 15)
    EXPECT_FALSE(canvas.painted(130, 80));   // page (65, 40)
    EXPECT_FALSE(canvas.painted(300, 150));  // page (150, 75)

    // Part of the page, enlarged: page (20, 20, 60, 60) onto the whole bitmap.
    test::Canvas part(100, 100);
    image->drawSubimageInContext(part.ctx(), Rectangle(10, 10, 30, 30), Rectangle(0, 0, 100, 100));
    EXPECT_FALSE(part.painted(20, 20));  // page (14, 14)
    EXPECT_GT(part.at(75, 75).r, 200);   // page (25, 25)

    static_cast<cPDFImage*>(image.get())->setCurrentPage(3);
    EXPECT_EQ(image->size(), RectangleSize(0, 0));
    test::Canvas none(40, 40);
    image->drawInContext(none.ctx(), Rectangle(0, 0, 40, 40), 0);
    EXPECT_FALSE(none.painted(20, 20));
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
