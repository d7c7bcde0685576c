// The Gantt view's point analysis: what lies under the pointer on the timeline (bars, text
// blocks, pictures, leaders, links, datelines) per tool and which cursor goes with it, the
// table and resource-usage heading rules, and the dispatch of a press by the analysis.
#include <algorithm>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"
#include "document/links/cLinkStyleTbl.h"
#include "engine/IEngineDocument.h"
#include "engine/links/rLink.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/editor/cItemTE.h"
#include "views/schedule/gantt/GanttReachIndex.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/BarHits.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphLinks.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// Tools of the view model.
enum : Int {
    // The timeline analysis accepts Arrow to TextBox as one unbroken range and turns any other
    // value into the arrow, so a new tool must extend the range and move its upper bound.
    kSchedSREHit_Arrow = 1,
    kSchedSREHit_BarTool = 2,
    kSchedSREHit_LinkTool = 3,
    kSchedSREHit_Revise = 4,
    kSchedSREHit_Percent = 5,
    kSchedSREHit_TextBox = 6,
};
// Analysis types the Gantt view adds.
enum : Int {
    // These values share the type field of rSREA with the ATyp_ constants, so they must not
    // collide with any type the base view dispatches.
    kSchedSREHit_DateLine = 40,
    kSchedSREHit_FillBar = 45,
    kSchedSREHit_LinkABar = 46,
    kSchedSREHit_ActComp = 47,
};
// Pixels around a link or leader that still hit it.
constexpr Int kSchedSREHit_LinkSlop = 5;
// Item kinds of a search.
constexpr Int kSchedSREHit_Bars = 1, kSchedSREHit_Texts = 2, kSchedSREHit_Picts = 4;

// The application's preference bits that switch off column (0x80) and row (0x100) resizing.
Int SchedSREHit_PrefBits() {
    ICommandChainHost* host = CommandChainHost_Get();
    // Without a host neither bit is set, which leaves both kinds of resizing available.
    if (!host) return 0;
    return (host->UApp_Blocks_Column_Resize() ? 0x80 : 0) | (host->UApp_Blocks_Row_Resize() ? 0x100 : 0);
}

// Holds a layout coordinate within 32767 either way before it is narrowed to Int, so an item far
// outside the window stays far off on the same side: 70000 becomes 32767 and -40000 becomes
// -32767.
Int SchedSREHit_Clamp16(Long v) { return Int(std::clamp<Long>(v, -32767, 32767)); }

// The left and top edges belong to the rectangle, the right and bottom ones do not, so a point on
// the common edge of two adjoining rectangles lies in just one of them. A rectangle without width
// or height holds no point.
bool SchedSREHit_In(Point p, const Rect& r) {
    return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom;
}

// The cursor over a bar part under the arrow tool: start, body, finish; 0 for others.
Int SchedSREHit_ArrowBarCursor(Int part) {
    // Codes 1 to 3 and 4 to 6 each run through start, body and finish, so a part and that part
    // plus 3 share a cursor: 3 and 6 both give 602.
    switch (part) {
    case 1:
    case 4:
        return 601;
    case 2:
    case 5:
        return 603;
    case 3:
    case 6:
        return 602;
    default:
        return 0;
    }
}

// Whether the point hits the n-th link's record; then its hit code and number.
bool SchedSREHit_LinkHit(Point p, rGraphLink* link, Long n, Int* code, Long* index) {
    const Int hit = ANALYZE_GRAPH_LINK(p, link, kSchedSREHit_LinkSlop);
    // Here 1 means a miss, not success. Other values are hit codes and go back to the caller as
    // they are.
    if (hit == 1) return false;
    if (code) *code = hit;
    if (index) *index = n;
    return true;
}
}  // namespace

// ---- What the document has ----

bool cSchedSRE::VPlnSRE_Has_Bars() const { return utilDB() && utilDB()->VPlnDB_Sched_Has_Bars(); }
// Like the test for bars above, these answer false while there is no document, so callers need not
// check for one first.
bool cSchedSRE::VPlnSRE_Has_Links() const { return utilDB() && utilDB()->VPlnDB_Sched_Has_Links(0); }
bool cSchedSRE::VPlnSRE_Has_TBlocks() const { return utilDB() && utilDB()->VPlnDB_Sched_Has_TBlocks(0); }
bool cSchedSRE::VPlnSRE_Has_Picts() const { return utilDB() && utilDB()->VPlnDB_Sched_Has_Picts(0); }
bool cSchedSRE::VPlnSRE_Has_Legends() const { return utilDB() && utilDB()->VPlnDB_Sched_Has_Legends(0); }
bool cSchedSRE::VPlnSRE_Has_Pointers() const { return utilDB() && utilDB()->VPlnDB_Sched_Has_Pointers(0); }
bool cSchedSRE::VPlnSRE_Has_OLE() const { return utilDB() && utilDB()->VPlnDB_Sched_Has_OLE(0); }

