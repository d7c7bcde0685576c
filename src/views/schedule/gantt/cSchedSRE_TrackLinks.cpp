// The Gantt view's presses on links and leaders and the link tool: selecting a link or leader,
// dragging its end to another bar (or off any bar), moving a bar link's successor end, and
// drawing a new link from one bar to another with the link tool.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "document/cVPlnDB.h"
#include "document/commands/DeleteCmds.h"
#include "document/commands/EditCmdView.h"
#include "document/commands/LinkCmds.h"
#include "document/commands/MoveCmds.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"
#include "document/links/cLinkStyleTbl.h"
#include "document/undo/cReLnkTbl.h"
#include "engine/links/rLink.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/track/TrackingLoops.h"
#include "viewengine/track/cTrackingManager.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// The ordinary link style of the view model's table.
constexpr Long kSchedSRETrackLinks_LinkStyle = 2;

// What the link tool's hook keeps while a new link is drawn.
struct rSchedSRETrackLinks_NewLink {
    // The hook is a plain function that gets nothing but a char*, so the view travels in this
    // struct. SchedSRE_Track_LinkABar keeps the struct on its stack and reads the result from it
    // once tracking has ended.
    cSchedSRE* view = nullptr;
    Int section = 0;
    UInt source = 0;
    // Stays 0 while no acceptable bar is under the pointer. A nonzero value also means that the
    // hook has highlighted that bar and must take the highlight off again.
    UInt target = 0;
    Int targetEnd = 0;  // 1 start, 3 finish; 0 none
};

// What the hook of a dragged link or leader end keeps.
struct rSchedSRETrackLinks_MoveEnd {
    cSchedSRE* view = nullptr;
    // Set once the pointer has left the tolerance around the press, and not reset afterwards.
    // While it is false, the gesture counts as a plain click and the link stays as it is.
    bool started = false;
    UInt ownerFile = 0;  // 1 bar, 2 text block, 3 picture
    UInt owner = 0;
    // 0 for a leader, which has no successor to exempt from the checks on duplicate links.
    UInt oldTarget = 0;  // a bar link's present successor
    Point press{0, 0};
    UInt target = 0;
    // The part of the target bar that was hit: 1 to 3 belong to the scheduled dates, 4 to 6 to the
    // revised and 7 to 9 to the actual ones. In each group the first is the start, the second the
    // body and the third the finish.
    Int targetPart = 0;
};

Long SchedSRETrackLinks_LineOfBar(const cSchedSRE& view, UInt bar) {
    Long line = 0;
    return view.SchedSRE_Get_Bar_LineNum_RTop32(bar, &line, nullptr) ? line : 0;
}

// The position (from 1) of the successor among the bar's successor lines; 0 when not there.
Long SchedSRETrackLinks_SuccPosition(cVPlnDB* db, UInt bar, UInt successor) {
    Long count = 0;
    // Without a database the pointer stays null, the loop does not run and the answer is 0, the
    // same as for a successor that is not found.
    const rSuccLinkTL* lines = db ? db->getSuccessorLines(bar, count) : nullptr;
    for (Long i = 0; lines && i < count; ++i)
        if (lines[i].bar == successor) return i + 1;
    return 0;
}

// Puts the successor line of the bar at the position, so that a moved link keeps its number
// among the bar's links (its link item, and the undo of its move, name it by that number).
void SchedSRETrackLinks_Put_Succ_At(cVPlnDB* db, UInt bar, UInt successor, Long position) {
    // Position 0 is what SchedSRETrackLinks_SuccPosition gives for a link that had no place
    // before, so there is no number to restore.
    if (!db || position < 1) return;
    SuccessorsTable table;
    db->getSuccessorsTable(bar, table);
    Long now = 0;
    for (Long i = 1; i <= table.mNumLines; ++i) {
        rSuccLinkTL line;
        table.Get_LData(i, &line);
        if (line.bar == successor) now = i;
    }
    // Nothing is written when the successor is missing, is already in place, or when the position
    // lies past the end of the table.
    if (now == 0 || now == position || position > table.mNumLines) return;
    rSuccLinkTL moved;
    table.Get_LData(now, &moved);
    table.Del_Line(now);
    table.Ins_Line(position);
    table.Put_LDataPtr(position, &moved);
    db->setSuccessorsTable(bar, table);
}

}  // namespace

