/*
 * Runs the resource grid's view model: it gives the common view model the resource kinds of its
 * helpers and row buffers, and keeps the list of data lines drawn in the resource rows. Row
 * heights go through one replaceable IRsrcDataHost; after a data line is shown or hidden the rows
 * are resized first, then the editors and the default height are brought up to date. Hiding rows
 * only shortens the displayed list, and the master list is loaded beforehand so that the two can
 * be compared. Resources are added and deleted through a row buffer, and rates are converted
 * between their unit and a minute.
 */
#include "viewmodel/vplan/cRsrcSRpt.h"

#include <algorithm>

#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "database/buffer/cRBf.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cRsrcLRBf.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/data/cRecData.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/rRsrcRateData.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/units/UnitsManager.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/exchange/cExport.h"
#include "viewmodel/exchange/cImport.h"
#include "viewmodel/filter/cRsrcFilter.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/sort/cRsrcSort.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/vplan/cRsrcActnCol.h"

namespace {

// Timeline column widths of a new view, hour to year (units 1 to 6).
constexpr Int kRsrcSRptNewColumnWidths[] = {74, 42, 64, 262, 472, 472};
// Data lines of a new view: percent usage, hour usage, assignment bars.
constexpr Long kNewDataLines[] = {1, 2, 3};
constexpr Int kRsrcSRptSelRows = 5;
// The resource file's rate fields (standard, overtime and the two others).
constexpr UInt kFirstRateFld = 5;
constexpr UInt kLastRateFld = 8;

// The data lines keep no scroll bars and add no height until the resource views draw them.
class cRsrcDataStandIn : public IRsrcDataHost {
public:
    // A data line height of 0 and a total equal to the height already set mean that showing or
    // hiding a data line gives a row the height it had.
    Int dataLineHeight(cRsrcSRpt&, cRecData&, Long) override { return 0; }
    Int totalHeight(cRsrcSRpt&, cRecData& data) override { return data.RecData_LineHth(); }
    void setAbsoluteHeight(cRsrcSRpt&, cRecData& data, Int height) override {
        data.RecData_Set_LineHth(height, nullptr);
    }
    Int defaultHeight(cRsrcSRpt&, cRecData& data) override { return data.RecData_LineHth(); }
    void releaseDataLineScrollBar(cRsrcSRpt&, cRecData&, Long) override {}
    void releaseLineScrollBars(cRsrcSRpt&, cRecData&, Long) override {}
    void updateLineHeights(cRsrcSRpt&, cRecData&) override {}
    void updateMinimumHeights(cRsrcSRpt&, cRecData&) override {}
    void setNameTextOffset(cRsrcSRpt&, cRecData&, const rTInfo&) override {}
};

IRsrcDataHost* gRsrcDataHost = nullptr;

Long RsrcSRptIdAt(const cVLT* table, Long n) {
    Long id = NilL;
    if (table && n >= 1 && n <= table->mNumLines) table->Get_LData(n, &id);
    return id;
}

}  // namespace

void RsrcDataHost_Set(IRsrcDataHost* host) { gRsrcDataHost = host; }

IRsrcDataHost& RsrcDataHost_Get() {
    static cRsrcDataStandIn standIn;
    return gRsrcDataHost ? *gRsrcDataHost : standIn;
}

cRsrcSRpt::cRsrcSRpt() {
    VPlnSRpt_Set_LayoutTbl(new cRsrcLayoutTbl);
    mNonWrkPattern = 1;
    mNonWrkColor = cZOVColor(225, 225, 225, false);
}

cRsrcSRpt::~cRsrcSRpt() {
    DISP_Obj(mDataLineDisTbl);
    mDataLineDisTbl = nullptr;
}

void cRsrcSRpt::initializeReportAfterConstruction() {
    cVPlnSRpt::initializeReportAfterConstruction();
    SRpt_Build_Scales();
    // The view's arrays are indexed by unit from 1, the constant widths from 0, hence u - 1: unit
    // 1 takes 74 and unit 6 takes 472.
    for (Int u = 1; u <= 6; ++u) {
        mSchedColWth[u] = kRsrcSRptNewColumnWidths[u - 1];
        mWrkTimeOnly[u] = false;
        mShadeNonWrk[u] = true;
    }
    RsrcSRpt_Build_DataLineDisTbl();
}

