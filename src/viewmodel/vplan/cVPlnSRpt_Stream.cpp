// The view model's stored form after the report's part, its tool and current bar style, the
// page items of the print previews and the defaults that new text blocks and pictures copy.
#include <cstring>

#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "database/buffer/cLRBf.h"
#include "database/buffer/cRBf.h"
#include "document/cVPlnDB.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cImport.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/outline/cOutLnLvPrp.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

#include <typeinfo>

namespace {

constexpr Long kPgItmLine = 4;
constexpr Int kMaxToolID = 9;
// Text info inside the default text item: font id at 60, size at 62.
constexpr size_t kTxtItemFontAt = 60;
constexpr size_t kTxtItemSizeAt = 62;
// Byte-order conversions of the default items (their records' formats).
constexpr const char* kTxtItemSwap = "{{CuiCuuCAAA}piiiuui}Tii";
constexpr const char* kPictItemSwap = "{{CiiCuuCAAA}piiiuui}i[10i]cc";

// A failure the stream did not record itself is recorded, so that the caller learns of it.
Int VPlnStreamFail(cRWBf* s, Int err) {
    if (err == 0) err = RWBf_Err_BadCount;
    if (s->RWBf_Last_Err() == 0) s->RWBf_Set_Last_Err(err);
    return err;
}

bool IsExport(const cObj* obj) { return dynamic_cast<const cExport*>(obj) != nullptr; }
bool IsImport(const cObj* obj) { return dynamic_cast<const cImport*>(obj) != nullptr; }

Int StreamApndPresentObj(cRWBf* s, cObj* obj) {
    Int err = s->RWBf_Apnd_DataRef(obj);
    if (err == 0 && obj) err = obj->Obj_ApndTo_RWBf(s);
    return err;
}

// A sized block read into a fixed item: a shorter block fills its start, a longer one its size.
Int GetSizedItem(cRWBf* s, Char* item, size_t size) {
    Long n = 0;
    char* block = s->RWBf_Get_Sz_Hdl(&n);
    if (Int err = s->RWBf_Last_Err()) {
        if (block) DISP_HDL(block);
        return err;
    }
    if (block) {
        std::memcpy(item, block, std::min(size, size_t(n)));
        DISP_HDL(block);
    }
    return 0;
}

}  // namespace

Int cVPlnSRpt::VPlnSRpt_Apnd_Registered_Obj(cRWBf* s, cObj* obj) {
    if (obj) return obj->Obj_ApndTo_RWBf(s);
    cObj none;
    return none.Obj_ApndTo_RWBf(s);
}

Int cVPlnSRpt::VPlnSRpt_Get_Registered_Obj(cRWBf* s, cObj* held, bool (*accept)(const cObj*), cObj** out) {
    *out = nullptr;
    if (Int err = s->SkipBytes(4)) return VPlnStreamFail(s, err);
    Int tag = 0;
    if (Int err = s->RWBf_Get_Int(tag)) return err;
    if (tag == 0) return 0;
    if (held && tag == held->ObjectType()) {
        if (held->Obj_GetFrom_RWBf(s) != 0) return VPlnStreamFail(s, s->RWBf_Last_Err());
        *out = held;
        return 0;
    }
    cObj* made = UApp_Obj_From_ObjType(s, tag);
    // A record carries no length: one of a class this program does not have cannot be read past.
    if (!made || typeid(*made) == typeid(cObj) || !accept || !accept(made)) {
        if (made) made->release();
        W_Bug("cVPlnSRpt::Obj_GetFrom_RWBf - a stored object of a class this view model cannot hold", tag);
        return VPlnStreamFail(s, RWBf_Err_BadClass);
    }
    if (made->Obj_GetFrom_RWBf(s) != 0) {
        made->release();
        return VPlnStreamFail(s, s->RWBf_Last_Err());
    }
    *out = made;
    return 0;
}

