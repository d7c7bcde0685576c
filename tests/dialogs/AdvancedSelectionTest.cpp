// The advanced selection dialog behind select-all, run headless over a schedule editor: a view
// with one kind selects it at once, kinds of one group start checked, kinds of both groups start
// unchecked and exclude each other, and OK with nothing checked selects nothing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ViewDialogsFixture.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/prefs/cAdvancedSelection.h"
#include "ui/control/cCheckBox.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/ISREDialogsHost.h"

namespace {

using VADIZ::cDialogWindow;
using Kind = cAdvancedSelection::Kind;

// Runs select-all over a schedule holding just two bars plus whatever a test adds. A test first
// adds its text block or link, then calls Shown, which sets the schedule that SelectAll works on.
// SelectAll queues the test's steps and the final button, asks the dialogs host for the selection
// and keeps the host's result in answer. Its own return value only says whether the dialog
// appeared, so a selection made without a dialog can be told from a cancelled one.
class AdvancedSelection : public viewdialogs::ViewDialogsTest {
protected:
    void SetUp() override {
        ViewDialogsTest::SetUp();
        InstallDialogsHosts();
        // The fixture's own content is removed first, so the selection counts in the tests come
        // from these two bars and the test's additions alone.
        gantt->RemoveLinesAndColumns();
        first = gantt->AddActivityWithBar(1, 3);
        second = gantt->AddActivityWithBar(4, 6);
    }
    void TearDown() override {
        mBackend.ClearScript();
        // A test that ends before Shown may leave no schedule to clear. The selection is undone
        // while the dialogs hosts are still installed.
        if (schedule) schedule->Util_Undo_Sel();
        UninstallDialogsHosts();
        ViewDialogsTest::TearDown();
    }
    void Shown() {
        gantt->Show();
        schedule = gantt->editor;
    }
    // Null for a missing window, a missing pane or a pane that is not a check box.
    static VADIZ::cCheckBox* Box(cDialogWindow* w, ULong id) {
        return w ? dynamic_cast<VADIZ::cCheckBox*>(w->FindPaneByID(id)) : nullptr;
    }
    static void Check(cDialogWindow* w, ULong id, bool on) {
        VADIZ::cCheckBox* box = Box(w, id);
        ASSERT_NE(box, nullptr) << id;
        // 2 is checked and 8 unchecked. The value is set before the click message, so the handler
        // that locks the other group sees the new state.
        box->SetControlValue(on ? 2 : 8);
        box->HandleEvent(box, VADIZ::kMsgCheckBoxClick, id, nullptr);
    }
    // "checked/enabled" of a box, "-" when hidden.
    static std::string State(cDialogWindow* w, ULong id) {
        VADIZ::cCheckBox* box = Box(w, id);
        if (!box) return "missing";
        if (!box->IsVisible()) return "-";
        // Being enabled adds nothing to the text: a checked, usable box reads "on" and an
        // unchecked, locked one "off disabled".
        return std::string(box->GetControlValue() == 2 ? "on" : "off") +
               (box->IsEnabled() ? "" : " disabled");
    }
    // Runs select-all with the dialog's steps and button; false when no dialog was shown.
    bool SelectAll(const std::function<void(cDialogWindow*)>& steps, ULong button) {
        bool ran = false;
        Then([&, button] {
            cAdvancedSelection* d = cAdvancedSelection::Shown();
            ASSERT_NE(d, nullptr);
            ran = true;
            steps(d->Window());
            Press(d->Window(), button);
        });
        // Starts from an empty selection, since a test may call this several times and each count
        // must come from its own run.
        schedule->Util_Undo_Sel();
        answer = ScheduleSREDialogs()->ShowAdvancedSelection(*schedule);
        // When a single kind is selected at once, the queued step is still waiting and refers to
        // this call's locals, so it has to be removed here.
        mBackend.ClearScript();
        return ran;
    }
    static ISREDialogsHost* ScheduleSREDialogs() { return SREDialogsHost_Get(); }

