/*
 * Wraps the application's menus and refills the changing part of some of them. A wrapper gets its
 * menu once, from the menu bar by a command it holds, from an interface file or as a new empty
 * menu, and owns one reference on it. DynamicMenuWrapperForMenu finds the wrapper of a menu, and
 * its populateMenu replaces the old entries: the simple dynamic kinds have the current command
 * handler make them, the recent files come from cRFileMgr. The menu bar must be in place before a
 * shared wrapper that searches it is first asked for, as the search is not repeated.
 * InstallMenuHosts lends shared menus to the views through host objects.
 */
#include "shell/menu/MenuWrappers.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/UZOVUtils.h"
#include "platform/controls/DrawnMenu.h"
#include "platform/core/InterfaceReader.h"
#include "platform/layer/TFileSpec.h"
#include "platform/layer/TMenu.h"
#include "storage/file/cFileInfo.h"
#include "storage/recent/cRFileMgr.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/font/ThemeFont.h"
#include "views/resource/command/IResourceViewDialogs.h"
#include "views/schedule/menus/IResourceUsageMenuHost.h"

namespace {

// Works as "no anchor" because indexForCommand answers 0 for command 0, and index 0 stands for the
// place before the first item.
constexpr ULong kNoMenuAnchor = 0;

// The new menu carries the reference that the wrapper's destructor gives back. Null when creation
// fails, which is why the DynamicMenuWrapper methods that touch the menu test menu() first.
plat::MenuRef NewEmptyWrapperMenu() {
    plat::MenuRef menu = nullptr;
    if (plat::CreateNewMenu(0, 0, &menu) != plat::noErr) return nullptr;
    return menu;
}

// Gives an empty title both for a null menu and for an index that has no item.
std::wstring WrapperMenuItemTitle(plat::MenuRef menu, UInt index) {
    std::wstring title;
    if (const plat::MenuItem* item = menu ? menu->Item(index) : nullptr)
        UZOVUtils::CFStringTowstring(&item->text, title);
    return title;
}

}  // namespace

// The menu returned is borrowed: whoever keeps it must retain it. For an item in a submenu it is
// that submenu, not the bar.
plat::MenuRef rawMenuContainingCommandID(ULong command) {
    plat::MenuRef found = nullptr;
    UInt index = 0;
    if (plat::MenuRef bar = plat::GetRootMenu())
        if (plat::GetIndMenuItemWithCommandID(bar, command, 1, &found, &index) == plat::noErr && found)
            return found;
    W_Bug(
        "DynamicMenus - rawMenuContainingCommandID: Couldn't find the menu properly. We're in DEEP S**T!!!");
    return nullptr;
}

MenuWrapper::MenuWrapper(plat::MenuRef menu) : mMenu(menu) {}

// Pairs with the reference passed to the constructor. A helper that returned a borrowed menu
// without retaining it would have it released here once too often.
MenuWrapper::~MenuWrapper() { plat::ReleaseMenu(mMenu); }

plat::MenuRef MenuWrapper::MenuHoldingCommand(ULong command) {
    if (plat::MenuRef menu = rawMenuContainingCommandID(command)) {
        // The search only lends the menu, while the wrapper releases what it is given. The new
        // empty menu below already comes with a reference, so it gets no second one.
        plat::RetainMenu(menu);
        return menu;
    }
    return NewEmptyWrapperMenu();
}

plat::MenuRef MenuWrapper::MenuFromInterface(const char* file, const char* name) {
    plat::MenuRef menu = nullptr;
    // The description is read and dropped again: the menu it made stands on its own. The menu
    // model keeps no list of menus, so nothing has to learn of it before it is shown.
    if (std::unique_ptr<plat::InterfaceDescription> description = plat::InterfaceDescription::Open(file))
        if (description->CreateMenu(name, &menu) != plat::noErr) menu = nullptr;
    // No retain here: the menu was created for this caller, and its reference passes on to the
    // wrapper.
    if (menu) return menu;
    W_Bug((std::string("DynamicMenus - no menu \"") + name + "\" in the interface \"" + file + "\"").c_str());
    return NewEmptyWrapperMenu();
}

