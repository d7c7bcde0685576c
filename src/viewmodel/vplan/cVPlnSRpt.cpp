/*
 * Builds and disposes of the parts a plan view model holds, streams its tracking window options
 * and action columns, and finds the display line of a record. Both stream readers branch on
 * mClassVersion, so it has to be set before they run. A changed field passes through the base
 * class to the sort and filter tables. Document look-ups go through VPlnDB(), which can give null.
 */
#include "viewmodel/vplan/cVPlnSRpt.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "document/IDocumentFieldEditor.h"
#include "document/cVPlnDB.h"
#include "engine/validate/BarValidator.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cImport.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/layout/cVPlnLayout.h"
#include "viewmodel/outline/cOutLnLvPrp.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/sort/cVPlnSort.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/vplan/cActnCol.h"

// The outline level manager and filter table exist before the body runs. cCalViewProp receives
// `this` while construction is still going on.
cVPlnSRpt::cVPlnSRpt()
    : mOutLnLvPrpMgr(new cOutLnLvPrpMgr),
      mFilterTbl(ZOV::RetainPointer<cVPlnFilterTbl>::Adopt(new cVPlnFilterTbl)) {
    VPlnSRpt_Build_SortLayoutParts();
    mCalViewProp = new cCalViewProp(this);
    // A view model holds real default items from its making, not only once it is set up.
    VPlnSRpt_Build_DfltItems();
}

// mFilterTbl is not disposed of here: its RetainPointer is destroyed after this body, so the table
// outlives the disposals below.
cVPlnSRpt::~cVPlnSRpt() {
    for (cVLT*& table : mPgItmsVisTbl) {
        DISP_Obj(table);
        table = nullptr;
    }
    DISP_Obj(mCalViewProp);
    mCalViewProp = nullptr;
    DISP_Obj(mExport);
    mExport = nullptr;
    DISP_Obj(mImport);
    mImport = nullptr;
    DISP_Obj(mOutLnLvPrpMgr);
    mOutLnLvPrpMgr = nullptr;
    DISP_Obj(mActnCol);
    mActnCol = nullptr;
    mModifiedValues.clear();
    VPlnSRpt_Disp_SortLayoutParts();
}

cVPlnDB* cVPlnSRpt::VPlnDB() const {
    cDB* db = Rpt_DB();
    // Asked for on every line drawn or hit: the document's own class is matched at once.
    if (db && typeid(*db) == typeid(cVPlnDB)) return static_cast<cVPlnDB*>(db);
    // A class derived from cVPlnDB fails the exact match above and is found here; a null or other
    // database gives null.
    return dynamic_cast<cVPlnDB*>(db);
}

cVPlnSort* cVPlnSRpt::VPlnSRpt_New_Sort() { return new cVPlnSort(this); }

cVPlnFilter* cVPlnSRpt::VPlnSRpt_New_Filter() { return new cVPlnFilter(this); }

cVPlnLayout* cVPlnSRpt::VPlnSRpt_New_Layout() { return new cVPlnLayout; }

cVLT* cVPlnSRpt::VPlnSRpt_Build_User_FldPosTbl(bool, bool) { return nullptr; }

// Null when the editor at the position does not implement IDocumentFieldEditor.
IDocumentFieldEditor* cVPlnSRpt::liveEditor(Long position) {
    return dynamic_cast<IDocumentFieldEditor*>(SRpt_SRE(position));
}

// Counts the activity's items that are bars and not hidden: two shown bars, one hidden bar and one
// item of another file give 2.
Int cVPlnSRpt::VPlnDB_Num_VisBars(UInt activity) const {
    const cVPlnDB* db = VPlnDB();
    if (!db) return 0;
    Long count = 0;
    const rRowItemTL* items = db->getActivityItemLines(activity, count);
    Int bars = 0;
    for (Long i = 0; i < count; ++i)
        if (items[i].file == Int(kBarsFile) && !db->VPlnDB_Bar_Hidden(items[i].id)) ++bars;
    return bars;
}

void cVPlnSRpt::Rpt_VDate_For_Mod_Field(UInt file, UInt field, Int fieldType, bool changed, bool removed,
                                        ULong flags) {
    cSRpt::Rpt_VDate_For_Mod_Field(file, field, fieldType, changed, removed, flags);
    // The sort table is told of every modification, while the filter table below hears only of a
    // changed or removed column.
    if (mSortTbl) mSortTbl->VPlnSortTbl_VDate_For_Mod_Column(file, field);
    // A column whose type is kept (a new name or display format) keeps the keys typed for it.
    if (mFilterTbl && (changed || removed))
        mFilterTbl->VPlnFilterTbl_VDate_For_Mod_Column(file, field, removed);
}

IActnCol* cVPlnSRpt::VPlnSRpt_ActnCol() { return mActnCol; }

