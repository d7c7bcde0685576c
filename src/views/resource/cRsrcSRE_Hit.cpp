// Point analysis and presses of the resource view: what lies under the pointer in the grid and
// the timeline (data-line boundaries, titles, multi-purpose parts, items, summaries, datelines),
// the dispatch of a press by the analysis, and the tracking of data-line parts.
#include <algorithm>

#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "database/buffer/cLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "engine/assign/cAssignDB.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/track/TrackingLoops.h"
#include "viewengine/track/cSRELayoutTrackingManager.h"
#include "viewmodel/dateline/rDateLine.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/cRsrcSRE_Track.h"
#include "views/resource/row/cRsrcData.h"

namespace {

constexpr Int kRsrcSREHit_ReviseTool = 4, kRsrcSREHit_PercentTool = 5;
constexpr Int kRsrcSREHit_RowSel = 5;
constexpr Long kRsrcSREHit_HoldTicks = 10;
constexpr UInt kRsrcSREHit_BarsFile = 1, kRsrcSREHit_BarStyleField = 26, kRsrcSREHit_ActivityField = 27;

bool RsrcSREHit_ContextClick() { return c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick(); }

// The right and bottom edges lie outside: with left 10 and right 20, h = 10 is in and h = 20 is
// not, so adjoining rectangles never both claim a point.
bool RsrcSREHit_In(Point p, const Rect& r) {
    return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom;
}

// One choice of the application preferences stops both column and row resizing; each test
// reads its own flag.
bool RsrcSREHit_Resize_Blocked() {
    // Without a host nothing is blocked and resizing stays possible.
    ICommandChainHost* host = CommandChainHost_Get();
    return host && host->UApp_Blocks_Row_Resize();
}
bool RsrcSREHit_ColumnResize_Blocked() {
    ICommandChainHost* host = CommandChainHost_Get();
    return host && host->UApp_Blocks_Column_Resize();
}

}  // namespace

// The data-line number takes the place a column has in a cell's entry; RsrcSRE_SelTL_DataLine
// reads it back.
rSelTL cRsrcSRE::RsrcSRE_DataLine_SelTL(Long line, Long dataLine) { return Cell_SelTL(line, UInt(dataLine)); }

// Joins the two halves of the number: a = 3, b = 0 gives 3, and a = 1, b = 1 gives 1 + 65536 =
// 65537.
Long cRsrcSRE::RsrcSRE_SelTL_DataLine(const rSelTL& l) { return Long(ULong(l.a) | (ULong(l.b) << 16)); }

// Data-line titles and summaries have selection types of their own in this view; the remaining hit
// types are mapped by the base class.
Int cRsrcSRE::SRE_SelType_From_AnalType(Int type) const {
    if (type == kHit_DataTitle) return kSel_DataTitles;
    if (type == kHit_DataSummary) return kSel_DataSummaries;
    return cVPlnSRE::SRE_SelType_From_AnalType(type);
}

bool cRsrcSRE::SRE_VoidRs_SelType() const {
    return SRE_Sel_Type() == kSel_DataSummaries || cVPlnSRE::SRE_VoidRs_SelType();
}

// ---- Grid ----

