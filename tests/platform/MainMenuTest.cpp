// The shipped menu bar and named menus: every item names a command of the command chain, the
// dynamic menus' anchors are where their wrappers look for them, the key equivalents follow the
// desktop's custom; and the reader's named menus, key equivalents and item reference values.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "platform/core/InterfaceReader.h"
#include "platform/core/Menu.h"
#include "platform/layer/TNib.h"
#include "storage/res/cFileAppResources.h"
#include "support/PlatformTestSupport.h"
#include "viewengine/command/CommandHandler.h"

using namespace plat;

namespace {

std::string Code(ULong c) {
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8) s += char((c >> shift) & 0xFF);
    return s;
}

ULong Id(const std::string& s) {
    ULong c = 0;
    for (size_t i = 0; i < 4; ++i) c = (c << 8) | (i < s.size() ? uint8_t(s[i]) : uint8_t(' '));
    return c;
}

// Every command item of the menu and its submenus, with the menu that holds it.
void Collect(MenuRef menu, std::multimap<ULong, MenuRef>& out) {
    for (UInt i = 1; i <= CountMenuItems(menu); ++i) {
        const plat::MenuItem* item = menu->Item(i);
        if (item->command) out.emplace(item->command, menu);
        if (item->submenu) Collect(item->submenu, out);
    }
}

// The anchors of the project menu: they name a place in the menu, not a command.
const std::set<ULong> kAnchorsOnly = {CommandID("OMPM"), CommandID("OuMM")};

class MainMenuTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        auto res = std::make_unique<cFileAppResources>();
        ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        mApp.UApp_Set_Resources(std::move(res));
        mMainMenu = InterfaceDescription::Open("MainMenu");
        ASSERT_NE(mMainMenu, nullptr);
        ASSERT_EQ(mMainMenu->CreateMenuBar("MainMenu", &mBar), noErr);
    }
    void TearDown() override {
        ReleaseMenu(mBar);
        PlatformTest::TearDown();
    }
    MenuRef Named(InterfaceDescription& description, const std::string& name) {
        MenuRef menu = nullptr;
        EXPECT_EQ(description.CreateMenu(name, &menu), noErr) << name;
        if (menu) mNamed.emplace_back(menu, &ReleaseMenu);
        return menu;
    }
    // The top-level menu of the bar whose title is given.
    MenuRef TopMenu(const std::u16string& title) const {
        for (UInt i = 1; i <= CountMenuItems(mBar); ++i)
            if (mBar->Item(i)->text == title) return mBar->Item(i)->submenu;
        return nullptr;
    }

    cUApp mApp;
    std::unique_ptr<InterfaceDescription> mMainMenu;
    MenuRef mBar = nullptr;
    std::vector<std::unique_ptr<Menu, void (*)(MenuRef)>> mNamed;
};

TEST_F(MainMenuTest, EveryItemNamesACommandOfTheChain) {
    auto contextMenus = InterfaceDescription::Open("ContextMenus");
    ASSERT_NE(contextMenus, nullptr);
    std::vector<std::pair<std::string, MenuRef>> menus = {{"menu bar", mBar}};
    for (const char* name : {"ScheduleOutline", "ResourceOutline", "ViewMenu", "HiddenMenu"})
        menus.emplace_back(name, Named(*mMainMenu, name));
    menus.emplace_back("ResourceUsage", Named(*contextMenus, "ResourceUsage"));
    for (const auto& [name, menu] : menus) {
        SCOPED_TRACE(name);
        ASSERT_NE(menu, nullptr);
        std::multimap<ULong, MenuRef> items;
        Collect(menu, items);
        EXPECT_FALSE(items.empty());
        for (const auto& [command, holder] : items) {
            if (kAnchorsOnly.count(command)) continue;
            EXPECT_TRUE(CommandHandler::isValidCommandID(command)) << "'" << Code(command) << "'";
        }
        // Once per menu: the shared menus find an anchor by its first item.
        for (auto it = items.begin(); it != items.end(); it = items.upper_bound(it->first))
            EXPECT_EQ(items.count(it->first), 1u) << "'" << Code(it->first) << "'";
    }
}