UInt DynamicMenuWrapper::indexForCommand(ULong command) const {
    // Separators are inserted with command 0, so 0 must not be searched for as if it named one
    // item.
    if (command == 0 || !menu()) return 0;
    plat::MenuRef found = nullptr;
    UInt index = 0;
    if (plat::GetIndMenuItemWithCommandID(menu(), command, 1, &found, &index) != plat::noErr) return 0;
    // The search also enters submenus, and an index found there counts that submenu's items. Used
    // on this menu it would point at an unrelated item, so such a match counts as none.
    return found == menu() ? index : 0;
}

// Both anchors stay in the menu. An anchor that is not found acts like no anchor: without the
// first the area starts at the top, without the second it runs to the end.
void DynamicMenuWrapper::cleanupMenuArea(ULong after, ULong before) const {
    plat::MenuRef m = menu();
    if (!m) return;
    const UInt a = indexForCommand(after);
    const UInt b = indexForCommand(before);
    if (b != 0) {
        // Each deletion moves the rest up, so the same position is deleted again and again. With
        // the anchors at 3 and 7, n starts at 3 and item 4 is deleted three times, which leaves
        // the second anchor at 4. The signed arithmetic makes adjacent or reversed anchors delete
        // nothing, where an unsigned difference could wrap to a huge count.
        for (Long n = Long(b) - Long(a) - 1; n > 0; --n) plat::DeleteMenuItem(m, UInt(a + 1));
        return;
    }
    while (plat::CountMenuItems(m) > a) plat::DeleteMenuItem(m, plat::CountMenuItems(m));
}

void DynamicMenuWrapper::insertMenuItem(UInt index, const MenuItem& entry) const {
    plat::MenuRef m = menu();
    if (!m) return;
    if (index > plat::CountMenuItems(m)) index = plat::CountMenuItems(m);
    // A separator takes neither title, command nor object from its entry.
    if (entry.separator) {
        plat::InsertMenuItemText(m, u"", index, plat::kMenuItemAttrSeparator, 0);
        return;
    }
    std::u16string title;
    UZOVUtils::wstringToCFString(entry.title, title);
    const ULong attributes = entry.customDraw ? ULong(plat::kMenuItemAttrCustomDraw) : 0;
    if (plat::InsertMenuItemText(m, title, index, attributes, entry.commandID) != plat::noErr) return;
    // Insertion is after the index, so the new item's own 1-based index is one higher: inserting
    // after 3 makes item 4.
    const UInt item = UInt(index + 1);
    // Only the address is stored, so the item does not keep the object alive.
    plat::SetMenuItemRefCon(m, item, reinterpret_cast<uintptr_t>(entry.object));
    if (entry.submenu) {
        // The cast relies on the entry holding a MenuWrapper pointer, not one to a derived class
        // or to the menu itself.
        plat::MenuRef sub = static_cast<const MenuWrapper*>(entry.submenu)->menu();
        // A menu shown under its own item would make every search of it endless.
        if (sub && sub != m) plat::SetMenuItemHierarchicalMenu(m, item, sub);
    }
}

void DynamicMenuWrapper::insertMenuItemList(const std::vector<MenuItem>& list, ULong after) const {
    if (list.empty() || !menu()) return;
    UInt index = indexForCommand(after);
    // With the anchor at 3 in a menu of 5 items and a list of 2, the separator becomes item 4 and
    // the entries items 5 and 6. The menu then has 8 items and index is 6, so a closing separator
    // goes in as item 7. Both separators lie inside the area, so the next cleanup removes them and
    // they do not pile up.
    if (index != 0) insertMenuItem(index++, MenuItem::Separator());
    for (const MenuItem& entry : list) insertMenuItem(index++, entry);
    if (plat::CountMenuItems(menu()) > index) insertMenuItem(index, MenuItem::Separator());
}

void DynamicMenuWrapper::populateDynamicMenuList(ULong populate, ULong after, ULong before) const {
    // Runs before the handler is asked, so old entries go even when there is no handler or it adds
    // nothing. insertMenuItemList then looks the anchor up again in the shortened menu.
    cleanupMenuArea(after, before);
    std::vector<MenuItem> list;
    if (CommandHandler* handler = CommandHandler::currentCommandHandler())
        handler->executeCommand(populate, &list);
    insertMenuItemList(list, after);
}

