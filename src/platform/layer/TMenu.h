// A held menu with items named by index or by command, for inserting, enabling, properties
// and clearing.
#pragma once

#include <string>

#include "platform/core/Menu.h"

struct SMenuItemReference {
    // -1: just before the item named; anything else: the item itself.
    Long relation = 0;
    // A 1-based index, or a command id.
    ULong item = 0;
    bool byCommand = false;
    // Used when an item is inserted.
    ULong attributes = 0;
};

struct SMenuProperty {
    void* data = nullptr;
    ULong size = 0;
    ULong tag = 0;
    ULong creator = 0;
};

class TMenu {
public:
    static constexpr UInt kNoItem = 65535;

    // Retains the menu unless adopted; null leaves the object empty.
    explicit TMenu(plat::MenuRef menu = nullptr, bool adopt = false);
    virtual ~TMenu();
    TMenu(const TMenu&) = delete;
    TMenu& operator=(const TMenu&) = delete;

    void Set(plat::MenuRef menu, bool adopt);
    plat::MenuRef Get() const { return mMenu; }
    UInt GetItemCount() const;
    void BuildEmpty();
    // The index the reference names (the place after which a new item goes for relation -1),
    // 65535 when it names nothing.
    UInt GetIndexFromInfo(const SMenuItemReference& ref, plat::MenuRef* outMenu) const;
    UInt FindIndexOfItemWithCommand(ULong command, plat::MenuRef* outMenu) const;
    // The new item's index, or 65535.
    UInt InsertItem(const std::u16string& text, ULong command, const SMenuItemReference& ref,
                    const SMenuProperty* property);
    UInt InsertSeparator(const SMenuItemReference& ref);
    // 0, or -1 when the reference names nothing.
    plat::OSStatus EnableItem(const SMenuItemReference& ref, bool enable);
    plat::OSStatus AddPropertyToItem(const SMenuItemReference& ref, const SMenuProperty& property);
    plat::OSStatus GetPropertyFromItem(const SMenuItemReference& ref, SMenuProperty& property);
    plat::OSStatus RemovePropertyFromItem(const SMenuItemReference& ref, const SMenuProperty& property);
    // Deletes every item none of the references names.
    void ClearAllExcept(Long count, const SMenuItemReference* refs);

private:
    plat::MenuRef mMenu = nullptr;
};
