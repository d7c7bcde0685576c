// The resource information editor over a schedule document's window, on the X server: opened on
// the first resource, it shows the Information page with the resource's name and rates. Screenshots
// of its three pages are left for the developer to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ShellDocumentWindowFixture.h"
#include "core/text/cStr.h"
#include "dialogs/prefs/cResourceInfo.h"
#include "dialogs/view/cActivityInfo.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacWindowImp.h"
#include "shell/window/cDocumentWindow.h"
#include "support/GanttFixture.h"
#include "ui/control/cTab.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cWindow.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// Builds a small schedule document, shows its window, and opens a modal form over it while a
// repeating timer plays the user. Show does not return until the form's modal loop is quit, so the
// timer callback finds the form, photographs it, drives it and ends the loop. What it saw goes
// into a struct on the test's stack, which the test checks once Show is back. GanttFixture is
// handed a function and not a document, so this pointer must be set before a fixture is
// constructed.
cVPlnDB* gResourceInfoGuiDocument = nullptr;
cVPlnDB* ResourceInfoGuiTest_Document() { return gResourceInfoGuiDocument; }

class ResourceInfoGui : public ShellDocumentWindowFixture {
protected:
    ResourceInfoGui() : ShellDocumentWindowFixture(1000, 640, "vantrel-resourceinfo-gui") {}

    // Shared between the test and Tick through the timer's data pointer. It must outlive the
    // timer, so the test removes the timer before the struct goes out of scope.
    struct Watch {
        ResourceInfoGui* test = nullptr;
        plat::Window* form = nullptr;
        std::string title;
        // Counts timer calls after the one that found the form. At 0.1 s a call, tick 15 comes
        // about a second and a half after the form was found.
        int ticks = 0;
        // The first three hold what Screenshot returned for a page and dark holds the DarkPixels
        // result. They stay zero until their tick comes, so a form that closes early fails the
        // minimums checked by the test.
        size_t information = 0, calendar = 0, others = 0, dark = 0;
        // Selects the short run for the activity form: one picture, no page changes.
        bool assignments = false;
    };

    // A small state machine run from inside the form's modal loop. Until a form is found it
    // searches again on each call; after that the tick count alone decides the step.
    static void Tick(plat::EventLoopTimerRef, void* data) {
        auto* w = static_cast<Watch*>(data);
        if (!w->form) {
            for (plat::Window* window : plat::WindowList()) {
                // The document window is also visible and titled, so it has to be skipped or it
                // would be taken for the form.
                if (window == w->test->mWindow || !window->IsVisible()) continue;
                cStr t;
                t.Str_Cpy(window->Title().c_str());
                std::string title;
                t.Str_Get_UTF8string(title);
                // The toolkit may list a window before the server has it. Requiring the title
                // among the server's top-level windows avoids photographing a form that is not
                // mapped yet; the next call tries again.
                if (title.empty() || !w->test->mX.FindTopLevel(title.c_str())) continue;
                w->form = window;
                w->title = title;
                break;
            }
            return;
        }
        ++w->ticks;
        const plat::HIRect c = w->form->ContentBounds();
        auto shoot = [&](const char* name) {
            std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
            return w->test->mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + name, int(c.origin.x),
                                          int(c.origin.y), int(c.size.width), int(c.size.height));
        };
        // The cast is unchecked: it relies on the window's RefCon holding its cMacWindowImp, whose
        // owner is the dialog that finds panes by ID.
        auto* dialog = static_cast<VADIZ::cMacWindowImp*>(w->form->RefCon())->GetOwner();
        // Does nothing if the tab control is not found, in which case the later screenshots would
        // show the page that was already open.
        auto tab = [&](Long page) {
            if (auto* t = dynamic_cast<VADIZ::cTab*>(dialog->FindPaneByID(cResourceInfo::kTabControl)))
                t->SetControlValue(page);
        };
        if (w->assignments) {
            if (w->ticks == 15) w->information = shoot("activity-info-assignments.png");
            // Uses >= and not ==, so the request is repeated on later ticks should the loop still
            // be running.
            if (w->ticks >= 15) plat::QuitAppModalLoopForWindow(w->form);
            return;
        }
        if (w->ticks == 15) {
            w->information = shoot("resource-info-information.png");
            // The labels and values of the upper group.
            w->dark = w->test->mX.DarkPixels(int(c.origin.x) + 20, int(c.origin.y) + 80,
                                             int(c.size.width) - 40, 120);
            // The page is changed after its predecessor was photographed. The next picture is ten
            // ticks later, about one second, which leaves the new page time to draw.
            tab(2);
        } else if (w->ticks == 25) {
            w->calendar = shoot("resource-info-work-calendar.png");
            tab(3);
        } else if (w->ticks == 35) {
            w->others = shoot("resource-info-other-fields.png");
        }
        // Ticks 1 to 34 leave the form open. From 35, when the last page has been photographed,
        // the form's loop is quit and Show can return.
        if (w->ticks < 35) return;
        plat::QuitAppModalLoopForWindow(w->form);
    }
};

