/*
 * Keeps an ordered table of sort keys and hands itself to a temporary cSort, whose constructor
 * reorders the view model's lines by them. The view model is borrowed: the destructor leaves it
 * alone. Saving and loading walk the same fields in the same order, derived classes running the
 * base part first and then their own. Duplicating is a save to a memory stream followed by a load
 * into a sort made by the target view model.
 */
#include "viewmodel/sort/cVPlnSort.h"

#include <cstring>

#include "core/mem/cHdl.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "database/db/cDB.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "viewmodel/sort/cRsrcSort.h"
#include "viewmodel/sort/cSchedSort.h"
#include "viewmodel/sort/cSort.h"
#include "viewmodel/sort/rSortTL.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

constexpr Long kValBufSize = 8;
// Two bytes each for file id, field id, direction and data type.
constexpr Long kStoredLineSize = 8;

// The smallest tail a stored sort can have after its key lines: the outline level.
constexpr Long kStoredTail = 4;

}  // namespace

cVPlnSort::cVPlnSort(cVPlnSRpt* viewModel)
    : mValBufHdl(NEW_HDL(kValBufSize)), mSortTLTbl(new cVLT(Int(sizeof(rSortTL)))), mVPlnSRpt(viewModel) {}

cVPlnSort::~cVPlnSort() {
    DISP_HDL(mValBufHdl);
    DISP_Obj(mSortTLTbl);
}

cVPlnDB* cVPlnSort::VPlnDB() const { return mVPlnSRpt ? mVPlnSRpt->VPlnDB() : nullptr; }

// Stored form after the object header (Long 0, Int tag of the concrete class):
//   Int class version (3), the name as a string, Bool show in menu, Bool separator after,
//   Long number of key lines, per line UInt file id, UInt field id, Int direction, Int data
//   type, then Long outline level. Derived sorts append their own part.
Int cVPlnSort::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(kClassVersion))) return err;
    if ((err = mName.Str_ApndTo_RWBf(stream))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mShowInMenu)))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mSepAfter)))) return err;
    if ((err = stream->RWBf_Apnd_Long(mSortTLTbl->mNumLines))) return err;
    for (Long n = 1; n <= mSortTLTbl->mNumLines; ++n) {
        const rSortTL* l = VPlnSort_SortTLPtr(n);
        if ((err = stream->RWBf_Apnd_UInt(l->fileID))) return err;
        if ((err = stream->RWBf_Apnd_UInt(l->fldID))) return err;
        if ((err = stream->RWBf_Apnd_Int(l->direction))) return err;
        if ((err = stream->RWBf_Apnd_Int(l->dataType))) return err;
    }
    return stream->RWBf_Apnd_Long(mOutlineLevel);
}

