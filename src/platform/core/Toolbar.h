// The window toolbar: a strip of items along the top of a window's content, drawn by the program.
// A Toolbar holds an identifier, its attributes, a display mode and size and the ordered items;
// its event target answers which items it offers and makes them. An item is a view made by the
// view class registry (HIObjectCreate) from a class whose base is kHIToolbarItemClassID, so the
// objects standing for views work on it unchanged; the toolbar itself draws the system items.
//
// How it is used:
//  - Toolbar::Create(identifier, attributes) makes a toolbar (one reference); install handlers on
//    Target() for the 'tbar' events below, then SetWindowToolbar(window, toolbar) and
//    ShowHideWindowToolbar(window, true, false).
//  - The first time the items are needed (shown, or Items() asked) the toolbar reads the saved
//    configuration of its identifier from the preferences, else asks its target for the default
//    identifiers ('tbar' 1); each identifier is made into an item by 'tbar' 3, and the system
//    identifiers that nobody makes become the toolbar's own items.
//  - With kHIToolbarAutoSavesConfig the chosen identifiers and the display mode are written to
//    the preferences under the identifier; every toolbar of that identifier takes them up.
//
// Toolbar events, class 'tbar', sent to the toolbar's target:
//   1 get default identifiers, 2 get allowed identifiers: append to kEventParamMutableArray
//     ('marr', type 'vstr', a std::vector<std::string>*).
//   3 create item with identifier: kEventParamToolbarItemIdentifier ('tbii', UTF-8 text, see
//     GetEventParameterString), kEventParamToolbarItemConfigData ('tbid', type 'cfty', a
//     CFTypeRef, when the saved configuration holds data for the item); answer the item in
//     kEventParamToolbarItem ('tbit', type 'tbit', a ToolbarItem*, owned by the toolbar from then).
//   4 create item from drag: never sent, as items are not dragged onto this toolbar.
//   Every 'tbar' event carries the toolbar in kEventParamToolbar ('tbar', type 'tbar').
//   5 item added, 6 item removed ('tbit' the item; 'indx' 'long' the index from 0), 7 display
//     mode changed, 8 display size changed, 9 layout changed: notifications, nobody need answer.
//   12, 13 begin and end multiple changes: around a whole new configuration.
// Toolbar item events, class 'tbit', sent to the item's target:
//   5 get persistent data: answer 'tbid' ('cfty', a CFTypeRef) and hand its one reference over to
//     the toolbar (events do not count references: releasing it in the handler would free it
//     before the toolbar reads it). Text data (a CFString) is saved with the configuration.
//   6 create custom view: answer '----' (type 'ctrl', a View*, owned by the item from then).
//   8 perform action: a click on an item without a custom view, on the label of one whose label
//     takes clicks, or on the label of an item without a menu in label-only mode (with a menu
//     the label opens it, through PopUpMenuAt with the item's target). When nobody handles it
//     and the item has a command id, the command is sent as 'cmds' 1 (process command) from the
//     window's focus (kHIToolbarItemSendCmdToUserFocus) or the window, up the chain. The system
//     items' commands: print 'prnt', fonts 'shfp' (the font panel is shown or hidden when nobody
//     takes it), customize 'tcfg' (the customize sheet opens when nobody takes it).
//   1000 the application's status event: '----' type 'hcmd' (HICommandExtended); sent by the
//     application (SendToolbarItemStatusEvent), never by the toolbar.
//   Also 1 image changed, 2 label changed, 3 help text changed, 4 command id changed, 7 enabled
//   state changed: notifications ('tbit' the item).
// A contextual click on the strip or an item offers the display modes and, for a configurable
// toolbar, the customize sheet.
// Toolbar item view events, class 'tbiv', sent to a custom view's target:
//   3 configure for display mode ('tbdm' type 'tbdm', ULong), 4 for display size ('tbds' type
//   'tbds', ULong). The strip also asks a custom view its size constraints ('cntl' 105: 'mnsz'
//   and 'mxsz', type 'hisz').
#pragma once

#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "platform/core/Menu.h"
#include "platform/core/View.h"

