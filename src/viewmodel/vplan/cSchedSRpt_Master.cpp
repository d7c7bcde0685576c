// The schedule view model's line edits and master-table lookups: while the view is filtered or
// sorted the full outline lives in the master record order (RestoreRecordManager), not in the
// base report's master table.
#include "core/table/cVLT.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

// The record on a line; 0 for none.
UInt MasterLineRec(const cDynVLT* table, Long line) {
    if (!table || line < 1 || line > table->mNumLines) return 0;
    UInt id = 0;
    table->Get_LData(line, &id);
    return id;
}

}  // namespace

void cSchedSRpt::SchedSRpt_Renumber_After_Line_Edit(bool master) {
    renumberLineNumField();
    // An edit of the shown table alone leaves the row ids, links and tree untouched, since those
    // describe the full outline.
    if (!master) return;
    renumberRowIDField();
    updateLinkColumnCalculations();
    updateParentTreeAndWBS();
}

// ---- Master table ----

void cSchedSRpt::SRpt_Build_MstrRecDisTbl() {
    // Built again while restricted, the tree would take the filtered lines for the outline.
    const bool separate = SchedSRpt_Master_Separate();
    // The flag is read before the base build so that the decision rests on the state on entry.
    cVPlnSRpt::SRpt_Build_MstrRecDisTbl();
    if (!separate) mRestoreRecordManager.build();
}

void cSchedSRpt::SRpt_Disp_MstrRecDisTbl() {
    if (!SchedSRpt_Master_Separate()) return;
    // Afterwards mMstrRecDisTbl and mRecDisTbl point to the same table, so code that disposes of
    // one must not dispose of the other as well.
    mRestoreRecordManager.restore();
    DISP_Obj(mMstrRecDisTbl);
    mMstrRecDisTbl = mRecDisTbl;
    mMstrTotHthLines = NilL;
    SRpt_Inval_LineTops();
    renumberLineNumField();
}

Long cSchedSRpt::SRpt_MstrRecDisTbl_NumLines() {
    if (!SchedSRpt_Master_Separate()) return SRpt_RecDisTbl_NumLines();
    return Long(mRestoreRecordManager.records().size());
}

UInt cSchedSRpt::SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(Long n) {
    if (!SchedSRpt_Master_Separate()) return cVPlnSRpt::SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(n);
    const auto& records = mRestoreRecordManager.records();
    return n >= 1 && n <= Long(records.size()) ? records[size_t(n - 1)].id : 0;
}

Long cSchedSRpt::SRpt_MstrRecDisTbl_RecLNum(UInt rec) {
    if (!SchedSRpt_Master_Separate()) return cVPlnSRpt::SRpt_MstrRecDisTbl_RecLNum(rec);
    // A linear search whose result counts from 1, with 0 for a record that is not in the list.
    const auto& records = mRestoreRecordManager.records();
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].id == rec) return Long(i) + 1;
    return 0;
}

UInt cSchedSRpt::SRpt_MstrRecDisTbl_RecID_From_DisLNum(Long line) {
    if (!SchedSRpt_Master_Separate()) return SRpt_RecDisTbl_RecID(line);
    // The position of the shown line's record among the top-level records.
    const UInt rec = MasterLineRec(mRecDisTbl, line);
    // The lookup goes from record to position and back, so a listed record yields itself. An empty
    // line or an unlisted record yields NilUI, not 0.
    const Long n = rec != 0 ? SRpt_MstrRecDisTbl_RecLNum(rec) : 0;
    if (n == 0) return NilUI;
    return SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(n);
}

Long cSchedSRpt::SRpt_RecDisTbl_RecLNum(UInt rec) { return cVPlnSRpt::SRpt_RecDisTbl_RecLNum(rec); }

// ---- Line edits ----

