/*
 * Drives the application's toolbar items through a toolbar on a window and compares what they show
 * and run with expected tables. In the first fixture the command chain is replaced by handlers
 * whose answers a test sets as plain fields: a status event makes an item take up those answers,
 * and a click or command leaves its code in the handler's record. State therefore has to be set
 * before the event that carries it to the item. The second fixture works on a whole document
 * window, where advancing the clock brings the update instead of an event sent by the test.
 */
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/date/cDateTime.h"
#include "core/number/cNumLib.h"
#include "core/platform/LocaleConventions.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/db/cDBMgr.h"
#include "document/IDocumentWindowHost.h"
#include "document/RegisterDocumentObjTypes.h"
#include "document/cVPlnDB.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "package/InstallPackageHosts.h"
#include "package/RegisterPackageObjTypes.h"
#include "platform/InstallPlatformHosts.h"
#include "platform/controls/SegmentedControl.h"
#include "platform/core/Event.h"
#include "platform/core/EventLoop.h"
#include "platform/core/EventTarget.h"
#include "platform/core/HIObject.h"
#include "platform/core/Toolbar.h"
#include "platform/core/Window.h"
#include "shell/menu/MenuWrappers.h"
#include "shell/toolbar/AppToolbarItems.h"
#include "shell/toolbar/TToolbar.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/res/cFileAppResources.h"
#include "viewengine/InstallViewEngineHosts.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/command/ICommandChainHost.h"
#include "views/InstallViewsHosts.h"

using namespace shelltest;

namespace {

// Takes the item's UTF-16 text through cStr so that it ends in the same Utf8 helper as the
// expected resource texts, and a failed comparison prints readable strings.
std::string AppItemText(const std::u16string& s) {
    cStr c(s.c_str());
    return Utf8(c);
}

// Answers the commands the items ask about with states a test sets, and records what it runs.
class cAppItemsHandler : public CommandHandler {
public:
    // The overload without flags runs the command, the const one with flags reports its state.
    // Running appends the code to ran, so a test can check which commands ran and in what order.
    void allBarsRange(void*) override { ran.push_back(CommandID("ABRa")); }
    void allBarsRange(bool& checked, bool& enabled, void*) const override {
        checked = false;
        enabled = allBarsEnabled;
    }
    // Has no running counterpart in this class, so running the layouts command leaves nothing in
    // ran.
    void applyLayout(bool& checked, bool& enabled, void*) const override {
        checked = false;
        enabled = layoutsEnabled;
    }
    // Everything that could grey the colour and media items out does.
    void showColorPanel(bool& checked, bool& enabled, void*) const override { checked = enabled = false; }
    void showHideiMediaBrowser(bool& checked, bool& enabled, void*) const override {
        checked = enabled = false;
    }
    void switchToScheduleView(void*) override { ran.push_back(CommandID("SScV")); }
    void switchToCalendarView(void*) override { ran.push_back(CommandID("SCaV")); }
    void switchToResourceView(void*) override { ran.push_back(CommandID("SReV")); }
    // The three view states compare one shared field with their own code, so at most one view is
    // checked at a time. With shown at its initial 0 none of them is.
    void switchToScheduleView(bool& checked, bool& enabled, void*) const override {
        checked = shown == CommandID("SScV");
        enabled = true;
    }
    void switchToCalendarView(bool& checked, bool& enabled, void*) const override {
        checked = shown == CommandID("SCaV");
        enabled = true;
    }
    void switchToResourceView(bool& checked, bool& enabled, void*) const override {
        checked = shown == CommandID("SReV");
        enabled = true;
    }

