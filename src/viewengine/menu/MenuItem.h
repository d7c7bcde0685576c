// An entry of a dynamic menu as a populate command fills it (the outline-level menu of 'PSOM',
// the filter, layout and sort menus): its title, two further texts, its command id, whether it
// is a separator, its attribute flag, whether its owner draws it, the submenu shown under it and
// the object its command receives. Copied field by field; the submenu and the object are not
// owned.
#pragma once

#include <string>

#include "core/cTypes.h"

struct MenuItem {
    std::wstring title;
    std::wstring secondText;
    std::wstring thirdText;
    ULong commandID = 0;
    ULong flags = 0;
    bool separator = false;
    // The application's menu wrapper maps it to a menu-item attribute; true for ordinary items.
    bool flag = false;
    // The menu owner draws the entry's content and gives its size (toolbar pop-up menus).
    bool customDraw = false;
    void* submenu = nullptr;
    // The filter, layout or sort the command is executed with; null for none.
    void* object = nullptr;

    MenuItem() = default;
    // An entry with the command and title; everything else empty, false, null or 0.
    MenuItem(long command, const std::wstring& title);
    // An ordinary item, its title made safe for a menu (no control characters).
    MenuItem(const std::wstring& text, ULong command, void* argument);
    // A separator line.
    static MenuItem Separator();
};

namespace MenuItemUtil {
// Prepares a title for display in a menu; the menus take every title as it is, so it changes
// nothing.
void ValidateStringForMenuDisplay(std::wstring& title);
}  // namespace MenuItemUtil
