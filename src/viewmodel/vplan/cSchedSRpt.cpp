/*
 * Sets up, releases, saves and loads the schedule view model's own state, and supplies the sort,
 * filter, import, export and action column objects that suit a schedule. A new view gets its
 * defaults from initializeReportAfterConstruction, while a stored one gets them from
 * Obj_GetFrom_RWBf followed by Rpt_Set_DB. Writer and reader go through the same fields in the
 * same order after the base part, so a change to one needs the matching change in the other. The
 * view model owns its link styles and WBS format and releases the old object whenever it takes a
 * new one.
 */
#include "viewmodel/vplan/cSchedSRpt.h"

#include "core/stream/cRWBf.h"
#include "document/buffer/cVPlnLRBf.h"
#include "document/cVPlnDB.h"
#include "document/links/cLinkStyleTbl.h"
#include "document/outline/cWBSProp.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cSchedImport.h"
#include "viewmodel/filter/cSchedFilter.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/sort/cSchedSort.h"
#include "viewmodel/vplan/cSchedActnCol.h"

namespace {

// The document format version from which the master record order is stored, and the last one
// with an extra Int after the class version.
constexpr Int kFirstFormatWithMasterOrder = 14;
// Both limits are 14, so the ranges overlap: a format 13 stream has only the extra Int, format 14
// has the Int and the master order, and format 15 has only the order.
constexpr Int kLastFormatWithExtraInt = 14;

// Timeline column widths of a new view, hour to year (units 1 to 6).
constexpr Int kNewColumnWidths[] = {32, 20, 66, 234, 472, 472};
constexpr Int kBarTextGridField = 10;

cLinkStyleTbl* NewStandardLinkStyles() {
    auto* table = new cLinkStyleTbl;
    table->LinkStyleTbl_Init_LinkStyles();
    return table;
}

}  // namespace

cSchedSRpt::cSchedSRpt() : mWBSProp(new cWBSProp) { VPlnSRpt_Set_LayoutTbl(new cVPlnLayoutTbl); }

void cSchedSRpt::SchedSRpt_Set_LinkStyles(cLinkStyleTbl* styles) {
    // Passing the table already held must do nothing, since releasing it first would leave the
    // member pointing at a released object.
    if (!styles || styles == mLinkStyles) return;
    DISP_Obj(mLinkStyles);
    mLinkStyles = styles;
}

void cSchedSRpt::SchedSRpt_Set_WBSProp(cWBSProp* format) {
    if (!format || format == mWBSProp) return;
    DISP_Obj(mWBSProp);
    mWBSProp = format;
}

cSchedSRpt::~cSchedSRpt() {
    DISP_Obj(mLinkStyles);
    mLinkStyles = nullptr;
    DISP_Obj(mWBSProp);
    mWBSProp = nullptr;
}

void cSchedSRpt::initializeReportAfterConstruction() {
    cVPlnSRpt::initializeReportAfterConstruction();
    SRpt_Build_Scales();
    // The unit arrays are indexed from 1 and the width table from 0, so unit 3 gets 66. Unit 1
    // alone starts with working time only and no shading of nonworking time.
    for (Int u = 1; u <= 6; ++u) {
        mSchedColWth[u] = kNewColumnWidths[u - 1];
        mWrkTimeOnly[u] = u == 1;
        mShadeNonWrk[u] = u != 1;
    }
    mShowLinks = true;
    mHiddenBarCount = 0;
    mFitRowsToBars = true;
    mFitRowsToTextBlocks = false;
    mFitRowsToPictures = false;
    DISP_Obj(mLinkStyles);
    mLinkStyles = NewStandardLinkStyles();
    mGridValueB = kBarTextGridField;
}

cVPlnSort* cSchedSRpt::VPlnSRpt_New_Sort() { return new cSchedSort(this); }

cImport* cSchedSRpt::VPlnSRpt_New_Import() { return new cSchedImport; }

cExport* cSchedSRpt::VPlnSRpt_New_Export() { return new cSchedExport; }

cVPlnFilter* cSchedSRpt::VPlnSRpt_New_Filter() { return new cSchedFilter(this); }

cVLT* cSchedSRpt::VPlnSRpt_Build_User_FldPosTbl(bool barsOnly, bool sorted) {
    cVPlnDB* db = VPlnDB();
    return db ? db->VPlnDB_Build_User_FldPosTbl(barsOnly, sorted) : nullptr;
}

void cSchedSRpt::SchedSRpt_ShowHide_Links(bool show) {
    if (show == mShowLinks) return;
    mShowLinks = show;
    SRpt_VDate_All_SREs(0, 2);
}

cLinkStyleTbl* cSchedSRpt::SchedSRpt_Get_LinkStyles(cRWBf* stream) {
    return static_cast<cLinkStyleTbl*>(stream->RWBf_Get_Obj(NewStandardLinkStyles()));
}

