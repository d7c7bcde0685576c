// The owner of one document window's toolbar: it makes the platform toolbar under the
// application's toolbar identifier, attaches it to the window, answers the toolbar's questions
// for its default and allowed item identifiers and makes the items of the registered item
// classes. The chosen configuration is kept by the platform under the identifier, so every
// window of the identifier shares it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/CFType.h"
#include "platform/core/EventTarget.h"

class TCarbonEvent;

namespace plat {
class Bundle;
class Toolbar;
class View;
class Window;
}  // namespace plat

class TToolbar {
public:
    using IdentifierList = std::vector<std::string>;

    // Makes the toolbar and, when a window is given, attaches it; icon-and-label display at the
    // normal size.
    TToolbar(const std::string& identifier, plat::Window* window);
    // Detaches from the window and releases the toolbar and both identifier lists.
    virtual ~TToolbar();
    TToolbar(const TToolbar&) = delete;
    TToolbar& operator=(const TToolbar&) = delete;

    // The item made for an identifier (its platform toolbar item), or null when no item class
    // is registered under it: the toolbar then makes its own standard item, if it has one.
    virtual plat::View* CreateItemForIdentifier(const std::string& identifier,
                                                plat::CFTypeRef configData) const;
    // Always null: items are not made from drags.
    virtual plat::View* CreateItemFromDrag(void* drag) const;
    // Append the whole list to the array; the default list is read once from the main bundle's
    // information dictionary ("TheToolBar.DefaultItems"), the allowed one is filled by the
    // document window before the toolbar is shown ("TheToolBar.AllowedItems" otherwise).
    virtual void GetDefaultItems(IdentifierList& array);
    virtual void GetAllowedItems(IdentifierList& array);
    virtual plat::OSStatus HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event);

    // Makes the toolbar once (auto-saved configuration, configurable) and installs the handler
    // of its events. A toolbar that cannot be made leaves the window without one.
    void Construct(const std::string& identifier);
    // Detaches from another window first; the window gets the toolbar.
    void Attach(plat::Window* window);
    // Hides the toolbar of the attached window, when that window is still alive, and forgets it.
    void Detach();
    // Shows or hides the attached window's toolbar, without animation.
    void Show(bool show);

    bool AllowedItems_ContainsItem(const std::string& identifier) const;
    // Appends once; an empty identifier is ignored.
    void AllowedItems_Add(const std::string& identifier);
    // The array value of the key in the bundle's information dictionary (the main bundle when
    // none is given), as identifiers; null when the key is missing or holds no array.
    static std::unique_ptr<IdentifierList> LoadItemsFromBundle(const plat::Bundle* bundle,
                                                               const std::string& key);

    plat::Toolbar* GetToolbarRef() const { return mToolbar; }
    plat::Window* GetWindow() const { return mWindow; }

    // The application's reverse-DNS prefix ("org") followed by ".vantrel.schedule.10.toolbar"
    // ("org.vantrel.schedule.10.toolbar").
    static std::string ApplicationToolbarIdentifier();
    // The toolbar identifier, a dot and the suffix.
    static std::string ItemIdentifier(const std::string& suffix);

private:
    static plat::OSStatus EventHandlerDelegate(plat::EventHandlerCallRef callRef, plat::EventRef event,
                                               void* userData);

    plat::Toolbar* mToolbar = nullptr;
    plat::Window* mWindow = nullptr;
    std::unique_ptr<IdentifierList> mAllowedItems;
    std::unique_ptr<IdentifierList> mDefaultItems;
};
