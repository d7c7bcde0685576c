/*
 * Gives the schedule editor its resource rows. A display line is resolved to a record through the
 * report and to a row object through the database; heights, bars, grid positions and scroll bars
 * are then left to that row. The editor itself keeps a line buffer for one master file at a time
 * and the range of lines whose scroll bars it last visited, which lets a scroll update just the
 * old and new lines.
 */
#include "views/resource/cRsrcSRE.h"

#include <algorithm>

#include "core/undo/cCmnd.h"
#include "document/buffer/cRsrcLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/DeleteCmds.h"
#include "engine/assign/cAssignDB.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/host/IUtilViewHost.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/editor/rItemTrackingData.h"

namespace {

constexpr UInt kRsrcSRE_ResourcesFile = 7;
constexpr UInt kRsrcSRE_RowField = 9;
constexpr int kRsrcSRE_UndoInsertLine = 50;
constexpr Int kRsrcSRE_CellEdited = 7;

}  // namespace

cRsrcSRE::cRsrcSRE(IUtilViewHost& host, cVPlnDB* db, cRsrcSRpt* report) : cVPlnSRE(host, db, report) {}

cRsrcSRE::~cRsrcSRE() = default;

// The flag chooses between the window's displayed main view and its resource report editor. A
// missing host or window, or a view of another class, gives null.
cRsrcSRE* cRsrcSRE::frontResourceView(bool displayed) {
    ICommandChainHost* host = CommandChainHost_Get();
    CommandHandler* window = host ? host->FrontDocumentWindow() : nullptr;
    if (!window) return nullptr;
    CommandHandler* view = displayed ? host->DisplayedMainUtil(window) : host->ResourceReportEditor(window);
    return dynamic_cast<cRsrcSRE*>(view);
}

cRsrcSRpt* cRsrcSRE::RsrcSRpt() const { return dynamic_cast<cRsrcSRpt*>(SRE_SRpt()); }

// Lines count from 1 to the number of display lines. Anything outside that range, a record of 0 or
// NilUI, or row data of another class gives null, so callers test the result before use.
cRsrcData* cRsrcSRE::RsrcSRE_RsrcData(Long line) const {
    if (!mDB || !SRE_SRpt() || line < 1 || line > SRE_SRpt()->SRpt_RecDisTbl_NumLines()) return nullptr;
    const UInt record = SRE_RecDisTbl_RecID(line);
    if (record == 0 || record == NilUI) return nullptr;
    return dynamic_cast<cRsrcData*>(mDB->VPlnDB_RecData(kRsrcSRE_ResourcesFile, kRsrcSRE_RowField, record));
}

Int cRsrcSRE::VPlnSRE_DataLine_Height(Long line, Long dataLine) const {
    const cRsrcData* row = RsrcSRE_RsrcData(line);
    const cRsrcSRpt* report = RsrcSRpt();
    return row && report ? row->RsrcData_DataLine_Height(report->RsrcSRpt_DataLineDisTbl_DataID(dataLine))
                         : 0;
}

void cRsrcSRE::VPlnSRE_Set_DataLine_Height(Long line, Long dataLine, Int height) {
    cRsrcData* row = RsrcSRE_RsrcData(line);
    cRsrcSRpt* report = RsrcSRpt();
    if (!row || !report) return;
    const Long id = report->RsrcSRpt_DataLineDisTbl_DataID(dataLine);
    if (id == NilL) return;
    // The data line's height is set first because the row's total, computed next, has to include
    // it before it becomes the absolute height.
    row->RsrcData_Set_DataLine_Height(id, height);
    row->RsrcData_Set_Abs_Hth(Int(row->RsrcData_Total_Height(report)), report, RsrcSRE_RecID(line));
}

// A buffer is reused while its master file matches. A rebuild disposes of the old one, so a
// pointer obtained earlier must not be kept across a call for another file. The result is null
// without a report.
cSRptLRBf* cRsrcSRE::getLRBf(UInt file) {
    if (!mLRBf || mLRBf->LRBf_MasterFile() != file) SRE_Rebuild_LRBf(file);
    return mLRBf;
}

cRsrcLRBf* cRsrcSRE::RsrcSRE_LRBf() const { return dynamic_cast<cRsrcLRBf*>(mLRBf); }

