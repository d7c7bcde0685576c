// The view model's lines over the schedule document: records made for empty lines, display
// data and line heights, which lines hold data, outline depth, and the text attributes that a
// record keeps for its own cells.
#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "database/buffer/cLRBf.h"
#include "database/field/cFld.h"
#include "database/field/cTableFld.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/commands/LinkCmds.h"
#include "document/data/cActData.h"
#include "document/field/cAColTInfo.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/outline/cOutLnLvPrp.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/print/cVPlnHFoot.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// A record's cell attributes: an rTInfo at the start of each line of the table field, the rest
// of the line zero.
static_assert(sizeof(rTInfo) <= size_t(cAColTInfo::kLineSize));

// The buffer starts as zeros and only the first sizeof(rTInfo) bytes are overwritten, so the tail
// of the line reaches the table as zero and not as stack leftovers. TableFld_Put_LDataPtr is
// handed a bare pointer without a length, so pass it this full-size line and never an rTInfo
// itself.
struct rTInfoLine {
    char bytes[cAColTInfo::kLineSize] = {};
    explicit rTInfoLine(const rTInfo& t) { std::memcpy(bytes, &t, sizeof t); }
};

// Field of the activities file whose value CollapsedChildren reads as a packed array of 2-byte
// activity ids.
constexpr UInt kLinesActChildren = 5;

// The settings an outline-level style gives a row, taken from one display data into another.
void LinesTakeOutlineStyle(const cRecData& from, cRecData& to) {
    // Line height and page break are not among the settings copied, so the target keeps its own.
    to.RecData_Set_BackColor(from.RecData_BackColor());
    to.RecData_Set_BackPattern(from.RecData_BackPattern());
    to.RecData_Set_BotLineColor(from.RecData_BotLineColor());
    to.RecData_Set_ValueC(from.RecData_ValueC());
    to.RecData_Set_BotLineWidth(from.RecData_BotLineWidth());
    to.RecData_Set_BackMode(from.RecData_BackMode());
    to.RecData_Set_LineMode(from.RecData_LineMode());
}

// The children of a collapsed activity, in order; none for an expanded one.
std::vector<UInt> CollapsedChildren(cVPlnDB* db, UInt act) {
    // Stays empty for a record without display data as well as for an expanded activity; the
    // caller cannot tell these from a collapsed activity without children.
    std::vector<UInt> kids;
    auto* data = dynamic_cast<cActData*>(db->VPlnDB_RecData(kActivitiesFile, 1, act));
    if (!data || !data->ActData_Collapsed()) return kids;
    rValue v;
    db->DB_Get_Value(kActivitiesFile, kActivitiesFile, kLinesActChildren, act, false, v);
    if (v.empty()) return kids;
    // Two bytes per id: a value of 6 bytes gives three children, and an odd last byte is dropped
    // by the division. The copy below relies on UInt being two bytes wide.
    kids.resize(size_t(v.size / 2));
    if (!kids.empty()) std::memcpy(kids.data(), v.bytes(), kids.size() * 2);
    return kids;
}

}  // namespace

// Zero means that the line is empty. A default record is added only when create is set and the
// line is 1 or higher, so plain lookups leave the document unchanged.
UInt cVPlnSRpt::VPlnSRpt_RecDisTbl_RecID(Long line, bool create, bool flag) {
    const UInt rec = SRpt_RecDisTbl_RecID(line);
    if (rec != 0 || !create || line < 1) return rec;
    cVPlnDB* db = VPlnDB();
    return db ? db->VPlnDB_Add_Dflt_Record(this, line, flag) : UInt(0);
}

// Looks at the record alone and never falls back to the file's default, so null tells callers that
// the record keeps no display data. A field id of NilUI means that this report has no field for
// it.
cRecData* cVPlnSRpt::VPlnSRpt_DB_RecData(UInt rec) {
    cVPlnDB* db = VPlnDB();
    const UInt field = VPlnSRpt_RecData_FldID();
    if (!db || rec == 0 || field == NilUI) return nullptr;
    return db->VPlnDB_RecData(Rpt_FileID(), field, rec);
}

