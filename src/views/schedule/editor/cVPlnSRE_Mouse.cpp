// Pointer and presses of the schedule-family editor: the status bar's pointer moment, the press
// dispatch (moving selected scale lines, columns and rows, the percent tool), the rubber band
// over timeline items, double clicks, select-all by kind, the hit kinds of selected headings
// and scale lines, and the moment under a point.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "graphics/exchange/cGraphicImportExport.h"
#include "graphics/legacy/cLegacyImage.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/status/cStatBar.h"
#include "viewengine/text/cTE.h"
#include "viewengine/track/TrackingLoops.h"
#include "viewmodel/dateline/rDateLine.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/gantt/IColumnFormatHost.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// The editor layer's analysis kinds.
enum : Int {
    // These kinds extend the base editor's hit kinds. The hit tests further down put the first
    // three into the hit record, VPlnSRE_Mouse_Dispatch routes all five to their trackers, and
    // SRE_SelType_From_AnalType turns the first three back into selection types. A new kind needs
    // an entry in each place that applies to it.
    kVPlnSREMouse_MvTScaleL = 41,
    kVPlnSREMouse_MvBScaleL = 42,
    kVPlnSREMouse_MvTRptCol = 43,
    kVPlnSREMouse_MvRptL = 44,
    kVPlnSREMouse_FillBar = 45,
};
constexpr Int kVPlnSREMouse_CursSelected = 515, kVPlnSREMouse_CursSelHdg = 707,
              kVPlnSREMouse_CursPercent = 512;
constexpr Int kVPlnSREMouse_ArrowTool = 1, kVPlnSREMouse_ReviseTool = 4;
constexpr Int kVPlnSREMouse_FitToPages = 2, kVPlnSREMouse_AlertCollection = 801,
              kVPlnSREMouse_FitToPagesAlert = 35;
constexpr Int kVPlnSREMouse_HyperlinkData = 9;

bool VPlnSREMouse_ContextClick() { return c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick(); }

// A column number is split into two 16-bit halves because the selection entry holds it in its two
// item fields, with the line left at 0. Column 65538 (0x10002) becomes low half 2 and high half 1.
// Selection tests for columns must use this form or they will not match.
rSelTL VPlnSREMouse_ColumnTL(Long column) {
    return rSelTL{0, UInt(ULong(column) & 0xFFFF), UInt(ULong(column) >> 16)};
}

// The rubber band stays inside the timeline's lines; the view scrolls toward the pointer.
struct rVPlnSREMouse_BandData {
    // The tracking loop hands its hook only a char pointer, so the editor and the clamping limits
    // travel together in this record. It lives on the caller's stack for the length of the drag.
    cSRE* editor = nullptr;
    Rect limit{0, 0, 0, 0};
};

// Tracking hook for the rubber band. It lets the view scroll first and then pulls the point back
// inside the limits, whose right and bottom edges are exclusive: with left 100 and right 300, a
// pointer at 350 becomes 299.
Int VPlnSREMouse_BandHook(const Point& mouse, Rect rect, Point* pt, Int constraints, Int* h, Int* v,
                          char* data) {
    auto* d = reinterpret_cast<rVPlnSREMouse_BandData*>(data);
    if (!d || !pt) return 0;
    // The scroll helper has to see the point before it is clamped; afterwards a pointer beyond the
    // limit could no longer be told from one just inside it.
    Hk_SRE_Trk_Scrl(mouse, rect, pt, constraints, h, v, reinterpret_cast<char*>(d->editor));
    pt->h = std::clamp<Int>(pt->h, d->limit.left, Int(std::max(d->limit.left, d->limit.right) - 1));
    pt->v = std::clamp<Int>(pt->v, d->limit.top, Int(std::max(d->limit.top, d->limit.bottom) - 1));
    return 0;
}

// Both NilI and MaxI stand for a coordinate that a graph record does not have, so the two must be
// tested together before any arithmetic on it.
bool VPlnSREMouse_Absent(Int x) { return x == NilI || x == MaxI; }

}  // namespace

// ---- Pointer ----

