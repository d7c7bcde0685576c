/*
 * Paints the rows of a schedule report in two passes: the base class draws the grid cells while
 * mCellsPass is set, then the timeline is drawn line by line from each activity's packed table of
 * bars, text blocks and pictures. The lines to visit come from a reach index, or from the whole
 * report when mWalkAllLines is set, because items and links of rows out of view can extend into
 * it. mDrawnLinks is shared by the link methods so that one source's links are drawn once per
 * draw, however many paths lead to it. The same item tables also give the fitted row heights and
 * the per-bar lines in grid cells.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/stream/rTInfo.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/items/rSchdlItem.h"
#include "engine/links/rLink.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/cGeometry.h"
#include "graphics/overlay/SelectionOverlay.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/text/rCellEInfo.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/GanttReachIndex.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphLinks.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {
// Field numbers passed to the database calls below. The item table field holds four-byte entries,
// two bytes of file number followed by two bytes of record id, so each reader steps through it by
// four.
constexpr UInt kSchedSREDraw_ItemTableFld = 4;
constexpr UInt kSchedSREDraw_BarActivityFld = 27;
constexpr UInt kSchedSREDraw_ActNameFld = 2;
constexpr UInt kSchedSREDraw_HiddenChildrenFld = 5;

// Rect is ordered top, left, bottom, right. Rectangles that don't overlap give an inverted result,
// not a zeroed one: spans 0..10 and 20..30 give left 20 and right 10. Code that needs a real area
// has to test for that.
Rect SchedSREDraw_Intersection(const Rect& a, const Rect& b) {
    return Rect{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
                std::min(a.right, b.right)};
}

// Inverted rectangles count as empty along with those of zero width or height, so the result of an
// intersection can be passed straight in.
bool SchedSREDraw_Empty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

// The file sits above the low 16 bits and the id within them, so a bar and a text block with the
// same id get different keys. File 2 with id 5 gives 131077.
ULong SchedSREDraw_Key(UInt file, UInt id) { return (ULong(file) << 16) | ULong(id); }

// Edges that touch count as meeting.
bool SchedSREDraw_Meets(const Rect& r, const Rect& contents, const Rect& timeline) {
    return !(r.bottom < contents.top || r.top > contents.bottom || r.right < timeline.left ||
             r.left > timeline.right);
}

// Line positions are computed as Long but a Rect stores 16-bit edges. Clamping first keeps a far
// row beyond the edge it lies past: 40000 becomes 32767, where plain narrowing would wrap to
// -25536 and put the row on the other side.
Int SchedSREDraw_Clamp16(Long v) { return Int(std::clamp<Long>(v, -32767, 32767)); }
}  // namespace

// The drawn-link record has to be cleared before the base class starts drawing. A source whose key
// is still in mDrawnLinks is skipped, so a leftover entry would make its links vanish from the
// next draw.
bool cSchedSRE::SRE_Draw(ZOV::DrawingContext& dc, Long* progress) const {
    SchedSRE_Clear_Drawn_Links();
    return cVPlnSRE::SRE_Draw(dc, progress);
}

Long cSchedSRE::firstTimelineLineToDraw() const { return mCellsPass ? SRE_vView().lines.firstLine : Long(1); }

// Without a report the timeline pass gets 0, which makes the range 1..0 and the walk in
// SRE_Draw_Contents runs no times.
Long cSchedSRE::lastTimelineLineToDraw() const {
    if (mCellsPass) return SRE_vView().lines.lastLine;
    const cSRpt* report = SRE_SRpt();
    return report ? report->SRpt_RecDisTbl_NumLines() : 0;
}

// The index is created on first use, which is why a const method may assign mReach. It is updated
// before each query so that the lines returned match the present state of the view.
void cSchedSRE::SchedSRE_Lines_Reaching(Long first, Long last, std::vector<Long>* lines) const {
    if (!mReach) mReach = std::make_shared<GanttReachIndex>();
    mReach->Update(*this);
    mReach->LinesReaching(first, last, lines);
}

// Shares the index with SchedSRE_Lines_Reaching but asks for a checked lookup instead of calling
// Update first. The link code takes a result below 1 to mean that the activity has no line to draw
// from.
Long cSchedSRE::SchedSRE_Activity_Line(UInt activity) const {
    if (!mReach) mReach = std::make_shared<GanttReachIndex>();
    return mReach->CheckedLineOf(*this, activity);
}

// Text layouts are tallied apart from the other counters, in mGraphTxtLayouts, and are merged into
// the returned copy; mCounters itself is left as it was.
cSchedSRE::DrawCounters cSchedSRE::SchedSRE_Draw_Counters() const {
    DrawCounters c = mCounters;
    c.textLayouts = mGraphTxtLayouts;
    return c;
}

// Zero until something has asked the index for a line, since asking for the count does not create
// it.
Long cSchedSRE::SchedSRE_Reach_Builds() const { return mReach ? mReach->Rebuilds() : 0; }

// Both tallies have to be cleared together because SchedSRE_Draw_Counters combines them. The
// index's rebuild count is kept by the index and is not reset here.
void cSchedSRE::SchedSRE_Reset_Draw_Counters() const {
    mCounters = DrawCounters{};
    mGraphTxtLayouts = 0;
}

void cSchedSRE::SRE_Draw_Contents(ZOV::DrawingContext& dc) const {
    // The generic pass draws the grid cells of the lines shown; the timeline comes after it,
    // clipped to the timeline but not to one line, so that what reaches over lines shows.
    mCellsPass = true;
    // The flag makes SRE_Draw_Schedule_Line_Contents return at once, so if the base class calls it
    // for a row, no timeline item is drawn under that row's clip and no link is marked as drawn
    // too early.
    cVPlnSRE::SRE_Draw_Contents(dc);
    // Must be cleared before the walk below. The line range methods would otherwise give just the
    // lines shown, and the per-line drawing would do nothing.
    mCellsPass = false;
    if (!SRE_vView().lines.shown) return;
    std::vector<Long> lines;
    // Walking all lines visits each row of the report whether or not it touches the view. The
    // index narrows this to the rows reaching the shown range, including rows that lie outside it
    // themselves.
    if (mWalkAllLines) {
        for (Long l = firstTimelineLineToDraw(); l <= lastTimelineLineToDraw(); ++l) lines.push_back(l);
    } else {
        SchedSRE_Lines_Reaching(SRE_vView().lines.firstLine, SRE_vView().lines.lastLine, &lines);
    }
    const Rect contents = SRE_ContRect();
    for (const Long line : lines) {
        Long top = 0, bottom = 0;
        SRE_Line_32_TBRect(line, &top, &bottom);
        for (Int s = 0; s < 3; ++s) {
            if (!SRE_hView().sect[s].shown) continue;
            const Rect sr = SRE_SchedRect(s);
            if (sr.right <= sr.left) continue;
            // The cell starts to the right of the grid line, so timeline content doesn't paint
            // over it. The row's top and bottom are clamped because the line may be far out of
            // view.
            const Rect cell{SchedSREDraw_Clamp16(top), Int(sr.left + SRE_GridLineWth()),
                            SchedSREDraw_Clamp16(bottom), sr.right};
            // The clip takes its sides from the cell but its height from the whole content area.
            // For a row at 100..120 in contents of 50..400 the clip runs 50..400, so a tall item
            // or a link can leave its row.
            const Rect clip{contents.top, cell.left, contents.bottom, cell.right};
            if (SchedSREDraw_Empty(clip)) continue;
            dc.saveState();
            dc.clipToRectangle(ZOV::Rectangle(clip));
            SRE_Draw_Schedule_Line_Contents(dc, s, line, cell);
            dc.restoreState();
        }
    }
}

// Answers false when the report hides links, even if the bar has some. The line drawing uses this
// to decide whether a bar out of view still needs handling for the sake of its links.
bool cSchedSRE::BAR_HAS_LINKS(UInt bar) const {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cVPlnDB* db = utilDB();
    if (!report || !db || !report->SchedSRpt_ShowLinks()) return false;
    return db->hasSuccessors(bar) || db->hasPredecessors(bar);
}

// Text blocks and pictures keep their leaders in separate tables, and a null table means none.
// Other files, bars included, answer false.
bool cSchedSRE::Item_Has_Leaders(UInt file, UInt id) const {
    cVPlnDB* db = utilDB();
    if (!db) return false;
    if (file == kTextBlocksFile) return db->VPlnDB_TxtBlkLinkTbl(id) != nullptr;
    if (file == kPicturesFile) return db->VPlnDB_PictBlkLinkTbl(id) != nullptr;
    return false;
}

// Reads the activity's item table and draws its entries in stored order, so later items paint over
// earlier ones. It does nothing in the cells pass, and lines without an activity record are
// skipped.
void cSchedSRE::SRE_Draw_Schedule_Line_Contents(ZOV::DrawingContext& dc, Int section, Long line,
                                                const Rect& lineRect) const {
    if (mCellsPass) return;
    ++mCounters.linesVisited;
    cVPlnDB* db = utilDB();
    const UInt activity = SRE_RecDisTbl_RecID(line);
    if (!db || activity == NilUI || activity == 0) return;
    rValue items;
    db->DB_Get_Value(kActivitiesFile, kActivitiesFile, kSchedSREDraw_ItemTableFld, activity, false, items);
    // Fewer than four bytes cannot hold one entry, so there is nothing to draw.
    if (!items.bytes() || items.size < 4) return;
    // The table's bytes may move while items are drawn (a text layout reads the document).
    std::vector<char> table(items.bytes(), items.bytes() + items.size);
    const Rect clipped = SchedSREDraw_Intersection(lineRect, SRE_ContRect());
    const bool visible = (clipped.right > clipped.left || clipped.bottom > clipped.top) &&
                         dc.rectangleIntersectsCurrentDrawingArea(ZOV::Rectangle(lineRect));
    // The bound ignores an incomplete entry at the end: a table of 10 bytes yields entries at
    // offsets 0 and 4 and leaves the last two bytes unread.
    for (size_t at = 0; at + 4 <= table.size(); at += 4) {
        Int file = 0;
        UInt id = 0;
        std::memcpy(&file, table.data() + at, 2);
        std::memcpy(&id, table.data() + at + 2, 2);
        switch (file) {
        case kPicturesFile:
            // Leaders are drawn before the picture so that the picture covers them where they
            // overlap. They are also drawn for lines past SRE_NumLines(), where the picture itself
            // is left out.
            SchedSRE_Draw_BlockLinks(dc, kPicturesFile, id, lineRect, true);
            if (line <= SRE_NumLines()) SchedSRE_Draw_Line_Pict(dc, id, section, lineRect, clipped);
            break;
        case kTextBlocksFile:
            SchedSRE_Draw_BlockLinks(dc, kTextBlocksFile, id, lineRect, true);
            if (line <= SRE_NumLines()) SchedSRE_Draw_Line_Txt(dc, id, section, lineRect, clipped);
            break;
        case kBarsFile:
            if (db->VPlnDB_Bar_Hidden(id)) break;
            // A bar that can't be seen is dropped only if it has no links to show, because a link
            // can cross the view while both of its bars are outside it.
            if (!visible && !BAR_HAS_LINKS(id)) break;
            SchedSRE_Draw_Line_Bar(dc, id, section, lineRect, clipped, visible);
            break;
        default:
            break;
        }
    }
}

// Draws the links first and the bar on top of them. The bar's geometry is built only when its row
// is visible; the link part does not need it.
void cSchedSRE::SchedSRE_Draw_Line_Bar(ZOV::DrawingContext& dc, UInt bar, Int section, const Rect& lineRect,
                                       const Rect& clipped, bool visible) const {
    rGraphBar g;
    const bool built = visible && VPlnSRE_Get_Bar_GraphBar(bar, section, lineRect.top, true, &g);
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cVPlnDB* db = utilDB();
    if (report && db && report->SchedSRpt_ShowLinks()) {
        // Draws the links that start here. The same method serves for the sources found below, and
        // the drawn table stops a source from being repeated when several of its targets are
        // visited.
        SchedSRE_Draw_Bar_Succ_Links(dc, bar, true);
        // The links ending on this bar show even when their sources' lines are far away.
        PredecessorsTable pred;
        db->getPredecessorsTable(bar, pred);
        for (Long i = 1; i <= pred.mNumLines; ++i) {
            const rPredLinkTL p = pred.Line(i);
            // The source is drawn with all its links, not just the one ending here. For blocks the
            // all-zero rectangle says that the row is unknown, and SchedSRE_Draw_BlockLinks then
            // looks it up.
            if (p.file == kTextBlocksFile || p.file == kPicturesFile)
                SchedSRE_Draw_BlockLinks(dc, p.file, p.id, Rect{0, 0, 0, 0}, true);
            else if (p.file == kBarsFile)
                SchedSRE_Draw_Bar_Succ_Links(dc, p.id, true);
        }
    }
    // This test has to follow the link drawing: moved above it, a bar outside the view would lose
    // its links as well.
    if (!built) return;
    Rect r{};
    if (!BAR_ENCL_RECT(dc, &g, &r, kLabelMode_Schedule) || SchedSREDraw_Empty(r)) return;
    const Rect timeline = SRE_SchedRect(section);
    if (timeline.right <= timeline.left) return;
    if (!SchedSREDraw_Meets(r, SRE_ContRect(), timeline)) return;
    if (!dc.rectangleIntersectsCurrentDrawingArea(ZOV::Rectangle(r))) return;
    dc.saveState();
    // The clip is one unit inside the row on each side, so a row at 100..120 lets the bar paint
    // within 101..119 and its borders stay intact.
    dc.clipToRectangle(ZOV::Rectangle(
        Rect{Int(clipped.top + 1), Int(clipped.left + 1), Int(clipped.bottom - 1), Int(clipped.right - 1)}));
    DRAW_GRAPH_BAR(dc, &g, kLabelMode_Schedule);
    dc.restoreState();
}

// Draws the links from one bar to its successors, placing them from the bar's own row wherever
// that is. A hidden bar draws none, and links to hidden successors are skipped one by one.
void cSchedSRE::SchedSRE_Draw_Bar_Succ_Links(ZOV::DrawingContext& dc, UInt bar, bool useDrawnTable) const {
    cVPlnDB* db = utilDB();
    if (!db || db->VPlnDB_Bar_Hidden(bar)) return;
    SuccessorsTable succ;
    db->getSuccessorsTable(bar, succ);
    if (succ.mNumLines == 0) return;
    // insert reports false in second when the key was already there, meaning these links are done.
    // Bars without successors return earlier and take no entry; passing useDrawnTable as false
    // draws regardless of the table and leaves it unchanged.
    if (useDrawnTable && !mDrawnLinks.insert(SchedSREDraw_Key(kBarsFile, bar)).second) return;
    // Activity ids run to 65,535: read unsigned.
    const Long line =
        SchedSRE_Activity_Line(db->DB_Get_UInt(kBarsFile, kBarsFile, kSchedSREDraw_BarActivityFld, bar));
    // With no line for the source's activity there is no row to measure from, so none of its links
    // are drawn.
    if (line < 1) return;
    Long top = 0;
    // The top is kept as a Long and not clamped, because the source row may be far from the rows
    // shown and the link's slope or bends depend on its true position.
    SRE_Line_32_TBRect(line, &top, nullptr);
    const bool thinner = !dc.hasBitmapDestination();
    for (Long n = 1; n <= succ.mNumLines; ++n) {
        if (db->VPlnDB_Bar_Hidden(succ.Line(n).bar)) continue;
        rGraphLink link;
        // Counts attempts, so a link whose geometry could not be built is included.
        ++mCounters.linkGeometries;
        if (SchedSRE_Get_Bar_GraphLink(bar, top, n, &link)) DRAW_GraphLink(dc, &link, thinner, false, true);
    }
}

// Counterpart of SchedSRE_Draw_Bar_Succ_Links for the leaders of text blocks and pictures. Here
// the key is entered before the leader table is looked up, so a block without leaders also takes
// an entry and is not looked up again in the same draw.
void cSchedSRE::SchedSRE_Draw_BlockLinks(ZOV::DrawingContext& dc, UInt file, UInt id, const Rect& lineRect,
                                         bool useDrawnTable) const {
    if (useDrawnTable && !mDrawnLinks.insert(SchedSREDraw_Key(file, id)).second) return;
    cVPlnDB* db = utilDB();
    const cVLT* leaders = db ? db->VPlnDB_BlkLinkTbl(file, id) : nullptr;
    if (!leaders || leaders->mNumLines == 0) return;
    // A caller that knows the row passes its rectangle and the top is used directly. If the row
    // has to be looked up and isn't found, no leader is drawn.
    Long rowTop = lineRect.top;
    // From a bar's predecessor table no line is given: the item's own line.
    if (lineRect.top == 0 && lineRect.left == 0 && lineRect.bottom == 0 && lineRect.right == 0 &&
        !SchedSRE_Get_Item_LineNum_RTop32(file, id, nullptr, &rowTop))
        return;
    const bool thinner = !dc.hasBitmapDestination();
    for (Long n = 1; n <= leaders->mNumLines; ++n) {
        rGraphLink link;
        ++mCounters.linkGeometries;
        if (SchedSRE_Get_Item_GraphLink(file, id, n, rowTop, &link))
            DRAW_GraphLink(dc, &link, thinner, false, true);
    }
}

// The rectangle tested against the view is the enclosing one, not the bare text rectangle, so a
// block whose text is outside but whose surround reaches in still gets drawn.
void cSchedSRE::SchedSRE_Draw_Line_Txt(ZOV::DrawingContext& dc, UInt id, Int section, const Rect& lineRect,
                                       const Rect& clipped) const {
    rGraphTxt t;
    if (!VPlnSRE_Get_GraphTxt(id, section, lineRect.top, true, &t, nullptr)) return;
    Rect r = t.rect;
    GET_ITEM_ENCL_RECT(&r, &t.item.header);
    const Rect timeline = SRE_SchedRect(section);
    const Rect contents = SRE_ContRect();
    if (!dc.rectangleIntersectsCurrentDrawingArea(ZOV::Rectangle(r))) return;
    if (timeline.right <= timeline.left || !SchedSREDraw_Meets(r, contents, timeline)) return;
    const bool rowClip = (t.item.header.placement & 0x100) != 0;
    // The 0x100 placement bit confines the block to its row. Without it the limit keeps the row's
    // left and right but spans the height of the contents, so the text may run over neighbouring
    // rows.
    const Rect limit = rowClip ? clipped : Rect{contents.top, clipped.left, contents.bottom, clipped.right};
    if (rowClip) {
        dc.saveState();
        dc.clipToRectangle(ZOV::Rectangle(limit));
    }
    // The editor is given the limit before drawing because DRAW_GRAPH_TXT isn't passed it.
    if (t.editor) t.editor->TE_Reset_MaxV(limit);
    DRAW_GRAPH_TXT(dc, &t);
    if (rowClip) dc.restoreState();
}

// Follows the same steps as the text block, but the limit goes to DRAW_GRAPH_PICT as an argument
// and the context's clip is not changed here.
void cSchedSRE::SchedSRE_Draw_Line_Pict(ZOV::DrawingContext& dc, UInt id, Int section, const Rect& lineRect,
                                        const Rect& clipped) const {
    rGraphPict p;
    if (!VPlnSRE_Get_GraphPict(id, section, lineRect.top, true, &p)) return;
    Rect r = p.rect;
    GET_ITEM_ENCL_RECT(&r, &p.header);
    const Rect timeline = SRE_SchedRect(section);
    const Rect contents = SRE_ContRect();
    if (!dc.rectangleIntersectsCurrentDrawingArea(ZOV::Rectangle(r))) return;
    if (timeline.right <= timeline.left || !SchedSREDraw_Meets(r, contents, timeline)) return;
    const bool rowClip = (p.header.placement & 0x100) != 0;
    const Rect limit = rowClip ? clipped : Rect{contents.top, clipped.left, contents.bottom, clipped.right};
    DRAW_GRAPH_PICT(dc, &p, limit, utilDB());
}

// Finds how far the lowest item reaches below the row's top, looking just at the kinds the report
// fits rows to. With the row at 100, a picture ending at 130 and a bar ending at 118, need is 30
// and the result 31. A line without an activity gives NilI, and an activity with no item of a
// fitted kind gives NilI + 1, so callers can tell the two apart.
Int cSchedSRE::SRE_Row_Hth(Long line) {
    cVPlnDB* db = utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    const UInt activity = SRE_RecDisTbl_RecID(line);
    if (!db || !report || activity == 0 || activity == NilUI) return NilI;
    rValue items;
    db->DB_Get_Value(kActivitiesFile, kActivitiesFile, kSchedSREDraw_ItemTableFld, activity, false, items);
    std::vector<char> table(items.bytes() ? items.bytes() : nullptr,
                            items.bytes() ? items.bytes() + items.size : nullptr);
    Int rowTop = 0;
    SRE_Line_TBRect(line, &rowTop, nullptr);
    Int need = 0;
    bool counted = false;
    for (size_t at = 0; at + 4 <= table.size(); at += 4) {
        Int file = 0;
        UInt id = 0;
        std::memcpy(&file, table.data() + at, 2);
        std::memcpy(&id, table.data() + at + 2, 2);
        Rect r{};
        bool placed = false;
        if (file == kPicturesFile && report->mFitRowsToPictures) {
            rGraphPict p;
            placed = VPlnSRE_Get_GraphPict(id, kSectMain, rowTop, false, &p);
            r = p.rect;
        } else if (file == kTextBlocksFile && report->mFitRowsToTextBlocks) {
            rGraphTxt t;
            placed = VPlnSRE_Get_GraphTxt(id, kSectMain, rowTop, false, &t, nullptr);
            r = t.rect;
        } else if (file == kBarsFile && report->mFitRowsToBars && !db->VPlnDB_Bar_Hidden(id)) {
            rGraphBar g;
            // Bars are measured with the asynchronous text layout manager since no drawing context
            // exists while heights are worked out.
            placed = VPlnSRE_Get_Bar_GraphBar(id, kSectMain, rowTop, false, &g) &&
                     BAR_ENCL_RECT(asyncTextLayoutManager(), &g, &r, kLabelMode_Schedule);
        } else {
            continue;
        }
        // Set even if the item could not be placed, so a row whose fitted items all fail returns 1
        // and not NilI + 1.
        counted = true;
        if (placed && r.bottom >= rowTop) need = std::max<Int>(need, Int(r.bottom - rowTop));
    }
    return counted ? Int(1 + need) : Int(NilI + 1);
}

// Selection type 9 holds links, which drawSelectionOverlays handles in this class, so it glows
// whenever the table has entries. Other types are left to the base class.
bool cSchedSRE::hasGlowingSelection() const {
    const cVLT* table = SRE_SelTbl();
    if (!table || table->mNumLines == 0 || SRE_Sel_Type() == 0) return false;
    if (SRE_Sel_Type() == 9) return true;
    return cVPlnSRE::hasGlowingSelection();
}

// Rebuilds the geometry of each selected link from its table entry and draws the highlight over
// it. Other selection types go to the base class, as does a missing table or report.
void cSchedSRE::drawSelectionOverlays(ZOV::DrawingContext& dc) const {
    const cVLT* table = SRE_SelTbl();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (SRE_Sel_Type() != 9 || !table || !report) {
        cVPlnSRE::drawSelectionOverlays(dc);
        return;
    }
    const Rect contents = SRE_ContRect(), t = SRE_SchedRect(kSectMain);
    dc.saveState();
    dc.clipToRectangle(ZOV::Rectangle(
        Rect{Int(contents.top + 1), Int(t.left + 1), Int(contents.bottom - 1), Int(t.right - 1)}));
    for (Long i = 1; i <= table->mNumLines; ++i) {
        rSelTL e;
        std::memcpy(&e, table->L_Ptr(i), sizeof e);
        // Entries without a line have no row to measure from and are passed over.
        if (e.line == NilL) continue;
        Long top = 0;
        SRE_Line_32_TBRect(e.line, &top, nullptr);
        UInt file = 0, rec = 0;
        rLeaderTL leader;
        rSuccLinkTL succ;
        if (!report->SchedSRpt_Get_Item_Link(e.line, e.a, e.b, &file, &rec, &leader, &succ)) continue;
        rGraphLink link;
        // The report resolves the entry to an owning record, and e.b is the link's number within
        // that owner's table. The two builders take the row top and the link number in opposite
        // orders.
        const bool built = file == kBarsFile ? SchedSRE_Get_Bar_GraphLink(rec, top, e.b, &link)
                                             : SchedSRE_Get_Item_GraphLink(file, rec, e.b, top, &link);
        if (built) drawSelectedLinkOverlay(dc, link, isActive());
    }
    dc.restoreState();
}

void cSchedSRE::highlightSelectedBarDataCells(ZOV::DrawingContext& dc, Long line, UInt bar, const Rect*,
                                              Long skippedColumn) const {
    cVPlnDB* db = utilDB();
    cSRpt* report = SRE_SRpt();
    const UInt activity = SRE_RecDisTbl_RecID(line);
    if (!db || !report || activity == 0 || activity == NilUI) return;
    Long subLine = 0;
    if (bar != 0) {
        subLine = db->VPlnDB_Activity_VisBar_ItemNum(activity, bar);
    } else {
        while (db->VPlnDB_Activity_VisBar_RecID(activity, subLine + 1) != 0) ++subLine;
        ++subLine;
    }
    if (subLine < 1) return;
    // One marker shape for the program, mapped onto each box.
    static ZOV::cPolygon* marker = [] {
        // Built once and reused by later calls. The triangle points right and is 4 wide and 7
        // high, the size of the box it is mapped to, so its shape isn't distorted.
        auto* p = new ZOV::cPolygon;
        p->addPoint(ZOV::Point2D(0, 0));
        p->addPoint(ZOV::Point2D(4, 3.5f));
        p->addPoint(ZOV::Point2D(0, 7));
        return p;
    }();
    Int top = 0, bottom = 0;
    SRE_Line_TBRect(line, &top, &bottom);
    const Rect contents = SRE_ContRect();
    for (Int s : {Int(kSectLockedLeft), Int(kSectLockedRight)}) {
        const rColSect& sect = SRE_hView().sect[s];
        if (!sect.shown) continue;
        const Rect sr = SRE_ColSectRect(s);
        const Rect span{std::max(top, contents.top), sr.left, std::min(bottom, contents.bottom), sr.right};
        // At least one unit must remain after the inset below: a span of 10..12 would shrink to
        // 11..11 and is skipped.
        if (span.bottom - 1 <= span.top + 1 || span.right - 1 <= span.left + 1) continue;
        dc.saveState();
        dc.clipToRectangle(ZOV::Rectangle(
            Rect{Int(span.top + 1), Int(span.left + 1), Int(span.bottom - 1), Int(span.right - 1)}));
        for (Long c = sect.firstCol; c <= sect.lastCol; ++c) {
            if (c == skippedColumn) continue;
            Long index = 0;
            if (report->SRpt_ColType(c, &index) != 1) continue;
            UInt file = 0, field = 0;
            report->SRpt_ColDis_FileID_FldID(index, &file, &field);
            // Only bar fields have one line per bar; a column from another file has no line to
            // mark.
            if (file != kBarsFile) continue;
            const Rect cell = const_cast<cSchedSRE*>(this)->SRE_Cell_Rect(6, s, line, c, subLine, contents,
                                                                          false, false, false);
            const Int mid = Int((cell.top + cell.bottom) / 2);
            // Seven units high about the middle and four wide, starting one unit inside the cell.
            // A cell at 100..120 has its middle at 110 and gets a box of 107..114.
            const Rect box{Int(mid - 3), Int(cell.left + 1), Int(mid + 4), Int(cell.left + 5)};
            marker->mapToBoundingRectangle(ZOV::Rectangle(box));
            // Clears the brush left by earlier drawing, which matters most when no selection
            // colour is returned and the fill uses the reset state.
            dc.resetBrushState();
            if (const ZOV::cColor* colour = ZOV::alternateSelectionColor(isActive())) dc.setColor(*colour);
            dc.fillGeometry(*marker);
        }
        dc.restoreState();
    }
}

void cSchedSRE::SRE_Draw_ResourceGraph(ZOV::DrawingContext& dc) const {
    if (cSRpt* report = SRE_SRpt(); report && SRE_vView().usageGraph.shown)
        report->SRpt_RsrcUsageGraph().draw(dc, this, SRE_UsageGraphRect());
}

// Draws one grid cell in one of two ways. A column of the report's own file shows a single value
// for the activity, while a column of another file shows one line for each bar that isn't hidden,
// as far as they fit.
void cSchedSRE::SRE_Draw_Cell(ZOV::DrawingContext& dc, Int, Long column, Long ownColumn, Long line, Rect cell,
                              Rect clip) const {
    if (!dc.rectangleIntersectsCurrentDrawingArea(ZOV::Rectangle(cell))) return;
    cVPlnDB* db = utilDB();
    cSRpt* report = SRE_SRpt();
    const UInt activity = SRE_RecDisTbl_RecID(line);
    if (!db || !report || activity == 0 || activity == NilUI) return;
    UInt file = 0, fld = 0;
    report->SRpt_ColDis_FileID_FldID(ownColumn, &file, &fld);
    cFld* field = db->DB_Fld(file, fld);
    if (!field) return;
    const rColTL* col = report->SRpt_ColDisTbl_ColPtr(ownColumn);
    const rFldDisp* format = col ? &col->mFldDisp : nullptr;
    const bool selfDraw = field->Fld_SelfDraw();
    const UInt own = report->Rpt_FileID();
    cStr value;
    // The value is fetched before saveState so that an empty cell can return without a restore.
    // Each return after saveState has to restore the context first.
    if (file == own && !selfDraw) {
        db->DB_Cpy_ValueStr(own, file, fld, activity, format, &value);
        if (value.Str_Empty()) return;
    }
    dc.saveState();
    dc.clipToRectangle(ZOV::Rectangle(SchedSREDraw_Intersection(cell, clip)));
    const rTInfo attrs = report->SRpt_Column_TInfo(ownColumn, activity, line);
    const rCellEInfo info = SRE_Cell_EInfo(dc, attrs, field);
    dc.setFontInfo(attrs);
    if (file != own) {
        rValue items;
        db->DB_Get_Value(kActivitiesFile, kActivitiesFile, kSchedSREDraw_ItemTableFld, activity, false,
                         items);
        std::vector<char> table(items.bytes() ? items.bytes() : nullptr,
                                items.bytes() ? items.bytes() + items.size : nullptr);
        // Starts from the full cell; the call below moves the top and bottom to suit the vertical
        // alignment, and the loop then moves this rectangle down bar by bar.
        Rect text = cell;
        const_cast<cSchedSRE*>(this)->SRE_VDate_Line_TBRect_For_CellLNum_VAlign(
            line, column, ownColumn, attrs, info, &text.top, &text.bottom);
        rTInfo bold = attrs;
        bold.style = Char(bold.style | 1);
        bool inBold = false, drawn = false;
        for (size_t at = 0; at + 4 <= table.size(); at += 4) {
            Int itemFile = 0;
            UInt bar = 0;
            std::memcpy(&itemFile, table.data() + at, 2);
            std::memcpy(&bar, table.data() + at + 2, 2);
            if (itemFile != kBarsFile || db->VPlnDB_Bar_Hidden(bar)) continue;
            // Only whole lines: a bar whose line would be cut by the cell's bottom is left out.
            if (drawn && Long(text.top) + info.lineHeight > cell.bottom) break;
            // Set after the fit test above, so the first bar is drawn even in a cell too short for
            // it. With the cell ending at 120, a line height of 14 and the top at 110, a later bar
            // needs 124 and ends the loop.
            drawn = true;
            text.bottom = Int(text.top + info.lineHeight + 2);
            const bool summary = db->isSummaryBar(bar);
            // The context's font is changed only where the list switches between summary and
            // ordinary bars, so inBold must always match the font last set.
            if (summary != inBold) {
                dc.setFontInfo(summary ? bold : attrs);
                inBold = summary;
            }
            const rTInfo& a = summary ? bold : attrs;
            if (selfDraw) {
                rValue stored;
                db->DB_Get_Value(file, file, fld, bar, false, stored);
                field->Fld_Draw(stored, dc, text, clip, a);
            } else {
                cStr s;
                db->DB_Cpy_ValueStr(file, file, fld, bar, format, &s);
                cTE::TE_Draw_Text(dc, a, info.hInset, info.baseline, text, clip, &s);
            }
            // The box is two units taller than the line, but the step is the bare line height.
            // With a height of 12 and a top of 100 the box is 100..114 and the next one starts at
            // 112.
            text.top = Int(text.bottom - 2);
            if (text.top >= cell.bottom) break;
        }
        dc.restoreState();
        return;
    }
    if (selfDraw) {
        rValue stored;
        db->DB_Get_Value(own, file, fld, activity, false, stored);
        field->Fld_Draw(stored, dc, cell, clip, attrs);
        dc.restoreState();
        return;
    }
    Rect text = cell;
    const_cast<cSchedSRE*>(this)->SRE_VDate_TE_Cell_Rect_For_Outline(line, ownColumn, &text);
    // A collapsed activity keeps its hidden children in its own table.
    if (fld == kSchedSREDraw_ActNameFld &&
        !db->DB_Value_Empty(kActivitiesFile, kActivitiesFile, kSchedSREDraw_HiddenChildrenFld, activity))
        value.Str_Cat("...");
    // A single line is aligned by moving a box of its own height. For text at 100..140 and a line
    // height of 12, h is 14: centred gives 113..127 and bottom gives 126..140. Other alignments
    // use the whole rectangle.
    if (info.lineBreaks < 1) {
        const Int h = Int(info.lineHeight + 2);
        Rect one{text.top, text.left, Int(text.top + h), text.right};
        if (attrs.vAlign == 1)
            one.top = Int(text.top + (text.bottom - text.top - h) / 2);
        else if (attrs.vAlign == 2)
            one.top = Int(text.bottom - h);
        if (attrs.vAlign == 1 || attrs.vAlign == 2)
            one.bottom = Int(one.top + h);
        else
            one = text;
        cTE::TE_Draw_Text(dc, attrs, info.hInset, info.baseline, one, clip, &value);
    } else {
        // Text with line breaks is laid out by the editor, within the part of the text rectangle
        // that lies inside the clip.
        cTE::TE_Draw_TE_Text(dc, attrs, info, SchedSREDraw_Intersection(text, clip), clip, false, &value);
    }
    dc.restoreState();
}
