// The welcome window on the headless backend: its start-up check box over the flags word of
// record 2750, its buttons' texts, roll-over looks and actions, the link buttons over the
// addresses of collection 503, and its modal run driven by scripted input.
#include <signal.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/hyperlink/IHyperlinkHost.h"
#include "document/cVPlnDB.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "graphics/image/cImage.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/controls/ControlView.h"
#include "platform/core/AppleEvents.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/HelpTag.h"
#include "platform/core/Menu.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "shell/app/ShellMain.h"
#include "shell/command/IShellDialogsHost.h"
#include "shell/file/NewDocuments.h"
#include "shell/welcome/GettingStartedController.h"
#include "shell/welcome/ZOVRolloverButton.h"
#include "shell/welcome/cGettingStarted.h"
#include "shell/window/cMacDocumentWindow.h"
#include "storage/file/cFileInfo.h"
#include "storage/res/cResDialogStrings.h"

using namespace shelltest;

namespace {

// Bits of the flags word that the start-up tests look at. By the expected values below, switching
// the welcome window on sets 0x1000 and clears 0x4000, and switching it off does the reverse.
// 0x0020 and 0x2000 are cleared both ways, and the bits not named here must come through
// unchanged.
constexpr UInt kWelcome = 0x1000, kNewDocument = 0x4000, kRecent = 0x0020, kOpenPanel = 0x2000;

std::string WelcomeUtf8(const std::u16string& s) { return shelltest::Utf8(cStr(s.c_str())); }

// The shipped collections, with the link addresses of 503 as a test sets them.
class LinkStrings : public IDialogStringsHost {
public:
    // Text by string index within collection 503. A test may change the map at any time, but
    // strings already read stay cached, so UseStrings and then FreshWindow must follow before a
    // button shows the change.
    std::map<Long, std::wstring> addresses;
    // Reads the shipped collection first and lays the test's texts over it. Other collections pass
    // through as read, and indexes of 503 that the map does not name keep their shipped text. When
    // nothing is shipped under 503, an empty collection is made so that the test's addresses still
    // have a place to go.
    VADIZ::cDialogStrings* ReadDialogStrings(Long id) override {
        VADIZ::cDialogStrings* strings = mShipped.ReadDialogStrings(id);
        if (id != 503) return strings;
        if (!strings) strings = new VADIZ::cDialogStrings;
        for (const auto& [index, text] : addresses) strings->SetString(index, text);
        return strings;
    }

private:
    cResDialogStrings mShipped;
};

// Records what would have been handed to the desktop.
class RecordingLinks : public cDefaultHyperlinkHost {
public:
    // Addresses in the order they were asked for, so that a test can compare the order as well as
    // the number of openings.
    std::vector<std::string> opened;
    // Returns 0 without starting anything. The target is kept as UTF-8 so that it compares
    // directly with plain string literals.
    Int OpenURL(const cStr& target) override {
        opened.push_back(shelltest::Utf8(target));
        return 0;
    }
};

// Fixture for the welcome window without real documents. It puts its own strings, links and images
// behind the host interfaces. The controller is one shared object that outlives a single test, so
// a test that needs the window has it built anew with FreshWindow, queues its input on mBackend
// and then calls runModal, which plays the script.
class GettingStartedTest : public ShellTest {
protected:
    // The order matters: the platform hosts go in first and the test's own hosts replace some of
    // them afterwards. The earlier graphics host is remembered before it is replaced, so that
    // TearDown can put it back.
    void SetUp() override {
        ShellTest::SetUp();
        InstallPlatformHosts();
        mPreviousGraphics = ZOV::GraphicsHost_Get();
        ZOV::GraphicsHost_Set(&mImages);
        App();
        mStrings.addresses = {
            {9, L"https://example.invalid/video"}, {7, L""}, {5, L"https://example.invalid/tour"}};
        UseStrings();
        HyperlinkHost_Set(&mLinks);
        // Nothing a click opens may start a program.
        mEnv.Set("PATH", mHome.str());
    }
    // The controller is closed while its window still exists, and then the windows go. The link
    // and graphics hosts are taken out here because they point at members of this fixture, which
    // die with it. Cached strings are dropped again at the end so that the next test does not read
    // this one's addresses.
    void TearDown() override {
        Controller().close();
        for (plat::Window* w : plat::WindowList()) plat::DisposeWindow(w);
        HyperlinkHost_Set(nullptr);
        ZOV::GraphicsHost_Set(mPreviousGraphics);
        cStr::Str_Forget_XML_StringCollections();
        UninstallPlatformHosts();
        ShellTest::TearDown();
        cStr::Str_Forget_XML_StringCollections();
    }
    // Setting the host is not enough by itself: collections read earlier are cached, so they are
    // forgotten to make the next lookup go through mStrings.
    void UseStrings() {
        DialogStringsHost_Set(&mStrings);
        cStr::Str_Forget_XML_StringCollections();
    }
    static GettingStartedController& Controller() {
        return GettingStartedController::sharedGettingStartedController();
    }
    // The window as made for this test: the description read again with this test's texts.
    plat::Window* FreshWindow() {
        if (plat::Window* w = Controller().window()) plat::DisposeWindow(w);
        return Controller().window();
    }
    // The middle of the view in its window's content.
    static plat::HIPoint Middle(const plat::View* v) {
        const plat::HIRect r = v->FrameInWindow();
        return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
    }
    // Queues the click; nothing is pressed until runModal plays the script. The point is worked
    // out now, so a view that moved between this call and the run would be missed.
    void ClickLater(const plat::View* v) {
        const plat::HIPoint p = Middle(v);
        mBackend.Click(Controller().window(), p.x, p.y);
    }
    // Reads the word from the preferences store and not from the application object, which shows
    // whether a change was really written. The low byte comes first: 0x88 followed by 0xC1 gives
    // 0xC188. The casts to uint8_t keep a byte of 0x80 or above from being sign-extended. A record
    // that is not two bytes long gives 0xFFFF, a value no test here expects.
    UInt StoredFlags() {
        const std::vector<char> bytes = mStore.Record(8, 1, 2750);
        if (bytes.size() != 2) return 0xFFFF;
        return UInt(uint8_t(bytes[0]) | (uint8_t(bytes[1]) << 8));
    }

