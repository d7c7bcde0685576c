// The assignment-bars line under the pointer: which bar or allocation cell a point hits and the
// cursor there, the bar's hover box, dragging a bar to another sub-line, the rubber band, the
// summary band, deleting a selected bar and redrawing what an edit touched.
#include <cstring>

#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "engine/assign/cAssignDB.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/ResourceViewGeometry.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/line/cRsrcDataBars.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/BarHits.h"
#include "views/schedule/graphics/GraphRecords.h"
#include "views/schedule/hover/cVPlnDBZep_Bar.h"

namespace {

constexpr Int kBarsItems_ArrowTool = 1, kBarsItems_ReviseTool = 4, kBarsItems_PercentTool = 5;
constexpr Int kBarsItems_BarKind = 1;
constexpr Int kBarsItems_ItemSel = 8, kBarsItems_SummarySel = 21;
constexpr Int kBarsItems_Toggle = 1, kBarsItems_AddMissing = 2;
constexpr Int kBarsItems_CellCursor = 1;
// The allocation cell lies this far inside its period on every side.
constexpr Int kBarsItems_CellInset = 2;
// Past the hundredth cell each probe starts this far beyond the previous period.
constexpr Long kBarsItems_FarCells = 100, kBarsItems_FarStep = 10;
// A bar's hit area reaches a little beyond its sub-line where markers count as 5 pixels.
constexpr Long kBarsItems_HitSlop = 4;
// The resource view drags a bar between sub-lines.
constexpr ULong kBarsItems_SubLineTracking = 32;

cRsrcSRpt* ItemsModel(const cRsrcSRE* sre) { return sre ? sre->RsrcSRpt() : nullptr; }
bool ItemsBarsShown(const cRsrcSRE* sre) { return ItemsModel(sre) && ItemsModel(sre)->RsrcSRpt_ShowBars(); }
bool ItemsAllocShown(const cRsrcSRE* sre) { return ItemsModel(sre) && ItemsModel(sre)->RsrcSRpt_ShowAlloc(); }
cAssignDB* ItemsAssignments(const cRsrcSRE* sre) {
    cVPlnDB* db = sre ? sre->utilDB() : nullptr;
    return db ? db->getAssignDB() : nullptr;
}
// Both 0 and NilUI stand for no resource and give no table, the same answer as a null view or one
// without a document.
cRsrcAssTbl* ItemsTable(const cRsrcSRE* sre, UInt rsrc) {
    cAssignDB* store = ItemsAssignments(sre);
    return store && rsrc != 0 && rsrc != NilUI ? store->getAssignedTasks(rsrc) : nullptr;
}
ZOV::TextLayoutManager& ItemsLayout(const cRsrcSRE* sre) {
    return const_cast<cRsrcSRE*>(sre)->asyncTextLayoutManager();
}

// The cursor of a bar part under the arrow and revise tools; the given one otherwise.
Int ItemsBarCursor(Int tool, Int part, Int cursor) {
    static constexpr Int kArrow[3] = {601, 603, 602}, kRevise[3] = {607, 608, 609};
    if (part < 1 || part > 6) return cursor;
    // Parts 1 to 3 and 4 to 6 share the three columns: part 5 gives (5 - 1) % 3 = 1, so cursor 603
    // under the arrow tool and 608 under the revise tool.
    const Int column = Int((part - 1) % 3);
    if (tool == kBarsItems_ArrowTool) return kArrow[column];
    if (tool == kBarsItems_ReviseTool) return kRevise[column];
    return cursor;
}

Rect ItemsClip(const cRsrcSRE* sre, Rect a, Rect b) {
    return RsrcGeom_Intersect(RsrcGeom_Intersect(a, b), sre->SRE_ContRect());
}

}  // namespace

// ---- Hit tests ----