namespace ZOV {
class cImage;
}

namespace plat {

class CFType;
class Window;
class Toolbar;
class ToolbarView;

// The base class of every toolbar item class.
inline constexpr const char* kHIToolbarItemClassID = "org.vantrel.platform.toolbaritem";

// The system items the toolbar makes and draws itself.
inline constexpr const char* kHIToolbarSpaceIdentifier = "org.vantrel.platform.toolbar.space";
inline constexpr const char* kHIToolbarSeparatorIdentifier = "org.vantrel.platform.toolbar.separator";
inline constexpr const char* kHIToolbarFlexibleSpaceIdentifier = "org.vantrel.platform.toolbar.flexiblespace";
inline constexpr const char* kHIToolbarPrintItemIdentifier = "org.vantrel.platform.toolbar.print";
inline constexpr const char* kHIToolbarFontsItemIdentifier = "org.vantrel.platform.toolbar.fonts";
inline constexpr const char* kHIToolbarCustomizeIdentifier = "org.vantrel.platform.toolbar.customize";

// The toolbar's own texts, by item of their collection (ToolbarText).
enum ToolbarTextItem : Long {
    kToolbarTextSpace = 1,
    kToolbarTextSeparator = 2,
    kToolbarTextFlexibleSpace = 3,
    kToolbarTextPrint = 4,
    kToolbarTextFonts = 5,
    kToolbarTextCustomize = 6,
    kToolbarTextIconAndLabel = 7,
    kToolbarTextIconOnly = 8,
    kToolbarTextLabelOnly = 9,
    kToolbarTextCustomizeToolbar = 10,
    kToolbarTextSheetPrompt = 11,
    kToolbarTextAvailableItems = 12,
    kToolbarTextToolbarItems = 13,
    kToolbarTextAdd = 14,
    kToolbarTextRemove = 15,
    kToolbarTextMoveUp = 16,
    kToolbarTextMoveDown = 17,
    kToolbarTextDone = 18,
    kToolbarTextShow = 19,
};
// A text of the toolbar strip, its menu and its customize sheet, as the resources ship it.
std::u16string ToolbarText(ToolbarTextItem item);

// Toolbar attributes.
enum : ULong {
    kHIToolbarNoAttributes = 0,
    kHIToolbarAutoSavesConfig = 1u << 0,
    kHIToolbarIsConfigurable = 1u << 1,
};
// Display modes; Default is icon and label.
enum : ULong {
    kHIToolbarDisplayModeDefault = 0,
    kHIToolbarDisplayModeIconAndLabel = 1,
    kHIToolbarDisplayModeIconOnly = 2,
    kHIToolbarDisplayModeLabelOnly = 3,
};
// Display sizes; Default is normal (32-pixel icons), small has 24-pixel icons.
enum : ULong {
    kHIToolbarDisplaySizeDefault = 0,
    kHIToolbarDisplaySizeNormal = 1,
    kHIToolbarDisplaySizeSmall = 2,
};
// Item attributes.
enum : ULong {
    kHIToolbarItemNoAttributes = 0,
    kHIToolbarItemAllowDuplicates = 1u << 0,
    kHIToolbarItemCantBeRemoved = 1u << 1,
    // Its command goes from the window's keyboard focus rather than from the window.
    kHIToolbarItemSendCmdToUserFocus = 1u << 4,
    // The label under a custom view does not take clicks in the modes that show the icon.
    kHIToolbarItemLabelDisabledInIconMode = 1u << 5,
    kHIToolbarItemDisabled = 1u << 6,
    kHIToolbarItemSelected = 1u << 7,
    // Attributes a class gives itself at initialisation; the toolbar changes the others.
    kHIToolbarItemValidAttrs = 0xFF,
};

// Event classes and kinds.
inline constexpr ULong kEventClassToolbar = FOUR_CC("tbar");
inline constexpr ULong kEventClassToolbarItem = FOUR_CC("tbit");
inline constexpr ULong kEventClassToolbarItemView = FOUR_CC("tbiv");
enum : ULong {
    kEventToolbarGetDefaultIdentifiers = 1,
    kEventToolbarGetAllowedIdentifiers = 2,
    kEventToolbarCreateItemWithIdentifier = 3,
    kEventToolbarCreateItemFromDrag = 4,
    kEventToolbarItemAdded = 5,
    kEventToolbarItemRemoved = 6,
    kEventToolbarDisplayModeChanged = 7,
    kEventToolbarDisplaySizeChanged = 8,
    kEventToolbarLayoutChanged = 9,
    kEventToolbarGetSelectableIdentifiers = 10,
    kEventToolbarBeginMultiChange = 12,
    kEventToolbarEndMultiChange = 13,
};
enum : ULong {
    kEventToolbarItemImageChanged = 1,
    kEventToolbarItemLabelChanged = 2,
    kEventToolbarItemHelpTextChanged = 3,
    kEventToolbarItemCommandIDChanged = 4,
    kEventToolbarItemGetPersistentData = 5,
    kEventToolbarItemCreateCustomView = 6,
    kEventToolbarItemEnabledStateChanged = 7,
    kEventToolbarItemPerformAction = 8,
    // The application's own: bring the item's state up to date from its command.
    kEventToolbarItemStatus = 1000,
};
enum : ULong {
    kEventToolbarItemViewConfigForMode = 3,
    kEventToolbarItemViewConfigForSize = 4,
};
// Parameter names and types.
inline constexpr ULong kEventParamMutableArray = FOUR_CC("marr");
inline constexpr ULong typeStringVector = FOUR_CC("vstr");
inline constexpr ULong kEventParamToolbarItemIdentifier = FOUR_CC("tbii");
inline constexpr ULong kEventParamToolbarItemConfigData = FOUR_CC("tbid");
inline constexpr ULong kEventParamToolbarItem = FOUR_CC("tbit");
inline constexpr ULong kEventParamToolbar = FOUR_CC("tbar");
inline constexpr ULong kEventParamToolbarDisplayMode = FOUR_CC("tbdm");
inline constexpr ULong kEventParamToolbarDisplaySize = FOUR_CC("tbds");
inline constexpr ULong kEventParamIndex = FOUR_CC("indx");
inline constexpr ULong typeCFTypeRef = FOUR_CC("cfty");
inline constexpr ULong typeHIToolbarItemRef = FOUR_CC("tbit");
inline constexpr ULong typeHIToolbarRef = FOUR_CC("tbar");
inline constexpr ULong typeHIToolbarDisplayMode = FOUR_CC("tbdm");
inline constexpr ULong typeHIToolbarDisplaySize = FOUR_CC("tbds");
// The initialisation event of an item ('hiob' 2) carries 'tbii' and 'attr' ('magn', ULong) and,
// when there is some, 'tbid'.
inline constexpr ULong kEventParamAttributes = FOUR_CC("attr");

// UTF-8 text in an event parameter (type 'utf8').
OSStatus SetEventParameterString(EventRef event, ULong name, const std::string& text);
OSStatus GetEventParameterString(EventRef event, ULong name, std::string& text);

// One item of a toolbar: a view of the strip. Its class's handlers answer the item events on
// Target(); the base draws its icon and label, greyed when disabled, and makes a click perform
// its action. Made only through HIObjectCreate (or by the toolbar for the system items).
class ToolbarItem : public View {
public:
    ToolbarItem();
    ~ToolbarItem() override;

