// Command entry on the application object: menu, key and toolbar commands reach the current
// command handler, menu items take their state from it, recent-file items open their file, the
// dynamic menus fill on populate, and an exception in a command ends in the general error box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "platform/core/Event.h"
#include "platform/core/EventLoop.h"
#include "platform/core/EventTarget.h"
#include "platform/core/Menu.h"
#include "platform/layer/TFileSpec.h"
#include "platform/layer/TMenu.h"
#include "shell/menu/MenuWrappers.h"
#include "storage/file/cFileInfo.h"
#include "storage/recent/cRFileMgr.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/menu/MenuItem.h"

using namespace shelltest;

namespace {

// A handler that takes 'abou' (as the application handler would), throws from 'prnt' and fills
// the range menu; 'clos' it leaves to the base, which ends the chain.
class RecordingHandler : public CommandHandler {
public:
    // Counts the run and keeps the argument as a bare pointer that is never dereferenced, so a
    // test can pass any value and compare it afterwards. Both fields keep their values until a
    // test resets them.
    void aboutApplication(void* argument) override {
        ++executed;
        lastArgument = argument;
    }
    // The state query shares its name with the executing overload and differs by the two reference
    // parameters and const. It hands back the prepared answers and leaves the executed count
    // alone, so asking for a state cannot pass for running the command.
    void aboutApplication(bool& checked, bool& enabled, void* argument) const override {
        checked = answerChecked;
        enabled = answerEnabled;
        updateArgument = argument;
    }
    void printView(void*) override {
        // The type thrown selects the error path under test. A non-zero code such as -108 leaves
        // as a Long and is logged with its number, while 0 falls through to the runtime_error and
        // is logged as an unknown error.
        if (throwCode) throw Long(throwCode);
        throw std::runtime_error("no printer");
    }
    // The argument arrives untyped and is cast without a check, so the caller must pass a vector
    // of MenuItem. Entries are appended in the order listed, and the populate test relies on that
    // order.
    void populateRangeMenu(void* argument) override {
        auto* list = static_cast<std::vector<MenuItem>*>(argument);
        for (const wchar_t* name : {L"First quarter", L"Second quarter"}) {
            MenuItem entry(long(CommandID("ApRa")), name);
            entry.object = this;
            list->push_back(entry);
        }
    }

    int executed = 0;
    void* lastArgument = nullptr;
    bool answerChecked = false;
    bool answerEnabled = true;
    // Mutable because the state query that records it is const.
    mutable void* updateArgument = nullptr;
    Long throwCode = 0;
};

// A chain cut down to one link: text editor, window and view are all null, so the application
// handler is the one that can answer. This keeps the tests independent of open windows and editing
// state.
class TestChainHost : public ICommandChainHost {
public:
    explicit TestChainHost(CommandHandler* handler) : mHandler(handler) {}
    CommandHandler* TextEditingHandler() override { return nullptr; }
    CommandHandler* FrontDocumentWindow() override { return nullptr; }
    CommandHandler* DisplayedMainUtil(CommandHandler*) override { return nullptr; }
    CommandHandler* ApplicationHandler() override { return mHandler; }
    void registerCocoaCommand(const char*, ULong) override {}

private:
    // Borrowed, not owned; the handler has to outlive this host.
    CommandHandler* mHandler;
};

// Stands in for the hover monitor: it creates no boxes and counts the requests to take them down.
class CountingMonitor : public cRezuzuveMon {
public:
    cRezuzuve* RezuzuveMon_Create_Default(Int, Int, cStr*) override { return nullptr; }
    void RezuzuveMon_Nil() override { ++nils; }
    int nils = 0;
};

// Records the path of each file it is asked to open and reports success without opening anything,
// so a test can check which file a menu command led to.
struct RecordingRecentFiles : IRecentFilesHost {
    bool BringDocumentWindowToFront(cDB*) override { return true; }
    bool OpenScheduleDocument(cFileInfo* info) override {
        opened.push_back(info->mFSRef.path);
        return true;
    }
    std::vector<std::string> opened;
};

constexpr plat::OSStatus kNotHandled = plat::eventNotHandledErr;

class CommandEntryTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The populate and cursor-change handlers, as start-up installs them.
        App().InstallEventHandlers();
        // The previous host is saved before the replacement goes in, since the setting is global
        // and TearDown has to put it back.
        mOldHost = CommandChainHost_Get();
        CommandChainHost_Set(&mHost);
    }
    void TearDown() override {
        // Undone in reverse order of SetUp. The global must stop pointing at mHost before the
        // fixture, and mHost with it, is destroyed.
        CommandChainHost_Set(mOldHost);
        ShellTest::TearDown();
    }

    // The menu-bar item of the command.
    static bool Find(ULong command, plat::MenuRef* menu, UInt* index) {
        // The search starts at the root menu and takes the first match. Menu and index are
        // meaningful only when this returns true, which is why the callers assert it before using
        // them.
        return plat::GetIndMenuItemWithCommandID(plat::GetRootMenu(), command, 1, menu, index) == plat::noErr;
    }
    // Builds the command record by hand, so a test can choose its origin. The menu attribute alone
    // marks it as coming from a menu; menu and index are filled in regardless, and the exception
    // test passes them with fromMenu false as well.
    static plat::HICommandExtended Command(ULong id, bool fromMenu, plat::MenuRef menu = nullptr,
                                           UInt index = 0) {
        plat::HICommandExtended c;
        c.commandID = id;
        c.attributes = fromMenu ? plat::kHICommandFromMenu : 0;
        c.menu = menu;
        c.menuItemIndex = index;
        return c;
    }

    // Declared before mHost because the host is built from its address; members are destroyed in
    // reverse, so the host goes first.
    RecordingHandler mHandler;
    TestChainHost mHost{&mHandler};
    ICommandChainHost* mOldHost = nullptr;
};