// ---- One item ----

bool cSchedSRE::SchedSRE_PtIn_Activity_Bar(Point p, Int section, UInt id, Long top, Long bottom,
                                           Int* part) const {
    // Counted before any rejection, so the counter shows the tests tried, not the items hit.
    ++mHitCounters.itemTests;
    // Dismisses points below the row before the bar's geometry is built, with one pixel to spare:
    // for a bottom of 120, 121 is still examined and 122 is not. Points above the row are left to
    // the bar analysis.
    if (p.v > bottom + 1) return false;
    rGraphBar g;
    if (!VPlnSRE_Get_Bar_GraphBar(id, section, SchedSREHit_Clamp16(top), true, &g)) return false;
    Int code = 0;
    if (!ANALYZE_GRAPH_BAR(p, &g, &code, false)) return false;
    // The part is written only on a hit; after a miss the caller's variable keeps its old value.
    if (part) *part = code;
    return true;
}

// Builds a temporary record from the stored block and its box, placed relative to the row's top,
// and lets ANALYZE_GRAPH_TXT judge the point. A missing document, item or box counts as a miss.
bool cSchedSRE::SchedSRE_PtIn_Activity_Txt(Point p, Int section, UInt id, Long top, Long bottom,
                                           Int* part) const {
    ++mHitCounters.itemTests;
    cVPlnDB* db = utilDB();
    rGraphTxt t;
    rLongPoint tl, br;
    if (!db || !db->VPlnDB_Get_TxtItem(id, &t.item) ||
        !SchedSRE_Get_Item_Box(kTextBlocksFile, id, section, top, &tl, &br))
        return false;
    // A block confined to its row is not hit below it.
    if (((t.item.header.placement >> 8) & 1) && p.v > bottom + 1) return false;
    // Rect takes top, left, bottom, right, so the vertical coordinate of each corner comes first.
    t.rect = Rect{SchedSREHit_Clamp16(tl.v), SchedSREHit_Clamp16(tl.h), SchedSREHit_Clamp16(br.v),
                  SchedSREHit_Clamp16(br.h)};
    return ANALYZE_GRAPH_TXT(p, &t, 4, part);
}

// Works like the text test, but the item's header is enough here because only its placement and
// box matter.
bool cSchedSRE::SchedSRE_PtIn_Activity_Pict(Point p, Int section, UInt id, Long top, Long bottom,
                                            Int* part) const {
    ++mHitCounters.itemTests;
    cVPlnDB* db = utilDB();
    rGraphPict g;
    rLongPoint tl, br;
    if (!db || !db->getItemHeader(kPicturesFile, id, g.header) ||
        !SchedSRE_Get_Item_Box(kPicturesFile, id, section, top, &tl, &br))
        return false;
    // The confinement bit is the same as for text blocks. A picture without it can hang below its
    // own row, which is why the arrow tool also searches the rows above the pointer.
    if (((g.header.placement >> 8) & 1) && p.v > bottom + 1) return false;
    g.rect = Rect{SchedSREHit_Clamp16(tl.v), SchedSREHit_Clamp16(tl.h), SchedSREHit_Clamp16(br.v),
                  SchedSREHit_Clamp16(br.h)};
    return ANALYZE_GRAPH_PICT(p, &g, 8, part);
}

// ---- Items of rows ----

