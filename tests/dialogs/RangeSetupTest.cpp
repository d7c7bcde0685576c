// The date range list and editor run headless on a new document's ranges: naming, the editor's
// enabling by kind and built-in flag, the start and finish days kept in order, the refusals
// with their texts, what the list's buttons and OK leave in the document and the views.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/date/rMoment.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "dialogs/view/SetupListNames.h"
#include "dialogs/view/cRangeEdit.h"
#include "dialogs/view/cRangeSetup.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "support/PlatformTestSupport.h"
#include "support/ScriptedPrompts.h"
#include "ui/control/cClock.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cPushButton.h"
#include "ui/list/cCommonSetup.h"
#include "ui/list/cListView.h"
#include "ui/pane/MessageID.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cViewObjectFactory.h"

namespace {

// Cuts each wide character down to a char, so the result reads like the original only for ASCII
// text, which is what the names written in these tests use.
std::string RangeNarrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }
std::string RangeNarrow(const cStr& s) {
    std::wstring w;
    s.Str_Get(w);
    return RangeNarrow(w);
}

// Stands in for the real views and writes each call down as text, so one vector comparison checks
// which views were called, in what order and with which days. A range of days 200 to 230 leaves
// "schedule 200-230" and "resource 200". It always answers true and ignores the bool flags.
class RangeViewsSpy : public IRangeViewsHost {
public:
    bool applyRangeToCalendarView(const cZOVRange& range, bool) override {
        calls.push_back("calendar " + RangeNarrow(range.ZOVRange_Name()));
        return true;
    }
    bool applyRangeToScheduleView(const rMoment& start, const rMoment& finish, bool) override {
        calls.push_back("schedule " + std::to_string(start.day) + "-" + std::to_string(finish.day));
        return true;
    }
    bool applyRangeToResourceView(const rMoment& start, const rMoment&, bool) override {
        calls.push_back("resource " + std::to_string(start.day));
        return true;
    }
    std::vector<std::string> calls;
};

// Each test queues its steps first and then calls Show, which runs them while the dialogs are up
// and returns once they are closed. A script therefore has to end with a button that closes the
// last dialog, and results are checked after Show.
class RangeSetupTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        doc = BUILD_VPlnDB(false);
        ASSERT_NE(doc, nullptr);
        ranges = doc->getRangeMgr();
        ASSERT_NE(ranges, nullptr);
        // Clears the modified flag, so that a later DB_Mod() reflects only what the test's own
        // steps did.
        doc->DB_Flag_Mod(false, nullptr);
        before = RangeViewsHost_Get();
        // The host is registered by address and the spy is a member of the fixture, so TearDown
        // has to put the previous host back before the fixture is destroyed.
        RangeViewsHost_Set(&views);
    }
    void TearDown() override {
        RangeViewsHost_Set(before);
        // Googletest runs TearDown even after a failed assertion in SetUp, so doc can still be
        // null here.
        if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }

    // A step done while the innermost of the two dialogs shows.
    void Then(std::function<void()> step) { mBackend.Then(std::move(step)); }
    // The editor is asked for first because it opens over the list, and both can be shown at once.
    // Returns null when neither is.
    static VADIZ::cDialogWindow* Front() {
        if (cRangeEdit::Shown()) return cRangeEdit::Shown()->Window();
        return cRangeSetup::Shown() ? cRangeSetup::Shown()->Window() : nullptr;
    }
    // Presses at once, so it belongs inside a step that is already running; Click queues the same
    // press for later. A failed ASSERT leaves only this function, not the step that called it.
    static void Press(ULong id) {
        VADIZ::cDialogWindow* w = Front();
        ASSERT_NE(w, nullptr) << id;
        // The panel's buttons answer to the panel's own controller.
        if (id >= VADIZ::cCommonSetupHelper::kNew && id <= VADIZ::cCommonSetupHelper::kDelete &&
            !cRangeEdit::Shown()) {
            // Shown() cannot be null here: Front() found a window and the editor is not up, so
            // that window is the list's.
            VADIZ::cCommonSetupHelper* h = cRangeSetup::Shown()->PanelHelper();
            VADIZ::cPushButton* b = id == VADIZ::cCommonSetupHelper::kNew         ? h->mNewButton
                                    : id == VADIZ::cCommonSetupHelper::kEdit      ? h->mEditButton
                                    : id == VADIZ::cCommonSetupHelper::kDuplicate ? h->mCopyButton
                                                                                  : h->mDeleteButton;
            ASSERT_NE(b, nullptr) << id;
            h->HandlePushButtonClick(b, id);
            return;
        }
        VADIZ::cPane* button = w->FindPaneByID(id);
        ASSERT_NE(button, nullptr) << id;
        w->HandleEvent(button, VADIZ::kMsgPushButtonClick, id, nullptr);
    }
    void Click(ULong id) {
        Then([id] { Press(id); });
    }
    // Rows count from 1, like the manager's positions. The old selection is cleared first so that
    // the next button acts on this row alone. The list view is looked up inside the step, because
    // it exists only while the dialog shows.
    void SelectRow(Long row) {
        Then([row] {
            VADIZ::cListView* list = cRangeSetup::Shown()->PanelHelper()->mListView;
            list->ClearSelection();
            list->SetItemSelection(row, 1, true, true);
        });
    }
    // Manager positions run from 1 to the count while the vector starts at 0, so Names().at(0) is
    // the range at position 1.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (Long i = 1; i <= ranges->ZOVRangeMgr_NumRanges(); ++i)
            out.push_back(RangeNarrow(ranges->ZOVRangeMgr_GetRange(i)->ZOVRange_Name()));
        return out;
    }
    Long MasterPosition() const { return ranges->ZOVRangeMgr_Get_Range_Position(nullptr); }
    void Show(cZOVRange* range = nullptr) { cRangeSetup::Show(ranges, range, doc); }
    // A pane that is not found counts as disabled, as does the case where no dialog is up.
    static bool Enabled(ULong id) {
        VADIZ::cPane* p = Front() ? Front()->FindPaneByID(id) : nullptr;
        return p && p->IsEnabled();
    }

    cVPlnDB* doc = nullptr;
    cZOVRangeMgr* ranges = nullptr;
    RangeViewsSpy views;
    IRangeViewsHost* before = nullptr;
    ScriptedPrompts prompts;
};