    const std::string& Identifier() const { return mIdentifier; }
    // The toolbar the item belongs to; null before it is added.
    Toolbar* GetToolbar() const { return mToolbar; }

    ULong Attributes() const { return mAttributes; }
    OSStatus ChangeAttributes(ULong set, ULong clear);

    const std::u16string& Label() const { return mLabel; }
    OSStatus SetLabel(const std::u16string& label);
    // The short help is the tool tip; the long help shows with the help key.
    const std::u16string& HelpText() const { return mHelp; }
    const std::u16string& LongHelpText() const { return mLongHelp; }
    OSStatus SetHelpText(const std::u16string& help, const std::u16string& longHelp);
    // Retained; null shows no icon.
    const ZOV::cImage* Icon() const { return mIcon.get(); }
    OSStatus SetIcon(ZOV::cImage* icon);
    ULong CommandID() const { return mCommand; }
    OSStatus SetCommandID(ULong command);
    // Greyed when disabled; a disabled item takes no clicks.
    bool IsItemEnabled() const { return IsEnabled(); }
    OSStatus SetItemEnabled(bool enabled);
    // Retained; the menu shows when the label is clicked in label-only mode.
    MenuRef GetMenu() const { return mMenu; }
    OSStatus SetMenu(MenuRef menu);
    // The view the item's class made for create custom view, null for the standard look. A
    // sub-view of the item, placed at its top centre.
    View* CustomView() const { return mCustomView; }
    // The data saved with the item's identifier in the configuration (retained by the toolbar).
    const CFType* ConfigData() const { return mConfigData.get(); }