// ---- Factories ----

cVPlnSort* cRsrcSRpt::VPlnSRpt_New_Sort() { return new cRsrcSort(this); }
cVPlnFilter* cRsrcSRpt::VPlnSRpt_New_Filter() { return new cRsrcFilter(this); }
cVPlnLayout* cRsrcSRpt::VPlnSRpt_New_Layout() { return new cRsrcLayout; }
// Gives columns without tables, whereas VPlnSRpt_Build_New_ActnCol gives them filled with the
// default set.
cActnCol* cRsrcSRpt::VPlnSRpt_New_ActnCol() { return new cRsrcActnCol; }
cImport* cRsrcSRpt::VPlnSRpt_New_Import() { return new cRsrcImport; }
cExport* cRsrcSRpt::VPlnSRpt_New_Export() { return new cRsrcExport; }

cActnCol* cRsrcSRpt::VPlnSRpt_Build_New_ActnCol() {
    cActnCol* built = cActnCol::ActnCol_Build(new cRsrcActnCol);
    if (built && !dynamic_cast<cRsrcActnCol*>(built)) {
        DISP_Obj(built);
        return nullptr;
    }
    return built;
}

UInt cRsrcSRpt::VPlnSRpt_Column_FldTInfo() {
    // The resource file's table of per-record column text attributes.
    constexpr UInt kRsrcColumnTInfoFld = 11;
    return kRsrcColumnTInfoFld;
}

cVLT* cRsrcSRpt::VPlnSRpt_Build_User_FldPosTbl(bool, bool sorted) {
    cVPlnDB* db = VPlnDB();
    return db ? db->VPlnDB_Build_Rsrc_FldPosTbl(sorted) : nullptr;
}

bool cRsrcSRpt::VPlnSRpt_Line_Has_Data(Long line) {
    if (cVPlnSRpt::VPlnSRpt_Line_Has_Data(line)) return true;
    const UInt rec = SRpt_RecDisTbl_RecID(line);
    return rec != 0 && VPlnSRpt_DB_RecData(rec) != nullptr;
}

// ---- Row buffers ----

void cRsrcSRpt::updateReport(cLRBf* row) {
    auto* buffer = dynamic_cast<cVPlnLRBf*>(row);
    if (!buffer) return;
    if (buffer->getEditorType() == cVPlnLRBf::kPageEditor) {
        VPlnSRpt_Update_PgItms_With_LRBf(row);
        return;
    }
    if (buffer->getEditorType() != cVPlnLRBf::kResourceEditor || buffer->getDisplayLineNum() <= 0) return;
    VPlnSRpt_Update_RecTbls(row);
    if (ISRE* editor = SRpt_SRE(1)) editor->VPlnSRE_Update_Sel_With_LRBf(row);
}

// Adds a row's record to the displayed list when the buffer has an id for it but RBf_Exists is
// false. A line that already shows this id is left alone, so a second call for the same row does
// not add it twice.
void cRsrcSRpt::VPlnSRpt_Update_RecTbls(cLRBf* row) {
    auto* buffer = dynamic_cast<cSRptLRBf*>(row);
    const cRBf* records = buffer ? buffer->LRBf_RBf(Rpt_FileID()) : nullptr;
    if (!records || records->RBf_RecID() == 0 || records->RBf_Exists()) return;
    const UInt rec = records->RBf_RecID();
    const Long line = buffer->getDisplayLineNum();
    if (line < 1 || SRpt_RecDisTbl_RecID(line) == rec) return;
    SRpt_Add_Record(rec, line, buffer->LRBf_RptFlag1(), buffer->LRBf_RptFlag2(), buffer->isVDateFlag());
}

