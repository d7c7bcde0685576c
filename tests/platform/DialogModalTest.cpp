#include <gtest/gtest.h>

#include "platform/core/HelpTag.h"
#include "platform/core/View.h"
#include "support/DialogTestSupport.h"
#include "ui/window/cDialogWindow.h"

using namespace plat;
using namespace VADIZ;

namespace {

// A dialog of 300 by 120 with a button of its own (30, no texts) and the shipped button row
// below it.
const char* const kDialogModalDialog = R"(<dialog>
  <paneinfo id="1" descriptor="Fixture Dialog"><framesize width="300" height="120"/></paneinfo>
  <pushbutton><paneinfo id="30"><framesize width="60" height="20"/><framelocation x="12" y="12"/></paneinfo></pushbutton>
</dialog>)";

const char* const kModelessDialog = R"(<dialog>
  <paneinfo id="1" descriptor="Below"><framesize width="300" height="120"/></paneinfo>
  <modal value="false"/>
</dialog>)";

const char* const kPopup = R"(<popup>
  <paneinfo id="1"><framesize width="80" height="60"/></paneinfo>
</popup>)";

using DialogModalTest = PlatformDialogTest;

// The modal run returns only after EndDialog, which a scripted step calls; what the script
// holds after that step is left.
TEST_F(DialogModalTest, ShowModalReturnsOnlyAfterEndDialog) {
    auto* helper = new DialogRecorder;
    auto dialog = MakeDialog(kDialogModalDialog, helper);
    ASSERT_NE(dialog, nullptr);
    Window* w = PlatformOf(*dialog);
    bool ended = false;
    mBackend.Click(w, 250, 20);
    mBackend.Advance(2);
    mBackend.Then([&] {
        ended = true;
        dialog->EndDialog();
    });
    mBackend.Click(w, 250, 20);
    dialog->Show();
    EXPECT_TRUE(ended);
    EXPECT_EQ(mBackend.PendingSteps(), 2u);
    EXPECT_EQ(helper->Count(kMsgOkButtonClick) + helper->Count(kMsgCancelButtonClick), 0);
    EXPECT_EQ(ModalWindow(), nullptr);
    mBackend.ClearScript();
}

// The close box of a modal dialog whose controller refuses Cancel leaves it on screen and the
// modal run going; once the controller agrees, the close box ends the run.
TEST_F(DialogModalTest, ARefusedCloseBoxLeavesTheDialogOpen) {
    auto* helper = new DialogRecorder;
    helper->cancel = false;
    auto dialog = MakeDialog(kDialogModalDialog, helper);
    ASSERT_NE(dialog, nullptr);
    Window* w = PlatformOf(*dialog);
    bool visibleAfterRefusal = false;
    mBackend.CloseRequest(w);
    mBackend.Then([&] {
        visibleAfterRefusal = w->IsVisible() && ModalWindow() == w;
        helper->cancel = true;
    });
    mBackend.CloseRequest(w);
    dialog->Show();
    EXPECT_TRUE(visibleAfterRefusal);
    EXPECT_EQ(helper->Count(kMsgCancelButtonClick), 2);
    EXPECT_EQ(ModalWindow(), nullptr);
    mBackend.ClearScript();
}

// Return presses the default button (OK) only when it is enabled.
TEST_F(DialogModalTest, ReturnWithADisabledDefaultButtonDoesNothing) {
    auto* helper = new DialogRecorder;
    auto dialog = MakeDialog(kDialogModalDialog, helper);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(PlatformOf(*dialog)->DefaultButton(), ViewOf(*dialog, cDialogWindow::kOkButton));
    dialog->EnableButton(cDialogWindow::kOkButton, false);
    for (ULong key : {36u, 76u}) mBackend.Key(key, 0);
    int clicksWhileDisabled = -1;
    mBackend.Then([&] {
        clicksWhileDisabled = helper->Count(kMsgPushButtonClick) + helper->Count(kMsgOkButtonClick);
        dialog->EnableButton(cDialogWindow::kOkButton, true);
    });
    mBackend.Key(36, 0);
    dialog->Show();
    EXPECT_EQ(clicksWhileDisabled, 0);
    EXPECT_EQ(helper->Count(kMsgOkButtonClick), 1);
    EXPECT_EQ(dialog->mLastButtonID, ULong(cDialogWindow::kOkButton));
}

