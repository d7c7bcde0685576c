// The toolbar item base, the pop-up and shared-menu items and the segmented item: texts, icon
// and command from the queries, states from the command chain, the item's own menu with drawn
// entries, and the custom views' sizes, hit tests, presses and segment commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "platform/controls/DrawnMenu.h"
#include "platform/controls/SegmentedControl.h"
#include "platform/core/CFType.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Preferences.h"
#include "platform/core/Toolbar.h"
#include "platform/core/Window.h"
#include "shell/toolbar/PopupMenuToolbarItem.h"
#include "shell/toolbar/SegmentedToolBarItem.h"
#include "shell/toolbar/TToolbar.h"
#include "shell/toolbar/TToolbarItem.h"
#include "support/TempDir.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/command/ICommandChainHost.h"

namespace {

// The items send these commands and the handler's table is keyed by them, so both sides have to
// use the same values.
constexpr ULong kItemTestABRa = CommandID("ABRa"), kItemTestFiRe = CommandID("FiRe"),
                kItemTestSScV = CommandID("SScV"), kItemTestSCaV = CommandID("SCaV"),
                kItemTestSReV = CommandID("SReV");

// The current command handler of the tests: each command's (checked, enabled) from a table, and
// the commands executed.
class ItemTestStateHandler : public CommandHandler {
public:
    // A command missing from the table counts as unchecked and enabled, so a test enters just the
    // states it cares about.
    std::map<ULong, std::pair<bool, bool>> states;
    std::vector<ULong> executed;

// Makes both overrides for one command: the first records that it was run, the second answers for
// its state from the table. The name must be that of a CommandHandler method, or the overrides do
// not compile.
#define ITEM_TEST_STATE_COMMAND(id, name)                                                                    \
    void name(void*) override { executed.push_back(id); }                                                    \
    void name(bool& checked, bool& enabled, void*) const override { take(id, checked, enabled); }
    ITEM_TEST_STATE_COMMAND(kItemTestABRa, allBarsRange)
    ITEM_TEST_STATE_COMMAND(kItemTestFiRe, findReplace)
    ITEM_TEST_STATE_COMMAND(kItemTestSScV, switchToScheduleView)
    ITEM_TEST_STATE_COMMAND(kItemTestSCaV, switchToCalendarView)
    ITEM_TEST_STATE_COMMAND(kItemTestSReV, switchToResourceView)
#undef ITEM_TEST_STATE_COMMAND

private:
    // The two defaults differ on purpose: no entry gives checked false but enabled true. An entry
    // of {true, false} gives checked and disabled.
    void take(ULong id, bool& checked, bool& enabled) const {
        auto it = states.find(id);
        checked = it != states.end() && it->second.first;
        enabled = it == states.end() || it->second.second;
    }
};

// A command chain with the application's handler as its one link. The other places answer null, so
// a state query or command that goes down the chain ends at the test's handler.
class ItemTestChainHost : public ICommandChainHost {
public:
    // Constructing the host also installs it, and destroying it leaves no host at all, not the
    // earlier one. The handler is borrowed and must outlive the host.
    explicit ItemTestChainHost(CommandHandler* app) : mApp(app) { CommandChainHost_Set(this); }
    ~ItemTestChainHost() override { CommandChainHost_Set(nullptr); }
    CommandHandler* TextEditingHandler() override { return nullptr; }
    CommandHandler* FrontDocumentWindow() override { return nullptr; }
    CommandHandler* DisplayedMainUtil(CommandHandler*) override { return nullptr; }
    CommandHandler* ApplicationHandler() override { return mApp; }
    void registerCocoaCommand(const char*, ULong) override {}

private:
    CommandHandler* mApp;
};

// What the test items were asked, shared by every item class below.
struct ItemTestCalls {
    // Commands in the order they arrived, including those an item then declined.
    std::vector<ULong> executed;
    std::vector<ZOV::Rectangle> drawn;
    // When set, what the pop-up and segmented items do with a command instead, and its answer.
    std::function<plat::OSStatus(ULong)> onExecute;
};
// Items are made by registered constructors that take nothing but a view, so a test cannot hand
// them a recorder. They share this one, which SetUp resets.
ItemTestCalls gItemTestCalls;

// A button item that runs its command through the current handler, as the application's do.
class ItemTestButton : public TToolbarItem {
public:
    explicit ItemTestButton(plat::View* peer) : TToolbarItem(peer) {}
    ULong getItemId() const override { return kItemTestABRa; }
    // Matches Icon10000.png, which the fixture copies into its icon directory.
    ULong getResourceId() const override { return 10000; }
    void getItemStrings(cStr& label, cStr& toolTip, cStr& longHelp) const override {
        label.Str_Cpy("All Bars");
        toolTip.Str_Cpy("Show all bars");
        longHelp.Str_Cpy("Sets the timeline to the range of all bars.");
    }
    // The command is noted before it is judged, so a test also sees one that is answered as not
    // handled.
    plat::OSStatus executeCommand(ULong command) override {
        gItemTestCalls.executed.push_back(command);
        return command == kItemTestABRa ? plat::noErr : plat::eventNotHandledErr;
    }
};

// No command of its own, like the colour item.
class ItemTestNoCommand : public TToolbarItem {
public:
    explicit ItemTestNoCommand(plat::View* peer) : TToolbarItem(peer) {}
};

// Keeps a text of its own in the saved configuration.
class ItemTestWithData : public TToolbarItem {
public:
    explicit ItemTestWithData(plat::View* peer) : TToolbarItem(peer) {}
    // Returns a new object at each call. The text is what the configuration test looks for after
    // the toolbar has been saved and built again.
    plat::CFTypeRef CreateCustomToolbarItemPersistentData() override { return new plat::CFString(u"zoom 3"); }
};

// A pop-up whose menu has a text entry, a separator and an entry it draws itself.
class ItemTestPopup : public PopupMenuToolbarItem {
public:
    explicit ItemTestPopup(plat::View* peer) : PopupMenuToolbarItem(peer) {}
    ULong getItemId() const override { return kItemTestFiRe; }
    ULong getResourceId() const override { return 10000; }
    void getMenuItems(std::vector<MenuItem>& items) override {
        // The list is emptied first, so a caller that passes the same vector again gets three
        // entries and not six.
        items.clear();
        items.emplace_back(L"All bars", kItemTestABRa, nullptr);
        items.push_back(MenuItem::Separator());
        // The text stays empty because the item paints this entry itself. The customDraw flag is
        // what marks the entry for that, and its command is how the size queries recognise it.
        MenuItem drawn(L"", kItemTestFiRe, nullptr);
        drawn.customDraw = true;
        items.push_back(drawn);
    }
    plat::OSStatus getMenuItemWidth(ULong command, Int& width) override {
        // Sizes are given for the self-drawn entry alone. The not-handled answer for other
        // commands leaves their measuring to the menu.
        if (command != kItemTestFiRe) return plat::eventNotHandledErr;
        width = 150;
        return plat::noErr;
    }
    plat::OSStatus getMenuItemHeight(ULong command, Int& height) override {
        if (command != kItemTestFiRe) return plat::eventNotHandledErr;
        height = 27;
        return plat::noErr;
    }
    plat::OSStatus drawMenuItem(ZOV::DrawingContext& context, ULong, const ZOV::Rectangle& rect) override {
        // The rectangle is kept so that the test can compare it with the entry's place in the open
        // menu.
        gItemTestCalls.drawn.push_back(rect);
        // A band inside the rectangle, to see where it lies.
        static const ZOV::cColor band(0.2f, 0.5f, 0.2f, 1);
        context.setColor(band);
        // The band is inset by 2 on the left and by 4 on the other sides, so the full rectangle
        // can be told from the painted part in the picture.
        context.fillRectangle(
            ZOV::Rectangle(rect.minX() + 2, rect.minY() + 4, rect.maxX() - 4, rect.maxY() - 4));
        return plat::noErr;
    }
    plat::OSStatus executeCommand(ULong command) override {
        // Noted before the hook runs, because the hook may close the window. After the hook the
        // method does nothing but return its answer, so it touches no member of an item that may
        // be gone.
        gItemTestCalls.executed.push_back(command);
        if (gItemTestCalls.onExecute) return gItemTestCalls.onExecute(command);
        return plat::noErr;
    }
};

// Must be set before a shared-menu item is made. The tests that use it destroy their items first,
// then release the menu and reset this to null.
plat::MenuRef gItemTestSharedMenu = nullptr;

class ItemTestSharedPopup : public PopupSharedMenuToolbarItem {
public:
    explicit ItemTestSharedPopup(plat::View* peer) : PopupSharedMenuToolbarItem(peer) {}
    plat::MenuRef sharedMenu() const override { return gItemTestSharedMenu; }
};

constexpr ULong kItemTestBareSegment = 25093;

// Three view segments in radio behaviour; the middle one has a resource picture, the first a
// registered icon, the last neither.
class ItemTestSegments : public SegmentedToolBarItem {
public:
    explicit ItemTestSegments(plat::View* peer) : SegmentedToolBarItem(peer) {}
    // The item's own id lies just below those of its segments, and updateCommand has no mapping
    // for it.
    ULong getItemId() const override { return 25000; }
    Long getSegmentCount() const override { return 3; }
    // The last id is one the shipped resources have no picture for.
    ULong getSegmentId(Long index) const override {
        // The index counts from 1: 1 gives 25001, 2 gives 25002 and 3 gives the id without a
        // picture.
        return index == 3 ? kItemTestBareSegment : ULong(25000 + index);
    }
    float getSegmentWidth(Long) const override { return 20; }
    bool isRadioBehavior() override { return true; }
    plat::OSStatus executeCommand(ULong command) override {
        // Recorded first, as in the pop-up. Without a hook the three segment ids are accepted and
        // any other command is declined.
        gItemTestCalls.executed.push_back(command);
        if (gItemTestCalls.onExecute) return gItemTestCalls.onExecute(command);
        return command == 25001 || command == 25002 || command == kItemTestBareSegment
                   ? plat::noErr
                   : plat::eventNotHandledErr;
    }
    plat::OSStatus updateCommand(ULong command, bool& checked, bool& enabled) override {
        // Translates a segment's id into the view command whose state it shows; the base class
        // then asks the current handler. For 25001 the answer is the table's entry for
        // kItemTestSScV. An id outside the three maps to 0 and is left unhandled.
        const ULong mapped = command == 25001                  ? kItemTestSScV
                             : command == 25002                ? kItemTestSCaV
                             : command == kItemTestBareSegment ? kItemTestSReV
                                                               : 0;
        return mapped ? TToolbarItem::updateCommand(mapped, checked, enabled) : plat::eventNotHandledErr;
    }
};

// These identifiers serve both for registering the classes and in the saved toolbar
// configurations, so the two uses have to agree.
const std::string kItemTestButtonID = "test.toolbar.button", kItemTestNoCommandID = "test.toolbar.nocommand",
                  kItemTestPopupID = "test.toolbar.popup", kItemTestSharedID = "test.toolbar.shared",
                  kItemTestSegmentsID = "test.toolbar.segments", kItemTestDataID = "test.toolbar.data";

// Ties each identifier to a constructor, which lets TToolbarItem::Create and a toolbar make the
// right class from the name alone. A class left out here would give null, as an unknown name does.
void ItemTest_Register() {
    TToolbarItem::RegisterItemClass(kItemTestButtonID, &TToolbarItem::ConstructItem<ItemTestButton>);
    TToolbarItem::RegisterItemClass(kItemTestNoCommandID, &TToolbarItem::ConstructItem<ItemTestNoCommand>);
    TToolbarItem::RegisterItemClass(kItemTestPopupID, &TToolbarItem::ConstructItem<ItemTestPopup>);
    TToolbarItem::RegisterItemClass(kItemTestSharedID, &TToolbarItem::ConstructItem<ItemTestSharedPopup>);
    TToolbarItem::RegisterItemClass(kItemTestSegmentsID, &TToolbarItem::ConstructItem<ItemTestSegments>);
    TToolbarItem::RegisterItemClass(kItemTestDataID, &TToolbarItem::ConstructItem<ItemTestWithData>);
}

std::string ItemTest_Utf8(const std::u16string& s) { return shelltest::Utf8(cStr(s.c_str())); }

plat::ToolbarItem* ItemTest_View(TToolbarItem* item) {
    // The cast is unchecked and relies on GetToolbarItem returning the platform's toolbar item
    // under its View base.
    return static_cast<plat::ToolbarItem*>(item->GetToolbarItem());
}

plat::OSStatus ItemTest_SendStatus(TToolbarItem* item, ULong command,
                                   ULong kind = plat::kEventToolbarItemStatus,
                                   ULong cls = plat::kEventClassToolbarItem) {
    // The command travels in the event's direct parameter. The handler's status is returned as it
    // is, so a test can tell handled (noErr) from left to others (eventNotHandledErr).
    plat::HICommandExtended hi;
    hi.commandID = command;
    plat::EventHolder e(plat::CreateEvent(cls, kind));
    e->Set(FOUR_CC("----"), FOUR_CC("hcmd"), hi);
    return plat::SendEventToEventTarget(e.get(), item->GetToolbarItem()->Target());
}

class ToolbarItemTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        // Icons: 10000 and 25001 registered, "25002.png" a resource picture, the third segment nothing.
        const std::string png = std::string(VANTREL_SOURCE_DIR) + "/resources/images/Icon128.png";
        // One picture under three names is enough, since the tests ask whether an icon was found
        // and not which one. The files must be in place before the items that look for them are
        // made.
        std::filesystem::copy_file(png, mIconDir / "Icon10000.png");
        std::filesystem::copy_file(png, mIconDir / "Icon25001.png");
        std::filesystem::copy_file(png, mIconDir / "25002.png");
        ZOV::GraphicsHost_Set(&mIcons);
        ShellTest::SetUp();
        // The shell's own chain host came with the shell's hosts: the tests' handler goes first.
        CommandChainHost_Set(&mChain);
        ItemTest_Register();
        // A full reset also removes an onExecute hook left by an earlier test, which may have
        // captured that test's fixture.
        gItemTestCalls = ItemTestCalls{};
    }
    void TearDown() override {
        // Items go first, then the windows, then the base fixture. The graphics host is taken out
        // last, before the member it points to is destroyed.
        mItems.clear();
        for (plat::Window* w : plat::WindowList()) plat::DisposeWindow(w);
        ShellTest::TearDown();
        ZOV::GraphicsHost_Set(nullptr);
    }

    // Where the pictures of the test go, to be looked at: beside the test program.
    std::string SnapshotPath(const std::string& name) const {
        std::filesystem::create_directories(mOldCwd / "shell-snapshots");
        return (mOldCwd / "shell-snapshots" / name).string();
    }
    // A new item of the class, owned by the test.
    TToolbarItem* Make(const std::string& identifier) {
        TToolbarItem* item = TToolbarItem::Create(identifier, nullptr);
        // The list owns the platform view, while the returned item is a borrowed pointer. It must
        // not be used after mItems has been cleared.
        if (item) mItems.emplace_back(item->GetToolbarItem());
        return item;
    }
    // The item's custom view, asked for as the toolbar asks, placed in a window at (x, y).
    plat::View* CustomView(TToolbarItem* item, double x = 40, double y = 20) {
        plat::EventHolder e(
            plat::CreateEvent(plat::kEventClassToolbarItem, plat::kEventToolbarItemCreateCustomView));
        // An item that does not handle the event has no custom view, and the caller gets null.
        if (plat::SendEventToEventTarget(e.get(), item->GetToolbarItem()->Target()) != plat::noErr)
            return nullptr;
        plat::View* view = nullptr;
        e->Get(FOUR_CC("----"), FOUR_CC("ctrl"), view);
        if (!view) return nullptr;
        // The window is made for the first view and shared by later ones, so two items can stand
        // side by side when given different places.
        if (!mWindow) {
            mWindow = plat::CreateNewWindow(plat::kDocumentWindowClass, 0, plat::MakeRect(100, 80, 300, 120));
            plat::ShowWindow(mWindow);
        }
        // The origin alone is replaced: the size the item chose for its view is kept, and the size
        // checks depend on that.
        plat::HIRect frame = view->Frame();
        frame.origin = plat::HIPoint{x, y};
        view->SetFrame(frame);
        // From here on the view sits in the window's content, so disposing of the window takes the
        // view with it.
        mWindow->Content()->AddSubview(view);
        return view;
    }

    // The order of these members matters. mIcons reads the path of mIconDir and mChain points to
    // mHandler, so each is declared after what it needs and destroyed before it.
    testsupport::TempDir mIconDir{"vantrel-toolbar-icons"};
    ZOV::cFileGraphicsHost mIcons{mIconDir.str()};
    ItemTestStateHandler mHandler;
    ItemTestChainHost mChain{&mHandler};
    std::vector<std::unique_ptr<plat::View>> mItems;
    // Created by CustomView or by a test. A test that disposes of the window itself must set this
    // to null, as CustomView takes any other value for a live window.
    plat::Window* mWindow = nullptr;
};