// Stored form after the report's part (writer's byte order):
//   Int class version (4), Int current tool id, Int current bar style id,
//   the tracking-window options, DataRef + record of the action columns,
//   3 x (DataRef + cVLT record) the page items per page set (lines: Int file id, UInt record id),
//   sized block of the 88-byte default text item, sized block of the 84-byte default picture
//   item, Int, Int, UInt the default bar alignment, the layout table, cStr current layout name,
//   cRstrMon record, the sort table, the filter table, the calendar view properties' record,
//   Long hidden-bar count, the export and import definitions' records, the outline-level
//   styles' record, Bool show summary bars.
// An absent calendar view, export or import object is written as a plain record (tag 0).
Int cVPlnSRpt::Obj_ApndTo_RWBf(cRWBf* s) {
    Int err = cSRpt::Obj_ApndTo_RWBf(s);
    if (err) return err;
    mClassVersion = kClassVersion;
    if ((err = s->RWBf_Apnd_Int(mClassVersion))) return err;
    if ((err = s->RWBf_Apnd_Int(mToolID))) return err;
    if ((err = s->RWBf_Apnd_Int(mCurBarID))) return err;
    if ((err = VPlnSRpt_Apnd_TrkWndOptions(s))) return err;
    if ((err = VPlnSRpt_Apnd_ActnCol(s))) return err;
    for (cVLT* table : mPgItmsVisTbl)
        if ((err = StreamApndPresentObj(s, table))) return err;
    if ((err =
             s->RWBf_Appnd_Sz_Blk(reinterpret_cast<const char*>(mDfltTxtItem), 0, Long(sizeof mDfltTxtItem))))
        return err;
    if ((err = s->RWBf_Appnd_Sz_Blk(reinterpret_cast<const char*>(mDfltPictItem), 0,
                                    Long(sizeof mDfltPictItem))))
        return err;
    if ((err = s->RWBf_Apnd_Int(mDfltBarAlignment[0]))) return err;
    if ((err = s->RWBf_Apnd_Int(mDfltBarAlignment[1]))) return err;
    if ((err = s->RWBf_Apnd_UInt(UInt(mDfltBarAlignment[2])))) return err;

    // A view model is never stored without its tables: a missing one is written empty, so that
    // the record reads back.
    cVPlnLayoutTbl emptyLayouts;
    cVPlnLayoutTbl* layouts = mLayoutTbl ? mLayoutTbl : &emptyLayouts;
    if (mLayoutTbl && mLayoutTbl->VPlnLayoutTbl_VPlnLayout(mCurLayoutID))
        mLayoutTbl->VPlnLayoutTbl_Set_Layout_From_SRpt(this, mCurLayoutID);
    if ((err = layouts->VPlnLayoutTbl_ApndTo_RWBf(s))) return err;
    if ((err = mCurLayoutName.Str_ApndTo_RWBf(s))) return err;
    cRstrMon emptyMonitor(this);
    if ((err = (mRstrMon ? mRstrMon : &emptyMonitor)->Obj_ApndTo_RWBf(s))) return err;
    if (mSortTbl && (err = mSortTbl->VPlnSortTbl_ApndTo_RWBf(s))) return err;
    if (mFilterTbl && (err = mFilterTbl->VPlnFilterTbl_ApndTo_RWBf(s))) return err;
    if ((err = VPlnSRpt_Apnd_Registered_Obj(s, mCalViewProp))) return err;
    if ((err = s->RWBf_Apnd_Long(mHiddenBarCount))) return err;
    if ((err = VPlnSRpt_Apnd_Registered_Obj(s, mExport))) return err;
    if ((err = VPlnSRpt_Apnd_Registered_Obj(s, mImport))) return err;
    if (mOutLnLvPrpMgr && (err = mOutLnLvPrpMgr->Obj_ApndTo_RWBf(s))) return err;
    return s->RWBf_Apnd_Bool(mShowSummaryBars ? 1 : 0);
}

