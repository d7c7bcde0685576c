// The bar id: a 32-bit serial number that every new record takes from the field's default.
#pragma once

#include "database/field/cIntFld.h"

class cUniqueIDFld : public cLIntFld {
public:
    static constexpr Int kObjectType = 331;
    static constexpr Int kFieldType = 1008;

    cUniqueIDFld();

    Int ObjectType() const override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    // A serial-number default that starts at 1 and counts up by 1.
    void UniqueIDFld_Init_DflVal();
};
