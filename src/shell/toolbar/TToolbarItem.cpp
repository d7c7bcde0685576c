#include "shell/toolbar/TToolbarItem.h"

#include "core/text/cStr.h"
#include "graphics/geometry/Geometry.h"
#include "platform/layer/TCarbonEvent.h"

TToolbarItem* TToolbarItem::Create(const std::string&, plat::CFTypeRef) { return nullptr; }

plat::OSStatus TToolbarItem::RegisterItemClass(const std::string&, ConstructProc) { return plat::paramErr; }

TToolbarItem* TToolbarItem::FromToolbarItem(const plat::View*) { return nullptr; }

TToolbarItem::TToolbarItem(plat::View* peer) : TObject(peer) {}

TToolbarItem::~TToolbarItem() = default;

plat::OSStatus TToolbarItem::HandleEvent(plat::EventHandlerCallRef, TCarbonEvent&) {
    return plat::eventNotHandledErr;
}
plat::OSStatus TToolbarItem::Initialize(TCarbonEvent&) { return plat::noErr; }
plat::CFTypeRef TToolbarItem::CreateCustomToolbarItemPersistentData() { return nullptr; }
plat::OSStatus TToolbarItem::PerformAction() { return executeCommand(getItemId()); }
plat::View* TToolbarItem::CreateSubViewForItem() { return nullptr; }
plat::OSStatus TToolbarItem::OnSubViewEvent(plat::EventHandlerCallRef, TCarbonEvent&) {
    return plat::eventNotHandledErr;
}
plat::OSStatus TToolbarItem::handleMenuPopulateEvent(TCarbonEvent&) { return plat::eventNotHandledErr; }
plat::OSStatus TToolbarItem::buildMenu() { return plat::noErr; }
plat::OSStatus TToolbarItem::getMenuItemHeight(ULong, Int&) { return plat::eventNotHandledErr; }
plat::OSStatus TToolbarItem::getMenuItemWidth(ULong, Int&) { return plat::eventNotHandledErr; }
plat::OSStatus TToolbarItem::drawMenuItem(ZOV::DrawingContext&, ULong, const ZOV::Rectangle&) {
    return plat::eventNotHandledErr;
}
void TToolbarItem::handleToolbarModeChanged(ULong) {}
void TToolbarItem::handleToolbarSizeChanged(ULong) {}
plat::OSStatus TToolbarItem::handleDrawSubView(plat::View*, ZOV::DrawingContext*, plat::EventHandlerCallRef,
                                               TCarbonEvent&) {
    return plat::eventNotHandledErr;
}
ZOV::cImage* TToolbarItem::getItemIcon() const { return nullptr; }
ULong TToolbarItem::getItemId() const { return 0; }
ULong TToolbarItem::getResourceId() const { return 0; }
void TToolbarItem::getItemStrings(cStr&, cStr&, cStr&) const {}
bool TToolbarItem::hasMenu() const { return false; }
void TToolbarItem::getMenuItems(std::vector<MenuItem>& items) { items.clear(); }
plat::OSStatus TToolbarItem::executeCommand(ULong) { return plat::eventNotHandledErr; }
plat::OSStatus TToolbarItem::updateCommand(ULong, bool&, bool&) { return plat::eventNotHandledErr; }

void TToolbarItem::InitItem(ZOV::cImage*, const cStr*, const cStr*, const cStr*, ULong) {}
plat::OSStatus TToolbarItem::CreateCustomView(TCarbonEvent&) { return plat::eventNotHandledErr; }
void TToolbarItem::showItemMenu() {}
plat::MenuRef TToolbarItem::GetItemMenu() const { return nullptr; }
Long TToolbarItem::MenuIndexForCommand(ULong) const { return 0; }
ULong TToolbarItem::CommandForMenuIndex(Long) const { return 0; }
void TToolbarItem::applyMenuItemState(ULong, bool, bool) {}

plat::OSStatus TToolbarItem::SubViewEventHandler(plat::EventHandlerCallRef callRef, plat::EventRef event,
                                                 void* userData) {
    TCarbonEvent wrapped(event);
    return static_cast<TToolbarItem*>(userData)->OnSubViewEvent(callRef, wrapped);
}

plat::OSStatus TToolbarItem::ItemEventHandler(plat::EventHandlerCallRef callRef, plat::EventRef event,
                                              void* userData) {
    TCarbonEvent wrapped(event);
    return static_cast<TToolbarItem*>(userData)->HandleEvent(callRef, wrapped);
}

plat::OSStatus TToolbarItem::handleMenuEvent(plat::EventHandlerCallRef, TCarbonEvent&, bool& isMenuEvent) {
    isMenuEvent = false;
    return plat::eventNotHandledErr;
}

plat::OSStatus TToolbarItem::handleStatusEvent(TCarbonEvent&, bool) { return plat::eventNotHandledErr; }
