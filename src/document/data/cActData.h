// Display data of an activity row: the row data, then the outline level, the collapsed state
// and the options and styles of the activity's summary bars.
#pragma once

#include <typeinfo>

#include "document/data/cRecData.h"

class cActData : public cRecData {
public:
    static constexpr Int kObjectType = 357;
    static constexpr ULong kClassVersion = 4;

    explicit cActData(Int lineHeight = 20);

    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    // As cRecData's: a copy for this class, the stream for a class built on it.
    cObj* Clone() const override;
    // While collapsed the collapsed height is the one set.
    void RecData_Set_LineHth(Int height, Int* old) override;

    Int ActData_Level() const { return mLevel; }
    void ActData_Set_Level(Int level) { mLevel = level; }
    // Set while the activity is collapsed: its children then wait in its child table.
    bool ActData_Collapsed() const { return mCollapsed; }
    void ActData_Set_Collapsed(bool on) { mCollapsed = on; }
    // The document's "has children" test is the collapsed flag: only a collapsed activity keeps
    // its children in its own table.
    bool ActData_HasChildren() const { return mCollapsed; }
    Int ActData_CollapsedLineHth() const { return mCollapsedLineHeight; }
    void ActData_Set_CollapsedLineHth(Int h) { mCollapsedLineHeight = h; }

    // 2: the master summary bar shows whenever the view shows summary bars.
    Int ActData_MasterSumOption() const { return mMasterSumOption; }
    void ActData_Set_MasterSumOption(Int v) { mMasterSumOption = v; }
    Int ActData_ValueG() const { return mValueG; }
    void ActData_Set_ValueG(Int v) { mValueG = v; }
    UInt SumBarStyle() const { return mSumBarStyle; }
    void SetSumBarStyle(UInt id) { mSumBarStyle = id; }
    UInt SumMileStone() const { return mSumMileStone; }
    void SetSumMileStone(UInt id) { mSumMileStone = id; }
    Int ActData_PerStyleSumOption() const { return mPerStyleSumOption; }
    void ActData_Set_PerStyleSumOption(Int v) { mPerStyleSumOption = v; }
    Int ActData_SumMileStoneOption() const { return mSumMileStoneOption; }
    void ActData_Set_SumMileStoneOption(Int v) { mSumMileStoneOption = v; }
    Int ActData_ValueJ() const { return mValueJ; }
    void ActData_Set_ValueJ(Int v) { mValueJ = v; }
    Int ActData_MileStoneStyleOption() const { return mMileStoneStyleOption; }
    void ActData_Set_MileStoneStyleOption(Int v) { mMileStoneStyleOption = v; }

private:
    // Ordered by size, so that no padding lies between them: one of these lives for every
    // activity.
    ULong mVersion = kClassVersion;
    Int mMasterSumOption = 2;
    Int mCollapsedLineHeight;
    Int mLevel = 1;
    Int mValueG = 0;
    UInt mSumBarStyle = 10;
    UInt mSumMileStone = 0;
    Int mPerStyleSumOption = 1;
    Int mSumMileStoneOption = 1;
    Int mValueJ = 0;
    Int mMileStoneStyleOption = 0;
    bool mCollapsed = false;
};

// An object as an activity's data, or null. Views and passes ask for it on every row: an
// activity's own data is known by its class, without the cast's walk of the class tree.
inline cActData* ActData_Of(cObj* obj) {
    if (obj && typeid(*obj) == typeid(cActData)) return static_cast<cActData*>(obj);
    return dynamic_cast<cActData*>(obj);
}