    // Commands it says nothing of itself show enabled when othersEnabled is set, as the chain's
    // end leaves them disabled.
    bool updateCommand(ULong id, bool& checked, bool& enabled, void* argument) const override {
        // The base class answers first and its result is returned unchanged: forcing a command to
        // enabled below does not alter whether it counts as known.
        const bool known = CommandHandler::updateCommand(id, checked, enabled, argument);
        // Commands whose state this class decides itself. A state override added above needs its
        // code here too, or othersEnabled would overwrite its answer. With othersEnabled true and
        // allBarsEnabled false, ABRa stays disabled while EWCa comes out enabled.
        const ULong own[] = {CommandID("ABRa"), CommandID("ApLa"), CommandID("colr"), CommandID("iMed"),
                             CommandID("SScV"), CommandID("SCaV"), CommandID("SReV")};
        if (othersEnabled && std::find(std::begin(own), std::end(own), id) == std::end(own)) {
            checked = false;
            enabled = true;
        }
        return known;
    }

    bool othersEnabled = false;
    bool allBarsEnabled = true;
    bool layoutsEnabled = true;
    // Code of the view that counts as displayed. Running a switch command does not change it; a
    // test sets it by hand.
    ULong shown = 0;
    // Grows with each run and is not cleared here, so a comparison with the full list covers
    // everything since the handler was made.
    std::vector<ULong> ran;
};

// The head of the chain: the front window's handler when there is one, else the application's.
class cAppItemsChain : public ICommandChainHost {
public:
    // Text editing takes no part, which leaves the tests to choose between the window's handler
    // and the application's.
    CommandHandler* TextEditingHandler() override { return nullptr; }
    CommandHandler* FrontDocumentWindow() override { return window; }
    CommandHandler* DisplayedMainUtil(CommandHandler*) override { return nullptr; }
    CommandHandler* ApplicationHandler() override { return &application; }
    void registerCocoaCommand(const char*, ULong) override {}

