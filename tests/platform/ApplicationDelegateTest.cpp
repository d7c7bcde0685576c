// The application delegate's command bridge, the font and colour panels' road to the current
// selection, the alert, the pasteboard helpers and the media browser's toggle.
#include <map>
#include <string>
#include <vector>

#include "RecordingHandler.h"
#include "core/text/cStr.h"
#include "platform/core/Panels.h"
#include "platform/layer/VRLApplicationDelegate.h"
#include "support/PlatformTestSupport.h"
#include "viewengine/font/cFontMgr.h"
#include "viewmodel/text/TInfoUtils.h"

using namespace plat;

namespace {

// A menu item that notes what validation does to it. Its state stays empty until setState is
// called, so a test can tell "never set" from "set to off".
struct cItem : IUserInterfaceItem {
    std::string name;
    bool takesState = true;
    std::optional<bool> state;
    explicit cItem(std::string n) : name(std::move(n)) {}
    std::string action() const override { return name; }
    bool acceptsState() const override { return takesState; }
    void setState(bool on) override { state = on; }
};

// Puts a recording handler behind the delegate, so a test can script a command's answer and then
// look at what was executed.
class DelegateTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The panels are shared state outside the fixture, and the toggle test counts on each
        // panel being hidden at first.
        SharedPanels::Reset();
    }
    cRecordingHandler handler;
    // Declared after the handler whose address it takes, so it is also destroyed before it.
    cRecordingChain chain{&handler};
    VRLApplicationDelegate delegate;
};

