#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/Toolbox.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Menu.h"
#include "platform/layer/TCarbonEvent.h"
#include "platform/layer/TFileSpec.h"
#include "platform/layer/TMenu.h"
#include "platform/layer/VRLApplicationDelegate.h"
#include "shell/app/cVPlnApp.h"
#include "shell/menu/MenuWrappers.h"
#include "storage/file/FileRefs.h"
#include "storage/file/cFileInfo.h"
#include "storage/recent/cRFileMgr.h"
#include "ui/except/HandleMacException.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/hover/cRezuzuveMon.h"

namespace {

constexpr ULong kFirstRecentFile = TRecentFileMenuSupport::kFirstCommand + 1;

bool FromMenu(const plat::HICommandExtended& command) {
    return (command.attributes & plat::kHICommandFromMenu) && command.menu;
}

void* RefConOf(const plat::HICommandExtended& command) {
    uintptr_t refcon = 0;
    if (plat::GetMenuItemRefCon(command.menu, command.menuItemIndex, &refcon) != plat::noErr) return nullptr;
    return reinterpret_cast<void*>(refcon);
}

// Brings the recent file of the command forward, or opens it.
void OpenRecentFile(ULong commandID) {
    RecentFilesMenuWrapper* wrapper = RecentFilesMenuWrapper::sharedRecentFilesMenu();
    TMenu menu(wrapper ? wrapper->menu() : nullptr);
    FSRef ref;
    const plat::OSStatus st = TRecentFileMenuSupport::GetItemFSRefFromCommand(menu, commandID, ref);
    if (st != plat::noErr) {
        // The item's file can no longer be found: there is nothing to open.
        W_Bug("cUApp::HandleCommand - the recent file of the item cannot be found: ", Long(st));
        return;
    }
    auto info = ZOV::RetainPointer<cFileInfo>::Adopt(new cFileInfo(ref));
    cRFileMgr* manager = cRFileMgr::sharedRecentFileManager();
    if (!manager->RFileMgr_ActivateIfOpen(info.get())) manager->RFileMgr_OpenFile(info.get());
}

}  // namespace

plat::OSStatus cVPlnApp::HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) {
    const ULong cls = event.GetClass(), kind = event.GetKind();
    if (cls == FOUR_CC("Timr") && kind == FOUR_CC("Fire")) {
        timedActivity();
        // Ticks that came due while the application was busy are dropped, not run in a burst.
        plat::FlushEventsMatching(FOUR_CC("Timr"), FOUR_CC("Fire"));
        return plat::noErr;
    }
    bool handled = false;
    if (cls == FOUR_CC("menu") && kind == plat::kEventMenuPopulate) {
        plat::MenuRef menu = nullptr;
        ULong context = 0, command = 0;
        event.GetParameter(plat::kEventParamDirectObject, menu);
        event.GetParameter(FOUR_CC("mctx"), context);
        event.GetParameter(FOUR_CC("mcmd"), command);
        handled = HandleMenuPopulate(menu, context, command);
    } else if (cls == FOUR_CC("wind") && kind == 40) {
        plat::Window* window = nullptr;
        plat::HIPoint where{};
        ULong modifiers = 0;
        event.GetParameter(plat::kEventParamDirectObject, window);
        event.GetParameter(FOUR_CC("mloc"), where);
        event.GetParameter(FOUR_CC("kmod"), modifiers);
        handled = HandleCursorChange(window, where, modifiers);
    }
    if (handled) return plat::noErr;
    return TApplication::HandleEvent(callRef, event);
}

plat::OSStatus cVPlnApp::HandleCommand(plat::EventHandlerCallRef, const plat::HICommandExtended& command) {
    try {
        CommandHandler* handler = CommandHandler::currentCommandHandler();
        if (FromMenu(command)) {
            if (handler->executeCommand(command.commandID, RefConOf(command))) return plat::noErr;
            const Long count = cRFileMgr::RFileMgr_Num_Files();
            if (count > 0 && command.commandID >= kFirstRecentFile &&
                command.commandID <= TRecentFileMenuSupport::kFirstCommand + ULong(count)) {
                OpenRecentFile(command.commandID);
                return plat::noErr;
            }
            return plat::eventNotHandledErr;
        }
        return handler->executeCommand(command.commandID, nullptr) ? plat::noErr : plat::eventNotHandledErr;
    } catch (Long code) {
        W_Bug("HandleCommandEvent - ERROR caught (and not rethrown): ", code);
    } catch (ULong code) {
        W_Bug("HandleCommandEvent - ERROR caught (and not rethrown): ", Long(code));
    } catch (...) {
        W_Bug("HandleCommandEvent - UNKNOWN ERROR caught (and not rethrown) [WRONG CATCH HANDLER]");
    }
    VADIZ::HandleMacException();
    return plat::eventNotHandledErr;
}

plat::OSStatus cVPlnApp::UpdateCommandStatus(plat::EventHandlerCallRef,
                                             const plat::HICommandExtended& command) {
    if (!FromMenu(command)) {
        W_Bug("cUApp::UpdateCommandStatus: NOT from a Menu!");
        return plat::eventNotHandledErr;
    }
    bool mark = false, enabled = false;
    try {
        if (!CommandHandler::currentCommandHandler()->updateCommand(command.commandID, mark, enabled,
                                                                    RefConOf(command)))
            return plat::eventNotHandledErr;
    } catch (...) {
        // A menu is opening: the item keeps its state, and no box interrupts the menu.
        W_Bug("cUApp::UpdateCommandStatus - ERROR caught (and not rethrown): ", Long(command.commandID));
        return plat::eventNotHandledErr;
    }
    if (enabled)
        plat::EnableMenuItem(command.menu, command.menuItemIndex);
    else
        plat::DisableMenuItem(command.menu, command.menuItemIndex);
    plat::CheckMenuItem(command.menu, command.menuItemIndex, mark);
    return plat::noErr;
}

void cVPlnApp::registerCocoaCommand(const std::string& selector, ULong id) {
    VRLApplicationDelegate::registerCommand(selector, id);
}

bool cVPlnApp::HandleMenuPopulate(plat::MenuRef menu, ULong, ULong) {
    try {
        if (const DynamicMenuWrapper* wrapper = menu ? DynamicMenuWrapperForMenu(menu) : nullptr)
            wrapper->populateMenu();
    } catch (...) {
        W_Bug("cUApp::HandleMenuPopulate - ERROR caught (and not rethrown)");
    }
    return true;
}

bool cVPlnApp::HandleCursorChange(plat::Window*, const plat::HIPoint&, ULong) {
    NIL_RezuzuveMons();
    SET_CURSOR(0);
    return true;
}

void cVPlnApp::Deactivated() { NIL_RezuzuveMons(); }