    cAppItemsHandler application;
    // Not owned. Null stands for no document window in front, and the application's handler is
    // then the current one.
    CommandHandler* window = nullptr;
};

// One row of expectations. The command is what the item carries, the resource id selects its three
// texts; the two are equal for some items, such as 25000 for the segmented views, and the command
// may be 0.
struct AppItemCase {
    const char* suffix;
    ULong command;
    ULong resourceId;
};

// Every item whose texts are the interface strings at its resource id (the bar-styles item's
// other behaviour has tests of its own).
// The application's items in palette order, then the toolbar's own items.
const char* const kPaletteSuffixes[] = {"layouts",
                                        "ranges",
                                        "filters",
                                        "sorts",
                                        "qwiksteps",
                                        "color",
                                        "barstyles",
                                        "allbarsrange",
                                        "viewsSegmented",
                                        "mediabrowser",
                                        "printPreview",
                                        "formatSelected",
                                        "viewPercentWorkUsage",
                                        "consolidate",
                                        "getUpdates",
                                        "formatView",
                                        "autoFitView",
                                        "timelineunits",
                                        "viewsButtonPopup",
                                        "editworkcalendars",
                                        "projectinformation",
                                        "restoreall",
                                        "findreplace"};
// Order matters: these are appended to the application's identifiers and the lists are compared
// whole.
const char* const kSystemIdentifiers[] = {
    plat::kHIToolbarSpaceIdentifier,         plat::kHIToolbarSeparatorIdentifier,
    plat::kHIToolbarFlexibleSpaceIdentifier, plat::kHIToolbarPrintItemIdentifier,
    plat::kHIToolbarFontsItemIdentifier,     plat::kHIToolbarCustomizeIdentifier};

// Holds 21 of the 23 palette items. The colour and media items are absent because their label ids
// and help texts follow another pattern, tested separately. Rows run by resource id, not in
// palette order, and the test that walks them does not depend on the order.
const AppItemCase kAppItems[] = {
    {"layouts", CommandID("ApLa"), 10000},
    {"ranges", CommandID("ApRa"), 13000},
    {"filters", CommandID("ApFi"), 16000},
    {"sorts", CommandID("ApSo"), 19000},
    {"qwiksteps", CommandID("ExQS"), 22000},
    {"viewsSegmented", 25000, 25000},
    {"timelineunits", CommandID("SeTU"), 26000},
    {"barstyles", 30000, 30000},
    {"viewsButtonPopup", 0, 36000},
    {"allbarsrange", CommandID("ABRa"), 50000},
    {"editworkcalendars", CommandID("EWCa"), 51000},
    {"projectinformation", CommandID("SPIn"), 52000},
    {"restoreall", CommandID("RePr"), 53000},
    {"findreplace", CommandID("FiRe"), 54000},
    {"printPreview", CommandID("PrPr"), 55000},
    {"formatSelected", CommandID("FSel"), 56000},
    {"viewPercentWorkUsage", CommandID("SRPU"), 57000},
    {"consolidate", CommandID("DeCo"), 58000},
    {"getUpdates", CommandID("GCUp"), 59000},
    {"formatView", CommandID("FoVi"), 60000},
    {"autoFitView", CommandID("AFVi"), 61000},
};

// Gives each test its own window, toolbar and chain. The graphics host and the command chain are
// set globally, so the previous ones are kept and put back afterwards.
class AppToolbarItemsTest : public ShellTest {
protected:
    // The graphics host and the chain are in place before the items are registered and made, so
    // that icons and command states come from them from the start.
    void SetUp() override {
        ShellTest::SetUp();
        // The application object opens the resources that hold the texts and icons.
        App();
        // Images by name come from the shipped resources, as in the program.
        mFiles = std::make_unique<ZOV::cFileGraphicsHost>(cFileAppResources::FindResourceFolder());
        mOldGraphics = ZOV::GraphicsHost_Get();
        // The global setting receives a bare pointer; ownership stays with mFiles.
        ZOV::GraphicsHost_Set(mFiles.get());
        mOldChain = CommandChainHost_Get();
        CommandChainHost_Set(&mChain);
        mWindow = plat::CreateNewWindow(plat::kDocumentWindowClass, 0, plat::HIRect{{0, 0}, {900, 500}});
        mToolbar = std::make_unique<TToolbar>(TToolbar::ApplicationToolbarIdentifier(), mWindow);
        RegisterAppToolbarItems(mToolbar.get());
        // Toolbars of the identifier share their configuration: start each test from none, with
        // icons and labels.
        if (plat::Toolbar* bar = mToolbar->GetToolbarRef()) {
            bar->SetItemIdentifiers({});
            bar->SetDisplayMode(plat::kHIToolbarDisplayModeIconAndLabel);
        }
    }
    void TearDown() override {
        // Undoes SetUp backwards: the toolbar goes before the window it was made for, then the old
        // chain and graphics host return. mChain and mFiles are members and are destroyed after
        // this method, when the global settings no longer point to them.
        mToolbar.reset();
        plat::DisposeWindow(mWindow);
        CommandChainHost_Set(mOldChain);
        ZOV::GraphicsHost_Set(mOldGraphics);
        ShellTest::TearDown();
    }

    // A new item of the toolbar for the suffix; null when none could be made.
    plat::ToolbarItem* Add(const std::string& suffix) {
        // A successful append puts the new item last, which is why the last entry is the one
        // returned. The bar is tested for null first, so it is not used when missing.
        plat::Toolbar* bar = mToolbar->GetToolbarRef();
        if (!bar || bar->AppendItemWithIdentifier(TToolbar::ItemIdentifier(suffix), nullptr) != plat::noErr)
            return nullptr;
        return bar->Items().back();
    }

    // Must stay alive until TearDown has put mOldGraphics back.
    std::unique_ptr<ZOV::cFileGraphicsHost> mFiles;
    ZOV::IGraphicsHost* mOldGraphics = nullptr;
    // Fresh for each test, since the test framework builds a new fixture object each time; the
    // application's record starts out empty.
    cAppItemsChain mChain;
    ICommandChainHost* mOldChain = nullptr;
    plat::Window* mWindow = nullptr;
    std::unique_ptr<TToolbar> mToolbar;
};

}  // namespace