// Null when there is no database or no such file. addResource and deleteResource adopt the
// pointer, so the new buffer's first reference belongs to the caller.
cSRptLRBf* cRsrcSRpt::SRpt_Build_LRBf(UInt file) {
    cVPlnDB* db = VPlnDB();
    if (!db || !db->DB_File(file)) return nullptr;
    cVPlnLRBf* buffer = nullptr;
    if (file == kResourcesFile) {
        buffer = new cRsrcLRBf(db);
    } else if (file == kBarsFile) {
        // Bars are written through the schedule's bar buffer, whose named access the writers
        // of a drag use, as a row of this view.
        buffer = new cSchedLRBf(db, file);
        buffer->setEditorType(cVPlnLRBf::kResourceEditor);
    } else {
        buffer = new cVPlnLRBf(db, file, cVPlnLRBf::kResourceEditor);
    }
    buffer->LRBf_Set_Rpt(this);
    return buffer;
}

cLRBf* cRsrcSRpt::buildLineBuffer(UInt file) { return SRpt_Build_LRBf(file); }

Long cRsrcSRpt::SRpt_Main_DisColNum() {
    Long from = 1;
    return SRpt_FileID_FldID_DisColNum(kResourcesFile, kNameFld, &from);
}

rCellEInfo cRsrcSRpt::SRpt_EInfo(ZOV::TextLayoutManager& layout, const rTInfo& attrs, cFld* fld) {
    // Calls cSRpt by name, so an override of this method in cVPlnSRpt would not run for resource
    // cells.
    rCellEInfo info = cSRpt::SRpt_EInfo(layout, attrs, fld);
    if (!fld) return info;
    // Resource cells keep no margin above and below their text; the name no leading either.
    info.margin = 0;
    if (fld->Fld_ID() == kNameFld) info.leading = 0;
    return info;
}

cRecData* cRsrcSRpt::DefaultData() const {
    cVPlnDB* db = VPlnDB();
    return db ? db->VPlnDB_Dflt_RecData(kResourcesFile) : nullptr;
}

Int cRsrcSRpt::SRpt_HthDfltLine() {
    cRecData* data = DefaultData();
    return data ? RsrcDataHost_Get().defaultHeight(*this, *data) : cVPlnSRpt::SRpt_HthDfltLine();
}

void cRsrcSRpt::SRpt_Set_HthDfltLine(Int height, bool apply, bool refresh) {
    if (cRecData* data = DefaultData()) RsrcDataHost_Get().setAbsoluteHeight(*this, *data, height);
    cVPlnSRpt::SRpt_Set_HthDfltLine(height, apply, refresh);
}

// Sets the view's date range to cover the bars of the activities listed in the schedule view, with
// a day to spare on each side. Summary bars are left out, and activities not in that view's
// displayed list do not count.
void cRsrcSRpt::showAllBarsRange() {
    if (!HeadFoot_End_Selection_Edit() || mSchedColPos <= 0) return;
    cVPlnDB* db = VPlnDB();
    auto* schedule = db ? dynamic_cast<cSRpt*>(db->DB_Rpt(1)) : nullptr;
    if (!schedule) return;
    rMoment earliest, latest;
    const auto take = [&](const rMoment& start, const rMoment& finish) {
        if (!start.isEmpty() && (earliest.isEmpty() || start < earliest)) earliest = start;
        if (!finish.isEmpty() && (latest.isEmpty() || latest < finish)) latest = finish;
    };
    for (Long line = 1; line <= schedule->SRpt_RecDisTbl_NumLines(); ++line) {
        const UInt activity = schedule->SRpt_RecDisTbl_RecID(line);
        Long count = 0;
        const rRowItemTL* items = activity ? db->getActivityItemLines(activity, count) : nullptr;
        for (Long i = 0; items && i < count; ++i) {
            if (items[i].file != Int(kBarsFile) || db->isSummaryBar(items[i].id)) continue;
            rMoment start, finish;
            db->VPlnDB_Get_Bar_Revised_Moms(items[i].id, &start, &finish);
            take(start, finish);
            // Cleared so that the revised dates cannot be counted again as scheduled ones if the
            // next call leaves them unset.
            start.clear();
            finish.clear();
            db->VPlnDB_Get_Bar_Sched_Moms(items[i].id, &start, &finish);
            take(start, finish);
        }
    }
    if (earliest.isEmpty() || latest.isEmpty()) return;
    // With bars from day 10 to 20 and from day 15 to 30 the range becomes 9 to 31; when no dates
    // were found the old range stays.
    SRpt_Set_StartDate(earliest.day - 1);
    SRpt_Set_FinishDate(latest.day + 1);
}