// "Range" gives "Range 2" because "Range 1" is taken and "range 2" differs in case. "Plan" and
// "Plan copy 1" both give "Plan copy 3", since copies 1 and 2 exist and the marker already in the
// second name is not repeated.
TEST(SetupListNames, NewAndDuplicateNamesTakeTheFirstFreeNumber) {
    const std::vector<std::wstring> names = {L"Range 1", L"Plan copy 1", L"Plan copy 2", L"range 2"};
    auto taken = [&](const std::wstring& n) {
        return std::find(names.begin(), names.end(), n) != names.end();
    };
    struct Case {
        const char* why;
        std::wstring got, expected;
    } cases[] = {
        {"the first free number after the base", SetupList_NewName(L"Range", taken), L"Range 2"},
        {"a duplicate counts on after the marker", SetupList_DuplicateName(L"Plan", L"copy", taken),
         L"Plan copy 3"},
        {"a duplicate of a duplicate gets no second marker",
         SetupList_DuplicateName(L"Plan copy 1", L"copy", taken), L"Plan copy 3"},
        {"names compare exactly", SetupList_NewName(L"range", taken), L"range 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RangeNarrow(c.got), RangeNarrow(c.expected));
    }
}

// The editor enables the controls by the range's kind; a built-in range keeps its name, kind
// and views, but may still take custom dates.
TEST_F(RangeSetupTest, TheEditorEnablesItsControlsByKindAndBuiltInFlag) {
    using E = cRangeEdit;
    // The flags in enabled stand in the same order as the ids in the loop below; a new control has
    // to be added at the same place in both.
    struct Case {
        Int kind;
        bool builtIn;
        // name, around today, named, custom, days before, named pop-up, start clock, apply radios
        std::vector<bool> enabled;
    } cases[] = {
        {cZOVRange::kRelativeToToday, false, {1, 1, 1, 1, 1, 0, 0, 1}},
        {cZOVRange::kNamedRange, false, {1, 1, 1, 1, 0, 1, 0, 1}},
        {cZOVRange::kCustom, false, {1, 1, 1, 1, 0, 0, 1, 1}},
        {cZOVRange::kRelativeToToday, true, {0, 0, 0, 1, 0, 0, 0, 0}},
        {cZOVRange::kNamedRange, true, {0, 0, 0, 1, 0, 1, 0, 0}},
        {cZOVRange::kCustom, true, {0, 0, 0, 1, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.builtIn ? " built-in" : ""));
        auto range = ZOV::RetainPointer<cZOVRange>::Adopt(new cZOVRange);
        range->ZOVRange_Set_Kind(c.kind);
        range->ZOVRange_Set_Master(c.builtIn);
        std::vector<bool> seen;
        // Capturing by reference works because Show runs the step before it returns, while this
        // iteration's locals still exist.
        Then([&] {
            for (ULong id : {E::kNameEdit, E::kTodayRadio, E::kNamedRadio, E::kCustomRadio, E::kMinusSpin,
                             E::kNamedPopUp, E::kStartClock, E::kAllViewsRadio})
                seen.push_back(Enabled(id));
            Press(VADIZ::cDialogWindow::kCancelButton);
        });
        const Long count = ranges->ZOVRangeMgr_NumRanges();
        // Given a range, Show opens the editor on it straight away. Cancelling that editor ends
        // Show without the list, so a single Cancel is enough here; a confirmed range leads on to
        // the list, which then needs a button of its own.
        Show(range.get());
        EXPECT_EQ(seen, c.enabled);
        EXPECT_EQ(ranges->ZOVRangeMgr_NumRanges(), count) << "a cancelled range is not added";
    }
}

// New opens a range of the current month for all views, named with the list's base text and
// the first free number; confirmed, it goes first and the document is modified even though the
// list is then cancelled.
TEST_F(RangeSetupTest, NewRangesAreNamedInTurnAndMarkTheDocumentModified) {
    std::vector<std::string> edited;
    // Both rounds happen in one run of the list. The second New finds "New Range 1" already taken
    // by the first and so proposes "New Range 2".
    for (int i = 0; i < 2; ++i) {
        Click(VADIZ::cCommonSetupHelper::kNew);
        Then([&] {
            cRangeEdit* e = cRangeEdit::Shown();
            ASSERT_NE(e, nullptr);
            std::wstring name;
            e->Window()->FindPaneByID(cRangeEdit::kNameEdit)->GetDescriptor(name);
            edited.push_back(RangeNarrow(name));
            Press(VADIZ::cDialogWindow::kOkButton);
        });
    }
    Click(VADIZ::cDialogWindow::kCancelButton);
    // Taken before Show, when the steps are only queued and nothing has been added yet.
    const Long count = ranges->ZOVRangeMgr_NumRanges();
    Show();
    EXPECT_EQ(edited, (std::vector<std::string>{"New Range 1", "New Range 2"}));
    ASSERT_EQ(ranges->ZOVRangeMgr_NumRanges(), count + 2);
    const cZOVRange* first = ranges->ZOVRangeMgr_GetRange(1);
    // Each confirmed range goes in at position 1 and pushes the earlier one down, so the last one
    // made is found first.
    EXPECT_EQ(RangeNarrow(first->ZOVRange_Name()), "New Range 2");
    EXPECT_EQ(first->ZOVRange_Kind(), cZOVRange::kNamedRange);
    EXPECT_EQ(first->ZOVRange_NamedRange(), 10);
    EXPECT_EQ(first->ZOVRange_Scope(), cZOVRange::kScopeWindow);
    EXPECT_TRUE(doc->DB_Mod()) << "closing the window must ask to save";
    EXPECT_TRUE(views.calls.empty()) << "only OK applies a range";
}

// Moving one clock past the other moves the other to the next or previous day; equal days stay.
TEST_F(RangeSetupTest, TheStartAndFinishDaysStayInOrder) {
    // start tells which clock is moved and day where to; startDay and finishDay are the outcome.
    // Each case begins at days 100 to 110. Start moved to 120 passes 110, so the finish becomes
    // 121; finish moved to 90 passes 100, so the start becomes 89; start moved to 110 meets the
    // finish and nothing is pushed.
    struct Case {
        const char* why;
        bool start;
        Long day;
        Long startDay, finishDay;
    } cases[] = {
        {"start after the finish", true, 120, 120, 121},
        {"finish before the start", false, 90, 89, 90},
        {"equal days", true, 110, 110, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto range = ZOV::RetainPointer<cZOVRange>::Adopt(new cZOVRange);
        range->ZOVRange_Set_Kind(cZOVRange::kCustom);
        range->ZOVRange_Set_CustomStartMom(100, 0);
        range->ZOVRange_Set_CustomFinishMom(110, 1440);
        Long start = 0, finish = 0, clockFinish = 0;
        Then([&] {
            cRangeEdit* e = cRangeEdit::Shown();
            ASSERT_NE(e, nullptr);
            auto* clock = dynamic_cast<VADIZ::cClock*>(
                e->Window()->FindPaneByID(c.start ? cRangeEdit::kStartClock : cRangeEdit::kFinishClock));
            ASSERT_NE(clock, nullptr);
            clock->SetControlValue(c.day);
            // The step sets the clock's value itself and then calls the click handler directly, in
            // place of a user's click on the clock.
            e->HandleClockClick(clock, c.start ? cRangeEdit::kStartClock : cRangeEdit::kFinishClock);
            // The days are copied out inside the step because the editor is gone once Show
            // returns.
            start = e->StartDay();
            finish = e->FinishDay();
            clockFinish = dynamic_cast<VADIZ::cClock*>(e->Window()->FindPaneByID(cRangeEdit::kFinishClock))
                              ->GetControlValue();
            Press(VADIZ::cDialogWindow::kCancelButton);
        });
        Show(range.get());
        EXPECT_EQ(start, c.startDay);
        EXPECT_EQ(finish, c.finishDay);
        EXPECT_EQ(clockFinish, c.finishDay) << "the clocks show the days again";
        // The editor works directly on a range handed to Show, so the new days are in it even
        // though Cancel was pressed. The list's Edit button differs: it edits a copy.
        rMoment s, f;
        range->ZOVRange_Get_StartMom(s);
        range->ZOVRange_Get_FinishMom(f);
        EXPECT_EQ(s.day, c.startDay);
        EXPECT_EQ(f.day, c.finishDay);
    }
}

// OK refuses an empty name and another range's name with the editor's texts and stays open;
// the range's own name is kept without complaint.
TEST_F(RangeSetupTest, TheEditorRefusesEmptyAndTakenNames) {
    const std::string taken = Names().at(0);
    auto range = ZOV::RetainPointer<cZOVRange>::Adopt(new cZOVRange);
    range->ZOVRange_Set_Name(cStr("Mine"));
    std::vector<bool> open;
    auto type = [](const std::string& text) {
        VADIZ::cPane* name = Front()->FindPaneByID(cRangeEdit::kNameEdit);
        name->SetDescriptor(std::wstring(text.begin(), text.end()));
        // The text is put in directly, so the modified message is sent by hand to let the editor
        // know of it, as typing would.
        Front()->HandleEvent(name, VADIZ::kMsgEditTextModified, cRangeEdit::kNameEdit, nullptr);
    };
    // A refused OK returns to this step with the editor still up, so all three attempts fit in one
    // step and Shown() can be read right after each press.
    Then([&] {
        type("");
        Press(VADIZ::cDialogWindow::kOkButton);
        open.push_back(cRangeEdit::Shown() != nullptr);
        type(taken);
        Press(VADIZ::cDialogWindow::kOkButton);
        open.push_back(cRangeEdit::Shown() != nullptr);
        type("Mine");
        Press(VADIZ::cDialogWindow::kOkButton);
    });
    Click(VADIZ::cDialogWindow::kCancelButton);
    Show(range.get());
    EXPECT_EQ(open, (std::vector<bool>{true, true}));
    // Two prompts for three presses of OK: the last one, with the range's own name, is accepted
    // silently.
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_NE(prompts.shown[0].find("give the date range a name"), std::string::npos) << prompts.shown[0];
    EXPECT_NE(prompts.shown[1].find("already has this name"), std::string::npos) << prompts.shown[1];
    EXPECT_EQ(Names().at(0), "Mine") << "confirmed, the given range goes first";
}

// A built-in range is not deleted (the editor's text 2000); its duplicate is an ordinary range
// that can be.
TEST_F(RangeSetupTest, ABuiltInRangeCannotBeDeletedButItsDuplicateCan) {
    const Long master = MasterPosition();
    ASSERT_GE(master, 1);
    const std::vector<std::string> names = Names();
    SelectRow(master);
    Click(VADIZ::cCommonSetupHelper::kDelete);
    Click(VADIZ::cDialogWindow::kCancelButton);
    Show();
    EXPECT_EQ(Names(), names);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_NE(prompts.shown[0].find("built in and cannot be deleted"), std::string::npos) << prompts.shown[0];
    EXPECT_FALSE(doc->DB_Mod());

    // The prompts pile up over the whole test, so the first run's refusal is dropped before the
    // second run is counted.
    prompts.shown.clear();
    SelectRow(master);
    Click(VADIZ::cCommonSetupHelper::kDuplicate);
    // Duplicate opens the editor on the new range, so this OK confirms the editor, not the list.
    // The duplicate then stands at row 1, which is the row selected next.
    Click(VADIZ::cDialogWindow::kOkButton);
    SelectRow(1);
    Click(VADIZ::cCommonSetupHelper::kDelete);
    Click(VADIZ::cDialogWindow::kCancelButton);
    Show();
    EXPECT_EQ(Names(), names) << "the duplicate was made and deleted again";
    ASSERT_EQ(prompts.shown.size(), 1u) << "the ordinary question before deleting";
    EXPECT_TRUE(doc->DB_Mod());
}

// Edit works on a copy: Cancel leaves the stored range, OK copies the edits back into it in its
// place; the list's OK applies the selected range to the views, its Cancel applies nothing.
TEST_F(RangeSetupTest, EditKeepsTheRangeInPlaceAndOkAppliesTheSelectedRange) {
    const Long row = ranges->ZOVRangeMgr_NumRanges();
    cZOVRange* stored = ranges->ZOVRangeMgr_GetRange(row);
    const Long id = ranges->ZOVRangeMgr_ID_From_Position(row);
    // The last range may be a built-in one, whose kind cannot be changed in the editor; clearing
    // the flag lets the step below switch it to custom dates.
    stored->ZOVRange_Set_Master(false);
    const std::string name = RangeNarrow(stored->ZOVRange_Name());
    auto edit = [&](ULong button) {
        SelectRow(row);
        Click(VADIZ::cCommonSetupHelper::kEdit);
        // button is copied into the step because the step runs during Show, long after this call
        // of edit has returned.
        Then([button] {
            VADIZ::cDialogWindow* w = Front();
            auto* group = dynamic_cast<VADIZ::cControlGroup*>(w->FindPaneByID(cRangeEdit::kDatesGroup));
            ASSERT_NE(group, nullptr);
            group->SetControlValue(cRangeEdit::kCustomRadio);
            cRangeEdit::Shown()->HandleControlGroupClick(group, cRangeEdit::kDatesGroup);
            cRangeEdit::Shown()->SetStartDay(200);
            cRangeEdit::Shown()->SetFinishDay(230);
            Press(button);
        });
    };
    const Int kind = stored->ZOVRange_Kind();
    edit(VADIZ::cDialogWindow::kCancelButton);
    // An editor opened from the list returns to the list, so the list needs its own Cancel.
    Click(VADIZ::cDialogWindow::kCancelButton);
    Show();
    EXPECT_EQ(stored->ZOVRange_Kind(), kind);
    EXPECT_TRUE(views.calls.empty());

    edit(VADIZ::cDialogWindow::kOkButton);
    SelectRow(row);
    Click(VADIZ::cDialogWindow::kOkButton);
    Show();
    // The same object under the same ID shows that OK wrote the edits into the stored range and
    // did not put the copy in its place.
    EXPECT_EQ(ranges->ZOVRangeMgr_GetRange(row), stored);
    EXPECT_EQ(ranges->ZOVRangeMgr_ID_From_Position(row), id);
    EXPECT_EQ(RangeNarrow(stored->ZOVRange_Name()), name);
    EXPECT_EQ(stored->ZOVRange_Kind(), cZOVRange::kCustom);
    EXPECT_EQ(stored->ZOVRange_CustomStart().day, 200);
    EXPECT_EQ(stored->ZOVRange_CustomFinish().day, 230);
    EXPECT_EQ(views.calls,
              (std::vector<std::string>{"calendar " + name, "schedule 200-230", "resource 200"}));
    EXPECT_TRUE(doc->DB_Mod());
}

}  // namespace
