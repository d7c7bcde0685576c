/*
 * Places and draws the assigned bars of one resource, one sub-line per line of its assignment
 * table, with a row of allocation cells under each bar. A sub-line number, counted from 1, is
 * looked up in the table to find a bar, which RsrcDataBars_Get_GraphBar then positions inside the
 * sub-line. BarsAllocCells turns the bar's revised moments into a cell geometry shared by the
 * drawing, the cell rectangles and the visible range, so that a cell's editor lies where the cell
 * is drawn. The table is looked up afresh when needed, while measured bar heights are kept in the
 * report model by bar style.
 */
#include "views/resource/line/cRsrcDataBars.h"

#include <cstring>
#include <map>

#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/units/UnitsManager.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/cGeometry.h"
#include "graphics/overlay/SelectionOverlay.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/text/TextAttributes.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/ResourceViewGeometry.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/line/IRsrcAllocDisplayHost.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/BarHits.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// A bare pointer: a host must be removed with null before it is destroyed, or the next
// RsrcAllocDisplay() calls through a dangling pointer.
IRsrcAllocDisplayHost* sRsrcAllocDisplayHost = nullptr;

// Bars file: the bar's activity; activities file: its name and its name under its parents'.
constexpr UInt kBarsActivityFld = 27;
constexpr UInt kBarsActivityNameFld = 2, kBarsActivityTreeNameFld = 17;
// Selection type of an allocation cell being edited.
constexpr Int kBarsSel_AllocCell = 15;

