// The leader lines of one chart item (lines of rLeaderTL). The table owns the style of each
// of its lines: they are released with the table, and a clone has copies of its own.
#pragma once

#include "core/table/cVLT.h"
#include "document/items/rSchdlItem.h"

class cLeaderTbl : public cVLT {
public:
    cLeaderTbl() : cVLT(Int(sizeof(rLeaderTL))) {}
    ~cLeaderTbl() override;

    cObj* NewSameClassObject() const override { return new cLeaderTbl; }
    cObj* Clone() const override;
    // Releases every line's style and empties the table.
    void Disp_Lines() override;

    rLeaderTL* Leader(Long i) const { return reinterpret_cast<rLeaderTL*>(Line_Ptr(i)); }
    // Releases line i's style, then removes the line.
    void Del_Leader(Long i);
};
