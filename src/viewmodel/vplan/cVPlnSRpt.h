// The part that the schedule and the resource view models share: a view over the schedule
// document with its filters, sorts and layouts and the status of what they did to the view.
// It is never made by itself; the derived view models supply the factories of their own kinds.
#pragma once

#include "core/cTypes.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "document/IDocumentViewModel.h"
#include "viewmodel/report/cSRpt.h"

class cVPlnDB;
class cVPlnFilter;
class cVPlnFilterTbl;
class cVPlnSort;
class cVPlnLayout;
class cVLT;
class cSRE;
class cVPlnSortTbl;
class cVPlnLayoutTbl;
class cRstrMon;
class IActnCol;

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

    // Filters: the view's table of them (made with the view model) and the visible bars of an
    // activity they count.
    cVPlnFilterTbl* VPlnSRpt_FilterTbl() const { return mFilterTbl.get(); }
    Int VPlnDB_Num_VisBars(UInt activity) const;

    // ---- Sorts, layouts and the filter and sort status (cVPlnSRpt_SortLayout.cpp) ----

    void initializeReportAfterConstruction() override;
    // After the report's own update, the sorts and filters drop their keys on the column.
    void Rpt_VDate_For_Mod_Field(UInt file, UInt field, Int fieldType, bool changed, bool removed,
                                 ULong flags) override;

    cVPlnSortTbl* VPlnSRpt_SortTbl() const { return mSortTbl; }
    // None in the base; the derived view models make their kind. Takes over the caller's reference.
    cVPlnLayoutTbl* VPlnSRpt_LayoutTbl() const { return mLayoutTbl; }
    void VPlnSRpt_Set_LayoutTbl(cVPlnLayoutTbl* table);
    // Made at initialisation; null before.
    cRstrMon* VPlnSRpt_RstrMon() const { return mRstrMon; }
    // Takes over the caller's reference (a monitor read from a stream).
    void VPlnSRpt_Set_RstrMon(cRstrMon* monitor);
    Long VPlnSRpt_CurLayoutID() const { return mCurLayoutID; }
    void VPlnSRpt_Set_CurLayoutID(Long id) { mCurLayoutID = id; }
    const cStr& VPlnSRpt_CurLayoutName() const { return mCurLayoutName; }
    void VPlnSRpt_Set_CurLayoutName(const cStr* name);
    // The layout of the current layout id; null when none.
    cVPlnLayout* CurrentLayout() const;

    // The action columns of the view; none in the base.
    virtual IActnCol* VPlnSRpt_ActnCol() { return nullptr; }
    // Checks the outline of lines first to last after lines moved; nothing in the base.
    virtual void VPlnSRpt_VDate_Outline(Long first, Long last, bool a, bool b, bool c);
    // Makes a default record on every empty line, first to last.
    void VPlnSRpt_VDateBlank_RecIDs_For_Sort();
    bool VPlnSRpt_Apply_Sort_Name(const cStr* name);
    bool VPlnSRpt_Apply_ColLayout_Name(const cStr* name, bool resetOrigins, bool redraw);

    // The column arrangement a layout applies. Column ids without a column record are skipped.
    void VPlnSRpt_Set_ColDisTbl(const UInt* ids, Long count);
    void VPlnSRpt_Set_ColLocks(Int timelinePos, Int lockedLeft, Int lockedRight);
    void VPlnSRpt_Set_HdgFlags(bool top, bool bottom, bool third, bool fourth);

protected:
    Long mHiddenBarCount = 0;
    ZOV::RetainPointer<cVPlnFilterTbl> mFilterTbl;

    cVPlnLayoutTbl* mLayoutTbl = nullptr;
    cVPlnSortTbl* mSortTbl = nullptr;
    Long mCurLayoutID = 0;
    cStr mCurLayoutName;
    cRstrMon* mRstrMon = nullptr;

private:
    // The sort table of a new view model, and the release of all the parts above.
    void VPlnSRpt_Build_SortLayoutParts();
    void VPlnSRpt_Disp_SortLayoutParts();
};