TEST_F(CommandEntryTest, AChosenMenuItemRunsItsCommandWithItsReferenceValue) {
    plat::MenuRef menu = nullptr;
    UInt index = 0;
    ASSERT_TRUE(Find(CommandID("abou"), &menu, &index));
    int marker = 0;
    // The address of a local serves as a value nothing else would produce, so finding it in
    // lastArgument shows that the item's own reference value travelled the whole way.
    ASSERT_EQ(plat::SetMenuItemRefCon(menu, index, reinterpret_cast<uintptr_t>(&marker)), plat::noErr);
    // Through the menu model and the application target, as the menu bar sends it.
    EXPECT_EQ(plat::ProcessMenuItemCommand(menu, index), plat::noErr);
    EXPECT_EQ(mHandler.executed, 1);
    EXPECT_EQ(mHandler.lastArgument, &marker);
}

TEST_F(CommandEntryTest, CommandsFromMenusKeysAndToolbars) {
    plat::MenuRef menu = nullptr;
    UInt index = 0;
    ASSERT_TRUE(Find(CommandID("abou"), &menu, &index));
    // The number 77 should come back as the argument for the menu case, while the key case expects
    // null because its command carries no menu item.
    plat::SetMenuItemRefCon(menu, index, 77);
    struct Case {
        const char* what;
        plat::HICommandExtended command;
        plat::OSStatus status;
        int executed;
        void* argument;
    } cases[] = {
        {"menu item", Command(CommandID("abou"), true, menu, index), plat::noErr, 1,
         reinterpret_cast<void*>(77)},
        {"key equivalent", Command(CommandID("abou"), false), plat::noErr, 1, nullptr},
        // Known to the chain though nobody overrides it: the base ends it, and it counts as taken.
        {"command at the end of the chain", Command(CommandID("clos"), false), plat::noErr, 0, nullptr},
        {"key command nobody knows", Command(FOUR_CC("zzzz"), false), kNotHandled, 0, nullptr},
        {"menu command nobody knows", Command(FOUR_CC("zzzz"), true, menu, index), kNotHandled, 0, nullptr},
        // With no recent files every recent-file command lies above the count.
        {"recent file above the count", Command(TRecentFileMenuSupport::kFirstCommand + 1, true, menu, index),
         kNotHandled, 0, nullptr},
        {"recent file from a key", Command(TRecentFileMenuSupport::kFirstCommand + 1, false), kNotHandled, 0,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One handler serves all rows, so its record is cleared each time. Otherwise the count of
        // 1 and the argument 77 from the first row would still be there when a later row expects 0
        // and null.
        mHandler.executed = 0;
        mHandler.lastArgument = nullptr;
        // Status and count are checked together because neither is enough alone: 'clos' and 'zzzz'
        // both leave the count at 0, yet the first returns noErr and the second the not-handled
        // status.
        EXPECT_EQ(App().HandleCommand(nullptr, c.command), c.status);
        EXPECT_EQ(mHandler.executed, c.executed);
        EXPECT_EQ(mHandler.lastArgument, c.argument);
    }
    // An unhandled command is an ordinary outcome here and must not raise the error box.
    EXPECT_TRUE(mBackend.Alerts().empty());
}

TEST_F(CommandEntryTest, AnExceptionInACommandIsLoggedAndShowsTheErrorBox) {
    struct Case {
        Long code;
        const char* logged;
    } cases[] = {
        {-108, "HandleCommandEvent - ERROR caught (and not rethrown): -108"},
        {0, "HandleCommandEvent - UNKNOWN ERROR caught (and not rethrown) [WRONG CATCH HANDLER]"},
    };
    // Runs on across both cases because the backend's list of alerts keeps growing: two codes
    // times two origins end at 4.
    size_t alerts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        mHandler.throwCode = c.code;
        // Created anew for each code, so the count of 2 below covers just this case's menu pass
        // and key pass.
        cBugCapture log;
        for (bool fromMenu : {true, false}) {
            plat::MenuRef menu = nullptr;
            UInt index = 0;
            ASSERT_TRUE(Find(CommandID("prnt"), &menu, &index));
            // The exception must not escape HandleCommand; it is turned into the not-handled
            // status, the same result as for an unknown command.
            EXPECT_EQ(App().HandleCommand(nullptr, Command(CommandID("prnt"), fromMenu, menu, index)),
                      kNotHandled);
            alerts += 1;
            EXPECT_EQ(mBackend.Alerts().size(), alerts);
        }
        EXPECT_EQ(log.count(c.logged), 2u);
    }
}

