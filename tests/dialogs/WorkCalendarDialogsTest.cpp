// The new work calendar dialog and the work calendar editor on a headless document with the
// standard (project), 24-hour and night-shift calendars, a resource with its own calendar, a bar
// with a task calendar and a calendar nothing uses: the names offered and refused, switching with
// the question to store, refused stores, the resource's base field, New, Delete and Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/file/cFileObj.h"
#include "dialogs/prefs/cEditWorkCalendar.h"
#include "dialogs/prefs/cNewWorkCalendar.h"
#include "document/cVPlnDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "support/PlatformTestSupport.h"
#include "support/RecordingRecalcEngines.h"
#include "support/ScriptedPrompts.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cWorkCalendarPopUp.h"
#include "ui/panel/cCommonWorkCalendar.h"
#include "ui/resource/cResourceManager.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

using VADIZ::cDialogWindow;

std::wstring Wide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

// Turns each wide character into one char, which keeps plain ASCII text as it is. Used for trace
// messages and for looking up expected words in the recorded prompts.
std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

cStr Str(const std::wstring& w) {
    cStr s;
    s.Str_Cpy(w);
    return s;
}

// Reads a text from string list 682, so the tests compare with the program's own wording instead
// of repeating it.
std::wstring CalendarText(Long index) { return Wide(cStr(682, index, cStr::kXMLStrings)); }

// Reads a text of the editor's dialog strings, list 1030. The pointer owns what the resource
// manager returns. The result is empty when the list cannot be read.
std::wstring EditorString(Long index) {
    std::unique_ptr<VADIZ::cDialogStrings> strings(VADIZ::cResourceManager::ReadDialogStrings(1030));
    return strings ? strings->GetString(index) : std::wstring();
}

// The calendar table as the document stores it.
std::string TableBytes(cVPlnDB& doc) {
    // Two equal results mean that nothing in the calendar table has changed, which a count of
    // calendars could not show. The stream is flushed before its data and length are read. The
    // length is passed along because the bytes may contain zeros.
    cExpRWBf stream;
    if (!INIT_NEW_RWBf(&stream, 512, true, MachineType_Native)) return "no stream";
    doc.getWorkCalendarDB()->Obj_ApndTo_RWBf(&stream);
    stream.RWBf_Flush_Blk();
    return std::string(stream.RWBf_Data(), size_t(stream.RWBf_Length()));
}

