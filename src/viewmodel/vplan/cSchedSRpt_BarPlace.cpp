// The schedule view model's lines and columns: activity line heights, the lines a bar column
// needs, where a new bar goes on its line, the row buffers and header of the view, and the
// attributes of collapsed activities' cells.
#include <cstring>

#include "core/table/cVLT.h"
#include "database/buffer/cLRBf.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "document/styles/rBarStyle.h"
#include "engine/links/rLink.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/print/cSchedHFoot.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

// The field of the activities file that Children reads: a packed list of two-byte record ids.
constexpr UInt kActChildren = 5;
// The alignment inside a bar style's head: Int, Int vertical offset, UInt flags.
constexpr size_t kStyleOffsetAt = 16;
// The flags come directly after the two-byte offset at 16, and both are copied out with memcpy as
// two bytes, so a changed head layout means changing both constants.
constexpr size_t kStyleFlagsAt = 18;
// Only a style with this bit set uses its own vertical offset; a style without it puts a new bar
// at half the line height whatever the grid mode.
constexpr UInt kPlacedByOffset = 0x2000;

// Id 0 means no style. The range test comes before File_Record_Free, so that call gets no id
// beyond the highest record.
bool StyleExists(cVPlnDB* db, UInt style) {
    cFileObj* styles = db->DB_File(kBarStylesFile);
    return style != 0 && styles && style <= styles->File_Highest_RecID() &&
           !styles->File_Record_Free(style, nullptr);
}

// The children table of a collapsed activity; empty for an expanded one.
std::vector<UInt> Children(cVPlnDB* db, UInt act) {
    std::vector<UInt> kids;
    auto* data = dynamic_cast<cActData*>(db->VPlnDB_RecData(kActivitiesFile, 1, act));
    if (!data || !data->ActData_Collapsed()) return kids;
    rValue v;
    db->DB_Get_Value(kActivitiesFile, kActivitiesFile, kActChildren, act, false, v);
    if (v.empty()) return kids;
    // Each id takes two bytes and an odd last byte is dropped: a value of 7 bytes gives 3 ids, and
    // 6 bytes are copied. A value of one byte gives no ids, and the copy is skipped.
    kids.resize(size_t(v.size / 2));
    if (!kids.empty()) std::memcpy(kids.data(), v.bytes(), kids.size() * 2);
    return kids;
}

}  // namespace

// The height belongs to the document's default activity record; the base class value serves only
// when there is no document or no such record.
Int cSchedSRpt::SRpt_HthDfltLine() {
    cVPlnDB* db = VPlnDB();
    const cRecData* data = db ? db->VPlnDB_Dflt_RecData(kActivitiesFile) : nullptr;
    return data ? data->RecData_LineHth() : cVPlnSRpt::SRpt_HthDfltLine();
}

Int cSchedSRpt::SRpt_Old_LineHth(Long) { return SRpt_HthDfltLine(); }

Int cSchedSRpt::SRpt_LineHth(Long line) {
    // A collapsed activity keeps a separate height for its collapsed state. NilI there means none
    // was set, and the line falls back to the base class height.
    const auto* act = dynamic_cast<const cActData*>(VPlnSRpt_RecData(line));
    if (act && act->ActData_Collapsed() && act->ActData_CollapsedLineHth() != NilI)
        return act->ActData_CollapsedLineHth();
    return cVPlnSRpt::SRpt_LineHth(line);
}

void cSchedSRpt::SRpt_Set_HthDfltLine(Int height, bool apply, bool refresh) {
    if (height == SRpt_HthDfltLine()) return;
    // The base counts the change of the lines that use the default from the old height: it
    // runs before the new height is stored.
    cSRpt::SRpt_Set_HthDfltLine(height, apply, refresh);
    // The height set here is the one SRpt_HthDfltLine reads back. Without a default record only
    // the base class call above takes effect.
    cVPlnDB* db = VPlnDB();
    if (cRecData* data = db ? db->VPlnDB_Dflt_RecData(kActivitiesFile) : nullptr) {
        Int old = 0;
        data->RecData_Set_LineHth(height, &old);
    }
}

