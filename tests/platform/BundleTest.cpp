/*
 * Reads values and pictures from a small bundle folder that the fixture writes to disk for each
 * test, and from the program's own resources. Passing a bundle reads that folder, while a null
 * bundle means the main one. The main bundle's values need an application with loaded resources,
 * and its pictures need a graphics host, so those tests set these up first. Values and images come
 * back with a reference that the caller owns, hence the adopting pointers throughout. Whatever is
 * missing or unreadable must come back as null.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "core/obj/RetainPointer.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "graphics/image/cQuartzImage.h"
#include "platform/core/Bundle.h"
#include "platform/layer/BundleSpace.h"
#include "storage/file/FileRefs.h"
#include "storage/res/cFileAppResources.h"
#include "support/PlatformTestSupport.h"
#include "support/TempDir.h"

using namespace plat;

namespace {

// Creates the parent folders as needed and replaces a file that is already there. The temporary
// stream closes at the end of its statement, so the bytes can be read back as soon as the function
// returns.
void Write(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives the low n bytes of the number, lowest first, as bitmap headers store them: Le(40, 4) is 28
// 00 00 00 in hex. The callers use 2 and 4 bytes.
std::string Le(uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char((v >> (8 * i)) & 0xFF);
    return s;
}

// A 2 by 1 picture as a Windows bitmap, 24 bits: a red pixel, then a blue one.
std::string TwoPixelBMP() {
    // The 40-byte information header: its own size, width 2, height 1, one plane, 24 bits, no
    // compression, 8 bytes of pixels, the resolution both ways and two colour counts of zero.
    std::string dib = Le(40, 4) + Le(2, 4) + Le(1, 4) + Le(1, 2) + Le(24, 2) + Le(0, 4) + Le(8, 4) +
                      Le(2835, 4) + Le(2835, 4) + Le(0, 4) + Le(0, 4);
    // Blue, green, red per pixel; each row padded to 4 bytes.
    std::string row = std::string("\x00\x00\xFF", 3) + std::string("\xFF\x00\x00", 3) + std::string(2, '\0');
    // The 14-byte file header comes first. The file size is 14 + 40 + 8 = 62, and the pixels start
    // at 14 + 40 = 54. The 8 is two pixels of 3 bytes plus 2 bytes of padding.
    return "BM" + Le(14 + 40 + 8, 4) + Le(0, 4) + Le(14 + 40, 4) + dib + row;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string and
// no failure here.
std::string PatternPNG() {
    std::ifstream in(std::string(VANTREL_SOURCE_DIR) + "/resources/patterns/Pat10.png", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A bundle folder of its own: an index with the information dictionary, and loose pictures.
class BundleTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Write(mDir / "index.xml",
              R"(<resources><resource type="IN" id="128" file="interface/Info.xml"/></resources>)");
        // Items nests one array in another. Broken mixes a string with a number, and the test
        // expects the whole value to be refused, not just the number.
        Write(mDir / "interface/Info.xml", R"(<info>
            <string key="Name" value="Schedule"/>
            <array key="Items"><string value="one"/><array><string value="two"/></array></array>
            <array key="Broken"><string value="one"/><number value="2"/></array>
          </info>)");
        Write(mDir / "images/two.bmp", TwoPixelBMP());
        Write(mDir / "icon.png", PatternPNG());
        // A file that exists but holds no image, to tell "not a picture" from "not there".
        Write(mDir / "notes.txt", "not a picture");
    }
    testsupport::TempDir mDir;
};

TEST_F(BundleTest, InformationDictionaryValues) {
    Bundle bundle(mDir.str());
    // Adopt takes over the reference that the call returns without adding one. Retaining here
    // would make the count below 2 and leak the value.
    ZOV::RetainPointer<const CFType> name =
        ZOV::RetainPointer<const CFType>::Adopt(BundleSpace::CopyValueForKey(&bundle, "Name"));
    ASSERT_NE(AsString(name.get()), nullptr);
    EXPECT_EQ(AsString(name.get())->Text(), u"Schedule");
    // Retained for the caller: the only reference.
    EXPECT_EQ(name->retainCount(), 1);
    auto items = ZOV::RetainPointer<const CFType>::Adopt(BundleSpace::CopyValueForKey(&bundle, "Items"));
    const CFArray* array = AsArray(items.get());
    ASSERT_NE(array, nullptr);
    // The inner array counts as one value, so there are two, and the description shows it in its
    // own parentheses.
    ASSERT_EQ(array->Count(), 2);
    EXPECT_EQ(array->Description(), u"(one, (two))");
    for (const char* key : {"Missing", "Broken", ""}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(BundleSpace::CopyValueForKey(&bundle, key), nullptr);
    }
    // A folder without an index, and a dictionary that does not parse, have no values.
    Bundle empty(mDir / "images");
    EXPECT_EQ(BundleSpace::CopyValueForKey(&empty, "Name"), nullptr);
    // Overwrites the dictionary with text that breaks off inside an attribute. The index still
    // points to it, so the file is found but cannot be parsed.
    Write(mDir / "interface/Info.xml", "<info><string key=");
    Bundle damaged(mDir.str());
    EXPECT_EQ(BundleSpace::CopyValueForKey(&damaged, "Name"), nullptr);
}

// The program's own dictionary holds the toolbar's default items.
TEST_F(BundleTest, MainBundleHoldsTheToolbarItems) {
    // Asked before any application exists: the main bundle has no resources yet, and the answer
    // must be null, not a crash.
    EXPECT_EQ(BundleSpace::CopyValueForKey(nullptr, "TheToolBar.DefaultItems"), nullptr);
    cUApp app;
    auto res = std::make_unique<cFileAppResources>();
    // Loading has to come before the move below, which leaves this pointer empty.
    ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
    app.UApp_Set_Resources(std::move(res));
    auto items = ZOV::RetainPointer<const CFType>::Adopt(
        BundleSpace::CopyValueForKey(nullptr, "TheToolBar.DefaultItems"));
    const CFArray* array = AsArray(items.get());
    ASSERT_NE(array, nullptr);
    ASSERT_GT(array->Count(), 0);
    for (Long i = 0; i < array->Count(); ++i) {
        const CFString* id = AsString(static_cast<CFTypeRef>(array->ValueAt(i)));
        ASSERT_NE(id, nullptr) << i;
        // Searching backwards from position 0 can match just at the start, so this tests the
        // prefix.
        EXPECT_EQ(id->Text().rfind(u"org.vantrel.schedule.10.toolbar.", 0), 0u) << i;
    }
    EXPECT_EQ(BundleSpace::CopyValueForKey(nullptr, "TheToolBar.AllowedItems"), nullptr);
}

TEST_F(BundleTest, PicturesOfFilesAndBundleResources) {
    FSRef bmp;
    ASSERT_TRUE(FSRef::Make(mDir / "images/two.bmp", bmp));
    auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(TXImage::CreateCGImageFromSpec(bmp));
    auto* bitmap = dynamic_cast<ZOV::cQuartzImage*>(image.get());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->pixelWidth(), 2);
    EXPECT_EQ(bitmap->pixelHeight(), 1);
    unsigned char bgra[4];
    // The bytes come as blue, green, red, alpha. The red pixel therefore has FF at index 2 and 00
    // at index 0, and the blue one beside it has FF at index 0.
    bitmap->pixelAt(0, 0, bgra);
    EXPECT_EQ(bgra[2], 0xFF);
    EXPECT_EQ(bgra[0], 0x00);
    bitmap->pixelAt(1, 0, bgra);
    EXPECT_EQ(bgra[0], 0xFF);

    Bundle bundle(mDir.str());
    struct Case {
        // The first two names show that pictures are found both in the images folder and at the
        // top of the bundle.
        const char* name;
        bool found;
    } cases[] = {{"two.bmp", true},      {"icon.png", true},    {"notes.txt", false},
                 {"missing.png", false}, {"../two.bmp", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto found =
            ZOV::RetainPointer<ZOV::cImage>::Adopt(TXImage::CreateCGImageFromFileInBundle(c.name, &bundle));
        EXPECT_EQ(found.get() != nullptr, c.found);
    }

    FSRef folder, text, gone;
    // A folder, a text, a file gone since the reference was made and no reference at all.
    ASSERT_TRUE(FSRef::Make(mDir.str(), folder));
    ASSERT_TRUE(FSRef::Make(mDir / "notes.txt", text));
    // The reference has to be made while the file still exists. The file is removed afterwards, so
    // the failure comes from reading it.
    ASSERT_TRUE(FSRef::Make(mDir / "icon.png", gone));
    std::filesystem::remove(mDir / "icon.png");
    FSRef none;
    for (const FSRef* ref : {&folder, &text, &gone, &none})
        EXPECT_EQ(TXImage::CreateCGImageFromSpec(*ref), nullptr);

    // The main bundle's pictures come through the drawing layer's host.
    ZOV::cFileGraphicsHost host(std::string(VANTREL_SOURCE_DIR) + "/resources");
    // The host is a local object and the setter gets its address, so it must be unset before the
    // test ends.
    ZOV::GraphicsHost_Set(&host);
    auto pattern =
        ZOV::RetainPointer<ZOV::cImage>::Adopt(TXImage::CreateCGImageFromFileInBundle("Pat10.png", nullptr));
    EXPECT_NE(pattern.get(), nullptr);
    ZOV::GraphicsHost_Set(nullptr);
    // With no host set, the same name that was found above must give null.
    EXPECT_EQ(TXImage::CreateCGImageFromFileInBundle("Pat10.png", nullptr), nullptr);
}

// The front process and the request for attention are the backend's, scripted here.
TEST_F(BundleTest, FrontProcessAndAttention) {
    EXPECT_TRUE(IsFrontProcess());
    mBackend.SetFrontProcess(false);
    EXPECT_FALSE(IsFrontProcess());
    BounceAppIcon();
    // Asked twice in a row, because each call must reach the backend as a request of its own.
    BounceAppIcon();
    EXPECT_EQ(mBackend.AttentionRequests(), 2);
}

}  // namespace
