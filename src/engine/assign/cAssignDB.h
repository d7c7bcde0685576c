// The assignment store of a document: which resources work on which bars. Until assignments
// are built it holds none; its stored form carries a version and the assignment count.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class IEngineDocument;

class cAssignDB : public cObj {
public:
    static constexpr Int kObjectType = 700;
    static constexpr Int kVersion = 1;

    explicit cAssignDB(IEngineDocument* document = nullptr) : mDocument(document) {}

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    // A stored assignment count other than 0 fails with RWBf_Err_BadCount: this store cannot
    // hold assignments yet, and reading them as nothing would lose them.
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // Whether any resource is assigned to the bar; the store holds no assignments yet.
    bool hasResourcesAssigned(Long /*bar*/) const { return false; }
    IEngineDocument* getDocument() const { return mDocument; }
    Int getVersion() const { return mVersion; }

private:
    IEngineDocument* mDocument;
    Int mVersion = kVersion;
};