// ---- Hiding rows ----

bool cRsrcSRpt::FirstEditorIsResourceEditor() const {
    // The resource view's editors show this view model; any other first editor is not one.
    ISRE* editor = SRpt_SRE(1);
    return editor && editor->SRE_SRpt() == this;
}

cRecData* cRsrcSRpt::LineData(Long line) {
    const UInt rec = SRpt_RecDisTbl_RecID(line);
    return rec ? VPlnSRpt_DB_RecData(rec) : nullptr;
}

// False means that rows are not what is selected or that the running edit could not be ended; true
// may still come with an empty list.
bool cRsrcSRpt::SelectedRows(ISRE* editor, std::vector<Long>& lines) {
    lines.clear();
    if (!editor || editor->SRE_Sel_Type() != kRsrcSRptSelRows || !HeadFoot_End_Selection_Edit()) return false;
    Long line = 0;
    Int kind = 0;
    Long number = 0;
    for (Long pos = 1; editor->SRE_Get_Sel_Item(kRsrcSRptSelRows, pos, &line, &kind, &number); ++pos)
        if (line >= 1) lines.push_back(line);
    // Ascending and without repeats, as the callers rely on: a selection of 7, 3, 3 becomes 3, 7,
    // which can be walked backwards and searched by halves.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return true;
}

void cRsrcSRpt::HideLine(Long line) {
    cRecData* data = LineData(line);
    if (!data || !FirstEditorIsResourceEditor()) return;
    // The scroll bars are released while the line number still names this row; after the removal
    // it names the next one.
    RsrcDataHost_Get().releaseLineScrollBars(*this, *data, line);
    SRpt_Remove_Record(SRpt_RecDisTbl_RecID(line), line, false, false, true);
}

void cRsrcSRpt::AfterRowsHidden(ISRE* editor, Long first) {
    editor->SRE_Set_Sel_Type(0);
    editor->Util_Undo_Sel();
    SRpt_Regenerate_Summaries(true);
    SRpt_VDate_SREs_For_TopDisLNum(first);
    if (ShownDiffersFromMaster() && mRstrMon) mRstrMon->RstrMon_Flag_Filtered(2, nullptr);
}

// A different order counts as well as missing rows: a master list of 4, 7, 9 shown as 4, 9, 7
// gives true although the counts agree.
bool cRsrcSRpt::ShownDiffersFromMaster() {
    const Long lines = SRpt_RecDisTbl_NumLines();
    if (lines != SRpt_MstrRecDisTbl_NumLines()) return true;
    for (Long line = 1; line <= lines; ++line)
        if (SRpt_RecDisTbl_RecID(line) != SRpt_MstrRecDisTbl_RecID_From_MstrDisLNum(line)) return true;
    return false;
}

void cRsrcSRpt::VPlnSRpt_Hide_Records(ISRE* editor) {
    std::vector<Long> selected;
    if (!SelectedRows(editor, selected)) return;
    SRpt_Load_Master_Info();
    // Goes from the bottom up, since a removal moves the lines below it: with 3 and 7 selected, 7
    // goes first and 3 still names the same row.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        if (*it <= SRpt_RecDisTbl_NumLines()) HideLine(*it);
    AfterRowsHidden(editor, selected.empty() ? MaxL : selected.front());
}

void cRsrcSRpt::VPlnSRpt_ShowOnly_Records(ISRE* editor) {
    std::vector<Long> selected;
    if (!SelectedRows(editor, selected)) return;
    SRpt_Load_Master_Info();
    const Long lines = SRpt_RecDisTbl_NumLines();
    for (Long line = lines; line >= 1; --line)
        if (!std::binary_search(selected.begin(), selected.end(), line)) HideLine(line);
    AfterRowsHidden(editor, lines > 0 ? 1 : MaxL);
}

// ---- Data lines ----