// Stored form after the part of cVPlnSRpt (writer's byte order):
//   UInt class version (4), [document format 14 and older: Int, not used], Bool show links,
//   cLinkStyleTbl record, Bool fit rows to bars, Bool to text blocks, Bool to pictures,
//   cWBSProp record, [document format 14 and later: the master record order].
Int cSchedSRpt::Obj_ApndTo_RWBf(cRWBf* s) {
    Int err = cVPlnSRpt::Obj_ApndTo_RWBf(s);
    if (err) return err;
    // A view loaded with an older class version is written in the current layout, so the number is
    // reset before it goes out.
    mSchedClassVersion = kSchedClassVersion;
    if ((err = s->RWBf_Apnd_UInt(mSchedClassVersion))) return err;
    if ((err = s->RWBf_Apnd_Bool(mShowLinks ? 1 : 0))) return err;
    // The constructor leaves the link styles null, and the reader expects a table at this
    // position.
    if (!mLinkStyles) mLinkStyles = NewStandardLinkStyles();
    if ((err = mLinkStyles->Obj_ApndTo_RWBf(s))) return err;
    for (bool fit : {mFitRowsToBars, mFitRowsToTextBlocks, mFitRowsToPictures})
        if ((err = s->RWBf_Apnd_Bool(fit ? 1 : 0))) return err;
    if (!mWBSProp) mWBSProp = new cWBSProp;
    if ((err = mWBSProp->Obj_ApndTo_RWBf(s))) return err;
    return SchedSRpt_Apnd_MasterOrder(s);
}

Int cSchedSRpt::Obj_GetFrom_RWBf(cRWBf* s) {
    Int err = cVPlnSRpt::Obj_GetFrom_RWBf(s);
    if (err) return err;
    // The document format, not the class version read next, decides which optional parts are
    // present.
    const Int format = s->RWBf_LibVersion(7);
    if ((err = s->RWBf_Get_UInt(mSchedClassVersion))) return err;
    if (format <= kLastFormatWithExtraInt) {
        Int unused = 0;
        // The value is dropped, but reading it keeps the stream in position for the fields that
        // follow.
        if ((err = s->RWBf_Get_Int(unused))) return err;
    }
    if ((err = s->RWBf_Get_Bool(mShowLinks))) return err;
    cLinkStyleTbl* styles = SchedSRpt_Get_LinkStyles(s);
    // A null table ends the load with an error even when the stream recorded none.
    if (!styles) return s->RWBf_Last_Err() ? s->RWBf_Last_Err() : Int(RWBf_Err_BadCount);
    // The old table goes only after the new one has been read, so a failed read leaves it in
    // place.
    DISP_Obj(mLinkStyles);
    mLinkStyles = styles;
    for (bool* fit : {&mFitRowsToBars, &mFitRowsToTextBlocks, &mFitRowsToPictures})
        if ((err = s->RWBf_Get_Bool(*fit))) return err;
    auto* wbs = static_cast<cWBSProp*>(s->RWBf_Get_Obj(new cWBSProp));
    // Without a new object the present format stays, and the check below reports any stream error.
    if (wbs) {
        DISP_Obj(mWBSProp);
        mWBSProp = wbs;
    }
    if (s->RWBf_Last_Err()) return s->RWBf_Last_Err();
    if (format >= kFirstFormatWithMasterOrder && (err = SchedSRpt_Get_MasterOrder(s))) return err;
    return s->RWBf_Last_Err();
}

Int cSchedSRpt::SchedSRpt_Apnd_MasterOrder(cRWBf* s) { return mRestoreRecordManager.Obj_ApndTo_RWBf(s); }

Int cSchedSRpt::SchedSRpt_Get_MasterOrder(cRWBf* s) { return mRestoreRecordManager.Obj_GetFrom_RWBf(s); }

void cSchedSRpt::Rpt_Set_DB(cRWBf* stream, cDB* db) {
    cVPlnSRpt::Rpt_Set_DB(stream, db);
    // Runs after the base call has set the database. A null stream, with no stored format to
    // check, skips the conversion.
    if (stream && stream->RWBf_LibVersion(7) < kFirstFormatWithMasterOrder) mRestoreRecordManager.convert();
}

cActnCol* cSchedSRpt::VPlnSRpt_New_ActnCol() { return new cSchedActnCol; }

cActnCol* cSchedSRpt::VPlnSRpt_Build_New_ActnCol() {
    cActnCol* built = cActnCol::ActnCol_Build(new cSchedActnCol);
    // A built object of another class is released here, so the caller gets either a schedule
    // action column or null.
    if (built && !dynamic_cast<cSchedActnCol*>(built)) {
        DISP_Obj(built);
        return nullptr;
    }
    return built;
}