TEST_F(ToolbarItemTest, CreatedItemsTakeTheirTextsIconCommandAndMenu) {
    TToolbarItem* button = Make(kItemTestButtonID);
    ASSERT_NE(button, nullptr);
    // The way back from the platform's view to the item has to give the same object.
    EXPECT_EQ(TToolbarItem::FromToolbarItem(button->GetToolbarItem()), button);
    plat::ToolbarItem* view = ItemTest_View(button);
    EXPECT_EQ(view->Identifier(), kItemTestButtonID);
    EXPECT_EQ(ItemTest_Utf8(view->Label()), "All Bars");
    EXPECT_EQ(ItemTest_Utf8(view->HelpText()), "Show all bars");
    EXPECT_EQ(ItemTest_Utf8(view->LongHelpText()), "Sets the timeline to the range of all bars.");
    EXPECT_EQ(view->CommandID(), kItemTestABRa);
    EXPECT_NE(view->Icon(), nullptr);
    EXPECT_EQ(view->GetMenu(), nullptr);

    // No command, no texts, no icon: nothing is set.
    TToolbarItem* bare = Make(kItemTestNoCommandID);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(ItemTest_View(bare)->CommandID(), 0u);
    EXPECT_TRUE(ItemTest_View(bare)->Label().empty());
    EXPECT_EQ(ItemTest_View(bare)->Icon(), nullptr);

    // A menu item makes its own menu; a shared-menu item shows the shared one.
    TToolbarItem* popup = Make(kItemTestPopupID);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->GetItemMenu(), nullptr);
    EXPECT_EQ(popup->GetItemMenu()->ID(), TToolbarItem::kItemMenuID);
    // The menu exists before the item does, because the item asks for the shared menu while it is
    // being set up.
    plat::CreateNewMenu(300, 0, &gItemTestSharedMenu);
    TToolbarItem* shared = Make(kItemTestSharedID);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetItemMenu(), gItemTestSharedMenu);
    // The shared item still refers to the menu, so the items are destroyed before the menu is
    // released.
    mItems.clear();
    plat::ReleaseMenu(gItemTestSharedMenu);
    gItemTestSharedMenu = nullptr;

    // Nothing registered under the name: no item.
    EXPECT_EQ(TToolbarItem::Create("test.toolbar.unknown", nullptr), nullptr);
    // A standard identifier of the platform is not a registered class either, so creating it here
    // gives null as well.
    EXPECT_EQ(TToolbarItem::Create(plat::kHIToolbarSpaceIdentifier, nullptr), nullptr);
}

