/*
 * Connects a platform toolbar item with an object that supplies its strings, icon, command, custom
 * view and menu. Two static handlers receive the events: ItemEventHandler for the item itself,
 * leading to HandleEvent, and SubViewEventHandler for both the custom view and the menu, leading
 * to OnSubViewEvent. Each handler first looks its user data up in a shared set of live items,
 * which the constructor and destructor maintain. Commands end in the virtual executeCommand and
 * updateCommand, whichever of the three targets they arrived at. The menu is refilled at each
 * populate event, which also rebuilds the map from commands to menu positions that drawing,
 * measuring and state changes rely on.
 */
#include "shell/toolbar/TToolbarItem.h"

#include <fstream>
#include <iterator>
#include <set>

#include "core/text/cStr.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/image/cImage.h"
#include "graphics/image/cQuartzImage.h"
#include "platform/controls/DrawnMenu.h"
#include "platform/core/HIObject.h"
#include "platform/core/Toolbar.h"
#include "platform/core/Window.h"
#include "platform/layer/TCarbonEvent.h"
#include "shell/app/cVPlnApp.h"
#include "viewengine/command/CommandHandler.h"

namespace {

// The items alive now. A custom view or a menu may outlive its item by a moment (the toolbar
// deletes the item's parts after the item); their handlers then find nobody to answer.
std::set<const TToolbarItem*>& ToolbarItem_LiveItems() {
    // Created on first use, so it exists by the time the first item registers, whatever the order
    // in which other statics are set up.
    static std::set<const TToolbarItem*> items;
    return items;
}

std::u16string ToolbarItem_Utf16(const cStr& s) {
    // A negative length is clamped to 0 before it becomes a size, where it would turn into a huge
    // count. An empty text returns without asking for any characters.
    std::u16string out(size_t(std::max<Long>(s.Str_Length(), 0)), u'\0');
    if (!out.empty()) s.Str_Get(out.data(), s.Str_Length(), false);
    return out;
}

std::u16string ToolbarItem_Utf16(const std::wstring& s) {
    cStr text;
    text.Str_Cpy(s);
    return ToolbarItem_Utf16(text);
}

// Unchecked: the view must be a platform toolbar item. The callers here pass what GetToolbarItem
// returned, after testing it for null.
plat::ToolbarItem* ToolbarItem_Plat(plat::View* view) { return static_cast<plat::ToolbarItem*>(view); }

// Event classes and kinds shared by the handler tables and the dispatch code. A kind used in a
// switch or comparison below must also be in the table of the target concerned, or the event does
// not arrive.
constexpr ULong kToolbarItemCommandClass = FOUR_CC("cmds");
constexpr ULong kToolbarItemCommandProcess = 1, kToolbarItemCommandUpdate = 2;
constexpr ULong kToolbarItemControlClass = FOUR_CC("cntl");
constexpr ULong kToolbarItemControlHitTest = 3, kToolbarItemControlDraw = 4, kToolbarItemControlClick = 13,
                kToolbarItemControlTrack = 51, kToolbarItemControlSizes = 105;

}  // namespace

TToolbarItem* TToolbarItem::Create(const std::string& identifier, plat::CFTypeRef configData) {
    // Unknown identifiers stop here, before an event is built, so the caller can tell the toolbar
    // that the item was not made.
    if (!plat::HIObjectIsRegistered(identifier)) return nullptr;
    // The creation event carries the identifier, the attributes and, if there is any, the saved
    // configuration. The holder keeps the event for the whole of HIObjectCreate, which receives it
    // as a bare pointer.
    plat::EventHolder init(CreateInitializationEvent());
    plat::SetEventParameterString(init.get(), plat::kEventParamToolbarItemIdentifier, identifier);
    init->Set(plat::kEventParamAttributes, FOUR_CC("magn"), ULong(plat::kHIToolbarItemNoAttributes));
    if (configData) init->Set(plat::kEventParamToolbarItemConfigData, plat::typeCFTypeRef, configData);
    plat::View* made = plat::HIObjectCreate(identifier, init.get());
    if (!made) return nullptr;
    // The object made is a platform view; the TToolbarItem behind it is found through the live
    // set, which its constructor has entered by now.
    TToolbarItem* item = FromToolbarItem(made);
    // A class of that name that is no toolbar item of ours makes nothing usable here.
    if (!item) delete made;
    return item;
}