// Rounds towards minus infinity, where C++ division rounds towards zero. For a cell 1 that starts
// 11 pixels right of the last visible pixel with cells 20 wide, -11 / 20 must give -1 (cell 0,
// nothing visible) and not 0 (cell 1). b must not be 0.
Long BarsFloorDiv(Long a, Long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Measuring and drawing hold a const editor, but its layout manager comes from a non-const method.
// sre is dereferenced untested, so it must not be null.
ZOV::TextLayoutManager& BarsLayout(const cRsrcSRE* sre) {
    return const_cast<cRsrcSRE*>(sre)->asyncTextLayoutManager();
}
cRsrcSRpt* BarsModel(const cRsrcSRE* sre) { return sre ? sre->RsrcSRpt() : nullptr; }
bool BarsShown(const cRsrcSRE* sre) { return BarsModel(sre) && BarsModel(sre)->RsrcSRpt_ShowBars(); }
bool BarsAllocShown(const cRsrcSRE* sre) { return BarsModel(sre) && BarsModel(sre)->RsrcSRpt_ShowAlloc(); }
cAssignDB* BarsAssignments(const cRsrcSRE* sre) {
    cVPlnDB* db = sre ? sre->utilDB() : nullptr;
    return db ? db->getAssignDB() : nullptr;
}
// Both 0 and NilUI stand for no resource. The null this gives is read by the callers as a resource
// without sub-lines.
cRsrcAssTbl* BarsTable(const cRsrcSRE* sre, UInt rsrc) {
    cAssignDB* store = BarsAssignments(sre);
    return store && rsrc != 0 && rsrc != NilUI ? store->getAssignedTasks(rsrc) : nullptr;
}

// Where the cells of a bar lie, in 32 bits: the x of the start of cell 1, the width of every
// cell and the number of cells from the period of the revised start to that of the finish.
struct rBarsAllocCells {
    Long x1 = 0;
    Long width = 0;
    Long count = 0;
};

// Numbers the periods of the bar's start and finish in the timeline's unit, then measures from the
// period at the timeline's left edge to find the x of cell 1. On false, out is left unwritten.
bool BarsAllocCells(const cRsrcSRE* sre, UInt bar, rBarsAllocCells* out) {
    cVPlnDB* db = sre ? sre->utilDB() : nullptr;
    const cSRpt* report = sre ? sre->SRE_SRpt() : nullptr;
    if (!db || !report || report->SRpt_NumSchedCols() < 1) return false;
    rMoment start, finish;
    db->VPlnDB_Get_Bar_Revised_Moms(bar, &start, &finish);
    // A bar with just one of its two moments is taken to start and finish there; a bar with
    // neither has no cells.
    if (start.isEmpty()) start = finish;
    if (start.isEmpty()) return false;
    if (finish.isEmpty()) finish = start;
    const Int unit = report->SRpt_SchedUnits();
    cDateTime::DateTime_VDate_SMom_For_FMom(start, start);
    report->SRpt_Round_Moment(unit, &start, false);
    cDateTime::DateTime_VDate_FMom_For_SMom(finish, finish);
    const Long first = report->SRpt_UnitNum_From_Unit_Mom(unit, start, false);
    const Long last = report->SRpt_UnitNum_From_Unit_Mom(unit, finish, false);
    // The period at the timeline's left edge is the reference: every period has the width of
    // a timeline column, so cells far outside the window are placed without 16-bit overflow.
    const Rect sched = sre->SRE_SchedRect(cSRE::kSectMain);
    rMoment shown = sre->SRE_Moment_From_xCoord(cSRE::kSectMain, sched.left);
    if (shown.isEmpty() || first == NilL || last == NilL) return false;
    report->SRpt_Round_Moment(unit, &shown, false);
    const Long reference = report->SRpt_UnitNum_From_Unit_Mom(unit, shown, false);
    const Int x = sre->SRE_xCoord_From_Moment(cSRE::kSectMain, shown);
    if (reference == NilL || x == NilI) return false;
    out->width = report->SRpt_Sched_ColWth();
    // With the reference period 10 at x 40 and columns 20 wide, a bar starting in period 12 gets
    // x1 = 40 + 2 * 20 = 80, and one starting in period 7 gets -20, left of the window.
    out->x1 = Long(x) + (first - reference) * out->width;
    // Both end periods count: 12 to 14 makes 3 cells. A finish that falls in an earlier period
    // than the start still leaves one cell, so count is at least 1.
    out->count = last < first ? 1 : last - first + 1;
    return true;
}

// Cells are numbered from 1. The right side reaches one pixel into the next cell so that
// neighbours share a grid line: with x1 80 and width 20, cell 3 spans 120 to 141 and cell 4 starts
// at 140. Clamping comes last, after the 32-bit sums.
Rect BarsCellRect(const rBarsAllocCells& cells, Long cell, Long bottom, Int height) {
    const Long left = cells.x1 + (cell - 1) * cells.width;
    return Rect{RsrcGeom_Clamp16(bottom - height), RsrcGeom_Clamp16(left), RsrcGeom_Clamp16(bottom),
                RsrcGeom_Clamp16(left + cells.width + 1)};
}

// The first and last cells of the bar in the editor's visible timeline columns; first > last
// when none shows.
void BarsVisibleCells(const cRsrcSRE* sre, const rBarsAllocCells& cells, Long* first, Long* last) {
    const Rect sched = sre->SRE_SchedRect(cSRE::kSectMain);
    *first = 1;
    *last = 0;
    // The width is the divisor below, so a zero width has to leave here, with the empty range
    // already set.
    if (cells.width < 1 || Empty_Rect(sched)) return;
    // With the timeline from 100 to 200, x1 80 and width 20, a is 20 / 20 + 1 = 2 and b is 119 /
    // 20 + 1 = 6. The right edge is exclusive, hence the 1 taken off. The results are then limited
    // to cells 1 to count, and a bar wholly outside ends with first > last.
    const Long a = BarsFloorDiv(Long(sched.left) - cells.x1, cells.width) + 1;
    const Long b = BarsFloorDiv(Long(sched.right) - 1 - cells.x1, cells.width) + 1;
    *first = a > 1 ? a : 1;
    *last = b < cells.count ? b : cells.count;
}

// Text that does not read as a number counts as 0, which keeps nil out of the percentage worked
// out from it.
Double BarsNumberOf(const cStr& text) {
    Double v = 0;
    if (!cNumLib::NumLib_Double_From_NumStr(&text, &v, nullptr) || v == NilD) return 0;
    return v;
}

// Clears just the vertical alignment bits of the 16-bit flag word at byte 18 of the style header
// and writes the others back as they were. Copying with memcpy avoids any demand on the alignment
// of that word.
void BarsClearVertAlign(rBarStyle& style) {
    UInt flags = 0;
    std::memcpy(&flags, style.header + 18, 2);
    flags = UInt(flags & ~kBarAlign_Vert);
    std::memcpy(style.header + 18, &flags, 2);
}

}  // namespace