void cRsrcSRE::SRE_Rebuild_LRBf(UInt file) {
    cSRptLRBf* fresh = SRE_SRpt() ? SRE_SRpt()->SRpt_Build_LRBf(file) : nullptr;
    DISP_Obj(mLRBf);
    mLRBf = fresh;
    // The fresh buffer holds none of the old one's contents, so the loaded line is reset along
    // with it.
    mLoadedLine = 0;
}

// ---- Invalidation ----

void cRsrcSRE::RsrcSRE_RedrawNow() const {
    // While mDrawing is set no immediate redraw is requested, so an invalidation made during
    // drawing does not start another draw from within.
    if (!mDrawing) host().redrawNOW();
}

void cRsrcSRE::invalidate() {
    RsrcSRE_RedrawNow();
    cVPlnSRE::invalidate();
}

void cRsrcSRE::invalidate() const {
    RsrcSRE_RedrawNow();
    cVPlnSRE::invalidate();
}

void cRsrcSRE::invalidateRect(const Rect& r) const {
    RsrcSRE_RedrawNow();
    cVPlnSRE::invalidateRect(r);
}

// ---- Scroll bars of the scrolling data lines ----

void cRsrcSRE::Util_ShowHide_Items(bool show) {
    const Long lines = SRE_SRpt() ? SRE_SRpt()->SRpt_RecDisTbl_NumLines() : 0;
    for (Long line = 1; line <= lines; ++line) {
        cRsrcData* row = RsrcSRE_RsrcData(line);
        if (!row) continue;
        // Hiding deletes the scroll bars outright, and it covers all lines of the report, not just
        // those in view.
        if (show)
            row->RsrcData_ShowHide_DataScrl_SBar(this, line, true);
        else
            row->RsrcData_Delete_DataScrl_SBar(this, line);
    }
    cVPlnSRE::Util_ShowHide_Items(show);
}

void cRsrcSRE::Util_Activate_Contents(bool active) {
    RsrcSRE_Activate_RsrcData_SBars(active);
    cVPlnSRE::Util_Activate_Contents(active);
}

void cRsrcSRE::RsrcSRE_Activate_RsrcData_SBars(bool active) {
    // Only the timeline lines to be drawn are visited, with the start held at 1 or above because
    // lines are counted from 1.
    const Long last = lastTimelineLineToDraw();
    for (Long line = std::max<Long>(1, firstTimelineLineToDraw()); line <= last; ++line)
        if (cRsrcData* row = RsrcSRE_RsrcData(line))
            row->RsrcData_ActivateDeactivate_DataScrl_SBar(this, line, active);
}

void cRsrcSRE::SRE_Handle_Scroll_Contents() {
    // Scroll bars are made only for lines drawn on the screen, so only the lines shown before and
    // now need a visit: a scroll costs the lines in view, not every resource.
    const Long lines = SRE_SRpt() ? SRE_SRpt()->SRpt_RecDisTbl_NumLines() : 0;
    // Bars are shown only if this editor is the displayed view of the front document window;
    // otherwise even the lines in view are visited with the show flag off.
    const bool front = frontResourceView(true) == this;
    const Long first = std::max<Long>(1, firstTimelineLineToDraw());
    const Long last = std::min(lines, lastTimelineLineToDraw());
    // The end is capped at the current line count, since the remembered range may reach past a
    // report that has since become shorter. A range whose start lies after its end visits nothing.
    auto visit = [&](Long from, Long to) {
        for (Long line = from; line <= std::min(to, lines); ++line) {
            cRsrcData* row = RsrcSRE_RsrcData(line);
            if (!row) continue;
            row->RsrcData_ShowHide_DataScrl_SBar(this, line, front && line >= first && line <= last);
        }
    };
    // Lines that left the view are visited before those in it. Going from 10-20 to 15-25, the
    // first call covers 10-14 and the second, from 26 to 20, nothing. Going back from 15-25 to
    // 10-20, the first runs from 15 to 9 and does nothing, while the second covers 21-25.
    if (mSBarFirstLine <= mSBarLastLine) {
        visit(mSBarFirstLine, std::min(mSBarLastLine, first - 1));
        visit(std::max(mSBarFirstLine, last + 1), mSBarLastLine);
    }
    visit(first, last);
    // Without lines, first is at least 1 and last at most 0, so an empty range is remembered and
    // the next call skips the old lines.
    mSBarFirstLine = first;
    mSBarLastLine = last;
}

void cRsrcSRE::SRE_VDate(bool redraw, bool withScrollBars) {
    cVPlnSRE::SRE_VDate(redraw, withScrollBars);
    // This follows the base validation so that the range of drawn lines is read from the state it
    // leaves behind.
    SRE_Handle_Scroll_Contents();
}