bool cVPlnSRE::Util_Cursor_Contents(Point p) {
    // The action column gets the first say. When it takes the pointer, the status bar's moment is
    // emptied, so no date from an earlier position over the timeline stays behind.
    if (VPlnSRE_ActnCol_Cursor(p)) {
        cStatBar::SetCursorMoment(rMoment(NilL, NilI));
        return true;
    }
    // The base class decides the cursor, and its answer is what this method returns; the status
    // bar work below does not alter it.
    const bool set = cSRE::Util_Cursor_Contents(p);
    bool hide = false, showDate = true, showTime = false;
    pointerDateOptions(&hide, &showDate, &showTime);
    // With the pointer date hidden, or with neither date nor time wanted, the status bar is not
    // touched at all.
    if (!hide && (showDate || showTime)) {
        Int section = 0;
        // A moment is shown only over the timeline and only if the base class set a cursor there.
        // Anywhere else an empty moment replaces the last one.
        const bool overTimeline = SRE_Get_SectorType(p, &section) == STyp_SchedCont;
        cStatBar::SetCursorMoment(overTimeline && set ? SRE_Moment_From_xCoord(section, p.h)
                                                      : rMoment(NilL, NilI));
    }
    return set;
}

bool cVPlnSRE::Util_Mouse_Contents(Point p, Int clicks) {
    // Same order as in Util_Cursor_Contents, so the part that chose the cursor is also the part
    // that receives the press.
    if (VPlnSRE_ActnCol_Mouse(p, clicks)) return true;
    return cSRE::Util_Mouse_Contents(p, clicks);
}

rMoment cVPlnSRE::momentForPoint(const ZOV::Point2D& p) const {
    // Point takes the vertical coordinate first, hence y before x. The casts drop the fractions.
    const Point at{Int(p.y()), Int(p.x())};
    Int section = 0;
    // The section found here is needed for the conversion below, because a horizontal position has
    // a moment only relative to its timeline section. Outside the timeline the caller gets an
    // empty moment and must test for it.
    if (SRE_Get_SectorType(at, &section) != STyp_SchedCont) return rMoment(NilL, NilI);
    return SRE_Moment_From_xCoord(section, at.h);
}

// ---- Presses ----

void cVPlnSRE::SRE_Mouse(Point p, Int clicks, const rSREA& a) {
    // This runs before the dispatch and for every kind of press that arrives here, whatever the
    // press then does.
    if (cVPlnDB* db = utilDB()) db->DB_Flag_Mod(true, nullptr);
    VPlnSRE_Mouse_Dispatch(p, clicks, a);
}

void cVPlnSRE::SRE_Show_ColumnFormat(Int page) {
    if (IColumnFormatHost* columns = ColumnFormatHost_Get()) columns->ShowColumnFormat(*this, page, 0);
}

// Routes a press by the kind that the hit test left in the record. Kinds not listed belong to the
// base editor, so the default branch must stay or ordinary selection presses would go nowhere.
void cVPlnSRE::VPlnSRE_Mouse_Dispatch(Point p, Int clicks, const rSREA& a) {
    switch (a.type) {
    case kVPlnSREMouse_MvTScaleL:
        W_Bug("SRE_Mouse - VPlnATyp_MvTScaleL");
        SRE_Track_MvTScaleL(p, clicks, a);
        return;
    case kVPlnSREMouse_MvBScaleL:
        W_Bug("SRE_Mouse - VPlnATyp_MvBScaleL");
        SRE_Track_MvBScaleL(p, clicks, a);
        return;
    case kVPlnSREMouse_MvTRptCol:
        W_Bug("SRE_Mouse - VPlnATyp_MvTRptCol");
        SRE_Track_MvTRptCol(p, clicks, a);
        return;
    case kVPlnSREMouse_MvRptL:
        W_Bug("SRE_Mouse - VPlnATyp_MvRptL");
        VPlnSRE_Track_Move_Record(p, a.colSect, a.line);
        return;
    case kVPlnSREMouse_FillBar:
        VPlnSRE_Track_FillABar(p, a);
        // The tool is given back even when the percent drag ended early, for example because the
        // bar had no graph record, since the tracker reports no result.
        if (cVPlnSRpt* report = VPlnSRpt()) report->doneUsingTool();
        return;
    default:
        cSRE::SRE_Mouse(p, clicks, a);
        return;
    }
}