TEST_F(ResourceInfoGui, OpensOnTheInformationPageOfTheFirstResource) {
    VADIZ::RegisterUIElements();
    // Set before GanttFixture is built, because the fixture reaches the document through
    // ResourceInfoGuiTest_Document.
    gResourceInfoGuiDocument = BUILD_VPlnDB(false);
    ASSERT_NE(gResourceInfoGuiDocument, nullptr);
    mDoc = gResourceInfoGuiDocument;
    UInt ann = 0;
    {
        // The fixture lives just for this block, so it is gone before the window is shown; the
        // records it made stay in the document.
        GanttFixture fx{ResourceInfoGuiTest_Document, nullptr};
        const GanttFixture::ABC abc = fx.BuildABC();
        auto* resources = dynamic_cast<cRsrcSRpt*>(mDoc->DB_Rpt(2));
        ASSERT_NE(resources, nullptr);
        ann = resources->addResource(L"Ann Baker");
        resources->addResource(L"Bob Carter");
        mDoc->getAssignDB()->addAssignment(ann, abc.barA, NilD, 100);
    }
    mDoc->setViewType(cDocumentWindow::kViewTypeSchedule);
    if (auto* model = dynamic_cast<cSRpt*>(mDoc->DB_Rpt(1))) {
        // Rect takes top, left, bottom, right, so y comes before x. Both stored bounds are set
        // before the window is shown, to put it where WaitForWindow looks.
        const Rect placement{Int(kY), Int(kX), Int(kY + mHeight), Int(kX + mWidth)};
        model->SRpt_Set_WindowUserStateRect(placement);
        model->SRpt_Set_WindowNormalBounds(placement);
    }
    ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(mDoc, true, nullptr));
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
    ASSERT_NE(window, nullptr);
    mWindow = window->GetWindowRef();
    ASSERT_TRUE(WaitForWindow(window, kX + 300, kY + 200)) << "the window is not on the screen";

    Watch watch;
    watch.test = this;
    plat::EventLoopTimerRef timer = nullptr;
    // Installed before Show, which blocks: nothing after that call runs until Tick has quit the
    // form. Keep ASSERT macros out of the stretch up to the removal, since they return from the
    // test and would leave the timer pointing at a dead Watch.
    plat::InstallEventLoopTimer(0.1, 0.1, Tick, &watch, &timer);
    // Starts as a value that is no resource's ID, so the later comparison with ann proves that
    // Show filled in the first resource.
    UInt record = MaxUI;
    cResourceInfo::Show(nullptr, dynamic_cast<cRsrcSRpt*>(mDoc->DB_Rpt(2)), record, false, nullptr,
                        cResourceInfo::kInformation, {});
    plat::RemoveEventLoopTimer(timer);

    // Tick quits a form it has found and nothing else, so a null here means Show came back by
    // itself.
    ASSERT_NE(watch.form, nullptr) << "the form did not show";
    EXPECT_EQ(watch.title, "Resource Information (Ann Baker : Row 1)");
    EXPECT_EQ(record, ann);
    EXPECT_GT(watch.information, 4u);
    EXPECT_GT(watch.dark, 200u);
    EXPECT_GT(watch.calendar, 4u);
    EXPECT_GT(watch.others, 4u);
}

// The activity form opened for a bar's first assignment shows the Assignments page.
TEST_F(ResourceInfoGui, TheActivityFormShowsTheBarsAssignments) {
    VADIZ::RegisterUIElements();
    gResourceInfoGuiDocument = BUILD_VPlnDB(false);
    ASSERT_NE(gResourceInfoGuiDocument, nullptr);
    mDoc = gResourceInfoGuiDocument;
    // Declared outside the block because the bar and activity IDs are needed for Show after the
    // fixture is gone.
    GanttFixture::ABC abc;
    {
        GanttFixture fx{ResourceInfoGuiTest_Document, nullptr};
        abc = fx.BuildABC();
        fx.SetText(kActivitiesFile, 2, abc.activityB, "Frame the walls");
        auto* resources = dynamic_cast<cRsrcSRpt*>(mDoc->DB_Rpt(2));
        ASSERT_NE(resources, nullptr);
        mDoc->getAssignDB()->addAssignment(resources->addResource(L"Ann Baker"), abc.barB, NilD, 1.0);
        mDoc->getAssignDB()->addAssignment(resources->addResource(L"Bob Carter"), abc.barB, NilD, 0.5);
        fx.report->renumberRowIDField();
    }
    mDoc->setViewType(cDocumentWindow::kViewTypeSchedule);
    ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(mDoc, true, nullptr));
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
    ASSERT_NE(window, nullptr);
    mWindow = window->GetWindowRef();
    ASSERT_TRUE(WaitForWindow(window, kX + 300, kY + 200)) << "the window is not on the screen";
    auto* editor = dynamic_cast<cSchedSRE*>(window->scheduleReportEditor());
    ASSERT_NE(editor, nullptr);

    Watch watch;
    watch.test = this;
    watch.assignments = true;
    plat::EventLoopTimerRef timer = nullptr;
    plat::InstallEventLoopTimer(0.1, 0.1, Tick, &watch, &timer);
    cActivityInfo::Show(editor, abc.activityB, abc.barB, 1, 0);
    plat::RemoveEventLoopTimer(timer);
    ASSERT_NE(watch.form, nullptr) << "the form did not show";
    // The assignments run stores its one picture in information; the other counts stay zero and
    // are not checked.
    EXPECT_GT(watch.information, 4u);
}