TEST_F(AppToolbarItemsTest, ThePaletteOffersTheItemsInOrderWithTheSystemItemsLast) {
    TToolbar::IdentifierList allowed;
    mToolbar->GetAllowedItems(allowed);
    std::vector<std::string> expected;
    // The prefix is written out instead of taken from ItemIdentifier, so a change in how
    // identifiers are built shows up as a failure here.
    for (const char* suffix : kPaletteSuffixes)
        expected.push_back("org.vantrel.schedule.10.toolbar." + std::string(suffix));
    // Each of the application's own is registered, so the toolbar can make it.
    for (const std::string& identifier : expected)
        EXPECT_TRUE(plat::HIObjectIsRegistered(identifier)) << identifier;
    // Appended after the registration check above, which is meant for the application's own
    // identifiers.
    for (const char* system : kSystemIdentifiers) expected.push_back(system);
    EXPECT_EQ(allowed, expected);

    // A second window registers again and adds nothing twice.
    RegisterAppToolbarItems(mToolbar.get());
    // A separate list keeps the result of the first call out of the second comparison.
    TToolbar::IdentifierList again;
    mToolbar->GetAllowedItems(again);
    EXPECT_EQ(again, expected);
}

TEST_F(AppToolbarItemsTest, EachItemTakesItsTextsIconAndCommandFromItsResourceId) {
    for (const AppItemCase& c : kAppItems) {
        SCOPED_TRACE(c.suffix);
        plat::ToolbarItem* item = Add(c.suffix);
        ASSERT_NE(item, nullptr);
        TToolbarItem* object = TToolbarItem::FromToolbarItem(item);
        ASSERT_NE(object, nullptr);
        // The command is held in two places, the application's object and the toolbar item, and
        // both have to agree with the table. For layouts that is ApLa in both, with texts from id
        // 10000.
        EXPECT_EQ(object->getItemId(), c.command);
        EXPECT_EQ(item->CommandID(), c.command);
        // One resource id serves three tables: strings for the label, tooltips for the short help
        // and balloons for the long help.
        EXPECT_EQ(AppItemText(item->Label()), Utf8(cStr(11111, Long(c.resourceId), cStr::kXMLStrings)));
        EXPECT_EQ(AppItemText(item->HelpText()), Utf8(cStr(11111, Long(c.resourceId), cStr::kXMLTooltips)));
        EXPECT_EQ(AppItemText(item->LongHelpText()),
                  Utf8(cStr(11111, Long(c.resourceId), cStr::kXMLBalloons)));
        // Two missing texts would compare equal above, so the texts are also required to hold
        // something.
        EXPECT_FALSE(item->Label().empty());
        EXPECT_FALSE(item->HelpText().empty());
        EXPECT_FALSE(item->LongHelpText().empty());
        EXPECT_NE(item->Icon(), nullptr);
    }
    // The segments' pictures ship too.
    for (plat::ToolbarItem* item : mToolbar->GetToolbarRef()->Items()) {
        // The bar still holds the items added by the loop above. The cast gives null for an item
        // without a custom view or with another kind of control, and those are skipped.
        auto* segments = dynamic_cast<plat::SegmentedControl*>(item->CopyCustomView());
        if (!segments) continue;
        SCOPED_TRACE(item->Identifier());
        for (Int i = 0; i < segments->SegmentCount(); ++i)
            EXPECT_NE(segments->SegmentAt(i).image.get(), nullptr) << i;
    }
}

