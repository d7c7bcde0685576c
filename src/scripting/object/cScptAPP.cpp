#include "scripting/object/cScptAPP.h"

plat::OSStatus cScptAPP::Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass,
                                   ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result,
                                   void* refcon) {
    (void)desiredClass;
    (void)containerToken;
    (void)containerClass;
    (void)keyForm;
    (void)keyData;
    (void)result;
    (void)refcon;
    return plat::errAEEventFailed;
}

Int cScptAPP::Create(rScptAPP* record, plat::AEDesc* token) {
    (void)record;
    (void)token;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptAPP::Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass,
                                        ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result,
                                        void* refcon) {
    (void)desiredClass;
    (void)containerToken;
    (void)containerClass;
    (void)keyForm;
    (void)keyData;
    (void)result;
    (void)refcon;
    return plat::errAEEventFailed;
}

Int cScptAPP::GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result, plat::AEDesc* reply) {
    (void)token;
    (void)result;
    (void)reply;
    return plat::errAEEventFailed;
}

Int cScptAPP::SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value, plat::AEDesc* reply) {
    (void)token;
    (void)value;
    (void)reply;
    return plat::errAEEventFailed;
}