void cRsrcSRpt::RsrcSRpt_Build_DataLineDisTbl() {
    if (!mDataLineDisTbl) mDataLineDisTbl = new cVLT(4);
    // Inserting at 0 puts each id at the end, giving 1, 2, 3. The ids are added whatever the table
    // holds, so it should be empty at this point.
    for (Long id : kNewDataLines) mDataLineDisTbl->Ins_LDataPtr(0, &id);
}

// Builds an empty table when there is none, so Obj_ApndTo_RWBf has one to write even if no data
// line was set up.
cVLT* cRsrcSRpt::RsrcSRpt_DataLineDisTbl() {
    if (!mDataLineDisTbl) mDataLineDisTbl = new cVLT(4);
    return mDataLineDisTbl;
}

Long cRsrcSRpt::RsrcSRpt_NumDataLines() const { return mDataLineDisTbl ? mDataLineDisTbl->mNumLines : 0; }

Long cRsrcSRpt::RsrcSRpt_DataLineDisTbl_DataID(Long n) const { return RsrcSRptIdAt(mDataLineDisTbl, n); }

// Turns a data line's id into its place in the display table, 0 when it is not shown. The two
// differ: with 1 and 3 shown, id 3 is at place 2.
Long cRsrcSRpt::RsrcSRpt_RsrcDataLNum_From_ID(Long id) const {
    for (Long n = 1; n <= RsrcSRpt_NumDataLines(); ++n)
        if (RsrcSRptIdAt(mDataLineDisTbl, n) == id) return n;
    return 0;
}

bool cRsrcSRpt::RsrcSRpt_Showing_RsrcDataID(Long id) const { return RsrcSRpt_RsrcDataLNum_From_ID(id) != 0; }

void cRsrcSRpt::AdjustHeights(Int delta) {
    IRsrcDataHost& host = RsrcDataHost_Get();
    cRecData* dflt = DefaultData();
    for (Long line = 1; line <= SRpt_RecDisTbl_NumLines(); ++line) {
        if (cRecData* data = LineData(line)) {
            host.setAbsoluteHeight(*this, *data, Int(host.totalHeight(*this, *data) + delta));
        } else if (dflt && delta != 0) {
            // A row without data of its own has the default height, so only the grid's total is
            // corrected. With a default of 40 and a delta of 12 the call gets 52 as the new height
            // and 40 as the old.
            const Long old = host.totalHeight(*this, *dflt);
            SRpt_Adj_TotHthLines(old + delta, old);
        }
    }
}

void cRsrcSRpt::UpdateEditorsAndDefaultHeight(Long from) {
    SRpt_VDate_SREs_For_TopDisLNum(from);
    SRpt_Set_HthDfltLine(SRpt_HthDfltLine(), true, true);
}

void cRsrcSRpt::RsrcSRpt_Show_RsrcDataLine(Long id) {
    if (RsrcSRpt_Showing_RsrcDataID(id)) return;
    cVLT* table = RsrcSRpt_DataLineDisTbl();
    Long at = 0;
    for (Long n = 1; n <= table->mNumLines && at == 0; ++n)
        if (RsrcSRptIdAt(table, n) > id) at = n;
    table->Ins_LDataPtr(at, &id);
    cRecData* dflt = DefaultData();
    AdjustHeights(dflt ? RsrcDataHost_Get().dataLineHeight(*this, *dflt, id) : 0);
    UpdateEditorsAndDefaultHeight(1);
}

void cRsrcSRpt::RsrcSRpt_Hide_RsrcDataLine(Long n) {
    if (n < 1 || n > RsrcSRpt_NumDataLines()) return;
    IRsrcDataHost& host = RsrcDataHost_Get();
    if (FirstEditorIsResourceEditor())
        for (Long line = 1; line <= SRpt_RecDisTbl_NumLines(); ++line)
            if (cRecData* data = LineData(line)) host.releaseDataLineScrollBar(*this, *data, n);
    // The id is read before the line is deleted, because the height to take off is asked for by
    // id; the scroll bars above had to go while n still named this line.
    const Long id = RsrcSRptIdAt(mDataLineDisTbl, n);
    mDataLineDisTbl->Del_Line(n);
    cRecData* dflt = DefaultData();
    AdjustHeights(dflt ? -host.dataLineHeight(*this, *dflt, id) : 0);
    UpdateEditorsAndDefaultHeight(1);
}