void cVPlnSRE::SRE_Track_SchedCont(Point p, const rSREA& a) {
    // A context click must not start a rubber band or disturb the selection the menu is about to
    // act on.
    if (VPlnSREMouse_ContextClick()) return;
    cVPlnSRpt* report = VPlnSRpt();
    // Without a view model the press is treated as one with the arrow tool, which selects items.
    const Int tool = report ? report->VPlnSRpt_ToolID() : kVPlnSREMouse_ArrowTool;
    if (tool == kVPlnSREMouse_ArrowTool || tool == kVPlnSREMouse_ReviseTool) {
        VPlnSRE_Track_Mouse_Sel_Items(p, a);
        return;
    }
    if (ENT_CUR_Util_SEL()) UNDO_CUR_Util_SEL();
}

void cVPlnSRE::VPlnSRE_Track_Mouse_Sel_Items(Point p, const rSREA& a) {
    // Shift on an existing selection of type 8 or 9 extends it, and then the pending edit is left
    // alone. Every other press must first end that edit, and if it cannot be ended the drag does
    // not start.
    const bool extend = (mSelType == 8 || mSelType == 9) && (a.keyBits & kSREAKeyShift);
    if (!extend) {
        if (!VPlnSRE_End_Pending_Edit()) return;
    }
    // The band starts as a single pixel: a press at v 50, h 80 gives top 50, left 80, bottom 51,
    // right 81.
    Rect band{p.v, p.h, Int(p.v + 1), Int(p.h + 1)};
    const Long firstBefore = mvView.lines.firstLine, lastBefore = mvView.lines.lastLine;
    W_Bug("Visible line range before tracking = ", firstBefore, lastBefore);
    rVPlnSREMouse_BandData data;
    data.editor = this;
    // If the content area and this section's timeline do not overlap, there is nothing to select
    // in and the drag is dropped. The overlap shrunk by one pixel on each side is the limit for
    // both the hook and the overlay.
    if (!SECT_RECT(mContRect, SRE_SchedRect(a.colSect), &data.limit)) return;
    INSET_RECT(&data.limit, 1, 1);
    ZOV::SelectionRectDrawFunction overlay(band, ZOV::Rectangle(data.limit));
    Point mouse = p;
    const bool drawn = ZOV::trackRectangle(*this, &band, mouse, ZOV::kHandleBottomRight, 0, &overlay,
                                           &VPlnSREMouse_BandHook, reinterpret_cast<char*>(&data));
    // No band was drawn, so the press picks no items here; the selections are only repainted.
    if (!drawn) {
        invalidateSelections();
        return;
    }
    const Long firstAfter = mvView.lines.firstLine, lastAfter = mvView.lines.lastLine;
    W_Bug("Visible line range after  tracking = ", firstAfter, lastAfter);
    VPlnSRE_Sel_Items_In_Rect(a, band, std::min(firstBefore, firstAfter), std::max(lastBefore, lastAfter));
    invalidateSelections();
    // Comes last, since the menus have to reflect the selection that the band has just made.
    SRE_VDate_Menus_For_Sel();
}