RecentFilesMenuWrapper::RecentFilesMenuWrapper()
    : DynamicMenuWrapper(MenuHoldingCommand(TRecentFileMenuSupport::kClearCommand)) {}

// The list is the recent-files manager's, which the open and save commands add to; an entry
// whose file cannot be found keeps its number, as the recent-file commands count the entries.
void RecentFilesMenuWrapper::populateMenu() const {
    if (!menu()) return;
    TMenu wrapped(menu());
    std::vector<std::optional<TFileSpec>> files;
    const Long count = cRFileMgr::RFileMgr_Num_Files();
    for (Long i = 1; i <= count; ++i) {
        // The manager counts from 1. If file 2 of 3 is not found, the second slot stays empty and
        // file 3 is still the third.
        auto info = ZOV::RetainPointer<cFileInfo>::Adopt(cRFileMgr::RFileMgr_Get_File(i));
        if (info)
            files.emplace_back(TFileSpec(info->mFSRef));
        else
            files.emplace_back();
    }
    TRecentFileMenuSupport::UpdateMenuWithFiles(wrapped, files, TRecentFileMenuSupport::kClearCommand,
                                                TRecentFileMenuSupport::kFirstCommand);
}

// Keeps the anchors as commands, not as indexes, because indexes shift whenever a menu is
// refilled.
SimpleDynamicMenuWrapper::SimpleDynamicMenuWrapper(plat::MenuRef menu, ULong populate, ULong after,
                                                   ULong before)
    : DynamicMenuWrapper(menu), mPopulate(populate), mAfter(after), mBefore(before) {}

void SimpleDynamicMenuWrapper::populateMenu() const { populateDynamicMenuList(mPopulate, mAfter, mBefore); }

// The menu is found by 'DeRa' but filled after 'ABRa'. With no second anchor, everything behind
// 'ABRa' is replaced at each filling; were 'ABRa' not in the menu, the whole menu would be.
RangeMenuWrapper::RangeMenuWrapper()
    : SimpleDynamicMenuWrapper(MenuHoldingCommand(CommandID("DeRa")), CommandID("PRaM"), CommandID("ABRa"),
                               kNoMenuAnchor) {}

// The command that finds the menu is also the anchor. It lies outside the area, so it survives
// each filling and can be found at the next.
QwikstepsMenuWrapper::QwikstepsMenuWrapper()
    : SimpleDynamicMenuWrapper(MenuHoldingCommand(CommandID("DQSt")), CommandID("PQSM"), CommandID("DQSt"),
                               kNoMenuAnchor) {}

FiltersMenuWrapper::FiltersMenuWrapper()
    : SimpleDynamicMenuWrapper(MenuHoldingCommand(CommandID("DeFi")), CommandID("PFiM"), CommandID("HNoS"),
                               kNoMenuAnchor) {}

LayoutsMenuWrapper::LayoutsMenuWrapper()
    : SimpleDynamicMenuWrapper(MenuHoldingCommand(CommandID("DeLa")), CommandID("PLaM"), CommandID("DeLa"),
                               kNoMenuAnchor) {}

SortsMenuWrapper::SortsMenuWrapper()
    : SimpleDynamicMenuWrapper(MenuHoldingCommand(CommandID("DeSo")), CommandID("PSoM"), CommandID("SSCD"),
                               kNoMenuAnchor) {}

// The name is read before the first filling, which replaces the menu's own 'OuMM' item with the
// entry the handler makes.
ProjectMenuWrapper::ProjectMenuWrapper()
    : SimpleDynamicMenuWrapper(MenuHoldingCommand(CommandID("SPIn")), CommandID("PPrM"), CommandID("OMPM"),
                               kNoMenuAnchor) {
    if (const UInt index = indexForCommand(CommandID("OuMM")))
        mOutlineMenuName = WrapperMenuItemTitle(menu(), index);
    // Also covers an item that is there but has an empty title.
    if (mOutlineMenuName.empty()) mOutlineMenuName = L"ERROR: Couldn't Find Outline Menu String";
}

ProjectMenuWrapper::~ProjectMenuWrapper() = default;

