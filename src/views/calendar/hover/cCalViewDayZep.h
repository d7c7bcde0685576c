// The hover box over a day cell of the calendar: the day's date and how many bars it holds.
#pragma once

#include "viewengine/hover/cRezuzuve.h"

class cCalViewDayZep : public cTableZep {
public:
    // Row kinds.
    enum : Long { kRowDate = 1, kRowBarCount = 2 };

    cCalViewDayZep(cRezuzuveMon* monitor, Long day, Long count);
    ~cCalViewDayZep() override;

    void TableZep_VDate_Color(Int row, Int column, cZOVColor& color) override;
    cVLT* CreateDataTableObject() override;
    bool TableZep_Build_Table() override;
    bool TableZep_Get_Value(Int row, Int column, cStr* out) override;

    Long mDay;
    Long mCount;
};
