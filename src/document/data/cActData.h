// Display data of an activity row: its outline level and whether it has children.
#pragma once

#include "document/data/cRecData.h"

class cActData : public cRecData {
public:
    explicit cActData(Int lineHeight = 20) : cRecData(lineHeight) {}
    cObj* NewSameClassObject() const override { return new cActData; }

    Int ActData_Level() const { return mLevel; }
    void ActData_Set_Level(Int level) { mLevel = level; }
    bool ActData_Collapsed() const { return mCollapsed; }
    void ActData_Set_Collapsed(bool on) { mCollapsed = on; }
    bool ActData_HasChildren() const { return mCollapsed; }

private:
    bool mCollapsed = false;
    Int mLevel = 1;
};
