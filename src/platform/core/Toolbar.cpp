/*
 * Runs toolbars as ordered lists of item views inside a strip view that sits in the window. Event
 * handlers name the identifiers and make the items, and a built-in table supplies the system ones.
 * The items are made on first need by EnsureItems; later changes end in Relayout and
 * ConfigurationChanged, which saves the configuration and passes it to the other toolbars of the
 * same identifier. While mApplying is set both do nothing, so a batch of changes is laid out once.
 * The strip owns the items as sub-views, and a window holds a reference to its toolbar in a
 * property.
 */
#include "platform/core/Toolbar.h"

#include <algorithm>

#include "core/text/cStr.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/image/cImage.h"
#include "platform/controls/DrawnMenu.h"
#include "platform/controls/ToolbarCustomizeSheet.h"
#include "platform/controls/ToolbarView.h"
#include "platform/core/Backend.h"
#include "platform/core/CFType.h"
#include "platform/core/EventLoop.h"
#include "platform/core/HelpTag.h"
#include "platform/core/Panels.h"
#include "platform/core/Preferences.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

// Where a window keeps its toolbar (retained by the window).
constexpr ULong kToolbarPropertyCreator = FOUR_CC("vrlp"), kToolbarPropertyTag = FOUR_CC("tbar"),
                kWatchedPropertyTag = FOUR_CC("tbwt");
// The commands of the system items; the fonts and customize items do their own work when
// nobody in the chain takes the command.
constexpr ULong kToolbarCommandPrint = FOUR_CC("prnt");
constexpr ULong kToolbarCommandFonts = FOUR_CC("shfp");
constexpr ULong kToolbarCommandCustomize = FOUR_CC("tcfg");
// Commands that come from a toolbar item carry this attribute.
constexpr ULong kToolbarCommandFromItem = 1u << 4;

// The constructor adds each toolbar and the destructor takes it out, so the pointers here are
// live. Code that runs handlers while walking the list must walk a copy, since a handler may make
// or release a toolbar.
std::vector<Toolbar*>& AliveToolbars() {
    static std::vector<Toolbar*> alive;
    return alive;
}

// The collection of the toolbar's texts.
constexpr Long kToolbarTexts = 690;

// A command of 0 means that the item sends none.
struct ToolbarSystemItem {
    const char* identifier;
    ToolbarTextItem label;
    ULong command;
};
constexpr ToolbarSystemItem kToolbarSystemItems[] = {
    {kHIToolbarSpaceIdentifier, kToolbarTextSpace, 0},
    {kHIToolbarSeparatorIdentifier, kToolbarTextSeparator, 0},
    {kHIToolbarFlexibleSpaceIdentifier, kToolbarTextFlexibleSpace, 0},
    {kHIToolbarPrintItemIdentifier, kToolbarTextPrint, kToolbarCommandPrint},
    {kHIToolbarFontsItemIdentifier, kToolbarTextFonts, kToolbarCommandFonts},
    {kHIToolbarCustomizeIdentifier, kToolbarTextCustomize, kToolbarCommandCustomize},
};

// The identifier must match exactly. The pointer leads into the constant table and stays valid for
// the whole run; null means that it is no system item.
const ToolbarSystemItem* ToolbarFindSystemItem(const std::string& identifier) {
    for (const ToolbarSystemItem& s : kToolbarSystemItems)
        if (identifier == s.identifier) return &s;
    return nullptr;
}

// The preference keys of a configuration.
std::string ToolbarModeKey(const std::string& identifier) { return identifier + " display mode"; }
// The bare identifier is itself the key of the item list, so a toolbar named "main" uses "main",
// "main display mode" and "main item data".
std::string ToolbarDataKey(const std::string& identifier) { return identifier + " item data"; }

PrefValue ToolbarStringValue(const std::string& text) {
    PrefValue v;
    v.kind = PrefValue::kString;
    v.string = Utf16FromUtf8(text);
    return v;
}

// Every value but the two special modes becomes icon and label, so code that has passed a mode
// through here has three cases to deal with.
ULong ToolbarValidMode(ULong mode) {
    return mode == kHIToolbarDisplayModeIconOnly || mode == kHIToolbarDisplayModeLabelOnly
               ? mode
               : kHIToolbarDisplayModeIconAndLabel;
}

// The command goes up the chain from the window's focus, or the window, like a menu command.
OSStatus ToolbarSendItemCommand(ToolbarItem* item, ULong commandID) {
    // An item in no window sends to the application. In a window the focused view comes first only
    // if the item asks for it by its attribute and something has the focus; otherwise the window
    // is the start.
    Window* w = item->OwnerWindow();
    EventTarget* target = GetApplicationEventTarget();
    if (w)
        target = (item->Attributes() & kHIToolbarItemSendCmdToUserFocus) && w->Focus() ? w->Focus()->Target()
                                                                                       : w->Target();
    HICommandExtended command;
    command.attributes = kToolbarCommandFromItem;
    command.commandID = commandID;
    EventHolder e(CreateEvent(FOUR_CC("cmds"), 1));
    e->Set(FOUR_CC("----"), FOUR_CC("hcmd"), command);
    return DispatchToTarget(e.get(), target, true);
}

// The item's menu below the point (global): filled by the menu's own handlers, its choice sent
// to the menu and on from the item up the chain.
void ToolbarPopUpItemMenu(ToolbarItem* item, const HIPoint& global) {
    MenuRef menu = item->GetMenu();
    if (!menu) return;
    // Held for the time the menu is open: a handler run meanwhile may give the item another menu
    // or delete it, and either releases the item's own reference.
    RetainMenu(menu);
    PopUpMenuAt(menu, global, item->Target());
    ReleaseMenu(menu);
}

}  // namespace

// The text is stored without a closing zero; its byte count is the parameter's size, which
// GetEventParameterString asks for.
OSStatus SetEventParameterString(EventRef event, ULong name, const std::string& text) {
    if (!event) return paramErr;
    return event->SetParameter(name, typeUTF8Text, text.size(), text.data());
}