bool cRsrcSRE::SRE_Analyze_RptCont_Point(Point p, rSREA* a, Int* cursor) {
    // The order of the tests decides who gets a point that several parts could claim: column
    // boundary, row boundary, cell, data-line parts, then the base class. With the option key the
    // boundaries are passed over, because that key asks for an insertion further down.
    const bool option = (a->keyBits & kSREAKeyOption) != 0;
    if (!RsrcSREHit_ColumnResize_Blocked() && !option) {
        Int type = 0;
        Long column = 0, own = 0;
        if (SRE_PtIn_SzRptCol(p, a->colSect, &type, &column, &own, cursor)) {
            a->type = type;
            a->column = column;
            a->value2 = own;
            return true;
        }
    }
    if (!RsrcSREHit_Resize_Blocked() && !option) {
        Int type = 0;
        Long line = 0;
        if (SRE_PtIn_SzRptLine(p, &type, &line, cursor)) {
            a->type = type;
            a->line = line;
            return true;
        }
    }
    Long line = 0, column = 0;
    if (SRE_Find_CellPosition(p, SRE_ContRect(), &line, &column)) {
        // The cell tests work on a copy, so a plain press that no cell claims reaches the
        // data-line tests with the caller's record unchanged.
        rSREA cell = *a;
        cell.line = line;
        cell.column = column;
        if (SRE_PtIn_SelfMouseFld(p, &cell, cursor)) {
            *a = cell;
            return true;
        }
        // With the command key the answer for the cell is final. Line and column go back to the
        // caller even when it is false, and the data lines are not tried.
        if (a->keyBits & kSREAKeyCommand) {
            const bool hit = SRE_PtIn_SelRptCell(p, option, &cell, cursor);
            *a = cell;
            return hit;
        }
        // A column insertion is tried before a line insertion, and the answer of the second is
        // final, again with the cell written back.
        if (option) {
            if (SRE_PtIn_InsRptCol(p, &cell, cursor)) {
                *a = cell;
                return true;
            }
            const bool hit = SRE_PtIn_InsRptLine(p, &cell, cursor);
            *a = cell;
            return hit;
        }
    }
    // Reached when no cell lies under the point, or when a press without command or option was not
    // claimed by the cell. The boundary is asked before the title so that a point both could claim
    // starts a sizing.
    if (RsrcSRE_PtIn_SzRsrcDataLine(p, a, cursor) || RsrcSRE_PtIn_RsrcDataTitle(p, a, cursor) ||
        RsrcSRE_PtIn_RsrcMultiPur(p, a, cursor))
        return true;
    return cVPlnSRE::SRE_Analyze_RptCont_Point(p, a, cursor);
}

// ---- Timeline ----

bool cRsrcSRE::RsrcSRE_PtIn_DateLine(Point p, rSREA* a) const {
    return VPlnSRE_PtIn_DateLine(p, a, kHit_DateLine);
}

bool cRsrcSRE::SRE_Analyze_SchedCont_Point(Point p, rSREA* a, Int* cursor) {
    // The base class goes first; the tests below see just the points it leaves unanswered.
    if (cVPlnSRE::SRE_Analyze_SchedCont_Point(p, a, cursor)) return true;
    Long line = 0;
    if (!SRE_Find_LineNum(p, SRE_ContRect(), &line)) return false;
    // Set before the finer tests, so that a point on empty timeline still reports its display
    // line.
    a->line = line;
    if (!RsrcSREHit_Resize_Blocked() && !(a->keyBits & kSREAKeyOption)) {
        Int type = 0;
        Long sizeLine = 0;
        if (SRE_PtIn_SzRptLine(p, &type, &sizeLine, cursor)) {
            a->type = type;
            a->line = sizeLine;
            return true;
        }
    }
    // A miss goes on to the tests below, unlike in the grid, where the command key ends the
    // analysis.
    if ((a->keyBits & kSREAKeyCommand) && SRE_PtIn_SelRptCell(p, false, a, cursor)) return true;
    const bool context = RsrcSREHit_ContextClick();
    const Int tool = VPlnSRpt() ? VPlnSRpt()->VPlnSRpt_ToolID() : 0;
    // The tool's cursor and type are provisional: the tests below start from them and may replace
    // them. A context click ignores the tool.
    if (!context && tool == kRsrcSREHit_PercentTool) {
        *cursor = kCurs_Percent;
        a->type = kHit_FillBar;
    } else if (!context && tool == kRsrcSREHit_ReviseTool) {
        *cursor = kCurs_Revise;
    }
    if (RsrcSRE_PtIn_SzRsrcDataLine(p, a, cursor)) return true;
    if (RsrcSRE_PtIn_RsrcData_Item(p, a, cursor)) return true;
    if (RsrcSRE_PtIn_DateLine(p, a)) return true;
    // The result is not needed: a point on a display line counts as a hit whether or not a summary
    // lies there, with the type set so far.
    RsrcSRE_PtIn_RsrcDataSummary(p, a, cursor);
    return true;
}

// ---- The hit tests of the data lines: over the lines drawn, the first row that answers ----

