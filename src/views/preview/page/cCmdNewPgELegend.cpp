/*
 * Undoes and redoes the adding of one picture record by keeping a copy of it in the command. Undo
 * copies the item record, the data and the corner out of the document, then deletes the item
 * through the page editor's selection. Redo writes the copies into a new record and takes over its
 * number, so that the next undo finds it. Redo therefore works only after an undo has filled the
 * copies.
 */
#include "views/preview/page/cCmdNewPgELegend.h"

#include "core/obj/RetainPointer.h"
#include "database/buffer/cRBf.h"
#include "database/db/rValue.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "views/preview/page/PgEItems.h"
#include "views/preview/page/cSREPrintPreview.h"

cCmdNewPgELegend::cCmdNewPgELegend(IEditCmdView* view, cSREPrintPreview& preview)
    : cEditCmd(view), mPreview(preview) {}

void cCmdNewPgELegend::Cmnd_Init(va_list args) {
    cEditCmd::Cmnd_Init(args);
    // Narrow integers are promoted to int in a variable argument list, so the record is read as
    // int and cast back.
    mRecord = UInt(va_arg(args, int));
}

bool cCmdNewPgELegend::Cmnd_Undo() {
    cVPlnDB* db = mPreview.utilDB();
    if (!db || mRecord == 0 || !mPreview.Util_Ent_Sel()) return false;
    rValue look, data;
    db->DB_Get_Value(kPicturesFile, kPicturesFile, kPgEItems_LookFld, mRecord, false, look);
    db->DB_Get_Value(kPicturesFile, kPicturesFile, kPgEItems_DataFld, mRecord, false, data);
    // Without an item record redo could rebuild nothing, so undo stops before it deletes.
    if (look.empty()) return false;
    mItem.assign(look.bytes(), look.bytes() + look.size);
    mData.assign(data.bytes() ? data.bytes() : nullptr, data.bytes() ? data.bytes() + data.size : nullptr);
    mCorner = db->DB_Get_Long(kPicturesFile, kPicturesFile, kPgEItems_PosFld, mRecord);
    mPreview.Util_Undo_Sel();
    const Int file = Int(kPicturesFile);
    mPreview.VPlnPgE_Flag_Item_Sel(cSREPrintPreview::kSelItems, true, true,
                                   Item_PgESelTL(mPreview.VPlnPgE_Vis_ItemNum(file, mRecord), file, mRecord));
    // The deletion works on the selection, which is why the legend was made its only line first.
    mPreview.VPlnPgE_Delete_Selected_PgItems(false);
    return true;
}

bool cCmdNewPgELegend::Cmnd_Redo() {
    if (mItem.empty() || !mPreview.Util_Ent_Sel()) return false;
    mPreview.Util_Undo_Sel();
    auto row = ZOV::RetainPointer<cSchedLRBf>::Adopt(mPreview.VPlnPgE_Build_LRBf(Int(kPicturesFile)));
    if (!row) return false;
    // Record 0 starts a new record; its number is known only after enter.
    row->load(0);
    row->setLong(kPicturesFile, kPgEItems_PosFld, mCorner);
    row->setValue(kPicturesFile, kPgEItems_LookFld, rValue(mItem.data(), 0, Long(mItem.size())), nullptr);
    if (!mData.empty())
        row->setValue(kPicturesFile, kPgEItems_DataFld, rValue(mData.data(), 0, Long(mData.size())), nullptr);
    if (!row->enter()) return false;
    const cRBf* record = row->LRBf_RBf(kPicturesFile);
    mRecord = record ? record->RBf_RecID() : 0;
    if (mRecord == 0) return false;
    const Int file = Int(kPicturesFile);
    mPreview.VPlnPgE_Flag_Item_Sel(cSREPrintPreview::kSelItems, true, true,
                                   Item_PgESelTL(mPreview.VPlnPgE_Vis_ItemNum(file, mRecord), file, mRecord));
    mPreview.PgE_Inval_PageImage();
    mPreview.VPlnPgE_Inval_Item(file, mRecord);
    return true;
}
