// The update notification in a real window of the GTK backend: opened in checking mode against
// the tests' local HTTP server, it shows its status picture and the checking text, then the
// service's answer; screenshots of both are left for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "XServer.h"
#include "core/app/cUApp.h"
#include "core/appdata/IAppDataStore.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "shell/app/cVPlnApp.h"
#include "shell/update/UpdateChecker.h"
#include "shell/update/cUpdateNotification.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "support/LocalHttpServer.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"

namespace {

using namespace plat;
using namespace VADIZ;

// The resource loader and the graphics host both read from this folder.
const std::string kResources = std::string(VANTREL_SOURCE_DIR) + "/resources";

// Steps through the dialog while its modal loop runs: each firing looks once.
struct Script {
    // Borrowed from the test, which sets it before the timer is installed; Step and Shot use it
    // without a check.
    XServer* x = nullptr;
    int turns = 0;
    // 0 waits for the checking picture and 1 for the check to end. From 2 on it counts firings, so
    // the result shot comes six firings later, at 8, the value the test expects.
    int stage = 0;
    size_t checkingColours = 0, resultColours = 0;
    std::string resultMessage;

    HIRect Content() const {
        cUpdateNotification* shown = cUpdateNotification::Shown();
        return shown ? ToPlatWindow(shown->Window()->GetWindowRef())->ContentBounds() : HIRect{};
    }
    // The file gets the whole screen, while the answer counts the colours inside the dialog's
    // content alone.
    size_t Shot(const char* name) const {
        const HIRect c = Content();
        return x->Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + name, int(c.origin.x),
                             int(c.origin.y), int(c.size.width), int(c.size.height));
    }
    static void Fire(EventLoopTimerRef, void* data) { static_cast<Script*>(data)->Step(); }
    void Step() {
        cUpdateNotification* shown = cUpdateNotification::Shown();
        // Firings without a dialog are not counted, so the bound below starts with the first
        // firing that finds one: 400 turns of 0.05 s are about 20 s.
        if (!shown) return;
        ++turns;
        // A bound against a hang, not a measurement.
        if (turns > 400) {
            // Ends the modal loop so that Show returns; stage has then stopped short of 8 and the
            // test fails instead of hanging.
            shown->Window()->EndDialog();
            return;
        }
        const bool onScreen = x->FindTopLevel("Vantrel Schedule Update") != 0;
        // The sixth counted firing is the earliest for this shot, about 0.3 s in, which leaves the
        // dialog some turns to paint.
        if (stage == 0 && onScreen && turns > 5) {
            checkingColours = Shot("update-notification-checking.png");
            stage = 1;
        } else if (stage == 1 && !shown->isChecking()) {
            stage = 2;
        } else if (stage >= 2 && ++stage == 8) {
            // A few turns to paint the answer.
            resultColours = Shot("update-notification-result.png");
            std::wstring text;
            shown->Window()->FindPaneByID(cUpdateNotification::kMessage)->GetDescriptor(text);
            // Each wide character is narrowed to one char, which keeps the ASCII message of the
            // local server intact.
            resultMessage.assign(text.begin(), text.end());
            shown->Window()->EndDialog();
        }
    }
};

TEST(UpdateNotificationGui, CheckingModeAgainstTheLocalServer) {
    ResetEventLoop();
    // Set before the backend exists, so that GTK uses its built-in input method and not one
    // configured on the machine.
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
    IBackend* backend = MakeGtkBackend();
    ASSERT_NE(backend, nullptr) << "no X display (run under xvfb-run)";
    SetBackend(backend);
    XServer x;
    ASSERT_TRUE(x.IsOpen());
    RegisterUIElements();
    cUApp app;
    auto res = std::make_unique<cFileAppResources>();
    ASSERT_TRUE(res->Load(kResources));
    app.UApp_Set_Resources(std::move(res));
    // This object, the graphics host and the store are locals registered by pointer, so the
    // registrations are set back to null before the test returns.
    cResDialogStrings strings;
    DialogStringsHost_Set(&strings);
    ViewObjectFactoryHost_Set(&cMacViewObjectFactory::Shared());
    ZOV::cFileGraphicsHost graphics(kResources);
    ZOV::GraphicsHost_Set(&graphics);
    cMemAppDataStore store;
    AppDataStoreHost_Set(&store);

    testsupport::LocalHttpServer server;
    server.Answer(200, "<r><available>true</available><message>Vantrel Schedule 0.2 is available.</message>"
                       "<version>0.2</version><url>https://example.invalid/download</url></r>");
    cVPlnApp::s_updateChecker = new UpdateChecker(server.URL("/check"));
    cUpdateNotification::sCheckPauseSeconds = 1;
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);

    Script script;
    script.x = &x;
    EventLoopTimerRef timer = nullptr;
    // Installed before Show, which holds this thread until the dialog ends; Step then runs from
    // inside that modal loop. The timer holds a pointer to the local script and is removed
    // straight after.
    InstallEventLoopTimer(0.05, 0.05, &Script::Fire, &script, &timer);
    cUpdateNotification::Show(true);
    RemoveEventLoopTimer(timer);

    EXPECT_EQ(script.stage, 8) << "the dialog did not reach its answer";
    // Screenshot answers 0 when the PNG cannot be written, so these bounds catch that as well.
    EXPECT_GE(script.checkingColours, 8u) << "the checking dialog shows too few colours";
    EXPECT_GE(script.resultColours, 8u);
    EXPECT_EQ(script.resultMessage, "Vantrel Schedule 0.2 is available.");
    EXPECT_EQ(server.RequestLines().size(), 1u);

    // The checker and the windows go first, then the backend gets ten turns to work off their
    // closing while the hosts are still set. The backend itself is unset last.
    cVPlnApp::UApp_Dispose_UpdateChecker();
    for (Window* w : WindowList()) DisposeWindow(w);
    for (int i = 0; i < 10; ++i) backend->WaitForInput(0.02);
    AppDataStoreHost_Set(nullptr);
    ZOV::GraphicsHost_Set(nullptr);
    ViewObjectFactoryHost_Set(nullptr);
    DialogStringsHost_Set(nullptr);
    ResetEventLoop();
    SetBackend(nullptr);
}

}  // namespace
