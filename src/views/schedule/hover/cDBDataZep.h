// The record-field hover box: one row per chosen (file, field) line of its kind's customisation,
// the field's name beside its value for one record. Lines that are not fields of the document
// (pseudo-fields) are left to the kind's hooks; the line (-1, -1) is the setup link.
#pragma once

#include "viewengine/hover/cRezuzuve.h"

class cVPlnDB;

// One line of a record-field table or customisation, 8 bytes.
struct rDBZepLine {
    Long file = 0;
    Long field = 0;
};

class cDBDataZep : public cTableZep {
public:
    // The line that opens the kind's setup.
    static constexpr Long kSetupLink = -1;

    cDBDataZep(cRezuzuveMon* monitor, UInt masterFile, UInt record);

    cVLT* CreateDataTableObject() override;
    // The chosen lines of the kind's customisation; false when it is off or cannot be loaded.
    bool TableZep_Build_Table() override;
    Int TableZep_CellType(Int row, Int column) override;
    bool TableZep_Get_Value(Int row, Int column, cStr* out) override;
    void TableZep_VDate_Style(Int row, Int column, Char& style) override;
    void TableZep_VDate_Color(Int row, Int column, cZOVColor& colour) override;
    void TableZep_Draw_Free(ZOV::DrawingContext& dc, Int row, Int column, const Rect& r) override;
    Rect TableZep_Calc_Free(Int row, Int column) override;
    void TableZep_Link_Hit(Int row, Int column) override;

    // Pseudo-field hooks.
    virtual bool DBDataZep_Get_Label(UInt, UInt, cStr*) { return false; }
    virtual bool DBDataZep_Get_Data(UInt, UInt, cStr*) { return false; }
    virtual void DBDataZep_Draw_Free(ZOV::DrawingContext&, Int, Int, UInt, UInt, const Rect&) {}
    virtual Rect DBDataZep_Calc_Free(Int, Int, UInt, UInt);
    virtual Int DBDataZep_CellType(Int, Int, UInt, UInt) { return kCellText; }
    // The customisation id of the kind.
    virtual UInt DBDataZep_ZCI() { return 0; }
    virtual cVPlnDB* DBDataZep_DB() = 0;

    // The table's line of a row; false outside the table.
    bool DBDataZep_Line(Int row, rDBZepLine* line) const;
    UInt masterFile() const { return mMasterFile; }
    UInt record() const { return mRecord; }

protected:
    UInt mMasterFile;
    UInt mRecord;
};
