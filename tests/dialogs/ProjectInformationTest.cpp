// The project information dialog on a headless document: what OK writes and recalculates for a
// new start (another day, or the same day at another time), a cleared start day, a new project
// calendar and Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/date/cDateTime.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/prefs/cProjectInformation.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "support/PlatformTestSupport.h"
#include "support/RecordingRecalcEngines.h"
#include "support/ScriptedPrompts.h"
#include "ui/control/cClock.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cWorkCalendarPopUp.h"
#include "ui/resource/cResourceManager.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/IScheduleDialogs.h"

namespace {

using VADIZ::cDialogWindow;

class ProjectInformation : public PlatformTest {
protected:
    void SetUp() override {
        // The base fixture comes up first and goes down last in TearDown, so the steps between can
        // rely on it throughout.
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        InstallDialogsHosts();
        doc = BUILD_VPlnDB(false);
        ASSERT_NE(doc, nullptr);
        // The cast gives null when report 1 is missing or of another type. SetUp still goes on,
        // but no recording engines are attached, so mCalls stays empty and the cases that expect
        // "SB+CGP" fail.
        schedule = dynamic_cast<cVPlnSRpt*>(doc->DB_Rpt(1));
        if (schedule) schedule->VPlnSRpt_Set_RecalcEngines(&engines);
        // Minute 480 is 8:00, the start that the expected values below are measured against.
        doc->setProjectStartMoment(kThisFileGUID, rMoment(17000, 480));
    }
    // gtest runs this even when SetUp stopped at a failed ASSERT, hence the null checks. The
    // engines are a member of this fixture, so the schedule lets go of them before the document is
    // closed.
    void TearDown() override {
        mBackend.ClearScript();
        if (schedule) schedule->VPlnSRpt_Set_RecalcEngines(nullptr);
        UninstallDialogsHosts();
        if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }

    // The dialog with the steps, then the button.
    void Run(const std::function<void(cDialogWindow&)>& step, ULong button) {
        // The step is queued before Show, because Show does not return until the dialog is closed.
        // The lambda refers to this local, so the script is cleared before Run returns. A failed
        // ASSERT inside leaves only the lambda, not Run.
        bool shown = false;
        mBackend.Then([&, step, button] {
            cProjectInformation* d = cProjectInformation::Shown();
            ASSERT_NE(d, nullptr);
            shown = true;
            step(*d->Window());
            VADIZ::cPane* b = d->Window()->FindPaneByID(button);
            ASSERT_NE(b, nullptr);
            d->Window()->HandleEvent(b, VADIZ::kMsgPushButtonClick, button, nullptr);
        });
        cProjectInformation::Show(doc, kThisFileGUID);
        mBackend.ClearScript();
        // Without this check, a dialog that never opened would pass the cases that expect no
        // change.
        EXPECT_TRUE(shown);
    }
    // A clock's field set (NilL: cleared) and left.
    static void SetClock(cDialogWindow& w, ULong id, Long value) {
        auto* clock = dynamic_cast<VADIZ::cClock*>(w.FindPaneByID(id));
        ASSERT_NE(clock, nullptr);
        VADIZ::cEditText* edit = clock->GetEditText();
        ASSERT_NE(edit, nullptr);
        // An empty day is made by emptying the text, as a user would, and not by giving the
        // control NilL as its value.
        if (value == NilL)
            edit->SetDescriptor(std::wstring());
        else
            clock->SetControlValue(value);
        // The field is told that it lost focus, which ends the entry. The cleared day case reads
        // the dialog's start straight after this, before any button is pressed.
        edit->HandleEvent(edit, VADIZ::kMsgLoseFocus, edit->GetPaneID(), nullptr);
    }
    static void ChooseCalendar(cDialogWindow& w, Long calendar) {
        auto* popup =
            dynamic_cast<VADIZ::cWorkCalendarPopUp*>(w.FindPaneByID(cProjectInformation::kCalendarPopUp));
        ASSERT_NE(popup, nullptr);
        const auto& ids = popup->GetCalendarIds();
        Long item = 0;
        // Menu items count from 1 while the ids count from 0, so the id at index 2 is item 3. Zero
        // is left to mean that the calendar is not in the menu.
        for (size_t n = 0; n < ids.size(); ++n)
            if (ids[n] == calendar) item = Long(n + 1);
        ASSERT_NE(item, 0);
        VADIZ::cPopUpMenu* part = popup->GetPopUpPart();
        // The value is set before the click message is sent, so the popup finds the new item
        // already chosen when it handles the message.
        part->SetControlValue(item);
        popup->HandleEvent(part, VADIZ::kMsgPopUpMenuClick, part->GetPaneID(), nullptr);
    }
    // Reads the document and not the dialog, so it shows what was really written.
    rMoment Start() const {
        rMoment m;
        doc->getProjectStartMoment(kThisFileGUID, m);
        return m;
    }
    Long Calendar() const {
        Long id = 0;
        doc->getProjectWorkCalendarId(kThisFileGUID, id);
        return id;
    }

