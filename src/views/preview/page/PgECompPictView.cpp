/*
 * Lets composite pictures work on the pages of a print preview by forwarding their requests to the
 * page editor given at construction. Items are named by their record in the pictures file. A
 * change to an item record goes through a row buffer that is loaded, changed and entered in that
 * order. Only a bare reference to the page editor is held, so the object must not be used after
 * the page editor is gone.
 */
#include "views/preview/page/PgECompPictView.h"

#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewmodel/legend/ILegendHosts.h"
#include "viewmodel/legend/cCompPict.h"
#include "views/preview/page/PgEItems.h"
#include "views/preview/page/cSREPrintPreview.h"

namespace {

class cPgECompPictView : public ICompPictView {
public:
    explicit cPgECompPictView(cSREPrintPreview& preview) : mPreview(preview) {}
    bool isPrintPreview() const override { return true; }
    ZOV::TextLayoutManager* textLayout() override { return &mPreview.asyncTextLayoutManager(); }
    void invalidateItem(UInt recordId) override {
        // Record 0 names no single item, so the whole view is redrawn.
        if (recordId == 0)
            mPreview.invalidate();
        else
            mPreview.VPlnPgE_Inval_Item(Int(kPicturesFile), recordId);
    }
    void addPictureItem(const char* data, Long length, Int itemType) override {
        // The page editor takes over a block of its own; the caller keeps and disposes of the data.
        char* copy = data && length > 0 ? DATA_TO_HDL(data, 0, length) : nullptr;
        // An empty or failed copy goes on as null with length 0, so the length never describes a
        // block that is not there.
        mPreview.VPlnPgE_Add_PgItm_Picture(copy, copy ? length : 0, itemType, nullptr);
    }
    void enterPictItem(UInt recordId, const rPictItem& item) override {
        if (recordId == 0) return;
        auto row = ZOV::RetainPointer<cSchedLRBf>::Adopt(mPreview.VPlnPgE_Build_LRBf(Int(kPicturesFile)));
        if (!row) return;
        row->load(recordId);
        // Only the item record is set; the position and data fields are left as loaded.
        row->setValue(kPicturesFile, kPgEItems_LookFld, rValue(&item, 0, Long(sizeof item)), nullptr);
        row->enter();
    }
    void resizeCompositePictures() override {
        cVPlnDB* db = mPreview.utilDB();
        cFileObj* pictures = db ? db->DB_File(kPicturesFile) : nullptr;
        if (!pictures) return;
        const UInt last = pictures->File_Highest_RecID();
        // The test against 0 ends the loop when the counter wraps: with last at the largest UInt,
        // id <= last would hold forever.
        for (UInt id = 1; id != 0 && id <= last; ++id) {
            if (pictures->File_Record_Free(id, nullptr)) continue;
            rPictItem item{};
            if (!db->VPlnDB_Get_PictItem(id, &item) || Int(item.kind) != cCompPict::kItemType) continue;
            // Only the items of the pages shown here.
            if (mPreview.VPlnPgE_Vis_ItemNum(Int(kPicturesFile), id) > 0)
                mPreview.VPlnPgE_Pict_Size_Actual(id, false);
        }
    }
    void deleteSelectedItems() override { mPreview.VPlnPgE_Delete_Selected_PgItems(false); }
    // The legend's own format dialog is not there yet.
    bool showLegendFormat(cLegend&, Int) override { return false; }

private:
    cSREPrintPreview& mPreview;
};

}  // namespace

std::unique_ptr<ICompPictView> PgE_Make_CompPictView(cSREPrintPreview& preview) {
    return std::make_unique<cPgECompPictView>(preview);
}