TEST_F(ToolbarItemTest, StatusEventGivesTheEnabledStateOfTheCommand) {
    TToolbarItem* button = Make(kItemTestButtonID);
    TToolbarItem* bare = Make(kItemTestNoCommandID);
    ASSERT_TRUE(button && bare);
    struct Case {
        // Off, on and off again, so that the state has to change in both directions and cannot
        // pass by keeping its initial value.
        bool enabled;
    } cases[] = {{false}, {true}, {false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enabled);
        mHandler.states[kItemTestABRa] = {false, c.enabled};
        // Left to others along the chain either way.
        EXPECT_EQ(ItemTest_SendStatus(button, kItemTestABRa), plat::eventNotHandledErr);
        EXPECT_EQ(ItemTest_View(button)->IsItemEnabled(), c.enabled);
        // An item without a command is never touched by the status event.
        EXPECT_EQ(ItemTest_SendStatus(bare, 0), plat::eventNotHandledErr);
        EXPECT_TRUE(ItemTest_View(bare)->IsItemEnabled());
    }
    // The platform's own helper sends the same event with the item's command.
    mHandler.states[kItemTestABRa] = {false, false};
    // The item is enabled by hand first. The disabled state found afterwards can then come from
    // nothing but the event sent below.
    ItemTest_View(button)->SetItemEnabled(true);
    plat::SendToolbarItemStatusEvent(ItemTest_View(button));
    EXPECT_FALSE(ItemTest_View(button)->IsItemEnabled());
}

