// The layout editor on a real display over a new document's schedule view: its Columns page
// lists the columns the current layout leaves out beside the layout's own lines, and another
// connection to the X server takes a screenshot of it before Cancel closes it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "GanttWindowFixture.h"
#include "XServer.h"
#include "database/db/cDBMgr.h"
#include "dialogs/view/cLayoutEdit.h"
#include "document/cVPlnDB.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/ScheduleChainHost.h"
#include "ui/control/cControl.h"
#include "ui/list/cListView.h"
#include "ui/pane/MessageID.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cViewObjectFactory.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

class LayoutEditorGui_Chain : public cScheduleChainHost {
public:
    cVPlnDB* documentDatabase(CommandHandler* w) override { return w && w == window ? document : nullptr; }
    cVPlnDB* document = nullptr;
};

// What the timer inside the dialog's loop sees and does.
struct LayoutEditorGui_Watch {
    using Tab = cLayoutEdit::cColumnsTab;
    std::atomic<bool> shot{false};
    bool seen = false;
    plat::HIRect available{}, lines{};
    Long availableRows = 0, lineRows = 0, layoutLines = 0;
    static plat::HIRect FrameOf(cLayoutEdit& d, ULong id) {
        auto* control = dynamic_cast<VADIZ::cStandardControl*>(d.Window()->FindPaneByID(id));
        plat::View* v = control ? VADIZ::ToPlatView(control->GetControlRef()) : nullptr;
        return v ? v->FrameInWindow() : plat::HIRect{};
    }
    static Long RowsOf(cLayoutEdit& d, ULong id) {
        auto* list = dynamic_cast<VADIZ::cListView*>(d.Window()->FindPaneByID(id));
        return list ? list->GetRowCount() : -1;
    }
    static void Fire(plat::EventLoopTimerRef, void* self) {
        auto* w = static_cast<LayoutEditorGui_Watch*>(self);
        cLayoutEdit* d = cLayoutEdit::Shown();
        if (!d) return;
        if (!w->seen) {
            w->seen = true;
            w->available = FrameOf(*d, Tab::kColumnsList);
            w->lines = FrameOf(*d, Tab::kLayoutList);
            w->availableRows = RowsOf(*d, Tab::kColumnsList);
            w->lineRows = RowsOf(*d, Tab::kLayoutList);
            w->layoutLines = d->ColumnsTab() ? d->ColumnsTab()->Layout()->VPlnLayout_Get_NumDisLines() : -1;
        }
        if (!w->shot) return;
        VADIZ::cPane* cancel = d->Window()->FindPaneByID(VADIZ::cDialogWindow::kCancelButton);
        if (cancel)
            d->Window()->HandleEvent(cancel, VADIZ::kMsgPushButtonClick, cancel->GetPaneID(), nullptr);
    }
};

class LayoutEditorGui : public GanttWindowFixture {
protected:
    void SetUp() override {
        GanttWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        mOldChain = CommandChainHost_Get();
        CommandChainHost_Set(&mChain);
        // The dialogs' elements and the platform's controls, as the program's start-up has them.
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

    LayoutEditorGui_Chain mChain;
    ICommandChainHost* mOldChain = nullptr;
    VADIZ::cViewObjectFactory* mOldFactory = nullptr;
};

TEST_F(LayoutEditorGui, TheColumnsPageShowsTheAvailableColumnsBesideTheLayoutsLines) {
    ASSERT_NO_FATAL_FAILURE(Show("Layout Editor"));
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    const std::string dir = VANTREL_SCREENSHOT_DIR;
    LayoutEditorGui_Watch watch;
    size_t colours = 0;
    std::thread watcher([&] {
        XServer x;
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        colours = x.Screenshot(dir + "/layout-editor-columns.png", 0, 0, 1280, 800);
        watch.shot = true;
    });
    plat::EventLoopTimerRef timer = nullptr;
    plat::InstallEventLoopTimer(0.1, 0.1, &LayoutEditorGui_Watch::Fire, &watch, &timer);
    const Long result = cLayoutEdit::ShowForEdit(&E(), 1);
    watcher.join();
    plat::RemoveEventLoopTimer(timer);

    EXPECT_EQ(result, 2);
    ASSERT_TRUE(watch.seen) << "the dialog did not show";
    EXPECT_GE(colours, 8u) << "the screenshot shows too few colours";
    EXPECT_GT(watch.availableRows, 0) << "the view has columns the layout leaves out";
    EXPECT_EQ(watch.lineRows, watch.layoutLines);
    EXPECT_GT(watch.lineRows, 0);
    // The available list stands left of the layout's lines, at the same height.
    EXPECT_GT(watch.available.size.width, 0);
    EXPECT_GT(watch.lines.size.height, 0);
    EXPECT_LT(watch.available.origin.x + watch.available.size.width, watch.lines.origin.x);
    EXPECT_EQ(watch.available.origin.y, watch.lines.origin.y);
}

}  // namespace
