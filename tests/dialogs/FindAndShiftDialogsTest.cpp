// The find and replace, go to row, baseline and shift schedule dialogs, run headless over a
// schedule editor with scripted input: what OK, Cancel and the dialogs' own buttons leave in the
// program's find settings, the view's selection and the document.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "ViewDialogsFixture.h"
#include "core/date/rMoment.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/prefs/cBaseline.h"
#include "dialogs/prefs/cFindReplace.h"
#include "dialogs/prefs/cGoToRow.h"
#include "dialogs/prefs/cShiftSchedule.h"
#include "engine/units/UnitsManager.h"
#include "support/CellEditMetrics.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSpinBox.h"
#include "ui/except/cKeys.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/find/cFindParams.h"

namespace {

using VADIZ::cDialogWindow;
using viewdialogs::Narrow;

// Rows writes each name to this field of the activities file, and the replace tests read the same
// field back.
constexpr UInt kNameField = 2;

cStr FindShift_Str(const std::string& s) {
    cStr out;
    out.Str_Cpy(s);
    return out;
}

// Each test gets its own cFindParams in the global wFindParams, so settings a dialog leaves behind
// cannot reach the next test. Rows fills the document, and Run opens a dialog and works it through
// the static helpers while it shows.
class FindAndShiftDialogs : public viewdialogs::ViewDialogsTest {
protected:
    void SetUp() override {
        ViewDialogsTest::SetUp();
        InstallDialogsHosts();
        // The previous settings pointer is kept rather than disposed, because TearDown puts it
        // back for the rest of the test program.
        mOldFind = wFindParams;
        wFindParams = new cFindParams;
    }
    void TearDown() override {
        // Any step still queued is dropped first, so none can run during the clean-up that
        // follows.
        mBackend.ClearScript();
        if (schedule) schedule->Util_Undo_Sel();
        // The settings are disposed through the global and not through a pointer kept from SetUp,
        // so an object that a dialog put there during the test is the one released.
        DISP_Obj(wFindParams);
        wFindParams = mOldFind;
        UninstallDialogsHosts();
        ViewDialogsTest::TearDown();
    }

    // Rows with one bar each, named; the view shows them.
    void Rows(const std::vector<const char*>& names) {
        // The document is emptied first so that row numbers start from a known state. Afterwards
        // names[i], activities[i] and bars[i] all describe the same row, row i + 1 of the view.
        gantt->RemoveLinesAndColumns();
        activities.clear();
        bars.clear();
        for (size_t i = 0; i < names.size(); ++i) {
            bars.push_back(gantt->AddActivityWithBar(Long(1 + i), Long(3 + i)));
            // The new activity's ID is taken from the last line of the record table, so this has
            // to run before another activity is added.
            activities.push_back(
                gantt->report->SRpt_RecDisTbl_RecID(gantt->report->SRpt_RecDisTbl_NumLines()));
            gantt->SetText(kActivitiesFile, kNameField, activities.back(), names[i]);
        }
        // The names are all stored before the view is shown, and the editor pointer is fetched
        // only after that.
        gantt->Show();
        schedule = gantt->editor;
    }

