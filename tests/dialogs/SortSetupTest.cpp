// The sort list and editor run headless on a new document's schedule and resource views: the
// fields offered, where a key goes, the scope and outline-depth states, the refusals, and what
// the list's buttons and OK leave in the sort table and the document.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ViewDialogsFixture.h"
#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "dialogs/view/cSortEdit.h"
#include "dialogs/view/cSortSetup.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cSpinBox.h"
#include "ui/resource/cResourceManager.h"
#include "viewmodel/sort/cSchedSort.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/sort/rSortTL.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

// Get_LData is handed the address of this pair, so the order and types of the members have to fit
// the table's row data. The tests join the two numbers as "file/field", the same form Keys() gives
// for a sort's keys.
struct rFieldPair {
    UInt file = 0, field = 0;
};

// Show returns only when its dialog closes, so a test queues its steps with Then first and calls
// Show afterwards. The steps run inside Show, which is why they store what they see in locals that
// the test checks once Show is back. The editor's Show answers 1 for OK, 2 for Cancel and 0 when
// it has no list to run from.
class SortSetupTest : public viewdialogs::ViewDialogsTest {
protected:
    // The editor is opened from the list and lies over it, so it is asked for first. The result is
    // null when neither is up, so this belongs in a step that runs while a dialog is shown.
    static VADIZ::cDialogWindow* Front() {
        if (cSortEdit::Shown()) return cSortEdit::Shown()->Window();
        return cSortSetup::Shown() ? cSortSetup::Shown()->Window() : nullptr;
    }
    // The ids from kNew to kDelete are taken as one unbroken range and go to the list's button
    // panel, but only while no editor is up; other ids, such as kOk and kCancel, go to the front
    // window. The choice is made when the step runs, not when it is queued, because the dialog in
    // front may have changed by then.
    void Click(ULong id) {
        Then([id] {
            if (id >= VADIZ::cCommonSetupHelper::kNew && id <= VADIZ::cCommonSetupHelper::kDelete &&
                !cSortEdit::Shown())
                PressPanel(cSortSetup::Shown()->PanelHelper(), id);
            else
                Press(Front(), id);
        });
    }
    void SelectListRow(Long row) {
        Then([row] { SelectRow(cSortSetup::Shown()->PanelHelper()->mListView, row); });
    }
    cVPlnSRpt* Report() const { return schedule->VPlnSRpt(); }
    cVPlnSortTbl* Sorts() const { return Report()->VPlnSRpt_SortTbl(); }
    // Names are read in table order from row 1, so a comparison also checks where a new, copied or
    // deleted sort stood.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (Long i = 1; i <= Sorts()->mNumLines; ++i)
            out.push_back(viewdialogs::Narrow(Sorts()->VPlnSortTbl_Sort(i)->VPlnSort_Name()));
        return out;
    }
    // The result is null when the front window's pane with this id is not a list view.
    static VADIZ::cListView* List(ULong id) {
        return dynamic_cast<VADIZ::cListView*>(Front()->FindPaneByID(id));
    }
    // Direction 2 is written as "d" and anything else as "a", so file 3, field 7 with direction 2
    // gives "3/7d". Without that last letter the text equals the tests' field strings, which is
    // why they append "a" for a freshly added key.
    static std::vector<std::string> Keys(cVPlnSort* sort) {
        std::vector<std::string> out;
        for (Long n = 1; n <= sort->VPlnSort_NumLines(); ++n) {
            const rSortTL* k = sort->VPlnSort_SortTLPtr(n);
            out.push_back(std::to_string(k->fileID) + "/" + std::to_string(k->fldID) +
                          (k->direction == 2 ? "d" : "a"));
        }
        return out;
    }
    // A list controller (not shown) for the editor to be run from.
    cSortSetup* Setup(cVPlnSRE* view) {
        // The fixture keeps the window so that it stays alive while the editor runs. A second call
        // destroys the previous window, so a controller returned earlier must not be used after
        // that.
        mSetupWindow.reset(VADIZ::cResourceManager::ReadDialog(cSortSetup::kLayout, false));
        auto* setup = new cSortSetup(mSetupWindow.get(), view);
        mSetupWindow->AttachPaneHelper(setup);
        return setup;
    }
    std::unique_ptr<VADIZ::cDialogWindow> mSetupWindow;
};

