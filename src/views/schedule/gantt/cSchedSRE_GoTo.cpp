// The Gantt view's operations that move the user or the rows: going to a row id, walking the
// bars of the selected row, dragging the selected rows to another place, the summary
// activities of the selection, and text dropped on the timeline becoming a text block.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "database/buffer/cRBf.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/drop/cDropTarget.h"
#include "viewengine/host/IMouseTrackingHost.h"
#include "viewengine/scroll/cSRESBar.h"
#include "viewengine/text/cTE.h"
#include "viewengine/track/TrackingLoops.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/text/rItemBorder.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

constexpr Int kSchedSREGoTo_MoveRowsCursor = 706;
constexpr Int kSchedSREGoTo_FilteredMoveTip = 142;
// Used as a negative inset, so it widens the window area in which a release still counts as a
// drop.
constexpr Int kSchedSREGoTo_DropMargin = 20;
constexpr UInt kSchedSREGoTo_ItemTableFld = 4;
constexpr UInt kSchedSREGoTo_TextFld = 5;
// Size of the text area of a dropped block before its border is added, and before the block is
// fitted to its text.
constexpr Int kSchedSREGoTo_DfltTxtWidth = 101;
constexpr Int kSchedSREGoTo_DfltTxtHeight = 36;

// Watches the waits of a drag for how it ended: the view's tracking loops stop on a release and
// on a cancel alike, and a row drop needs the release point and whether it was cancelled.
class SchedSREGoTo_TrackWatch : public IMouseTrackingHost {
public:
    // Takes the place of the current tracking host for as long as the object lives and puts the
    // previous one back at the end. It must therefore stay in a narrow scope. Copying is ruled out
    // because a copy's destructor would restore the host a second time.
    SchedSREGoTo_TrackWatch() : mInner(MouseTrackingHost_Get()) { MouseTrackingHost_Set(this); }
    ~SchedSREGoTo_TrackWatch() override { MouseTrackingHost_Set(mInner); }
    SchedSREGoTo_TrackWatch(const SchedSREGoTo_TrackWatch&) = delete;
    SchedSREGoTo_TrackWatch& operator=(const SchedSREGoTo_TrackWatch&) = delete;

    MouseTrackingResult TrackMouseLocation(double timeout, Point* global, Long* error) override {
        // With no host to ask, the wait reports a release at once, so a tracking loop ends instead
        // of spinning.
        if (!mInner) return MouseTrackingResult::kReleased;
        const MouseTrackingResult r = mInner->TrackMouseLocation(timeout, global, error);
        mLast = r;
        // Keeps the last point a host delivered. A wait without a point leaves the earlier one in
        // place, and mHasPoint stays true once set.
        if (global) mGlobal = *global;
        mHasPoint = mHasPoint || global != nullptr;
        return r;
    }
    // Speaks for the last wait alone. Before the first wait the stored result is a release, so a
    // drag that never waited does not count as cancelled.
    bool cancelled() const { return mLast == MouseTrackingResult::kCancelled; }
    bool hasPoint() const { return mHasPoint; }
    Point global() const { return mGlobal; }

private:
    IMouseTrackingHost* mInner;
    MouseTrackingResult mLast = MouseTrackingResult::kReleased;
    Point mGlobal{0, 0};
    bool mHasPoint = false;
};

}  // namespace

// ---- Going to a row ----

bool cSchedSRE::SchedSRE_Go_To_Row_ID(UInt rowID, bool select) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!report) return false;
    // The row id leads to an activity and the activity to its display line. Either step can fail,
    // the second when the activity has no line in the report at present, and then neither the
    // scroll position nor the selection changes.
    const UInt activity = report->getActivityID(Long(rowID));
    if (activity == 0 || activity == NilUI) return false;
    const Long line = report->SRpt_RecDisTbl_RecLNum(activity);
    if (line < 1) return false;
    SRE_Show_Cell(line, 0, 0);
    if (select) SRE_Flag_Item_Sel(kSel_Rows, line);
    return true;
}

// ---- Walking the bars of the selected row ----