OSStatus GetEventParameterString(EventRef event, ULong name, std::string& text) {
    if (!event) return paramErr;
    // Two calls: the first fetches only the byte count, the second fills a string of that size.
    // The caller's text changes only when both succeed.
    size_t size = 0;
    OSStatus st = event->GetParameter(name, typeUTF8Text, 0, nullptr, &size, nullptr);
    if (st != noErr) return st;
    std::string out(size, '\0');
    st = event->GetParameter(name, typeUTF8Text, size, nullptr, nullptr, out.data());
    if (st == noErr) text = std::move(out);
    return st;
}

// ---- ToolbarItem ----

ToolbarItem::ToolbarItem() {
    // The view's handler must be taken before it is replaced, or the new one would call itself
    // without end. The item sees each event first, and the view gets only what
    // StandardItemHandling leaves with eventNotHandledErr.
    std::function<OSStatus(EventRef)> viewStandard = Target()->StandardHandler();
    Target()->SetStandardHandler([this, viewStandard](EventRef e) {
        const OSStatus st = StandardItemHandling(this, e);
        if (st != eventNotHandledErr || !viewStandard) return st;
        return viewStandard(e);
    });
}

ToolbarItem::~ToolbarItem() {
    // The object standing for the item goes while the item is still whole; the view's own
    // destruct event then finds nobody.
    if (mClassHandler) {
        EventHolder e(CreateEvent(FOUR_CC("hiob"), 3));
        View* self = this;
        e->Set(FOUR_CC("hioi"), FOUR_CC("hiob"), self);
        SendEventToEventTarget(e.get(), Target());
        // Removed after the event above, which this handler still has to receive.
        RemoveEventHandler(mClassHandler);
        mClassHandler = nullptr;
    }
    // Gives back the reference SetMenu took.
    if (mMenu) ReleaseMenu(mMenu);
    mMenu = nullptr;
}

// Each parameter is optional, and one that is absent leaves its member as it was. Attribute bits
// outside kHIToolbarItemValidAttrs are dropped.
void ToolbarItem::TakeInitParameters(EventRef init) {
    std::string identifier;
    if (GetEventParameterString(init, kEventParamToolbarItemIdentifier, identifier) == noErr)
        mIdentifier = identifier;
    ULong attributes = 0;
    if (init->Get(kEventParamAttributes, FOUR_CC("magn"), attributes) == noErr)
        mAttributes = attributes & kHIToolbarItemValidAttrs;
    const CFType* data = nullptr;
    if (init->Get(kEventParamToolbarItemConfigData, typeCFTypeRef, data) == noErr) mConfigData = data;
}

// The common end of the setters. The item's handlers hear of the change before the layout, so what
// they alter in response is already counted in it. A new label can change the item's width, which
// is why the whole toolbar is laid out and not only this item redrawn.
void ToolbarItem::Changed(ULong kind) {
    EventHolder e(CreateEvent(kEventClassToolbarItem, kind));
    ToolbarItem* self = this;
    e->Set(kEventParamToolbarItem, typeHIToolbarItemRef, self);
    SendEventToEventTarget(e.get(), Target());
    SetNeedsDisplay();
    if (mToolbar) mToolbar->Relayout();
}

OSStatus ToolbarItem::ChangeAttributes(ULong set, ULong clear) {
    const ULong old = mAttributes;
    // Set is applied before clear, so a bit given in both ends up cleared.
    mAttributes = (mAttributes | set) & ~clear;
    // The exclusive-or leaves the bits that changed. The view's enabled state is touched only when
    // the disabled bit is among them, and redrawing happens only if some bit changed.
    if ((old ^ mAttributes) & kHIToolbarItemDisabled) SetEnabled(!(mAttributes & kHIToolbarItemDisabled));
    if (old != mAttributes) SetNeedsDisplay();
    return noErr;
}

OSStatus ToolbarItem::SetLabel(const std::u16string& label) {
    if (label == mLabel) return noErr;
    mLabel = label;
    Changed(kEventToolbarItemLabelChanged);
    return noErr;
}

OSStatus ToolbarItem::SetHelpText(const std::u16string& help, const std::u16string& longHelp) {
    mHelp = help;
    mLongHelp = longHelp;
    HMHelpContentRec content;
    content.minimum = help;
    content.maximum = longHelp;
    HMSetControlHelpContent(this, &content);
    // Sent even when the texts are the same as before, unlike a label or command, whose setters
    // return early.
    Changed(kEventToolbarItemHelpTextChanged);
    return noErr;
}

OSStatus ToolbarItem::SetIcon(ZOV::cImage* icon) {
    mIcon = icon;
    Changed(kEventToolbarItemImageChanged);
    return noErr;
}

OSStatus ToolbarItem::SetCommandID(ULong command) {
    if (command == mCommand) return noErr;
    mCommand = command;
    Changed(kEventToolbarItemCommandIDChanged);
    return noErr;
}

OSStatus ToolbarItem::SetItemEnabled(bool enabled) {
    if (enabled == IsEnabled()) return noErr;
    // The view's enabled state and the disabled attribute say the same thing and must change
    // together. Both are set before the event goes out, so a handler sees them agree.
    SetEnabled(enabled);
    if (enabled)
        mAttributes &= ~ULong(kHIToolbarItemDisabled);
    else
        mAttributes |= kHIToolbarItemDisabled;
    // The custom view greys with its item.
    if (mCustomView) mCustomView->SetEnabled(enabled);
    Changed(kEventToolbarItemEnabledStateChanged);
    return noErr;
}

OSStatus ToolbarItem::SetMenu(MenuRef menu) {
    if (menu == mMenu) return noErr;
    // The new menu is retained before the old one is released. Null takes the menu away.
    if (menu) RetainMenu(menu);
    if (mMenu) ReleaseMenu(mMenu);
    mMenu = menu;
    return noErr;
}

bool ToolbarItem::IsSystemItem() const { return ToolbarFindSystemItem(mIdentifier) != nullptr; }
bool ToolbarItem::IsSeparator() const { return mIdentifier == kHIToolbarSeparatorIdentifier; }
bool ToolbarItem::IsSpace() const { return mIdentifier == kHIToolbarSpaceIdentifier; }
bool ToolbarItem::IsFlexibleSpace() const { return mIdentifier == kHIToolbarFlexibleSpaceIdentifier; }

