/*
 * Puts one platform toolbar on a window and answers the toolbar's events. Construct makes the
 * toolbar and registers EventHandlerDelegate with this object as user data; each event it listens
 * for then passes through the delegate to HandleEvent, which hands identifier lists and new items
 * back as event parameters. The two identifier lists are filled on first need and kept, while
 * items come from TToolbarItem::Create. The toolbar has to exist before Attach for the window to
 * receive it, and the window has to be let go before the toolbar is released.
 */
#include "shell/toolbar/TToolbar.h"

#include <algorithm>
#include <iterator>

#include "core/text/cStr.h"
#include "platform/core/Bundle.h"
#include "platform/core/Toolbar.h"
#include "platform/core/Window.h"
#include "platform/layer/TCarbonEvent.h"
#include "shell/toolbar/TToolbarItem.h"

namespace {

// The application's reverse-DNS prefix.
constexpr const char* kToolbarApplicationPrefix = "org";

}  // namespace

// Construct comes before Attach because Attach only hands over a toolbar that already exists. The
// window is remembered even when no toolbar could be made.
TToolbar::TToolbar(const std::string& identifier, plat::Window* window) {
    Construct(identifier);
    if (window) Attach(window);
    // Before the items are made: a display mode saved with the configuration still wins.
    if (!mToolbar) return;
    mToolbar->SetDisplayMode(plat::kHIToolbarDisplayModeIconAndLabel);
    mToolbar->SetDisplaySize(plat::kHIToolbarDisplaySizeNormal);
}

// Detach runs while mToolbar is still held, since it compares that pointer with the window's
// toolbar to decide whether to remove it.
TToolbar::~TToolbar() {
    Detach();
    if (mToolbar) mToolbar->Release();
}

plat::View* TToolbar::CreateItemForIdentifier(const std::string& identifier,
                                              plat::CFTypeRef configData) const {
    // Null covers both an unregistered identifier and a class that produced no TToolbarItem;
    // HandleEvent reports either as not handled.
    TToolbarItem* item = TToolbarItem::Create(identifier, configData);
    return item ? item->GetToolbarItem() : nullptr;
}

plat::View* TToolbar::CreateItemFromDrag(void*) const { return nullptr; }

void TToolbar::GetDefaultItems(IdentifierList& array) {
    // An absent list is replaced by an empty one, so the bundle is searched once and not at each
    // request.
    if (!mDefaultItems) {
        mDefaultItems = LoadItemsFromBundle(nullptr, "TheToolBar.DefaultItems");
        if (!mDefaultItems) mDefaultItems = std::make_unique<IdentifierList>();
    }
    array.insert(array.end(), mDefaultItems->begin(), mDefaultItems->end());
}

void TToolbar::GetAllowedItems(IdentifierList& array) {
    // The bundle is consulted only while no list exists. One earlier AllowedItems_Add creates the
    // list, and TheToolBar.AllowedItems is then not read at all, so the identifiers added by hand
    // are the complete answer.
    if (!mAllowedItems) {
        mAllowedItems = LoadItemsFromBundle(nullptr, "TheToolBar.AllowedItems");
        if (!mAllowedItems) mAllowedItems = std::make_unique<IdentifierList>();
    }
    array.insert(array.end(), mAllowedItems->begin(), mAllowedItems->end());
}

plat::OSStatus TToolbar::HandleEvent(plat::EventHandlerCallRef, TCarbonEvent& event) {
    if (event.GetClass() != plat::kEventClassToolbar) return plat::eventNotHandledErr;
    plat::EventRef e = event.GetEventRef();
    switch (event.GetKind()) {
    case plat::kEventToolbarGetDefaultIdentifiers:
    case plat::kEventToolbarGetAllowedIdentifiers: {
        // The event carries a pointer to the toolbar's own array, which is filled in place;
        // entries already in it stay in front.
        IdentifierList* array = nullptr;
        if (e->Get(plat::kEventParamMutableArray, plat::typeStringVector, array) != plat::noErr || !array)
            return plat::eventNotHandledErr;
        if (event.GetKind() == plat::kEventToolbarGetDefaultIdentifiers)
            GetDefaultItems(*array);
        else
            GetAllowedItems(*array);
        return plat::noErr;
    }
    case plat::kEventToolbarCreateItemWithIdentifier: {
        std::string identifier;
        if (plat::GetEventParameterString(e, plat::kEventParamToolbarItemIdentifier, identifier) !=
            plat::noErr)
            return plat::eventNotHandledErr;
        // Configuration data is optional: when the parameter is missing, the pointer stays null
        // and the item is made without it.
        plat::CFTypeRef configData = nullptr;
        e->Get(plat::kEventParamToolbarItemConfigData, plat::typeCFTypeRef, configData);
        plat::View* made = CreateItemForIdentifier(identifier, configData);
        if (!made) return plat::eventNotHandledErr;
        // The cast is unchecked, so an override of CreateItemForIdentifier must return a view that
        // really is a platform toolbar item.
        plat::ToolbarItem* item = static_cast<plat::ToolbarItem*>(made);
        e->Set(plat::kEventParamToolbarItem, plat::typeHIToolbarItemRef, item);
        return plat::noErr;
    }
    case plat::kEventToolbarCreateItemFromDrag: {
        void* drag = nullptr;
        event.GetParameter(FOUR_CC("drag"), drag);
        plat::View* made = CreateItemFromDrag(drag);
        if (!made) return plat::eventNotHandledErr;
        plat::ToolbarItem* item = static_cast<plat::ToolbarItem*>(made);
        e->Set(plat::kEventParamToolbarItem, plat::typeHIToolbarItemRef, item);
        return plat::noErr;
    }
    default:
        return plat::eventNotHandledErr;
    }
}

