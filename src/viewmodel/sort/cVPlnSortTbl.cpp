/*
 * Holds a view model's sorts as a table of owned pointers, so removing a line also disposes of its
 * sort. A name is resolved to a line number counted from 1, and that number is what the view model
 * is given to apply the sort. Loading asks the view model for a new sort per record, so it must be
 * known before stored sorts can be read.
 */
#include "viewmodel/sort/cVPlnSortTbl.h"

#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// The smallest stored sort record: header, version, empty name, two flags, line count, level.
constexpr Long kMinStoredSort = 6 + 2 + 6 + 2 + 4 + 4;

}  // namespace

cVPlnSortTbl::cVPlnSortTbl(cVPlnSRpt* viewModel) : cVLT(Int(sizeof(cVPlnSort*))), mVPlnSRpt(viewModel) {}

cVPlnSortTbl::~cVPlnSortTbl() { VPlnSortTbl_Delete_All_Sorts(); }

void cVPlnSortTbl::Disp_Lines() { VPlnSortTbl_Delete_All_Sorts(); }

cVPlnSort* cVPlnSortTbl::VPlnSortTbl_Sort(Long n) const {
    cVPlnSort* sort = nullptr;
    Get_LData(n, &sort);
    return sort;
}

// Stores the pointer, not a copy: from here on the table disposes of the sort.
void cVPlnSortTbl::VPlnSortTbl_Add_Sort(Long n, cVPlnSort* sort) {
    if (sort) Ins_LDataPtr(n, &sort);
}

// With 3 lines, n = 2 replaces the second sort, or removes its line when sort is null, while n = 4
// goes to the add. The old sort is disposed of first, so it must not be the one passed in.
void cVPlnSortTbl::VPlnSortTbl_Enter_Sort(Long n, cVPlnSort* sort) {
    if (n < 1 || n > mNumLines) {
        VPlnSortTbl_Add_Sort(n, sort);
        return;
    }
    DISP_Obj(VPlnSortTbl_Sort(n));
    if (sort)
        Put_LDataPtr(n, &sort);
    else
        Del_Line(n);
}

void cVPlnSortTbl::VPlnSortTbl_Delete_Sort(Long n) {
    cVPlnSort* sort = nullptr;
    if (GetDel_LData(n, &sort)) DISP_Obj(sort);
}

void cVPlnSortTbl::VPlnSortTbl_Delete_All_Sorts() {
    for (Long n = mNumLines; n >= 1; --n) VPlnSortTbl_Delete_Sort(n);
}

// The first match wins when names repeat; a null name matches nothing.
cVPlnSort* cVPlnSortTbl::VPlnSortTbl_Sort_From_Name(const cStr* name, Long* n) const {
    if (n) *n = 0;
    for (Long k = 1; k <= mNumLines; ++k) {
        cVPlnSort* sort = VPlnSortTbl_Sort(k);
        if (sort && sort->VPlnSort_Equal_Name(name)) {
            if (n) *n = k;
            return sort;
        }
    }
    return nullptr;
}

// True means the name was found; the outcome of the sort itself is not reported.
bool cVPlnSortTbl::VPlnSortTbl_Apply_Sort_Name(const cStr* name) {
    Long n = 0;
    if (!mVPlnSRpt || !VPlnSortTbl_Sort_From_Name(name, &n)) return false;
    mVPlnSRpt->VPlnSRpt_Sort_By_ID(n, false);
    return true;
}

void cVPlnSortTbl::VPlnSortTbl_VDate_For_Mod_Column(UInt file, UInt field) {
    for (Long n = 1; n <= mNumLines; ++n)
        if (cVPlnSort* sort = VPlnSortTbl_Sort(n)) sort->VPlnSort_VDate_For_Mod_Column(file, field);
}

Int cVPlnSortTbl::VPlnSortTbl_ApndTo_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    Int err = stream->RWBf_Apnd_Long(mNumLines);
    for (Long n = 1; n <= mNumLines && err == 0; ++n) err = APND_Obj(VPlnSortTbl_Sort(n), stream);
    return err;
}

Int cVPlnSortTbl::VPlnSortTbl_GetFrom_RWBf(cVPlnSRpt* viewModel, cRWBf* stream) {
    if (!stream) return NilI;
    if (viewModel) mVPlnSRpt = viewModel;
    Long count = 0;
    Int err = stream->RWBf_Get_Long(count);
    if (err) return err;
    // The smallest record takes 24 bytes, so 100 bytes left allow at most 4 sorts. The check comes
    // before the old sorts are deleted, so a bad count leaves them in place.
    if (count < 0 || count > stream->RWBf_Bytes_Left() / kMinStoredSort) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    VPlnSortTbl_Delete_All_Sorts();
    for (Long n = 1; n <= count; ++n) {
        cVPlnSort* sort = mVPlnSRpt ? mVPlnSRpt->VPlnSRpt_New_Sort() : nullptr;
        // Without a sort to read into, the rest of the stream could not be found again.
        if (!sort) {
            stream->RWBf_Set_Last_Err(RWBf_Err_BadClass);
            break;
        }
        sort = static_cast<cVPlnSort*>(stream->RWBf_Get_Obj(sort));
        if (!sort) break;
        VPlnSortTbl_Add_Sort(0, sort);
    }
    // Both early exits from the loop end here, reporting the stream's error; sorts read before the
    // failure stay in the table.
    return stream->RWBf_Last_Err();
}