void RsrcAllocDisplayHost_Set(IRsrcAllocDisplayHost* host) { sRsrcAllocDisplayHost = host; }
IRsrcAllocDisplayHost* RsrcAllocDisplayHost_Get() { return sRsrcAllocDisplayHost; }
// The host is asked at every call and nothing is remembered here, so a changed preference shows
// with the next drawing.
Int RsrcAllocDisplay() { return sRsrcAllocDisplayHost ? sRsrcAllocDisplayHost->allocationDisplay() : 0; }

cRsrcDataBars::cRsrcDataBars(cRsrcData* owner) : cRsrcDataScrl(owner) {}
cRsrcDataBars::~cRsrcDataBars() = default;

void cRsrcDataBars::initializeDataViewAfterConstruction() {
    // This assignment replaces the whole attribute record, so the expanded height has to be set
    // after it.
    mAttr = RsrcDataView_Dflt_Attr();
    mAttr.mExpandedHeight = 70;
}

// Used for the drawn cells and for the cell editor alike, so that the text keeps its style and
// place when a cell is opened.
rTInfo cRsrcDataBars::RsrcDataView_Data_TInfo() const {
    rTInfo style = mAttr.mDataStyle;
    if (!RsrcDataView_Compacted()) style.vAlign = 0;
    return style;
}

// Expanded, the line reserves no height for a summary. Code that wants the height of a text line
// in either state must call the base class version, as RsrcDataView_TE_Height does.
Int cRsrcDataBars::RsrcDataView_Summary_Height(ZOV::TextLayoutManager& layout) const {
    return RsrcDataView_Compacted() ? cRsrcDataView::RsrcDataView_Summary_Height(layout) : 0;
}

Int cRsrcDataBars::RsrcDataView_TE_Height(const cRsrcSRE* sre) const {
    if (!BarsAllocShown(sre)) return 0;
    // The qualified call goes past the override above, which would return 0 for an expanded line
    // and leave the allocation cells without height.
    return cRsrcDataView::RsrcDataView_Summary_Height(BarsLayout(sre));
}

// ---- Sub-lines: one per line of the resource's assignment table ----

Long cRsrcDataBars::RsrcDataScrl_Num_SubLines(const cRsrcSRE* sre, UInt rsrc) const {
    const cRsrcAssTbl* table = BarsTable(sre, rsrc);
    return table ? table->mNumLines : 0;
}

UInt cRsrcDataBars::RsrcDataBars_RecID_From_SubLineNum(const cRsrcSRE* sre, UInt rsrc, Int n) const {
    const cRsrcAssTbl* table = BarsTable(sre, rsrc);
    // Valid numbers run from 1 to mNumLines; any other gives 0, which the callers read as no bar.
    if (!table || n < 1 || n > table->mNumLines) return 0;
    return table->RsrcAssTbl_RsrcAssTL(n).bar;
}

Long cRsrcDataBars::RsrcDataBars_SubLineNum_From_RecID(const cRsrcSRE* sre, UInt rsrc, UInt bar) const {
    const cRsrcAssTbl* table = BarsTable(sre, rsrc);
    return table ? table->findBar(bar) : 0;
}

