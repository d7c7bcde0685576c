// Fields that hold a row's display data as an object per record: cRecDataFld for any row data,
// cActDataFld for activities (a new value is an activity's display data of line height 20), and
// the older field that kept a resource's own work calendar as an object.
#pragma once

#include "database/objfield/cObjFld.h"

class cRecDataFld : public cObjFld {
public:
    static constexpr Int kFieldType = 1000;
    static constexpr Int kClassVersion = 1;

    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    Int FieldDataType() const override;
    cObj* ObjFld_New_Obj() override;
    // A diagnostic form of a row's data: "Hth = " and the line height.
    cStr* Fld_Cpy_Value_To_Str(const rValue& value, const rFldDisp* format, cStr* out) override;
};

class cActDataFld : public cRecDataFld {
public:
    static constexpr Int kObjectType = 320;
    static constexpr UInt kClassVersion = 1;

    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    cObj* ObjFld_New_Obj() override;
};

class cRsrcWrkCalFld : public cObjFld {
public:
    static constexpr Int kObjectType = 333;
    static constexpr Int kFieldType = 1000;
    static constexpr Int kClassVersion = 1;

    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;
    Int FieldType() const override;
    // A work calendar that belongs to no document.
    cObj* ObjFld_New_Obj() override;
};
