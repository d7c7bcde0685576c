// The report columns: the column records, their display order, the combined numbering of report
// and timeline columns, the locked columns, widths, text attributes and the column-table block.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/cDB.h"
#include "database/field/cFixedFld.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/outline/cColOLPrpMgr.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/text/TInfoUtils.h"

namespace {

// The marker a caller passes for "no field" besides null.
cFld* const kNoField = reinterpret_cast<cFld*>(~uintptr_t(0));

// Display lines hold two-byte column ids. A null table or a position outside 1 to mNumLines gives
// NilUI instead of a table read, so the lookups below can take unchecked positions.
UInt ColumnsIdAt(const cDynVLT* table, Long r) {
    if (!table || r < 1 || r > table->mNumLines) return NilUI;
    UInt id = 0;
    table->Get_LData(r, &id);
    return id;
}

rTInfo HeadingDefault() { return Make_TInfo(0, 9, 0, 0, 1, cZOVColor::black); }

// Column ids are 16-bit.
constexpr Long kMaxColumns = MaxUI;

// Smallest stored column record: ids, type, format, two presence words, flags, width, link
// field and two text-attribute records of 19 bytes.
constexpr Long kMinStoredColumn = 2 + 2 + 2 + 10 + 4 + 1 + 2 + 19 + 19 + 1 + 2 + 1 + 4;

// Frees the two objects a column record owns and nulls the pointers, but leaves the table line
// itself alone. Callers clear the line or drop the line count right after.
void ReleaseColumn(rColTL* c) {
    delete c->mHeading;
    c->mHeading = nullptr;
    DISP_Obj(c->mColOLPrpMgr);
    c->mColOLPrpMgr = nullptr;
}

}  // namespace

// ---- Combined numbering ----

Long cSRpt::SRpt_NumRptColumns() const { return mColDisTbl->mNumLines; }

namespace {
// A negative stored timeline count is taken as zero, so it can't shift column numbers backwards.
Long TimelineCount(Long n) { return n > 0 ? n : 0; }
}  // namespace

// Splits a combined column number into a kind (1 report, 2 timeline, 0 neither) and an index
// counted from 1 within that kind. With mSchedColPos 3, four timeline columns and five report
// columns, 3 to 6 are timeline columns 1 to 4, and 7 is report column 3.
Int cSRpt::SRpt_ColType(Long col, Long* index) const {
    const Long p = mSchedColPos, n = TimelineCount(mNumSchedCols);
    if (p >= 1 && col >= p && col < p + n) {
        if (index) *index = col - p + 1;
        return 2;
    }
    // Columns before the timeline keep their number; those behind it drop the timeline's width in
    // columns, as in 7 - 4 = 3.
    const Long r = (p >= 1 && col >= p + n) ? col - n : col;
    if (r >= 1 && r <= SRpt_NumRptColumns()) {
        if (index) *index = r;
        return 1;
    }
    if (index) *index = 0;
    return 0;
}

// The reverse of SRpt_ColType for report columns. Comparing r with mSchedColPos works because the
// report column with that same number is the first one behind the timeline: with the timeline at 3
// and four columns wide, 2 stays 2 and 3 becomes 7. The range of r is not checked.
Long cSRpt::SRpt_ActCRptCNum_ColNum(Long r) const {
    return (mSchedColPos > 0 && mSchedColPos <= r) ? r + TimelineCount(mNumSchedCols) : r;
}

Long cSRpt::SRpt_ActSchdlCNum_ColNum(Long t) const { return mSchedColPos < 1 ? 0 : t + mSchedColPos - 1; }

Long cSRpt::SRpt_First_Sched_ColNum() const { return mSchedColPos > 0 ? mSchedColPos : 0; }

// When the timeline stands last, the result is one past the final combined column, so it need not
// name an existing column.
Long cSRpt::SRpt_First_ColNum_After_Sched() const {
    return mSchedColPos < 1 ? 0 : mSchedColPos + TimelineCount(mNumSchedCols);
}

Long cSRpt::SRpt_NumDisColumns() const {
    return SRpt_NumRptColumns() + (mSchedColPos >= 1 ? TimelineCount(mNumSchedCols) : 0);
}

// Counts timeline columns from combined column a, which shows timeline column t, up to the end of
// the timeline or to last, whichever comes first. With four timeline columns, a 4, t 2 and last 5,
// the smaller of 2 and 1 plus 1 gives 2.
Long cSRpt::SRpt_Num_Enclosed_SchedCols(Long a, Long t, Long last) const {
    const Long n = TimelineCount(mNumSchedCols);
    return (n - t < last - a ? n - t : last - a) + 1;
}

// The same count going backwards from a to first. With a 5, t 3 and first 4 the timeline starts at
// column 3, before the range, so the result is 5 + 1 - 4 = 2; if it starts inside the range, all t
// columns count.
Long cSRpt::SRpt_Num_BEnclosed_SchedCols(Long a, Long t, Long first) const {
    return a + 1 - t < first ? a + 1 - first : t;
}