    // The result is null without a controller, and also when its parent is not a dialog window.
    // Pane and Title accept that null and pass it on as a null pane or an empty title.
    static cDialogWindow* WindowOf(VADIZ::cPaneHelper* controller) {
        return controller ? dynamic_cast<cDialogWindow*>(controller->mHelperParent) : nullptr;
    }
    template <class T>
    static T* Pane(cDialogWindow* w, ULong id) {
        // A missing window, an unknown ID and a pane of another type all give null, which is why
        // the helpers below assert on the result before using it.
        return w ? dynamic_cast<T*>(w->FindPaneByID(id)) : nullptr;
    }
    static void Check(cDialogWindow* w, ULong id, bool on) {
        auto* box = Pane<VADIZ::cCheckBox>(w, id);
        // A failed ASSERT returns from this helper only. The steps that called it go on, so one
        // missing pane can be followed by further failures.
        ASSERT_NE(box, nullptr) << id;
        // The value is set first and the click message sent by hand, since the dialog reads the
        // box when it is told of the click. 2 is the checked value and 8 the unchecked one.
        box->SetControlValue(on ? 2 : 8);
        box->HandleEvent(box, VADIZ::kMsgCheckBoxClick, id, nullptr);
    }
    static void Choose(cDialogWindow* w, ULong id, Long item) {
        auto* popup = Pane<VADIZ::cPopUpMenu>(w, id);
        ASSERT_NE(popup, nullptr) << id;
        popup->SetControlValue(item);
        popup->HandleEvent(popup, VADIZ::kMsgPopUpMenuClick, id, nullptr);
    }
    static void SetNumber(cDialogWindow* w, ULong id, Long value) {
        auto* spin = Pane<VADIZ::cSpinBox>(w, id);
        ASSERT_NE(spin, nullptr) << id;
        // The spin box may hold another number than the one given: in the go to row test 40
        // becomes 4. The modified message follows the change, so the dialog sees the limited
        // value.
        spin->SetInteger(value);
        spin->HandleEvent(spin, VADIZ::kMsgSpinBoxModified, id, nullptr);
    }
    // Text that arrived key by key: the field holds it when the key is reported.
    static void TypeKey(cDialogWindow* w, ULong id, const std::wstring& text) {
        auto* edit = Pane<VADIZ::cEditText>(w, id);
        ASSERT_NE(edit, nullptr) << id;
        // The text is the field's whole content after the key, not what the key adds. "goal" fills
        // the field and reports the key l; an empty text clears the field and reports a backspace.
        edit->SetDescriptor(text);
        cKeyInfo key(ULong(text.empty() ? L'\b' : text.back()));
        edit->HandleEvent(edit, VADIZ::kMsgEditTextKeyDown, id, &key);
    }
    static std::string Title(cDialogWindow* w, ULong id) {
        std::wstring out;
        if (VADIZ::cPane* pane = w ? w->FindPaneByID(id) : nullptr) pane->GetDescriptor(out);
        return Narrow(out);
    }
    static std::string FindText() { return Narrow(wFindParams->FindParams_FindText()); }

    // Runs the dialog that show opens: the steps, then the button unless it is 0.
    template <class Dialog>
    void Run(const std::function<void()>& show, const std::function<void(Dialog&, cDialogWindow*)>& steps,
             ULong button) {
        // The step is queued before show is called, because show does not return until the dialog
        // closes. If no dialog opens, ran stays false and the test fails here. The step refers to
        // locals of this call, so ClearScript must drop it before Run returns.
        bool ran = false;
        Then([&, button] {
            Dialog* d = Dialog::Shown();
            ASSERT_NE(d, nullptr);
            ran = true;
            steps(*d, WindowOf(d));
            // With button 0 neither the dialog nor its window is touched after the steps, which
            // lets the steps end with a button of their own.
            if (button) Press(WindowOf(d), button);
        });
        show();
        mBackend.ClearScript();
        EXPECT_TRUE(ran);
    }

    std::vector<UInt> activities, bars;
    cCellEditMetrics metrics;
    cFindParams* mOldFind = nullptr;
};

}  // namespace

TEST_F(FindAndShiftDialogs, TheViewsCommandsOpenTheBuiltDialogs) {
    for (eViewDialog d : {eViewDialog::kFindReplace, eViewDialog::kGoToRow, eViewDialog::kBaseline,
                          eViewDialog::kShiftSchedule})
        EXPECT_TRUE(ScheduleDialog_Built(d)) << int(d);
}