    // A system item, drawn by the toolbar.
    bool IsSystemItem() const;
    bool IsSeparator() const;
    bool IsSpace() const;
    bool IsFlexibleSpace() const;

    // Asks the class for its custom view, once; null when it makes none.
    View* CopyCustomView();
    // The custom view's size constraints, as the view answers them (its frame size when it does
    // not).
    void CustomViewSizes(HISize& min, HISize& max) const;

    // The natural width of the item in that mode and size (the strip may stretch a flexible
    // space or a custom view up to its maximum).
    double PreferredWidth(ULong mode, ULong size) const;
    // Where the label lies, item coordinates; empty when the mode shows none.
    HIRect LabelRect() const;
    // Where the icon or custom view lies, item coordinates; empty in label-only mode.
    HIRect IconRect() const;

    // Performs the item's action as a click does: 'tbit' 8, else its command.
    OSStatus PerformAction();

private:
    friend class Toolbar;
    friend class ToolbarView;
    friend View* HIObjectCreate(const std::string&, EventRef, OSStatus*);
    static OSStatus StandardItemHandling(ToolbarItem* item, EventRef event);
    void Changed(ULong kind);
    void TakeInitParameters(EventRef init);

    std::string mIdentifier;
    Toolbar* mToolbar = nullptr;
    ULong mAttributes = 0;
    std::u16string mLabel, mHelp, mLongHelp;
    ZOV::RetainPointer<ZOV::cImage> mIcon;
    ULong mCommand = 0;
    MenuRef mMenu = nullptr;
    View* mCustomView = nullptr;
    bool mAskedForView = false;
    ZOV::RetainPointer<const CFType> mConfigData;
    // The class's handler, which deletes the object standing for the item.
    EventHandlerRef mClassHandler = nullptr;
};

// A toolbar; counted references. Main thread only.
class Toolbar {
public:
    // A new toolbar with one reference; null for an empty identifier.
    static Toolbar* Create(const std::string& identifier, ULong attributes);
    void Retain() { ++mRetain; }
    // The last reference deletes the toolbar and its items (it leaves its window first).
    void Release();

    const std::string& Identifier() const { return mIdentifier; }
    ULong Attributes() const { return mAttributes; }
    OSStatus ChangeAttributes(ULong set, ULong clear);
    // Its handlers answer the 'tbar' events.
    EventTarget* Target() { return &mTarget; }

    ULong DisplayMode() const { return mDisplayMode; }
    // Default becomes icon and label. Saved with the configuration; 'tbar' 7.
    OSStatus SetDisplayMode(ULong mode);
    ULong DisplaySize() const { return mDisplaySize; }
    // Default becomes normal; 'tbar' 8.
    OSStatus SetDisplaySize(ULong size);

