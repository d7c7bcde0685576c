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
#include "platform/core/Window.h"
#include "platform/layer/cMacListView.h"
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

// Runs the layout editor as a modal dialog: ShowForEdit holds the test's thread until the dialog
// closes, so a repeating timer does the tests' work from inside the dialog's loop. Each timer
// callback finds the dialog through cLayoutEdit::Shown(), notes what it sees in a struct on the
// test's stack, and at last sends a Cancel click, which lets ShowForEdit return. The expectations
// are checked only after that, once the timer is removed. The fixture lends the dialog a command
// chain and a view factory and puts the old ones back at tear-down.
class LayoutEditorGui_Chain : public cScheduleChainHost {
public:
    // Only the fixture's own window leads to the document. A null handler is turned away first, so
    // it cannot match a window member that is null as well.
    cVPlnDB* documentDatabase(CommandHandler* w) override { return w && w == window ? document : nullptr; }
    cVPlnDB* document = nullptr;
};

// What the timer inside the dialog's loop sees and does.
struct LayoutEditorGui_Watch {
    using Tab = cLayoutEdit::cColumnsTab;
    // Set by the screenshot thread and read by the timer on the test's thread, hence atomic. The
    // other fields are touched only on the test's thread.
    std::atomic<bool> shot{false};
    bool seen = false;
    plat::HIRect available{}, lines{};
    Long availableRows = 0, lineRows = 0, layoutLines = 0;
    // The frame is in window coordinates, enough to compare two lists of one window. A pane that
    // is missing or of another kind gives an empty frame, which the size checks in the test catch.
    static plat::HIRect FrameOf(cLayoutEdit& d, ULong id) {
        auto* control = dynamic_cast<VADIZ::cStandardControl*>(d.Window()->FindPaneByID(id));
        plat::View* v = control ? VADIZ::ToPlatView(control->GetControlRef()) : nullptr;
        return v ? v->FrameInWindow() : plat::HIRect{};
    }
    // -1 means there is no such list, which keeps it apart from a list with no rows.
    static Long RowsOf(cLayoutEdit& d, ULong id) {
        auto* list = dynamic_cast<VADIZ::cListView*>(d.Window()->FindPaneByID(id));
        return list ? list->GetRowCount() : -1;
    }
    static void Fire(plat::EventLoopTimerRef, void* self) {
        auto* w = static_cast<LayoutEditorGui_Watch*>(self);
        cLayoutEdit* d = cLayoutEdit::Shown();
        // The timer starts before the dialog exists; early ticks end here and the next one tries
        // again.
        if (!d) return;
        // Measured once, on the first tick that finds the dialog, so later ticks cannot overwrite
        // the figures.
        if (!w->seen) {
            w->seen = true;
            w->available = FrameOf(*d, Tab::kColumnsList);
            w->lines = FrameOf(*d, Tab::kLayoutList);
            w->availableRows = RowsOf(*d, Tab::kColumnsList);
            w->lineRows = RowsOf(*d, Tab::kLayoutList);
            w->layoutLines = d->ColumnsTab() ? d->ColumnsTab()->Layout()->VPlnLayout_Get_NumDisLines() : -1;
        }
        // The dialog has to stay open until the other thread has its screenshot.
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
        // A failed ASSERT in the base SetUp only leaves that function, so it is asked for here
        // before going on.
        if (HasFatalFailure()) return;
        mOldChain = CommandChainHost_Get();
        CommandChainHost_Set(&mChain);
        // The dialogs' elements and the platform's controls, as the program's start-up has them.
        VADIZ::RegisterUIElements();
        mOldFactory = VADIZ::ViewObjectFactoryHost_Get();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
    }
    void TearDownHosts() override {
        // Both hosts go back before the base fixture takes down its own. The chain host was set to
        // the address of mChain, a member that dies with this fixture.
        VADIZ::ViewObjectFactoryHost_Set(mOldFactory);
        CommandChainHost_Set(mOldChain);
        GanttWindowFixture::TearDownHosts();
    }
    void PrepareDocument() override { wDBMgr->DBMgr_Set_CurDB(mFixture->doc); }
    // Until this fills the chain, documentDatabase answers null for every window.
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

// Two threads share the work: this one sits in the dialog's loop, while the watcher waits, takes
// the picture over its own connection and then allows the close.
TEST_F(LayoutEditorGui, TheColumnsPageShowsTheAvailableColumnsBesideTheLayoutsLines) {
    ASSERT_NO_FATAL_FAILURE(Show("Layout Editor"));
    std::filesystem::create_directories(VANTREL_SCREENSHOT_DIR);
    const std::string dir = VANTREL_SCREENSHOT_DIR;
    LayoutEditorGui_Watch watch;
    size_t colours = 0;
    std::thread watcher([&] {
        XServer x;
        // A fixed wait for the dialog to open and paint; nothing here signals that it has.
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        // A plain variable is enough for the count, because the test reads it only after join.
        colours = x.Screenshot(dir + "/layout-editor-columns.png", 0, 0, 1280, 800);
        watch.shot = true;
    });
    plat::EventLoopTimerRef timer = nullptr;
    // Installed before ShowForEdit, which does not return until a tick has closed the dialog.
    plat::InstallEventLoopTimer(0.1, 0.1, &LayoutEditorGui_Watch::Fire, &watch, &timer);
    const Long result = cLayoutEdit::ShowForEdit(&E(), 1);
    watcher.join();
    plat::RemoveEventLoopTimer(timer);

    // ShowForEdit gives 2 when the dialog is closed with Cancel.
    EXPECT_EQ(result, 2);
    ASSERT_TRUE(watch.seen) << "the dialog did not show";
    EXPECT_GE(colours, 8u) << "the screenshot shows too few colours";
    EXPECT_GT(watch.availableRows, 0) << "the view has columns the layout leaves out";
    // Both sides would be -1 if neither the list nor the page were found; the next check rules
    // that out.
    EXPECT_EQ(watch.lineRows, watch.layoutLines);
    EXPECT_GT(watch.lineRows, 0);
    // The available list stands left of the layout's lines, at the same height.
    EXPECT_GT(watch.available.size.width, 0);
    EXPECT_GT(watch.lines.size.height, 0);
    // The right edge of the left list must fall short of the other's left edge: a list at x 20 and
    // 200 wide ends at 220, so the lines must start beyond 220.
    EXPECT_LT(watch.available.origin.x + watch.available.size.width, watch.lines.origin.x);
    EXPECT_EQ(watch.available.origin.y, watch.lines.origin.y);
}

// The mouse drags the first available column onto the layout's lines, through the X server, as
// the user does; the timer inside the dialog's loop makes the drag once the dialog has painted
// and closes it when the column went over, or after eight seconds.
struct LayoutEditorGui_Drag {
    // The fixture's connection. The mouse is driven from the timer itself, so this test needs no
    // second thread.
    const XServer* x = nullptr;
    // Counts only ticks that find the dialog with its Columns page, a tenth of a second apart: 10
    // is about one second, 80 about eight.
    int ticks = 0;
    Long before = -1, after = -1;
    UInt dragged = 0;
    bool inLayout = false;
    // Adds the window's content origin, the list's place in the window and a point in the list.
    // For row 1 and up that is the middle of the cell in column 1: content at x 140, list at 20
    // and a cell from 0 to 150 give 235. Row 0 gives a point 10 above the list's bottom edge,
    // halfway across.
    static plat::HIPoint CellOnScreen(cLayoutEdit& d, ULong id, Long row) {
        auto* list = dynamic_cast<VADIZ::cMacListView*>(d.Window()->FindPaneByID(id));
        plat::Window* w = VADIZ::ToPlatWindow(d.Window()->GetWindowRef());
        if (!list || !w) return {};
        const plat::HIRect c = w->ContentBounds();
        const plat::HIRect v = VADIZ::ToPlatView(list->GetControlRef())->FrameInWindow();
        if (row < 1)
            return {c.origin.x + v.origin.x + v.size.width / 2, c.origin.y + v.origin.y + v.size.height - 10};
        const VADIZ::cRect r = list->GetItemRect(row, 1);
        return {c.origin.x + v.origin.x + (r.left + r.right) / 2.0,
                c.origin.y + v.origin.y + (r.top + r.bottom) / 2.0};
    }
    static void Fire(plat::EventLoopTimerRef, void* self) {
        auto* w = static_cast<LayoutEditorGui_Drag*>(self);
        cLayoutEdit* d = cLayoutEdit::Shown();
        if (!d || !d->ColumnsTab()) return;
        cLayoutEdit::cColumnsTab& tab = *d->ColumnsTab();
        ++w->ticks;
        if (w->ticks == 10) {
            w->before = tab.Layout()->VPlnLayout_Get_NumColumns();
            // With nothing to drag, dragged stays 0, which the test reports; later ticks still
            // close the dialog at the time limit.
            if (tab.Available().empty()) return;
            // Noted before the drag, as the available list may change once the column has gone
            // over.
            w->dragged = UInt(tab.Available().front());
            const plat::HIPoint from = CellOnScreen(*d, LayoutEditorGui_Watch::Tab::kColumnsList, 1);
            const plat::HIPoint to = CellOnScreen(*d, LayoutEditorGui_Watch::Tab::kLayoutList, 0);
            w->x->Press(int(from.x), int(from.y));
            // Ten even steps give the list a path to follow instead of one jump: from x 100 to 300
            // the moves go to 120, 140 and so on up to 300.
            for (int i = 1; i <= 10; ++i)
                w->x->Move(int(from.x + (to.x - from.x) * i / 10), int(from.y + (to.y - from.y) * i / 10));
            w->x->Release(int(to.x), int(to.y));
            return;
        }
        if (w->ticks < 10) return;
        const Long now = tab.Layout()->VPlnLayout_Get_NumColumns();
        // Waits for the column count to change. At tick 80 it goes on regardless, so a drag that
        // did nothing ends as a failed check and not as a dialog that stays open.
        if (now == w->before && w->ticks < 80) return;
        w->after = now;
        // Column numbers run from 1 to the count, both included.
        for (Long n = 1; n <= now; ++n)
            if (tab.Layout()->VPlnLayout_ColID_From_ColNum(n) == w->dragged) w->inLayout = true;
        VADIZ::cPane* cancel = d->Window()->FindPaneByID(VADIZ::cDialogWindow::kCancelButton);
        if (cancel)
            d->Window()->HandleEvent(cancel, VADIZ::kMsgPushButtonClick, cancel->GetPaneID(), nullptr);
    }
};

TEST_F(LayoutEditorGui, AColumnDraggedOntoTheLayoutsLinesGoesIn) {
    ASSERT_NO_FATAL_FAILURE(Show("Layout Editor"));
    LayoutEditorGui_Drag drag;
    drag.x = &mX;
    plat::EventLoopTimerRef timer = nullptr;
    plat::InstallEventLoopTimer(0.1, 0.1, &LayoutEditorGui_Drag::Fire, &drag, &timer);
    const Long result = cLayoutEdit::ShowForEdit(&E(), 1);
    plat::RemoveEventLoopTimer(timer);
    EXPECT_EQ(result, 2);
    // before is still -1 if the timer never reached its tenth tick with the dialog open.
    ASSERT_GE(drag.before, 0) << "the dialog did not show";
    ASSERT_NE(drag.dragged, 0u) << "no column to drag";
    // The count shows that one column was added, say from 7 to 8; inLayout shows that it was the
    // dragged one.
    EXPECT_EQ(drag.after, drag.before + 1) << "the drag did not insert the column";
    EXPECT_TRUE(drag.inLayout);
}

}  // namespace