// ---- Lookups ----

UInt cSRpt::SRpt_ColDisTbl_ColID(Long r) const { return ColumnsIdAt(mColDisTbl, r); }

// A column id is its line number in mColTbl, and a cleared line yields null just like an id out of
// range. The result points into the table line, so writes through it change the stored record.
rColTL* cSRpt::SRpt_ColID_ColPtr(UInt id) const {
    if (id < 1 || id > mColTbl->mNumLines) return nullptr;
    char* line = mColTbl->L_Ptr(id);
    return mColTbl->LDataPtr_Clr(line) ? nullptr : reinterpret_cast<rColTL*>(line);
}

rColTL* cSRpt::SRpt_ColDisTbl_ColPtr(Long r) const { return SRpt_ColID_ColPtr(SRpt_ColDisTbl_ColID(r)); }

// Returns 0 for a column that has a record but no place in the display order.
Long cSRpt::SRpt_DisColNum_From_ColID(UInt id) const {
    Long pos = 0;
    return mColDisTbl->LSearch(&id, 2, 0, 1, &pos) ? pos : 0;
}

void cSRpt::SRpt_ColID_FileID_FldID(UInt id, UInt* file, UInt* fld) const {
    const rColTL* c = SRpt_ColID_ColPtr(id);
    if (file) *file = c ? c->mFileID : 0;
    if (fld) *fld = c ? c->mFldID : 0;
}

void cSRpt::SRpt_ColDis_FileID_FldID(Long r, UInt* file, UInt* fld) const {
    SRpt_ColID_FileID_FldID(SRpt_ColDisTbl_ColID(r), file, fld);
}

// Searches the column records, shown or not, for the field pair; the line found is the id. A null
// id pointer turns the call into a plain test for use of the field.
bool cSRpt::SRpt_FileID_FldID_ColID(UInt file, UInt fld, UInt* id) const {
    Long pos = 0;
    const bool found = mColTbl->LSearch2(&file, 2, Int(offsetof(rColTL, mFileID)), &fld, 2,
                                         Int(offsetof(rColTL, mFldID)), 1, &pos);
    if (id) *id = found ? UInt(pos) : 0;
    return found;
}

// Walks the display order, so records that are not shown are missed. from is both the start and
// the result: for a field at positions 2 and 5, starting from 0 finds 2, and starting again from 3
// finds 5. It is left unchanged when nothing is found.
Long cSRpt::SRpt_FileID_FldID_DisColNum(UInt file, UInt fld, Long* from) const {
    Long r = from && *from > 1 ? *from : 1;
    for (; r <= SRpt_NumRptColumns(); ++r) {
        const rColTL* c = SRpt_ColDisTbl_ColPtr(r);
        if (c && c->mFileID == file && c->mFldID == fld) {
            if (from) *from = r;
            return r;
        }
    }
    return 0;
}

cFld* cSRpt::SRpt_ColID_Fld(UInt id) const {
    const rColTL* c = SRpt_ColID_ColPtr(id);
    // A column with a zero file or field id is bound to no field, which is a normal state and
    // yields null.
    if (!c || !Rpt_DB() || c->mFileID == 0 || c->mFldID == 0) return nullptr;
    return Rpt_DB()->DB_Fld(c->mFileID, c->mFldID);
}

cFld* cSRpt::SRpt_ColDis_Fld(Long r) const { return SRpt_ColID_Fld(SRpt_ColDisTbl_ColID(r)); }

bool cSRpt::SRpt_ColNum_Is_Main(Long col) {
    Long r = 0;
    return SRpt_ColType(col, &r) == 1 && SRpt_DisColNum_Is_Main(r);
}

// No report column counts as the main one here, which agrees with SRpt_Main_DisColNum returning 0.
bool cSRpt::SRpt_DisColNum_Is_Main(Long) { return false; }

Long cSRpt::SRpt_Main_DisColNum() { return 0; }

// ---- Names, attributes, edit information ----

cStr* cSRpt::SRpt_ColID_Col_Name(UInt id, cStr* out) {
    if (!out) return out;
    // Emptied first, so a missing column or one without any text gives an empty name rather than
    // the caller's old text.
    out->Str_Cpy("");
    const rColTL* c = SRpt_ColID_ColPtr(id);
    if (!c) return out;
    // The field's display name wins while the flag is set. If the field can't be found, the stored
    // heading is used instead.
    if (c->mUseFldName) {
        if (cFld* f = SRpt_ColID_Fld(id)) return f->Fld_Cpy_Dis_Name(&c->mFldDisp, out);
    }
    if (c->mHeading) *out = *c->mHeading;
    return out;
}

cStr* cSRpt::SRpt_ColDis_Col_Name(Long r, cStr* out) {
    return SRpt_ColID_Col_Name(SRpt_ColDisTbl_ColID(r), out);
}

