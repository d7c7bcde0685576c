/*
 * Carries out the application-wide menu commands: files, text format, help, web pages, panels and
 * window tiling. A command is usually a pair of overloads, one that executes and a const one that
 * sets the menu item's checked and enabled state. The untyped argument has a type fixed by the
 * command, and many updates write the current value into it for the control that asked. Format
 * commands read the selection's attributes from the font manager, change one field and send the
 * result back with a style mode. Their updates rely on the enabled value that comes in and don't
 * turn it on themselves.
 */
#include "shell/command/ApplicationCommandHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/color/cZOVColor.h"
#include "core/log/W_Bug.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "database/hyperlink/cURLObj.h"
#include "platform/core/Sheets.h"
#include "platform/core/Window.h"
#include "platform/layer/VRLApplicationDelegate.h"
#include "shell/app/cVPlnApp.h"
#include "shell/command/CommandStates.h"
#include "shell/command/IShellDialogsHost.h"
#include "shell/command/TextServices.h"
#include "shell/file/NewDocuments.h"
#include "shell/file/OpenDocuments.h"
#include "shell/menu/MenuWrappers.h"
#include "shell/welcome/cGettingStarted.h"
#include "shell/window/WindowWalk.h"
#include "shell/window/cDocumentWindow.h"
#include "storage/recent/cRFileMgr.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/font/cFontTbl.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/menu/MenuItem.h"
#include "viewmodel/text/TInfoUtils.h"

namespace {

// The web addresses of the Help menu's pages.
constexpr Long kWebAddresses = 503;
// The names of the tutorial and example folders in the shared data folder.
constexpr Long kProductNames = 817;
constexpr Long kTutorialFilesName = 5;
constexpr Long kExampleFilesName = 2;

// The mixed-styles value of the selection's style byte.
constexpr Char kMixedStyle = 128;

// The tools in the order their updates are asked, with their own commands; tool n is line n.
constexpr ULong kToolCommands[] = {CommandID("SArT"), CommandID("SBaT"), CommandID("SLiT"),
                                   CommandID("SReT"), CommandID("SPeT"), CommandID("STBT"),
                                   CommandID("SHaT"), CommandID("SZoT")};
// Taken from the table, so a tool added there widens both the range check and the update loop in
// selectTool.
constexpr Long kToolCount = Long(std::size(kToolCommands));

void WebAddress(Long index, cStr* address) {
    address->Str_Get_From_XML_StringCollection(kWebAddresses, index, cStr::kXMLStrings);
}

// An empty text in the collection means the page has no address; its menu item is then disabled.
bool HasWebAddress(Long index) {
    cStr address;
    WebAddress(index, &address);
    return !address.Str_Empty();
}

// Looks the address up again when the command runs, so an execute that comes without a prior
// update still launches nothing for an empty address and only logs the index.
void LaunchWebAddress(Long index) {
    cStr address;
    WebAddress(index, &address);
    if (address.Str_Empty()) {
        W_Bug("ApplicationCommandHandler: no web address for the page ", index);
        return;
    }
    cURLObj::URLObj_QuickLaunch(&address, true);
}

void UpdateWebAddress(Long index, bool& checked, bool& enabled) {
    checked = false;
    enabled = HasWebAddress(index);
}

// The folder's name comes from the text collection; an empty one ends the command before anything
// is opened.
void OpenSharedItem(Long nameIndex) {
    cStr name(kProductNames, nameIndex, cStr::kXMLStrings);
    std::string path;
    name.Str_Get_UTF8string(path);
    if (path.empty()) return;
    cVPlnApp::UApp_OpenSharedApplicationSupportFolderOrFile(&path);
}

void LaunchHelp(Long page) {
    if (!VADIZ::cResourceManager::LaunchHelpFile(page))
        W_Bug("ApplicationCommandHandler: help page not opened: ", page);
}

// The current attributes of the selection; nil ones without a font manager.
rTInfo CurrentTInfo() {
    // Returned by value, so callers may change their copy freely; nothing reaches the selection
    // until SendTInfo.
    const cFontMgr* manager = UApp_FontMgr();
    return manager ? manager->tInfo() : NIL_TInfo();
}

// Without a font manager the change is dropped silently.
void SendTInfo(const rTInfo& change, Int styleMode) {
    if (cFontMgr* manager = UApp_FontMgr()) manager->FontMgr_SendTInfo(change, styleMode);
}

// Bold, italic and underline: an unmixed selection that has the style loses it (mode 2 keeps
// every other bit), any other gains it (mode 3).
void ToggleStyle(Char bit) {
    rTInfo a = CurrentTInfo();
    // The mixed value 128 shares no bit with 1, 2 or 4, so a mixed selection takes the second
    // branch and gains the style throughout.
    if (a.style != kMixedStyle && (a.style & bit)) {
        // Every bit but the given one: for bold, ~1 & 0xFF is 254, and a bold italic style 3 & 254
        // leaves 2, italic. The mask drops the high bits that come from widening to int.
        a.style = Char(~bit & 0xFF);
        SendTInfo(a, kStyleAnd);
    } else {
        a.style = bit;
        SendTInfo(a, kStyleOr);
    }
}

// Takes enabled by value: the item is checked only when it is also enabled, and the caller's
// enabled state is left as it came.
void UpdateStyle(Char bit, bool& checked, bool enabled) {
    const rTInfo a = CurrentTInfo();
    checked = enabled && a.style != kMixedStyle && (a.style & bit) != 0;
}

// hAlign is -1 for left, 0 for centre and 1 for right; the other attributes go back as they were
// read.
void Justify(Int hAlign) {
    rTInfo a = CurrentTInfo();
    a.hAlign = hAlign;
    SendTInfo(a, kStyleReplace);
}

void UpdateJustify(Int hAlign, bool& checked, bool enabled) {
    checked = enabled && CurrentTInfo().hAlign == hAlign;
}

// A document window, shown or hidden.
bool AnyDocumentWindow() { return cDocumentWindow::frontDocumentWindow(false) != nullptr; }

// Compares addresses only and never looks inside the given window, so it can be asked about one
// that has already been deleted.
bool IsLiveDocumentWindow(const cDocumentWindow* window) {
    for (plat::Window* w : plat::WindowList())
        if (WIND_Wnd(w) == window) return true;
    return false;
}

// The visible document windows that no sheet holds, each brought forward as it is collected.
bool Hk_CollectForClose(cDocumentWindow* window, char* data) {
    plat::Window* w = window->GetWindowRef();
    // A window with a sheet is left out, so closeAllFiles leaves its document's window open unless
    // closing another window of that document takes it along.
    if (w && plat::WindowHasSheet(w)) return false;
    cMacDocumentWindow::ActivateOrSelectWindow(w, true);
    // data is the vector closeAllFiles passed to the walk as a char pointer; both sides have to
    // agree on its type.
    reinterpret_cast<std::vector<cDocumentWindow*>*>(data)->push_back(window);
    return false;
}

}  // namespace