plat::OSStatus TToolbarItem::RegisterItemClass(const std::string& identifier, ConstructProc construct) {
    return RegisterSubclass(identifier, plat::kHIToolbarItemClassID, construct);
}

// Compares addresses only and does not look into the view passed in, so a view of any kind may be
// asked about; one without a live item gives null. The search is linear over the items of all
// windows.
TToolbarItem* TToolbarItem::FromToolbarItem(const plat::View* item) {
    if (!item) return nullptr;
    for (const TToolbarItem* live : ToolbarItem_LiveItems())
        if (live->GetHIObject() == item) return const_cast<TToolbarItem*>(live);
    return nullptr;
}

TToolbarItem::TToolbarItem(plat::View* peer) : TObject(peer) {
    // Entered before the handler is installed, because ItemEventHandler ignores events for an item
    // that is not in the set.
    ToolbarItem_LiveItems().insert(this);
    static const plat::EventTypeSpec kItemEvents[] = {
        {plat::kEventClassToolbarItem, plat::kEventToolbarItemGetPersistentData},
        {plat::kEventClassToolbarItem, plat::kEventToolbarItemCreateCustomView},
        {plat::kEventClassToolbarItem, plat::kEventToolbarItemPerformAction},
        {plat::kEventClassToolbarItem, plat::kEventToolbarItemStatus},
        {kToolbarItemCommandClass, kToolbarItemCommandProcess},
        {kToolbarItemCommandClass, kToolbarItemCommandUpdate},
    };
    // Without a peer there is no target to listen on, and the item receives no events of its own.
    if (peer)
        plat::InstallEventHandler(peer->Target(), ItemEventHandler, Long(std::size(kItemEvents)), kItemEvents,
                                  this, &mItemHandler);
}

// The handler goes with the item's target, which the view takes down after this object.
TToolbarItem::~TToolbarItem() { ToolbarItem_LiveItems().erase(this); }

// Answers the events of the item's own target. Subclasses may take single kinds first and pass the
// rest down, as SegmentedToolBarItem does with the status event.
plat::OSStatus TToolbarItem::HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) {
    const ULong cls = event.GetClass(), kind = event.GetKind();
    if (cls == plat::kEventClassToolbarItem) {
        switch (kind) {
        case plat::kEventToolbarItemGetPersistentData: {
            // The base class has no data, so the event stays unhandled and nothing is stored with
            // the item. An override must return a reference it does not release itself.
            plat::CFTypeRef data = CreateCustomToolbarItemPersistentData();
            if (!data) return plat::eventNotHandledErr;
            // Events count no references: the toolbar takes over the data's one reference.
            event.GetEventRef()->Set(plat::kEventParamToolbarItemConfigData, plat::typeCFTypeRef, data);
            return plat::noErr;
        }
        case plat::kEventToolbarItemCreateCustomView:
            return CreateCustomView(event);
        case plat::kEventToolbarItemPerformAction:
            return PerformAction();
        case plat::kEventToolbarItemStatus:
            // The same state query serves two receivers: false applies the answer to the toolbar
            // item, true to the menu entry of the command.
            return handleStatusEvent(event, false);
        default:
            return plat::eventNotHandledErr;
        }
    }
    if (cls == kToolbarItemCommandClass) {
        if (kind == kToolbarItemCommandProcess) {
            plat::HICommandExtended command;
            // An event without a command is left to others and does not run as command 0.
            if (event.GetParameter(FOUR_CC("----"), command) != plat::noErr) return plat::eventNotHandledErr;
            return executeCommand(command.commandID);
        }
        if (kind == kToolbarItemCommandUpdate) return handleStatusEvent(event, true);
    }
    return TObject::HandleEvent(callRef, event);
}

