// The reader of the program's own interface descriptions (in place of nib files): XML resources
// of type "IB" that describe the menu bar and windows by name.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Menu.h"

namespace XML {
class CXMLObject;
}

namespace plat {

class Window;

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
    // A new menu bar (the caller releases it); -50 when there is no menu bar of that name.
    OSStatus CreateMenuBar(const std::string& name, MenuRef* out) const;

private:
    InterfaceDescription() = default;
    std::string mName;
    std::unique_ptr<XML::CXMLObject> mRoot;
};

}  // namespace plat
