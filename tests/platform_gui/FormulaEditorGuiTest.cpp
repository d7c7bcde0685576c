// The formula editor in a real window of the GTK backend: its lists filled, a formula put in
// and checked, a screenshot left for a person to look at, and Cancel leaving the formula as it
// came in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "XServer.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/formula/cDBFldCalc.h"
#include "dialogs/view/cCalculationSetup.h"
#include "document/cVPlnDB.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/gtk/GtkBackend.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/GanttFixture.h"
#include "support/PackageEnvironment.h"
#include "support/TempDir.h"
#include "ui/control/cControl.h"
#include "ui/control/cEditText.h"
#include "ui/list/cListView.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

cVPlnDB* FormulaEditorGui_NewDocument() { return BUILD_VPlnDB(false); }
void FormulaEditorGui_CloseDocument(cVPlnDB* doc) {
    // A null document, or a database manager that no longer exists, makes this a no-op.
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

// Steps taken by a timer inside the dialog's own loop, one a turn, each once its condition holds.
struct FormulaEditorGui_Script {
    // A step returns true when it is done. One that returns false is run again from its beginning
    // on the next turn, so whatever it did before returning false must bear repeating.
    std::vector<std::function<bool()>> steps;
    // Index of the step to run. It equals steps.size() once the script has finished, which is how
    // the test tells a complete run from one that was cut off.
    size_t next = 0;
    int turns = 0;
    static void Fire(plat::EventLoopTimerRef, void* self) {
        auto* s = static_cast<FormulaEditorGui_Script*>(self);
        // Deadline for a step whose condition never holds: 1500 turns at the test's 0.02 second
        // interval is about 30 seconds. Ending the dialog lets Show return, and `next` then names
        // the step that hung.
        if (++s->turns > 1500) {
            if (cCalculationSetup* d = cCalculationSetup::Shown()) d->Window()->EndDialog();
            return;
        }
        // At most one step is taken per firing, so the dialog's loop gets to handle events and
        // redraw between two steps.
        if (s->next < s->steps.size() && s->steps[s->next]()) ++s->next;
    }
};

class FormulaEditorGui : public testing::Test {
protected:
    // The backend must be in place before anything makes a window, and the graphics, view and
    // platform hosts are set before the fixture builds its document. A failed ASSERT leaves the
    // rest undone, yet googletest still calls TearDown, which therefore has to cope with a null
    // backend and no fixture.
    void SetUp() override {
        mEnvironment.SetUp();
        plat::ResetEventLoop();
        // Set before the backend is made. GTK's simple input context is built in, so text entry
        // does not depend on an input method running on the machine.
        setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
        mEnv.Set("XDG_RUNTIME_DIR", mDir.str());
        mBackend = plat::MakeGtkBackend();
        ASSERT_NE(mBackend, nullptr) << "no X display (run under xvfb-run)";
        plat::SetBackend(mBackend);
        ASSERT_TRUE(mX.IsOpen());
        VADIZ::RegisterUIElements();
        ZOV::GraphicsHost_Set(&mGraphics);
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        InstallPlatformHosts();
        mFixture =
            std::make_unique<GanttFixture>(FormulaEditorGui_NewDocument, FormulaEditorGui_CloseDocument);
        mFixture->BuildABC();
    }
    void TearDown() override {
        // The document goes first, while the hosts and the backend it was built with are still
        // installed.
        mFixture.reset();
        if (mBackend) {
            for (plat::Window* w : plat::WindowList()) plat::DisposeWindow(w);
            // Gives the backend up to ten short waits, 0.2 seconds in all, to work through what
            // disposing of the windows set off before it is taken away.
            for (int i = 0; i < 10; ++i) mBackend->WaitForInput(0.02);
        }
        UninstallPlatformHosts();
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        ZOV::GraphicsHost_Set(nullptr);
        plat::ResetEventLoop();
        plat::SetBackend(nullptr);
        mEnvironment.TearDown();
    }
    // Null before the dialog is shown and after it has gone, so the script's first step can poll
    // it.
    static VADIZ::cDialogWindow* Dialog() {
        return cCalculationSetup::Shown() ? cCalculationSetup::Shown()->Window() : nullptr;
    }
    static plat::Window* PlatformOf(VADIZ::cDialogWindow* w) {
        return w ? ToPlatWindow(w->GetWindowRef()) : nullptr;
    }
    // Presses the real pointer on the middle of a pane. The view's frame is relative to the
    // window, so the content origin is added: content at x 100, a frame at 40 and a width of 80
    // give 100 + 40 + 40 = 180. A failing ASSERT leaves only this helper, not the step that called
    // it.
    void ClickPane(VADIZ::cDialogWindow* w, ULong id) const {
        auto* control = dynamic_cast<VADIZ::cStandardControl*>(w->FindPaneByID(id));
        ASSERT_NE(control, nullptr) << id;
        plat::View* view = ToPlatView(control->GetControlRef());
        ASSERT_NE(view, nullptr) << id;
        plat::HIRect f = view->FrameInWindow();
        const plat::HIRect content = PlatformOf(w)->ContentBounds();
        mX.Click(int(content.origin.x + f.origin.x + f.size.width / 2),
                 int(content.origin.y + f.origin.y + f.size.height / 2));
    }
    size_t Shot(VADIZ::cDialogWindow* w, const std::string& name) const {
        const plat::HIRect content = PlatformOf(w)->ContentBounds();
        std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
        return mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + name + ".png", int(content.origin.x),
                             int(content.origin.y), int(content.size.width), int(content.size.height));
    }

    testsupport::PackageEnvironment mEnvironment;
    testsupport::TempDir mDir{"vantrel-formula-gui"};
    testsupport::EnvScope mEnv;
    // Installed by address in SetUp, so it has to stay alive until TearDown clears the graphics
    // host.
    ZOV::cFileGraphicsHost mGraphics{std::string(VANTREL_SOURCE_DIR) + "/resources"};
    plat::IBackend* mBackend = nullptr;
    XServer mX;
    std::unique_ptr<GanttFixture> mFixture;
};

