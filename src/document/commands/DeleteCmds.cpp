#include "document/commands/DeleteCmds.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/table/cVLT.h"
#include "database/buffer/cLRBf.h"
#include "document/cVPlnDB.h"
#include "document/links/cLinkStyle.h"
#include "document/undo/cReAssignTbl.h"
#include "document/undo/cReLnkTbl.h"
#include "document/undo/cVPlnOldValMgr.h"
#include "engine/links/rLink.h"

using ZOV::RetainPointer;

namespace {

// (Long display line, UInt record id), 6 bytes.
constexpr Int kRowLine = 6;
struct RowLine {
    Long line;
    UInt record;
};

RowLine GetRow(const cVLT* t, Long n) {
    RowLine r{};
    std::memcpy(&r.line, t->L_Ptr(n), 4);
    std::memcpy(&r.record, t->L_Ptr(n) + 4, 2);
    return r;
}

void AppendRow(cVLT* t, Long line, UInt record) {
    char b[kRowLine];
    std::memcpy(b, &line, 4);
    std::memcpy(b + 4, &record, 2);
    t->Ins_LDataPtr(t->mNumLines + 1, b);
}

cReLnkTbl* DocReLnkTbl(const cVPlnDB* doc) {
    return doc && doc->VPlnDB_OldValMgr() ? doc->VPlnDB_OldValMgr()->OldValMgr_ReLnkTbl() : nullptr;
}

cReAssignTbl* DocReAssignTbl(const cVPlnDB* doc) {
    return doc && doc->VPlnDB_OldValMgr() ? doc->VPlnDB_OldValMgr()->OldValMgr_ReAssignTbl() : nullptr;
}

// Empties the bar's successor lines and the predecessor lines that are bar links; the
// predecessor lines of leaders that point at the bar stay.
void ClearBarLinks(cVPlnDB* doc, UInt bar) {
    doc->clearSuccessorsTable(bar);
    PredecessorsTable preds;
    doc->getPredecessorsTable(bar, preds);
    const Long before = preds.mNumLines;
    for (Long i = preds.mNumLines; i >= 1; --i)
        if (preds.Line(i).file == kBarsFile) preds.Del_Line(i);
    // An emptied table is stored as no table.
    if (preds.mNumLines != before) doc->setPredecessorsTable(bar, preds);
}

// The 1-based number of the bar's successor line to the other bar; 0 when there is none.
Long SuccessorNumber(cVPlnDB* doc, UInt bar, UInt other) {
    SuccessorsTable succs;
    doc->getSuccessorsTable(bar, succs);
    for (Long i = 1; i <= succs.mNumLines; ++i)
        if (succs.Line(i).bar == other) return i;
    return 0;
}

// Every relink line whose end is a recorded item takes that item's id as final: the old-value
// entry gives each record back under its own id.
void FinalRelinkEnds(cVPlnDB* doc) {
    cReLnkTbl* relink = DocReLnkTbl(doc);
    if (!relink) return;
    for (UInt file : {kBarsFile, kTextBlocksFile, kPicturesFile}) {
        const cOldValTbl* table = doc->VPlnDB_OldValMgr()->OldValMgr_Get_OldValTbl(file);
        for (Long i = 1; table && i <= table->mNumLines; ++i) {
            UInt id;
            std::memcpy(&id, table->L_Ptr(i), 2);
            if (id != 0 && id != NilUI) relink->ReLnkTbl_VDate_RecID(file, id, id);
        }
    }
}

void SelectRows(IEditCmdView* view, const cVLT* rows) {
    view->Util_Undo_Sel();
    for (Long i = rows->mNumLines; i >= 1; --i) {
        const RowLine r = GetRow(rows, i);
        if (r.line >= 1 && r.line != NilL) view->SRE_Flag_Item_Sel(kSel_Rows, rSelTL{r.line, 0, 0});
    }
}

}  // namespace

// ---- Rows ----

void cCmdDelLine::Cmnd_Init(va_list args) {
    cOldValCmd::Cmnd_Init(args);
    mTable = RetainPointer<cVLT>::Adopt(new cVLT(kRowLine));
    const cVLT* sel = mEditView ? mEditView->SRE_SelTbl() : nullptr;
    if (!sel || !mViewModel || mEditView->SRE_SelType() != kSel_Rows) return;
    for (Long i = 1; i <= sel->mNumLines; ++i) {
        rSelTL l;
        sel->Get_LData(i, &l);
        const bool shown = l.line >= 1 && l.line <= mViewModel->lineCount();
        AppendRow(mTable.get(), shown ? l.line : NilL, shown ? mViewModel->lineRecord(l.line) : UInt(0));
    }
}