// The per-move hooks of link tracking: drawing a new link with the link tool, and dragging the end
// of a link or leader. Both let tracking go on (0).
Int Hk_SRE_Trk_LinkABar(const Point& mouse, Point start, Point end, Int* h, Int* v, char* data);
Int trackLinkCallBack(const Point& mouse, Point start, Point end, Int* h, Int* v, char* data);

// ---- Drawing a new link with the link tool ----

Int Hk_SRE_Trk_LinkABar(const Point& mouse, Point, Point, Int* h, Int* v, char* data) {
    auto* d = reinterpret_cast<rSchedSRETrackLinks_NewLink*>(data);
    if (!d || !d->view) return 0;
    cSchedSRE* view = d->view;
    Point pt = mouse;
    Hk_SRE_Trk_Scrl(mouse, Rect{}, &pt, 0, h, v, reinterpret_cast<char*>(view));
    cVPlnDB* db = view->utilDB();
    cVPlnSRpt* report = view->VPlnSRpt();
    UInt bar = 0;
    Int part = 0;
    const bool found =
        db && report && view->SchedSRE_Find_Activity_Bar(mouse, d->section, 0, false, &bar, &part);
    Int end = 0;
    if (found) {
        // The part of the bar decides which end the link will take. The outer parts fix it, and
        // for a body part the pointer's place along the bar does.
        switch (part) {
        case 1:
        case 4:
        case 7:
            end = 1;
            break;
        case 3:
        case 6:
        case 9:
            end = 3;
            break;
        case 2:
        case 5:
        case 8: {
            // The right 30 % of the body proposes the finish.
            Int x1 = 0, x2 = 0, vs[2] = {0, 0};
            end = 1;
            // With x1 = 100 and x2 = 200 the limit is 170: a pointer at 171 proposes the finish,
            // one at 170 still the start. When the location can't be had or x2 is nil, the start
            // set above stands.
            if (view->SchedSRE_Get_Bar_Link_Location(bar, d->section, &x1, &x2, vs) && x2 != NilI &&
                mouse.h > x1 + (x2 - x1) * 7 / 10)
                end = 3;
            break;
        }
        default:
            break;
        }
        // A milestone takes links at its start alone, whichever part was hit.
        if (end == 3 && db->isMilestoneBarStyle(bar)) end = 1;
    }
    // The same target and end as before: nothing changes.
    if (found && bar == d->target && end == d->targetEnd) return 0;
    if (found && end != 0 && report->isValidLink(d->source, bar)) {
        SET_CURSOR(end == 1 ? 605 : 606);
        // The former target's highlight goes before the new one is set, so the highlight follows
        // the pointer from bar to bar. This also runs when just the end changes on the same bar.
        view->Util_Undo_Sel();
        d->target = bar;
        d->targetEnd = end;
        view->SRE_Flag_Item_Sel(kSel_Items, true, true,
                                Item_SelTL(SchedSRETrackLinks_LineOfBar(*view, bar), kBarsFile, bar));
        return 0;
    }
    // The selection is undone just when the hook itself had highlighted a target. Clearing both
    // fields then makes a release at this place draw no link.
    if (d->target != 0) view->Util_Undo_Sel();
    d->target = 0;
    d->targetEnd = 0;
    SET_CURSOR(516);
    return 0;
}

