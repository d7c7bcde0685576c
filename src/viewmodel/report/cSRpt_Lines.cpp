// The record display lines of a report: the shown table, the master table kept while a filter
// or sort applies, the line heights and their running total.
#include <algorithm>
#include <cstring>

#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "database/buffer/cLRBf.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

namespace {

// Two results mean no record: 0 is an existing line that is empty, NilUI is a line outside the
// table.
UInt RecAt(const cDynVLT* table, Long line) {
    if (!table || line < 1 || line > table->mNumLines) return NilUI;
    UInt id = 0;
    table->Get_LData(line, &id);
    return id;
}

// Compares the two id bytes at the start of each line. Searching for 0 therefore finds the next
// empty line; a result of 0 means not found, as lines count from 1.
Long FindRec(const cDynVLT* table, UInt rec, Long from) {
    if (!table || from < 1) return 0;
    Long pos = 0;
    return table->LSearch(&rec, 2, 0, from, &pos) ? pos : 0;
}

// Puts a record on a line; a line past the end grows the table (an empty record there adds
// nothing: the table keeps no empty lines at its end).
void PutRec(cDynVLT* table, Long line, UInt rec) {
    if (line < 1) return;
    table->Put_LDataPtr(line, &rec);
}

// Lines are moved down only when the position lies inside the table; past the end PutRec alone
// grows it.
void InsertRec(cDynVLT* table, Long line, UInt rec) {
    if (line >= 1 && line <= table->mNumLines) table->Ins_Line(line);
    PutRec(table, line, rec);
}

}  // namespace

bool Get_MstrRecDisTbl_DisLNum(cSRpt* report, Long& line) {
    const cDynVLT* shown = report->SRpt_RecDisTbl();
    const cDynVLT* master = report->SRpt_MstrRecDisTbl();
    UInt id = RecAt(shown, line);
    Long steps = 0;
    while (id == 0 && line > 1) {
        --line;
        ++steps;
        id = RecAt(shown, line);
    }
    Long found = FindRec(master, id, 1);
    // Without an anchor the line is set just past the master's end, so a caller that ignores the
    // false result appends.
    if (found == 0) {
        line = master->mNumLines + 1;
        return false;
    }
    for (; steps > 0; --steps) {
        const Long next = FindRec(master, 0, found + 1);
        if (next == 0) break;
        found = next;
    }
    line = found;
    return true;
}

bool Get_Insert_MstrRecDisTbl_DisLNum(cSRpt* report, Long& line) {
    if (line <= 1) {
        line = 1;
        return true;
    }
    Long above = line - 1;
    if (Get_MstrRecDisTbl_DisLNum(report, above)) {
        line = above + 1;
        return true;
    }
    line = report->SRpt_MstrRecDisTbl()->mNumLines + 1;
    return false;
}

UInt cSRpt::SRpt_RecDisTbl_RecID(Long line) const { return RecAt(mRecDisTbl, line); }

Long cSRpt::SRpt_RecDisTbl_NumLines() const { return mRecDisTbl->mNumLines; }

Long cSRpt::SRpt_RecDisTbl_RecLNum(UInt rec) { return FindRec(mRecDisTbl, rec, 1); }

Long cSRpt::SRpt_MstrRecDisTbl_RecLNum(UInt rec) { return FindRec(mMstrRecDisTbl, rec, 1); }

UInt cSRpt::SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(Long m) { return RecAt(mMstrRecDisTbl, m); }

Long cSRpt::SRpt_MstrRecDisTbl_NumLines() { return mMstrRecDisTbl->mNumLines; }

UInt cSRpt::SRpt_MstrRecDisTbl_RecID_From_DisLNum(Long line) {
    if (mMstrRecDisTbl == mRecDisTbl) return RecAt(mRecDisTbl, line);
    if (line < 1 || line > mRecDisTbl->mNumLines) return NilUI;
    if (!Get_MstrRecDisTbl_DisLNum(this, line)) return NilUI;
    return RecAt(mMstrRecDisTbl, line);
}

Long cSRpt::getRowID(Long line) { return line; }

Long cSRpt::getLastRowID() { return SRpt_MstrRecDisTbl_NumLines(); }

Long cSRpt::SRpt_Calc_Num_Data_Lines() {
    W_Bug("cSRpt::SRpt_Calc_Num_Data_Lines - ???");
    return mRecDisTbl->mNumLines;
}

