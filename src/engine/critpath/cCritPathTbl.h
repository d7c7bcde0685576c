// The critical paths of a document, one per network of linked bars, while the schedule view
// shows them. The document writes its body without an object header.
#pragma once

#include <cstdint>
#include <vector>

#include "core/cTypes.h"
#include "core/table/cVLT.h"

class IEngineDocument;
class cCritPath;

class cCritPathTbl : public cIOT {
public:
    static constexpr Int kObjectType = 704;
    static constexpr Int kVersion = 1;

    explicit cCritPathTbl(IEngineDocument* document = nullptr);
    ~cCritPathTbl() override;
    // Hides the line table's maker, which would make a plain table for this tag.
    static cObj* NewUnreadObject() { return new cCritPathTbl; }

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    // The object header, then the body.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // The body alone, as the document's section holds it: Int version, Long line count, then
    // for each line a DataRef presence word and, when set, the cCritPath body.
    Int CritPathTbl_ApndTo_RWBf(cRWBf* stream);
    Int CritPathTbl_GetFrom_RWBf(cRWBf* stream);

    // Rebuilds the table from the link durations of the last scheduling pass.
    void CritPathTbl_Evaluate_Schedule();
    // Whether any network's critical path has the leg from → to.
    bool CritPathTbl_Leg_On_CritPath(UInt from, UInt to) const;
    // 1, 2, ... over the networks of at least two bars in table order; NilL when the bar is in
    // none of them.
    Long CritPathTbl_CritPathNum_From_Vertex(UInt bar) const;
    // Whether the bar has no bar predecessor and no successor.
    bool CritPathTbl_Vertex_UnLinked(UInt bar) const;

    // The path of line i (1-based), null out of range.
    cCritPath* getPath(Long i) const;
    IEngineDocument* getDocument() const { return mDocument; }
    // Also given to every path of the table.
    void setDocument(IEngineDocument* document);
    Int getVersion() const { return mVersion; }
    Char getFlag() const { return mFlag; }
    void setFlag(Char flag) { mFlag = flag; }

private:
    // Bar → line of its path and line → number, built on first use after a rebuild or read.
    void index() const;

    IEngineDocument* mDocument;
    Int mVersion = kVersion;
    Char mFlag = 0;
    mutable bool mIndexed = false;
    mutable std::vector<Long> mLineOfBar;
    mutable std::vector<Long> mNumberOfLine;
};
