// The core suite's handlers (get, set, count, make, close, delete, save), the required suite's
// open and print documents, and the two general accessors: of an item of a list token, and of
// an element or property of a reference token. Each handler resolves its direct parameter and
// hands the token to the scripting class that owns it.
//
// What the element classes answer the core with (each class in its own header,
// scripting/object/cScptDOC.h … cScptCUS.h; tokens carry the class's record as the descriptor's
// typed value):
//   cScptDOC, cScptACT, cScptRSR, cScptBAR, cScptASS, cScptCUS:
//     static plat::OSStatus Accessor(<accessor signature of plat::OSLAccessorProcPtr>);
//     static plat::OSStatus Prop_Accessor(<accessor signature>);
//     static Int CountData_Token(const plat::AEDesc* token, Long* count, ULong desiredClass);
//     static Int GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result, plat::AEDesc* reply);
//     static Int SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value, plat::AEDesc*
//     reply);
//   cScptDOC, cScptACT, cScptRSR, cScptBAR, cScptASS:
//     static plat::OSStatus Object_Prop_Accessor(const plat::AEDesc* resolvedToken, ULong desiredClass,
//         const plat::AEDesc* containerToken, ULong containerClass, ULong keyForm,
//         const plat::AEDesc* keyData, plat::AEDesc* result, void* refcon);
//   cScptACT, cScptRSR: static Int Delete(const plat::AEDesc* token, plat::AEDesc* reply);
//   cScptDOC: static Int CreateElement(plat::AEDesc* reply);
//     static Int Close(const plat::AEDesc* token, bool save);   // non-zero: the core answers message 3
//     static Int Save(const plat::AEDesc* token);                // non-zero: message 6
//     static Int Print(const plat::AEDesc* token, bool showDialog);  // non-zero: answered as it is
//     static Int Create_List(plat::AEDescList* list, Long from, Long to);
//     static Int Create_ObjSpecifier(plat::AEDesc* specifier, ULong keyForm, plat::AEDesc* keyData);
//   cScptEVT: static plat::OSStatus Main_Handler(const plat::AppleEvent*, plat::AEDesc* reply, void*);
#pragma once

#include "core/cTypes.h"
#include "platform/core/AppleEvents.h"

class cScptCore {
public:
    cScptCore() = delete;

    static plat::OSStatus GetData_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon);
    static plat::OSStatus SetData_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon);
    static plat::OSStatus CountData_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon);
    static plat::OSStatus CreateElement_Handler(const plat::AppleEvent* event, plat::AEDesc* reply,
                                                void* refcon);
    static plat::OSStatus Close_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon);
    static plat::OSStatus Delete_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon);
    static plat::OSStatus Save_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon);
    static plat::OSStatus Print_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon);
    static plat::OSStatus Open_Handler(const plat::AppleEvent* event, plat::AEDesc* reply, void* refcon);

    // Any class of a list token: the item at an index ('indx' with a 'long').
    static plat::OSStatus AEList_Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken,
                                               ULong containerClass, ULong keyForm,
                                               const plat::AEDesc* keyData, plat::AEDesc* result,
                                               void* refcon);
    // An element or property of a reference token ('obj '): the reference is resolved and the
    // request goes to the class of what it names.
    static plat::OSStatus Object_Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken,
                                               ULong containerClass, ULong keyForm,
                                               const plat::AEDesc* keyData, plat::AEDesc* result,
                                               void* refcon);
};
