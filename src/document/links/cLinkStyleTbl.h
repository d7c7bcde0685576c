// The numbered link styles of a schedule view model: slot 1 and 2 ordinary links, slot k + 2 the
// links on critical path k. Owns its styles.
#pragma once

#include "core/table/cVLT.h"

class cLinkStyle;

class cLinkStyleTbl : public cIOT {
public:
    static constexpr Int kObjectType = 351;
    static constexpr Int kVersion = 1;
    // The style given for a number past the last slot.
    static constexpr Long kFallbackStyle = 3;

    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cLinkStyleTbl; }
    static cObj* NewUnreadObject() { return new cLinkStyleTbl; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // Appends the eight standard styles.
    void LinkStyleTbl_Init_LinkStyles();
    // Appends a style with the defaults; returns its number.
    Long LinkStyleTbl_Add_Dflt_LinkStyle();
    // The style of a number (style 3 past the last slot); null below 1, for an empty slot or
    // when there is no slot 3. The table keeps it.
    cLinkStyle* LinkStyleTbl_LinkStyle(Long n) const;
    Long LinkStyleTbl_NumStyles() const { return mNumLines; }
    // A new, independent copy through the stream form; null when it cannot be made.
    cLinkStyleTbl* LinkStyleTbl_Duplicate() const;
};