    LinkStrings mStrings;
    RecordingLinks mLinks;
    // Reads images from the source tree's resources folder, so the result does not depend on the
    // folder the test runs in.
    ZOV::cFileGraphicsHost mImages{std::string(VANTREL_SOURCE_DIR) + "/resources"};
    ZOV::IGraphicsHost* mPreviousGraphics = nullptr;
};

TEST_F(GettingStartedTest, TheStartUpChoiceIsWrittenToTheFlagsWord) {
    // Other bits are kept; opening the last file and the open panel are always switched off.
    struct Case {
        // The first row worked through: 0x9188 contains 0x1000, and switching off removes it to
        // leave 0x8188, then adds 0x4000 to give 0xC188. In the last row 0xFFFF loses 0x1000,
        // 0x0020 and 0x2000, which leaves 0xCFDF with 0x4000 still set.
        UInt before;
        bool show;
        UInt after;
    } cases[] = {
        {0x9188, false, 0xC188},
        {0x9188, true, 0x9188},
        {UInt(kRecent | kOpenPanel | 0x0008), true, UInt(kWelcome | 0x0008)},
        {UInt(kNewDocument | kOpenPanel), true, kWelcome},
        {UInt(kWelcome | kRecent), false, kNewDocument},
        {0xFFFF, false, UInt(0xFFFF & ~(kWelcome | kRecent | kOpenPanel))},
    };
    // Each case is checked in memory, through the getter and in the store. A setter that changed
    // mAppFlags but did not save it would pass the first two checks and fail the third.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.before << (c.show ? " on" : " off"));
        App().mAppFlags = c.before;
        cGettingStarted::SetShowGettingStartedOnStartup(c.show);
        EXPECT_EQ(App().mAppFlags, c.after);
        EXPECT_EQ(cGettingStarted::ShowGettingStartedOnStartup(), c.show);
        EXPECT_EQ(StoredFlags(), c.after);
        // A later start reads the same choice back.
        cVPlnApp later(nullptr);
        // A second application object starts without the flags set above, so a matching value can
        // have come only through the stored record.
        later.VPlnApp_Init_Preferences();
        EXPECT_EQ(later.mAppFlags, c.after);
    }
}

TEST_F(GettingStartedTest, ClickingTheCheckBoxSwitchesTheWelcomeWindowOffAndOn) {
    // Gives 0xB1A8, which has the welcome bit set along with the two bits that a click must clear.
    // It is set before the window is made, so that the check box starts out ticked.
    App().mAppFlags = 0x9188 | kRecent | kOpenPanel;
    plat::Window* w = FreshWindow();
    ASSERT_NE(w, nullptr);
    plat::View* box = Controller().showOnStartupButton();
    ASSERT_NE(box, nullptr);
    std::vector<std::pair<Long, UInt>> seen;
    // The looks are queued between the clicks because the script runs in order inside runModal.
    // Code placed after the run would see just the final state.
    mBackend.Then([&] { seen.push_back({box->Value(), StoredFlags()}); });
    ClickLater(box);
    mBackend.Then([&] { seen.push_back({box->Value(), StoredFlags()}); });
    ClickLater(box);
    mBackend.Then([&] { seen.push_back({box->Value(), StoredFlags()}); });
    // Ends the modal run. The check box does not close the window, so without this step the run
    // would be left with no more input.
    mBackend.CloseRequest(w);
    Controller().runModal();

    // Guards the indexing below. The stored word of the first look is not compared, since the test
    // set mAppFlags in memory alone and nothing had been saved by then.
    ASSERT_EQ(seen.size(), 3u);
    // Shown ticked: the flags word asks for the window.
    EXPECT_EQ(seen[0].first, 1);
    // Cleared: a new document at start-up, the window, the last file and the open panel off.
    EXPECT_EQ(seen[1].first, 0);
    // From 0xB1A8 the first click should leave 0xC188. Both checks are needed: the 0xFFFF that
    // StoredFlags gives for an unreadable record would satisfy the first one but fails the second.
    const UInt off = seen[1].second;
    EXPECT_EQ(off & kNewDocument, kNewDocument) << std::hex << off;
    EXPECT_EQ(off & (kWelcome | kRecent | kOpenPanel), 0) << std::hex << off;
    // Ticked again: the window, and no new document.
    EXPECT_EQ(seen[2].first, 1);
    // Works out to 0x9188. The last-file and open-panel bits that were set at the start do not
    // come back when the box is ticked again.
    EXPECT_EQ(seen[2].second, UInt((0x9188 | kWelcome) & ~kNewDocument)) << std::hex << seen[2].second;
    // The window object outlives the run: closing hides it, and it can still be asked about its
    // state.
    EXPECT_FALSE(w->IsVisible());
    EXPECT_FALSE(Controller().isRunning());
}