bool cCmdDelLine::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    if (mTable->mNumLines == 0) return true;
    // The deleted items come back under their own ids: the links and leaders that lost an end
    // with them may be made again, or the relinking passes over them.
    FinalRelinkEnds(mDoc);
    if (mDoc) mDoc->VPlnDB_Enter_OldValMgr(mViewModel);
    if (!mViewModel) return true;
    // Rows go back from the top down, each on a line opened at its recorded line: the lines
    // recorded are those from before the deletion, so the rows between them are moved down to
    // where they were. A selected line without a record was not deleted and gets nothing, and a
    // line selected twice went once.
    std::vector<RowLine> rows;
    for (Long i = 1; i <= mTable->mNumLines; ++i) rows.push_back(GetRow(mTable.get(), i));
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RowLine& a, const RowLine& b) { return a.line < b.line; });
    mEditView->Util_Undo_Sel();
    Long lowest = 0, previous = 0;
    for (const RowLine& r : rows) {
        if (r.line < 1 || r.line == NilL || r.line == previous) continue;
        if (r.record == 0 || r.record == NilUI) continue;
        previous = r.line;
        mViewModel->insertRecordLine(r.record, r.line);
        mEditView->SRE_Flag_Item_Sel(kSel_Rows, rSelTL{r.line, 0, 0});
        mViewModel->VPlnSRpt_VDate_Outline(r.line, r.line);
        if (lowest == 0) lowest = r.line;
    }
    // The rows below a row given back moved down: their line numbers, row ids and outline
    // numbers follow, as the deletion renumbered them when they moved up.
    if (lowest) {
        mViewModel->renumberLineNumField();
        mViewModel->renumberRowIDField();
        mViewModel->updateParentTreeAndWBS();
    }
    EditCmd_Recalc();
    if (lowest) mViewModel->SRpt_VDate_SREs_For_TopDisLNum(lowest);
    mEditView->SRE_VDate_Menus_For_Sel();
    mEditView->invalidate();
    return true;
}

bool cCmdDelLine::Cmnd_Redo() {
    if (!EditCmd_Finish_Edits()) return false;
    if (mDoc) mDoc->VPlnDB_Clear_OldValMgr_OldVals();
    SelectRows(mEditView, mTable.get());
    mEditView->VPlnSRE_Delete_Selected_Records(true, false);
    mEditView->SRE_VDate_Menus_For_Sel();
    return true;
}

bool cCmdPasteLine::Cmnd_Undo() {
    if (!mEditView) return false;
    Cmnd_Set_KeepOnSelChange(true);
    // The pasted rows go without being recorded.
    const bool was = mDoc && mDoc->VPlnDB_Recording_OldVals();
    OldValCmd_Recording(false);
    mEditView->VPlnSRE_Delete_Selected_Records(false, false);
    OldValCmd_Recording(was);
    const bool done = cCmdDelLine::Cmnd_Undo();
    Cmnd_Set_KeepOnSelChange(false);
    return done;
}

bool cCmdPasteLine::Cmnd_Redo() {
    if (!mEditView) return false;
    mEditView->VPlnSRE_Paste_VPTR_Scrap(true);
    return true;
}

// ---- Items ----

void cCmdDelItem::Cmnd_Init(va_list args) {
    cOldValCmd::Cmnd_Init(args);
    mSel = EditCmd_Copy_Sel();
}

