/*
 * Translates between framework key codes and platform character codes and builds key records from
 * them. The table kSysCodes and the switch in SysKeyCodeToKeyCode hold the same mapping in
 * opposite directions, so a new key has to go into both.
 */
#include "ui/except/cKeys.h"

namespace {

// Platform character code of each key code, by code.
constexpr ULong kSysCodes[] = {0, 9, 127, 11, 12, 30, 31, 29, 28, 1, 4, 32, 3, 8, 27};

}  // namespace

cKeys::cKeys(KeyCode code) : mKeyCode(code), mCharacter(0), mSysKeyCode(KeyCodeToSysKeyCode(code)) {}

// The range test also guards the table index. Return does not survive a round trip: 13 becomes
// kReturn, which goes back to 3.
ULong cKeys::KeyCodeToSysKeyCode(KeyCode code) {
    return code >= kTab && code <= kEscape ? kSysCodes[code] : 0;
}

cKeys::KeyCode cKeys::SysKeyCodeToKeyCode(ULong character) {
    switch (character) {
    case 1:
        return kHome;
    case 3:
    case 13:
        return kReturn;
    case 4:
        return kEnd;
    case 8:
        return kBackspace;
    case 9:
        return kTab;
    case 11:
        return kPageUp;
    case 12:
        return kPageDown;
    case 27:
        return kEscape;
    case 28:
        return kLeftArrow;
    case 29:
        return kRightArrow;
    case 30:
        return kUpArrow;
    case 31:
        return kDownArrow;
    case 32:
        return kSpace;
    case 127:
        return kDelete;
    default:
        return kNone;
    }
}

// Bits other than these three are ignored; 0x300 sets command and shift.
cModifiers::cModifiers(ULong bits)
    : mCommand((bits & 0x100) != 0), mShift((bits & 0x200) != 0), mOption((bits & 0x800) != 0) {}

cKeyInfo::cKeyInfo(ULong character) : mKeys(cKeys::SysKeyCodeToKeyCode(character), character, character) {}

cKeyInfo::cKeyInfo(ULong character, ULong modifierBits)
    : mKeys(cKeys::SysKeyCodeToKeyCode(character), character, character), mModifiers(modifierBits) {}
