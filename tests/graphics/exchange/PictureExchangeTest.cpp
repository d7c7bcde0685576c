#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../support/ByteImage.h"
#include "../../support/LogCapture.h"
#include "../../support/ScriptedPrompts.h"
#include "../../support/TempDir.h"
#include "../GraphicsTestSupport.h"
#include "core/clip/IPasteboard.h"
#include "core/clip/UScrap.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/UZOVUtils.h"
#include "graphics/color/cColor.h"
#include "graphics/exchange/IPictureExchangeHost.h"
#include "graphics/exchange/cGraphicExportData.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "graphics/image/ImageCodec.h"
#include "graphics/image/cPDFImage.h"
#include "graphics/legacy/cLegacyImage.h"
#include "storage/file/cFileInfo.h"
#include "storage/pkg/IFileDialogHost.h"

namespace {

using namespace ZOV;
using testsupport::TempDir;

// Runs a shell command and returns what it prints. A command that cannot be started gives an empty
// string, as does one that prints nothing.
std::string ExchangeRun(const std::string& command) {
    std::string out;
    // Error output is dropped, so a tool that is not installed shows up merely as empty output.
    FILE* p = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
    return out;
}

// "pages w h" as pdfinfo reads the file.
std::string PdfPagesAndSize(const std::string& path) {
    const std::string info = ExchangeRun("pdfinfo '" + path + "'");
    const size_t pages = info.find("Pages:"), size = info.find("Page size:");
    // Without both labels there is nothing to parse. A test then compares against this word, which
    // is also what a machine without pdfinfo produces.
    if (pages == std::string::npos || size == std::string::npos) return "unreadable";
    double w = 0, h = 0;
    // The 10 skips the label "Page size:", and the 6 below skips "Pages:". Sizes are cut to whole
    // points, so 119.9 would read as 119.
    std::sscanf(info.c_str() + size + 10, " %lf x %lf", &w, &h);
    return std::to_string(std::atoi(info.c_str() + pages + 6)) + " " + std::to_string(int(w)) + " " +
           std::to_string(int(h));
}

// A file that cannot be opened reads as empty, so callers check the size before they index into
// the bytes.
std::vector<char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// An existing file of that name is replaced, not appended to.
void WriteAll(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// The result is often used as a temporary, as in FileAt(path).get(). That pointer is good until
// the end of the full expression, long enough for the call it is passed to but not for keeping.
RetainPointer<cFileInfo> FileAt(const std::string& path) {
    cStr p(path.c_str());
    return RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &p));
}

// The save and open dialogs answer with one path.
class OnePathDialogs : public IFileDialogHost {
public:
    // Installing replaces whichever dialog host was set before, and destruction leaves none
    // installed instead of bringing the earlier one back.
    explicit OnePathDialogs(std::string path) : mPath(std::move(path)) { FileDialogHost_Set(this); }
    ~OnePathDialogs() override { FileDialogHost_Set(nullptr); }
    // An empty path plays the user who cancels: the answer is false. The counter lets a test check
    // that the dialog was asked at all.
    bool FileDialog_GetFile(const rFileDialogOptions&, IFileDialogFilter*, std::string& path) override {
        ++gets;
        path = mPath;
        return !mPath.empty();
    }
    bool FileDialog_PutFile(const rFileDialogOptions&, std::string& path) override {
        ++puts;
        path = mPath;
        return !mPath.empty();
    }
    // Choosing a folder is answered as cancelled, and the path is left as it was.
    bool FileDialog_ChooseFolder(const rFileDialogOptions&, std::string&) override { return false; }
    int gets = 0, puts = 0;

private:
    std::string mPath;
};