void cSRpt::SRpt_Set_Column_UseFldName(UInt id, bool use) {
    rColTL* c = SRpt_ColID_ColPtr(id);
    if (!c || c->mUseFldName == use) return;
    if (!use) {
        // The heading keeps the text it showed.
        cStr shown;
        // This must run before the flag changes, because SRpt_ColID_Col_Name reads mUseFldName to
        // decide which text is shown.
        SRpt_ColID_Col_Name(id, &shown);
        if (!c->mHeading) c->mHeading = new cStr;
        *c->mHeading = shown;
    }
    // Turning the flag on leaves the stored heading in place, where it serves as the fallback
    // name.
    c->mUseFldName = use;
}

rTInfo cSRpt::SRpt_ColDis_Hdg_TInfo(Long r) const {
    const rColTL* c = SRpt_ColDisTbl_ColPtr(r);
    return c ? c->mHdgTInfo : HeadingDefault();
}

// The record and the last argument are ignored, so every cell of a column gets the same
// attributes.
rTInfo cSRpt::SRpt_Column_TInfo(Long r, UInt, Long) {
    const rColTL* c = SRpt_ColDisTbl_ColPtr(r);
    return c ? c->mCellTInfo : Make_TInfo(0, 12, 0, -1, 0, cZOVColor::black);
}

// The column keeps ownership of the returned object; null means no column for the field or no
// outline styles on it.
cColOLPrpMgr* cSRpt::SRpt_ColOLPrpMgr(UInt file, UInt fld) const {
    UInt id = 0;
    if (!SRpt_FileID_FldID_ColID(file, fld, &id)) return nullptr;
    const rColTL* c = SRpt_ColID_ColPtr(id);
    return c ? c->mColOLPrpMgr : nullptr;
}

// Takes over the table passed in. If the column does not exist the table is disposed of here, so
// the caller must not go on using it.
void cSRpt::SRpt_ColID_Replace_ColOLPrpMgr(UInt id, cColOLPrpMgr* table) {
    rColTL* c = SRpt_ColID_ColPtr(id);
    if (!c) {
        DISP_Obj(table);
        return;
    }
    if (c->mColOLPrpMgr == table) {
        DISP_Obj(table);
        return;
    }
    DISP_Obj(c->mColOLPrpMgr);
    c->mColOLPrpMgr = table;
}

bool cSRpt::SRpt_TInfo_ColOLPrpMgr(UInt id, Long level, rTInfo& out) const {
    const rColTL* c = SRpt_ColID_ColPtr(id);
    if (!c || !c->mColOLPrpMgr || !c->mColOLPrpMgr->ColOLPrpMgr_Use()) return false;
    // A level without its own style still counts as answered, with the default attributes. False
    // is returned only when the column has no styles in use, and then out is untouched.
    if (!c->mColOLPrpMgr->Get_ColOLPrp(level, out)) out = Default_TInfo();
    return true;
}

rCellEInfo cSRpt::SRpt_EInfo(ZOV::TextLayoutManager& layout, const rTInfo& attrs, cFld* fld) {
    rCellEInfo info = CALC_EInfo(layout, attrs);
    // Callers have two ways to say "no field", and the marker must be caught here before it is
    // dereferenced below.
    if (!fld || fld == kNoField) {
        info.lineBreaks = 2;
        info.afterLineBreaks = 2;
        return info;
    }
    const UInt file = fld->Fld_File() ? fld->Fld_File()->File_ID() : 0;
    // Notes of the report's own file take the same settings as a cell without a field while
    // mEditNotesFlag is set, and skip the field's own adjustments.
    if (fld->FieldType() == FldTyp_Note && file == Rpt_FileID() && mEditNotesFlag) {
        info.lineBreaks = 2;
        info.afterLineBreaks = 2;
        return info;
    }
    fld->Fld_Vdate_EInfo(&info);
    // Runs after the field has had its say, since it overrides the field's choice: for a field of
    // another file any value but 1 becomes 0.
    if (file != Rpt_FileID() && info.lineBreaks != 1) info.lineBreaks = 0;
    return info;
}

void cSRpt::SRpt_DisCol_TEInfo(ZOV::TextLayoutManager& layout, Long r, UInt rec, rTInfo* attrs,
                               rCellEInfo* info) {
    const rTInfo t = SRpt_Column_TInfo(r, rec, 0);
    if (attrs) *attrs = t;
    if (info) *info = SRpt_EInfo(layout, t, SRpt_ColDis_Fld(r));
}

Int cSRpt::SRpt_Get_DefaultTSize(Int columnType) const {
    return columnType == 1 || columnType == 2 ? Int(9) : Default_TInfo_TSize();
}

// ---- Widths ----

Int cSRpt::SRpt_Rpt_ColWth(Long r) const {
    const rColTL* c = SRpt_ColDisTbl_ColPtr(r);
    return c ? c->mWidth : Int(0);
}