// OK's title follows the replace field key by key: without a replacement OK only finds, with
// one it finds and replaces; the dialog's settings become the program's.
TEST_F(FindAndShiftDialogs, FindReplaceOkFindsOrReplacesByTheReplaceField) {
    // "alpha" does not match, so row two is the first match for "plan" and row three a second one.
    // That tells a single replacement from replacing all.
    Rows({"alpha", "one plan", "plan"});
    const UInt second = activities[1];
    Run<cFindReplace>([&] { ScheduleDialogs().ShowFindReplace(*schedule); },
                      [&](cFindReplace&, cDialogWindow* w) {
                          EXPECT_EQ(Title(w, cDialogWindow::kOkButton), "Find");
                          TypeKey(w, cFindReplace::kFindEdit, L"plan");
                          EXPECT_EQ(Title(w, cDialogWindow::kOkButton), "Find");
                      },
                      kOk);
    EXPECT_EQ(FindText(), "plan");
    EXPECT_EQ(gantt->Text(kActivitiesFile, kNameField, second), "one plan") << "only found";
    ASSERT_TRUE(ENT_CUR_Util_SEL());
    // The second run starts without a selection, as the first did, so row two is again the match
    // expected.
    schedule->Util_Undo_Sel();

    // The find text is not typed this time. It comes from the "plan" that the first OK left in the
    // program's settings.
    Run<cFindReplace>([&] { ScheduleDialogs().ShowFindReplace(*schedule); },
                      [&](cFindReplace&, cDialogWindow* w) {
                          TypeKey(w, cFindReplace::kReplaceEdit, L"g");
                          EXPECT_EQ(Title(w, cDialogWindow::kOkButton), "Replace");
                          TypeKey(w, cFindReplace::kReplaceEdit, L"goal");
                          TypeKey(w, cFindReplace::kReplaceEdit, L"");
                          EXPECT_EQ(Title(w, cDialogWindow::kOkButton), "Find");
                          TypeKey(w, cFindReplace::kReplaceEdit, L"goal");
                      },
                      kOk);
    ASSERT_TRUE(ENT_CUR_Util_SEL());
    EXPECT_EQ(gantt->Text(kActivitiesFile, kNameField, second), "one goal");
    EXPECT_EQ(gantt->Text(kActivitiesFile, kNameField, activities[2]), "plan") << "one match replaced";
    EXPECT_EQ(Narrow(wFindParams->FindParams_ReplaceText()), "goal");
}

TEST_F(FindAndShiftDialogs, FindReplaceCancelKeepsTheProgramsSettingsAndReplaceAllReplacesEveryMatch) {
    Rows({"plan a", "plan b", "other"});
    wFindParams->FindParams_Set_FindText(FindShift_Str("plan"));
    // The pointer is kept so that the test can tell an untouched settings object from a replaced
    // one with equal content.
    cFindParams* before = wFindParams;
    Run<cFindReplace>([&] { ScheduleDialogs().ShowFindReplace(*schedule); },
                      [&](cFindReplace& d, cDialogWindow* w) {
                          TypeKey(w, cFindReplace::kFindEdit, L"other");
                          Check(w, cFindReplace::kIgnoreCaseBox, false);
                          Check(w, cFindReplace::kWrapAroundBox, false);
                          Choose(w, cFindReplace::kMatchPopUp, 4);
                          // This shows that the changes did reach the dialog's own parameters, so
                          // the checks after Cancel prove they were discarded and not merely
                          // missed. Clearing the ignore case box turns mMatchCase on.
                          EXPECT_TRUE(d.Params().mMatchCase);
                          EXPECT_EQ(d.Params().mMatchMode, cFindParams::kMatchWhole);
                      },
                      kCancel);
    EXPECT_EQ(wFindParams, before);
    EXPECT_EQ(FindText(), "plan");
    EXPECT_FALSE(wFindParams->mMatchCase);
    EXPECT_TRUE(wFindParams->mWrapAround);
    EXPECT_EQ(wFindParams->mMatchMode, cFindParams::kMatchContains);

    Run<cFindReplace>([&] { ScheduleDialogs().ShowFindReplace(*schedule); },
                      [&](cFindReplace&, cDialogWindow* w) {
                          TypeKey(w, cFindReplace::kReplaceEdit, L"goal");
                          // Replace All is pressed inside the steps, so Run gets 0 and presses
                          // nothing after it.
                          Press(w, cFindReplace::kReplaceAllButton);
                      },
                      0);
    // Only the matching part of the name changes: "plan a" becomes "goal a".
    EXPECT_EQ(gantt->Text(kActivitiesFile, kNameField, activities[0]), "goal a");
    EXPECT_EQ(gantt->Text(kActivitiesFile, kNameField, activities[1]), "goal b");
    EXPECT_EQ(gantt->Text(kActivitiesFile, kNameField, activities[2]), "other");
}

// The current-column box is enabled only while cells are searched, and keeps its value.
TEST_F(FindAndShiftDialogs, FindReplaceSearchCellsEnablesTheCurrentColumnBoxAtOnce) {
    Rows({"a"});
    // Set before the dialog opens, so the test can see that disabling the box does not clear it.
    wFindParams->mCurrentColumnOnly = true;
    Run<cFindReplace>([&] { ScheduleDialogs().ShowFindReplace(*schedule); },
                      [&](cFindReplace& d, cDialogWindow* w) {
                          auto* column = Pane<VADIZ::cCheckBox>(w, cFindReplace::kCurrentColumnBox);
                          ASSERT_NE(column, nullptr);
                          EXPECT_TRUE(column->IsEnabled());
                          Check(w, cFindReplace::kSearchCellsBox, false);
                          // The dialog is still open here: the box follows the click itself,
                          // without waiting for OK.
                          EXPECT_FALSE(column->IsEnabled());
                          EXPECT_EQ(column->GetControlValue(), 2);
                          Check(w, cFindReplace::kSearchCellsBox, true);
                          EXPECT_TRUE(column->IsEnabled());
                          EXPECT_TRUE(d.Params().mCurrentColumnOnly);
                      },
                      kCancel);
}

