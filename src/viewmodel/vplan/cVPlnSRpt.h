// The part that the schedule and the resource view models share: a view over the schedule
// document with its filters, sorts and layouts and the status of what they did to the view.
// It is never made by itself; the derived view models supply the factories of their own kinds.
#pragma once

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "document/IDocumentViewModel.h"
#include "viewmodel/report/cSRpt.h"

class cVPlnDB;
class cVPlnFilter;
class cVPlnFilterTbl;
class cVPlnSort;
class cVPlnLayout;
class cVLT;
class cSRE;

class cVPlnSRpt : public cSRpt, public IDocumentViewModel {
public:
    cVPlnSRpt();
    ~cVPlnSRpt() override;

    // The schedule document the view shows; null before the report is bound to one.
    cVPlnDB* VPlnDB() const;

    // The status text's item of string collection 813 for a view that shows all its records.
    virtual Int VPlnSRpt_AllRecords_StrID() { return NilI; }

    // Factories of the view's own kinds of sort, filter and layout; the caller owns the result.
    // The base's filter is a plain cVPlnFilter of this view model.
    virtual cVPlnSort* VPlnSRpt_New_Sort();
    virtual cVPlnFilter* VPlnSRpt_New_Filter();
    virtual cVPlnLayout* VPlnSRpt_New_Layout();

    // A new table (the caller releases it) of 4-byte lines, file id and field id, of the fields a
    // user may filter or sort on; none in the base.
    virtual cVLT* VPlnSRpt_Build_User_FldPosTbl(bool barsOnly, bool sorted);

    // Applying sorts and filters to the view's lines.
    virtual void VPlnSRpt_Sort(cVPlnSort* sort, bool keepShown, bool flag);
    virtual void VPlnSRpt_Sort_By_ID(Long sortId, bool keepShown);
    virtual void VPlnSRpt_Search_Records(cVPlnFilter* filter, cSRE* editor, bool selectOnly, bool flag);
    virtual void VPlnSRpt_Search_Records(Long filterId, cSRE* editor, bool selectOnly);

    // Hides or shows one bar of the schedule view and keeps the hidden-bar count.
    virtual void hideBar(UInt bar, bool hide);
    Long VPlnSRpt_HiddenBarCount() const { return mHiddenBarCount; }

    // Filters: the view's table of them (made with the view model), the visible bars of an
    // activity they count, and the columns they follow.
    cVPlnFilterTbl* VPlnSRpt_FilterTbl() const { return mFilterTbl.get(); }
    Int VPlnDB_Num_VisBars(UInt activity) const;
    void Rpt_VDate_For_Mod_Field(UInt file, UInt field, Int fieldType, bool changed, bool removed,
                                 ULong flags) override;

protected:
    Long mHiddenBarCount = 0;
    ZOV::RetainPointer<cVPlnFilterTbl> mFilterTbl;
};
