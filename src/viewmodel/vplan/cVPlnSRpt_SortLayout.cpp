// The view model's sorts, layouts and filter and sort status: the tables it owns, applying a
// sort to its lines and the column arrangement that layouts apply.
#include <algorithm>

#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cImport.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/vplan/cActnCol.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// The arrow comes back however the sort ends.
struct WaitCursor {
    WaitCursor() { SET_CURSOR(4); }
    ~WaitCursor() { SET_CURSOR(0); }
};

}  // namespace

void cVPlnSRpt::VPlnSRpt_Build_SortLayoutParts() { mSortTbl = new cVPlnSortTbl(this); }

void cVPlnSRpt::VPlnSRpt_Disp_SortLayoutParts() {
    DISP_Obj(mLayoutTbl);
    mLayoutTbl = nullptr;
    DISP_Obj(mSortTbl);
    mSortTbl = nullptr;
    DISP_Obj(mRstrMon);
    mRstrMon = nullptr;
}

void cVPlnSRpt::initializeReportAfterConstruction() {
    cSRpt::initializeReportAfterConstruction();
    mToolID = 1;
    DISP_Obj(mActnCol);
    mActnCol = VPlnSRpt_Build_New_ActnCol();
    VPlnSRpt_Build_DfltItems();
    rBarAlignment alignment{mDfltBarAlignment[0], mDfltBarAlignment[1], UInt(mDfltBarAlignment[2])};
    GET_DEFAULT_BarAlignment(&alignment);
    mDfltBarAlignment[0] = alignment.first;
    mDfltBarAlignment[1] = alignment.second;
    mDfltBarAlignment[2] = Int(alignment.bits);
    VPlnSRpt_Set_RstrMon(new cRstrMon(this));
    DISP_Obj(mExport);
    mExport = VPlnSRpt_New_Export();
    DISP_Obj(mImport);
    mImport = VPlnSRpt_New_Import();
}

void cVPlnSRpt::VPlnSRpt_Set_Import(cImport* import) {
    if (import == mImport) return;
    DISP_Obj(mImport);
    mImport = import;
}

void cVPlnSRpt::VPlnSRpt_Set_Export(cExport* exporter) {
    if (exporter == mExport) return;
    DISP_Obj(mExport);
    mExport = exporter;
}

void cVPlnSRpt::addDefaultColumn(UInt file, UInt field) {
    const UInt col = SRpt_Add_Dflt_Col(file, field, NilI);
    if (rColTL* c = col ? SRpt_ColID_ColPtr(col) : nullptr) c->mColFlag2 = true;
}

void cVPlnSRpt::VPlnSRpt_Set_LayoutTbl(cVPlnLayoutTbl* table) {
    if (table == mLayoutTbl) return;
    DISP_Obj(mLayoutTbl);
    mLayoutTbl = table;
}

void cVPlnSRpt::VPlnSRpt_Set_RstrMon(cRstrMon* monitor) {
    if (monitor == mRstrMon) return;
    DISP_Obj(mRstrMon);
    mRstrMon = monitor;
    if (mRstrMon) mRstrMon->RstrMon_Set_SRpt(this);
}

void cVPlnSRpt::VPlnSRpt_Set_CurLayoutName(const cStr* name) {
    if (name)
        mCurLayoutName = *name;
    else
        mCurLayoutName.Str_Cpy("");
}

cVPlnLayout* cVPlnSRpt::CurrentLayout() const {
    return mLayoutTbl ? mLayoutTbl->VPlnLayoutTbl_VPlnLayout(mCurLayoutID) : nullptr;
}

void cVPlnSRpt::VPlnSRpt_VDate_Outline(Long, Long, bool, bool, bool) {}

void cVPlnSRpt::VPlnSRpt_VDateBlank_RecIDs_For_Sort() {
    cVPlnDB* db = VPlnDB();
    if (!db) return;
    for (Long line = 1; line <= SRpt_RecDisTbl_NumLines(); ++line)
        if (SRpt_RecDisTbl_RecID(line) == 0) db->VPlnDB_Add_Dflt_Record(this, line, true);
}

void cVPlnSRpt::VPlnSRpt_Sort(cVPlnSort* sort, bool keepShown, bool) {
    if (!HeadFoot_End_Selection_Edit()) return;
    HeadFoot_Undo_Selection_Edit();
    if (!sort) return;
    WaitCursor cursor;
    // Without a separate master order, a sort that keeps what is shown reorders the full order.
    if (!(keepShown && mMstrTotHthLines == NilL)) SRpt_Load_Master_Info();
    VPlnSRpt_VDateBlank_RecIDs_For_Sort();
    sort->VPlnSort_Set_SRpt(this);
    sort->VPlnSort_Sort();
    SRpt_VDate_SREs_For_TopDisLNum(1);
    VPlnSRpt_VDate_Outline(1, MaxL, true, false, false);
    if (SRpt_Needs_Restored() && mRstrMon) mRstrMon->RstrMon_Flag_Sorted(1, sort);
}

void cVPlnSRpt::VPlnSRpt_Sort_By_ID(Long sortId, bool keepShown) {
    if (mSortTbl) VPlnSRpt_Sort(mSortTbl->VPlnSortTbl_Sort(sortId), keepShown, true);
}

bool cVPlnSRpt::VPlnSRpt_Apply_Sort_Name(const cStr* name) {
    return mSortTbl && mSortTbl->VPlnSortTbl_Apply_Sort_Name(name);
}

bool cVPlnSRpt::VPlnSRpt_Apply_ColLayout_Name(const cStr* name, bool resetOrigins, bool redraw) {
    return mLayoutTbl && mLayoutTbl->VPlnLayoutTbl_Apply_Layout_Name(this, name, resetOrigins, redraw);
}

void cVPlnSRpt::VPlnSRpt_Set_ColDisTbl(const UInt* ids, Long count) {
    mColDisTbl->Set_NumLines(0);
    for (Long n = 0; ids && n < count; ++n)
        // A layout may name a column that this view model no longer has.
        if (SRpt_ColID_ColPtr(ids[n])) mColDisTbl->Ins_LDataPtr(0, &ids[n]);
    SRpt_Inval_LineTops();
}

void cVPlnSRpt::VPlnSRpt_Set_ColLocks(Int timelinePos, Int lockedLeft, Int lockedRight) {
    mSchedColPos = timelinePos;
    mNumLLckCols = std::max<Int>(lockedLeft, 0);
    mNumRLckCols = std::max<Int>(lockedRight, 0);
}

void cVPlnSRpt::VPlnSRpt_Set_HdgFlags(bool top, bool bottom, bool third, bool fourth) {
    mShowTopHdgs = top;
    mShowBotHdgs = bottom;
    mBotMirrorsTop = third;
    mHdgFlagD = fourth;
}