bool cSchedSRE::VPlnSRE_Can_Find_Bar_From_Selection() const {
    cVPlnDB* db = utilDB();
    const Long n = mSelTbl ? mSelTbl->mNumLines : 0;
    // Needs selection type 5, 6 or 7, and looks at the first selected line even if there are more.
    if (!db || n == 0 || (mSelType != 5 && mSelType != 6 && mSelType != 7)) return false;
    const UInt activity = SRE_RecDisTbl_RecID(SelTable_Line(mSelTbl, 1).line);
    if (activity == 0 || activity == NilUI) return false;
    rValue items;
    db->DB_Get_Value(kActivitiesFile, kActivitiesFile, kSchedSREGoTo_ItemTableFld, activity, false, items);
    // The activity's item table is a run of 4-byte entries with the file number in the first two
    // bytes. A table of 10 bytes is read at 0 and 4; the 2 bytes left over are skipped. One bars
    // entry is enough.
    for (Long at = 0; items.bytes() && at + 4 <= items.size; at += 4) {
        Int file = 0;
        std::memcpy(&file, items.bytes() + at, 2);
        if (file == Int(kBarsFile)) return true;
    }
    return false;
}

// Finds the bar to go to in one of two ways. A selected cell in a bar's date column names its bar
// directly; otherwise the walk steps through the activity's bars by start, from where the previous
// call stopped. last is the rounded start shown before. On false the results are left cleared.
bool cSchedSRE::VPlnSRE_Find_Bar_From_Selection(const rMoment& last, Long& barID, rMoment& start,
                                                rMoment& finish) {
    barID = 0;
    start.clear();
    finish.clear();
    cVPlnDB* db = utilDB();
    Long line = 0, column = 0;
    if (!db || !SRE_Get_Sel_Cell(mSelType, MaxL, &line, &column)) return false;
    UInt file = 0, field = 0;
    SRE_Get_Column_FileID_FldID(column, &file, &field);
    if (file == kBarsFile) {
        UInt f = 0, bar = 0;
        // In a cell being edited the text line picks the bar, with 1 as the lowest value; for the
        // other selection types it is the first bar of the cell.
        const Long cellLine = mSelType == 7 ? std::max<Long>(1, SRE_EditTextLine()) : Long(1);
        SRE_Get_Record_From_Cell(line, column, cellLine, &f, &bar);
        if (f == kBarsFile && bar != 0 && bar != NilUI) {
            if (field == 1 || field == 3) {
                db->VPlnDB_Get_Bar_Sched_Moms(bar, &start, &finish);
                barID = bar;
                return true;
            }
            if (field == 6 || field == 8) {
                db->VPlnDB_Get_Bar_Revised_Moms(bar, &start, &finish);
                barID = bar;
                return true;
            }
        }
    }
    const bool backwards = (CUREVENT_KEY_BITS() & 4) != 0;
    const UInt activity = SRE_RecDisTbl_RecID(line);
    // The iterator outlives the call, and its position is what makes repeated calls move on. It is
    // set up again for another activity; for the same one it is validated, since the bars may have
    // changed in between.
    if (mBarIterator.getRecordId() != Long(activity)) {
        mBarIterator.init(db, Long(activity), BarCircleIterator::kByStart);
        // The first step wraps to the last or the first bar.
        mBarIterator.setPosition(backwards ? mBarIterator.begin() : mBarIterator.end());
    } else {
        mBarIterator.validate();
    }
    const Long startPosition = mBarIterator.getPosition();
    BarCircleIterator::Bar b;
    for (;;) {
        const bool stepped = backwards ? mBarIterator.getPrevBar(b) : mBarIterator.getNextBar(b);
        if (!stepped) return false;
        rMoment key = b.start;
        VPlnSRE_Round_GoToBar_Key(&key);
        // Bars whose rounded start equals the last one shown are passed over, because going to
        // them would not move the view. With bars A and B on 1 May and C on 8 May, standing on A,
        // the step to B is skipped and C is returned.
        if (key != last) break;
        // Back where the walk began, the circle is complete and the bar there is taken although
        // its start is the same. An activity with a single bar ends this way instead of looping.
        if (mBarIterator.getPosition() == startPosition) break;
    }
    barID = b.bar;
    start = b.start;
    finish = b.finish;
    return true;
}

void cSchedSRE::VPlnSRE_Show_Bar_From_Selection() {
    if (!VPlnSRE_Can_Find_Bar_From_Selection()) return;
    const UInt activity = SRE_RecDisTbl_RecID(SelTable_Line(mSelTbl, 1).line);
    // Must come before the search, which moves the iterator to the new activity. A moment
    // remembered from another activity would otherwise make the walk skip a bar that starts at the
    // same time.
    if (Long(activity) != mBarIterator.getRecordId()) mLastShownBarMoment = rMoment(0, 0);
    Long bar = 0;
    rMoment start, finish;
    if (!VPlnSRE_Find_Bar_From_Selection(mLastShownBarMoment, bar, start, finish) || start.isEmpty()) return;
    rMoment aligned = start;
    VPlnSRE_Round_GoToBar_Key(&aligned);
    VPlnSRE_Show_Moment(aligned);
    // The rounded moment is remembered, not the exact start, because the search compares rounded
    // starts.
    mLastShownBarMoment = aligned;
}

