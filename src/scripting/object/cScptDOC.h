// Stand-in for the scripting document class: only what the scripting core calls, answering
// that nothing is done. Replaced by the class itself.
#pragma once

#include "core/cTypes.h"
#include "platform/core/AppleEvents.h"

class cVPlnDB;

struct rScptDOC {
    plat::AEDesc mRecord;
    cVPlnDB* mDB = nullptr;
};

class cScptDOC {
public:
    cScptDOC() = delete;
    static constexpr ULong kToken = FOUR_CC("TTAB"), kPropToken = FOUR_CC("TTAL");
    static plat::OSStatus Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon);
    static plat::OSStatus Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon);
    static Int CountData_Token(const plat::AEDesc* token, Long* count, ULong desiredClass);
    static Int GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result, plat::AEDesc* reply);
    static Int SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value, plat::AEDesc* reply);
    static plat::OSStatus Object_Prop_Accessor(const plat::AEDesc* resolvedToken, ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon);
    static Int CreateElement(plat::AEDesc* reply);
    static Int Close(const plat::AEDesc* token, bool save);
    static Int Save(const plat::AEDesc* token);
    static Int Print(const plat::AEDesc* token, bool showDialog);
    static Int Create_List(plat::AEDescList* list, Long from, Long to);
    static Int Create_ObjSpecifier(plat::AEDesc* spec, ULong keyForm, plat::AEDesc* keyData);
};
