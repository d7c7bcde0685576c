/*
 * Implements the placeholder picture, which has no data block of its own, and the factory that
 * builds a picture from stored data. Methods that change a picture note the record id and then
 * call CompPict_Enter_Data, which fetches a fresh block from the virtual CompPict_Get_DataHdl and
 * hands it to a row buffer, the view or the database. A derived kind therefore changes its members
 * first and calls the base method last.
 */
#include "viewmodel/legend/cCompPict.h"

#include <cstring>

#include "core/mem/cHdl.h"
#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "database/buffer/cRBf.h"
#include "database/db/rValue.h"
#include "document/cVPlnDB.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "viewmodel/legend/ILegendHosts.h"
#include "viewmodel/legend/cLegend.h"

namespace {

// Fields of the pictures file.
constexpr UInt kCompPictItemFld = 4;
constexpr UInt kCompPictDataFld = 5;

}  // namespace

cCompPict::cCompPict(cVPlnDB* db) : mDB(db) {
    // The view is looked up only here; without a host or a document mView stays null, and the
    // methods test it before use.
    if (ICompPictViewHost* host = CompPictViewHost_Get()) mView = db ? host->CompPict_Find_View(db) : nullptr;
}

bool cCompPict::CompPict_Responds(Int) const { return false; }

Int cCompPict::CompPict_Set_DataHdl(const char*, Long, Long, cRWBf*) { return 0; }

char* cCompPict::CompPict_Get_DataHdl(Long* length) {
    if (length) *length = 0;
    return nullptr;
}

void cCompPict::CompPict_New() {
    mRecordId = 0;
    mSetUp = false;
    // Record id 0 selects the new-item branch, and the call is virtual, so a derived kind must
    // have its members ready before calling this method.
    CompPict_Enter_Data(false, false, true, nullptr);
}

bool cCompPict::CompPict_Format(UInt recordId, Int) {
    mRecordId = recordId;
    if (mDB) mDB->VPlnDB_Get_PictItem(recordId, &mItem);
    return false;
}

void cCompPict::CompPict_Name_Str(cStr* out) const {
    if (out) out->Str_Cpy();
}

void cCompPict::CompPict_Get_Rect(ZOV::TextLayoutManager&, Rect* out) {
    if (out) *out = Rect{0, 0, 100, 100};
}

void cCompPict::CompPict_Draw(ZOV::DrawingContext& ctx, const Rect& frame, const Rect& clip) {
    ZOV::TextLayoutManager::StateSaver saver(ctx);
    ctx.clipToRectangle(ZOV::Rectangle(clip));
    ctx.resetBrushState();
    ctx.setColor(ZOV::cColor::red);
    ctx.strokeLine(ZOV::Point2D(frame.left, frame.top), ZOV::Point2D(frame.right, frame.bottom));
    ctx.strokeLine(ZOV::Point2D(frame.right, frame.top), ZOV::Point2D(frame.left, frame.bottom));
}

void cCompPict::CompPict_Inval() {
    if (mView) mView->invalidateItem(mRecordId);
}

void cCompPict::CompPict_Enter_Data(bool setItem, bool resize, bool invalidate, cRBf* buffer) {
    Long length = 0;
    char* data = CompPict_Get_DataHdl(&length);
    if (buffer) {
        buffer->RBf_Put_Value(kCompPictDataFld, rValue(data, 0, length));
    } else if (mRecordId == 0) {
        // Without a view a new item is stored nowhere; mRecordId also stays 0 here.
        if (mView) mView->addPictureItem(data, length, kItemType);
        DISP_HDL(data);
        return;
    } else {
        if (invalidate) CompPict_Inval();
        if (mDB) mDB->DB_Put_Value(kPicturesFile, kCompPictDataFld, mRecordId, rValue(data, 0, length));
    }
    DISP_HDL(data);
    // The item record is written only for a stored item; with a buffer just the data field is
    // filled.
    if (setItem && !buffer) {
        if (mView) {
            mView->enterPictItem(mRecordId, mItem);
        } else if (mDB) {
            mDB->DB_Put_Value(kPicturesFile, kCompPictItemFld, mRecordId, rValue(&mItem, 0, sizeof mItem));
        }
        if (invalidate) CompPict_Inval();
    }
    if (resize && mView) mView->resizeCompositePictures();
}

void cCompPict::CompPict_VDate_For_Inited() {
    if (mRecordId != 0 && !mSetUp && mView) mView->deleteSelectedItems();
}

void cCompPict::CompPict_VDate_TInfo_For_OldVal(cFontMap*, UInt recordId) {
    mRecordId = recordId;
    CompPict_Enter_Data(false, false, true, nullptr);
}

void cCompPict::CompPict_VDate_TInfo_For_Delete(cFontMap*, UInt recordId) {
    mRecordId = recordId;
    CompPict_Enter_Data(false, false, true, nullptr);
}

void cCompPict::CompPict_VDate_TInfo_For_Scrap(cFontMap*, cRBf* buffer, Int) {
    CompPict_Enter_Data(false, false, true, buffer);
}

bool cCompPict::CompPict_VDate_FontMgr(cFontMgr*, cFontMap*) { return false; }

void cCompPict::CompPict_Set_TInfo(const rTInfo&, cFontMgr*, cFontMap*, UInt recordId, Int) {
    mRecordId = recordId;
    CompPict_Enter_Data(false, true, true, nullptr);
}

cCompPict* CompPict_FromID(const char* data, Long offset, Long size, cVPlnDB* db, Int kindID, cRWBf* swap) {
    Int kind = kindID;
    // Only the kind word is peeked at; offset does not move, because CompPict_Set_DataHdl reads
    // the block again from its start.
    if (kind < 0) {
        if (!data || size < 2) return nullptr;
        std::memcpy(&kind, data + offset, 2);
        if (swap) swap->Swap_Int(&kind);
    }
    cCompPict* pict = nullptr;
    if (kind == 0)
        pict = new cCompPict(db);
    else if (kind == cLegend::kKindID)
        pict = new cLegend(db);
    else
        return nullptr;
    // Data is parsed only by kinds that answer yes to question 0; otherwise CompPict_New runs,
    // which also enters a new item into the view at once.
    if (data && pict->CompPict_Responds(0)) {
        if (pict->CompPict_Set_DataHdl(data, offset, size, swap) != 0) {
            DISP_Obj(pict);
            return nullptr;
        }
    } else {
        pict->CompPict_New();
    }
    return pict;
}
