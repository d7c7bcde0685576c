// Dragging a bar, a text block or a picture along the timeline: the tracking loop follows the
// pointer with auto-scroll, direction locks and snapping, shows the overlay and, for bars, the
// tracking panel; it changes nothing in the document. Also the counting tests of selected bars.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "database/db/rValue.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "engine/units/UnitsManager.h"
#include "viewengine/grid/rSREA.h"
#include "viewengine/host/IUtilViewHost.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/scroll/cSRESBar.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/ShiftedBarMoment.h"
#include "views/schedule/editor/TrackingItemDrawing.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/editor/rItemTrackingData.h"
#include "views/schedule/graphics/GraphRecords.h"
#include "views/schedule/track/BarDragDataSource.h"

namespace {

constexpr Int kVPlnSREDrag_ShiftKey = 56;
constexpr UInt kVPlnSREDrag_ItemTableFld = 4;  // activities: kind and number of each item
constexpr Int kVPlnSREDrag_ArrowTool = 1;
constexpr Int kVPlnSREDrag_ReviseTool = 4;
// The tracking loop uses it to tell whether the constrained point has moved since the last pass.
bool VPlnSREDrag_Same(Point a, Point b) { return a.h == b.h && a.v == b.v; }

// Follows the usual sign convention: above 0 when a is later than b, below 0 when it is earlier.
int VPlnSREDrag_Cmp(const rMoment& a, const rMoment& b) { return ScheduleEngineUtils::Compare(a, b); }

// Elapsed minutes from one moment to another; 0 when either is empty.
Long VPlnSREDrag_Minutes(const rMoment& from, const rMoment& to) {
    // An empty moment means there is no position to measure from, so it counts as no shift and the
    // drag leaves the time unchanged.
    if (from.isEmpty() || to.isEmpty()) return 0;
    return Long(cDateTime::DifferenceInMinutesBetweenMoments(to, from));
}

// Distances are subtracted because they are scroll amounts: when the view scrolls right by 30, a
// rectangle at left 100 must be drawn at 70.
void VPlnSREDrag_OffsetRect(Rect& r, Int dh, Int dv) {
    r.left = Int(r.left - dh), r.right = Int(r.right - dh);
    r.top = Int(r.top - dv), r.bottom = Int(r.bottom - dv);
}

// The rectangle moved so that its top-left is at (v, h).
void VPlnSREDrag_MoveRectTo(Rect& r, Int v, Int h) {
    // NilI is what the moment-to-x conversion gives when there is no coordinate; the rectangle
    // then keeps its left edge and just its top changes.
    if (h == NilI) h = r.left;
    const Int height = Int(r.bottom - r.top), width = Int(r.right - r.left);
    r = Rect{v, h, Int(v + height), Int(h + width)};
}

// NilI marks an end that has no coordinate. Subtracting from it would turn the marker into an
// ordinary number and later tests would take it for a real position.
Int VPlnSREDrag_Shift(Int x, Int d) { return x == NilI ? x : Int(x - d); }

}  // namespace