cRecData* cVPlnSRpt::VPlnSRpt_DB_RecData(UInt rec, bool outlined) {
    return outlined ? VPlnSRpt_Outline_Level_RecData(rec) : VPlnSRpt_DB_RecData(rec);
}

// The result may be the file's default instead of the line's own data, and the pointer does not
// show which. Changes therefore go through VPlnSRptLines_Edit_RecData, which works on a copy.
cRecData* cVPlnSRpt::VPlnSRpt_RecData(Long line) {
    if (cRecData* own = VPlnSRpt_DB_RecData(SRpt_RecDisTbl_RecID(line))) return own;
    cVPlnDB* db = VPlnDB();
    return db && VPlnSRpt_RecData_FldID() != NilUI ? db->VPlnDB_Dflt_RecData(Rpt_FileID()) : nullptr;
}

cRecData* cVPlnSRpt::VPlnSRpt_RecData(Long line, bool outlined) {
    // An empty line passes record 0 on, which the outline lookup answers with the file's default.
    if (outlined) return VPlnSRpt_Outline_Level_RecData(SRpt_RecDisTbl_RecID(line));
    if (cRecData* own = VPlnSRpt_DB_RecData(SRpt_RecDisTbl_RecID(line))) return own;
    cVPlnDB* db = VPlnDB();
    cRecData* fallback =
        db && VPlnSRpt_RecData_FldID() != NilUI ? db->VPlnDB_Dflt_RecData(Rpt_FileID()) : nullptr;
    if (fallback && fallback->RecData_FlagF())
        if (const cRecData* first = VPlnSRpt_Outline_Level_RecData(SRpt_RecDisTbl_RecID(1));
            first && first != fallback)
            LinesTakeOutlineStyle(*first, *fallback);
    return fallback;
}

// Finds the record's display data, or the file's default, and writes the style of its outline
// level into it. The style goes into the object itself and not into a copy, so even a caller that
// only reads changes the data. Data with FlagF clear is returned as it is.
cRecData* cVPlnSRpt::VPlnSRpt_Outline_Level_RecData(UInt rec) {
    cVPlnDB* db = VPlnDB();
    if (!db) return nullptr;
    cRecData* data = VPlnSRpt_DB_RecData(rec);
    if (!data && VPlnSRpt_RecData_FldID() != NilUI) data = db->VPlnDB_Dflt_RecData(Rpt_FileID());
    if (!data || !data->RecData_FlagF()) return data;
    // Only activities have a depth; record 0 and the records of other files take the style of
    // level 1.
    const Long level = rec && Rpt_FileID() == kActivitiesFile ? Long(db->VPlnDB_Activity_Level(rec)) : 1;
    if (const cOutLnLvPrp* style = mOutLnLvPrpMgr ? mOutLnLvPrpMgr->Get_OutLnLvPrp(level) : nullptr)
        style->SetRecData(data);
    else
        cOutLnLvPrp().SetRecData(data);
    return data;
}

// NilI marks a height that was never set and gives the report's default line height. The fallback
// in VPlnSRpt_RecData means that an empty line can still get its height from the file's default.
Int cVPlnSRpt::SRpt_LineHth(Long line) {
    const cRecData* data = VPlnSRpt_RecData(line);
    if (!data || data->RecData_LineHth() == NilI) return SRpt_HthDfltLine();
    return data->RecData_LineHth();
}

