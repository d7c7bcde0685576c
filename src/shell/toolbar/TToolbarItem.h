// The base of every toolbar item of the application. An item class is registered under its item
// identifier; the toolbar makes the item object when it needs the item, and the object answers
// the item's events: it takes its label, tool tips, icon and command from a few queries, sends
// its commands along the command chain, keeps its enabled state current, and may show a view of
// its own in the toolbar and a menu whose entries it may draw.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/cTypes.h"
#include "platform/core/CFType.h"
#include "platform/core/Menu.h"
#include "platform/layer/TObject.h"
#include "shell/menu/MenuItem.h"

class cStr;
class TCarbonEvent;

namespace ZOV {
class cImage;
class DrawingContext;
class Rectangle;
}  // namespace ZOV

class TToolbarItem : public TObject {
public:
    // The id of the menu every item makes for itself.
    static constexpr Int kItemMenuID = -12345;
    // The application's status event of the toolbar-item class: its HI command names the
    // command whose state the item takes.
    static constexpr ULong kEventKindItemStatus = 1000;

    // Asks the class registered under the identifier for a new item, initialised with the
    // identifier, no attributes and the configuration data when given. The item behind the new
    // toolbar item, or null when no class is registered or the creation fails.
    static TToolbarItem* Create(const std::string& identifier, plat::CFTypeRef configData);
    // Registers an item class under its identifier as a toolbar-item subclass. A class that is
    // already registered stays so; its repeated registration's error is returned.
    static plat::OSStatus RegisterItemClass(const std::string& identifier, ConstructProc construct);
    // The item object behind a toolbar item made by Create, or null.
    static TToolbarItem* FromToolbarItem(const plat::View* item);
    // A new reference to the icon registered under the id: the drawing layer's, else the
    // application's toolbar icon set; null when neither has one.
    static ZOV::cImage* RegisteredIcon(ULong id);
    // A construct function for a class: `&TToolbarItem::ConstructItem<LayoutsToolbarItem>`.
    template <class Item>
    static plat::OSStatus ConstructItem(plat::View* peer, TObject** out) {
        *out = new Item(peer);
        return 0;
    }

    ~TToolbarItem() override;

    plat::OSStatus HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) override;
    // Label, help texts and command, then the icon, then the menu when the item has one.
    plat::OSStatus Initialize(TCarbonEvent& event) override;

    // Null: the item keeps no data in the saved configuration. A new reference otherwise.
    virtual plat::CFTypeRef CreateCustomToolbarItemPersistentData();
    // The item was clicked: executeCommand(getItemId()).
    virtual plat::OSStatus PerformAction();
    // Null: the standard button look. Otherwise the new view, owned by the toolbar.
    virtual plat::View* CreateSubViewForItem();
    // Events of the custom view and of the item's own menu.
    virtual plat::OSStatus OnSubViewEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event);
    // Refills the item's menu from getMenuItems.
    virtual plat::OSStatus handleMenuPopulateEvent(TCarbonEvent& event);
    // Makes the item's own menu.
    virtual plat::OSStatus buildMenu();
    // Not handled unless an item draws entries of its own.
    virtual plat::OSStatus getMenuItemHeight(ULong command, Int& height);
    virtual plat::OSStatus getMenuItemWidth(ULong command, Int& width);
    // The rectangle is the entry's past the menu's mark column, in the context's coordinates
    // (origin at the top left); the context's text state is restored afterwards.
    virtual plat::OSStatus drawMenuItem(ZOV::DrawingContext& context, ULong command,
                                        const ZOV::Rectangle& rect);
    virtual void handleToolbarModeChanged(ULong mode);
    virtual void handleToolbarSizeChanged(ULong size);
    virtual plat::OSStatus handleDrawSubView(plat::View* control, ZOV::DrawingContext* context,
                                             plat::EventHandlerCallRef callRef, TCarbonEvent& event);
    // A new reference to the icon registered for getResourceId(); null for resource id 0.
    virtual ZOV::cImage* getItemIcon() const;
    // The item's command; 0 for none.
    virtual ULong getItemId() const;
    virtual ULong getResourceId() const;
    // Leaves the three texts empty.
    virtual void getItemStrings(cStr& label, cStr& toolTip, cStr& longHelp) const;
    virtual bool hasMenu() const;
    // Empties the list.
    virtual void getMenuItems(std::vector<MenuItem>& items);
    // Not handled.
    virtual plat::OSStatus executeCommand(ULong command);
    // The current command handler's state of the command; not handled for command 0 or when no
    // handler answers.
    virtual plat::OSStatus updateCommand(ULong command, bool& checked, bool& enabled);

    // Sets each of them that is given (non-null, non-empty, non-zero) on the toolbar item.
    void InitItem(ZOV::cImage* icon, const cStr* label, const cStr* helpText, const cStr* longHelpText,
                  ULong commandId);
    // Stores and returns the view CreateSubViewForItem makes and hears its events; not handled
    // without one.
    plat::OSStatus CreateCustomView(TCarbonEvent& event);
    // Pops the item's menu up below the custom view; the chosen entry's command goes through the
    // menu's command handling.
    void showItemMenu();

    plat::View* GetToolbarItem() const { return GetHIObject(); }
    plat::View* GetCustomView() const { return mCustomView; }
    // The toolbar item's menu (not retained), or null.
    plat::MenuRef GetItemMenu() const;
    // The 1-based menu index of a command's entry; 0 when the command has none.
    Long MenuIndexForCommand(ULong command) const;
    // The command whose entry has that index; 0 when none.
    ULong CommandForMenuIndex(Long index) const;

protected:
    explicit TToolbarItem(plat::View* peer);

    // Sets the enabled state and check mark of the command's entry of the item's menu (index 0,
    // the menu as a whole, for a command without an entry).
    void applyMenuItemState(ULong command, bool checked, bool enabled);
    // The label takes clicks (opening the item's menu) in label-only display only, where the
    // custom view is not shown.
    void configureLabelForMode(ULong mode);
    // Filled by the subclass that makes a custom view; what the view answers otherwise.
    plat::HISize mMinSize;
    plat::HISize mMaxSize;

private:
    static plat::OSStatus SubViewEventHandler(plat::EventHandlerCallRef callRef, plat::EventRef event,
                                              void* userData);
    static plat::OSStatus ItemEventHandler(plat::EventHandlerCallRef callRef, plat::EventRef event,
                                           void* userData);
    plat::OSStatus handleMenuEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event, bool& isMenuEvent);
    plat::OSStatus handleStatusEvent(TCarbonEvent& event, bool toMenu);

    plat::EventHandlerRef mItemHandler = nullptr;
    plat::View* mCustomView = nullptr;
    std::map<Long, Long> mCommandIndexes;
};