Int cVPlnSRpt::Obj_GetFrom_RWBf(cRWBf* s) {
    Int err = cSRpt::Obj_GetFrom_RWBf(s);
    if (err) return err;
    if ((err = s->RWBf_Get_Int(mClassVersion))) return err;
    if ((err = s->RWBf_Get_Int(mToolID))) return err;
    if (mToolID >= kMaxToolID) mToolID = 1;
    if ((err = s->RWBf_Get_Int(mCurBarID))) return err;
    if (mClassVersion <= 2) {
        Bool discarded = 0;
        if ((err = s->RWBf_Get_Bool(discarded))) return err;
    }
    if ((err = VPlnSRpt_Get_TrkWndOptions(s))) return err;
    if ((err = VPlnSRpt_Get_ActnCol(s))) return err;

    for (cVLT*& table : mPgItmsVisTbl) {
        DISP_Obj(table);
        table = nullptr;
        Long present = 0;
        if ((err = s->RWBf_Get_DataRef(present))) return err;
        if (!present) continue;
        auto* read = static_cast<cVLT*>(s->RWBf_Get_Obj(new cVLT(Int(kPgItmLine))));
        // Where a table could not be read the rest of the record cannot be found either.
        if (!read) return VPlnStreamFail(s, s->RWBf_Last_Err());
        if (read->mSizeLine != kPgItmLine) {
            DISP_Obj(read);
            return VPlnStreamFail(s, RWBf_Err_BadCount);
        }
        read->VLT_Swap_LineData(s, "iu");
        table = read;
    }
    if ((err = GetSizedItem(s, mDfltTxtItem, sizeof mDfltTxtItem))) return err;
    if ((err = GetSizedItem(s, mDfltPictItem, sizeof mDfltPictItem))) return err;
    VPlnSRpt_VDate_Read_DfltItems(s);
    UInt flags = 0;
    if ((err = s->RWBf_Get_Int(mDfltBarAlignment[0]))) return err;
    if ((err = s->RWBf_Get_Int(mDfltBarAlignment[1]))) return err;
    if ((err = s->RWBf_Get_UInt(flags))) return err;
    mDfltBarAlignment[2] = Int(flags);

    if (!mLayoutTbl) VPlnSRpt_Set_LayoutTbl(new cVPlnLayoutTbl);
    if ((err = mLayoutTbl->VPlnLayoutTbl_GetFrom_RWBf(s))) return err;
    if (mClassVersion >= 4) {
        cStr name;
        if ((err = name.Str_GetFrom_RWBf(s))) return err;
        VPlnSRpt_Set_CurLayoutName(&name);
        mCurLayoutID = mLayoutTbl->VPlnLayoutTbl_Get_Current_LayoutID(this);
    } else {
        for (Long id = 1; id <= mLayoutTbl->mNumLines; ++id) {
            cVPlnLayout* layout = mLayoutTbl->VPlnLayoutTbl_VPlnLayout(id);
            if (!layout || !layout->VPlnLayout_Equal_SRpt(this)) continue;
            mCurLayoutID = id;
            VPlnSRpt_Set_CurLayoutName(&layout->VPlnLayout_Name());
            break;
        }
    }

    auto* monitor = static_cast<cRstrMon*>(s->RWBf_Get_Obj(new cRstrMon(this)));
    if (!monitor) return VPlnStreamFail(s, s->RWBf_Last_Err());
    VPlnSRpt_Set_RstrMon(monitor);
    if (mSortTbl && (err = mSortTbl->VPlnSortTbl_GetFrom_RWBf(this, s))) return err;
    const Int filterErr = mFilterTbl ? mFilterTbl->VPlnFilterTbl_GetFrom_RWBf(this, s) : Int(0);
    // The properties are read into the view model's own; a plain record keeps its defaults.
    if (!mCalViewProp) mCalViewProp = new cCalViewProp(this);
    cObj* read = nullptr;
    err = VPlnSRpt_Get_Registered_Obj(s, mCalViewProp, nullptr, &read);
    if (filterErr) return filterErr;
    if (err) return err;
    if ((err = s->RWBf_Get_Long(mHiddenBarCount))) return err;
    // Read into new objects of the view's kinds; a plain record stands for none, and a record of
    // another kind of export or import is kept as it is.
    DISP_Obj(mExport);
    mExport = nullptr;
    cExport* newExport = VPlnSRpt_New_Export();
    err = VPlnSRpt_Get_Registered_Obj(s, newExport, IsExport, &read);
    if (read != newExport) DISP_Obj(newExport);
    if (err) return err;
    mExport = static_cast<cExport*>(read);
    DISP_Obj(mImport);
    mImport = nullptr;
    cImport* newImport = VPlnSRpt_New_Import();
    err = VPlnSRpt_Get_Registered_Obj(s, newImport, IsImport, &read);
    if (read != newImport) DISP_Obj(newImport);
    if (err) return err;
    mImport = static_cast<cImport*>(read);
    if (!mOutLnLvPrpMgr) mOutLnLvPrpMgr = new cOutLnLvPrpMgr;
    // Read into the view model's own styles: the stream releases an object it cannot read.
    mOutLnLvPrpMgr->retain();
    if (!s->RWBf_Get_Obj(mOutLnLvPrpMgr)) return VPlnStreamFail(s, s->RWBf_Last_Err());
    mOutLnLvPrpMgr->release();
    if (mClassVersion >= 3) {
        Bool show = 1;
        if ((err = s->RWBf_Get_Bool(show))) return err;
        mShowSummaryBars = show != 0;
    }
    return s->RWBf_Last_Err();
}