// Drags the percent complete of one bar. It works out which drawn bar carries the progress, lets a
// rectangle follow the pointer from that bar's start, and turns the released position into a
// percentage of the bar's width.
void cVPlnSRE::VPlnSRE_Track_FillABar(Point p, const rSREA& a) {
    const UInt bar = SchedSREA_ItemID(a);
    // Only an item of type 1 with a nonzero id is a bar that can be filled. The pending edit is
    // ended last in this test, so a press on anything else leaves it open.
    if (SchedSREA_ItemType(a) != 1 || bar == 0 || !VPlnSRE_End_Pending_Edit()) return;
    SET_CURSOR(kVPlnSREMouse_CursPercent);
    UApp_Disp_Undo();
    rGraphBar graph;
    if (!VPlnSRE_Get_GraphBar(a, false, &graph)) return;
    if (mSRpt && mSRpt->SRpt_SnapToGrid()) {
        // NilI means there is no grid position for this point, and the raw coordinate stays.
        // Snapping here concerns the place of the press, not the release.
        const Int snapped = SRE_Get_Sched_xGrid_Coord(a.colSect, p.h, 0);
        if (snapped != NilI) p.h = snapped;
    }
    // Progress is drawn on the revised bar when the style puts it there and the revised dates
    // differ; otherwise, and for a bar without revised dates, on the scheduled bar.
    const rBarStyleHeader h = BarStyle_Header(graph.style);
    const bool differs = (graph.flags & (kGraphBar_RevisedStartDiffers | kGraphBar_RevisedFinishDiffers |
                                         kGraphBar_RevisedShown)) != 0;
    Int start = graph.startX, end = graph.finishX, y = graph.centreY;
    // One revised end is enough to count as placed; the other may still be absent and is filled in
    // further down.
    const bool revisedPlaced =
        !VPlnSREMouse_Absent(graph.revStartX) || !VPlnSREMouse_Absent(graph.revFinishX);
    // In revised mode 1 both ends come from the revised bar. In mode 2 with actual mode 1 each end
    // is replaced on its own: a bar from 100 to 200 whose finish alone is revised to 240 is
    // measured from 100 to 240.
    if (differs && revisedPlaced && h.revisedMode == 1) {
        start = graph.revStartX;
        end = graph.revFinishX;
    } else if (differs && revisedPlaced && h.revisedMode == 2 && h.actualMode == 1) {
        if ((graph.flags & kGraphBar_RevisedStartDiffers) && !VPlnSREMouse_Absent(graph.revStartX))
            start = graph.revStartX;
        if ((graph.flags & kGraphBar_RevisedFinishDiffers) && !VPlnSREMouse_Absent(graph.revFinishX))
            end = graph.revFinishX;
    }
    // The offsets are subtracted from the centre line, so with centreY 60 and an offset of 4 the
    // rectangle is centred on 56. The actual offset has priority; the revised one applies only if
    // the revised mode is not 2.
    if (h.actualMode == 1)
        y = Int(graph.centreY - h.actualOffset);
    else if (h.revisedMode != 2)
        y = Int(graph.centreY - h.revisedOffset);
    // A bar with just one known end collapses to that point. With both ends absent the values stay
    // absent and go to BAR_RECT as they are.
    if (VPlnSREMouse_Absent(start)) start = end;
    if (VPlnSREMouse_Absent(end)) end = start;
    Int height = Part_Body(graph.style.parts[2]).height;
    // A part without a height still needs one pixel, so that the dragged rectangle has some
    // extent.
    if (height == 0) height = 1;
    Rect r;
    if (!BAR_RECT(start, end, y, height, &r) || r.right <= r.left) return;
    // From here on the right edge belongs to the pointer, so the rectangle shows the new progress
    // and no longer the bar's length. The true ends stay in start and end.
    r.right = Int(p.h + 1);
    Point mouse = p;
    ZOV::trackRectangle(*this, &r, mouse, ZOV::kHandleBottomRight, 1, nullptr, nullptr, nullptr);
    // Only the right edge follows the pointer, never left of the bar's start.
    const Int right = Int(std::max<Int>(mouse.h, r.left) + 1);
    // With the bar and the rectangle both starting at 100 and the bar ending at 300, a release at
    // 150 gives 50 * 100 / 200 = 25 percent, one at 299 gives 99.5 and one at 300 gives 100. Where
    // both ends are equal, one of the first two branches applies, so the division never sees a
    // zero width.
    const Int s = std::min(start, end), e = std::max(start, end);
    Double percent = 0;
    if (right - 1 <= s)
        percent = 0;
    else if (right > e)
        percent = 100;
    else
        percent = Double(right - 1 - r.left) * 100.0 / Double(e - s);
    VPlnSRE_Set_Bar_PercentComplete(bar, percent, true, a.line);
}