// ---- Line edits ----

void cSRpt::SRpt_Add_Record(UInt rec, Long line, bool master, bool refresh, bool) {
    if (line < 1) return;
    const Long count = mRecDisTbl->mNumLines;
    const Long dflt = SRpt_HthDfltLine();
    if (line > count) mTotHthLines += (line - count) * dflt;
    if (mMstrRecDisTbl != mRecDisTbl && master) {
        Long mline = line;
        if (line > count) {
            mline = mMstrRecDisTbl->mNumLines + (line - count);
            mMstrTotHthLines += (line - count) * dflt;
        } else {
            Get_MstrRecDisTbl_DisLNum(this, mline);
        }
        PutRec(mMstrRecDisTbl, mline, rec);
    }
    // The shown table is written after the master, because the mapping above reads the shown table
    // as it was before the edit.
    PutRec(mRecDisTbl, line, rec);
    mLineTopsValid = false;
    if (refresh) SRpt_VDate_All_SREs(1, 0);
}

void cSRpt::SRpt_Insert_Record(UInt rec, Long line, bool master, bool refresh, bool) {
    if (line < 1) return;
    const Long count = mRecDisTbl->mNumLines;
    const Long dflt = SRpt_HthDfltLine();
    // The master line comes from the lines above, which the insertion leaves as they are.
    Long mline = 0;
    bool insertMaster = false;
    const bool separate = mMstrRecDisTbl != mRecDisTbl && master;
    if (separate) {
        const Long mcount = mMstrRecDisTbl->mNumLines;
        if (line > count + 1) {
            mline = mcount + (line - count);
            mMstrTotHthLines += dflt * (mline - 1 - mcount);
        } else {
            mline = line;
            insertMaster = Get_Insert_MstrRecDisTbl_DisLNum(this, mline);
        }
    }
    if (line <= count)
        mRecDisTbl->Ins_Line(line);
    else
        mTotHthLines += dflt * (line - 1 - count);
    PutRec(mRecDisTbl, line, rec);
    mLineTopsValid = false;
    // Read only after the record is in place: before the insertion this number named another line
    // or none.
    const Long height = SRpt_LineHth(line);
    mTotHthLines += height;
    if (separate) {
        if (insertMaster)
            InsertRec(mMstrRecDisTbl, mline, rec);
        else
            PutRec(mMstrRecDisTbl, mline, rec);
        mMstrTotHthLines += height;
    }
    if (refresh) SRpt_VDate_All_SREs(1, 0);
}

void cSRpt::SRpt_Remove_Record(UInt, Long line, bool master, bool refresh, bool) {
    SRpt_Take_Line(line, SRpt_LineHth(line), master);
    if (refresh) SRpt_VDate_All_SREs(1, 0);
}

// Differs from SRpt_Remove_Record in the height it takes off: the old height of the line rather
// than the current one.
void cSRpt::SRpt_Delete_Record(UInt, Long line, bool master, bool refresh, bool) {
    W_Bug("Delete_Record - DisLNum = ", line);
    SRpt_Take_Line(line, SRpt_Old_LineHth(line), master);
    if (refresh) SRpt_VDate_All_SREs(1, 0);
}

// The caller passes the height, since it can't be asked for once the line is gone. A line outside
// the shown table changes nothing.
void cSRpt::SRpt_Take_Line(Long line, Long height, bool master) {
    if (line < 1 || line > mRecDisTbl->mNumLines) return;
    mTotHthLines -= height;
    if (mMstrRecDisTbl != mRecDisTbl && master) {
        Long mline = line;
        // The master line must be found before the shown line is deleted, as the search starts
        // from the record on it. If there is no match, the master and its total stay as they are.
        if (Get_MstrRecDisTbl_DisLNum(this, mline)) {
            mMstrTotHthLines -= height;
            mMstrRecDisTbl->Del_Line(mline);
        }
    }
    mRecDisTbl->Del_Line(line);
    mLineTopsValid = false;
}

