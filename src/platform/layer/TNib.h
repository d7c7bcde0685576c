// An open interface description (in place of a nib): windows, menus and the menu bar by name.
#pragma once

#include <memory>
#include <string>

#include "platform/core/PlatTypes.h"

namespace plat {
class InterfaceDescription;
class Menu;
class Window;
}  // namespace plat

class TNib {
public:
    TNib();
    ~TNib();
    TNib(const TNib&) = delete;
    TNib& operator=(const TNib&) = delete;

    // The description of the name among the application's resources (the bundle is not used);
    // -50 when there is none. The reference is kept only on success.
    plat::OSStatus Init(const std::string& name, const void* bundle = nullptr);
    plat::OSStatus CreateWindow(const std::string& name, plat::Window** out);
    // A new menu of the name (the caller releases it); -50 when there is none.
    plat::OSStatus CreateMenu(const std::string& name, plat::Menu** out);
    // Makes the named menu bar the application's.
    plat::OSStatus SetMenuBar(const std::string& name);

private:
    std::unique_ptr<plat::InterfaceDescription> mNib;
};
