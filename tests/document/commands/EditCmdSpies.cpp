#include "document/commands/EditCmdSpies.h"

#include "engine/links/rLink.h"

using ZOV::RetainPointer;

bool CmdSpyViewModel::addLink(UInt pred, UInt succ, Int type, Long lag, Long lagCalendar) {
    mCalls.push_back("addLink(" + std::to_string(pred) + "," + std::to_string(succ) + ")");
    const rLink link{type, lag, lagCalendar, 0};
    SuccessorsTable succs;
    mDoc->getSuccessorsTable(pred, succs);
    bool found = false;
    for (Long i = 1; i <= succs.mNumLines; ++i) {
        rSuccLinkTL l = succs.Line(i);
        if (l.bar != succ) continue;
        l.link = link;
        succs.Put_LDataPtr(i, &l);
        found = true;
    }
    if (!found) succs.Append(rSuccLinkTL{succ, link});
    PredecessorsTable preds;
    mDoc->getPredecessorsTable(succ, preds);
    found = false;
    for (Long i = 1; i <= preds.mNumLines; ++i) {
        rPredLinkTL l = preds.Line(i);
        if (l.file != kBarsFile || l.id != pred) continue;
        l.link = link;
        preds.Put_LDataPtr(i, &l);
        found = true;
    }
    if (!found) preds.Append(rPredLinkTL{kBarsFile, pred, link});
    return mDoc->setSuccessorsTable(pred, succs) == 0 && mDoc->setPredecessorsTable(succ, preds) == 0;
}

CmdSpyView::CmdSpyView(cVPlnDB* doc, CmdSpyViewModel* vm)
    : mDoc(doc), mVM(vm), mRow(RetainPointer<cSchedLRBf>::Adopt(new cSchedLRBf(doc, kBarsFile))),
      mSel(RetainPointer<cVLT>::Adopt(new cVLT(Int(sizeof(rSelTL))))) {}

void CmdSpyView::SRE_Flag_Item_Sel(Int type, const rSelTL& l) {
    mSelType = type;
    for (const rSelTL& s : Selection())
        if (s.line == l.line && s.a == l.a && s.b == l.b) return;
    mSel->Ins_LDataPtr(mSel->mNumLines + 1, &l);
}

std::vector<rSelTL> CmdSpyView::Selection() const {
    std::vector<rSelTL> out(size_t(mSel->mNumLines));
    for (Long i = 1; i <= mSel->mNumLines; ++i) mSel->Get_LData(i, &out[size_t(i - 1)]);
    return out;
}

void CmdSpyView::Select(Int type, const std::vector<rSelTL>& lines) {
    Util_Undo_Sel();
    mSelType = type;
    for (const rSelTL& l : lines) SRE_Flag_Item_Sel(type, l);
}

void CmdSpyView::VPlnSRE_Delete_Selected_Items(bool record) {
    mCalls.push_back(record ? "deleteItems(record)" : "deleteItems");
    for (const rSelTL& l : Selection()) {
        if (l.a != kBarsFile) continue;
        mRow->load(l.b);
        mRow->deleteRecord();
        mRow->enter();
    }
    Util_Undo_Sel();
}

void CmdSpyView::VPlnSRE_Delete_Selected_Records(bool, bool) {
    mCalls.push_back("deleteRecords");
    for (const rSelTL& l : Selection()) {
        if (l.line < 1 || l.line > mVM->lineCount()) continue;
        mVM->mLines.erase(mVM->mLines.begin() + (l.line - 1));
    }
    Util_Undo_Sel();
}

void CmdSpyView::VPlnSRE_Move_Bar_Item_Tbls(cVLT* bars, cVLT* items, const Int move[4]) {
    mMovedBars.assign(size_t(bars->mNumLines), rMoveBarTL{});
    for (Long i = 1; i <= bars->mNumLines; ++i) bars->Get_LData(i, &mMovedBars[size_t(i - 1)]);
    mMovedItems.assign(size_t(items->mNumLines), rMoveItemTL{});
    for (Long i = 1; i <= items->mNumLines; ++i) items->Get_LData(i, &mMovedItems[size_t(i - 1)]);
    for (int i = 0; i < 4; ++i) mMove[i] = move[i];
}