Long cSchedSRpt::SRpt_Build_ColID_RevLinkTbl(Long line, UInt, cVLT* out) {
    if (!out) return 0;
    // Emptied before the early returns, so a table reused for several lines does not keep the bars
    // of the previous one when this line has no activity.
    out->Set_NumLines(0);
    cVPlnDB* db = VPlnDB();
    const UInt act = SRpt_RecDisTbl_RecID(line);
    if (!db || act == 0) return 0;
    Long count = 0;
    const rRowItemTL* items = db->getActivityItemLines(act, count);
    for (Long i = 0; items && i < count; ++i) {
        // An activity's item list mixes bars, text blocks and pictures; only its visible bars
        // become rows. The column id is not used, so the result depends on the line alone.
        if (items[i].file != Int(kBarsFile) || db->VPlnDB_Bar_Hidden(items[i].id)) continue;
        const UInt bar = items[i].id;
        out->Ins_LDataPtr(0, &bar);
    }
    return out->mNumLines;
}

// Report columns count from 1, which leaves 0 free to mean that no column shows the bar field. If
// several columns show it, the first one is returned.
Long cSchedSRpt::SchedSRpt_BarField_RptCol(UInt field) const {
    for (Long r = 1; r <= SRpt_NumRptColumns(); ++r) {
        UInt file = 0, fld = 0;
        SRpt_ColDis_FileID_FldID(r, &file, &fld);
        if (file == kBarsFile && fld == field) return r;
    }
    return 0;
}

Long cSchedSRpt::SRpt_Num_Lines(Long line, UInt field) {
    const Long r = SchedSRpt_BarField_RptCol(field);
    if (r == 0) return 0;
    // The table is built just to be counted; its rows are two-byte bar ids. A field without a
    // column has already returned 0.
    cVLT bars(2);
    SRpt_Build_DisCol_RevLinkTbl(line, r, &bars);
    return bars.mNumLines;
}

void cSchedSRpt::SRpt_Center_Line_Text(ZOV::TextLayoutManager& layout, Long line, UInt field, Int* top,
                                       Int* height) {
    cVPlnDB* db = VPlnDB();
    cFld* f = db ? db->DB_Fld(kBarsFile, field) : nullptr;
    // An unknown bar field, or no document, falls back to the default line height, with the top at
    // half of it. Both out pointers may be null.
    if (!f) {
        const Int dflt = SRpt_HthDfltLine();
        if (top) *top = Int(dflt / 2);
        if (height) *height = dflt;
        return;
    }
    const Long r = SchedSRpt_BarField_RptCol(field);
    // The text is measured with the attributes of the column's cell on this line when the field
    // has a column, otherwise with the view's default attributes.
    const rTInfo attrs = r != 0 ? SRpt_Column_TInfo(r, SRpt_RecDisTbl_RecID(line), line) : Default_TInfo();
    rCellEInfo info = SRpt_EInfo(layout, attrs, f);
    const Int lineHeight = Calc_EInfo_LineHth(&info, 1);
    if (height) *height = Int(lineHeight - 1);
    // The height above is taken with the line breaks in place; the top is measured again without
    // them, so it is the middle of a single text line. The breaks must therefore not be cleared
    // earlier. With 15 from both measurements, height is 14 and top is 7.
    info.lineBreaks = 0;
    info.afterLineBreaks = 0;
    if (top) *top = Int((Calc_EInfo_LineHth(&info, 1) - 1) / 2);
}

