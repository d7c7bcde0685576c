// A table field: every record holds a whole table of fixed-size lines, laid end to end in the
// record's block. The template table gives the line size and is the working table into which
// a record's table is loaded.
#pragma once

#include "core/obj/RetainPointer.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "database/field/cVarFld.h"

class cVLT;

// A record's table as handed out.
struct rVLT {
    Long numLines = 0;
    Int sizeLine = 0;
    const char* data = nullptr;
    Long offset = 0;
    const char* firstLine = nullptr;
};

class cTableFld : public cVarFld {
public:
    ~cTableFld() override;

    static constexpr Int kObjectType = 106;
    Int ObjectType() const override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    Int FieldDataType() const override;
    void initializeFieldAfterConstruction() override;
    // The line count of a record's table.
    Double Fld_Conv_Val_To_Dbl(const rValue& value) override;
    rValue Fld_Conv_Dbl_To_Val(Double d) override;
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;

    // Makes a template of 2-byte lines when there is none; subclasses make their own.
    virtual void TableFld_Build_Tbl();
    // Loads the record's table into table (the template when null), puts data into line n and
    // stores the table back.
    virtual void TableFld_Put_LDataPtr(UInt record, Long n, const char* data, cVLT* table, bool clear);

    bool TableFld_Get_Tbl(UInt record, rVLT* out) const;
    // Line n of the record's table; null outside it. Valid until the field changes.
    const char* TableFld_Tbl_L_Ptr(UInt record, Long n) const;
    void TableFld_Load_Tbl(UInt record, cVLT* table);
    void TableFld_Load_Tbl_Value(const rValue& value, cVLT* table);
    // Stores table (the template when null) as the record's value; with clear it is emptied after.
    void TableFld_Put_Tbl(UInt record, cVLT* table, bool clear);
    // Converts every record's lines, read from another byte order, by the line format.
    void TableFld_Swap_Tbl_Data(cRWBf* stream, const char* format, tSwapTypeCallback callback);

    cDynVLT* TableFld_Template() const { return mTemplate.get(); }

protected:
    ZOV::RetainPointer<cDynVLT> mTemplate;
};
