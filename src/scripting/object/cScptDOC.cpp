#include "scripting/object/cScptDOC.h"

plat::OSStatus cScptDOC::Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon) {
    (void)desiredClass;
    (void)containerToken;
    (void)containerClass;
    (void)keyForm;
    (void)keyData;
    (void)result;
    (void)refcon;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptDOC::Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon) {
    (void)desiredClass;
    (void)containerToken;
    (void)containerClass;
    (void)keyForm;
    (void)keyData;
    (void)result;
    (void)refcon;
    return plat::errAEEventFailed;
}

Int cScptDOC::CountData_Token(const plat::AEDesc* token, Long* count, ULong desiredClass) {
    (void)token;
    (void)count;
    (void)desiredClass;
    return plat::errAEEventFailed;
}

Int cScptDOC::GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result, plat::AEDesc* reply) {
    (void)token;
    (void)result;
    (void)reply;
    return plat::errAEEventFailed;
}

Int cScptDOC::SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value, plat::AEDesc* reply) {
    (void)token;
    (void)value;
    (void)reply;
    return plat::errAEEventFailed;
}

plat::OSStatus cScptDOC::Object_Prop_Accessor(const plat::AEDesc* resolvedToken, ULong desiredClass, const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm, const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon) {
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

Int cScptDOC::CreateElement(plat::AEDesc* reply) {
    (void)reply;
    return plat::errAEEventFailed;
}

Int cScptDOC::Close(const plat::AEDesc* token, bool save) {
    (void)token;
    (void)save;
    return plat::errAEEventFailed;
}

Int cScptDOC::Save(const plat::AEDesc* token) {
    (void)token;
    return plat::errAEEventFailed;
}

Int cScptDOC::Print(const plat::AEDesc* token, bool showDialog) {
    (void)token;
    (void)showDialog;
    return plat::errAEEventFailed;
}

Int cScptDOC::Create_List(plat::AEDescList* list, Long from, Long to) {
    (void)list;
    (void)from;
    (void)to;
    return plat::errAEEventFailed;
}

Int cScptDOC::Create_ObjSpecifier(plat::AEDesc* spec, ULong keyForm, plat::AEDesc* keyData) {
    (void)spec;
    (void)keyForm;
    (void)keyData;
    return plat::errAEEventFailed;
}