// Adding puts the key after the selected line, or last; a field in use is not offered, and
// removing its key offers it again in the view's order.
TEST_F(SortSetupTest, KeysGoAfterTheSelectedLineAndUsedFieldsAreNotOffered) {
    // The editor works directly on the sort it is handed: the steps below read the keys from this
    // object while the dialog is still open.
    auto sort = ZOV::RetainPointer<cVPlnSort>::Adopt(Report()->VPlnSRpt_New_Sort());
    // This is the yardstick for an editor opened on a sort without keys; its row order decides
    // which field each Add below takes.
    auto offered = ZOV::RetainPointer<cVLT>::Adopt(Report()->VPlnSRpt_Build_User_FldPosTbl(false, true));
    // The script adds four keys and the expectations index fields[3].
    ASSERT_GE(offered->mNumLines, 4);
    std::vector<std::string> fields;
    for (Long i = 1; i <= 4; ++i) {
        rFieldPair p;
        offered->Get_LData(i, &p);
        fields.push_back(std::to_string(p.file) + "/" + std::to_string(p.field));
    }
    std::vector<std::string> afterAdds, afterRemove;
    Long availableAfterAdds = 0, availableAfterRemove = 0, selectedAfterAdd = 0;
    Then([&] {
        cSortEdit& e = *cSortEdit::Shown();
        VADIZ::cListView* available = List(cSortEdit::kFieldsList);
        VADIZ::cListView* keys = List(cSortEdit::kSortLinesList);
        // Three keys appended (nothing selected in the keys list), then one after line 2.
        for (int i = 0; i < 3; ++i) {
            // Row 1 is enough each time, because an added field leaves the list and the next one
            // moves up: the three rounds take fields 0, 1 and 2. Add selects the key it made, so
            // the selection is cleared to exercise the case with none.
            SelectRow(available, 1);
            keys->ClearSelection();
            e.Add();
        }
        SelectRow(available, 1);
        SelectRow(keys, 2);
        e.Add();
        VADIZ::cListViewItem item;
        // Rows count from 1, so 0 can stand for no selection.
        selectedAfterAdd = keys->GetSelectedItem(item) ? item.mRow : 0;
        afterAdds = Keys(sort.get());
        availableAfterAdds = e.FieldsTable()->mNumLines;
        // Key 1 is field 0, the first in the view's order, so its field must come back as row 1
        // and not at the end.
        SelectRow(keys, 1);
        e.Remove();
        afterRemove = Keys(sort.get());
        availableAfterRemove = e.FieldsTable()->mNumLines;
        rFieldPair first;
        e.FieldsTable()->Get_LData(1, &first);
        EXPECT_EQ(std::to_string(first.file) + "/" + std::to_string(first.field), fields[0])
            << "a removed key's field is offered again in the view's order";
        Press(Front(), kCancel);
    });
    EXPECT_EQ(cSortEdit::Show(Setup(schedule), Report(), sort.get()), 2);
    EXPECT_EQ(afterAdds,
              (std::vector<std::string>{fields[0] + "a", fields[1] + "a", fields[3] + "a", fields[2] + "a"}));
    EXPECT_EQ(selectedAfterAdd, 3);
    // Four fields are in use after the adds and three after the removal.
    EXPECT_EQ(availableAfterAdds, offered->mNumLines - 4);
    EXPECT_EQ(afterRemove, (std::vector<std::string>{fields[1] + "a", fields[3] + "a", fields[2] + "a"}));
    EXPECT_EQ(availableAfterRemove, offered->mNumLines - 3);
}

