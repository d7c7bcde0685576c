#include "shell/toolbar/BarStylesToolbarItem.h"

#include "core/text/cStr.h"
#include "platform/layer/TCarbonEvent.h"

BarStylesToolbarItem::BarStylesToolbarItem(plat::View* peer) : SegmentedToolBarItem(peer) {}

plat::OSStatus BarStylesToolbarItem::Construct(plat::View* peer, TObject** out) {
    *out = new BarStylesToolbarItem(peer);
    return plat::noErr;
}

void BarStylesToolbarItem::getItemStrings(cStr&, cStr&, cStr&) const {}
void BarStylesToolbarItem::getMenuItems(std::vector<MenuItem>& items) { items.clear(); }
plat::OSStatus BarStylesToolbarItem::getMenuItemWidth(ULong, Int&) { return plat::eventNotHandledErr; }
plat::OSStatus BarStylesToolbarItem::getMenuItemHeight(ULong, Int&) { return plat::eventNotHandledErr; }
plat::OSStatus BarStylesToolbarItem::drawMenuItem(ZOV::DrawingContext&, ULong, const ZOV::Rectangle&) {
    return plat::noErr;
}
plat::OSStatus BarStylesToolbarItem::handleDrawSubView(plat::View*, ZOV::DrawingContext*, plat::EventHandlerCallRef,
                                                       TCarbonEvent&) {
    return plat::eventNotHandledErr;
}
plat::OSStatus BarStylesToolbarItem::executeCommand(ULong) { return plat::eventNotHandledErr; }
plat::OSStatus BarStylesToolbarItem::updateCommand(ULong, bool&, bool&) { return plat::noErr; }
void BarStylesToolbarItem::drawBarStyle(ZOV::DrawingContext&, UInt, const ZOV::Rectangle&) {}
UInt BarStylesToolbarItem::getSelectedBarStyle() const { return 0; }
UInt BarStylesToolbarItem::StyleForCommand(ULong) const { return 0; }
cVPlnDB* BarStylesToolbarItem::CurrentDocument() { return nullptr; }
void BarStylesToolbarItem::redrawFace() {}