// Starts a bar drag from the hit area. It works out which end or ends move and in which date set,
// loads the moments and durations into the tracking data, and runs VPlnSRE_Track_Item on that
// copy. The resulting shift in minutes and rows goes to VPlnSRE_Move_Sel_Items. Context clicks and
// summary bars are turned away before anything is loaded.
void cVPlnSRE::VPlnSRE_Track_GraphBar(Point p, const rSREA& a, ULong lockFlags) {
    if (c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick()) return;
    cVPlnDB* db = utilDB();
    cVPlnSRpt* report = VPlnSRpt();
    const UInt bar = SchedSREA_ItemID(a);
    if (!db || !report || bar == 0) return;
    const Int bits = db->VPlnDB_BarBits(bar);
    if (bits != NilI && (bits & kBarBit_Summary)) return;

    rItemTrackingData data;
    data.mItemKind = 1;
    data.mItemNum = bar;
    const Int grabbed = SchedSREA_Part(a);
    // Parts 7 to 9 fold onto 4 to 6, so the third component is dragged through the same cases as
    // the revised bar: a grabbed 8 becomes part 5. The mode set below keeps the difference.
    Int part = grabbed >= 7 && grabbed <= 9 ? Int(grabbed - 3) : grabbed;
    UInt mode = 0;
    const Int tool = report->VPlnSRpt_ToolID();
    if (tool == kVPlnSREDrag_ReviseTool) {
        mode = kItemTrk_Revised;
        // With the revise tool a scheduled part stands for its revised counterpart, so grabbing
        // part 2 moves the revised bar as part 5.
        if (part >= 1 && part <= 3) part = Int(part + 3);
    } else if (tool == kVPlnSREDrag_ArrowTool) {
        // Tests grabbed and not part, because part has already lost the difference between 4 to 6
        // and 7 to 9.
        if (grabbed >= 1 && grabbed <= 3)
            mode = kItemTrk_Scheduled;
        else if (grabbed >= 4 && grabbed <= 6)
            mode = kItemTrk_Revised;
        else if (grabbed >= 7 && grabbed <= 9)
            mode = kItemTrk_ThirdComponent;
        else
            return;
    }
    data.mPart = part;
    if (!VPlnSRE_Get_GraphBar(a, true, &data.mGraphBar)) return;
    data.mGraphBar.style.numDataDisp = 0;

    db->VPlnDB_Get_Bar_Sched_Moms(bar, &data.mSchedStart, &data.mSchedFinish);
    db->VPlnDB_Get_Bar_Revised_Moms(bar, &data.mRevisedStart, &data.mRevisedFinish);
    // A milestone has a single moment. With the finishes cleared, the isEmpty tests during the
    // drag skip everything that concerns the finish. This has to come before the comparison for
    // mRevisedIsScheduled, so that a milestone is compared by its starts alone.
    if (data.mGraphBar.style.isMilestone()) {
        data.mSchedFinish.clear();
        data.mRevisedFinish.clear();
    }
    const rBarStyleHeader align = BarStyle_Header(data.mGraphBar.style);
    data.mY = data.mGraphBar.centreY;
    data.mHorzGrid = align.horzGrid;
    data.mVertGrid = align.vertGrid;
    data.mSchedCol = a.colSect;
    // Decided once, before anything moves. While it is true the revised ends travel along with a
    // scheduled drag, so two bars that coincided at the start do not separate.
    data.mRevisedIsScheduled =
        data.mRevisedStart == data.mSchedStart && data.mRevisedFinish == data.mSchedFinish;
    db->getScheduledDuration(bar, data.mSchedDuration);
    db->getRevisedDuration(bar, data.mRevisedDuration);

    Int anchorX = NilI;
    // Picks the anchor, the moment that follows the pointer, and its x coordinate. A whole-bar
    // drag (2 or 5) is anchored at the start; if the bar has no start, it is anchored at the
    // finish and moves that end alone.
    switch (part) {
    case 1:
        data.mAnchor = data.mSchedStart, anchorX = data.mGraphBar.startX, mode |= kItemTrk_MovesStart;
        break;
    case 2:
        if (data.mSchedStart.isEmpty())
            data.mAnchor = data.mSchedFinish, anchorX = data.mGraphBar.finishX, mode |= kItemTrk_MovesFinish;
        else
            data.mAnchor = data.mSchedStart, anchorX = data.mGraphBar.startX, mode |= kItemTrk_MovesBoth;
        break;
    case 3:
        data.mAnchor = data.mSchedFinish, anchorX = data.mGraphBar.finishX, mode |= kItemTrk_MovesFinish;
        break;
    case 4:
        data.mAnchor = data.mRevisedStart, anchorX = data.mGraphBar.revStartX, mode |= kItemTrk_MovesStart;
        break;
    case 5:
        if (data.mRevisedStart.isEmpty())
            data.mAnchor = data.mRevisedFinish, anchorX = data.mGraphBar.revFinishX,
            mode |= kItemTrk_MovesFinish;
        else
            data.mAnchor = data.mRevisedStart, anchorX = data.mGraphBar.revStartX, mode |= kItemTrk_MovesBoth;
        break;
    case 6:
        data.mAnchor = data.mRevisedFinish, anchorX = data.mGraphBar.revFinishX, mode |= kItemTrk_MovesFinish;
        break;
    default:
        break;
    }
    data.mMode = mode;

    ULong flags = lockFlags;
    const bool movesStart = mode & kItemTrk_MovesStart;
    // True when the finish moves without the start. A whole-bar drag therefore obeys the start
    // alignment and ignores the finish alignment, as it is positioned by its start.
    const bool finishOnly = (mode & kItemTrk_MovesBoth) == kItemTrk_MovesFinish;
    if (((align.alignFlags & kBarAlign_Start) && movesStart) ||
        ((align.alignFlags & kBarAlign_Finish) && finishOnly))
        flags |= kItemTrk_AlignHorz;
    if (align.alignFlags & kBarAlign_Vert) flags |= kItemTrk_AlignVert;

    // Distance from the pointer to the anchor, added to every pointer position so the bar does not
    // jump on the first move. Grabbed at h 210 with the anchor at 200, the offset is -10, and a
    // pointer at 250 puts the anchor at 240.
    const Point offset{Int(data.mY - p.v), Int(anchorX == NilI ? 0 : anchorX - p.h)};
    Long minutes = 0;
    Int vertical = 0;
    if (VPlnSRE_Track_Item(p, offset, data.mSchedCol, a.line, flags, &data, &minutes, &vertical))
        VPlnSRE_Move_Sel_Items(a.line, 1, bar, Int(data.mMode), minutes, vertical, true);
}