namespace {
// Changes a copy of the line's display data (the file's default when the record keeps none)
// and enters it through a row buffer, which makes a record for an empty line first.
template <class Change>
bool VPlnSRptLines_Edit_RecData(cVPlnSRpt& report, Long line, Change&& change) {
    const UInt field = report.VPlnSRpt_RecData_FldID();
    if (field == NilUI || line < 1) return false;
    auto buffer = ZOV::RetainPointer<cSRptLRBf>::Adopt(report.SRpt_Build_LRBf(report.Rpt_FileID()));
    if (!buffer) return false;
    // Comes after the field and buffer checks because it may add a record: a report that cannot be
    // edited must not gain one.
    const UInt rec = report.VPlnSRpt_RecDisTbl_RecID(line, true, true);
    if (rec == 0) return false;
    buffer->setDisplayLineNum(line);
    buffer->load(rec);
    // The clone belongs to this function until setObj takes it, so each way out before that has to
    // release it with DISP_Obj.
    cObj* copy = buffer->cloneObj(report.Rpt_FileID(), field);
    auto* data = dynamic_cast<cRecData*>(copy);
    // The cast fails both for a record without display data and for an object of another type;
    // either way the file's default is cloned in its place.
    if (!data) {
        DISP_Obj(copy);
        cVPlnDB* db = report.VPlnDB();
        copy = db ? db->VPlnDB_Clone_Dflt_RecData(report.Rpt_FileID(), field) : nullptr;
        data = dynamic_cast<cRecData*>(copy);
    }
    if (!data) {
        DISP_Obj(copy);
        return false;
    }
    // Runs before the buffer is entered, so a callback that asks the report about this line still
    // sees the stored data and not the copy being changed.
    change(*data);
    // The buffer takes the copy over.
    buffer->setObj(report.Rpt_FileID(), field, data);
    buffer->enter();
    return true;
}
}  // namespace

void cVPlnSRpt::SRpt_Set_LineHth(Long line, Int height, bool redraw) {
    Int old = 0;
    const bool changed = VPlnSRptLines_Edit_RecData(*this, line, [this, line, height, &old](cRecData& data) {
        // Read inside the callback because the new height is not stored yet at this point; after
        // the edit returns, the old one is gone.
        old = SRpt_LineHth(line);
        Int before = 0;
        data.RecData_Set_LineHth(height, &before);
    });
    if (!changed) return;
    // Reads the new height back instead of using the argument, so NilI is turned into the real
    // default. If the default is 17, setting 30 passes 30 and 17, and setting NilI afterwards
    // passes 17 and 30.
    SRpt_Adj_LineHth(line, SRpt_LineHth(line), old);
    if (redraw) SRpt_VDate_All_SREs(1, 2);
}

// Makes a record for an empty line even when the break is being switched off, since the edit
// helper needs one to write to.
bool cVPlnSRpt::VPlnSRpt_Set_Break_Page(Long line, bool on) {
    return VPlnSRptLines_Edit_RecData(*this, line, [on](cRecData& data) { data.RecData_Set_PageBreak(on); });
}

// Asks only the record's own data, so a page break set in the file's default does not show up on
// lines that have none.
bool cVPlnSRpt::SRpt_Break_Page(Long line) {
    const cRecData* data = VPlnSRpt_DB_RecData(SRpt_RecDisTbl_RecID(line));
    return data && data->RecData_PageBreak();
}

Long cVPlnSRpt::SRpt_Calc_Num_Data_Lines() {
    for (Long line = SRpt_RecDisTbl_NumLines(); line >= 1; --line)
        if (VPlnSRpt_Line_Has_Data(line)) return line;
    return 0;
}

bool cVPlnSRpt::VPlnSRpt_Line_Has_Data(Long line) {
    const UInt rec = SRpt_RecDisTbl_RecID(line);
    cVPlnDB* db = VPlnDB();
    if (rec == 0 || !db) return false;
    if (Rpt_FileID() == kActivitiesFile) {
        // An activity with items on its row counts as data even when its columns are all blank.
        Long count = 0;
        db->getActivityItemLines(rec, count);
        if (count > 0) return true;
    }
    for (Long r = 1; r <= SRpt_NumRptColumns(); ++r) {
        UInt file = 0, field = 0;
        SRpt_ColDis_FileID_FldID(r, &file, &field);
        // Only displayed columns that show the report's own file are tested. A value in a field
        // without a column does not make the line count.
        if (file != Rpt_FileID()) continue;
        cFld* f = db->DB_Fld(file, field);
        if (f && !f->Fld_Get_Value(rec, false).empty()) return true;
    }
    return false;
}

