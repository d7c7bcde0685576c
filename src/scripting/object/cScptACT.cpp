#include "scripting/object/cScptACT.h"

plat::OSStatus cScptACT::Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon) {
    (void)desiredClass;
    (void)containerToken;
    (void)containerClass;
    (void)keyForm;
    (void)keyData;
    (void)result;
    (void)refcon;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptACT::Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon) {
    (void)desiredClass;
    (void)containerToken;
    (void)containerClass;
    (void)keyForm;
    (void)keyData;
    (void)result;
    (void)refcon;
    return plat::errAEEventFailed;
}

Int cScptACT::CountData_Token(const plat::AEDesc* token, Long* count, ULong desiredClass) {
    (void)token;
    (void)count;
    (void)desiredClass;
    return plat::errAEEventFailed;
}

Int cScptACT::GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result, plat::AEDesc* reply) {
    (void)token;
    (void)result;
    (void)reply;
    return plat::errAEEventFailed;
}

Int cScptACT::SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value, plat::AEDesc* reply) {
    (void)token;
    (void)value;
    (void)reply;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptACT::Object_Prop_Accessor(const plat::AEDesc* resolvedToken, ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon) {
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

Int cScptACT::Delete(const plat::AEDesc* token, plat::AEDesc* reply) {
    (void)token;
    (void)reply;
    return plat::errAEEventFailed;
}