// A press on Cancel broadcasts no left-button-down, so fields do not check their contents
// before the cancel; a press elsewhere does.
TEST_F(DialogModalTest, PressOnCancelBroadcastsNoLeftButtonDown) {
    auto* helper = new DialogRecorder;
    auto dialog = MakeDialog(kDialogModalDialog, helper);
    ASSERT_NE(dialog, nullptr);
    mBackend.Click(PlatformOf(*dialog), 250, 20);
    int downsBefore = 0;
    mBackend.Then([&] { downsBefore = helper->Count(kMsgLeftButtonDown); });
    ClickPane(*dialog, cDialogWindow::kCancelButton);
    dialog->Show();
    EXPECT_GT(downsBefore, 0);
    EXPECT_EQ(helper->Count(kMsgLeftButtonDown), downsBefore);
    EXPECT_EQ(helper->Count(kMsgCancelButtonClick), 1);
    EXPECT_EQ(dialog->mLastButtonID, ULong(cDialogWindow::kCancelButton));
    mBackend.ClearScript();
}

// A click outside a pop-up ends it and reaches no window below.
TEST_F(DialogModalTest, ClickOutsidePopupClosesItAndIsNotDeliveredBelow) {
    auto* helper = new DialogRecorder;
    auto below = MakeDialog(kModelessDialog, helper);
    ASSERT_NE(below, nullptr);
    below->Show();
    auto popup = MakeWindow("popup", kPopup, cPoint(700, 600));
    ASSERT_NE(popup, nullptr);
    const HIRect b = PlatformOf(*below)->ContentBounds();
    ASSERT_FALSE(b.Contains({700, 600}));
    helper->messages.clear();
    mBackend.ClickGlobal(b.origin.x + 40, b.origin.y + 40);
    mBackend.Then([] { ADD_FAILURE() << "the pop-up's run went on after the click"; });
    popup->Show();
    EXPECT_EQ(helper->Count(kMsgLeftButtonDown), 0);
    EXPECT_EQ(helper->Count(kMsgLeftButtonUp), 0);
    EXPECT_EQ(mBackend.PendingSteps(), 2u);
    mBackend.ClearScript();
}

// Return in a pop-up, which has no default button, reaches its own rule: OK, and the run ends.
TEST_F(DialogModalTest, ReturnInAPopupWithoutADefaultButtonConfirmsIt) {
    for (ULong key : {36u, 76u}) {
        SCOPED_TRACE(key);
        auto popup = MakeWindow("popup", kPopup, cPoint(700, 600));
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(PlatformOf(*popup)->DefaultButton(), nullptr);
        auto* helper = new DialogRecorder;
        popup->AttachPaneHelper(helper);
        mBackend.Key(key, 0);
        popup->Show();
        EXPECT_EQ(helper->Count(kMsgOkButtonClick), 1);
        EXPECT_EQ(mBackend.PendingSteps(), 0u);
    }
}

// A starved modal run fails the test, naming the dialog.
TEST_F(DialogModalTest, StarvedRunNamesTheDialog) {
    auto dialog = MakeDialog(kDialogModalDialog, nullptr);
    ASSERT_NE(dialog, nullptr);
    mExpectStarved = true;
    dialog->Show();
    ASSERT_EQ(mStarved.size(), 1u);
    EXPECT_NE(mStarved[0].find("\"Fixture Dialog\""), std::string::npos) << mStarved[0];
}

// The program without a desktop cancels a starved modal run with a log line: the dialog sees its
// Cancel, and the loops around the run go on. A dialog that refuses the cancel still ends.
TEST_F(DialogModalTest, ProgramCancelsAStarvedModalRun) {
    for (bool accepts : {true, false}) {
        SCOPED_TRACE(accepts);
        HeadlessBackend program;
        program.SetCancelsUnansweredPanels(true);
        SetBackend(&program);
        auto* helper = new DialogRecorder;
        helper->cancel = accepts;
        auto dialog = MakeDialog(kDialogModalDialog, helper);
        ASSERT_NE(dialog, nullptr);
        bool after = false;
        program.Then([&] {
            testing::internal::CaptureStderr();
            dialog->Show();
            const std::string log = testing::internal::GetCapturedStderr();
            EXPECT_NE(
                log.find("the modal run of window \"Fixture Dialog\" has no input left; it is cancelled"),
                std::string::npos)
                << log;
            EXPECT_FALSE(EventLoopStarved());
            // Given only now, so that the modal run cannot take it.
            program.Then([&] {
                after = true;
                QuitApplicationEventLoop();
            });
        });
        RunApplicationEventLoop();
        EXPECT_TRUE(after);
        EXPECT_EQ(helper->Count(kMsgCancelButtonClick), 1);
        EXPECT_EQ(dialog->mLastButtonID, ULong(cDialogWindow::kCancelButton));
        EXPECT_EQ(ModalWindow(), nullptr);
        dialog.reset();
        SetBackend(&mBackend);
    }
}