// Returns the deepest outline level, 0 when there are no lines. The flag only chooses which line
// table is walked; children of collapsed activities are followed either way, because they have no
// display line of their own.
Long cVPlnSRpt::VPlnSRpt_Max_Activity_Level(bool shownOnly) {
    cVPlnDB* db = VPlnDB();
    if (!db) return 0;
    Long deepest = 0;
    // Each activity once: a damaged file may lead a children table back to an ancestor.
    std::set<UInt> seen;
    // An explicit stack in place of recursion, so deep nesting cannot exhaust the call stack.
    std::vector<UInt> pending;
    const auto visit = [&](UInt top) {
        pending.assign(1, top);
        while (!pending.empty()) {
            const UInt rec = pending.back();
            pending.pop_back();
            // An empty line counts as level 1, so a report with nothing but empty lines gives 1
            // and not 0.
            const Long level = rec == 0 ? 1 : Long(db->VPlnDB_Activity_Level(rec));
            if (level > deepest) deepest = level;
            if (rec == 0 || !seen.insert(rec).second) continue;
            const std::vector<UInt> kids = CollapsedChildren(db, rec);
            // Pushed in reverse so that the first child is popped first; the maximum itself does
            // not depend on the order.
            pending.insert(pending.end(), kids.rbegin(), kids.rend());
        }
    };
    // The master lines are used only while the report needs restoring; otherwise the display table
    // is walked even when shownOnly is false.
    if (!shownOnly && SRpt_Needs_Restored()) {
        for (Long n = 1; n <= SRpt_MstrRecDisTbl_NumLines(); ++n)
            visit(SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(n));
    } else {
        for (Long line = 1; line <= SRpt_RecDisTbl_NumLines(); ++line) visit(SRpt_RecDisTbl_RecID(line));
    }
    return deepest;
}

// ---- Per-record text attributes of columns ----

bool cVPlnSRpt::VPlnSRpt_Column_TIPtr(Long col, UInt colId, UInt rec, rTInfo* out) {
    // Finds the attributes that a record keeps for one column. False means that it has none, and
    // then out is left untouched; out may be null when only the answer matters.
    cVPlnDB* db = VPlnDB();
    const UInt field = VPlnSRpt_Column_FldTInfo();
    if (!db || rec == 0 || field == 0) return false;
    // With colId 0 the id comes from the column position, and from 1 when that position has no id.
    // With a nonzero colId the col argument is ignored, which is why callers below pass 0 for it.
    if (colId == 0) {
        colId = SRpt_ColDisTbl_ColID(col);
        if (colId == 0) colId = 1;
    }
    auto* table = dynamic_cast<cTableFld*>(db->DB_Fld(Rpt_FileID(), field));
    const char* line = table ? table->TableFld_Tbl_L_Ptr(rec, colId) : nullptr;
    // An empty attribute line is treated like a missing one; clearing a column's attributes relies
    // on this.
    if (!line || cAColTInfo::AColTInfo_Empty_TInfoPtr(line)) return false;
    if (out) std::memcpy(static_cast<void*>(out), line, sizeof *out);
    return true;
}

// Overwrites the record's line with attrs and does not remove it. The entry counts as deleted only
// when attrs is the empty pattern, as VPlnSRpt_Delete_RptColumn_TInfo passes it.
void cVPlnSRpt::VPlnSRpt_Delete_Record_RptColumn_TInfo(UInt rec, UInt colId, const rTInfo& attrs) {
    cVPlnDB* db = VPlnDB();
    const UInt field = VPlnSRpt_Column_FldTInfo();
    auto* table = db && field ? dynamic_cast<cTableFld*>(db->DB_Fld(Rpt_FileID(), field)) : nullptr;
    if (!table || rec == 0 || colId == 0) return;
    rTInfo own;
    // The old attributes must be read before the write below, which replaces the font id that has
    // to be released.
    if (VPlnSRpt_Column_TIPtr(0, colId, rec, &own) && mFontMap) mFontMap->FontMap_Dec_ID(own.font);
    const rTInfoLine line(attrs);
    table->TableFld_Put_LDataPtr(rec, colId, line.bytes, nullptr, true);
}

