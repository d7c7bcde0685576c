// The About box on the headless backend with the shipped layout and picture: the version text,
// the picture scrolled by a click until it has passed its height, and closing while it scrolls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "dialogs/prefs/cAboutDialog.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "support/DialogTestSupport.h"
#include "ui/window/cDialogWindow.h"

using VADIZ::cAboutDialog;
using VADIZ::cDialogWindow;

namespace {

class AboutDialogTest : public PlatformDialogTest {
protected:
    void SetUp() override {
        PlatformDialogTest::SetUp();
        mPreviousGraphics = ZOV::GraphicsHost_Get();
        ZOV::GraphicsHost_Set(&mImages);
    }
    void TearDown() override {
        mBackend.ClearScript();
        ZOV::GraphicsHost_Set(mPreviousGraphics);
        PlatformDialogTest::TearDown();
    }
    static cDialogWindow& Window() {
        return *dynamic_cast<cDialogWindow*>(cAboutDialog::Shown()->mHelperParent);
    }
    // The picture pane's pixels as drawn now.
    std::vector<uint32_t> Picture() {
        cDialogWindow& w = Window();
        int width = 0, height = 0;
        const std::vector<uint32_t> all = mBackend.Pixels(PlatformOf(w), &width, &height);
        const plat::HIRect r = ViewOf(w, cAboutDialog::kPicture)->FrameInWindow();
        std::vector<uint32_t> out;
        for (int y = int(r.origin.y) + 2; y < int(r.origin.y + r.size.height) - 2; ++y)
            for (int x = int(r.origin.x); x < int(r.origin.x + r.size.width); ++x)
                if (x < width && y < height) out.push_back(all[size_t(y * width + x)] & 0xFFFFFF);
        return out;
    }
    // One tick of the timer.
    void Tick() { mBackend.AdvanceClock(cAboutDialog::s_waitTicks / 1000.0); }

    ZOV::cFileGraphicsHost mImages{std::string(VANTREL_SOURCE_DIR) + "/resources"};
    ZOV::IGraphicsHost* mPreviousGraphics = nullptr;
};

std::wstring Text(Long collection, Long index) {
    std::wstring out;
    cStr(collection, index, cStr::kXMLStrings).Str_Get(out);
    return out;
}

}  // namespace

TEST_F(AboutDialogTest, ShowsTheVersionAndScrollsThePictureOnAClick) {
    struct Seen {
        bool shown = false;
        std::wstring version;
        Long help = 0;
        std::vector<uint32_t> rest, scrolled, back;
        std::vector<Long> offsets;
        bool runningAt1121 = false, runningAfter = true;
    } seen;
    mBackend.Then([&] {
        cAboutDialog* about = cAboutDialog::Shown();
        ASSERT_NE(about, nullptr);
        seen.shown = true;
        Window().FindPaneByID(cAboutDialog::kVersion)->GetDescriptor(seen.version);
        seen.help = about->GetHelpIndex();
        seen.rest = Picture();
        seen.offsets.push_back(about->ScrollOffset());
        ClickPane(Window(), cAboutDialog::kPicture);
        mBackend.Then([&] {
            cAboutDialog* a = cAboutDialog::Shown();
            seen.offsets.push_back(a->ScrollOffset());
            Tick();
            seen.offsets.push_back(a->ScrollOffset());
            while (a->ScrollOffset() < 150) Tick();
            seen.scrolled = Picture();
            for (int n = 0; n < 5000 && a->ScrollOffset() < 1121; ++n) Tick();
            seen.offsets.push_back(a->ScrollOffset());
            seen.runningAt1121 = a->TimerRunning();
            Tick();
            seen.offsets.push_back(a->ScrollOffset());
            seen.runningAfter = a->TimerRunning();
            seen.back = Picture();
            ClickPane(Window(), 8);
        });
    });
    cAboutDialog::Show();
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.version, Text(800, 2) + L"  -  " + Text(800, 3));
    EXPECT_EQ(seen.version, L"Vantrel 0.1.0  -  Linux edition");
    EXPECT_EQ(seen.help, 1000);
    // At rest, after the click, one tick, at the end and one tick later.
    EXPECT_EQ(seen.offsets, (std::vector<Long>{0, 0, 1, 1121, 0}));
    EXPECT_TRUE(seen.runningAt1121);
    EXPECT_FALSE(seen.runningAfter);
    ASSERT_FALSE(seen.rest.empty());
    // The picture's top is its pale sky, not the window's background.
    EXPECT_EQ(seen.rest[0] & 0xFF, 0xFFu);
    EXPECT_NE(seen.scrolled, seen.rest) << "the picture moved up";
    EXPECT_EQ(seen.back, seen.rest) << "the picture is back at the top";
    EXPECT_EQ(cAboutDialog::Shown(), nullptr);
}

// A second click stops the scrolling where it is; closing the box while it scrolls removes the
// timer, so no tick reaches the deleted box.
TEST_F(AboutDialogTest, ASecondClickStopsAndClosingRemovesTheTimer) {
    std::vector<Long> offsets;
    bool stopped = false;
    // Each step's clicks go to the end of the script, so the next step is queued after them.
    mBackend.Then([&] {
        ClickPane(Window(), cAboutDialog::kPicture);
        mBackend.Then([&] {
            for (int n = 0; n < 10; ++n) Tick();
            offsets.push_back(cAboutDialog::Shown()->ScrollOffset());
            ClickPane(Window(), cAboutDialog::kPicture);
            mBackend.Then([&] {
                for (int n = 0; n < 10; ++n) Tick();
                offsets.push_back(cAboutDialog::Shown()->ScrollOffset());
                stopped = !cAboutDialog::Shown()->TimerRunning();
                ClickPane(Window(), cAboutDialog::kPicture);
                mBackend.Then([&] {
                    Tick();
                    ClickPane(Window(), 8);
                });
            });
        });
    });
    cAboutDialog::Show();
    EXPECT_EQ(offsets, (std::vector<Long>{10, 10}));
    EXPECT_TRUE(stopped);
    EXPECT_LT(plat::NextTimerFireTime(), 0) << "no timer is left";
    Tick();
}
