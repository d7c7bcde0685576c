/*
 * Tests the platform layer by putting recording fakes behind its host interfaces. Fakes for
 * cursors, input, screens and windows are registered through global setters, so Installed sets one
 * for a test and clears the pointer afterwards, while the menu fake is passed in directly. Further
 * tests cover rectangle fitting, string conversion, and finding or wrapping images in pictures.
 * The last group puts shell scripts first on the PATH, starts them through cLauncher and reads
 * back the arguments or signal state they wrote to files.
 */
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/platform/OldMenuManagerUtilities.h"
#include "core/platform/PlatformHosts.h"
#include "core/platform/Toolbox.h"
#include "core/platform/UZOVUtils.h"
#include "core/platform/cLauncher.h"
#include "core/text/cStr.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

namespace {

std::string utf8Platform(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

::testing::AssertionResult PlatformRectIs(const Rect& got, Int t, Int l, Int b, Int r) {
    if (got.top == t && got.left == l && got.bottom == b && got.right == r)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.top << ", " << got.left << ", " << got.bottom << ", " << got.right << ")";
}

struct FakeCursors : ICursorHost {
    std::vector<std::string> calls;
    bool themeOK = true;
    std::vector<Int> resources{501, 705};
    void ShowCursor(bool show) override { calls.push_back(show ? "show" : "hide"); }
    void SetArrowCursor() override { calls.push_back("arrow"); }
    bool SetThemeCursor(Int code) override {
        calls.push_back("theme " + std::to_string(code));
        return themeOK;
    }
    bool SetResourceCursor(Int id) override {
        for (Int r : resources)
            if (r == id) {
                calls.push_back("resource " + std::to_string(id));
                return true;
            }
        return false;
    }
};

struct FakeInput : IInputHost {
    KeyModifiers mods;
    std::vector<Int> keysDown;
    Double h = 0, v = 0;
    KeyModifiers CurrentEventModifiers() override { return mods; }
    bool IsKeyDown(Int code) override {
        for (Int k : keysDown)
            if (k == code) return true;
        return false;
    }
    void MouseGlobal(Double* ph, Double* pv) override {
        *ph = h;
        *pv = v;
    }
};

struct FakeScreens : IScreenHost {
    std::vector<ScreenDevice> screens;
    std::vector<ScreenDevice> Screens() override { return screens; }
};

struct FakeWindows : IWindowHost {
    WindowModality m = WindowModality::kNoWindow;
    WindowModality FrontWindowModality() override { return m; }
};

struct FakeMenu : IMenuItems {
    struct Item {
        bool enabled = true, checked = false;
        std::string text;
    };
    std::vector<Item> items = std::vector<Item>(6);
    std::vector<Int> touched;
    Int CountMenuItems() override { return Int(items.size()); }
    void EnableMenuItem(Int i, bool e) override {
        touched.push_back(i);
        // Menu items are numbered from 1, so item 1 is items[0]. The index is used as it comes:
        // callers must clamp the run to 1..6 before they reach the fake.
        items[size_t(i - 1)].enabled = e;
    }
    void CheckMenuItem(Int i, bool c) override {
        touched.push_back(i);
        items[size_t(i - 1)].checked = c;
    }
    void SetMenuItemText(Int i, const cStr& t) override { items[size_t(i - 1)].text = utf8Platform(t); }
};

// Installs a host for the life of a test and removes it after.
template <class Host, void (*Set)(Host*)>
struct Installed {
    // The host must be declared before its Installed object: locals are destroyed in reverse
    // order, so the pointer is cleared while the host still exists. The destructor also runs when
    // an ASSERT leaves the test early.
    explicit Installed(Host* h) { Set(h); }
    ~Installed() { Set(nullptr); }
};

}  // namespace

TEST(Toolbox, CursorCodes) {
    FakeCursors cursors;
    Installed<ICursorHost, CursorHost_Set> installed(&cursors);
    INIT_LIB();
    SET_CURSOR(0);
    EXPECT_EQ(GET_CURSOR(), 0);

    struct Case {
        Int code;
        bool themeOK;
        Int remembered;
        std::vector<std::string> calls;
    } cases[] = {
        {506, true, 506, {"theme 506"}},
        {4, true, 506, {}},
        {525, false, 525, {"theme 525", "arrow"}},
        {501, true, 501, {"resource 501"}},
        {777, true, 501, {"arrow"}},
        {0, true, 0, {"arrow"}},
    };
    // The rows run in order and share the remembered code. Code 4 changes nothing and keeps the
    // 506 from the row before, and 777, which is not among the resources, sets the arrow but keeps
    // 501.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        cursors.calls.clear();
        cursors.themeOK = c.themeOK;
        SET_CURSOR(c.code);
        EXPECT_EQ(GET_CURSOR(), c.remembered);
        EXPECT_EQ(cursors.calls, c.calls);
    }

