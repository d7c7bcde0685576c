#include "scripting/object/cScptBAR.h"

plat::OSStatus cScptBAR::Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon) {
    (void)desiredClass;
    (void)containerToken;
    (void)containerClass;
    (void)keyForm;
    (void)keyData;
    (void)result;
    (void)refcon;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptBAR::Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon) {
    (void)desiredClass;
    (void)containerToken;
    (void)containerClass;
    (void)keyForm;
    (void)keyData;
    (void)result;
    (void)refcon;
    return plat::errAEEventFailed;
}

Int cScptBAR::CountData_Token(const plat::AEDesc* token, Long* count, ULong desiredClass) {
    (void)token;
    (void)count;
    (void)desiredClass;
    return plat::errAEEventFailed;
}

Int cScptBAR::GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result, plat::AEDesc* reply) {
    (void)token;
    (void)result;
    (void)reply;
    return plat::errAEEventFailed;
}

Int cScptBAR::SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value, plat::AEDesc* reply) {
    (void)token;
    (void)value;
    (void)reply;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptBAR::Object_Prop_Accessor(const plat::AEDesc* resolvedToken, ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon) {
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

plat::OSStatus cScptBAR::Create_ObjSpecifier(plat::AEDesc* spec, const rScptACT* act, ULong keyForm, plat::AEDesc* keyData) {
    (void)spec;
    (void)act;
    (void)keyForm;
    (void)keyData;
    return plat::errAEEventFailed;
}