// With the tooltip switch on, each control's tooltip and balloon text (from its controller, or
// the dialog strings behind it) become its help content; a control with neither gets none.
TEST_F(DialogModalTest, TooltipsBecomeHelpContent) {
    struct Case {
        bool on;
        size_t views;
    } cases[] = {{true, 5}, {false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on);
        cDialogWindow::mShowTooltips = c.on;
        auto* helper = new DialogRecorder;
        helper->tooltips[cDialogWindow::kOkButton] = L"Accept";
        helper->balloons[cDialogWindow::kOkButton] = L"Accept the changes";
        auto dialog = MakeDialog(kDialogModalDialog, helper);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(HeadlessBackend::ViewsWithHelp(PlatformOf(*dialog)).size(), c.views);
        EXPECT_EQ(HMGetControlHelpContent(ViewOf(*dialog, 30)), nullptr);
        const HMHelpContentRec* ok = HMGetControlHelpContent(ViewOf(*dialog, cDialogWindow::kOkButton));
        const HMHelpContentRec* cancel =
            HMGetControlHelpContent(ViewOf(*dialog, cDialogWindow::kCancelButton));
        if (!c.on) {
            EXPECT_EQ(ok, nullptr);
            continue;
        }
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->version, 3);
        EXPECT_EQ(ok->tagSide, 14);
        EXPECT_EQ(ok->minimum, u"Accept");
        EXPECT_EQ(ok->maximum, u"Accept the changes");
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->minimum, u"Closes the dialog without storing the changes.");
        EXPECT_EQ(cancel->maximum, u"");
    }
    cDialogWindow::mShowTooltips = true;
}

// The tag shows once the mouse has rested over the control for the delay on the clock, goes when
// the mouse leaves or a key is pressed, and shows the next control's text after a new wait.
TEST_F(DialogModalTest, HelpTagShowsAfterTheHoverDelay) {
    auto* helper = new DialogRecorder;
    helper->tooltips[cDialogWindow::kOkButton] = L"Accept";
    auto dialog = MakeDialog(kDialogModalDialog, helper);
    ASSERT_NE(dialog, nullptr);
    Window* w = PlatformOf(*dialog);
    View* ok = ViewOf(*dialog, cDialogWindow::kOkButton);
    View* cancel = ViewOf(*dialog, cDialogWindow::kCancelButton);
    ASSERT_TRUE(ok && cancel);
    auto centre = [](View* v) {
        const HIRect r = v->FrameInWindow();
        return HIPoint{r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
    };
    std::vector<std::string> seen;
    auto note = [&](const char* when) {
        mBackend.Then([&, when] {
            const auto& tag = mBackend.ShownHelpTag();
            std::string text = tag ? std::string(tag->text.begin(), tag->text.end()) : "-";
            seen.push_back(std::string(when) + ": " + text);
        });
    };
    const HIPoint o = centre(ok), c = centre(cancel);
    mBackend.MoveTo(w, o.x, o.y);
    mBackend.Advance(kHelpTagDelay / 2);
    note("half the delay");
    mBackend.MoveTo(w, o.x + 2, o.y);
    mBackend.Advance(kHelpTagDelay / 2 + 0.01);
    note("the delay");
    mBackend.Then([&] {
        ASSERT_TRUE(mBackend.ShownHelpTag());
        const HIRect hot = mBackend.ShownHelpTag()->hot;
        const HIRect frame = ok->FrameInWindow();
        EXPECT_EQ(hot.origin.x, w->ContentBounds().origin.x + frame.origin.x);
        EXPECT_EQ(hot.origin.y, w->ContentBounds().origin.y + frame.origin.y);
        EXPECT_EQ(HelpTagView(), ok);
    });
    mBackend.MoveTo(w, 250, 30);
    note("left");
    mBackend.MoveTo(w, c.x, c.y);
    mBackend.Advance(kHelpTagDelay + 0.01);
    note("over cancel");
    mBackend.Key(0, u'a');
    note("key");
    mBackend.Then([&] { dialog->EndDialog(); });
    dialog->Show();
    const std::vector<std::string> expected = {"half the delay: -", "the delay: Accept", "left: -",
                                               "over cancel: Closes the dialog without storing the changes.",
                                               "key: -"};
    EXPECT_EQ(seen, expected);
}

}  // namespace