// ---- Dragging rows ----

void cSchedSRE::VPlnSRE_Track_Move_Record(Point where, Int, Long clickedLine) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cVPlnDB* db = utilDB();
    if (!report || !db) return;
    // Enters a pending edit before rows move, since the edit belongs to a line number; if the
    // entry is refused, the drag does not start.
    if (!ENT_CUR_Util_SEL()) return;
    std::vector<Long> lines;
    for (Long k = 1; mSelTbl && k <= mSelTbl->mNumLines; ++k) {
        const Long l = SelTable_Line(mSelTbl, k).line;
        if (l >= 1) lines.push_back(l);
    }
    // The renumbering below counts the rows already moved, so it needs the lines in ascending
    // order and each one once.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    if (lines.empty()) return;

    // Rows that moved cannot be put back by the pending undo.
    UApp_Disp_Undo();
    SET_CURSOR(kSchedSREGoTo_MoveRowsCursor);
    Int top = 0, bottom = 0;
    SRE_Line_TBRect(clickedLine, &top, &bottom);
    const Rect contents = SRE_ContRect();
    const Rect inner = SRE_InnerRect();
    Rect row{top, inner.left, bottom, inner.right};
    Point mouse = where;
    bool cancelled = false;
    Point drop = where;
    {
        // The watch has to exist before the tracking loop starts, and its scope ends before a tip
        // can be shown, so later waits go to the regular host again.
        SchedSREGoTo_TrackWatch watch;
        SRE_Enable_DropInsertionLocation(true, 5);
        ZOV::trackRectangle(*this, &row, mouse, ZOV::kHandleMove, 2, nullptr, &Hk_SRE_Trk_Scrl,
                            reinterpret_cast<char*>(this));
        SRE_Clear_DropInsertionLocation();
        SRE_Enable_DropInsertionLocation(false, 5);
        cancelled = watch.cancelled();
        // The release point comes in global coordinates and is turned into the view's own. If no
        // wait delivered a point, the tracked mouse position stands in.
        drop = watch.hasPoint() ? host().globalPointToLocal(watch.global()) : mouse;
    }

    bool go = !cancelled;
    Rect area = SRE_Wnd_ViewRect();
    INSET_RECT(&area, -kSchedSREGoTo_DropMargin, -kSchedSREGoTo_DropMargin);
    if (go && !PT_IN_RECT(drop, area)) go = false;
    Long dropLine = 0;
    if (go) {
        // Only the height of the drop decides the line, so the horizontal position is replaced by
        // the left edge of the contents.
        const Point at{drop.v, contents.left};
        if (!SRE_Find_LineNum(at, contents, &dropLine)) {
            if (drop.v <= contents.top) {
                dropLine = 0;
            } else if (drop.v >= contents.bottom) {
                const Point lastRow{Int(contents.bottom - 1), contents.left};
                go = SRE_Find_LineNum(lastRow, contents, &dropLine);
            } else {
                go = false;
            }
        }
    }
    if (go && report->SRpt_Needs_Restored() && report->VPlnSRpt_Max_Activity_Level(false) >= 2) {
        // The tip can call the move off; without a tip host the move goes ahead unasked.
        IShowTipHost* tips = ShowTipHost_Get();
        if (tips && !tips->ShowTip(kSchedSREGoTo_FilteredMoveTip)) go = false;
    }
    // The rows go in after the line dropped on; onto the line just above the clicked one
    // nothing moves.
    const Long target = dropLine + 1;
    if (go && target == clickedLine) go = false;

    // Pairs with the call after the block, which lifts the suspension. Both run whether or not
    // rows move, so a return added between them would leave the summaries suspended.
    report->SRpt_Set_Summariess_Suspend(true, false, false);
    if (go) {
        Util_Undo_Sel();
        const Long n = Long(lines.size());
        const Long k = Long(std::count_if(lines.begin(), lines.end(), [&](Long l) { return l < target; }));
        Long movedAbove = 0, movedBelow = 0;
        for (Long old : lines) {
            Long current = old, to = 0;
            if (old < target) {
                current = old - movedAbove;
                to = std::max<Long>(1, target - 1);
                ++movedAbove;
            } else {
                // A row from below leaves and lands at or above its old place, so the rows after
                // it keep their numbers and current needs no correction.
                to = target + movedBelow;
                ++movedBelow;
            }
            UInt rec = report->SRpt_RecDisTbl_RecID(current);
            // An empty line has no record to move, so it is given a default one first.
            if (rec == 0 || rec == NilUI) rec = db->VPlnDB_Add_Dflt_Record(report, current, false);
            if (rec == 0 || rec == NilUI) continue;
            report->SRpt_Remove_Record(rec, current, true, true, false);
            report->createDefaultRecordsUpToLine(to);
            report->SRpt_Insert_Record(rec, to, true, true, false);
        }
        report->renumberLineNumField();
        report->renumberRowIDField();
        report->VPlnSRpt_VDate_Outline(0, MaxL, true, true, false);
        report->updateParentTreeAndWBS();
        report->updateLinkColumnCalculations();
        SRE_VDate(false, true);
        // The k rows from above the target left a gap that closed up, so the moved rows begin at
        // target - k: 4 for target 6 and k 2. They are selected again as one run of n lines.
        const Long first = std::max<Long>(1, target - k);
        for (Long l = first; l < first + n; ++l) SRE_Flag_Item_Sel(kSel_Rows, l);
        report->SRpt_VDate_SREs_For_TopDisLNum(std::min(target, lines.front()));
        SRE_Show_Cell(first, 0, 0);
        calculateSummaryBars(true);
        invalidate();
    }
    report->SRpt_Set_Summariess_Suspend(false, true, true);
    SRE_VDate_Menus_For_Sel();
}

