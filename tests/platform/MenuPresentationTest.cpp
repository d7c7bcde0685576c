/*
 * Checks how menus and hover boxes behave once shown, using a scripted backend in place of a user.
 * The menu tests install a recorder as an application event handler and compare the exact order of
 * populate, update and process events when a menu opens, an item is chosen or a key is pressed,
 * with and without a modal dialog. The context menu test feeds prepared answers to the pop-up and
 * inspects what was shown. The last test runs a hover box through a real event loop and looks at
 * its pixels, clicks and activation. Input for a loop must be queued before it runs, with the quit
 * last.
 */
#include <gtest/gtest.h>

#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "platform/core/Menu.h"
#include "platform/core/View.h"
#include "platform/layer/ContextMenuHost.h"
#include "platform/layer/TRezuzuveView.h"
#include "support/PlatformTestSupport.h"
#include "viewengine/host/IRezuzuveWindowHost.h"
#include "viewengine/menu/rContextMenu.h"
#include "viewengine/view/cRezuzuve.h"

using namespace plat;

namespace {

class MenuPresentation : public PlatformTest {};

// Records the menu events that reach the application and answers them as a handler would: the
// populate adds an item once, the update disables 'dsab' and marks 'mark'.
struct MenuRecorder {
    // One line per event in order of arrival, such as "update plan 1": the kind, the command's
    // four characters and the item index.
    std::vector<std::string> events;
    // A static function, as the event system calls it; the recorder itself arrives through the
    // user data pointer given at installation.
    static OSStatus Handle(EventHandlerCallRef, EventRef e, void* self) {
        auto* r = static_cast<MenuRecorder*>(self);
        if (e->Class() == FOUR_CC("menu")) {
            MenuRef menu = nullptr;
            e->Get(FOUR_CC("----"), FOUR_CC("menu"), menu);
            r->events.push_back("populate");
            // The count of three is what makes the addition happen once: after it the menu has
            // four items, and a later populate adds nothing.
            if (menu && CountMenuItems(menu) == 3) InsertMenuItemText(menu, u"Added", 3, 0, FOUR_CC("addd"));
            return noErr;
        }
        HICommandExtended c;
        e->Get(FOUR_CC("----"), FOUR_CC("hcmd"), c);
        // Unpacks the command from its highest byte down and ends it with a zero so that it can be
        // used as a string.
        const char code[5] = {char(c.commandID >> 24), char(c.commandID >> 16), char(c.commandID >> 8),
                              char(c.commandID), 0};
        r->events.push_back((e->Kind() == 2 ? "update " : "process ") + std::string(code) + " " +
                            std::to_string(c.menuItemIndex));
        if (e->Kind() == 2) {
            // Disables but never enables, so an item that turns enabled again in a test owes that
            // to the menu code.
            if (c.commandID == FOUR_CC("dsab")) DisableMenuItem(c.menu, c.menuItemIndex);
            // Runs for each updated item, so it also clears the mark of those that are not 'mark'.
            CheckMenuItem(c.menu, c.menuItemIndex, c.commandID == FOUR_CC("mark"));
        }
        return noErr;
    }
};

// Items 1 and 2 get key equivalents and item 3 none. The caller must release the menu.
MenuRef ThreeItems() {
    MenuRef menu = nullptr;
    CreateNewMenu(130, 0, &menu);
    InsertMenuItemText(menu, u"Plain", 0, 0, FOUR_CC("plan"));
    InsertMenuItemText(menu, u"Off", 1, 0, FOUR_CC("dsab"));
    InsertMenuItemText(menu, u"Marked", 2, 0, FOUR_CC("mark"));
    SetMenuItemCommandKey(menu, 2, u'D', 0x100);
    SetMenuItemCommandKey(menu, 1, u'P', 0x100);
    return menu;
}

// Opening a menu lets it be filled first and then each item's state be brought up to date.
TEST_F(MenuPresentation, AMenuIsPopulatedThenUpdatedItemByItem) {
    MenuRecorder recorder;
    // Kind 9 of class 'menu' is the populate event; kinds 1 and 2 of 'cmds' are process and
    // update.
    const EventTypeSpec types[] = {{FOUR_CC("menu"), 9}, {FOUR_CC("cmds"), 1}, {FOUR_CC("cmds"), 2}};
    EventHandlerRef handler = nullptr;
    InstallEventHandler(GetApplicationEventTarget(), MenuRecorder::Handle, 3, types, &recorder, &handler);
    MenuRef menu = ThreeItems();
    UpdateMenuForOpening(menu);
    // The item added during populate is updated too, as number 4, which holds only if the items
    // are counted after the menu has been filled.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"populate", "update plan 1", "update dsab 2",
                                                         "update mark 3", "update addd 4"}));
    EXPECT_FALSE(IsMenuItemEnabled(menu, 2));
    EXPECT_TRUE(IsMenuItemChecked(menu, 3));
    EXPECT_FALSE(IsMenuItemChecked(menu, 1));

    recorder.events.clear();
    // The update above disabled item 2, so choosing it is refused and no process event is sent:
    // the list below holds only the choice of item 1.
    EXPECT_EQ(ProcessMenuItemCommand(menu, 2), paramErr);
    EXPECT_EQ(ProcessMenuItemCommand(menu, 1), noErr);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"process plan 1"});
    // The handler holds a pointer to the local recorder and so must go before the recorder does.
    RemoveEventHandler(handler);
    ReleaseMenu(menu);
}