TEST_F(GettingStartedTest, TheWindowTakesItsTextsFromItsCollection) {
    plat::Window* w = FreshWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(WelcomeUtf8(w->Title()), shelltest::Utf8(cStr(2010, 1001, cStr::kXMLStrings)));
    // Without this check two empty strings would compare equal, and a title that could not be
    // found would pass. The button titles and the check box below are checked for the same reason.
    EXPECT_FALSE(w->Title().empty());
    const struct {
        ZOVRolloverButton* button;
        // The tag does double duty: it identifies the button and is also its string index in
        // collection 2010, for both the title and the tool tip.
        Long tag;
        Int size;
        bool centred;
    } buttons[] = {
        {Controller().videoTutorialButton(), 1004, 16, false},
        {Controller().whatsNewButton(), 1005, 16, false},
        {Controller().quickTourButton(), 1006, 16, false},
        {Controller().newBlankScheduleButton(), 1010, 13, true},
        {Controller().newFromTemplateButton(), 1011, 13, true},
        {Controller().openExistingFileButton(), 1012, 13, true},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.tag);
        ASSERT_NE(b.button, nullptr);
        EXPECT_EQ(b.button->tag(), b.tag);
        const std::string title = WelcomeUtf8(b.button->Title());
        EXPECT_FALSE(title.empty());
        EXPECT_EQ(title, shelltest::Utf8(cStr(2010, b.tag, cStr::kXMLStrings)));
        // Asserted before use, because a button without help content would otherwise be read
        // through a null pointer in the comparison that follows.
        const plat::HMHelpContentRec* tip = plat::HMGetControlHelpContent(b.button);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(WelcomeUtf8(tip->minimum), shelltest::Utf8(cStr(2010, b.tag, cStr::kXMLTooltips)));
        // The bold interface font in grey.
        const ZOVAttributedTitle& a = b.button->attributedTitle();
        EXPECT_EQ(a.size, b.size);
        EXPECT_EQ(a.centred, b.centred);
        EXPECT_EQ(a.fontNumber, plat::ControlView::SmallSystemFontNumber());
        EXPECT_FLOAT_EQ(a.red, 0.4f);
        EXPECT_FLOAT_EQ(a.blue, 0.4f);
        EXPECT_FALSE(b.button->isRolledOver());
    }
    // A link button is as wide as its title needs.
    ZOVURLButton* link = Controller().videoTutorialButton();
    // The button has 4 units of room beyond the measured title, so a title 100 wide needs a frame
    // 104 wide. Half a unit is allowed for rounding.
    EXPECT_NEAR(link->Frame().size.width, link->titleSize().width() + 4, 0.5);
    // Shows that the title was really measured. With a width of 0, a frame 4 wide would still
    // satisfy the check above.
    EXPECT_GT(link->titleSize().width(), 40);
    plat::View* box = Controller().showOnStartupButton();
    EXPECT_EQ(WelcomeUtf8(box->Title()), shelltest::Utf8(cStr(2010, 1020, cStr::kXMLStrings)));
    EXPECT_FALSE(box->Title().empty());
}

TEST_F(GettingStartedTest, ALinkWithoutAnAddressIsHiddenAndTheOthersOpenTheirs) {
    plat::Window* w = FreshWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Controller().videoTutorialButton()->IsVisible());
    // Index 7 has an empty text in SetUp, which is the address behind tag 1005. The hidden state
    // is decided by the address, not by the button's title.
    EXPECT_FALSE(Controller().whatsNewButton()->IsVisible());
    EXPECT_TRUE(Controller().quickTourButton()->IsVisible());

    ClickLater(Controller().videoTutorialButton());
    // A hidden view still has a frame, so the click lands where the button would be and shows that
    // no address is opened from there.
    ClickLater(Controller().whatsNewButton());
    ClickLater(Controller().quickTourButton());
    mBackend.CloseRequest(w);
    Controller().runModal();
    // The hidden link takes no click; the window stays open for the links.
    EXPECT_EQ(mLinks.opened,
              (std::vector<std::string>{"https://example.invalid/video", "https://example.invalid/tour"}));
    // The three link tags have an index of their own. A tag without a link, such as 1010 or 0,
    // falls back to index 1.
    const struct { Long tag, index; } indexes[] = {{1004, 9}, {1005, 7}, {1006, 5}, {1010, 1}, {0, 1}};
    for (const auto& i : indexes)
        EXPECT_EQ(GettingStartedController::URLIndexForTag(i.tag), i.index) << i.tag;
}

