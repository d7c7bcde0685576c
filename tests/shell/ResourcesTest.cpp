/*
 * Checks the static helpers of cVPlnApp that find resource files, the program's own file and
 * process, icons, items to open and window positions. Expected paths are worked out from the link
 * /proc/self/exe, so the path tests need a Linux-style /proc and follow the executable wherever it
 * was built. Icon registrations outlive a single call and are shared through cVPlnApp, so the
 * fixture drops them after each test. Tests that need a different graphics or screen environment
 * install a local host object in a global slot.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "ShellTestSupport.h"
#include "core/geom/Geometry.h"
#include "core/mem/cHdl.h"
#include "core/platform/PlatformHosts.h"
#include "core/platform/UZOVUtils.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "graphics/image/cImage.h"
#include "shell/app/ShellMain.h"
#include "shell/app/cVPlnApp.h"
#include "storage/file/FileRefs.h"
#include "storage/file/cFileInfo.h"
#include <unistd.h>

using namespace shelltest;

namespace {
class ResourcesTest : public ShellTest {
protected:
    void TearDown() override {
        // Registration happens once and later calls add nothing, so icons left from one test would
        // keep the next from registering its own folder.
        cVPlnApp::UApp_Forget_Icons();
        ShellTest::TearDown();
    }
};
}  // namespace

TEST_F(ResourcesTest, ResourceKindsAndTheirTypes) {
    const struct {
        Int kind;
        // Four characters and the terminator. Kinds without a type of their own, such as 0, 21 and
        // 2007 here, are expected to give "ANON".
        char type[5];
    } cases[] = {{1, "Wnd "},    {2, "UWnd"},    {6, "StrL"},    {13, "MHSL"},   {14, "FCMp"}, {20, "ACCI"},
                 {2000, "dlgs"}, {2004, "qtip"}, {2006, "popu"}, {2007, "ANON"}, {0, "ANON"},  {21, "ANON"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(cUApp::UApp_GetResOSType(c.kind), FOUR_CC(c.type));
    }
}

TEST_F(ResourcesTest, BundleFilesAndTheProgramsFolder) {
    App();
    char* data = cVPlnApp::UApp_GetResource_From_FilePath("Icon128.png");
    ASSERT_NE(data, nullptr);
    EXPECT_GT(HDL_SIZE(data), 8);
    // The caller owns the returned handle and has to dispose of it.
    DISP_HDL(data);
    EXPECT_EQ(cVPlnApp::UApp_GetResource_From_FilePath("no-such-file.png"), nullptr);
    EXPECT_EQ(cVPlnApp::UApp_GetResource_From_FilePath(""), nullptr);

    std::string path, name;
    // With both strings empty, the call fills in the program's display name and leaves only the
    // folder in path. A name that is already set, as with "x.txt" below, is kept and appended to
    // the folder instead.
    cVPlnApp::UApp_Build_Appl_FileName(&name, path);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The + 1 keeps the slash: "/a/b/shell_tests" gives "/a/b/".
    EXPECT_EQ(path, self.substr(0, self.rfind('/') + 1));
    EXPECT_EQ(name, "Vantrel Schedule");
    std::string beside = "x.txt";
    cVPlnApp::UApp_Build_Appl_FileName(&beside, path);
    EXPECT_EQ(path, self.substr(0, self.rfind('/') + 1) + "x.txt");
    std::string exe;
    cVPlnApp::UApp_Build_Appl_ExeName(&exe);
    EXPECT_EQ(exe, "shell_tests");
}

// The program's file specification and that of an item beside it; its own process by its creator
// code; a resource file as the program's icon and as an image.
TEST_F(ResourcesTest, TheProgramsFileProcessIconAndImages) {
    App();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    FSSpec location;
    // A null name asks for the executable itself; a given name yields an item in the same folder.
    ASSERT_EQ(cVPlnApp::UApp_Build_Appl_FSSpec(nullptr, &location), 0);
    cStr path;
    ASSERT_EQ(cFileInfo::FileInfo_GetPathFromFSSpecs(location, path), 0);
    EXPECT_EQ(shelltest::Utf8(path), self);
    const cStr beside("notes.txt");
    ASSERT_EQ(cVPlnApp::UApp_Build_Appl_FSSpec(&beside, &location), 0);
    ASSERT_EQ(cFileInfo::FileInfo_GetPathFromFSSpecs(location, path), 0);
    EXPECT_EQ(shelltest::Utf8(path), self.substr(0, self.rfind('/') + 1) + "notes.txt");

    struct Case {
        ULong creator, type;
        // A type of 0 matches whatever the creator matches, but a type that is given must agree
        // too: the right creator with "FNDR" still finds nothing.
        Int result;
    } cases[] = {{FOUR_CC("VRLA"), 0, 0},
                 {FOUR_CC("VRLA"), FOUR_CC("APPL"), 0},
                 {FOUR_CC("VRLA"), FOUR_CC("FNDR"), -600},
                 {FOUR_CC("MACS"), 0, -600}};
    for (const Case& c : cases) {
        // Starts at a value that neither outcome expects, so a call that leaves it untouched
        // fails: success must store the process id, failure must store 0.
        Long process = -1;
        EXPECT_EQ(cVPlnApp::FindRunningProcess(c.creator, c.type, &process), c.result);
        EXPECT_EQ(process, c.result == 0 ? Long(::getpid()) : 0);
    }

    const std::string icon = cVPlnApp::GetResourceImageIconRef("Icon128.png");
    ASSERT_FALSE(icon.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(icon));
    EXPECT_EQ(cVPlnApp::RegisteredApplicationIcon(), icon);
    EXPECT_TRUE(cVPlnApp::GetResourceImageIconRef("no-such-file.png").empty());
    EXPECT_EQ(cVPlnApp::RegisteredApplicationIcon(), icon) << "a missing file replaces nothing";
    // Images come through the graphics host, as in the running program.
    ZOV::cFileGraphicsHost images{std::string(VANTREL_SOURCE_DIR) + "/resources"};
    ZOV::IGraphicsHost* before = ZOV::GraphicsHost_Get();
    ZOV::GraphicsHost_Set(&images);
    ZOV::cImage* image = cVPlnApp::GetResourceCGImageRef("Icon128.png");
    ZOV::cImage* missing = cVPlnApp::GetResourceCGImageRef("no-such-file.png");
    // Put back before the assertions, since a failing ASSERT leaves the function at once and the
    // global would then point at the destroyed local host.
    ZOV::GraphicsHost_Set(before);
    ASSERT_NE(image, nullptr);
    EXPECT_GT(image->size().width(), 0);
    image->release();
    EXPECT_EQ(missing, nullptr);
}

TEST_F(ResourcesTest, TheToolbarIconSetIsRegisteredOnceByTheDigitsOfItsNames) {
    testsupport::TempDir data("vantrel-icons");
    const auto folder = data.path() / "resources" / "toolbar";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::string(VANTREL_SOURCE_DIR) + "/resources/index.xml",
                               data / "resources/index.xml");
    // The number is read from the digits that end the name before ".png": "Layouts12345.png" gives
    // 12345, while "00007.png" and "7.png" both give 7. "Sorts1234x.png" has a letter after its
    // digits and the .icns file has another extension, so neither is registered.
    for (const char* name : {"Layouts12345.png", "00007.png", "7.png", "Sorts1234x.png", "Filters54321.icns"})
        std::ofstream(folder / name) << "png";
    // Has to be set before RegisterIcons, which looks for the toolbar folder below it.
    mEnv.Set("VANTREL_DATA_DIR", data.str());
    ASSERT_TRUE(cVPlnApp::RegisterIcons());
    std::string path;
    EXPECT_TRUE(cVPlnApp::GetRegisteredIcon(12345, &path));
    EXPECT_EQ(path, (folder / "Layouts12345.png").string());
    // A null path only asks whether the number is registered.
    EXPECT_TRUE(cVPlnApp::GetRegisteredIcon(7, nullptr));
    EXPECT_FALSE(cVPlnApp::GetRegisteredIcon(54321, nullptr));
    EXPECT_FALSE(cVPlnApp::GetRegisteredIcon(1234, nullptr));
    // A second registration registers nothing more.
    std::ofstream(folder / "New00099.png") << "png";
    // Still reports success although the file just added is not picked up.
    EXPECT_TRUE(cVPlnApp::RegisterIcons());
    EXPECT_FALSE(cVPlnApp::GetRegisteredIcon(99, nullptr));
}

TEST_F(ResourcesTest, ItemsToOpenAreLookedForInTheSharedFolderFirst) {
    App();
    std::string path = (mHome / "there");
    EXPECT_FALSE(cVPlnApp::UApp_Launch_FileOrFolder_Exists(NilI, path));
    std::filesystem::create_directories(mHome / "there");
    // The same path now succeeds, so the answer follows the disk and is not remembered from the
    // first call.
    EXPECT_TRUE(cVPlnApp::UApp_Launch_FileOrFolder_Exists(NilI, path));
    std::string empty;
    EXPECT_FALSE(cVPlnApp::UApp_Launch_FileOrFolder_Exists(NilI, empty));
    // Returns true even though the item does not exist, so the result can't be used as a test for
    // existence.
    EXPECT_TRUE(cVPlnApp::UApp_Launch_FileOrFolder(mHome / "not-there"));
}

TEST_F(ResourcesTest, AWindowRectangleIsMovedIntoTheUsableArea) {
    struct Screen : IScreenHost {
        std::vector<ScreenDevice> Screens() override {
            // Rect runs top, left, bottom, right: a screen 1280 wide and 800 high whose usable
            // part spans 25 to 780 vertically.
            return {ScreenDevice{{0, 0, 800, 1280}, {25, 0, 780, 1280}, true}};
        }
    } screen;
    ScreenHost_Set(&screen);
    const Rect area = UZOVUtils::GetAvailableRectForDeviceWithRect(Rect{10, 10, 20, 20}, false, true);
    ASSERT_EQ(area.top, 25);
    const Int width = Int(area.right - area.left);
    // 100 wider than the area, so it cannot fit. With an area from 0 to 1280 it runs from 50 to
    // 1430; the left edge is expected at the margin, 4, and the right edge still beyond 1280, as
    // the window is not shrunk to fit.
    Rect wide{Int(area.top + 50), Int(area.left + 50), Int(area.top + 150),
              Int(area.left + 50 + width + 100)};
    cVPlnApp::UApp_VDate_Wnd_Rect(&wide, 4, false);
    EXPECT_EQ(wide.left, area.left + 4);
    EXPECT_GT(wide.right, area.right);
    // Fits but hangs over the right edge: from 1270 to 1370 in the same area, it moves to 1180 to
    // 1280. The width of 100 is kept, and the margin of 4 is not applied on this side.
    Rect offRight{Int(area.top + 10), Int(area.right - 10), Int(area.top + 110), Int(area.right + 90)};
    cVPlnApp::UApp_VDate_Wnd_Rect(&offRight, 4, false);
    EXPECT_EQ(offRight.right, area.right);
    EXPECT_EQ(offRight.right - offRight.left, 100);
    ScreenHost_Set(nullptr);
}

// --version answers without the data folder, from a text built in: it is the one shipped.
TEST_F(ResourcesTest, TheBuiltInVersionTextIsTheShippedOne) {
    App();
    cStr shipped;
    cVPlnApp::UApp_Get_Version_Str(&shipped);
    // A change of version has to reach both texts, or this comparison fails.
    EXPECT_EQ(Utf8(shipped), ProgramVersionText());
}
