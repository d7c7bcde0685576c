// The platform controls' fixture dialog in a real window of the GTK backend: the framework reads
// it with the program's resources and the platform's factory, the window paints every drawn
// control, a click from the X server reaches a check box, and a screenshot is left for a person
// to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "XServer.h"
#include "core/app/cUApp.h"
#include "core/text/cDialogStrings.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "storage/res/cFileAppResources.h"
#include "storage/res/cResDialogStrings.h"
#include "ui/control/cControl.h"
#include "ui/pane/cPaneHelper.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"

namespace {

using namespace plat;
using namespace VADIZ;

// The window's background.
constexpr unsigned long kControlsFixtureGuiGrey = 0xEEEEEE;

// Counts the check box's clicks.
class Clicks : public cPaneHelper {
public:
    // The count is raised before the event goes on to the base helper, and the base's answer is
    // returned unchanged, so counting does not alter how the dialog handles the click.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override {
        if (msg == kMsgCheckBoxClick) ++checkBoxClicks;
        return cPaneHelper::HandleEvent(source, msg, id, data);
    }
    int checkBoxClicks = 0;
};

class ControlsFixtureGui : public testing::Test {
protected:
    void SetUp() override {
        ResetEventLoop();
        // GTK takes the input method's name from the environment, so this is set before the
        // backend is made. The last argument replaces a value the developer's session may already
        // have.
        setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
        mBackend = MakeGtkBackend();
        ASSERT_NE(mBackend, nullptr) << "no X display (run under xvfb-run)";
        SetBackend(mBackend);
        ASSERT_TRUE(mX.IsOpen());
        RegisterUIElements();
        auto res = std::make_unique<cFileAppResources>();
        ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        mApp.UApp_Set_Resources(std::move(res));
        // The two hosts get plain pointers, the first to a member of this fixture. TearDown sets
        // both back to null before the members are destroyed.
        DialogStringsHost_Set(&mStrings);
        ViewObjectFactoryHost_Set(&cMacViewObjectFactory::Shared());
    }
    // The dialog goes first, while its factory, its strings and the backend are still installed.
    // Windows that are left over are disposed of next, and the pump gives the backend turns to
    // process that before the hosts, the loop and the backend are taken away.
    void TearDown() override {
        mDialog.reset();
        for (Window* w : WindowList()) DisposeWindow(w);
        Pump(10);
        ViewObjectFactoryHost_Set(nullptr);
        DialogStringsHost_Set(nullptr);
        ResetEventLoop();
        SetBackend(nullptr);
    }
    // Gives the backend turns without taking events from the queue here; DispatchOne does that.
    // Ten turns wait about 0.2 seconds if nothing arrives.
    void Pump(int turns) {
        for (int i = 0; i < turns; ++i) mBackend->WaitForInput(0.02);
    }
    // Takes the next event the backend delivers, waiting a little, and dispatches it.
    void DispatchOne() {
        EventRef e = nullptr;
        // Zero types and a null list ask for any event, and the true argument takes it off the
        // queue. The caller then owns the event, which is why it is released after the dispatch. A
        // timeout simply returns.
        if (ReceiveNextEvent(0, nullptr, 0.05, true, &e) != noErr || !e) return;
        SendEventToEventTarget(e, GetEventDispatcherTarget());
        ReleaseEvent(e);
    }
    // Returns null only when the XML gives no dialog. When the wait at the end runs out the dialog
    // is still returned, so the caller has to check for itself that the window is on the screen.
    cDialogWindow* ShowFixture(cPaneHelper* helper) {
        std::ifstream in(std::string(VANTREL_SOURCE_DIR) + "/tests/data/platform/ControlsFixture.xml");
        std::stringstream text;
        text << in.rdbuf();
        const std::string xml = text.str();
        cResourceParser parser;
        IXMLResource* object = parser.ReadBuffer(xml.data(), ULong(xml.size()), L"dialog");
        // The parser returns a general resource. If it is of another kind the cast gives null and
        // mDialog owns nothing, so the object is deleted by hand.
        mDialog.reset(dynamic_cast<cDialogWindow*>(object));
        if (!mDialog) {
            delete object;
            return nullptr;
        }
        auto* strings = new cDialogStrings;
        for (auto table : {cDialogStrings::kStrings, cDialogStrings::kTooltips, cDialogStrings::kBalloons})
            strings->AddTable(table);
        mDialog->SetDialogStrings(strings);
        mDialog->AttachPaneHelper(helper);
        mDialog->Create();
        // The values are set after Create and before Show, so the window comes up with them. The
        // fixture must hold panes 20, 21 and 31 as controls, since the cast results are used
        // directly. The test's last check depends on pane 21 starting at 2.
        dynamic_cast<cControl*>(mDialog->FindPaneByID(20))->SetControlValue(4);
        dynamic_cast<cControl*>(mDialog->FindPaneByID(21))->SetControlValue(2);
        dynamic_cast<cControl*>(mDialog->FindPaneByID(31))->SetControlValue(33);
        mDialog->Show();
        Window* w = Platform();
        MoveWindowStructure(w, 120, 90);
        // Until the window is on the screen and painted: its grey shows beside the controls.
        const HIRect content = w->ContentBounds();
        // Both conditions are needed: a window can be known to the server before its content is
        // painted. 300 turns of 0.02 seconds bound the wait to about six seconds.
        for (int i = 0; i < 300 && !(mX.FindTopLevel("Controls Fixture") &&
                                     mX.PixelAt(int(content.origin.x) + 4, int(content.origin.y) + 4) ==
                                         kControlsFixtureGuiGrey);
             ++i)
            Pump(1);
        return mDialog.get();
    }
    Window* Platform() const { return ToPlatWindow(mDialog->GetWindowRef()); }
    // The pane's platform control on the screen.
    HIRect Global(ULong id) const {
        auto* control = dynamic_cast<cStandardControl*>(mDialog->FindPaneByID(id));
        View* v = control ? ToPlatView(control->GetControlRef()) : nullptr;
        // A pane that is absent, or is no standard control, gives a rectangle of zeros instead of
        // a crash.
        if (!v) return HIRect{};
        HIRect r = v->FrameInWindow();
        // The frame is relative to the window's content, while the X server wants screen
        // positions. A control at x 20 in a content area that starts at x 120 lies at x 140.
        r.origin.x += Platform()->ContentBounds().origin.x;
        r.origin.y += Platform()->ContentBounds().origin.y;
        return r;
    }