Int cRsrcDataBars::RsrcDataScrl_SubLine_Height(const cRsrcSRE* sre, UInt rsrc, Long k) const {
    // Either part can be 0: without bars the sub-line is as high as its cells, and without
    // allocations as high as its bar.
    return Int(RsrcDataBars_Bars_Height(sre, rsrc, k) + RsrcDataView_TE_Height(sre));
}

// The height depends on the bar's style and on which of three states the bar is in. It is measured
// once for each pair and then read from the model's bar cache.
Int cRsrcDataBars::RsrcDataBars_Bars_Height(const cRsrcSRE* sre, UInt rsrc, Long n) const {
    const cRsrcAssTbl* table = BarsTable(sre, rsrc);
    cVPlnDB* db = sre ? sre->utilDB() : nullptr;
    if (!BarsShown(sre) || !table || !db || n < 1 || n > table->mNumLines) return 0;
    const UInt bar = table->RsrcAssTbl_RsrcAssTL(n).bar;
    UInt style = 0;
    db->getBarStyleID(bar, style);
    rMoment start, finish, revStart, revFinish;
    db->VPlnDB_Get_Bar_Sched_Moms(bar, &start, &finish);
    db->VPlnDB_Get_Bar_Revised_Moms(bar, &revStart, &revFinish);
    const bool revisedDiffers = !cDateTime::DateTime_Equal_Moment(revStart, start) ||
                                !cDateTime::DateTime_Equal_Moment(revFinish, finish);
    Double percent = NilD;
    db->getPercentComplete(bar, percent);
    const bool noProgress = percent == NilD || percent == 0;

    cSRpt::BarCache& cache = BarsModel(sre)->SRpt_BarCache()[style];
    // A reference into the cache, so that the assignment further down stores the new height. A bar
    // whose revised moments equal its scheduled ones uses heightEqual whatever its progress;
    // otherwise 40 percent complete selects heightProgress, and nil or 0 percent heightRevised.
    Long& height = !revisedDiffers ? cache.heightEqual
                   : noProgress    ? cache.heightRevised
                                   : cache.heightProgress;
    // One valid bit serves all three heights. It may have been set for another state of the same
    // style, so a height of 0 still means not yet measured.
    if ((cache.valid & 1) && height != 0) return Int(height);

    rGraphBar graph;
    // A bar that cannot be built returns 0 without touching the cache, so the next call tries
    // again.
    if (!sre->VPlnSRE_Get_Bar_GraphBar(bar, cSRE::kSectMain, 0, true, &graph)) return 0;
    Rect enclosing = NullRect;
    BAR_ENCL_RECT(BarsLayout(sre), &graph, &enclosing, kLabelMode_Resource);
    // A measured height of 13 becomes 16 and one of 12 becomes 14.
    const Long h0 = Long(enclosing.bottom) - enclosing.top;
    // One pixel of room above and below, and an even height so that the bar centres exactly.
    const Long h = (h0 & 1) ? h0 + 3 : h0 + 2;
    cache.valid = Char(cache.valid | 1);
    height = h;
    return Int(h);
}