// Made on the first call and kept until the program ends. Callers share the one object and must
// not delete it.
ApplicationCommandHandler* ApplicationCommandHandler::sharedApplicationCommandHandler() {
    static ApplicationCommandHandler handler;
    return &handler;
}

ApplicationCommandHandler::~ApplicationCommandHandler() = default;

Int ApplicationCommandHandler::ObjectType() const { return kObjectType; }

// Does nothing when there is no application object.
void ApplicationCommandHandler::exitApplication(void*) {
    if (cVPlnApp* app = cVPlnApp::Get()) app->UApp_Exit(true, true, false);
}
void ApplicationCommandHandler::exitApplication(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}

void ApplicationCommandHandler::aboutApplication(void*) { ShellDialogs().ShowAbout(); }
void ApplicationCommandHandler::aboutApplication(bool& checked, bool& enabled, void*) const {
    checked = false;
    // The item can be chosen only where the dialog has been built; the execute above shows it
    // without asking again.
    enabled = ShellDialog_Built(eShellDialog::kAbout);
}

void ApplicationCommandHandler::showApplicationPreferences(void*) {
    // Tested here as well as in the update, so a call that didn't come through the menu can't open
    // a dialog that isn't built.
    if (ShellDialog_Built(eShellDialog::kApplicationPreferences)) ShellDialogs().ShowApplicationPreferences();
}
void ApplicationCommandHandler::showApplicationPreferences(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = ShellDialog_Built(eShellDialog::kApplicationPreferences);
}

void ApplicationCommandHandler::newFile(void*) { DO_NEW_SCHEDULE(true, nullptr, 0, false); }
void ApplicationCommandHandler::newFile(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}

