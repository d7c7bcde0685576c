// A named, stored list of sort keys by which a view model reorders the records on its lines;
// the schedule and resource views make their own kinds (cSchedSort, cRsrcSort).
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cDB;
class cRWBf;
class cVLT;
class cVPlnDB;
class cVPlnSRpt;
struct rSortTL;
struct rValue;

class cVPlnSort : public cObj {
public:
    static constexpr Int kObjectType = 710;
    static constexpr Int kClassVersion = 3;

    explicit cVPlnSort(cVPlnSRpt* viewModel = nullptr);
    cVPlnSort(const cVPlnSort&) = delete;
    cVPlnSort& operator=(const cVPlnSort&) = delete;
    ~cVPlnSort() override;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cVPlnSort(mVPlnSRpt); }

    // Virtual operations in slot order.
    virtual void VPlnSort_Get_Next_Item() {}
    virtual void VPlnSort_Get_CurKeyVals() {}
    // Orders the view model's shown lines: keep outline off, every row in one run.
    virtual void VPlnSort_Sort();

    cVPlnSRpt* VPlnSort_SRpt() const { return mVPlnSRpt; }
    void VPlnSort_Set_SRpt(cVPlnSRpt* viewModel) { mVPlnSRpt = viewModel; }
    cVPlnDB* VPlnDB() const;

    const cStr& VPlnSort_Name() const { return mName; }
    void VPlnSort_Get_Name(cStr* out) const;
    void VPlnSort_Set_Name(const cStr* name);
    bool VPlnSort_Equal_Name(const cStr* text) const;
    bool VPlnSort_ShowInMenu() const { return mShowInMenu; }
    void VPlnSort_Set_ShowInMenu(bool on) { mShowInMenu = on; }
    bool VPlnSort_SepAfter() const { return mSepAfter; }
    void VPlnSort_Set_SepAfter(bool on) { mSepAfter = on; }
    bool VPlnSort_KeepOutline() const { return mKeepOutline; }
    void VPlnSort_Set_KeepOutline(bool on) { mKeepOutline = on; }
    Long VPlnSort_OutlineLevel() const { return mOutlineLevel; }
    void VPlnSort_Set_OutlineLevel(Long level) { mOutlineLevel = level; }

    // Key lines, most significant first; null out of range.
    Long VPlnSort_NumLines() const;
    rSortTL* VPlnSort_SortTLPtr(Long n) const;
    // Inserts a copy at n; 0 or past the end appends; null is ignored.
    void VPlnSort_Add_SortTL(Long n, const rSortTL* line);
    void VPlnSort_Add_Dflt_SortTL(Long n, UInt file, UInt field, Int direction);
    // Fills a line with the column, the direction and the field's data type.
    static void VPlnSort_Dflt_SortTL(const cDB* document, rSortTL* line, UInt file, UInt field,
                                     Int direction);
    // Keeps the direction and takes the new field's data type.
    void VPlnSort_Set_SortTL_FileID_FldID(rSortTL* line, UInt file, UInt field) const;
    void VPlnSort_Del_SortTL(Long n);
    void VPlnSort_Del_All_SortTL();
    // Drops every key on a column that was deleted or changed.
    void VPlnSort_VDate_For_Mod_Column(UInt file, UInt field);

    // Copies a value's bytes into the one value buffer (grown as needed) and points the value
    // at the copy; an empty value stays empty.
    void VPlnSort_Set_ValBufHdl(rValue* value);
    // A copy of the kind the view model makes; null on failure.
    cVPlnSort* VPlnSort_Duplicate(cVPlnSRpt* viewModel);

protected:
    char* mValBufHdl = nullptr;
    cStr mName;
    cVLT* mSortTLTbl = nullptr;
    bool mShowInMenu = true;
    bool mSepAfter = false;
    cVPlnSRpt* mVPlnSRpt = nullptr;
    bool mKeepOutline = false;
    Long mOutlineLevel = 0;
};