TEST_F(ToolbarItemTest, PerformActionExecutesTheItemsCommand) {
    TToolbarItem* button = Make(kItemTestButtonID);
    ASSERT_NE(button, nullptr);
    plat::EventHolder e(
        plat::CreateEvent(plat::kEventClassToolbarItem, plat::kEventToolbarItemPerformAction));
    EXPECT_EQ(plat::SendEventToEventTarget(e.get(), button->GetToolbarItem()->Target()), plat::noErr);
    // Exactly one command must arrive: the event is handled in the item, and noErr tells the
    // sender not to send the command again.
    EXPECT_EQ(gItemTestCalls.executed, std::vector<ULong>{kItemTestABRa});
    // The base item knows no command: a click is left to the toolbar, which sends the command.
    TToolbarItem* bare = Make(kItemTestNoCommandID);
    plat::EventHolder again(
        plat::CreateEvent(plat::kEventClassToolbarItem, plat::kEventToolbarItemPerformAction));
    EXPECT_EQ(plat::SendEventToEventTarget(again.get(), bare->GetToolbarItem()->Target()),
              plat::eventNotHandledErr);
}

TEST_F(ToolbarItemTest, OwnMenuIsFilledMarkedMeasuredAndDrawnByTheItem) {
    TToolbarItem* popup = Make(kItemTestPopupID);
    ASSERT_NE(popup, nullptr);
    plat::MenuRef menu = popup->GetItemMenu();
    ASSERT_NE(menu, nullptr);
    // The two entries get opposite states, so a mix-up of checked with enabled, or of one entry
    // with the other, would show.
    mHandler.states[kItemTestABRa] = {true, false};
    mHandler.states[kItemTestFiRe] = {false, true};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Populating twice gives the same three entries, not six.
        plat::UpdateMenuForOpening(menu);
        ASSERT_EQ(plat::CountMenuItems(menu), 3u);
    }
    EXPECT_EQ(menu->Item(1)->command, kItemTestABRa);
    EXPECT_EQ(ItemTest_Utf8(menu->Item(1)->text), "All bars");
    EXPECT_TRUE(menu->Item(2)->attributes & plat::kMenuItemAttrSeparator);
    EXPECT_TRUE(menu->Item(3)->attributes & plat::kMenuItemAttrCustomDraw);
    // The separator takes an index but has no command.
    EXPECT_EQ(popup->MenuIndexForCommand(kItemTestABRa), 1);
    // Menu indexes count from 1 and the separator takes 2, so the third entry keeps index 3
    // although it is the second one with a command.
    EXPECT_EQ(popup->MenuIndexForCommand(kItemTestFiRe), 3);
    EXPECT_EQ(popup->CommandForMenuIndex(2), 0u);
    // The update status of each entry comes from the current handler.
    EXPECT_FALSE(plat::IsMenuItemEnabled(menu, 1));
    EXPECT_TRUE(plat::IsMenuItemChecked(menu, 1));
    EXPECT_TRUE(plat::IsMenuItemEnabled(menu, 3));
    EXPECT_FALSE(plat::IsMenuItemChecked(menu, 3));

    // Sizes: the drawn entry's from the item; the others are left to the menu.
    Int size = 0;
    EXPECT_TRUE(plat::MeasureMenuItem(menu, 3, plat::kEventMenuMeasureItemWidth, &size));
    EXPECT_EQ(size, 150);
    EXPECT_TRUE(plat::MeasureMenuItem(menu, 3, plat::kEventMenuMeasureItemHeight, &size));
    EXPECT_EQ(size, 27);
    // False means that the item declined and the menu measures the entry itself. That holds for
    // the text entry and the separator alike.
    EXPECT_FALSE(plat::MeasureMenuItem(menu, 1, plat::kEventMenuMeasureItemWidth, &size));
    EXPECT_FALSE(plat::MeasureMenuItem(menu, 2, plat::kEventMenuMeasureItemHeight, &size));

    // Choosing an entry executes its command in the item.
    EXPECT_EQ(plat::ProcessMenuItemCommand(menu, 3), plat::noErr);
    EXPECT_EQ(gItemTestCalls.executed, std::vector<ULong>{kItemTestFiRe});
}