// Begins at the class version, so the object header that saving writes must already have been
// consumed. The version does not change how the rest is read. Name and flags are overwritten as
// they arrive, so a failure part way leaves a partly loaded sort.
Int cVPlnSort::Obj_GetFrom_RWBf(cRWBf* stream) {
    if (!stream) return NilI;
    Int version = 0;
    Int err = stream->RWBf_Get_Int(version);
    if (err) return err;
    if ((err = mName.Str_GetFrom_RWBf(stream))) return err;
    if ((err = stream->RWBf_Get_Bool(mShowInMenu))) return err;
    if ((err = stream->RWBf_Get_Bool(mSepAfter))) return err;
    Long count = 0;
    if ((err = stream->RWBf_Get_Long(count))) return err;
    // A count the rest of the stream cannot hold is a damaged record, not a table to allocate.
    if (count < 0 || count > (stream->RWBf_Bytes_Left() - kStoredTail) / kStoredLineSize) {
        // With 44 bytes left, (44 - 4) / 8 gives 5: a count of 5 passes, while 6 ends here with
        // the old keys still in place.
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    mSortTLTbl->Set_NumLines(0);
    for (Long n = 1; n <= count; ++n) {
        rSortTL l;
        if ((err = stream->RWBf_Get_UInt(l.fileID))) return err;
        if ((err = stream->RWBf_Get_UInt(l.fldID))) return err;
        if ((err = stream->RWBf_Get_Int(l.direction))) return err;
        if ((err = stream->RWBf_Get_Int(l.dataType))) return err;
        mSortTLTbl->Ins_LDataPtr(0, &l);
    }
    return stream->RWBf_Get_Long(mOutlineLevel);
}

void cVPlnSort::VPlnSort_Sort() { cSort(mVPlnSRpt, this, false, 1); }

void cVPlnSort::VPlnSort_Get_Name(cStr* out) const {
    if (out) *out = mName;
}

void cVPlnSort::VPlnSort_Set_Name(const cStr* name) {
    if (name)
        mName = *name;
    else
        mName.Str_Cpy("");
}

bool cVPlnSort::VPlnSort_Equal_Name(const cStr* text) const {
    return text && cStr::Str_EqualStrings(&mName, text);
}

Long cVPlnSort::VPlnSort_NumLines() const { return mSortTLTbl->mNumLines; }

rSortTL* cVPlnSort::VPlnSort_SortTLPtr(Long n) const {
    return reinterpret_cast<rSortTL*>(mSortTLTbl->Line_Ptr(n));
}

void cVPlnSort::VPlnSort_Add_SortTL(Long n, const rSortTL* line) {
    if (line) mSortTLTbl->Ins_LDataPtr(n, line);
}

void cVPlnSort::VPlnSort_Add_Dflt_SortTL(Long n, UInt file, UInt field, Int direction) {
    rSortTL l;
    VPlnSort_Dflt_SortTL(VPlnDB(), &l, file, field, direction);
    VPlnSort_Add_SortTL(n, &l);
}

// A null document or a field that cannot be found still gives a filled line, typed as text. cSort
// looks the field up again and throws if it is absent when rows are sorted.
void cVPlnSort::VPlnSort_Dflt_SortTL(const cDB* document, rSortTL* line, UInt file, UInt field,
                                     Int direction) {
    if (!line) return;
    line->fileID = file;
    line->fldID = field;
    line->direction = direction;
    const cFld* f = document ? document->DB_Fld(file, field) : nullptr;
    line->dataType = f ? f->FieldDataType() : Int(DTyp_Text);
}

void cVPlnSort::VPlnSort_Set_SortTL_FileID_FldID(rSortTL* line, UInt file, UInt field) const {
    if (line) VPlnSort_Dflt_SortTL(VPlnDB(), line, file, field, line->direction);
}

void cVPlnSort::VPlnSort_Del_SortTL(Long n) { mSortTLTbl->Del_Line(n); }

void cVPlnSort::VPlnSort_Del_All_SortTL() {
    for (Long n = mSortTLTbl->mNumLines; n >= 1; --n) VPlnSort_Del_SortTL(n);
}

void cVPlnSort::VPlnSort_VDate_For_Mod_Column(UInt file, UInt field) {
    for (Long n = mSortTLTbl->mNumLines; n >= 1; --n) {
        const rSortTL* l = VPlnSort_SortTLPtr(n);
        if (l->fileID == file && l->fldID == field) VPlnSort_Del_SortTL(n);
    }
}

// There is one buffer per sort, so a value passed through here keeps its bytes only until the next
// call; cSort finishes with each value before reading the next.
void cVPlnSort::VPlnSort_Set_ValBufHdl(rValue* value) {
    if (!value || value->empty()) return;
    if (HDL_SIZE(mValBufHdl) < value->size) mValBufHdl = REALLOC_HDL(mValBufHdl, value->size);
    // The source may already lie in this buffer from an earlier call, and memmove allows the
    // overlap.
    std::memmove(mValBufHdl, value->bytes(), size_t(value->size));
    *value = rValue(mValBufHdl, 0, value->size);
}

// Carries over only what the stored form holds: keep outline travels with a cSchedSort, but not
// with the base or resource sort.
cVPlnSort* cVPlnSort::VPlnSort_Duplicate(cVPlnSRpt* viewModel) {
    if (!viewModel) return nullptr;
    cExpRWBf* stream = new cExpRWBf;
    cVPlnSort* copy = nullptr;
    if (INIT_NEW_RWBf(stream, 512, true, MachineType_Native) && stream->RWBf_Data() &&
        Obj_ApndTo_RWBf(stream) == 0) {
        copy = viewModel->VPlnSRpt_New_Sort();
        if (copy) copy = static_cast<cVPlnSort*>(stream->RWBf_Get_Obj(copy));
    }
    stream->release();
    return copy;
}

// ---- Schedule and resource sorts ----

// Stored after the base part: UInt class version (3), Bool keep outline.
Int cSchedSort::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cVPlnSort::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_UInt(kClassVersion))) return err;
    return stream->RWBf_Apnd_Bool(Bool(mKeepOutline));
}

Int cSchedSort::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cVPlnSort::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    UInt version = 0;
    // Read only to reach the flag stored behind it.
    if ((err = stream->RWBf_Get_UInt(version))) return err;
    return stream->RWBf_Get_Bool(mKeepOutline);
}

// Rows above the outline level split the list into runs that are sorted separately. With level 2
// and rows of levels 1, 2, 2, 1, 2, rows 1 and 4 stay, rows 2 and 3 are ordered by the keys, and
// row 5 is alone in its run and stays too.
void cSchedSort::VPlnSort_Sort() { cSort(mVPlnSRpt, this, mKeepOutline, mOutlineLevel); }

// Stored after the base part: Int class version (1).
Int cRsrcSort::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cVPlnSort::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    return stream->RWBf_Apnd_Int(kClassVersion);
}

Int cRsrcSort::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cVPlnSort::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Int version = 0;
    return stream->RWBf_Get_Int(version);
}