// Runs the drag until the mouse tracking ends and returns true if anything changed. Both result
// pointers may be null, and they are zeroed before data is checked, so a caller never reads stale
// values. The item in data is altered on every pass and holds the final position on return.
bool cVPlnSRE::VPlnSRE_Track_Item(Point p, Point offset, Int section, Long line, ULong flags,
                                  rItemTrackingData* data, Long* minutes, Int* vertical) {
    Long minutesHere = 0;
    Int verticalHere = 0;
    if (!minutes) minutes = &minutesHere;
    if (!vertical) vertical = &verticalHere;
    *minutes = 0;
    *vertical = 0;
    if (!data) return false;
    cVPlnDB* db = utilDB();
    const bool isBar = data->mItemKind == 1;
    // Copied by value because mAnchor is overwritten on each pass, while the total shift at the
    // end is measured from the original moment.
    const rMoment start = data->mAnchor;
    rMoment current = start;
    Point startPt{Int(p.v + offset.v), Int(p.h + offset.h)};
    // Kept for the final test: a bar's finish can change even when the anchor ends where it began.
    const rMoment schedFinish0 = isBar ? data->mSchedFinish : rMoment();
    const rMoment revisedFinish0 = isBar ? data->mRevisedFinish : rMoment();
    const bool workUnit = db && UnitsManager::IsWorkUnitType(db->getDurationUnits());

    if (isBar) SHOW_TRK_WND(*data, this);

    Rect area{0, 0, 0, 0}, clip{0, 0, 0, 0};
    SECT_RECT(SRE_ContRect(), SRE_SchedRect(section), &area);
    SECT_RECT(area, SRE_ViewRect(), &clip);
    INSET_RECT(&clip, 1, 1);
    ZOV::TrackingItemDrawing overlay(*data, clip, db);
    // The host holds a pointer to this local object, so it must be reset to nullptr after the loop
    // and before the function returns. An early return inside the loop would leave the pointer
    // dangling.
    host().setTrackingDrawingFunction(&overlay);

    Point last = startPt;
    Point raw = p;
    while (legacyMouseTracking(&raw)) {
        // Bars stay on their row unless Shift is held. The key is read on every pass, so the lock
        // can be released or restored in the middle of a drag.
        if (isBar) {
            if (KEY_DOWN(kVPlnSREDrag_ShiftKey))
                flags &= ~ULong(kItemTrk_KeepHorz | kItemTrk_KeepVert);
            else
                flags |= kItemTrk_KeepVert;
        }
        Int dh = 0, dv = 0;
        // A locked direction is not offered for auto-scroll, so the view does not slide along an
        // axis on which the item cannot move.
        SRE_Get_Track_BitsToScroll(raw, !(flags & kItemTrk_KeepHorz), !(flags & kItemTrk_KeepVert), &dh, &dv);
        const bool scrolling = dh != 0 || dv != 0;
        Point pt{Int(raw.v + offset.v), Int(raw.h + offset.h)};
        const Rect cont = SRE_ContRect();
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires; an inverted content rectangle pins the point to its top.
        pt.v = std::clamp<Int>(pt.v, cont.top, std::max<Int>(cont.top, cont.bottom));
        if (flags & kItemTrk_KeepVert) pt.v = startPt.v;
        if (flags & kItemTrk_KeepHorz) pt.h = startPt.h;
        // An unmoved pointer needs no work, except while scrolling: with the pointer held still at
        // the edge, the time beneath it keeps changing.
        if (VPlnSREDrag_Same(pt, last) && !scrolling) continue;
        if (flags & kItemTrk_AlignVert) {
            pt.v = SRE_Get_yGrid_Coord(pt.v, NilL, data->mVertGrid, vertical, 0, 0, 0);
            if (VPlnSREDrag_Same(pt, last) && !scrolling) continue;
        }
        if (flags & kItemTrk_AlignHorz) {
            // Horizontal snapping goes through time: x becomes a grid moment, the moment is
            // adjusted to the bar's working time, and the result is turned back into x so that the
            // drawing agrees with it.
            current = SRE_Get_Sched_xGrid_Moment(section, pt.h, data->mHorzGrid);
            if (workUnit && isBar && !current.isEmpty()) {
                ScheduleEngineUtils::SnapMomentClosest(db, data->mItemNum, current);
                const Int part = data->mPart;
                // Start and whole-bar parts settle through NextMoment, finish parts through
                // PrevMoment, so one pointer position can give a different moment depending on the
                // part dragged.
                if (part == 1 || part == 2 || part == 4 || part == 5)
                    ScheduleEngineUtils::NextMoment(db, data->mItemNum, current);
                else if (part == 3 || part == 6)
                    ScheduleEngineUtils::PrevMoment(db, data->mItemNum, current);
            }
            const Int x = SRE_xCoord_From_Moment(section, current);
            if (x != NilI) pt.h = x;
        } else {
            current = SRE_Moment_From_xCoord(section, pt.h);
        }
        if (flags & kItemTrk_SubLine) {
            const Int v = VPlnSRE_Get_yRest_Coord(pt.v, line, data->mVertGrid, vertical, &data->mGraphBar);
            if (v != NilI) pt.v = v;
        }
        // The scroll bars report how far they really moved, which can be less than asked near the
        // end of the range. Item and start point shift by that amount, so the final difference
        // last.v - startPt.v includes the scrolled distance. The x of the point needs no shift,
        // since the item's x is derived from the moment.
        if (scrolling) {
            Long sh = 0, sv = 0;
            if (dh != 0 && SRE_hSBar()) sh = SRE_hSBar()->BSBar_Do_Scroll(dh, true);
            if (dv != 0 && SRE_vSBar()) sv = SRE_vSBar()->BSBar_Do_Scroll(dv, true);
            if (sh != 0 || sv != 0) {
                VPlnSRE_Scroll_TrackItem(data, Int(sh), Int(sv));
                pt.v = Int(pt.v - sv);
                startPt.h = Int(startPt.h - sh);
                startPt.v = Int(startPt.v - sv);
            }
        }
        if (data->mItemKind == 3 || data->mItemKind == 2) {
            data->mAnchor = current;
            data->mY = pt.v;
            Rect& r = data->mItemKind == 3 ? data->mGraphPict.rect : data->mGraphTxt.rect;
            // The x comes from the moment and not from the pointer, so it is right after a scroll
            // too.
            VPlnSREDrag_MoveRectTo(r, data->mY, SRE_xCoord_From_Moment(data->mSchedCol, current));
        } else if (isBar) {
            // The moment is passed by address because the bar code may pull it back to the
            // opposite end; the minutes returned later must use that limited value.
            VPlnSRE_Track_Move_GraphBar(pt, &current, data);
        }
        host().invalidateTrackingOverlay();
        last = pt;
    }
    host().setTrackingDrawingFunction(nullptr);
    if (isBar) HIDE_TRK_WND();

    *minutes = VPlnSREDrag_Minutes(start, current);
    *vertical = Int(*vertical + last.v - startPt.v);
    // For a bar, zero shift is not yet proof that nothing happened: its finish may have been
    // recalculated, so it is compared with the one saved before the loop.
    if (*minutes != 0 || *vertical != 0) return true;
    if (isBar) return !(data->mSchedFinish == schedFinish0 && data->mRevisedFinish == revisedFinish0);
    return false;
}