// Sets the rows to the total height the host works out for them. With no rows listed, the default
// data is the only one to set.
void cRsrcSRpt::RsrcSRpt_VDate_RsrcDataLine(bool redraw) {
    IRsrcDataHost& host = RsrcDataHost_Get();
    cRecData* dflt = DefaultData();
    const Long lines = SRpt_RecDisTbl_NumLines();
    if (lines == 0) {
        if (dflt) host.setAbsoluteHeight(*this, *dflt, host.totalHeight(*this, *dflt));
    } else {
        for (Long line = 1; line <= lines; ++line) {
            if (cRecData* data = LineData(line))
                host.setAbsoluteHeight(*this, *data, host.totalHeight(*this, *data));
            else if (dflt)
                SRpt_Adj_TotHthLines(host.totalHeight(*this, *dflt), SRpt_LineHth(line));
        }
    }
    if (redraw)
        UpdateEditorsAndDefaultHeight(1);
    else
        SRpt_VDate_SREs_For_TopDisLNum(MaxL);
}

void cRsrcSRpt::RsrcSRpt_VDate_RsrcData_Line_Hth() {
    for (Long line = 1; line <= SRpt_RecDisTbl_NumLines(); ++line)
        if (cRecData* data = LineData(line)) RsrcDataHost_Get().updateLineHeights(*this, *data);
}

void cRsrcSRpt::RsrcSRpt_VDate_RsrcData_Line_MinHth() {
    for (Long line = 1; line <= SRpt_RecDisTbl_NumLines(); ++line)
        if (cRecData* data = LineData(line)) RsrcDataHost_Get().updateMinimumHeights(*this, *data);
}

void cRsrcSRpt::RsrcSRpt_VDate_RName_For_Mod_Font(const rTInfo& nameText) {
    IRsrcDataHost& host = RsrcDataHost_Get();
    cRecData* dflt = DefaultData();
    // The default data comes first, because rows without data of their own take their new height
    // from it in the loop below.
    if (dflt) host.setNameTextOffset(*this, *dflt, nameText);
    for (Long line = 1; line <= SRpt_RecDisTbl_NumLines(); ++line) {
        if (cRecData* data = LineData(line))
            host.setNameTextOffset(*this, *data, nameText);
        else if (dflt)
            SRpt_Adj_TotHthLines(host.defaultHeight(*this, *dflt), SRpt_LineHth(line));
    }
    UpdateEditorsAndDefaultHeight(1);
}

void cRsrcSRpt::RsrcSRpt_Hide_DataLine_SBars() {
    if (!FirstEditorIsResourceEditor()) return;
    IRsrcDataHost& host = RsrcDataHost_Get();
    for (Long line = 1; line <= SRpt_RecDisTbl_NumLines(); ++line)
        if (cRecData* data = LineData(line))
            for (Long n = 1; n <= RsrcSRpt_NumDataLines(); ++n)
                host.releaseDataLineScrollBar(*this, *data, n);
}

// ---- Rates ----

namespace {

// Minutes in one rate unit, by the document's units manager; NilD outside 1 to 12.
Double MinutesPerUnit(Int unit, cVPlnDB* document) {
    if (unit < UnitsManager::kElapsedHours || unit > UnitsManager::kWorkYears) return NilD;
    if (document) return document->getUnitsManager().getMinutesFromUnits(1.0, unit);
    return UnitsManager(nullptr).getMinutesFromUnits(1.0, unit);
}

}  // namespace

// A rate of 120 for a unit of 60 minutes gives 2 per minute. An unset rate, an unknown unit or a
// unit of 0 minutes gives NilD, the last to keep from dividing by zero.
Double cRsrcSRpt::RsrcSRpt_RatePerMin_From_RatePerUnit(Double rate, Int unit, cVPlnDB* document) {
    const Double minutes = MinutesPerUnit(unit, document);
    if (IS_NilD(minutes) || IS_NilD(rate) || minutes == 0.0) return NilD;
    return rate / minutes;
}

