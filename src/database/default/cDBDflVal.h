// The default value of a field: the value a new record receives: a fixed text, the current
// date and/or time, or a serial number that advances each time a new record takes it.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cStr;
class cFld;
class cRWBf;

class cDBDflVal : public cObj {
public:
    enum : Int { kNone = 1, kStatic = 2, kCurrent = 3, kSerial = 4 };
    // Selectors of the current-moment kind.
    enum : Int { kDate = 1, kTime = 2, kDateTime = 3 };

    cDBDflVal();
    ~cDBDflVal() override;

    static constexpr Int kObjectType = 361;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;

    void DflVal_Set_Type(Int kind, Int fieldType);
    void DflVal_Set_Static_Str(const cStr* text);
    cStr* DflVal_Get_Default_Str(cStr* out) const;
    // The fixed text of a static default, read in place; null for every other kind, and for a
    // static default without a text.
    const cStr* DflVal_Static_Str() const { return mKind == kStatic ? mText : nullptr; }
    bool DflVal_Valid_For_Fld(const cFld* field) const;
    // Advances a serial number by its step.
    void DflVal_CommitValue();
    // Copies this default into into through a memory stream; null (into released) on failure.
    cDBDflVal* DBDflVal_Duplicate(cDBDflVal* into);
    void DBDflVal_Disp_Data();

    Int DflVal_Kind() const { return mKind; }
    Int DflVal_Selector() const { return mSelector; }
    Long DflVal_Next() const { return mNext; }
    Long DflVal_Step() const { return mStep; }
    void DflVal_Set_Serial(Long next, Long step) {
        mNext = next;
        mStep = step;
    }
    void DflVal_Set_Selector(Int selector) { mSelector = selector; }
    bool DflVal_CanModify() const { return mCanModify; }
    void DflVal_Set_CanModify(bool on) { mCanModify = on; }
    bool DflVal_Flag2() const { return mFlag2; }
    void DflVal_Set_Flag2(bool on) { mFlag2 = on; }
    ULong DflVal_Version() const { return mVersion; }

private:
    ULong mVersion = 0;
    cStr* mText = nullptr;  // kind 2
    Int mSelector = 0;      // kind 3
    Long mNext = 0;         // kind 4
    Long mStep = 0;
    Int mKind = kNone;
    bool mCanModify = true;
    bool mFlag2 = false;
};