plat::OSStatus TToolbarItem::handleStatusEvent(TCarbonEvent& event, bool toMenu) {
    plat::HICommandExtended command;
    if (event.GetParameter(FOUR_CC("----"), command) != plat::noErr) return plat::eventNotHandledErr;
    bool checked = false, enabled = true;
    // When nobody knows the command, the item or menu entry keeps the state it had; the defaults
    // above are not applied.
    if (updateCommand(command.commandID, checked, enabled) != plat::noErr) return plat::eventNotHandledErr;
    if (toMenu)
        applyMenuItemState(command.commandID, checked, enabled);
    else if (plat::View* item = GetToolbarItem())
        ToolbarItem_Plat(item)->SetItemEnabled(enabled);
    // Others along the chain may want the event too.
    return plat::eventNotHandledErr;
}

// Sets up strings and command first, then the icon, then the menu. A failure to build the menu
// becomes the result of the whole initialization, although the earlier settings have been made by
// then.
plat::OSStatus TToolbarItem::Initialize(TCarbonEvent&) {
    const ULong command = getItemId();
    cStr label, toolTip, longHelp;
    getItemStrings(label, toolTip, longHelp);
    // The icon is passed as null because getItemIcon hands over a reference that has to be
    // released after use, which the block below does.
    InitItem(nullptr, &label, &toolTip, &longHelp, command);
    if (ZOV::cImage* icon = getItemIcon()) {
        if (plat::View* item = GetToolbarItem()) ToolbarItem_Plat(item)->SetIcon(icon);
        DISP_Obj(icon);
    }
    if (hasMenu()) return buildMenu();
    return plat::noErr;
}

// Changes only what is given: null or empty texts, a null icon and command 0 leave the item's
// present values alone. It can therefore be called again later to replace a single property.
void TToolbarItem::InitItem(ZOV::cImage* icon, const cStr* label, const cStr* helpText,
                            const cStr* longHelpText, ULong commandId) {
    plat::View* view = GetToolbarItem();
    if (!view) return;
    plat::ToolbarItem* item = ToolbarItem_Plat(view);
    if (icon) item->SetIcon(icon);
    if (label && !label->Str_Empty()) item->SetLabel(ToolbarItem_Utf16(*label));
    const bool help = helpText && !helpText->Str_Empty(),
               longHelp = longHelpText && !longHelpText->Str_Empty();
    // Both help texts are set in one call, so the one not given is read back from the item;
    // passing an empty text would erase it.
    if (help || longHelp)
        item->SetHelpText(help ? ToolbarItem_Utf16(*helpText) : item->HelpText(),
                          longHelp ? ToolbarItem_Utf16(*longHelpText) : item->LongHelpText());
    if (commandId) item->SetCommandID(commandId);
}

plat::CFTypeRef TToolbarItem::CreateCustomToolbarItemPersistentData() { return nullptr; }

// A press on the item counts as its own command. With the base executeCommand it comes back as not
// handled.
plat::OSStatus TToolbarItem::PerformAction() { return executeCommand(getItemId()); }

plat::View* TToolbarItem::CreateSubViewForItem() { return nullptr; }

plat::OSStatus TToolbarItem::CreateCustomView(TCarbonEvent& event) {
    plat::View* view = CreateSubViewForItem();
    // No view of its own is the normal case for a plain item: the event stays unhandled and
    // mCustomView stays null.
    if (!view) return plat::eventNotHandledErr;
    // Kept as a plain pointer for drawing and for placing the menu. The view itself goes to the
    // toolbar through the event's direct parameter.
    mCustomView = view;
    event.GetEventRef()->Set(FOUR_CC("----"), FOUR_CC("ctrl"), view);
    static const plat::EventTypeSpec kViewEvents[] = {
        {kToolbarItemControlClass, kToolbarItemControlSizes},
        {kToolbarItemControlClass, kToolbarItemControlClick},
        {kToolbarItemControlClass, kToolbarItemControlDraw},
        {kToolbarItemControlClass, kToolbarItemControlTrack},
        {kToolbarItemControlClass, kToolbarItemControlHitTest},
        {kToolbarItemCommandClass, kToolbarItemCommandProcess},
        {kToolbarItemCommandClass, kToolbarItemCommandUpdate},
        {plat::kEventClassToolbarItemView, plat::kEventToolbarItemViewConfigForMode},
        {plat::kEventClassToolbarItemView, plat::kEventToolbarItemViewConfigForSize},
    };
    // Installed after CreateSubViewForItem has returned, so handlers that the view installed in
    // its constructor are already on the target and can be reached through CallNextEventHandler.
    plat::InstallEventHandler(view->Target(), SubViewEventHandler, Long(std::size(kViewEvents)), kViewEvents,
                              this, nullptr);
    return plat::noErr;
}

