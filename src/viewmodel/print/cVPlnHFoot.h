// Headers and footers of the schedule document's views. cVPlnHFoot adds the view's variables
// (codes 9 to 12, collection 824); cVPlnSRptHFoot, made by the view models, adds the layout,
// filter and sort in use (codes 13 to 15, collection 825).
#pragma once

#include "viewmodel/print/cHeadFoot.h"

class cVPlnDB;

class cVPlnHFoot : public cHeadFoot {
public:
    static constexpr Long kViewVariableNames = 824;
    static constexpr Int kFirstCode = 9;

    using cHeadFoot::cHeadFoot;

    bool HeadFoot_GetCalcVar(Int code, char* value, Int* length, Int* dataType, cStr* text) override;
    bool HeadFoot_Add_Variables_To_Calc(cStr* name, cHFCalc* calc) override;

protected:
    // The schedule document of the owner; null when it has none.
    cVPlnDB* HeadFoot_VPlnDB() const;
};

class cVPlnSRptHFoot : public cVPlnHFoot {
public:
    static constexpr Int kObjectType = 712;
    static constexpr Long kSelectionVariableNames = 825;
    static constexpr Int kFirstCode = 13;

    using cVPlnHFoot::cVPlnHFoot;

    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cVPlnSRptHFoot; }
    cHeadFoot* HeadFoot_GetNewDupObj() override { return new cVPlnSRptHFoot(HeadFoot_Owner()); }
    Int HeadFoot_AutoFunction_StringCollectionID() override { return Int(kSelectionVariableNames); }
    Int HeadFoot_Variable_StringCollectionID() override { return Int(kSelectionVariableNames); }
    bool HeadFoot_GetCalcVar(Int code, char* value, Int* length, Int* dataType, cStr* text) override;
    bool HeadFoot_Add_Variables_To_Calc(cStr* name, cHFCalc* calc) override;
};
