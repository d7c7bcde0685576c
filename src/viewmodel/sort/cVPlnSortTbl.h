// The sorts of a view model, in menu order; it owns one reference of each.
#pragma once

#include "core/cTypes.h"
#include "core/table/cVLT.h"

class cRWBf;
class cStr;
class cVPlnSort;
class cVPlnSRpt;

class cVPlnSortTbl : public cVLT {
public:
    explicit cVPlnSortTbl(cVPlnSRpt* viewModel = nullptr);
    ~cVPlnSortTbl() override;

    cVPlnSRpt* VPlnSortTbl_SRpt() const { return mVPlnSRpt; }
    void VPlnSortTbl_Set_SRpt(cVPlnSRpt* viewModel) { mVPlnSRpt = viewModel; }

    // Releases every sort and empties the table.
    void Disp_Lines() override;

    // Null out of range.
    cVPlnSort* VPlnSortTbl_Sort(Long n) const;
    // Takes over the caller's reference; 0 or past the end appends; null is ignored.
    void VPlnSortTbl_Add_Sort(Long n, cVPlnSort* sort);
    // Releases the sort at n and puts the new one (the caller's reference) there.
    void VPlnSortTbl_Enter_Sort(Long n, cVPlnSort* sort);
    void VPlnSortTbl_Delete_Sort(Long n);
    void VPlnSortTbl_Delete_All_Sorts();
    // The first sort of that exact name; n = 0 and null when none.
    cVPlnSort* VPlnSortTbl_Sort_From_Name(const cStr* name, Long* n) const;
    // Applies the named sort through the view model; false when no sort has that name.
    bool VPlnSortTbl_Apply_Sort_Name(const cStr* name);
    void VPlnSortTbl_VDate_For_Mod_Column(UInt file, UInt field);

    // Long number of sorts, then each sort's object record.
    Int VPlnSortTbl_ApndTo_RWBf(cRWBf* stream);
    // Replaces the sorts by those read, each made by the view model; stops at the first failure
    // and answers the stream's error.
    Int VPlnSortTbl_GetFrom_RWBf(cVPlnSRpt* viewModel, cRWBf* stream);

private:
    cVPlnSRpt* mVPlnSRpt;
};
