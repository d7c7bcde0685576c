// The dynamic menus on the menu model: a small menu bar the test installs, a handler of its own
// at the head of the command chain that fills the lists, and the areas each wrapper rebuilds.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "platform/core/InterfaceReader.h"
#include "platform/core/Menu.h"
#include "platform/core/Preferences.h"
#include "platform/layer/TFileSpec.h"
#include "shell/menu/MenuWrappers.h"
#include "storage/file/FileRefs.h"
#include "storage/file/cFileInfo.h"
#include "storage/recent/cRFileMgr.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/font/ThemeFont.h"
#include "views/resource/command/IResourceViewDialogs.h"

using namespace shelltest;

namespace {

std::string DynMenuText(const std::u16string& s) {
    cStr c(s.c_str());
    return Utf8(c);
}

// The tests' titles are ASCII.
std::u16string DynMenuU16(const char* s) { return std::u16string(s, s + std::char_traits<char>::length(s)); }

ULong DynCode(const char* s) {
    return (ULong(uint8_t(s[0])) << 24) | (ULong(uint8_t(s[1])) << 16) | (ULong(uint8_t(s[2])) << 8) |
           uint8_t(s[3]);
}

std::string DynMenuCode(ULong c) {
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char ch = char((c >> shift) & 0xFF);
        s += ch >= ' ' && ch < 0x7F ? ch : '?';
    }
    return s;
}

// One line per item: "-" for a separator, else "title [CODE]".
std::vector<std::string> DynDescribeMenu(plat::MenuRef menu) {
    std::vector<std::string> lines;
    for (UInt i = 1; i <= plat::CountMenuItems(menu); ++i) {
        const plat::MenuItem* item = menu->Item(i);
        if (item->attributes & plat::kMenuItemAttrSeparator)
            lines.push_back("-");
        else
            lines.push_back(DynMenuText(item->text) + " [" + DynMenuCode(item->command) + "]");
    }
    return lines;
}

struct DynMenuRow {
    const char* title;  // "-": a separator
    ULong command;
    plat::MenuRef submenu;
};

// A new menu of the rows (the caller releases it); a row's submenu is retained by its item.
plat::MenuRef DynMakeMenu(const char* title, std::initializer_list<DynMenuRow> rows) {
    plat::MenuRef menu = nullptr;
    plat::CreateNewMenu(0, 0, &menu);
    menu->SetTitle(DynMenuU16(title));
    for (const DynMenuRow& row : rows) {
        const UInt at = plat::CountMenuItems(menu);
        if (std::string(row.title) == "-") {
            plat::InsertMenuItemText(menu, u"", at, plat::kMenuItemAttrSeparator, 0);
            continue;
        }
        plat::InsertMenuItemText(menu, DynMenuU16(row.title), at, 0, row.command);
        if (row.submenu) plat::SetMenuItemHierarchicalMenu(menu, at + 1, row.submenu);
    }
    return menu;
}

// Fills the lists of the populate commands it was given; leaves every other one to the chain,
// which has nothing after it.
class cFillingHandler : public CommandHandler {
public:
    void populateRangeMenu(void* argument) override { fill(CommandID("PRaM"), argument); }
    void populateQwikstepsMenu(void* argument) override { fill(CommandID("PQSM"), argument); }
    void populateFiltersMenu(void* argument) override { fill(CommandID("PFiM"), argument); }
    void populateLayoutsMenu(void* argument) override { fill(CommandID("PLaM"), argument); }
    void populateSortsMenu(void* argument) override { fill(CommandID("PSoM"), argument); }
    void populateProjectMenu(void* argument) override { fill(CommandID("PPrM"), argument); }
    void populateScheduleOutlineMenu(void* argument) override { fill(CommandID("PSOM"), argument); }
    void populateChoiceListMenu(void* argument) override { fill(CommandID("PCLM"), argument); }

    void allBarsRange(void* argument) override { chosen.emplace_back(CommandID("ABRa"), argument); }
    void allBarsRange(bool& checked, bool& enabled, void*) const override {
        checked = false;
        enabled = true;
    }