bool cVPlnSRpt::VPlnSRpt_ActnCol_Visible() const {
    return mActnCol && mActnCol->ActnCol_NumDisColumns() > 0 && mActnCol->ActnCol_Visible();
}

Int cVPlnSRpt::VPlnSRpt_Apnd_TrkWndOptions(cRWBf* stream) { return mTrkWndOptions.appendToRWBf(stream); }

Int cVPlnSRpt::VPlnSRpt_Get_TrkWndOptions(cRWBf* stream) {
    if (mClassVersion > 3) return mTrkWndOptions.getFromRWBf(stream);
    // Class version 3 and older: the options packed in two UInt values, the low half first.
    UInt low = 0, high = 0;
    Int err = stream->RWBf_Get_UInt(low);
    if (err == 0) err = stream->RWBf_Get_UInt(high);
    // The members are replaced only after both halves were read, so a failed read leaves the
    // options as they were.
    if (err == 0) mTrkWndOptions = rTrkWndOptions::fromPacked(low, high);
    return err;
}

// The reference goes first, even for null columns: VPlnSRpt_Get_ActnCol reads it to learn whether
// a record follows.
Int cVPlnSRpt::VPlnSRpt_Apnd_ActnCol(cRWBf* stream) {
    Int err = stream->RWBf_Apnd_DataRef(mActnCol);
    if (err == 0 && mActnCol) err = mActnCol->Obj_ApndTo_RWBf(stream);
    return err;
}

Int cVPlnSRpt::VPlnSRpt_Get_ActnCol(cRWBf* stream) {
    // The old columns go before anything is read, so a stream without columns, or a failed read,
    // leaves the view with none.
    DISP_Obj(mActnCol);
    mActnCol = nullptr;
    Long present = 0;
    Int err = stream->RWBf_Get_DataRef(present);
    if (err || !present) return err;
    cActnCol* made = VPlnSRpt_New_ActnCol();
    // The record cannot be read past without its class: the rest of the view would be misread.
    if (!made) {
        W_Bug("cVPlnSRpt::Obj_GetFrom_RWBf - action columns of a view that has none");
        stream->RWBf_Set_Last_Err(RWBf_Err_BadClass);
        return RWBf_Err_BadClass;
    }
    mActnCol = static_cast<cActnCol*>(stream->RWBf_Get_Obj(made));
    // A null object must not pass as success: without an error recorded on the stream,
    // RWBf_Err_BadCount is returned.
    if (!mActnCol) return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : Int(RWBf_Err_BadCount);
    if (mClassVersion <= 2) {
        // Older views had a column of action type 2 that is no longer shown.
        const Int column = mActnCol->ActnCol_ColID_From_ActnType(cActnCol::kNoContent);
        if (column > 0) {
            // Deletion takes a display position, not a column id, so the id is translated first; a
            // column without a position is left alone.
            const Long n = mActnCol->ActnCol_ColDisNum_From_ColID(column);
            if (n != NilI && n > 0) mActnCol->ActnCol_Delete_Column_From_ColDisTbl(n);
        }
        mActnCol->ActnCol_VDate_ColWth();
    }
    return 0;
}

// Answers from mLineOfRec, a reverse index from record id to line, with 0 for a record on no line.
// A remembered line is checked against the live table before use, so an outdated entry leads on to
// the comparison below.
Long cVPlnSRpt::lineOfRecord(UInt record) const {
    if (record == 0) return 0;
    const cDynVLT* lines = SRpt_RecDisTbl();
    if (!lines) return 0;
    // A line that still shows the record answers at once.
    if (record < mLineOfRec.size()) {
        const Long line = mLineOfRec[record];
        if (line >= 1 && SRpt_RecDisTbl_RecID(line) == record) return line;
    }
    const size_t size = size_t(lines->mNumLines) * size_t(lines->mSizeLine);
    const char* data = lines->mLinesHdl;
    // The index is rebuilt only if the table's bytes differ from the copy taken at the last
    // rebuild. Repeated look-ups of a record that is not shown therefore cost a comparison, not a
    // rebuild.
    const bool same = size == mLineOfRecSource.size() &&
                      (size == 0 || std::memcmp(data, mLineOfRecSource.data(), size) == 0);
    if (!same) {
        mLineOfRecSource.assign(data, data + size);
        std::fill(mLineOfRec.begin(), mLineOfRec.end(), 0);
        for (Long line = lines->mNumLines; line >= 1; --line) {
            const UInt rec = SRpt_RecDisTbl_RecID(line);
            if (rec == 0) continue;
            if (rec >= mLineOfRec.size()) mLineOfRec.resize(size_t(rec) + 1, 0);
            mLineOfRec[rec] = line;
        }
    }
    return record < mLineOfRec.size() ? mLineOfRec[record] : 0;
}