Int cSchedSRpt::SchedSRpt_New_ActBar_yOff(Long line, Long stackIndex, UInt styleId) {
    const Int half = Int(SRpt_LineHth(line) / 2);
    // Half the line height is also the answer when snapping is off or the grid mode is 1, before
    // the document or style is looked at.
    if (mGridModeB == 1 || !mSnapToGrid) return half;
    cVPlnDB* db = VPlnDB();
    // A missing or deleted style leaves the offset at 0 and still goes through the grid modes
    // below; only an existing style without the flag returns early.
    Int offset = 0;
    if (db && StyleExists(db, styleId)) {
        Char header[kBarStyleHeaderSize + 1] = {};
        db->VPlnDB_Get_BarStyleHeader(styleId, header);
        UInt flags = 0;
        std::memcpy(&flags, header + kStyleFlagsAt, 2);
        if (!(flags & kPlacedByOffset)) return half;
        std::memcpy(&offset, header + kStyleOffsetAt, 2);
    }
    switch (mGridModeB) {
    case 2:
        return Int(half - offset);
    // Places the bar below the text lines the field's column already needs. With top 7, offset 2,
    // three lines and height 14 the result is 7 - 2 + 42 = 47. If no column shows the field, the
    // count is 0 and only top less offset remains.
    case 3: {
        ZOV::ATSUITextLayoutManager layout(mFontMap);
        Int top = 0, height = 0;
        SRpt_Center_Line_Text(layout, line, mGridValueB, &top, &height);
        return Int(top - offset + SRpt_Num_Lines(line, mGridValueB) * height);
    }
    // Stack index 1 asks for the place after the visible bars, and other indexes are used as
    // given. With three visible bars, a grid value of 12 and an offset of 2, the stack is 4 and
    // the result 46.
    case 4: {
        const Long stack =
            stackIndex == 1 ? Long(VPlnDB_Num_VisBars(SRpt_RecDisTbl_RecID(line))) + 1 : stackIndex;
        return Int(stack * mGridValueA - offset);
    }
    default:
        return half;
    }
}

// mCurBarID is used here as a bar style id. The type is the first two bytes of the style's head,
// and 0 is returned when the style does not exist.
Int cSchedSRpt::SchedSRpt_CurBar_MilesStoneType() const {
    cVPlnDB* db = VPlnDB();
    if (!db || !StyleExists(db, UInt(mCurBarID))) return 0;
    Char header[kBarStyleHeaderSize + 1] = {};
    db->VPlnDB_Get_BarStyleHeader(UInt(mCurBarID), header);
    Int kind = 0;
    std::memcpy(&kind, header, 2);
    return kind;
}

Int cSchedSRpt::newBarVerticalOffset(Long line, UInt file, UInt style) {
    // Only bars have a vertical offset on their line; -1 tells the caller that the file has none.
    if (file != kBarsFile) return -1;
    return SchedSRpt_New_ActBar_yOff(line, 1, style);
}

cSRptLRBf* cSchedSRpt::SRpt_Build_LRBf(UInt file) {
    cVPlnDB* db = VPlnDB();
    // The result is null without a document or without that file, so callers test it. Callers that
    // own the buffer wrap it with RetainPointer's Adopt.
    if (!db || !db->DB_File(file)) return nullptr;
    auto* buffer = new cSchedLRBf(db, file);
    buffer->LRBf_Set_Rpt(this);
    return buffer;
}

cLRBf* cSchedSRpt::buildLineBuffer(UInt file) { return SRpt_Build_LRBf(file); }

cHeadFoot* cSchedSRpt::SRpt_New_HeaderFooter() { return new cSchedHFoot(this); }

bool cSchedSRpt::VPlnSRpt_Line_Has_Data(Long line) {
    // A collapsed activity whose own row is empty still counts as having data when it hides
    // children.
    if (cVPlnSRpt::VPlnSRpt_Line_Has_Data(line)) return true;
    cVPlnDB* db = VPlnDB();
    const UInt act = SRpt_RecDisTbl_RecID(line);
    return db && act != 0 && !Children(db, act).empty();
}

void cSchedSRpt::VPlnSRpt_Delete_Record_RptColumn_TInfo(UInt rec, UInt colId, const rTInfo& attrs) {
    cVPlnSRpt::VPlnSRpt_Delete_Record_RptColumn_TInfo(rec, colId, attrs);
    // The change reaches the hidden descendants by recursion, one level for each collapsed
    // activity, because Children returns nothing for an expanded one. The depth limit ends the
    // descent even if the children tables form a loop.
    if (cVPlnDB* db = VPlnDB(); db && mTInfoDepth < kMaxTInfoDepth) {
        ++mTInfoDepth;
        // The caller counts the use of the record's own copy; each hidden child's copy is one
        // more use of the font (an empty entry, font VoidI or below, uses none).
        const bool counted = mFontMap && attrs.font > VoidI;
        for (UInt child : Children(db, rec)) {
            if (counted) mFontMap->FontMap_Inc_ID(attrs.font, mFontMap->FontMap_FontNum(attrs.font));
            VPlnSRpt_Delete_Record_RptColumn_TInfo(child, colId, attrs);
        }
        --mTInfoDepth;
    }
}