// Asks the item's handlers for a custom view once and remembers the answer, a refusal included.
// System items are never asked.
View* ToolbarItem::CopyCustomView() {
    if (mAskedForView || IsSystemItem()) return mCustomView;
    // Set before the event, so a handler that comes back here gets the present view instead of
    // asking again.
    mAskedForView = true;
    EventHolder e(CreateEvent(kEventClassToolbarItem, kEventToolbarItemCreateCustomView));
    ToolbarItem* self = this;
    e->Set(kEventParamToolbarItem, typeHIToolbarItemRef, self);
    View* view = nullptr;
    if (SendEventToEventTarget(e.get(), Target()) == noErr &&
        e->Get(FOUR_CC("----"), FOUR_CC("ctrl"), view) == noErr && view && view != this) {
        // As a sub-view it now belongs to the item, so the handler must not delete it. It takes
        // over a disabled state the item already has.
        mCustomView = view;
        AddSubview(view);
        if (!IsEnabled()) view->SetEnabled(false);
    }
    return mCustomView;
}

// Without a custom view both sizes are zero. A view that does not answer is fixed at its frame
// size, and one that answers only one limit keeps its frame as the other.
void ToolbarItem::CustomViewSizes(HISize& min, HISize& max) const {
    min = max = HISize{};
    if (!mCustomView) return;
    const HISize frame = mCustomView->Frame().size;
    min = max = frame;
    EventHolder e(CreateEvent(FOUR_CC("cntl"), 105));
    View* view = mCustomView;
    e->Set(FOUR_CC("----"), FOUR_CC("ctrl"), view);
    if (SendEventToEventTarget(e.get(), view->Target()) != noErr) return;
    HISize a = frame, b = frame;
    const bool hasMin = e->Get(FOUR_CC("mnsz"), FOUR_CC("hisz"), a) == noErr;
    const bool hasMax = e->Get(FOUR_CC("mxsz"), FOUR_CC("hisz"), b) == noErr;
    if (hasMin) min = a;
    if (hasMax) max = b;
    // A maximum below the minimum means no maximum.
    if (max.width < min.width) max.width = min.width;
    // Width and height are corrected separately: a minimum of 100 with a maximum of 0 gives 100
    // for both. std::clamp in ToolbarCustomViewSize relies on this, as its behaviour is undefined
    // when the lower limit is above the upper.
    if (max.height < min.height) max.height = min.height;
}

namespace {

// The size a custom view takes: its own frame, held between its constraints.
HISize ToolbarCustomViewSize(const ToolbarItem& item) {
    // The item must have a custom view, since its frame is read unchecked. A frame 200 wide with
    // limits 60 and 150 gives 150.
    HISize min, max;
    item.CustomViewSizes(min, max);
    const HISize frame = item.CustomView()->Frame().size;
    return HISize{std::clamp(frame.width, min.width, max.width),
                  std::clamp(frame.height, min.height, max.height)};
}

}  // namespace

// Spaces and separators have fixed widths in every mode. Otherwise the wider of label and face
// counts: a text 40 wide makes a label of 46, which beats an icon side of 32. In label-only mode
// the same text takes 52.
double ToolbarItem::PreferredWidth(ULong mode, ULong size) const {
    if (IsSpace() || IsFlexibleSpace()) return ToolbarView::kSpaceWidth;
    if (IsSeparator()) return ToolbarView::kSeparatorWidth;
    mode = ToolbarValidMode(mode);
    const double label =
        mode == kHIToolbarDisplayModeIconOnly ? 0 : ControlView::SmallSystemTextWidth(mLabel) + 6;
    if (mode == kHIToolbarDisplayModeLabelOnly) return std::max(label + 6, ToolbarView::IconSide(size));
    const double face = mCustomView ? ToolbarCustomViewSize(*this).width : ToolbarView::IconSide(size);
    return std::max(face, label);
}

// An item without a visible label gets an empty rectangle, which contains no point, so no click
// can land on it. Label-only mode uses the full height between the margins; otherwise the label
// starts 2 below the icon square. An item in no toolbar is measured as icon and label at normal
// size.
HIRect ToolbarItem::LabelRect() const {
    const HIRect b = Bounds();
    const ULong mode =
        mToolbar ? ToolbarValidMode(mToolbar->DisplayMode()) : kHIToolbarDisplayModeIconAndLabel;
    if (mode == kHIToolbarDisplayModeIconOnly || IsSpace() || IsFlexibleSpace() || IsSeparator())
        return HIRect{};
    if (mode == kHIToolbarDisplayModeLabelOnly)
        return MakeRect(0, ToolbarView::kMarginTop, b.size.width,
                        std::max(0.0, b.size.height - ToolbarView::kMarginTop - ToolbarView::kMarginBottom));
    const double side =
        ToolbarView::IconSide(mToolbar ? mToolbar->DisplaySize() : kHIToolbarDisplaySizeNormal);
    return MakeRect(0, ToolbarView::kMarginTop + side + 2, b.size.width, ToolbarView::kLabelHeight);
}

HIRect ToolbarItem::IconRect() const {
    const HIRect b = Bounds();
    const ULong mode =
        mToolbar ? ToolbarValidMode(mToolbar->DisplayMode()) : kHIToolbarDisplayModeIconAndLabel;
    if (mode == kHIToolbarDisplayModeLabelOnly) return HIRect{};
    const double side =
        ToolbarView::IconSide(mToolbar ? mToolbar->DisplaySize() : kHIToolbarDisplaySizeNormal);
    HISize face{side, side};
    if (mCustomView) face = ToolbarCustomViewSize(*this);
    // Centred in the item's width and in the icon square, rounded down to whole units: a face 32
    // wide in an item of 50 starts at 9. A custom view taller than the square reaches above the
    // top margin, by 4 for a height of 40 in a side of 32.
    return MakeRect(std::floor((b.size.width - face.width) / 2),
                    ToolbarView::kMarginTop + std::floor((side - face.height) / 2), face.width, face.height);
}