// Serves the custom view and the item's menu together, since both use SubViewEventHandler. Menu
// events are sorted out first by their class; the others are told apart by class and then by kind.
// Overrides should pass on what they do not take, or menu filling and commands stop working.
plat::OSStatus TToolbarItem::OnSubViewEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) {
    bool isMenuEvent = false;
    const plat::OSStatus menuResult = handleMenuEvent(callRef, event, isMenuEvent);
    if (isMenuEvent) return menuResult;
    const ULong cls = event.GetClass(), kind = event.GetKind();
    plat::EventRef e = event.GetEventRef();
    if (cls == kToolbarItemControlClass) {
        if (kind == kToolbarItemControlSizes) {
            // The view's own answer has priority. A segmented view reports the sum of its segment
            // widths as both minimum and maximum here; mMinSize and mMaxSize count only when no
            // other handler answers.
            const plat::OSStatus standard = plat::CallNextEventHandler(callRef, e);
            if (standard != plat::eventNotHandledErr) return standard;
            event.SetParameter(FOUR_CC("mnsz"), mMinSize);
            event.SetParameter(FOUR_CC("mxsz"), mMaxSize);
            return plat::noErr;
        }
        if (kind == kToolbarItemControlDraw) {
            plat::View* control = nullptr;
            event.GetParameter(FOUR_CC("----"), control);
            ZOV::DrawingContext* context = nullptr;
            e->Get(FOUR_CC("cntx"), FOUR_CC("cntx"), context);
            // The control named by the event is preferred, with the stored view in its place when
            // the parameter is missing. The context may be null, so an override of
            // handleDrawSubView has to test it.
            return handleDrawSubView(control ? control : mCustomView, context, callRef, event);
        }
        // Hit test, click and tracking are in the handler table but get no answer here; a subclass
        // takes them in its own OnSubViewEvent.
        return plat::eventNotHandledErr;
    }
    if (cls == kToolbarItemCommandClass) {
        plat::HICommandExtended command;
        if (event.GetParameter(FOUR_CC("----"), command) != plat::noErr) return plat::eventNotHandledErr;
        if (kind == kToolbarItemCommandProcess) return executeCommand(command.commandID);
        if (kind == kToolbarItemCommandUpdate) {
            bool checked = false, enabled = true;
            const plat::OSStatus st = updateCommand(command.commandID, checked, enabled);
            // Unlike handleStatusEvent, this path returns the result of the query, so a command
            // that was updated counts as handled and goes no further.
            if (st == plat::noErr) applyMenuItemState(command.commandID, checked, enabled);
            return st;
        }
        return plat::eventNotHandledErr;
    }
    if (cls == plat::kEventClassToolbarItemView) {
        if (kind == plat::kEventToolbarItemViewConfigForMode) {
            ULong mode = 0;
            e->Get(plat::kEventParamToolbarDisplayMode, plat::typeHIToolbarDisplayMode, mode);
            handleToolbarModeChanged(mode);
        } else if (kind == plat::kEventToolbarItemViewConfigForSize) {
            ULong size = 0;
            e->Get(plat::kEventParamToolbarDisplaySize, plat::typeHIToolbarDisplaySize, size);
            handleToolbarSizeChanged(size);
        }
        // Mode and size changes are reported as not handled even after the hooks have run, which
        // lets other handlers of the view see them too.
        return plat::eventNotHandledErr;
    }
    return plat::eventNotHandledErr;
}