// ---- Double clicks ----

bool cVPlnSRE::doubleClick(const ZOV::Point2D& where) {
    // The action column would answer first; it is not shown.
    const Point p{Int(where.y()), Int(where.x())};
    rSREA a;
    Int cursor = 0;
    // The point is analysed afresh and its kind mapped to a selection type, so a heading or scale
    // line that reports a move kind because it is already selected is still recognised here.
    if (SRE_Analyze_Point(p, 2, &a, &cursor)) {
        const Int type = SRE_SelType_From_AnalType(a.type);
        // The format dialog opens only for a scale line that is selected already. The click counts
        // as handled even when no dialog host is installed.
        if ((type == 3 || type == 4) && SRE_Item_Selected(type, nullptr, rSelTL{a.line, 0, 0})) {
            if (ISREDialogsHost* dialogs = SREDialogsHost_Get()) dialogs->ShowFormatTimescale(*this);
            return true;
        }
        if (type == 1 && SRE_Item_Selected(1, nullptr, VPlnSREMouse_ColumnTL(a.column))) {
            if (IColumnFormatHost* columns = ColumnFormatHost_Get()) columns->ShowColumnFormat(*this, 0, 0);
            return true;
        }
    }
    // Everything that is not a selected heading or scale line takes the base path, which includes
    // the cell double clicks.
    return cSRE::doubleClick(where);
}

void cVPlnSRE::SRE_TScaleL_Double_Click(const rSelTL&) {
    if (ISREDialogsHost* dialogs = SREDialogsHost_Get()) dialogs->ShowFormatTimescale(*this);
}

void cVPlnSRE::SRE_BScaleL_Double_Click(const rSelTL&) {
    if (ISREDialogsHost* dialogs = SREDialogsHost_Get()) dialogs->ShowFormatTimescale(*this);
}

void cVPlnSRE::SRE_TRptHdg_Double_Click(const rSRECell&) {
    if (IColumnFormatHost* columns = ColumnFormatHost_Get()) columns->ShowColumnFormat(*this, 0, 0);
}

void cVPlnSRE::SRE_Cell_Double_Click(const rSelTL&) {
    // Selection type 5 opens the record format. Type 6 goes on to the cell itself, and any other
    // type does nothing.
    if (mSelType == 5) {
        VPlnSRE_Show_Record_Format(1);
        return;
    }
    if (mSelType != 6) return;
    Long line = 0, column = 0;
    if (!SRE_Get_Sel_Cell(6, MaxL, &line, &column)) return;
    if (ImageCellSelected()) {
        // A null image means nothing was imported and the cell stays as it was. Otherwise this
        // method holds a reference and gives it up once the insertion is done.
        if (ZOV::cLegacyImage* image = ZOV::cGraphicImportExport::ImportFileIntoImageObject(nullptr, true)) {
            InsertImageAtRowColumn(image, line, column);
            image->release();
        }
        return;
    }
    // Past the image case, only hyperlink columns react to the double click. The field comes from
    // the column and the record from the cell, and the hyperlink editor needs both.
    if (DataTypeForColumn(column) != kVPlnSREMouse_HyperlinkData) return;
    UInt file = 0, field = 0, recordFile = 0, record = 0;
    SRE_Get_Column_FileID_FldID(column, &file, &field);
    SRE_Get_Record_From_Cell(line, column, 0, &recordFile, &record);
    VPlnSRE_Edit_Cell_Hyperlink(line, file, field, record, nullptr);
}

// ---- Select all ----