    UInt first = 0, second = 0;
    // True when the call selected something; false after Cancel and after OK with nothing checked.
    bool answer = false;
};

}  // namespace

TEST_F(AdvancedSelection, AViewWithBarsOnlySelectsThemWithoutTheDialog) {
    Shown();
    EXPECT_TRUE(ScheduleDialog_Built(eViewDialog::kAdvancedSelection));
    // The step and the button are never used here: the false result means no dialog appeared,
    // while answer still reports a selection.
    EXPECT_FALSE(SelectAll([](cDialogWindow*) {}, kCancel)) << "no dialog";
    EXPECT_TRUE(answer);
    EXPECT_EQ(gantt->Selection().size(), 2u);
}

TEST_F(AdvancedSelection, KindsOfOneGroupStartCheckedAndTheOtherGroupIsDisabled) {
    // The text block is a second kind beside the bars, which is enough to bring up the dialog.
    // Both kinds belong to one group, so neither locks the other.
    gantt->AddTextBlock(gantt->report->SRpt_RecDisTbl_RecID(1), 2, 2, 30, 80, "note", false);
    Shown();
    EXPECT_TRUE(SelectAll(
        [](cDialogWindow* w) {
            EXPECT_EQ(State(w, cAdvancedSelection::kBarsBox), "on");
            EXPECT_EQ(State(w, cAdvancedSelection::kTextBlocksBox), "on");
            EXPECT_EQ(State(w, cAdvancedSelection::kPicturesBox), "off disabled");
            EXPECT_EQ(State(w, cAdvancedSelection::kLinksBox), "off disabled");
            EXPECT_EQ(State(w, cAdvancedSelection::kPointersBox), "off disabled");
            // This box is hidden, unlike the three above, which are visible but disabled.
            EXPECT_EQ(State(w, cAdvancedSelection::kObjectsBox), "-");
        },
        kOk));
    EXPECT_TRUE(answer);
    EXPECT_EQ(gantt->Selection().size(), 3u) << "two bars and the text block";
}

// With bars and links nothing starts checked; checking one group disables the other; OK with
// nothing checked selects nothing, like Cancel.
TEST_F(AdvancedSelection, KindsOfBothGroupsExcludeEachOther) {
    gantt->LinkFinishToStart(first, second);
    Shown();
    EXPECT_TRUE(SelectAll(
        [](cDialogWindow* w) {
            EXPECT_EQ(State(w, cAdvancedSelection::kBarsBox), "off");
            EXPECT_EQ(State(w, cAdvancedSelection::kLinksBox), "off");
            Check(w, cAdvancedSelection::kBarsBox, true);
            EXPECT_EQ(State(w, cAdvancedSelection::kLinksBox), "off disabled");
            // The bars have to be unchecked before the links can be checked, because the links box
            // is disabled until then. The last call below leaves nothing checked for the OK.
            Check(w, cAdvancedSelection::kBarsBox, false);
            Check(w, cAdvancedSelection::kLinksBox, true);
            EXPECT_EQ(State(w, cAdvancedSelection::kBarsBox), "off disabled");
            Check(w, cAdvancedSelection::kLinksBox, false);
        },
        kOk));
    EXPECT_FALSE(answer);
    EXPECT_TRUE(gantt->Selection().empty());
    // The same box is checked with Cancel and then with OK, so only the button makes the
    // difference. The OK run selects the two bars and not the link between them.
    EXPECT_TRUE(SelectAll([](cDialogWindow* w) { Check(w, cAdvancedSelection::kBarsBox, true); }, kCancel));
    EXPECT_FALSE(answer);
    EXPECT_TRUE(gantt->Selection().empty());
    EXPECT_TRUE(SelectAll([](cDialogWindow* w) { Check(w, cAdvancedSelection::kBarsBox, true); }, kOk));
    EXPECT_TRUE(answer);
    EXPECT_EQ(gantt->Selection().size(), 2u);
}