void ApplicationCommandHandler::openFile(void*) { DO_OPEN_SCHEDULE(); }
void ApplicationCommandHandler::openFile(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}

void ApplicationCommandHandler::openTemplate(void*) { ShellDialogs().ShowNewFromTemplate(0); }
void ApplicationCommandHandler::openTemplate(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = ShellDialog_Built(eShellDialog::kNewFromTemplate);
}

void ApplicationCommandHandler::clearRecentFileList(void*) { cRFileMgr::RFileMgr_Clear_Files(); }
void ApplicationCommandHandler::clearRecentFileList(bool& checked, bool& enabled, void*) const {
    checked = false;
    // An empty list leaves nothing to clear, so the item is disabled.
    enabled = cRFileMgr::RFileMgr_Num_Files() >= 1;
}

void ApplicationCommandHandler::showGettingStarted(void*) { cGettingStarted::Show(); }
void ApplicationCommandHandler::showGettingStarted(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}

// The argument points to a tool number counted from 1; null means the arrow tool. The number is
// turned into that tool's own command and passed to the current handler, so 3 runs the entry at
// index 2, "SLiT". A number outside the table is logged and ignored, and without a current handler
// nothing happens.
void ApplicationCommandHandler::selectTool(void* argument) {
    const Long tool = argument ? *static_cast<const Long*>(argument) : Long(kArrowTool);
    if (tool < 1 || tool > kToolCount) {
        W_Bug("CommandHandler::selectTool: Trying to select an unknown tool!");
        return;
    }
    if (CommandHandler* current = currentCommandHandler())
        current->executeCommand(kToolCommands[tool - 1], argument);
}

// Works the other way round from the execute: the argument is where the number of the active tool
// is written. The current handler is asked about each tool in table order, and the first one it
// reports as checked wins.
void ApplicationCommandHandler::selectTool(bool& checked, bool& enabled, void* argument) const {
    if (!argument) {
        checked = false;
        enabled = false;
        return;
    }
    if (const CommandHandler* current = currentCommandHandler()) {
        for (Long tool = 1; tool <= kToolCount; ++tool) {
            current->updateCommand(kToolCommands[tool - 1], checked, enabled, argument);
            if (checked) {
                *static_cast<Long*>(argument) = tool;
                // Leaves checked and enabled as the active tool's own update set them.
                return;
            }
        }
    }
    // Reached with no current handler or no checked tool; the argument then gets no tool number
    // from here.
    checked = false;
    enabled = false;
    W_Bug("CommandHandler::selectTool: No known tool selected!");
}

void ApplicationCommandHandler::formatFont(void*) {
    if (ShellDialog_Built(eShellDialog::kTextAttributes)) SHOW_TEXT_ATTR();
}
// The views before this handler have said whether their selection takes fonts.
void ApplicationCommandHandler::formatFont(bool& checked, bool& enabled, void*) const {
    checked = false;
    // Can only narrow the incoming state: a selection that takes no fonts stays disabled, and one
    // that does also needs the dialog and a target for it.
    enabled = enabled && ShellDialog_Built(eShellDialog::kTextAttributes) && TEXT_ATTR_Has_Target();
}

// The style bits are 1 for bold, 2 for italic and 4 for underline; execute and update must name
// the same bit, or the check mark would follow another style.
void ApplicationCommandHandler::formatBold(void*) { ToggleStyle(1); }
void ApplicationCommandHandler::formatBold(bool& checked, bool& enabled, void*) const {
    UpdateStyle(1, checked, enabled);
}
void ApplicationCommandHandler::formatItalic(void*) { ToggleStyle(2); }
void ApplicationCommandHandler::formatItalic(bool& checked, bool& enabled, void*) const {
    UpdateStyle(2, checked, enabled);
}
void ApplicationCommandHandler::formatUnderline(void*) { ToggleStyle(4); }
void ApplicationCommandHandler::formatUnderline(bool& checked, bool& enabled, void*) const {
    UpdateStyle(4, checked, enabled);
}