bool cVPlnSRE::SRE_SelectAll_Items() {
    // The current edit has to be finished first; if that is refused, nothing is selected and the
    // caller is told so.
    if (!ENT_CUR_Util_SEL()) return false;
    // Codes of VPlnSRE_Get_Selected_Item_Type: 1 bar, 2 link, 3 text block, 4 picture, 5 legend,
    // 6 pointer, 7 embedded object.
    switch (VPlnSRE_Get_Selected_Item_Type()) {
    // Each call raises one flag for the kind wanted: the first for bars, the second for text
    // blocks, the fourth for legends, the seventh for pointers. Pictures and embedded objects have
    // no case and end in the selection dialog.
    case 1:
        VPlnSRE_SelAll_Sched_Items(true, false, false, false, false, false, false);
        return true;
    case 3:
        VPlnSRE_SelAll_Sched_Items(false, true, false, false, false, false, false);
        return true;
    case 5:
        VPlnSRE_SelAll_Sched_Items(false, false, false, true, false, false, false);
        return true;
    case 6:
        VPlnSRE_SelAll_Sched_Items(false, false, false, false, false, false, true);
        return true;
    case 2:
        // Links are selected by SRE_SelectAll_LnkItems.
        VPlnSRE_SelAll_Sched_Items(false, false, false, false, false, false, false);
        return true;
    default:
        if (ISREDialogsHost* dialogs = SREDialogsHost_Get()) dialogs->ShowAdvancedSelection(*this);
        return true;
    }
}

bool cVPlnSRE::SRE_SelectAll_LnkItems() {
    // Counterpart of SRE_SelectAll_Items for links, which use the sixth flag. Pointers are
    // accepted here as well and give the same result in both methods.
    switch (VPlnSRE_Get_Selected_Item_Type()) {
    case 2:
        VPlnSRE_SelAll_Sched_Items(false, false, false, false, false, true, false);
        return true;
    case 6:
        VPlnSRE_SelAll_Sched_Items(false, false, false, false, false, false, true);
        return true;
    default:
        if (ISREDialogsHost* dialogs = SREDialogsHost_Get()) dialogs->ShowAdvancedSelection(*this);
        return true;
    }
}

// ---- Hit kinds of selected headings and scale lines ----

bool cVPlnSRE::SRE_Analyze_RptTHdg_Point(Point p, rSREA* a, Int* cursor) {
    // The base class finds the heading first; the code below only upgrades its select hit to a
    // move hit. Each early return of true therefore keeps the base result.
    if (!cSRE::SRE_Analyze_RptTHdg_Point(p, a, cursor)) return false;
    if (a->type != ATyp_SelTRptHdg || VPlnSREMouse_ContextClick()) return true;
    // With Command or Shift held the press is meant to change the selection, so even a selected
    // heading stays a plain select hit.
    if (!mSelTbl || mSelTbl->mNumLines == 0 || (a->keyBits & (kSREAKeyCommand | kSREAKeyShift))) return true;
    Long column = 0;
    if (!SRE_Find_ColNum(p, mTopHdgsRect, &column)) return true;
    if (!SRE_Item_Selected(1, nullptr, VPlnSREMouse_ColumnTL(column))) return true;
    // Changing the kind is what later sends the press to SRE_Track_MvTRptCol. The column is stored
    // too, because doubleClick reads it from the record.
    a->type = kVPlnSREMouse_MvTRptCol;
    a->column = column;
    *cursor = kVPlnSREMouse_CursSelHdg;
    return true;
}

bool cVPlnSRE::SRE_PtIn_SelTSchdlL(Point p, rSREA* a, Int* cursor) {
    // A disabled scale type or hidden top headings make the area no hit at all, and the record is
    // left unchanged.
    if (SRE_Type_Disabled(ATyp_SelTScaleL) || !mvView.topHdgs.shown) return false;
    Long line = 0;
    if (!SRE_Find_Top_Scale_LineNum(p, a->colSect, &line)) return false;
    a->line = line;
    // The line can be dragged only if it is selected already and no modifier is held; otherwise
    // the same press selects it.
    const bool move = !(a->keyBits & (kSREAKeyCommand | kSREAKeyShift)) && mSelTbl &&
                      mSelTbl->mNumLines > 0 && SRE_Item_Selected(3, nullptr, rSelTL{line, 0, 0});
    a->type = move ? Int(kVPlnSREMouse_MvTScaleL) : Int(ATyp_SelTScaleL);
    *cursor = move ? kVPlnSREMouse_CursSelected : Int(kCursSelect);
    return true;
}