// The commands the chain answers are all on the menu bar or in the outline menus the project
// menu shows, but for those whose items the dynamic menus and the toolbar make with a value of
// their own (a range, a layout, a font name, ...).
TEST_F(MainMenuTest, TheMenuBarHoldsEveryPlainCommand) {
    const std::set<std::string> kMadeWithAValue = {"SeTo", "SeTU", "SeBS", "ACLS", "ApRa", "ApLa", "ApFi",
                                                   "ApSo", "ExQS", "ShLe", "FFNa", "FFSi", "FFCo", "FFLC"};
    std::multimap<ULong, MenuRef> items;
    Collect(mBar, items);
    for (const char* name : {"ScheduleOutline", "ResourceOutline"}) Collect(Named(*mMainMenu, name), items);
    for (size_t i = 0; i < CommandNames_Count(); ++i) {
        const rCommandName& c = CommandNames_Table()[i];
        if (!c.selector || kMadeWithAValue.count(Code(c.id))) continue;
        EXPECT_GE(items.count(c.id), 1u) << "'" << Code(c.id) << "' " << c.operation;
    }
    for (const std::string& id : kMadeWithAValue) EXPECT_EQ(items.count(Id(id)), 0u) << id;
}

// Each shared dynamic menu refills the area after its anchor up to the end of its menu: the
// anchor must be there, in the menu of the wrapper's command, with nothing fixed after it.
TEST_F(MainMenuTest, TheDynamicMenusAnchorsEndTheirMenus) {
    struct Case {
        const char* menuCommand;
        const char* after;
        // What may follow the anchor: the project menu's outline item, read before the first fill.
        std::vector<const char*> following;
    } cases[] = {
        {"DeRa", "ABRa", {}}, {"DQSt", "DQSt", {}}, {"DeFi", "HNoS", {}},
        {"DeLa", "DeLa", {}}, {"DeSo", "SSCD", {}}, {"SPIn", "OMPM", {"OuMM"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuCommand);
        MenuRef menu = nullptr;
        ASSERT_EQ(GetIndMenuItemWithCommandID(mBar, Id(c.menuCommand), 1, &menu, nullptr), noErr);
        UInt at = 0;
        for (UInt i = 1; i <= CountMenuItems(menu); ++i)
            if (menu->Item(i)->command == Id(c.after)) at = i;
        ASSERT_NE(at, 0) << "no anchor " << c.after;
        ASSERT_EQ(CountMenuItems(menu) - at, c.following.size());
        for (size_t k = 0; k < c.following.size(); ++k) {
            EXPECT_EQ(menu->Item(UInt(at + 1 + k))->command, Id(c.following[k]));
            EXPECT_FALSE(menu->Item(UInt(at + 1 + k))->text.empty());
        }
    }
    // The recent files around their clear item, and the timeline units.
    for (const char* command : {"CRFL", "STUH"})
        EXPECT_EQ(GetIndMenuItemWithCommandID(mBar, Id(command), 1, nullptr, nullptr), noErr) << command;
    MenuRef outline = Named(*mMainMenu, "ScheduleOutline");
    ASSERT_NE(outline, nullptr);
    ASSERT_GT(CountMenuItems(outline), 0);
    EXPECT_EQ(outline->Item(CountMenuItems(outline))->command, CommandID("CoAl"));
}

TEST_F(MainMenuTest, KeysAndPlacesFollowTheDesktopCustom) {
    struct Key {
        char16_t key;
        ULong modifiers;
        const char* command;
    } keys[] = {
        {u'N', 0x100, "new "}, {u'O', 0x100, "open"}, {u'S', 0x100, "save"}, {u'S', 0x300, "svas"},
        {u'W', 0x100, "clos"}, {u'Q', 0x100, "quit"}, {u'Z', 0x100, "undo"}, {u'Z', 0x300, "redo"},
        {u'X', 0x100, "cut "}, {u'C', 0x100, "copy"}, {u'V', 0x100, "past"}, {u'P', 0x100, "prnt"},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.command);
        EXPECT_EQ(MenuCommandForKey(mBar, k.key, k.modifiers), Id(k.command));
        // Typed in lower case, as the keyboard gives it.
        EXPECT_EQ(MenuCommandForKey(mBar, char16_t(k.key - u'A' + u'a'), k.modifiers), Id(k.command));
    }
    struct Place {
        const char16_t* menu;
        const char* command;
    } places[] = {{u"File", "quit"}, {u"File", "clos"}, {u"Edit", "pref"}, {u"Help", "abou"}};
    for (const Place& p : places) {
        SCOPED_TRACE(p.command);
        MenuRef top = TopMenu(p.menu);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(GetIndMenuItemWithCommandID(top, Id(p.command), 1, nullptr, nullptr), noErr);
    }
    // The bar starts with File: no application menu on this desktop.
    EXPECT_EQ(mBar->Item(1)->text, u"File");
}