bool cRsrcDataBars::RsrcDataView_PtIn_Item(Point pt, cRsrcSRE* sre, rSREA* hit, UInt rsrc, Int* cursor,
                                           Rect dataLine) {
    // Walks the sub-lines from the first visible one down and returns at the first that claims the
    // point, so where neighbours overlap the upper one wins. A compacted line hits nothing.
    if (!sre || !hit || RsrcDataView_Compacted()) return false;
    if (!RsrcGeom_In(pt, RsrcGeom_Intersect(dataLine, sre->SRE_ContRect()))) return false;
    const bool barsShown = ItemsBarsShown(sre), allocShown = ItemsAllocShown(sre);
    const Long n = RsrcDataScrl_Num_SubLines(sre, rsrc);
    // Tops are summed as we go: asking each sub-line for its own rectangle would sum them anew.
    Long top = dataLine.top;
    for (Long k = mTopSubLine; k <= n; ++k) {
        const Long height = RsrcDataScrl_SubLine_Height(sre, rsrc, k);
        // The extra pixel makes a sub-line overlap the next one's top row; top itself advances by
        // height alone, so the pixel does not add up over many sub-lines.
        const Long bottom = top + height + 1;
        // Nothing further down can reach the point. With a slop of 4, a sub-line whose top is 130
        // is still tested for a point at 126 and ends the walk for one at 125.
        if (top > Long(pt.v) + kBarsItems_HitSlop) break;
        if (bottom + kBarsItems_HitSlop < Long(pt.v)) {
            top += height;
            continue;
        }
        const Rect sub = RsrcDataScrl_Clamp_Rect(top, dataLine.left, bottom, dataLine.right);
        top += height;
        rGraphBar bar;
        if (!RsrcDataBars_Get_GraphBar(sre, rsrc, sub, k, &bar)) continue;
        Int part = 0;
        // The bar is asked before the allocation cells of its sub-line, so it wins where both
        // cover the point.
        if (barsShown && ANALYZE_GRAPH_BAR(pt, &bar, &part, false)) {
            const cRsrcSRpt* model = ItemsModel(sre);
            const Int tool = model ? model->VPlnSRpt_ToolID() : kBarsItems_ArrowTool;
            if (cursor) *cursor = ItemsBarCursor(tool, part, *cursor);
            cVPlnSRE::SchedSREA_Set_Item(hit, kBarsItems_BarKind, bar.recordId, part);
            hit->barPart = part;
            hit->subLine = Int(k > MaxI ? MaxI : k);
            hit->colSect = cSRE::kSectMain;
            // The percent tool drags progress on a plain press; only its context click is an item hit.
            if (tool != kBarsItems_PercentTool || c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick())
                hit->type = ATyp_SchedItem;
            return true;
        }
        // Without a caller's cursor, part serves as a scratch target for the cursor value; nothing
        // needs it once the bar test has failed.
        if (allocShown &&
            RsrcDataBars_Analyze_AllocLine(sre, rsrc, sub, pt, bar, cursor ? cursor : &part, hit)) {
            hit->subLine = Int(k > MaxI ? MaxI : k);
            hit->type = ATyp_SchedCellTE;
            return true;
        }
    }
    return false;
}

// Finds the period whose cell holds the point and stores its number, counted from 1 at the line's
// left edge, in hit->allocCell. Points in the gaps between cells hit nothing, and neither does a
// bar without an assignment to this resource.
bool cRsrcDataBars::RsrcDataBars_Analyze_AllocLine(cRsrcSRE* sre, UInt rsrc, Rect subLine, Point pt,
                                                   const rGraphBar& bar, Int* cursor, rSREA* hit) {
    if (!sre) return false;
    const Rect line = RsrcDataBars_Alloc_EnclRect(sre, subLine, bar);
    cAssignDB* store = ItemsAssignments(sre);
    if (!RsrcGeom_In(pt, line) || !store || !store->getAssignment(bar.recordId, rsrc)) return false;
    if (line.left > line.right) return false;
    const cSRpt* report = sre->SRE_SRpt();
    if (!report) return false;
    const Int unit = report->SRpt_SchedUnits();
    Long x = line.left, c = 1;
    // Up to the hundredth cell every probe is the next period, so the search may start at the
    // point's own period, numbered from the line's first: the answer is the same, without a walk
    // over every period of a long bar.
    rMoment lineStart = sre->SRE_Moment_From_xCoord(cSRE::kSectMain, line.left);
    rMoment here = sre->SRE_Moment_From_xCoord(cSRE::kSectMain, pt.h);
    if (!lineStart.isEmpty() && !here.isEmpty()) {
        report->SRpt_Round_Moment(unit, &lineStart, false);
        report->SRpt_Round_Moment(unit, &here, false);
        const Long a = report->SRpt_UnitNum_From_Unit_Mom(unit, lineStart, false);
        const Long b = report->SRpt_UnitNum_From_Unit_Mom(unit, here, false);
        // If the line starts in unit 40 and the point lies in unit 44, p is 5 and the loop starts
        // at the point as cell 5. A nil unit number gives 0, which leaves the walk at the line's
        // first cell.
        const Long p = a != NilL && b != NilL ? b - a + 1 : 0;
        // Beyond cell 100 the walk adds 10 pixels per step and may pass over narrow periods, so
        // its count can differ from p; such points take the full walk. A p of 1 is where the walk
        // begins anyway.
        if (p > 1 && p <= kBarsItems_FarCells) x = pt.h, c = p;
    }
    for (; x <= line.right; ++c) {
        rMoment start = sre->SRE_Moment_From_xCoord(cSRE::kSectMain, RsrcGeom_Clamp16(x)), end;
        if (start.isEmpty()) return false;
        // Widens the probe's moment to its period, so x may lie anywhere inside it, as it does
        // after the jump to pt.h.
        cDateTime::DateTime_Get_Range(unit, start, end, false);
        const Int x1 = sre->SRE_xCoord_From_Moment(cSRE::kSectMain, start);
        const Int x2 = sre->SRE_xCoord_From_Moment(cSRE::kSectMain, end);
        if (x1 == NilI || x2 == NilI) return false;
        // A period from x 50 to 70 gives a cell from 52 to 68. A point at 69 misses it and moves
        // the probe to 71; if the next period starts at 70, its cell starts at 72, right of the
        // point, and the search ends.
        const Rect cell = RsrcGeom_Inset(Rect{line.top, x1, line.bottom, x2}, kBarsItems_CellInset);
        if (RsrcGeom_In(pt, cell)) {
            if (cursor) *cursor = kBarsItems_CellCursor;
            if (hit) hit->allocCell = c;
            W_BUG("Between Moments ", 5, start.day, start.minute, end.day, end.minute, c);
            return true;
        }
        // The cells share one top and bottom and the walk goes right, so a point above, below or
        // left of this cell cannot lie in a later one.
        if (pt.v < cell.top || pt.v >= cell.bottom || pt.h < cell.left) return false;
        // A period that does not move the probe on would hold it for good.
        const Long next = Long(x2) + (c <= kBarsItems_FarCells ? 1 : kBarsItems_FarStep);
        if (next <= x) return false;
        x = next;
    }
    return false;
}

