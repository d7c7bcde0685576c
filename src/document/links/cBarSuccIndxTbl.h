// The document-level link index tables that older documents carry: per bar, its successor lines
// (cBarSuccIndxTbl of cBarSuccVLT) and the bars it is linked from (cLFromIndxTbl of cLFromTbl).
// They are only read while such a document is converted into bars fields 57 and 58; they offer
// nothing but their stream forms, which write version 1.
#pragma once

#include "core/table/cVLT.h"

// Successor lines of one bar (rSuccLinkTL, 16 bytes).
class cBarSuccVLT : public cVLT {
public:
    static constexpr Int kObjectType = 353;
    cBarSuccVLT();
    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cBarSuccVLT; }
    static cObj* NewUnreadObject() { return new cBarSuccVLT; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    // The body without object header, as the index table nests it.
    Int BarSuccVLT_ApndTo_RWBf(cRWBf* stream) const;
    Int BarSuccVLT_GetFrom_RWBf(cRWBf* stream);
};

// Slot i (1-based) holds the successor lines of bar i, or nothing.
class cBarSuccIndxTbl : public cIOT {
public:
    static constexpr Int kObjectType = 352;
    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cBarSuccIndxTbl; }
    static cObj* NewUnreadObject() { return new cBarSuccIndxTbl; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cBarSuccVLT* BarSuccIndxTbl_Table(Long bar) const;
};

// The bars that one bar is linked from: lines of 18 bytes (rLinkFromTL) whose link part is zero.
class cLFromTbl : public cVLT {
public:
    static constexpr Int kObjectType = 355;
    cLFromTbl();
    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cLFromTbl; }
    static cObj* NewUnreadObject() { return new cLFromTbl; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    Int LFromTbl_ApndTo_RWBf(cRWBf* stream) const;
    Int LFromTbl_GetFrom_RWBf(cRWBf* stream);

    // The bar that owns the table.
    UInt mOwner = 0;
};

class cLFromIndxTbl : public cIOT {
public:
    static constexpr Int kObjectType = 354;
    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cLFromIndxTbl; }
    static cObj* NewUnreadObject() { return new cLFromIndxTbl; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cLFromTbl* LFromIndxTbl_Table(Long bar) const;
};
