// The activity information form's Tracking page on a headless schedule: the task calendar with
// the ignore-resource-calendars flag, the controls a milestone and a summary bar leave to change,
// the summary bar's two constraint choices and an emptied date entry.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/db/cDBMgr.h"
#include "dialogs/view/cActivityInfo.h"
#include "dialogs/view/cActivityInfo_Bars_TrackingTab.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "support/GanttFixture.h"
#include "support/PlatformTestSupport.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cClock.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cTab.h"
#include "ui/control/cWorkCalendarPopUp.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

using Tracking = cActivityInfo_Bars_TrackingTab;

// Drives the real activity form from inside its own Show call. RunForm queues a step on mBackend
// and opens the form on one activity and bar; the step then finds panes by ID, operates them and
// checks both the controls and the document. The fixture gives each test a new document with
// activities A, B and C and an editor on it. Stored values are read and written through the
// document's field numbers, so the checks do not depend on what the form displays.
cVPlnDB* TrackingTest_NewDocument() { return BUILD_VPlnDB(false); }
void TrackingTest_CloseDocument(cVPlnDB* doc) {
    // Closing is skipped when there is no document or no database manager, so teardown never calls
    // through a null pointer.
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

class ActivityInfoTracking : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        fx = std::make_unique<GanttFixture>(TrackingTest_NewDocument, TrackingTest_CloseDocument);
        abc = fx->BuildABC();
        fx->MakeEditor();
        fx->editor->SRE_VDate(false, false);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the document is closed while the view object factory and the
        // platform layer are still in place, and the base class goes last.
        mBackend.ClearScript();
        fx.reset();
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }
    // Looks in the form that is open at this moment, so the result is null outside a RunForm step
    // and callers must test it.
    static VADIZ::cPane* Pane(ULong id) {
        cActivityInfo* form = cActivityInfo::Shown();
        VADIZ::cDialogWindow* w = form ? form->Window() : nullptr;
        return w ? w->FindPaneByID(id) : nullptr;
    }
    // False for a missing pane as well as for a disabled one; only a true result shows that the
    // pane exists.
    static bool Enabled(ULong id) {
        VADIZ::cPane* p = Pane(id);
        return p && p->IsEnabled();
    }
    // The form opened on the activity's bar with the step run on its Tracking page.
    void RunForm(UInt activity, UInt bar, const std::function<void()>& step) {
        // Set from inside the queued step and checked at the end, because a step that never ran
        // would otherwise let the test pass without testing anything.
        bool ran = false;
        mBackend.Then([&] {
            ASSERT_NE(cActivityInfo::Shown(), nullptr);
            ran = true;
            // Opened on the Bars page's Links; the Tracking sub-page is the first.
            auto* tabs = dynamic_cast<VADIZ::cTab*>(Pane(1011));
            ASSERT_NE(tabs, nullptr);
            tabs->SetControlValue(1);
            cActivityInfo::Shown()->ValidateHelperParent();
            // A failed ASSERT in the step returns from the step alone, so the Cancel below is
            // still sent.
            step();
            // The page's changes are in the document already; Cancel closes whatever field has the focus.
            VADIZ::cDialogWindow* w = cActivityInfo::Shown()->Window();
            w->HandleEvent(w->FindPaneByID(VADIZ::cDialogWindow::kCancelButton), VADIZ::kMsgPushButtonClick,
                           VADIZ::cDialogWindow::kCancelButton, nullptr);
        });
        cActivityInfo::Show(fx->editor, activity, bar, 0, 1);
        // A step left in the queue refers to this call's locals, so it must be dropped before they
        // go out of scope.
        mBackend.ClearScript();
        EXPECT_TRUE(ran);
    }
    static void ChooseCalendar(Long calendar) {
        auto* popup = dynamic_cast<VADIZ::cWorkCalendarPopUp*>(Pane(Tracking::kWorkCalendarPopUp));
        ASSERT_NE(popup, nullptr);
        const auto& ids = popup->GetCalendarIds();
        // Pop-up items count from 1, so 0 is free to mean "not found". With IDs 0, 7 and 9,
        // calendar 9 is at index 2 and becomes item 3.
        Long item = 0;
        for (size_t n = 0; n < ids.size(); ++n)
            if (ids[n] == calendar) item = Long(n + 1);
        ASSERT_NE(item, 0) << calendar;
        VADIZ::cPopUpMenu* part = popup->GetPopUpPart();
        // The value is set before the click message is sent, so the handler finds the new item
        // already chosen.
        part->SetControlValue(item);
        popup->HandleEvent(part, VADIZ::kMsgPopUpMenuClick, part->GetPaneID(), nullptr);
    }
    // Reads field 59 of the bar's record. A bar without a task calendar holds NilL there, not the
    // 0 that stands for the undefined entry in the pop-up.
    Long TaskCalendar(UInt bar) const { return fx->doc->DB_Get_Long(kBarsFile, kBarsFile, 59, bar); }
    // 2 is checked and 8 unchecked; -1 reports a missing box and so fails a comparison with
    // either.
    Long CheckBox() const {
        auto* box = dynamic_cast<VADIZ::cCheckBox*>(Pane(Tracking::kIgnoreResourceCalendarsCheckBox));
        return box ? box->GetControlValue() : -1;
    }

    // Owns the document and the editor. TearDown resets it explicitly, since waiting for the
    // destructor would close the document after the platform layer is gone.
    std::unique_ptr<GanttFixture> fx;
    GanttFixture::ABC abc;
};

}  // namespace

