// The base of fields with one fixed-size value per record, kept in a line table whose line n
// holds the value of record n; a line holding the class's Nil value is an empty value.
#pragma once

#include "database/field/cFld.h"

class cVLT;

// The one-letter swap format of a data type: "i" for 1, 4, 5, 8; "d" for 2; "l" for 3, 7; else "c".
char* TypeString_From_DataType(Int dataType, char* out);

class cFixedFld : public cFld {
public:
    ~cFixedFld() override;

    static constexpr Int kObjectType = 107;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    void Fld_Build_Val() override;
    void Fld_Disp_Val() override;
    bool Fld_Empty() override;
    bool Fld_Value_Empty(const rValue& value) override;
    Long Fld_Nil_Val_Size() const override;
    // A non-empty value of another size than the line size is refused with -1.
    Int Fld_Put_Value(UInt record, const rValue& value) override;
    rValue Fld_Get_Value(UInt record, bool emptyAsNone) const override;

    // Converts the lines read from another byte order by the data type's letter.
    virtual void FixedLFld_Swap_Vals(cRWBf* stream);
    // Removes the last line and every empty line before it.
    void FixedLFld_Compact_ValTbl();
    // Gives back the line table's room for growth, as cVLT::VLT_Fit does: for a field filled
    // record by record (an import) and then mostly read and written in place.
    void FixedFld_Fit();

    cVLT* FixedFld_ValTbl() const { return mValTbl.get(); }
    Int FixedFld_ValSize() const { return mValSize; }
    // Whether a line's bytes hold the Nil value, for readers that take the lines themselves.
    bool FixedFld_Line_Is_Nil(const char* bytes) const { return FixedFld_Is_Nil(bytes); }
    // What this class's Fld_Put_Value does with a value of the line size that is not the Nil
    // value, written over one of the lines outside the run of Nil lines; false, with nothing
    // written, for every other write, which Fld_Put_Value is then to make. notNil: the caller
    // has found that the value is not the Nil value.
    bool FixedFld_Put_Over_Line(UInt record, const char* bytes, bool notNil = false);
    // The same for the line just past the last one (the table grows by that line); false, with
    // nothing written, for every other record.
    bool FixedFld_Put_Next_Line(UInt record, const char* bytes, bool notNil = false);
    // Whether the field keeps a run of Nil lines, which FixedFld_Put_Over_Line checks a line
    // against; without one, its write of a value known not to be Nil is a copy into the line.
    bool FixedFld_Has_Nil_Run() const { return mNilLast >= mNilFirst && mNilFirst >= 1; }

protected:
    explicit cFixedFld(Int valueSize);
    // Whether a value of the line size holds the Nil value.
    virtual bool FixedFld_Is_Nil(const char* bytes) const;

    ZOV::RetainPointer<cVLT> mValTbl;
    const Int mValSize;

private:
    // The run of lines mNilFirst..mNilLast of the table's block that hold the Nil value, as this
    // field wrote or found them (the run may reach past the last line into the block's room);
    // trusted while the table still has mNilCount lines. An empty value written at the end, or
    // a value past the end, then skips the run instead of scanning or filling it line by line:
    // a document whose values are mostly empty would otherwise pay for every line at each write.
    bool FixedFld_Nil_Run_Valid();
    void FixedFld_Forget_Nil_Run() { mNilLast = -1; }
    void FixedFld_Set_Nil_Run(Long first, Long last);
    // A value that is not Nil written at a record past the last line n: the table grows to it,
    // the lines between taking the Nil value. run: whether the run was valid before the write;
    // clears: whether the table clears the lines it adds before they are written.
    void FixedFld_Put_Past_End(UInt record, const char* bytes, Long n, bool run, bool clears);

    Long mNilFirst = 0;
    Long mNilLast = -1;
    Long mNilCount = -1;
};
