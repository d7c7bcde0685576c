#include "shell/toolbar/SegmentedToolBarItem.h"

#include "platform/layer/TCarbonEvent.h"

plat::OSStatus SegmentedToolBarItem::HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) {
    return TToolbarItem::HandleEvent(callRef, event);
}

plat::View* SegmentedToolBarItem::CreateSubViewForItem() { return nullptr; }

plat::OSStatus SegmentedToolBarItem::OnSubViewEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) {
    return TToolbarItem::OnSubViewEvent(callRef, event);
}

void SegmentedToolBarItem::handleToolbarModeChanged(ULong) {}

void SegmentedToolBarItem::handleToolbarSizeChanged(ULong) {}