// A view that draws a known pattern: a blue 10 x 10 square at the area's top-left corner, a
// red one in the header when asked for it, a green one as page item.
class PatternView : public IExportableView {
public:
    // The type decides how the exporter treats the view, as editor, preview or calendar. The area
    // fixes both the exported size and where the blue square is drawn.
    PatternView(Int type, rExportRect area) : mType(type), mArea(area) {}
    Int utilityType() const override { return mType; }
    const cFontMap* fontMap() const override { return nullptr; }
    rExportRect totalEnclosingRect() override { return mArea; }
    rExportRect calendarLocalRect() override { return mArea; }
    // Each logging callback appends one word and a space, so a test can check order and presence
    // with a plain search, such as for "whole draw screen".
    void layoutWhole() override { calls += "whole "; }
    void layoutForScreen() override { calls += "screen "; }
    void beforeExport() override { calls += "before "; }
    void afterExport() override { calls += "after "; }
    void drawView(DrawingContext& ctx) override {
        calls += "draw ";
        ctx.setColor(cColor::blue);
        ctx.fillRectangle(
            Rectangle(float(mArea.left), float(mArea.top), float(mArea.left + 10), float(mArea.top + 10)));
    }
    // Null unless a test links a preview to its editor.
    IExportableView* associatedEditor() override { return editor; }
    bool editsScheduleDocument() override { return true; }
    void layoutForCurrentPage() override { calls += "page "; }
    rExportRect paperRect() override { return paper; }
    rExportRect pageBodyRect() override { return mArea; }
    rExportRect headFootUsableRect() override { return usable; }
    rExportRect pageItemsUnionRect() override { return items; }
    void drawPageItems(DrawingContext& ctx) override {
        calls += "items ";
        // Green marks page items and red marks the header, each 5 by 5 at its own rectangle's
        // corner, so the parts can be told apart in the saved drawings.
        ctx.setColor(cColor::green);
        ctx.fillRectangle(
            Rectangle(float(items.left), float(items.top), float(items.left + 5), float(items.top + 5)));
    }
    void drawHeaderFooter(DrawingContext& ctx) override {
        calls += "headfoot ";
        ctx.setColor(cColor::red);
        ctx.fillRectangle(
            Rectangle(float(usable.left), float(usable.top), float(usable.left + 5), float(usable.top + 5)));
    }
    void cleanupAfterPage() override { calls += "cleanup "; }
    void addPictureItem(const char* data, Long length, Int itemType) override {
        // The bytes are copied, so tests can examine them after the import has returned and
        // whatever became of the caller's block.
        added.emplace_back(itemType, std::vector<char>(data, data + length));
    }
    // Just counted: the clipboard test needs to know that the paste was handed to the view, not
    // what it held.
    void pastePictureScrap(IPasteboard*) override { ++pastes; }

    std::string calls;
    IExportableView* editor = nullptr;
    // Used for previews, and filled in by the one test that exports page areas.
    rExportRect paper, usable, items;
    // Pairs of item type and picture block, in the order of arrival.
    std::vector<std::pair<Int, std::vector<char>>> added;
    int pastes = 0;

private:
    Int mType;
    rExportRect mArea;
};

// The PNG inside a picture block, decoded.
RetainPointer<cQuartzImage> PNGInPict(const std::vector<char>& pict) {
    const char* start = nullptr;
    ULong length = 0;
    const char* type =
        UZOVUtils::detectTypeOfWrappedImageInPICT(pict.data(), ULong(pict.size()), &start, &length);
    // A block of another kind gives an empty pointer, which callers assert on before they look at
    // pixels.
    if (std::string(type) != UZOVUtils::kTypePNG || !start) return RetainPointer<cQuartzImage>();
    return RetainPointer<cQuartzImage>::Adopt(cQuartzImage::createFromPNGData(start, Long(length)));
}

// The folder is created on demand, and the path is made absolute from the folder the tests run in.
// The same name gives the same path, so a test can read back a drawing that it exported earlier.
std::string SavedDrawingPath(const std::string& name) {
    std::filesystem::create_directories("graphics-drawings/exchange");
    return std::filesystem::absolute("graphics-drawings/exchange/" + name).string();
}

TEST(GraphicExportData, StoredFormRoundTrips) {
    struct Case {
        const char* name;
        bool withFile;
    } cases[] = {{"with a file", true}, {"without a file", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        RetainPointer<cFileInfo> file = FileAt(dir / "out.png");
        // The arguments are destination, area, file and format, as the reads below confirm. They
        // differ from one another, so swapped fields would be noticed.
        cGraphicExportData data(1, 3, c.withFile ? file.get() : nullptr, 4);
        data.setQuality(42);
        auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
        ASSERT_EQ(data.Obj_ApndTo_RWBf(s.get()), 0);
        const std::vector<char> bytes = Written(s.get());
        // Header 6, five Ints, the presence word; nothing after a presence of 0.
        if (!c.withFile) {
            // Five two-byte Ints make 10 bytes and the presence word 4, so the record is 20 bytes
            // with its header. A change here breaks records that were already stored.
            EXPECT_EQ(bytes.size(), 6u + 10u + 4u);
        }
        auto in = RetainPointer<cRWBf>::Adopt(StreamOver(bytes, false));
        // The reader is handed a blank object to fill, and what it returns is adopted so that it
        // is released with the test.
        auto back = RetainPointer<cGraphicExportData>::Adopt(
            static_cast<cGraphicExportData*>(in->RWBf_Get_Obj(new cGraphicExportData)));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->destination(), 1);
        EXPECT_EQ(back->area(), 3);
        EXPECT_EQ(back->format(), 4);
        EXPECT_EQ(back->quality(), 42);
        EXPECT_EQ(back->file() != nullptr, c.withFile);
        // The check on back->file() is needed because the expectation above does not stop the
        // test. The two file objects are distinct, so full paths are compared and not pointers.
        if (c.withFile && back->file()) {
            cStr a, b;
            file->FileInfo_FullPathName(&a, 0);
            back->file()->FileInfo_FullPathName(&b, 0);
            EXPECT_TRUE(cStr::Str_EqualStrings(&a, &b));
        }
    }
}