TEST_F(GettingStartedTest, EveryLinkIsHiddenWhenNoneHasAnAddress) {
    // The map is replaced, the cached collections are forgotten and the window is built again, in
    // that order. Leaving out either later step would keep showing buttons made from the addresses
    // of SetUp.
    mStrings.addresses = {{9, L""}, {7, L""}, {5, L""}};
    UseStrings();
    FreshWindow();
    for (ZOVURLButton* b :
         {Controller().videoTutorialButton(), Controller().whatsNewButton(), Controller().quickTourButton()})
        EXPECT_FALSE(b->IsVisible()) << b->tag();
    // The large buttons stay.
    EXPECT_TRUE(Controller().openExistingFileButton()->IsVisible());
}

TEST_F(GettingStartedTest, ButtonsLightUpWhileTheMouseIsOverThem) {
    plat::Window* w = FreshWindow();
    ASSERT_NE(w, nullptr);
    struct Seen {
        // One look at a button, taken while the script runs. The values are copied because the
        // button changes again with the next move.
        bool over, underlined, rollUnder;
        float red, green, blue;
        Int cursor;
    };
    const struct {
        ZOVRolloverButton* button;
        bool underlines, rollsUnder;
    } buttons[] = {
        {Controller().videoTutorialButton(), true, false},
        {Controller().quickTourButton(), true, false},
        {Controller().newBlankScheduleButton(), false, true},
        {Controller().openExistingFileButton(), false, true},
    };
    std::vector<Seen> seen;
    // The link buttons are not of the large button's class, so the cast gives null for them and
    // rollUnder is recorded as false without asking for the image.
    auto look = [&](ZOVRolloverButton* b) {
        auto* large = dynamic_cast<ZOVGettingStartedButton*>(b);
        const ZOVAttributedTitle& a = b->attributedTitle();
        seen.push_back({b->isRolledOver(), a.underlined, large && large->rollUnderImage(), a.red, a.green,
                        a.blue, mBackend.Cursor()});
    };
    // Queues two moves and two looks for a button, so its results land next to each other: first
    // with the mouse over it, then away.
    for (const auto& b : buttons) {
        const plat::HIPoint p = Middle(b.button);
        mBackend.MoveTo(w, p.x, p.y);
        // The button pointer is copied into the step, since the steps run inside runModal, after
        // this loop has ended. The same goes for the second look.
        mBackend.Then([&, button = b.button] { look(button); });
        // Off to the empty page under the band.
        mBackend.MoveTo(w, 8, 110);
        mBackend.Then([&, button = b.button] { look(button); });
    }
    mBackend.CloseRequest(w);
    Controller().runModal();

    // Eight looks for four buttons. This is asserted first, because the loop below indexes by
    // position: button 2 has its looks at 4 and 5.
    ASSERT_EQ(seen.size(), std::size(buttons) * 2);
    for (size_t i = 0; i < std::size(buttons); ++i) {
        SCOPED_TRACE(buttons[i].button->tag());
        const Seen& over = seen[2 * i];
        const Seen& away = seen[2 * i + 1];
        EXPECT_TRUE(over.over);
        // The two kinds of button answer the mouse differently: a link underlines its title, while
        // a large button shows its roll-under image. Both change to the same roll-over colour.
        EXPECT_EQ(over.underlined, buttons[i].underlines);
        EXPECT_EQ(over.rollUnder, buttons[i].rollsUnder);
        EXPECT_FLOAT_EQ(over.red, ZOVRolloverButton::kRolloverRed);
        EXPECT_FLOAT_EQ(over.green, ZOVRolloverButton::kRolloverGreen);
        EXPECT_FLOAT_EQ(over.blue, ZOVRolloverButton::kRolloverBlue);
        // The pointing hand.
        EXPECT_EQ(over.cursor, 10);
        EXPECT_FALSE(away.over);
        EXPECT_FALSE(away.underlined);
        EXPECT_FALSE(away.rollUnder);
        EXPECT_FLOAT_EQ(away.red, ZOVRolloverButton::kNormalWhite);
        EXPECT_FLOAT_EQ(away.green, ZOVRolloverButton::kNormalWhite);
        EXPECT_FLOAT_EQ(away.blue, ZOVRolloverButton::kNormalWhite);
        EXPECT_EQ(away.cursor, 0);
    }
    // Each showing installs new tracking areas.
    EXPECT_GT(Controller().videoTutorialButton()->rolloverTrackingRectTag(), 0);
}

// A pointer resting on a button when the window opens lights it without a move or activation.
TEST_F(GettingStartedTest, APointerRestingOnAButtonAtOpeningLightsIt) {
    plat::Window* w = FreshWindow();
    ZOVGettingStartedButton* open = Controller().openExistingFileButton();
    const plat::HIRect c = w->ContentBounds();
    const plat::HIPoint p = Middle(open);
    // The tracked position is given relative to the screen, so the origin of the content is added
    // to the point in the window. With the content at (200, 150), a middle of (300, 250) becomes
    // (500, 400). No move is queued, so the light must come from the opening itself.
    plat::NoteTrackedMouse({c.origin.x + p.x, c.origin.y + p.y}, false);
    bool lit = false;
    // Looked at during the run, because closing the window puts the light out again.
    mBackend.Then([&] { lit = open->isRolledOver(); });
    mBackend.CloseRequest(w);
    Controller().runModal();
    EXPECT_TRUE(lit);
}