namespace {

// Calls the test with each existing row from the first drawn line to the last, both included, and
// stops at the first that answers true. The test must therefore write its results just before it
// returns true.
template <class Test>
bool RsrcSREHit_Rows(cRsrcSRE& view, Point p, Test test) {
    if (!RsrcSREHit_In(p, view.SRE_ContRect())) return false;
    const Long last = view.lastTimelineLineToDraw();
    // Display lines count from 1, so a first line of 0 is raised to 1; if the last line is below
    // the start, no row is asked.
    for (Long line = std::max<Long>(1, view.firstTimelineLineToDraw()); line <= last; ++line) {
        cRsrcData* row = view.RsrcSRE_RsrcData(line);
        if (row && test(*row, line)) return true;
    }
    return false;
}

}  // namespace

bool cRsrcSRE::RsrcSRE_PtIn_SzRsrcDataLine(Point p, rSREA* a, Int* cursor) {
    // A context click never takes the boundary, so it falls through to the title or item at the
    // same place and can get that part's menu.
    if (SRE_Type_Disabled(kHit_SzDataLine) || RsrcSREHit_ContextClick()) return false;
    return RsrcSREHit_Rows(*this, p, [&](cRsrcData& row, Long line) {
        // The row fills a copy; on a miss the caller's record and cursor stay as they were for the
        // next row or the next test.
        rSREA hit = *a;
        Int kind = 0;
        if (!row.RsrcData_PtIn_SzDataLine(this, line, p, &hit, &kind)) return false;
        *a = hit;
        a->type = kHit_SzDataLine;
        a->line = line;
        *cursor = kCurs_SzDataLine;
        return true;
    });
}

bool cRsrcSRE::RsrcSRE_PtIn_RsrcDataTitle(Point p, rSREA* a, Int* cursor) {
    return RsrcSREHit_Rows(*this, p, [&](cRsrcData& row, Long line) {
        rSREA hit = *a;
        Int kind = 0;
        if (!row.RsrcData_PtIn_RsrcDataTitle(this, line, p, &hit, &kind)) return false;
        *a = hit;
        a->type = kHit_DataTitle;
        a->line = line;
        *cursor = 0;
        return true;
    });
}

bool cRsrcSRE::RsrcSRE_PtIn_RsrcMultiPur(Point p, rSREA* a, Int* cursor) {
    return RsrcSREHit_Rows(*this, p, [&](cRsrcData& row, Long line) {
        rSREA hit = *a;
        Int kind = 0;
        if (!row.RsrcData_PtIn_RsrcMultiPur(this, line, p, &hit, &kind)) return false;
        *a = hit;
        a->type = kHit_MultiPur;
        a->line = line;
        // The record goes along with the display line, so the hit names its resource as well as
        // its place.
        RsrcSREA_Set_RecID(a, RsrcSRE_RecID(line));
        *cursor = 0;
        return true;
    });
}

bool cRsrcSRE::RsrcSRE_PtIn_RsrcData_Item(Point p, rSREA* a, Int* cursor) {
    if (SRE_Type_Disabled(ATyp_SchedItem)) return false;
    return RsrcSREHit_Rows(*this, p, [&](cRsrcData& row, Long line) {
        rSREA hit = *a;
        // The row starts from the cursor chosen so far, so the one of an active tool survives
        // unless the row sets another.
        Int kind = *cursor;
        if (!row.RsrcData_PtIn_DataLine_Item(this, RsrcSRE_RecID(line), line, p, &hit, &kind)) return false;
        *a = hit;
        // No type is written here, in contrast to the neighbouring tests: it is whatever the row
        // put into the copy, or the one already there.
        a->line = line;
        *cursor = kind;
        return true;
    });
}

bool cRsrcSRE::RsrcSRE_PtIn_RsrcDataSummary(Point p, rSREA* a, Int* cursor) {
    return RsrcSREHit_Rows(*this, p, [&](cRsrcData& row, Long line) {
        rSREA hit = *a;
        Int kind = *cursor;
        if (!row.RsrcData_PtIn_RsrcDataLine_Summary(this, line, p, &hit, &kind)) return false;
        *a = hit;
        a->type = kHit_DataSummary;
        a->line = line;
        *cursor = kind;
        return true;
    });
}

// ---- Presses ----

