// The setup-list panel in a dialog on the headless backend: the buttons follow the owner's
// list and the selection, New selects the new first row, Delete asks from the bottom row up,
// and the check-mark columns answer through the owner's callbacks.
#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "support/DialogTestSupport.h"
#include "ui/control/cPushButton.h"
#include "ui/list/cCommonSetup.h"
#include "ui/list/cListView.h"
#include "ui/window/cDialogWindow.h"

using namespace plat;
using namespace VADIZ;

namespace {

// The list behind the panel, kept in memory. names, first and second are parallel, one element per
// row, so a handler that adds or removes a row has to change all three. Rows count from 1 and
// become indexes by subtracting 1; only GetRowText checks the range, the other methods that index
// by row rely on a valid one.
struct SetupListOwner : cCommonSetupHelperCallbacks {
    std::vector<std::wstring> names;
    std::vector<bool> first, second;
    std::vector<std::wstring> questions;
    std::vector<bool> answers;
    bool HandleNewButton() override {
        names.insert(names.begin(), L"New one");
        // Inserting at the front makes the new entry row 1, the row the panel is expected to
        // select after New.
        first.insert(first.begin(), false);
        second.insert(second.begin(), false);
        return true;
    }
    bool HandleEditButton(Long) override { return true; }
    bool HandleDuplicateButton(Long row) override {
        // The copy goes to the end, not beside its source: duplicating row 1 of One, Two gives
        // One, Two, One copy.
        names.push_back(names[size_t(row - 1)] + L" copy");
        first.push_back(false);
        second.push_back(false);
        return true;
    }
    bool HandleDeleteButton(Long row) override {
        names.erase(names.begin() + (row - 1));
        first.erase(first.begin() + (row - 1));
        second.erase(second.begin() + (row - 1));
        return true;
    }
    void ShiftRow(Long, Long) override {}
    Long GetLineCount() override { return Long(names.size()); }
    bool GetRowText(Long row, std::wstring& text) override {
        if (row < 1 || row > Long(names.size())) return false;
        text = names[size_t(row - 1)];
        return true;
    }
    bool IsCheckBoxChecked(Long row) override { return first[size_t(row - 1)]; }
    void SetCheckBoxChecked(Long row, bool on) override { first[size_t(row - 1)] = on; }
    bool IsCustomDrawChecked(Long row) override { return second[size_t(row - 1)]; }
    void SetCustomDrawChecked(Long row, bool on) override { second[size_t(row - 1)] = on; }
    bool HandleShowDeleteQwikBox(cStr* text, Long) override {
        std::wstring w;
        text->Str_Get(w);
        questions.push_back(w);
        // Scripted answers are used up from the front, one per question; once none are left, every
        // question is answered yes.
        const bool yes = answers.empty() ? true : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        return yes;
    }
};

// Counts the change reports, so a test can tell one report per button press from one per row.
class SetupListRecorder : public cPaneHelper {
public:
    bool HandleCommonViewModified(cCommonView*, ULong) override {
        ++modified;
        return true;
    }
    int modified = 0;
};

const char* const kSetupListDialog =
    R"(<dialog><paneinfo id="1" descriptor="Setups"><framesize width="340" height="280"/></paneinfo>
  <modal value="false"/>
  <commonsetup><paneinfo id="500"><framesize width="300" height="210"/><framelocation x="20" y="10"/></paneinfo>
    <columns itemtext="0"/></commonsetup></dialog>)";

class SetupListPanel : public PlatformDialogTest {
protected:
    // Builds the dialog, finds the panel and its helper, then hands over the owner. The owner's
    // three lists are filled to the same length before SetCommonSetupImp, since the panel takes
    // its rows from them.
    void Open(std::vector<std::wstring> names) {
        recorder = new SetupListRecorder;
        dialog = MakeDialog(kSetupListDialog, recorder);
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        panel = dynamic_cast<cCommonSetup*>(dialog->FindPaneByID(500));
        ASSERT_NE(panel, nullptr);
        helper = dynamic_cast<cCommonSetupHelper*>(panel->GetPaneHelper());
        ASSERT_NE(helper, nullptr);
        owner = new SetupListOwner;
        owner->names = names;
        owner->first.assign(names.size(), false);
        owner->second.assign(names.size(), false);
        ASSERT_TRUE(helper->SetCommonSetupImp(owner));
    }
    void TearDown() override {
        // The dialog must go before the base class tears down; left to the member's destructor, it
        // would outlive that step.
        dialog.reset();
        PlatformDialogTest::TearDown();
    }
    // A null pane counts as disabled, so a check for a disabled button also passes when the button
    // does not exist.
    bool Enabled(cPane* pane) const { return pane && pane->GetEnabledState() != cPane::kOff; }
    cPane* OK() const { return dialog->FindPaneByID(8); }

    // Only dialog is owned here. The other pointers are plain, and the tests use them while the
    // dialog is still alive.
    SetupListRecorder* recorder = nullptr;
    std::unique_ptr<cDialogWindow> dialog;
    cCommonSetup* panel = nullptr;
    cCommonSetupHelper* helper = nullptr;
    SetupListOwner* owner = nullptr;
};

}  // namespace

