// Toolbar items that open a menu: an icon with a small arrow that pops the item's menu up when
// pressed, and the same over one of the application's shared menus, which fills itself.
#pragma once

#include "shell/toolbar/TToolbarItem.h"

class PopupMenuToolbarItem : public TToolbarItem {
public:
    bool hasMenu() const override { return true; }
    // A 32 x 32 icon view of the item's icon with the item's command; 32 x 24 at the least,
    // 32 x 32 at the most.
    plat::View* CreateSubViewForItem() override;
    // Hit test over the icon, the arrow drawn after the icon, a press pops the menu up.
    plat::OSStatus OnSubViewEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;
    // Only in label-only display is the label live (a click on it opens the menu).
    void handleToolbarModeChanged(ULong mode) override;

protected:
    explicit PopupMenuToolbarItem(plat::View* peer) : TToolbarItem(peer) {}
};

class PopupSharedMenuToolbarItem : public PopupMenuToolbarItem {
public:
    // The shared menu becomes the toolbar item's menu.
    plat::OSStatus buildMenu() override;
    // Not handled: the shared menu fills itself.
    plat::OSStatus handleMenuPopulateEvent(TCarbonEvent& event) override;
    // The shared menu the item shows (not retained), or null.
    virtual plat::MenuRef sharedMenu() const = 0;

protected:
    explicit PopupSharedMenuToolbarItem(plat::View* peer) : PopupMenuToolbarItem(peer) {}
};
