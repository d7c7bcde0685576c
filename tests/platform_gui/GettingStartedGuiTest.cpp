// The welcome window in a real window of the GTK backend: shown modally, with the pointer moved
// by the X server over a large button and then over a link, which light up; a screenshot of each
// is left for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "XServer.h"
#include "core/appdata/IAppDataStore.h"
#include "core/text/cDialogStrings.h"
#include "database/hyperlink/IHyperlinkHost.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"
#include "shell/app/cVPlnApp.h"
#include "shell/welcome/GettingStartedController.h"
#include "shell/welcome/ZOVRolloverButton.h"
#include "shell/welcome/cGettingStarted.h"
#include "storage/res/cResDialogStrings.h"
#include "support/TempDir.h"

namespace {

using namespace plat;

// The links shown whatever the shipped addresses are; nothing is opened.
class WelcomeLinkStrings : public IDialogStringsHost {
public:
    // Every table other than 503 passes through as read. For 503 a missing table is replaced by an
    // empty one, so the three addresses are set whether or not the resources have it.
    VADIZ::cDialogStrings* ReadDialogStrings(Long id) override {
        VADIZ::cDialogStrings* strings = mShipped.ReadDialogStrings(id);
        if (id != 503) return strings;
        if (!strings) strings = new VADIZ::cDialogStrings;
        for (Long i : {9, 7, 5}) strings->SetString(i, L"https://example.invalid/welcome");
        return strings;
    }

private:
    cResDialogStrings mShipped;
};

// A small state machine, stepped by a repeating timer while cGettingStarted::Show() blocks. Stages
// run from 0 to 13, and 13 is reached only after both screenshots, so the test reads it as proof
// of a full run.
struct WelcomeScript {
    XServer* x = nullptr;
    int turns = 0, stage = 0;
    size_t buttonColours = 0, linkColours = 0;
    bool buttonLit = false, linkLit = false;

    static GettingStartedController& C() {
        return GettingStartedController::sharedGettingStartedController();
    }
    HIRect Content() const { return C().window()->ContentBounds(); }
    // The middle of a view on the screen.
    void MoveOver(const View* v) const {
        // The content's origin is on the screen and the view's frame is relative to the window, so
        // the two are added. Content at x 100 with a view at 40, 60 wide, gives 100 + 40 + 30 =
        // 170.
        const HIRect c = Content(), r = v->FrameInWindow();
        x->Move(int(c.origin.x + r.origin.x + r.size.width / 2),
                int(c.origin.y + r.origin.y + r.size.height / 2));
    }
    size_t Shot(const char* name) const {
        const HIRect c = Content();
        return x->Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + name, int(c.origin.x),
                             int(c.origin.y), int(c.size.width), int(c.size.height));
    }
    // The timer takes a plain function, so the script travels as its user data.
    static void Fire(EventLoopTimerRef, void* data) { static_cast<WelcomeScript*>(data)->Step(); }
    void Step() {
        ++turns;
        // A bound against a hang, not a measurement.
        if (turns > 400) {
            // Closing ends the modal run with the stage still below 13, which fails the test
            // instead of hanging it. At 0.05 seconds a turn this comes after about 20 seconds.
            C().close();
            return;
        }
        const bool onScreen = x->FindTopLevel("Welcome to Vantrel Schedule") != 0;
        if (stage == 0 && onScreen && turns > 5) {
            MoveOver(C().newBlankScheduleButton());
            stage = 1;
        } else if (stage >= 1 && stage < 6) {
            // Five turns take the stage from 1 to 6 and the next one reads the result, leaving
            // about 0.3 seconds for the pointer's move to arrive and the button to repaint.
            ++stage;
        } else if (stage == 6) {
            // Read before the pointer goes on to the link, which would end this button's lit
            // state.
            buttonLit = C().newBlankScheduleButton()->isRolledOver();
            buttonColours = Shot("welcome-window.png");
            MoveOver(C().videoTutorialButton());
            stage = 7;
        } else if (stage >= 7 && stage < 12) {
            ++stage;
        } else if (stage == 12) {
            linkLit = C().videoTutorialButton()->isRolledOver();
            linkColours = Shot("welcome-window-link.png");
            // No branch matches 13, so a later turn does not repeat the shot.
            stage = 13;
            C().close();
        }
    }
};

TEST(GettingStartedGui, TheWelcomeWindowLightsTheButtonsUnderThePointer) {
    ResetEventLoop();
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
    IBackend* backend = MakeGtkBackend();
    ASSERT_NE(backend, nullptr) << "no X display (run under xvfb-run)";
    SetBackend(backend);
    XServer x;
    ASSERT_TRUE(x.IsOpen());
    testsupport::TempDir home("vantrel-welcome-gui");
    testsupport::EnvScope env;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        env.Set(var, home.str());
    env.Set("VANTREL_DATA_DIR", VANTREL_SOURCE_DIR);
    cMemAppDataStore store;
    // The hosts are registered by address and live on this stack. From here on the test uses only
    // EXPECT, which does not return early, so the resets at the end are reached after a failed
    // check.
    AppDataStoreHost_Set(&store);
    WelcomeLinkStrings strings;
    DialogStringsHost_Set(&strings);
    ZOV::cFileGraphicsHost graphics(std::string(VANTREL_SOURCE_DIR) + "/resources");
    ZOV::GraphicsHost_Set(&graphics);
    InstallPlatformHosts();
    {
        // The inner block destroys the application while the hosts are still installed.
        cVPlnApp app(nullptr);
        app.mAppFlags = 0x1000;
        std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);

        WelcomeScript script;
        script.x = &x;
        EventLoopTimerRef timer = nullptr;
        // Installed before Show(), which does not return until the script closes the window.
        InstallEventLoopTimer(0.05, 0.05, &WelcomeScript::Fire, &script, &timer);
        cGettingStarted::Show();
        // The timer holds the address of the script, a local of this block.
        RemoveEventLoopTimer(timer);

        EXPECT_EQ(script.stage, 13) << "the window did not show";
        EXPECT_TRUE(script.buttonLit);
        EXPECT_TRUE(script.linkLit);
        EXPECT_GE(script.buttonColours, 16u) << "the window shows too few colours";
        EXPECT_GE(script.linkColours, 16u);
        // Closing takes the buttons out of their lit state.
        EXPECT_FALSE(
            GettingStartedController::sharedGettingStartedController().videoTutorialButton()->isRolledOver());
        EXPECT_FALSE(GettingStartedController::sharedGettingStartedController().window()->IsVisible());

        for (Window* w : WindowList()) DisposeWindow(w);
        // Up to 0.2 seconds of turns let the backend handle the windows' disposal before it is let
        // go.
        for (int i = 0; i < 10; ++i) backend->WaitForInput(0.02);
    }
    // The hosts go in the reverse of the order they were set.
    UninstallPlatformHosts();
    ZOV::GraphicsHost_Set(nullptr);
    DialogStringsHost_Set(nullptr);
    AppDataStoreHost_Set(nullptr);
    ResetEventLoop();
    SetBackend(nullptr);
}

}  // namespace