TEST_F(AppToolbarItemsTest, TheColourAndMediaItemsCarryTheirOwnTextsAndStayEnabled) {
    const struct {
        const char* suffix;
        Long label;
        ULong command;
    } cases[] = {{"color", 9991, CommandID("colr")}, {"mediabrowser", 9990, CommandID("iMed")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        plat::ToolbarItem* item = Add(c.suffix);
        ASSERT_NE(item, nullptr);
        // The object's id is 0 although the toolbar item carries a command, unlike the rows of
        // kAppItems, where the two are equal. A lookup by getItemId would not find these items'
        // commands.
        EXPECT_EQ(TToolbarItem::FromToolbarItem(item)->getItemId(), 0u);
        EXPECT_EQ(AppItemText(item->Label()), Utf8(cStr(11111, c.label, cStr::kXMLStrings)));
        EXPECT_EQ(AppItemText(item->HelpText()), "Help String Test");
        EXPECT_EQ(AppItemText(item->LongHelpText()), "Long Help String Test");
        EXPECT_EQ(item->CommandID(), c.command);
        EXPECT_NE(item->Icon(), nullptr);
        // The handler reports the command disabled; the item is left as it is.
        plat::SendToolbarItemStatusEvent(item);
        EXPECT_TRUE(item->IsItemEnabled());
    }
}

TEST_F(AppToolbarItemsTest, AClickOnTheColourItemSendsItsCommandAlongTheChain) {
    plat::ToolbarItem* item = Add("color");
    ASSERT_NE(item, nullptr);
    std::vector<ULong> commands;
    // Class cmds with kind 1 is the event that asks for a command to be processed.
    const plat::EventTypeSpec process[] = {{FOUR_CC("cmds"), 1}};
    plat::EventHandlerRef handler = nullptr;
    // Captures nothing, so that it can be passed as a plain function; the list arrives through the
    // data pointer. Returning noErr marks the event as handled, so it goes no further.
    auto record = [](plat::EventHandlerCallRef, plat::EventRef event, void* data) -> plat::OSStatus {
        plat::HICommandExtended command;
        if (event->Get(FOUR_CC("----"), FOUR_CC("hcmd"), command) == plat::noErr)
            static_cast<std::vector<ULong>*>(data)->push_back(command.commandID);
        return plat::noErr;
    };
    ASSERT_EQ(
        plat::InstallEventHandler(plat::GetApplicationEventTarget(), record, 1, process, &commands, &handler),
        plat::noErr);
    item->PerformAction();
    // Removed before the test ends, because the handler holds a pointer to the local list.
    plat::RemoveEventHandler(handler);
    EXPECT_EQ(commands, std::vector<ULong>{CommandID("colr")});
}

TEST_F(AppToolbarItemsTest, ButtonsFollowTheCurrentHandlerAndRunTheirCommandThere) {
    plat::ToolbarItem* item = Add("allbarsrange");
    ASSERT_NE(item, nullptr);
    // No document window: the application's handler is the current one.
    mChain.application.allBarsEnabled = false;
    // Changing the handler's field does not touch the item; the status event makes it ask again.
    plat::SendToolbarItemStatusEvent(item);
    EXPECT_FALSE(item->IsItemEnabled());

    // This handler allows the command by default while the application's still refuses it, so an
    // enabled item shows that the window's handler was asked.
    cAppItemsHandler window;
    mChain.window = &window;
    plat::SendToolbarItemStatusEvent(item);
    EXPECT_TRUE(item->IsItemEnabled());
    item->PerformAction();
    EXPECT_EQ(window.ran, std::vector<ULong>{CommandID("ABRa")});
    EXPECT_TRUE(mChain.application.ran.empty());

    // Another item's command is none of this one's business.
    TToolbarItem* object = TToolbarItem::FromToolbarItem(item);
    bool checked = false, enabled = true;
    // eventNotHandledErr lets the event pass on to other handlers, so an item must return it for a
    // command that is not its own.
    EXPECT_EQ(object->updateCommand(CommandID("EWCa"), checked, enabled), plat::eventNotHandledErr);
    EXPECT_EQ(object->executeCommand(CommandID("EWCa")), plat::eventNotHandledErr);
}

TEST_F(AppToolbarItemsTest, SharedMenuPopUpsShowTheSharedMenuAndFollowTheirCommand) {
    plat::ToolbarItem* layouts = Add("layouts");
    plat::ToolbarItem* view = Add("viewsButtonPopup");
    ASSERT_NE(layouts, nullptr);
    ASSERT_NE(view, nullptr);
    // Compares pointers: the item has to show the shared menu itself, not a copy with equal
    // entries.
    EXPECT_EQ(layouts->GetMenu(), LayoutsMenuWrapper::sharedLayoutsMenu()->menu());
    EXPECT_EQ(view->GetMenu(), ViewMenuWrapper::sharedViewMenu()->menu());
    // Equality alone would also hold for two nulls.
    EXPECT_NE(layouts->GetMenu(), nullptr);
    mChain.application.layoutsEnabled = false;
    plat::SendToolbarItemStatusEvent(layouts);
    // This item carries command 0, so the refusal of the layouts command must leave it enabled.
    plat::SendToolbarItemStatusEvent(view);
    EXPECT_FALSE(layouts->IsItemEnabled());
    EXPECT_TRUE(view->IsItemEnabled());
}

TEST_F(AppToolbarItemsTest, TheViewsItemSwitchesViewsThroughTheCurrentHandler) {
    plat::ToolbarItem* item = Add("viewsSegmented");
    ASSERT_NE(item, nullptr);
    TToolbarItem* object = TToolbarItem::FromToolbarItem(item);
    auto* views = dynamic_cast<ViewsToolbarItem*>(object);
    ASSERT_NE(views, nullptr);

    std::vector<MenuItem> entries;
    views->getMenuItems(entries);
    ASSERT_EQ(entries.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Entry ids follow the item's own id 25000: 25001, 25002 and 25003, and each also selects
        // the entry's title in the string table.
        EXPECT_EQ(entries[i].commandID, 25001 + i);
        cStr title;
        title.Str_Cpy(entries[i].title);
        EXPECT_EQ(Utf8(title), Utf8(cStr(11111, Long(25001 + i), cStr::kXMLStrings)));
    }

    // The segments stand for schedule, calendar and resource in that order, so with the calendar
    // shown 25002 is the one to be checked.
    mChain.application.shown = CommandID("SCaV");
    const struct {
        ULong segment;
        bool checked;
    } states[] = {{25001, false}, {25002, true}, {25003, false}};
    for (const auto& s : states) {
        SCOPED_TRACE(s.segment);
        // Enabled starts as false, so the call has to set it for the check below to pass.
        bool checked = false, enabled = false;
        EXPECT_EQ(views->updateCommand(s.segment, checked, enabled), plat::noErr);
        EXPECT_EQ(checked, s.checked);
        EXPECT_TRUE(enabled);
    }
    bool checked = false, enabled = true;
    // 25000 names the whole item, not a segment, and is left unhandled.
    EXPECT_EQ(views->updateCommand(25000, checked, enabled), plat::eventNotHandledErr);

    // Runs the segments out of order, so the record proves the mapping: 25002, 25003, 25001 must
    // give SCaV, SReV, SScV. 25004 lies one past the last segment and adds nothing.
    EXPECT_EQ(views->executeCommand(25002), plat::noErr);
    EXPECT_EQ(views->executeCommand(25003), plat::noErr);
    EXPECT_EQ(views->executeCommand(25001), plat::noErr);
    EXPECT_EQ(views->executeCommand(25004), plat::eventNotHandledErr);
    EXPECT_EQ(mChain.application.ran,
              (std::vector<ULong>{CommandID("SCaV"), CommandID("SReV"), CommandID("SScV")}));
}

TEST_F(AppToolbarItemsTest, TheViewsSegmentOfTheDisplayedViewIsOnAndAClickOnAnotherSwitches) {
    plat::ToolbarItem* item = Add("viewsSegmented");
    ASSERT_NE(item, nullptr);
    // Toolbar and window are shown first so that the segments have a position on which the click
    // can land.
    mToolbar->Show(true);
    plat::ShowWindow(mWindow);
    auto* segments = dynamic_cast<plat::SegmentedControl*>(item->CopyCustomView());
    ASSERT_NE(segments, nullptr);
    ASSERT_EQ(segments->SegmentCount(), 3);
    for (Int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(segments->TagForSegment(i), ULong(25001 + i));
        EXPECT_NE(segments->SegmentAt(i).image.get(), nullptr);
    }

    mChain.application.shown = CommandID("SCaV");
    plat::SendToolbarItemStatusEvent(item);
    // Selection is an index from 0 while tags start at 25001: the calendar has tag 25002 and index
    // 1.
    EXPECT_EQ(segments->SelectedSegment(), 1);
    mChain.application.shown = CommandID("SReV");
    plat::SendToolbarItemStatusEvent(item);
    EXPECT_EQ(segments->SelectedSegment(), 2);

    // A click on the schedule segment asks the current handler to switch.
    const plat::HIRect frame = segments->FrameInWindow();
    // Segment edges are measured within the control, so the frame's origin is added for the click.
    // Edges at 0 and 40 with an origin of 100 would give 120.
    const double middle = (segments->SegmentLeft(0) + segments->SegmentRight(0)) / 2;
    mBackend.Click(mWindow, frame.origin.x + middle, frame.origin.y + frame.size.height / 2);
    // Queued behind the click, so the loop handles the click first and then returns; without it
    // the loop would go on running.
    mBackend.Then([] { plat::QuitApplicationEventLoop(); });
    plat::RunApplicationEventLoop();
    EXPECT_EQ(mChain.application.ran, std::vector<ULong>{CommandID("SScV")});
}

// Every item of the palette in one strip, the all-bars item greyed out by its command: written
// for the developer to look at.
TEST_F(AppToolbarItemsTest, EveryItemTakesItsPlaceInTheStrip) {
    // Much wider than the fixture's 900, to give the 23 items room in a single strip.
    plat::SetWindowBounds(mWindow, plat::kWindowContentRgn, plat::HIRect{{0, 0}, {1900, 200}});
    TToolbar::IdentifierList allowed;
    mToolbar->GetAllowedItems(allowed);
    std::vector<std::string> own;
    for (const std::string& identifier : allowed)
        if (!plat::Toolbar::IsSystemIdentifier(identifier)) own.push_back(identifier);
    // Guards the list itself: the checks below compare the bar with it and would also pass for a
    // shorter one.
    ASSERT_EQ(own.size(), 23u);
    plat::Toolbar* bar = mToolbar->GetToolbarRef();
    bar->SetItemIdentifiers(own);
    mToolbar->Show(true);
    plat::ShowWindow(mWindow);
    // Set before the status events go out. Of the commands the items ask about, ABRa is then the
    // one meant to grey its item.
    mChain.application.othersEnabled = true;
    mChain.application.allBarsEnabled = false;
    mChain.application.shown = CommandID("SScV");
    // Items with command 0, such as viewsButtonPopup, are sent no event and keep the state they
    // were made with.
    for (plat::ToolbarItem* item : bar->Items())
        if (item->CommandID()) plat::SendToolbarItemStatusEvent(item);
    EXPECT_EQ(bar->ItemIdentifiers(), own);
    for (plat::ToolbarItem* item : bar->Items()) {
        SCOPED_TRACE(item->Identifier());
        EXPECT_GT(item->Frame().size.width, 0);
        // The colour and media items count as enabled here too, although the handler reports their
        // commands disabled.
        EXPECT_EQ(item->IsItemEnabled(), item->Identifier() != TToolbar::ItemIdentifier("allbarsrange"));
    }
    const std::filesystem::path folder = mOldCwd / "shell-snapshots";
    // Accepts a folder that already exists; other failures throw and fail the test.
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(mBackend.Snapshot(mWindow, (folder / "AppToolbarItems.png").string()));
}

namespace {

// A document window over a new document, with the program's hosts and its heartbeat running.
class AppToolbarHeartbeatTest : public DocumentWindowShellTest {
protected:
    // The base class builds its surroundings first, then the application's event handlers are
    // installed. No test chain is set here, so the program's own handlers answer.
    void SetUp() override {
        DocumentWindowShellTest::SetUp();
        App().InstallEventHandlers();
    }
};

}  // namespace

TEST_F(AppToolbarHeartbeatTest, ADisabledCommandGreysItsItemWithinAThirdOfASecond) {
    cDocumentWindow* window = ShowNewDocument(cDocumentWindow::kViewTypeSchedule);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->toolbar(), nullptr);
    plat::Toolbar* bar = window->toolbar()->GetToolbarRef();
    ASSERT_NE(bar, nullptr);
    // The order given here is what makes index 0 the all-bars item and index 1 the colour item
    // below.
    bar->SetItemIdentifiers({TToolbar::ItemIdentifier("allbarsrange"), TToolbar::ItemIdentifier("color")});
    ASSERT_EQ(bar->Items().size(), 2u);
    plat::ToolbarItem* allBars = bar->Items()[0];
    plat::ToolbarItem* color = bar->Items()[1];

    // A new document has no bars, so the schedule editor has no range of them to show.
    bool checked = false, enabled = true;
    // Checks the precondition: unless the command is disabled, the item would have no reason to
    // turn grey. Enabled starts as true, so a false must come from the handler.
    CommandHandler::currentCommandHandler()->updateCommand(CommandID("ABRa"), checked, enabled, nullptr);
    ASSERT_FALSE(enabled);
    // Forced on, so that a grey item afterwards comes from an update during the ticks and not from
    // its earlier state.
    allBars->SetItemEnabled(true);
    // Four steps of a twelfth make the third of a second. The test sends no status event itself;
    // moving the clock has to be enough.
    for (int tick = 0; tick < 4; ++tick) mBackend.AdvanceClock(1.0 / 12.0);
    EXPECT_FALSE(allBars->IsItemEnabled());
    EXPECT_TRUE(color->IsItemEnabled());
}