Double cRsrcSRpt::RsrcSRpt_RatePerUnit_From_RatePerMin(Double rate, Int unit, cVPlnDB* document) {
    const Double minutes = MinutesPerUnit(unit, document);
    if (IS_NilD(minutes) || IS_NilD(rate)) return NilD;
    return rate * minutes;
}

// Works the rates per minute out again from the rates per unit, which stay as entered: at 960 a
// unit, a change from 480 to 600 minutes takes the rate from 2 to 1.6. NilUI takes in the
// resources on display; another id means just that one, if displayed.
void cRsrcSRpt::RsrcSRpt_Recalc_RsrcRates(UInt resource) {
    cVPlnDB* db = VPlnDB();
    if (!db) return;
    for (Long line = 1; line <= SRpt_RecDisTbl_NumLines(); ++line) {
        const UInt rec = SRpt_RecDisTbl_RecID(line);
        if (rec == 0 || (resource != NilUI && rec != resource)) continue;
        for (UInt field = kFirstRateFld; field <= kLastRateFld; ++field) {
            if (!db->DB_Fld(kResourcesFile, field)) continue;
            rRsrcRateData rate;
            db->getResourceRateData(rec, Int(field), rate);
            if (IS_NilD(rate.ratePerMinute)) continue;
            rate.ratePerMinute = RsrcSRpt_RatePerMin_From_RatePerUnit(rate.ratePerUnit, rate.unit, db);
            db->DB_Put_Value(kResourcesFile, field, rec, rValue(&rate, 0, Long(sizeof rate)));
        }
        // Runs once for a resource, after its rate fields are stored, so that the assignment store
        // finds the new rates in place.
        if (cAssignDB* store = db->getAssignDB()) store->recalculateResourceRates(rec);
    }
}

// ---- Resources ----

UInt cRsrcSRpt::getResourceID(const std::wstring& name) {
    cVPlnDB* db = VPlnDB();
    cFld* field = db ? db->DB_Fld(kResourcesFile, kNameFld) : nullptr;
    if (!field) return 0;
    cStr text;
    // The name goes through the field's own conversion, so the search compares it in the form the
    // field uses; a name it rejects gives 0.
    text.Str_Cpy(name);
    rValue value;
    if (!field->Fld_Conv_Str_To_Value(&text, nullptr, &value)) return 0;
    return db->DB_Get_RecID(kResourcesFile, kNameFld, value);
}

// Calling this again with a name already there gives the existing id and adds nothing. 0 means
// that the row could not be built, named or entered.
UInt cRsrcSRpt::addResource(const std::wstring& name) {
    if (const UInt found = getResourceID(name)) return found;
    cVPlnDB* db = VPlnDB();
    if (!db || !db->DB_Fld(kResourcesFile, kNameFld)) return 0;
    auto row = ZOV::RetainPointer<cSRptLRBf>::Adopt(SRpt_Build_LRBf(kResourcesFile));
    auto* resource = dynamic_cast<cRsrcLRBf*>(row.get());
    if (!resource) return 0;
    resource->load(0);
    const Long line = SRpt_RecDisTbl_NumLines() + 1;
    resource->setDisplayLineNum(line);
    resource->setOldDisplayLineNum(line);
    if (!resource->setResourceName(name) || !resource->enter()) return 0;
    return resource->LRBf_MasterRecID();
}

void cRsrcSRpt::deleteResource(UInt resource, Long line) {
    cVPlnDB* db = VPlnDB();
    if (!db || resource == 0) return;
    // Assignments go first, while the resource they refer to still exists.
    VPlnSRpt_UnAssign_Rsrc(resource);
    auto row = ZOV::RetainPointer<cSRptLRBf>::Adopt(SRpt_Build_LRBf(kResourcesFile));
    if (auto* buffer = dynamic_cast<cRsrcLRBf*>(row.get())) {
        buffer->load(resource);
        // Read before the record is deleted, since the calendar is removed afterwards by this id;
        // 0 or less means there is none to remove.
        const Long calendar = buffer->getWorkCalendarId();
        buffer->setDisplayLineNum(line);
        buffer->setOldDisplayLineNum(line);
        buffer->deleteRecord();
        buffer->enter();
        if (calendar > 0) db->getWorkCalendarDB()->deleteWorkCalendar(calendar);
    }
    if (mRsrcUsageGraph.mGraphResourceID == Long(resource)) mRsrcUsageGraph.mGraphResourceID = 0;
    SRpt_Remove_Record(resource, line, true, false, true);
}