TEST(GraphicExportData, DefaultsAndVersionOneInBothByteOrders) {
    // With no file given, these are the defaults a new record starts from.
    cGraphicExportData macro(nullptr);
    EXPECT_EQ(macro.destination(), 2);
    EXPECT_EQ(macro.area(), 1);
    EXPECT_EQ(macro.format(), 8);
    EXPECT_EQ(macro.quality(), 99);

    // A version-1 record has no quality; it keeps the one the object had.
    for (bool big : {true, false}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        ImageBytes b(big);
        // After the header come the record version 1, then destination 1, area 3 and format 2, and
        // a presence word of 0 for no file. No quality is written.
        b.version(big ? 0 : 2).header(cGraphicExportData::kObjectType).i16(1).i16(1).i16(3).i16(2).i32(0);
        auto in = RetainPointer<cRWBf>::Adopt(StreamOver(b.bytes()));
        // Obj_GetFrom_RWBf is called directly here, not through RWBf_Get_Obj as above, so the six
        // header bytes have to be stepped over first.
        in->SkipBytes(6);
        cGraphicExportData back;
        // 17 differs from the default of 99, so a quality that was kept can be told from one that
        // was reset.
        back.setQuality(17);
        ASSERT_EQ(back.Obj_GetFrom_RWBf(in.get()), 0);
        EXPECT_EQ(back.destination(), 1);
        EXPECT_EQ(back.area(), 3);
        EXPECT_EQ(back.format(), 2);
        EXPECT_EQ(back.quality(), 17);
        EXPECT_EQ(back.file(), nullptr);
    }
}

// GoogleTest builds a new fixture for each test, so the folder, the recorded prompts and the
// editor's call log start out fresh.
struct ExportFixture : testing::Test {
    TempDir dir;
    ScriptedPrompts prompts;
    PatternView editor{kUtilScheduleEditor, {0, 0, 120, 80}};

    // Exports the editor in the format to the file the save dialog names.
    bool ExportTo(const std::string& path, Int format, IExportableView* preview = nullptr, Int area = 1) {
        // Has to outlive Export_File below, which asks the save dialog for the path.
        OnePathDialogs dialogs(path);
        auto* data = new cGraphicExportData(1, area, nullptr, format);
        // With a preview, the editor comes from the preview's own link, so a test must set that
        // link before it calls this.
        cGraphicImportExport exporter(data, preview ? preview->associatedEditor() : &editor, preview, true,
                                      true);
        return exporter.Export_File();
    }
};

