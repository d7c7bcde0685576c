#include "viewmodel/vplan/cVPlnSRpt.h"

#include "document/cVPlnDB.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/sort/cVPlnSortTbl.h"

cVPlnSRpt::cVPlnSRpt() : mFilterTbl(ZOV::RetainPointer<cVPlnFilterTbl>::Adopt(new cVPlnFilterTbl)) {
    VPlnSRpt_Build_SortLayoutParts();
}

cVPlnSRpt::~cVPlnSRpt() { VPlnSRpt_Disp_SortLayoutParts(); }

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