// Over the form on the Information page: a right click on the picture opens its menu there, and
// the Full Name button opens the name dialog. Screenshots of both are left for the developer.
class ResourceInfoPartsGui : public ResourceInfoGui {
protected:
    // Progress of the longer run, used by the timer callback and by the watcher thread. The thread
    // keeps a pointer to it, so it must be joined before this goes out of scope.
    struct Steps {
        ResourceInfoPartsGui* test = nullptr;
        plat::Window* form = nullptr;
        plat::Window* parts = nullptr;
        int ticks = 0, clickedAt = 0;
        // While the program tracks the menu its timers wait: another connection to the server
        // takes the screenshot and closes the menu with Escape.
        std::thread watcher;
        // Signals between the two threads: Tick sets resumed and the watcher reads it, the watcher
        // sets watched and Tick reads it. The counts below are plain because the test reads them
        // after joining.
        std::atomic<bool> resumed{false}, watched{false};
        std::vector<unsigned long> beforeMenu;
        size_t menuChanged = 0, menuShot = 0, partsShot = 0;
    };

    static std::string TitleOf(plat::Window* window) {
        cStr t;
        t.Str_Cpy(window->Title().c_str());
        std::string title;
        t.Str_Get_UTF8string(title);
        return title;
    }
    // Returns the first visible, titled window on the server that is neither the document window
    // nor in known, or null, in which case Tick asks again on its next call. Passing the form as
    // known makes the same search find the dialog above it.
    plat::Window* NewWindow(std::initializer_list<plat::Window*> known) {
        for (plat::Window* window : plat::WindowList()) {
            if (window == mWindow || !window->IsVisible() || TitleOf(window).empty()) continue;
            if (std::find(known.begin(), known.end(), window) != known.end()) continue;
            if (mX.FindTopLevel(TitleOf(window).c_str())) return window;
        }
        return nullptr;
    }