    // A hidden cursor is shown first, and only a change of state reaches the desktop.
    cursors.calls.clear();
    SHOWHIDE_CURSOR(false);
    SHOWHIDE_CURSOR(false);
    // Code 4 still shows the hidden cursor, although it sets no shape and leaves the remembered 0
    // from the table's last row. The second hide above adds no call.
    SET_CURSOR(4);
    EXPECT_EQ(cursors.calls, (std::vector<std::string>{"hide", "show"}));
    EXPECT_EQ(GET_CURSOR(), 0);
}

TEST(Toolbox, KeysAndMouse) {
    EXPECT_FALSE(KEY_DOWN(55));
    EXPECT_EQ(KEY_BITS(), 0);
    FakeInput input;
    Installed<IInputHost, InputHost_Set> installed(&input);
    input.mods.command = true;
    input.mods.shift = true;
    EXPECT_EQ(KEY_BITS(), 5);
    EXPECT_EQ(CUREVENT_KEY_BITS(), 5);
    input.mods = {};
    input.mods.option = true;
    input.mods.control = true;
    input.mods.capsLock = true;
    EXPECT_EQ(KEY_BITS(), 2 + 8 + 16);

    input.mods = {};
    input.mods.shift = true;
    input.keysDown = {49};
    struct Case {
        Int code;
        bool keyDown, curEvent;
    } cases[] = {
        {55, false, false}, {56, true, true},  {57, false, false}, {58, false, false},
        {59, false, false}, {49, true, false}, {50, false, false},
    };
    // Code 56 is down through the shift modifier alone, as keysDown holds only 49. The
    // current-event version looks at the modifiers and not at the keyboard, so 49 is down for
    // KEY_DOWN but not for CUREVENT_KEY_DOWN.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(KEY_DOWN(c.code), c.keyDown);
        EXPECT_EQ(CUREVENT_KEY_DOWN(c.code), c.curEvent);
    }

    input.h = 10.9;
    input.v = -3.7;
    Point p{};
    // Positions are cut toward zero, not rounded or floored: 10.9 gives 10, and -3.7 gives -3
    // where a floor would give -4.
    GET_MOUSE_GLOBAL(&p);
    EXPECT_EQ(p.h, 10);
    EXPECT_EQ(p.v, -3);

    struct Click : IPlatformEvent {};
    auto first = std::make_shared<Click>();
    setLastMouseClickEvent(first);
    EXPECT_EQ(getLastMouseClickEvent(), first);
    std::weak_ptr<IPlatformEvent> old = first;
    // The test gives up its own reference, leaving the stored one as the last. The next set must
    // then release the old click, which the expired weak pointer proves.
    first.reset();
    setLastMouseClickEvent(std::make_shared<Click>());
    EXPECT_TRUE(old.expired());
    setLastMouseClickEvent(nullptr);
    EXPECT_EQ(getLastMouseClickEvent(), nullptr);
}

