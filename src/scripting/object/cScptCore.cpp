#include "scripting/object/cScptCore.h"

plat::OSStatus cScptCore::GetData_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon) {
    (void)event;
    (void)reply;
    (void)refcon;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptCore::SetData_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon) {
    (void)event;
    (void)reply;
    (void)refcon;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptCore::CountData_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon) {
    (void)event;
    (void)reply;
    (void)refcon;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptCore::CreateElement_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon) {
    (void)event;
    (void)reply;
    (void)refcon;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptCore::Close_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon) {
    (void)event;
    (void)reply;
    (void)refcon;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptCore::Delete_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon) {
    (void)event;
    (void)reply;
    (void)refcon;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptCore::Save_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon) {
    (void)event;
    (void)reply;
    (void)refcon;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptCore::Print_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon) {
    (void)event;
    (void)reply;
    (void)refcon;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptCore::Open_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon) {
    (void)event;
    (void)reply;
    (void)refcon;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptCore::AEList_Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken,
                                               ULong containerClass, ULong keyForm, const plat::AEDesc* keyData,
                                               plat::AEDesc* result, void* refcon) {
    (void)desiredClass;
    (void)containerToken;
    (void)containerClass;
    (void)keyForm;
    (void)keyData;
    (void)result;
    (void)refcon;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptCore::Object_Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken,
                                               ULong containerClass, ULong keyForm, const plat::AEDesc* keyData,
                                               plat::AEDesc* result, void* refcon) {
    (void)desiredClass;
    (void)containerToken;
    (void)containerClass;
    (void)keyForm;
    (void)keyData;
    (void)result;
    (void)refcon;
    return plat::errAEEventFailed;
}
