// Object specifiers and their resolution into tokens through the installed accessors.
#include <map>
#include <utility>
#include <vector>

#include "platform/core/AppleEvents.h"

namespace plat {

namespace {

struct Accessor {
    OSLAccessorProcPtr proc;
    void* refcon;
};

std::map<std::pair<ULong, ULong>, Accessor>& Accessors() {
    static std::map<std::pair<ULong, ULong>, Accessor> accessors;
    return accessors;
}

// The containers of the accessors running now, innermost last: a specifier inside a range or a
// test names its container as 'ccnt'.
struct Current {
    const AEDesc* token;
    ULong cls;
};
std::vector<Current>& CurrentContainers() {
    static std::vector<Current> stack;
    return stack;
}

const Accessor* Find(ULong desired, ULong container) {
    const auto& a = Accessors();
    for (const auto& key : {std::pair{desired, container}, std::pair{desired, typeWildCard},
                            std::pair{typeWildCard, container}, std::pair{typeWildCard, typeWildCard}}) {
        auto it = a.find(key);
        if (it != a.end()) return &it->second;
    }
    return nullptr;
}

// Resolves a specifier's container into its token and class.
OSStatus ResolveContainer(const AEDesc* specifier, AEDesc* token, ULong* cls) {
    AEDesc from;
    if (AEGetKeyDesc(specifier, keyAEContainer, typeWildCard, &from) != noErr ||
        from.descriptorType == typeNull) {
        *token = AEDesc();
        *cls = typeNull;
        return noErr;
    }
    if (from.descriptorType == typeCurrentContainer) {
        if (CurrentContainers().empty()) return errAENoSuchObject;
        *token = *CurrentContainers().back().token;
        *cls = CurrentContainers().back().cls;
        return noErr;
    }
    if (from.descriptorType != typeObjectSpecifier) return errAENotAnObjSpec;
    ULong want = typeWildCard;
    AEDesc wantDesc;
    if (AEGetKeyDesc(&from, keyAEDesiredClass, typeType, &wantDesc) == noErr) AEGetCode(&wantDesc, &want);
    *cls = want;
    return AEResolve(&from, 0, token);
}

}  // namespace

OSStatus CreateObjSpecifier(ULong desiredClass, AEDesc* container, ULong keyForm, AEDesc* keyData,
                            bool disposeInputs, AEDesc* result) {
    if (!container || !keyData || !result) return paramErr;
    AEDesc specifier;
    AECreateDesc(typeObjectSpecifier, nullptr, 0, &specifier);
    AEDesc want = AECodeDesc(typeType, desiredClass), form = AECodeDesc(typeEnumerated, keyForm);
    AEPutKeyDesc(&specifier, keyAEDesiredClass, &want);
    AEPutKeyDesc(&specifier, keyAEKeyForm, &form);
    AEPutKeyDesc(&specifier, keyAEKeyData, keyData);
    AEPutKeyDesc(&specifier, keyAEContainer, container);
    if (disposeInputs) {
        AEDisposeDesc(container);
        AEDisposeDesc(keyData);
    }
    *result = std::move(specifier);
    return noErr;
}

OSStatus CreateRangeDescriptor(AEDesc* start, AEDesc* stop, bool disposeInputs, AEDesc* result) {
    if (!start || !stop || !result) return paramErr;
    AEDesc range;
    AECreateDesc(typeRangeDescriptor, nullptr, 0, &range);
    AEPutKeyDesc(&range, keyAERangeStart, start);
    AEPutKeyDesc(&range, keyAERangeStop, stop);
    if (disposeInputs) {
        AEDisposeDesc(start);
        AEDisposeDesc(stop);
    }
    *result = std::move(range);
    return noErr;
}

OSStatus AEObjectInit() {
    Accessors().clear();
    return noErr;
}

OSStatus AEInstallObjectAccessor(ULong desiredClass, ULong containerType, OSLAccessorProcPtr proc,
                                 void* refcon, bool) {
    if (!proc) return paramErr;
    Accessors()[{desiredClass, containerType}] = Accessor{proc, refcon};
    return noErr;
}

OSStatus AERemoveObjectAccessor(ULong desiredClass, ULong containerType) {
    return Accessors().erase({desiredClass, containerType}) ? OSStatus(noErr)
                                                            : OSStatus(errAEAccessorNotFound);
}

OSStatus AEResolve(const AEDesc* objectSpecifier, Int, AEDesc* theToken) {
    if (!objectSpecifier || !theToken) return paramErr;
    const ULong type = objectSpecifier->descriptorType;
    if (type == typeNull || type == typeAEList) return AEDuplicateDesc(objectSpecifier, theToken);
    if (type != typeObjectSpecifier) return errAENotAnObjSpec;

    AEDesc wantDesc, formDesc, keyData;
    ULong want = 0, form = 0;
    if (AEGetKeyDesc(objectSpecifier, keyAEDesiredClass, typeType, &wantDesc) != noErr ||
        !AEGetCode(&wantDesc, &want))
        return errAENotAnObjSpec;
    if (AEGetKeyDesc(objectSpecifier, keyAEKeyForm, typeEnumerated, &formDesc) != noErr ||
        !AEGetCode(&formDesc, &form))
        return errAENotAnObjSpec;
    if (AEGetKeyDesc(objectSpecifier, keyAEKeyData, typeWildCard, &keyData) != noErr)
        return errAENotAnObjSpec;

    AEDesc container;
    ULong containerClass = typeNull;
    if (OSStatus st = ResolveContainer(objectSpecifier, &container, &containerClass)) return st;

    const Accessor* accessor = Find(want, container.descriptorType);
    if (!accessor) return errAEAccessorNotFound;
    AEDesc token;
    CurrentContainers().push_back(Current{&container, containerClass});
    const OSStatus st =
        accessor->proc(want, &container, containerClass, form, &keyData, &token, accessor->refcon);
    CurrentContainers().pop_back();
    if (st != noErr) return st;
    *theToken = std::move(token);
    return noErr;
}

}  // namespace plat