TEST(UZOVUtils, ConstrainRectToRect) {
    // Rects are listed as top, left, bottom, right. One that fits is moved without changing its
    // size: 700..900 overshoots 768 by 132 and becomes 568..768. One longer than the bounds in a
    // direction takes the bounds' full extent there, as 0..2000 becomes 0..1024. An empty rect or
    // empty bounds leave the input as it was.
    struct Case {
        Rect r, bounds, want;
    } cases[] = {
        {{10, -50, 110, 50}, {0, 0, 768, 1024}, {10, 0, 110, 100}},
        {{10, 0, 110, 2000}, {0, 0, 768, 1024}, {10, 0, 110, 1024}},
        {{-20, 1000, 80, 1100}, {0, 0, 768, 1024}, {0, 924, 100, 1024}},
        {{700, 10, 900, 20}, {0, 0, 768, 1024}, {568, 10, 768, 20}},
        {{-10, 10, 1000, 20}, {0, 0, 768, 1024}, {0, 10, 768, 20}},
        {{10, 10, 20, 20}, {0, 0, 768, 1024}, {10, 10, 20, 20}},
        {{10, 10, 10, 20}, {0, 0, 768, 1024}, {10, 10, 10, 20}},
        {{-10, -10, 20, 20}, {0, 0, 0, 0}, {-10, -10, 20, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.r.top << ", " << c.r.left << ", " << c.r.bottom << ", " << c.r.right);
        Rect r = c.r;
        UZOVUtils::ConstrainRectToRect(r, c.bounds);
        EXPECT_TRUE(PlatformRectIs(r, c.want.top, c.want.left, c.want.bottom, c.want.right));
    }
}

TEST(UZOVUtils, ScreensAndDominantDevice) {
    EXPECT_EQ(UZOVUtils::FindDominantDevice(Rect{0, 0, 10, 10}), 0);
    EXPECT_TRUE(Equal_Rect(UZOVUtils::GetAvailableRectForDevice(0, false), NullRect));
    FakeScreens screens;
    // Each entry holds the full bounds, the available part of them, and whether the screen is
    // active. Devices are numbered from 1 in this order, and FindDominantDevice answers 0 when
    // none fits.
    screens.screens = {
        {{0, 0, 768, 1024}, {22, 0, 768, 1024}, true},
        {{0, 1024, 1080, 2944}, {0, 1024, 1040, 2944}, true},
        {{0, -800, 600, 0}, {0, -800, 600, 0}, false},
    };
    Installed<IScreenHost, ScreenHost_Set> installed(&screens);
    struct Case {
        Rect r;
        Int device;
    } cases[] = {
        {{100, 900, 200, 1200}, 2},   // more of it on the second screen
        {{100, 900, 200, 1148}, 1},   // a tie: the earlier screen wins
        {{100, -300, 200, -100}, 0},  // only on an inactive screen
        {{100, 1024, 100, 1500}, 0},  // no area
        {{100, 10, 200, 100}, 1},
    };
    // The shared area decides: with equal heights, 900..1200 has 124 columns on the first screen
    // and 176 on the second, while 900..1148 has 124 on each.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r.left << ".." << c.r.right);
        EXPECT_EQ(UZOVUtils::FindDominantDevice(c.r), c.device);
    }
    EXPECT_TRUE(PlatformRectIs(UZOVUtils::GetAvailableRectForDevice(0, false), 22, 0, 768, 1024));
    // Passing true insets the area by 3 on each side, so 0, 1024, 1040, 2944 becomes 3, 1027,
    // 1037, 2941. Device 0 above falls back to the first screen, and a number past the last screen
    // gives NullRect.
    EXPECT_TRUE(PlatformRectIs(UZOVUtils::GetAvailableRectForDevice(2, true), 3, 1027, 1037, 2941));
    EXPECT_TRUE(Equal_Rect(UZOVUtils::GetAvailableRectForDevice(4, true), NullRect));
    EXPECT_TRUE(PlatformRectIs(UZOVUtils::GetAvailableRectForDeviceWithRect(Rect{100, 900, 200, 1200}, false),
                               0, 1024, 1040, 2944));
    EXPECT_TRUE(PlatformRectIs(
        UZOVUtils::GetAvailableRectForDeviceWithRect(Rect{100, -300, 200, -100}, false), 22, 0, 768, 1024));

    Rect r{1000, 2000, 1100, 2100};
    // With NullRect as the guide, r picks the screen itself. It lies on the second one, whose
    // inset bottom is 1037, so its height of 100 moves it up to 937..1037.
    UZOVUtils::ConstrainRectToDeviceWithRect(r, NullRect);
    EXPECT_TRUE(PlatformRectIs(r, 937, 2000, 1037, 2100));
    Rect empty{10, 10, 10, 10};
    UZOVUtils::ConstrainRectToDevice(empty, 1);
    EXPECT_TRUE(PlatformRectIs(empty, 10, 10, 10, 10));
    Rect offLeft{0, -50, 50, 50};
    UZOVUtils::ConstrainRectToDevice(offLeft, 0);
    // The inset area of the first screen starts at 22 + 3 = 25 and 0 + 3 = 3, and the rect moves
    // there with its height of 50 and width of 100 kept.
    EXPECT_TRUE(PlatformRectIs(offLeft, 25, 3, 75, 103));
}

