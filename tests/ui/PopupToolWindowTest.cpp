/*
 * Drives popup and tool windows against a fake window implementation that records the calls made
 * on it, with a recording controller that logs each message it is offered as "p:<msg>:<id>" or
 * "t:<msg>:<id>". A layout is parsed into a window, the controller is attached, and Create then
 * gives the window the implementation that the tests read from the factory. From there they send
 * keys, clicks and close requests and compare two records: what the controller was offered, and
 * what the window asked of its implementation. The factory has to exist before Create, and the
 * controller has to be attached before it for the setup messages to be seen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "core/except/cZOVException.h"
#include "support/FakeViewObjectFactory.h"
#include "ui/control/cPushButton.h"
#include "ui/except/cKeys.h"
#include "ui/window/cPopupWindow.h"

using namespace VADIZ;
using uitest::Layout;
using uitest::ParseAs;
using uitest::RecordingHelper;

namespace {

// The window is pane 100. Ids 1 and 2 matter because the popup takes them as its OK and Cancel
// buttons; id 8 is a plain button that must not end it.
const char* const kPopup = R"(<popup><paneinfo id="100"><framesize width="200" height="120"/></paneinfo>
    <pushbutton><paneinfo id="1"><framesize width="60"/><framelocation x="10" y="90"/></paneinfo></pushbutton>
    <pushbutton><paneinfo id="2"><framesize width="60"/><framelocation x="80" y="90"/></paneinfo></pushbutton>
    <pushbutton><paneinfo id="8"><framesize width="20"/><framelocation x="150" y="90"/></paneinfo></pushbutton>
    </popup>)";

// Answers the button messages it is told to and refuses the others.
class PopupHelper : public RecordingHelper {
public:
    using RecordingHelper::RecordingHelper;
    // With false from all three, consent can come only from the message numbers in `handle`, so a
    // case with an empty set gets none.
    bool HandleApplyButtonClick() override { return false; }
    bool HandleOkButtonClick() override { return false; }
    bool HandleCancelButtonClick() override { return false; }
};

}  // namespace

// Apply (177) is asked first and OK (179) only once Apply has agreed; both must agree for the
// popup to end. With {177} handled, both are offered but OK is refused and the popup stays. With
// {179} handled, the refusal of 177 stops the sequence, so 179 is never offered. Cancel is the
// single message 178.
TEST(PopupWindow, EndsOnReturnEscapeAndItsTwoButtons) {
    struct Case {
        const char* name;
        MessageID msg;
        // The button for a click, otherwise the id passed with the event. It comes back as the
        // last part of the log entry, as in "p:178:0" for the popup cancel.
        ULong id;
        cKeys::KeyCode key;
        // The message numbers the controller answers with true.
        std::set<int> handled;
        bool ends;
        // The complete log in order, so an extra, missing or swapped message fails the case.
        std::vector<std::string> offered;
    } cases[] = {
        {"Return", kMsgKeyDown, 1, cKeys::kReturn, {177, 179}, true, {"p:177:1", "p:179:1"}},
        {"Return, OK refused", kMsgKeyDown, 1, cKeys::kReturn, {177}, false, {"p:177:1", "p:179:1"}},
        {"Return, Apply refused", kMsgKeyDown, 1, cKeys::kReturn, {179}, false, {"p:177:1"}},
        {"Escape", kMsgKeyDown, 1, cKeys::kEscape, {178}, true, {"p:178:1"}},
        {"Escape without a controller's consent", kMsgKeyDown, 1, cKeys::kEscape, {}, false, {"p:178:1"}},
        {"another key", kMsgKeyDown, 1, cKeys::kTab, {178, 177, 179}, false, {"p:40:1"}},
        {"button 1 is OK", kMsgClick, 1, cKeys::kNone, {177, 179}, true, {"p:177:1", "p:179:1"}},
        {"button 2 is Cancel", kMsgClick, 2, cKeys::kNone, {178}, true, {"p:178:2"}},
        {"button 8 is only a button", kMsgClick, 8, cKeys::kNone, {177, 178, 179}, false, {"p:136:8"}},
        {"popup cancel", kMsgPopupCancel, 0, cKeys::kNone, {178}, true, {"p:178:0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeViewObjectFactory factory;
        auto popup = ParseAs<cPopupWindow>(Layout(kPopup, "popup"), L"popup");
        ASSERT_NE(popup, nullptr);
        std::vector<std::string> log;
        auto* helper = new PopupHelper(&log, "p");
        helper->handle = c.handled;
        popup->AttachPaneHelper(helper);
        popup->Create();
        FakeWindowImp* imp = factory.lastWindowImp;
        // Create itself sends messages to the controller, such as the buttons' setup; only those
        // caused by the event below may count.
        log.clear();
        cKeyInfo key(c.key);
        cPane* source = popup->FindPaneByID(c.id);
        // A click starts at the button and has to travel up to the popup, while keys and the popup
        // cancel are given to the window directly.
        if (c.msg == kMsgClick)
            source->HandleEvent(source, c.msg, c.id, nullptr);
        else
            popup->HandleEvent(popup.get(), c.msg, c.id, c.msg == kMsgKeyDown ? &key : nullptr);
        EXPECT_EQ(imp->Count("EndDialog"), c.ends ? 1u : 0u);
        EXPECT_EQ(log, c.offered);
    }
    // Without a controller nothing agrees: only a click outside ends the popup.
    FakeViewObjectFactory factory;
    auto popup = ParseAs<cPopupWindow>(Layout(kPopup, "popup"), L"popup");
    popup->Create();
    cKeyInfo key(cKeys::kReturn);
    EXPECT_FALSE(popup->HandleEvent(popup.get(), kMsgKeyDown, 0, &key));
    EXPECT_EQ(factory.lastWindowImp->Count("EndDialog"), 0u);
}

TEST(PopupWindow, CreatesAndShowsWithoutTheDialogsWork) {
    FakeViewObjectFactory factory;
    // The parent is far larger than the 200 by 120 popup, so centring would have to show up as a
    // Move.
    factory.parentSize = {1440, 900};
    auto popup = ParseAs<cPopupWindow>(Layout(kPopup, "popup"), L"popup");
    std::vector<std::string> log;
    popup->AttachPaneHelper(new RecordingHelper(&log, "p"));
    popup->SetWindowInfo(cWindowInfo(nullptr, {0, 0}));
    popup->Create();
    FakeWindowImp* imp = factory.lastWindowImp;
    EXPECT_EQ(imp->GetWindowKind(), cWindowImp::kPopupKind);
    EXPECT_EQ(imp->Count("Move"), 0u) << "no centring";
    EXPECT_EQ(popup->GetFrameSize(), cSize(200, 120)) << "no button row";
    EXPECT_EQ(popup->FindPaneByID(8)->GetFrameLocation(), cPoint(150, 90)) << "no alignment";
    // 13 is the window's own setup message and 139 the button's, each followed by the pane id.
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:13:100"), 0) << "setup reaches the panes, not the window";
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:139:8"), 1);
    EXPECT_EQ(popup->GetOkButtonID(), 1u);
    EXPECT_EQ(popup->GetCancelButtonID(), 2u);
    // Drops the calls made by Create, so the exact comparison below holds Show's calls alone.
    imp->calls.clear();
    // The false result does not mean that showing failed: the window is enabled, then shown
    // modally, and ends up visible.
    EXPECT_FALSE(popup->Show());
    EXPECT_EQ(imp->calls, (std::vector<std::string>{"Enable", "ShowModal 0"}));
    EXPECT_EQ(popup->GetVisibleState(), cPane::kOn);
    EXPECT_FALSE(popup->Hide());
    EXPECT_EQ(imp->Count("Hide"), 1u);
    EXPECT_EQ(popup->GetVisibleState(), cPane::kLatent);

    // Has to be set before Create, which asks the factory for the implementation and throws when
    // it gets none.
    factory.failWindowImp = true;
    auto other = ParseAs<cPopupWindow>(Layout(kPopup, "popup"), L"popup");
    EXPECT_THROW(other->Create(), cZOVException);
}

TEST(ToolWindow, ShowsModelesslyAndKeepsItsCloseBox) {
    FakeViewObjectFactory factory;
    auto tool = ParseAs<cToolWindow>(
        Layout(R"(<tool><paneinfo id="1"><framesize width="200" height="120"/></paneinfo></tool>)", "tool"),
        L"tool");
    ASSERT_NE(tool, nullptr);
    std::vector<std::string> log;
    auto* helper = new RecordingHelper(&log, "t");
    // Handling the pre-hide message is the controller's way to veto Hide, as the last lines of the
    // test show.
    helper->handle = {kMsgWindowPreHide};
    tool->AttachPaneHelper(helper);
    tool->Create();
    FakeWindowImp* imp = factory.lastWindowImp;
    EXPECT_EQ(imp->GetWindowKind(), cWindowImp::kToolKind);
    EXPECT_FALSE(tool->Show());
    EXPECT_EQ(imp->Count("ShowModeless"), 1u);
    EXPECT_EQ(imp->Count("ShowModal"), 0u);
    log.clear();
    // True means the window has consumed the request itself, so neither the controller nor the
    // implementation hears of it.
    EXPECT_TRUE(tool->HandleEvent(tool.get(), kMsgWindowCloseRequest, 0, nullptr));
    EXPECT_TRUE(log.empty()) << "the close box reaches no controller";
    // The three counts are summed so that one check rules out every way of taking the window away.
    EXPECT_EQ(imp->Count("Close") + imp->Count("Hide") + imp->Count("EndDialog"), 0u);
    EXPECT_TRUE(tool->Hide()) << "a handled pre-hide keeps it shown";
    EXPECT_EQ(imp->Count("Hide"), 0u);
}