TEST_F(ExportFixture, FileFormats) {
    // JPEG: exactly the encoder's bytes at quality 0.99.
    const std::string jpeg = SavedDrawingPath("schedule.jpg");
    ASSERT_TRUE(ExportTo(jpeg, 2));
    const std::vector<char> jpegBytes = ReadAll(jpeg);
    // Stops the test before the first two bytes are read from a file that may be empty.
    ASSERT_GT(jpegBytes.size(), 2u);
    // JPEG data starts with the bytes FF D8.
    EXPECT_EQ(static_cast<unsigned char>(jpegBytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(jpegBytes[1]), 0xD8);
    BitmapQuartzDrawingContext again(Rectangle::emptyRectangle, nullptr);
    {
        // Draws the view a second time and encodes it here, so the exported file must match byte
        // for byte. This holds as long as drawing and encoding give the same result twice.
        cGraphicImportExport exporter(new cGraphicExportData(1, 1, nullptr, 2), &editor, nullptr, true, true);
        auto image = RetainPointer<cImage>::Adopt(exporter.exportToImageObject());
        ASSERT_TRUE(image);
        std::vector<unsigned char> expected;
        // The float is widened on purpose: double(0.99f) is about 0.99000001, not the double 0.99,
        // and the comparison should use the same quality.
        ASSERT_TRUE(EncodeJPEG(*static_cast<cQuartzImage*>(image.get()), double(0.99f), &expected));
        EXPECT_EQ(std::vector<char>(expected.begin(), expected.end()), jpegBytes);
    }

    // PNG: the area's size, the pattern at its corner.
    const std::string png = SavedDrawingPath("schedule.png");
    ASSERT_TRUE(ExportTo(png, 4));
    const std::vector<char> pngBytes = ReadAll(png);
    // The file ends with the image's last chunk: no byte of the heap block's slack follows it.
    static const unsigned char kEnd[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    // Guards the subtraction below, which would point before the buffer for a file shorter than 12
    // bytes.
    ASSERT_GE(pngBytes.size(), sizeof kEnd);
    EXPECT_EQ(std::memcmp(pngBytes.data() + pngBytes.size() - sizeof kEnd, kEnd, sizeof kEnd), 0);
    auto decoded = RetainPointer<cQuartzImage>::Adopt(
        cQuartzImage::createFromPNGData(pngBytes.data(), Long(pngBytes.size())));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixelWidth(), 120);
    EXPECT_EQ(decoded->pixelHeight(), 80);
    unsigned char p[4];
    // Five pixels in from the corner is inside the 10 by 10 blue square.
    decoded->pixelAt(5, 5, p);
    EXPECT_EQ(p[0], 255);  // blue
    EXPECT_EQ(p[2], 0);

    // PDF for format 8 and any other than 2 and 4: one page the size of the area.
    for (Int format : {Int(8), Int(3)}) {
        SCOPED_TRACE(format);
        const std::string pdf = SavedDrawingPath("schedule-" + std::to_string(format) + ".pdf");
        ASSERT_TRUE(ExportTo(pdf, format));
        // One unit of the area becomes one point of the page.
        EXPECT_EQ(PdfPagesAndSize(pdf), "1 120 80");
    }
    // Position 0 requires the first export to lay out the whole view, draw it and return to the
    // screen layout, in that order. Later exports append to the same log.
    EXPECT_EQ(editor.calls.find("whole draw screen"), 0u);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ExportFixture, FailuresAnswerFalseWithAnAlert) {
    // Areas are left, top, right, bottom. The second case is 35 high but has no width, which is
    // enough to count as empty. The wide case needs about 8 MB and fails by its width alone; the
    // last has sides that fit 16 bits but needs 30000 x 30000 x 4 bytes, about 3.6 GB.
    struct Case {
        const char* name;
        rExportRect area;
        Int format;
        std::string path;
        const char* alert;
    } cases[] = {
        {"empty area", {0, 0, 0, 0}, 4, dir / "empty.png", "ok 500/44"},
        {"empty area as PDF", {5, 5, 5, 40}, 8, dir / "empty.pdf", "ok 500/44"},
        {"folder missing", {0, 0, 50, 50}, 4, dir / "no-such/x.png", "ok 500/44"},
        // Past 16 bits: the area stays 40,000 wide, not a wrapped negative width.
        {"wider than a bitmap", {0, 0, 40000, 50}, 4, dir / "wide.png", "ok 500/45"},
        {"more than 256 MB", {0, 0, 30000, 30000}, 2, dir / "big.jpg", "ok 500/45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by the cases, so it is cleared to hold just the alert of this
        // one.
        prompts.shown.clear();
        PatternView view(kUtilScheduleEditor, c.area);
        OnePathDialogs dialogs(c.path);
        cGraphicImportExport exporter(new cGraphicExportData(1, 1, nullptr, c.format), &view, nullptr, true,
                                      true);
        EXPECT_FALSE(exporter.Export_File());
        // A refused export must not leave an empty or partial file behind.
        EXPECT_FALSE(std::filesystem::exists(c.path));
        EXPECT_EQ(prompts.shown, std::vector<std::string>{c.alert});
        // The screen layout comes back also when nothing was drawn.
        EXPECT_NE(view.calls.find("screen"), std::string::npos);
    }
    // The same wide area as PDF is written.
    PatternView wide(kUtilScheduleEditor, {0, 0, 40000, 50});
    const std::string pdf = dir / "wide.pdf";
    OnePathDialogs dialogs(pdf);
    cGraphicImportExport exporter(new cGraphicExportData(1, 1, nullptr, 8), &wide, nullptr, true, true);
    EXPECT_TRUE(exporter.Export_File());
    EXPECT_EQ(PdfPagesAndSize(pdf), "1 40000 50");

    // A cancelled save dialog exports nothing and says nothing.
    prompts.shown.clear();
    // The earlier dialogs object is still alive, but the latest one constructed is the one
    // installed, so the exporter sees the cancelling dialog.
    OnePathDialogs cancel("");
    cGraphicImportExport cancelled(new cGraphicExportData(1, 1, nullptr, 4), &editor, nullptr, true, true);
    EXPECT_FALSE(cancelled.Export_File());
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ExportFixture, ClipboardTakesPNGForJPEG) {
    cMemPasteboard pb;
    cGraphicExportData data(2, 1, nullptr, 2);
    // This entry point is given no pasteboard, unlike Export_Scrap below, which is given one that
    // the test can inspect.
    ASSERT_TRUE(cGraphicImportExport::Perform_Export_Graphic(&data, &editor, nullptr));
    EXPECT_TRUE(pb.itemCount() == 0);  // the system clipboard was used, not this one
    cGraphicImportExport exporter(new cGraphicExportData(2, 1, nullptr, 2), &editor, nullptr, true, true);
    ASSERT_TRUE(exporter.Export_Scrap(&pb));
    std::vector<char> got;
    // Format 2 writes JPEG to a file, but on the clipboard the same choice gives PNG and no JPEG
    // flavour at all.
    EXPECT_TRUE(pb.copyFlavourData(1, UZOVUtils::kTypePNG, got));
    EXPECT_FALSE(pb.copyFlavourData(1, UZOVUtils::kTypeJPEG, got));
}

TEST_F(ExportFixture, PreviewAreasAndCalendar) {
    PatternView preview(kUtilSREPrintPreview, {40, 50, 240, 300});
    // ExportTo takes the editor from this link.
    preview.editor = &editor;
    preview.paper = {0, 0, 300, 400};
    preview.usable = {30, 20, 260, 380};
    preview.items = {10, 10, 250, 350};

    // Area 3 is the paper, 300 by 400. Area 1 is the body alone, 240 - 40 by 300 - 50. Area 2 is
    // the union of body, header and footer area and page items: from (10, 10) to (260, 380), so
    // 250 by 370.
    struct Case {
        Int area;
        Long w, h;
        bool headerDrawn;
    } cases[] = {{3, 300, 400, true}, {1, 200, 250, false}, {2, 250, 370, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        // Cleared so that the order checks below see this export alone.
        preview.calls.clear();
        const std::string png = SavedDrawingPath("preview-area-" + std::to_string(c.area) + ".png");
        ASSERT_TRUE(ExportTo(png, 4, &preview, c.area));
        const std::vector<char> bytes = ReadAll(png);
        auto image = RetainPointer<cQuartzImage>::Adopt(
            cQuartzImage::createFromPNGData(bytes.data(), Long(bytes.size())));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixelWidth(), c.w);
        EXPECT_EQ(image->pixelHeight(), c.h);
        // The header, footer and page items appear for areas 2 and 3, and are left out when the
        // body is exported by itself.
        EXPECT_EQ(preview.calls.find("headfoot") != std::string::npos, c.headerDrawn);
        EXPECT_EQ(preview.calls.find("items") != std::string::npos, c.headerDrawn);
        // The page has to be laid out before anything is drawn, so this word comes first in the
        // log.
        EXPECT_EQ(preview.calls.find("page"), 0u);
        EXPECT_NE(preview.calls.find("cleanup"), std::string::npos);
        // White paper where nothing is drawn, opaque.
        unsigned char p[4];
        // Two pixels in from the far corner, beyond the squares that the view draws.
        image->pixelAt(c.w - 2, c.h - 2, p);
        EXPECT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{255, 255, 255, 255}));
    }
    // Area 3 at the paper's origin: the body's pattern at (40, 50).
    {
        const std::vector<char> bytes = ReadAll(SavedDrawingPath("preview-area-3.png"));
        auto image = RetainPointer<cQuartzImage>::Adopt(
            cQuartzImage::createFromPNGData(bytes.data(), Long(bytes.size())));
        unsigned char p[4];
        // The body starts at (40, 50) on the paper, so (45, 55) is five units into its blue
        // square. A drawing shifted to the body's own origin would miss it.
        image->pixelAt(45, 55, p);
        EXPECT_EQ(p[0], 255);
        EXPECT_EQ(p[2], 0);
    }
    // An area other than 1 to 3 exports nothing.
    EXPECT_FALSE(ExportTo(dir / "area4.png", 4, &preview, 4));

    // A calendar view: its local rectangle grown by 2 on each side.
    PatternView calendar(kUtilCalendarView, {10, 10, 110, 60});
    OnePathDialogs dialogs(dir / "cal.png");
    cGraphicImportExport exporter(new cGraphicExportData(1, 1, nullptr, 4), &calendar, nullptr, true, true);
    auto image = RetainPointer<cImage>::Adopt(exporter.exportToImageObject());
    ASSERT_TRUE(image);
    // The width is 110 - 10 plus 2 on each side, 104; the height is 60 - 10 plus 4, 54.
    EXPECT_EQ(image->size().width(), 104);
    EXPECT_EQ(image->size().height(), 54);
    // The whole log is compared: a calendar is drawn between its before and after calls, and is
    // laid out neither for the whole nor for the screen.
    EXPECT_EQ(calendar.calls, "before draw after ");
}

