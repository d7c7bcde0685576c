// The hover box of an inserted project's action button. Its table is built with no rows, so it
// never comes up.
#pragma once

#include "viewengine/hover/cRezuzuve.h"

class cInsertedProjectZep : public cTableZep {
public:
    cInsertedProjectZep(cRezuzuveMon* monitor, UInt id) : cTableZep(monitor), mID(id) {}

    cVLT* CreateDataTableObject() override;
    bool TableZep_Build_Table() override { return true; }
    bool TableZep_Get_Value(Int, Int, cStr*) override { return false; }
    void TableZep_VDate_Color(Int row, Int column, cZOVColor& colour) override;
    void TableZep_VDate_Style(Int row, Int column, Char& style) override;
    void TableZep_Link_Hit(Int row, Int column) override;
    UInt id() const { return mID; }

private:
    UInt mID;
};