// Applies one pass of the drag to a bar. It works in steps: the shift is measured from the anchor
// of the previous pass, and the anchor then advances. From 9:00 to 9:30 moves the ends by 30
// minutes, and a following 9:45 adds 15. The order of limiting, measuring, shifting and advancing
// must stay.
void cVPlnSRE::VPlnSRE_Track_Move_GraphBar(Point p, rMoment* current, rItemTrackingData* d) {
    if (!d || !current) return;
    cVPlnDB* db = utilDB();
    if (!db) return;
    const UInt bar = d->mItemNum;
    const Int part = d->mPart;
    // An end dragged past the opposite end stops there, giving a zero-length bar: a start pulled
    // to day 12 with the finish on day 10 becomes day 10. Limiting before the delta is taken keeps
    // the shift and the reported minutes in agreement.
    if (!current->isEmpty()) {
        if (part == 1 && !d->mSchedFinish.isEmpty() && VPlnSREDrag_Cmp(*current, d->mSchedFinish) > 0)
            *current = d->mSchedFinish;
        if (part == 3 && !d->mSchedStart.isEmpty() && VPlnSREDrag_Cmp(*current, d->mSchedStart) < 0)
            *current = d->mSchedStart;
        if (part == 4 && !d->mRevisedFinish.isEmpty() && VPlnSREDrag_Cmp(*current, d->mRevisedFinish) > 0)
            *current = d->mRevisedFinish;
        if (part == 6 && !d->mRevisedStart.isEmpty() && VPlnSREDrag_Cmp(*current, d->mRevisedStart) < 0)
            *current = d->mRevisedStart;
    }
    const Long delta = VPlnSREDrag_Minutes(d->mAnchor, *current);
    const bool startBit = d->mMode & kItemTrk_MovesStart, finishBit = d->mMode & kItemTrk_MovesFinish;
    const Int section = d->mSchedCol;
    rGraphBar& g = d->mGraphBar;
    auto moved = [&](rMoment m) { return VPlnSRE_ShiftedBarMoment(db, bar, m, delta); };

    if (d->mMode & kItemTrk_Scheduled) {
        if (startBit && !d->mSchedStart.isEmpty()) {
            d->mSchedStart = moved(d->mSchedStart);
            g.startX = SRE_xCoord_From_Moment(section, d->mSchedStart);
        }
        if (finishBit && !d->mSchedFinish.isEmpty()) {
            // When the whole bar moves, the finish is rebuilt from the new start and the duration,
            // so the start must already be updated. A finish dragged alone is shifted by the
            // delta.
            if (startBit)
                ScheduleEngineUtils::CalculateFinishDate(db, bar, d->mSchedStart, d->mSchedDuration,
                                                         d->mSchedFinish);
            else
                d->mSchedFinish = moved(d->mSchedFinish);
            g.finishX = SRE_xCoord_From_Moment(section, d->mSchedFinish);
        }
    }
    if ((d->mMode & kItemTrk_Revised) || d->mRevisedIsScheduled) {
        if (startBit && !d->mRevisedStart.isEmpty()) {
            d->mRevisedStart = moved(d->mRevisedStart);
            // Whole-bar drags are left out because the finish still has its old value here. With
            // start 8 and finish 10 moved by 5, the start is 13 while the finish is still 10, and
            // the check would wrongly pull the start back.
            if (part != 2 && part != 5) {
                if (!d->mSchedFinish.isEmpty() && VPlnSREDrag_Cmp(d->mSchedFinish, d->mSchedStart) < 0)
                    d->mSchedStart = d->mSchedFinish;
                if (!d->mRevisedFinish.isEmpty() && VPlnSREDrag_Cmp(d->mRevisedFinish, d->mRevisedStart) < 0)
                    d->mRevisedStart = d->mRevisedFinish;
            }
            g.revStartX = SRE_xCoord_From_Moment(section, d->mRevisedStart);
        }
        if (finishBit && !d->mRevisedFinish.isEmpty()) {
            if (startBit)
                ScheduleEngineUtils::CalculateFinishDate(db, bar, d->mRevisedStart, d->mRevisedDuration,
                                                         d->mRevisedFinish);
            else
                d->mRevisedFinish = moved(d->mRevisedFinish);
            if (!d->mSchedFinish.isEmpty() && VPlnSREDrag_Cmp(d->mSchedFinish, d->mSchedStart) < 0)
                d->mSchedFinish = d->mSchedStart;
            if (VPlnSREDrag_Cmp(d->mRevisedFinish, d->mRevisedStart) < 0)
                d->mRevisedFinish = d->mRevisedStart;
            g.revFinishX = SRE_xCoord_From_Moment(section, d->mRevisedFinish);
        }
    }

    const rBarStyleHeader h = BarStyle_Header(g.style);
    // With this bit set the revised bar is marked as different and shown whatever the dates are.
    // Otherwise the flags follow the comparison of moments, and revisedMode 1 shows the revised
    // bar just while some end differs; other modes leave the shown flag as it was.
    if (h.revisedFlags & 1) {
        g.flags |= kGraphBar_RevisedStartDiffers | kGraphBar_RevisedFinishDiffers | kGraphBar_RevisedShown;
    } else {
        const bool startDiffers = d->mSchedStart != d->mRevisedStart;
        const bool finishDiffers = d->mSchedFinish != d->mRevisedFinish;
        g.flags =
            startDiffers ? g.flags | kGraphBar_RevisedStartDiffers : g.flags & ~kGraphBar_RevisedStartDiffers;
        g.flags = finishDiffers ? g.flags | kGraphBar_RevisedFinishDiffers
                                : g.flags & ~kGraphBar_RevisedFinishDiffers;
        if (h.revisedMode == 1)
            g.flags = startDiffers || finishDiffers ? g.flags | kGraphBar_RevisedShown
                                                    : g.flags & ~kGraphBar_RevisedShown;
    }
    g.centreY = p.v;
    // Makes the next pass measure from here. Without it the whole distance would be applied again
    // on each pass.
    d->mAnchor = *current;

    const Long unit = db->getDurationUnits();
    // Dragging one end changes the duration, so it is recalculated after both ends are final, for
    // the panel and for later passes. A bar lacking either moment, such as a milestone, keeps the
    // duration it was loaded with.
    if (!d->mSchedStart.isEmpty() && !d->mSchedFinish.isEmpty())
        ScheduleEngineUtils::CalculateUnits(db, bar, d->mSchedStart, d->mSchedFinish, d->mSchedDuration,
                                            unit);
    if (!d->mRevisedStart.isEmpty() && !d->mRevisedFinish.isEmpty())
        ScheduleEngineUtils::CalculateUnits(db, bar, d->mRevisedStart, d->mRevisedFinish, d->mRevisedDuration,
                                            unit);
    UPDATE_TRK_WND(*d);
}

