// The two table fields that hold a bar's links: predecessor lines (bars field 57, 18 bytes) and
// successor lines (bars field 58, 16 bytes). Reading them repairs what older writers left: a nil
// lag becomes 0, streams of format 138 or older get the default lag calendar on every line, and
// a line linking a bar to itself is dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "database/field/cTableFld.h"

class cVPlnDB;

class cLinkTblFld : public cTableFld {
public:
    Int FieldDataType() const override;
    // Equal when the bytes are equal (text data equality of the record database).
    bool Fld_Equal_Values(UInt record, const rValue& a, const rValue& b, bool exact) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    // The repair of lines just read, still in the writer's byte order (swapped): drops lines of
    // a bar to itself, reads a nil lag as 0 and, for streams that stored no usable lag-calendar
    // codes (resetCodes), gives every bar link the default lag calendar.
    void LinkTblFld_Repair_Lines(bool swapped, bool resetCodes);
    // The bars that the field's lines to bars name, learnt by the last repair: bit (id & 63) of
    // word id / 64, kLinkTblFld_NamedWords words (or null when it named none). False when they
    // are not known: no repair learnt them, or the store changed since.
    bool LinkTblFld_Named_Bars(const uint64_t** named) const;
    // The lowest and the highest bar the lines to bars name (none: lowest above highest), when
    // the last repair left every line as read and the store has not changed since; false
    // otherwise (LinkTblFld_Named_Bars may still know them).
    bool LinkTblFld_Named_Range(UInt* lowest, UInt* highest) const;
    // Frees what the last repair learnt.
    void LinkTblFld_Forget_Named_Bars();
    static constexpr Long kLinkTblFld_NamedWords = 1024;

protected:
    // Offsets in a line of the other bar's record id, the lag and the lag-calendar code; the
    // file id's offset, or -1 when the line has none.
    virtual Long LinkTblFld_FileAt() const = 0;
    virtual Long LinkTblFld_BarAt() const = 0;
    Long LinkTblFld_LagAt() const { return LinkTblFld_BarAt() + 4; }
    Long LinkTblFld_CodeAt() const { return LinkTblFld_BarAt() + 8; }
    Long LinkTblFld_LineSize() const { return LinkTblFld_BarAt() + 16; }

private:
    // Learnt from the lines when first asked for, while mNamedFromLines.
    mutable std::vector<uint64_t> mNamedBars;
    mutable bool mNamedFromLines = false;
    bool mNamedSwapped = false;
    UInt mNamedLowest = 0, mNamedHighest = 0;
    bool mNamedKnown = false;
    const cIB* mNamedStore = nullptr;
    uint64_t mNamedStamp = 0;
};

class cPredTblFld : public cLinkTblFld {
public:
    static constexpr Int kObjectType = 341;
    static constexpr Int kFieldType = 1016;
    static constexpr Int kLineSize = 18;

    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cPredTblFld; }
    Int FieldType() const override { return kFieldType; }
    void TableFld_Build_Tbl() override;

protected:
    Long LinkTblFld_FileAt() const override { return 0; }
    Long LinkTblFld_BarAt() const override { return 2; }
};

class cSuccTblFld : public cLinkTblFld {
public:
    static constexpr Int kObjectType = 342;
    static constexpr Int kFieldType = 1017;
    static constexpr Int kLineSize = 16;

    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cSuccTblFld; }
    Int FieldType() const override { return kFieldType; }
    void TableFld_Build_Tbl() override;

protected:
    Long LinkTblFld_FileAt() const override { return -1; }
    Long LinkTblFld_BarAt() const override { return 0; }
};

// Drops, with a log line, every link line of the document's bars that names a bar that does
// not exist or the bar itself; run once a document is read (the record ids are read after the
// fields). Returns the number of lines dropped.
Long LinkTables_Drop_Dangling_Lines(cVPlnDB* db);