// Plays the application for the front view lookup: a test sets which view is in front and whether
// a pending edit can be finished.
class FrontHost : public IPictureExchangeHost {
public:
    FrontHost() { PictureExchangeHost_Set(this); }
    ~FrontHost() override { PictureExchangeHost_Set(nullptr); }
    bool finishPendingEdit() override { return finishes; }
    void cancelPendingEdit() override { ++cancels; }
    IExportableView* frontView() override { return front; }
    bool finishes = true;
    int cancels = 0;
    IExportableView* front = nullptr;
};

TEST(PictureExchange, FrontViews) {
    FrontHost host;
    PatternView editor(kUtilResourceEditor, {0, 0, 10, 10});
    PatternView preview(kUtilCalendarPreview, {0, 0, 10, 10});
    preview.editor = &editor;
    PatternView other(3, {0, 0, 10, 10});
    // A non-null starting value, so that outputs left untouched can be told from outputs set to
    // null.
    IExportableView* marker = &other;
    IExportableView *e = marker, *p = marker;

    // When the pending edit cannot be finished, the lookup gives up before it writes to either
    // output.
    host.finishes = false;
    EXPECT_FALSE(cGraphicImportExport::Get_Front_Utils(&e, &p));
    EXPECT_EQ(e, marker);
    EXPECT_EQ(p, marker);
    host.finishes = true;

    // An editor in front stands alone, while a preview in front brings its linked editor along. A
    // view of another type, or no view, fails.
    struct Case {
        IExportableView* front;
        bool ok;
        IExportableView *editor, *preview;
    } cases[] = {{&editor, true, &editor, nullptr},
                 {&preview, true, &editor, &preview},
                 {&other, false, nullptr, nullptr},
                 {nullptr, false, nullptr, nullptr}};
    // The outputs carry over from one case to the next. The failing cases follow successful ones,
    // so they show that a failed lookup sets both to null and leaves no stale view.
    for (const auto& c : cases) {
        host.front = c.front;
        EXPECT_EQ(cGraphicImportExport::Get_Front_Utils(&e, &p), c.ok);
        EXPECT_EQ(e, c.editor);
        EXPECT_EQ(p, c.preview);
    }
    // One cancel for each of the four cases, and none for the refused lookup before them.
    EXPECT_EQ(host.cancels, 4);
}

