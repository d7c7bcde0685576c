/*
 * Gives three row table fields their class identity, and the first an insert that loads a record's
 * table, adds one line and stores it back.
 */
#include "document/field/cItmVisOrdFld.h"

cObj* cItmVisOrdFld::NewSameClassObject() const { return new cItmVisOrdFld; }
Int cItmVisOrdFld::FieldType() const { return kFieldType; }

void cItmVisOrdFld::TableFld_Put_LDataPtr(UInt record, Long position, const char* data, cVLT* table,
                                          bool clear) {
    if (record == 0 || !data) return;
    TableFld_Build_Tbl();
    cVLT* t = table ? table : mTemplate.get();
    // Loaded before the insert, so the record's existing lines are stored back too.
    TableFld_Load_Tbl(record, t);
    t->Ins_LDataPtr(position, data);
    TableFld_Put_Tbl(record, t, clear);
}

cObj* cCompActsFld::NewSameClassObject() const { return new cCompActsFld; }
Int cCompActsFld::FieldType() const { return kFieldType; }

cObj* cSumBaryOffTblFld::NewSameClassObject() const { return new cSumBaryOffTblFld; }
Int cSumBaryOffTblFld::FieldType() const { return kFieldType; }