TEST_F(GettingStartedTest, TheMouseAlreadyOverAButtonLightsItWhenTheWindowBecomesActive) {
    plat::Window* w = FreshWindow();
    ZOVGettingStartedButton* open = Controller().openExistingFileButton();
    // Both start at the value that would fail, so a step that never ran cannot pass for a good
    // result.
    bool lit = false, litAfterClose = true;
    mBackend.Then([&] {
        const plat::HIRect c = w->ContentBounds();
        const plat::HIPoint p = Middle(open);
        // The position is noted once the window is already open, so the check made at opening
        // cannot have lit the button. The activation is then reported by a direct call.
        plat::NoteTrackedMouse({c.origin.x + p.x, c.origin.y + p.y}, false);
        Controller().windowDidBecomeKey();
        // Asks for the state and the image together: the button must count as rolled over and also
        // look it.
        lit = open->isRolledOver() && open->rollUnderImage();
    });
    mBackend.CloseRequest(w);
    Controller().runModal();
    litAfterClose = open->isRolledOver();
    EXPECT_TRUE(lit);
    // Closing takes every button out of its rolled-over state.
    EXPECT_FALSE(litAfterClose);
}

TEST_F(GettingStartedTest, CancellingTheOpenPanelLeavesTheWindowOpen) {
    plat::Window* w = FreshWindow();
    bool visibleAfterCancel = false, runningAfterCancel = false;
    // The answer waits in the backend until a file panel asks for one. It has to be queued before
    // the run, in which the click opens the panel.
    mBackend.AnswerFile(std::nullopt);
    ClickLater(Controller().openExistingFileButton());
    mBackend.Then([&] {
        visibleAfterCancel = w->IsVisible();
        runningAfterCancel = Controller().isRunning();
    });
    mBackend.CloseRequest(w);
    Controller().runModal();
    // The panel took the cancel answered for it: the next one finds no answer left.
    std::vector<std::string> unanswered;
    mBackend.SetStarvedHandler([&](const std::string& what) { unanswered.push_back(what); });
    std::string path;
    // A direct request made after the run. Had the button not opened a panel, the cancel would
    // still be waiting and would be used up here, and the handler would not be called.
    EXPECT_FALSE(plat::CurrentBackend().GetFile(rFileDialogOptions(), nullptr, path));
    EXPECT_EQ(unanswered.size(), 1u);
    EXPECT_TRUE(visibleAfterCancel);
    EXPECT_TRUE(runningAfterCancel);
    EXPECT_FALSE(w->IsVisible());
}

// Waits for the new-from-template dialog: disabled, and a click on it does nothing.
TEST_F(GettingStartedTest, ExpectedLaterNewFromTemplateIsDisabled) {
    plat::Window* w = FreshWindow();
    ZOVGettingStartedButton* button = Controller().newFromTemplateButton();
    // The button's state follows this answer. The next test makes it true through the dialogs
    // host.
    EXPECT_FALSE(GettingStartedController::NewFromTemplateAvailable());
    EXPECT_FALSE(button->IsEnabled());
    // The two start values are opposites on purpose: open must be turned true and lit must be
    // turned false by the step.
    bool open = false, lit = true;
    ClickLater(button);
    const plat::HIPoint p = Middle(button);
    // A disabled button must not light up either, so the pointer is moved onto it as well as
    // clicked.
    mBackend.MoveTo(w, p.x, p.y);
    mBackend.Then([&] {
        open = w->IsVisible() && Controller().isRunning();
        lit = button->isRolledOver();
    });
    mBackend.CloseRequest(w);
    Controller().runModal();
    EXPECT_TRUE(open);
    EXPECT_FALSE(lit);
    EXPECT_TRUE(mLinks.opened.empty());
}

