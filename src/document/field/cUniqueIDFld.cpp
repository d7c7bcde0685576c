/*
 * Each new field gets a serial default when it is built, so new records are numbered 1, 2, 3 and
 * so on. The default object is made here and handed to the field.
 */
#include "document/field/cUniqueIDFld.h"

#include "database/default/cDBDflVal.h"

cUniqueIDFld::cUniqueIDFld() { UniqueIDFld_Init_DflVal(); }

Int cUniqueIDFld::ObjectType() const { return kObjectType; }
cObj* cUniqueIDFld::NewSameClassObject() const { return new cUniqueIDFld; }
Int cUniqueIDFld::FieldType() const { return kFieldType; }

void cUniqueIDFld::UniqueIDFld_Init_DflVal() {
    auto* value = new cDBDflVal;
    value->DflVal_Set_Type(cDBDflVal::kSerial, kFieldType);
    value->DflVal_Set_Serial(1, 1);
    Fld_Set_DBDflVal(value);
}