// A key equivalent brings its item up to date and runs only when the item is enabled.
TEST_F(MenuPresentation, AKeyEquivalentRunsOnlyAnEnabledItem) {
    MenuRecorder recorder;
    // Populate is not registered here, so the menu keeps its three items.
    const EventTypeSpec types[] = {{FOUR_CC("cmds"), 1}, {FOUR_CC("cmds"), 2}};
    EventHandlerRef handler = nullptr;
    InstallEventHandler(GetApplicationEventTarget(), MenuRecorder::Handle, 2, types, &recorder, &handler);
    MenuRef bar = nullptr;
    CreateNewMenu(0, 0, &bar);
    // The bar's own items carry no command; they only hold the menus set on them.
    InsertMenuItemText(bar, u"File", 0, 0, 0);
    MenuRef menu = ThreeItems();
    SetMenuItemHierarchicalMenu(bar, 1, menu);
    SetRootMenu(bar);
    Window* w =
        CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, MakeRect(50, 50, 200, 100));
    ShowWindow(w);
    SelectWindow(w);
    // Lower case, as typed, for a key that was set as P.
    mBackend.Key(0, u'p', 0x100);
    // The item is still enabled when the key arrives. Its update disables it, and so no process
    // event follows.
    mBackend.Key(0, u'd', 0x100);
    // Queued behind both keys, so the loop ends only after they have been handled.
    mBackend.Then([] { QuitApplicationEventLoop(); });
    RunApplicationEventLoop();
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"update plan 1", "process plan 1", "update dsab 2"}));
    // The bar stops being the root menu before it is released, so the root never refers to a
    // released menu.
    SetRootMenu(nullptr);
    ReleaseMenu(menu);
    ReleaseMenu(bar);
    RemoveEventHandler(handler);
}

// While an application-modal dialog runs, the menu bar leaves it only the editing commands and
// Quit: any other item is greyed and refused, by the menu and by its key; a pop-up menu is not
// the bar's.
TEST_F(MenuPresentation, AModalDialogLeavesTheMenuBarOnlyEditing) {
    MenuRecorder recorder;
    const EventTypeSpec types[] = {{FOUR_CC("cmds"), 1}, {FOUR_CC("cmds"), 2}};
    EventHandlerRef handler = nullptr;
    InstallEventHandler(GetApplicationEventTarget(), MenuRecorder::Handle, 2, types, &recorder, &handler);
    MenuRef bar = nullptr;
    CreateNewMenu(0, 0, &bar);
    InsertMenuItemText(bar, u"File", 0, 0, 0);
    MenuRef menu = ThreeItems();
    // Item 4 is an editing command, which stays available during the modal state, next to three
    // that do not.
    InsertMenuItemText(menu, u"Copy", 3, 0, FOUR_CC("copy"));
    SetMenuItemHierarchicalMenu(bar, 1, menu);
    SetRootMenu(bar);
    // Has the same commands as the bar's menu but is never attached to it, so any difference in
    // treatment comes from the menu and not from the command.
    MenuRef popup = ThreeItems();
    Window* modal = CreateNewWindow(kMovableModalWindowClass, 0, MakeRect(500, 500, 100, 100));
    ShowWindow(modal);
    BeginAppModalStateForWindow(modal);

    UpdateMenuForOpening(menu);
    EXPECT_FALSE(IsMenuItemEnabled(menu, 1));
    EXPECT_TRUE(IsMenuItemEnabled(menu, 4));
    // Drops the update events, leaving just the results of the three choices below.
    recorder.events.clear();
    EXPECT_EQ(ProcessMenuItemCommand(menu, 1), paramErr);
    EXPECT_EQ(ProcessMenuItemCommand(menu, 4), noErr);
    EXPECT_EQ(ProcessMenuItemCommand(popup, 1), noErr);
    // The 'plan' event comes from the pop-up; the refused choice in the bar's menu left no trace.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"process copy 4", "process plan 1"}));

    EndAppModalStateForWindow(modal);
    // The greying is not lifted in the menu by itself here: the next opening works out the state
    // again and enables item 1.
    UpdateMenuForOpening(menu);
    EXPECT_TRUE(IsMenuItemEnabled(menu, 1));
    EXPECT_EQ(ProcessMenuItemCommand(menu, 1), noErr);
    DisposeWindow(modal);
    SetRootMenu(nullptr);
    ReleaseMenu(popup);
    ReleaseMenu(menu);
    ReleaseMenu(bar);
    RemoveEventHandler(handler);
}