void cSchedSRpt::VPlnSRpt_Update_Record_RptColumn_TInfo(UInt rec, UInt colId, const rTInfo& attrs) {
    cVPlnSRpt::VPlnSRpt_Update_Record_RptColumn_TInfo(rec, colId, attrs);
    // Uses the same depth counter as the deletion above, so it has to be restored after the loop.
    if (cVPlnDB* db = VPlnDB(); db && mTInfoDepth < kMaxTInfoDepth) {
        ++mTInfoDepth;
        for (UInt child : Children(db, rec)) VPlnSRpt_Update_Record_RptColumn_TInfo(child, colId, attrs);
        --mTInfoDepth;
    }
}

void cSchedSRpt::SRpt_Delete_RptColumn(Long col, bool deleteField, bool refresh) {
    Long r = 0;
    // Other column types are left alone. The call also turns the view column into the report
    // column r, from which the column's id is found.
    if (SRpt_ColType(col, &r) != 1) return;
    const UInt id = SRpt_ColDisTbl_ColID(r);
    const rColTL* c = SRpt_ColID_ColPtr(id);
    // The column of the activity names stays.
    if (!c || c->mColFlag2) return;
    // Copied while the column record is still there. The period summary and the bar styles are
    // told of the deletion first, and the base class removes the column last.
    const UInt file = c->mFileID, field = c->mFldID;
    if (mTimePerSum) mTimePerSum->TimePerSum_VDate_For_Deleted_Column(id);
    if (cVPlnDB* db = VPlnDB()) db->VPlnDB_VDate_BarStyles_For_Deleted_Col(file, field);
    cVPlnSRpt::SRpt_Delete_RptColumn(col, deleteField, refresh);
}

void cSchedSRpt::SchedSRpt_Link_FileID_RecID(Long line, Long n, UInt* file, UInt* rec) {
    cVPlnDB* db = VPlnDB();
    const UInt act = SRpt_RecDisTbl_RecID(line);
    // The item number counts from 1. On failure the out values are left untouched, so the caller
    // has to set them beforehand.
    if (!db || act == 0 || n < 1) return;
    Long count = 0;
    const rRowItemTL* items = db->getActivityItemLines(act, count);
    if (!items || n > count) return;
    if (file) *file = UInt(items[n - 1].file);
    if (rec) *rec = items[n - 1].id;
}

bool cSchedSRpt::SchedSRpt_Get_Item_Link(Long line, Long n, Long k, UInt* file, UInt* rec, rLeaderTL* leader,
                                         rSuccLinkTL* link) {
    cVPlnDB* db = VPlnDB();
    if (!db) return false;
    // Both stay 0 when the line has no item n, and these zeros are what the caller gets back.
    UInt itemFile = 0, item = 0;
    SchedSRpt_Link_FileID_RecID(line, n, &itemFile, &item);
    if (file) *file = itemFile;
    if (rec) *rec = item;
    // A bar gives its successor links when the caller passes link; in other cases the leader is
    // asked for. True therefore does not prove that link k exists: for a bar with two links, k = 3
    // gives true and an empty line.
    if (itemFile == kBarsFile && link) {
        Long count = 0;
        const rSuccLinkTL* lines = db->getSuccessorLines(item, count);
        // A link past the last gives the empty line.
        *link = lines && k >= 1 && k <= count ? lines[k - 1] : rSuccLinkTL{};
        return true;
    }
    if (leader) return db->VPlnDB_Get_Item_Leader(itemFile, item, k, leader);
    return true;
}