// Tries three things in turn: the item's own perform-action handlers, its command sent up the
// chain, and the built-in work for fonts and customising. Only eventNotHandledErr leads on to the
// next; any other status, an error too, is the final answer.
OSStatus ToolbarItem::PerformAction() {
    if (!IsEnabled() || IsSpace() || IsFlexibleSpace() || IsSeparator()) return eventNotHandledErr;
    EventHolder e(CreateEvent(kEventClassToolbarItem, kEventToolbarItemPerformAction));
    ToolbarItem* self = this;
    e->Set(kEventParamToolbarItem, typeHIToolbarItemRef, self);
    OSStatus st = SendEventToEventTarget(e.get(), Target());
    if (st != eventNotHandledErr || !mCommand) return st;
    // Copied because a command handler may delete the item: after the dispatch only these locals
    // are used, never a member.
    const ULong command = mCommand;
    Toolbar* toolbar = mToolbar;
    st = ToolbarSendItemCommand(this, command);
    if (st != eventNotHandledErr) return st;
    // Nobody in the chain shows the fonts or customises: the toolbar does it itself.
    if (command == kToolbarCommandFonts) {
        // The command switches the panel: a second click hides it again.
        if (SharedPanels::IsVisible(PanelKind::kFont))
            SharedPanels::OrderOut(PanelKind::kFont);
        else
            SharedPanels::OrderFront(PanelKind::kFont);
        return noErr;
    }
    if (command == kToolbarCommandCustomize && toolbar) return toolbar->ShowCustomizeSheet();
    return st;
}

// The item's standard behaviour: it takes its creation parameters, draws itself, passes contextual
// clicks on and handles clicks. Returning eventNotHandledErr hands the event to the view's
// handler, as the constructor arranged.
OSStatus ToolbarItem::StandardItemHandling(ToolbarItem* item, EventRef e) {
    const ULong cls = e->Class(), kind = e->Kind();
    if (cls == FOUR_CC("hiob") && kind == 2) {
        item->TakeInitParameters(e);
        return noErr;
    }
    if (cls != FOUR_CC("cntl")) return eventNotHandledErr;
    if (kind == 4) {
        ZOV::DrawingContext* dc = nullptr;
        if (e->Get(FOUR_CC("cntx"), FOUR_CC("cntx"), dc) != noErr || !dc) return eventNotHandledErr;
        const Toolbar* t = item->mToolbar;
        ToolbarView::DrawItem(*dc, *item, t ? t->DisplayMode() : kHIToolbarDisplayModeIconAndLabel,
                              t ? t->DisplaySize() : kHIToolbarDisplaySizeNormal, item->Hilite() != 0);
        return noErr;
    }
    if (kind == 12) {
        // A contextual click on an item is one on the strip.
        if (item->mToolbar && item->mToolbar->GetView())
            return SendEventToEventTarget(e, item->mToolbar->GetView()->Target());
        return eventNotHandledErr;
    }
    if (kind != 13) return eventNotHandledErr;
    // A click on a disabled item counts as handled, so nothing behind it acts on the click either.
    if (!item->IsEnabled()) return noErr;
    HIPoint global;
    e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), global);
    const Window* w = item->OwnerWindow();
    // The point goes from global to window to item coordinates: with the content at (100, 200), a
    // click at (130, 210) is (30, 10) in the window. Without a window it stays at the item's
    // origin.
    HIPoint local{};
    if (w)
        local = item->ConvertFromWindow(
            HIPoint{global.x - w->ContentBounds().origin.x, global.y - w->ContentBounds().origin.y});
    const ULong mode =
        item->mToolbar ? ToolbarValidMode(item->mToolbar->DisplayMode()) : kHIToolbarDisplayModeIconAndLabel;
    if (item->mCustomView && mode != kHIToolbarDisplayModeLabelOnly) {
        // The custom view takes its own clicks; what reaches the item is a click on its label.
        if (item->mAttributes & kHIToolbarItemLabelDisabledInIconMode) return noErr;
        if (!item->LabelRect().Contains(local)) return noErr;
    }
    if (mode == kHIToolbarDisplayModeLabelOnly && item->mMenu) {
        // The menu opens 2 below the label's bottom edge. Its global place is the sum of the
        // window content's origin, the item's place in the window and the label's place in the
        // item.
        const HIRect label = item->LabelRect();
        const HIRect inWindow = item->FrameInWindow();
        const HIPoint below = w ? HIPoint{w->ContentBounds().origin.x + inWindow.origin.x + label.origin.x,
                                          w->ContentBounds().origin.y + inWindow.origin.y + label.MaxY() + 2}
                                : global;
        ToolbarPopUpItemMenu(item, below);
        return noErr;
    }
    // The action may close the window, and the item with it.
    const std::shared_ptr<bool> alive = item->Target()->AliveFlag();
    item->SetHilite(1);
    item->PerformAction();
    // The shared flag outlives the item, so it can be asked when the item itself may be gone.
    if (*alive) item->SetHilite(0);
    return noErr;
}

// Asks the item's handlers to bring its state up to date for its command. The status tells whether
// one of them did.
OSStatus SendToolbarItemStatusEvent(ToolbarItem* item) {
    if (!item) return paramErr;
    HICommandExtended command;
    command.commandID = item->CommandID();
    EventHolder e(CreateEvent(kEventClassToolbarItem, kEventToolbarItemStatus));
    e->Set(FOUR_CC("----"), FOUR_CC("hcmd"), command);
    return SendEventToEventTarget(e.get(), item->Target());
}

// ---- Toolbar ----

Toolbar::Toolbar(const std::string& identifier, ULong attributes)
    : mIdentifier(identifier), mAttributes(attributes) {
    // The strip exists from the start, hidden and without items, so code that needs its view does
    // not have to make the items.
    Strip();
    AliveToolbars().push_back(this);
}

Toolbar::~Toolbar() {
    auto& alive = AliveToolbars();
    // Off the list first, so that no configuration is passed to a toolbar that is going away.
    alive.erase(std::remove(alive.begin(), alive.end(), this), alive.end());
    // The strip deletes the items, its sub-views.
    mItems.clear();
    if (ToolbarView* view = mView) {
        // Cleared before the delete, so that a ViewGone for this strip finds another pointer and
        // does nothing.
        mView = nullptr;
        view->RemoveFromParent();
        delete view;
    }
}

// Makes the strip anew when ViewGone has dropped the earlier one. Each new strip starts hidden.
ToolbarView* Toolbar::Strip() {
    if (!mView) {
        mView = new ToolbarView(this);
        mView->SetVisible(false);
    }
    return mView;
}