plat::OSStatus TToolbarItem::handleMenuEvent(plat::EventHandlerCallRef, TCarbonEvent& event,
                                             bool& isMenuEvent) {
    // The flag tells the caller whether the result is meant for it: an unhandled menu event and an
    // event of another class return the same code.
    isMenuEvent = event.GetClass() == plat::kEventClassMenu;
    if (!isMenuEvent) return plat::eventNotHandledErr;
    plat::EventRef e = event.GetEventRef();
    const ULong kind = event.GetKind();
    if (kind == plat::kEventMenuPopulate) return handleMenuPopulateEvent(event);
    if (kind != plat::kEventMenuMeasureItemWidth && kind != plat::kEventMenuMeasureItemHeight &&
        kind != plat::kEventMenuDrawItemContent)
        return plat::eventNotHandledErr;
    UInt index = 0;
    e->Get(plat::kEventParamMenuItemIndex, plat::typeMenuItemIndex, index);
    // Menu events name an entry by position, while the hooks work by command, so the position is
    // translated back. Separators and positions outside the map give 0 and are left to the menu.
    const ULong command = CommandForMenuIndex(Long(index));
    if (!command) return plat::eventNotHandledErr;
    if (kind == plat::kEventMenuDrawItemContent) {
        // The menu has drawn the entry's background and mark; the context already has its
        // origin at the top left.
        ZOV::DrawingContext* context = nullptr;
        plat::HIRect bounds;
        if (e->Get(plat::kEventParamDrawingContext, plat::typeDrawingContextPtr, context) != plat::noErr ||
            !context || e->Get(plat::kEventParamMenuItemBounds, plat::typeHIRect, bounds) != plat::noErr)
            return plat::eventNotHandledErr;
        // The left edge moves right by the mark column so that the item's drawing does not cover
        // the check mark; the other three edges are those of the entry.
        const ZOV::Rectangle rect(float(bounds.origin.x + plat::DrawnMenu::kMarkColumnWidth),
                                  float(bounds.origin.y), float(bounds.MaxX()), float(bounds.MaxY()));
        ZOV::TextLayoutManager::StateSaver saver(*context);
        return drawMenuItem(*context, command, rect);
    }
    Int size = 0;
    const bool width = kind == plat::kEventMenuMeasureItemWidth;
    const plat::OSStatus st = width ? getMenuItemWidth(command, size) : getMenuItemHeight(command, size);
    // If the hook does not measure the entry, nothing is written to the event and the menu uses
    // its own size.
    if (st != plat::noErr) return st;
    e->Set(width ? plat::kEventParamMenuItemWidth : plat::kEventParamMenuItemHeight, plat::typeSInt16, size);
    return plat::noErr;
}

// Rebuilds the menu from scratch each time, deleting from the last entry up to the first. The map
// is cleared together with the entries, because positions from the previous filling would mark or
// draw the wrong ones.
plat::OSStatus TToolbarItem::handleMenuPopulateEvent(TCarbonEvent&) {
    plat::MenuRef menu = GetItemMenu();
    if (!menu) return plat::eventNotHandledErr;
    while (plat::CountMenuItems(menu) > 0) plat::DeleteMenuItem(menu, plat::CountMenuItems(menu));
    std::vector<MenuItem> items;
    getMenuItems(items);
    mCommandIndexes.clear();
    for (const MenuItem& entry : items) {
        // The count before insertion is the position to insert after, so a new entry lands at
        // count + 1. Command 7, a separator and command 9 go in after 0, 1 and 2; the map then
        // holds 7 at 1 and 9 at 3. The separator takes up a position but gets no place in the map.
        const UInt after = plat::CountMenuItems(menu);
        if (entry.separator) {
            plat::InsertMenuItemText(menu, u"", after, plat::kMenuItemAttrSeparator, 0);
            continue;
        }
        const ULong attributes = entry.customDraw ? ULong(plat::kMenuItemAttrCustomDraw) : 0;
        plat::InsertMenuItemText(menu, ToolbarItem_Utf16(entry.title), after, attributes, entry.commandID);
        // If two entries share a command, the later position replaces the earlier one, and state
        // changes reach only the later entry.
        mCommandIndexes[Long(entry.commandID)] = Long(after) + 1;
    }
    return plat::noErr;
}

