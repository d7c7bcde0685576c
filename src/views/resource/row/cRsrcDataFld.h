// The field that keeps a resource's row (field 9 of the resources file): a new value is a new
// resource row.
#pragma once

#include "document/field/cRecDataFld.h"

class cRsrcDataFld : public cRecDataFld {
public:
    static constexpr Int kObjectType = 332;
    static constexpr Int kFldClassVersion = 1;

    Int ObjectType() const override;
    // The row-data field's part, then Int version (1).
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    cObj* ObjFld_New_Obj() override;
    // The rows do not depend on the document they belong to.
    void Fld_Set_DB(cDB* db) override;

private:
    Int mVersion = 0;
};