TEST_F(CommandEntryTest, MenuItemsTakeTheirStateFromTheCurrentHandler) {
    plat::MenuRef menu = nullptr;
    UInt index = 0;
    ASSERT_TRUE(Find(CommandID("abou"), &menu, &index));
    plat::SetMenuItemRefCon(menu, index, 5);
    struct Case {
        bool checked, enabled;
    } cases[] = {{false, true}, {true, true}, {true, false}, {false, false}};
    // Successive rows change one flag at a time, from unchecked and enabled to checked, then
    // disabled, then unchecked. An update that ignored either flag, or tied one to the other,
    // would fail on some row.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "checked " << c.checked << ", enabled " << c.enabled);
        mHandler.answerChecked = c.checked;
        mHandler.answerEnabled = c.enabled;
        // As a menu does before it opens.
        plat::UpdateMenuItemStatus(menu, index);
        EXPECT_EQ(plat::IsMenuItemChecked(menu, index), c.checked);
        EXPECT_EQ(plat::IsMenuItemEnabled(menu, index), c.enabled);
        // The reference value set above also accompanies the state query, not just the execution.
        EXPECT_EQ(mHandler.updateArgument, reinterpret_cast<void*>(5));
    }

    // A command nobody answers leaves its item as it was.
    plat::MenuRef own = nullptr;
    plat::CreateNewMenu(0, 0, &own);
    plat::InsertMenuItemText(own, u"Unknown", 0, 0, FOUR_CC("zzzz"));
    // Checked by hand so that an update which wrongly reset the mark would show; an unchecked item
    // could not reveal it.
    plat::CheckMenuItem(own, 1, true);
    EXPECT_EQ(App().UpdateCommandStatus(nullptr, Command(FOUR_CC("zzzz"), true, own, 1)), kNotHandled);
    EXPECT_TRUE(plat::IsMenuItemEnabled(own, 1));
    EXPECT_TRUE(plat::IsMenuItemChecked(own, 1));

    // Only menus ask for a state.
    cBugCapture log;
    EXPECT_EQ(App().UpdateCommandStatus(nullptr, Command(CommandID("abou"), false)), kNotHandled);
    EXPECT_TRUE(log.contains("cUApp::UpdateCommandStatus: NOT from a Menu!"));
    plat::ReleaseMenu(own);
}