// All timeline columns share one width, so the index matters only for report columns.
Int cSRpt::SRpt_ColWth_From_ColType_ActCNum(Int type, Long index) const {
    if (type == 2) return SRpt_Sched_ColWth();
    if (type == 1) return SRpt_Rpt_ColWth(index);
    return 0;
}

Int cSRpt::SRpt_ColWth(Long col) const {
    Long index = 0;
    const Int type = SRpt_ColType(col, &index);
    return SRpt_ColWth_From_ColType_ActCNum(type, index);
}

void cSRpt::SRpt_Set_Rpt_ColWth(Long r, Int width, bool refresh, bool horizontal) {
    rColTL* c = SRpt_ColDisTbl_ColPtr(r);
    // An unchanged width returns before the report is flagged as modified.
    if (!c || c->mWidth == width) return;
    c->mWidth = width;
    SRpt_Flag_Mod();
    if (refresh) SRpt_VDate_All_SREs(horizontal ? 4 : 1, 1);
}

// Sums the widths of combined columns first to last. With report column 1 at width 48, ten
// timeline columns of width 20 from column 2, and the range 1 to 6, the run is 6 - 2 + 1 = 5
// columns and the total is 48 + 5 * 20 = 148.
Long cSRpt::SRpt_Calculate_Wth_Columns(Long first, Long last) const {
    if (first < 1) first = 1;
    Long total = 0;
    for (Long col = first; col <= last;) {
        Long index = 0;
        const Int type = SRpt_ColType(col, &index);
        if (type == 2) {
            // The rest of the timeline within the range, at once.
            const Long end = mSchedColPos + TimelineCount(mNumSchedCols) - 1;
            const Long run = (end < last ? end : last) - col + 1;
            total += run * SRpt_Sched_ColWth();
            // The run is at least 1, because col lies inside both the timeline and the range, so
            // the loop always advances.
            col += run;
            continue;
        }
        // A number that belongs to no column ends the sum, and the width gathered so far is
        // returned. A last beyond the final column is therefore harmless.
        if (type == 0) break;
        total += SRpt_Rpt_ColWth(index);
        ++col;
    }
    return total;
}

Long cSRpt::SRpt_Tot_Wth() const { return SRpt_Calculate_Wth_Columns(1, SRpt_NumDisColumns()); }

Long cSRpt::SRpt_Wth_LLck_Cols(Long from) const {
    if (mNumLLckCols < 1 || from > mNumLLckCols) return 0;
    return SRpt_Calculate_Wth_Columns(from, mNumLLckCols);
}

Long cSRpt::SRpt_Wth_RLck_Cols(Long from) const {
    if (mNumRLckCols < 1) return 0;
    const Long count = SRpt_NumDisColumns();
    // A from of 0 stands for the first right-locked column: with 9 columns and 2 locked that is 9
    // - 2 + 1 = 8. Other values are taken as they are.
    const Long start = from == 0 ? count - mNumRLckCols + 1 : from;
    if (start > count) return 0;
    return SRpt_Calculate_Wth_Columns(start, count);
}

Long cSRpt::SRpt_Wth_Sched_Data_Cols() const {
    const Long count = SRpt_NumDisColumns();
    Long total = 0;
    // Covers the columns between the two locked groups: with 9 columns, 1 locked left and 2 right,
    // these are 2 to 7. Only report columns add to the total; timeline columns in the range are
    // passed over.
    for (Long col = Long(mNumLLckCols > 0 ? mNumLLckCols : 0) + 1; col <= count - mNumRLckCols; ++col) {
        Long index = 0;
        if (SRpt_ColType(col, &index) == 1) total += SRpt_Rpt_ColWth(index);
    }
    return total;
}

// ---- Creating, binding, removing ----

rColTL cSRpt::SRpt_Dflt_ColTL(UInt file, UInt fld) {
    // Builds an unattached record whose heading, if there is one, is newly allocated and goes to
    // whoever stores the record. Without a known field the column gets no heading and an alignment
    // of -1.
    rColTL c = ColTL_Zero();
    c.mFileID = file;
    c.mFldID = fld;
    cFld* f = Rpt_DB() && file && fld ? Rpt_DB()->DB_Fld(file, fld) : nullptr;
    if (f) {
        c.mFldType = f->FieldType();
        c.mFldDisp = f->Fld_Dflt_FldDisp();
        c.mHeading = new cStr(f->Fld_Name());
    }
    c.mUseFldName = true;
    c.mWidth = 48;
    c.mHdgTInfo = HeadingDefault();
    c.mCellTInfo = Make_TInfo(0, 9, 0, f ? f->Fld_Dflt_Alignment() : Int(-1), 0, cZOVColor::black);
    c.mColFlag1 = true;
    c.mColFlag2 = false;
    // Needs mFileID to be set already, since the link is looked up by the column's file.
    SRpt_VDate_Column_LinkFldID(&c);
    return c;
}

