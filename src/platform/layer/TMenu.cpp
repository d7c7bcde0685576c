#include "platform/layer/TMenu.h"

using namespace plat;

TMenu::TMenu(MenuRef menu, bool adopt) {
    if (menu) {
        if (!adopt) RetainMenu(menu);
        mMenu = menu;
    }
}

TMenu::~TMenu() { ReleaseMenu(mMenu); }

void TMenu::Set(MenuRef menu, bool adopt) {
    if (!menu) return;
    if (!adopt) RetainMenu(menu);
    ReleaseMenu(mMenu);
    mMenu = menu;
}

UInt TMenu::GetItemCount() const { return CountMenuItems(mMenu); }

void TMenu::BuildEmpty() {
    MenuRef menu = nullptr;
    if (CreateNewMenu(0, 0, &menu) != noErr || !menu) return;
    ReleaseMenu(mMenu);
    mMenu = menu;
}

UInt TMenu::FindIndexOfItemWithCommand(ULong command, MenuRef* outMenu) const {
    MenuRef found = nullptr;
    UInt index = 0;
    if (!mMenu || GetIndMenuItemWithCommandID(mMenu, command, 1, &found, &index) != noErr) {
        if (outMenu) *outMenu = nullptr;
        return kNoItem;
    }
    if (outMenu) *outMenu = found;
    return index;
}

UInt TMenu::GetIndexFromInfo(const SMenuItemReference& ref, MenuRef* outMenu) const {
    if (outMenu) *outMenu = nullptr;
    if (!mMenu) return kNoItem;
    ULong index = 0;
    MenuRef menu = mMenu;
    if (ref.byCommand) {
        index = FindIndexOfItemWithCommand(ref.item, &menu);
        if (index == kNoItem) return kNoItem;
    } else {
        index = std::min<ULong>(ref.item, CountMenuItems(mMenu));
    }
    if (index > 65534) return kNoItem;
    if (outMenu) *outMenu = menu;
    if (ref.relation == -1 && index != 0) return UInt(index - 1);
    return UInt(index);
}

UInt TMenu::InsertItem(const std::u16string& text, ULong command, const SMenuItemReference& ref,
                       const SMenuProperty* property) {
    if (!mMenu) BuildEmpty();
    if (!mMenu) return kNoItem;
    MenuRef menu = nullptr;
    const UInt after = GetIndexFromInfo(ref, &menu);
    if (after == kNoItem || !menu) return kNoItem;
    if (InsertMenuItemText(menu, text, after, ref.attributes | kMenuItemAttrIgnoreMeta, command) != noErr)
        return kNoItem;
    const UInt index = after + 1;
    if (property)
        SetMenuItemProperty(menu, index, property->creator, property->tag, property->size, property->data);
    return index;
}

UInt TMenu::InsertSeparator(const SMenuItemReference& ref) {
    SMenuItemReference separator = ref;
    separator.attributes = kMenuItemAttrSeparator;
    if (!mMenu) BuildEmpty();
    MenuRef menu = nullptr;
    const UInt after = GetIndexFromInfo(separator, &menu);
    if (after == kNoItem || !menu) return kNoItem;
    if (InsertMenuItemText(menu, u"", after, kMenuItemAttrSeparator, 0) != noErr) return kNoItem;
    return after + 1;
}

namespace {

// The item a reference names itself (relation ignored).
UInt ItemOf(const TMenu& m, SMenuItemReference ref, MenuRef* menu) {
    ref.relation = 0;
    const UInt index = m.GetIndexFromInfo(ref, menu);
    return index == 0 ? TMenu::kNoItem : index;
}

}  // namespace

OSStatus TMenu::EnableItem(const SMenuItemReference& ref, bool enable) {
    MenuRef menu = nullptr;
    const UInt index = ItemOf(*this, ref, &menu);
    if (index == kNoItem) return -1;
    if (enable)
        EnableMenuItem(menu, index);
    else
        DisableMenuItem(menu, index);
    return noErr;
}

OSStatus TMenu::AddPropertyToItem(const SMenuItemReference& ref, const SMenuProperty& p) {
    MenuRef menu = nullptr;
    const UInt index = ItemOf(*this, ref, &menu);
    if (index == kNoItem) return -1;
    return SetMenuItemProperty(menu, index, p.creator, p.tag, p.size, p.data);
}

OSStatus TMenu::GetPropertyFromItem(const SMenuItemReference& ref, SMenuProperty& p) {
    MenuRef menu = nullptr;
    const UInt index = ItemOf(*this, ref, &menu);
    if (index == kNoItem) return -1;
    size_t size = 0;
    OSStatus st = GetMenuItemProperty(menu, index, p.creator, p.tag, p.size, &size, p.data);
    if (st == noErr) p.size = ULong(size);
    return st;
}

OSStatus TMenu::RemovePropertyFromItem(const SMenuItemReference& ref, const SMenuProperty& p) {
    MenuRef menu = nullptr;
    const UInt index = ItemOf(*this, ref, &menu);
    if (index == kNoItem) return -1;
    return RemoveMenuItemProperty(menu, index, p.creator, p.tag);
}

void TMenu::ClearAllExcept(Long count, const SMenuItemReference* refs) {
    if (!mMenu) return;
    for (UInt i = CountMenuItems(mMenu); i >= 1; --i) {
        ULong command = 0;
        if (GetMenuItemCommandID(mMenu, i, &command) != noErr) command = ULong(-1);
        bool keep = false;
        for (Long r = 0; r < count && !keep; ++r)
            keep = refs[r].byCommand ? refs[r].item == command : refs[r].item == i;
        if (!keep) DeleteMenuItem(mMenu, i);
    }
}