TEST_F(ActivityInfoTracking, ATaskCalendarReplacesTheResourceCalendars) {
    cVPlnDB* doc = fx->doc;
    const Long nightShift = doc->getWorkCalendarDB()->getNightShiftCalendarId();
    RunForm(abc.activityB, abc.barB, [&] {
        auto* popup = dynamic_cast<VADIZ::cWorkCalendarPopUp*>(Pane(Tracking::kWorkCalendarPopUp));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetCalendarIds().front(), 0) << "the undefined entry comes first";
        // The whole control reads 0 here, although the undefined entry is item 1 of its inner
        // pop-up part.
        EXPECT_EQ(popup->GetControlValue(), 0);
        EXPECT_FALSE(Enabled(Tracking::kEditCalendarButton));
        EXPECT_TRUE(Enabled(Tracking::kIgnoreResourceCalendarsCheckBox));

        // Choosing a calendar also turns the ignore flag on in the document, so the box shows
        // checked and is locked, while the edit button becomes available.
        ChooseCalendar(nightShift);
        EXPECT_EQ(TaskCalendar(abc.barB), nightShift);
        EXPECT_TRUE(doc->isIgnoreResourceCalendars(abc.barB));
        EXPECT_EQ(CheckBox(), 2);
        EXPECT_FALSE(Enabled(Tracking::kIgnoreResourceCalendarsCheckBox));
        EXPECT_TRUE(Enabled(Tracking::kEditCalendarButton));

        // The way back must undo all of it: the field returns to NilL, the flag is cleared and the
        // box can be changed again.
        ChooseCalendar(0);
        EXPECT_EQ(TaskCalendar(abc.barB), NilL);
        EXPECT_FALSE(doc->isIgnoreResourceCalendars(abc.barB));
        EXPECT_EQ(CheckBox(), 8);
        EXPECT_TRUE(Enabled(Tracking::kIgnoreResourceCalendarsCheckBox));
    });
}

TEST_F(ActivityInfoTracking, AMilestoneAndASummaryBarLeaveTheirOwnControls) {
    cVPlnDB* doc = fx->doc;
    // The style alone makes bar A a milestone; no other field of the bar is changed.
    doc->setBarStyleID(abc.barA, doc->VPlnDB_Get_First_MilestoneStyleID());
    // Panes that must be disabled for a milestone; the list after it holds those that must stay
    // enabled. The ID is printed on failure because all panes of a list share one check.
    const std::vector<ULong> finish = {1026, 1027, 1028, 1029, 1030, 1031, 1032,
                                       1033, 1034, 1037, 1038, 1039, 1069};
    const std::vector<ULong> start = {1019, 1020, 1021, 1023, 1024, 1025, 1016, 1014};
    RunForm(abc.activityA, abc.barA, [&] {
        for (ULong id : finish) EXPECT_FALSE(Enabled(id)) << id;
        for (ULong id : start) EXPECT_TRUE(Enabled(id)) << id;
        EXPECT_TRUE(Enabled(Tracking::kConstraintPopUp));
    });

    // A summary bar (not the master one) with a stored start-no-earlier-than constraint.
    const Int bits = doc->VPlnDB_BarBits(abc.barC);
    // The summary bit is added to the bits just read, so the bar's other bits are kept.
    doc->DB_Set_Int(kBarsFile, 25, abc.barC, Int(bits | kBarBit_Summary));
    // The stored value is not the item number: with two choices left in the pop-up, a stored 3 is
    // shown as item 2.
    doc->DB_Set_Int(kBarsFile, 37, abc.barC, 3);
    RunForm(abc.activityC, abc.barC, [&] {
        auto* constraint = dynamic_cast<VADIZ::cPopUpMenu*>(Pane(Tracking::kConstraintPopUp));
        ASSERT_NE(constraint, nullptr);
        EXPECT_EQ(constraint->GetStringCount(), 2);
        EXPECT_EQ(constraint->GetControlValue(), 2);
        // Panes 1019, 1016 and 1014 stay enabled for the milestone above but are locked for a
        // summary bar.
        for (ULong id :
             {1019UL, 1029UL, 1032UL, 1016UL, 1014UL, 2020UL, 2016UL, 2027UL, 2029UL, 2030UL, 2031UL})
            EXPECT_FALSE(Enabled(id)) << id;
    });
}

TEST_F(ActivityInfoTracking, AnEmptiedDateEntryKeepsTheStoredDate) {
    cVPlnDB* doc = fx->doc;
    const Long stored = doc->DB_Get_Long(kBarsFile, kBarsFile, 1, abc.barB);
    // Without a stored date the field would start empty, and emptying it would prove nothing.
    ASSERT_NE(stored, NilL);
    RunForm(abc.activityB, abc.barB, [&] {
        auto* clock = dynamic_cast<VADIZ::cClock*>(Pane(Tracking::kScheduledStartDate));
        ASSERT_NE(clock, nullptr);
        std::wstring before;
        clock->GetDescriptor(before);
        EXPECT_FALSE(before.empty());
        // Only the text is emptied; the handler is then called directly, and it has to put the
        // previous text back into the clock.
        clock->GetEditText()->SetDescriptor(L"");
        cActivityInfo::Shown()->mTrackingTab->HandleClockClick(clock, Tracking::kScheduledStartDate);
        std::wstring after;
        clock->GetDescriptor(after);
        EXPECT_EQ(after, before);
    });
    // Read after RunForm has returned, so it also covers what closing the form does to the date.
    EXPECT_EQ(doc->DB_Get_Long(kBarsFile, kBarsFile, 1, abc.barB), stored);
}