// Builds the bar from the timeline and then changes its vertical centre alone, so its x positions
// stay those of its moments. False means that there is no table, no out or no bar for n.
bool cRsrcDataBars::RsrcDataBars_Get_GraphBar(const cRsrcSRE* sre, UInt rsrc, Rect subLine, Long n,
                                              rGraphBar* out) const {
    const cRsrcAssTbl* table = BarsTable(sre, rsrc);
    if (!table || !out) return false;
    const UInt bar = n >= 1 && n <= table->mNumLines ? table->RsrcAssTbl_RsrcAssTL(n).bar : 0;
    if (bar == 0) return false;
    sre->VPlnSRE_Get_Bar_GraphBar(bar, cSRE::kSectMain, 0, true, out);
    Rect frame = NullRect, enclosing = NullRect;
    COMPONENTPARTDef_FRAME_RECT(out->startX, out->finishX, out->centreY, &out->style.parts[0], &frame);
    BAR_ENCL_RECT(BarsLayout(sre), out, &enclosing, kLabelMode_Resource);
    // The new centre keeps the distance from the top of the enclosing rectangle, labels included,
    // to the middle of the bar's first part, plus 2 pixels. With the frame from 10 to 21, the
    // enclosing top at 8 and the sub-line at 100, middle is 15 and centreY 100 + 15 + 2 - 8 = 109.
    const Long middle = (Long(frame.top) + frame.bottom - 1) / 2;
    out->centreY = RsrcGeom_Clamp16(Long(subLine.top) + middle + 2 - enclosing.top);
    // The bar sits in its sub-line, never at the style's own offset.
    BarsClearVertAlign(out->style);
    return true;
}

// ---- Allocation cells ----

Rect cRsrcDataBars::RsrcDataBars_Alloc_Rect(const cRsrcSRE* sre, UInt rsrc, UInt cell, Long n,
                                            Rect dataLine) const {
    if (!BarsAllocShown(sre) || cell == 0) return NullRect;
    const Long top = RsrcDataScrl_SubLine_Top(sre, dataLine.top, n, rsrc);
    // The same bottom, one pixel past the sub-line's height, is used in
    // RsrcDataBars_Draw_AllocLine. The two must change together, or the editor moves off the drawn
    // cell.
    const Long bottom = top + RsrcDataScrl_SubLine_Height(sre, rsrc, n) + 1;
    rGraphBar bar;
    // Just the record id of the placed bar is used here, to find its periods. The cell number is
    // not compared with the bar's count, so a number past the last period gives a rectangle beyond
    // the bar's end.
    if (!RsrcDataBars_Get_GraphBar(
            sre, rsrc, RsrcDataScrl_Clamp_Rect(top, dataLine.left, bottom, dataLine.right), n, &bar))
        return NullRect;
    rBarsAllocCells cells;
    if (!BarsAllocCells(sre, bar.recordId, &cells)) return NullRect;
    return BarsCellRect(cells, cell, bottom, RsrcDataView_TE_Height(sre));
}

Rect cRsrcDataBars::RsrcDataBars_Alloc_EnclRect(const cRsrcSRE* sre, Rect subLine,
                                                const rGraphBar& bar) const {
    if (!BarsAllocShown(sre)) return NullRect;
    rBarsAllocCells cells;
    if (!BarsAllocCells(sre, bar.recordId, &cells)) return NullRect;
    const Long left = cells.x1, right = cells.x1 + cells.count * cells.width;
    return Rect{RsrcGeom_Clamp16(Long(subLine.bottom) - RsrcDataView_TE_Height(sre)), RsrcGeom_Clamp16(left),
                subLine.bottom, RsrcGeom_Clamp16(right)};
}

void cRsrcDataBars::RsrcDataScrl_Draw_SubLine(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Long line,
                                              UInt rsrc, Rect sub, Long n, Rect dataLine) {
    if (!dc.rectangleIntersectsCurrentDrawingArea(ZOV::Rectangle(sub))) return;
    rGraphBar bar;
    // A bar that misses the sub-line's rectangle ends the drawing here, its allocation cells
    // included.
    if (!RsrcDataBars_Get_GraphBar(sre, rsrc, sub, n, &bar) || !GRAPH_BAR_IN_RECT(&bar, sub)) return;
    // The cells do not depend on the bar being shown: with bars switched off, the placed bar still
    // supplies the record id for them.
    if (BarsShown(sre)) DRAW_GRAPH_BAR(dc, &bar, kLabelMode_Resource);
    RsrcDataBars_Draw_AllocLine(dc, sre, bar, line, rsrc, n, dataLine);
}

