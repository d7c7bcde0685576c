// The filters of one view model, in menu order; the table owns one reference of each.
#pragma once

#include "core/table/cVLT.h"

class cStr;
class ISRE;
class cVPlnFilter;
class cVPlnSRpt;

class cVPlnFilterTbl : public cVLT {
public:
    // The smallest stored filter record: header, version, empty name, four Bools, an empty
    // line table and two Bools.
    static constexpr Long kMinStoredFilter = 26;

    cVPlnFilterTbl();
    ~cVPlnFilterTbl() override;
    void Disp_Lines() override;

    // Null when absent.
    cVPlnFilter* VPlnFilterTbl_Filter(Long n) const;
    Long VPlnFilterTbl_NumFilters() const { return mNumLines; }
    // Takes over the caller's reference; before n, appended for 0 or past the end; null ignored.
    void VPlnFilterTbl_Add_Filter(Long n, cVPlnFilter* filter);
    // Releases it.
    void VPlnFilterTbl_Delete_Filter(Long n);
    void VPlnFilterTbl_Delete_All_Filters();
    // The first filter of that name; n its position, 0 when none.
    cVPlnFilter* VPlnFilterTbl_Filter_From_Name(const cStr& name, Long* n) const;
    // Runs the filter's view model's search with it; false when no filter has that name.
    bool VPlnFilterTbl_Apply_Filter_Name(const cStr& name, ISRE* editor) const;
    void VPlnFilterTbl_VDate_For_Mod_Column(UInt file, UInt field, bool deleted);

    // Long count, then each filter's object record.
    Int VPlnFilterTbl_ApndTo_RWBf(cRWBf* stream) const;
    // Replaces the filters by those read, each made by the view model; stops at the first failure.
    Int VPlnFilterTbl_GetFrom_RWBf(cVPlnSRpt* viewModel, cRWBf* stream);
};