// An empty owner list leaves only New; after New row 1 is selected and everything is enabled.
TEST_F(SetupListPanel, TheButtonsFollowTheListAndTheSelection) {
    Open({});
    // Asserted first because Enabled is also false for a missing pane, which would satisfy the
    // disabled check below.
    ASSERT_NE(OK(), nullptr);
    EXPECT_EQ(helper->mListView->GetRowCount(), 0);
    EXPECT_TRUE(Enabled(helper->mNewButton));
    EXPECT_FALSE(Enabled(helper->mEditButton));
    EXPECT_FALSE(Enabled(helper->mCopyButton));
    EXPECT_FALSE(Enabled(helper->mDeleteButton));
    EXPECT_FALSE(Enabled(OK()));

    // The helper's handler is called directly with the button and its message, so no mouse click
    // or event loop is involved.
    ASSERT_TRUE(helper->HandlePushButtonClick(helper->mNewButton, cCommonSetupHelper::kNew));
    EXPECT_EQ(helper->mListView->GetRowCount(), 1);
    EXPECT_TRUE(helper->mListView->IsItemSelected(1, 1));
    for (cPane* button : {static_cast<cPane*>(helper->mEditButton), static_cast<cPane*>(helper->mCopyButton),
                          static_cast<cPane*>(helper->mDeleteButton), OK()})
        EXPECT_TRUE(Enabled(button));
    EXPECT_EQ(recorder->modified, 1);
}

// Delete asks for each selected row from the bottom up; kept rows stay, row 1 is selected and
// a change is reported even when every question is declined.
TEST_F(SetupListPanel, DeleteAsksFromTheBottomRowUp) {
    Open({L"One", L"Two", L"Three", L"Four"});
    cListView* list = helper->mListView;
    // Drops whatever selection the panel made itself, so that just rows 2 to 4 are asked about.
    list->ClearSelection();
    ASSERT_TRUE(list->AddItemSelection(2, 4, 1, false));
    // Used in the order of the questions: Four yes, Three no, Two yes, which leaves One and Three.
    // Going upwards keeps the remaining row numbers valid, as erasing row 4 does not move rows 3
    // and 2.
    owner->answers = {true, false, true};
    ASSERT_TRUE(helper->HandlePushButtonClick(helper->mDeleteButton, cCommonSetupHelper::kDelete));
    EXPECT_EQ(owner->questions,
              (std::vector<std::wstring>{L"Do you want to delete 'Four'?", L"Do you want to delete 'Three'?",
                                         L"Do you want to delete 'Two'?"}));
    EXPECT_EQ(owner->names, (std::vector<std::wstring>{L"One", L"Three"}));
    EXPECT_EQ(list->GetRowCount(), 2);
    EXPECT_TRUE(list->IsItemSelected(1, 1));
    // Two rows were deleted but the change is reported once, for the whole press.
    EXPECT_EQ(recorder->modified, 1);

    // Row 1 is now the selection, so a single question is asked. Declining it keeps both rows, yet
    // the count still goes from 1 to 2.
    owner->answers = {false};
    ASSERT_TRUE(helper->HandlePushButtonClick(helper->mDeleteButton, cCommonSetupHelper::kDelete));
    EXPECT_EQ(list->GetRowCount(), 2);
    EXPECT_EQ(recorder->modified, 2);
}

// Column 3 stays unavailable while column 2 is off; a click on it changes nothing.
TEST_F(SetupListPanel, TheSecondCheckMarkNeedsTheFirst) {
    Open({L"One"});
    cListView* list = helper->mListView;
    EXPECT_EQ(list->GetClientData(1, 2)->mItem.mValue, cStandardControl::kValueOff);
    // The mixed value marks column 3 as unavailable, because first[0] is false.
    EXPECT_EQ(list->GetClientData(1, 3)->mItem.mValue, cStandardControl::kValueMixed);
    cListViewItem third = list->GetItem(1, 3);
    third.mValue = cStandardControl::kValueOn;
    // Setting the item stands in for a click on the check mark; the owner's second flag has to
    // stay false.
    list->SetClientData(third);
    EXPECT_FALSE(owner->second[0]);
    cListViewItem second = list->GetItem(1, 2);
    second.mValue = cStandardControl::kValueOn;
    list->SetClientData(second);
    EXPECT_TRUE(owner->first[0]);
    // Turning column 2 on moves column 3 from mixed to off, not to on: the refused click was not
    // remembered.
    EXPECT_EQ(list->GetClientData(1, 3)->mItem.mValue, cStandardControl::kValueOff);
}

// Null callbacks keep the current ones.
TEST_F(SetupListPanel, NullCallbacksAreRefused) {
    Open({L"One", L"Two"});
    EXPECT_FALSE(helper->SetCommonSetupImp(nullptr));
    EXPECT_EQ(helper->GetCommonSetupImp(), owner);
    // Row 2 still shows its text, so the refusal left the list filled as well as keeping the
    // owner.
    EXPECT_EQ(helper->mListView->GetClientData(2, 1)->mItem.mText, L"Two");
}