TEST_F(CommandEntryTest, ARecentFileItemOpensItsFile) {
    RecordingRecentFiles opener;
    IRecentFilesHost* oldOpener = RecentFilesHost_Get();
    RecentFilesHost_Set(&opener);
    const std::filesystem::path file = mHome.path() / "Plan.vrl";
    // The temporary stream is closed at the end of this statement, so the file exists with its
    // content before its path is put to use.
    std::ofstream(file) << "plan";
    cStr path;
    path.Str_Cpy(file.string());
    cFileInfo info(0, 0, &path);
    cRFileMgr::sharedRecentFileManager()->RFileMgr_AddNewFile(&info);
    // The menu shows the manager's list: nothing else needs to record the file.
    ASSERT_EQ(cRFileMgr::RFileMgr_Num_Files(), 1);
    // Has to run before the search below, which looks for the item this call puts into the menu.
    RecentFilesMenuWrapper::sharedRecentFilesMenu()->populateMenu();
    plat::MenuRef menu = RecentFilesMenuWrapper::sharedRecentFilesMenu()->menu();
    // Positions count from one above the base command: base + 1 is the first file and base + 2 the
    // second.
    const ULong first = TRecentFileMenuSupport::kFirstCommand + 1;
    TMenu wrapped(menu);
    const UInt index = wrapped.FindIndexOfItemWithCommand(first, nullptr);
    ASSERT_NE(index, TMenu::kNoItem);

    EXPECT_EQ(App().HandleCommand(nullptr, Command(first, true, menu, index)), plat::noErr);
    // The expected path is made canonical because the recorded one has its links resolved; a plain
    // comparison could fail where the temporary directory is reached through a symbolic link.
    EXPECT_EQ(opener.opened, std::vector<std::string>{std::filesystem::canonical(file).string()});
    // The second position is beyond the one file listed.
    EXPECT_EQ(App().HandleCommand(nullptr, Command(first + 1, true, menu, index)), kNotHandled);
    EXPECT_EQ(opener.opened.size(), 1u);
    RecentFilesHost_Set(oldOpener);
}

TEST_F(CommandEntryTest, PopulateFillsOnlyTheSharedDynamicMenus) {
    // Sends a real populate event to the application target, so it depends on the handlers
    // installed in SetUp. The menu to fill travels as the event's direct object.
    auto populate = [](plat::MenuRef menu) {
        plat::EventHolder e(plat::CreateEvent(plat::kEventClassMenu, plat::kEventMenuPopulate));
        e->Set(plat::kEventParamDirectObject, plat::typeMenuRef, menu);
        return plat::SendEventToEventTarget(e.get(), plat::GetApplicationEventTarget());
    };
    // A menu that is none of the shared ones: answered, nothing filled.
    plat::MenuRef other = nullptr;
    plat::CreateNewMenu(0, 0, &other);
    plat::InsertMenuItemText(other, u"All Bars", 0, 0, CommandID("ABRa"));
    EXPECT_EQ(populate(other), plat::noErr);
    EXPECT_EQ(plat::CountMenuItems(other), 1);
    plat::ReleaseMenu(other);

    plat::MenuRef ranges = RangeMenuWrapper::sharedRangeMenu()->menu();
    ASSERT_NE(ranges, nullptr);
    // The event passes from the application's handler through the shared menu to the current
    // command handler, whose populateRangeMenu supplies the two names.
    EXPECT_EQ(populate(ranges), plat::noErr);
    std::vector<std::u16string> entries;
    // Item numbers start at 1. Filtering by command skips whatever else the menu holds, so the
    // comparison covers just the supplied ranges and their order.
    for (UInt i = 1; i <= plat::CountMenuItems(ranges); ++i)
        if (ranges->Item(i)->command == CommandID("ApRa")) entries.push_back(ranges->Item(i)->text);
    EXPECT_EQ(entries, (std::vector<std::u16string>{u"First quarter", u"Second quarter"}));
}

TEST_F(CommandEntryTest, TheCursorChangeAndDeactivationTakeTheHoverBoxesDown) {
    CountingMonitor monitor;
    cRezuzuveMon* oldMonitor = RezuzuveMon_Global();
    RezuzuveMon_Set_Global(&monitor);
    plat::EventHolder cursor(plat::CreateEvent(FOUR_CC("wind"), 40));
    EXPECT_EQ(plat::SendEventToEventTarget(cursor.get(), plat::GetApplicationEventTarget()), plat::noErr);
    EXPECT_EQ(monitor.nils, 1);
    EXPECT_EQ(GET_CURSOR(), 0);

    plat::EventHolder deactivate(plat::CreateEvent(FOUR_CC("appl"), 2));
    plat::SendEventToEventTarget(deactivate.get(), plat::GetApplicationEventTarget());
    // The monitor is the same one, so the count is cumulative: one from the cursor change and one
    // from the deactivation.
    EXPECT_EQ(monitor.nils, 2);
    // The monitor is a local variable, so the global must be put back before it goes out of scope.
    RezuzuveMon_Set_Global(oldMonitor);
}

}  // namespace