// ---- Hover box ----

bool cRsrcDataBars::RsrcDataView_Create_Rezuzuve(cRsrcSRE*, cRezuzuveMon* monitor, char* data) {
    if (!monitor || !data) return false;
    rSREA hit;
    // data holds the bytes of an rSREA, the form in which RsrcDataView_Process_ToolTips gives a
    // hit to the monitor. Copying them out avoids reading the struct through a char pointer that
    // may not be aligned for it.
    std::memcpy(&hit, data, sizeof hit);
    if (hit.type != ATyp_SchedItem) return false;
    monitor->setBox(new cVPlnZep_Bar(monitor, kBarsItems_BarKind, cVPlnSRE::SchedSREA_ItemID(hit)));
    return true;
}

void cRsrcDataBars::RsrcDataView_Process_ToolTips(cRsrcSRE* sre, UInt rsrc, rSREA* hit, Rect dataLine) {
    cRezuzuveMon* monitor = RezuzuveMon_Global();
    if (!sre || !hit || !monitor) return;
    rGraphBar bar;
    const Rect sub = RsrcDataScrl_SubLineRect(sre, dataLine, hit->subLine, rsrc);
    if (!RsrcDataBars_Get_GraphBar(sre, rsrc, sub, hit->subLine, &bar)) return;
    Rect enclosing = NullRect;
    if (!BAR_ENCL_RECT(ItemsLayout(sre), &bar, &enclosing, kLabelMode_Resource)) return;
    monitor->RezuzuveMon_Setup(sre, enclosing, enclosing, reinterpret_cast<char*>(hit), false, false, true);
}

// ---- Dragging a bar to another sub-line ----

void cRsrcDataBars::RsrcDataView_Track_Item(Point pt, cRsrcSRE* sre, UInt, rSREA hit) {
    if (sre) sre->VPlnSRE_Track_GraphBar(pt, hit, kBarsItems_SubLineTracking);
}