bool cRsrcSRpt::unassignResource(UInt bar, UInt resource) {
    cVPlnDB* db = VPlnDB();
    cAssignDB* store = db ? db->getAssignDB() : nullptr;
    // The argument order differs: the lookup takes the bar first, the removal the resource. The
    // result is true even when there was nothing to remove.
    if (store && store->getAssignment(bar, resource)) VPlnSRpt_Remove_Assignment(resource, bar);
    return true;
}

// ---- Stored form ----

Int cRsrcSRpt::Obj_ApndTo_RWBf(cRWBf* s) {
    Int err = cVPlnSRpt::Obj_ApndTo_RWBf(s);
    if (err) return err;
    // The version is raised to the current one as it is written, because a reader that finds 1
    // would shift the work units again.
    mRsrcClassVersion = kRsrcClassVersion;
    if ((err = s->RWBf_Apnd_Int(mRsrcClassVersion))) return err;
    if ((err = RsrcSRpt_DataLineDisTbl()->Obj_ApndTo_RWBf(s))) return err;
    if ((err = s->RWBf_Apnd_Bool(mShowBars ? 1 : 0))) return err;
    if ((err = s->RWBf_Apnd_Bool(mShowAlloc ? 1 : 0))) return err;
    return s->RWBf_Apnd_Int(mWorkUnits);
}

Int cRsrcSRpt::Obj_GetFrom_RWBf(cRWBf* s) {
    Int err = cVPlnSRpt::Obj_GetFrom_RWBf(s);
    if (err) return err;
    if ((err = s->RWBf_Get_Int(mRsrcClassVersion))) return err;
    auto* table = static_cast<cVLT*>(s->RWBf_Get_Obj(new cVLT(4)));
    if (!table) return s->RWBf_Last_Err() ? s->RWBf_Last_Err() : Int(RWBf_Err_BadCount);
    // Checked before the swap, which treats the data as lines of 4 bytes. The table in use is
    // replaced only once the new one has passed, so a failed read leaves it as it was.
    if (table->mSizeLine != 4) {
        DISP_Obj(table);
        s->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    table->VLT_Swap_LineData(s, "l");
    DISP_Obj(mDataLineDisTbl);
    mDataLineDisTbl = table;
    if ((err = s->RWBf_Get_Bool(mShowBars))) return err;
    if ((err = s->RWBf_Get_Bool(mShowAlloc))) return err;
    if ((err = s->RWBf_Get_Int(mWorkUnits))) return err;
    // Later versions ask the layout table for the current layout; the first version has its
    // elapsed work units moved on by one, 1 becoming 2, and its layout found by comparison.
    if (mRsrcClassVersion > 1) {
        if (mLayoutTbl) mCurLayoutID = mLayoutTbl->VPlnLayoutTbl_Get_Current_LayoutID(this);
        return 0;
    }
    // The first version kept the elapsed unit of the work units.
    if (UnitsManager::IsElapsedUnitType(mWorkUnits) && mWorkUnits <= UnitsManager::kElapsedYears)
        mWorkUnits = Int(mWorkUnits + 1);
    if (!mLayoutTbl) return 0;
    // The first layout equal to this view becomes the current one, so the loop needs the fields
    // read above; without a match the current id and name stay as they were.
    for (Long id = 1; id <= mLayoutTbl->mNumLines; ++id) {
        cVPlnLayout* layout = mLayoutTbl->VPlnLayoutTbl_VPlnLayout(id);
        if (!layout || !layout->VPlnLayout_Equal_SRpt(this)) continue;
        mCurLayoutID = id;
        VPlnSRpt_Set_CurLayoutName(&layout->VPlnLayout_Name());
        break;
    }
    return 0;
}
