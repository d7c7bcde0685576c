// The resource information editor over a schedule document's window, on the X server: opened on
// the first resource, it shows the Information page with the resource's name and rates. Screenshots
// of its three pages are left for the developer to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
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

cVPlnDB* gResourceInfoGuiDocument = nullptr;
cVPlnDB* ResourceInfoGuiTest_Document() { return gResourceInfoGuiDocument; }

class ResourceInfoGui : public ShellDocumentWindowFixture {
protected:
    ResourceInfoGui() : ShellDocumentWindowFixture(1000, 640, "vantrel-resourceinfo-gui") {}

    struct Watch {
        ResourceInfoGui* test = nullptr;
        plat::Window* form = nullptr;
        std::string title;
        int ticks = 0;
        size_t information = 0, calendar = 0, others = 0, dark = 0;
        bool assignments = false;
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
        ++w->ticks;
        const plat::HIRect c = w->form->ContentBounds();
        auto shoot = [&](const char* name) {
            std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
            return w->test->mX.Screenshot(std::string(VANTREL_SCREENSHOT_DIR) + "/" + name, int(c.origin.x),
                                          int(c.origin.y), int(c.size.width), int(c.size.height));
        };
        auto* dialog = static_cast<VADIZ::cMacWindowImp*>(w->form->RefCon())->GetOwner();
        auto tab = [&](Long page) {
            if (auto* t = dynamic_cast<VADIZ::cTab*>(dialog->FindPaneByID(cResourceInfo::kTabControl)))
                t->SetControlValue(page);
        };
        if (w->assignments) {
            if (w->ticks == 15) w->information = shoot("activity-info-assignments.png");
            if (w->ticks >= 15) plat::QuitAppModalLoopForWindow(w->form);
            return;
        }
        if (w->ticks == 15) {
            w->information = shoot("resource-info-information.png");
            // The labels and values of the upper group.
            w->dark = w->test->mX.DarkPixels(int(c.origin.x) + 20, int(c.origin.y) + 80,
                                             int(c.size.width) - 40, 120);
            tab(2);
        } else if (w->ticks == 25) {
            w->calendar = shoot("resource-info-work-calendar.png");
            tab(3);
        } else if (w->ticks == 35) {
            w->others = shoot("resource-info-other-fields.png");
        }
        if (w->ticks < 35) return;
        plat::QuitAppModalLoopForWindow(w->form);
    }
};

TEST_F(ResourceInfoGui, OpensOnTheInformationPageOfTheFirstResource) {
    VADIZ::RegisterUIElements();
    gResourceInfoGuiDocument = BUILD_VPlnDB(false);
    ASSERT_NE(gResourceInfoGuiDocument, nullptr);
    mDoc = gResourceInfoGuiDocument;
    UInt ann = 0;
    {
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
    plat::InstallEventLoopTimer(0.1, 0.1, Tick, &watch, &timer);
    UInt record = MaxUI;
    cResourceInfo::Show(nullptr, dynamic_cast<cRsrcSRpt*>(mDoc->DB_Rpt(2)), record, false, nullptr,
                        cResourceInfo::kInformation, {});
    plat::RemoveEventLoopTimer(timer);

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
    EXPECT_GT(watch.information, 4u);
}

}  // namespace