// A row dragged with the mouse from the fields to the sort lines adds its field as a key, a key
// dragged back removes it, and a key dragged within the sort lines moves there.
TEST_F(SortSetupTest, RowsDraggedBetweenTheListsAddAndRemoveKeys) {
    auto offered = ZOV::RetainPointer<cVLT>::Adopt(Report()->VPlnSRpt_Build_User_FldPosTbl(false, true));
    ASSERT_GE(offered->mNumLines, 3);
    std::vector<std::string> fields;
    for (Long i = 1; i <= 3; ++i) {
        rFieldPair p;
        offered->Get_LData(i, &p);
        fields.push_back(std::to_string(p.file) + "/" + std::to_string(p.field));
    }
    // Each case starts with fields 0 and 1 as keys, which makes field 2 row 1 of the fields list.
    // Dropped on key row 1, it is still expected last, whereas a key dragged within its own list
    // takes the target row, so 0, 1 becomes 1, 0.
    struct Case {
        const char* what;
        ULong from, to;
        Long row, targetRow;
        std::vector<std::string> keys;
    } cases[] = {
        {"field 3 onto the keys",
         cSortEdit::kFieldsList,
         cSortEdit::kSortLinesList,
         1,
         1,
         {fields[0] + "a", fields[1] + "a", fields[2] + "a"}},
        {"key 1 onto the fields", cSortEdit::kSortLinesList, cSortEdit::kFieldsList, 1, 2, {fields[1] + "a"}},
        {"key 2 onto key 1",
         cSortEdit::kSortLinesList,
         cSortEdit::kSortLinesList,
         2,
         1,
         {fields[1] + "a", fields[0] + "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh sort for each case keeps one drag's result out of the next.
        auto sort = ZOV::RetainPointer<cVPlnSort>::Adopt(Report()->VPlnSRpt_New_Sort());
        std::vector<std::string> keys;
        Then([&] {
            cSortEdit& e = *cSortEdit::Shown();
            VADIZ::cListView* keyList = List(cSortEdit::kSortLinesList);
            for (int i = 0; i < 2; ++i) {
                SelectRow(List(cSortEdit::kFieldsList), 1);
                keyList->ClearSelection();
                e.Add();
            }
            SelectRow(List(c.from), c.row);
            // The keys are read and the dialog is closed in the callback, so that both follow the
            // drop.
            DragRowTo(Front(), c.from, c.row, c.to, c.targetRow, [&] {
                keys = Keys(sort.get());
                Press(Front(), kCancel);
            });
        });
        cSortEdit::Show(Setup(schedule), Report(), sort.get());
        EXPECT_EQ(keys, c.keys);
    }
}

// The scope of a schedule view sort and the locked outline depth follow each other.
TEST_F(SortSetupTest, TheScopeAndTheLockedDepthFollowEachOther) {
    // The first two members are read from the sort and the other four from the controls, so a
    // control that drifts from the sort shows up.
    struct State {
        bool wholeView;
        Long depth;
        bool lockEnabled, lockOn, depthEnabled;
        Long depthShown;
    };
    // The steps build on each other within one open editor, so their order matters: the deeper
    // lock needs the tick before it, and the last step has to undo both.
    struct Case {
        const char* step;
        std::function<void(cSortEdit&)> act;
        State expected;
    } cases[] = {
        {"whole view, nothing locked", [](cSortEdit&) {}, {true, 0, true, false, false, 0}},
        {"ticking lock outlines",
         [](cSortEdit& e) {
             auto* check = dynamic_cast<VADIZ::cCheckBox*>(Front()->FindPaneByID(cSortEdit::kLockCheck));
             // Value 2 means ticked, as the snapshot below also reads it. Setting the value is
             // followed by a direct call of the handler, which carries it into the sort: the depth
             // goes from 0 to 1.
             check->SetControlValue(2);
             e.HandleCheckBoxClick(check, cSortEdit::kLockCheck);
         },
         {true, 1, true, true, true, 1}},
        {"a deeper lock",
         [](cSortEdit& e) {
             auto* spin = dynamic_cast<VADIZ::cSpinBox*>(Front()->FindPaneByID(cSortEdit::kDepthSpin));
             spin->SetControlValue(3);
             e.HandleSpinBoxModified(spin, cSortEdit::kDepthSpin);
         },
         {true, 3, true, true, true, 3}},
        {"within the outline",
         [](cSortEdit& e) {
             auto* group =
                 dynamic_cast<VADIZ::cControlGroup*>(Front()->FindPaneByID(cSortEdit::kScopeRadioGroup));
             // Leaving the whole view drops the lock: the depth falls from 3 to 0 and both lock
             // controls are disabled.
             group->SetControlValue(cSortEdit::kOutlineRadio);
             e.HandleControlGroupClick(group, cSortEdit::kScopeRadioGroup);
         },
         {false, 0, false, false, false, 0}},
    };
    auto sort = ZOV::RetainPointer<cVPlnSort>::Adopt(Report()->VPlnSRpt_New_Sort());
    auto* sched = dynamic_cast<cSchedSort*>(sort.get());
    ASSERT_NE(sched, nullptr);
    // This fixes the starting scope, since the first case expects the whole view before anything
    // is clicked.
    sched->VPlnSort_Set_KeepOutline(true);
    std::vector<State> seen;
    Then([&] {
        cSortEdit& e = *cSortEdit::Shown();
        for (const Case& c : cases) {
            c.act(e);
            auto* spin = dynamic_cast<VADIZ::cSpinBox*>(Front()->FindPaneByID(cSortEdit::kDepthSpin));
            auto* check = dynamic_cast<VADIZ::cCheckBox*>(Front()->FindPaneByID(cSortEdit::kLockCheck));
            seen.push_back({sched->VPlnSort_KeepOutline(), sched->VPlnSort_OutlineLevel(), check->IsEnabled(),
                            check->GetControlValue() == 2, spin->IsEnabled(), spin->GetControlValue()});
        }
        EXPECT_TRUE(Front()->FindPaneByID(cSortEdit::kScopeGroupBox)->IsVisible());
        Press(Front(), kCancel);
    });
    cSortEdit::Show(Setup(schedule), Report(), sort.get());
    // Without this check a script that never ran would leave the list empty and the loop would
    // pass without comparing anything.
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(cases[i].step);
        const State &s = seen[i], &x = cases[i].expected;
        EXPECT_EQ(s.wholeView, x.wholeView);
        EXPECT_EQ(s.depth, x.depth);
        EXPECT_EQ(s.lockEnabled, x.lockEnabled);
        EXPECT_EQ(s.lockOn, x.lockOn);
        EXPECT_EQ(s.depthEnabled, x.depthEnabled);
        EXPECT_EQ(s.depthShown, x.depthShown);
    }
}

// A resource view's sort has no scope: the group is hidden and the lock controls disabled.
TEST_F(SortSetupTest, AResourceViewSortHasNoScope) {
    ASSERT_NE(ResourceEditor(), nullptr);
    auto sort = ZOV::RetainPointer<cVPlnSort>::Adopt(resourceReport->VPlnSRpt_New_Sort());
    // The flags start as the opposite of what is expected, so the test fails if the script does
    // not run.
    bool groupVisible = true, lockEnabled = true, depthEnabled = true;
    Then([&] {
        groupVisible = Front()->FindPaneByID(cSortEdit::kScopeGroupBox)->IsVisible();
        lockEnabled = Front()->FindPaneByID(cSortEdit::kLockCheck)->IsEnabled();
        depthEnabled = Front()->FindPaneByID(cSortEdit::kDepthSpin)->IsEnabled();
        Press(Front(), kCancel);
    });
    EXPECT_EQ(cSortEdit::Show(Setup(resource), resourceReport, sort.get()), 2);
    EXPECT_FALSE(groupVisible);
    EXPECT_FALSE(lockEnabled);
    EXPECT_FALSE(depthEnabled);
}

// OK refuses an empty name, another sort's name and a sort without keys, staying open; a sort
// keeps its own name. Clicking a key's direction cell turns it.
TEST_F(SortSetupTest, TheEditorRefusesBadSortsAndTurnsDirections) {
    auto other = ZOV::RetainPointer<cVPlnSort>::Adopt(Report()->VPlnSRpt_New_Sort());
    const cStr otherName("Other");
    other->VPlnSort_Set_Name(&otherName);
    // release gives up the test's own reference as the sort goes into the table. The sort edited
    // below is not added, so "Other" is the name it can clash with.
    Sorts()->VPlnSortTbl_Add_Sort(0, other.release());
    auto sort = ZOV::RetainPointer<cVPlnSort>::Adopt(Report()->VPlnSRpt_New_Sort());
    const cStr mine("Mine");
    sort->VPlnSort_Set_Name(&mine);
    std::vector<bool> open;
    // Setting the text is not enough; the event that follows tells the editor that the name was
    // modified.
    auto type = [](const std::string& text) {
        VADIZ::cPane* name = Front()->FindPaneByID(cSortEdit::kNameEdit);
        name->SetDescriptor(viewdialogs::Wide(text));
        Front()->HandleEvent(name, VADIZ::kMsgEditTextModified, cSortEdit::kNameEdit, nullptr);
    };
    Then([&] {
        cSortEdit& e = *cSortEdit::Shown();
        // Each refused OK breaks just one rule, so the order of the editor's checks does not
        // matter: here the name is good but there is no key, then the name is empty, then it is
        // taken.
        Press(Front(), kOk);
        open.push_back(cSortEdit::Shown() != nullptr);
        SelectRow(List(cSortEdit::kFieldsList), 1);
        e.Add();
        // Row 1, column 2 is the direction cell of the only key; the click turns it to 2, which is
        // checked after OK.
        VADIZ::cListViewItem cell(1, 2, L"", 0, VADIZ::cListViewItem::kColumnType);
        e.HandleListViewItemClick(List(cSortEdit::kSortLinesList), cSortEdit::kSortLinesList, cell);
        type("");
        Press(Front(), kOk);
        open.push_back(cSortEdit::Shown() != nullptr);
        type("Other");
        Press(Front(), kOk);
        open.push_back(cSortEdit::Shown() != nullptr);
        type("Mine");
        Press(Front(), kOk);
    });
    EXPECT_EQ(cSortEdit::Show(Setup(schedule), Report(), sort.get()), 1);
    EXPECT_EQ(open, (std::vector<bool>{true, true, true}));
    ASSERT_EQ(prompts.shown.size(), 3u);
    EXPECT_NE(prompts.shown[0].find("at least one field"), std::string::npos) << prompts.shown[0];
    EXPECT_NE(prompts.shown[1].find("give the sort a name"), std::string::npos) << prompts.shown[1];
    EXPECT_NE(prompts.shown[2].find("already has this name"), std::string::npos) << prompts.shown[2];
    ASSERT_EQ(sort->VPlnSort_NumLines(), 1);
    EXPECT_EQ(sort->VPlnSort_SortTLPtr(1)->direction, 2);
    EXPECT_EQ(cSortEdit::Show(nullptr, Report(), sort.get()), 0) << "no list, no editor";
}

// New, Duplicate, Edit and Delete change the table at once and mark the document modified even
// when the list is cancelled; Cancel in the editor changes nothing; OK sorts the view.
TEST_F(SortSetupTest, TheListsButtonsChangeTheTableAndTheDocument) {
    const std::vector<std::string> before = Names();
    // This must be queued right after a click that opens the editor. It takes the first field
    // still offered, so a new sort gets one key, while a duplicate gets a second one beside the
    // key it copied.
    auto addKeyAndOk = [this] {
        Then([] {
            SelectRow(List(cSortEdit::kFieldsList), 1);
            cSortEdit::Shown()->Add();
            Press(Front(), kOk);
        });
    };
    for (int i = 0; i < 2; ++i) {
        Click(VADIZ::cCommonSetupHelper::kNew);
        addKeyAndOk();
    }
    // A new sort goes to the top, so row 1 is "New Sort 2" here, and its duplicate lands above it.
    SelectListRow(1);
    Click(VADIZ::cCommonSetupHelper::kDuplicate);
    addKeyAndOk();
    Click(kCancel);
    // The clicks queued so far all play inside this call.
    cSortSetup::Show(schedule);
    std::vector<std::string> expected = {"New Sort 2 copy 1", "New Sort 2", "New Sort 1"};
    expected.insert(expected.end(), before.begin(), before.end());
    EXPECT_EQ(Names(), expected);
    EXPECT_TRUE(doc->DB_Mod());
    ASSERT_EQ(Sorts()->VPlnSortTbl_Sort(1)->VPlnSort_NumLines(), 2) << "the duplicate keeps its keys";

    // The flag is cleared so that the next check sees only what the cancelled edit does.
    doc->DB_Flag_Mod(false, nullptr);
    // The pointer is kept to show that the table still holds the same object after Cancel, not an
    // equal copy. It is not used after the next edit, whose OK replaces the sort.
    cVPlnSort* stored = Sorts()->VPlnSortTbl_Sort(1);
    SelectListRow(1);
    Click(VADIZ::cCommonSetupHelper::kEdit);
    Then([] {
        cSortEdit::Shown()->Clear();
        Press(Front(), kCancel);
    });
    Click(kCancel);
    cSortSetup::Show(schedule);
    EXPECT_EQ(Sorts()->VPlnSortTbl_Sort(1), stored);
    EXPECT_EQ(stored->VPlnSort_NumLines(), 2);
    EXPECT_FALSE(doc->DB_Mod()) << "a cancelled edit changes nothing";

    SelectListRow(1);
    Click(VADIZ::cCommonSetupHelper::kEdit);
    // One of the two keys is removed; the one left lets OK pass, as a sort without keys is
    // refused.
    Then([] {
        SelectRow(List(cSortEdit::kSortLinesList), 1);
        cSortEdit::Shown()->Remove();
        Press(Front(), kOk);
    });
    // The edited sort keeps row 1, so row 2 is "New Sort 2", the name erased from the expected
    // list below.
    SelectListRow(2);
    Click(VADIZ::cCommonSetupHelper::kDelete);
    SelectListRow(1);
    Click(kOk);
    cSortSetup::Show(schedule);
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(Sorts()->VPlnSortTbl_Sort(1)->VPlnSort_NumLines(), 1)
        << "the edited copy took the sort's place";
    EXPECT_TRUE(doc->DB_Mod());
}

}  // namespace