void cRsrcSRE::VPlnSRE_ShowHide_SBars(bool show) { RsrcSRE_ShowHide_RsrcData_SBars(show); }

void cRsrcSRE::RsrcSRE_ShowHide_RsrcData_SBars(bool show) {
    const Long lines = SRE_SRpt() ? SRE_SRpt()->SRpt_RecDisTbl_NumLines() : 0;
    for (Long line = 1; line <= lines; ++line)
        if (cRsrcData* row = RsrcSRE_RsrcData(line)) row->RsrcData_ShowHide_DataScrl_SBar(this, line, show);
}

// ---- Entering the selection ----

bool cRsrcSRE::Util_Ent_Sel() {
    // The selection type is read before the base call, because entering the selection may change
    // it. The date and time update runs only after a successful entry of an edited cell.
    const Int type = SRE_Sel_Type();
    if (!cVPlnSRE::Util_Ent_Sel()) return false;
    if (type == kRsrcSRE_CellEdited) SRE_Auto_Update_Date_Time();
    return true;
}

// ---- Rows and bars ----

void cRsrcSRE::SRE_Insert_New_RptLine(Long line, bool) {
    cSRpt* report = SRE_SRpt();
    if (!report) return;
    report->SRpt_Insert_Record(0, line, true, false, true);
    report->SRpt_VDate_SREs_For_TopDisLNum(line);
    LOAD_UNDO(new cCmdInsertLine(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
              kRsrcSRE_UndoInsertLine, line);
}

void cRsrcSRE::SRE_Insert_Multiple_New_RptLines(Long line, Long count, bool) {
    cRsrcSRpt* report = RsrcSRpt();
    if (count < 1 || !report || !mDB) return;
    for (Long i = 0; i < count; ++i) {
        const UInt record = mDB->VPlnDB_Add_Dflt_Record(report, NilL, false);
        if (record == 0) break;
        // Each new record goes in at the line, so that it pushes the earlier ones down.
        report->SRpt_Insert_Record(record, line, true, false, true);
    }
    report->SRpt_VDate_SREs_For_TopDisLNum(line);
}

bool cRsrcSRE::VPlnSRE_Has_Bars() const {
    const cAssignDB* assignments = mDB ? mDB->getAssignDB() : nullptr;
    return assignments && assignments->hasAssignments();
}

bool cRsrcSRE::VPlnSRE_Get_GraphBar(const rSREA& a, bool flag, rGraphBar* out) {
    cRsrcData* row = RsrcSRE_RsrcData(a.line);
    return row && row->RsrcData_Get_GraphBar(this, RsrcSRE_RecID(a.line), a, flag, out);
}

Int cRsrcSRE::VPlnSRE_Get_yRest_Coord(Int y, Long line, Int grid, Int* rest, rGraphBar* bar) {
    // NilL asks for the line to be found from the y coordinate. If no line or no row is found, y
    // comes back unchanged and neither rest nor bar is written.
    if (line == NilL) {
        Long found = 0;
        const Rect cont = SRE_ContRect();
        if (!SRE_Find_LNum(y, cont.top, SRE_vView().lines.firstLine, MaxL, &found)) return y;
        line = found;
    }
    cRsrcData* row = RsrcSRE_RsrcData(line);
    if (!row) return y;
    return row->RsrcData_Get_yGrid_Coord(this, RsrcSRE_RecID(line), line, y, grid, rest, bar);
}

bool cRsrcSRE::VPlnSRE_Track_Item(Point p, Point offset, Int section, Long line, ULong flags,
                                  rItemTrackingData* data, Long* minutes, Int* vertical) {
    // The base call runs first because the row converts the vertical value it leaves into a
    // sub-line offset, in place. That needs both data, for the item number, and vertical; the
    // returned flag remains the base call's.
    const bool moved = cVPlnSRE::VPlnSRE_Track_Item(p, offset, section, line, flags, data, minutes, vertical);
    if (cRsrcData* row = RsrcSRE_RsrcData(line); row && data && vertical)
        *vertical =
            row->RsrcData_SubLineOff_From_yOff(this, line, RsrcSRE_RecID(line), data->mItemNum, *vertical);
    return moved;
}

cRsrcSRE* MakeResourceEditor(IUtilViewHost& host, cVPlnDB* db, cRsrcSRpt* report) {
    return new cRsrcSRE(host, db, report);
}