bool cSchedSRE::SchedSRE_PtIn_Activity_Item(Point p, Long top, Long bottom, rAnalPtBits kinds,
                                            rSREA* a) const {
    cVPlnDB* db = utilDB();
    // The row comes in through a->line, which the caller must set first. A record number of 0 or
    // NilUI means that the line has no activity, and so no items to hit.
    const UInt activity = SRE_RecDisTbl_RecID(a->line);
    if (!db || activity == 0 || activity == NilUI) return false;
    Long count = 0;
    const rRowItemTL* items = db->getActivityItemLines(activity, count);
    if (!items || count <= 0) return false;
    // A top of NilL asks for the row's limits to be looked up here; the bottom passed in is then
    // replaced as well.
    if (top == NilL) SRE_Line_32_TBRect(a->line, &top, &bottom);
    // Runs from the last item to the first, so where items overlap the later one in the row's list
    // wins.
    for (Long i = count - 1; i >= 0; --i) {
        const UInt id = items[i].id;
        Int part = 0;
        bool hit = false;
        switch (items[i].file) {
        case Int(kPicturesFile):
            // The kind bit is tested first, so a kind the caller did not ask for costs no
            // geometry.
            hit = (kinds & kSchedSREHit_Picts) &&
                  SchedSRE_PtIn_Activity_Pict(p, a->colSect, id, top, bottom, &part);
            break;
        case Int(kTextBlocksFile):
            hit = (kinds & kSchedSREHit_Texts) &&
                  SchedSRE_PtIn_Activity_Txt(p, a->colSect, id, top, bottom, &part);
            break;
        case Int(kBarsFile):
            hit = (kinds & kSchedSREHit_Bars) && !db->VPlnDB_Bar_Hidden(id) &&
                  SchedSRE_PtIn_Activity_Bar(p, a->colSect, id, top, bottom, &part);
            break;
        default:
            break;
        }
        if (hit) {
            // The record is filled in only on a hit, so after a miss the caller can go on to its
            // next search with the same record.
            a->type = ATyp_SchedItem;
            SchedSREA_Set_Item(a, items[i].file, id, part);
            return true;
        }
    }
    return false;
}

// Searches rows from last up to first, so the lowest row with a hit wins. The row under test
// travels in a->line, which names the item's own row after a hit, not necessarily the one under
// the pointer.
bool cSchedSRE::SchedSRE_PtIn_Item(Point p, Long first, Long last, rAnalPtBits kinds, rSREA* a) const {
    if (first > last || last < 1) return false;
    const Long saved = a->line;
    // Each row with its own true limits: a block confined to its row is hit only inside it.
    for (Long line = last; line >= first && line >= 1; --line) {
        Long top = 0, bottom = 0;
        SRE_Line_32_TBRect(line, &top, &bottom);
        a->line = line;
        if (SchedSRE_PtIn_Activity_Item(p, top, bottom, kinds, a)) return true;
    }
    // The loop has overwritten the line, so a miss must put back the caller's value for the
    // searches that follow.
    a->line = saved;
    return false;
}

// Looks for a bar in one row and leaves the analysis record alone, so callers can use it to choose
// a cursor before deciding what to report. The outputs are written only on a hit, and either may
// be null.
bool cSchedSRE::SchedSRE_Find_Activity_Bar(Point p, Int section, Long line, bool includeSummary, UInt* bar,
                                           Int* part) const {
    cVPlnDB* db = utilDB();
    if (!db) return false;
    // A line of 0 or NilL means that the caller does not know the row. It is then found from the
    // point, which must lie inside the given section.
    if (line == 0 || line == NilL) {
        if (section < 0 || section > 2 || !SchedSREHit_In(p, SRE_ColSectRect(section))) return false;
        if (!SRE_Find_LineNum(p, SRE_ContRect(), &line)) return false;
    }
    const UInt activity = SRE_RecDisTbl_RecID(line);
    if (activity == 0 || activity == NilUI) return false;
    Long count = 0;
    const rRowItemTL* items = db->getActivityItemLines(activity, count);
    if (!items || count <= 0) return false;
    Long top = 0, bottom = 0;
    SRE_Line_32_TBRect(line, &top, &bottom);
    for (Long i = count - 1; i >= 0; --i) {
        if (items[i].file != Int(kBarsFile)) continue;
        const UInt id = items[i].id;
        if (db->VPlnDB_Bar_Hidden(id)) continue;
        // The tools in this code leave summary bars out. SchedSRE_PtIn_Activity_Item does not, so
        // the arrow can still pick a summary bar although this search gives it no bar cursor.
        if (!includeSummary && (db->VPlnDB_BarBits(id) & kBarBit_Summary)) continue;
        Int code = 0;
        if (SchedSRE_PtIn_Activity_Bar(p, section, id, top, bottom, &code)) {
            if (bar) *bar = id;
            if (part) *part = code;
            return true;
        }
    }
    return false;
}

// ---- Leaders and links ----

bool cSchedSRE::SchedSRE_PtIn_Leader(Point p, UInt itemType, UInt itemId, Long top, Int* code,
                                     Long* index) const {
    cVPlnDB* db = utilDB();
    const cVLT* table = db ? db->VPlnDB_BlkLinkTbl(itemType, itemId) : nullptr;
    if (!table) return false;
    // Leaders are numbered from 1. The first one hit wins, and its number goes back through index.
    for (Long n = 1; n <= table->mNumLines; ++n) {
        rGraphLink link;
        ++mHitCounters.linkGeometries;
        if (SchedSRE_Get_Item_GraphLink(itemType, itemId, n, top, &link) &&
            SchedSREHit_LinkHit(p, &link, n, code, index))
            return true;
    }
    return false;
}

