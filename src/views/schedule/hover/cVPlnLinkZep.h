// The hover box of a link between bars: the rows the link kind's customisation chooses, each a
// link item code (1 type, 2 lag, 3 duration, 4 and 5 the successor's row id and name, 6 and 7
// the predecessor's, 8 the setup link), read from the view that armed the monitor.
#pragma once

#include "viewengine/hover/cRezuzuve.h"

class cVPlnDB;
class cVPlnSRE;

class cVPlnLinkZep : public cTableZep {
public:
    static constexpr UInt kCustomID = 102;
    static constexpr Long kNumCodes = 8;
    static constexpr Long kSetupLink = 8;

    cVPlnLinkZep(cRezuzuveMon* monitor, UInt masterFile, UInt predecessor, Long link);

    cVLT* CreateDataTableObject() override;
    bool TableZep_Build_Table() override;
    Int TableZep_CellType(Int row, Int column) override;
    bool TableZep_Get_Value(Int row, Int column, cStr* out) override;
    void TableZep_VDate_Style(Int row, Int column, Char& style) override;
    void TableZep_VDate_Color(Int row, Int column, cZOVColor& colour) override;
    void TableZep_Link_Hit(Int row, Int column) override;

    // The label of a link item code; empty outside 1 to 8.
    static void LinkZep_Code_Label(Long code, cStr* out);
    Long LinkZep_Code(Int row) const;
    UInt predecessor() const { return mPredecessor; }
    Long link() const { return mLink; }

private:
    bool LinkZep_Value(Long code, cStr* out);
    cVPlnSRE* LinkZep_View() const;

    UInt mMasterFile;
    UInt mPredecessor;
    Long mLink;
};