void cRsrcDataBars::RsrcDataBars_Draw_AllocLine(ZOV::DrawingContext& dc, const cRsrcSRE* sre,
                                                const rGraphBar& bar, Long line, UInt rsrc, Long n,
                                                Rect dataLine) {
    if (!BarsAllocShown(sre)) return;
    rBarsAllocCells cells;
    if (!BarsAllocCells(sre, bar.recordId, &cells)) return;
    Long first = 0, last = 0;
    // Limits the loop to the visible columns, so a bar over thousands of periods costs no more
    // than the window is wide.
    BarsVisibleCells(sre, cells, &first, &last);
    if (first > last) return;
    // The sub-line is measured once for all its cells.
    const Long bottom =
        RsrcDataScrl_SubLine_Top(sre, dataLine.top, n, rsrc) + RsrcDataScrl_SubLine_Height(sre, rsrc, n) + 1;
    const Int height = RsrcDataView_TE_Height(sre);
    cAssignDB* store = BarsAssignments(sre);
    cAssignment* assignment = store ? store->getAssignment(bar.recordId, rsrc) : nullptr;
    for (Long c = first; c <= last; ++c) {
        // The open cell editor draws the selected cell.
        if (sre->SRE_Equal_Sel(kBarsSel_AllocCell, rSelTL{line, UInt(c), UInt(n)}, 0)) continue;
        RsrcDataBars_Draw_Alloc(dc, sre, BarsCellRect(cells, c, bottom, height), UInt(c), assignment,
                                dataLine);
    }
}

void cRsrcDataBars::RsrcDataBars_Draw_Alloc(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Rect cell,
                                            UInt cellNumber, cAssignment* assignment, Rect dataLine) {
    if (!BarsAllocShown(sre) || !assignment) return;
    Rect clip = NullRect;
    SECT_RECT(dataLine, sre->SRE_ContRect(), &clip);
    rTInfo style = RsrcDataView_Data_TInfo();
    const rEInfo metrics = CALC_EInfo(BarsLayout(sre), style, 0, 1, 1, 0, false, false, false);
    const Long unit = sre->SRE_SRpt()->SRpt_SchedUnits();
    cStr allocation, available;
    AssignmentUtils::GetAllocationString(assignment, unit, cellNumber, allocation);
    AssignmentUtils::GetWorkCalendarWorkForPeriodString(assignment, unit, cellNumber, available);
    const Double work = BarsNumberOf(allocation), room = BarsNumberOf(available);
    // Worked out from the two texts, not from minutes: 6 of 8 gives 75. A period without available
    // time gives 0 and avoids the division.
    const Double percent = room == 0 ? 0 : work / room * 100;
    cStr percentText;
    percentText.Str_Cpy_Double(percent, 0, true, false);
    percentText.Str_Cat(&cNumLib::mPercentSign);
    cStr text;
    const Int display = RsrcAllocDisplay();
    if (display == 1 || display == 2) {
        if (display == 2) {
            text.Str_Cpy(&allocation);
            text.Str_Cat(" (");
            text.Str_Cat(&percentText);
            text.Str_Cat(")");
        } else {
            text.Str_Cpy(&percentText);
        }
        // Work above the available time turns the text dark red, but just when a percentage is
        // shown; exactly 100 percent keeps the normal colour.
        if (room != 0 && work / room > 1.0) style.color = cZOVColor::darkRed;
    } else {
        text.Str_Cpy(&allocation);
    }
    cTE::TE_Draw_Text(dc, style, metrics.hInset, metrics.baseline, cell, clip, &text);
}