// Leaves the separator flag and the submenu at their defaults; the test sets these where it needs
// them.
rContextMenuItem Item(const char* title, bool enabled = true, bool checked = false) {
    rContextMenuItem i;
    i.title.Str_Cpy(title);
    i.enabled = enabled;
    i.checked = checked;
    return i;
}

// The context menu shows as a pop-up with its sub-menu, marks and help item, and answers the
// chosen item by its menu id.
TEST_F(MenuPresentation, AContextMenuShowsAsAPopUpAndAnswersTheChosenItem) {
    rContextMenu sub;
    sub.id = 5001;
    sub.items = {Item("Red"), Item("Blue", true, true)};
    rContextMenu main;
    main.id = 5000;
    main.items = {Item("Cut"), Item("Paste", false), Item("Colour")};
    // Set while Colour is still at index 2; the separator inserted below moves it to 3. The
    // submenu is linked by address, so sub has to outlive the use of main.
    main.items[2].submenu = &sub;
    rContextMenuItem line;
    line.separator = true;
    main.items.insert(main.items.begin() + 1, line);
    cStr help("Help");
    ContextMenuHost& host = ContextMenuHost::Shared();
    struct Case {
        const char* name;
        // The menu id and 1-based item the backend will answer with; no value means the menu was
        // dismissed.
        std::optional<std::pair<Int, UInt>> answer;
        ContextMenuChoice choice;
        Int menuId, item;
    } cases[] = {
        {"sub-menu item", std::pair<Int, UInt>{5001, 2}, ContextMenuChoice::kItem, 5001, 2},
        {"main item", std::pair<Int, UInt>{5000, 1}, ContextMenuChoice::kItem, 5000, 1},
        {"disabled item", std::pair<Int, UInt>{5000, 3}, ContextMenuChoice::kNothing, 0, 0},
        {"help", std::pair<Int, UInt>{5000, 6}, ContextMenuChoice::kHelp, 0, 0},
        {"dismissed", std::nullopt, ContextMenuChoice::kNothing, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set before the call, which returns once the pop-up has its answer.
        mBackend.AnswerMenu(c.answer);
        Int menuId = 0, item = 0;
        EXPECT_EQ(host.ContextualMenuSelect(main, Point{40, 30}, &help, nullptr, &menuId, &item), c.choice);
        EXPECT_EQ(menuId, c.menuId);
        EXPECT_EQ(item, c.item);
    }
    const auto& shown = mBackend.LastPopUpMenu();
    // The submenu's items follow their parent in one flat list: Cut, line, Paste, Colour, then Red
    // and Blue at 4 and 5, one further entry, and Help at 7.
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown[0].text, u"Cut");
    EXPECT_TRUE(shown[1].separator);
    EXPECT_FALSE(shown[2].enabled);
    EXPECT_EQ(shown[4].menuID, 5001);
    EXPECT_TRUE(shown[5].checked);
    EXPECT_EQ(shown[7].text, u"Help");
    // Point takes the vertical value first, so Point{40, 30} is x 30 and y 40.
    EXPECT_EQ(mBackend.LastPopUpPoint().x, 30);
    EXPECT_EQ(mBackend.LastPopUpPoint().y, 40);
}

