// The reader of the program's own interface descriptions (in place of nib files): XML resources
// of type "IB" that describe the menu bar and windows by name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Menu.h"

namespace XML {
class CXMLObject;
}

namespace plat {

class Window;
class View;

// One view of a description: its kind, outlet name, frame in its parent and every attribute.
struct ViewDescription {
    std::string kind;
    std::string name;
    HIRect frame;
    std::map<std::string, std::string> attributes;
    // The attribute's text, or the fallback when it is absent.
    std::string Text(const std::string& key, const std::string& fallback = std::string()) const;
    Long Number(const std::string& key, Long fallback = 0) const;
    // A four-character code ("FFNa") or a decimal number; 0 when absent.
    ULong Code(const std::string& key) const;
};

// The views one description made: the top view, the views by outlet name and their descriptions.
struct NibObjects {
    View* root = nullptr;
    std::map<std::string, View*> outlets;
    std::map<const View*, ViewDescription> descriptions;
    View* Outlet(const std::string& name) const;
    const ViewDescription* DescriptionOf(const View* view) const;
};

// Makes the view of a kind from its description; its sub-views are added afterwards. The drawn
// controls register their kinds (platform/layer/NibViews.h).
using ViewMaker = View* (*)(const ViewDescription& desc);
void RegisterViewKind(const std::string& kind, ViewMaker maker);

class InterfaceDescription {
public:
    // The description of that name from the application's resources; null when there is none
    // or it does not parse.
    static std::unique_ptr<InterfaceDescription> Open(const std::string& name);
    // From XML text (tests, and loose files).
    static std::unique_ptr<InterfaceDescription> FromText(const std::string& text);
    ~InterfaceDescription();

    const std::string& Name() const { return mName; }
    // A new hidden window; -50 when the description has no window of that name.
    OSStatus CreateWindow(const std::string& name, Window** out) const;
    // The same, with the window's views made in its content view and listed in objects.
    OSStatus CreateWindow(const std::string& name, Window** out, NibObjects* objects) const;
    // A new view tree of a top-level view description (the caller owns the root); -50 when
    // there is none of that name, or a kind in it is not registered.
    OSStatus CreateView(const std::string& name, NibObjects* out) const;
    // A new menu of a menu description at the top of the description (the caller releases it);
    // -50 when there is none of that name.
    OSStatus CreateMenu(const std::string& name, MenuRef* out) const;
    // A new menu bar (the caller releases it); -50 when there is no menu bar of that name.
    OSStatus CreateMenuBar(const std::string& name, MenuRef* out) const;

private:
    InterfaceDescription() = default;
    std::string mName;
    std::unique_ptr<XML::CXMLObject> mRoot;
};

}  // namespace plat