// The alignment passed here and in the update below must match, as with the style bits.
void ApplicationCommandHandler::formatJustifyLeft(void*) { Justify(-1); }
void ApplicationCommandHandler::formatJustifyLeft(bool& checked, bool& enabled, void*) const {
    UpdateJustify(-1, checked, enabled);
}
void ApplicationCommandHandler::formatJustifyCenter(void*) { Justify(0); }
void ApplicationCommandHandler::formatJustifyCenter(bool& checked, bool& enabled, void*) const {
    UpdateJustify(0, checked, enabled);
}
void ApplicationCommandHandler::formatJustifyRight(void*) { Justify(1); }
void ApplicationCommandHandler::formatJustifyRight(bool& checked, bool& enabled, void*) const {
    UpdateJustify(1, checked, enabled);
}

void ApplicationCommandHandler::formatIncreaseFontSize(void*) {
    rTInfo a = CurrentTInfo();
    // Several sizes selected: there is no size to grow from.
    if (a.size == NilI) return;
    // Works on the one size shared by the whole selection: 12 becomes 13. No upper limit is
    // applied here.
    a.size = Int(a.size + 1);
    SendTInfo(a, kStyleReplace);
}
void ApplicationCommandHandler::formatIncreaseFontSize(bool& checked, bool& enabled, void*) const {
    checked = false;
    // Keeps a disabled item disabled, and turns the item off in the same mixed-size case in which
    // the execute returns early.
    if (enabled) enabled = CurrentTInfo().size != NilI;
}

void ApplicationCommandHandler::formatDecreaseFontSize(void*) {
    rTInfo a = CurrentTInfo();
    // Size 1 is the smallest: 2 goes down to 1, while 1 stays and nothing is sent.
    if (a.size == NilI || a.size - 1 < 1) return;
    a.size = Int(a.size - 1);
    SendTInfo(a, kStyleReplace);
}
void ApplicationCommandHandler::formatDecreaseFontSize(bool& checked, bool& enabled, void*) const {
    checked = false;
    if (enabled) {
        const Int size = CurrentTInfo().size;
        // The same limit as in the execute, so the item greys out once the size reaches 1.
        enabled = size != NilI && size > 1;
    }
}

// The argument is the font's name as a cStr. It is looked up as a font number, and 0 counts as not
// found: that is logged and the selection keeps its font.
void ApplicationCommandHandler::formatFontName(void* argument) {
    if (!argument) return;
    const Int font = cFontTbl::FontTbl_FontNum_From_FontName(static_cast<const cStr*>(argument), -1);
    if (font == 0) {
        W_Bug("ApplicationCommandHandler::formatFontName: Couldn't find the font ID for the font name.");
        return;
    }
    rTInfo a = CurrentTInfo();
    // Choosing the font already in use sends nothing.
    if (font == a.font) return;
    a.font = font;
    SendTInfo(a, kStyleReplace);
}
void ApplicationCommandHandler::formatFontName(bool& checked, bool& enabled, void* argument) const {
    checked = false;
    // Without a place for the name, enabled is left as it came.
    if (!argument) return;
    // The same pointer type as in the execute, but written here: it receives the display name of
    // the selection's font, or the placeholder text when the command is disabled.
    auto* name = static_cast<cStr*>(argument);
    if (enabled)
        cFontTbl::FontTbl_Get_DisplayFontName_From_FontNum(CurrentTInfo().font, name);
    else
        name->Str_Cpy("I'm a Placeholder!");
}

void ApplicationCommandHandler::formatFontSize(void* argument) {
    if (!argument) return;
    rTInfo a = CurrentTInfo();
    // The argument is read as an Int, the type the update writes back.
    a.size = *static_cast<const Int*>(argument);
    SendTInfo(a, kStyleReplace);
}
void ApplicationCommandHandler::formatFontSize(bool& checked, bool& enabled, void* argument) const {
    checked = false;
    // The format bar's size field hands a 16-bit size, as the execute takes it.
    if (argument) *static_cast<Int*>(argument) = enabled ? CurrentTInfo().size : Int(0);
}

// The argument is a cZOVColor, read here and written by the update; a null one makes the command
// do nothing.
void ApplicationCommandHandler::formatFontColor(void* argument) {
    if (!argument) return;
    rTInfo a = CurrentTInfo();
    a.color = *static_cast<const cZOVColor*>(argument);
    SendTInfo(a, kStyleReplace);
}
void ApplicationCommandHandler::formatFontColor(bool& checked, bool& enabled, void* argument) const {
    checked = false;
    // A disabled command reports black, so the control that asked gets a defined colour either
    // way.
    if (argument) *static_cast<cZOVColor*>(argument) = enabled ? CurrentTInfo().color : cZOVColor::black;
}

