#include "document/commands/MoveCmds.h"

#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/links/cLinkStyle.h"

using ZOV::RetainPointer;

namespace {

// A copy of the table, or an empty one of the line size.
RetainPointer<cVLT> CopyOrEmpty(const cVLT* t, Int lineSize) {
    if (RetainPointer<cVLT> copy = cEditCmd::EditCmd_Copy_Table(t)) return copy;
    return RetainPointer<cVLT>::Adopt(new cVLT(lineSize));
}

}  // namespace

// ---- Moving items ----

void cCmdMoveItem::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    for (Int& v : mMove) v = Int(va_arg(args, int));
    const cVLT* bars = va_arg(args, const cVLT*);
    const cVLT* items = va_arg(args, const cVLT*);
    mBars = CopyOrEmpty(bars, Int(sizeof(rMoveBarTL)));
    mItems = CopyOrEmpty(items, Int(sizeof(rMoveItemTL)));
    mSel = EditCmd_Copy_Sel();
}

bool cCmdMoveItem::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    EditCmd_Reselect(mSel.get(), kSel_Items);
    for (Long i = 1; i <= mBars->mNumLines; ++i) {
        rMoveBarTL l;
        mBars->Get_LData(i, &l);
        l.offset = Int(-l.offset);
        // Going back is by the offset alone.
        l.moment = NilL;
        mBars->Put_LDataPtr(i, &l);
    }
    for (Long i = 1; i <= mItems->mNumLines; ++i) {
        rMoveItemTL l;
        mItems->Get_LData(i, &l);
        l.offset1 = -l.offset1;
        l.offset2 = -l.offset2;
        mItems->Put_LDataPtr(i, &l);
    }
    mMove[3] = Int(-mMove[3]);
    CLEAR_wABarIDTbl();
    mEditView->VPlnSRE_Move_Bar_Item_Tbls(mBars.get(), mItems.get(), mMove);
    return true;
}

// ---- Moving a link or leader ----

void cCmdMoveLnkItem::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    mLine = va_arg(args, Long);
    mPart = UInt(va_arg(args, int));
    mItem = UInt(va_arg(args, int));
    EditCmd_Get_Link(mLine, mPart, mItem, &mLink, &mLeader, &mStyle);
}

bool cCmdMoveLnkItem::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    rLnkItemRec present;
    rLeaderTL presentLeader;
    RetainPointer<cLinkStyle> presentStyle;
    if (!EditCmd_Get_Link(mLine, mPart, mItem, &present, &presentLeader, &presentStyle)) return true;
    cVPlnDB* doc = mEditView->EditView_Document();
    if ((mLink.kind == kTextBlocksFile || mLink.kind == kPicturesFile) && doc && mStyle) {
        rLeaderTL leader = mLeader;
        // The document's leader takes a copy of the style of its own.
        leader.style = mStyle->LinkStyle_Duplicate();
        doc->VPlnDB_Put_BlkLeader(mLink.kind, mLink.item, mLink.n, leader);
    } else if (mLink.kind == kBarsFile) {
        // The link now ends where the edit put it; it goes back to the recorded end.
        mEditView->SchedSRE_Move_BarLink(mLink.item, present.other, mLink.other, mLink.linkType, mLink.lag,
                                         mLink.lagCalendar);
    }
    mEditView->SRE_Sel_Item(kSel_LinkItems, LnkItem_SelTL(mLine, mPart, mItem));
    mLink = present;
    mLeader = presentLeader;
    mStyle = presentStyle;
    mEditView->invalidate();
    return true;
}

// ---- Shifting in time ----

void cCmdShiftItem::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    if (const rMoment* offset = va_arg(args, const rMoment*)) mOffset = *offset;
    mDirection = Int(va_arg(args, int));
    mSel = EditCmd_Copy_Sel();
}

bool cCmdShiftItem::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    mDirection = mDirection ? 0 : 1;
    EditCmd_Reselect(mSel.get(), kSel_Items);
    mEditView->SchedSRE_Apply_Shift(mOffset, mDirection);
    return true;
}

// ---- Filling a bar ----

void cCmdFillBar::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    mLine = va_arg(args, Long);
    mBar = UInt(va_arg(args, int));
    if (cVPlnDB* doc = mEditView ? mEditView->EditView_Document() : nullptr)
        doc->getPercentComplete(mBar, mPercent);
}

bool cCmdFillBar::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    cVPlnDB* doc = mEditView->EditView_Document();
    Double present = mPercent;
    if (doc) doc->getPercentComplete(mBar, present);
    mEditView->VPlnSRE_Set_Bar_PercentComplete(mBar, mPercent);
    mPercent = present;
    mEditView->invalidate();
    return true;
}