TEST_F(FindAndShiftDialogs, GoToRowSelectsTheRowAndPastTheLastRowTheLastOne) {
    Rows({"a", "b", "c", "d"});
    struct Case {
        const char* name;
        Long row;
        ULong button;
        Long selected;  // 0: nothing selected
    } cases[] = {{"row 2", 2, kOk, 2}, {"past the last row", 40, kOk, 4}, {"Cancel", 3, kCancel, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with nothing selected. Otherwise the Cancel case would find the row
        // that the case before it selected.
        schedule->Util_Undo_Sel();
        Run<cGoToRow>([&] { ScheduleDialogs().ShowGoToRow(*schedule); },
                      [&](cGoToRow& d, cDialogWindow* w) {
                          auto* spin = Pane<VADIZ::cSpinBox>(w, cGoToRow::kRowSpinBox);
                          ASSERT_NE(spin, nullptr);
                          EXPECT_EQ(spin->GetFormatChecker().mMax, 4.0) << "the rows the view shows";
                          SetNumber(w, cGoToRow::kRowSpinBox, c.row);
                          // The limit applies in the dialog already: 40 typed with four rows gives
                          // Row() 4 before OK is pressed.
                          EXPECT_EQ(d.Row(), std::min<Long>(c.row, 4))
                              << "the spin box stops at the row count";
                      },
                      c.button);
        const auto selection = gantt->Selection();
        if (c.selected == 0) {
            EXPECT_TRUE(selection.empty());
        } else {
            ASSERT_EQ(selection.size(), 1u);
            EXPECT_EQ(selection[0].line, c.selected);
        }
    }
}

TEST_F(FindAndShiftDialogs, BaselineCancelChangesNothingAndOkSavesTheChosenBaseline) {
    Rows({"a", "b"});
    // Baseline n is kept in the bar fields 1309 + n (start day) and 1369 + n (start time).
    const rMoment revised(17003, 540);
    // Only the first bar gets a revised start, at minute 540 or nine o'clock. This is the moment a
    // saved baseline is expected to copy.
    doc->setRevisedStartMoment(bars[0], revised);
    // The snapshot follows the revised start, so a difference found later can come only from the
    // dialog.
    const auto before = gantt->DocumentRecords();
    Run<cBaseline>([&] { schedule->saveBaseline(nullptr); },
                   [&](cBaseline&, cDialogWindow* w) { Choose(w, cBaseline::kBaselinePopUp, 3); }, kCancel);
    EXPECT_EQ(GanttFixture::RecordsDiff(before, gantt->DocumentRecords()), "");

    Long id = NilL;
    // Called directly, ShowBaseline answers false on Cancel and leaves id as it was. After OK it
    // answers true and id holds the chosen baseline.
    Run<cBaseline>([&] { EXPECT_FALSE(ScheduleDialogs().ShowBaseline(*schedule, true, &id)); },
                   [&](cBaseline&, cDialogWindow*) {}, kCancel);
    EXPECT_EQ(id, NilL);
    Run<cBaseline>([&] { EXPECT_TRUE(ScheduleDialogs().ShowBaseline(*schedule, false, &id)); },
                   [&](cBaseline&, cDialogWindow* w) { Choose(w, cBaseline::kBaselinePopUp, 3); }, kOk);
    EXPECT_EQ(id, 3);
    Run<cBaseline>([&] { schedule->saveBaseline(nullptr); },
                   [&](cBaseline&, cDialogWindow* w) { Choose(w, cBaseline::kBaselinePopUp, 3); }, kOk);
    // Baseline 3 lies in fields 1312 and 1372. Its neighbours 2 and 4 are read too and must still
    // be empty, which would reveal a field number off by one.
    for (UInt n : {2u, 3u, 4u}) {
        rMoment saved;
        doc->getMoment(bars[0], kBarsFile, 1309 + n, 1369 + n, saved);
        EXPECT_EQ(saved.day, n == 3 ? revised.day : NilL) << n;
    }
}

// The units pop-up shows the document's work unit, and work days for any other unit, which is
// then the unit the shift uses.
TEST_F(FindAndShiftDialogs, ShiftScheduleOpensOnTheDocumentsWorkUnitOrWorkDays) {
    struct Case {
        Long documentUnit;
        Long item;
        Int used;
    } cases[] = {
        {UnitsManager::kWorkHours, 1, UnitsManager::kWorkHours},
        {UnitsManager::kWorkDays, 2, UnitsManager::kWorkDays},
        {UnitsManager::kWorkYears, 6, UnitsManager::kWorkYears},
        {UnitsManager::kElapsedDays, 2, UnitsManager::kWorkDays},
        {UnitsManager::kWorkMinutes, 2, UnitsManager::kWorkDays},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.documentUnit);
        // The unit must be set before the dialog object is built, since the constructor takes its
        // starting unit from the document. The dialog is never shown here.
        doc->setDurationUnits(c.documentUnit);
        cShiftSchedule d(schedule, nullptr);
        EXPECT_EQ(d.ShiftInfo().unit, c.used);
        // UnitItem turns a unit into its pop-up item. Elapsed days and work minutes both end as
        // work days, item 2.
        EXPECT_EQ(cShiftSchedule::UnitItem(d.ShiftInfo().unit), c.item);
        EXPECT_EQ(d.ShiftInfo().amount, 1);
        EXPECT_EQ(d.ShiftInfo().flags & 1, 1);
    }
}