// Applies the font manager's last colour to the selection. The argument is optional and only
// receives that colour; the change is sent without it too.
void ApplicationCommandHandler::formatFontLastColor(void* argument) {
    const cFontMgr* manager = UApp_FontMgr();
    if (!manager) return;
    rTInfo a = manager->tInfo();
    a.color = manager->lastColorApplied();
    if (argument) *static_cast<cZOVColor*>(argument) = a.color;
    SendTInfo(a, kStyleReplace);
}
// Reports the last colour without looking at enabled, which stays as it came; black stands in when
// there is no font manager.
void ApplicationCommandHandler::formatFontLastColor(bool& checked, bool&, void* argument) const {
    checked = false;
    if (!argument) return;
    const cFontMgr* manager = UApp_FontMgr();
    *static_cast<cZOVColor*>(argument) = manager ? manager->lastColorApplied() : cZOVColor::black;
}

void ApplicationCommandHandler::formatFontColorDialog(void*) {
    rTInfo a = CurrentTInfo();
    // A cancelled picker leaves the colour as it was; the attributes are sent either way.
    cColorMgr::ShowColorDialog(&a.color);
    SendTInfo(a, kStyleReplace);
}
void ApplicationCommandHandler::formatFontColorDialog(bool& checked, bool&, void*) const { checked = false; }

void ApplicationCommandHandler::spellingOptions(void*) { ShellDialogs().ShowSpellingOptions(); }
void ApplicationCommandHandler::spellingOptions(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = ShellDialog_Built(eShellDialog::kSpellingOptions);
}

// The help commands differ only in the page number they pass, 10 to 13; a page that doesn't open
// is logged by LaunchHelp.
void ApplicationCommandHandler::helpContents(void*) { LaunchHelp(10); }
void ApplicationCommandHandler::helpContents(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}
void ApplicationCommandHandler::tutorials(void*) { LaunchHelp(11); }
void ApplicationCommandHandler::tutorials(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}
void ApplicationCommandHandler::keyboardShortcuts(void*) { LaunchHelp(12); }
void ApplicationCommandHandler::keyboardShortcuts(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}
void ApplicationCommandHandler::scriptingHelp(void*) { LaunchHelp(13); }
void ApplicationCommandHandler::scriptingHelp(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}

// Opens an item in the shared support folder whose name comes from the text collection, so the
// name is not fixed in code.
void ApplicationCommandHandler::tutorialFiles(void*) { OpenSharedItem(kTutorialFilesName); }
void ApplicationCommandHandler::tutorialFiles(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}
void ApplicationCommandHandler::exampleFiles(void*) { OpenSharedItem(kExampleFilesName); }
void ApplicationCommandHandler::exampleFiles(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}

// Two separate switches are flipped, each from its own current value: the hover monitor, when
// there is one, and the flag shared by the dialog windows.
void ApplicationCommandHandler::showTooltips(void*) {
    if (cRezuzuveMon* monitor = RezuzuveMon_Global())
        monitor->RezuzuveMon_Activate(!monitor->RezuzuveMon_Active());
    VADIZ::cDialogWindow::mShowTooltips = !VADIZ::cDialogWindow::mShowTooltips;
}
void ApplicationCommandHandler::showTooltips(bool& checked, bool& enabled, void*) const {
    const cRezuzuveMon* monitor = RezuzuveMon_Global();
    // The check mark reports the monitor's state, not the dialogs' flag; without a monitor it is
    // off.
    checked = monitor && monitor->RezuzuveMon_Active();
    enabled = true;
}

