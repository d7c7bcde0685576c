#include "scripting/object/cScptRSR.h"

plat::OSStatus cScptRSR::Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon) {
    (void)desiredClass;
    (void)containerToken;
    (void)containerClass;
    (void)keyForm;
    (void)keyData;
    (void)result;
    (void)refcon;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptRSR::Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon) {
    (void)desiredClass;
    (void)containerToken;
    (void)containerClass;
    (void)keyForm;
    (void)keyData;
    (void)result;
    (void)refcon;
    return plat::errAEEventFailed;
}

Int cScptRSR::CountData_Token(const plat::AEDesc* token, Long* count, ULong desiredClass) {
    (void)token;
    (void)count;
    (void)desiredClass;
    return plat::errAEEventFailed;
}

Int cScptRSR::GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result, plat::AEDesc* reply) {
    (void)token;
    (void)result;
    (void)reply;
    return plat::errAEEventFailed;
}

Int cScptRSR::SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value, plat::AEDesc* reply) {
    (void)token;
    (void)value;
    (void)reply;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptRSR::Object_Prop_Accessor(const plat::AEDesc* resolvedToken, ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon) {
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

Int cScptRSR::Delete(const plat::AEDesc* token, plat::AEDesc* reply) {
    (void)token;
    (void)reply;
    return plat::errAEEventFailed;
}
