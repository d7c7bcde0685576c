/*
 * Checks the bitmap and PDF drawing contexts by drawing into them and examining what comes out.
 * The usual path is beginDrawing, some drawing, finishDrawing, then copyDrawnImage, whose result
 * the test disposes of. Bitmap results are checked through their pixels and sizes; PDF results are
 * written to a temporary folder and judged by the external programs pdfinfo and pdftoppm, which
 * must be on the search path. When those cannot run, the helpers give empty text or a picture of
 * size zero, and the comparisons fail.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/log/W_Bug.h"
#include "graphics/GraphicsTestSupport.h"
#include "graphics/color/cColor.h"
#include "graphics/image/cPDFImage.h"
#include "support/TempDir.h"

using namespace ZOV;
using namespace ZOV::test;

namespace {

using TempFolder = testsupport::TempDir;

extern "C" char** environ;

// Runs a program with an argument vector (no shell) and gives its standard output and error.
std::string RunCommand(const std::vector<std::string>& args) {
    // A failed pipe or spawn gives an empty string, just like a program that prints nothing; the
    // exit status is not reported.
    int fds[2];
    if (pipe(fds) != 0) return "";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    // Errors share the pipe with normal output, so a tool's complaint shows up in the text a
    // failing test prints.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // The argument vector must end in a null pointer. The others point into args, which outlives
    // the spawn call.
    argv.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to go before reading starts: while it is open, read() would not
    // report the end of the output and the loop would wait forever.
    close(fds[1]);
    std::string out;
    if (rc == 0) {
        std::array<char, 512> buffer;
        ssize_t n;
        while ((n = read(fds[0], buffer.data(), buffer.size())) > 0) out.append(buffer.data(), size_t(n));
        int status;
        // Waits after the pipe is drained, since a child blocked on a full pipe would never exit.
        waitpid(pid, &status, 0);
    }
    close(fds[0]);
    return out;
}

// The value of a "Key:   value" line of pdfinfo's report, or empty.
std::string InfoValue(const std::string& report, const std::string& key) {
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line)) {
        // Matches at the start of the line and with the colon, so "Pages" does not pick up the
        // "Page size:" line.
        if (line.rfind(key + ":", 0) != 0) continue;
        // Begins after the key and its colon and skips the padding: "Pages:    1" gives "1".
        size_t start = line.find_first_not_of(' ', key.size() + 1);
        return start == std::string::npos ? "" : line.substr(start);
    }
    return "";
}

void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream f(path, std::ios::binary);
    // The stream closes when the function returns, so the whole file is on hand for the program
    // started next.
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Reads a binary PPM (P6) as written by pdftoppm.
struct PPM {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    std::array<int, 3> at(int x, int y) const {
        // Rows run from the top, three bytes a pixel: in a picture 200 wide, (10, 10) starts at
        // (10 * 200 + 10) * 3 = 6030. The caller has to keep x and y inside the picture.
        size_t i = (size_t(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

PPM ReadPPM(const std::string& path) {
    PPM ppm;
    std::ifstream f(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    f >> magic >> ppm.width >> ppm.height >> maxValue;
    // Exactly one whitespace byte separates the header from the pixels. Skipping more could eat
    // pixel bytes that happen to look like whitespace.
    f.get();
    // A missing file also ends here, with an empty magic, and gives a 0 x 0 picture that the
    // callers' size checks catch.
    if (magic != "P6" || maxValue != 255) return PPM{};
    ppm.rgb.resize(size_t(ppm.width) * ppm.height * 3);
    f.read(reinterpret_cast<char*>(ppm.rgb.data()), std::streamsize(ppm.rgb.size()));
    return ppm;
}

}  // namespace

// Fractions of a pixel are dropped and rows are padded to a multiple of 16 bytes: 33.9 becomes 33
// pixels, which at 4 bytes each are 132, rounded up to 144.
TEST(BitmapContext, BoundsGiveWholePixelsAndRowsOfSixteenBytes) {
    struct Case {
        Rectangle bounds;
        Long width, height, bytesPerRow;
    } cases[] = {
        {Rectangle(Point2D(10.7f, 5), RectangleSize(33.9f, 8)), 33, 8, 144},
        {Rectangle(Point2D(0, 0), RectangleSize(4, 3)), 4, 3, 16},
        {Rectangle(Point2D(-3, 2), RectangleSize(1.5f, 1)), 1, 1, 16},
        {Rectangle(Point2D(0, 0), RectangleSize(8, 2)), 8, 2, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        BitmapQuartzDrawingContext ctx(c.bounds, nullptr);
        ASSERT_TRUE(ctx.beginDrawing());
        // A bitmap can be copied while drawing is still in progress, unlike a PDF document.
        cImage* image = ctx.copyDrawnImage();
        ASSERT_NE(image, nullptr);
        auto* bitmap = static_cast<cQuartzImage*>(image);
        EXPECT_EQ(bitmap->pixelWidth(), c.width);
        EXPECT_EQ(bitmap->pixelHeight(), c.height);
        EXPECT_EQ(bitmap->bytesPerRow(), c.bytesPerRow);
        EXPECT_EQ(image->size(), RectangleSize(float(c.width), float(c.height)));
        bool transparent = true;
        // Covers the padding at the row ends as well as the pixels.
        for (Long i = 0; i < c.bytesPerRow * c.height; ++i)
            transparent = transparent && bitmap->pixelData()[i] == 0;
        EXPECT_TRUE(transparent);
        DISP_Obj(image);
    }
}

TEST(BitmapContext, BoundsOriginLandsOnTheTopLeftPixel) {
    Canvas canvas(Rectangle(Point2D(100, 50), RectangleSize(20, 10)));
    auto& ctx = canvas.ctx();
    ctx.setColor(cColor::red);
    ctx.fillRectangle(Rectangle(Point2D(100, 50), RectangleSize(3, 2)));
    // This and the next rectangle lie wholly outside the bounds, which span 100 to 120 by 50 to
    // 60. Without the shift to the bounds' origin this one would cover the canvas.
    ctx.fillRectangle(Rectangle(Point2D(0, 0), RectangleSize(99, 49)));
    ctx.fillRectangle(Rectangle(Point2D(121, 50), RectangleSize(30, 30)));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(canvas.painted(x, y), x < 3 && y < 2) << x << ", " << y;
    Pixel p = canvas.at(0, 0);
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.g, 0);
    EXPECT_EQ(p.b, 0);
    EXPECT_EQ(p.a, 255);
}

TEST(BitmapContext, ContextThatCannotBeCreatedReportsAndGivesNoImage) {
    // In turn: less than one whole pixel wide, a negative height, too wide, and an origin that is
    // not a number.
    Rectangle cases[] = {
        Rectangle(Point2D(0, 0), RectangleSize(0.9f, 10)),
        Rectangle(Point2D(0, 0), RectangleSize(10, -4)),
        Rectangle(Point2D(0, 0), RectangleSize(40000, 10)),
        Rectangle(Point2D(NAN, 0), RectangleSize(10, 10)),
    };
    for (const Rectangle& bounds : cases) {
        SCOPED_TRACE(testing::Message() << bounds.width() << " x " << bounds.height());
        cBugCapture log;
        BitmapQuartzDrawingContext ctx(bounds, nullptr);
        EXPECT_FALSE(ctx.beginDrawing());
        EXPECT_TRUE(
            log.contains("BitmapQuartzDrawingContext::beginDrawing: Couldn't create the bitmap context."));
        EXPECT_EQ(ctx.osContext(), nullptr);
        // Drawing without an underlying context must do nothing instead of crashing.
        ctx.fillRectangle(Rectangle(0, 0, 5, 5));
        ctx.strokeLine(Point2D(0, 0), Point2D(5, 0));
        EXPECT_FALSE(ctx.finishDrawing());
        EXPECT_EQ(ctx.copyDrawnImage(), nullptr);
    }
}

TEST(BitmapContext, NewBoundsTakeEffectAtTheNextBegin) {
    // Empty bounds are accepted at construction; it is beginDrawing that needs usable ones.
    BitmapQuartzDrawingContext ctx(Rectangle(0, 0, 0, 0), nullptr);
    EXPECT_EQ(ctx.copyDrawnImage(), nullptr);
    ctx.setContextBounds(Rectangle(Point2D(0, 0), RectangleSize(12, 6)));
    ASSERT_TRUE(ctx.beginDrawing());
    EXPECT_TRUE(ctx.finishDrawing());
    cImage* image = ctx.copyDrawnImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), RectangleSize(12, 6));
    // Each copy is an object of its own, so both have to be disposed of.
    cImage* second = ctx.copyDrawnImage();
    EXPECT_NE(second, image);
    DISP_Obj(image);
    DISP_Obj(second);
}

TEST(PDFContext, OnePageDocumentWithItsMediaBox) {
    TestHost host;
    TempFolder folder;
    PDFDrawingContext ctx(Rectangle(Point2D(0, 0), RectangleSize(200, 100)), nullptr);
    EXPECT_EQ(ctx.copyDrawnImage(), nullptr);
    EXPECT_FALSE(ctx.hasBitmapDestination());
    ASSERT_TRUE(ctx.beginDrawing());
    EXPECT_EQ(ctx.contextBounds(), Rectangle(Point2D(0, 0), RectangleSize(200, 100)));
    ctx.setColor(cColor::red);
    ctx.fillRectangle(Rectangle(Point2D(0, 0), RectangleSize(50, 25)));
    ctx.setColor(cColor::blue);
    ctx.fillRectangle(Rectangle(Point2D(150, 75), RectangleSize(50, 25)));
    // The document is not complete until finishDrawing, so there is still no image.
    EXPECT_EQ(ctx.copyDrawnImage(), nullptr);
    ASSERT_TRUE(ctx.finishDrawing());

    cImage* image = ctx.copyDrawnImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), RectangleSize(200, 100));
    auto* pdf = static_cast<cPDFImage*>(image);
    // Choosing a page the document lacks gives an empty size, but pdfData() below must still hold
    // the whole document.
    pdf->setCurrentPage(3);
    EXPECT_EQ(pdf->size(), RectangleSize(0, 0));
    std::string path = folder.file("page.pdf");
    WriteFile(path, pdf->pdfData());
    DISP_Obj(image);

    std::string info = RunCommand({"pdfinfo", path});
    EXPECT_EQ(InfoValue(info, "Pages"), "1") << info;
    EXPECT_EQ(InfoValue(info, "Page size"), "200 x 100 pts") << info;
    EXPECT_EQ(InfoValue(info, "Creator"), "DrawTests") << info;

    // Rendered at 72 dpi one point is one pixel, and y grows downward from the page's top.
    RunCommand({"pdftoppm", "-r", "72", "-singlefile", path, folder.file("page")});
    // pdftoppm appends .ppm to the name it was given, and -singlefile keeps a page number out of
    // it.
    PPM ppm = ReadPPM(folder.file("page.ppm"));
    ASSERT_EQ(ppm.width, 200);
    ASSERT_EQ(ppm.height, 100);
    // Allows a difference of 8 in each channel for the renderer's colour handling.
    auto near = [](std::array<int, 3> c, int r, int g, int b) {
        return Near(c[0], r, 8) && Near(c[1], g, 8) && Near(c[2], b, 8);
    };
    EXPECT_TRUE(near(ppm.at(10, 10), 255, 0, 0));
    EXPECT_TRUE(near(ppm.at(190, 90), 0, 0, 255));
    // With the vertical axis upside down, the red and blue rectangles would land on these two
    // points.
    EXPECT_TRUE(near(ppm.at(10, 90), 255, 255, 255));
    EXPECT_TRUE(near(ppm.at(190, 10), 255, 255, 255));
}

TEST(PDFContext, PageBoxOriginIsThePageTopLeftAndClips) {
    TempFolder folder;
    PDFDrawingContext ctx(Rectangle(Point2D(0, 0), RectangleSize(100, 100)), nullptr);
    ctx.setContextBounds(Rectangle(Point2D(40, 20), RectangleSize(60, 30)));
    ASSERT_TRUE(ctx.beginDrawing());
    EXPECT_EQ(ctx.contextBounds(), Rectangle(Point2D(40, 20), RectangleSize(60, 30)));
    ctx.setColor(cColor::green);
    // Of this rectangle only 40 to 50 by 20 to 25 lies in the page box, which is 0 to 10 by 0 to 5
    // on the page.
    ctx.fillRectangle(Rectangle(Point2D(0, 0), RectangleSize(50, 25)));
    ASSERT_TRUE(ctx.finishDrawing());
    cImage* image = ctx.copyDrawnImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), RectangleSize(60, 30));
    std::string path = folder.file("box.pdf");
    WriteFile(path, static_cast<cPDFImage*>(image)->pdfData());
    DISP_Obj(image);
    EXPECT_EQ(InfoValue(RunCommand({"pdfinfo", path}), "Page size"), "60 x 30 pts");
    RunCommand({"pdftoppm", "-r", "72", "-singlefile", path, folder.file("box")});
    PPM ppm = ReadPPM(folder.file("box.ppm"));
    ASSERT_EQ(ppm.width, 60);
    EXPECT_TRUE(Near(ppm.at(5, 2)[1], 255, 8) && Near(ppm.at(5, 2)[0], 0, 8));
    // Full red means white paper here, as the green fill has none. The two points lie to the right
    // of the visible part and below it.
    EXPECT_TRUE(Near(ppm.at(15, 2)[0], 255, 8));
    EXPECT_TRUE(Near(ppm.at(5, 10)[0], 255, 8));
}

TEST(PDFContext, EachBeginStartsANewDocument) {
    TempFolder folder;
    PDFDrawingContext ctx(Rectangle(Point2D(0, 0), RectangleSize(50, 40)), nullptr);
    // If a second begin added to the first document, the second round would report two pages.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(ctx.beginDrawing());
        ctx.strokeLine(Point2D(0, 0), Point2D(50, 40));
        ASSERT_TRUE(ctx.finishDrawing());
        cImage* image = ctx.copyDrawnImage();
        ASSERT_NE(image, nullptr);
        std::string path = folder.file("doc" + std::to_string(round) + ".pdf");
        WriteFile(path, static_cast<cPDFImage*>(image)->pdfData());
        DISP_Obj(image);
        EXPECT_EQ(InfoValue(RunCommand({"pdfinfo", path}), "Pages"), "1");
    }
}

TEST(PDFContext, ContextThatCannotBeCreatedReportsAndGivesNoImage) {
    cBugCapture log;
    // A width of zero leaves no page to create. The failed context must then ignore drawing and
    // refuse to finish.
    PDFDrawingContext ctx(Rectangle(Point2D(0, 0), RectangleSize(0, 100)), nullptr);
    EXPECT_FALSE(ctx.beginDrawing());
    EXPECT_TRUE(log.contains("PDFDrawingContext::beginDrawing: Couldn't create the pdf context. WTF?"));
    EXPECT_EQ(ctx.osContext(), nullptr);
    ctx.fillRectangle(Rectangle(0, 0, 10, 10));
    EXPECT_FALSE(ctx.finishDrawing());
    EXPECT_EQ(ctx.copyDrawnImage(), nullptr);

    // A context that began well but was never finished gives no image either, and is destroyed in
    // that state when the test ends.
    PDFDrawingContext unfinished(Rectangle(Point2D(0, 0), RectangleSize(10, 10)), nullptr);
    ASSERT_TRUE(unfinished.beginDrawing());
    EXPECT_EQ(unfinished.copyDrawnImage(), nullptr);
}