// Makes an empty menu; the entries come with the first populate event. The handler's user data is
// this item, and SubViewEventHandler checks that it is alive because the menu can outlast it.
plat::OSStatus TToolbarItem::buildMenu() {
    plat::MenuRef menu = nullptr;
    const plat::OSStatus st = plat::CreateNewMenu(kItemMenuID, 0, &menu);
    // Success without a menu is turned into an error too, so the code below can rely on the
    // pointer.
    if (st != plat::noErr || !menu) return st != plat::noErr ? st : plat::paramErr;
    static const plat::EventTypeSpec kMenuEvents[] = {
        {kToolbarItemCommandClass, kToolbarItemCommandProcess},
        {kToolbarItemCommandClass, kToolbarItemCommandUpdate},
        {plat::kEventClassMenu, plat::kEventMenuPopulate},
        {plat::kEventClassMenu, plat::kEventMenuDrawItemContent},
        {plat::kEventClassMenu, plat::kEventMenuMeasureItemHeight},
        {plat::kEventClassMenu, plat::kEventMenuMeasureItemWidth},
    };
    plat::InstallEventHandler(menu->Target(), SubViewEventHandler, Long(std::size(kMenuEvents)), kMenuEvents,
                              this, nullptr);
    if (plat::View* item = GetToolbarItem()) ToolbarItem_Plat(item)->SetMenu(menu);
    // Gives up the reference from CreateNewMenu once the toolbar item has been offered the menu;
    // this class keeps no pointer and asks the item for it through GetItemMenu.
    plat::ReleaseMenu(menu);
    return plat::noErr;
}

// The defaults of the measuring and drawing hooks decline, which leaves the entry to the menu's
// standard behaviour. A subclass that sets customDraw on an entry answers them for that command.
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

// Resource 0 means no icon. Otherwise the caller receives a reference that it has to release, as
// Initialize does.
ZOV::cImage* TToolbarItem::getItemIcon() const {
    const ULong resource = getResourceId();
    return resource ? RegisteredIcon(resource) : nullptr;
}

// Asks the graphics host first and falls back to a PNG file of the application. The result may be
// null; otherwise its reference belongs to the caller: Initialize releases it, and a segment
// adopts it.
ZOV::cImage* TToolbarItem::RegisteredIcon(ULong id) {
    if (ZOV::cImage* icon = ZOV::CurrentGraphicsHost().registeredIcon(id)) return icon;
    // The application's own toolbar icon set, whose files are named by the number alone.
    std::string path;
    if (!cVPlnApp::GetRegisteredIcon(id, &path) || path.empty()) return nullptr;
    // Binary mode keeps the PNG bytes unchanged. A file that cannot be opened reads as no bytes
    // and ends in null, as does one too large for its size to fit in a Long.
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty() || bytes.size() > size_t(MaxL)) return nullptr;
    return ZOV::cQuartzImage::createFromPNGData(bytes.data(), Long(bytes.size()));
}

ULong TToolbarItem::getItemId() const { return 0; }
ULong TToolbarItem::getResourceId() const { return 0; }
void TToolbarItem::getItemStrings(cStr&, cStr&, cStr&) const {}
bool TToolbarItem::hasMenu() const { return false; }
// Clears the list instead of leaving it alone, so an item without an override gets an empty menu.
void TToolbarItem::getMenuItems(std::vector<MenuItem>& items) { items.clear(); }
plat::OSStatus TToolbarItem::executeCommand(ULong) { return plat::eventNotHandledErr; }

plat::OSStatus TToolbarItem::updateCommand(ULong command, bool& checked, bool& enabled) {
    // Command 0 stands for no command and is not passed on. The current command handler decides
    // everything else; without one, or if it does not know the command, the result is not handled
    // and callers leave the state as it was.
    if (!command) return plat::eventNotHandledErr;
    CommandHandler* handler = CommandHandler::currentCommandHandler();
    if (!handler || !handler->updateCommand(command, checked, enabled, nullptr))
        return plat::eventNotHandledErr;
    return plat::noErr;
}

