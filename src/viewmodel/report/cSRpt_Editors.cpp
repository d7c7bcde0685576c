// The live editors of a report and the refresh requests that every change sends them.
#include <algorithm>

#include "viewmodel/editor/ISRE.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

namespace {
// A copy of the list: an editor may leave it while it answers.
std::vector<ISRE*> Editors(const std::vector<ISRE*>* list) { return list ? *list : std::vector<ISRE*>(); }
}  // namespace

// A null mSRETbl counts as no editors, and the methods here test for it, so the list is made only
// when the first editor arrives. SRpt_Remove_SRE may empty the list but keeps it.
void cSRpt::SRpt_Build_SRETbl() {
    if (!mSRETbl) mSRETbl = new std::vector<ISRE*>;
}

void cSRpt::SRpt_Add_SRE(ISRE* editor) {
    if (!editor) return;
    SRpt_Build_SRETbl();
    mSRETbl->push_back(editor);
    if (ISummaryEditor* face = editor->SRE_SummaryEditor()) {
        if (mTimePerSum) mTimePerSum->TimePerSum_Set_SRE(face);
        if (mColSum) mColSum->ColSum_Set_SRE(face);
    }
}

// The editor is still asked for its summary face here, so it must be alive during the call. An
// editor that was added twice loses both entries.
void cSRpt::SRpt_Remove_SRE(ISRE* editor) {
    if (!mSRETbl) return;
    mSRETbl->erase(std::remove(mSRETbl->begin(), mSRETbl->end(), editor), mSRETbl->end());
    // The summaries follow the last editor that is left, never one that is gone.
    ISummaryEditor* gone = editor ? editor->SRE_SummaryEditor() : nullptr;
    ISummaryEditor* left = nullptr;
    for (ISRE* e : *mSRETbl)
        if (ISummaryEditor* face = e->SRE_SummaryEditor()) left = face;
    // Only a summary that still points at the leaving editor is moved; left is null when no
    // remaining editor has a summary face.
    if (gone && mTimePerSum && mTimePerSum->TimePerSum_SRE() == gone) mTimePerSum->TimePerSum_Set_SRE(left);
    if (gone && mColSum && mColSum->ColSum_SRE() == gone) mColSum->ColSum_Set_SRE(left);
}

// Editors count from 1: n = 1 gives the first entry, while 0 or a number past the end gives null.
ISRE* cSRpt::SRpt_SRE(Long n) const {
    if (!mSRETbl || n < 1 || n > Long(mSRETbl->size())) return nullptr;
    return (*mSRETbl)[size_t(n - 1)];
}

Long cSRpt::SRpt_Num_SREs() const { return mSRETbl ? Long(mSRETbl->size()) : 0; }

// The parameter what selects the part to repaint after validation; 0, which the line edits pass,
// validates without any explicit repaint.
void cSRpt::SRpt_VDate_All_SREs(Int kind, Int what) {
    for (ISRE* e : Editors(mSRETbl)) {
        if (!e->SRE_Active()) continue;
        if (kind == 4) e->SRE_VDate_HorizOff();
        e->SRE_VDate(false, true);
        switch (what) {
        case 1:
            e->invalidate();
            break;
        case 2:
            e->SRE_Inval_Lines();
            break;
        case 3:
            e->SRE_Inval_DateLines();
            break;
        case 4:
            e->SRE_Inval_Top_Scales();
            // While the bottom mirrors the top, a change of the top scales shows there too.
            if (mBotMirrorsTop) e->SRE_Inval_Bot_Scales();
            break;
        case 5:
            e->SRE_Inval_Bot_Scales();
            break;
        default:
            break;
        }
    }
}

void cSRpt::SRpt_Inval_SREs(Long line) {
    for (ISRE* e : Editors(mSRETbl))
        if (e->SRE_Active()) e->SRE_Inval_TopDisLNum(line);
}

void cSRpt::SRpt_VDate_SREs_For_TopDisLNum(Long line) {
    for (ISRE* e : Editors(mSRETbl)) {
        if (!e->SRE_Active()) continue;
        bool changed = false;
        // Editors that start at or below the changed line are pulled up to it. With line = 5, a
        // top of 8 becomes 5 and counts as changed; a top of 3 stays, and that editor is
        // invalidated with 5.
        if (e->SRE_TopDisLNum() >= line) {
            changed = e->SRE_TopDisLNum() != line;
            e->SRE_Set_TopDisLNum(line);
            if (e->SRE_TopValue2() == 0) {
                e->SRE_Set_TopValue2(1);
                changed = true;
            }
        }
        e->SRE_VDate_VertOff(line);
        e->SRE_VDate(false, true);
        e->SRE_Inval_TopDisLNum(changed ? MaxL : line);
    }
}

void cSRpt::SRpt_Reset_SREs_ColOrigin() {
    for (ISRE* e : Editors(mSRETbl))
        if (e->SRE_Active()) e->SRE_Reset_ColOrigin(Long(mNumLLckCols) + 1);
}

void cSRpt::SRpt_VDate_SREs_For_Mod_Duration(Long n) {
    // NilL resets every editor; otherwise only those scrolled past column n. The origin becomes
    // the first column after the left locked ones, so 2 locked columns give 3.
    for (ISRE* e : Editors(mSRETbl))
        if (n == NilL || e->SRE_ColOrigin() > n) e->SRE_Reset_ColOrigin(Long(mNumLLckCols) + 1);
}