TEST_F(DelegateTest, ValidationFollowsTheRegisteredCommand) {
    // An ID of 0 counts as no command: the item comes out disabled and its state is not touched,
    // just as for an action nobody registered.
    VRLApplicationDelegate::registerCommand("zeroAction:", 0);
    VRLApplicationDelegate::registerCommand("showColorPanel:", CommandID("colr"));
    // A populate command is registered but has no updater: nothing implements its validation.
    VRLApplicationDelegate::registerCommand("populateScheduleOutlineMenu:", CommandID("PSOM"));
    // Scripted to come out as checked but disabled, which shows that the state and the enabling
    // are carried over separately.
    handler.answers[CommandID("colr")] = {true, false, nullptr};
    struct Case {
        const char* action;
        bool enabled;
        // No value means that validation must not call setState at all, which differs from setting
        // the state to off.
        std::optional<bool> state;
    } cases[] = {
        {"zeroAction:", false, std::nullopt},
        {"neverRegistered:", false, std::nullopt},
        {"showColorPanel:", false, true},
        {"populateScheduleOutlineMenu:", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        cItem item(c.action);
        EXPECT_EQ(delegate.validateUserInterfaceItem(item), c.enabled);
        EXPECT_EQ(item.state, c.state);
    }
}

TEST_F(DelegateTest, RegisteredActionsRunOnTheCurrentHandlerWithoutTheSender) {
    VRLApplicationDelegate::registerCommand("showColorPanel:", CommandID("colr"));
    // Registering the same pair again must do no harm: the lookup still answers the same ID, and
    // one perform still executes once.
    VRLApplicationDelegate::registerCommand("showColorPanel:", CommandID("colr"));
    EXPECT_EQ(VRLApplicationDelegate::commandIDForSelector("showColorPanel:"), CommandID("colr"));
    EXPECT_TRUE(delegate.respondsToSelector("showColorPanel:"));
    EXPECT_FALSE(delegate.respondsToSelector("neverRegistered:"));
    // The test registers no command for this one, yet the delegate must answer for it.
    EXPECT_TRUE(delegate.respondsToSelector("changeFont:"));
    int sender = 7;
    // Passes a real sender, so the null argument checked below proves that it was dropped on the
    // way to the handler.
    EXPECT_TRUE(delegate.performSelector("showColorPanel:", &sender));
    ASSERT_EQ(handler.executed.size(), 1u);
    EXPECT_EQ(handler.executed[0].id, CommandID("colr"));
    EXPECT_EQ(handler.executed[0].argument, nullptr);
    // Another handler in front (a text being edited) takes the next one.
    cRecordingHandler editing;
    // From here the chain has a handler in front. The next command must reach that one alone, so
    // the first handler's count stays at 1.
    chain.editing = &editing;
    delegate.performSelector("showColorPanel:");
    EXPECT_EQ(editing.executed.size(), 1u);
    EXPECT_EQ(handler.executed.size(), 1u);
    EXPECT_FALSE(delegate.performSelector("neverRegistered:"));
}

// Swaps in a font manager that records each text change sent to the selection, so the tests can
// read what the panels caused.
class FontPanelTest : public DelegateTest {
protected:
    void SetUp() override {
        DelegateTest::SetUp();
        // The font manager is initialised first, and the recording one is then installed over it.
        INIT_FontMgr();
        fontMgr = new cRecordingFontMgr;
        InstallFontMgr(fontMgr);
    }
    void TearDown() override {
        // Takes the recording manager out before the base fixture is torn down.
        InstallFontMgr(nullptr);
        DelegateTest::TearDown();
    }
    // Kept for looking at the recorded changes. The fixture hands the object to InstallFontMgr and
    // does not delete it itself.
    cRecordingFontMgr* fontMgr = nullptr;
};

TEST_F(FontPanelTest, TheFontPanelConvertsTheFontLastChosenNotTheSelection) {
    FontDescription chosen;
    chosen.family = "DejaVu Sans";
    chosen.pointSize = 12;
    delegate.setFont(chosen);
    FontConversion bigger;
    // A fraction above one half tells truncating from rounding: 18.7 must arrive as 18, where
    // rounding would give 19.
    bigger.pointSize = 18.7;
    SharedPanels::UserChoseFont(bigger);
    FontConversion smaller;
    smaller.pointSize = 9;
    smaller.bold = true;
    // No setFont comes between the two choices, so this one starts from the font that the first
    // one left behind.
    SharedPanels::UserChoseFont(smaller);
    ASSERT_EQ(fontMgr->sent.size(), 2u);
    // Both changes keep the family chosen before; the size is truncated.
    EXPECT_EQ(fontMgr->sent[0].size, 18);
    EXPECT_EQ(fontMgr->sent[1].size, 9);
    // Bold does not change the font number. It travels in the style, which goes from 0 to 1.
    EXPECT_EQ(fontMgr->sent[0].font, fontMgr->sent[1].font);
    EXPECT_EQ(fontMgr->sent[0].style, 0);
    EXPECT_EQ(fontMgr->sent[1].style, 1);
    EXPECT_EQ(delegate.font().family, "DejaVu Sans");
    // The delegate's own font does move to the bold face, so its PostScript name changes while the
    // family stays the same.
    EXPECT_EQ(delegate.font().postScriptName, "DejaVuSans-Bold");
}

TEST_F(FontPanelTest, AFontThatIsNotInstalledChangesNothing) {
    mExpectStarved = true;
    FontDescription unknown;
    unknown.family = "No Such Family At All";
    delegate.setFont(unknown);
    FontConversion size;
    size.pointSize = 14;
    // The conversion itself is valid, but the font it starts from cannot be found, so nothing may
    // be sent, not even the new size.
    delegate.changeFont(size);
    EXPECT_TRUE(fontMgr->sent.empty());
    // An ID of 0 stands for no font, and the lookup below is given that same 0.
    EXPECT_EQ(Get_ATSUFontID_From_PostscriptName("NoSuchFamilyAtAll-Regular"), 0u);
    EXPECT_EQ(Get_ATSUFontID_From_PostscriptName("DejaVuSans-Oblique"), 0u);
    // Recognisable values, to show that the failing call leaves both of its outputs as they were.
    Int family = 3, style = 4;
    EXPECT_EQ(Get_FMFamilyAndStyle_From_ATSUFontID(0, family, style), -50);
    EXPECT_EQ(family, 3);
    EXPECT_EQ(style, 4);
}

TEST_F(FontPanelTest, ColoursReachTheSelectionOnlyWhenTheSenderHasOne) {
    // Without a sender there is no colour to read, so the call must send nothing.
    delegate.changeColor(nullptr);
    EXPECT_TRUE(fontMgr->sent.empty());
    // Channels have 16 bits, so 65535 is full red.
    const RGBColor red{65535, 0, 0};
    SharedPanels::UserChoseColor(&red);
    ASSERT_EQ(fontMgr->sent.size(), 1u);
    const rTInfo& t = fontMgr->sent[0];
    // NilI marks a field that is not being changed: a colour choice must leave the selection's
    // font and size alone.
    EXPECT_EQ(t.font, NilI);
    EXPECT_EQ(t.size, NilI);
    EXPECT_FALSE(t.color.IsNull());
    EXPECT_EQ(t.color.GetRGBColorMacQD().red, 65535);
    // The attributes road replaces only the colour of the current attributes.
    EXPECT_FALSE(ZOV::GetVRLFontAttributesDictionary().foregroundColor.has_value());
    AttributeConversion blue;
    blue.foregroundColor = RGBColor{0, 0, 65535};
    // Asked for on purpose: the check of the style below shows that the underline is dropped and
    // the colour alone is taken over.
    blue.underline = true;
    delegate.changeAttributes(blue);
    ASSERT_EQ(fontMgr->sent.size(), 2u);
    EXPECT_EQ(fontMgr->sent[1].color.GetRGBColorMacQD().blue, 65535);
    EXPECT_EQ(fontMgr->sent[1].style, fontMgr->tInfo().style);
}

TEST_F(DelegateTest, AnAlertHasAButtonPerTitleAndAnswersItsIndex) {
    const cStr message(u"Message"), info(u"Details"), one(u"One"), three(u"Three");
    // Queued before the call, because DisplayAlert returns the answer directly.
    mBackend.AnswerAlert(1);
    // The null title is skipped, so the buttons are One and Three. The answer counts the buttons
    // shown: 1 means Three, although Three was the third title passed.
    EXPECT_EQ(ZOV::DisplayAlert(2, &message, &info, &one, nullptr, &three), 1);
    ASSERT_EQ(mBackend.Alerts().size(), 1u);
    const AlertRequest& a = mBackend.Alerts()[0];
    EXPECT_EQ(a.style, 2);
    EXPECT_EQ(a.message, u"Message");
    EXPECT_EQ(a.informative, u"Details");
    EXPECT_EQ(a.buttons, (std::vector<std::u16string>{u"One", u"Three"}));
    mBackend.AnswerAlert(0);
    // Without any title the alert is still shown, with an empty list of buttons.
    EXPECT_EQ(ZOV::DisplayAlert(0, &message, &info, nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(mBackend.Alerts()[1].buttons.empty());
    // A missing message or detail text gives NilI and shows nothing, which is why the number of
    // alerts stays at 2 below.
    EXPECT_EQ(ZOV::DisplayAlert(0, nullptr, &info, &one, nullptr, nullptr), NilI);
    EXPECT_EQ(ZOV::DisplayAlert(0, &message, nullptr, &one, nullptr, nullptr), NilI);
    EXPECT_EQ(mBackend.Alerts().size(), 2u);
}

TEST_F(DelegateTest, PanelsToggleAndTheMediaBrowserKeepsItsFrame) {
    ZOV::ShowHideNSColorPanel();
    EXPECT_TRUE(SharedPanels::IsVisible(PanelKind::kColor));
    ZOV::ShowHideNSColorPanel();
    EXPECT_FALSE(SharedPanels::IsVisible(PanelKind::kColor));
    ZOV::ShowHideNSFontPanel();
    EXPECT_TRUE(SharedPanels::IsVisible(PanelKind::kFont));
    // Read beforehand so that the check is relative: showing the browser must reload it exactly
    // once.
    const Long reloads = SharedPanels::MediaBrowserReloads();
    ZOV::flipMediaBrowserVisibility();
    EXPECT_TRUE(SharedPanels::IsVisible(PanelKind::kMediaBrowser));
    EXPECT_EQ(SharedPanels::MediaBrowserReloads(), reloads + 1);
    ZOV::flipMediaBrowserVisibility();
    EXPECT_FALSE(SharedPanels::IsVisible(PanelKind::kMediaBrowser));
    // The arguments are x, y, width and height, so the height read back is 400.
    SharedPanels::SaveMediaBrowserFrame(MakeRect(40, 50, 600, 400));
    const std::optional<HIRect> frame = SharedPanels::SavedMediaBrowserFrame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->origin.x, 40);
    EXPECT_EQ(frame->size.height, 400);
}

TEST_F(DelegateTest, PasteboardDataIsReadAndDeletedByType) {
    const char bytes[] = "abc";
    // Nothing has been put on this pasteboard. Deleting from it must be harmless, and reading it
    // gives an empty result.
    ZOV::DeletePasteboardDataOfType("drop", "vantrel.static");
    EXPECT_TRUE(ZOV::PasteboardDataOfType("drop", "vantrel.static").empty());
    // The length is 3 because the array also holds the terminating zero, which must not become
    // part of the data.
    mBackend.Clipboard()->putFirstItemFlavour("vantrel.static", bytes, 3);
    EXPECT_EQ(ZOV::PasteboardDataOfType("general", "vantrel.static"), (std::vector<char>{'a', 'b', 'c'}));
    EXPECT_TRUE(ZOV::PasteboardDataOfType("general", "other").empty());
    ZOV::DeletePasteboardDataOfType("general", "vantrel.static");
    EXPECT_TRUE(ZOV::PasteboardDataOfType("general", "vantrel.static").empty());
}

}  // namespace