// Keeps the dragged item in place on the content after an auto-scroll. Coordinates alone change;
// the moments do not depend on the scroll position.
void cVPlnSRE::VPlnSRE_Scroll_TrackItem(rItemTrackingData* d, Int dh, Int dv) {
    if (!d) return;
    d->mY = Int(d->mY - dv);
    switch (d->mItemKind) {
    case 1: {
        rGraphBar& g = d->mGraphBar;
        // All four ends are shifted, because VPlnSRE_Track_Move_GraphBar recomputes x just for the
        // ends that move. An end that stays put gets its corrected position here.
        g.startX = VPlnSREDrag_Shift(g.startX, dh);
        g.finishX = VPlnSREDrag_Shift(g.finishX, dh);
        g.revStartX = VPlnSREDrag_Shift(g.revStartX, dh);
        g.revFinishX = VPlnSREDrag_Shift(g.revFinishX, dh);
        g.centreY = VPlnSREDrag_Shift(g.centreY, dv);
        break;
    }
    case 2:
        VPlnSREDrag_OffsetRect(d->mGraphTxt.rect, dh, dv);
        break;
    case 3:
        VPlnSREDrag_OffsetRect(d->mGraphPict.rect, dh, dv);
        break;
    default:
        break;
    }
}

// NilI tells the sub-line step of the tracking loop to keep the y it already has.
Int cVPlnSRE::VPlnSRE_Get_yRest_Coord(Int, Long, Int, Int*, rGraphBar*) { return NilI; }