UInt cSRpt::SRpt_Add_Dflt_Col(UInt file, UInt fld, Long pos) {
    // The first cleared line is reused, so the id of a deleted column can come back for a new one.
    const Long id = mColTbl->DynVLT_First_Clear_Line();
    // The display table stores ids in two bytes, so a larger line number could not be shown. The 0
    // returned is never a valid id.
    if (id > kMaxColumns) {
        W_Bug("cSRpt::SRpt_Add_Dflt_Col - no column id left");
        return 0;
    }
    rColTL c = SRpt_Dflt_ColTL(file, fld);
    mColTbl->Put_LDataPtr(id, &c);
    // With NilI the record is created but not shown. Otherwise pos counts report columns only, and
    // the locked counts and mSchedColPos are left as they are; SRpt_Insert_RptColumn is the one
    // that adjusts them.
    if (pos != NilI) {
        const UInt uid = UInt(id);
        mColDisTbl->Ins_LDataPtr(pos, &uid);
    }
    return UInt(id);
}

void cSRpt::SRpt_Set_Column_Fld(UInt id, UInt file, UInt fld) {
    rColTL* c = SRpt_ColID_ColPtr(id);
    // An equal pair is skipped. Callers that want the field's settings read again for the same
    // pair zero the ids first.
    if (!c || (c->mFileID == file && c->mFldID == fld)) return;
    c->mFileID = file;
    c->mFldID = fld;
    cFld* f = Rpt_DB() && file && fld ? Rpt_DB()->DB_Fld(file, fld) : nullptr;
    if (f) {
        c->mFldType = f->FieldType();
        c->mFldDisp = f->Fld_Dflt_FldDisp();
        // Of the cell attributes only the alignment follows the field. Font, heading, width and
        // mUseFldName survive a change of field.
        c->mCellTInfo.hAlign = f->Fld_Dflt_Alignment();
    } else {
        c->mFldType = 0;
        c->mFldDisp.Clear();
    }
    SRpt_VDate_Column_LinkFldID(c);
}

void cSRpt::SRpt_VDate_Column_LinkFldID(rColTL* col) {
    if (!col) return;
    // Cleared up front, so each early return below leaves the column without a link instead of
    // with one from its former file.
    col->mLinkFldID = 0;
    cDB* db = Rpt_DB();
    if (!db || col->mFileID == 0 || col->mFileID == Rpt_FileID() || !db->DB_File(col->mFileID)) return;
    // The master file's reverse links name the link fields of other files that point to it.
    cFileObj* master = db->DB_File(Rpt_FileID());
    cVLT* links = master ? master->File_RevLnkTbl() : nullptr;
    if (!links) return;
    Long pos = 0;
    const UInt file = col->mFileID;
    // Each line starts with a two-byte file id, followed by the two-byte id of the link field in
    // that file. One matching line is used, even if the file has several links to the master file.
    if (!links->LSearch(&file, 2, 0, 1, &pos)) return;
    UInt fld = 0;
    std::memcpy(&fld, links->L_Ptr(pos) + 2, 2);
    col->mLinkFldID = Int(fld);
}

// Collects into out the records of the column's file that link to the record on the given report
// line. Each failed precondition returns 0 with out untouched.
Long cSRpt::SRpt_Build_ColID_RevLinkTbl(Long line, UInt id, cVLT* out) {
    const rColTL* c = SRpt_ColID_ColPtr(id);
    cDB* db = Rpt_DB();
    if (!c || !db || c->mFileID == Rpt_FileID() || c->mLinkFldID == 0) return 0;
    cFld* link = db->DB_Fld(c->mFileID, UInt(c->mLinkFldID));
    // mLinkFldID is a stored id, so the field is checked again here: it may be gone or no longer
    // be a link field.
    if (!link || link->FieldType() != FldTyp_Link) return 0;
    const UInt rec = SRpt_RecDisTbl_RecID(line);
    if (rec == 0) return 0;
    auto* fixed = dynamic_cast<cFixedFld*>(link);
    if (!fixed) return 0;
    return BUILD_REVERSE_LINK_RecTbl(fixed->FixedFld_ValTbl(), rec, out);
}

Long cSRpt::SRpt_Build_DisCol_RevLinkTbl(Long line, Long r, cVLT* out) {
    return SRpt_Build_ColID_RevLinkTbl(line, SRpt_ColDisTbl_ColID(r), out);
}

