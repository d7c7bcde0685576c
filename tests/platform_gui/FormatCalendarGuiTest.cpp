// The calendar view format dialog over a document window showing the calendar, on the X server:
// it opens on the Bars tab with its style choice, general styles and sizes. The screenshot is
// left for the developer to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShellDocumentWindowFixture.h"
#include "core/text/cStr.h"
#include "dialogs/format/cFormatCalendar.h"
#include "document/cVPlnDB.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacWindowImp.h"
#include "shell/window/cDocumentWindow.h"
#include "ui/resource/cResourceParser.h"
#include "views/calendar/view/cCalendarView.h"

namespace {

// Shows the calendar format dialog modally over a calendar window and inspects it from a repeating
// timer, since Show does not return while the dialog is open. The timer looks for the dialog, lets
// it paint, measures it once and ends the modal loop. The measurements reach the test through a
// Watch on its stack and are checked after Show returns.
class FormatCalendarGui : public ShellDocumentWindowFixture {
protected:
    FormatCalendarGui() : ShellDocumentWindowFixture(1000, 640, "vantrel-formatcalendar-gui") {}

    // Filled by Tick and read by the test after the modal loop; dialog stays null if no window
    // matched.
    struct Watch {
        FormatCalendarGui* test = nullptr;
        plat::Window* dialog = nullptr;
        std::string title;
        int ticks = 0;
        size_t shot = 0, dark = 0;
    };

    // Until a dialog is found, ticks stays 0, so the painting time is counted from its appearance
    // and not from the timer's start.
    static void Tick(plat::EventLoopTimerRef, void* data) {
        auto* w = static_cast<Watch*>(data);
        if (!w->dialog) {
            for (plat::Window* window : plat::WindowList()) {
                // The document window is visible too and has to be passed over, which relies on
                // mWindow being set before the timer is installed.
                if (window == w->test->mWindow || !window->IsVisible()) continue;
                cStr t;
                t.Str_Cpy(window->Title().c_str());
                std::string title;
                t.Str_Get_UTF8string(title);
                if (title.empty() || !w->test->mX.FindTopLevel(title.c_str())) continue;
                w->dialog = window;
                w->title = title;
                break;
            }
            return;
        }
        // At 0.1 seconds a tick, the fifteenth comes about 1.5 seconds after the dialog was found.
        if (++w->ticks == 15) {
            const plat::HIRect c = w->dialog->ContentBounds();
            std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
            w->shot = w->test->mX.Screenshot(
                std::string(VANTREL_SCREENSHOT_DIR) + "/format-calendar-bars.png", int(c.origin.x),
                int(c.origin.y), int(c.size.width), int(c.size.height));
            // The captions and radio buttons of the bar style group.
            w->dark = w->test->mX.DarkPixels(int(c.origin.x) + 30, int(c.origin.y) + 60, 440, 120);
        }
        // With >= the request is repeated on later ticks should the loop still be running, while
        // the measuring above happens once.
        if (w->ticks >= 15) plat::QuitAppModalLoopForWindow(w->dialog);
    }
};

TEST_F(FormatCalendarGui, TheBarsTabShowsItsControls) {
    VADIZ::RegisterUIElements();
    mDoc = BUILD_VPlnDB(false);
    ASSERT_NE(mDoc, nullptr);
    // Set before the window is built, so that it opens on the calendar and calendarView() has a
    // view to give.
    mDoc->setViewType(cDocumentWindow::kViewTypeCalendar);
    ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(mDoc, true, nullptr));
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
    ASSERT_NE(window, nullptr);
    mWindow = window->GetWindowRef();
    ASSERT_TRUE(WaitForWindow(window, kX + 300, kY + 200)) << "the window is not on the screen";
    cCalendarView* calendar = window->calendarView();
    ASSERT_NE(calendar, nullptr);

    Watch watch;
    watch.test = this;
    plat::EventLoopTimerRef timer = nullptr;
    // Must be running before Show, because Tick is what ends the dialog's loop.
    plat::InstallEventLoopTimer(0.1, 0.1, Tick, &watch, &timer);
    cFormatCalendar::Show(calendar, cFormatCalendar::kBars, cFormatCalendar::kTitleFont);
    // Removed ahead of the ASSERT below, which may leave the function and take watch with it.
    plat::RemoveEventLoopTimer(timer);
    ASSERT_NE(watch.dialog, nullptr) << "the dialog did not show";
    EXPECT_EQ(watch.title, "Format Calendar View");
    EXPECT_GT(watch.shot, 4u);
    // A low bar against the 440 × 120 = 52800 pixels examined: it asks that captions were drawn,
    // not how they look.
    EXPECT_GT(watch.dark, 200u);
}

}  // namespace