// Tells whether the selected rows hold at least n bars. Given count, it goes through the whole
// selection and stores the full number; without it, the search stops as soon as n is reached. Any
// other kind of selection gives false and a count of 0.
bool cVPlnSRE::VPlnSRE_Min_Bars_In_Sel_Rows(Int n, Int* count, bool withSummaryBars) const {
    if (count) *count = 0;
    constexpr Int kRowsSelection = 5;
    if (SRE_Sel_Type() != kRowsSelection) return false;
    const cVLT* table = SRE_SelTbl();
    if (!table || table->mNumLines < 1) return n < 1;
    cVPlnDB* db = utilDB();
    Int found = 0;
    for (Long i = 1; db && i <= table->mNumLines; ++i) {
        rSelTL entry;
        std::memcpy(&entry, table->L_Ptr(i), sizeof entry);
        const UInt activity = SRE_RecDisTbl_RecID(entry.line);
        // Rows without an activity record contribute no bars.
        if (activity == 0 || activity == NilUI) continue;
        rValue items;
        db->DB_Get_Value(kActivitiesFile, kActivitiesFile, kVPlnSREDrag_ItemTableFld, activity, false, items);
        if (!items.bytes()) continue;
        const std::vector<char> bytes(items.bytes(), items.bytes() + std::max<Long>(0, items.size));
        // Each item takes four bytes, two for the kind and two for the number. The bound ignores
        // an incomplete tail, so 10 bytes yield two items.
        for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
            Int kind = 0;
            UInt id = 0;
            std::memcpy(&kind, bytes.data() + at, 2);
            std::memcpy(&id, bytes.data() + at + 2, 2);
            if (kind != Int(kBarsFile)) continue;
            if (!withSummaryBars && db->isSummaryBar(id)) continue;
            ++found;
            if (!count && found >= n) return true;
        }
    }
    if (count) *count = found;
    return found >= n;
}

// Same question for individually selected items. Here the count stops at n even when a count is
// requested: with five bars selected and n 2, it is 2. It is the full number of bars when the
// result is false.
bool cVPlnSRE::VPlnSRE_Min_Sel_Bars(Int n, Int* count) const {
    Int internal = 0;
    Int& found = count ? *count : internal;
    found = 0;
    constexpr Int kItemsSelection = 8;
    if (SRE_Sel_Type() != kItemsSelection) return false;
    const cVLT* table = SRE_SelTbl();
    for (Long i = 1; table && i <= table->mNumLines; ++i) {
        rSelTL entry;
        std::memcpy(&entry, table->L_Ptr(i), sizeof entry);
        // Selected items that are not bars are passed over without being counted.
        if (!VPlnSRE_Item_Is_Bar(entry)) continue;
        if (++found >= n) return true;
    }
    return false;
}
