/*
 * Keeps a view's filter and sort state with the names that go with them, and builds the status
 * text from both. The two flag methods and leaving restore mode change this state and then refresh
 * the status bar, while the getters copy it out. The stored form is a fixed sequence, so writing
 * and reading must keep the same field order.
 */
#include "viewmodel/status/cRstrMon.h"

#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

cStr StatusText(Long index) { return cStr(cRstrMon::kStatusStrings, index, cStr::kXMLStrings); }

}  // namespace

// Stored form after the object header: UInt class version (2), Int filter state, the last filter
// name as a string, Int sort state, the last sort name as a string.
Int cRstrMon::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_UInt(kClassVersion))) return err;
    if ((err = stream->RWBf_Apnd_Int(mFilterState))) return err;
    if ((err = mLastFilterName.Str_ApndTo_RWBf(stream))) return err;
    if ((err = stream->RWBf_Apnd_Int(mSortState))) return err;
    return mLastSortName.Str_ApndTo_RWBf(stream);
}

// Reads the fields in the order they are written and stops at the first error; fields read before
// it keep their new values.
Int cRstrMon::Obj_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    UInt version = 0;
    Int err = stream->RWBf_Get_UInt(version);
    if (err) return err;
    if ((err = stream->RWBf_Get_Int(mFilterState))) return err;
    if ((err = mLastFilterName.Str_GetFrom_RWBf(stream))) return err;
    if ((err = stream->RWBf_Get_Int(mSortState))) return err;
    return mLastSortName.Str_GetFrom_RWBf(stream);
}

void cRstrMon::RstrMon_Flag_Filtered(Int state, const cStr* filterName) {
    mFilterState = state;
    if (filterName)
        mLastFilterName = *filterName;
    else
        mLastFilterName.Str_Cpy("");
    StatBar_VDate();
}

void cRstrMon::RstrMon_Flag_Sorted(Int state, const cVPlnSort* sort) {
    mSortState = state;
    if (sort)
        mLastSortName = sort->VPlnSort_Name();
    else
        mLastSortName.Str_Cpy("");
    StatBar_VDate();
}

void cRstrMon::RstrMon_VDate_For_RestoreMode(bool loading) {
    if (loading) {
        W_Bug("RstrMon - Loading MstrInfo");
        return;
    }
    mFilterState = kNotFiltered;
    mSortState = 0;
    mLastFilterName.Str_Cpy("");
    mLastSortName.Str_Cpy("");
    StatBar_VDate();
}

void cRstrMon::RstrMon_Get_Last_Filter_Str(cStr* out) const {
    if (out) *out = mLastFilterName;
}

void cRstrMon::RstrMon_Get_Last_Sort_Str(cStr* out) const {
    if (out) *out = mLastSortName;
}

void cRstrMon::RstrMon_Get_Status_Str(cStr* out) const {
    if (!out || !mVPlnSRpt) return;
    // A report that needs no restoring shows its all-records text whatever the two states say; an
    // id of NilI leaves the caller's text as it was.
    if (!mVPlnSRpt->SRpt_Needs_Restored()) {
        const Int id = mVPlnSRpt->VPlnSRpt_AllRecords_StrID();
        if (id != NilI) *out = StatusText(id);
        return;
    }
    if (mFilterState == kFiltered) {
        *out = StatusText(6);
        out->Str_Cat(" ");
        out->Str_Cat(&mLastFilterName);
    } else if (mFilterState == kHiddenByHand) {
        *out = StatusText(7);
    }
    // The separator goes in when the text already holds something, so the caller has to pass an
    // empty text. With filter name Late and sort name Start the result is text 6, Late, a bar,
    // text 8, Start.
    if (mSortState == 1) {
        if (!out->Str_Empty()) out->Str_Cat(" | ");
        const cStr sorted = StatusText(8);
        out->Str_Cat(&sorted);
        out->Str_Cat(" ");
        out->Str_Cat(&mLastSortName);
    }
}