TEST_F(ToolbarItemTest, PopupViewSizesHitTestAndPressOpensTheMenuBelowIt) {
    TToolbarItem* popup = Make(kItemTestPopupID);
    ASSERT_NE(popup, nullptr);
    plat::View* view = CustomView(popup, 40, 20);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(popup->GetCustomView(), view);
    EXPECT_EQ(view->Frame().size.width, 32);
    EXPECT_EQ(view->Frame().size.height, 32);

    // The query is sent to the view's own event target, and the answer comes back in two
    // parameters of the same event.
    plat::EventHolder sizes(plat::CreateEvent(FOUR_CC("cntl"), 105));
    ASSERT_EQ(plat::SendEventToEventTarget(sizes.get(), view->Target()), plat::noErr);
    plat::HISize min, max;
    sizes->Get(FOUR_CC("mnsz"), FOUR_CC("hisz"), min);
    sizes->Get(FOUR_CC("mxsz"), FOUR_CC("hisz"), max);
    // The width is fixed at 32, while the height may shrink from 32 to 24.
    EXPECT_EQ(min.width, 32);
    EXPECT_EQ(min.height, 24);
    EXPECT_EQ(max.width, 32);
    EXPECT_EQ(max.height, 32);

    // The icon part to the edges inclusive.
    struct Case {
        // Points in the view's own coordinates. The view measures 32 by 32, so 32, 32 is still a
        // hit, while 32.5 and -1 fall outside and give part 0.
        double x, y;
        Int part;
    } cases[] = {{0, 0, 7}, {16, 16, 7}, {32, 32, 7}, {32.5, 10, 0}, {-1, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        plat::EventHolder hit(plat::CreateEvent(FOUR_CC("cntl"), 3));
        hit->Set(FOUR_CC("mloc"), FOUR_CC("hipt"), plat::HIPoint{c.x, c.y});
        ASSERT_EQ(plat::SendEventToEventTarget(hit.get(), view->Target()), plat::noErr);
        // Starts at -1, so that an answer missing from the event is not mistaken for part 0.
        Int part = -1;
        hit->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
        EXPECT_EQ(part, c.part);
    }

    // A press pops the menu up 3 below and 5 right of the view's bottom-left corner (global); the
    // menu draws the item's own entry through the item, past the mark column; the entry chosen
    // is executed, and the highlight is gone afterwards.
    const plat::HIRect content = mWindow->ContentBounds();
    // Filled in while the menu is open and compared after the event loop has ended, when the menu
    // is gone.
    plat::HIPoint menuAt;
    plat::HIRect entry;
    Int highlightWhileOpen = -1;
    // The view stands at 40, 20, so this press falls 10 to the right and 10 below its corner,
    // inside the icon part.
    mBackend.Click(mWindow, 50, 30);
    mBackend.Then([&] {
        plat::Window* open = plat::OpenDrawnMenuWindow();
        ASSERT_NE(open, nullptr);
        menuAt = open->ContentBounds().origin;
        entry = plat::OpenDrawnMenuItemBounds(3);
        highlightWhileOpen = view->Hilite();
        EXPECT_TRUE(mBackend.Snapshot(open, SnapshotPath("popup-menu.png")));
        // Closes the menu as if entry 3 had been chosen, which is what sends kItemTestFiRe to the
        // item.
        plat::CloseOpenDrawnMenu(3);
    });
    // Queued last, so the loop ends after the click and the menu have been dealt with. Without it
    // the loop below would not return.
    mBackend.Then([] { plat::QuitApplicationEventLoop(); });
    plat::RunApplicationEventLoop();
    EXPECT_EQ(menuAt.x, content.origin.x + 40 + 5);
    // The view's top at 20, its height of 32 and the gap of 3 put the menu 55 below the top of the
    // content.
    EXPECT_EQ(menuAt.y, content.origin.y + 20 + 32 + 3);
    EXPECT_EQ(highlightWhileOpen, 7);
    EXPECT_EQ(view->Hilite(), 0);
    ASSERT_FALSE(gItemTestCalls.drawn.empty());
    // The menu may have been painted more than once, so the latest rectangle is taken.
    const ZOV::Rectangle& drawn = gItemTestCalls.drawn.back();
    // The item draws in coordinates of the menu window, so the entry's global place is reduced by
    // the menu's origin. The mark column then shifts the left edge.
    EXPECT_FLOAT_EQ(drawn.minX(), float(entry.origin.x - menuAt.x + plat::DrawnMenu::kMarkColumnWidth));
    EXPECT_FLOAT_EQ(drawn.minY(), float(entry.origin.y - menuAt.y));
    EXPECT_FLOAT_EQ(drawn.maxY() - drawn.minY(), 27);
    EXPECT_EQ(gItemTestCalls.executed, std::vector<ULong>{kItemTestFiRe});
}

// A command chosen from the item's menu, or a segment's command that the item leaves to the
// chain, may close the window, and the item's view with it: nothing is touched afterwards.
TEST_F(ToolbarItemTest, ACommandThatClosesTheWindowLeavesTheGoneViewAlone) {
    TToolbarItem* popup = Make(kItemTestPopupID);
    TToolbarItem* segments = Make(kItemTestSegmentsID);
    ASSERT_TRUE(popup && segments);
    ASSERT_NE(CustomView(popup, 40, 20), nullptr);
    auto* control = static_cast<plat::SegmentedControl*>(CustomView(segments, 120, 20));
    ASSERT_NE(control, nullptr);
    // Closes the window from inside the command and still answers not handled. That makes the
    // caller go on to pass the command along at a moment when its own view no longer exists.
    gItemTestCalls.onExecute = [this](ULong) {
        plat::DisposeWindow(mWindow);
        mWindow = nullptr;
        return plat::eventNotHandledErr;
    };
    struct Case {
        const char* what;
        bool popup;
    } cases[] = {{"menu entry of the pop-up", true}, {"segment left to the chain", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first round closes the window that held both views. The second round therefore needs
        // a new item and view, and control must point to the new one.
        if (!mWindow) {
            // A new window for the second round, with the item's view in it again.
            TToolbarItem* item = Make(c.popup ? kItemTestPopupID : kItemTestSegmentsID);
            ASSERT_NE(item, nullptr);
            control = static_cast<plat::SegmentedControl*>(CustomView(item, 120, 20));
            ASSERT_NE(control, nullptr);
        }
        gItemTestCalls.executed.clear();
        if (c.popup) {
            mBackend.Click(mWindow, 50, 30);
            mBackend.Then([] { plat::CloseOpenDrawnMenu(3); });
        } else {
            // Ten into the first segment, half of its width of 20, measured from the view's place
            // at 120.
            mBackend.Click(mWindow, 120 + control->SegmentLeft(0) + 10, 30);
        }
        mBackend.Then([] { plat::QuitApplicationEventLoop(); });
        plat::RunApplicationEventLoop();
        EXPECT_EQ(gItemTestCalls.executed, std::vector<ULong>{c.popup ? kItemTestFiRe : 25001});
        // Null shows that the hook ran and closed the window during the command. Reaching this
        // line at all shows that the rest of the command coped with the missing view.
        EXPECT_EQ(mWindow, nullptr);
    }
}

TEST_F(ToolbarItemTest, SharedMenuFillsItselfAndPopsUpFromTheItem) {
    plat::CreateNewMenu(301, 0, &gItemTestSharedMenu);
    // The menu's own filler, as the menu wrappers install theirs.
    int fills = 0;
    const plat::EventTypeSpec populate{plat::kEventClassMenu, plat::kEventMenuPopulate};
    auto filler = [](plat::EventHandlerCallRef, plat::EventRef e, void* data) -> plat::OSStatus {
        // The handler is a plain function without captures, so the counter reaches it through the
        // data pointer given at installation.
        ++*static_cast<int*>(data);
        plat::MenuRef menu = nullptr;
        e->Get(plat::kEventParamDirectObject, plat::typeMenuRef, menu);
        while (plat::CountMenuItems(menu)) plat::DeleteMenuItem(menu, 1);
        plat::InsertMenuItemText(menu, u"Standard", 0, 0, FOUR_CC("LAY1"));
        return plat::noErr;
    };
    // The handler keeps the address of fills. The menu is released at the end of the test, while
    // that variable still exists.
    plat::InstallEventHandler(gItemTestSharedMenu->Target(), filler, 1, &populate, &fills, nullptr);
    TToolbarItem* item = Make(kItemTestSharedID);
    ASSERT_NE(item, nullptr);
    plat::View* view = CustomView(item, 60, 10);
    ASSERT_NE(view, nullptr);
    // Queued before the click: the menu is to be closed without a choice. The backend keeps the
    // list and the place it was shown at for the checks below.
    mBackend.AnswerMenu(std::nullopt);
    mBackend.Click(mWindow, 70, 20);
    mBackend.Then([] { plat::QuitApplicationEventLoop(); });
    plat::RunApplicationEventLoop();
    // One opening asks the filler once.
    EXPECT_EQ(fills, 1);
    ASSERT_EQ(mBackend.LastPopUpMenu().size(), 1u);
    EXPECT_EQ(ItemTest_Utf8(mBackend.LastPopUpMenu()[0].text), "Standard");
    const plat::HIRect content = mWindow->ContentBounds();
    // The same offsets as for an item's own menu, here from a view at 60, 10: 65 to the right and
    // 45 below the content's origin.
    EXPECT_EQ(mBackend.LastPopUpPoint().x, content.origin.x + 60 + 5);
    EXPECT_EQ(mBackend.LastPopUpPoint().y, content.origin.y + 10 + 32 + 3);
    mItems.clear();
    plat::ReleaseMenu(gItemTestSharedMenu);
    gItemTestSharedMenu = nullptr;
}

TEST_F(ToolbarItemTest, PopupArrowIsDimmedWithTheItem) {
    TToolbarItem* popup = Make(kItemTestPopupID);
    ASSERT_NE(popup, nullptr);
    plat::View* view = CustomView(popup, 10, 10);
    ASSERT_NE(view, nullptr);
    // Saves a picture of the window and returns one pixel of the arrow. The pixels lie row by row,
    // so the index is y * w + x, here with x 37 and y 36.
    auto arrowPixel = [&](const std::string& name) {
        const std::string path = SnapshotPath(name);
        EXPECT_TRUE(mBackend.Snapshot(mWindow, path));
        int w = 0, h = 0;
        const std::vector<uint32_t> pixels = mBackend.Pixels(mWindow, &w, &h);
        // The arrow's middle: the view's bottom-right corner moved 5 left and 5 up.
        const int x = 10 + 32 - 5, y = 10 + 32 - 6;
        // Checked access: a window smaller than expected raises an exception instead of reading
        // past the pixels.
        return pixels.at(size_t(y * w + x));
    };
    auto darkness = [](uint32_t p) {
        // Sums the three colour channels and subtracts them from 765, which is 3 * 255. White
        // gives 0 and black gives 765, and the top byte is ignored.
        return 765 - int((p >> 16) & 0xFF) - int((p >> 8) & 0xFF) - int(p & 0xFF);
    };
    const uint32_t live = arrowPixel("popup-enabled.png");
    ItemTest_View(popup)->SetItemEnabled(false);
    // The view is marked for redrawing, so that the second picture is painted with the item's new
    // state.
    view->SetNeedsDisplay();
    const uint32_t dim = arrowPixel("popup-disabled.png");
    EXPECT_GT(darkness(live), darkness(dim)) << std::hex << live << " " << dim;
    // The dimmed arrow must still be visible: a white pixel would give 0.
    EXPECT_GT(darkness(dim), 0);
}

TEST_F(ToolbarItemTest, LabelTakesClicksOnlyInLabelOnlyMode) {
    TToolbarItem* popup = Make(kItemTestPopupID);
    TToolbarItem* segments = Make(kItemTestSegmentsID);
    ASSERT_TRUE(popup && segments);
    for (TToolbarItem* item : {popup, segments}) {
        plat::View* view = CustomView(item);
        ASSERT_NE(view, nullptr);
        // Label-only stands between the two modes with icons, so the attribute has to be cleared
        // and then set again.
        struct Case {
            ULong mode;
            bool labelDisabled;
        } cases[] = {{plat::kHIToolbarDisplayModeIconAndLabel, true},
                     {plat::kHIToolbarDisplayModeLabelOnly, false},
                     {plat::kHIToolbarDisplayModeIconOnly, true}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.mode);
            plat::EventHolder e(plat::CreateEvent(plat::kEventClassToolbarItemView,
                                                  plat::kEventToolbarItemViewConfigForMode));
            e->Set(plat::kEventParamToolbarDisplayMode, plat::typeHIToolbarDisplayMode, c.mode);
            // The view adjusts the item's attribute and still reports the event as not handled, so
            // the answer alone does not tell that anything was done.
            EXPECT_EQ(plat::SendEventToEventTarget(e.get(), view->Target()), plat::eventNotHandledErr);
            EXPECT_EQ((ItemTest_View(item)->Attributes() & plat::kHIToolbarItemLabelDisabledInIconMode) != 0,
                      c.labelDisabled);
        }
    }
}

TEST_F(ToolbarItemTest, SegmentsCarryTheirCommandsWidthsAndPictures) {
    TToolbarItem* item = Make(kItemTestSegmentsID);
    ASSERT_NE(item, nullptr);
    auto* view = static_cast<plat::SegmentedControl*>(CustomView(item, 20, 20));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->SegmentCount(), 3);
    // Follows from isRadioBehavior answering true.
    EXPECT_EQ(view->Mode(), plat::SegmentedControl::kSelectOne);
    for (Int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The control counts its segments from 0 and the item from 1, so segment 0 carries 25001
        // and segment 2 the id without a picture.
        EXPECT_EQ(view->TagForSegment(i), i == 2 ? kItemTestBareSegment : ULong(25001 + i));
        EXPECT_EQ(view->SegmentAt(i).width, 20);
        EXPECT_EQ(view->SegmentRight(i) - view->SegmentLeft(i), 20);
    }
    // A registered icon, a resource picture, and nothing for an id with neither.
    EXPECT_NE(view->SegmentAt(0).image.get(), nullptr);
    EXPECT_NE(view->SegmentAt(1).image.get(), nullptr);
    // A missing picture leaves the segment without an image but does not remove it: the count
    // above is still 3.
    EXPECT_EQ(view->SegmentAt(2).image.get(), nullptr);

    // The segments ask for their whole width, whatever the item's own bounds say.
    plat::EventHolder sizes(plat::CreateEvent(FOUR_CC("cntl"), 105));
    ASSERT_EQ(plat::SendEventToEventTarget(sizes.get(), view->Target()), plat::noErr);
    plat::HISize min, max;
    sizes->Get(FOUR_CC("mnsz"), FOUR_CC("hisz"), min);
    sizes->Get(FOUR_CC("mxsz"), FOUR_CC("hisz"), max);
    // Three segments of 20 make 60, and the control's edges add 2. Minimum and maximum are equal,
    // so the control cannot be squeezed or stretched.
    EXPECT_EQ(min.width, 62);
    EXPECT_EQ(max.width, 62);
    EXPECT_EQ(view->Frame().size.width, 62);

    // A click on the middle segment sends its command to the item.
    mBackend.Click(mWindow, 20 + 1 + 20 + 10, 30);
    mBackend.Then([] { plat::QuitApplicationEventLoop(); });
    plat::RunApplicationEventLoop();
    EXPECT_EQ(gItemTestCalls.executed, std::vector<ULong>{25002});
    EXPECT_TRUE(mBackend.Snapshot(mWindow, SnapshotPath("segments.png")));
}