// A PDF of two pages, the first 150 x 80 points with a blue square in its top-left corner.
std::string TwoPagePDF(const TempDir& dir) {
    PDFDrawingContext pdf(Rectangle(0, 0, 150, 80), nullptr);
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions can be used just in functions
    // that return void.
    EXPECT_TRUE(pdf.beginDrawing());
    pdf.setColor(cColor::blue);
    pdf.fillRectangle(Rectangle(0, 0, 20, 20));
    // The second page has another size, so importing the wrong page would show in the picture's
    // dimensions.
    Rectangle second(0, 0, 400, 300);
    pdf.openNewPage(&second);
    pdf.fillRectangle(Rectangle(0, 0, 400, 300));
    EXPECT_TRUE(pdf.finishDrawing());
    // The image is taken after finishDrawing, when both pages are complete.
    auto image = RetainPointer<cImage>::Adopt(pdf.copyDrawnImage());
    const std::string path = dir / "two.pdf";
    image->writeToFile(*FileAt(path));
    return path;
}

// A green picture of 30 x 20 pixels as a file of the type: "bmp", "png" or "jpeg".
std::vector<char> PixbufFile(const std::string& type) {
    if (type == "bmp") {
        // BMP rows are padded to a multiple of 4 bytes: 30 pixels take 90 bytes and the row 92,
        // with two zero bytes at the end.
        const int w = 30, h = 20, row = (w * 3 + 3) / 4 * 4;
        ImageBytes b(false);
        // The pixels start at 54, after a 14-byte file header and a 40-byte info header, so the
        // file is 54 + 92 x 20 = 1894 bytes long.
        b.u8('B').u8('M').i32(54 + row * h).i32(0).i32(54).i32(40).i32(w).i32(h).i16(1).i16(24).i32(0);
        b.i32(row * h).i32(2835).i32(2835).i32(0).i32(0);
        for (int y = 0; y < h; ++y) {
            // A 24-bit BMP stores blue, green, red, so these three bytes are pure green.
            for (int x = 0; x < w; ++x) b.u8(0).u8(255).u8(0);
            b.zeros(row - w * 3);
        }
        return b.bytes();
    }
    std::vector<unsigned char> pixels(30 * 20 * 4);
    // Four bytes per pixel with green second and alpha fourth, which makes the picture opaque
    // green.
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i + 1] = 255;
        pixels[i + 3] = 255;
    }
    cQuartzImage image(30, 20, 120, pixels.data());
    if (type == "jpeg") {
        std::vector<unsigned char> out;
        EncodeJPEG(image, 0.9, &out);
        return std::vector<char>(out.begin(), out.end());
    }
    char* png = image.writeToDataObject();
    // The bytes are copied out before the handle is released on the next line; HDL_SIZE needs the
    // handle while it is still live.
    std::vector<char> out(png, png + HDL_SIZE(png));
    DISP_HDL(png);
    return out;
}