TEST_F(FindAndShiftDialogs, ShiftScheduleMovesTheStartByWorkTimeAndRefusesTooMuch) {
    Rows({"a"});
    doc->setDurationUnits(UnitsManager::kWorkDays);
    // A Monday at eight.
    const rMoment monday(17003, 480);
    // Direction 1 is later and 2 earlier. One work day before Monday 17003 is Friday 17000,
    // because the weekend holds no work time. The two oversized amounts, one in each direction,
    // must leave the start on Monday and raise one alert each.
    struct Case {
        const char* name;
        Long amount;
        Long unitItem;
        Long direction;
        rMoment start;
        size_t alerts;
    } cases[] = {
        {"one work day later", 1, 2, 1, {17004, 480}, 0},
        {"one work day earlier", 1, 2, 2, {17000, 480}, 0},
        {"nothing", 0, 2, 1, monday, 0},
        {"a million work years", 1000000, 6, 1, monday, 1},
        {"forty million work hours", 40000000, 1, 2, monday, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one document, so the start is put back before each shift.
        doc->setProjectStartMoment(kThisFileGUID, monday);
        // Alerts add up over the cases, so each case compares with the count before it.
        const size_t alerts = prompts.OkAlerts().size();
        Run<cShiftSchedule>(
            [&] { ScheduleDialogs().ShowShiftSchedule(*schedule); },
            [&](cShiftSchedule&, cDialogWindow* w) {
                // The case before may have chosen another unit, yet the pop-up opens on the
                // document's work days again.
                EXPECT_EQ(Pane<VADIZ::cPopUpMenu>(w, cShiftSchedule::kUnitsPopUp)->GetControlValue(), 2);
                SetNumber(w, cShiftSchedule::kAmountSpinBox, c.amount);
                Choose(w, cShiftSchedule::kUnitsPopUp, c.unitItem);
                Choose(w, cShiftSchedule::kDirectionPopUp, c.direction);
                // The shift takes effect on this button. The Cancel that follows only closes the
                // dialog: the first case still expects day 17004 after it.
                Press(w, cShiftSchedule::kShiftButton);
                EXPECT_NE(cShiftSchedule::Shown(), nullptr) << "the dialog stays open";
            },
            kCancel);
        rMoment start;
        doc->getProjectStartMoment(kThisFileGUID, start);
        EXPECT_EQ(start.day, c.start.day);
        EXPECT_EQ(start.minute, c.start.minute);
        const auto shown = prompts.OkAlerts();
        // This is an assertion because shown.back() below needs a list that is not empty.
        ASSERT_EQ(shown.size(), alerts + c.alerts);
        if (c.alerts) {
            EXPECT_EQ(shown.back(), std::make_pair(Long(677), Long(21)));
        }
    }
}