// With the new-from-template dialog there, the button is enabled and opens it on the Templates
// tab; the window closes unless the dialog ended with nothing chosen.
TEST_F(GettingStartedTest, NewFromTemplateOpensTheDialog) {
    // Reports one dialog as built and answers for it with the chosen flag, noting the mode of each
    // call so that the tab asked for can be checked.
    struct Host : cLoggedShellDialogs {
        bool chosen = false;
        std::vector<Int> modes;
        bool Dialog_Built(eShellDialog d) const override { return d == eShellDialog::kNewFromTemplate; }
        bool ShowNewFromTemplate(Int mode) override {
            modes.push_back(mode);
            return chosen;
        }
    } host;
    IShellDialogsHost* before = ShellDialogsHost_Get();
    // Set before the window is made, because the availability of the dialog decides whether the
    // button is enabled. The host is a local object, so the earlier one must be put back before
    // the test returns. That is why the checks in between use EXPECT, which does not leave the
    // function.
    ShellDialogsHost_Set(&host);
    for (bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "a file chosen" : "nothing chosen");
        host.chosen = chosen;
        plat::Window* w = FreshWindow();
        ZOVGettingStartedButton* button = Controller().newFromTemplateButton();
        EXPECT_TRUE(GettingStartedController::NewFromTemplateAvailable());
        EXPECT_TRUE(button->IsEnabled());
        bool openAfter = false;
        ClickLater(button);
        mBackend.Then([&] { openAfter = w->IsVisible() && Controller().isRunning(); });
        // With nothing chosen the window stays open and needs a request to end the run. With a
        // file chosen, the click itself is expected to end it.
        if (!chosen) mBackend.CloseRequest(w);
        Controller().runModal();
        EXPECT_EQ(openAfter, !chosen);
    }
    EXPECT_EQ(host.modes, (std::vector<Int>{0, 0}));
    ShellDialogsHost_Set(before);
}

TEST_F(GettingStartedTest, TheActionsWithNothingBehindThemSaySorry) {
    FreshWindow();
    const struct {
        // The actions are called directly with a null sender, so they must not depend on the view
        // that sent them. The window is not run for this.
        void (GettingStartedController::*action)(plat::View*);
        const char* text;
    } cases[] = {
        {&GettingStartedController::showHelp, "This feature hasn't been implemented yet"},
        {&GettingStartedController::newWithWizard, "This feature hasn't been implemented yet"},
        {&GettingStartedController::displayHelp, "No help for you yet"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        (Controller().*cases[i].action)(nullptr);
        // Alerts accumulate in the backend, so case i must raise the count to i + 1 and its alert
        // is found at index i.
        ASSERT_EQ(mBackend.Alerts().size(), i + 1);
        EXPECT_EQ(AlertText(i), std::string("Sorry!|") + cases[i].text);
        ASSERT_EQ(mBackend.Alerts()[i].buttons.size(), 1u);
        EXPECT_EQ(WelcomeUtf8(mBackend.Alerts()[i].buttons[0]), "Close");
    }
}

TEST_F(GettingStartedTest, TheBackgroundImageIsStretchedOverTheWindow) {
    plat::Window* w = FreshWindow();
    // The created image comes with a reference that the pointer takes over, so it is released when
    // the test ends.
    auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(
        ZOV::cImage::createImageObjectFromResourcesWithName(cStr("GettingStartedBackground.png")));
    ASSERT_TRUE(image);
    Controller().setBackgroundImage(image.get());
    EXPECT_EQ(Controller().dialogBackgroundView()->backgroundImage(), image.get());
    ZOVRolloverButton* link = Controller().videoTutorialButton();
    // Rolled over by hand, one link and one large button, so that the snapshot contains both lit
    // looks without any scripted mouse.
    link->setRolledOver(true);
    Controller().newBlankScheduleButton()->setRolledOver(true);
    // Under the folder the tests were started in (the test itself runs in its private home).
    const std::filesystem::path folder = mOldCwd / "shell-snapshots";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(mBackend.Snapshot(w, (folder / "welcome-window.png").string()));
    int width = 0, height = 0;
    const std::vector<uint32_t> pixels = mBackend.Pixels(w, &width, &height);
    // The size is asserted before any pixel is read. The samples below assume rows 600 wide and at
    // least 291 rows.
    ASSERT_EQ(width, 600);
    ASSERT_EQ(height, 400);
    // The deep blue band at the top, the pale page below it.
    const uint32_t band = pixels[size_t(10 * width + 10)], page = pixels[size_t(290 * width + 10)];
    // The masked byte stays in its place, so the limit 0x400000 means a value below 0x40. The page
    // check uses the lowest byte, which needs no such scaling.
    EXPECT_LT(band & 0xFF0000, 0x400000u) << std::hex << band;
    EXPECT_GT(page & 0xFF, 0xE0u) << std::hex << page;
    // There was no modal run to close the window, so the closing step is called by hand after the
    // buttons were lit.
    Controller().windowWillClose();
}

// With the document libraries: the large button makes a real document.
class GettingStartedDocumentsTest : public DocumentWindowShellTest {
protected:
    // The graphics host is replaced after the base class has set up, and the previous one is kept
    // to be restored.
    void SetUp() override {
        DocumentWindowShellTest::SetUp();
        mPreviousGraphics = ZOV::GraphicsHost_Get();
        ZOV::GraphicsHost_Set(&mImages);
    }
    // The controller is closed and the graphics host restored before the base class takes its own
    // setup down. Windows still listed after that are disposed of last.
    void TearDown() override {
        GettingStartedController::sharedGettingStartedController().close();
        ZOV::GraphicsHost_Set(mPreviousGraphics);
        DocumentWindowShellTest::TearDown();
        for (plat::Window* w : plat::WindowList()) plat::DisposeWindow(w);
    }
    // FromWindowRef is null for a window that is not a document window, which leaves the welcome
    // window out. Hidden document windows are left out too.
    static std::vector<plat::Window*> ShownDocumentWindows() {
        std::vector<plat::Window*> out;
        for (plat::Window* w : plat::WindowList())
            if (cMacDocumentWindow::FromWindowRef(w) && w->IsVisible()) out.push_back(w);
        return out;
    }
    ZOV::cFileGraphicsHost mImages{std::string(VANTREL_SOURCE_DIR) + "/resources"};
    ZOV::IGraphicsHost* mPreviousGraphics = nullptr;
};

TEST_F(GettingStartedDocumentsTest, ANewBlankScheduleClosesTheWindowAndShowsANewDocument) {
    GettingStartedController& c = GettingStartedController::sharedGettingStartedController();
    if (plat::Window* old = c.window()) plat::DisposeWindow(old);
    plat::Window* w = c.window();
    ASSERT_NE(w, nullptr);
    // Starting from none makes the final count meaningful: the one window found at the end must
    // come from the button.
    ASSERT_TRUE(ShownDocumentWindows().empty());
    const plat::HIRect r = c.newBlankScheduleButton()->FrameInWindow();
    mBackend.Click(w, r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
    // An empty step that serves as a marker behind the click. If the window wrongly stayed open,
    // the run would go on to consume it and no step would be pending afterwards.
    mBackend.Then([] {});
    c.runModal();
    EXPECT_FALSE(w->IsVisible());
    EXPECT_FALSE(c.isRunning());
    // The run ended with the press, not for want of input: the rest of the script is left.
    EXPECT_GT(mBackend.PendingSteps(), 0u);
    // The marker is removed so that no later loop plays it.
    mBackend.ClearScript();
    EXPECT_EQ(ShownDocumentWindows().size(), 1u);
}

TEST_F(GettingStartedDocumentsTest, OpeningAScheduleFileClosesTheWindow) {
    // A schedule file written from a new document, closed again.
    cVPlnDB* written = BUILD_VPlnDB(true);
    ASSERT_NE(written, nullptr);
    cStr folderPath(mHome.str().c_str()), name("Plan.vrl");
    auto folder = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &folderPath));
    DUPLICATE_DB_FILE(written, folder.get(), &name, false);
    // The database must be closed before the test opens the file, so that the schedule comes from
    // the disk and not from the copy still in memory.
    wDBMgr->DBMgr_Close_DB(written);
    const std::string path = (mHome.path() / "Plan.vrl").string();
    // Separates a failure to write the file from a failure to open it, which the rest of the test
    // is about.
    ASSERT_TRUE(std::filesystem::is_regular_file(path));

    GettingStartedController& c = GettingStartedController::sharedGettingStartedController();
    if (plat::Window* old = c.window()) plat::DisposeWindow(old);
    plat::Window* w = c.window();
    // The panel takes this path when the click opens it, so it must be queued before the run.
    mBackend.AnswerFile(path);
    const plat::HIRect r = c.openExistingFileButton()->FrameInWindow();
    mBackend.Click(w, r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
    mBackend.Then([] {});
    c.runModal();
    EXPECT_FALSE(w->IsVisible());
    EXPECT_GT(mBackend.PendingSteps(), 0u);
    mBackend.ClearScript();
    EXPECT_EQ(ShownDocumentWindows().size(), 1u);
}

}  // namespace