bool cCmdDelItem::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    if (!mDoc) return false;
    RetainPointer<cLRBf> buffer;
    if (mViewModel) buffer = RetainPointer<cLRBf>::Adopt(mViewModel->buildLineBuffer(kBarsFile));
    if (!buffer) return false;
    UInt bufferFile = kBarsFile;
    cReLnkTbl* relink = DocReLnkTbl(mDoc);
    OldValCmd_Recording(false);
    mEditView->Util_Undo_Sel();
    for (Long i = mSel->mNumLines; i >= 1; --i) {
        rSelTL l;
        mSel->Get_LData(i, &l);
        const UInt file = l.a;
        if (file != bufferFile) {
            RetainPointer<cLRBf> other = RetainPointer<cLRBf>::Adopt(mViewModel->buildLineBuffer(file));
            if (!other) continue;
            buffer = other;
            bufferFile = file;
        }
        mDoc->VPlnDB_Enter_Old_Record(mViewModel, buffer.get(), l.line, file, l.b, 0);
        const UInt id = buffer->LRBf_MasterRecID();
        if (id == 0) continue;
        if (file == kBarsFile) {
            // The links come back from the relink table, whose ends follow the new ids; the
            // recorded tables may name bars that are not back yet.
            ClearBarLinks(mDoc, id);
        }
        if (relink) relink->ReLnkTbl_VDate_RecID(file, l.b, id);
        l.b = id;
        mSel->Put_LDataPtr(i, &l);
        mEditView->SRE_Flag_Item_Sel(kSel_Items, l);
    }
    if (relink) relink->ReLnkTbl_ReLink(mViewModel);
    if (cReAssignTbl* reassign = DocReAssignTbl(mDoc)) reassign->ReAssignTbl_ReAssign(mViewModel);
    EditCmd_Recalc();
    mEditView->invalidate();
    CLEAR_wABarIDTbl();
    OldValCmd_Recording(true);
    mEditView->SRE_VDate_Menus_For_Sel();
    return true;
}

bool cCmdDelItem::DelItem_Redo(bool copyFirst) {
    if (!EditCmd_Finish_Edits()) return false;
    if (mDoc) mDoc->VPlnDB_Clear_OldValMgr_OldVals();
    EditCmd_Reselect(mSel.get(), kSel_Items);
    if (copyFirst) mEditView->SchedSRE_Copy_Sel_Items();
    mEditView->VPlnSRE_Delete_Selected_Items(true);
    mEditView->SRE_VDate_Menus_For_Sel();
    return true;
}

bool cCmdDelItem::Cmnd_Redo() { return DelItem_Redo(false); }

bool cCmdDelAssign::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    OldValCmd_Recording(false);
    if (cReAssignTbl* reassign = DocReAssignTbl(mDoc)) reassign->ReAssignTbl_ReAssign(mViewModel);
    EditCmd_Reselect(mSel.get(), kSel_Items);
    OldValCmd_Recording(true);
    mEditView->SRE_VDate_Menus_For_Sel();
    return true;
}

void cCmdCutItem::Cmnd_Init(va_list args) {
    cCmdDelItem::Cmnd_Init(args);
    mScrapInfo = 0;
}

bool cCmdCutItem::Cmnd_Undo() {
    if (!cCmdDelItem::Cmnd_Undo()) return false;
    // The clipboard keeps the cut items.
    FLIP_ScrapInfo(&mScrapInfo);
    return true;
}

bool cCmdCutItem::Cmnd_Redo() { return DelItem_Redo(true); }

// ---- Link items ----

void cCmdDelLnkItem::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    const cVLT* sel = mEditView ? mEditView->SRE_SelTbl() : nullptr;
    if (!sel || !mViewModel || mEditView->SRE_SelType() != kSel_LinkItems) return;
    for (Long i = 1; i <= sel->mNumLines; ++i) {
        Line line;
        sel->Get_LData(i, &line.locator);
        if (EditCmd_Get_Link(line.locator.line, line.locator.a, line.locator.b, &line.link, &line.leader,
                             &line.style))
            mLines.push_back(std::move(line));
    }
}