void cSRpt::SRpt_Replace_RecDisTbl_Records(const UInt* recs, Long count) {
    if (!recs || count < 1) return;
    // Surplus ids are dropped; this call never grows the table.
    count = std::min(count, mRecDisTbl->mNumLines);
    Long before = 0;
    for (Long line = 1; line <= count; ++line) before += SRpt_LineHth(line);
    for (Long line = 1; line <= count; ++line) std::memcpy(mRecDisTbl->L_Ptr(line), &recs[line - 1], 2);
    // The shown table keeps no empty lines at its end.
    mRecDisTbl->Compact();
    mLineTopsValid = false;
    Long after = 0;
    // Compact may have shortened the table, so the second sum stops at the new end. If three lines
    // of 20 lose their last one, before is 60, after is 40 and the total falls by 20.
    for (Long line = 1; line <= std::min(count, mRecDisTbl->mNumLines); ++line) after += SRpt_LineHth(line);
    mTotHthLines += after - before;
}

void cSRpt::SRpt_Adj_TotHthLines(Long newH, Long oldH) {
    mTotHthLines += newH - oldH;
    // NilL marks that no separate master total is kept; adding to it would destroy the mark.
    if (mMstrTotHthLines != NilL) mMstrTotHthLines += newH - oldH;
    mLineTopsValid = false;
}

void cSRpt::SRpt_Adj_LineHth(Long line, Long newH, Long oldH) {
    const Long count = Long(mLineTops.size()) - 1;
    // The tops stand for every line's height but this one's change only while they still hold
    // its old height (a query since the change rebuilt them with the new one).
    const bool held = mLineTopsValid && line >= 1 && line <= count &&
                      mLineTops[size_t(line)] - mLineTops[size_t(line - 1)] == oldH;
    // This call clears mLineTopsValid, which is why held is worked out before it and the flag is
    // set again after the repair.
    SRpt_Adj_TotHthLines(newH, oldH);
    if (!held) return;
    const Long delta = newH - oldH;
    for (size_t i = size_t(line); i <= size_t(count); ++i) mLineTops[i] += delta;
    mLineTopsValid = true;
}

// With a separate master its total always takes the change, but the shown total only if the record
// is on a shown line.
void cSRpt::SRpt_Adj_MstrTotHthLines(Long newH, Long oldH, UInt rec) {
    if (mMstrRecDisTbl != mRecDisTbl) {
        mMstrTotHthLines += newH - oldH;
        if (SRpt_RecDisTbl_RecLNum(rec) == 0) return;
    }
    mTotHthLines += newH - oldH;
    mLineTopsValid = false;
}

// ---- Master table ----

void cSRpt::SRpt_Build_MstrRecDisTbl() {
    // Equal pointers mean that no filter or sort applies and one table plays both roles. If the
    // clone fails they stay equal.
    if (mMstrRecDisTbl != mRecDisTbl) return;
    auto* copy = static_cast<cDynVLT*>(mRecDisTbl->Clone());
    if (!copy) return;
    mMstrRecDisTbl = copy;
    mMstrTotHthLines = mTotHthLines;
}

void cSRpt::SRpt_Disp_MstrRecDisTbl() {
    if (mMstrRecDisTbl == mRecDisTbl) return;
    // The rows are copied back before the master is disposed of. The shown table object stays the
    // same and only its contents change.
    mRecDisTbl->Set_LinesHdl_Data(mMstrRecDisTbl->mLinesHdl, 0,
                                  mMstrRecDisTbl->mNumLines * Long(mMstrRecDisTbl->mSizeLine));
    DISP_Obj(mMstrRecDisTbl);
    mMstrRecDisTbl = mRecDisTbl;
    mTotHthLines = mMstrTotHthLines;
    mMstrTotHthLines = NilL;
    mLineTopsValid = false;
}

bool cSRpt::SRpt_Needs_Restored() { return mMstrRecDisTbl != mRecDisTbl; }

// Does nothing when a master already exists, so a second filter or sort keeps the first master and
// the first saved start and finish.
void cSRpt::SRpt_Load_Master_Info() {
    if (mMstrRecDisTbl != mRecDisTbl) return;
    UApp_Disp_Undo();
    SRpt_Build_MstrRecDisTbl();
    if (mSRETbl) {
        const std::vector<ISRE*> editors = *mSRETbl;
        for (ISRE* e : editors) e->SRE_Flag_Master_Info_Loaded(true);
    }
    SRpt_Calc_StartFin_Moms(&mSavedStartMom, &mSavedFinishMom, nullptr);
}