void TToolbar::Construct(const std::string& identifier) {
    // A second call keeps the first toolbar and its identifier, and does not install the handler
    // twice.
    if (mToolbar) return;
    mToolbar =
        plat::Toolbar::Create(identifier, plat::kHIToolbarAutoSavesConfig | plat::kHIToolbarIsConfigurable);
    if (!mToolbar) return;
    static const plat::EventTypeSpec kEvents[] = {
        {plat::kEventClassToolbar, 1},  {plat::kEventClassToolbar, 2},  {plat::kEventClassToolbar, 3},
        {plat::kEventClassToolbar, 4},  {plat::kEventClassToolbar, 5},  {plat::kEventClassToolbar, 6},
        {plat::kEventClassToolbar, 7},  {plat::kEventClassToolbar, 8},  {plat::kEventClassToolbar, 9},
        {plat::kEventClassToolbar, 10}, {plat::kEventClassToolbar, 12}, {plat::kEventClassToolbar, 13},
        {FOUR_CC("keyb"), 1},
    };
    plat::InstallEventHandler(mToolbar->Target(), EventHandlerDelegate, Long(std::size(kEvents)), kEvents,
                              this, nullptr);
}

void TToolbar::Attach(plat::Window* window) {
    // Passing null detaches and leaves no window. Passing the current window again skips the
    // detach, so its toolbar is not hidden in between.
    if (window != mWindow) Detach();
    mWindow = window;
    // The desktop has no title-bar toolbar button, and items are dragged by the customize sheet
    // rather than across the window, so attaching is all there is to do.
    if (mToolbar && window && plat::GetWindowToolbar(window) != mToolbar)
        plat::SetWindowToolbar(window, mToolbar);
}

void TToolbar::Detach() {
    // The window is not owned and may have closed already, so the pointer is checked before use.
    // The toolbar is taken off only if it is still this one; another set in the meantime stays.
    if (mWindow && plat::IsValidWindowPtr(mWindow)) {
        plat::ShowHideWindowToolbar(mWindow, false, false);
        if (plat::GetWindowToolbar(mWindow) == mToolbar) plat::SetWindowToolbar(mWindow, nullptr);
    }
    mWindow = nullptr;
}

void TToolbar::Show(bool show) {
    if (mWindow && plat::IsValidWindowPtr(mWindow)) plat::ShowHideWindowToolbar(mWindow, show, false);
}

// Looks only at the list as it stands: before the first add or request there is none, and the
// answer is false even for an identifier the bundle names.
bool TToolbar::AllowedItems_ContainsItem(const std::string& identifier) const {
    return mAllowedItems &&
           std::find(mAllowedItems->begin(), mAllowedItems->end(), identifier) != mAllowedItems->end();
}

void TToolbar::AllowedItems_Add(const std::string& identifier) {
    if (identifier.empty()) return;
    if (!mAllowedItems) mAllowedItems = std::make_unique<IdentifierList>();
    if (!AllowedItems_ContainsItem(identifier)) mAllowedItems->push_back(identifier);
}

std::unique_ptr<TToolbar::IdentifierList> TToolbar::LoadItemsFromBundle(const plat::Bundle* bundle,
                                                                        const std::string& key) {
    const plat::Bundle& from = bundle ? *bundle : plat::Bundle::Main();
    plat::CFTypeRef value = from.CopyInfoValue(key);
    if (!value) return nullptr;
    std::unique_ptr<IdentifierList> list;
    // A value of another type leaves the list null, while an array without usable entries gives an
    // empty list. Entries that are no strings, or are empty, are skipped: "a", 5, "" yields just
    // "a".
    if (value->TypeID() == plat::CFType::kArrayTypeID) {
        const auto* array = static_cast<const plat::CFArray*>(value);
        list = std::make_unique<IdentifierList>();
        for (Long i = 0; i < array->Count(); ++i) {
            const auto* item = static_cast<plat::CFTypeRef>(array->ValueAt(i));
            if (!item || item->TypeID() != plat::CFType::kStringTypeID) continue;
            std::string utf8;
            cStr(static_cast<const plat::CFString*>(item)->Text().c_str()).Str_Get_UTF8string(utf8);
            if (!utf8.empty()) list->push_back(utf8);
        }
    }
    // The copied value is released once here, for arrays and other types alike; the identifiers
    // were converted into strings of their own before that.
    DISP_Obj(value);
    return list;
}

// Saved configurations are found under this string, so changing it makes toolbars start again from
// their defaults.
std::string TToolbar::ApplicationToolbarIdentifier() {
    return std::string(kToolbarApplicationPrefix) + ".vantrel.schedule.10.toolbar";
}

// The suffix "print" gives "org.vantrel.schedule.10.toolbar.print".
std::string TToolbar::ItemIdentifier(const std::string& suffix) {
    return ApplicationToolbarIdentifier() + "." + suffix;
}

plat::OSStatus TToolbar::EventHandlerDelegate(plat::EventHandlerCallRef callRef, plat::EventRef event,
                                              void* userData) {
    TCarbonEvent wrapped(event);
    return static_cast<TToolbar*>(userData)->HandleEvent(callRef, wrapped);
}