// Dialog steps are queued on the backend before the dialog is shown, and they run inside the Show
// call. A failed ASSERT in a step or helper leaves only that function, so the test body goes on
// after it.
class WorkCalendarDialogs : public PlatformTest {
protected:
    // The interface elements and the view factory are registered before a test can open a dialog.
    // The document then gets a calendar for each situation: one owned by a resource, one used by a
    // bar and one that nothing uses.
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        doc = BUILD_VPlnDB(false);
        ASSERT_NE(doc, nullptr);
        schedule = dynamic_cast<cVPlnSRpt*>(doc->DB_Rpt(1));
        // The recording engines take the place of real recalculation, so a test can tell from
        // mCalls whether storing a calendar started one.
        if (schedule) schedule->VPlnSRpt_Set_RecalcEngines(&engines);
        WorkCalendarDB& t = Table();
        doc->getProjectWorkCalendarId(kThisFileGUID, projectId);
        // The tests use the project calendar and the standard calendar as one and the same, so
        // they stop here if the document is set up otherwise.
        ASSERT_EQ(projectId, t.getStandardCalendarId());
        // Resource Pat with a calendar of its own on the standard one.
        resource = doc->DB_File(kResourcesFile)->File_New_RecID();
        auto* own = new cWrkCal(doc);
        // The standard calendar becomes the base of the resource's own. Tests that move the base
        // to another calendar depend on this starting point.
        own->initResource(projectId);
        own->setCalendarName(cStr("Pat"));
        resourceCalendar = t.addWorkCalendar(own);
        doc->setResourceWorkCalendarId(resource, resourceCalendar, projectId);
        // A bar scheduled on the night shift; a copy of the standard calendar nothing uses.
        bar = doc->DB_File(kBarsFile)->File_New_RecID();
        // This makes the night shift a calendar in use, which is what the delete test needs to see
        // it refused.
        doc->setTaskWorkCalendarId(bar, t.getNightShiftCalendarId());
        // The duplicate is named before it is added. No resource, bar or project is given its ID,
        // so it can be edited and deleted freely.
        cWrkCal* spare = t.getWorkCalendar(projectId)->WrkCal_Duplicate(nullptr);
        spare->setCalendarName(cStr("Spare"));
        spareCalendar = t.addWorkCalendar(cStr("SPARE-GUID"), spare);
    }
    // Undoes the setup in a careful order: steps left over are dropped, and the engines are
    // detached while the schedule still exists, before the document is closed. The null checks
    // matter because a failed ASSERT can end SetUp early, and TearDown still runs.
    void TearDown() override {
        mBackend.ClearScript();
        if (schedule) schedule->VPlnSRpt_Set_RecalcEngines(nullptr);
        if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }
    WorkCalendarDB& Table() const { return *doc->getWorkCalendarDB(); }
    std::wstring NameOf(Long id) const { return Wide(Table().getWorkCalendar(id)->getCalendarName()); }

    // Sends the click message to the window directly, so it does not depend on whether the button
    // is enabled. Tests check that state on its own.
    static void Press(cDialogWindow& w, ULong id) {
        VADIZ::cPane* button = w.FindPaneByID(id);
        ASSERT_NE(button, nullptr) << id;
        w.HandleEvent(button, VADIZ::kMsgPushButtonClick, id, nullptr);
    }
    // The calendar chosen in a dialog's pop-up, as a user does.
    static void Choose(cDialogWindow& w, ULong id, Long calendar) {
        auto* popup = dynamic_cast<VADIZ::cWorkCalendarPopUp*>(w.FindPaneByID(id));
        ASSERT_NE(popup, nullptr);
        const auto& ids = popup->GetCalendarIds();
        Long item = 0;
        // Menu items count from 1, so the item is the position in the ID list plus one: with IDs
        // 1, 3, 4, calendar 3 is item 2. Item 0 is left to mean that the calendar is not offered.
        for (size_t n = 0; n < ids.size(); ++n)
            if (ids[n] == calendar) item = Long(n + 1);
        ASSERT_NE(item, 0) << "calendar " << calendar << " is offered";
        VADIZ::cPopUpMenu* part = popup->GetPopUpPart();
        // The value is set in the inner menu first. The pop-up then gets that menu's click
        // message, as it would after a real choice.
        part->SetControlValue(item);
        popup->HandleEvent(part, VADIZ::kMsgPopUpMenuClick, part->GetPaneID(), nullptr);
    }
    // The value is a calendar ID and not an item number, so tests compare it directly with table
    // IDs. -99 reports a missing pop-up without being taken for a calendar.
    static Long PopUpValue(cDialogWindow& w, ULong id) {
        auto* popup = dynamic_cast<VADIZ::cWorkCalendarPopUp*>(w.FindPaneByID(id));
        return popup ? popup->GetControlValue() : -99;
    }

    // The new calendar dialog run with the steps, then the button; the id it gives.
    Long RunNew(const std::function<void(cNewWorkCalendar&)>& step, ULong button) {
        // Queued before Show, because Show returns only when the dialog has closed. The step and
        // button are captured by value.
        mBackend.Then([step, button] {
            cNewWorkCalendar* d = cNewWorkCalendar::Shown();
            ASSERT_NE(d, nullptr) << "the new calendar dialog shows";
            step(*d);
            Press(*dynamic_cast<cDialogWindow*>(d->mHelperParent), button);
        });
        // Starts at -1 so that the 0 expected after Cancel is known to come from the dialog and
        // not from this variable.
        Long id = -1;
        cNewWorkCalendar::Show(doc, id);
        return id;
    }
    // Typed into the focused name field; with leave, the field is left (OK leaves it too).
    static void Type(cNewWorkCalendar& d, const std::wstring& text, bool leave = true) {
        auto* w = dynamic_cast<cDialogWindow*>(d.mHelperParent);
        VADIZ::cPane* edit = w->FindPaneByID(cNewWorkCalendar::kNameEdit);
        ASSERT_NE(edit, nullptr);
        // Without leave, the text stays in the field and the dialog has not taken it yet. That is
        // how a test lets OK be the one to pick up the name.
        edit->SetDescriptor(text);
        if (leave) edit->HandleEvent(edit, VADIZ::kMsgLoseFocus, cNewWorkCalendar::kNameEdit, nullptr);
    }

    // The editor opened on the calendar, the steps run in it, then the button.
    void RunEditor(Long calendar, const std::function<void(cEditWorkCalendar&, cDialogWindow&)>& step,
                   ULong button = cDialogWindow::kOkButton) {
        // Shows that the queued step really ran. Without it, an editor that never opened would
        // skip every check inside the step and the test could still pass.
        bool ran = false;
        mBackend.Then([&, step, button] {
            cEditWorkCalendar* e = cEditWorkCalendar::Shown();
            ASSERT_NE(e, nullptr) << "the editor shows";
            ran = true;
            step(*e, *e->Window());
            // A step may have closed the editor itself, so the window is touched only if an editor
            // is still shown.
            if (cEditWorkCalendar::Shown()) Press(*e->Window(), button);
        });
        cEditWorkCalendar::Show(doc, calendar);
        EXPECT_TRUE(ran);
        EXPECT_EQ(cEditWorkCalendar::Shown(), nullptr) << "the editor closed";
    }
    // A change made in the panel: Monday of the typical week without work, or every day.
    static void ClearDays(cEditWorkCalendar& e, std::initializer_list<Int> days) {
        // Works on the panel's calendar, as a user's edit does, so the change marks the editor as
        // modified and leaves the stored calendar alone. Days run from 1 to 7, with 2 for Monday.
        VADIZ::cCommonWorkCalendarHelper* panel = e.CalendarPanel();
        ASSERT_NE(panel, nullptr);
        for (Int day : days) panel->ClearWorkDay(day, true);
    }

    cVPlnDB* doc = nullptr;
    cVPlnSRpt* schedule = nullptr;
    cRecordingEngines engines{false};
    // Answers message boxes with the button numbers in boxAnswers, in order, and collects the
    // texts in shown. The texts pile up, so a test clears them before it counts again.
    ScriptedPrompts prompts;
    Long projectId = 0, resourceCalendar = 0, spareCalendar = 0;
    UInt resource = 0, bar = 0;
};

}  // namespace

