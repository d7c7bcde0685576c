// The schedule (Gantt) view model: report 1 of a schedule document. It shows the activities and
// their bars in outline order, numbers the rows, keeps the full outline while the view is
// filtered or sorted, and runs the document's recalculations.
#pragma once

#include "viewmodel/vplan/cVPlnSRpt.h"

class cSchedSRpt : public cVPlnSRpt {
public:
    static constexpr Int kObjectType = 301;

    cSchedSRpt();
    ~cSchedSRpt() override;

    Int ObjectType() const override { return kObjectType; }
    cObj* NewSameClassObject() const override { return new cSchedSRpt; }
    void updateReport(cLRBf* row) override;

    Int VPlnSRpt_AllRecords_StrID() override { return 5; }

    // ---- Master record order and the line operations that keep it (cSchedSRpt_Master.cpp) ----
};
