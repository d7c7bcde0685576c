// The key records that keyboard messages carry: a key code of the framework with the typed
// character and the platform's character code, and the modifiers.
#pragma once

#include "core/cTypes.h"

class cKeys {
public:
    enum KeyCode : Long {
        kNone = 0,
        kTab = 1,
        kDelete = 2,
        kPageUp = 3,
        kPageDown = 4,
        kUpArrow = 5,
        kDownArrow = 6,
        kRightArrow = 7,
        kLeftArrow = 8,
        kHome = 9,
        kEnd = 10,
        kSpace = 11,
        kReturn = 12,  // Return or Enter
        kBackspace = 13,
        kEscape = 14,
    };

    // The code with the platform character code of its key (Enter for Return); character 0.
    explicit cKeys(KeyCode code = kNone);
    cKeys(KeyCode code, ULong character, ULong sysKeyCode)
        : mKeyCode(code), mCharacter(character), mSysKeyCode(sysKeyCode) {}

    // The key code of a platform character code; Return (13) and Enter (3) both give kReturn.
    static KeyCode SysKeyCodeToKeyCode(ULong character);
    static ULong KeyCodeToSysKeyCode(KeyCode code);

    KeyCode mKeyCode;
    ULong mCharacter;
    ULong mSysKeyCode;
};

class cModifiers {
public:
    cModifiers() = default;
    // From the platform's modifier word: command 0x100, shift 0x200, option 0x800.
    explicit cModifiers(ULong bits);
    cModifiers(bool command, bool shift, bool option) : mCommand(command), mShift(shift), mOption(option) {}

    bool mCommand = false;
    bool mShift = false;
    bool mOption = false;
};

class cKeyInfo {
public:
    cKeyInfo(const cKeys& keys, const cModifiers& modifiers) : mKeys(keys), mModifiers(modifiers) {}
    explicit cKeyInfo(cKeys::KeyCode code) : mKeys(code) {}
    // The key code of the character, which is both the character and the system code.
    explicit cKeyInfo(ULong character);
    cKeyInfo(ULong character, ULong modifierBits);

    cKeys mKeys;
    cModifiers mModifiers;
};