void cRsrcDataBars::RsrcDataScrl_Draw_SubTitleLine(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc,
                                                   Rect sub, Rect dataLine, Rect maxView, Long n) {
    if (!dc.rectangleIntersectsCurrentDrawingArea(ZOV::Rectangle(sub))) return;
    // The lookup takes an Int, so a larger n is limited first; a plain cast could wrap round to
    // another sub-line.
    const UInt bar = RsrcDataBars_RecID_From_SubLineNum(sre, rsrc, Int(n > MaxI ? MaxI : n));
    cVPlnDB* db = sre ? sre->utilDB() : nullptr;
    if (bar == 0 || !db) return;
    const UInt activity = db->DB_Get_UInt(kBarsFile, kBarsFile, kBarsActivityFld, bar);
    const bool tree = mOwner && mOwner->RsrcData_BarTitleFlag();
    cStr text;
    db->DB_Cpy_ValueStr(kActivitiesFile, kActivitiesFile,
                        tree ? kBarsActivityTreeNameFld : kBarsActivityNameFld, activity, nullptr, &text);
    const rTInfo& style = mAttr.mTitleStyle;
    rEInfo metrics = CALC_EInfo(BarsLayout(sre), style, 0, 4, 1, 0, false, false, false);
    metrics.lineBreaks = 2;
    metrics.afterLineBreaks = 3;
    Rect clip = NullRect;
    SECT_RECT(maxView, dataLine, &clip);
    cTE::TE_Draw_TE_Text(dc, style, metrics, sub, clip, false, &text);
}

// Draws, for each visible period, the work of all the resource's assignments added together, in
// the document's work units.
void cRsrcDataBars::RsrcDataScrl_Draw_Summary(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc,
                                              Rect r) {
    cVPlnDB* db = sre ? sre->utilDB() : nullptr;
    const cSRpt* report = sre ? sre->SRE_SRpt() : nullptr;
    if (!db || !report || report->SRpt_NumSchedCols() < 1) return;
    const Rect sched = sre->SRE_SchedRect(cSRE::kSectMain);
    const Int unit = report->SRpt_SchedUnits();
    const Long width = report->SRpt_Sched_ColWth();
    rMoment shown = sre->SRE_Moment_From_xCoord(cSRE::kSectMain, sched.left);
    if (shown.isEmpty() || Empty_Rect(sched)) return;
    report->SRpt_Round_Moment(unit, &shown, false);
    // The first column begins where its period begins, which can be left of the timeline. If the
    // left edge at 100 falls in a period that starts at 90, with columns 20 wide, the cells start
    // at 90, 110, 130 and so on.
    const Int x0 = sre->SRE_xCoord_From_Moment(cSRE::kSectMain, shown);
    if (x0 == NilI) return;
    const rTInfo style = RsrcDataView_Data_TInfo();
    rEInfo metrics = CALC_EInfo(BarsLayout(sre), style, 0, 1, 1, 0, false, false, false);
    metrics.afterLineBreaks = 3;
    Rect clip = NullRect;
    SECT_RECT(r, sre->SRE_ContRect(), &clip);
    const cRsrcAssTbl* table = BarsTable(sre, rsrc);
    cAssignDB* store = BarsAssignments(sre);
    const Long lines = table ? table->mNumLines : 0;
    for (Long x = x0; x < sched.right; x += width) {
        const Rect cell{r.top, RsrcGeom_Clamp16(x), r.bottom, RsrcGeom_Clamp16(x + width)};
        rMoment start = sre->SRE_Moment_From_xCoord(cSRE::kSectMain, cell.left), end;
        if (start.isEmpty()) break;
        cDateTime::DateTime_Get_Range(unit, start, end, false);
        Double total = 0;
        for (Long k = 1; k <= lines; ++k) {
            // store needs no test: there are lines to visit only when the table was found, and the
            // table comes from the store.
            const cAssignment* a = store->getAssignment(table->RsrcAssTbl_RsrcAssTL(k).bar, rsrc);
            if (!a) continue;
            const Double minutes = a->getWorkSchedule().calculateWorkMinutes(start, end);
            // Skips nil and, by the comparison with itself, NaN, either of which would spoil the
            // total. Each assignment is cut to whole minutes before adding, so 90.7 and 30.6 make
            // 120.
            if (minutes != Double(NilL) && minutes == minutes) total += Double(Long(minutes));
        }
        cStr text;
        UnitsManagerUtils::GetUnitsFromMinutesString(db, total, db->getWorkUnits(), cStr(" "), text);
        cTE::TE_Draw_TE_Text(dc, style, metrics, cell, clip, false, &text);
    }
}

