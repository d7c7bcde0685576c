/*
 * Reverses and repeats edits to page items by selecting the items concerned and then running the
 * view's own page editor operations on that selection. Cmnd_Init therefore mostly keeps a copy of
 * the selection, plus the offset, rectangle or stamp that an operation needs. Moving and sizing
 * have no separate redo here: a run of undo leaves behind the values that reverse it, so the next
 * run brings the edit back. Undoing a deletion instead enters the old records again through row
 * buffers and corrects the recorded selection with the ids they come back under.
 */
#include "document/commands/PageEditorCmds.h"

#include "core/table/cVLT.h"
#include "database/buffer/cLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"

using ZOV::RetainPointer;

// ---- A new text item ----

void cCmdNewPgeTxtItm::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    mNumber = va_arg(args, Long);
    mPart = UInt(va_arg(args, int));
    mStamp = Int(va_arg(args, int));
}

bool cCmdNewPgeTxtItm::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    // The item part is the text item's record in the text-blocks file.
    mEditView->SRE_Sel_Item(kSel_Items, Item_SelTL(mNumber, kTextBlocksFile, mPart));
    mEditView->VPlnPgE_Delete_Selected_PgItems(false);
    return true;
}

bool cCmdNewPgeTxtItm::Cmnd_Redo() {
    if (!EditCmd_Finish_Edits()) return false;
    mEditView->VPlnPgE_Add_PgItm_TxtItem(mStamp, Point{0, 0}, false);
    // The item made again is the selection; the next undo deletes that one.
    const cVLT* sel = mEditView->SRE_SelTbl();
    rSelTL added;
    // With anything but exactly one selected text block, the old number and part stay.
    if (sel && sel->mNumLines == 1 && sel->Get_LData(1, &added) && added.a == kTextBlocksFile) {
        mNumber = added.line;
        mPart = added.b;
    }
    return true;
}

// ---- Pasting ----

bool cCmdPgEPasteItm::Cmnd_Undo() {
    if (!mEditView) return false;
    // The deletion takes away the selected items, so the flag is up for that call alone and must
    // come down again before returning.
    Cmnd_Set_KeepOnSelChange(true);
    mEditView->VPlnPgE_Delete_Selected_PgItems(false);
    Cmnd_Set_KeepOnSelChange(false);
    return true;
}

bool cCmdPgEPasteItm::Cmnd_Redo() {
    if (!mEditView) return false;
    // The picture paste is a fallback for when the first call returns false, so one redo does not
    // paste both.
    if (!mEditView->VPlnPgE_Paste_VPTI_Scrap()) mEditView->VPlnPgE_Paste_PICT_Scrap();
    return true;
}

// ---- Moving ----

void cCmdMovePgEItem::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    mDx = Int(va_arg(args, int));
    mDy = Int(va_arg(args, int));
    mSel = EditCmd_Copy_Sel();
}

bool cCmdMovePgEItem::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    EditCmd_Reselect(mSel.get(), kSel_Items);
    // The negated offset is stored before use. A move by (5, -3) is undone with (-5, 3), and the
    // next run negates that back to (5, -3).
    mDx = Int(-mDx);
    mDy = Int(-mDy);
    mEditView->VPlnPgE_Move_Sel_Items(mDx, mDy);
    return true;
}

// ---- Sizing ----

void cCmdSzPgEItem::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    mKind = UInt(va_arg(args, int));
    mNumber = va_arg(args, Long);
    mHandle = Int(va_arg(args, int));
    if (mEditView) mEditView->itemSelectionRectangle(mKind, mNumber, &mRect);
    mSel = EditCmd_Copy_Sel();
}

bool cCmdSzPgEItem::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    Rect present{};
    if (!mEditView->itemSelectionRectangle(mKind, mNumber, &present)) return true;
    mEditView->VPlnPgE_Size_Item(mKind, mNumber, mRect, mHandle);
    // The rectangle was read before the resize, so it now describes the state that the next run
    // has to bring back.
    mRect = present;
    EditCmd_Reselect(mSel.get(), kSel_Items);
    return true;
}

// ---- Deleting ----

void cCmdDelPgEItem::Cmnd_Init(va_list args) {
    cOldValCmd::Cmnd_Init(args);
    mSel = EditCmd_Copy_Sel();
}

bool cCmdDelPgEItem::Cmnd_Undo() {
    if (!EditCmd_Finish_Edits()) return false;
    if (!mDoc) return false;
    RetainPointer<cLRBf> buffer;
    UInt bufferFile = 0;
    // This is a trial pass: each buffer is dropped at once and just a null result counts.
    for (Long i = mSel->mNumLines; i >= 1; --i) {
        rSelTL l;
        mSel->Get_LData(i, &l);
        if (l.a == bufferFile) continue;
        // Every buffer is made before anything changes.
        if (!RetainPointer<cLRBf>::Adopt(mEditView->VPlnPgE_Build_LRBf(l.a))) return false;
        bufferFile = l.a;
    }
    // Without this reset the second pass could take its first line's file as already prepared and
    // use a null buffer.
    bufferFile = 0;
    OldValCmd_Recording(false);
    mEditView->Util_Undo_Sel();
    for (Long i = mSel->mNumLines; i >= 1; --i) {
        rSelTL l;
        mSel->Get_LData(i, &l);
        if (l.a != bufferFile) {
            buffer = RetainPointer<cLRBf>::Adopt(mEditView->VPlnPgE_Build_LRBf(l.a));
            bufferFile = l.a;
        }
        mDoc->VPlnDB_Enter_Old_Record(mViewModel, buffer.get(), NilL, l.a, l.b, 0);
        // A record can come back under another id. Storing it in the recorded selection lets redo
        // find the item; 0 keeps the old id.
        if (const UInt id = buffer->LRBf_MasterRecID()) l.b = id;
        mSel->Put_LDataPtr(i, &l);
        mEditView->SRE_Flag_Item_Sel(kSel_Items, l);
    }
    mEditView->invalidateSelections();
    OldValCmd_Recording(true);
    mEditView->SRE_VDate_Menus_For_Sel();
    return true;
}

bool cCmdDelPgEItem::Cmnd_Redo() {
    if (!EditCmd_Finish_Edits()) return false;
    if (mDoc) mDoc->VPlnDB_Clear_OldValMgr_OldVals();
    EditCmd_Reselect(mSel.get(), kSel_Items);
    mEditView->VPlnPgE_Delete_Selected_PgItems(true);
    mEditView->SRE_VDate_Menus_For_Sel();
    return true;
}