    std::map<ULong, std::vector<MenuItem>> lists;
    // The list each populate command received on arrival, to see that it came empty.
    std::map<ULong, size_t> arrivedWith;
    std::vector<std::pair<ULong, void*>> chosen;

private:
    void fill(ULong command, void* argument) {
        auto* list = static_cast<std::vector<MenuItem>*>(argument);
        arrivedWith[command] = list ? list->size() : size_t(-1);
        auto found = lists.find(command);
        // Without a list of its own it leaves the command unanswered, as a chain without a
        // filling handler does.
        if (list && found != lists.end()) *list = found->second;
    }
};

class cFillingChain : public ICommandChainHost {
public:
    CommandHandler* TextEditingHandler() override { return &handler; }
    CommandHandler* FrontDocumentWindow() override { return nullptr; }
    CommandHandler* DisplayedMainUtil(CommandHandler*) override { return nullptr; }
    CommandHandler* ApplicationHandler() override { return &handler; }
    void registerCocoaCommand(const char*, ULong) override {}
    cFillingHandler handler;
};

// A dynamic area of the test's own choosing, for the before anchor no shared menu uses.
class cTestAreaWrapper : public SimpleDynamicMenuWrapper {
public:
    cTestAreaWrapper(plat::MenuRef menu, ULong populate, ULong after, ULong before)
        : SimpleDynamicMenuWrapper((plat::RetainMenu(menu), menu), populate, after, before) {}
};

// A plain wrapper over a menu the test makes, to serve as an entry's submenu.
class cTestSubmenuWrapper : public MenuWrapper {
public:
    explicit cTestSubmenuWrapper(plat::MenuRef menu) : MenuWrapper((plat::RetainMenu(menu), menu)) {}
};

MenuItem DynEntry(const wchar_t* title, const char* command) {
    return MenuItem(long(DynCode(command)), title);
}

class DynamicMenusTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        mOldChain = CommandChainHost_Get();
        CommandChainHost_Set(&mChain);
        mOldRoot = plat::GetRootMenu();
        if (mOldRoot) plat::RetainMenu(mOldRoot);
    }
    void TearDown() override {
        plat::SetRootMenu(mOldRoot);
        plat::ReleaseMenu(mOldRoot);
        CommandChainHost_Set(mOldChain);
        ShellTest::TearDown();
    }

    // Installs a menu bar of the menus (each released here) and answers the first.
    void InstallMenuBar(std::initializer_list<plat::MenuRef> menus) {
        plat::MenuRef bar = nullptr;
        plat::CreateNewMenu(0, 0, &bar);
        for (plat::MenuRef m : menus) {
            const UInt at = plat::CountMenuItems(bar);
            plat::InsertMenuItemText(bar, m->Title(), at, 0, 0);
            plat::SetMenuItemHierarchicalMenu(bar, at + 1, m);
            plat::ReleaseMenu(m);
        }
        plat::SetRootMenu(bar);
        plat::ReleaseMenu(bar);
    }

    std::vector<MenuItem>& Fill(const char* populate) { return mChain.handler.lists[DynCode(populate)]; }

    cFillingChain mChain;
    ICommandChainHost* mOldChain = nullptr;
    plat::MenuRef mOldRoot = nullptr;
};

constexpr ULong kDynNone = 0;