bool cVPlnSRE::SRE_PtIn_SelBSchdlL(Point p, rSREA* a, Int* cursor) {
    // When the bottom scale mirrors the top one, its lines are selected as top lines: the plain
    // kind and the selection type tested (3 instead of 4) both switch. A move still gets the
    // bottom kind, so the bottom tracker handles it.
    const bool mirrors = mSRpt && mSRpt->SRpt_BotMirrorsTop();
    const Int plain = mirrors ? Int(ATyp_SelTScaleL) : Int(ATyp_SelBScaleL);
    if (SRE_Type_Disabled(plain) || !mvView.botHdgs.shown) return false;
    Long line = 0;
    if (!SRE_Find_Bot_Scale_LineNum(p, a->colSect, &line)) return false;
    a->line = line;
    const bool move = !(a->keyBits & (kSREAKeyCommand | kSREAKeyShift)) && mSelTbl &&
                      mSelTbl->mNumLines > 0 &&
                      SRE_Item_Selected(mirrors ? 3 : 4, nullptr, rSelTL{line, 0, 0});
    a->type = move ? Int(kVPlnSREMouse_MvBScaleL) : plain;
    *cursor = move ? kVPlnSREMouse_CursSelected : Int(kCursSelect);
    return true;
}

// Move kinds must map to the selection type of the thing being moved, since the base class is only
// asked about the others.
Int cVPlnSRE::SRE_SelType_From_AnalType(Int type) const {
    switch (type) {
    case kVPlnSREMouse_MvTScaleL:
        return 3;
    case kVPlnSREMouse_MvBScaleL:
        return 4;
    case kVPlnSREMouse_MvTRptCol:
        return 1;
    default:
        return cSRE::SRE_SelType_From_AnalType(type);
    }
}

// ---- Columns ----

void cVPlnSRE::SRE_Insert_New_RptColumn(Long line, Long column, bool flag) {
    if (ISREDialogsHost* dialogs = SREDialogsHost_Get()) dialogs->ShowInsertColumn(*this, line, column, flag);
    // The layout is saved after the dialog call has returned, and also when no dialog host is
    // installed.
    SRE_SaveCurLayout();
}

void cVPlnSRE::SRE_Track_SzSchdlCol(Point p, const rSREA& a) {
    // While the page options fit the report to pages, column widths cannot be dragged; the user
    // gets an alert and the base tracker is not entered.
    if (mSRpt && mSRpt->SRpt_PageOptionsType() == kVPlnSREMouse_FitToPages) {
        PromptHost().SHOW_OK_ALERT(0, kVPlnSREMouse_AlertCollection, kVPlnSREMouse_FitToPagesAlert);
        return;
    }
    cSRE::SRE_Track_SzSchdlCol(p, a);
}

bool cVPlnSRE::VPlnSRE_PtIn_DateLine(Point p, rSREA* a, Int hitType) const {
    const cSRpt* report = SRE_SRpt();
    if (!report || !report->SRpt_ShowDateLines()) return false;
    // The datelines are tried in index order, so where two lie close together the lower index
    // wins.
    for (Int n = 0; n < kNumDateLines; ++n) {
        const rDateLine& line = report->SRpt_DateLine(n);
        // A dateline that is not drawn is not there to be pressed.
        if (!line.shown || line.moment.isEmpty()) continue;
        // The catch area is half the line's width plus two pixels on either side. A line of width
        // 3 has a half of 1, so a pointer at 200 accepts moments from x 197 to x 203, both ends
        // included.
        const Int half = Int(line.width / 2);
        const rMoment from = SRE_Moment_From_xCoord(a->colSect, Int(p.h - 2 - half));
        const rMoment to = SRE_Moment_From_xCoord(a->colSect, Int(p.h + 2 + half));
        if (from.isEmpty() || to.isEmpty() || line.moment < from || to < line.moment) continue;
        a->type = hitType;
        // The index is stored counting from 0, so 0 in the hit is the first dateline and not a
        // missing item.
        SchedSREA_Set_Item(a, 0, UInt(n), 0);
        return true;
    }
    return false;
}
