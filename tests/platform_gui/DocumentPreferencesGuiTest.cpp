// The document preferences over a schedule document's window, on the X server: opened from the
// command, it shows the Project page with its labels and numbers. A screenshot of it is left for
// the developer to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShellDocumentWindowFixture.h"
#include "core/text/cStr.h"
#include "dialogs/prefs/cPreferencesDoc.h"
#include "document/cVPlnDB.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacWindowImp.h"
#include "shell/window/cDocumentWindow.h"
#include "ui/control/cTab.h"
#include "ui/resource/cResourceParser.h"
#include "viewengine/hover/cZepCustom.h"
#include "viewmodel/report/cSRpt.h"
#include "views/schedule/hover/cVPlnZepCustomMgr.h"

namespace {

// Opens the document preferences as a modal dialog and watches them from a repeating timer,
// because the test body is blocked inside Show until the dialog closes. The timer finds the
// dialog, photographs its pages on a fixed count of ticks and then ends the modal loop. What it
// saw comes back through a Watch on the test's stack, and the expectations are checked after Show
// has returned.
class DocumentPreferencesGui : public ShellDocumentWindowFixture {
protected:
    DocumentPreferencesGui() : ShellDocumentWindowFixture(1000, 640, "vantrel-docprefs-gui") {}

    // Shared by the test body and Tick. The timer holds a bare pointer to it, so the timer must be
    // removed before the Watch goes out of scope.
    struct Watch {
        DocumentPreferencesGui* test = nullptr;
        plat::Window* dialog = nullptr;
        std::string title;
        int ticks = 0;
        size_t shot = 0, dark = 0;
    };

    // Works in two phases: until the dialog is found, each tick searches the window list and
    // returns without counting; from then on ticks counts tenths of a second and decides what
    // happens.
    static void Tick(plat::EventLoopTimerRef, void* data) {
        auto* w = static_cast<Watch*>(data);
        if (!w->dialog) {
            for (plat::Window* window : plat::WindowList()) {
                if (window == w->test->mWindow || !window->IsVisible()) continue;
                // The title goes through cStr to become UTF-8, the form that the X server lookup
                // and the final comparison take.
                cStr t;
                t.Str_Cpy(window->Title().c_str());
                std::string title;
                t.Str_Get_UTF8string(title);
                // Being in the toolkit's list is not enough: the window must also be found on the
                // X server, otherwise the next tick tries again.
                if (title.empty() || !w->test->mX.FindTopLevel(title.c_str())) continue;
                w->dialog = window;
                w->title = title;
                break;
            }
            return;
        }
        ++w->ticks;
        const plat::HIRect c = w->dialog->ContentBounds();
        // Returns the number of colours in the picture, which the test uses to tell a painted
        // dialog from a blank one.
        auto shoot = [&](const std::string& name) {
            std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
            return w->test->mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + name, int(c.origin.x),
                                          int(c.origin.y), int(c.size.width), int(c.size.height));
        };
        auto* dialog = static_cast<VADIZ::cMacWindowImp*>(w->dialog->RefCon())->GetOwner();
        // Null when the pane is missing or is no tab control; the page changes below are then
        // skipped.
        auto* tabs = dynamic_cast<VADIZ::cTab*>(dialog->FindPaneByID(cPreferencesDoc::kTabControl));
        // About 1.5 seconds after the dialog was found, so that it has had time to paint.
        if (w->ticks == 15) {
            w->shot = shoot("document-preferences-project.png");
            w->dark = w->test->mX.DarkPixels(int(c.origin.x) + 20, int(c.origin.y) + 40,
                                             int(c.size.width) - 40, 120);
        }
        // The other pages, one every ten ticks, for the developer to look at.
        static const char* const kPages[] = {"general",   "currency",    "tracking",
                                             "quicklook", "autoarchive", "privacy"};
        for (int n = 0; n < 6; ++n) {
            // Tab values count from 1 and the first page is already shot, so kPages[n] is tab n +
            // 2. For n = 0 the tab changes at tick 17 and is shot at tick 25; for n = 5, at ticks
            // 67 and 75. The eight ticks between leave time to repaint.
            if (w->ticks == 15 + 10 * n + 2 && tabs) tabs->SetControlValue(n + 2);
            if (w->ticks == 25 + 10 * n) shoot(std::string("document-preferences-") + kPages[n] + ".png");
        }
        // Tick 75 is also the last screenshot, 25 + 10 * 5, so the loop must not be ended earlier.
        if (w->ticks < 75) return;
        plat::QuitAppModalLoopForWindow(w->dialog);
    }
};

TEST_F(DocumentPreferencesGui, OpensOnTheProjectPage) {
    VADIZ::RegisterUIElements();
    mDoc = BUILD_VPlnDB(false);
    ASSERT_NE(mDoc, nullptr);
    mDoc->setViewType(cDocumentWindow::kViewTypeSchedule);
    if (auto* model = dynamic_cast<cSRpt*>(mDoc->DB_Rpt(1))) {
        // In the order top, left, bottom, right. It is stored in the report before the window is
        // shown, so that the window opens where WaitForWindow probes.
        const Rect placement{Int(kY), Int(kX), Int(kY + mHeight), Int(kX + mWidth)};
        model->SRpt_Set_WindowUserStateRect(placement);
        model->SRpt_Set_WindowNormalBounds(placement);
    }
    ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(mDoc, true, nullptr));
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
    ASSERT_NE(window, nullptr);
    // Tick skips mWindow in its search, so this must be set before the timer starts, or the
    // document window could be taken for the dialog.
    mWindow = window->GetWindowRef();
    ASSERT_TRUE(WaitForWindow(window, kX + 300, kY + 200)) << "the window is not on the screen";

    Watch watch;
    watch.test = this;
    plat::EventLoopTimerRef timer = nullptr;
    plat::InstallEventLoopTimer(0.1, 0.1, Tick, &watch, &timer);
    // The hover boxes' customisations, as start-up makes them, for the QuickLook page.
    const bool ownManager = cZepCustomMgr::mMgr == nullptr;
    if (ownManager) cZepCustomMgr::ZepCustomMgr_Init(new cVPlnZepCustomMgr);
    cPreferencesDoc::Show(mDoc, 0);
    if (ownManager) delete cZepCustomMgr::mMgr;
    // Comes before the assertions, since a failing ASSERT leaves the function while the timer
    // would still point at watch.
    plat::RemoveEventLoopTimer(timer);

    ASSERT_NE(watch.dialog, nullptr) << "the dialog did not show";
    EXPECT_EQ(watch.title, "Document Preferences");
    EXPECT_GT(watch.shot, 4u);
    EXPECT_GT(watch.dark, 200u);
}

}  // namespace