void cSRpt::SRpt_Restore_Master_Info(bool recalcHeights, bool redraw) {
    if (!SRpt_Needs_Restored()) return;
    // The full table has to be back before the heights and summaries are worked out again from it.
    SRpt_Disp_MstrRecDisTbl();
    if (recalcHeights) SRpt_VDate_TotHthLines(false);
    SRpt_Regenerate_Summaries(true);
    if (mSRETbl) {
        const std::vector<ISRE*> editors = *mSRETbl;
        for (ISRE* e : editors) {
            e->SRE_Flag_Master_Info_Loaded(false);
            e->SRE_VDate_VertOff(1);
            if (redraw) {
                e->SRE_VDate(false, true);
                e->SRE_Inval_Lines();
            }
        }
    }
    // The saved moments are copied out and cleared even when mRestorePeriod is off, so none remain
    // for a later restore.
    const rMoment start = mSavedStartMom, finish = mSavedFinishMom;
    mSavedStartMom.clear();
    mSavedFinishMom.clear();
    if (mRestorePeriod) {
        if (!start.isEmpty()) SRpt_Set_StartDate(start.day);
        if (!finish.isEmpty()) SRpt_Set_FinishDate(finish.day);
    }
}

void cSRpt::Rpt_Clear() {
    cRpt::Rpt_Clear();
    // Folding the master back sets mTotHthLines to the master's total, so the zeroing has to
    // follow it.
    SRpt_Disp_MstrRecDisTbl();
    mTotHthLines = 0;
    mRecDisTbl->Set_NumLines(0);
    mLineTopsValid = false;
}

// ---- Line heights ----

Int cSRpt::SRpt_HthDfltLine() { return NilI; }

Int cSRpt::SRpt_LineHth(Long) { return SRpt_HthDfltLine(); }

Int cSRpt::SRpt_Old_LineHth(Long) { return SRpt_HthDfltLine(); }

void cSRpt::SRpt_Set_LineHth(Long, Int, bool) {}

bool cSRpt::SRpt_Break_Page(Long) { return false; }

// Doesn't store the height; it only corrects the running total for empty lines, which take the
// default. Three empty lines going from 20 to 25 add 15. The difference is taken against the
// default still in force, so a new default must be stored after this call, not before.
void cSRpt::SRpt_Set_HthDfltLine(Int height, bool apply, bool refresh) {
    if (apply) {
        const Long delta = Long(height) - SRpt_HthDfltLine();
        for (Long i = 1; i <= mRecDisTbl->mNumLines; ++i)
            if (RecAt(mRecDisTbl, i) == 0) mTotHthLines += delta;
        mLineTopsValid = false;
    }
    if (refresh) SRpt_VDate_All_SREs(1, 1);
}

// Recounts from the shown table alone. Restoring first makes the sum cover the lines that a filter
// hides.
void cSRpt::SRpt_VDate_TotHthLines(bool restoreFirst) {
    if (restoreFirst) SRpt_Restore_Master_Info(false, false);
    Long total = 0;
    for (Long i = 1; i <= mRecDisTbl->mNumLines; ++i) total += SRpt_LineHth(i);
    mTotHthLines = total;
    mLineTopsValid = false;
}

Long cSRpt::SRpt_Tot_Hth() {
    Long total = mTotHthLines;
    // Each band that has a height brings 2 more with it: 40 counts as 42, while 0 stays 0.
    if (mShowTopHdgs) total += mHthTopHdgs + (mHthTopHdgs >= 1 ? 2 : 0);
    if (mShowBotHdgs) {
        const Long bottom = SRpt_HthBotHdgs();
        total += bottom + (bottom >= 1 ? 2 : 0);
    }
    if (SRpt_TimePerSum_Visible()) {
        const Long sum = SRpt_TimePerSum_Hth();
        total += sum + (sum >= 1 ? 2 : 0);
    }
    return total;
}

void cSRpt::SRpt_Tot_EnclRect(Rect* r) {
    if (!r) return;
    const auto clamp = [](Long v) { return Int(v > MaxI ? MaxI : (v < -MaxI ? -MaxI : v)); };
    r->top = 0;
    r->left = 0;
    r->bottom = clamp(SRpt_Tot_Hth() + 1);
    r->right = clamp(SRpt_Tot_Wth() + 1);
}