bool cCmdDelLnkItem::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    cVPlnDB* doc = mEditView->EditView_Document();
    Cmnd_Set_KeepOnSelChange(true);
    mEditView->Util_Undo_Sel();
    for (Line& l : mLines) {
        if (l.link.kind == kBarsFile) {
            if (mViewModel)
                mViewModel->addLink(l.link.item, l.link.other, l.link.linkType, l.link.lag,
                                    l.link.lagCalendar);
            // A link added again need not have its old number among the bar's successors: the
            // redo must delete this link, not the one that took its number.
            if (const Long n = doc ? SuccessorNumber(doc, l.link.item, l.link.other) : 0) {
                l.link.n = n;
                l.locator.b = UInt(n);
            }
            mEditView->SRE_Flag_Item_Sel(kSel_LinkItems, l.locator);
            continue;
        }
        if (!doc || !l.style) continue;
        cVLT* leaders = l.link.kind == kTextBlocksFile ? doc->VPlnDB_Add_TxtBlkLinkTbl(l.link.item)
                                                       : doc->VPlnDB_Add_PictBlkLinkTbl(l.link.item);
        if (!leaders) continue;
        Long n = l.link.n;
        if (n >= 1 && n <= leaders->mNumLines) {
            leaders->Ins_Line(n);
            std::memset(leaders->L_Ptr(n), 0, size_t(leaders->mSizeLine));
        } else {
            n = 0;
        }
        rLeaderTL leader = l.leader;
        // The document's leader holds the style from here on.
        leader.style = l.style.get();
        leader.style->retain();
        doc->VPlnDB_Put_BlkLeader(l.link.kind, l.link.item, n, leader);
        // Selected under the number the leader has now, pictures' leaders as text blocks', so
        // that the redo deletes them again.
        if (n == 0) n = leaders->mNumLines;
        l.link.n = n;
        l.locator.b = UInt(n);
        mEditView->SRE_Flag_Item_Sel(kSel_LinkItems, l.locator);
    }
    if (mViewModel) {
        mViewModel->calculateSchedule();
        mViewModel->calculateSummaryBars(true);
        mViewModel->calculateGraphSummaries();
        mViewModel->calculateColumnSummaries();
        mViewModel->calculateCriticalPath();
    }
    mEditView->invalidate();
    Cmnd_Set_KeepOnSelChange(false);
    return true;
}

bool cCmdDelLnkItem::Cmnd_Redo() {
    if (!mEditView) return false;
    const cVLT* sel = mEditView->SRE_SelTbl();
    if (!sel || sel->mNumLines == 0) return false;
    mEditView->SchedSRE_Delete_Selected_LnkItems(false);
    return true;
}

// ---- A new bar ----

void cCmdNewBar::Cmnd_Init(va_list args) {
    cOldValCmd::Cmnd_Init(args);
    mLine = va_arg(args, Long);
    mBar = UInt(va_arg(args, int));
}

bool cCmdNewBar::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    if (mDoc) mDoc->VPlnDB_Clear_OldValMgr_OldVals();
    mEditView->SRE_Sel_Item(kSel_Items, Item_SelTL(mLine, kBarsFile, mBar));
    // The deletion records the bar, which redo makes again.
    mEditView->VPlnSRE_Delete_Selected_Items(true);
    return true;
}

bool cCmdNewBar::Cmnd_Redo() {
    if (!EditCmd_Finish_Edits()) return false;
    if (!mDoc) return false;
    RetainPointer<cLRBf> buffer;
    if (mViewModel) buffer = RetainPointer<cLRBf>::Adopt(mViewModel->buildLineBuffer(kBarsFile));
    if (!buffer) return false;
    OldValCmd_Recording(false);
    mDoc->VPlnDB_Enter_Old_Record(mViewModel, buffer.get(), mLine, kBarsFile, mBar, 0);
    if (const UInt id = buffer->LRBf_MasterRecID()) mBar = id;
    // The bar takes its place in the schedule again, as when it was drawn.
    EditCmd_Recalc();
    mEditView->SRE_Sel_Item(kSel_Items, Item_SelTL(mLine, kBarsFile, mBar));
    mEditView->invalidate();
    OldValCmd_Recording(true);
    return true;
}

// ---- Pasted items and inserted lines ----

bool cCmdPasteItem::Cmnd_Undo() {
    if (!mEditView) return false;
    Cmnd_Set_KeepOnSelChange(true);
    mEditView->VPlnSRE_Delete_Selected_Items(false);
    Cmnd_Set_KeepOnSelChange(false);
    return true;
}

bool cCmdPasteItem::Cmnd_Redo() {
    if (!mEditView) return false;
    if (!mEditView->SchedSRE_Paste_VPTI_Scrap()) mEditView->SchedSRE_Paste_PICT_Scrap();
    return true;
}

void cCmdInsertLine::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    mLine = va_arg(args, Long);
}

bool cCmdInsertLine::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    mEditView->SRE_Sel_Item(kSel_Rows, rSelTL{mLine, 0, 0});
    mEditView->VPlnSRE_Delete_Selected_Records(false, false);
    return true;
}

bool cCmdInsertLine::Cmnd_Redo() {
    if (!EditCmd_Finish_Edits()) return false;
    mEditView->SRE_Insert_New_RptLine(mLine, true);
    return true;
}
