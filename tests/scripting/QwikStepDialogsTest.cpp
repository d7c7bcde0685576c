// The QwikSteps set-up, definition and paused dialogs on the headless backend, each driven by a
// script of clicks and checks that run while its modal loop runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptingTestSupport.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacWindowImp.h"
#include "scripting/dialogs/cDefineQwikStep.h"
#include "scripting/dialogs/cMacroPaused.h"
#include "scripting/dialogs/cQwikStepsSetup.h"
#include "scripting/macro/cVRLMacro.h"
#include "scripting/macro/cVRLMacroMgr.h"
#include "scripting/macro/rMacroCmd.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cSpinBox.h"
#include "ui/list/cCommonSetup.h"
#include "ui/list/cListView.h"
#include "ui/window/cDialogWindow.h"

namespace {

using scripttest::ScriptingTest;
using shelltest::Utf8;

std::string Text(VADIZ::cPane* pane) {
    if (!pane) return "(no pane)";
    std::wstring text;
    pane->GetDescriptor(text);
    cStr s;
    s.Str_Cpy(text);
    return Utf8(s);
}

class QwikStepDialogsTest : public ScriptingTest {
protected:
    void SetUp() override {
        ScriptingTest::SetUp();
        mDoc = NewDocument();
        ASSERT_NE(mDoc, nullptr);
        mManager = Manager(mDoc);
        ASSERT_NE(mManager, nullptr);
        mManager->MacroMgr_ClearMacros();
    }
    // The dialog shown now: the innermost of the three.
    static VADIZ::cDialogWindow* Front() {
        if (cDefineQwikStep::Shown()) return cDefineQwikStep::Shown()->Window();
        if (cMacroPaused::Shown()) return cMacroPaused::Shown()->Window();
        return cQwikStepsSetup::Shown() ? cQwikStepsSetup::Shown()->Window() : nullptr;
    }
    static VADIZ::cPane* Pane(ULong id) { return Front() ? Front()->FindPaneByID(id) : nullptr; }
    // The set-up panel's own buttons are found through its helper.
    static VADIZ::cPane* SetupButton(ULong id) {
        cQwikStepsSetup* setup = cQwikStepsSetup::Shown();
        VADIZ::cCommonSetupHelper* helper =
            setup && !cDefineQwikStep::Shown() ? setup->PanelHelper() : nullptr;
        if (!helper) return nullptr;
        switch (id) {
        case VADIZ::cCommonSetupHelper::kNew:
            return helper->mNewButton;
        case VADIZ::cCommonSetupHelper::kEdit:
            return helper->mEditButton;
        case VADIZ::cCommonSetupHelper::kDuplicate:
            return helper->mCopyButton;
        case VADIZ::cCommonSetupHelper::kDelete:
            return helper->mDeleteButton;
        default:
            return nullptr;
        }
    }
    // A press and a release in the middle of the front dialog's control, in the script's order.
    void Click(ULong id) {
        for (plat::RawInput::Kind kind : {plat::RawInput::kMouseDown, plat::RawInput::kMouseUp})
            mBackend.Then([id, kind] {
                auto* control = dynamic_cast<VADIZ::cStandardControl*>(SetupButton(id));
                if (!control) control = dynamic_cast<VADIZ::cStandardControl*>(Pane(id));
                ASSERT_NE(control, nullptr) << id;
                plat::View* v = VADIZ::ToPlatView(control->GetControlRef());
                ASSERT_NE(v, nullptr);
                const plat::HIRect r = v->FrameInWindow();
                plat::Window* w = v->OwnerWindow();
                const plat::HIRect c = w->ContentBounds();
                plat::RawInput in;
                in.kind = kind;
                in.window = w;
                in.global = {c.origin.x + r.origin.x + r.size.width / 2,
                             c.origin.y + r.origin.y + r.size.height / 2};
                plat::DeliverRawInput(in);
            });
    }
    void SelectSetupRow(Long row) {
        mBackend.Then([row] {
            VADIZ::cListView* list = SetupList();
            ASSERT_NE(list, nullptr);
            list->ClearSelection();
            list->SetItemSelection(row, 1, true, true);
        });
    }
    static VADIZ::cListView* SetupList() {
        cQwikStepsSetup* setup = cQwikStepsSetup::Shown();
        return setup && setup->PanelHelper() ? setup->PanelHelper()->mListView : nullptr;
    }
    static Long SetupRows() { return SetupList() ? SetupList()->GetRowCount() : -1; }
    cVRLMacro* AlertMacro(const char* name, const char* message) {
        cVRLMacro* macro = AddMacro(mManager, name, {kMacroCmd_Alert});
        static_cast<rAlertMCmd*>(macro->MacroObj_CommandPtr(1))->mMessage.Str_Cpy(message);
        return macro;
    }