// Tests the links from one bar to its successors and reports the first hit by its number. The
// horizontal positions of both ends are compared with the point first, and the full link record is
// built only for links that pass.
bool cSchedSRE::SchedSRE_PtIn_Link(Point p, UInt bar, Long top, Int* code, Long* index) const {
    cVPlnDB* db = utilDB();
    if (!db || db->VPlnDB_Bar_Hidden(bar)) return false;
    Long count = 0;
    const rSuccLinkTL* lines = db->getSuccessorLines(bar, count);
    if (!lines || count <= 0) return false;
    // A link lies within the box of its two ends: a point further across than the end handles
    // and the widest link line reach cannot hit it, and its record need not be built.
    Int widest = 4;
    if (auto* report = static_cast<cSchedSRpt*>(SRE_SRpt()); report && report->SchedSRpt_LinkStyles()) {
        const cLinkStyleTbl* styles = report->SchedSRpt_LinkStyles();
        // Styles are numbered from 1. The widest line of any style is taken, not that of the link
        // at hand, so the reach may be generous but not too small.
        for (Long i = 1; i <= styles->LinkStyleTbl_NumStyles(); ++i)
            if (const cLinkStyle* st = styles->LinkStyleTbl_LinkStyle(i))
                widest = std::max(widest, st->mLineWidth);
    }
    // With the least width of 4 the reach is 16 + 5 + 2 + 2 = 25, so a link with ends at 100 and
    // 300 is examined for points from 75 to 325. A style 10 wide raises the reach to 28.
    const Long reach = 16 + kSchedSREHit_LinkSlop + 2 + widest / 2;
    // All these links leave the same bar, so each kind of starting end is worked out once and kept
    // under its kind; NilI marks one not yet known. The kinds must stay within 0 to 3 to index
    // this array.
    Int fromX[4] = {NilI, NilI, NilI, NilI};
    for (Long n = 1; n <= count; ++n) {
        // Link numbers start at 1 and the array at 0. The same n later builds the record and is
        // reported to the caller, so both must refer to the same successor.
        const rSuccLinkTL leg = lines[n - 1];
        if (db->VPlnDB_Bar_Hidden(leg.bar)) continue;
        Int fromKind = 1, toKind = 3;
        SchedSRE_Link_End_Kinds(leg.link.type, &fromKind, &toKind);
        Int v = 0, xTo = NilI;
        if (fromX[fromKind] == NilI &&
            !SchedSRE_Get_Bar_Link_Coords(fromKind, bar, kSectMain, &fromX[fromKind], &v, false, nullptr))
            continue;
        if (!SchedSRE_Get_Bar_Link_Coords(toKind, leg.bar, kSectMain, &xTo, &v, false, nullptr)) continue;
        // The successor's end may lie on either side of the bar's own, hence the smaller and the
        // larger of the two.
        if (p.h < std::min(fromX[fromKind], xTo) - reach || p.h > std::max(fromX[fromKind], xTo) + reach)
            continue;
        rGraphLink link;
        ++mHitCounters.linkGeometries;
        if (SchedSRE_Get_Bar_GraphLink(bar, top, n, &link) && SchedSREHit_LinkHit(p, &link, n, code, index))
            return true;
    }
    return false;
}

// Tests the leaders of the row's text blocks and pictures and the links that start at its bars.
// The kind bits play no part: bar links are tested even when the caller asks for texts and
// pictures.
bool cSchedSRE::SchedSRE_PtIn_Activity_LnkItem(Point p, Long top, Long, rAnalPtBits, rSREA* a) const {
    cVPlnDB* db = utilDB();
    const UInt activity = SRE_RecDisTbl_RecID(a->line);
    if (!db || activity == 0 || activity == NilUI) return false;
    Long count = 0;
    const rRowItemTL* items = db->getActivityItemLines(activity, count);
    if (!items || count <= 0) return false;
    for (Long i = count - 1; i >= 0; --i) {
        const Int file = items[i].file;
        const UInt id = items[i].id;
        Int code = 0;
        Long index = 0;
        bool hit = false;
        // Leaders keep this type; a link between bars changes it below, so the type tells which
        // numbering the reported index belongs to.
        Int type = ATyp_SchedLnkItem;
        if ((file == Int(kTextBlocksFile) || file == Int(kPicturesFile)) &&
            db->VPlnDB_BlkLinkTbl(UInt(file), id)) {
            hit = SchedSRE_PtIn_Leader(p, UInt(file), id, top, &code, &index);
        } else if (file == Int(kBarsFile) && db->hasSuccessors(id)) {
            hit = SchedSRE_PtIn_Link(p, id, top, &code, &index);
            type = ATyp_SchedLnkItem2;
        }
        if (hit) {
            a->type = type;
            // The column field carries the number of the leader or link, and value2 the owning
            // item's place in the row counted from 1. Readers of these two types must not take
            // column for a table column.
            a->column = index;
            a->value2 = i + 1;
            SchedSREA_Set_Item(a, file, id, code);
            return true;
        }
    }
    return false;
}

