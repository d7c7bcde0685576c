// The filter editor on a real display over a new document: its date page (1027) for an activity
// filter of the schedule view and for a resource filter of the resource view, where the date
// group has closed up under the assignment group. Another connection to the X server takes a
// screenshot of each before Cancel closes the dialog.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "GanttWindowFixture.h"
#include "XServer.h"
#include "core/obj/RetainPointer.h"
#include "database/db/cDBMgr.h"
#include "dialogs/view/cFilterEdit.h"
#include "document/cVPlnDB.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/ScheduleChainHost.h"
#include "ui/control/cControl.h"
#include "ui/control/cTab.h"
#include "ui/pane/MessageID.h"
#include "ui/pane/cRect.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cViewObjectFactory.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

class FilterEditorGui_Chain : public cScheduleChainHost {
public:
    cVPlnDB* documentDatabase(CommandHandler* w) override { return w && w == window ? document : nullptr; }
    cVPlnDB* document = nullptr;
};

// What the timer inside the dialog's loop sees and does: the date page is brought to the front,
// then the dialog is cancelled once the screenshot was taken.
struct FilterEditorGui_Watch {
    explicit FilterEditorGui_Watch(Long shownPage = 3) : page(shownPage) {}
    Long page;
    std::atomic<bool> shot{false};
    std::atomic<bool> onDatePage{false};
    VADIZ::cRect group{}, clock{};
    static VADIZ::cRect FrameOf(cFilterEdit& d, ULong id) {
        VADIZ::cPane* pane = d.Window()->FindPaneByID(id);
        return pane ? VADIZ::cRect(pane->GetFrameLocation(), pane->GetFrameSize()) : VADIZ::cRect{};
    }
    static void Fire(plat::EventLoopTimerRef, void* self) {
        auto* w = static_cast<FilterEditorGui_Watch*>(self);
        cFilterEdit* d = cFilterEdit::Shown();
        if (!d || !d->TabControl()) return;
        if (!w->onDatePage) {
            d->TabControl()->SetControlValue(w->page);
            w->group = FrameOf(*d, cFilterEdit::cDateTime_AssignmentCriteriaTab::kDateTimeGroupBox);
            w->clock = FrameOf(*d, cFilterEdit::cDateTime_AssignmentCriteriaTab::kStartDate);
            w->onDatePage = true;
        }
        if (!w->shot) return;
        VADIZ::cPane* cancel = d->Window()->FindPaneByID(VADIZ::cDialogWindow::kCancelButton);
        if (cancel)
            d->Window()->HandleEvent(cancel, VADIZ::kMsgPushButtonClick, cancel->GetPaneID(), nullptr);
    }
};

class FilterEditorGui : public GanttWindowFixture {
protected:
    void SetUp() override {
        GanttWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        mOldChain = CommandChainHost_Get();
        CommandChainHost_Set(&mChain);
        VADIZ::RegisterUIElements();
        mOldFactory = VADIZ::ViewObjectFactoryHost_Get();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
    }
    void TearDownHosts() override {
        VADIZ::ViewObjectFactoryHost_Set(mOldFactory);
        CommandChainHost_Set(mOldChain);
        GanttWindowFixture::TearDownHosts();
    }
    void PrepareDocument() override { wDBMgr->DBMgr_Set_CurDB(mFixture->doc); }
    void EditorMade() override {
        mChain.window = mDocumentWindow;
        mChain.shown = mFixture->editor;
        mChain.schedule = mFixture->editor;
        mChain.document = mFixture->doc;
    }
    // Opens the editor on a new filter of the view model, shoots the date page, cancels.
    Long ShootDatePage(cVPlnSRpt* report, const std::string& file, FilterEditorGui_Watch& watch,
                       size_t& colours) {
        auto filter = ZOV::RetainPointer<cVPlnFilter>::Adopt(cVPlnFilter::VPlnFilter_Get_Dflt(report));
        if (!filter) return -1;
        std::thread watcher([&] {
            XServer x;
            for (int i = 0; i < 100 && !watch.onDatePage; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            colours = x.Screenshot(file, 0, 0, 1280, 800);
            watch.shot = true;
        });
        plat::EventLoopTimerRef timer = nullptr;
        plat::InstallEventLoopTimer(0.1, 0.1, &FilterEditorGui_Watch::Fire, &watch, &timer);
        const Long result = cFilterEdit::Show(report, filter.get());
        watcher.join();
        plat::RemoveEventLoopTimer(timer);
        return result;
    }

    FilterEditorGui_Chain mChain;
    ICommandChainHost* mOldChain = nullptr;
    VADIZ::cViewObjectFactory* mOldFactory = nullptr;
};

TEST_F(FilterEditorGui, TheDatePageOfAScheduleAndOfAResourceFilter) {
    ASSERT_NO_FATAL_FAILURE(Show("Filter Editor"));
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    const std::string dir = VANTREL_SCREENSHOT_DIR;
    auto* schedule = E().VPlnSRpt();
    auto* resource = dynamic_cast<cVPlnSRpt*>(mFixture->doc->DB_Rpt(2));
    ASSERT_TRUE(schedule && resource);

    FilterEditorGui_Watch sched, rsrc;
    size_t schedColours = 0, rsrcColours = 0;
    EXPECT_EQ(ShootDatePage(schedule, dir + "/filter-editor-schedule-dates.png", sched, schedColours), 2);
    EXPECT_EQ(ShootDatePage(resource, dir + "/filter-editor-resource-dates.png", rsrc, rsrcColours), 2);
    ASSERT_TRUE(sched.onDatePage && rsrc.onDatePage) << "the dialog did not show";
    // The other two pages of the schedule filter, for the developer to look at.
    for (Long page : {1, 2}) {
        FilterEditorGui_Watch other(page);
        size_t colours = 0;
        EXPECT_EQ(ShootDatePage(schedule,
                                dir + "/filter-editor-schedule-page" + std::to_string(page) + ".png", other,
                                colours),
                  2);
        EXPECT_GE(colours, 8u);
    }
    EXPECT_GE(schedColours, 8u);
    EXPECT_GE(rsrcColours, 8u);
    // The resource filter's date group is 140 lower and starts 56 further down; its clock keeps
    // within it.
    EXPECT_EQ((sched.group.bottom - sched.group.top) - (rsrc.group.bottom - rsrc.group.top), 140);
    EXPECT_EQ(rsrc.group.top - sched.group.top, 56);
    EXPECT_EQ((rsrc.clock.left - rsrc.group.left) - (sched.clock.left - sched.group.left), -8);
    EXPECT_EQ((rsrc.clock.top - rsrc.group.top) - (sched.clock.top - sched.group.top), 7);
    EXPECT_LT(rsrc.clock.bottom, rsrc.group.bottom);
}

}  // namespace
