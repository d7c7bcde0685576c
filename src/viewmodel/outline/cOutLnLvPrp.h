// Row styles by outline level: a style holds the background and bottom line that a row of that
// level takes when its own display data follows the outline level; the table keeps one style
// per level.
#pragma once

#include "core/table/cVLT.h"
#include "document/data/cActData.h"

class cRecData;

class cOutLnLvPrp : public cActData {
public:
    static constexpr Int kObjectType = 715;
    static constexpr UInt kClassVersion = 1;

    // Line height 20.
    cOutLnLvPrp();

    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;

    // Copies the row-display settings (background colour and pattern, bottom-line colour,
    // pattern and width, both kinds) into data; nothing for null.
    void SetRecData(cRecData* data) const;

    UInt OutLnLvPrp_Version() const { return mClassVersion; }

private:
    UInt mClassVersion = kClassVersion;
};

class cOutLnLvPrpMgr : public cIOT {
public:
    static constexpr Int kObjectType = 716;
    static constexpr UInt kClassVersion = 1;

    cOutLnLvPrpMgr();
    // The registry's maker (the object table's own would make a plain table).
    static cObj* NewUnreadObject() { return new cOutLnLvPrpMgr; }

    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    cObj* Clone() const override;

    // The style of the level, not retained; null for an empty line or a level past the table.
    cOutLnLvPrp* Get_OutLnLvPrp(Long level) const;
    // Takes over the caller's reference; null empties the line.
    void Put_OutLnLvPrp(Long level, cOutLnLvPrp* style);
    // Empties target and copies this table into it through a memory stream; target or null.
    cOutLnLvPrpMgr* Duplicate(cOutLnLvPrpMgr* target) const;
    // A new copy of the level's style; null when the level has none.
    cOutLnLvPrp* Duplicate_OutLnLvPrp(Long level) const;

    UInt OutLnLvPrpMgr_Version() const { return mClassVersion; }
    void OutLnLvPrpMgr_Set_Version(UInt v) { mClassVersion = v; }

private:
    UInt mClassVersion = kClassVersion;
};