    cVPlnDB* doc = nullptr;
    cVPlnSRpt* schedule = nullptr;
    cRecordingEngines engines{false};
    ScriptedPrompts prompts;
};

}  // namespace

TEST_F(ProjectInformation, OkWritesAndRecalculatesOnlyWhatChanged) {
    EXPECT_TRUE(ScheduleDialogs().Dialog_Built(eViewDialog::kProjectInformation));
    // The new document's own calendar is the baseline. It must differ from the 24 hour one, or the
    // calendar case would have nothing to change.
    const Long standard = Calendar();
    const Long allDay = doc->getWorkCalendarDB()->get24HourCalendarId();
    ASSERT_NE(standard, allDay);
    struct Case {
        const char* name;
        std::function<void(cDialogWindow&)> step;
        ULong button;
        rMoment start;
        Long calendar;
        // The recorded engine calls as one string; empty means that nothing was recalculated.
        std::string calls;
    } cases[] = {
        {"no change", [](cDialogWindow&) {}, cDialogWindow::kOkButton, {17000, 480}, standard, ""},
        {"the same day at another time",
         [](cDialogWindow& w) { SetClock(w, cProjectInformation::kStartTime, 600); },
         cDialogWindow::kOkButton,
         {17000, 600},
         standard,
         "SB+CGP"},
        {"another day",
         [](cDialogWindow& w) { SetClock(w, cProjectInformation::kStartDate, 17003); },
         cDialogWindow::kOkButton,
         {17003, 480},
         standard,
         "SB+CGP"},
        {"a cleared day keeps the start",
         [](cDialogWindow& w) {
             // The day must be back at 17000 as soon as the field is left, not just once OK is
             // pressed.
             SetClock(w, cProjectInformation::kStartDate, NilL);
             EXPECT_EQ(cProjectInformation::Shown()->Start().day, 17000);
         },
         cDialogWindow::kOkButton,
         {17000, 480},
         standard,
         ""},
        {"another calendar",
         [&](cDialogWindow& w) { ChooseCalendar(w, allDay); },
         cDialogWindow::kOkButton,
         {17000, 480},
         allDay,
         "SB+CGP"},
        {"Cancel",
         [&](cDialogWindow& w) {
             // Both fields are changed, so a Cancel that wrote either of them shows up as day
             // 17005 or as the 24 hour calendar.
             SetClock(w, cProjectInformation::kStartDate, 17005);
             ChooseCalendar(w, allDay);
         },
         cDialogWindow::kCancelButton,
         {17000, 480},
         standard,
         ""},
    };
    // The cases share one document, so each puts back the start and the calendar first. The calls
    // are cleared after those setters and the finish is read after them, so nothing the reset does
    // is counted as the dialog's work.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->setProjectStartMoment(kThisFileGUID, rMoment(17000, 480));
        doc->setProjectWorkCalendarId(kThisFileGUID, standard);
        rMoment finishBefore;
        doc->getProjectFinishMoment(kThisFileGUID, finishBefore);
        engines.mCalls.clear();
        Run(c.step, c.button);
        EXPECT_EQ(Start().day, c.start.day);
        EXPECT_EQ(Start().minute, c.start.minute);
        EXPECT_EQ(Calendar(), c.calendar);
        EXPECT_EQ(engines.mCalls, c.calls);
        rMoment finish;
        doc->getProjectFinishMoment(kThisFileGUID, finish);
        // The engines only record, so the finish seen here is what the dialog left: 17000/600
        // after the new time, 17003/480 after the new day. The calendar case takes the else
        // branch, since it asks for a recalculation but moves no start.
        if (c.start.day != 17000 || c.start.minute != 480) {
            // The finish starts again from the new start; the recalculation sets it.
            EXPECT_EQ(finish.day, c.start.day);
            EXPECT_EQ(finish.minute, c.start.minute);
        } else {
            EXPECT_EQ(finish.day, finishBefore.day);
            EXPECT_EQ(finish.minute, finishBefore.minute);
        }
    }
}