void cRsrcSRE::SRE_Mouse(Point p, Int clicks, const rSREA& a) {
    // The cases are the types that the hit tests above write; the line and data line they stored
    // are what the trackers work from.
    switch (a.type) {
    case kHit_SzDataLine:
        RsrcSRE_Track_SzRsrcDataLine(p, clicks, a.line, RsrcSREA_DataLine(a));
        return;
    case kHit_DataTitle:
        RsrcSRE_Track_RsrcDataTitle(p, clicks, a);
        return;
    case kHit_MultiPur:
        // The row is looked up again at the press; if there is none, the press is used up without
        // effect.
        if (cRsrcData* row = RsrcSRE_RsrcData(a.line)) row->RsrcData_Track_RsrcMultiPur(this, p, a);
        return;
    case kHit_DataSummary:
        RsrcSRE_Track_RsrcDataSummary(p, clicks, a);
        return;
    default:
        cVPlnSRE::SRE_Mouse(p, clicks, a);
        return;
    }
}

void cRsrcSRE::RsrcSRE_Track_SzRsrcDataLine(const Point& p, Int clicks, Long line, Long dataLine) {
    // A second click of a double click and a context click start no drag.
    if (clicks != 1 || RsrcSREHit_ContextClick()) return;
    cRsrcData* row = RsrcSRE_RsrcData(line);
    if (!row) return;
    // The view keeps the manager for the drag, and the release gives up the reference that came
    // with new. The manager holds a reference to the row, so the row must outlive the drag.
    setTrackingManager(new ZOV::cResourceDataLineHeightTrackingManager(*row, line, dataLine, *this, p));
    trackingManager()->release();
}

void cRsrcSRE::SRE_Track_SzRptLine(Point p, Int clicks, Long line) {
    if (clicks != 1 || RsrcSREHit_ContextClick()) return;
    cRsrcData* row = RsrcSRE_RsrcData(line);
    cRsrcSRpt* report = RsrcSRpt();
    if (!row || !report) return;
    // A report without data lines has nothing in the row to measure, so the default line height is
    // the lower limit; otherwise the row works out its own.
    const Int minimum = report->RsrcSRpt_NumDataLines() == 0 ? report->SRpt_HthDfltLine()
                                                             : row->RsrcData_Min_Height(this, report);
    setTrackingManager(new ZOV::cReportLineHeightTrackingManager(line, *this, minimum, p));
    trackingManager()->release();
}

namespace {

// Steps 1 and 3 to 5 of a press on a data-line title (type 20) or summary (type 21); the
// double-click step is the title's alone.
void RsrcSREHit_Track_DataLinePart(cRsrcSRE& view, Point p, Int clicks, const rSREA& a, Int type,
                                   bool doubleClicks) {
    // An unselected part is selected, with mode 1 under shift and 0 without. On a selected part
    // shift takes it out of the selection, and a plain press leaves the selection alone, so that
    // several selected parts stay together.
    const rSelTL entry = cRsrcSRE::RsrcSRE_DataLine_SelTL(a.line, cRsrcSRE::RsrcSREA_DataLine(a));
    const bool shift = (a.keyBits & kSREAKeyShift) != 0;
    const bool selected = view.SRE_Item_Selected(type, nullptr, entry);
    // A double click counts just on a part that is already selected, which the first click of the
    // pair normally sees to. Shift turns it back into a change of the selection.
    if (selected && doubleClicks && clicks >= 2 && !shift) {
        view.SRE_Sel_Double_Click(p, entry);
        return;
    }
    if (!selected)
        view.SRE_Mouse_Sel_Item(p, clicks, type, shift ? 1 : 0, entry);
    else if (shift)
        view.SRE_Flag_Item_Sel(type, false, true, entry);
    view.SRE_VDate_Menus_For_Sel();
}

}  // namespace

void cRsrcSRE::RsrcSRE_Track_RsrcDataTitle(const Point& p, Int clicks, const rSREA& a) {
    RsrcSREHit_Track_DataLinePart(*this, p, clicks, a, kSel_DataTitles, true);
}

void cRsrcSRE::RsrcSRE_Track_RsrcDataSummary(const Point& p, Int clicks, const rSREA& a) {
    RsrcSREHit_Track_DataLinePart(*this, p, clicks, a, kSel_DataSummaries, false);
}