void cSchedSRpt::SRpt_Add_Record(UInt rec, Long line, bool master, bool redraw, bool renumber) {
    if (line < 1) return;
    const Long count = SRpt_RecDisTbl_NumLines();
    const Int dflt = SRpt_HthDfltLine();
    bool refresh = false;
    if (line > count) {
        mTotHthLines += (line - count) * Long(dflt);
        refresh = redraw;
    }
    if (SchedSRpt_Master_Separate() && master) {
        // This must be read before Put_LDataPtr overwrites the line. Replacing a record passes 0
        // as the height, because no line is gained.
        const UInt replaced = MasterLineRec(mRecDisTbl, line);
        mRestoreRecordManager.addRecord(rec, replaced, replaced == 0 ? Long(dflt) : 0);
    }
    mRecDisTbl->Put_LDataPtr(line, &rec);
    SRpt_Inval_LineTops();
    if (renumber) SchedSRpt_Renumber_After_Line_Edit(master);
    if (refresh) SRpt_VDate_All_SREs(1, 0);
}

void cSchedSRpt::SRpt_Insert_Record(UInt rec, Long line, bool master, bool redraw, bool renumber) {
    if (line < 1) return;
    const Long count = SRpt_RecDisTbl_NumLines();
    if (line <= count)
        mRecDisTbl->Ins_Line(line);
    else
        mTotHthLines += (line - 1 - count) * Long(SRpt_HthDfltLine());
    const UInt above = MasterLineRec(mRecDisTbl, line - 1);
    mRecDisTbl->Put_LDataPtr(line, &rec);
    SRpt_Inval_LineTops();
    const Long height = SRpt_LineHth(line);
    mTotHthLines += height;
    if (SchedSRpt_Master_Separate() && master) mRestoreRecordManager.insertRecord(rec, above, height);
    if (renumber) SchedSRpt_Renumber_After_Line_Edit(master);
    if (redraw) SRpt_VDate_All_SREs(1, 0);
}

void cSchedSRpt::SRpt_Delete_Record(UInt rec, Long line, bool master, bool redraw, bool renumber) {
    if (line < 1 || line > SRpt_RecDisTbl_NumLines()) return;
    // Taken before Del_Line, after which the number belongs to the line below. SRpt_Remove_Record
    // differs in asking SRpt_LineHth instead.
    const Long height = SRpt_Old_LineHth(line);
    mTotHthLines -= height;
    if (SchedSRpt_Master_Separate() && master) mRestoreRecordManager.deleteRecord(rec, height);
    mRecDisTbl->Del_Line(line);
    SRpt_Inval_LineTops();
    if (renumber) SchedSRpt_Renumber_After_Line_Edit(master);
    if (redraw) SRpt_VDate_All_SREs(1, 0);
}

void cSchedSRpt::SRpt_Remove_Record(UInt rec, Long line, bool master, bool redraw, bool renumber) {
    if (line == 0) {
        mRestoreRecordManager.deleteRecord(rec, 0);
        return;
    }
    if (line < 1 || line > SRpt_RecDisTbl_NumLines()) return;
    const Long height = SRpt_LineHth(line);
    mTotHthLines -= height;
    if (SchedSRpt_Master_Separate() && master) mRestoreRecordManager.deleteRecord(rec, height);
    mRecDisTbl->Del_Line(line);
    SRpt_Inval_LineTops();
    if (renumber) SchedSRpt_Renumber_After_Line_Edit(master);
    if (redraw) SRpt_VDate_All_SREs(1, 0);
}

void cSchedSRpt::SRpt_Adj_TotHthLines(Long newH, Long oldH) {
    mTotHthLines += newH - oldH;
    if (SchedSRpt_Master_Separate())
        mRestoreRecordManager.setMasterLineHeight(mRestoreRecordManager.masterLineHeight() + newH - oldH);
    SRpt_Inval_LineTops();
}

void cSchedSRpt::SRpt_Adj_MstrTotHthLines(Long newH, Long oldH, UInt rec) {
    if (SchedSRpt_Master_Separate()) {
        mRestoreRecordManager.setMasterLineHeight(mRestoreRecordManager.masterLineHeight() + newH - oldH);
        // A record that is filtered out changes the master height alone: growing from 20 to 30
        // adds 10 there and nothing to the shown total.
        if (SRpt_RecDisTbl_RecLNum(rec) == 0) return;
    }
    mTotHthLines += newH - oldH;
    SRpt_Inval_LineTops();
}