void cSRpt::SRpt_Insert_RptColumn(UInt id, Long from, Long to, bool refresh) {
    const Long shown = SRpt_NumRptColumns();
    // Both counts are taken before the insertion, because to refers to the layout as it was.
    const Long combined = SRpt_NumDisColumns();
    Long p = 1;
    if (to == NilL) {
        p = 1;
    } else if (to == MaxL) {
        p = shown + 1;
    } else {
        Long r = 0;
        if (SRpt_ColType(to, &r) == 1) {
            p = r + (from > to ? 1 : 0);
        } else {
            // A target that is not a report column sends the new column right behind the
            // left-locked ones. to is rewritten as well, so that the tests below judge the place
            // really used.
            to = Long(mNumLLckCols) + 1;
            p = to;
        }
    }
    bool joinedLeft = false;
    if (to <= mNumLLckCols) {
        ++mNumLLckCols;
        joinedLeft = true;
    } else if (to >= combined + 1 - mNumRLckCols) {
        ++mNumRLckCols;
    }
    // A column placed before the timeline pushes it one to the right: with the timeline at 3 and
    // to at 2, it moves to 4.
    if (mSchedColPos != NilI && to < mSchedColPos) ++mSchedColPos;
    mColDisTbl->Ins_LDataPtr(p, &id);
    if (!refresh) return;
    if (joinedLeft) {
        for (Long n = 1; n <= SRpt_Num_SREs(); ++n) {
            ISRE* e = SRpt_SRE(n);
            if (!e->SRE_Active()) continue;
            e->SRE_Set_ColOrigin(e->SRE_ColOrigin() + 1);
            e->SRE_VDate_HorizOff();
        }
    }
    SRpt_VDate_All_SREs(1, 1);
}

// Takes the column out of the display order only; its record stays in mColTbl. Timeline columns
// and unknown numbers are ignored.
void cSRpt::SRpt_Remove_RptColumn(Long col, bool refresh) {
    Long r = 0;
    if (SRpt_ColType(col, &r) != 1) return;
    const Long combined = SRpt_NumDisColumns();
    bool wasLeft = false;
    if (col <= mNumLLckCols) {
        --mNumLLckCols;
        wasLeft = true;
    } else if (col > combined - mNumRLckCols) {
        --mNumRLckCols;
    }
    if (mSchedColPos > 0 && col < mSchedColPos) --mSchedColPos;
    // Uses r from before the timeline position was changed; working it out again at this point
    // could name another column.
    mColDisTbl->Del_Line(r);
    // The editors' origins follow even when refresh is false, because the column numbers have
    // already changed and SRpt_Delete_RptColumn calls this without a refresh.
    if (wasLeft) {
        for (Long n = 1; n <= SRpt_Num_SREs(); ++n) {
            ISRE* e = SRpt_SRE(n);
            if (!e->SRE_Active()) continue;
            e->SRE_Set_ColOrigin(e->SRE_ColOrigin() - 1);
            e->SRE_VDate_HorizOff();
        }
    }
    if (refresh) SRpt_VDate_All_SREs(1, 1);
}

// Frees the record but does not touch the display order, so callers take the column's positions
// out first. The fonts of both attribute sets are given back while the record can still be read.
void cSRpt::SRpt_Delete_Rpt_ColID(UInt id, bool deleteField) {
    rColTL* c = SRpt_ColID_ColPtr(id);
    if (!c) return;
    if (mFontMap) {
        mFontMap->FontMap_Dec_ID(c->mHdgTInfo.font);
        mFontMap->FontMap_Dec_ID(c->mCellTInfo.font);
    }
    // Copied now because clearing the line wipes the record.
    const UInt file = c->mFileID, fld = c->mFldID;
    ReleaseColumn(c);
    mColTbl->Clr_LData(id);
    // Comes after the line is cleared: SRpt_Delete_RptColumn_Fld keeps a field that any record
    // still uses, and this column's own record would otherwise count as a user.
    if (deleteField) SRpt_Delete_RptColumn_Fld(file, fld);
}

void cSRpt::SRpt_Delete_RptColumn(Long col, bool deleteField, bool refresh) {
    Long r = 0;
    if (SRpt_ColType(col, &r) != 1) return;
    // The id must be read before the removal, after which position r belongs to the next column or
    // to none.
    const UInt id = SRpt_ColDisTbl_ColID(r);
    SRpt_Remove_RptColumn(col, false);
    SRpt_Delete_Rpt_ColID(id, deleteField);
    if (refresh) SRpt_VDate_All_SREs(1, 1);
}

void cSRpt::SRpt_Delete_RptColumn_Fld(UInt file, UInt fld) {
    if (SRpt_FileID_FldID_ColID(file, fld, nullptr)) return;
    if (cDB* db = Rpt_DB(); db && db->DB_Fld(file, fld)) db->DB_Disp_Fld(file, fld, true, 0);
}

// Locks from the outer edge up to col: on the left when there is no timeline or col stands before
// it, on the right when col is behind it. With 9 columns, col 3 before the timeline locks 3 on the
// left, and col 8 behind it locks 9 + 1 - 8 = 2 on the right; exclude leaves col itself out,
// giving 2 and 1.
void cSRpt::SRpt_Freeze_RptColumn(Long col, bool refresh, Long* prev, ISRE*, bool exclude) {
    Long r = 0;
    if (SRpt_ColType(col, &r) != 1) return;
    Long previous = 0;
    if (mSchedColPos < 1 || col < mSchedColPos) {
        previous = mNumLLckCols;
        mNumLLckCols = Int(col - (exclude ? 1 : 0));
    } else {
        const Long combined = SRpt_NumDisColumns();
        if (exclude) {
            previous = combined - 1 - mNumRLckCols;
            mNumRLckCols = Int(combined - col);
        } else {
            previous = combined + 1 - mNumRLckCols;
            mNumRLckCols = Int(combined + 1 - col);
        }
    }
    if (prev) *prev = previous;
    SRpt_Reset_SREs_ColOrigin();
    if (refresh) SRpt_VDate_All_SREs(1, 1);
}

