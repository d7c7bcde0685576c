/*
 * Checks that a list of marked-up strings becomes a menu tree and that tracking the menu reports
 * the right item. A test builds a list, hands it to the menu, drops its own reference to the list,
 * and then describes the tree as text or tracks it. Tracking ends in a scripted host that plays
 * the platform: it keeps what it was shown and answers with the pick the test put into it
 * beforehand. The host, the pending edit view and the country code are process-wide, so the tests
 * that set them put them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingViews.h"
#include "ViewEngineTestSupport.h"
#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/text/cStrLst.h"
#include "viewengine/menu/IContextMenuHost.h"
#include "viewengine/menu/c_ContextMenu.h"

namespace {

using Strings = std::vector<std::string>;

// The menu as text: items in order, "-" for a separator, a submenu in brackets, "*" before a
// checked item.
std::string Describe(const rContextMenu& menu) {
    std::string out;
    for (const rContextMenuItem& item : menu.items) {
        if (!out.empty()) out += ", ";
        if (item.checked) out += "*";
        out += item.separator ? "-" : Utf8(item.title);
        // Recurses, so a submenu nested in a submenu shows as brackets within brackets.
        if (item.submenu) out += " (" + Describe(*item.submenu) + ")";
    }
    return out;
}

// Returns a new list that the caller releases with DISP_Obj. Inserting at position 0 appends, so
// the strings keep their order. The tests release the list straight after constructing a menu and
// go on using the menu, which therefore cannot lean on the caller's reference.
cStrLst* List(const Strings& items) {
    auto* list = new cStrLst;
    for (const std::string& s : items) {
        const cStr text(s.c_str());
        list->StrLst_Insert_Str(0, &text);
    }
    return list;
}

// The platform's menu: shows nothing, picks what the test scripted, records what it was shown.
class cScriptedMenus : public IContextMenuHost {
public:
    ContextMenuChoice choice = ContextMenuChoice::kNothing;
    // Copied out on each call whatever the choice is, so a test sets them before it tracks.
    Int pickMenu = 0, pickItem = 0;
    int shown = 0;
    Point at{0, 0};
    std::string menu, helpTitle, selectedText;
    Strings helpOpened;

    // Registers itself for its own lifetime, so a test holds one of these at a time and creates it
    // before tracking.
    cScriptedMenus() { ContextMenuHost_Set(this); }
    ~cScriptedMenus() override { ContextMenuHost_Set(nullptr); }

    bool IsShowContextualMenuEvent(const IPlatformEvent&) override { return false; }
    ContextMenuChoice ContextualMenuSelect(const rContextMenu& m, Point global, const cStr* help,
                                           const cStr* selected, Int* menuId, Int* item) override {
        ++shown;
        at = global;
        menu = Describe(m);
        // A null help or selected text is recorded as an empty string, so the tests cannot tell
        // the two apart.
        helpTitle = help ? Utf8(*help) : "";
        selectedText = selected ? Utf8(*selected) : "";
        *menuId = pickMenu;
        *item = pickItem;
        return choice;
    }
    bool LaunchHelpFile(const std::wstring& path) override {
        // Narrows character by character, which keeps the path intact only for plain ASCII.
        helpOpened.push_back(std::string(path.begin(), path.end()));
        return true;
    }
};

// "(-" is a separator, ":>" opens a submenu and ":<" marks the last item in it. The seven strings
// thus give five main items, Format being item 4 and Delete item 5, with Bold and Italic as items
// 1 and 2 of submenu 1.
const Strings kSeven = {"Cut", "Copy", "(-", "Format:>", "Bold", "Italic:<", "Delete"};

TEST(ContextMenu, StringsBuildTheMenuTree) {
    cStrLst* list = List(kSeven);
    c_ContextMenu menu(list);
    DISP_Obj(list);
    ASSERT_NE(menu.MainMenu(), nullptr);
    EXPECT_EQ(menu.MainMenu()->id, 5000);
    EXPECT_EQ(Describe(*menu.MainMenu()), "Cut, Copy, -, Format (Bold, Italic), Delete");
    ASSERT_NE(menu.MenuByNumber(1), nullptr);
    EXPECT_EQ(menu.MenuByNumber(1)->id, 1);
}

// An item marked ":_PC" is left out, while ":_Mac" only loses its mark. Blanks before a mark go
// too, but brackets, slashes and semicolons inside a title stay. In the nested case "d:<" closes B
// and "e:<" closes A, so f lands in the main menu.
TEST(ContextMenu, MarkupIsTakenOffTheTitles) {
    struct Case {
        const char* name;
        Strings items;
        std::string menu;
    } cases[] = {
        {"platform items", {"Open", "Print Setup...:_PC", "Services:_Mac", "Close"}, "Open, Services, Close"},
        {"trailing blanks and metacharacters",
         {"Bold  :>", "Size (12)/A;  :<", "After"},
         "Bold (Size (12)/A;), After"},
        {"two submenus, nested", {"A:>", "B:>", "c", "d:<", "e:<", "f"}, "A (B (c, d), e), f"},
        {"a submenu never closed", {"A:>", "b", "c"}, "A (b, c)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cStrLst* list = List(c.items);
        c_ContextMenu menu(list);
        DISP_Obj(list);
        ASSERT_NE(menu.MainMenu(), nullptr);
        EXPECT_EQ(Describe(*menu.MainMenu()), c.menu);
    }
}

// The result is the item number within its menu. The main menu's id 5000 is reported as chosen
// menu 0 and a submenu by its own number, so item 2 of menu 1 is Italic. No choice gives -1.
TEST(ContextMenu, TrackingReturnsTheChosenItemAndItsMenu) {
    cScriptedMenus platform;
    cRecordingViewHost view;
    cStrLst* list = List(kSeven);
    c_ContextMenu menu(list);
    DISP_Obj(list);

    struct Case {
        const char* name;
        ContextMenuChoice choice;
        Int pickMenu, pickItem;
        Int result, chosenMenu;
    } cases[] = {
        {"Italic in the submenu", ContextMenuChoice::kItem, 1, 2, 2, 1},
        {"Delete in the main menu", ContextMenuChoice::kItem, 5000, 5, 5, 0},
        {"nothing", ContextMenuChoice::kNothing, 0, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.choice = c.choice;
        platform.pickMenu = c.pickMenu;
        platform.pickItem = c.pickItem;
        Point where{5, 6};
        EXPECT_EQ(menu.ContextMenu_Track(&where, &view, nullptr), c.result);
        EXPECT_EQ(menu.ChosenMenu(), c.chosenMenu);
    }
    // Point is {v, h}, so 5 is the vertical part. The view's offset in the window and the window's
    // on the screen are both added.
    EXPECT_EQ(platform.at.v, 5 + cRecordingViewHost::kWindowV + cRecordingViewHost::kViewV);
    EXPECT_EQ(platform.at.h, 6 + cRecordingViewHost::kWindowH + cRecordingViewHost::kViewH);
    // Without a view the point is already global.
    Point where{5, 6};
    menu.ContextMenu_Track(&where, nullptr, nullptr);
    EXPECT_EQ(platform.at.h, 6);
}

// Menu 0 is the main menu and submenus count from 1 in order of opening, so (2, 2) checks c2. Menu
// 3 and item 9 do not exist, and those calls change nothing.
TEST(ContextMenu, ChecksGoToTheMainMenuOrTheSubmenuOfThatNumber) {
    cStrLst* list = List({"A", "B:>", "b1", "b2:<", "C:>", "c1", "c2:<"});
    c_ContextMenu menu(list);
    DISP_Obj(list);
    menu.ContextMenu_Check_Item(0, 1, true);
    menu.ContextMenu_Check_Item(2, 2, true);
    menu.ContextMenu_Check_Item(3, 1, true);
    menu.ContextMenu_Check_Item(2, 9, true);
    EXPECT_EQ(Describe(*menu.MainMenu()), "*A, B (b1, b2), C (c1, *c2)");
}

// A subclass sets its items as the menu is about to show.
class cSettingMenu : public c_ContextMenu {
public:
    using c_ContextMenu::c_ContextMenu;
    void ContextMenu_Set() override { ContextMenu_Check_Item(0, 2, true); }
};

TEST(ContextMenu, HelpItemShowsWithAHelpTextOutsideTheJapaneseBuild) {
    cScriptedMenus platform;
    cStrLst* list = List({"One", "Two"});
    cSettingMenu menu(list);
    DISP_Obj(list);

    EXPECT_EQ(menu.ContextMenu_Track(nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(platform.helpTitle, "");
    EXPECT_EQ(platform.menu, "One, *Two");

    const cStr help("/usr/share/vantrel-schedule/help/views.html");
    menu.ContextMenu_Set_HelpInfo(3, &help);
    menu.ContextMenu_Track(nullptr, nullptr, nullptr);
    EXPECT_EQ(platform.helpTitle, "Vantrel Schedule Help");

    platform.choice = ContextMenuChoice::kHelp;
    EXPECT_EQ(menu.ContextMenu_Track(nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(platform.helpOpened, Strings{"/usr/share/vantrel-schedule/help/views.html"});

    const Long country = cUApp::getCountryCode();
    cUApp::setCountryCode(40);
    // Back to no choice, so that this call does not open the help file again.
    platform.choice = ContextMenuChoice::kNothing;
    menu.ContextMenu_Track(nullptr, nullptr, nullptr);
    EXPECT_EQ(platform.helpTitle, "");
    cUApp::setCountryCode(country);
}

TEST(ContextMenu, SelectedTextOfThePendingEditIsOffered) {
    cScriptedMenus platform;
    cRecordingViewHost host;
    auto* view = new cRecordingView(host);
    auto* editor = new cRecordingTE;
    editor->selection.Str_Cpy("kick-off");
    view->setUtilTE(editor);
    // The view keeps the editor after this; the test gives up only its own reference.
    editor->release();
    CurEditUtil = view;
    cStrLst* list = List({"One"});
    c_ContextMenu menu(list);
    DISP_Obj(list);
    menu.ContextMenu_Track(nullptr, nullptr, nullptr);
    EXPECT_EQ(platform.selectedText, "kick-off");
    // The global must stop naming the view before the view is disposed of.
    CurEditUtil = nullptr;
    DISP_Obj(view);
}

TEST(ContextMenu, ListThatCannotBeLoadedShowsNothing) {
    cScriptedMenus platform;
    // The cast picks the constructor that takes a list number. With no list there is no menu, and
    // tracking returns -1 without asking the platform.
    c_ContextMenu menu(Int(31999));
    EXPECT_EQ(menu.MainMenu(), nullptr);
    EXPECT_FALSE(menu.ContextMenu_Build());
    EXPECT_EQ(menu.ContextMenu_Track(nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(platform.shown, 0);
}

TEST(ContextMenu, BuildIsLogged) {
    // Has to exist before the menu, because the constructor already builds and logs. The log shows
    // the raw strings, markup included, numbered from 1.
    cBugCapture bugs;
    cStrLst* list = List({"Cut", "(-"});
    c_ContextMenu menu(list);
    DISP_Obj(list);
    EXPECT_TRUE(bugs.contains("ContextMenu_Build_Menu - building menu:"));
    EXPECT_TRUE(bugs.contains("1: Cut"));
    EXPECT_TRUE(bugs.contains("2: (-"));
}

}  // namespace