TEST_F(WorkCalendarDialogs, NewOffersTheFirstFreeNameAndCopiesTheCalendarChosen) {
    const std::wstring offered = CalendarText(cNewWorkCalendar::kOfferedName);
    // Calendars added for one case stay for the next, and the loop adds only names not found yet.
    // The third case therefore adds just the name ending in 1 and expects the one ending in 2.
    struct Case {
        std::vector<std::wstring> taken;
        std::wstring expected;
    } cases[] = {
        {{}, offered},
        {{offered}, offered + L" 1"},
        {{offered, offered + L" 1"}, offered + L" 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.expected));
        for (const std::wstring& name : c.taken)
            if (Table().findCalendarId(Str(name), 0) == NilL) {
                cWrkCal* copy = Table().getWorkCalendar(projectId)->WrkCal_Duplicate(nullptr);
                copy->setCalendarName(Str(name));
                Table().addWorkCalendar(copy);
            }
        // An empty step followed by OK accepts whatever name the dialog offers.
        const Long id = RunNew([](cNewWorkCalendar&) {}, cDialogWindow::kOkButton);
        ASSERT_GT(id, 0);
        EXPECT_EQ(NameOf(id), c.expected);
        EXPECT_EQ(Table().getWorkCalendar(id)->getCalendarType(), cWrkCal::kBaseCalendarType);
        // Removed again, so that the names taken in the next case come from the lists of the cases
        // and not from what the dialog made.
        Table().deleteWorkCalendar(id);
    }
    // A copy of the resource calendar is a resource calendar on the same base.
    Table().getWorkCalendar(resourceCalendar)->setBaseCalendarId(Table().get24HourCalendarId());
    // The resource calendar was moved to the 24-hour base just before. If it still had the project
    // calendar as its base, a copy that merely fell back to the default would pass too.
    const Long id = RunNew(
        [&](cNewWorkCalendar& d) {
            Choose(*dynamic_cast<cDialogWindow*>(d.mHelperParent), cNewWorkCalendar::kSourcePopUp,
                   resourceCalendar);
            EXPECT_EQ(d.SourceCalendarId(), resourceCalendar);
        },
        cDialogWindow::kOkButton);
    ASSERT_GT(id, 0);
    EXPECT_EQ(Table().getWorkCalendar(id)->getCalendarType(), cWrkCal::kResourceCalendarType);
    EXPECT_EQ(Table().getWorkCalendar(id)->getBaseCalendarId(), Table().get24HourCalendarId());
}

TEST_F(WorkCalendarDialogs, NewRefusesATakenNameAndCancelAddsNothing) {
    const Long id = RunNew(
        [&](cNewWorkCalendar& d) {
            // Leaving the field with a free name takes it without a prompt. "Night plan" is then
            // the name to which a later refusal returns.
            Type(d, L"Night plan");
            EXPECT_EQ(d.Name(), L"Night plan");
            EXPECT_TRUE(prompts.shown.empty());
            // OK takes the typed name from the field, refuses it and keeps the previous one.
            Type(d, L"Spare", false);
        },
        cDialogWindow::kOkButton);
    // One prompt only, with the refused name in front of the message. The dialog still ends with
    // an ID, so that single OK refused "Spare" and made the calendar under the earlier name.
    ASSERT_EQ(prompts.shown.size(), 1u) << ::testing::PrintToString(prompts.shown);
    EXPECT_NE(prompts.shown[0].find(Narrow(L"Spare " + CalendarText(cNewWorkCalendar::kNameTaken))),
              std::string::npos)
        << prompts.shown[0];
    ASSERT_GT(id, 0);
    EXPECT_EQ(NameOf(id), L"Night plan");

    const std::string before = TableBytes(*doc);
    const size_t count = Table().getWorkCalendars().size();
    // Cancel gives 0 even though a valid name was taken from the field before.
    EXPECT_EQ(RunNew([&](cNewWorkCalendar& d) { Type(d, L"Dropped"); }, cDialogWindow::kCancelButton), 0);
    EXPECT_EQ(Table().getWorkCalendars().size(), count);
    EXPECT_EQ(TableBytes(*doc), before);
}

TEST_F(WorkCalendarDialogs, TheEditorOpensOnTheProjectCalendarOrTheOneGiven) {
    // Opening with 0 must show the project calendar, which has ID 1 here. The resource calendar's
    // ID is known only after SetUp, so -1 holds its place and the loop puts in the real ID. That
    // is why the case is taken by value.
    struct Case {
        Long opened, shown;
    } cases[] = {{0, 1}, {3, 3}, {-1, 4}};
    for (Case c : cases) {
        if (c.opened == -1) c.opened = c.shown = resourceCalendar;
        SCOPED_TRACE(c.opened);
        RunEditor(c.opened, [&](cEditWorkCalendar& e, cDialogWindow& w) {
            EXPECT_EQ(e.CalendarId(), c.shown);
            EXPECT_EQ(PopUpValue(w, cEditWorkCalendar::kCalendarPopUp), c.shown);
            ASSERT_NE(e.CalendarPanel(), nullptr);
            // The panel must edit the working copy. If it held the stored calendar, Cancel could
            // not drop a change.
            EXPECT_EQ(e.CalendarPanel()->mCalendar, e.WorkingCopy());
            auto* remove =
                dynamic_cast<VADIZ::cPushButton*>(w.FindPaneByID(cEditWorkCalendar::kDeleteButton));
            ASSERT_NE(remove, nullptr);
            // Delete is off while a resource calendar is shown.
            EXPECT_EQ(remove->IsEnabled(), c.shown != resourceCalendar);
        });
    }
    // OK without changes stores and recalculates nothing.
    EXPECT_EQ(engines.mCalls, "");
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(WorkCalendarDialogs, SwitchingAsksToStoreTheChangesFirst) {
    const Long allDay = Table().get24HourCalendarId();
    const std::string before = TableBytes(*doc);
    // The second button drops the changes and switches.
    prompts.boxAnswers = {2};
    RunEditor(spareCalendar, [&](cEditWorkCalendar& e, cDialogWindow& w) {
        // Monday of the typical week loses its working time. The calendar still has work on other
        // days, so storing it would not be refused.
        ClearDays(e, {2});
        EXPECT_TRUE(e.Modified());
        // The calendar already shown: nothing is asked.
        Choose(w, cEditWorkCalendar::kCalendarPopUp, spareCalendar);
        EXPECT_TRUE(prompts.shown.empty());
        Choose(w, cEditWorkCalendar::kCalendarPopUp, allDay);
        EXPECT_EQ(e.CalendarId(), allDay);
        // The edit was dropped with the switch, so the OK that closes the editor has nothing to
        // store.
        EXPECT_FALSE(e.Modified());
    });
    // Two choices were made but only one question came up, the one for the real switch. It names
    // the calendar being left.
    ASSERT_EQ(prompts.shown.size(), 1u) << ::testing::PrintToString(prompts.shown);
    EXPECT_NE(prompts.shown[0].find("Spare"), std::string::npos) << prompts.shown[0];
    EXPECT_EQ(TableBytes(*doc), before);
    EXPECT_EQ(engines.mCalls, "");

    // The first stores the calendar and recalculates the schedule.
    prompts.shown.clear();
    prompts.boxAnswers = {1};
    // The step ends on the unmodified 24-hour calendar. What is stored and recalculated must
    // therefore come from the switch and not from the closing OK.
    RunEditor(spareCalendar, [&](cEditWorkCalendar& e, cDialogWindow& w) {
        ClearDays(e, {2});
        Choose(w, cEditWorkCalendar::kCalendarPopUp, allDay);
        EXPECT_EQ(e.CalendarId(), allDay);
    });
    EXPECT_EQ(prompts.shown.size(), 1u);
    // Read from the document's table and not from the editor, so this shows that the change was
    // stored.
    EXPECT_EQ(Table().getWorkCalendar(spareCalendar)->getStandardDay(2, false).getTotalMinutes(), 0);
    EXPECT_EQ(engines.mCalls, "SB+CGP");
}

TEST_F(WorkCalendarDialogs, ACalendarWithoutWorkingTimeIsNotStored) {
    const std::string before = TableBytes(*doc);
    // Store? yes; no working time: keep the changes (second button); then Cancel.
    prompts.boxAnswers = {1, 2};
    RunEditor(
        spareCalendar,
        [&](cEditWorkCalendar& e, cDialogWindow& w) {
            // All seven days are cleared. One working day left over would make the calendar
            // storable, as in the switching test, where only Monday is cleared.
            ClearDays(e, {1, 2, 3, 4, 5, 6, 7});
            Choose(w, cEditWorkCalendar::kCalendarPopUp, Table().get24HourCalendarId());
            // The refused store also stops the switch. The pop-up had already moved to the 24-hour
            // calendar, so it has to be set back to match the calendar still being edited.
            EXPECT_EQ(e.CalendarId(), spareCalendar);
            EXPECT_EQ(PopUpValue(w, cEditWorkCalendar::kCalendarPopUp), spareCalendar);
            EXPECT_TRUE(e.Modified());
            // OK is refused the same way and keeps the editor open.
            prompts.boxAnswers = {2};
            // Pressed inside the step to show that the same editor stays up. The helper then finds
            // it still open and presses Cancel.
            Press(w, cDialogWindow::kOkButton);
            ASSERT_EQ(cEditWorkCalendar::Shown(), &e);
        },
        cDialogWindow::kCancelButton);
    // Two prompts at the switch, to store and then for the missing working time, and one at OK.
    // Cancel asks nothing, or there would be a fourth.
    ASSERT_EQ(prompts.shown.size(), 3u);
    EXPECT_EQ(TableBytes(*doc), before);
    EXPECT_EQ(engines.mCalls, "");
}

TEST_F(WorkCalendarDialogs, StoringAResourceCalendarSetsTheResourcesBaseCalendar) {
    const Long nightShift = Table().getNightShiftCalendarId();
    RunEditor(resourceCalendar, [&](cEditWorkCalendar& e, cDialogWindow&) {
        VADIZ::cCommonWorkCalendarHelper* panel = e.CalendarPanel();
        ASSERT_NE(panel, nullptr);
        // The base is changed directly in the panel's calendar, past the panel's own controls. The
        // changed flag and the message have to follow by hand so that the editor learns of it.
        panel->mCalendar->setBaseCalendarId(nightShift);
        panel->mChanged = true;
        panel->SendModifiedMessage();
        EXPECT_TRUE(e.Modified());
    });
    EXPECT_EQ(Table().getWorkCalendar(resourceCalendar)->getBaseCalendarId(), nightShift);
    // The base is kept in two places, in the resource's calendar and in field 17 of the resource
    // record. Storing must bring both to the night shift.
    EXPECT_EQ(doc->DB_Get_Long(kResourcesFile, kResourcesFile, 17, resource), nightShift);
    EXPECT_EQ(engines.mCalls, "SB+CGP");
}

TEST_F(WorkCalendarDialogs, DeleteRefusesACalendarInUseAndRemovesAnUnusedOne) {
    // The night shift is a bar's task calendar; the 24-hour calendar a sub-project's.
    rPawnFileInfo sub;
    // A sub-project's use lives in its file entry and not in a bar or a resource, so this covers a
    // separate way for a calendar to be in use.
    sub.calendarId = Table().get24HourCalendarId();
    doc->addPawnFile(L"SUB-GUID", sub);
    for (Long used : {Table().getNightShiftCalendarId(), Table().get24HourCalendarId()}) {
        SCOPED_TRACE(used);
        prompts.shown.clear();
        // The refusal leaves the editor open on the same calendar, and the helper then closes it
        // with OK. Nothing was changed, so that adds no prompt to the one counted below.
        RunEditor(used,
                  [&](cEditWorkCalendar&, cDialogWindow& w) { Press(w, cEditWorkCalendar::kDeleteButton); });
        EXPECT_TRUE(Table().hasWorkCalendar(used));
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_NE(prompts.shown[0].find(Narrow(EditorString(10000))), std::string::npos) << prompts.shown[0];
    }
    // The question's second button keeps the calendar.
    prompts.shown.clear();
    // Button 2 declines the deletion, so the calendar must still be in the table after the editor
    // closes.
    prompts.boxAnswers = {2};
    RunEditor(spareCalendar,
              [&](cEditWorkCalendar&, cDialogWindow& w) { Press(w, cEditWorkCalendar::kDeleteButton); });
    EXPECT_TRUE(Table().hasWorkCalendar(spareCalendar));
    // A modified calendar nothing uses goes without being stored first; the project calendar
    // shows next.
    prompts.shown.clear();
    prompts.boxAnswers = {1};
    RunEditor(spareCalendar, [&](cEditWorkCalendar& e, cDialogWindow& w) {
        // The calendar is modified first on purpose. Moving to the project calendar after the
        // deletion would otherwise not show whether the editor asks to store a calendar that is
        // already gone.
        ClearDays(e, {2});
        Press(w, cEditWorkCalendar::kDeleteButton);
        EXPECT_EQ(e.CalendarId(), projectId);
        EXPECT_EQ(PopUpValue(w, cEditWorkCalendar::kCalendarPopUp), projectId);
        EXPECT_FALSE(e.Modified());
    });
    EXPECT_FALSE(Table().hasWorkCalendar(spareCalendar));
    // The single prompt is the question about deleting; one about storing would make it two.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_NE(prompts.shown[0].find(Narrow(EditorString(10001))), std::string::npos) << prompts.shown[0];
    // None of the deletions, refused or done, may start a recalculation.
    EXPECT_EQ(engines.mCalls, "");
}

TEST_F(WorkCalendarDialogs, NewInTheEditorSwitchesToTheNewCalendar) {
    const size_t count = Table().getWorkCalendars().size();
    RunEditor(projectId, [&](cEditWorkCalendar& e, cDialogWindow& w) {
        // Queued from inside the running editor step, because pressing New opens the second dialog
        // within that same call. The script for it must be in place before the press.
        mBackend.Then([] {
            cNewWorkCalendar* d = cNewWorkCalendar::Shown();
            ASSERT_NE(d, nullptr);
            Type(*d, L"Holiday plan");
            Press(*dynamic_cast<cDialogWindow*>(d->mHelperParent), cDialogWindow::kOkButton);
        });
        Press(w, cEditWorkCalendar::kNewButton);
        // When Press returns, the new calendar dialog has closed and the editor has already moved
        // to its calendar. The ID, the pop-up and the stored name must agree on it.
        EXPECT_NE(e.CalendarId(), projectId);
        EXPECT_EQ(PopUpValue(w, cEditWorkCalendar::kCalendarPopUp), e.CalendarId());
        EXPECT_EQ(NameOf(e.CalendarId()), L"Holiday plan");
    });
    // Exactly one calendar more: the OK that closes the editor must not add another.
    EXPECT_EQ(Table().getWorkCalendars().size(), count + 1);
}