void Toolbar::ViewGone(ToolbarView* view) {
    if (view != mView) return;
    // Its window deleted the strip, and the items with it.
    mView = nullptr;
    mItems.clear();
    // The item pointers are dropped without deleting. With the flag down, the next EnsureItems
    // builds the items again from the saved configuration or the defaults.
    mItemsMade = false;
}

Toolbar* Toolbar::Create(const std::string& identifier, ULong attributes) {
    if (identifier.empty()) return nullptr;
    return new Toolbar(identifier, attributes);
}

void Toolbar::Release() {
    // The last release deletes the toolbar, so a caller must not use the pointer after giving up
    // its own reference.
    if (--mRetain == 0) delete this;
}

OSStatus Toolbar::ChangeAttributes(ULong set, ULong clear) {
    mAttributes = (mAttributes | set) & ~clear;
    return noErr;
}

// A null item or a negative index is left out of the event. What the handlers return is ignored:
// these events only announce.
void Toolbar::SendToolbarEvent(ULong kind, ToolbarItem* item, Long index) {
    EventHolder e(CreateEvent(kEventClassToolbar, kind));
    Toolbar* self = this;
    e->Set(kEventParamToolbar, typeHIToolbarRef, self);
    if (item) e->Set(kEventParamToolbarItem, typeHIToolbarItemRef, item);
    if (index >= 0) e->Set(kEventParamIndex, FOUR_CC("long"), index);
    SendEventToEventTarget(e.get(), &mTarget);
}

namespace {

// Tells the custom view both mode and size, even if only one has changed, and does nothing for an
// item without such a view.
void ToolbarConfigureCustomView(ToolbarItem* item, ULong mode, ULong size) {
    View* view = item->CustomView();
    if (!view) return;
    EventHolder m(CreateEvent(kEventClassToolbarItemView, kEventToolbarItemViewConfigForMode));
    m->Set(kEventParamToolbarDisplayMode, typeHIToolbarDisplayMode, mode);
    SendEventToEventTarget(m.get(), view->Target());
    EventHolder s(CreateEvent(kEventClassToolbarItemView, kEventToolbarItemViewConfigForSize));
    s->Set(kEventParamToolbarDisplaySize, typeHIToolbarDisplaySize, size);
    SendEventToEventTarget(s.get(), view->Target());
}

}  // namespace

OSStatus Toolbar::SetDisplayMode(ULong mode) {
    // Made valid before the comparison, so an unknown mode on a toolbar that shows icon and label
    // counts as no change.
    mode = ToolbarValidMode(mode);
    if (mode == mDisplayMode) return noErr;
    mDisplayMode = mode;
    // The views adapt first, because Relayout below reads their sizes.
    for (ToolbarItem* item : mItems) ToolbarConfigureCustomView(item, mDisplayMode, mDisplaySize);
    SendToolbarEvent(kEventToolbarDisplayModeChanged);
    Relayout();
    ConfigurationChanged();
    return noErr;
}

OSStatus Toolbar::SetDisplaySize(ULong size) {
    size = size == kHIToolbarDisplaySizeSmall ? size : kHIToolbarDisplaySizeNormal;
    if (size == mDisplaySize) return noErr;
    mDisplaySize = size;
    for (ToolbarItem* item : mItems) ToolbarConfigureCustomView(item, mDisplayMode, mDisplaySize);
    SendToolbarEvent(kEventToolbarDisplaySizeChanged);
    // No ConfigurationChanged follows, unlike a mode change: the saved configuration has no
    // display size, and other toolbars keep their own.
    Relayout();
    return noErr;
}

std::u16string ToolbarText(ToolbarTextItem item) {
    const cStr text(kToolbarTexts, item, cStr::kXMLStrings);
    const Long length = std::max<Long>(0, text.Str_Length());
    // One unit more than the text leaves room for the closing zero, which the resize then cuts
    // off: a text of 5 uses a buffer of 6.
    std::u16string out(size_t(length) + 1, u'\0');
    text.Str_Get(out.data(), Long(out.size()), true);
    out.resize(size_t(length));
    return out;
}

bool Toolbar::IsSystemIdentifier(const std::string& identifier) {
    return ToolbarFindSystemItem(identifier) != nullptr;
}

std::u16string Toolbar::SystemItemLabel(const std::string& identifier) {
    const ToolbarSystemItem* s = ToolbarFindSystemItem(identifier);
    return s ? ToolbarText(s->label) : std::u16string();
}

namespace {

// The handlers fill the array the event carries.
std::vector<std::string> ToolbarAskIdentifiers(Toolbar* toolbar, ULong kind) {
    std::vector<std::string> ids;
    EventHolder e(CreateEvent(kEventClassToolbar, kind));
    // The event carries a pointer to this local list, so handlers may fill it only during the
    // dispatch and must not keep it. If nobody answers, the list stays empty.
    std::vector<std::string>* array = &ids;
    e->Set(kEventParamMutableArray, typeStringVector, array);
    e->Set(kEventParamToolbar, typeHIToolbarRef, toolbar);
    SendEventToEventTarget(e.get(), toolbar->Target());
    return ids;
}

}  // namespace

std::vector<std::string> Toolbar::DefaultIdentifiers() {
    return ToolbarAskIdentifiers(this, kEventToolbarGetDefaultIdentifiers);
}

std::vector<std::string> Toolbar::AllowedIdentifiers() {
    return ToolbarAskIdentifiers(this, kEventToolbarGetAllowedIdentifiers);
}