ScheduleOutlineMenuWrapper::ScheduleOutlineMenuWrapper()
    : SimpleDynamicMenuWrapper(MenuFromInterface("MainMenu", "ScheduleOutline"), CommandID("PSOM"),
                               CommandID("CoAl"), kNoMenuAnchor) {}

// With no anchors each filling empties the whole menu, and the entries go in from the top without
// separators around them.
ChoiceListMenuWrapper::ChoiceListMenuWrapper()
    : SimpleDynamicMenuWrapper(NewEmptyWrapperMenu(), CommandID("PCLM"), kNoMenuAnchor, kNoMenuAnchor) {}

// The choice list shows in the application font; the menu model keeps a font per item only, so
// each entry gets it once the list is in.
void ChoiceListMenuWrapper::populateMenu() const {
    // The filling makes new items each time, so the font has to be set again after it, not once in
    // the constructor.
    SimpleDynamicMenuWrapper::populateMenu();
    Int size = 0;
    unsigned char style = 0;
    const Int font = Get_Theme_Font(1, &size, &style);
    for (UInt i = 1; i <= plat::CountMenuItems(menu()); ++i) plat::SetMenuItemFontID(menu(), i, font);
}

// Not a dynamic wrapper: its items stay as the interface file gave them, and
// DynamicMenuWrapperForMenu does not look at it.
ResourceOutlineMenuWrapper::ResourceOutlineMenuWrapper()
    : MenuWrapper(MenuFromInterface("MainMenu", "ResourceOutline")) {}

ViewMenuWrapper::ViewMenuWrapper() : MenuWrapper(MenuFromInterface("MainMenu", "ViewMenu")) {}

HiddenMenuWrapper::HiddenMenuWrapper() : MenuWrapper(MenuFromInterface("MainMenu", "HiddenMenu")) {}

ResourceUsageMenuWrapper::ResourceUsageMenuWrapper()
    : MenuWrapper(MenuFromInterface("ContextMenus", "ResourceUsage")) {}

TimelineUnitsMenuWrapper::TimelineUnitsMenuWrapper() : MenuWrapper(MenuHoldingCommand(CommandID("STUH"))) {}

// The shared wrappers are never freed: a menu shown by a toolbar item must outlive every window.
RecentFilesMenuWrapper* RecentFilesMenuWrapper::sharedRecentFilesMenu() {
    // The constructor runs on the first call only. If no menu bar holds the command at that
    // moment, the wrapper keeps its empty substitute menu even when a bar appears later.
    static RecentFilesMenuWrapper* s_wrapper = new RecentFilesMenuWrapper;
    return s_wrapper;
}

RangeMenuWrapper* RangeMenuWrapper::sharedRangeMenu() {
    static RangeMenuWrapper* s_wrapper = new RangeMenuWrapper;
    return s_wrapper;
}

QwikstepsMenuWrapper* QwikstepsMenuWrapper::sharedQwikstepsMenu() {
    static QwikstepsMenuWrapper* s_wrapper = new QwikstepsMenuWrapper;
    return s_wrapper;
}

FiltersMenuWrapper* FiltersMenuWrapper::sharedFiltersMenu() {
    static FiltersMenuWrapper* s_wrapper = new FiltersMenuWrapper;
    return s_wrapper;
}

LayoutsMenuWrapper* LayoutsMenuWrapper::sharedLayoutsMenu() {
    static LayoutsMenuWrapper* s_wrapper = new LayoutsMenuWrapper;
    return s_wrapper;
}

SortsMenuWrapper* SortsMenuWrapper::sharedSortsMenu() {
    static SortsMenuWrapper* s_wrapper = new SortsMenuWrapper;
    return s_wrapper;
}

ProjectMenuWrapper* ProjectMenuWrapper::sharedProjectMenu() {
    static ProjectMenuWrapper* s_wrapper = new ProjectMenuWrapper;
    return s_wrapper;
}

ScheduleOutlineMenuWrapper* ScheduleOutlineMenuWrapper::sharedScheduleOutlineMenu() {
    static ScheduleOutlineMenuWrapper* s_wrapper = new ScheduleOutlineMenuWrapper;
    return s_wrapper;
}

ChoiceListMenuWrapper* ChoiceListMenuWrapper::sharedChoiceListMenu() {
    static ChoiceListMenuWrapper* s_wrapper = new ChoiceListMenuWrapper;
    return s_wrapper;
}