void cVPlnSRpt::VPlnSRpt_Update_Record_RptColumn_TInfo(UInt rec, UInt colId, const rTInfo& attrs) {
    cVPlnDB* db = VPlnDB();
    const UInt field = VPlnSRpt_Column_FldTInfo();
    auto* table = db && field ? dynamic_cast<cTableFld*>(db->DB_Fld(Rpt_FileID(), field)) : nullptr;
    rTInfo merged;
    // Only records that already have attributes for the column are merged; the others stay without
    // and go on following the column.
    if (!table || !VPlnSRpt_Column_TIPtr(0, colId, rec, &merged)) return;
    // Released before the merge, which works on merged and may put another font id there.
    if (mFontMap) mFontMap->FontMap_Dec_ID(merged.font);
    COMPARE_SET_TInfo(&merged, &attrs, kStyleAnd);
    const rTInfoLine line(merged);
    table->TableFld_Put_LDataPtr(rec, colId, line.bytes, nullptr, true);
}

void cVPlnSRpt::VPlnSRpt_Delete_RptColumn_TInfo(Long col) {
    Long r = 0;
    if (SRpt_ColType(col, &r) != 1) return;
    const UInt id = SRpt_ColDisTbl_ColID(r);
    if (id == 0) return;
    rTInfo empty;
    std::memcpy(static_cast<void*>(&empty), cAColTInfo::AColTInfo_Empty_TInfo(), sizeof empty);
    // Each displayed record gets the empty pattern, which VPlnSRpt_Column_TIPtr then reports as no
    // attributes.
    for (Long line = 1; line <= SRpt_RecDisTbl_NumLines(); ++line)
        if (const UInt rec = SRpt_RecDisTbl_RecID(line))
            VPlnSRpt_Delete_Record_RptColumn_TInfo(rec, id, empty);
}

// The nearest setting wins: the record's own attributes, then the column's style for the outline
// level, then the report's column attributes.
rTInfo cVPlnSRpt::SRpt_Column_TInfo(Long col, UInt rec, Long line) {
    rTInfo own;
    if (rec != 0 && VPlnSRpt_Column_TIPtr(col, 0, rec, &own)) return own;
    // Without a record the line above gives the outline level.
    const UInt levelRec = rec != 0 ? rec : SRpt_RecDisTbl_RecID(line - 1);
    cVPlnDB* db = VPlnDB();
    rTInfo styled;
    if (db && levelRec != 0 &&
        SRpt_TInfo_ColOLPrpMgr(SRpt_ColDisTbl_ColID(col), Long(db->VPlnDB_Activity_Level(levelRec)), styled))
        return styled;
    return cSRpt::SRpt_Column_TInfo(col, rec, line);
}

void cVPlnSRpt::SRpt_Delete_RptColumn(Long col, bool deleteField, bool refresh) {
    Long r = 0;
    if (SRpt_ColType(col, &r) != 1) return;
    // The id and the cell attributes are handled while the column still exists; after the base
    // call neither can be found from col. Columns of a type other than 1 are left alone entirely.
    const UInt id = SRpt_ColDisTbl_ColID(r);
    VPlnSRpt_Delete_RptColumn_TInfo(col);
    if (mLayoutTbl && id != 0) mLayoutTbl->VPlnLayoutTbl_VDate_For_Deleted_Column(id);
    cSRpt::SRpt_Delete_RptColumn(col, deleteField, refresh);
}

cHeadFoot* cVPlnSRpt::SRpt_New_HeaderFooter() { return new cVPlnSRptHFoot(this); }

cTimePeriodSummary* cVPlnSRpt::SRpt_Init_New_TimePerSum() {
    cTimePeriodSummary* sum = SRpt_New_TimePerSum();
    if (!sum) return nullptr;
    sum->TimePerSum_Set_SRpt(this);
    sum->TimePerSum_Add_Dflt_TimePerSumRow(0, NilI);
    sum->TimePerSum_Regenerate(nullptr, nullptr);
    return sum;
}