void cRsrcDataBars::drawSelectedItemOverlay(ZOV::DrawingContext& dc, const cRsrcSRE* sre, UInt rsrc,
                                            const ZOV::Rectangle& dataLine, UInt item,
                                            const ZOV::Rectangle& title) const {
    if (RsrcDataView_Compacted() || !BarsShown(sre)) return;
    const Long n = RsrcDataBars_SubLineNum_From_RecID(sre, rsrc, item);
    if (n < 1) return;
    const Rect timeline = dataLine.legacyRectValue(), titleRect = title.legacyRectValue();
    rGraphBar bar;
    // The braces end this saved state, and with it the clip to the timeline, before the title part
    // sets its own clip.
    if (RsrcDataBars_Get_GraphBar(sre, rsrc, RsrcDataScrl_SubLineRect(sre, timeline, n, rsrc), n, &bar)) {
        ZOV::TextLayoutManager::StateSaver saved(dc);
        dc.clipToRectangle(dataLine);
        drawSelectedBarOverlay(dc, bar, sre->isActive());
    }
    ZOV::TextLayoutManager::StateSaver saved(dc);
    dc.clipToRectangle(title);
    Rect sub = RsrcDataScrl_SubLineRect(sre, titleRect, n, rsrc);
    rEInfo metrics = CALC_EInfo(BarsLayout(sre), RsrcDataView_Data_TInfo(), 0, 1, 1, 0, false, false, false);
    metrics.afterLineBreaks = 3;
    // Cuts the sub-line to the height of one text line, so that the marker stands beside the first
    // line of the title and not halfway down a tall sub-line.
    sub.bottom = RsrcGeom_Clamp16(Long(sub.top) + Calc_EInfo_LineHth(&metrics, 1));
    const Int x0 = sub.left, yc = Int((Long(sub.top) + sub.bottom) / 2);
    // Rect takes top, left, bottom, right. For a line from 100 to 114 at x 10, yc is 107 and the
    // box runs from 104 to 111 and from 11 to 15; the marker is a triangle in it that points
    // right.
    const Rect box{Int(yc - 3), Int(x0 + 1), Int(yc + 4), Int(x0 + 5)};
    ZOV::cPolygon marker;
    marker.addPoint(ZOV::Point2D(box.left, box.top));
    marker.addPoint(ZOV::Point2D(box.right, (box.top + box.bottom) / 2.0f));
    marker.addPoint(ZOV::Point2D(box.left, box.bottom));
    dc.resetBrushState();
    if (const ZOV::cColor* colour = ZOV::alternateSelectionColor(sre->isActive())) dc.setColor(*colour);
    dc.fillGeometry(marker);
}

bool cRsrcDataBars::RsrcDataBars_Visible_Cells(const cRsrcSRE* sre, UInt rsrc, Long n, Long* first,
                                               Long* last, Long* periods) const {
    *first = 1;
    *last = *periods = 0;
    // The outputs are already set to an empty range and no periods, so they hold usable values on
    // false too. RsrcDataBars_Advance_SchedCell_Sel ignores the result and relies on this.
    const UInt bar = RsrcDataBars_RecID_From_SubLineNum(sre, rsrc, Int(n > MaxI ? MaxI : n));
    rBarsAllocCells cells;
    if (bar == 0 || !BarsAllocCells(sre, bar, &cells)) return false;
    BarsVisibleCells(sre, cells, first, last);
    *periods = cells.count;
    return true;
}