TEST_F(ToolbarItemTest, SegmentStatesFollowTheirCommands) {
    TToolbarItem* item = Make(kItemTestSegmentsID);
    ASSERT_NE(item, nullptr);
    auto* view = static_cast<plat::SegmentedControl*>(CustomView(item));
    ASSERT_NE(view, nullptr);
    // Enabled by hand, so the check in the loop shows that status events leave the item as a whole
    // alone, even when some of its segments are disabled.
    ItemTest_View(item)->SetItemEnabled(true);
    struct Case {
        const char* what;
        // Each pair is (checked, enabled), as in the handler's table.
        std::pair<bool, bool> schedule, calendar, resource;
        bool enabled[3];
        // The cases build on one another: the third marks nothing and expects 1, the selection
        // left by the second. Changing their order would change that result.
        Int selected;
    } cases[] = {
        {"schedule shown", {true, true}, {false, true}, {false, false}, {true, true, false}, 0},
        // Marked but reported disabled: still live.
        {"calendar marked, disabled", {false, true}, {true, false}, {false, true}, {true, true, true}, 1},
        {"nothing marked keeps the last",
         {false, false},
         {false, true},
         {false, true},
         {false, true, true},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mHandler.states[kItemTestSScV] = c.schedule;
        mHandler.states[kItemTestSCaV] = c.calendar;
        mHandler.states[kItemTestSReV] = c.resource;
        // Handled: the item as a whole keeps its state.
        EXPECT_EQ(ItemTest_SendStatus(item, 25000), plat::noErr);
        for (Int i = 0; i < 3; ++i) EXPECT_EQ(view->IsSegmentEnabled(i), c.enabled[i]) << i;
        EXPECT_EQ(view->SelectedSegment(), c.selected);
        EXPECT_TRUE(ItemTest_View(item)->IsItemEnabled());
    }
}

TEST_F(ToolbarItemTest, ItemsWorkInAWindowsToolbar) {
    const std::string id = TToolbar::ApplicationToolbarIdentifier();
    // The configuration is stored before the toolbar is made, since showing the toolbar is what
    // builds the items from it, in this order.
    plat::Toolbar::SaveConfiguration(id, {kItemTestButtonID, kItemTestPopupID, kItemTestSegmentsID},
                                     plat::kHIToolbarDisplayModeIconAndLabel);
    mWindow = plat::CreateNewWindow(plat::kDocumentWindowClass, 0, plat::MakeRect(100, 80, 420, 160));
    plat::ShowWindow(mWindow);
    TToolbar bar(id, mWindow);
    // The classes the toolbar may hold are named before it is shown. Identifiers of test items are
    // not among its own.
    for (const std::string& allowed : {kItemTestButtonID, kItemTestPopupID, kItemTestSegmentsID})
        bar.AllowedItems_Add(allowed);
    bar.Show(true);
    const std::vector<plat::ToolbarItem*>& items = bar.GetToolbarRef()->Items();
    ASSERT_EQ(items.size(), 3u);
    // The indexes follow the saved configuration: 0 is the button, 1 the pop-up and 2 the
    // segments.
    TToolbarItem* button = TToolbarItem::FromToolbarItem(items[0]);
    TToolbarItem* segments = TToolbarItem::FromToolbarItem(items[2]);
    ASSERT_TRUE(button && segments);
    ASSERT_NE(segments->GetCustomView(), nullptr);

    // The heartbeat's refresh: the button greys with its command, the schedule segment is on.
    mHandler.states[kItemTestABRa] = {false, false};
    mHandler.states[kItemTestSScV] = {true, true};
    // A changed table entry reaches the views when the status event is sent, so the states are set
    // first.
    for (plat::ToolbarItem* item : items) plat::SendToolbarItemStatusEvent(item);
    EXPECT_FALSE(items[0]->IsItemEnabled());
    auto* control = static_cast<plat::SegmentedControl*>(segments->GetCustomView());
    EXPECT_EQ(control->SelectedSegment(), 0);
    EXPECT_TRUE(mBackend.Snapshot(mWindow, SnapshotPath("toolbar-items.png")));

    // Clicks: the enabled button performs its command, a segment sends its own.
    mHandler.states[kItemTestABRa] = {false, true};
    // The button was greyed above. It has to learn that its command is enabled again before the
    // click, or the click would find it disabled.
    plat::SendToolbarItemStatusEvent(items[0]);
    const plat::HIRect buttonFrame = items[0]->FrameInWindow();
    const plat::HIRect segmentFrame = control->FrameInWindow();
    mBackend.Click(mWindow, buttonFrame.origin.x + buttonFrame.size.width / 2, buttonFrame.origin.y + 16);
    // The third segment has no picture but must still take a click in its middle and send its own
    // id.
    mBackend.Click(mWindow, segmentFrame.origin.x + control->SegmentLeft(2) + 10, segmentFrame.origin.y + 10);
    mBackend.Then([] { plat::QuitApplicationEventLoop(); });
    plat::RunApplicationEventLoop();
    // The commands arrive in the order of the clicks, one for each.
    EXPECT_EQ(gItemTestCalls.executed, (std::vector<ULong>{kItemTestABRa, kItemTestBareSegment}));

    // Label-only display makes the labels of the pop-up and segmented items live.
    bar.GetToolbarRef()->SetDisplayMode(plat::kHIToolbarDisplayModeLabelOnly);
    EXPECT_FALSE(items[1]->Attributes() & plat::kHIToolbarItemLabelDisabledInIconMode);
    EXPECT_FALSE(items[2]->Attributes() & plat::kHIToolbarItemLabelDisabledInIconMode);
    // The change goes through the toolbar this time, which has to tell the views of its items
    // about the new mode. Switching back must disable the label again.
    bar.GetToolbarRef()->SetDisplayMode(plat::kHIToolbarDisplayModeIconAndLabel);
    EXPECT_TRUE(items[1]->Attributes() & plat::kHIToolbarItemLabelDisabledInIconMode);
}

// An item's own data reaches the saved configuration, and an item made from it later gets it.
TEST_F(ToolbarItemTest, AnItemsDataIsSavedWithTheConfiguration) {
    const std::string id = TToolbar::ApplicationToolbarIdentifier();
    plat::Toolbar::SaveConfiguration(id, {kItemTestButtonID, kItemTestDataID},
                                     plat::kHIToolbarDisplayModeIconAndLabel);
    mWindow = plat::CreateNewWindow(plat::kDocumentWindowClass, 0, plat::MakeRect(100, 80, 420, 160));
    plat::ShowWindow(mWindow);
    {
        // Lives in a block of its own, so the first toolbar is gone before a second one is made
        // for the same window.
        TToolbar bar(id, mWindow);
        bar.AllowedItems_Add(kItemTestButtonID);
        bar.AllowedItems_Add(kItemTestDataID);
        bar.Show(true);
        plat::Toolbar* strip = bar.GetToolbarRef();
        ASSERT_EQ(strip->Items().size(), 2u);
        // A change of the configuration saves it with each item's data.
        EXPECT_EQ(strip->RemoveItemAtIndex(0), plat::noErr);
        ASSERT_EQ(strip->Items().size(), 1u);
        const plat::CFString* kept = plat::AsString(strip->Items()[0]->ConfigData());
        // Null would mean that there is no data or that it is not a string, and the text could not
        // be read.
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(ItemTest_Utf8(kept->Text()), "zoom 3");
    }
    plat::Preferences::Reset();
    TToolbar later(id, mWindow);
    later.AllowedItems_Add(kItemTestDataID);
    later.Show(true);
    const std::vector<plat::ToolbarItem*>& items = later.GetToolbarRef()->Items();
    // One item is expected, because the button was removed before the configuration was saved. The
    // text found below must have survived from the first toolbar's item to this one.
    ASSERT_EQ(items.size(), 1u);
    ASSERT_NE(plat::AsString(items[0]->ConfigData()), nullptr);
    EXPECT_EQ(ItemTest_Utf8(plat::AsString(items[0]->ConfigData())->Text()), "zoom 3");
}

}  // namespace
