// Stand-in for the scripting custom field class: only what the scripting core calls, answering
// that nothing is done. Replaced by the class itself.
#pragma once

#include "core/cTypes.h"
#include "platform/core/AppleEvents.h"

class cScptCUS {
public:
    cScptCUS() = delete;
    static constexpr ULong kToken = FOUR_CC("TTAJ"), kPropToken = FOUR_CC("TTAT");
    static plat::OSStatus Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon);
    static plat::OSStatus Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon);
    static Int CountData_Token(const plat::AEDesc* token, Long* count, ULong desiredClass);
    static Int GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result, plat::AEDesc* reply);
    static Int SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value, plat::AEDesc* reply);
};
