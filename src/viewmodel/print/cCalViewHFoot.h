// The header and footer of the calendar view's printouts: the calendar's page, page count and
// shown range in place of the schedule's (collection 827 names codes 16 to 18).
#pragma once

#include "viewmodel/print/cSchedHFoot.h"

class ICalViewUtil;

class cCalViewHFoot : public cSchedHFoot {
public:
    static constexpr Int kObjectType = 702;
    static constexpr Long kCalendarVariableNames = 827;
    static constexpr Int kFirstCode = 16;

    using cSchedHFoot::cSchedHFoot;

    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cCalViewHFoot; }
    cHeadFoot* HeadFoot_GetNewDupObj() override { return new cCalViewHFoot(HeadFoot_Owner()); }
    Int HeadFoot_AutoFunction_StringCollectionID() override { return Int(kCalendarVariableNames); }
    Int HeadFoot_Variable_StringCollectionID() override { return Int(kCalendarVariableNames); }
    // Codes 4, 5 and 16 to 18 describe the calendar when one is found; 16 to 18 fall back to the
    // schedule's meanings without one.
    bool HeadFoot_GetCalcVar(Int code, char* value, Int* length, Int* dataType, cStr* text) override;
    bool HeadFoot_Add_Variables_To_Calc(cStr* name, cHFCalc* calc) override;

    // The front calendar view, else that of the front calendar print preview; null when none.
    ICalViewUtil* CalViewUtil();
};