// Walks every row of the range, bottom up. A link is found only from the row of the bar it starts
// at, so one that starts outside the range is missed even where it crosses the point.
bool cSchedSRE::SchedSRE_PtIn_LnkItem(Point p, Long first, Long last, rAnalPtBits kinds, rSREA* a) const {
    const Long saved = a->line;
    first = std::max<Long>(first, 1);
    for (Long line = last; line >= first; --line) {
        ++mHitCounters.linesWalked;
        Long top = 0, bottom = 0;
        SRE_Line_32_TBRect(line, &top, &bottom);
        a->line = line;
        if (SchedSRE_PtIn_Activity_LnkItem(p, top, bottom, kinds, a)) return true;
    }
    a->line = saved;
    return false;
}

// Captures the state under which the stored index still holds: the edits, the extent of the
// report, whether links show, and the scroll position. If any part differs, the next link search
// refreshes the index. Without a document or report the default key comes back.
cSchedSRE::HitReachKey cSchedSRE::SchedSRE_HitReachKey() const {
    HitReachKey k;
    auto* report = static_cast<cSchedSRpt*>(SRE_SRpt());
    if (!utilDB() || !report) return k;
    k.serial = utilDB()->VPlnDB_Edit_Serial();
    k.lines = report->SRpt_RecDisTbl_NumLines();
    k.height = report->SRpt_TotHthLines();
    k.links = report->SchedSRpt_ShowLinks();
    k.top = SRE_TopDisLNum();
    k.firstShown = SRE_vView().lines.firstLine;
    // The rebuild count makes the key differ when the index was rebuilt elsewhere, such as by a
    // paint; -1 stands for no index yet.
    k.rebuilds = mReach ? mReach->Rebuilds() : -1;
    return k;
}

// Finds a leader or link under the point even when its owner is many rows away. The index names
// the rows whose links reach this neighbourhood, and only those are tested. A hit leaves the
// owner's row in a->line, a miss restores the old one.
bool cSchedSRE::SchedSRE_PtIn_LnkItem_Reaching(Point p, Long line, rAnalPtBits kinds, rSREA* a) const {
    // Two lines around the point's: a link's end handle is hit up to 16 pixels plus the slop away.
    std::vector<Long> lines;
    // Every paint brings the index up to date; between edits and scrolls the analysis asks it
    // as it stands, since the update itself walks every display line.
    const HitReachKey key = SchedSRE_HitReachKey();
    if (!mReach || !(key == mHitReachKey)) {
        SchedSRE_Lines_Reaching(line - 2, line + 2, &lines);
        // The key is taken again because the refresh may itself change the rebuild count. Storing
        // the key from before it would make the next call refresh once more.
        mHitReachKey = SchedSRE_HitReachKey();
    } else {
        mReach->LinesReaching(line - 2, line + 2, &lines);
    }
    const Long saved = a->line;
    for (auto at = lines.rbegin(); at != lines.rend(); ++at) {
        ++mHitCounters.linesWalked;
        Long top = 0, bottom = 0;
        SRE_Line_32_TBRect(*at, &top, &bottom);
        a->line = *at;
        if (SchedSRE_PtIn_Activity_LnkItem(p, top, bottom, kinds, a)) return true;
    }
    a->line = saved;
    return false;
}

bool cSchedSRE::SchedSRE_PtIn_DateLine(Point p, rSREA* a) const {
    return VPlnSRE_PtIn_DateLine(p, a, kSchedSREHit_DateLine);
}

// ---- Timeline content ----