TEST(InterfaceReaderMenus, NamedMenusAndKeyEquivalents) {
    auto nib = InterfaceDescription::FromText(
        "<interface name='M'>"
        "<menubar name='Bar'><menu name='Inner' title='File'><item title='Open' "
        "command='open'/></menu></menubar>"
        "<menu name='Outline' title='Outline'>"
        "<item title='Save As' command='svas' key='Shift+S'/><item title='Other' command='othr' key='Alt+O'/>"
        "<item title='Both' command='both' key='Shift+Alt+B'/><item title='Plain' command='plan' key='p'/>"
        "<item title='Bad' command='bad1' key='Ctrl+B'/><item title='Long' command='bad2' key='SS'/>"
        "<item title='Empty' command='bad3' key='Shift+'/>"
        "<item title='More'><menu title='More'><item title='Deep' command='deep'/></menu></item>"
        "</menu></interface>");
    ASSERT_NE(nib, nullptr);
    MenuRef menu = nullptr;
    ASSERT_EQ(nib->CreateMenu("Outline", &menu), noErr);
    EXPECT_EQ(menu->Title(), u"Outline");
    EXPECT_EQ(CountMenuItems(menu), 8);
    struct Case {
        UInt index;
        char16_t key;
        ULong modifiers;
    } cases[] = {{1, u'S', 0x300}, {2, u'O', 0x900}, {3, u'B', 0xB00}, {4, u'P', 0x100},
                 {5, 0, 0},        {6, 0, 0},        {7, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(menu->Item(c.index)->keyChar, c.key);
        if (c.key) {
            EXPECT_EQ(menu->Item(c.index)->keyModifiers, c.modifiers);
        }
    }
    EXPECT_EQ(GetIndMenuItemWithCommandID(menu, FOUR_CC("deep"), 1, nullptr, nullptr), noErr);
    ReleaseMenu(menu);
    // A menu of the menu bar, the bar itself and an unknown name are not named menus.
    for (const char* name : {"Inner", "Bar", "None"}) {
        menu = reinterpret_cast<MenuRef>(1);
        EXPECT_EQ(nib->CreateMenu(name, &menu), paramErr) << name;
        EXPECT_EQ(menu, nullptr) << name;
    }
    EXPECT_EQ(nib->CreateMenu("Outline", nullptr), paramErr);

    // Through the nib object, as the menu wrappers open it; none before it is opened.
    TNib unopened;
    EXPECT_EQ(unopened.CreateMenu("Outline", &menu), paramErr);
    EXPECT_EQ(menu, nullptr);
}

TEST(MenuRefCon, StoredPerItem) {
    MenuRef menu = nullptr;
    ASSERT_EQ(CreateNewMenu(0, 0, &menu), noErr);
    InsertMenuItemText(menu, u"A", 0, 0, FOUR_CC("aaaa"));
    InsertMenuItemText(menu, u"B", 1, 0, FOUR_CC("bbbb"));
    uintptr_t refcon = 99;
    EXPECT_EQ(GetMenuItemRefCon(menu, 1, &refcon), noErr);
    EXPECT_EQ(refcon, 0u);
    int object = 0;
    const uintptr_t value = reinterpret_cast<uintptr_t>(&object);
    EXPECT_EQ(SetMenuItemRefCon(menu, 2, value), noErr);
    // An item inserted above keeps the value with its item.
    InsertMenuItemText(menu, u"Top", 0, 0, FOUR_CC("topp"));
    EXPECT_EQ(GetMenuItemRefCon(menu, 3, &refcon), noErr);
    EXPECT_EQ(refcon, value);
    EXPECT_EQ(GetMenuItemRefCon(menu, 2, &refcon), noErr);
    EXPECT_EQ(refcon, 0u);
    for (UInt bad : {UInt(0), UInt(4)}) {
        EXPECT_EQ(SetMenuItemRefCon(menu, bad, 1), paramErr) << bad;
        EXPECT_EQ(GetMenuItemRefCon(menu, bad, &refcon), paramErr) << bad;
    }
    EXPECT_EQ(GetMenuItemRefCon(menu, 1, nullptr), paramErr);
    EXPECT_EQ(SetMenuItemRefCon(nullptr, 1, 1), paramErr);
    ReleaseMenu(menu);
}

}  // namespace