// Asks the toolbar's handlers first, so an application can supply its own version of a system
// item; the table serves only when they give none. Null means that nobody knows the identifier. A
// new item belongs to the caller until it is put in the strip.
ToolbarItem* Toolbar::MakeItem(const std::string& identifier, const CFType* configData) {
    if (identifier.empty()) return nullptr;
    EventHolder e(CreateEvent(kEventClassToolbar, kEventToolbarCreateItemWithIdentifier));
    Toolbar* self = this;
    e->Set(kEventParamToolbar, typeHIToolbarRef, self);
    SetEventParameterString(e.get(), kEventParamToolbarItemIdentifier, identifier);
    if (configData) e->Set(kEventParamToolbarItemConfigData, typeCFTypeRef, configData);
    ToolbarItem* item = nullptr;
    if (SendEventToEventTarget(e.get(), &mTarget) == noErr)
        e->Get(kEventParamToolbarItem, typeHIToolbarItemRef, item);
    if (item) {
        // Whoever made it answered for this identifier, whatever its class was told.
        if (item->mIdentifier.empty()) item->mIdentifier = identifier;
        if (configData && !item->mConfigData) item->mConfigData = configData;
    } else if (const ToolbarSystemItem* s = ToolbarFindSystemItem(identifier)) {
        item = new ToolbarItem;
        item->mIdentifier = identifier;
        item->mLabel = ToolbarText(s->label);
        item->mCommand = s->command;
        // Spaces and separators may occur more than once; the other system items may not, since
        // InsertItemWithIdentifier refuses a second one.
        if (item->IsSpace() || item->IsFlexibleSpace() || item->IsSeparator())
            item->mAttributes |= kHIToolbarItemAllowDuplicates;
    }
    if (item) item->mToolbar = this;
    return item;
}

void Toolbar::EnsureItems() {
    if (mItemsMade) return;
    // Set before the work, because InsertItemWithIdentifier calls back here and would otherwise
    // start over without end.
    mItemsMade = true;
    std::vector<std::string> ids;
    ULong mode = 0;
    std::vector<ZOV::RetainPointer<const CFType>> data;
    if (mAttributes & kHIToolbarAutoSavesConfig) {
        // A saved list counts even when it is empty, so a toolbar the user has cleared stays
        // empty. The defaults are for when none was saved.
        if (LoadConfiguration(mIdentifier, ids, mode)) {
            if (mode) mDisplayMode = ToolbarValidMode(mode);
            if (auto saved =
                    Preferences::CopyAppValue(ToolbarDataKey(mIdentifier), Preferences::kCurrentApplication);
                saved && saved->kind == PrefValue::kArray) {
                for (const PrefValue& v : saved->array) {
                    if (v.kind == PrefValue::kString && !v.string.empty()) {
                        CFString* s = new CFString(v.string);
                        data.push_back(ZOV::RetainPointer<const CFType>(s));
                        DISP_Obj(s);
                    } else {
                        // The data is matched to the identifiers by position, so an item without
                        // any needs an empty place: with text for the second of three items the
                        // list is nothing, text, nothing.
                        data.emplace_back();
                    }
                }
            }
        } else {
            ids = DefaultIdentifiers();
        }
    } else {
        ids = DefaultIdentifiers();
    }
    // Keeps each insertion from laying out and saving. One Relayout follows at the end, and
    // nothing is saved, since nothing was changed by the user.
    mApplying = true;
    for (size_t i = 0; i < ids.size(); ++i)
        InsertItemWithIdentifier(ids[i], mItems.size(), i < data.size() ? data[i].get() : nullptr);
    mApplying = false;
    Relayout();
}

const std::vector<ToolbarItem*>& Toolbar::Items() {
    EnsureItems();
    return mItems;
}

std::vector<std::string> Toolbar::ItemIdentifiers() {
    EnsureItems();
    std::vector<std::string> ids;
    for (ToolbarItem* item : mItems) ids.push_back(item->Identifier());
    return ids;
}

OSStatus Toolbar::InsertItemWithIdentifier(const std::string& identifier, size_t index,
                                           const CFType* configData) {
    EnsureItems();
    const auto existing = std::find_if(mItems.begin(), mItems.end(),
                                       [&](ToolbarItem* i) { return i->Identifier() == identifier; });
    const bool present = existing != mItems.end();
    // Duplicates are checked twice. Here the present item must allow them, before anything is
    // made; below, the new item must allow them too, and is deleted if it does not.
    if (present && !((*existing)->Attributes() & kHIToolbarItemAllowDuplicates)) return paramErr;
    ToolbarItem* item = MakeItem(identifier, configData);
    if (!item) return paramErr;
    if (present && !(item->Attributes() & kHIToolbarItemAllowDuplicates)) {
        delete item;
        return paramErr;
    }
    // An index past the end appends: 9 in a toolbar of three items becomes 3.
    index = std::min(index, mItems.size());
    mItems.insert(mItems.begin() + Long(index), item);
    // The item is in the list and in the strip before it is asked for its custom view, and the
    // view knows mode and size before anyone hears of the new item or lays it out.
    Strip()->AddSubview(item);
    item->CopyCustomView();
    ToolbarConfigureCustomView(item, mDisplayMode, mDisplaySize);
    SendToolbarEvent(kEventToolbarItemAdded, item, Long(index));
    if (!mApplying) {
        Relayout();
        ConfigurationChanged();
    }
    return noErr;
}

OSStatus Toolbar::AppendItemWithIdentifier(const std::string& identifier, const CFType* configData) {
    // Needed although the insertion does the same: the size in the call is taken first, and before
    // the items exist it would be 0 and put the new item in front.
    EnsureItems();
    return InsertItemWithIdentifier(identifier, mItems.size(), configData);
}

OSStatus Toolbar::RemoveItemAtIndex(size_t index) {
    EnsureItems();
    if (index >= mItems.size()) return paramErr;
    ToolbarItem* item = mItems[index];
    mItems.erase(mItems.begin() + Long(index));
    // The item is out of the list but still whole, so handlers can read it. It is deleted only
    // after they have returned.
    SendToolbarEvent(kEventToolbarItemRemoved, item, Long(index));
    delete item;
    if (!mApplying) {
        Relayout();
        ConfigurationChanged();
    }
    return noErr;
}

OSStatus Toolbar::MoveItem(size_t from, size_t to) {
    EnsureItems();
    if (from >= mItems.size() || to >= mItems.size()) return paramErr;
    if (from == to) return noErr;
    ToolbarItem* item = mItems[from];
    mItems.erase(mItems.begin() + Long(from));
    // The target is the index the item has afterwards. Moving 0 to 2 in A B C D first leaves B C D
    // and then gives B C A D.
    mItems.insert(mItems.begin() + Long(to), item);
    Relayout();
    ConfigurationChanged();
    return noErr;
}