TEST_F(FormulaEditorGui, TheListsAreFilledAndCancelKeepsTheFormula) {
    // Adopt takes over the reference that the new object starts with. The calculation is given no
    // text here, which is what the last expectation relies on.
    auto calc =
        ZOV::RetainPointer<cDBFldCalc>::Adopt(INIT_NEW_DBFldCalc(new cDBFldCalc, mFixture->doc, 1, 1730));
    FormulaEditorGui_Script script;
    size_t shot = 0;
    // Turns spent waiting between the edits and the picture. The step passes on its 21st call,
    // about 0.4 seconds at the 0.02 second interval, so the changed lists and text can be drawn.
    int wait = 0;
    Long fields = 0;
    script.steps = {
        [&] { return Dialog() && mX.FindTopLevel("Formula") != 0; },
        [&] {
            fields = Long(cCalculationSetup::Shown()->mFieldNames.size());
            auto* edit =
                dynamic_cast<VADIZ::cEditText*>(Dialog()->FindPaneByID(cCalculationSetup::kFormulaText));
            if (!edit) return false;
            edit->SetDescriptor(std::wstring(L"Round(2.5 * 4, 0)"));
            // The text was set by code, not typed, so the test itself passes on the change notice;
            // the list selection below is handled the same way.
            cCalculationSetup::Shown()->HandleEditTextModified(edit, cCalculationSetup::kFormulaText);
            // The first field chosen: its description shows under the lists.
            auto* list =
                dynamic_cast<VADIZ::cListView*>(Dialog()->FindPaneByID(cCalculationSetup::kFieldList));
            if (!list) return false;
            list->SetItemSelection(1, 1, true, true);
            cCalculationSetup::Shown()->HandleListViewItemSelectionChanged(list,
                                                                           cCalculationSetup::kFieldList);
            return true;
        },
        [&] { return ++wait > 20; },
        [&] {
            // Taken before the click, because Cancel takes the dialog off the screen.
            shot = Shot(Dialog(), "formula-editor");
            ClickPane(Dialog(), VADIZ::cDialogWindow::kCancelButton);
            return true;
        },
    };
    plat::EventLoopTimerRef timer = nullptr;
    // Installed before Show, which does not return until the dialog ends; from then on only the
    // timer can drive the test. The steps capture locals by reference, so the timer is removed
    // before those go out of scope.
    plat::InstallEventLoopTimer(0.05, 0.02, &FormulaEditorGui_Script::Fire, &script, &timer);
    const bool confirmed = cCalculationSetup::Show(mFixture->doc, mFixture->report, 1, 1730, calc.get());
    plat::RemoveEventLoopTimer(timer);
    // Checked as well as the result, because the deadline also ends the dialog without confirming
    // it.
    EXPECT_EQ(script.next, script.steps.size()) << "the script stopped at step " << script.next;
    EXPECT_FALSE(confirmed);
    EXPECT_GT(fields, 10);
    EXPECT_GE(shot, 3u) << "the dialog is blank";
    cStr text;
    calc->Calculation_Cpy_Str(&text);
    // The formula was empty on the way in, so any text here would mean that the Round expression
    // reached the calculation despite Cancel.
    EXPECT_TRUE(text.Str_Empty());
}

}  // namespace