// The side is chosen by the timeline, as in SRpt_Freeze_RptColumn. With 9 columns and 2 locked on
// the right, column 8 is frozen (1 < 2) and column 7 is not (2 < 2 fails).
bool cSRpt::SRpt_Is_RptColumn_Frozen(Long col) {
    Long r = 0;
    if (SRpt_ColType(col, &r) != 1) return false;
    if (mSchedColPos > 0 && mSchedColPos <= col)
        return SRpt_NumDisColumns() - col < mNumRLckCols && mNumRLckCols > 0;
    return col <= mNumLLckCols && mNumLLckCols > 0;
}

// ---- Following the database ----

void cSRpt::SRpt_VDate_Replace_File_Field(UInt oldFile, UInt oldFld, UInt newFile, UInt newFld) {
    for (Long id = 1; id <= mColTbl->mNumLines; ++id) {
        rColTL* c = SRpt_ColID_ColPtr(UInt(id));
        if (!c || c->mFileID != oldFile || c->mFldID != oldFld) continue;
        // Zeroed ids get past the equal-pair check in SRpt_Set_Column_Fld, so the type, format and
        // link are read again even if the new pair matches the old.
        c->mFileID = 0;
        c->mFldID = 0;
        SRpt_Set_Column_Fld(UInt(id), newFile, newFld);
    }
}

void cSRpt::Rpt_VDate_For_Mod_Field(UInt file, UInt field, Int, bool changed, bool removed, ULong flags) {
    if (flags & 0x100) return;
    for (Long id = 1; id <= mColTbl->mNumLines; ++id) {
        rColTL* c = SRpt_ColID_ColPtr(UInt(id));
        if (!c || c->mFileID != file || c->mFldID != field) continue;
        if (removed) {
            // Every position showing the column goes, so no shown id outlives its record.
            for (Long r = SRpt_DisColNum_From_ColID(UInt(id)); r > 0; r = SRpt_DisColNum_From_ColID(UInt(id)))
                SRpt_Remove_RptColumn(SRpt_ActCRptCNum_ColNum(r), false);
            // Passing false keeps this from asking the database to dispose of the field that is
            // being reported as removed.
            SRpt_Delete_Rpt_ColID(UInt(id), false);
        } else if (changed) {
            c->mFileID = 0;
            c->mFldID = 0;
            SRpt_Set_Column_Fld(UInt(id), file, field);
            W_Bug("Types changed, re-set");
        } else if (cFld* f = Rpt_DB() ? Rpt_DB()->DB_Fld(file, field) : nullptr) {
            // Without a type change only the display format is taken over again; the alignment set
            // on the column stays.
            c->mFldDisp = f->Fld_Dflt_FldDisp();
        }
    }
}

// ---- Column-table block ----

// Column-table block, field 38 of the report stream:
//   UInt   block version (2)
//   Long   line count, free lines included
//   per line:
//     UInt file id, UInt field id, Int field type
//     10 bytes display format (writer's byte order; the report converts it once bound)
//     Long presence of the heading, then the heading (cStr) when present
//     Bool use field name, Int width, TInfo heading, TInfo cells
//     Bool flag 1, Int link field id, Bool flag 2
//     Long presence of the outline-level styles, then their block (cColOLPrpMgr) when present
Int cSRpt::SRpt_ColTbl_ApndTo_RWBf(cRWBf* stream) {
    // Any error ends the writing at once and is returned, with the part already appended left in
    // the stream.
    Int err = stream->RWBf_Apnd_UInt(2);
    if (err) return err;
    if ((err = stream->RWBf_Apnd_Long(mColTbl->mNumLines))) return err;
    for (Long i = 1; i <= mColTbl->mNumLines; ++i) {
        // Reads the line directly because SRpt_ColID_ColPtr returns null for a free line. Free
        // lines must be written too: leaving one out would renumber the columns behind it, and the
        // ids would no longer match.
        auto* c = reinterpret_cast<rColTL*>(mColTbl->L_Ptr(i));
        if ((err = stream->RWBf_Apnd_UInt(c->mFileID))) return err;
        if ((err = stream->RWBf_Apnd_UInt(c->mFldID))) return err;
        if ((err = stream->RWBf_Apnd_Int(c->mFldType))) return err;
        if ((err = stream->RWBf_Appnd_Blk(reinterpret_cast<const char*>(c->mFldDisp.bytes), 0, 10)))
            return err;
        if ((err = stream->RWBf_Apnd_DataRef(c->mHeading))) return err;
        if (c->mHeading && (err = c->mHeading->Str_ApndTo_RWBf(stream))) return err;
        if ((err = stream->RWBf_Apnd_Bool(Bool(c->mUseFldName)))) return err;
        if ((err = stream->RWBf_Apnd_Int(c->mWidth))) return err;
        if ((err = stream->RWBf_Apnd_TInfo(c->mHdgTInfo))) return err;
        if ((err = stream->RWBf_Apnd_TInfo(c->mCellTInfo))) return err;
        if ((err = stream->RWBf_Apnd_Bool(Bool(c->mColFlag1)))) return err;
        if ((err = stream->RWBf_Apnd_Int(c->mLinkFldID))) return err;
        if ((err = stream->RWBf_Apnd_Bool(Bool(c->mColFlag2)))) return err;
        if ((err = stream->RWBf_Apnd_DataRef(c->mColOLPrpMgr))) return err;
        if (c->mColOLPrpMgr && (err = c->mColOLPrpMgr->ColOLPrpMgr_ApndTo_RWBf(stream))) return err;
    }
    return 0;
}

