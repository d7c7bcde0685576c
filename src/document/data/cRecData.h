// Display data of one row of a grid view.
#pragma once

#include "core/obj/cObj.h"

class cRecData : public cObj {
public:
    explicit cRecData(Int lineHeight = 20) : mLineHeight(lineHeight) {}
    cObj* NewSameClassObject() const override { return new cRecData(mLineHeight); }

    Int RecData_BackMode() const { return mBackMode; }
    void RecData_Set_BackMode(Int m) { mBackMode = m; }
    Int RecData_LineMode() const { return mLineMode; }
    void RecData_Set_LineMode(Int m) { mLineMode = m; }
    bool RecData_Drawn_From_Data() const {
        return mBackMode == 2 || mBackMode == 4 || mLineMode == 2 || mLineMode == 4;
    }

private:
    Int mLineHeight;
    Int mBackMode = 1;
    Int mLineMode = 1;
};