namespace {
// Keeps the bar styles the analysis reads for its length.
struct SchedSREHit_StyleMemoScope {
    // The analysis leaves through many returns, so this pair makes sure that keeping the styles
    // ends on each of them. A copy would end it a second time, so copying is ruled out.
    explicit SchedSREHit_StyleMemoScope(const cSchedSRE& view) : mView(view) {
        mView.SchedSRE_Keep_Link_BarStyles(true);
    }
    ~SchedSREHit_StyleMemoScope() { mView.SchedSRE_Keep_Link_BarStyles(false); }
    SchedSREHit_StyleMemoScope(const SchedSREHit_StyleMemoScope&) = delete;
    SchedSREHit_StyleMemoScope& operator=(const SchedSREHit_StyleMemoScope&) = delete;
    const cSchedSRE& mView;
};
}  // namespace

// Fills in the record and chooses the cursor by trying candidates in an order that depends on the
// tool; the first hit wins. The caller must have set the section, mode and key bits. It returns
// false only when no line lies at the point; an empty spot is still a result.
bool cSchedSRE::SRE_Analyze_SchedCont_Point(Point p, rSREA* a, Int* cursor) {
    const SchedSREHit_StyleMemoScope styles(*this);
    Long line = 0;
    if (!SRE_Find_LineNum(p, SRE_ContRect(), &line)) return false;
    a->line = line;
    // A context click is analysed as if the arrow were chosen, whatever tool is active, so it
    // finds the item to offer a menu for.
    const bool context = c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick();
    Int tool = kSchedSREHit_Arrow;
    if (!context && VPlnSRpt()) tool = VPlnSRpt()->VPlnSRpt_ToolID();
    // The hand and zoom tools belong to other views; any tool this view does not know is the arrow.
    if (tool < kSchedSREHit_Arrow || tool > kSchedSREHit_TextBox) tool = kSchedSREHit_Arrow;

    // With Command held, selecting a cell comes before everything the tool would do.
    if ((a->keyBits & kSREAKeyCommand) && SRE_PtIn_SelRptCell(p, false, a, cursor)) return true;

    const Int selType = SRE_Sel_Type();
    UInt bar = 0;
    Int part = 0;
    switch (tool) {
    case kSchedSREHit_Arrow: {
        // The row border is tried before the bars, so it wins where a bar touches it. Holding
        // Option, or the preference bit, turns this off and lets the item beneath be reached.
        if (!(SchedSREHit_PrefBits() & 0x100) && !(a->keyBits & kSREAKeyOption)) {
            Int type = 0;
            Long sizeLine = 0;
            if (SRE_PtIn_SzRptLine(p, &type, &sizeLine, cursor)) {
                a->type = type;
                a->line = sizeLine;
                return true;
            }
        }
        // This search only chooses the cursor. What was hit is recorded further down.
        if (SchedSRE_Find_Activity_Bar(p, a->colSect, line, false, &bar, &part)) {
            if (part >= 1 && part <= 6) {
                *cursor = SchedSREHit_ArrowBarCursor(part);
                // The link search writes into its record on a hit, so it gets a copy; otherwise
                // trying it for the cursor would already change the result.
                rSREA copy = *a;
                if (selType == kSel_LinkItems && SchedSRE_PtIn_LnkItem_Reaching(p, line, 0, &copy))
                    *cursor = (part == 3 || part == 6) ? 606 : 605;
            }
        }
        // Mode 1 wants the cursor only, so the item searches are skipped.
        if (a->mode == 1) break;
        // The order decides overlaps: first items of the row itself, then texts and pictures
        // hanging down from rows above, then leaders and links, and datelines last. The second
        // search stops at line - 1 because this one has covered the row.
        if (SchedSRE_PtIn_Activity_Item(p, NilL, NilL,
                                        kSchedSREHit_Bars | kSchedSREHit_Texts | kSchedSREHit_Picts, a))
            return true;
        if (SchedSRE_PtIn_Item(p, SRE_PreDrawLine(), line - 1, kSchedSREHit_Texts | kSchedSREHit_Picts, a))
            return true;
        if (SchedSRE_PtIn_LnkItem_Reaching(p, line, kSchedSREHit_Texts | kSchedSREHit_Picts, a)) return true;
        if (SchedSRE_PtIn_DateLine(p, a)) return true;
        break;
    }
    case kSchedSREHit_BarTool:
        // Shift turns the bar tool into the fill action that the percent tool also reports.
        if (a->keyBits & kSREAKeyShift) {
            *cursor = 512;
            if (a->mode != 1) {
                if (SchedSRE_Find_Activity_Bar(p, a->colSect, line, false, &bar, &part))
                    SchedSREA_Set_Item(a, 1, bar, part);
                a->type = kSchedSREHit_FillBar;
            }
            break;
        }
        *cursor = 703;
        break;
    case kSchedSREHit_LinkTool: {
        *cursor = 704;
        // While links are selected they come before bars, so a link can be picked where it meets
        // one. Otherwise the same search runs after the bar test and the bar wins.
        if (selType == kSel_LinkItems &&
            SchedSRE_PtIn_LnkItem_Reaching(p, line, kSchedSREHit_Texts | kSchedSREHit_Picts, a))
            return true;
        if (SchedSRE_Find_Activity_Bar(p, a->colSect, line, false, &bar, &part)) {
            switch (part) {
            case 1:
            case 4:
                *cursor = 605;
                break;
            // A press on the body counts as one on the start: part 2 is reported as 1, and 5 as 4
            // below. The tracking then receives an end of the bar and not its middle.
            case 2:
                *cursor = 605, part = 1;
                break;
            case 3:
            case 6:
                *cursor = 606;
                break;
            case 5:
                *cursor = 605, part = 4;
                break;
            default:
                *cursor = 516;
                break;
            }
            if (a->mode != 1) {
                a->type = kSchedSREHit_LinkABar;
                SchedSREA_Set_Item(a, 1, bar, part);
            }
            break;
        }
        if (selType != kSel_LinkItems &&
            SchedSRE_PtIn_LnkItem_Reaching(p, line, kSchedSREHit_Texts | kSchedSREHit_Picts, a))
            return true;
        break;
    }
    case kSchedSREHit_Revise:
        // The cursor tells start, finish and body apart, while empty space shows the body's cursor
        // but reports no bar.
        if (SchedSRE_Find_Activity_Bar(p, a->colSect, line, false, &bar, &part)) {
            *cursor = (part == 1 || part == 4) ? 607 : (part == 3 || part == 6) ? 609 : 608;
            if (a->mode != 1) {
                a->type = ATyp_SchedItem;
                SchedSREA_Set_Item(a, 1, bar, part);
            }
        } else {
            *cursor = 608;
        }
        break;
    case kSchedSREHit_Percent:
        *cursor = 512;
        if (a->mode != 1) {
            if (SchedSRE_Find_Activity_Bar(p, a->colSect, line, false, &bar, &part))
                SchedSREA_Set_Item(a, 1, bar, part);
            // The type is set whether or not a bar was found, so it does not prove that the record
            // holds one.
            a->type = kSchedSREHit_FillBar;
        }
        break;
    case kSchedSREHit_TextBox:
        *cursor = 705;
        if (a->mode == 1) break;
        // A press in the text block being edited goes to its editor.
        if (selType == kSel_ItemText) {
            // The cast gives null when there is no editor or it is of another kind, and the press
            // is then handled as an ordinary one.
            if (const auto* te = dynamic_cast<const cSREItemTE*>(utilTE());
                te && SchedSREHit_In(p, te->TE_TERect())) {
                a->type = ATyp_SchedItem;
                // The row comes from the editor, since the block may reach into rows other than
                // the one under the pointer.
                a->line = te->mLine;
                SchedSREA_Set_Item(a, Int(kTextBlocksFile), UInt(te->mItemNum), 0);
                return true;
            }
        }
        // Here the range includes the pointer's own row, as no earlier search has covered it.
        if (SchedSRE_PtIn_Item(p, SRE_PreDrawLine(), line, kSchedSREHit_Texts, a)) return true;
        break;
    default:
        break;
    }
    // Keeps a type set by a tool above and names the rest plain timeline content. A type left over
    // in the caller's record would survive too, so it must be 0 on entry.
    if (a->type == 0) a->type = ATyp_SchedCont;
    return true;
}