void cSRpt::SRpt_Build_LineTops() {
    const Long count = mRecDisTbl->mNumLines;
    mLineTops.resize(size_t(count) + 1);
    mLineTops[0] = 0;
    for (Long i = 1; i <= count; ++i) mLineTops[size_t(i)] = mLineTops[size_t(i - 1)] + SRpt_LineHth(i);
    mLineTopsValid = true;
}

Long cSRpt::SRpt_DisLNum_Top(Long line) {
    if (line <= 1) return 0;
    if (!mLineTopsValid) SRpt_Build_LineTops();
    const Long count = Long(mLineTops.size()) - 1;
    if (line <= count + 1) return mLineTops[size_t(line - 1)];
    return mLineTops[size_t(count)] + (line - 1 - count) * SRpt_HthDfltLine();
}

Long cSRpt::SRpt_DisLNum_From_yCoord(Long y) {
    if (y < 0) return 0;
    if (!mLineTopsValid) SRpt_Build_LineTops();
    // The first running total above y ends the line that holds y.
    auto it = std::upper_bound(mLineTops.begin(), mLineTops.end(), y);
    return Long(it - mLineTops.begin());
}

cSRptLRBf* cSRpt::SRpt_Build_LRBf(UInt) { return nullptr; }

// ---- Summaries: none kept by the report itself ----

bool cSRpt::SRpt_TimePerSum_Visible() {
    return mTimePerSum && mTimePerSum->TimePerSum_Num_RowIDs() > 0 && mSchedColPos >= 1;
}
bool cSRpt::SRpt_ColSum_Showable() { return mColSum && mShowBotHdgs; }
// True only if mColSum exists, so the methods below use the pointer without a test of their own.
bool cSRpt::SRpt_ColSum_Visible() { return SRpt_ColSum_Showable() && mColSum->ColSum_Has_Sums(); }
void cSRpt::SRpt_Regenerate_TimePerSum() {
    if (SRpt_TimePerSum_Visible()) mTimePerSum->TimePerSum_Regenerate(nullptr, nullptr);
}
void cSRpt::SRpt_Regenerate_ColSum() {
    if (SRpt_ColSum_Visible()) mColSum->ColSum_Calc_Vals(0);
}
// Values are recalculated before the summaries are invalidated, so what is redrawn comes from the
// new figures.
void cSRpt::SRpt_Regenerate_Summaries(bool inval) {
    SRpt_Regenerate_TimePerSum();
    SRpt_Regenerate_ColSum();
    if (inval) SRpt_Inval_Summaries(true);
}
void cSRpt::SRpt_Inval_ColSum(bool b) {
    if (SRpt_ColSum_Visible()) mColSum->ColSum_Inval(b);
}
void cSRpt::SRpt_Inval_Summaries(bool b) {
    SRpt_Inval_ColSum(b);
    if (SRpt_TimePerSum_Visible()) mTimePerSum->TimePerSum_Inval_Calc(b);
}
void cSRpt::SRpt_Set_ColSum_Suspend(bool a, bool b, bool c) {
    if (SRpt_ColSum_Visible()) mColSum->ColSum_Set_Suspended(a, b, c);
}
void cSRpt::SRpt_Set_Summariess_Suspend(bool a, bool b, bool c) {
    SRpt_Set_ColSum_Suspend(a, b, c);
    if (SRpt_TimePerSum_Visible()) mTimePerSum->TimePerSum_Set_Suspended(a, b, c);
}
// Gives 0 while the summary is not visible, which leaves SRpt_VDate_HthBotHdgs with the scale's
// height alone.
Long cSRpt::SRpt_ColSum_TotHth() { return SRpt_ColSum_Visible() ? mColSum->ColSum_TotHth() : 0; }
// Unlike the column summary's height, this one doesn't depend on visibility; SRpt_Tot_Hth tests
// that itself.
Long cSRpt::SRpt_TimePerSum_Hth() { return mTimePerSum ? mTimePerSum->TimePerSum_Dis_TotHth() : 0; }

void cSRpt::SRpt_Load_LRBf(cSRptLRBf* buffer, Long line, UInt rec) {
    if (!buffer) return;
    // The report is set before the load, so the buffer already has it while loading. Current and
    // old line then start out equal.
    buffer->LRBf_Set_Rpt(this);
    buffer->load(rec);
    buffer->setDisplayLineNum(line);
    buffer->setOldDisplayLineNum(line);
    buffer->setVDateFlag(true);
}