// The program's own document window: its toolbar offers the 23 items in palette order and the
// system items after them, and makes every one of the 23.
TEST_F(AppToolbarHeartbeatTest, TheDocumentWindowOffersAndMakesEveryItem) {
    cDocumentWindow* window = ShowNewDocument(cDocumentWindow::kViewTypeSchedule);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->toolbar(), nullptr);
    plat::Toolbar* bar = window->toolbar()->GetToolbarRef();
    ASSERT_NE(bar, nullptr);

    std::vector<std::string> own;
    for (const char* suffix : kPaletteSuffixes) own.push_back(TToolbar::ItemIdentifier(suffix));
    // Copied before the system identifiers are added, so own keeps just the 23 that the bar is
    // asked to make.
    std::vector<std::string> allowed = own;
    for (const char* system : kSystemIdentifiers) allowed.push_back(system);
    EXPECT_EQ(bar->AllowedIdentifiers(), allowed);

    bar->SetItemIdentifiers(own);
    // Stops the test if an item is missing, since the loop below would otherwise pass over the gap
    // unnoticed.
    ASSERT_EQ(bar->ItemIdentifiers(), own);
    for (plat::ToolbarItem* item : bar->Items()) {
        SCOPED_TRACE(item->Identifier());
        // A null here would mean an item without the application's object behind it.
        EXPECT_NE(TToolbarItem::FromToolbarItem(item), nullptr);
        EXPECT_FALSE(item->Label().empty());
    }
}