// Gives the centre height for a dragged bar when the pointer is at y. If a step fails, the bar's
// present centre is returned, so it stays where it is; without a bar the result is NilI.
Int cRsrcDataBars::RsrcDataScrl_Get_yGrid_Coord(cRsrcSRE* sre, UInt rsrc, Long line, Long dataLineNumber,
                                                Rect dataLine, Int y, Int, Int* out, rGraphBar* bar) {
    if (!bar) return NilI;
    Int k = 0;
    if (!sre || !RsrcDataScrl_Find_SubLineNum(sre, rsrc, dataLine, y, &k)) return bar->centreY;
    // Outside the line, the sub-line found is scrolled into view and out takes up the scrolled
    // pixels.
    if (y < dataLine.top || y > dataLine.bottom)
        RsrcDataScrl_Show_SubLineNum(sre, rsrc, line, dataLineNumber, k, out);
    // Where the dragged bar would sit in that sub-line: placed as the line places its own bars,
    // with the labels the drag does not draw.
    rGraphBar placed;
    if (!sre->VPlnSRE_Get_Bar_GraphBar(bar->recordId, cSRE::kSectMain, 0, true, &placed)) return bar->centreY;
    Rect frame = NullRect, enclosing = NullRect;
    COMPONENTPARTDef_FRAME_RECT(placed.startX, placed.finishX, placed.centreY, &placed.style.parts[0],
                                &frame);
    if (!BAR_ENCL_RECT(ItemsLayout(sre), &placed, &enclosing, kLabelMode_Resource)) return bar->centreY;
    // Read after the scroll above, since sub-line rectangles are measured from mTopSubLine.
    const Rect sub = RsrcDataScrl_SubLineRect(sre, dataLine, k, rsrc);
    // Puts the top of the enclosing rectangle 2 pixels below the sub-line's top and returns where
    // the frame's middle then lies: a frame from 110 to 121 has middle 115, and with enclosing.top
    // 100 and sub.top 200 the result is 217.
    const Long middle = (Long(frame.top) + frame.bottom - 1) / 2;
    return RsrcGeom_Clamp16(Long(sub.top) + middle + 2 - enclosing.top);
}

// Turns a vertical drag distance into a number of sub-lines. A sub-line from 100 to 131 has its
// middle at 115; an offset of 60 gives 175, which with heights of 30 lies two sub-lines down, so
// the result is 2. An unlisted bar gives 0, meaning no move.
Int cRsrcDataBars::RsrcDataBars_SubLineOff_From_yOff(cRsrcSRE* sre, UInt rsrc, UInt bar, Int yOffset,
                                                     Rect dataLine) {
    const Long cur = RsrcDataBars_SubLineNum_From_RecID(sre, rsrc, bar);
    if (!sre || cur < 1) return 0;
    const Rect r = RsrcDataScrl_SubLineRect(sre, dataLine, cur, rsrc);
    const Long y = (Long(r.top) + r.bottom) / 2 + yOffset;
    Int k = 0;
    // A point above the first visible sub-line finds the one just before it, however far up it
    // lies.
    if (!RsrcDataScrl_Find_SubLineNum(sre, rsrc, dataLine, RsrcGeom_Clamp16(y), &k)) return 0;
    return Int(k - cur);
}

void cRsrcDataBars::RsrcDataBars_Move_Assignment_SubLineOff(cRsrcSRE* sre, UInt rsrc, UInt bar, Int offset,
                                                            Rect dataLine) {
    cRsrcAssTbl* table = ItemsTable(sre, rsrc);
    if (offset == 0 || !table) return;
    const Long cur = table->findBar(bar), n = table->mNumLines;
    // A bar that is found also means n is at least 1, and std::clamp needs its lower bound not to
    // exceed the upper.
    if (cur < 1) return;
    // The table appends a line inserted out of range: a target is kept to the sub-lines there are.
    const Long target = std::clamp<Long>(cur + offset, 1, n);
    if (target == cur) return;
    const rRsrcAssTL copy = table->RsrcAssTbl_RsrcAssTL(cur);
    // Moving up, the removal leaves positions before cur alone, so target still holds. Moving
    // down, the copy goes in behind target first and removing cur then shifts it back by one: in A
    // B C D, moving 2 to 4 gives A B C D B, then A C D B.
    if (target < cur) {
        table->removeAssignment(cur);
        table->Ins_LDataPtr(target, &copy);
    } else {
        table->Ins_LDataPtr(target + 1, &copy);
        table->removeAssignment(cur);
    }
    // The sub-lines between the old and the new place shift too, so the whole line is redrawn.
    const Rect area = RsrcGeom_Intersect(RsrcGeom_Inset(dataLine, 1), sre->SRE_ContRect());
    if (!RsrcGeom_Empty(area)) sre->invalidateRect(area);
}

// ---- Invalidation ----

