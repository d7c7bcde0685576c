// The critical paths of a document, one per network of linked bars. Until the paths are
// computed the table holds none; the document writes its body without an object header.
#pragma once

#include "core/cTypes.h"
#include "core/table/cVLT.h"

class IEngineDocument;

class cCritPathTbl : public cIOT {
public:
    static constexpr Int kObjectType = 704;
    static constexpr Int kVersion = 1;

    explicit cCritPathTbl(IEngineDocument* document = nullptr) : mDocument(document) {}
    // Hides the line table's maker, which would make a plain table for this tag.
    static cObj* NewUnreadObject() { return new cCritPathTbl; }

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    // The object header, then the body.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // The body alone, as the document's section holds it. A stored path count other than 0
    // fails with RWBf_Err_BadCount: paths cannot be read yet, and skipping them would lose them.
    Int CritPathTbl_ApndTo_RWBf(cRWBf* stream);
    Int CritPathTbl_GetFrom_RWBf(cRWBf* stream);

    IEngineDocument* getDocument() const { return mDocument; }
    void setDocument(IEngineDocument* document) { mDocument = document; }
    Int getVersion() const { return mVersion; }
    Char getFlag() const { return mFlag; }
    void setFlag(Char flag) { mFlag = flag; }

private:
    IEngineDocument* mDocument;
    Int mVersion = kVersion;
    Char mFlag = 0;
};
