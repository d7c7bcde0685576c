// The choice list of a field: the texts a cell editor offers, which texts the field accepts
// when the list is restricted, the choice-list control of a cell editor and the clipboard form.
#pragma once

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "core/obj/cObj.h"

class cStr;
class cStrLst;
class cRWBf;
class cTE;
class cChoicLst;

class cFldChoicLMgr : public cObj {
public:
    // List kinds; pop-up lists (1) are no longer supported.
    enum : Int { kPopUp = 1, kDropDown = 3, kDatePicker = 5, kTimePicker = 6 };

    cFldChoicLMgr();
    ~cFldChoicLMgr() override;

    static constexpr Int kObjectType = 517;
    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;

    Long FldChoicLMgr_NumChoices(bool removeEmpty);
    void FldChoicLMgr_RemoveEmpty();
    void FldChoicLMgr_Get_Str(cStr* out, Int n) const;
    void FldChoicLMgr_Set_Str(cStr* text, Int n);
    void FldChoicLMgr_Ins_Str(cStr* text, Int n);
    void FldChoicLMgr_Del_Str(Int n);
    // Whether the list accepts the text, by list kind.
    bool FldChoicLMgr_FindStr(const cStr* text) const;
    cChoicLst* FldChoicLMgr_Build_ChoicLst(cTE* editor) const;
    // The texts, each followed by a carriage return, as clipboard text.
    void FldChoicLMgr_ApndTo_Scrap();
    // Appends every line of the clipboard text that the list does not accept yet.
    void FldChoicLMgr_GetFrom_Scrap();
    // Copies this list into into through a memory stream; null (into released) on failure.
    cFldChoicLMgr* FldChoicLMgr_Duplicate(cFldChoicLMgr* into);

    Int FldChoicLMgr_Kind() const { return mKind; }
    void FldChoicLMgr_Set_Kind(Int kind) { mKind = kind; }
    bool FldChoicLMgr_Restrict() const { return mRestrict; }
    void FldChoicLMgr_Set_Restrict(bool on) { mRestrict = on; }
    bool FldChoicLMgr_Flag2() const { return mFlag2; }
    void FldChoicLMgr_Set_Flag2(bool on) { mFlag2 = on; }
    Int FldChoicLMgr_Version() const { return mVersion; }
    const cStrLst* FldChoicLMgr_Choices() const { return mChoices.get(); }

private:
    Int mVersion = 0;
    Int mKind = kDropDown;
    Long mReserved = 0;
    ZOV::RetainPointer<cStrLst> mChoices;
    bool mRestrict = false;
    bool mFlag2 = false;
};