    IBackend* mBackend = nullptr;
    XServer mX;
    cUApp mApp;
    cResDialogStrings mStrings;
    // Declared after mApp and mStrings, so it would be destroyed before them even without the
    // reset in TearDown.
    std::unique_ptr<cDialogWindow> mDialog;
};

TEST_F(ControlsFixtureGui, TheDialogPaintsItsControlsAndTakesAClick) {
    // The dialog gets this helper through ShowFixture. The pointer is kept to read the count while
    // the dialog is still open.
    auto* clicks = new Clicks;
    ASSERT_NE(ShowFixture(clicks), nullptr);
    ASSERT_NE(mX.FindTopLevel("Controls Fixture"), 0u) << "the fixture dialog is not on the screen";
    const HIRect content = Platform()->ContentBounds();
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    EXPECT_GE(mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/controls-fixture.png",
                            int(content.origin.x), int(content.origin.y), int(content.size.width),
                            int(content.size.height)),
              8u)
        << "the dialog shows too few colours";
    // Every control's title or mark is drawn: each shows dark pixels.
    for (ULong id : {ULong(10), ULong(20), ULong(21), ULong(30000), ULong(33), ULong(40), ULong(51),
                     ULong(cDialogWindow::kCancelButton), ULong(cDialogWindow::kOkButton)}) {
        // Adds the pane's ID to a failure message, which would otherwise not tell which control
        // stayed blank.
        SCOPED_TRACE(id);
        const HIRect r = Global(id);
        EXPECT_GT(mX.DarkPixels(int(r.origin.x), int(r.origin.y), int(r.size.width), int(r.size.height)), 0u);
    }
    const HIRect box = Global(21);
    // Six pixels in from the left edge and half way down, so the click lands at the box's end of
    // the control and not in the middle of its title.
    mX.Click(int(box.origin.x + 6), int(box.origin.y + box.size.height / 2));
    // Stops at the first counted click, or after 200 tries of at most 0.05 seconds' waiting each,
    // so a lost click fails the test instead of hanging it.
    for (int i = 0; i < 200 && clicks->checkBoxClicks == 0; ++i) DispatchOne();
    EXPECT_EQ(clicks->checkBoxClicks, 1);
    EXPECT_EQ(dynamic_cast<cControl*>(mDialog->FindPaneByID(21))->GetControlValue(), 8);
}

}  // namespace
