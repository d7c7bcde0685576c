#include "scripting/object/cScptASS.h"

plat::OSStatus cScptASS::Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon) {
    (void)desiredClass;
    (void)containerToken;
    (void)containerClass;
    (void)keyForm;
    (void)keyData;
    (void)result;
    (void)refcon;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptASS::Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon) {
    (void)desiredClass;
    (void)containerToken;
    (void)containerClass;
    (void)keyForm;
    (void)keyData;
    (void)result;
    (void)refcon;
    return plat::errAEEventFailed;
}

Int cScptASS::CountData_Token(const plat::AEDesc* token, Long* count, ULong desiredClass) {
    (void)token;
    (void)count;
    (void)desiredClass;
    return plat::errAEEventFailed;
}

Int cScptASS::GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result, plat::AEDesc* reply) {
    (void)token;
    (void)result;
    (void)reply;
    return plat::errAEEventFailed;
}

Int cScptASS::SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value, plat::AEDesc* reply) {
    (void)token;
    (void)value;
    (void)reply;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptASS::Object_Prop_Accessor(const plat::AEDesc* resolvedToken, ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon) {
    (void)resolvedToken;
    (void)desiredClass;
    (void)containerToken;
    (void)containerClass;
    (void)keyForm;
    (void)keyData;
    (void)result;
    (void)refcon;
    return plat::errAEEventFailed;
}