// A BMP header claiming the size; no pixels follow.
std::vector<char> BMPHeader(int32_t width, int32_t height) {
    std::vector<char> b(54, 0);
    // Writes the value lowest byte first whatever the machine's byte order, as BMP requires.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 54);
    // Offset of the pixels, then the size of the info header, then width and height. The two
    // single bytes further down are one plane and 24 bits per pixel.
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(width));
    put32(22, uint32_t(height));
    b[26] = 1;
    b[28] = 24;
    return b;
}

// The importer takes the editor's address, so the editor is declared first; members are built in
// that order and destroyed in reverse.
struct ImportFixture : testing::Test {
    TempDir dir;
    ScriptedPrompts prompts;
    PatternView editor{kUtilScheduleEditor, {0, 0, 10, 10}};
    cGraphicImportExport importer{nullptr, &editor, nullptr, false, false};
};

TEST_F(ImportFixture, PDFFirstPageAtItsOwnSize) {
    const std::string pdf = TwoPagePDF(dir);
    ASSERT_TRUE(importer.Import_File(FileAt(pdf).get()));
    // Asserted before added[0] is read, since an empty list would make that access invalid.
    ASSERT_EQ(editor.added.size(), 1u);
    EXPECT_EQ(editor.added[0].first, -1);
    auto png = PNGInPict(editor.added[0].second);
    ASSERT_TRUE(png);
    // The size of the first page at one pixel per point; the second page would give 400 by 300.
    EXPECT_EQ(png->pixelWidth(), 150);
    EXPECT_EQ(png->pixelHeight(), 80);
    unsigned char p[4];
    png->pixelAt(5, 5, p);
    // Bounds and not exact values, because the colour has gone through PDF and been rendered back
    // to pixels.
    EXPECT_GT(p[0], 200);
    EXPECT_LT(p[2], 50);
    WriteAll(SavedDrawingPath("imported-pdf.png"), [&] {
        char* h = png->writeToDataObject();
        std::vector<char> v(h, h + HDL_SIZE(h));
        // The handle is released after its bytes are copied into the vector that the lambda
        // returns.
        DISP_HDL(h);
        return v;
    }());

    // Into a schedule print preview, as a page item.
    PatternView preview(kUtilSREPrintPreview, {0, 0, 10, 10});
    cGraphicImportExport onPage(nullptr, &editor, &preview, false, false);
    ASSERT_TRUE(onPage.Import_File(FileAt(pdf).get()));
    // With a preview given, the picture goes to the preview, and the editor still has just the one
    // from the first import.
    EXPECT_EQ(preview.added.size(), 1u);
    EXPECT_EQ(editor.added.size(), 1u);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ImportFixture, ImageFilesWrapPNG) {
    // The last field tells whether the file is converted on the way in: the BMP is, while PNG and
    // JPEG keep their format.
    struct Case {
        const char* type;
        const char* name;
        bool converted;
    } cases[] = {{"bmp", "green.bmp", true}, {"png", "green.png", false}, {"jpeg", "green.jpg", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The view appends each import, so the list is emptied to make index 0 the picture of this
        // case.
        editor.added.clear();
        WriteAll(dir / c.name, PixbufFile(c.type));
        // A new capture for each case, so the BMP's conversion message cannot be found again in
        // the cases that follow.
        testsupport::LogCapture log;
        ASSERT_TRUE(importer.Import_File(FileAt(dir / c.name).get()));
        ASSERT_EQ(editor.added.size(), 1u);
        EXPECT_EQ(editor.added[0].first, -1);
        const auto& pict = editor.added[0].second;
        const char* kind =
            UZOVUtils::detectTypeOfWrappedImageInPICT(pict.data(), ULong(pict.size()), nullptr, nullptr);
        // The BMP arrives as PNG, the JPEG is still JPEG and the PNG still PNG.
        EXPECT_STREQ(kind, std::string(c.type) == "jpeg" ? UZOVUtils::kTypeJPEG : UZOVUtils::kTypePNG);
        EXPECT_EQ(log.contains("converting undesired image format to PNG from bmp"), c.converted);
        char* block = DATA_TO_HDL(pict.data(), 0, Long(pict.size()));
        auto image = RetainPointer<cLegacyImage>::Adopt(new cLegacyImage(block));
        // Released before the image is asked for its size, so the image must not depend on the
        // test's own hold on the block.
        DISP_HDL(block);
        EXPECT_EQ(image->size().width(), 30);
        EXPECT_EQ(image->size().height(), 20);
    }
}

TEST_F(ImportFixture, UnreadableAndOversizedFilesAreRefused) {
    WriteAll(dir / "notes.txt", {'h', 'e', 'l', 'l', 'o', '\n'});
    // The first header has a width past 16 bits. The second has sides that fit, but 20000 x 20000
    // pixels of 4 bytes come to 1.6 GB.
    WriteAll(dir / "wide.bmp", BMPHeader(40000, 10));
    WriteAll(dir / "huge.bmp", BMPHeader(20000, 20000));
    {
        // The same limit on width, reached through a valid PDF page instead of a bitmap header.
        PDFDrawingContext pdf(Rectangle(0, 0, 40000, 100), nullptr);
        ASSERT_TRUE(pdf.beginDrawing());
        ASSERT_TRUE(pdf.finishDrawing());
        auto image = RetainPointer<cImage>::Adopt(pdf.copyDrawnImage());
        image->writeToFile(*FileAt(dir / "wide.pdf"));
    }
    struct Case {
        const char* file;
        bool noImporter;
    } cases[] = {{"notes.txt", true}, {"wide.bmp", false}, {"huge.bmp", false}, {"wide.pdf", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        prompts.shown.clear();
        testsupport::LogCapture log;
        EXPECT_FALSE(importer.Import_File(FileAt(dir / c.file).get()));
        EXPECT_TRUE(editor.added.empty());
        // One alert for each refusal, and the same one whatever the reason; the log is what tells
        // the causes apart.
        EXPECT_EQ(prompts.shown, std::vector<std::string>{"ok 500/43"});
        // Just the text file lacks an importer. The others are of a known type and are refused at
        // a later step.
        EXPECT_EQ(log.contains("Import_File_QuickTime - No Good importer for type "), c.noImporter);
        EXPECT_TRUE(log.contains("Trying library ..."));
        EXPECT_TRUE(log.contains("Not a valid file!"));
        // Importing straight into an image object refuses the same files, and answers null.
        EXPECT_EQ(cGraphicImportExport::ImportFileIntoImageObject(FileAt(dir / c.file).get(), false),
                  nullptr);
    }
}

TEST_F(ImportFixture, ImageObjectsAndClipboard) {
    WriteAll(dir / "g.png", PixbufFile("png"));
    auto image = RetainPointer<cLegacyImage>::Adopt(
        cGraphicImportExport::ImportFileIntoImageObject(FileAt(dir / "g.png").get(), true));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size().width(), 30);

    // The open dialog chooses the file when none is given.
    OnePathDialogs dialogs(dir / "g.png");
    // A null file makes the importer ask the open dialog, which answers with the PNG written
    // above.
    EXPECT_TRUE(importer.Import_File(nullptr));
    EXPECT_EQ(dialogs.gets, 1);

    // Nothing on the system clipboard: null, and the given pasteboard is not read.
    UScrap::SystemPasteboard()->clear();
    // Counts calls of itemCount, so a zero shows that the importer did not ask this pasteboard how
    // many items it holds.
    struct CountingPasteboard : cMemPasteboard {
        Long itemCount() override {
            ++reads;
            return cMemPasteboard::itemCount();
        }
        int reads = 0;
    } given;
    EXPECT_EQ(cGraphicImportExport::ImportScrapIntoImageObject(&given), nullptr);
    EXPECT_EQ(given.reads, 0);

    // Clipboard import is left to the view itself: the editor gets one paste call and not a
    // picture item.
    importer.Import_Scrap(&given);
    EXPECT_EQ(editor.pastes, 1);
}

}  // namespace