void cVPlnSRpt::swapDefaultItems(cRWBf* s) {
    if (!s) return;
    s->Swap_Type(reinterpret_cast<char*>(mDfltTxtItem), kTxtItemSwap);
    s->Swap_Type(reinterpret_cast<char*>(mDfltPictItem), kPictItemSwap);
}

void cVPlnSRpt::overrideDefaultTextItemTInfo(Int font, Int sizeDelta) {
    if (font != NilI) std::memcpy(mDfltTxtItem + kTxtItemFontAt, &font, 2);
    if (sizeDelta != NilI) {
        Int size;
        std::memcpy(&size, mDfltTxtItem + kTxtItemSizeAt, 2);
        const Int changed = Int(size + sizeDelta);
        if (changed >= 2) std::memcpy(mDfltTxtItem + kTxtItemSizeAt, &changed, 2);
    }
}

void cVPlnSRpt::Rpt_Clear() {
    cSRpt::Rpt_Clear();
    for (cVLT*& table : mPgItmsVisTbl) {
        DISP_Obj(table);
        table = nullptr;
    }
}

void cVPlnSRpt::VPlnSRpt_Set_CalViewProp(cCalViewProp* props) {
    if (props == mCalViewProp) return;
    DISP_Obj(mCalViewProp);
    mCalViewProp = props;
}

// ---- Tools and the current bar style ----

void cVPlnSRpt::VPlnSRpt_Set_ToolID(Int tool) {
    if (tool == mToolID) return;
    mToolID = tool;
    StatBar_VDate();
}

void cVPlnSRpt::doneUsingTool() {
    if (!mToolLocked) VPlnSRpt_Set_ToolID(1);
}

void cVPlnSRpt::VPlnSRpt_Set_CurBarID(Int id) {
    if (id == mCurBarID) return;
    mCurBarID = id;
    for (Long n = 1; n <= SRpt_Num_SREs(); ++n)
        if (ISRE* editor = SRpt_SRE(n); editor && editor->SRE_Active())
            editor->VPlnSRE_VDate_Sel_For_CurBarID();
}

// ---- Page items ----

cVLT* cVPlnSRpt::VPlnSRpt_PgItmsVisTbl(Int set) const {
    return set >= 0 && set <= 2 ? mPgItmsVisTbl[set] : nullptr;
}

cVLT* cVPlnSRpt::VPlnSRpt_Get_Cur_PgItmsVisTbl() {
    const Int set = PageOptionsType >= 0 && PageOptionsType <= 2 ? PageOptionsType : 0;
    if (!mPgItmsVisTbl[set]) mPgItmsVisTbl[set] = new cVLT(Int(kPgItmLine));
    return mPgItmsVisTbl[set];
}

void cVPlnSRpt::VPlnSRpt_Add_PgItm(Int file, UInt rec) {
    cVLT* table = VPlnSRpt_Get_Cur_PgItmsVisTbl();
    char line[kPgItmLine];
    std::memcpy(line, &file, 2);
    std::memcpy(line + 2, &rec, 2);
    table->Ins_LDataPtr(0, line);
}

void cVPlnSRpt::VPlnSRpt_Delete_PgItm(Int set, Int file, UInt rec) {
    if (set == NilI) set = PageOptionsType;
    cVLT* table = VPlnSRpt_PgItmsVisTbl(set);
    if (!table) return;
    for (Long i = table->mNumLines; i >= 1; --i) {
        Int f;
        UInt r;
        std::memcpy(&f, table->L_Ptr(i), 2);
        std::memcpy(&r, table->L_Ptr(i) + 2, 2);
        if (f == file && r == rec) table->Del_Line(i);
    }
    if (table->mNumLines == 0) {
        DISP_Obj(table);
        mPgItmsVisTbl[set] = nullptr;
    }
}

