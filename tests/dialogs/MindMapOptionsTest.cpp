// The mind-map import options on the headless backend: each case's clicks run while the
// dialog's modal loop runs.
#include <gtest/gtest.h>

#include <functional>

#include "core/except/cZOVException.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "exchange/mindmap/cMindManager.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/PlatformTestSupport.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControl.h"
#include "ui/control/cWorkCalendarPopUp.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cViewObjectFactory.h"

namespace {

using Options = MindManagerXML::Importer::Options;

// Each test plays a script: steps queued on the backend run inside the dialog's modal loop, so
// they must all be queued before the call that shows the dialog.
class MindMapOptions : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        // The factory in place is kept before the shared one replaces it, so that TearDown can put
        // it back.
        mFactoryBefore = VADIZ::ViewObjectFactoryHost_Get();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        mDoc = BUILD_VPlnDB(false);
        ASSERT_NE(mDoc, nullptr);
        // The document's own calendar id is what the dialog's calendar pop-up is expected to start
        // with.
        mDoc->getProjectWorkCalendarId(kThisFileGUID, mCalendar);
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp failed, so the document may be null here.
        if (mDoc && wDBMgr) wDBMgr->DBMgr_Close_DB(mDoc);
        VADIZ::ViewObjectFactoryHost_Set(mFactoryBefore);
        PlatformTest::TearDown();
    }
    // The pane is looked up in the dialog shown at the moment of the call; with no dialog up the
    // answer is null, which the callers assert on.
    static VADIZ::cPane* Pane(ULong id) {
        cMindManager* shown = cMindManager::Shown();
        return shown ? shown->Window()->FindPaneByID(id) : nullptr;
    }
    // Queues a press and a release as two separate steps. Both find the control afresh when they
    // run, because the dialog does not exist yet when Click is called.
    void Click(ULong id) {
        for (plat::RawInput::Kind kind : {plat::RawInput::kMouseDown, plat::RawInput::kMouseUp})
            mBackend.Then([id, kind] {
                auto* control = dynamic_cast<VADIZ::cStandardControl*>(Pane(id));
                ASSERT_NE(control, nullptr) << id;
                plat::View* v = VADIZ::ToPlatView(control->GetControlRef());
                ASSERT_NE(v, nullptr) << id;
                const plat::HIRect r = v->FrameInWindow();
                plat::Window* w = v->OwnerWindow();
                const plat::HIRect c = w->ContentBounds();
                plat::RawInput in;
                in.kind = kind;
                in.window = w;
                // Input is given in global coordinates, at the control's middle: content origin
                // (100, 50) with a frame at (20, 30) sized 80 by 20 gives (160, 90).
                in.global = {c.origin.x + r.origin.x + r.size.width / 2,
                             c.origin.y + r.origin.y + r.size.height / 2};
                plat::DeliverRawInput(in);
            });
    }

    VADIZ::cViewObjectFactory* mFactoryBefore = nullptr;
    cVPlnDB* mDoc = nullptr;
    Long mCalendar = 0;
};

TEST_F(MindMapOptions, BothModes) {
    struct Case {
        cMindManager::DialogMode mode;
        ULong shownGroup, hiddenGroup, box;
        bool ok;
        bool result;  // summarizeParents after the run
    } cases[] = {
        {cMindManager::NewDocument, 1003, 1004, 1006, true, false},
        {cMindManager::IntoDocument, 1004, 1003, 1007, true, false},
        {cMindManager::IntoDocument, 1004, 1003, 1007, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << (c.ok ? " OK" : " Cancel"));
        Options options;
        // The caller passes false, yet the box must open checked, which shows that the dialog
        // ignores this value.
        options.summarizeParents = false;
        // 9999 stands apart from the calendar the pop-up starts on, so afterwards it tells whether
        // the dialog wrote its choice back.
        options.workCalendarId = 9999;
        bool startedChecked = false, groupsRight = false;
        Long startCalendar = -1;
        // This step is queued ahead of the clicks and so sees the dialog as it opened. It fills
        // locals by reference, which live until Show has returned.
        mBackend.Then([&] {
            auto* box = dynamic_cast<VADIZ::cCheckBox*>(Pane(c.box));
            ASSERT_NE(box, nullptr);
            // 2 is the control's value for a checked box.
            startedChecked = box->GetControlValue() == 2;
            groupsRight = Pane(c.shownGroup)->IsVisible() && !Pane(c.hiddenGroup)->IsVisible();
            auto* popUp = dynamic_cast<VADIZ::cWorkCalendarPopUp*>(Pane(1005));
            ASSERT_NE(popUp, nullptr);
            startCalendar = popUp->GetControlValue();
        });
        Click(c.box);
        Click(c.ok ? VADIZ::cDialogWindow::kOkButton : VADIZ::cDialogWindow::kCancelButton);
        const bool answered = cMindManager::Show(mDoc, options, c.mode);
        // The last click's release may come after the dialog closed.
        mBackend.ClearScript();
        EXPECT_TRUE(startedChecked) << "opens checked whatever the caller passed";
        EXPECT_TRUE(groupsRight);
        EXPECT_EQ(startCalendar, mCalendar);
        EXPECT_EQ(answered, c.ok);
        if (c.ok) {
            EXPECT_FALSE(options.summarizeParents) << "the click unchecked the box";
            EXPECT_EQ(options.workCalendarId, mCalendar);
        } else {
            EXPECT_FALSE(options.summarizeParents);
            EXPECT_EQ(options.workCalendarId, 9999) << "Cancel keeps the caller's options";
        }
    }
}

TEST_F(MindMapOptions, NullDocumentIsRefused) {
    Options options;
    // The constructor itself must throw, before any window is shown, so no steps are queued.
    EXPECT_THROW(cMindManager controller(nullptr, options, cMindManager::NewDocument), VADIZ::cZOVException);
}

}  // namespace