// The index here and in the update must be the same, so that the item is enabled exactly when the
// launch would find an address. The same holds for the page commands that follow.
void ApplicationCommandHandler::launchHomepage(void*) { LaunchWebAddress(3); }
void ApplicationCommandHandler::launchHomepage(bool& checked, bool& enabled, void*) const {
    UpdateWebAddress(3, checked, enabled);
}
void ApplicationCommandHandler::launchQuickTourPage(void*) { LaunchWebAddress(5); }
void ApplicationCommandHandler::launchQuickTourPage(bool& checked, bool& enabled, void*) const {
    UpdateWebAddress(5, checked, enabled);
}
void ApplicationCommandHandler::launchTrainingPage(void*) { LaunchWebAddress(12); }
void ApplicationCommandHandler::launchTrainingPage(bool& checked, bool& enabled, void*) const {
    UpdateWebAddress(12, checked, enabled);
}
void ApplicationCommandHandler::launchSupportPage(void*) { LaunchWebAddress(13); }
void ApplicationCommandHandler::launchSupportPage(bool& checked, bool& enabled, void*) const {
    UpdateWebAddress(13, checked, enabled);
}
void ApplicationCommandHandler::launchFeedbackPage(void*) { LaunchWebAddress(14); }
void ApplicationCommandHandler::launchFeedbackPage(bool& checked, bool& enabled, void*) const {
    UpdateWebAddress(14, checked, enabled);
}
void ApplicationCommandHandler::launchProductUpdatesPage(void*) { LaunchWebAddress(18); }
void ApplicationCommandHandler::launchProductUpdatesPage(bool& checked, bool& enabled, void*) const {
    UpdateWebAddress(18, checked, enabled);
}

// Works in two steps: the walk only collects windows, and the closing starts once it is over, so
// windows that vanish don't disturb the walk.
void ApplicationCommandHandler::closeAllFiles(void* argument) {
    std::vector<cDocumentWindow*> windows;
    LOOP_Wnd(5, 0, true, nullptr, Hk_CollectForClose, reinterpret_cast<char*>(&windows), 0);
    // Closing one document closes all of its windows: a window closed with an earlier one is
    // passed over.
    for (cDocumentWindow* window : windows)
        if (IsLiveDocumentWindow(window)) window->executeCommand(CommandID("clos"), argument);
}

// One command both shows and hides the panel.
void ApplicationCommandHandler::showHideFontPanel(void*) { ZOV::ShowHideNSFontPanel(); }
void ApplicationCommandHandler::showHideFontPanel(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}
void ApplicationCommandHandler::showHideiMediaBrowser(void*) { ZOV::flipMediaBrowserVisibility(); }
void ApplicationCommandHandler::showHideiMediaBrowser(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}
void ApplicationCommandHandler::showColorPanel(void*) { ZOV::ShowHideNSColorPanel(); }
void ApplicationCommandHandler::showColorPanel(bool& checked, bool& enabled, void*) const {
    AlwaysEnabled(checked, enabled);
}

// The direction is passed as 1 for horizontal and 2 for vertical.
void ApplicationCommandHandler::tileWindowsHorizontally(void*) { cMacDocumentWindow::tileWindows(1); }
void ApplicationCommandHandler::tileWindowsHorizontally(bool& checked, bool& enabled, void*) const {
    checked = false;
    // A hidden document window is enough to enable tiling, as AnyDocumentWindow counts those too.
    enabled = AnyDocumentWindow();
}
void ApplicationCommandHandler::tileWindowsVertically(void*) { cMacDocumentWindow::tileWindows(2); }
void ApplicationCommandHandler::tileWindowsVertically(bool& checked, bool& enabled, void*) const {
    checked = false;
    enabled = AnyDocumentWindow();
}

// Fills the caller's vector of MenuItem with a single entry, the outline submenu.
void ApplicationCommandHandler::populateProjectMenu(void* argument) {
    if (!argument) return;
    auto* list = static_cast<std::vector<MenuItem>*>(argument);
    // Emptied first, so filling the same list again doesn't repeat the entry.
    list->clear();
    const ProjectMenuWrapper* project = ProjectMenuWrapper::sharedProjectMenu();
    // Without a project menu the entry is still added, with an empty name.
    MenuItem outline(long(CommandID("OuMM")), project ? project->outlineMenuName() : std::wstring());
    outline.submenu = static_cast<MenuWrapper*>(ScheduleOutlineMenuWrapper::sharedScheduleOutlineMenu());
    // push_back stores a copy, so the submenu has to be set before this line.
    list->push_back(outline);
}

// With no document in front these menus have nothing to show.
void ApplicationCommandHandler::populateRangeMenu(void*) {}
// Like its neighbours, it leaves the argument untouched: a list that already holds entries is not
// cleared here.
void ApplicationCommandHandler::populateQwikstepsMenu(void*) {}
void ApplicationCommandHandler::populateFiltersMenu(void*) {}
void ApplicationCommandHandler::populateLayoutsMenu(void*) {}
void ApplicationCommandHandler::populateSortsMenu(void*) {}
void ApplicationCommandHandler::populateScheduleOutlineMenu(void*) {}