// ---- Table content ----

bool cSchedSRE::SRE_Analyze_RptCont_Point(Point p, rSREA* a, Int* cursor) {
    const bool option = (a->keyBits & kSREAKeyOption) != 0;
    // Borders and insertion places are tried before cells, so near an edge they win. A context
    // click skips them and goes straight to the cell.
    if (!c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick()) {
        if (SRE_PtIn_SzTRptHdg(p, a, cursor) || SRE_PtIn_SzBRptHdg(p, a, cursor)) return true;
        // Option swaps the meaning of a border: it inserts a column or line, and the resize tests
        // below are passed over.
        if (option && (SRE_PtIn_InsRptCol(p, a, cursor) || SRE_PtIn_InsRptLine(p, a, cursor))) return true;
        if (!(SchedSREHit_PrefBits() & 0x80) && !option) {
            Int type = 0;
            Long column = 0, own = 0;
            if (SRE_PtIn_SzRptCol(p, a->colSect, &type, &column, &own, cursor)) {
                a->type = type;
                a->column = column;
                a->value2 = own;
                return true;
            }
        }
        if (!(SchedSREHit_PrefBits() & 0x100) && !option) {
            Int type = 0;
            Long line = 0;
            if (SRE_PtIn_SzRptLine(p, &type, &line, cursor)) {
                a->type = type;
                a->line = line;
                return true;
            }
        }
    }
    Long line = 0, column = 0;
    if (!SRE_Find_CellPosition(p, SRE_ContRect(), &line, &column)) return false;
    a->line = line;
    a->column = column;
    // In mode 2 the keys are taken from the current event, in other modes from KEY_BITS(). The
    // mask keeps the low three bits.
    const UInt keys = a->mode == 2 ? UInt(CUREVENT_KEY_BITS() & 7) : UInt(KEY_BITS() & 7);
    if (keys & (kSREAKeyCommand | kSREAKeyShift)) {
        a->type = ATyp_SelRptCell;
        return true;
    }
    // Reached when the keys just read hold neither Command nor Shift. The bits stored in the
    // record are a separate source, so Command is honoured from there as well.
    if (a->keyBits & kSREAKeyCommand) return SRE_PtIn_SelRptCell(p, option, a, cursor);
    return SRE_PtIn_CellTE(p, a, cursor);
}