TEST(UZOVUtils, FrontWindowModality) {
    EXPECT_FALSE(UZOVUtils::FrontWindowIsModal());
    FakeWindows windows;
    Installed<IWindowHost, WindowHost_Set> installed(&windows);
    struct Case {
        WindowModality m;
        bool modal;
    } cases[] = {
        {WindowModality::kNoWindow, false},    {WindowModality::kModeless, false},
        {WindowModality::kWindowModal, false}, {WindowModality::kApplicationModal, true},
        {WindowModality::kSystemModal, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.m));
        windows.m = c.m;
        EXPECT_EQ(UZOVUtils::FrontWindowIsModal(), c.modal);
    }
}

TEST(UZOVUtils, NamesAndProgramFolder) {
    cStr name("old");
    const Int err = UZOVUtils::GetUserName(name, true);
    EXPECT_EQ(err, 0);
    EXPECT_FALSE(name.Str_Empty());
    cStr full("old");
    const Int fullErr = UZOVUtils::GetUserName(full, false);
    EXPECT_TRUE(fullErr == 0 || fullErr == -1);
    if (fullErr != 0) {
        EXPECT_TRUE(full.Str_Empty());
    }
    cStr host("old");
    EXPECT_EQ(UZOVUtils::GetComputerName(host), 0);
    EXPECT_FALSE(host.Str_Empty());

    cStr path("unchanged");
    UZOVUtils::GetPackagePath(path);
    const std::string p = utf8Platform(path);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(p + "core_tests") || std::filesystem::is_directory(p)) << p;
}

