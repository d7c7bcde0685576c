#include "viewengine/menu/MenuItem.h"

MenuItem::MenuItem(const std::wstring& text, ULong command, void* argument)
    : title(text), commandID(command), flag(true), object(argument) {
    // Control characters would break the menu's line or be read as its markup.
    for (wchar_t& c : title)
        if (c < L' ' || c == 0x7F) c = L' ';
}

MenuItem::MenuItem(long command, const std::wstring& text) : title(text), commandID(ULong(command)) {
    MenuItemUtil::ValidateStringForMenuDisplay(title);
}

MenuItem MenuItem::Separator() {
    MenuItem item;
    item.separator = true;
    return item;
}

void MenuItemUtil::ValidateStringForMenuDisplay(std::wstring&) {}