    cVPlnDB* mDoc = nullptr;
    cVRLMacroMgr* mManager = nullptr;
};

// OK runs the selected QwikStep once the set-up has gone; Cancel runs nothing. New, Duplicate
// and Edit go through the definition dialog: a confirmed new or copied QwikStep goes first, an
// edit replaces the original in its place, an unconfirmed one changes nothing.
TEST_F(QwikStepDialogsTest, TheSetUpEditsTheTableAndRunsTheSelectedQwikStep) {
    AlertMacro("A", "a");
    AlertMacro("B", "b");
    Long rows = 0;
    mBackend.Then([&] { rows = SetupRows(); });
    SelectSetupRow(2);
    Click(VADIZ::cDialogWindow::kOkButton);
    cQwikStepsSetup::Show(mManager);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(mRun.mAlerts, std::vector<std::string>{"b"});

    mRun = {};
    SelectSetupRow(1);
    Click(VADIZ::cDialogWindow::kCancelButton);
    cQwikStepsSetup::Show(mManager);
    EXPECT_TRUE(mRun.mAlerts.empty());

    mRun.mDefineAnswer = 1;
    SelectSetupRow(1);
    Click(VADIZ::cCommonSetupHelper::kDuplicate);
    SelectSetupRow(1);
    Click(VADIZ::cCommonSetupHelper::kDuplicate);
    Click(VADIZ::cCommonSetupHelper::kNew);
    mBackend.Then([&] { rows = SetupRows(); });
    Click(VADIZ::cDialogWindow::kCancelButton);
    cQwikStepsSetup::Show(mManager);
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(Names(mManager), (std::vector<std::string>{"QwikStep 1", "A copy 2", "A copy 1", "A", "B"}));
    EXPECT_EQ(mRun.mDefines.size(), 3u);
    EXPECT_TRUE(mRun.mAlerts.empty());

    cMacroObj* b = mManager->MacroMgr_GetMacro(5);
    mRun = {};
    SelectSetupRow(5);
    Click(VADIZ::cCommonSetupHelper::kEdit);
    Click(VADIZ::cDialogWindow::kCancelButton);
    cQwikStepsSetup::Show(mManager);
    ASSERT_EQ(mRun.mDefines.size(), 1u);
    EXPECT_NE(mRun.mDefines[0].macro, b) << "the dialog edits a copy";
    EXPECT_EQ(mManager->MacroMgr_GetMacro(5), b);

    mRun = {};
    mRun.mDefineAnswer = 1;
    SelectSetupRow(5);
    Click(VADIZ::cCommonSetupHelper::kEdit);
    Click(VADIZ::cDialogWindow::kCancelButton);
    cQwikStepsSetup::Show(mManager);
    ASSERT_EQ(mRun.mDefines.size(), 1u);
    EXPECT_EQ(mManager->MacroMgr_GetMacro(5), mRun.mDefines[0].macro);
    EXPECT_EQ(Names(mManager).back(), "B");
}

// Opened from a command, the set-up shows the front document's QwikSteps.
TEST_F(QwikStepDialogsTest, TheSetUpOpensOnTheFrontDocument) {
    AlertMacro("A", "a");
    AlertMacro("B", "b");
    AlertMacro("C", "c");
    Long rows = 0;
    mBackend.Then([&] { rows = SetupRows(); });
    Click(VADIZ::cDialogWindow::kCancelButton);
    cQwikStepsSetup::Show();
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(cQwikStepsSetup::Shown(), nullptr);
}

// The set-up's rows are the table's macros: an empty line of a stored table has no row, and the
// rows' operations reach the right macro past it.
TEST_F(QwikStepDialogsTest, TheSetUpSkipsEmptyLines) {
    std::vector<std::vector<char>> records;
    for (const char* name : {"A", "B"}) {
        cVRLMacroMgr one(nullptr);
        AddMacro(&one, name, {45});
        const std::vector<char> bytes = scripttest::Write(&one);
        // Header, version, count and the presence word take 18 bytes.
        records.emplace_back(bytes.begin() + 18, bytes.end());
    }
    ImageBytes image(false);
    image.header(cMacroMgr::kObjectType).i32(1).i32(3).i32(1).raw(records[0]).i32(0).i32(1).raw(records[1]);
    auto table = ZOV::RetainPointer<cVRLMacroMgr>::Adopt(
        scripttest::ReadInto(new cVRLMacroMgr(nullptr), image.bytes(), MachineType_Native));
    ASSERT_NE(table.get(), nullptr);
    ASSERT_EQ(Names(table.get()), (std::vector<std::string>{"A", "", "B"}));

    table->MacroMgr_Set_DB(mDoc);
    cQwikStepsSetupListCallbacks rows(table.get(), nullptr);
    EXPECT_EQ(rows.GetLineCount(), 2);
    EXPECT_EQ(rows.PositionOfRow(2), 3);
    std::wstring text;
    ASSERT_TRUE(rows.GetRowText(2, text));
    EXPECT_EQ(text, L"B");
    rows.ShiftRow(2, 1);
    EXPECT_EQ(Names(table.get()), (std::vector<std::string>{"B", "A", ""}));
    ASSERT_TRUE(rows.HandleDeleteButton(2));
    EXPECT_EQ(Names(table.get()), (std::vector<std::string>{"B", ""}));
    EXPECT_FALSE(table->MacroMgr_AddNewMacro(nullptr, 1));
}

// The definition dialog: the palette's headings cannot be chosen, Add puts the chosen command
// after the selected step, the expand-to level stays at 1 or more, a Pause step shows its delay
// and keeps it untouched, and a name another QwikStep has is refused with a message until it is
// changed.
TEST_F(QwikStepDialogsTest, TheDefinitionDialogEditsTheMacroAndRefusesATakenName) {
    cVRLMacro* macro = AddMacro(mManager, "A", {kMacroCmd_Alert, kMacroCmd_Pause});
    auto* pause = static_cast<rPauseMCmd*>(macro->MacroObj_CommandPtr(2));
    pause->mMessage.Str_Cpy("Look");
    pause->mDelay = 150;
    AddMacro(mManager, "B", {});

    Long paletteRows = 0, expandRow = 0, afterHeading = 0;
    bool delayOn = false;
    Long level = 0;
    std::string delay;
    mBackend.Then([&] {
        cDefineQwikStep* d = cDefineQwikStep::Shown();
        ASSERT_NE(d, nullptr);
        auto* palette = dynamic_cast<VADIZ::cListView*>(Pane(cDefineQwikStep::kPalette));
        ASSERT_NE(palette, nullptr);
        paletteRows = palette->GetRowCount();
        for (Long row = 1; row <= paletteRows; ++row)
            if (cDefineQwikStep::PaletteEntry(row) == 57) expandRow = row;
        d->SelectPaletteRow(expandRow);
        d->SelectPaletteRow(1);
        afterHeading = d->SelectedPaletteRow();
        // Add puts the command after the selected step.
        d->SelectStep(2);
        d->AddSelectedCommand();
        // The expand-to level stays at 1 or more.
        auto* number = dynamic_cast<VADIZ::cSpinBox*>(Pane(cDefineQwikStep::kNumber));
        ASSERT_NE(number, nullptr);
        number->SetInteger(0);
        d->HandleSpinBoxModified(number, cDefineQwikStep::kNumber);
        level = static_cast<rTextMCmd*>(macro->MacroObj_CommandPtr(3))->mText.Str_Get_Long();
        d->SelectStep(2);
        auto* box = dynamic_cast<VADIZ::cCheckBox*>(Pane(cDefineQwikStep::kDelayOn));
        delayOn = box && box->GetControlValue() == VADIZ::cStandardControl::kValueOn;
        auto* spin = dynamic_cast<VADIZ::cSpinBox*>(Pane(cDefineQwikStep::kDelay));
        delay = spin ? std::to_string(spin->GetInteger()) : "(no spin box)";
        auto* name = dynamic_cast<VADIZ::cEditText*>(Pane(cDefineQwikStep::kName));
        ASSERT_NE(name, nullptr);
        name->SetDescriptor(std::wstring(L"B"));
        d->HandleEditTextModified(name, cDefineQwikStep::kName);
    });
    Click(VADIZ::cDialogWindow::kOkButton);
    bool stillShown = false;
    std::string renamed;
    mBackend.Then([&] {
        stillShown = cDefineQwikStep::Shown() != nullptr;
        auto* name = dynamic_cast<VADIZ::cEditText*>(Pane(cDefineQwikStep::kName));
        ASSERT_NE(name, nullptr);
        name->SetDescriptor(std::wstring(L"A2"));
        cDefineQwikStep::Shown()->HandleEditTextModified(name, cDefineQwikStep::kName);
        renamed = Utf8(cDefineQwikStep::Shown()->Macro()->mName);
    });
    Click(VADIZ::cDialogWindow::kOkButton);
    const size_t alertsBefore = mBackend.Alerts().size();
    EXPECT_EQ(cDefineQwikStep::Show(macro, 1, 0), 1);

    EXPECT_EQ(paletteRows, cDefineQwikStep::kPaletteRows);
    ASSERT_GT(expandRow, 0);
    EXPECT_EQ(afterHeading, expandRow);
    ASSERT_EQ(macro->MacroObj_NumCommands(), 3);
    EXPECT_EQ(macro->MacroObj_CommandPtr(3)->mOpCode, 57u);
    EXPECT_GE(level, 1);
    EXPECT_TRUE(delayOn);
    EXPECT_EQ(delay, "2");
    EXPECT_EQ(pause->mDelay, 150);
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(renamed, "A2");
    for (size_t i = 0; i < mBackend.Alerts().size(); ++i) SCOPED_TRACE(AlertText(i));
    ASSERT_EQ(mBackend.Alerts().size(), alertsBefore + 1) << AlertText(0) << " / " << AlertText(1);
    EXPECT_NE(AlertText(alertsBefore).find(Utf8(cStr(821, 7, cStr::kXMLStrings))), std::string::npos)
        << AlertText(alertsBefore);
    EXPECT_EQ(Utf8(macro->mName), "A2");
}

// The paused dialog names the steps around the pause, shows the Pause's message and its delay in
// whole seconds; Continue runs the rest once it has gone, Stop clears the pause. A run the user
// cancelled before its first step goes on from that step.
TEST_F(QwikStepDialogsTest, ThePausedDialogGoesOnOrStops) {
    cVRLMacro* macro = AddMacro(mManager, "P", {kMacroCmd_Alert, kMacroCmd_Pause, kMacroCmd_Alert});
    static_cast<rAlertMCmd*>(macro->MacroObj_CommandPtr(1))->mMessage.Str_Cpy("one");
    static_cast<rAlertMCmd*>(macro->MacroObj_CommandPtr(3))->mMessage.Str_Cpy("three");
    auto* pause = static_cast<rPauseMCmd*>(macro->MacroObj_CommandPtr(2));
    pause->mMessage.Str_Cpy("Look");
    pause->mDelay = 150;
    mRun.mOnPaused = [](cMacroMgr* manager) { cMacroPaused::Show(manager); };
    cStr alertName;
    macro->MacroObj_Get_CommandName(&alertName, 256, 1);

    std::vector<std::string> seen;
    auto look = [&] {
        mBackend.Then([&] {
            for (ULong id :
                 {cMacroPaused::kBefore, cMacroPaused::kAfter, cMacroPaused::kMessage, cMacroPaused::kDelay})
                seen.push_back(Text(Pane(id)));
        });
    };
    look();
    Click(cMacroPaused::kContinue);
    mManager->MacroMgr_ExecuteMacro(1, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{Utf8(alertName), Utf8(alertName), "Look", "2"}));
    EXPECT_EQ(mRun.mAlerts, (std::vector<std::string>{"one", "three"}));

    mRun.mAlerts.clear();
    Click(cMacroPaused::kStop);
    mManager->MacroMgr_ExecuteMacro(1, 1);
    EXPECT_EQ(mRun.mAlerts, std::vector<std::string>{"one"});
    EXPECT_EQ(mManager->mPausedMacro, 0);

    mRun.mAlerts.clear();
    seen.clear();
    mRun.mCancels = 1;
    look();
    Click(cMacroPaused::kContinue);
    mManager->MacroMgr_ExecuteMacro(1, 1);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], Utf8(cStr(508, 7, cStr::kXMLStrings)));
    EXPECT_EQ(seen[1], Utf8(alertName));
    EXPECT_EQ(mRun.mAlerts, std::vector<std::string>{"one"});
    EXPECT_EQ(mManager->mPausedStep, 2);
}

}  // namespace