void cRsrcSRE::SRE_Track_SchedItem(Point p, Int clicks, const rSREA& a) {
    const Int type = SRE_SelType_From_AnalType(a.type);
    // A selected bar is kept as (display line, data-line number, bar), as the rubber band, the
    // overlays and the deletion of the row's data lines read it.
    const rSelTL item{a.line, UInt(RsrcSREA_DataLine(a)), SchedSREA_ItemID(a)};
    const bool selected = SRE_Item_Selected(type, nullptr, item);
    const bool shift = (a.keyBits & kSREAKeyShift) != 0;
    bool dragged = false;
    bool keepSelection = false;
    if (!shift) {
        // Without shift the hold has a tick limit and its answer must be above zero to count as a
        // drag. With shift any nonzero answer counts, a negative one included.
        dragged = ZOV::holdMouse(*this, p, 0, kRsrcSREHit_HoldTicks) > 0;
    } else {
        dragged = ZOV::holdMouse(*this, p, 0, NilL) != 0;
        // A shift drag that begins on a selected bar moves the selection as it stands; without
        // this the press would change the selection before the move.
        keepSelection = selected && dragged;
    }
    if (!keepSelection) {
        // A refused selection ends the press here, before the bar style, the menus or a drag are
        // touched.
        if (!SRE_Mouse_Sel_Item(p, clicks, type, shift ? 1 : 0, item)) return;
        if (mDB && SchedSREA_ItemType(a) == kRsrcSREHit_BarsFile)
            mDB->setCurrentBarStyleId(UInt(mDB->DB_Get_Int(kRsrcSREHit_BarsFile, kRsrcSREHit_BarsFile,
                                                           kRsrcSREHit_BarStyleField, item.b)));
        SRE_VDate_Menus_For_Sel();
    }
    // The drag comes after the selection, so the row tracks what is now selected. The tool is
    // given up only after such a drag; a mere click keeps it.
    if (clicks == 1 && dragged) {
        if (cRsrcData* row = RsrcSRE_RsrcData(a.line)) {
            row->RsrcData_Track_Item(p, this, RsrcSRE_RecID(a.line), a);
            if (cVPlnSRpt* report = VPlnSRpt()) report->doneUsingTool();
        }
    }
}

void cRsrcSRE::SRE_Track_InsRptLine(Point p, const rSREA& a) {
    (void)p;
    // The current selection must be settled first; if that is refused, no line is inserted.
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    UApp_Disp_Undo();
    SRE_Insert_New_RptLine(a.line, true);
    // Selected after the insertion, when the line number stands for the new row; column 0 marks
    // the row as a whole.
    SRE_Sel_Item(kRsrcSREHit_RowSel, 0, Cell_SelTL(a.line, 0));
    invalidate();
}

// ---- Double clicks ----

void cRsrcSRE::SRE_Sel_Double_Click(Point p, const rSelTL& locator) {
    // Both data-line parts run the command through the current handler. Without a handler the
    // click is still used up and does not reach the base class.
    if (SRE_Sel_Type() == kSel_DataTitles || SRE_Sel_Type() == kSel_DataSummaries) {
        if (CommandHandler* handler = CommandHandler::currentCommandHandler())
            handler->executeCommand(CommandID("FoFo"), nullptr);
        return;
    }
    cVPlnSRE::SRE_Sel_Double_Click(p, locator);
}

void cRsrcSRE::SRE_Item_Double_Click(Point, const rSelTL& item) {
    if (!mDB) return;
    const UInt bar = item.b;
    // The bar's own record names its activity, so the form can open on both.
    const UInt activity =
        UInt(mDB->DB_Get_Int(kRsrcSREHit_BarsFile, kRsrcSREHit_BarsFile, kRsrcSREHit_ActivityField, bar));
    const cAssignDB* assignments = mDB->getAssignDB();
    // Looked up by bar and resource together, the resource being the one on the item's line;
    // without assignments the position is 0.
    const Long position =
        assignments ? assignments->getAssignmentPosition(Long(bar), Long(RsrcSRE_RecID(item.line))) : 0;
    VPlnSRE_Show_Activity_Form(activity, bar, NilI, position, Int(item.line), 0);
}