// Runs the whole gesture: it checks the pressed bar end, lets the hook fill the struct while the
// mouse is down, then turns the two ends into a link type and adds the link. A link starts at a
// scheduled or revised end, so body parts and the actual dates' parts are turned away.
void cSchedSRE::SchedSRE_Track_LinkABar(Point p, const rSREA& a) {
    if (SchedSREA_ItemType(a) != Int(kBarsFile)) return;
    const Int part = SchedSREA_Part(a);
    if (part != 1 && part != 3 && part != 4 && part != 6) return;
    // The current selection may refuse to be ended; the press then does nothing and that selection
    // stays.
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    SET_CURSOR(516);
    cVPlnDB* db = utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!db || !report) return;
    const UInt source = SchedSREA_ItemID(a);
    const cLinkStyle* style =
        report->SchedSRpt_LinkStyles()
            ? report->SchedSRpt_LinkStyles()->LinkStyleTbl_LinkStyle(kSchedSRETrackLinks_LinkStyle)
            : nullptr;
    // Reduces the part to the hook's codes for ends, 1 for the start and 3 for the finish, so that
    // both ends can be compared in the same terms below.
    const Int sourceEnd = (part == 1 || part == 4) ? 1 : 3;
    Int h = 0, v = 0;
    Long line = 0, top = 0;
    if (!SchedSRE_Get_Bar_LineNum_RTop32(source, &line, &top)) return;
    if (!SchedSRE_Get_Bar_Link_Coords(sourceEnd, source, a.colSect, &h, &v, false, nullptr)) return;
    // Point takes the vertical coordinate first. The link location's v is relative to the row, so
    // the row's top is added.
    const Point start{Int(top + v), h};
    const Rect sched = SRE_SchedRect(a.colSect), cont = SRE_ContRect();
    // The vertical limits come from the content area and the horizontal ones from the pressed
    // schedule section.
    const Rect bounds{cont.top, sched.left, cont.bottom, sched.right};

    rSchedSRETrackLinks_NewLink data;
    data.view = this;
    data.section = a.colSect;
    data.source = source;
    (void)p;
    ZOV::trackLink(*this, start, bounds, bounds, style, Hk_SRE_Trk_LinkABar, reinterpret_cast<char*>(&data));

    // Released over no acceptable bar, or over the source: no undo command is loaded and nothing
    // is changed.
    if (data.target == 0 || data.target == source || data.targetEnd == 0) return;
    Int type = kLink_FinishToStart;
    // The source's end gives the first half of the type and the target's end the second. A press
    // on part 3 released over a bar's start gives finish to start; a press on part 1 released at a
    // finish gives start to finish.
    if (sourceEnd == 3)
        type = data.targetEnd == 3 ? kLink_FinishToFinish : kLink_FinishToStart;
    else
        type = data.targetEnd == 1 ? kLink_StartToStart : kLink_StartToFinish;
    W_Bug("LBPart = ", Long(data.targetEnd));
    SRE_Flag_Item_Sel(kSel_Items, true, true, Item_SelTL(line, kBarsFile, source));
    // The command is loaded before addLink, while the source's links are still as they were.
    LOAD_UNDO(new cCmdCngeSelBars(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
              kUndoLabelCngeSelBars);
    if (report->addLink(source, data.target, type, 0, kLagCal_Default)) {
        recalculate(false, SummaryOrder::kColumnFirst);
    }
    invalidate();
}

// ---- Moving a link's successor end ----

bool cSchedSRE::SchedSRE_Move_BarLink(UInt source, UInt oldTarget, UInt newTarget, const rLink& link,
                                      Int targetPart, Long) {
    // A newTarget of 0 removes the link, the same bar again changes just its type, and another bar
    // gets the link in place of the old one. False means that the new link was refused. Callers
    // load their undo command before calling.
    cVPlnDB* db = utilDB();
    cVPlnSRpt* report = VPlnSRpt();
    if (!db || !report || source == 0) return false;
    Int type = link.type;
    // The range test relies on the four link types being consecutive, from finish to start up to
    // start to finish. A drop on an end changes the successor's half of the type and keeps the
    // source's half: start to start dropped on part 3 becomes start to finish. A drop on a body
    // part keeps the type.
    if (newTarget != 0 && targetPart != 0 && type >= kLink_FinishToStart && type <= kLink_StartToFinish) {
        if (targetPart == 3 || targetPart == 6) {
            if (type == kLink_FinishToStart) type = kLink_FinishToFinish;
            if (type == kLink_StartToStart) type = kLink_StartToFinish;
        } else if (targetPart == 1 || targetPart == 4) {
            if (type == kLink_FinishToFinish) type = kLink_FinishToStart;
            if (type == kLink_StartToFinish) type = kLink_StartToStart;
        }
    }
    // Must be read before clearLink, which takes away the line that holds the number.
    const Long position = SchedSRETrackLinks_SuccPosition(db, source, oldTarget);
    bool ok = true;
    if (newTarget != 0 && newTarget == oldTarget) {
        ok = report->addLink(source, newTarget, type, link.lag, link.lagCalendar);
    } else {
        // The old link is cleared before the new one is tried, so a refusal has to add it again.
        // That uses link.type, not the type adjusted above, so the link comes back as it was.
        if (oldTarget != 0) report->clearLink(source, oldTarget);
        if (newTarget != 0) {
            ok = report->addLink(source, newTarget, type, link.lag, link.lagCalendar);
            // A refused end (a cycle, a summary bar) leaves the link where it was.
            if (!ok && oldTarget != 0)
                report->addLink(source, oldTarget, link.type, link.lag, link.lagCalendar);
            // Needed after a refusal too, since the restored link has also been removed and added
            // again and may have lost its number.
            SchedSRETrackLinks_Put_Succ_At(db, source, ok ? newTarget : oldTarget, position);
        }
    }
    if (!ok) return false;
    recalculate();
    return true;
}