void cRsrcDataBars::RsrcDataView_Inval_Item(cRsrcSRE* sre, UInt rsrc, UInt bar, Rect dataLine, bool barOnly,
                                            Long line) {
    if (!ItemsBarsShown(sre)) return;
    if (RsrcDataView_Compacted()) {
        cRsrcDataScrl::RsrcDataView_Inval_Item(sre, rsrc, bar, dataLine, barOnly, line);
        return;
    }
    const cRsrcAssTbl* table = ItemsTable(sre, rsrc);
    if (!table) return;
    Long top = RsrcDataScrl_SubLine_Top(sre, dataLine.top, 1, rsrc);
    for (Long k = 1; k <= table->mNumLines; ++k) {
        const Long height = RsrcDataScrl_SubLine_Height(sre, rsrc, k);
        const Rect sub = RsrcDataScrl_Clamp_Rect(top, dataLine.left, top + height + 1, dataLine.right);
        top += height;
        rGraphBar placed;
        // The walk goes on after a match, so a bar listed on several sub-lines is redrawn on each.
        if (table->RsrcAssTbl_RsrcAssTL(k).bar != bar ||
            !RsrcDataBars_Get_GraphBar(sre, rsrc, sub, k, &placed))
            continue;
        Rect enclosing = NullRect;
        if (BAR_ENCL_RECT(ItemsLayout(sre), &placed, &enclosing, kLabelMode_Resource)) {
            const Rect r = ItemsClip(sre, enclosing, dataLine);
            if (!RsrcGeom_Empty(r)) sre->invalidateRect(r);
        }
        if (barOnly) continue;
        const Rect r = ItemsClip(sre, RsrcDataBars_Alloc_EnclRect(sre, sub, placed), dataLine);
        if (!RsrcGeom_Empty(r)) sre->invalidateRect(r);
    }
}

// Invalidates nothing itself; it only answers whether a style change of this bar concerns this
// resource.
bool cRsrcDataBars::RsrcDataView_Inval_For_ModBarStyle(cRsrcSRE* sre, UInt rsrc, UInt bar) {
    cAssignDB* store = ItemsAssignments(sre);
    return store && store->hasAssignment(rsrc, bar);
}

// ---- Selection and deletion ----

void cRsrcDataBars::RsrcDataView_Sel_Items_In_Rect(cRsrcSRE* sre, UInt rsrc, Rect dataLine, Long line,
                                                   Long dataLineNumber, Rect band) {
    if (!sre || RsrcDataView_Compacted() || !ItemsBarsShown(sre)) return;
    const cRsrcAssTbl* table = ItemsTable(sre, rsrc);
    cVPlnDB* db = sre->utilDB();
    if (!table || !db || table->mNumLines == 0) return;
    // An empty band selects every bar in view instead of none.
    const bool everyBar = RsrcGeom_Empty(band);
    Long top = RsrcDataScrl_SubLine_Top(sre, dataLine.top, 1, rsrc);
    for (Long k = 1; k <= table->mNumLines; ++k) {
        const Long height = RsrcDataScrl_SubLine_Height(sre, rsrc, k);
        const Rect sub = RsrcDataScrl_Clamp_Rect(top, dataLine.left, top + height + 1, dataLine.right);
        top += height;
        if (RsrcGeom_Empty(RsrcGeom_Intersect(sub, dataLine))) continue;
        rGraphBar placed;
        if (!RsrcDataBars_Get_GraphBar(sre, rsrc, sub, k, &placed)) continue;
        if (!everyBar && !GRAPH_BAR_IN_RECT(&placed, band)) continue;
        sre->SRE_Sel_Item(kBarsItems_ItemSel, kBarsItems_Toggle,
                          Item_SelTL(line, UInt(dataLineNumber), placed.recordId));
        // Each bar handled overwrites the current style, so the lowest one decides it. The value
        // set is 0 if the lookup leaves style alone.
        UInt style = 0;
        db->getBarStyleID(placed.recordId, style);
        db->setCurrentBarStyleId(style);
    }
}

// Counterpart of the band selection: it acts on a compacted line, where
// RsrcDataView_Sel_Items_In_Rect does nothing.
void cRsrcDataBars::RsrcDataView_Select_RsrcDataSummary(cRsrcSRE* sre, Long line, Long dataLine) {
    if (sre && RsrcDataView_Compacted())
        sre->SRE_Sel_Item(kBarsItems_SummarySel, kBarsItems_AddMissing, Cell_SelTL(line, UInt(dataLine)));
}

void cRsrcDataBars::RsrcDataView_Delete_Selected_Item(cRsrcSRE* sre, UInt rsrc, rSelTL item) {
    if (sre && rsrc != 0 && rsrc != NilUI && item.b != 0) sre->VPlnSRE_Remove_Assignment(rsrc, item.b);
}
