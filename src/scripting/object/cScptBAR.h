// Stand-in for the scripting bar class: only what the scripting core calls, answering
// that nothing is done. Replaced by the class itself.
#pragma once

#include "core/cTypes.h"
#include "platform/core/AppleEvents.h"
#include "scripting/object/cScptACT.h"

struct rScptBAR {
    plat::AEDesc mRecord;
    rScptACT mAct;
    UInt mBarID = 0;
    Long mIndex = 0;
};

class cScptBAR {
public:
    cScptBAR() = delete;
    static constexpr ULong kToken = FOUR_CC("TTAH"), kPropToken = FOUR_CC("TTAR");
    static plat::OSStatus Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon);
    static plat::OSStatus Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon);
    static Int CountData_Token(const plat::AEDesc* token, Long* count, ULong desiredClass);
    static Int GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result, plat::AEDesc* reply);
    static Int SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value, plat::AEDesc* reply);
    static plat::OSStatus Create_ObjSpecifier(plat::AEDesc* spec, const rScptACT* act, ULong keyForm, plat::AEDesc* keyData);
    static plat::OSStatus Object_Prop_Accessor(const plat::AEDesc* resolvedToken, ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon);
};