// A monitor that paints its box white and uses clicks in its left half only.
struct Monitor : cRezuzuveMon {
    bool RezuzuveMon_Process_Update(ZOV::DrawingContext& dc) override {
        dc.setColor(ZOV::cColor::white);
        dc.fillRoundedRectangle(dc.contextBounds(), 6);
        return true;
    }
    // The result tells the box whether the click was used: 20 is, 70 is not.
    bool RezuzuveMon_Process_Mouse(Int h, Int) override {
        clicks.push_back(h);
        return h < 50;
    }
    // The arguments come horizontal first but Point stores vertical first, hence the swap.
    bool RezuzuveMon_Process_Cursor(Int h, Int v) override {
        cursor = Point{v, h};
        return false;
    }
    cRezuzuve* RezuzuveMon_Create_Default(Int, Int, cStr*) override { return nullptr; }
    // Counts the hide requests and then passes on to the base class, which still has to do the
    // actual hiding.
    void RezuzuveMon_Nil() override {
        ++hides;
        cRezuzuveMon::RezuzuveMon_Nil();
    }
    std::vector<Int> clicks;
    Point cursor{0, 0};
    int hides = 0;
};

// A box at a fixed screen rectangle that draws nothing of its own.
struct FixedBox : cRezuzuve {
    // The rectangle is handed out unchanged by Rezuzuve_VDate_Rect, which makes the window's place
    // and size predictable.
    FixedBox(cRezuzuveMon* m, Rect r) : cRezuzuve(m), mRect(r) {}
    bool Rezuzuve_VDate_Rect(Rect* r) override {
        *r = mRect;
        return true;
    }
    void Rezuzuve_Draw(ZOV::DrawingContext&, const Rect&) override {}
    Rect mRect;
};

// A hover box paints at 90 % over a clear ground, never takes the activation, and a click its
// monitor does not use closes every hover box.
TEST_F(MenuPresentation, AHoverBoxPaintsAt90PercentAndAnUnusedClickClosesTheBoxes) {
    // The host and the global monitor are set before the box is shown and taken back after the
    // inner block, so the box is destroyed while both are still in place.
    RezuzuveWindowHost_Set(&TRezuzuveView::WindowHost());
    Window* doc =
        CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, MakeRect(50, 50, 400, 300));
    ShowWindow(doc);
    SelectWindow(doc);
    Monitor monitor;
    RezuzuveMon_Set_Global(&monitor);
    {
        // The order is top, left, bottom, right: 100 wide and 40 high, with its centre at x 250, y
        // 120, where the window is looked up next.
        FixedBox box(&monitor, Rect{100, 200, 140, 300});
        ASSERT_TRUE(box.Rezuzuve_Show());
        Window* w = FindWindowAt(HIPoint{250, 120});
        ASSERT_NE(w, nullptr);
        EXPECT_NE(w, doc);
        int width = 0, height = 0;
        const std::vector<uint32_t> px = mBackend.Pixels(w, &width, &height);
        ASSERT_EQ(width, 100);
        // Samples row 20, column 50, the middle of the box. The top byte is the alpha, and 90 % of
        // 255 is 229.5.
        EXPECT_NEAR(double(px[size_t(20 * width + 50)] >> 24), 0.9 * 255, 1.5);
        // The corner outside the rounded box stays nearly clear.
        EXPECT_LT(px[0] >> 24, 20u);

        mBackend.MoveTo(w, 30, 12);
        mBackend.Click(w, 20, 10);
        // Reaches the monitor only if the first click left the box open. It lies in the right
        // half, goes unused and so closes the box.
        mBackend.Click(w, 70, 10);
        mBackend.Then([] { QuitApplicationEventLoop(); });
        RunApplicationEventLoop();
        EXPECT_EQ(monitor.cursor.h, 30);
        EXPECT_EQ(monitor.cursor.v, 12);
        EXPECT_EQ(monitor.clicks, (std::vector<Int>{20, 70}));
        // One hide for two clicks shows that the used click did not close anything.
        EXPECT_EQ(monitor.hides, 1);
        // Neither showing the box nor clicking in it took the activation from the document window.
        EXPECT_EQ(ActiveNonFloatingWindow(), doc);
    }
    RezuzuveMon_Set_Global(nullptr);
    RezuzuveWindowHost_Set(nullptr);
}

}  // namespace