// The table knows nothing of the objects its records point to, so they are released before the
// lines are dropped.
void cSRpt::SRpt_Disp_ColTbl_Lines() {
    for (Long i = 1; i <= mColTbl->mNumLines; ++i)
        ReleaseColumn(reinterpret_cast<rColTL*>(mColTbl->L_Ptr(i)));
    mColTbl->Set_NumLines(0);
}

// The version is not checked: every version holds the same fields.
Int cSRpt::SRpt_ColTbl_GetFrom_RWBf(cRWBf* stream) {
    UInt version = 0;
    Int err = stream->RWBf_Get_UInt(version);
    if (err) return err;
    Long count = 0;
    if ((err = stream->RWBf_Get_Long(count))) return err;
    // The smallest column takes 69 bytes, so 690 bytes left allow at most 10 columns. This stops a
    // damaged count before any line is created or an existing column is lost.
    if (count < 0 || count > kMaxColumns || count > stream->RWBf_Bytes_Left() / kMinStoredColumn) {
        W_Bug("cSRpt::SRpt_ColTbl_GetFrom_RWBf - bad column count", count);
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    // The old columns go only once the count is accepted. If a later field fails, the table keeps
    // the columns read up to then. The display order is not part of this block and is not changed
    // here.
    SRpt_Disp_ColTbl_Lines();
    for (Long i = 1; i <= count; ++i) {
        // Cleared in place, padding included, so that a record of zeros stays a free line.
        rColTL c;
        std::memset(static_cast<void*>(&c), 0, sizeof c);
        // Whatever the record owns so far is released when a field fails.
        struct Guard {
            rColTL* c;
            ~Guard() {
                if (c) ReleaseColumn(c);
            }
        } guard{&c};
        Long present = 0;
        if ((err = stream->RWBf_Get_UInt(c.mFileID))) return err;
        if ((err = stream->RWBf_Get_UInt(c.mFldID))) return err;
        if ((err = stream->RWBf_Get_Int(c.mFldType))) return err;
        if ((err = stream->RWBf_Get_Blk(reinterpret_cast<char*>(c.mFldDisp.bytes), 0, 10))) return err;
        if ((err = stream->RWBf_Get_DataRef(present))) return err;
        if (present) {
            // Attached to the record before it is read, so the guard also frees a heading that
            // fails halfway.
            c.mHeading = new cStr;
            if ((err = c.mHeading->Str_GetFrom_RWBf(stream))) return err;
        }
        if ((err = stream->RWBf_Get_Bool(c.mUseFldName))) return err;
        if ((err = stream->RWBf_Get_Int(c.mWidth))) return err;
        if ((err = stream->RWBf_Get_TInfo(c.mHdgTInfo))) return err;
        if ((err = stream->RWBf_Get_TInfo(c.mCellTInfo))) return err;
        if ((err = stream->RWBf_Get_Bool(c.mColFlag1))) return err;
        if ((err = stream->RWBf_Get_Int(c.mLinkFldID))) return err;
        if ((err = stream->RWBf_Get_Bool(c.mColFlag2))) return err;
        if ((err = stream->RWBf_Get_DataRef(present))) return err;
        if (present) {
            c.mColOLPrpMgr = new cColOLPrpMgr;
            if ((err = c.mColOLPrpMgr->ColOLPrpMgr_GetFrom_RWBf(stream))) return err;
        }
        std::memset(c.mRuntime, 0, sizeof c.mRuntime);
        // Stored at its original line number, which keeps the column ids the same as when the
        // block was written.
        mColTbl->Put_LDataPtr(i, &c);
        // The table owns what the record holds once it stands on a line; a record of zeros
        // owns nothing and stays a free line.
        guard.c = nullptr;
    }
    return 0;
}
