// The application object ('capp') at the top of the scripting tree: its token, its property
// token and its four read-only properties, one of them a reference to the current document.
#pragma once

#include "core/cTypes.h"
#include "platform/core/AppleEvents.h"

// The application's property record: 'pnam', 'PAAA' and 'PAAC' as 'TEXT'.
struct rScptAPP {
    plat::AERecord record;
};

// The application property token's value: the property code and a fresh record.
struct rScptAPPProp {
    ULong code = 0;
    rScptAPP app;
};

class cScptAPP {
public:
    cScptAPP() = delete;

    static constexpr ULong kToken = FOUR_CC("TTAA"), kPropToken = FOUR_CC("TTAK");

    // 'capp' in the 'null' container, by name (any name).
    static plat::OSStatus Accessor(ULong desiredClass, const plat::AEDesc* containerToken,
                                   ULong containerClass, ULong keyForm, const plat::AEDesc* keyData,
                                   plat::AEDesc* result, void* refcon);
    // The token 'TTAA' of a fresh record.
    static Int Create(rScptAPP* record, plat::AEDesc* token);
    // 'prop' of the application (also '****' of an application property token): the property
    // token, or for 'PAAB' with a current document the reference to it.
    static plat::OSStatus Prop_Accessor(ULong desiredClass, const plat::AEDesc* containerToken,
                                        ULong containerClass, ULong keyForm, const plat::AEDesc* keyData,
                                        plat::AEDesc* result, void* refcon);
    static Int GetData_PropToken(const plat::AEDesc* token, plat::AEDesc* result, plat::AEDesc* reply);
    static Int SetData_PropToken(const plat::AEDesc* token, const plat::AEDesc* value, plat::AEDesc* reply);
};