namespace {

// The welcome window in front of the program's loop: closing it, and every way of quitting
// while it is open.
class WelcomeQuitTest : public GettingStartedDocumentsTest {
protected:
    // The starved handler is called when a loop wants input and the script has none left. It just
    // sets mStarved, which lets a test tell a loop that was ended by a command from one that ran
    // dry.
    void SetUp() override {
        GettingStartedDocumentsTest::SetUp();
        App().InstallEventHandlers();
        mBackend.SetStarvedHandler([this](const std::string&) { mStarved = true; });
        GettingStartedController& c = GettingStartedController::sharedGettingStartedController();
        if (plat::Window* old = c.window()) plat::DisposeWindow(old);
        mWindow = c.window();
    }
    // Runs the window with the script given, then the program's loop: true when a quit ended
    // the loop (not a loop with nothing left to do).
    bool RunWelcomeThenProgram() {
        mStarved = false;
        GettingStartedController::sharedGettingStartedController().runModal();
        const bool welcomeEndedByScript = !mStarved;
        EXPECT_FALSE(mWindow->IsVisible());
        EXPECT_FALSE(GettingStartedController::sharedGettingStartedController().isRunning());
        mBackend.ClearScript();
        mStarved = false;
        App().Run();
        return welcomeEndedByScript && !mStarved;
    }
    // Counts the shown document windows. The welcome window is left out, as it has no
    // cMacDocumentWindow.
    static Long DocumentWindows() {
        Long n = 0;
        for (plat::Window* w : plat::WindowList())
            if (cMacDocumentWindow::FromWindowRef(w) && w->IsVisible()) ++n;
        return n;
    }

