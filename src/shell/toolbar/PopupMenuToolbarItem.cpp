#include "shell/toolbar/PopupMenuToolbarItem.h"

#include "platform/layer/TCarbonEvent.h"

plat::View* PopupMenuToolbarItem::CreateSubViewForItem() { return nullptr; }

plat::OSStatus PopupMenuToolbarItem::OnSubViewEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) {
    return TToolbarItem::OnSubViewEvent(callRef, event);
}

void PopupMenuToolbarItem::handleToolbarModeChanged(ULong) {}

plat::OSStatus PopupSharedMenuToolbarItem::buildMenu() { return plat::noErr; }

plat::OSStatus PopupSharedMenuToolbarItem::handleMenuPopulateEvent(TCarbonEvent&) {
    return plat::eventNotHandledErr;
}
