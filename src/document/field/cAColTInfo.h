// The text attributes of a row's cells (activities field 3, resources field 11): one 24-byte
// text-attribute line per cell position, whose first 16-bit value is a font-map id inside a
// document and a font number in a deleted record's saved copy.
#pragma once

#include "document/field/cSchedTblFld.h"

class IDocumentViewModel;

class cAColTInfo : public cSchedTblFld<322, 24> {
public:
    static constexpr Int kFieldType = 1002;

    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    // Sets the attributes of one cell; empty attributes clear it, and clearing the last cell
    // drops the empty cells before it too. Cells before a new one past the end are empty.
    void TableFld_Put_LDataPtr(UInt record, Long position, const char* data, cVLT* table,
                               bool clear) override;

    // Empty: a font id at or below VoidI (null counts as empty).
    static bool AColTInfo_Empty_TInfoPtr(const char* line);
    // The 24 bytes of empty attributes.
    static const char* AColTInfo_Empty_TInfo();
    // For a deleted record: every font-map id becomes its font number, giving up its use in the
    // view model's font map.
    void AColTInfo_VDate_TInfo_For_Delete(UInt record, IDocumentViewModel* fontMap);
    // For a record brought back: every font number becomes an id of the font map, taking a use.
    void AColTInfo_VDate_TInfo_For_OldVal(UInt record, IDocumentViewModel* fontMap);

private:
    void AColTInfo_Convert_Fonts(UInt record, IDocumentViewModel* fontMap, bool forDelete);
};