    // The items in order, made on first use (saved configuration, else the defaults).
    const std::vector<ToolbarItem*>& Items();
    std::vector<std::string> ItemIdentifiers();
    // A new item for the identifier ('tbar' 3, else a system item) added at the index (from 0;
    // beyond the end appends). -50 for an identifier nothing makes, or a second item of an
    // identifier that allows no duplicates (kHIToolbarItemAllowDuplicates).
    OSStatus InsertItemWithIdentifier(const std::string& identifier, size_t index, const CFType* configData);
    OSStatus AppendItemWithIdentifier(const std::string& identifier, const CFType* configData);
    OSStatus RemoveItemAtIndex(size_t index);
    OSStatus MoveItem(size_t from, size_t to);
    // Replaces every item with items of these identifiers (unknown ones are left out).
    void SetItemIdentifiers(const std::vector<std::string>& identifiers);
    // The default set again ('tbar' 1).
    void ResetToDefaults();

    // Asked of the target each time.
    std::vector<std::string> DefaultIdentifiers();
    std::vector<std::string> AllowedIdentifiers();
    // The label the system items show, and the label an identifier's item would show (made and
    // dropped again for the customize sheet); empty when nothing makes it.
    static std::u16string SystemItemLabel(const std::string& identifier);
    static bool IsSystemIdentifier(const std::string& identifier);

    Window* GetWindow() const { return mWindow; }
    ToolbarView* GetView() const { return mView; }
    bool IsVisible() const;

    // Opens the customize sheet on the window (-50 when not attached or not configurable).
    OSStatus ShowCustomizeSheet();

    // The configuration saved under an identifier: item identifiers and display mode (0 when
    // none is saved).
    static bool LoadConfiguration(const std::string& identifier, std::vector<std::string>& items,
                                  ULong& displayMode);
    static void SaveConfiguration(const std::string& identifier, const std::vector<std::string>& items,
                                  ULong displayMode);
    // The toolbars alive now (their windows or not).
    static std::vector<Toolbar*> AllToolbars();

private:
    friend OSStatus SetWindowToolbar(Window*, Toolbar*);
    friend OSStatus ShowHideWindowToolbar(Window*, bool, bool);
    friend class ToolbarItem;
    friend class ToolbarView;
    friend class ToolbarCustomizeSheet;
    Toolbar(const std::string& identifier, ULong attributes);
    ~Toolbar();
    ToolbarItem* MakeItem(const std::string& identifier, const CFType* configData);
    void EnsureItems();
    // The strip, made again if its window deleted it.
    ToolbarView* Strip();
    void ViewGone(ToolbarView* view);
    // Puts items of the identifiers in place of the present ones, keeping those that stay.
    void ApplyIdentifiers(const std::vector<std::string>& identifiers);
    void Relayout();
    void SendToolbarEvent(ULong kind, ToolbarItem* item = nullptr, Long index = -1);
    // Writes the configuration when auto-saving, and hands it to the other toolbars of the
    // identifier.
    void ConfigurationChanged();
    void TakeConfiguration(const std::vector<std::string>& items, ULong displayMode);

    std::string mIdentifier;
    ULong mAttributes;
    EventTarget mTarget;
    ULong mDisplayMode = kHIToolbarDisplayModeIconAndLabel;
    ULong mDisplaySize = kHIToolbarDisplaySizeNormal;
    std::vector<ToolbarItem*> mItems;
    bool mItemsMade = false;
    Window* mWindow = nullptr;
    ToolbarView* mView = nullptr;
    Long mRetain = 1;
    bool mApplying = false;
};

using HIToolbarRef = Toolbar*;
using HIToolbarItemRef = ToolbarItem*;

// Attaches the toolbar to the window (retained; the window's former toolbar is detached and
// released); null detaches. The strip is made hidden: show it with ShowHideWindowToolbar. -50
// for a window that is not valid.
OSStatus SetWindowToolbar(Window* window, Toolbar* toolbar);
Toolbar* GetWindowToolbar(Window* window);
// Shows or hides the strip; the content view moves below it or takes the room back. There is no
// animation on this desktop: the flag is accepted and ignored.
OSStatus ShowHideWindowToolbar(Window* window, bool show, bool animate);
bool IsWindowToolbarVisible(Window* window);
// The height of the window's shown strip; 0 when it has none.
double WindowToolbarHeight(Window* window);

// Sends the status event (kind 1000) with the item's command to the item's target; the answer.
OSStatus SendToolbarItemStatusEvent(ToolbarItem* item);

}  // namespace plat