// Turns the present items into the wanted list and deletes those left over. The items must have
// been made already; laying out and saving are left to the caller.
void Toolbar::ApplyIdentifiers(const std::vector<std::string>& identifiers) {
    SendToolbarEvent(kEventToolbarBeginMultiChange);
    // Put back rather than cleared at the end, since TakeConfiguration calls with the flag already
    // set.
    const bool applying = mApplying;
    mApplying = true;
    // Items whose identifier stays are kept (with their state), in the new order.
    std::vector<ToolbarItem*> old = mItems;
    mItems.clear();
    for (const std::string& id : identifiers) {
        auto it =
            std::find_if(old.begin(), old.end(), [&](ToolbarItem* i) { return i && i->Identifier() == id; });
        if (it != old.end()) {
            // A kept item leaves the old list, so each can be used only once. From Print, Space,
            // Space to Space, Fonts, Print, the first Space and Print are kept, Fonts is made and
            // the second Space is deleted below.
            mItems.push_back(*it);
            *it = nullptr;
        } else {
            // The result is not looked at: an identifier nobody can make, or a duplicate that is
            // not allowed, is left out.
            InsertItemWithIdentifier(id, mItems.size(), nullptr);
        }
    }
    for (size_t i = 0; i < old.size(); ++i) {
        if (!old[i]) continue;
        // The index is the place the item had in the old list.
        SendToolbarEvent(kEventToolbarItemRemoved, old[i], Long(i));
        delete old[i];
    }
    mApplying = applying;
    SendToolbarEvent(kEventToolbarEndMultiChange);
}

void Toolbar::SetItemIdentifiers(const std::vector<std::string>& identifiers) {
    EnsureItems();
    ApplyIdentifiers(identifiers);
    Relayout();
    ConfigurationChanged();
}

void Toolbar::ResetToDefaults() { SetItemIdentifiers(DefaultIdentifiers()); }

void Toolbar::Relayout() {
    if (mApplying || !mView) return;
    mView->Layout();
    if (mWindow && IsValidWindowPtr(mWindow) && mView->IsVisible()) {
        const double h = mView->StripHeight();
        // Set only when it differs, so a layout that keeps the strip's height leaves the window's
        // content alone. A hidden strip does not touch the inset.
        if (mWindow->ContentTopInset() != h) mWindow->SetContentTopInset(h);
    }
    SendToolbarEvent(kEventToolbarLayoutChanged);
}

bool Toolbar::IsVisible() const { return mWindow && mView && mView->IsVisible(); }

OSStatus Toolbar::ShowCustomizeSheet() {
    // The same paramErr stands for a toolbar in no window, for one not marked configurable and for
    // a sheet that did not open.
    if (!mWindow || !(mAttributes & kHIToolbarIsConfigurable)) return paramErr;
    return ToolbarCustomizeSheet::Show(this) ? noErr : paramErr;
}

void Toolbar::ConfigurationChanged() {
    // Before the items are made, the empty list would be saved over the stored one; during a
    // batch, half a list would be.
    if (!mItemsMade || mApplying) return;
    std::vector<std::string> ids;
    for (ToolbarItem* item : mItems) ids.push_back(item->Identifier());
    // Only the saving depends on this attribute. The other toolbars of the identifier are told
    // either way.
    if (mAttributes & kHIToolbarAutoSavesConfig) {
        SaveConfiguration(mIdentifier, ids, mDisplayMode);
        // The items' own data goes beside their identifiers, when it is text.
        std::vector<PrefValue> data;
        bool any = false;
        for (ToolbarItem* item : mItems) {
            EventHolder e(CreateEvent(kEventClassToolbarItem, kEventToolbarItemGetPersistentData));
            const CFType* value = nullptr;
            if (SendEventToEventTarget(e.get(), item->Target()) == noErr &&
                e->Get(kEventParamToolbarItemConfigData, typeCFTypeRef, value) == noErr && value)
                item->mConfigData.adopt(value);
            // An item that gave no data in answer keeps what it had from its making. Data that is
            // not text is saved as an empty string, which holds the item's place in the list.
            const CFString* text = AsString(item->mConfigData.get());
            PrefValue v;
            v.kind = PrefValue::kString;
            if (text) {
                v.string = text->Text();
                any = true;
            }
            data.push_back(v);
        }
        // When no item has text the key is removed, so no old data can be matched to the new list.
        Preferences::SetAppValue(ToolbarDataKey(mIdentifier),
                                 any ? std::optional<PrefValue>(PrefValue::Array(data)) : std::nullopt,
                                 Preferences::kCurrentApplication);
        Preferences::AppSynchronize(Preferences::kCurrentApplication);
    }
    // Every toolbar of the identifier shows the same configuration.
    for (Toolbar* other : std::vector<Toolbar*>(AliveToolbars()))
        if (other != this && other->mIdentifier == mIdentifier && other->mItemsMade)
            other->TakeConfiguration(ids, mDisplayMode);
}

void Toolbar::TakeConfiguration(const std::vector<std::string>& items, ULong displayMode) {
    // Taken from another toolbar: neither saved again nor passed on.
    const std::vector<std::string> copy = items;
    // An unchanged list is left alone, so the items are neither announced nor rebuilt when only
    // the mode differs.
    if (copy != ItemIdentifiers()) {
        mApplying = true;
        ApplyIdentifiers(copy);
        // Lowered before Relayout, which would otherwise return at once.
        mApplying = false;
    }
    displayMode = ToolbarValidMode(displayMode);
    if (displayMode != mDisplayMode) {
        mDisplayMode = displayMode;
        for (ToolbarItem* item : mItems) ToolbarConfigureCustomView(item, mDisplayMode, mDisplaySize);
        SendToolbarEvent(kEventToolbarDisplayModeChanged);
    }
    Relayout();
}

// False only when no list is stored under the identifier. Entries that are not text or are empty
// are skipped. A mode that is missing or outside 0 to 3 gives 0, on which EnsureItems keeps the
// toolbar's present mode.
bool Toolbar::LoadConfiguration(const std::string& identifier, std::vector<std::string>& items,
                                ULong& displayMode) {
    items.clear();
    displayMode = 0;
    auto saved = Preferences::CopyAppValue(identifier, Preferences::kCurrentApplication);
    if (!saved || saved->kind != PrefValue::kArray) return false;
    for (const PrefValue& v : saved->array)
        if (v.kind == PrefValue::kString && !v.string.empty()) items.push_back(Utf8FromUtf16(v.string));
    if (auto mode = Preferences::CopyAppValue(ToolbarModeKey(identifier), Preferences::kCurrentApplication);
        mode && mode->kind == PrefValue::kNumber && mode->number >= 0 && mode->number <= 3)
        displayMode = ULong(mode->number);
    return true;
}

