#include "shell/toolbar/TToolbar.h"

#include <algorithm>

#include "platform/core/Bundle.h"
#include "platform/layer/TCarbonEvent.h"
#include "shell/toolbar/TToolbarItem.h"

TToolbar::TToolbar(const std::string& identifier, plat::Window* window) {
    Construct(identifier);
    if (window) Attach(window);
}

TToolbar::~TToolbar() { Detach(); }

plat::View* TToolbar::CreateItemForIdentifier(const std::string& identifier,
                                              plat::CFTypeRef configData) const {
    TToolbarItem* item = TToolbarItem::Create(identifier, configData);
    return item ? item->GetToolbarItem() : nullptr;
}

plat::View* TToolbar::CreateItemFromDrag(void*) const { return nullptr; }

void TToolbar::GetDefaultItems(IdentifierList& array) {
    if (!mDefaultItems) mDefaultItems = LoadItemsFromBundle(nullptr, "TheToolBar.DefaultItems");
    if (mDefaultItems) array.insert(array.end(), mDefaultItems->begin(), mDefaultItems->end());
}

void TToolbar::GetAllowedItems(IdentifierList& array) {
    if (!mAllowedItems) mAllowedItems = LoadItemsFromBundle(nullptr, "TheToolBar.AllowedItems");
    if (mAllowedItems) array.insert(array.end(), mAllowedItems->begin(), mAllowedItems->end());
}

plat::OSStatus TToolbar::HandleEvent(plat::EventHandlerCallRef, TCarbonEvent&) {
    return plat::eventNotHandledErr;
}

void TToolbar::Construct(const std::string&) {}

void TToolbar::Attach(plat::Window* window) {
    if (window != mWindow) Detach();
    mWindow = window;
}

void TToolbar::Detach() { mWindow = nullptr; }

void TToolbar::Show(bool) {}

bool TToolbar::AllowedItems_ContainsItem(const std::string& identifier) const {
    return mAllowedItems &&
           std::find(mAllowedItems->begin(), mAllowedItems->end(), identifier) != mAllowedItems->end();
}

void TToolbar::AllowedItems_Add(const std::string& identifier) {
    if (identifier.empty()) return;
    if (!mAllowedItems) mAllowedItems = std::make_unique<IdentifierList>();
    if (!AllowedItems_ContainsItem(identifier)) mAllowedItems->push_back(identifier);
}

std::unique_ptr<TToolbar::IdentifierList> TToolbar::LoadItemsFromBundle(const plat::Bundle*,
                                                                        const std::string&) {
    return nullptr;
}

std::string TToolbar::ApplicationToolbarIdentifier() { return "org.vantrel.schedule.10.toolbar"; }

std::string TToolbar::ItemIdentifier(const std::string& suffix) {
    return ApplicationToolbarIdentifier() + "." + suffix;
}

plat::OSStatus TToolbar::EventHandlerDelegate(plat::EventHandlerCallRef callRef, plat::EventRef event,
                                              void* userData) {
    TCarbonEvent wrapped(event);
    return static_cast<TToolbar*>(userData)->HandleEvent(callRef, wrapped);
}