TEST(UZOVUtils, StringConversions) {
    const std::u16string s = u"Plan \u00e4 \U0001F600";
    cStr c;
    UZOVUtils::CFStringTocStr(s, c);
    EXPECT_EQ(utf8Platform(c), "Plan \xC3\xA4 \xF0\x9F\x98\x80");
    std::u16string back;
    UZOVUtils::cStrToCFString(c, back);
    EXPECT_EQ(back, s);

    char* u8 = UZOVUtils::CFStringToCharString(&s);
    ASSERT_NE(u8, nullptr);
    EXPECT_STREQ(u8, "Plan \xC3\xA4 \xF0\x9F\x98\x80");
    std::free(u8);
    EXPECT_EQ(UZOVUtils::CFStringToCharString(nullptr), nullptr);
    // Half a surrogate pair is no character and has no UTF-8 form, so the conversion gives null
    // instead of partial text.
    const std::u16string lone(1, char16_t(0xD800));
    EXPECT_EQ(UZOVUtils::CFStringToCharString(&lone), nullptr);

    // The target holds 255 units. Index 254, the y, is the last one kept and the z at 255 is
    // dropped; hfs.length carries the count.
    std::u16string longName(300, u'x');
    longName[254] = u'y';
    longName[255] = u'z';
    HFSUniStr255 hfs{};
    UZOVUtils::CFStringToHFSUniStr255(longName, hfs);
    EXPECT_EQ(hfs.length, 255);
    EXPECT_EQ(hfs.unicode[254], u'y');
    UZOVUtils::CFStringToHFSUniStr255(u"ab", hfs);
    EXPECT_EQ(hfs.length, 2);
    EXPECT_EQ(hfs.unicode[1], u'b');

    std::wstring w = L"junk";
    UZOVUtils::CFStringTowstring(&s, w);
    ASSERT_EQ(w.size(), s.size());
    // Units are copied one for one without joining surrogates, so the first half of U+1F600 stands
    // alone at index 7, even where wchar_t is wide enough for the whole character.
    EXPECT_EQ(w[7], wchar_t(0xD83D));
    UZOVUtils::CFStringTowstring(nullptr, w);
    EXPECT_TRUE(w.empty());
    UZOVUtils::AssignTowstring(u"hi", w);
    EXPECT_EQ(w, L"hi");
    UZOVUtils::AssignTowstring(nullptr, w);
    EXPECT_TRUE(w.empty());
    std::u16string cut;
    // The other direction keeps only the low 16 bits of each wchar_t, so 0x1F600 becomes 0xF600
    // and not a surrogate pair. The returned pointer is the address of the caller's own string.
    EXPECT_EQ(&UZOVUtils::wstringToCFString(std::wstring{L'a', wchar_t(0x1F600)}, cut), &cut);
    EXPECT_EQ(cut, (std::u16string{u'a', char16_t(0xF600)}));
}