    plat::Window* mWindow = nullptr;
    bool mStarved = false;
};

// Modifier bit that the scripted keys below use for Ctrl.
constexpr ULong kWelcomeCommandKey = 0x100;

TEST_F(WelcomeQuitTest, EscapeAndCtrlWCloseTheWindowAndLeaveTheDocumentWindows) {
    const struct {
        const char* name;
        ULong code;
        char16_t ch;
        ULong mods;
    } keys[] = {{"Escape", 53, 27, 0}, {"Ctrl+W", 13, u'w', kWelcomeCommandKey}};
    // One document is open for both keys. Without it, closing the welcome window would end the
    // program, as the next tests show.
    ASSERT_NE(ShowNewDocument(), nullptr);
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        mStarved = false;
        mBackend.Key(k.code, k.ch, k.mods);
        // If the key did not close the window, the run would use up this empty step and then
        // starve, which sets mStarved and fails the check below.
        mBackend.Then([] {});
        GettingStartedController::sharedGettingStartedController().runModal();
        EXPECT_FALSE(mStarved);
        EXPECT_FALSE(mWindow->IsVisible());
        mBackend.ClearScript();
        // The document window behind is not the one Ctrl+W closes.
        EXPECT_EQ(DocumentWindows(), 1);
        // Closing the welcome window is not a quit as long as a document window is still shown.
        EXPECT_FALSE(App().mQuitting);
    }
}

// Closed with no document window left, the program ends, as after its last document window.
TEST_F(WelcomeQuitTest, ClosingTheWindowWithNoDocumentWindowEndsTheProgram) {
    mBackend.CloseRequest(mWindow);
    // No quit command is queued here. The closing alone must mark the program as quitting,
    // otherwise App().Run() would starve and the result would be false.
    EXPECT_TRUE(RunWelcomeThenProgram());
    EXPECT_TRUE(App().mQuitting);
}

TEST_F(WelcomeQuitTest, EscapeWithNoDocumentWindowEndsTheProgram) {
    mBackend.Key(53, 27);
    EXPECT_TRUE(RunWelcomeThenProgram());
    EXPECT_TRUE(App().mQuitting);
}

// Ctrl+Q, File > Quit, the desktop's quit at logging out and the quit signals: the window closes
// and the quit goes on; with an unchanged document open it ends the program's loop.
TEST_F(WelcomeQuitTest, EveryQuitClosesTheWindowAndEndsTheProgram) {
    // Signal actions belong to the whole process, so the earlier ones are saved before
    // InstallKillHandler and put back at the end for the tests that follow.
    struct sigaction before[2] = {};
    ::sigaction(SIGTERM, nullptr, &before[0]);
    ::sigaction(SIGINT, nullptr, &before[1]);
    InstallKillHandler();
    const struct {
        const char* name;
        // Calling this queues a step and does nothing else. The quit takes place when
        // RunWelcomeThenProgram plays the script with the window open.
        std::function<void()> quit;
    } ways[] = {
        {"Ctrl+Q", [this] { mBackend.Key(12, u'q', kWelcomeCommandKey); }},
        {"File > Quit",
         [this] {
             mBackend.Then([] {
                 // The item is found by its command, not by its position or title, so a rearranged
                 // menu does not matter. A failed ASSERT leaves just this step, and the missing
                 // quit then shows up as a false result of the run.
                 plat::MenuRef menu = nullptr;
                 UInt index = 0;
                 ASSERT_EQ(plat::GetIndMenuItemWithCommandID(plat::GetRootMenu(), CommandID("quit"), 1, &menu,
                                                             &index),
                           plat::noErr);
                 // The item's status is refreshed before its command is carried out, so the
                 // command is judged by the state of the program at this moment, with the welcome
                 // window open.
                 plat::UpdateMenuItemStatus(menu, index);
                 EXPECT_EQ(plat::ProcessMenuItemCommand(menu, index), plat::noErr);
             });
         }},
        {"logging out",
         [this] {
             mBackend.Then([this] {
                 plat::AppleEvent quit;
                 quit.eventClass = FOUR_CC("aevt");
                 quit.eventID = FOUR_CC("quit");
                 plat::AEDesc reply;
                 // The event is handed straight to the application, so no desktop session is
                 // needed.
                 App().HandleAppleEvent(quit, &reply);
             });
         }},
        {"SIGTERM",
         [this] {
             mBackend.Then([] {
                 ::raise(SIGTERM);
                 // raise returns after the handler has run, so the signal has already arrived when
                 // this call acts on it. Without the handler installed above, the default action
                 // would end the test program at the raise.
                 CarryOutQuitSignal();
             });
         }},
        {"SIGINT",
         [this] {
             mBackend.Then([] {
                 ::raise(SIGINT);
                 CarryOutQuitSignal();
             });
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // The previous way left this true. Without the reset, a way that did nothing would still
        // seem to have quit.
        App().mQuitting = false;
        ASSERT_NE(ShowNewDocument(), nullptr);
        way.quit();
        EXPECT_TRUE(RunWelcomeThenProgram());
        EXPECT_TRUE(App().mQuitting);
        // Removes the document windows left by this way, so that the next one starts again with
        // the single new document it opens.
        for (plat::Window* w : plat::WindowList())
            if (auto* window = cMacDocumentWindow::FromWindowRef(w)) delete window;
    }
    ::sigaction(SIGTERM, &before[0], nullptr);
    ::sigaction(SIGINT, &before[1], nullptr);
}

}  // namespace