// ---- Summary activities of the selection ----

bool cSchedSRE::isSummaryProjectActivitySelected(UInt activity) {
    // Tests the activity it is given and does not consult the selection; the method below supplies
    // the selected ones.
    cVPlnDB* db = utilDB();
    return db && db->isSummaryActivity(Long(activity));
}

// Goes through the selection from last to first, so the GUIDs come out in reverse order. They are
// appended, and what the caller's vector already holds stays in it.
void cSchedSRE::getSelectedSummaryProjectActivityGUIDs(std::vector<std::wstring>& guids) {
    cVPlnDB* db = utilDB();
    if (!db || !mSelTbl) return;
    for (Long k = mSelTbl->mNumLines; k >= 1; --k) {
        const UInt activity = SRE_RecDisTbl_RecID(SelTable_Line(mSelTbl, k).line);
        if (activity == 0 || activity == NilUI || !isSummaryProjectActivitySelected(activity)) continue;
        cStr guid;
        db->getActivityGUID(activity, guid);
        std::wstring text;
        guid.Str_Get(text);
        guids.push_back(text);
    }
}

// ---- Dropped text ----

void cSchedSRE::Util_Drop_Import_MoveStr(cStr* text, Point p) {
    // A pending edit is entered before the text is handled, and its refusal abandons the drop.
    // Text released outside the schedule contents goes to the base class, which treats it as an
    // ordinary drop.
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    Int section = 0;
    if (SRE_Get_SectorType(p, &section) != STyp_SchedCont) {
        cVPlnSRE::Util_Drop_Import_MoveStr(text, p);
        return;
    }
    SchedSRE_Add_Activity_TxtBlock(text, &p);
}

void cSchedSRE::Util_Drop_Import_Str(cFileInfo* file, Point p) {
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();
    Int section = 0;
    if (SRE_Get_SectorType(p, &section) != STyp_SchedCont) {
        cVPlnSRE::Util_Drop_Import_Str(file, p);
        return;
    }
    SchedSRE_Add_Activity_TxtBlock(file, &p);
}

void cSchedSRE::SchedSRE_Add_Activity_TxtBlock(cFileInfo* file, Point* p) {
    if (!file) return;
    cStr text;
    // The view's drop target decides what a text file is; without one, the plain rule.
    cDropTarget plain(this);
    cDropTarget* classifier = dropTarget() ? dropTarget() : &plain;
    // A file that is not taken as text still yields a block, with the file's path as its text.
    if (!classifier->DropTarget_Str_From_TextFile(file, &text)) text.Str_Cpy_FilePath(file);
    SchedSRE_Add_Activity_TxtBlock(&text, p);
}