TEST(UZOVUtils, DetectWrappedImages) {
    const char png[8] = {char(137), 80, 78, 71, 13, 10, 26, 10};
    const char jfif[11] = {char(255), char(216), char(255), char(224), 0, 16, 'J', 'F', 'I', 'F', 0};
    const char exif[4] = {char(255), char(216), char(255), char(225)};
    auto buffer = [](size_t size, size_t at, const char* sig, size_t n) {
        std::vector<char> b(size, 0);
        if (at + n <= size)
            std::memcpy(b.data() + at, sig, n);
        else if (at < size)
            std::memcpy(b.data() + at, sig, size - at);
        return b;
    };
    // A signature counts only if it starts at offset 255 or below and fits whole: the 11 JFIF
    // bytes at 40 need 51, so 48 are too few, while the 4 Exif bytes at 60 just fit in 64. Without
    // a match the type is kTypePICT and the result covers the entire block from offset 0.
    struct Case {
        const char* name;
        std::vector<char> bytes;
        const char* type;
        ULong at;
    } cases[] = {
        {"png at 0", buffer(400, 0, png, 8), UZOVUtils::kTypePNG, 0},
        {"png at 255", buffer(400, 255, png, 8), UZOVUtils::kTypePNG, 255},
        {"png at 256", buffer(400, 256, png, 8), UZOVUtils::kTypePICT, 0},
        {"png at 300", buffer(400, 300, png, 8), UZOVUtils::kTypePICT, 0},
        {"png cut by the end", buffer(100, 95, png, 8), UZOVUtils::kTypePICT, 0},
        {"png filling the buffer", buffer(108, 100, png, 8), UZOVUtils::kTypePNG, 100},
        {"jfif", buffer(300, 40, jfif, 11), UZOVUtils::kTypeJPEG, 40},
        {"jfif cut by the end", buffer(48, 40, jfif, 11), UZOVUtils::kTypePICT, 0},
        {"exif", buffer(300, 12, exif, 4), UZOVUtils::kTypeJPEG, 12},
        {"exif at the very end", buffer(64, 60, exif, 4), UZOVUtils::kTypeJPEG, 60},
        {"exif cut by the end", buffer(63, 60, exif, 4), UZOVUtils::kTypePICT, 0},
        {"nothing", buffer(50, 0, "", 0), UZOVUtils::kTypePICT, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A block of exactly the buffer's size, so a read past the end is caught.
        char* block = DATA_TO_HDL(c.bytes.data(), 0, Long(c.bytes.size()));
        const char* start = nullptr;
        ULong length = 0;
        const char* type =
            UZOVUtils::detectTypeOfWrappedImageInPICT(block, ULong(c.bytes.size()), &start, &length);
        EXPECT_STREQ(type, c.type);
        EXPECT_EQ(start, block + c.at);
        EXPECT_EQ(length, c.bytes.size() - c.at);
        EXPECT_STREQ(
            UZOVUtils::detectTypeOfWrappedImageInPICT(block, ULong(c.bytes.size()), nullptr, nullptr),
            c.type);
        DISP_HDL(block);
    }
}

TEST(UZOVUtils, WrapImagesInPictures) {
    // The smallest parts of a PNG and a JPEG that carry their size.
    std::vector<char> png = {char(137), 80, 78, 71, 13, 10, 26, 10,        0, 0, 0, 13, 'I', 'H', 'D', 'R',
                             0,         0,  1,  44, 0,  0,  0,  char(200), 8, 6, 0, 0,  0,   1,   2,   3};
    // The size stands in the segment after FF C0, height before width: 0, 50 and then 0, 70. In
    // the PNG above the width comes first, in four bytes: 1, 44 is 256 + 44 = 300.
    std::vector<char> jpeg = {
        char(0xFF), char(0xD8), char(0xFF), char(0xE0), 0, 16, 'J',        'F',        'I', 'F', 0, 1, 1,  0,
        0,          1,          0,          1,          0, 0,  char(0xFF), char(0xC0), 0,   11,  8, 0, 50, 0,
        70,         3,          1,          2,          3, 4,  char(0xFF), char(0xD9)};
    struct Case {
        const char* name;
        std::vector<char> data;
        const char* type;
        Int w, h;
    } cases[] = {
        {"png", png, UZOVUtils::kTypePNG, 300, 200},
        {"jpeg", jpeg, UZOVUtils::kTypeJPEG, 70, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        char* pict = UZOVUtils::wrapPictureDataInPICT(c.data, nullptr);
        ASSERT_NE(pict, nullptr);
        const Long size = HDL_SIZE(pict);
        const auto* b = reinterpret_cast<const unsigned char*>(pict);
        EXPECT_EQ((b[6] << 8) | b[7], c.h);
        EXPECT_EQ((b[8] << 8) | b[9], c.w);
        EXPECT_EQ((b[10] << 8) | b[11], 0x0011);
        EXPECT_EQ((b[54] << 8) | b[55], 0x8200);
        const char* start = nullptr;
        ULong length = 0;
        EXPECT_STREQ(UZOVUtils::detectTypeOfWrappedImageInPICT(pict, ULong(size), &start, &length), c.type);
        // The image starts at 214, inside the 0..255 range of offsets the detector searches; a
        // header that pushed it beyond 255 would hide the image.
        ASSERT_EQ(start, pict + 214);
        EXPECT_EQ(std::memcmp(start, c.data.data(), c.data.size()), 0);
        DISP_HDL(pict);
    }
    EXPECT_EQ(UZOVUtils::wrapPictureDataInPICT({}, nullptr), nullptr);
    EXPECT_EQ(UZOVUtils::wrapPictureDataInPICT({'G', 'I', 'F', '8'}, nullptr), nullptr);
    // The first 26 bytes end after the height's high byte, so the size can't be read and no
    // picture is made.
    std::vector<char> truncatedJpeg(jpeg.begin(), jpeg.begin() + 26);
    EXPECT_EQ(UZOVUtils::wrapPictureDataInPICT(truncatedJpeg, nullptr), nullptr);
    // A JPEG without a JFIF or Exif header would not be found again in the picture.
    std::vector<char> adobeJpeg = jpeg;
    adobeJpeg[3] = char(0xEE);
    EXPECT_EQ(UZOVUtils::wrapPictureDataInPICT(adobeJpeg, nullptr), nullptr);

    // Another format goes through the drawing layer's converter and is carried as PNG.
    struct Converter : IImageToPNGHost {
        bool ImageToPNG(const char*, Long, std::vector<char>& out) override {
            out = result;
            return true;
        }
        std::vector<char> result;
    } converter;
    converter.result = png;
    ImageToPNGHost_Set(&converter);
    char* converted = UZOVUtils::wrapPictureDataInPICT({'G', 'I', 'F', '8'}, nullptr);
    // The converter is removed before the assertion, since a failed ASSERT_NE returns at once and
    // would leave a pointer to a destroyed local.
    ImageToPNGHost_Set(nullptr);
    ASSERT_NE(converted, nullptr);
    EXPECT_STREQ(
        UZOVUtils::detectTypeOfWrappedImageInPICT(converted, ULong(HDL_SIZE(converted)), nullptr, nullptr),
        UZOVUtils::kTypePNG);
    DISP_HDL(converted);
}

TEST(OldMenuManagerUtilities, Runs) {
    struct Case {
        Int first, last;
        std::vector<Int> touched;
    } cases[] = {
        {0, 0, {1}}, {5, 3, {}}, {2, 4, {2, 3, 4}}, {0, 2, {1, 2}}, {5, 9, {5, 6}},
    };
    // A first item of 0 is raised to 1 and a last item past the end is lowered to the count, so
    // 5..9 touches only 5 and 6. The run 0..0 means item 1 alone, and 5..3 is empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
        FakeMenu menu;
        OldMenuManagerUtilities::MenuMgr_Enable_Items(&menu, c.first, c.last, false);
        EXPECT_EQ(menu.touched, c.touched);
        for (Int i : c.touched) EXPECT_FALSE(menu.items[size_t(i - 1)].enabled);
    }
    FakeMenu menu;
    OldMenuManagerUtilities::MenuMgr_Check_Items(&menu, 3, 4, true);
    EXPECT_TRUE(menu.items[2].checked);
    EXPECT_TRUE(menu.items[3].checked);
    EXPECT_FALSE(menu.items[4].checked);
    cStr text("Expand");
    OldMenuManagerUtilities::MenuMgr_Set_Items(&menu, 1, 1, &text, false);
    EXPECT_EQ(menu.items[0].text, "Expand");
    EXPECT_FALSE(menu.items[0].enabled);
    menu.touched.clear();
    OldMenuManagerUtilities::MenuMgr_Set_Items(&menu, 1, 6, nullptr, true);
    EXPECT_TRUE(menu.touched.empty());
    OldMenuManagerUtilities::MenuMgr_Enable_Items(nullptr, 1, 1, true);
}

namespace {

// A folder on the PATH with stand-ins for the desktop's programs, which record their arguments.
class FakeDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("PATH");
        // PATH may be unset, and a string can't be built from null. The copy is also needed
        // because setenv may invalidate the pointer from getenv.
        mOldPath = old ? old : "";
        for (const char* prog : {"xdg-open", "xdg-email"}) {
            // The script writes to a temporary name and renames it when complete, so a reader that
            // waits for the .args file never sees half the arguments.
            const auto p = mDir / prog;
            std::ofstream(p) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > "
                                "\"$0.args.tmp\"\nmv \"$0.args.tmp\" \"$0.args\"\n";
            std::filesystem::permissions(p, std::filesystem::perms::owner_all);
        }
        // The folder comes first so its programs win over installed ones, and the system folders
        // stay because the scripts need mv and grep.
        setenv("PATH", (mDir.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    void TearDown() override { setenv("PATH", mOldPath.c_str(), 1); }
    std::vector<std::string> argsOf(const char* prog) {
        const auto f = mDir / (std::string(prog) + ".args");
        // A started program runs alongside the test, so its file may appear late. The wait is 500
        // rounds of 10 ms, about 5 seconds; after that the missing file reads as no lines.
        for (int i = 0; i < 500 && !std::filesystem::exists(f); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(f);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    testsupport::TempDir mTemp{"vantrel-launch"};
    std::filesystem::path mDir = mTemp.path();
    std::string mOldPath;
};

}  // namespace

TEST_F(FakeDesktop, ArgumentsReachTheProgramUnchanged) {
    // A shell would split this at the space and act on the semicolon, the $(...) and the quotes.
    // The address must arrive as one argument, and no pwned file may appear in the working folder
    // or in mDir.
    const char* address = "http://example.com/a b;$(touch pwned)&c='d'";
    EXPECT_EQ(cLauncher::OpenURL(cStr(address)), cLauncher::kNoErr);
    EXPECT_EQ(argsOf("xdg-open"), std::vector<std::string>{address});
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(mDir / "pwned"));

    EXPECT_EQ(cLauncher::ComposeMail({"--attach", "/tmp/plan file.vpl", "mailto:"}), cLauncher::kNoErr);
    EXPECT_EQ(argsOf("xdg-email"), (std::vector<std::string>{"--attach", "/tmp/plan file.vpl", "mailto:"}));

    std::string mailer;
    EXPECT_EQ(UZOVUtils::GetDefaultMailClient(&mailer), 0);
    EXPECT_EQ(mailer, (mDir / "xdg-email").string());
}

// The program ignores the file-size limit's signal; a program it starts does not inherit that.
TEST_F(FakeDesktop, AStartedProgramHasTheFileSizeSignalsDefaultAction) {
    const auto probe = mDir / "vantrel-ignored-signals";
    std::ofstream(probe) << "#!/bin/sh\ngrep '^SigIgn:' /proc/self/status > \"$0.args.tmp\"\n"
                            "mv \"$0.args.tmp\" \"$0.args\"\n";
    std::filesystem::permissions(probe, std::filesystem::perms::owner_all);
    struct sigaction ignore = {};
    struct sigaction old = {};
    // An ignored signal stays ignored across exec, while a handler is reset to the default, so
    // SIG_IGN is the setting that would carry over into the new program.
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &old), 0);
    const Int err = cLauncher::Launch(probe.string(), {});
    // Restored before the result is checked, so a failed assertion can't leave the signal ignored
    // for later tests.
    sigaction(SIGXFSZ, &old, nullptr);
    ASSERT_EQ(err, cLauncher::kNoErr);
    const std::vector<std::string> lines = argsOf("vantrel-ignored-signals");
    ASSERT_EQ(lines.size(), 1u);
    // The line is a label and a hexadecimal mask in which signal n has bit n - 1. The search skips
    // the label and blanks to the first digit.
    const unsigned long long ignored =
        std::stoull(lines[0].substr(lines[0].find_first_not_of("SigIgn:\t ")), nullptr, 16);
    EXPECT_EQ(ignored & (1ull << (SIGXFSZ - 1)), 0u) << lines[0];
}

TEST_F(FakeDesktop, RefusedAndMissingPrograms) {
    EXPECT_EQ(cLauncher::OpenURL(cStr("--help")), cLauncher::kParamErr);
    EXPECT_EQ(cLauncher::OpenURL(cStr("")), cLauncher::kParamErr);
    cBugCapture log;
    EXPECT_EQ(cLauncher::Launch("vantrel-no-such-program", {"x"}), cLauncher::kProgramNotFound);
    EXPECT_TRUE(log.contains("cannot start vantrel-no-such-program"));
    std::filesystem::remove(mDir / "xdg-email");
    // The PATH shrinks to the fake folder so that no installed xdg-email can be found once the
    // fake one is removed. TearDown puts the old PATH back.
    setenv("PATH", mDir.string().c_str(), 1);
    EXPECT_EQ(UZOVUtils::GetDefaultMailClient(nullptr), -10814);
    EXPECT_EQ(cLauncher::ComposeMail({}), cLauncher::kProgramNotFound);
}
