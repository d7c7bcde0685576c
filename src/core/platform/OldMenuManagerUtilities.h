// Enables, checks and retitles runs of menu items. Items are numbered from 1; an item number 0
// counts as 1; the run first..last is inclusive and empty when first > last.
#pragma once

#include "core/cTypes.h"

class cStr;
class IMenuItems;

class OldMenuManagerUtilities {
public:
    OldMenuManagerUtilities() = delete;

    static void MenuMgr_Enable_Items(IMenuItems* menu, Int first, Int last, bool enable);
    static void MenuMgr_Check_Items(IMenuItems* menu, Int first, Int last, bool check);
    // Every item of the run gets the same text and is enabled or disabled; nothing without a text.
    static void MenuMgr_Set_Items(IMenuItems* menu, Int first, Int last, cStr* text, bool enable);
};