// Stores a new block at the given point, or in the middle of the visible timeline if there is
// none, then selects it and opens it for editing. The record has to be entered before it can be
// selected, sized or edited, because those steps work with its id. Empty text creates nothing.
void cSchedSRE::SchedSRE_Add_Activity_TxtBlock(cStr* text, Point* p) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cVPlnDB* db = utilDB();
    if (!report || !db || !text || text->Str_Empty()) return;
    if (!ENT_CUR_Util_SEL()) return;
    UNDO_CUR_Util_SEL();

    rTxtItem item{};
    report->VPlnSRpt_Get_DfltTxtItem(&item);
    // The header's position carries a size here, height first, as Point puts the vertical value
    // ahead of the horizontal one.
    item.header.position = Point{kSchedSREGoTo_DfltTxtHeight, kSchedSREGoTo_DfltTxtWidth};
    const Int border = SchdlItem_BorderWidth(item.header);
    Rect r{0, 0, kSchedSREGoTo_DfltTxtHeight, kSchedSREGoTo_DfltTxtWidth};
    // A negative inset enlarges the rectangle by the border on each side: with a border of 2, 36
    // by 101 becomes 40 by 105.
    INSET_RECT(&r, -border, -border);
    Rect timeline = SRE_SchedRect(kSectMain);
    const Rect contents = SRE_ContRect();
    // The timeline is cut to the part within the contents, so the centred block lies where the
    // user can see it. Horizontally, a timeline from 200 to 805 and a width of 105 give a left
    // edge of 450, with 250 free on either side.
    timeline.top = std::max(timeline.top, contents.top);
    timeline.bottom = std::min(timeline.bottom, contents.bottom);
    const Int w = Int(r.right - r.left), h = Int(r.bottom - r.top);
    r.left = Int((timeline.left + timeline.right - w) / 2);
    r.top = Int((timeline.top + timeline.bottom - h) / 2);
    r.right = Int(r.left + w);
    r.bottom = Int(r.top + h);

    // When a point is given, it alone places the block, and the centred rectangle contributes just
    // its size.
    const Point anchor = p ? *p : Point{r.top, r.left};
    Long line = 0;
    if (!SRE_Find_LNum(anchor.v, contents.top, 1, SRE_NumLines(), &line)) line = 1;
    Int lineTop = 0, lineBottom = 0;
    SRE_Line_TBRect(line, &lineTop, &lineBottom);
    const rMoment moment = SRE_Moment_From_xCoord(kSectMain, anchor.h);
    item.header.position = SIZE_FROM_RECT_OFFSET(r, Int(-border));

    SRE_Rebuild_LRBf(kTextBlocksFile);
    cSRptLRBf* buffer = SRE_LRBf();
    if (!buffer) return;
    // Record id 0 loads the buffer for a block that does not exist yet; the id is read from the
    // buffer after the entry.
    report->SRpt_Load_LRBf(buffer, SRE_SRpt_DisLNum(line), 0);
    buffer->setMoment(kTextBlocksFile, 1, 2, moment);
    // The vertical place is stored as the distance from the top of the row, not from the top of
    // the view, so it stays valid when the view scrolls.
    buffer->setInt(kTextBlocksFile, 3, Int(anchor.v - lineTop));
    buffer->setValue(kTextBlocksFile, 4, rValue(&item, 0, Long(sizeof item)), nullptr);
    buffer->setValue(kTextBlocksFile, kSchedSREGoTo_TextFld, nullptr, text, nullptr);
    report->createDefaultRecordsUpToLine(SRE_SRpt_DisLNum(line));
    // The whole entry, so that the block joins its activity's item table and is drawn.
    const bool entered = buffer->enter();
    // The id has to be fetched before the next two calls, which give up this buffer and rebuild it
    // for the report's own file. That happens on failure as well, so the view is ready for cell
    // edits either way.
    const cRBf* record = buffer->LRBf_RBf(kTextBlocksFile);
    const UInt id = record ? record->RBf_RecID() : 0;
    SRE_Disp_LRBf();
    SRE_Rebuild_LRBf(report->Rpt_FileID());
    if (!entered || id == 0) {
        invalidate();
        return;
    }

    SRE_Flag_Item_Sel(kSel_Items, true, true, Item_SelTL(line, kTextBlocksFile, id));
    rGraphTxt t;
    // Needs the block as drawn, with its editor, to measure the text. If that is not available,
    // the block keeps the default size and stays selected without being opened.
    if (VPlnSRE_Get_GraphTxt(id, kSectMain, lineTop, true, &t, nullptr) && t.editor) {
        const Rect te = FIT_NEW_TxtItem_TERect(asyncTextLayoutManager(), &t.item, t.rect, t.editor);
        SchedSRE_Size_Item(kTextBlocksFile, id, kSectMain, line, SchdlItem_BorderWidth(t.item.header), te, 0,
                           &t.item.header);
        rTxtItem sized;
        // Read again after sizing, so that the editor opens on the record with the fitted size and
        // not on the one entered above.
        if (db->VPlnDB_Get_TxtItem(id, &sized))
            VPlnSRE_TE_Select_TxtBlk(te, line, kSectMain, id, 0, 0, &sized, nullptr);
    }
    invalidate();
}
