/*
 * Saves, captures, compares and applies the resource part of a view layout: an ordered list of
 * data-line ids and two display switches. Each override pairs this with the base layout's own
 * work. The view model is reached through IRsrcLayoutModel, and one that lacks this interface gets
 * the base part alone. Ids are copied between the layout's table and the model's, so neither
 * shares the other's storage.
 */
#include "viewmodel/layout/cRsrcLayout.h"

#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

Long IdAt(const cVLT* table, Long n) {
    Long id = 0;
    if (table) table->Get_LData(n, &id);
    return id;
}

Long Count(const cVLT* table) { return table ? table->mNumLines : 0; }

// Order counts: 3, 1, 2 differs from 1, 2, 3. A null table equals an empty one.
bool SameIds(const cVLT* a, const cVLT* b) {
    if (Count(a) != Count(b)) return false;
    for (Long n = 1; n <= Count(a); ++n)
        if (IdAt(a, n) != IdAt(b, n)) return false;
    return true;
}

// The target is emptied before the source is read, so the two must be different tables, and the
// target must not be null. A null source leaves it empty.
void CopyIds(const cVLT* from, cVLT* to) {
    to->Set_NumLines(0);
    for (Long n = 1; n <= Count(from); ++n) {
        const Long id = IdAt(from, n);
        to->Ins_LDataPtr(0, &id);
    }
}

}  // namespace

// Four bytes per line, the size of the one Long id it holds.
cRsrcLayout::cRsrcLayout() : mDataViewTbl(new cVLT(4)) {}

cRsrcLayout::~cRsrcLayout() { DISP_Obj(mDataViewTbl); }

// Stored after the base part: Int class version (1), Long number of data views then one Long
// data-line id each, Bool show bars, Bool show allocation.
Int cRsrcLayout::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cVPlnLayout::Obj_ApndTo_RWBf(stream);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Int(kClassVersion))) return err;
    if ((err = stream->RWBf_Apnd_Long(Count(mDataViewTbl)))) return err;
    for (Long n = 1; n <= Count(mDataViewTbl); ++n)
        if ((err = stream->RWBf_Apnd_Long(IdAt(mDataViewTbl, n)))) return err;
    if ((err = stream->RWBf_Apnd_Bool(Bool(mShowBars)))) return err;
    return stream->RWBf_Apnd_Bool(Bool(mShowAlloc));
}

Int cRsrcLayout::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cVPlnLayout::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    Int version = 0;
    if ((err = stream->RWBf_Get_Int(version))) return err;
    Long count = 0;
    if ((err = stream->RWBf_Get_Long(count))) return err;
    // Each id takes four bytes, so 40 bytes left allow at most 10 ids; a damaged count is refused
    // before the table is built.
    if (count < 0 || count > stream->RWBf_Bytes_Left() / 4) {
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    // The ids go into a new table, so a failure among them leaves the present list untouched.
    auto* table = new cVLT(4);
    for (Long n = 1; n <= count && err == 0; ++n) {
        Long id = 0;
        if ((err = stream->RWBf_Get_Long(id)) == 0) table->Ins_LDataPtr(0, &id);
    }
    if (err) {
        DISP_Obj(table);
        return err;
    }
    // From here the new list is in force, even if reading one of the two switches below fails.
    DISP_Obj(mDataViewTbl);
    mDataViewTbl = table;
    if ((err = stream->RWBf_Get_Bool(mShowBars))) return err;
    return stream->RWBf_Get_Bool(mShowAlloc);
}

void cRsrcLayout::RsrcLayout_Build_DataViewTbl() {
    if (!mDataViewTbl) {
        mDataViewTbl = new cVLT(4);
        for (Long id : {3, 1, 2}) RsrcLayout_Add_DataView(id);
    }
}

bool cRsrcLayout::RsrcLayout_Showing_RsrcDataID(Long id) const {
    Long pos = 0;
    return mDataViewTbl && mDataViewTbl->LSearch(&id, 3, 0, 1, &pos);
}

void cRsrcLayout::RsrcLayout_Add_DataView(Long id) {
    if (!mDataViewTbl) mDataViewTbl = new cVLT(4);
    mDataViewTbl->Ins_LDataPtr(0, &id);
}

void cRsrcLayout::VPlnLayout_Build_Dflt() {
    cVPlnLayout::VPlnLayout_Build_Dflt();
    mShowBars = true;
    mShowAlloc = true;
    RsrcLayout_Build_DataViewTbl();
}

void cRsrcLayout::VPlnLayout_Build_Working(cVPlnSRpt* viewModel) {
    cVPlnLayout::VPlnLayout_Build_Working(viewModel);
    auto* model = dynamic_cast<IRsrcLayoutModel*>(viewModel);
    // Without the resource interface the layout's own list and switches keep their values.
    if (!model) return;
    if (!mDataViewTbl) mDataViewTbl = new cVLT(4);
    CopyIds(model->RsrcSRpt_DataLineDisTbl(), mDataViewTbl);
    mShowBars = model->RsrcSRpt_ShowBars();
    mShowAlloc = model->RsrcSRpt_ShowAlloc();
}

void cRsrcLayout::VPlnLayout_Apply(cVPlnSRpt* viewModel, bool resetOrigins, bool redraw) {
    // Nothing is applied while an open header or footer edit cannot be ended; the layout and the
    // view model then stay as they are.
    if (!viewModel || !HeadFoot_End_Selection_Edit()) return;
    HeadFoot_Undo_Selection_Edit();
    if (auto* model = dynamic_cast<IRsrcLayoutModel*>(viewModel)) {
        cVLT* lines = model->RsrcSRpt_DataLineDisTbl();
        model->RsrcSRpt_Hide_DataLine_SBars();
        // Noted before the copy, so that replacing two lines by none still revalidates the data
        // lines. Only when the list was empty and stays empty is that step skipped.
        const bool had = Count(lines) > 0;
        if (lines) CopyIds(mDataViewTbl, lines);
        model->RsrcSRpt_Set_ShowBars(mShowBars);
        model->RsrcSRpt_Set_ShowAlloc(mShowAlloc);
        if (had || Count(lines) > 0) model->RsrcSRpt_VDate_RsrcDataLine(true);
    }
    // The base part comes last because it carries the redraw flag, and by then the data lines and
    // switches are set.
    VPlnLayout_Apply_Base(viewModel, resetOrigins, redraw);
}

bool cRsrcLayout::VPlnLayout_Equal_SRpt(cVPlnSRpt* viewModel) {
    if (!cVPlnLayout::VPlnLayout_Equal_SRpt(viewModel)) return false;
    auto* model = dynamic_cast<IRsrcLayoutModel*>(viewModel);
    // For a view model without resource data the base comparison alone decides.
    if (!model) return true;
    return SameIds(mDataViewTbl, model->RsrcSRpt_DataLineDisTbl()) &&
           mShowBars == model->RsrcSRpt_ShowBars() && mShowAlloc == model->RsrcSRpt_ShowAlloc();
}

void cRsrcLayout::VPlnLayout_Dump() {
    cVPlnLayout::VPlnLayout_Dump();
    if (!mDataViewTbl) {
        W_Bug("DataViewTbl is NULL");
        return;
    }
    W_Bug("   * Num DataViewTbl Lines = ", mDataViewTbl->mNumLines);
    for (Long n = 1; n <= mDataViewTbl->mNumLines; ++n) W_Bug("      ", IdAt(mDataViewTbl, n));
}