    // Hides the base class's Tick, so tests of this class install this one; its data must be a
    // Steps and not a Watch.
    static void Tick(plat::EventLoopTimerRef, void* data) {
        auto* s = static_cast<Steps*>(data);
        XServer& x = s->test->mX;
        if (!s->form) {
            s->form = s->test->NewWindow({});
            return;
        }
        ++s->ticks;
        // The right click goes out on tick 10 and timers wait while the menu is tracked, so
        // reaching tick 11 means the menu has closed and the watcher can stop pressing Escape.
        if (s->ticks > 10) s->resumed = true;
        const plat::HIRect c = s->form->ContentBounds();
        // The picture and the Full Name button: page 1004 at (18, 74) of the content.
        const int pictureX = int(c.origin.x) + 18 + 414 + 32, pictureY = int(c.origin.y) + 74 + 470 + 22;
        // From the content's corner the picture is clicked at (464, 566) and this button at (73,
        // 254), since 18 + 10 + 45 = 73 and 74 + 170 + 10 = 254. A change in the form's layout
        // must be carried over here.
        const int nameX = int(c.origin.x) + 18 + 10 + 45, nameY = int(c.origin.y) + 74 + 170 + 10;
        if (s->ticks == 10) {
            // Around the click, inside the screen.
            const int areaX = std::max(0, pictureX - 150), areaY = std::max(0, pictureY - 150);
            // Trims the 300-pixel square at the screen's right and bottom edges. With the picture
            // at x 1100 on a screen 1200 wide, the area starts at 950 and is 250 wide.
            const int areaW = std::min(300, x.Width() - areaX), areaH = std::min(300, x.Height() - areaY);
            // Taken before the click is sent, so the pixels hold no menu and can be compared with
            // those under it.
            s->beforeMenu = x.Pixels(areaX, areaY, areaW, areaH);
            const int cx = int(c.origin.x), cy = int(c.origin.y), cw = int(c.size.width),
                      ch = int(c.size.height);
            // The numbers are captured by value because this call of Tick returns while the thread
            // is still running.
            s->watcher = std::thread([s, areaX, areaY, areaW, areaH, cx, cy, cw, ch] {
                XServer other;
                std::this_thread::sleep_for(std::chrono::milliseconds(1200));
                const std::vector<unsigned long> now = other.Pixels(areaX, areaY, areaW, areaH);
                // Bounded by both sizes, so a capture that came back empty counts no change and
                // fails the test instead of reading past the end.
                for (size_t i = 0; i < now.size() && i < s->beforeMenu.size(); ++i)
                    if (now[i] != s->beforeMenu[i]) ++s->menuChanged;
                std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
                s->menuShot = other.Screenshot(
                    std::string(VANTREL_SCREENSHOT_DIR) + "/resource-info-picture-menu.png", cx, cy, cw, ch);
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                // Escape is repeated in case one press arrives too early, and the ten-second limit
                // keeps the thread from running on if the timer does not resume.
                while (!s->resumed && std::chrono::steady_clock::now() < until) {
                    other.Key("Escape");
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                }
                s->watched = true;
            });
            x.RightClick(pictureX, pictureY);
            return;
        }
        if (s->ticks < 10 || !s->watched) return;
        // Zero can stand for "not clicked yet" because this point is first reached on tick 11 or
        // later.
        if (s->clickedAt == 0) {
            s->clickedAt = s->ticks;
            x.Click(nameX, nameY);
            return;
        }
        if (!s->parts) {
            s->parts = s->test->NewWindow({s->form});
            // Gives the dialog about five seconds. If the click was on tick 20, the form is quit
            // from tick 71 on, so a missing dialog fails the test and does not hang it.
            if (s->ticks > s->clickedAt + 50) plat::QuitAppModalLoopForWindow(s->form);
            return;
        }
        if (s->partsShot == 0) {
            const plat::HIRect p = s->parts->ContentBounds();
            s->partsShot =
                x.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/resource-full-name.png", int(p.origin.x),
                             int(p.origin.y), int(p.size.width), int(p.size.height));
            // The dialog runs above the form, so its loop is ended first and the form's on a later
            // tick. After this, parts is compared with null but no longer dereferenced.
            plat::QuitAppModalLoopForWindow(s->parts);
            return;
        }
        plat::QuitAppModalLoopForWindow(s->form);
    }
};

TEST_F(ResourceInfoPartsGui, ThePictureMenuAndTheFullNameDialogOpenOverTheForm) {
    VADIZ::RegisterUIElements();
    gResourceInfoGuiDocument = BUILD_VPlnDB(false);
    ASSERT_NE(gResourceInfoGuiDocument, nullptr);
    mDoc = gResourceInfoGuiDocument;
    {
        GanttFixture fx{ResourceInfoGuiTest_Document, nullptr};
        fx.BuildABC();
        auto* resources = dynamic_cast<cRsrcSRpt*>(mDoc->DB_Rpt(2));
        ASSERT_NE(resources, nullptr);
        resources->addResource(L"Ann Baker");
    }
    mDoc->setViewType(cDocumentWindow::kViewTypeSchedule);
    ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(mDoc, true, nullptr));
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
    ASSERT_NE(window, nullptr);
    mWindow = window->GetWindowRef();
    ASSERT_TRUE(WaitForWindow(window, kX + 300, kY + 200)) << "the window is not on the screen";

    Steps steps;
    steps.test = this;
    plat::EventLoopTimerRef timer = nullptr;
    plat::InstallEventLoopTimer(0.1, 0.1, Tick, &steps, &timer);
    UInt record = MaxUI;
    cResourceInfo::Show(nullptr, dynamic_cast<cRsrcSRpt*>(mDoc->DB_Rpt(2)), record, false, nullptr,
                        cResourceInfo::kInformation, {});
    plat::RemoveEventLoopTimer(timer);
    // Comes before the assertions, because an ASSERT that returned with the thread unjoined would
    // end the program. The thread does not exist if the form closed before tick 10, hence the test
    // for joinable.
    if (steps.watcher.joinable()) steps.watcher.join();

    ASSERT_NE(steps.form, nullptr) << "the form did not show";
    // The compared area has at most 300 x 300 = 90000 pixels, so 500 asks for a small but clear
    // change.
    EXPECT_GT(steps.menuChanged, 500u) << "the picture's menu did not show near the picture";
    EXPECT_GT(steps.menuShot, 4u);
    ASSERT_NE(steps.parts, nullptr) << "the full name dialog did not show";
    EXPECT_GT(steps.partsShot, 4u);
}

}  // namespace
