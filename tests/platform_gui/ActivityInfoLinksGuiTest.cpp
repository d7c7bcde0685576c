// The activity information form on a schedule document's window, on the X server: opened for a
// bar's link, it shows the Bars page's Links sub-page with the bar's predecessor and successor
// rows. A screenshot of the form is left for the developer to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShellDocumentWindowFixture.h"
#include "core/text/cStr.h"
#include "dialogs/view/cActivityInfo.h"
#include "document/cVPlnDB.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacWindowImp.h"
#include "shell/window/cDocumentWindow.h"
#include "support/GanttFixture.h"
#include "ui/control/cTab.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cWindow.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

cVPlnDB* gLinksGuiDocument = nullptr;
cVPlnDB* LinksGuiTest_Document() { return gLinksGuiDocument; }

class ActivityInfoLinksGui : public ShellDocumentWindowFixture {
protected:
    ActivityInfoLinksGui() : ShellDocumentWindowFixture(1000, 640, "vantrel-activityinfo-gui") {}

    // The form's window while it runs, and what the test saw of it.
    struct Watch {
        ActivityInfoLinksGui* test = nullptr;
        plat::Window* form = nullptr;
        std::string title;
        int ticks = 0;
        size_t colours = 0;
        size_t dark = 0;
        size_t barColumns = 0, columns = 0;
    };

    static void Tick(plat::EventLoopTimerRef, void* data) {
        auto* w = static_cast<Watch*>(data);
        if (!w->form) {
            for (plat::Window* window : plat::WindowList()) {
                if (window == w->test->mWindow || !window->IsVisible()) continue;
                cStr t;
                t.Str_Cpy(window->Title().c_str());
                std::string title;
                t.Str_Get_UTF8string(title);
                if (title.empty() || !w->test->mX.FindTopLevel(title.c_str())) continue;
                w->form = window;
                w->title = title;
                break;
            }
            return;
        }
        // Give the form a few turns to paint, then look at each page in turn and close it.
        ++w->ticks;
        const plat::HIRect c = w->form->ContentBounds();
        auto shoot = [&](const char* name) {
            std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
            return w->test->mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + name, int(c.origin.x),
                                          int(c.origin.y), int(c.size.width), int(c.size.height));
        };
        auto* dialog = static_cast<VADIZ::cMacWindowImp*>(w->form->RefCon())->GetOwner();
        auto tab = [&](ULong id, Long page) {
            if (auto* t = dynamic_cast<VADIZ::cTab*>(dialog->FindPaneByID(id))) t->SetControlValue(page);
        };
        if (w->ticks == 15) {
            w->colours = shoot("activity-info-links.png");
            // The two lists of the Links page: the lower half of the form holds their text.
            w->dark = w->test->mX.DarkPixels(int(c.origin.x) + 30, int(c.origin.y + c.size.height / 2),
                                             int(c.size.width) - 60, int(c.size.height / 2) - 60);
            tab(1011, 2);
        } else if (w->ticks == 25) {
            w->barColumns = shoot("activity-info-bar-columns.png");
            tab(1003, 1);
            tab(1075, 2);
        } else if (w->ticks == 35) {
            w->columns = shoot("activity-info-columns.png");
        }
        if (w->ticks < 35) return;
        plat::QuitAppModalLoopForWindow(w->form);
    }
};

TEST_F(ActivityInfoLinksGui, OpensOnTheLinksPageOfTheBar) {
    // The layouts' elements, as the program's start-up registers them.
    VADIZ::RegisterUIElements();
    gLinksGuiDocument = BUILD_VPlnDB(false);
    ASSERT_NE(gLinksGuiDocument, nullptr);
    mDoc = gLinksGuiDocument;
    // A, B and C linked A to B to C; the form opens on B, with a row each way.
    GanttFixture::ABC abc;
    {
        GanttFixture fx{LinksGuiTest_Document, nullptr};
        abc = fx.BuildABC();
        fx.SetText(kActivitiesFile, 2, abc.activityA, "Pour the footings");
        fx.SetText(kActivitiesFile, 2, abc.activityB, "Frame the walls");
        fx.SetText(kActivitiesFile, 2, abc.activityC, "Roof");
        const UInt bars[] = {abc.barA, abc.barB, abc.barC};
        for (Long i = 0; i < 3; ++i) fx.doc->DB_Set_Long(kBarsFile, 17, bars[i], 101 + i);
        fx.report->renumberRowIDField();
    }
    mDoc->setViewType(cDocumentWindow::kViewTypeSchedule);
    if (auto* model = dynamic_cast<cSRpt*>(mDoc->DB_Rpt(1))) {
        const Rect placement{Int(kY), Int(kX), Int(kY + mHeight), Int(kX + mWidth)};
        model->SRpt_Set_WindowUserStateRect(placement);
        model->SRpt_Set_WindowNormalBounds(placement);
    }
    ASSERT_TRUE(SHOW_VPlnDB_SCHEDULE(mDoc, true, nullptr));
    cDocumentWindow* window = cDocumentWindow::frontDocumentWindowForDB(mDoc, false);
    ASSERT_NE(window, nullptr);
    mWindow = window->GetWindowRef();
    ASSERT_TRUE(WaitForWindow(window, kX + 300, kY + 200)) << "the window is not on the screen";
    auto* editor = dynamic_cast<cSchedSRE*>(window->scheduleReportEditor());
    ASSERT_NE(editor, nullptr);

    Watch watch;
    watch.test = this;
    plat::EventLoopTimerRef timer = nullptr;
    plat::InstallEventLoopTimer(0.1, 0.1, Tick, &watch, &timer);
    cActivityInfo::Show(editor, abc.activityB, abc.barB, 0, 1);
    plat::RemoveEventLoopTimer(timer);

    ASSERT_NE(watch.form, nullptr) << "the form did not show";
    EXPECT_EQ(watch.title.rfind("Activity Information (Frame the walls : ", 0), 0u)
        << "[" << watch.title << "]";
    EXPECT_GT(watch.colours, 4u);
    // Row numbers, bar ids, names, types and lags of two links, and the lists' titles.
    EXPECT_GT(watch.dark, 300u);
    // The column pages, shot for the developer to look at.
    EXPECT_GT(watch.barColumns, 4u);
    EXPECT_GT(watch.columns, 4u);
}

}  // namespace