// Each shared kind finds the menu that holds its command, and fills the area after its anchor
// to the end of the menu: the fixed items up to the anchor, a separator, the entries and
// nothing after them; a second filling replaces the first. The old entries and their separator
// go every time.
TEST_F(DynamicMenusTest, EachKindFillsTheAreaAfterItsAnchor) {
    struct Case {
        const char* name;
        std::function<DynamicMenuWrapper*()> make;
        ULong holder;
        ULong anchor;
        const char* populate;
    } cases[] = {
        {"ranges", [] { return new RangeMenuWrapper; }, CommandID("DeRa"), CommandID("ABRa"), "PRaM"},
        {"QwikSteps", [] { return new QwikstepsMenuWrapper; }, CommandID("DQSt"), CommandID("DQSt"), "PQSM"},
        {"filters", [] { return new FiltersMenuWrapper; }, CommandID("DeFi"), CommandID("HNoS"), "PFiM"},
        {"layouts", [] { return new LayoutsMenuWrapper; }, CommandID("DeLa"), CommandID("DeLa"), "PLaM"},
        {"sorts", [] { return new SortsMenuWrapper; }, CommandID("DeSo"), CommandID("SSCD"), "PSoM"},
        {"project", [] { return new ProjectMenuWrapper; }, CommandID("SPIn"), CommandID("OMPM"), "PPrM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The holder sits in a submenu of the second menu, as the ranges do in the menu bar.
        plat::MenuRef sub =
            c.holder == c.anchor
                ? DynMakeMenu("Sub", {{"Anchor", c.anchor, nullptr}, {"Old one", CommandID("Old1"), nullptr}})
                : DynMakeMenu("Sub", {{"Holder", c.holder, nullptr},
                                      {"-", kDynNone, nullptr},
                                      {"Anchor", c.anchor, nullptr},
                                      {"Old one", CommandID("Old1"), nullptr},
                                      {"-", kDynNone, nullptr},
                                      {"Old two", CommandID("Old2"), nullptr}});
        InstallMenuBar(
            {DynMakeMenu("File", {{"Close", CommandID("clos"), nullptr}}),
             DynMakeMenu("Schedule", {{"Show", CommandID("SScV"), nullptr}, {"Sub", kDynNone, sub}})});
        plat::ReleaseMenu(sub);

        std::unique_ptr<DynamicMenuWrapper> wrapper(c.make());
        ASSERT_EQ(wrapper->menu(), sub);
        std::vector<std::string> fixed = DynDescribeMenu(sub);
        fixed.resize(c.holder == c.anchor ? 1 : 3);

        Fill(c.populate) = {DynEntry(L"First", "Ent1"), DynEntry(L"Second", "Ent2")};
        wrapper->populateMenu();
        std::vector<std::string> expected = fixed;
        for (const char* line : {"-", "First [Ent1]", "Second [Ent2]"}) expected.push_back(line);
        EXPECT_EQ(DynDescribeMenu(sub), expected);
        EXPECT_EQ(mChain.handler.arrivedWith[DynCode(c.populate)], 0u);

        Fill(c.populate) = {DynEntry(L"Only", "Ent3")};
        wrapper->populateMenu();
        expected = fixed;
        for (const char* line : {"-", "Only [Ent3]"}) expected.push_back(line);
        EXPECT_EQ(DynDescribeMenu(sub), expected);

        // Nobody answers: the area is emptied and no separator is added.
        mChain.handler.lists.clear();
        wrapper->populateMenu();
        EXPECT_EQ(DynDescribeMenu(sub), fixed);
        EXPECT_EQ(DynDescribeMenu(sub).back(), "Anchor [" + DynMenuCode(c.anchor) + "]");
    }
}

// Between two anchors the entries sit between separators; without an after anchor they start
// at the top; an anchor the menu lacks counts as none.
TEST_F(DynamicMenusTest, AreaBetweenTwoAnchors) {
    struct Case {
        const char* name;
        ULong after, before;
        std::vector<MenuItem> list;
        std::vector<std::string> expected;
    } cases[] = {
        {"between",
         CommandID("Topp"),
         CommandID("Bott"),
         {DynEntry(L"A", "EntA"), DynEntry(L"B", "EntB")},
         {"Head [Head]", "Top [Topp]", "-", "A [EntA]", "B [EntB]", "-", "Bottom [Bott]", "Tail [Tail]"}},
        {"nothing between",
         CommandID("Topp"),
         CommandID("Bott"),
         {},
         {"Head [Head]", "Top [Topp]", "Bottom [Bott]", "Tail [Tail]"}},
        {"from the top",
         kDynNone,
         CommandID("Bott"),
         {DynEntry(L"A", "EntA")},
         {"A [EntA]", "-", "Bottom [Bott]", "Tail [Tail]"}},
        {"missing after anchor is none",
         CommandID("Miss"),
         CommandID("Bott"),
         {DynEntry(L"A", "EntA")},
         {"A [EntA]", "-", "Bottom [Bott]", "Tail [Tail]"}},
        {"to the end",
         CommandID("Bott"),
         kDynNone,
         {DynEntry(L"A", "EntA")},
         {"Head [Head]", "Top [Topp]", "Old [Old1]", "-", "Bottom [Bott]", "-", "A [EntA]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::MenuRef menu = DynMakeMenu("Area", {{"Head", CommandID("Head"), nullptr},
                                                  {"Top", CommandID("Topp"), nullptr},
                                                  {"Old", CommandID("Old1"), nullptr},
                                                  {"-", kDynNone, nullptr},
                                                  {"Bottom", CommandID("Bott"), nullptr},
                                                  {"Tail", CommandID("Tail"), nullptr}});
        cTestAreaWrapper wrapper(menu, CommandID("PRaM"), c.after, c.before);
        Fill("PRaM") = c.list;
        wrapper.populateMenu();
        EXPECT_EQ(DynDescribeMenu(menu), c.expected);
        // Filling again gives the same menu: nothing of the last filling stays behind.
        wrapper.populateMenu();
        EXPECT_EQ(DynDescribeMenu(menu), c.expected);
        plat::ReleaseMenu(menu);
    }
}

// A command is found in the menu itself only: an item in a submenu counts as none.
TEST_F(DynamicMenusTest, IndexForCommandLooksInTheMenuItself) {
    plat::MenuRef sub =
        DynMakeMenu("Sub", {{"Deep", CommandID("Deep"), nullptr}, {"Twin", CommandID("Twin"), nullptr}});
    plat::MenuRef menu = DynMakeMenu(
        "Menu",
        {{"Sub", kDynNone, sub}, {"One", CommandID("One1"), nullptr}, {"Twin", CommandID("Twin"), nullptr}});
    plat::ReleaseMenu(sub);
    cTestAreaWrapper wrapper(menu, CommandID("PRaM"), kDynNone, kDynNone);
    EXPECT_EQ(wrapper.indexForCommand(CommandID("One1")), 2);
    EXPECT_EQ(wrapper.indexForCommand(CommandID("Deep")), 0);
    EXPECT_EQ(wrapper.indexForCommand(CommandID("Twin")), 0) << "the submenu's twin comes first";
    EXPECT_EQ(wrapper.indexForCommand(CommandID("None")), 0);
    EXPECT_EQ(wrapper.indexForCommand(0), 0);
    plat::ReleaseMenu(menu);
}

// The choice list has no anchors: whatever the menu held is replaced by the list, with no
// separator, in the application font.
TEST_F(DynamicMenusTest, ChoiceListReplacesEveryItem) {
    ChoiceListMenuWrapper wrapper;
    plat::MenuRef menu = wrapper.menu();
    ASSERT_NE(menu, nullptr);
    plat::InsertMenuItemText(menu, u"Stale", 0, 0, CommandID("Stal"));
    plat::InsertMenuItemText(menu, u"", 1, plat::kMenuItemAttrSeparator, 0);
    Fill("PCLM") = {DynEntry(L"Red", "Ch01"), DynEntry(L"Green", "Ch02"), DynEntry(L"Blue", "Ch03")};
    wrapper.populateMenu();
    EXPECT_EQ(DynDescribeMenu(menu), (std::vector<std::string>{"Red [Ch01]", "Green [Ch02]", "Blue [Ch03]"}));
    const Int font = Get_Theme_Font(1, nullptr, nullptr);
    for (UInt i = 1; i <= 3; ++i) EXPECT_EQ(plat::GetMenuItemFontID(menu, i), font) << i;

    mChain.handler.lists.clear();
    wrapper.populateMenu();
    EXPECT_EQ(plat::CountMenuItems(menu), 0);
}

// An entry carries its reference value as the item's refcon, its custom-draw flag as the
// attribute, its submenu as the item's submenu; a separator entry is a separator.
TEST_F(DynamicMenusTest, EntryFieldsReachTheItem) {
    plat::MenuRef outline = DynMakeMenu("Outline", {{"Level 1", CommandID("ShL1"), nullptr}});
    cTestSubmenuWrapper outlineWrapper(outline);
    plat::ReleaseMenu(outline);
    InstallMenuBar({DynMakeMenu("Project", {{"Project Information", CommandID("SPIn"), nullptr},
                                            {"Anchor", CommandID("OMPM"), nullptr},
                                            {"Outline", CommandID("OuMM"), nullptr}})});
    ProjectMenuWrapper wrapper;
    int target = 0;
    MenuItem outlineEntry = DynEntry(L"Outline", "OuMM");
    outlineEntry.submenu = static_cast<MenuWrapper*>(&outlineWrapper);
    MenuItem drawn = DynEntry(L"Drawn", "Drwn");
    drawn.customDraw = true;
    drawn.object = &target;
    Fill("PPrM") = {outlineEntry, MenuItem::Separator(), drawn};
    wrapper.populateMenu();
    plat::MenuRef menu = wrapper.menu();
    ASSERT_EQ(DynDescribeMenu(menu), (std::vector<std::string>{"Project Information [SPIn]", "Anchor [OMPM]",
                                                               "-", "Outline [OuMM]", "-", "Drawn [Drwn]"}));
    EXPECT_EQ(menu->Item(4)->submenu, outline);
    EXPECT_EQ(menu->Item(4)->attributes & plat::kMenuItemAttrCustomDraw, 0u);
    EXPECT_EQ(menu->Item(5)->command, 0u);
    EXPECT_NE(menu->Item(6)->attributes & plat::kMenuItemAttrCustomDraw, 0u);
    EXPECT_EQ(menu->Item(6)->submenu, nullptr);
    uintptr_t refcon = 1;
    ASSERT_EQ(plat::GetMenuItemRefCon(menu, 4, &refcon), plat::noErr);
    EXPECT_EQ(refcon, 0u);
    ASSERT_EQ(plat::GetMenuItemRefCon(menu, 6, &refcon), plat::noErr);
    EXPECT_EQ(refcon, reinterpret_cast<uintptr_t>(&target));
    // The menu bar now finds the outline's item through the project menu.
    plat::MenuRef holder = nullptr;
    UInt index = 0;
    ASSERT_EQ(plat::GetIndMenuItemWithCommandID(plat::GetRootMenu(), CommandID("ShL1"), 1, &holder, &index),
              plat::noErr);
    EXPECT_EQ(holder, outline);
}

// An entry chosen from the menu runs its command with the entry's reference value, through the
// application's command entry and the chain.
TEST_F(DynamicMenusTest, ChosenEntryHandsItsRefconToTheCommand) {
    App();
    plat::MenuRef ranges = DynMakeMenu(
        "Ranges", {{"Define Ranges", CommandID("DeRa"), nullptr}, {"All Bars", CommandID("ABRa"), nullptr}});
    InstallMenuBar({DynMakeMenu("Schedule", {{"Ranges", kDynNone, ranges}})});
    plat::ReleaseMenu(ranges);
    RangeMenuWrapper wrapper;
    int first = 0, second = 0;
    MenuItem a = DynEntry(L"Critical", "ABRa"), b = DynEntry(L"Late", "ABRa");
    a.object = &first;
    b.object = &second;
    Fill("PRaM") = {a, b};
    wrapper.populateMenu();
    ASSERT_EQ(DynDescribeMenu(ranges), (std::vector<std::string>{"Define Ranges [DeRa]", "All Bars [ABRa]",
                                                                 "-", "Critical [ABRa]", "Late [ABRa]"}));
    EXPECT_EQ(plat::ProcessMenuItemCommand(ranges, 5), plat::noErr);
    EXPECT_EQ(plat::ProcessMenuItemCommand(ranges, 4), plat::noErr);
    EXPECT_EQ(plat::ProcessMenuItemCommand(ranges, 2), plat::noErr);
    const std::vector<std::pair<ULong, void*>> expected = {
        {CommandID("ABRa"), &second}, {CommandID("ABRa"), &first}, {CommandID("ABRa"), nullptr}};
    EXPECT_EQ(mChain.handler.chosen, expected);
}

// The outline entry's title is the project menu's own 'OuMM' text as the wrapper found it, and
// an error text when there is no such text in the menu itself.
TEST_F(DynamicMenusTest, OutlineMenuName) {
    const std::wstring kError = L"ERROR: Couldn't Find Outline Menu String";
    struct Case {
        const char* name;
        std::function<plat::MenuRef()> project;
        std::wstring expected;
    } cases[] = {
        {"its own text",
         [] {
             return DynMakeMenu("Project", {{"Project Information", CommandID("SPIn"), nullptr},
                                            {"Outline Levels", CommandID("OuMM"), nullptr}});
         },
         L"Outline Levels"},
        {"no text",
         [] {
             return DynMakeMenu("Project", {{"Project Information", CommandID("SPIn"), nullptr},
                                            {"", CommandID("OuMM"), nullptr}});
         },
         kError},
        {"no item",
         [] {
             return DynMakeMenu("Project", {{"Project Information", CommandID("SPIn"), nullptr}});
         },
         kError},
        {"only in a submenu",
         [] {
             plat::MenuRef sub = DynMakeMenu("More", {{"Outline Levels", CommandID("OuMM"), nullptr}});
             plat::MenuRef m = DynMakeMenu(
                 "Project", {{"Project Information", CommandID("SPIn"), nullptr}, {"More", kDynNone, sub}});
             plat::ReleaseMenu(sub);
             return m;
         },
         kError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallMenuBar({c.project()});
        ProjectMenuWrapper wrapper;
        EXPECT_EQ(wrapper.outlineMenuName(), c.expected);
        // A filling that replaces the menu's own item keeps the name.
        Fill("PPrM") = {DynEntry(wrapper.outlineMenuName().c_str(), "OuMM")};
        wrapper.populateMenu();
        EXPECT_EQ(wrapper.outlineMenuName(), c.expected);
    }
}

// The recent files are rebuilt from the recent-files manager's list, to which opening and saving
// add, before the clear item, numbered from 'ORF' followed by 1; a file that is gone leaves its
// number out.
TEST_F(DynamicMenusTest, RecentFilesFromTheManagersList) {
    plat::Preferences::Reset();
    cRFileMgr::RFileMgr_Clear_Files();
    for (const char* name : {"older.vrl", "gone.vrl", "newer.vrl"}) {
        const std::filesystem::path path = mHome.path() / name;
        std::ofstream(path) << name;
        cStr text;
        text.Str_Cpy(path.string());
        auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(0, 0, &text));
        cRFileMgr::sharedRecentFileManager()->RFileMgr_AddNewFile(info.get());
    }
    std::filesystem::remove(mHome.path() / "gone.vrl");
    ASSERT_EQ(cRFileMgr::RFileMgr_Num_Files(), 3);
    plat::MenuRef recent = DynMakeMenu("Open Recent", {{"Stale.vrl", CommandID("ORF\x01"), nullptr},
                                                       {"Clear Menu", CommandID("CRFL"), nullptr}});
    InstallMenuBar(
        {DynMakeMenu("File", {{"Open Recent", kDynNone, recent}, {"Close", CommandID("clos"), nullptr}})});
    plat::ReleaseMenu(recent);
    RecentFilesMenuWrapper wrapper;
    ASSERT_EQ(wrapper.menu(), recent);
    wrapper.populateMenu();
    EXPECT_EQ(DynDescribeMenu(recent),
              (std::vector<std::string>{"newer.vrl [ORF?]", "older.vrl [ORF?]", "-", "Clear Menu [CRFL]"}));
    EXPECT_EQ(recent->Item(1)->command, TRecentFileMenuSupport::kFirstCommand + 1);
    EXPECT_EQ(recent->Item(2)->command, TRecentFileMenuSupport::kFirstCommand + 3);
    EXPECT_TRUE(plat::IsMenuItemEnabled(recent, 4));

    // An emptied list leaves only the clear item, disabled.
    cRFileMgr::RFileMgr_Clear_Files();
    wrapper.populateMenu();
    EXPECT_EQ(DynDescribeMenu(recent), (std::vector<std::string>{"Clear Menu [CRFL]"}));
    EXPECT_FALSE(plat::IsMenuItemEnabled(recent, 1));
    plat::Preferences::Reset();
}

// The shipped menu bar holds every kind's menu with its anchor in the menu itself, and the
// interface files hold the named menus.
TEST_F(DynamicMenusTest, ShippedMenusHoldEveryAnchor) {
    App();
    std::unique_ptr<plat::InterfaceDescription> description = plat::InterfaceDescription::Open("MainMenu");
    ASSERT_NE(description, nullptr);
    plat::MenuRef bar = nullptr;
    ASSERT_EQ(description->CreateMenuBar("MainMenu", &bar), plat::noErr);
    plat::SetRootMenu(bar);
    plat::ReleaseMenu(bar);
    struct Case {
        const char* name;
        std::function<SimpleDynamicMenuWrapper*()> make;
    } cases[] = {
        {"ranges", [] { return new RangeMenuWrapper; }},
        {"QwikSteps", [] { return new QwikstepsMenuWrapper; }},
        {"filters", [] { return new FiltersMenuWrapper; }},
        {"layouts", [] { return new LayoutsMenuWrapper; }},
        {"sorts", [] { return new SortsMenuWrapper; }},
        {"project", [] { return new ProjectMenuWrapper; }},
        {"schedule outline", [] { return new ScheduleOutlineMenuWrapper; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<SimpleDynamicMenuWrapper> wrapper(c.make());
        EXPECT_NE(wrapper->indexForCommand(wrapper->afterAnchor()), 0);
    }
    ProjectMenuWrapper project;
    EXPECT_EQ(project.outlineMenuName(), L"Outline");
    RecentFilesMenuWrapper recent;
    EXPECT_NE(recent.menu(), nullptr);
    EXPECT_EQ(recent.menu()->Item(plat::CountMenuItems(recent.menu()))->command, CommandID("CRFL"));
    TimelineUnitsMenuWrapper units;
    EXPECT_NE(plat::CountMenuItems(units.menu()), 0);
    struct Named {
        const char* name;
        std::function<MenuWrapper*()> make;
        ULong command;
    } named[] = {
        {"resource outline", [] { return new ResourceOutlineMenuWrapper; }, CommandID("CoAl")},
        {"view", [] { return new ViewMenuWrapper; }, CommandID("SCPa")},
        {"hidden", [] { return new HiddenMenuWrapper; }, CommandID("shfp")},
        {"resource usage", [] { return new ResourceUsageMenuWrapper; }, 0},
    };
    for (const Named& n : named) {
        SCOPED_TRACE(n.name);
        std::unique_ptr<MenuWrapper> wrapper(n.make());
        ASSERT_NE(wrapper->menu(), nullptr);
        EXPECT_NE(plat::CountMenuItems(wrapper->menu()), 0);
        // Each is a menu of its own, not one of the menu bar.
        plat::MenuRef holder = nullptr;
        UInt index = 0;
        if (n.command) {
            ASSERT_EQ(plat::GetIndMenuItemWithCommandID(wrapper->menu(), n.command, 1, &holder, &index),
                      plat::noErr);
            EXPECT_EQ(holder, wrapper->menu());
        }
    }
}

// With no menu bar, a wrapper found by command still has a menu of its own (the toolbar's
// pop-up items show it), and a missing command is logged, not fatal.
TEST_F(DynamicMenusTest, NoMenuBarGivesAnEmptyMenuOfItsOwn) {
    plat::SetRootMenu(nullptr);
    EXPECT_EQ(rawMenuContainingCommandID(CommandID("DeRa")), nullptr);
    RangeMenuWrapper ranges;
    ASSERT_NE(ranges.menu(), nullptr);
    EXPECT_EQ(plat::CountMenuItems(ranges.menu()), 0);
    Fill("PRaM") = {DynEntry(L"Range", "Rng1")};
    ranges.populateMenu();
    EXPECT_EQ(DynDescribeMenu(ranges.menu()), (std::vector<std::string>{"Range [Rng1]"}));
    TimelineUnitsMenuWrapper units;
    EXPECT_NE(units.menu(), nullptr);
}

// The menus of the interface files, each made once and kept; the shared wrappers are one each.
TEST_F(DynamicMenusTest, SharedWrappersAreOneEach) {
    // The shared wrappers live for the whole run: made here, they must find the shipped menu
    // bar the program starts with, not one a test of its own installs.
    App();
    EXPECT_EQ(RangeMenuWrapper::sharedRangeMenu(), RangeMenuWrapper::sharedRangeMenu());
    EXPECT_EQ(HiddenMenuWrapper::sharedFontMenu(), HiddenMenuWrapper::sharedFontMenu());
    EXPECT_EQ(TimelineUnitsMenuWrapper::sharedTimelineUnitsMenu(),
              TimelineUnitsMenuWrapper::sharedTimelineUnitsMenu());
    const MenuWrapper* const all[] = {
        RecentFilesMenuWrapper::sharedRecentFilesMenu(),
        RangeMenuWrapper::sharedRangeMenu(),
        QwikstepsMenuWrapper::sharedQwikstepsMenu(),
        FiltersMenuWrapper::sharedFiltersMenu(),
        LayoutsMenuWrapper::sharedLayoutsMenu(),
        SortsMenuWrapper::sharedSortsMenu(),
        ProjectMenuWrapper::sharedProjectMenu(),
        ScheduleOutlineMenuWrapper::sharedScheduleOutlineMenu(),
        ChoiceListMenuWrapper::sharedChoiceListMenu(),
        ResourceOutlineMenuWrapper::sharedResourceOutlineMenu(),
        ViewMenuWrapper::sharedViewMenu(),
        HiddenMenuWrapper::sharedFontMenu(),
        ResourceUsageMenuWrapper::sharedResourceUsageMenu(),
        TimelineUnitsMenuWrapper::sharedTimelineUnitsMenu(),
    };
    for (const MenuWrapper* w : all) EXPECT_NE(w->menu(), nullptr);
}

// The populate handling's lookup: each of the nine dynamic menus answers its own wrapper, in
// that order, and any other menu none.
TEST_F(DynamicMenusTest, DynamicWrapperForMenu) {
    // The shared wrappers live for the whole run: made here, they must find the shipped menu
    // bar the program starts with, not one a test of its own installs.
    App();
    const DynamicMenuWrapper* const dynamic[] = {
        RecentFilesMenuWrapper::sharedRecentFilesMenu(),
        RangeMenuWrapper::sharedRangeMenu(),
        QwikstepsMenuWrapper::sharedQwikstepsMenu(),
        FiltersMenuWrapper::sharedFiltersMenu(),
        LayoutsMenuWrapper::sharedLayoutsMenu(),
        SortsMenuWrapper::sharedSortsMenu(),
        ProjectMenuWrapper::sharedProjectMenu(),
        ScheduleOutlineMenuWrapper::sharedScheduleOutlineMenu(),
        ChoiceListMenuWrapper::sharedChoiceListMenu(),
    };
    for (const DynamicMenuWrapper* w : dynamic) {
        // Kinds whose commands sit in one menu share it; the earlier kind answers then.
        const DynamicMenuWrapper* found = DynamicMenuWrapperForMenu(w->menu());
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->menu(), w->menu());
    }
    EXPECT_EQ(DynamicMenuWrapperForMenu(ViewMenuWrapper::sharedViewMenu()->menu()), nullptr);
    EXPECT_EQ(DynamicMenuWrapperForMenu(nullptr), nullptr);
    plat::MenuRef other = DynMakeMenu("Other", {});
    EXPECT_EQ(DynamicMenuWrapperForMenu(other), nullptr);
    plat::ReleaseMenu(other);
}

// The resource view's project menu entry: the project menu's outline name and the resource
// outline menu, through the host the shell installs.
TEST_F(DynamicMenusTest, ProjectMenuHostAnswersTheSharedMenus) {
    // The shared wrappers live for the whole run: made here, they must find the shipped menu
    // bar the program starts with, not one a test of its own installs.
    App();
    IProjectMenuHost* host = ProjectMenuHost_Get();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->outlineMenuName(), ProjectMenuWrapper::sharedProjectMenu()->outlineMenuName());
    EXPECT_EQ(static_cast<MenuWrapper*>(host->sharedResourceOutlineMenu())->menu(),
              ResourceOutlineMenuWrapper::sharedResourceOutlineMenu()->menu());
}

}  // namespace