// ---- Presses on links and leaders ----

void cSchedSRE::SRE_Track_SchedLnkItem(Point p, Int clicks, const rSREA& a) {
    const Int itemType = SchedSREA_ItemType(a);
    if (itemType == 0) return;
    const Int selType = SRE_SelType_From_AnalType(a.type);
    // The row, the item's position in it and the link's number together name the link.
    // SchedSRE_TrackMoveLeader builds the same locator from the same fields to select the link
    // again after a drag.
    const rSelTL locator = LnkItem_SelTL(a.line, UInt(a.value2), UInt(a.column));
    const bool shift = (a.keyBits & kSREAKeyShift) != 0;
    bool keep = false;
    if (shift) {
        // The selected state is read before holdMouse waits on the press. When a Shift press on an
        // already selected link is held, the selection step is skipped, and the link stays
        // selected for the drag that may follow.
        const bool wasSelected = SRE_Item_Selected(selType, nullptr, locator);
        keep = ZOV::holdMouse(*this, p, 0, NilL) != 0 && wasSelected;
    }
    if (!keep) {
        if (!SRE_Mouse_Sel_Item(p, clicks, selType, shift ? 1 : 0, locator)) return;
        SRE_VDate_Menus_For_Sel();
    }
    // Double clicks and context clicks end with the selection; they start no drag.
    if (clicks != 1 || c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick()) return;
    // Part 4 of a link or leader is the one from which a drag of its end starts.
    if (itemType < 1 || itemType > 3 || SchedSREA_Part(a) != 4) return;
    SchedSRE_TrackMoveLeader(p, a);
}

// Shared by bar links and leaders. It keeps target, part and the highlight in step with the bar
// under the pointer, and returns whether that bar would be accepted.
bool cSchedSRE::SchedSRE_Track_LinkABarLeader(const Point& mouse, Int section, UInt* target, Int* part,
                                              UInt source, UInt otherEnd) {
    cVPlnDB* db = utilDB();
    cVPlnSRpt* report = VPlnSRpt();
    UInt bar = 0;
    Int hitPart = 0;
    bool accepted = db && report && SchedSRE_Find_Activity_Bar(mouse, section, 0, false, &bar, &hitPart);
    // A leader passes source 0 and skips these checks, so it may point to whichever bar is hit.
    // The link's present successor, otherEnd, is exempt from the test for existing links, so that
    // the end can be dropped back on its own bar to change the type.
    if (accepted && source != 0) {
        // Not the source itself, another of its successors, nor one of its predecessors.
        if (bar == source || (bar != otherEnd && report->isLinked(source, bar)) ||
            report->isLinked(bar, source))
            accepted = false;
    }
    if (!accepted) {
        if (*target != 0) Util_Undo_Sel();
        *target = 0;
        *part = 0;
        return false;
    }
    // The highlight changes just when another bar is reached, which spares a redraw on each move.
    // The part is stored every time, since the pointer can pass from start to finish within one
    // bar.
    if (bar != *target) {
        Util_Undo_Sel();
        SRE_Flag_Item_Sel(kSel_Items, true, true,
                          Item_SelTL(SchedSRETrackLinks_LineOfBar(*this, bar), kBarsFile, bar));
    }
    *target = bar;
    *part = hitPart;
    return true;
}

