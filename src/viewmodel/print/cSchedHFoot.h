// The header and footer of the schedule view model: the project's dates, durations and outline
// depth and the view's shown period (codes 16 to 29, collection 826).
#pragma once

#include "viewmodel/print/cVPlnHFoot.h"

struct rMoment;

class cSchedHFoot : public cVPlnSRptHFoot {
public:
    static constexpr Int kObjectType = 736;
    static constexpr Long kProjectVariableNames = 826;
    static constexpr Int kFirstCode = 16;
    // Date kinds of the project operations.
    static constexpr Int kPlanned = 0;
    static constexpr Int kRevised = 1;
    static constexpr Int kActual = 2;
    // The unit that stands for the document's duration units.
    static constexpr Long kDocumentUnits = 16;

    using cVPlnSRptHFoot::cVPlnSRptHFoot;

    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cSchedHFoot; }
    cHeadFoot* HeadFoot_GetNewDupObj() override { return new cSchedHFoot(HeadFoot_Owner()); }
    Int HeadFoot_AutoFunction_StringCollectionID() override { return Int(kProjectVariableNames); }
    Int HeadFoot_Variable_StringCollectionID() override { return Int(kProjectVariableNames); }
    bool HeadFoot_GetCalcVar(Int code, char* value, Int* length, Int* dataType, cStr* text) override;
    bool HeadFoot_Add_Variables_To_Calc(cStr* name, cHFCalc* calc) override;

    // The earliest start (latest finish; a milestone-style bar counts with its start) of the
    // date kind among the bars of the front editor's displayed activities, by day, then minute.
    // out gets the empty moment and the answer is NilL when no bar has one; without an editor
    // the answer is 0 and out is left as it is.
    Long SchedHFoot_GetProjectStartDate(Int dateKind, bool unused, rMoment* out);
    Long SchedHFoot_GetProjectFinishDate(Int dateKind, bool unused, rMoment* out);
    // From start to finish in the unit (kDocumentUnits: the document's) on the project work
    // calendar; 0 when either is missing.
    Double SchedHFoot_GetProjectDuration(Int dateKind, bool unused, Long unit);
    // The deepest outline level among the displayed activities that have a bar; 0 without an editor.
    Long SchedHFoot_GetNumOutLineLevels();
    // The name of the front schedule document's duration units; empty without one.
    void SchedHFoot_GetDurationUnits(cStr* out);

private:
    // The walk over the bars of the displayed activities; false without an editor.
    bool SchedHFoot_ProjectMoment(Int dateKind, bool finish, rMoment* out);
};
