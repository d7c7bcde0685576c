// A toolbar item shown as a segmented control whose segments are commands, each with its own
// picture and fixed width; in label-only display its menu stands for the segments.
#pragma once

#include "shell/toolbar/TToolbarItem.h"

class SegmentedToolBarItem : public TToolbarItem {
public:
    // The status event sets each segment's state from its command; the item as a whole keeps
    // its enabled state.
    plat::OSStatus HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;
    bool hasMenu() const override { return true; }
    // The segmented view: one segment per command, the picture "<id>.png" of the resources or
    // else the icon registered for the id.
    plat::View* CreateSubViewForItem() override;
    plat::OSStatus OnSubViewEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;
    // Only in label-only display is the label live (a click on it opens the menu).
    void handleToolbarModeChanged(ULong mode) override;
    void handleToolbarSizeChanged(ULong size) override;

    virtual Long getSegmentCount() const = 0;
    // index from 1.
    virtual ULong getSegmentId(Long index) const = 0;
    // In pixels.
    virtual float getSegmentWidth(Long index) const = 0;
    virtual bool isRadioBehavior() = 0;

protected:
    explicit SegmentedToolBarItem(plat::View* peer) : TToolbarItem(peer) {}
};
