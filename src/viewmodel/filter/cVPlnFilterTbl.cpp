/*
 * Keeps a view model's filters as an ordered, 1-based list of pointers that the table owns:
 * removing a line, clearing the table or destroying it disposes the filters too. A filter is found
 * by name through a linear scan, and its line number is what the view model gets to run the
 * search. Storing writes a count and then the filter records. Reading clears the table first and
 * accepts only records of the view model's own filter kind.
 */
#include "viewmodel/filter/cVPlnFilterTbl.h"

#include <cstring>

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

cVPlnFilterTbl::cVPlnFilterTbl() : cVLT(Int(sizeof(cVPlnFilter*))) {}

cVPlnFilterTbl::~cVPlnFilterTbl() { VPlnFilterTbl_Delete_All_Filters(); }

void cVPlnFilterTbl::Disp_Lines() { VPlnFilterTbl_Delete_All_Filters(); }

cVPlnFilter* cVPlnFilterTbl::VPlnFilterTbl_Filter(Long n) const {
    cVPlnFilter* filter = nullptr;
    if (const char* p = Line_Ptr(n)) std::memcpy(&filter, p, sizeof(filter));
    return filter;
}

void cVPlnFilterTbl::VPlnFilterTbl_Add_Filter(Long n, cVPlnFilter* filter) {
    if (!filter) return;
    // Any n outside 1 to mNumLines goes in as 0, the position the reader passes for each filter it
    // loads; with 3 lines, both 4 and -1 become 0.
    Ins_LDataPtr(n < 1 || n > mNumLines ? 0 : n, &filter);
}

void cVPlnFilterTbl::VPlnFilterTbl_Delete_Filter(Long n) {
    cVPlnFilter* filter = VPlnFilterTbl_Filter(n);
    if (!Line_Ptr(n)) return;
    // The line goes before the filter is disposed, so the table never holds a pointer to a
    // destroyed filter.
    Del_Line(n);
    DISP_Obj(filter);
}

void cVPlnFilterTbl::VPlnFilterTbl_Delete_All_Filters() {
    // Runs from the last line down because each deletion shrinks the table; counting up would skip
    // lines as later ones moved into the gap.
    for (Long n = mNumLines; n >= 1; --n) VPlnFilterTbl_Delete_Filter(n);
}

// With duplicate names the lowest line wins; without a match n, if given, is 0.
cVPlnFilter* cVPlnFilterTbl::VPlnFilterTbl_Filter_From_Name(const cStr& name, Long* n) const {
    if (n) *n = 0;
    for (Long i = 1; i <= mNumLines; ++i) {
        cVPlnFilter* filter = VPlnFilterTbl_Filter(i);
        if (filter && filter->VPlnFilter_Equal_Name(name)) {
            if (n) *n = i;
            return filter;
        }
    }
    return nullptr;
}

bool cVPlnFilterTbl::VPlnFilterTbl_Apply_Filter_Name(const cStr& name, ISRE* editor) const {
    Long n = 0;
    cVPlnFilter* filter = VPlnFilterTbl_Filter_From_Name(name, &n);
    if (!filter) return false;
    if (cVPlnSRpt* viewModel = filter->VPlnFilter_ViewModel())
        viewModel->VPlnSRpt_Search_Records(n, editor, false);
    // True means the name was found, even when the filter has no view model and no search ran.
    return true;
}

void cVPlnFilterTbl::VPlnFilterTbl_VDate_For_Mod_Column(UInt file, UInt field, bool deleted) {
    for (Long n = 1; n <= mNumLines; ++n)
        if (cVPlnFilter* filter = VPlnFilterTbl_Filter(n))
            filter->VPlnFilter_VDate_For_Mod_Column(file, field, deleted);
}

// Stored form: Long count n, then n filter object records.
Int cVPlnFilterTbl::VPlnFilterTbl_ApndTo_RWBf(cRWBf* stream) const {
    Int err = stream->RWBf_Apnd_Long(mNumLines);
    for (Long n = 1; !err && n <= mNumLines; ++n) {
        cVPlnFilter* filter = VPlnFilterTbl_Filter(n);
        err = filter ? filter->Obj_ApndTo_RWBf(stream) : Int(RWBf_Err_Param);
    }
    return err;
}

Int cVPlnFilterTbl::VPlnFilterTbl_GetFrom_RWBf(cVPlnSRpt* viewModel, cRWBf* stream) {
    VPlnFilterTbl_Delete_All_Filters();
    Long count = 0;
    Int err = stream->RWBf_Get_Long(count);
    if (err) return err;
    // Dividing the bytes left, instead of multiplying the count, keeps a huge stored count from
    // overflowing the check.
    if (count < 0 || count > stream->RWBf_Bytes_Left() / kMinStoredFilter) {
        W_Bug("cVPlnFilterTbl::VPlnFilterTbl_GetFrom_RWBf - bad filter count", count);
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    for (Long n = 1; n <= count; ++n) {
        cVPlnFilter* filter = viewModel ? viewModel->VPlnSRpt_New_Filter() : nullptr;
        if (!filter) {
            stream->RWBf_Set_Last_Err(RWBf_Err_BadClass);
            return RWBf_Err_BadClass;
        }
        // The record's tag must be the view model's kind of filter: a resource filter (728) in
        // a schedule view's table, a schedule filter (735) in a resource view's, or any other
        // record would otherwise be read as the wrong class.
        const Int expected = filter->ObjectType();
        // The result replaces the pointer and may be null, so the expected tag is taken
        // beforehand.
        filter = static_cast<cVPlnFilter*>(stream->RWBf_Get_Obj_Of_Own_Type(filter));
        if (!filter) {
            err = stream->RWBf_Last_Err();
            // A null result with no stream error counts as a wrong class; other errors pass
            // through unchanged, and filters already read stay in the table.
            if (!err || err == RWBf_Err_BadClass) {
                W_Bug("cVPlnFilterTbl::VPlnFilterTbl_GetFrom_RWBf - filter record of another class refused, "
                      "expected tag",
                      expected);
                stream->RWBf_Set_Last_Err(RWBf_Err_BadClass);
                return RWBf_Err_BadClass;
            }
            return err;
        }
        VPlnFilterTbl_Add_Filter(0, filter);
    }
    return 0;
}
