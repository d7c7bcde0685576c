/*
 * Drives a dialog window over a fake platform window and checks its standard button row, its texts
 * and the layout elements that describe them. A click on a standard button first clears the focus,
 * then asks the controller whether it agrees, and then ends a modal dialog or closes a modeless
 * one. The fixture parses a dialog in SetUp, Create attaches a controller and makes the window,
 * and Click sends a button its click message. Tests read the outcome from the controller's record
 * and from the calls the fake window has counted. The layout tests at the end need no window and
 * work on parsed attributes alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "core/xml/CXMLDocument.h"
#include "core/xml/CXMLObject.h"
#include "support/FakeViewObjectFactory.h"
#include "ui/check/cFormatChecker.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cPushButton.h"
#include "ui/pane/cPaneHelper.h"
#include "ui/window/cDialogWindow.h"

using namespace VADIZ;
using uitest::Layout;
using uitest::ParseAs;

namespace {

// A controller that answers the button messages as told and records them as "msg:id".
class ButtonHelper : public cPaneHelper {
public:
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override {
        // Recorded before the base class handles it, so a message the controller goes on to refuse
        // is in the list too. In the tests 177 is answered by apply, 179 by ok and 178 by cancel,
        // while 175 is the help request and 136 the plain button click.
        if (msg == kMsgPushButtonClick || (msg >= kMsgHelpButtonClick && msg <= kMsgWindowCloseRequest))
            calls.push_back(std::to_string(int(msg)) + ":" + std::to_string(id));
        return cPaneHelper::HandleEvent(source, msg, id, data);
    }
    bool HandleApplyButtonClick() override { return apply; }
    bool HandleOkButtonClick() override { return ok; }
    bool HandleCancelButtonClick() override { return cancel; }
    bool HandleTooltip(cPane*, ULong id, std::wstring* text) override {
        // Returning false leaves the text from the dialog's strings in place. The initial 0
        // matches none of the ids the tests ask for.
        if (id != replaceTooltip) return false;
        *text = L"replaced";
        return true;
    }

    std::vector<std::string> calls;
    bool apply = true, ok = true, cancel = true;
    ULong replaceTooltip = 0;
};

const char* const kDialog400x300 =
    R"(<dialog><paneinfo id="1"><framesize width="400" height="300"/></paneinfo>
    <view><paneinfo id="1005"><framesize width="100" height="20"/><framelocation x="12" y="12"/></paneinfo>
    </view></dialog>)";

// A dialog of 400 by 300 at window location (200, 0), over a screen area of 1440 by 900 at
// (0, 22), with the shipped button row once created.
struct Dialog : testing::Test {
    // Some tests call this again to start over with a new dialog. The previous one is deleted by
    // the assignment, and imp is out of date until Create has run once more.
    void SetUp() override {
        factory.parentLocation = {0, 22};
        factory.parentSize = {1440, 900};
        dialog = ParseAs<cDialogWindow>(Layout(kDialog400x300));
        ASSERT_NE(dialog, nullptr);
        dialog->SetWindowInfo(cWindowInfo(nullptr, {200, 0}));
    }
    void Create(ButtonHelper* helper = nullptr) {
        // The controller goes on before Create so that it is already there when the window and the
        // button row are made. Without one the dialog has to cope alone, which several tests rely
        // on.
        if (helper) dialog->AttachPaneHelper(helper);
        dialog->Create();
        imp = factory.lastWindowImp;
        ASSERT_NE(imp, nullptr);
    }
    // Looks the button up in the whole dialog, so it suits layouts in which the id occurs once. An
    // id that is not found fails the test and gives false, without touching a null pane.
    bool Click(ULong id) {
        cPane* button = dialog->FindPaneByID(id);
        EXPECT_NE(button, nullptr) << id;
        return button && button->HandleEvent(button, kMsgClick, id, nullptr);
    }

    // Declared before the dialog and so destroyed after it, since the dialog still uses its fake
    // window while it is being deleted.
    FakeViewObjectFactory factory;
    std::unique_ptr<cDialogWindow> dialog;
    FakeWindowImp* imp = nullptr;
};

}  // namespace

TEST_F(Dialog, CreateCentresAndAddsTheShippedButtonRow) {
    Create();
    EXPECT_EQ(imp->GetWindowKind(), cWindowImp::kDialogKind);
    // Centred vertically only, by the height before the row was added.
    EXPECT_EQ(imp->windowLocation, cPoint(200, 322));
    // The row adds its own height of 44 to the 300 of the layout.
    EXPECT_EQ(dialog->GetFrameSize(), cSize(400, 344));
    // All five buttons exist after Create. The ones not shown are switched off, not left out, so
    // they can still be found by id.
    struct Case {
        ULong id;
        const wchar_t* title;
        bool hidden;
    } cases[] = {{4, L"Help", false},
                 {5, L"Balloon Help", true},
                 {6, L"Apply", true},
                 {7, L"Cancel", false},
                 {8, L"OK", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* button = dynamic_cast<cPushButton*>(dialog->FindPaneByID(c.id));
        ASSERT_NE(button, nullptr);
        std::wstring title;
        button->GetDescriptor(title);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(button->GetVisibleState() == cPane::kOff, c.hidden);
    }
    // The row keeps to the bottom, its OK button to the right edge.
    EXPECT_EQ(dialog->FindPaneByID(10001)->GetFrameLocation(), cPoint(0, 300));
    EXPECT_EQ(dialog->FindPaneByID(10001)->GetFrameSize(), cSize(400, 44));
    // The button lies 12 below the top of the row, which begins at 300.
    EXPECT_EQ(dialog->FindPaneByID(8)->GetFrameLocation(), cPoint(316, 312));
    EXPECT_TRUE(static_cast<cPushButton*>(dialog->FindPaneByID(8))->mDefault);
    EXPECT_TRUE(static_cast<cPushButton*>(dialog->FindPaneByID(7))->mCancel);

    const size_t made = factory.requests.size();
    dialog->Create();
    EXPECT_EQ(factory.requests.size(), made) << "a second Create does nothing";
}

TEST_F(Dialog, TitlesAndShowFlagsOfTheLayoutApply) {
    // Replaces the dialog from SetUp, so the window information has to be set anew.
    dialog = ParseAs<cDialogWindow>(
        Layout(R"(<dialog><paneinfo id="1"><framesize width="300" height="100"/></paneinfo>
        <buttons ok="true" cancel="0" apply="1" help="no" oktext="Go" applytext="Use"/></dialog>)"));
    ASSERT_NE(dialog, nullptr);
    dialog->SetWindowInfo(cWindowInfo(nullptr, {10, 10}));
    Create();
    std::wstring title;
    dialog->FindPaneByID(8)->GetDescriptor(title);
    EXPECT_EQ(title, L"Go");
    dialog->FindPaneByID(6)->GetDescriptor(title);
    EXPECT_EQ(title, L"Use");
    EXPECT_NE(dialog->FindPaneByID(6)->GetVisibleState(), cPane::kOff);
    EXPECT_EQ(dialog->FindPaneByID(7)->GetVisibleState(), cPane::kOff);
    EXPECT_NE(dialog->FindPaneByID(4)->GetVisibleState(), cPane::kOff) << "\"no\" leaves the default";
    EXPECT_EQ(imp->Count("Move"), 0u) << "a location off (0, 0) is not centred";
}

TEST_F(Dialog, WithoutAnImplementationCreateThrows) {
    // The factory hands out no window, and Create has to stop with an exception before anything
    // uses the null pointer.
    factory.failWindowImp = true;
    try {
        dialog->Create();
        FAIL() << "no exception";
    } catch (const cZOVException& e) {
        EXPECT_EQ(e.Message(), "mWindowImp is NULL");
    }
}

TEST_F(Dialog, WithoutTheButtonViewThereAreNoStandardButtons) {
    dialog = ParseAs<cDialogWindow>(
        Layout(R"(<dialog><paneinfo id="1"><framesize width="300" height="100"/></paneinfo>
        <buttonview macid="4242"/></dialog>)"));
    Create();
    // The layout asks for button view 4242, for which no row is found. Create still succeeds, but
    // the dialog keeps its height of 100 and has no pane 8.
    EXPECT_EQ(dialog->FindPaneByID(8), nullptr);
    EXPECT_EQ(dialog->GetFrameSize(), cSize(300, 100));
}

TEST_F(Dialog, StandardButtons) {
    // The calls show the order of the questions. OK asks for Apply first (177), then for OK (179),
    // and the click itself (136) follows once both agree, so a refusal cuts the list short. Cancel
    // asks 178 alone. Column ended counts EndDialog for modal dialogs, column closed counts Close
    // for modeless ones.
    struct Case {
        const char* name;
        ULong button;
        bool modal, controller, apply, ok, cancel, refuseFocus;
        size_t ended, closed;
        std::vector<std::string> calls;
    } cases[] = {
        {"OK", 8, true, true, true, true, true, false, 1, 0, {"177:8", "179:8", "136:8"}},
        {"OK, Apply refuses", 8, true, true, false, true, true, false, 0, 0, {"177:8"}},
        {"OK, OK refuses", 8, true, true, true, false, true, false, 0, 0, {"177:8", "179:8"}},
        {"OK, a field refuses the focus", 8, true, true, true, true, true, true, 0, 0, {}},
        {"OK without a controller", 8, true, false, true, true, true, false, 1, 0, {}},
        {"OK on a modeless dialog",
         8,
         false,
         true,
         true,
         true,
         true,
         false,
         0,
         1,
         {"177:8", "179:8", "136:8"}},
        {"Cancel", 7, true, true, true, true, true, false, 1, 0, {"178:7", "136:7"}},
        {"Cancel refused", 7, true, true, true, true, false, false, 0, 0, {"178:7"}},
        {"Cancel past a field that refuses", 7, true, true, true, true, true, true, 1, 0, {"178:7", "136:7"}},
        {"Apply", 6, true, true, true, true, true, false, 0, 0, {"177:6", "136:6"}},
        {"Apply refused", 6, true, true, false, true, true, false, 0, 0, {"177:6"}},
        {"Help", 4, true, true, true, true, true, false, 0, 0, {"175:4", "136:4"}},
        {"Help, a field refuses the focus", 4, true, true, true, true, true, true, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an unused dialog and window, because the counters of the fake window
        // would otherwise add up over the cases.
        SetUp();
        dialog->SetModal(c.modal);
        auto* helper = c.controller ? new ButtonHelper : nullptr;
        if (helper) {
            helper->apply = c.apply;
            helper->ok = c.ok;
            helper->cancel = c.cancel;
        }
        Create(helper);
        // Plays a field that will not give up the focus: as soon as the dialog clears it, further
        // focus changes are forbidden. OK and Help stop there before the controller is asked,
        // while Cancel goes on, so that bad input cannot trap the user.
        if (c.refuseFocus) imp->onClearFocus = [this] { dialog->SetAllowFocusChange(false); };
        // This switch is static and shared by all dialogs, so a button must leave it on whether or
        // not its action went through.
        cFormatChecker::mEnabled = true;
        Click(c.button);
        EXPECT_EQ(imp->Count("EndDialog"), c.ended);
        EXPECT_EQ(imp->Count("Close"), c.closed);
        if (helper) {
            EXPECT_EQ(helper->calls, c.calls);
        }
        // The button is remembered even when the action was refused.
        EXPECT_EQ(dialog->mLastButtonID, c.button);
        EXPECT_TRUE(cFormatChecker::mEnabled);
    }
}

// Apply on a dialog without a controller is not handled: nothing is stored, the mark stays.
TEST_F(Dialog, ApplyClearsTheDirtyMarkOnlyWhenAController) {
    Create();
    dialog->SetDirty(true);
    Click(6);
    EXPECT_TRUE(dialog->IsDirty());

    SetUp();
    // The second half repeats the click with a controller that agrees, and this time the mark is
    // cleared.
    auto* helper = new ButtonHelper;
    Create(helper);
    helper->SetDirty();
    EXPECT_TRUE(helper->IsDirty());
    // Apply follows the dirty mark: it is enabled while there is something to store and disabled
    // again afterwards. This holds although the button is hidden by default.
    EXPECT_NE(dialog->FindPaneByID(6)->GetEnabledState(), cPane::kOff);
    Click(6);
    EXPECT_FALSE(helper->IsDirty());
    EXPECT_EQ(dialog->FindPaneByID(6)->GetEnabledState(), cPane::kOff);
    helper->SetDirty();
    // Clearing the mark directly disables Apply just as a click on it does.
    helper->ClearDirty();
    EXPECT_FALSE(dialog->IsDirty());
    EXPECT_EQ(dialog->FindPaneByID(6)->GetEnabledState(), cPane::kOff);
}

TEST_F(Dialog, TheCloseBoxActsAsCancelAndKeepsTheLastButton) {
    auto* helper = new ButtonHelper;
    Create(helper);
    helper->cancel = false;
    Click(7);
    EXPECT_EQ(dialog->mLastButtonID, 7u);
    // Help leaves the dialog open and makes 4 the last button, a value the close requests below
    // must not overwrite.
    Click(4);
    EXPECT_EQ(dialog->mLastButtonID, 4u);
    helper->calls.clear();
    // Refused, the close request is handled all the same: nothing may hide the window.
    EXPECT_TRUE(dialog->HandleEvent(dialog.get(), kMsgWindowCloseRequest, 0, nullptr));
    EXPECT_EQ(imp->Count("EndDialog"), 0u);
    helper->cancel = true;
    EXPECT_TRUE(dialog->HandleEvent(dialog.get(), kMsgWindowCloseRequest, 0, nullptr));
    EXPECT_EQ(imp->Count("EndDialog"), 1u);
    // The id is 0 because no button was pressed. Both requests ask the controller through 178, but
    // 180 follows only after the second one, which was accepted.
    EXPECT_EQ(helper->calls, (std::vector<std::string>{"178:0", "178:0", "180:0"}));
    EXPECT_EQ(dialog->mLastButtonID, 4u);
}

TEST_F(Dialog, TooltipsAndBalloonsComeFromTheDialogStrings) {
    auto* strings = new cDialogStrings;
    strings->SetText(cDialogStrings::kTooltips, 1005, L"The name of the item.");
    strings->SetText(cDialogStrings::kBalloons, 1005, L"Balloon of the name.");
    dialog->SetDialogStrings(strings);
    auto* helper = new ButtonHelper;
    Create(helper);
    cPane* field = dialog->FindPaneByID(1005);
    std::wstring text;
    // The field sends the request itself, and it travels up to the dialog, which looks for the
    // text under the id 1005.
    field->SendPaneMessage(field, kMsgTooltip, 1005, &text);
    EXPECT_EQ(text, L"The name of the item.");
    field->SendPaneMessage(field, kMsgBalloon, 1005, &text);
    EXPECT_EQ(text, L"Balloon of the name.");
    helper->replaceTooltip = 1005;
    field->SendPaneMessage(field, kMsgTooltip, 1005, &text);
    EXPECT_EQ(text, L"replaced") << "the controller has the last word";
    // Controller and field both lead to the very object that was set, not to a copy.
    EXPECT_EQ(helper->GetDialogStrings(), strings);
    EXPECT_EQ(field->GetContainingStrings(), strings);
}

// The button row brings its tooltips also to a dialog whose strings have no tooltips table.
TEST_F(Dialog, TheButtonRowsTooltipsReachADialogWithoutTooltips) {
    auto* strings = new cDialogStrings;
    // Only a plain string is set, so there is no tooltips table when the row is added. The
    // tooltips of the row must get in all the same.
    strings->SetString(3, L"Three");
    dialog->SetDialogStrings(strings);
    Create(new ButtonHelper);
    struct Case {
        ULong id;
        const wchar_t* tooltip;
    } cases[] = {{8, L"Stores the changes and closes the dialog."},
                 {7, L"Closes the dialog without storing the changes."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        cPane* button = dialog->FindPaneByID(c.id);
        ASSERT_NE(button, nullptr);
        std::wstring text;
        button->SendPaneMessage(button, kMsgTooltip, c.id, &text);
        EXPECT_EQ(text, c.tooltip);
    }
    EXPECT_EQ(strings->GetString(3), L"Three") << "the dialog's own texts stay";
}

// A page whose control group of stay-down push buttons holds a pane 8: the button row's OK is
// the one titled, enabled and acted on; the page's button is the group's, never OK.
TEST_F(Dialog, APagesPaneEightIsNeverTakenForOK) {
    dialog = ParseAs<cDialogWindow>(Layout(
        R"(<dialog><paneinfo id="1"><framesize width="400" height="300"/></paneinfo>
        <buttons oktext="Go"/>
        <view><paneinfo id="30"><framesize width="300" height="100"/><framelocation x="12" y="12"/></paneinfo>
          <controlgroup><paneinfo id="20"/><grouptype value="pushbutton"/>
            <pushbutton><paneinfo id="8" descriptor="Eight"/><staydown value="true"/></pushbutton>
            <pushbutton><paneinfo id="21" descriptor="Other"/><staydown value="true"/></pushbutton>
          </controlgroup></view></dialog>)"));
    ASSERT_NE(dialog, nullptr);
    dialog->SetWindowInfo(cWindowInfo(nullptr, {10, 10}));
    auto* helper = new ButtonHelper;
    Create(helper);
    // Pane 8 exists twice in this dialog, so each one is looked up from its own branch: OK from
    // row 10001, the other from view 30.
    cPane* row = dialog->FindPaneByID(10001);
    ASSERT_NE(row, nullptr);
    cPane* ok = row->FindPaneByID(8);
    auto* page8 = dynamic_cast<cPushButton*>(dialog->FindPaneByID(30)->FindPaneByID(8));
    auto* group = dynamic_cast<cControlGroup*>(dialog->FindPaneByID(20));
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(page8, nullptr);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(ok, page8);
    std::wstring title;
    ok->GetDescriptor(title);
    EXPECT_EQ(title, L"Go");
    page8->GetDescriptor(title);
    EXPECT_EQ(title, L"Eight");
    // Must reach the button in the row although the page holds the same id. It is turned on again
    // below because the test ends with a click on it.
    dialog->EnableButton(8, false);
    EXPECT_EQ(ok->GetEnabledState(), cPane::kOff);
    EXPECT_NE(page8->GetEnabledState(), cPane::kOff);
    dialog->EnableButton(8, true);

    // The page's button: the controller hears its click, the group turns it on, the dialog stays.
    page8->HandleEvent(page8, kMsgClick, 8, nullptr);
    EXPECT_EQ(imp->Count("EndDialog"), 0u);
    EXPECT_EQ(helper->calls, (std::vector<std::string>{"136:8"}));
    // The group's value is the id of the button that is on, whereas the button's own value of 2
    // means that it is pressed down.
    EXPECT_EQ(group->GetControlValue(), 8);
    EXPECT_EQ(page8->GetControlValue(), 2);
    // Still the initial 0, as a button outside the row does not count as a standard button.
    EXPECT_EQ(dialog->mLastButtonID, 0u);

    // The row's OK still ends the dialog.
    helper->calls.clear();
    EXPECT_TRUE(ok->HandleEvent(ok, kMsgClick, 8, nullptr));
    EXPECT_EQ(imp->Count("EndDialog"), 1u);
    EXPECT_EQ(helper->calls, (std::vector<std::string>{"177:8", "179:8", "136:8"}));
    EXPECT_EQ(dialog->mLastButtonID, 8u);
}

TEST_F(Dialog, ShowRestoresThePositionAndRunsTheModalLoop) {
    // The table is static and outlives the dialog, so it is emptied before and after to keep other
    // tests from seeing this position.
    cWindow::s_windowPositionTable.clear();
    dialog->SetPositionKey(1234);
    cWindow::s_windowPositionTable[1234] = {50, 60};
    auto* helper = new ButtonHelper;
    Create(helper);
    // Create has already moved the window to centre it. Dropping those calls leaves only what Show
    // does.
    imp->calls.clear();
    // The fake runs this in place of the modal loop. Without a click that ends the dialog there
    // would be nothing after ShowModal in the list.
    imp->onShowModal = [this] { Click(8); };
    // Starts switched off to show that the checker is on again once the dialog has run.
    cFormatChecker::mEnabled = false;
    EXPECT_FALSE(dialog->Show());
    // The saved position is applied before the window is shown, and the focus is cleared before
    // the dialog ends, so that a field can still object.
    EXPECT_EQ(imp->calls,
              (std::vector<std::string>{"Move 50,60", "Enable", "ShowModal 1", "ClearFocus", "EndDialog"}));
    EXPECT_TRUE(cFormatChecker::mEnabled);
    EXPECT_EQ(dialog->GetVisibleState(), cPane::kOn);
    EXPECT_EQ(dialog->mLastButtonID, 8u);
    // Ending saved where the user left it.
    EXPECT_EQ(cWindow::s_windowPositionTable[1234], cPoint(50, 60));
    cWindow::s_windowPositionTable.clear();
}

TEST_F(Dialog, AHandledPreShowStopsTheShow) {
    auto* helper = new uitest::RecordingHelper(nullptr, "dialog");
    // A controller that handles the pre-show message takes the showing over. Show then returns
    // true, where a completed run returned false, and the dialog stays latent.
    helper->handle = {kMsgWindowPreShow};
    dialog->AttachPaneHelper(helper);
    dialog->Create();
    FakeWindowImp* imp = factory.lastWindowImp;
    EXPECT_TRUE(dialog->Show());
    EXPECT_EQ(imp->Count("ShowModal"), 0u);
    EXPECT_EQ(dialog->GetVisibleState(), cPane::kLatent);
}

TEST_F(Dialog, DeletingClearsTheFocusWhileThePanesExist) {
    Create();
    bool buttonThere = false, destroyed = false;
    // The fake window dies with the dialog, so its end is reported through a flag of the test and
    // not read from imp.
    imp->destroyed = &destroyed;
    // unique_ptr sets itself to null before it deletes the object, so the callback could not go
    // through dialog during the reset.
    cDialogWindow* raw = dialog.get();
    imp->onClearFocus = [&] { buttonThere = raw->FindPaneByID(8) != nullptr; };
    dialog.reset();
    EXPECT_TRUE(buttonThere);
    EXPECT_TRUE(destroyed);
}

TEST_F(Dialog, ButtonsOperations) {
    cBugCapture log;
    // The standard buttons have the ids 4 to 8. Any other id is reported to the log and changes
    // nothing.
    dialog->DisplayButton(9, true);
    EXPECT_TRUE(log.contains("cDialogWindow::DisplayButton: We're sending an unknown Pane ID."));
    EXPECT_FALSE(dialog->IsButtonShown(6));
    // Before Create there are no buttons yet. The flags are kept in the dialog and take effect
    // when the row is made.
    dialog->DisplayButton(6, true);
    dialog->DisplayButton(4, false);
    EXPECT_TRUE(dialog->IsButtonShown(6));
    Create();
    EXPECT_NE(dialog->FindPaneByID(6)->GetVisibleState(), cPane::kOff);
    EXPECT_EQ(dialog->FindPaneByID(4)->GetVisibleState(), cPane::kOff);
    dialog->SetButtonText(8, L"");
    std::wstring title;
    dialog->FindPaneByID(8)->GetDescriptor(title);
    EXPECT_EQ(title, L"OK") << "an empty text keeps the title";
    // Unknown ids are ignored by both calls, and the test passes if nothing happens.
    dialog->SetButtonText(99, L"Nothing");
    dialog->EnableButton(99, false);

    std::wstring out = L"unchanged";
    cStr s;
    EXPECT_FALSE(dialog->GetDialogString(out, 3)) << "no dialog strings";
    EXPECT_EQ(out, L"unchanged");
    auto* strings = new cDialogStrings;
    strings->SetString(3, L"Three");
    dialog->SetDialogStrings(strings);
    EXPECT_TRUE(dialog->GetDialogString(out, 3));
    EXPECT_EQ(out, L"Three");
    EXPECT_TRUE(dialog->GetDialogString(s, 3));
    s.Str_Cpy("kept");
    // The strings exist but have no entry 4, so the result is false and the caller's text
    // survives.
    EXPECT_FALSE(dialog->GetDialogString(s, 4));
    s.Str_Get(out);
    EXPECT_EQ(out, L"kept");
}

TEST(DialogLayout, ReadsTheButtonVocabulary) {
    FakeViewObjectFactory factory;
    cDialogStrings strings;
    strings.SetString(12, L"Store");
    strings.SetString(13, L"Close");
    // An id found in the strings beats the written text, so applytextid 12 gives Store and not
    // Use. If there are no strings, or no entry for the id, the written text stays. Flags accept
    // boolean words alone, so "no" does not hide OK.
    struct Case {
        const char* name;
        const char* buttons;
        bool withStrings;
        const wchar_t *ok, *cancel, *apply;
        bool showOk, showApply;
    } cases[] = {
        {"text id wins", R"(<buttons apply="true" applytext="Use" applytextid="12"/>)", true, L"", L"",
         L"Store", true, true},
        {"text id without strings", R"(<buttons oktext="Go" oktextid="12"/>)", false, L"Go", L"", L"", true,
         false},
        {"text id of a missing string", R"(<buttons canceltext="Stop" canceltextid="77"/>)", true, L"",
         L"Stop", L"", true, false},
        {"flags", R"(<buttons ok="0" apply="1"/>)", false, L"", L"", L"", false, true},
        {"other words leave the defaults", R"(<buttons ok="no" apply="yes"/>)", false, L"", L"", L"", true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = ParseAs<cDialogWindow>(Layout(std::string("<dialog>") + c.buttons + "</dialog>"), L"dialog",
                                        c.withStrings ? &strings : nullptr);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetOkText(), c.ok);
        EXPECT_EQ(d->GetCancelText(), c.cancel);
        EXPECT_EQ(d->GetApplyText(), c.apply);
        EXPECT_EQ(d->IsButtonShown(8), c.showOk);
        EXPECT_EQ(d->IsButtonShown(6), c.showApply);
    }
    auto d = ParseAs<cDialogWindow>(Layout(R"(<dialog><buttonview macid="10002" show="false"/></dialog>)"));
    EXPECT_EQ(d->GetButtonViewID(), 10002);
    EXPECT_FALSE(d->GetShowButtonView());
}

// Only what differs from the construction values is written; text ids are not.
TEST(DialogLayout, WritesOnlyWhatDiffersAndReadsItBack) {
    FakeViewObjectFactory factory;
    // Without anything set, neither element is written at all, not even an empty one.
    auto plain = ParseAs<cDialogWindow>(Layout("<dialog/>"));
    cResourceParser parser;
    XML::CXMLGenericObject root("root");
    plain->WriteAttributes(parser, root);
    EXPECT_EQ(root.FindEmbeddedChild(std::string("buttons"), false), nullptr);
    EXPECT_EQ(root.FindEmbeddedChild(std::string("buttonview"), false), nullptr);

    auto d = ParseAs<cDialogWindow>(Layout(
        R"(<dialog><buttons ok="false" help="false" apply="true" oktext="Go &#233;" canceltextid="3"/>
        <buttonview macid="10002" show="0"/><modal value="false"/></dialog>)"));
    XML::CXMLGenericObject written("dialog");
    d->WriteAttributes(parser, written);
    const XML::CXMLObject* buttons = written.FindEmbeddedChild(std::string("buttons"), false);
    ASSERT_NE(buttons, nullptr);
    std::string value;
    EXPECT_TRUE(buttons->GetAttribute("ok", value));
    EXPECT_EQ(value, "false");
    EXPECT_TRUE(buttons->GetAttribute("apply", value));
    EXPECT_EQ(value, "true");
    // Cancel still has its construction value, so it is left out, and the dialog read back shows
    // it by default.
    EXPECT_FALSE(buttons->GetAttribute("cancel", value));
    EXPECT_FALSE(buttons->GetAttribute("canceltextid", value));
    EXPECT_FALSE(buttons->GetAttribute("applytext", value));

    // Reads the written element tree directly, without a trip through text, into a dialog that has
    // only its construction values.
    cDialogWindow back;
    back.ReadAttributes(parser, written);
    EXPECT_FALSE(back.IsButtonShown(8));
    EXPECT_FALSE(back.IsButtonShown(4));
    EXPECT_TRUE(back.IsButtonShown(6));
    EXPECT_TRUE(back.IsButtonShown(7));
    // The character reference in the layout became a real character when it was parsed and must
    // come back unchanged.
    EXPECT_EQ(back.GetOkText(), L"Go \u00e9");
    EXPECT_EQ(back.GetButtonViewID(), 10002);
    EXPECT_FALSE(back.GetShowButtonView());
    EXPECT_FALSE(back.IsModal());
}

// The button row is the dialog's, not its layout's: it is not written with the dialog.
TEST_F(Dialog, TheButtonRowIsNotWrittenBack) {
    // The row has to exist first, or its absence from the written element would prove nothing.
    Create();
    cResourceParser parser;
    XML::CXMLGenericObject root("resource");
    dialog->Write(parser, root);
    const XML::CXMLObject* written = root.FindEmbeddedChild(std::string("dialog"), false);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->FindEmbeddedChild(std::string("pushbutton"), true), nullptr);
    // The view from the layout is still written, so leaving out the row does not drop the dialog's
    // own panes.
    EXPECT_NE(written->FindEmbeddedChild(std::string("view"), false), nullptr);
}