ResourceOutlineMenuWrapper* ResourceOutlineMenuWrapper::sharedResourceOutlineMenu() {
    static ResourceOutlineMenuWrapper* s_wrapper = new ResourceOutlineMenuWrapper;
    return s_wrapper;
}

ViewMenuWrapper* ViewMenuWrapper::sharedViewMenu() {
    static ViewMenuWrapper* s_wrapper = new ViewMenuWrapper;
    return s_wrapper;
}

// Despite the accessor's name, this is the interface file's "HiddenMenu".
HiddenMenuWrapper* HiddenMenuWrapper::sharedFontMenu() {
    static HiddenMenuWrapper* s_wrapper = new HiddenMenuWrapper;
    return s_wrapper;
}

ResourceUsageMenuWrapper* ResourceUsageMenuWrapper::sharedResourceUsageMenu() {
    static ResourceUsageMenuWrapper* s_wrapper = new ResourceUsageMenuWrapper;
    return s_wrapper;
}

// Kept on the heap like the others, so that no menu is released while the program's statics
// are being torn down.
TimelineUnitsMenuWrapper* TimelineUnitsMenuWrapper::sharedTimelineUnitsMenu() {
    static TimelineUnitsMenuWrapper* s_wrapper = new TimelineUnitsMenuWrapper;
    return s_wrapper;
}

const DynamicMenuWrapper* DynamicMenuWrapperForMenu(plat::MenuRef menu) {
    // Keeps a null menu from matching a wrapper whose own menu could not be made.
    if (!menu) return nullptr;
    // The first call with a menu creates all nine wrappers, whichever is wanted, so the menu bar
    // should be up by then. If two wrappers found the same menu in the bar, the earlier one in
    // this list wins.
    const DynamicMenuWrapper* const wrappers[] = {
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
    for (const DynamicMenuWrapper* wrapper : wrappers)
        if (wrapper->menu() == menu) return wrapper;
    return nullptr;
}

namespace {

// The resource view's project menu entry: the outline submenu under the project menu's title.
class cShellProjectMenuHost : public IProjectMenuHost {
public:
    std::wstring outlineMenuName() override {
        return ProjectMenuWrapper::sharedProjectMenu()->outlineMenuName();
    }
    void* sharedResourceOutlineMenu() override {
        // The cast to the base class matters: the pointer travels as void*, and insertMenuItem
        // reads a submenu back as a MenuWrapper.
        return static_cast<MenuWrapper*>(ResourceOutlineMenuWrapper::sharedResourceOutlineMenu());
    }
};

// One object for the whole run, so its address can be compared at uninstall, and never destroyed,
// so an installed pointer to it does not dangle.
cShellProjectMenuHost& ShellProjectMenuHost() {
    static cShellProjectMenuHost* host = new cShellProjectMenuHost;
    return *host;
}

// The schedule view's usage-graph click: the shared menu, its items enabled by the command chain.
class cShellResourceUsageMenuHost : public IResourceUsageMenuHost {
public:
    void ShowResourceUsageMenu(Point global) override {
        // The horizontal part of the point goes first, as x, then the vertical as y.
        plat::PopUpMenuAt(ResourceUsageMenuWrapper::sharedResourceUsageMenu()->menu(),
                          plat::HIPoint{double(global.h), double(global.v)});
    }
};

cShellResourceUsageMenuHost& ShellResourceUsageMenuHost() {
    static cShellResourceUsageMenuHost* host = new cShellResourceUsageMenuHost;
    return *host;
}

}  // namespace

void InstallMenuHosts() {
    ProjectMenuHost_Set(&ShellProjectMenuHost());
    ResourceUsageMenuHost_Set(&ShellResourceUsageMenuHost());
}

void UninstallMenuHosts() {
    // Each host is checked by itself, so one that was replaced since the install stays in place
    // while the other is still removed.
    if (ProjectMenuHost_Get() == &ShellProjectMenuHost()) ProjectMenuHost_Set(nullptr);
    if (ResourceUsageMenuHost_Get() == &ShellResourceUsageMenuHost()) ResourceUsageMenuHost_Set(nullptr);
}