// Places the menu just below the custom view, in screen coordinates. An item without a custom view
// uses the default point.
void TToolbarItem::showItemMenu() {
    plat::MenuRef menu = GetItemMenu();
    if (!menu) return;
    plat::HIPoint topLeft;
    if (mCustomView) {
        // The view's frame is relative to the window, so the origin of the window's content is
        // added. A view at 100.6, 40 that is 32 high, in a window whose content starts at 200, 80,
        // puts the menu at 305, 155: 5 in from the left, 3 below the bottom, fractions cut off.
        plat::HIRect bounds = mCustomView->FrameInWindow();
        if (const plat::Window* window = mCustomView->OwnerWindow()) {
            bounds.origin.x += window->ContentBounds().origin.x;
            bounds.origin.y += window->ContentBounds().origin.y;
        }
        topLeft.x = double(Long(bounds.origin.x + 5));
        topLeft.y = double(Long(bounds.MaxY() + 3));
    }
    // Holds the menu while it is open, since a command chosen from it may take away the toolbar
    // item that owns it.
    plat::RetainMenu(menu);
    plat::PopUpMenuAt(menu, topLeft);
    plat::ReleaseMenu(menu);
}

plat::MenuRef TToolbarItem::GetItemMenu() const {
    plat::View* item = GetToolbarItem();
    return item ? ToolbarItem_Plat(item)->GetMenu() : nullptr;
}

// Menu positions start at 1, which leaves 0 free to say that the command is not in the menu or
// that the menu has not been filled yet.
Long TToolbarItem::MenuIndexForCommand(ULong command) const {
    auto it = mCommandIndexes.find(Long(command));
    return it == mCommandIndexes.end() ? 0 : it->second;
}

// Searches the map by value, which suits the few entries of a menu. Positions of 0 or below are
// refused at once, and a result of 0 means no command.
ULong TToolbarItem::CommandForMenuIndex(Long index) const {
    if (index <= 0) return 0;
    for (const auto& [command, at] : mCommandIndexes)
        if (at == index) return ULong(command);
    return 0;
}

// Does nothing for an item without a menu, so the update paths can call it without testing hasMenu
// first.
void TToolbarItem::applyMenuItemState(ULong command, bool checked, bool enabled) {
    plat::MenuRef menu = GetItemMenu();
    if (!menu) return;
    // Index 0 names the menu as a whole, which the menu model leaves alone.
    const UInt index = UInt(MenuIndexForCommand(command));
    if (enabled)
        plat::EnableMenuItem(menu, index);
    else
        plat::DisableMenuItem(menu, index);
    plat::CheckMenuItem(menu, index, checked);
}

// ChangeAttributes takes the attributes to set first and those to clear second. Label-only display
// clears the attribute that disables the label; every other mode sets it again, so switching back
// and forth leaves nothing behind.
void TToolbarItem::configureLabelForMode(ULong mode) {
    plat::View* item = GetToolbarItem();
    if (!item) return;
    if (mode == plat::kHIToolbarDisplayModeLabelOnly)
        ToolbarItem_Plat(item)->ChangeAttributes(0, plat::kHIToolbarItemLabelDisabledInIconMode);
    else
        ToolbarItem_Plat(item)->ChangeAttributes(plat::kHIToolbarItemLabelDisabledInIconMode, 0);
}

plat::OSStatus TToolbarItem::SubViewEventHandler(plat::EventHandlerCallRef callRef, plat::EventRef event,
                                                 void* userData) {
    auto* item = static_cast<TToolbarItem*>(userData);
    // The pointer is only compared with the set, not followed, until it is known to belong to a
    // live item. The test has to stay ahead of the first use of the item.
    if (!ToolbarItem_LiveItems().count(item)) return plat::eventNotHandledErr;
    TCarbonEvent wrapped(event);
    return item->OnSubViewEvent(callRef, wrapped);
}

plat::OSStatus TToolbarItem::ItemEventHandler(plat::EventHandlerCallRef callRef, plat::EventRef event,
                                              void* userData) {
    auto* item = static_cast<TToolbarItem*>(userData);
    // The item's target is taken down after this object, so an event may still arrive in between;
    // it is then left unhandled.
    if (!ToolbarItem_LiveItems().count(item)) return plat::eventNotHandledErr;
    TCarbonEvent wrapped(event);
    return item->HandleEvent(callRef, wrapped);
}