Int trackLinkCallBack(const Point& mouse, Point, Point, Int* h, Int* v, char* data) {
    auto* d = reinterpret_cast<rSchedSRETrackLinks_MoveEnd*>(data);
    if (!d || !d->view) return 0;
    if (!d->started) {
        const double tolerance = ZOV::DeltaToleranceStartingCondition::defaultTolerance;
        // Movement of exactly the tolerance still counts as a click; going beyond it on either
        // axis starts the drag.
        if (std::abs(mouse.h - d->press.h) <= tolerance && std::abs(mouse.v - d->press.v) <= tolerance)
            return 0;
        // Done once, as the drag starts: the link's own highlight goes, so that the highlight can
        // show the target bar.
        d->view->Util_Undo_Sel();
        d->started = true;
    }
    Point pt = mouse;
    Hk_SRE_Trk_Scrl(mouse, Rect{}, &pt, 0, h, v, reinterpret_cast<char*>(d->view));
    const UInt source = d->ownerFile == kBarsFile ? d->owner : 0;
    d->view->SchedSRE_Track_LinkABarLeader(mouse, cSRE::kSectMain, &d->target, &d->targetPart, source,
                                           d->oldTarget);
    return 0;
}

// Finds the link's owner, tracks its end with trackLinkCallBack, then stores the result in one of
// four ways: a bar link is deleted or moved to another successor, a leader is tied to a bar or
// left at a free point. Each change is preceded by its undo command.
void cSchedSRE::SchedSRE_TrackMoveLeader(Point p, const rSREA& a) {
    cVPlnDB* db = utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!db || !report) return;
    const Long line = a.line;
    const Long itemPos = a.value2, linkNum = a.column;
    UInt file = 0, owner = 0;
    rLeaderTL leader;
    rSuccLinkTL succ;
    if (!report->SchedSRpt_Get_Item_Link(line, itemPos, linkNum, &file, &owner, &leader, &succ)) return;
    Long rowTop = 0, rowBottom = 0;
    SRE_Line_32_TBRect(line, &rowTop, &rowBottom);
    rGraphLink graph;
    const bool drawable = file == kBarsFile
                              ? SchedSRE_Get_Bar_GraphLink(owner, rowTop, linkNum, &graph)
                              : SchedSRE_Get_Item_GraphLink(file, owner, linkNum, rowTop, &graph);
    // A bar link without a successor has no end that could be moved.
    if (!drawable || (file == kBarsFile && succ.bar == 0)) return;

    rSchedSRETrackLinks_MoveEnd data;
    data.view = this;
    data.ownerFile = file;
    data.owner = owner;
    data.oldTarget = file == kBarsFile ? succ.bar : 0;
    data.press = p;
    const Point start{Int(graph.start.v), Int(graph.start.h)};
    const Rect sched = SRE_SchedRect(kSectMain), cont = SRE_ContRect();
    const Rect bounds{cont.top, sched.left, cont.bottom, sched.right};
    const Point end = ZOV::trackLink(*this, start, bounds, bounds, graph.style, trackLinkCallBack,
                                     reinterpret_cast<char*>(&data));
    const rSelTL locator = LnkItem_SelTL(line, UInt(itemPos), UInt(linkNum));
    // The press never left the tolerance, so it was a click: the link is selected, and neither the
    // document nor the undo is touched.
    if (!data.started) {
        SRE_Sel_Item(kSel_LinkItems, 0, locator);
        invalidate();
        return;
    }

    if (file == kBarsFile) {
        if (data.target == 0) {
            // The deletion's command records the selected link items: the link is selected again
            // for it (the drag took its highlight away).
            SRE_Sel_Item(kSel_LinkItems, 0, locator);
            LOAD_UNDO(new cCmdDelLnkItem(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                      kUndoLabelClear);
            SchedSRE_Move_BarLink(owner, succ.bar, 0, succ.link, 0, 0);
            Util_Undo_Sel();
            invalidate();
            return;
        }
        // The command names the link by line, item position and link number. This holds after the
        // move because SchedSRE_Move_BarLink puts the new successor at the old one's number.
        LOAD_UNDO(new cCmdMoveLnkItem(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kUndoLabelMoveLink, line, Int(itemPos), Int(linkNum));
        const bool moved = SchedSRE_Move_BarLink(owner, succ.bar, data.target, succ.link, data.targetPart, 0);
        Util_Undo_Sel();
        // The former link has already been put back, so a redraw is enough.
        if (!moved) {
            invalidate();
            return;
        }
    } else {
        LOAD_UNDO(new cCmdMoveLnkItem(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kUndoLabelMoveLeader, line, Int(itemPos), Int(linkNum));
        rLeaderTL present;
        db->VPlnDB_Get_Item_Leader(file, owner, linkNum, &present);
        // Read before the leader is overwritten below; afterwards the bar it used to point to
        // could no longer be found.
        const UInt leftBar = present.kind == kLeader_ToItem && present.itemType == kLeaderTarget_Bar
                                 ? present.toItem.target
                                 : 0;
        if (data.target != 0) {
            Int part = data.targetPart;
            const UInt bar = data.target;
            if (db->isMilestoneBarStyle(bar)) {
                // Any part of a component is the component's first.
                part = part <= 3 ? 1 : part <= 6 ? 4 : 7;
            } else {
                // A leader can't hang on an end without a date, so it goes to the other end of the
                // same component. With no scheduled start, part 1 becomes 3. If the finish is
                // missing too, the next line turns 3 back into 1, so the part ends as it was
                // chosen.
                rMoment s{NilL, NilI}, f{NilL, NilI};
                db->VPlnDB_Get_Bar_Sched_Moms(bar, &s, &f);
                if (part == 1 && s.day == NilL) part = 3;
                if (part == 3 && f.day == NilL) part = 1;
                db->VPlnDB_Get_Bar_Revised_Moms(bar, &s, &f);
                if (part == 4 && s.day == NilL) part = 6;
                if (part == 6 && f.day == NilL) part = 4;
                db->VPlnDB_Get_Bar_Actual_Moms(bar, &s, &f);
                if (part == 7 && s.day == NilL) part = 9;
                if (part == 9 && f.day == NilL) part = 7;
            }
            db->VPlnDB_Put_BlkLeader(file, owner, linkNum, bar, part, NilI, present.style);
        } else {
            // A free end: the row under it (made when past the last), the moment at its x and its
            // offset below that row's top.
            Long endLine = 0;
            if (!SRE_Find_LineNum(end, SRE_ContRect(), &endLine) || endLine < 1) endLine = SRE_NumLines() + 1;
            // Must come before the record id and the row's rectangle are asked for, as both need
            // the row to exist.
            report->createDefaultRecordsUpToLine(endLine);
            const UInt row = report->VPlnSRpt_RecDisTbl_RecID(endLine, true, false);
            Long endTop = 0, endBottom = 0;
            SRE_Line_32_TBRect(endLine, &endTop, &endBottom);
            const rMoment m = SRE_Moment_From_xCoord(kSectMain, end.h);
            // The vertical place is kept relative to the row: a drop at 252 in a row whose top is
            // 240 stores 12, so the end moves along with its row.
            db->VPlnDB_Put_BlkLeader(file, owner, linkNum, m, row, Int(end.v - endTop), present.style);
        }
        db->DB_Flag_Mod(true, nullptr);
        // Runs after the leader has been rewritten, for the bar it pointed to before, and also
        // when it was dropped on that same bar again.
        if (leftBar != 0) db->VPlnDB_VDate_LFromTbl_For_Unlinked_ItemLeader(leftBar, file, owner);
        Util_Undo_Sel();
    }
    // Reached after each successful move. The link's number has not changed, so the locator taken
    // before the change still names it.
    SRE_Sel_Item(kSel_LinkItems, 0, locator);
    invalidate();
}
