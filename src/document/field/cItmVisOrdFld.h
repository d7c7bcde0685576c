// The item tables of an activity row: its items in visible order (activities field 4: 16-bit
// file id and 16-bit record id of each bar, text block or picture), the activities collapsed
// under it (field 5: 16-bit record ids) and the vertical offsets of its summary bars (field 6:
// a 16-bit signed and a 16-bit unsigned value).
#pragma once

#include "document/field/cSchedTblFld.h"

class cItmVisOrdFld : public cSchedTblFld<323, 4> {
public:
    static constexpr Int kFieldType = 1003;

    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    // Inserts the item before line position (0 or past the end: at the end) and stores the table.
    void TableFld_Put_LDataPtr(UInt record, Long position, const char* data, cVLT* table,
                               bool clear) override;
};

class cCompActsFld : public cSchedTblFld<324, 2> {
public:
    static constexpr Int kFieldType = 1004;

    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
};

class cSumBaryOffTblFld : public cSchedTblFld<325, 4> {
public:
    static constexpr Int kFieldType = 1005;

    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
};
