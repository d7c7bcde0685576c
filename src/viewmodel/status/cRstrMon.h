// Whether a view is filtered, has records hidden by hand or is sorted, and by what: the text of
// the view's status bar and the names of the last filter and sort for headers and footers.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cRWBf;
class cVPlnSort;
class cVPlnSRpt;

class cRstrMon : public cObj {
public:
    static constexpr Int kObjectType = 733;
    static constexpr UInt kClassVersion = 2;
    // Filter states.
    static constexpr Int kNotFiltered = 0;
    static constexpr Int kFiltered = 1;
    static constexpr Int kHiddenByHand = 2;
    // The collection of the status texts.
    static constexpr Long kStatusStrings = 813;

    explicit cRstrMon(cVPlnSRpt* owner = nullptr) : mVPlnSRpt(owner) {}

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override { return new cRstrMon(mVPlnSRpt); }

    cVPlnSRpt* RstrMon_SRpt() const { return mVPlnSRpt; }
    void RstrMon_Set_SRpt(cVPlnSRpt* owner) { mVPlnSRpt = owner; }

    // Stores the state and the filter's name (empty without one) and refreshes the status bar.
    // The filter is given by its name, so that the monitor needs nothing of the filter classes.
    void RstrMon_Flag_Filtered(Int state, const cStr* filterName);
    void RstrMon_Flag_Sorted(Int state, const cVPlnSort* sort);
    // Leaving restore mode (loading false) clears both states and names; entering it is logged.
    void RstrMon_VDate_For_RestoreMode(bool loading);

    // Nothing happens for a null text.
    void RstrMon_Get_Last_Filter_Str(cStr* out) const;
    void RstrMon_Get_Last_Sort_Str(cStr* out) const;
    void RstrMon_Get_Status_Str(cStr* out) const;

    Int RstrMon_FilterState() const { return mFilterState; }
    Int RstrMon_SortState() const { return mSortState; }

private:
    cVPlnSRpt* mVPlnSRpt;
    Int mFilterState = kNotFiltered;
    cStr mLastFilterName;
    Int mSortState = 0;
    cStr mLastSortName;
};
