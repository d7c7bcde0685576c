#include "viewmodel/vplan/cVPlnSRpt.h"

#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/outline/cOutLnLvPrp.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/sort/cVPlnSortTbl.h"

cVPlnSRpt::cVPlnSRpt()
    : mOutLnLvPrpMgr(new cOutLnLvPrpMgr),
      mFilterTbl(ZOV::RetainPointer<cVPlnFilterTbl>::Adopt(new cVPlnFilterTbl)) {
    VPlnSRpt_Build_SortLayoutParts();
}

cVPlnSRpt::~cVPlnSRpt() {
    for (cVLT*& table : mPgItmsVisTbl) {
        DISP_Obj(table);
        table = nullptr;
    }
    for (cObj** owned : {&mCalViewProp, &mExport, &mImport}) {
        DISP_Obj(*owned);
        *owned = nullptr;
    }
    DISP_Obj(mOutLnLvPrpMgr);
    mOutLnLvPrpMgr = nullptr;
    mModifiedValues.clear();
    VPlnSRpt_Disp_SortLayoutParts();
}

cVPlnDB* cVPlnSRpt::VPlnDB() const { return dynamic_cast<cVPlnDB*>(Rpt_DB()); }

cVPlnSort* cVPlnSRpt::VPlnSRpt_New_Sort() { return new cVPlnSort(this); }

cVPlnFilter* cVPlnSRpt::VPlnSRpt_New_Filter() { return new cVPlnFilter(this); }

cVPlnLayout* cVPlnSRpt::VPlnSRpt_New_Layout() { return new cVPlnLayout; }

cVLT* cVPlnSRpt::VPlnSRpt_Build_User_FldPosTbl(bool, bool) { return nullptr; }

void cVPlnSRpt::VPlnSRpt_Search_Records(cVPlnFilter*, cSRE*, bool, bool) {}

void cVPlnSRpt::VPlnSRpt_Search_Records(Long, cSRE*, bool) {}

void cVPlnSRpt::hideBar(UInt, bool) {}

Int cVPlnSRpt::VPlnDB_Num_VisBars(UInt activity) const {
    const cVPlnDB* db = VPlnDB();
    if (!db) return 0;
    Long count = 0;
    const rRowItemTL* items = db->getActivityItemLines(activity, count);
    Int bars = 0;
    for (Long i = 0; i < count; ++i)
        if (items[i].file == Int(kBarsFile) && !db->VPlnDB_Bar_Hidden(items[i].id)) ++bars;
    return bars;
}

void cVPlnSRpt::Rpt_VDate_For_Mod_Field(UInt file, UInt field, Int fieldType, bool changed, bool removed,
                                        ULong flags) {
    cSRpt::Rpt_VDate_For_Mod_Field(file, field, fieldType, changed, removed, flags);
    if (mSortTbl) mSortTbl->VPlnSortTbl_VDate_For_Mod_Column(file, field);
    // A column whose type is kept (a new name or display format) keeps the keys typed for it.
    if (mFilterTbl && (changed || removed))
        mFilterTbl->VPlnFilterTbl_VDate_For_Mod_Column(file, field, removed);
}

// The tracking-window options and the action columns come with the schedule view's classes;
// until they are in the tree the view model stores none.
Int cVPlnSRpt::VPlnSRpt_Apnd_TrkWndOptions(cRWBf*) { return 0; }

Int cVPlnSRpt::VPlnSRpt_Get_TrkWndOptions(cRWBf* stream) {
    // Class version 3 and older: the options packed in two UInt values.
    if (mClassVersion > 3) return 0;
    UInt low = 0, high = 0;
    Int err = stream->RWBf_Get_UInt(low);
    if (err == 0) err = stream->RWBf_Get_UInt(high);
    return err;
}

Int cVPlnSRpt::VPlnSRpt_Apnd_ActnCol(cRWBf* stream) { return stream->RWBf_Apnd_DataRef(nullptr); }

Int cVPlnSRpt::VPlnSRpt_Get_ActnCol(cRWBf* stream) {
    Long present = 0;
    Int err = stream->RWBf_Get_DataRef(present);
    if (err == 0 && present) {
        W_Bug("cVPlnSRpt::Obj_GetFrom_RWBf - action columns this program cannot read yet");
        stream->RWBf_Set_Last_Err(RWBf_Err_BadClass);
        err = RWBf_Err_BadClass;
    }
    return err;
}