void Toolbar::SaveConfiguration(const std::string& identifier, const std::vector<std::string>& items,
                                ULong displayMode) {
    std::vector<PrefValue> values;
    for (const std::string& id : items) values.push_back(ToolbarStringValue(id));
    Preferences::SetAppValue(identifier, PrefValue::Array(std::move(values)),
                             Preferences::kCurrentApplication);
    Preferences::SetAppValue(ToolbarModeKey(identifier),
                             PrefValue::Number(double(ToolbarValidMode(displayMode))),
                             Preferences::kCurrentApplication);
    // Both values are set before the single write. If the file cannot be written they still hold
    // in memory, and the failure is not reported.
    Preferences::AppSynchronize(Preferences::kCurrentApplication);
}

// A copy, so the caller can walk it while toolbars come and go, but a pointer in it does not keep
// its toolbar alive.
std::vector<Toolbar*> Toolbar::AllToolbars() { return AliveToolbars(); }

// ---- The window side ----

namespace {

// Null stands for an invalid window as well as for one without a toolbar. The property holds the
// bare pointer, and the caller gets no reference of its own.
Toolbar* ToolbarOfWindow(Window* w) {
    Toolbar* t = nullptr;
    if (!IsValidWindowPtr(w) ||
        w->GetProperty(kToolbarPropertyCreator, kToolbarPropertyTag, sizeof t, nullptr, &t) != noErr)
        return nullptr;
    return t;
}

// A window going away lets go of its toolbar before its views go; a window that changed size
// lays its strip out again. Others hear of both too.
OSStatus ToolbarWindowEvent(EventHandlerCallRef, EventRef e, void*) {
    Window* w = nullptr;
    if (e->Get(FOUR_CC("----"), FOUR_CC("wind"), w) != noErr || !w) return eventNotHandledErr;
    if (Toolbar* t = ToolbarOfWindow(w)) {
        // Letting go takes the strip out of the window's views, so it is not deleted with them and
        // can be attached to another window. It also gives back the window's reference.
        if (e->Kind() == 1005)
            SetWindowToolbar(w, nullptr);
        else if (t->GetView())
            t->GetView()->Layout();
    }
    return eventNotHandledErr;
}

}  // namespace

// Attaches the toolbar in place of the window's present one; null only detaches. The same toolbar
// again changes nothing, its visibility included.
OSStatus SetWindowToolbar(Window* window, Toolbar* toolbar) {
    if (!IsValidWindowPtr(window)) return paramErr;
    Toolbar* old = ToolbarOfWindow(window);
    if (old == toolbar) return noErr;
    // A toolbar sits in one window at a time, so it leaves the other first. That window gives up
    // its reference before this one takes its own, so the caller must hold one across the call.
    if (toolbar && toolbar->mWindow && toolbar->mWindow != window)
        SetWindowToolbar(toolbar->mWindow, nullptr);
    // The strip may have gone with an earlier window; the code below uses mView without a check.
    if (toolbar) toolbar->Strip();
    if (old) {
        // A customise sheet working on the outgoing toolbar is ended while that toolbar still
        // exists.
        if (ToolbarCustomizeSheet* sheet = ToolbarCustomizeSheet::OpenOn(window))
            if (sheet->GetToolbar() == old) sheet->Done();
        window->RemoveProperty(kToolbarPropertyCreator, kToolbarPropertyTag);
        if (old->mView) {
            old->mView->SetVisible(false);
            old->mView->RemoveFromParent();
        }
        old->mWindow = nullptr;
        window->SetContentTopInset(0);
        // Last of the steps, since it may delete the toolbar.
        old->Release();
    }
    if (!toolbar) return noErr;
    toolbar->Retain();
    window->SetProperty(kToolbarPropertyCreator, kToolbarPropertyTag, sizeof toolbar, &toolbar);
    toolbar->mWindow = window;
    // A newly attached strip stays hidden and takes no room until ShowHideWindowToolbar shows it.
    toolbar->mView->SetVisible(false);
    window->Root()->AddSubview(toolbar->mView);
    // One handler per window, however often a toolbar is attached to it.
    bool watched = false;
    if (window->GetProperty(kToolbarPropertyCreator, kWatchedPropertyTag, sizeof watched, nullptr,
                            &watched) != noErr) {
        static const EventTypeSpec kEvents[] = {{FOUR_CC("wind"), 1005}, {FOUR_CC("wind"), 27}};
        InstallEventHandler(window->Target(), ToolbarWindowEvent, 2, kEvents, nullptr, nullptr);
        watched = true;
        // This mark stays when the toolbar is detached, as the handler does, so attaching again
        // installs no second one.
        window->SetProperty(kToolbarPropertyCreator, kWatchedPropertyTag, sizeof watched, &watched);
    }
    return noErr;
}

Toolbar* GetWindowToolbar(Window* window) { return ToolbarOfWindow(window); }

OSStatus ShowHideWindowToolbar(Window* window, bool show, bool) {
    Toolbar* t = ToolbarOfWindow(window);
    if (!t) return paramErr;
    // Made before the strip shows, so its first layout has them. Hiding never causes items to be
    // made.
    if (show) t->EnsureItems();
    t->Strip()->SetVisible(show);
    // Strip may just have made a new view that is in no window yet.
    if (t->mView->Parent() != window->Root()) window->Root()->AddSubview(t->mView);
    t->Relayout();
    // Relayout sets the inset only for a visible strip, so the return to 0 on hiding has to happen
    // here.
    window->SetContentTopInset(show ? t->mView->StripHeight() : 0);
    window->InvalidateAll();
    return noErr;
}

bool IsWindowToolbarVisible(Window* window) {
    Toolbar* t = ToolbarOfWindow(window);
    return t && t->IsVisible();
}

// A hidden toolbar has no height, just like a missing one, so the result matches the room the
// strip takes from the content.
double WindowToolbarHeight(Window* window) {
    Toolbar* t = ToolbarOfWindow(window);
    return t && t->IsVisible() ? t->GetView()->StripHeight() : 0;
}

}  // namespace plat