// ---- Resource-usage heading ----

bool cSchedSRE::SRE_Analyze_UsageSumHdg(Point p, Int, rSREA* a, Int* cursor) {
    const Rect r = SRE_RsrcGraph_Rect();
    if (!SchedSREHit_In(p, r)) return false;
    // The top three pixels form the resize handle and are tested first, so they win over the areas
    // below: for a top of 400, rows 400 to 402.
    if (p.v < r.top + 3) {
        a->type = 35;
        *cursor = kCursSzLine;
        return true;
    }
    Rect left = r;
    // The left area ends where the main timeline begins, but never beyond the heading's own right
    // edge.
    left.right = std::min(r.right, SRE_SchedRect(kSectMain).left);
    const cSRpt* report = SRE_SRpt();
    const bool bySelection = report && report->SRpt_RsrcUsageGraph().mResourcesBySelection;
    // When the resources follow the selection the left area has no function of its own, and the
    // whole heading below the handle gives type 34.
    if (!bySelection && SchedSREHit_In(p, left)) {
        // A square of 20 pixels in the area's upper right corner: with a right edge of 200 it
        // covers 180 to 199. It counts only while the usage graph is selected; otherwise a press
        // there belongs to the text area around it.
        const Rect box{left.top, Int(left.right - 20), Int(left.top + 20), left.right};
        if (SRE_Sel_Type() == kSel_UsageGraph && SchedSREHit_In(p, box)) {
            a->type = 37;
            *cursor = kCursArrow;
        } else {
            a->type = 36;
            *cursor = kCursText;
        }
        return true;
    }
    a->type = 34;
    *cursor = kCursArrow;
    return true;
}

// ---- Presses ----

void cSchedSRE::VPlnSRE_Mouse_Dispatch(Point p, Int clicks, const rSREA& a) {
    if (a.type == kSchedSREHit_ActComp) {
        W_Bug("VPlnATyp_ActComp");
        SchedSRE_Track_ActComp(p, a);
        return;
    }
    if (a.type == kSchedSREHit_LinkABar) {
        SchedSRE_Track_LinkABar(p, a);
        // The tool is released only after tracking has finished, since the tracking may still
        // depend on it. The report is fetched then and may be null.
        if (cVPlnSRpt* report = VPlnSRpt()) report->doneUsingTool();
        return;
    }
    // Types that need no special handling in this view go on to the base class, including those
    // with clicks to count.
    cVPlnSRE::VPlnSRE_Mouse_Dispatch(p, clicks, a);
}

void cSchedSRE::SRE_Track_SchedCont(Point p, const rSREA& a) {
    if (c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick()) return;
    cVPlnSRpt* report = VPlnSRpt();
    // Without a report the tool is the arrow, so the two branches that create an item can use the
    // report without checking it.
    const Int tool = report ? report->VPlnSRpt_ToolID() : Int(kSchedSREHit_Arrow);
    if (tool == kSchedSREHit_TextBox) {
        SchedSRE_Track_New_TextBlk(p, a);
        report->doneUsingTool();
    } else if (tool == kSchedSREHit_BarTool) {
        SchedSRE_Track_New_GraphBar(p, a);
        report->doneUsingTool();
    } else {
        // The remaining tools have nothing to create on empty timeline, so the base class handles
        // their press.
        cVPlnSRE::SRE_Track_SchedCont(p, a);
    }
}