UInt cVPlnSRpt::VPlnSRpt_ConvData_Field(UInt field, Long col, bool toActivities) {
    const UInt from = toActivities ? kBarsFile : kActivitiesFile;
    const UInt to = toActivities ? kActivitiesFile : kBarsFile;
    cVPlnDB* db = VPlnDB();
    if (!db || !db->DB_Fld(from, field)) return 0;
    Long r = 0;
    // Stays 0 when col is not a type 1 column; the field is then converted without touching a
    // column.
    const UInt id = SRpt_ColType(col, &r) == 1 ? SRpt_ColDisTbl_ColID(r) : UInt(0);
    // The old field's removal takes the columns that show it: this one is out of its reach.
    if (id) SRpt_Set_Column_Fld(id, 0, 0);
    if (toActivities)
        db->VPlnDB_ConvData_BarField_To_ActField(field);
    else
        db->VPlnDB_ConvData_ActField_To_BarField(field);
    // The field keeps its number in the other file, so the column is pointed at the same number
    // under the new file.
    if (id) SRpt_Set_Column_Fld(id, to, field);
    SRpt_VDate_Replace_File_Field(from, field, to, field);
    // Success is judged by looking the field up in its new file; 0 tells the caller that it is not
    // there.
    return db->DB_Fld(to, field) ? field : UInt(0);
}

UInt cVPlnSRpt::VPlnSRpt_ConvData_BarField_To_ActField(UInt field, Long col) {
    return VPlnSRpt_ConvData_Field(field, col, true);
}

UInt cVPlnSRpt::VPlnSRpt_ConvData_ActField_To_BarField(UInt field, Long col) {
    return VPlnSRpt_ConvData_Field(field, col, false);
}

void cVPlnSRpt::SRpt_Freeze_RptColumn(Long col, bool refresh, Long* prev, ISRE* editor, bool exclude) {
    // The report leaves the previous value alone when the column cannot be frozen.
    Long previous = NilL;
    // Gets the local variable and not prev, so a refusal is noticed even when the caller passes no
    // prev.
    cSRpt::SRpt_Freeze_RptColumn(col, refresh, &previous, editor, exclude);
    if (previous == NilL) return;
    if (prev) *prev = previous;
    if (IEditCmdView* view = editor ? editor->SRE_EditCmdView() : nullptr)
        LOAD_UNDO(new cCmdFreezeCol(view), editor->SRE_UndoWindow(), nullptr, kUndoLabelCollection,
                  int(kUndoLabelFreezeCol), previous);
}

void cVPlnSRpt::VPlnSRpt_Hide_Cols(ISRE* editor, bool undoable) {
    if (!editor || !HeadFoot_End_Selection_Edit() || editor->SRE_Sel_Type() != kSel_Columns) return;
    std::vector<Long> columns;
    Long line = 0, number = 0;
    Int kind = 0;
    // Items are numbered from 1 until the editor has no more; entries without a real column number
    // are dropped.
    for (Long p = 1; editor->SRE_Get_Sel_Item(kSel_Columns, p, &line, &kind, &number); ++p)
        if (number >= 1) columns.push_back(number);
    // Highest first, each once, so that a removal never shifts a column still to go.
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    // The undo entry is loaded before any removal, so the layout values and column table it takes
    // describe the report with the columns still shown.
    if (IEditCmdView* view = undoable ? editor->SRE_EditCmdView() : nullptr) {
        Int layout[3] = {};
        const cVLT* table = nullptr;
        if (IEditCmdViewModel* model = view->EditView_ViewModel()) {
            model->SRpt_LayoutValues(layout);
            table = model->SRpt_ColTbl();
        }
        LOAD_UNDO(new cCmdHideCol(view), editor->SRE_UndoWindow(), nullptr, kUndoLabelCollection,
                  int(kUndoLabelHideCol), int(layout[0]), int(layout[1]), int(layout[2]),
                  Long(view->EditView_HideColValue()), table);
    }
    // For a selection of 2, 5 and 5 this removes 5, then 2. Removing 2 first would turn column 5
    // into 4.
    for (auto c = columns.rbegin(); c != columns.rend(); ++c) SRpt_Remove_RptColumn(*c, true);
    editor->SRE_Set_Sel_Type(0);
    HeadFoot_Undo_Selection_Edit();
}