void cVPlnSRpt::VPlnSRpt_Update_PgItms_With_LRBf(cLRBf* buffer) {
    const UInt file = buffer ? buffer->LRBf_MasterFile() : 0;
    if (file != kTextBlocksFile && file != kPicturesFile) return;
    const cRBf* record = buffer->LRBf_RBf(file);
    if (!record) return;
    // The report hears of the row in the middle of its entry: the deletion flag and the
    // existence of the record are still those from before the entry (they are reset after it).
    if (record->RBf_Delete()) {
        if (record->RBf_OldRecID() != 0) VPlnSRpt_Delete_PgItm(NilI, Int(file), record->RBf_OldRecID());
        return;
    }
    if (record->RBf_Exists() || record->RBf_RecID() == 0) return;
    const cVLT* table = VPlnSRpt_Get_Cur_PgItmsVisTbl();
    for (Long i = 1; i <= table->mNumLines; ++i) {
        Int f;
        UInt r;
        std::memcpy(&f, table->L_Ptr(i), 2);
        std::memcpy(&r, table->L_Ptr(i) + 2, 2);
        if (f == Int(file) && r == record->RBf_RecID()) return;
    }
    VPlnSRpt_Add_PgItm(Int(file), record->RBf_RecID());
}

// ---- Default items ----

void cVPlnSRpt::VPlnSRpt_Build_DfltItems() {
    GET_DFLT_TxtItem(mDfltTxtItem);
    GET_DFLT_SchedItem(mDfltPictItem, Int(sizeof mDfltPictItem));
    const Int none = 0, storedPicture = -1;
    std::memcpy(mDfltPictItem + 44, &none, 2);
    std::memcpy(mDfltPictItem + 46, &none, 2);
    std::memcpy(mDfltPictItem + 60, &storedPicture, 2);
}

// Earlier builds wrote default items of all zeros (no border, no height, no width): such a
// view model gets the built-in ones. They are put in the stream's byte order, which the
// document's reader turns round with the rest.
void cVPlnSRpt::VPlnSRpt_VDate_Read_DfltItems(cRWBf* s) {
    auto empty = [](const Char* item, size_t size) {
        for (size_t i = 0; i < size; ++i)
            if (item[i] != 0) return false;
        return true;
    };
    const bool text = empty(mDfltTxtItem, sizeof mDfltTxtItem),
               picture = empty(mDfltPictItem, sizeof mDfltPictItem);
    if (!text && !picture) return;
    Char savedText[sizeof mDfltTxtItem], savedPicture[sizeof mDfltPictItem];
    std::memcpy(savedText, mDfltTxtItem, sizeof savedText);
    std::memcpy(savedPicture, mDfltPictItem, sizeof savedPicture);
    VPlnSRpt_Build_DfltItems();
    const bool swap = s && s->HasToSwapBytes();
    if (text) {
        if (swap) s->Swap_Type(reinterpret_cast<char*>(mDfltTxtItem), kTxtItemSwap);
    } else {
        std::memcpy(mDfltTxtItem, savedText, sizeof savedText);
    }
    if (picture) {
        if (swap) s->Swap_Type(reinterpret_cast<char*>(mDfltPictItem), kPictItemSwap);
    } else {
        std::memcpy(mDfltPictItem, savedPicture, sizeof savedPicture);
    }
}

void cVPlnSRpt::VPlnSRpt_Get_DfltTxtItem(void* item) const {
    if (item) std::memcpy(item, mDfltTxtItem, sizeof mDfltTxtItem);
}

void cVPlnSRpt::VPlnSRpt_Get_DfltPictItem(void* item) const {
    if (item) std::memcpy(item, mDfltPictItem, sizeof mDfltPictItem);
}

void cVPlnSRpt::VPlnSRpt_Set_DfltTxtItem(const void* item) {
    if (item) std::memcpy(mDfltTxtItem, item, sizeof mDfltTxtItem);
}

void cVPlnSRpt::VPlnSRpt_Set_DfltPictItem(const void* item) {
    if (item) std::memcpy(mDfltPictItem, item, sizeof mDfltPictItem);
}

void cVPlnSRpt::validateGenericBarStyles() {
    if (mCalViewProp) mCalViewProp->CalViewProp_Validate_GenBarStyles();
}
