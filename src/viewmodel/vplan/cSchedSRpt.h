// The schedule (Gantt) view model: report 1 of a schedule document. It shows the activities and
// their bars in outline order, numbers the rows, keeps the full outline while the view is
// filtered or sorted, and runs the document's recalculations.
#pragma once

#include "viewmodel/vplan/RestoreRecordManager.h"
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

    // The full outline while a separate master table exists (the view is filtered or sorted).
    RestoreRecordManager& SchedSRpt_RestoreRecordManager() { return mRestoreRecordManager; }
    const RestoreRecordManager& SchedSRpt_RestoreRecordManager() const { return mRestoreRecordManager; }

    // The base's master table, then the tree of the lines shown now.
    void SRpt_Build_MstrRecDisTbl() override;
    // The shown lines and collapsed children back from the tree; the shown table is the master again.
    void SRpt_Disp_MstrRecDisTbl() override;
    // While the view is restricted the master lines are the tree's top-level records.
    Long SRpt_MstrRecDisTbl_NumLines() override;
    UInt SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(Long n) override;
    Long SRpt_MstrRecDisTbl_RecLNum(UInt rec) override;
    UInt SRpt_MstrRecDisTbl_RecID_From_DisLNum(Long line) override;
    Long SRpt_RecDisTbl_RecLNum(UInt rec) override;
    // The line edits keep the tree in step when master is set; the last flag renumbers.
    void SRpt_Add_Record(UInt rec, Long line, bool master, bool redraw, bool renumber) override;
    void SRpt_Insert_Record(UInt rec, Long line, bool master, bool redraw, bool renumber) override;
    void SRpt_Delete_Record(UInt rec, Long line, bool master, bool redraw, bool renumber) override;
    // Line 0 only drops the record from the tree.
    void SRpt_Remove_Record(UInt rec, Long line, bool master, bool redraw, bool renumber) override;
    void SRpt_Adj_TotHthLines(Long newH, Long oldH) override;
    void SRpt_Adj_MstrTotHthLines(Long newH, Long oldH, UInt rec) override;

protected:
    friend class RestoreRecordManager;
    // Line numbers, then, for a change of the master order, row ids, link columns and outline texts.
    void SchedSRpt_Renumber_After_Line_Edit(bool master);

    RestoreRecordManager mRestoreRecordManager{this};

public:
};
