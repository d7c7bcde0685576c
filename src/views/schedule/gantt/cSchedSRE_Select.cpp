/*
 * Builds, queries and maintains the selection on the Gantt. The marquee and select-all methods add
 * entries to the view's one selection table, and the query methods read it back to tell which
 * commands apply. The selection type decides how an entry is read: for type 8 it holds a line, a
 * file and a record id, for type 9 a line, the item's position in its row and the link's number.
 * Types 5 to 7 are read as whole rows, and type 10 is an item's text open for editing. Entries
 * carry line numbers, so they have to be rewritten when a row moves.
 */
#include <algorithm>
#include <cstdint>

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/undo/cCmnd.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/SizeCmds.h"
#include "document/data/cActData.h"
#include "document/items/rSchdlItem.h"
#include "engine/IEngineDocument.h"
#include "engine/links/rLink.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/menu/c_ContextMenu.h"
#include "viewengine/text/cTE.h"
#include "viewengine/track/cSRELayoutTrackingManager.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/BarHits.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {
// A dragged row keeps room for its bottom line and a sliver of its text.
constexpr Int kSchedSRESelect_MinLineHeight = 4;
constexpr Int kSchedSRESelect_UndoSzLine = 22;

// Bit 0 of the placement word's high byte confines an item to its row.
bool SchedSRESelect_RowClipped(const rSchdlItem& item) { return (UInt(item.placement) >> 8) & 1u; }

// The picture kinds as the item type codes know them: above 0 embedded objects.
Int SchedSRESelect_PictType(Int k) {
    if (k > 0) return 7;
    if (k == kGraphPict_Composite) return 5;
    if (k == kGraphPict_Legacy || k == kGraphPict_Bitmap) return 4;
    return 0;
}

// The table would list a graphic or link item twice; one taken again stays listed once.
void SchedSRESelect_Add(cSchedSRE& view, Int type, const rSelTL& l) {
    if (!view.SRE_Item_Selected(type, nullptr, l)) view.SRE_Flag_Item_Sel(type, true, false, l);
}

}  // namespace

// A link can run across rows far from the one that changed, so with links on show the base class
// is given MaxL in place of the single line.
void cSchedSRE::SRE_Inval_TopDisLNum(Long line) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (report && report->SchedSRpt_ShowLinks() && VPlnSRE_Has_Links()) {
        cSRE::SRE_Inval_TopDisLNum(MaxL);
        return;
    }
    cSRE::SRE_Inval_TopDisLNum(line);
}

// A double click goes to its own handler, with the undo command loaded ahead of it; a single click
// starts a drag of the row's height. A context click does neither, which leaves the event to the
// menu.
void cSchedSRE::SRE_Track_SzRptLine(Point p, Int clicks, Long line) {
    if (c_ContextMenu::ContextMenu_CurEvent_Is_ContextClick()) return;
    if (clicks >= 2) {
        LOAD_UNDO(new cCmdSzLine(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kSchedSRESelect_UndoSzLine, line);
        SRE_SzRptLine_Double_Click(p, line);
        return;
    }
    setTrackingManager(
        new ZOV::cReportLineHeightTrackingManager(line, *this, kSchedSRESelect_MinLineHeight, p));
    trackingManager()->release();
}

// Adds whatever the marquee touches to the selection without clearing it first. A firstLine below
// 1 means the first line and a lastLine below 1 means the last. Positions are worked out in the
// column section that was hit.
void cSchedSRE::VPlnSRE_Sel_Items_In_Rect(const rSREA& hit, Rect marquee, Long firstLine, Long lastLine) {
    cVPlnDB* db = utilDB();
    if (!db) return;
    if (firstLine < 1) firstLine = 1;
    if (lastLine < 1) lastLine = SRE_NumLines();
    if (firstLine > lastLine) return;
    const Int section = Int(hit.colSect);
    const Rect sect = SRE_ColSectRect(section);
    for (Long line = firstLine; line <= lastLine; ++line) {
        Int top = 0, bottom = 0;
        SRE_Line_TBRect(line, &top, &bottom);
        const Rect lineRect{top, sect.left, bottom, sect.right};
        Rect meet{};
        // A row that misses the marquee is still searched, since text blocks and pictures can
        // reach outside their row. Bars and row-confined items do need the row to meet it.
        const bool meetsLine = SECT_RECT(lineRect, marquee, &meet);
        const UInt activity = SRE_RecDisTbl_RecID(line);
        if (activity == 0 || activity == NilUI) continue;
        Long count = 0;
        const rRowItemTL* items = db->getActivityItemLines(activity, count);
        for (Long n = count; n >= 1; --n) {
            const UInt file = UInt(items[n - 1].file), id = items[n - 1].id;
            bool take = false;
            if (file == kBarsFile) {
                rGraphBar g;
                if (meetsLine && !db->VPlnDB_Bar_Hidden(id) &&
                    VPlnSRE_Get_Bar_GraphBar(id, section, top, true, &g) && GRAPH_BAR_IN_RECT(&g, marquee)) {
                    take = true;
                    UInt style = 0;
                    db->getBarStyleID(id, style);
                    // Each bar hit replaces the current style, so the last one visited wins. Lines
                    // run downwards and items backwards, which makes that the first listed of the
                    // bars hit in the lowest such row.
                    db->setCurrentBarStyleId(style);
                }
            } else if (file == kTextBlocksFile) {
                rGraphTxt t;
                if (VPlnSRE_Get_GraphTxt(id, section, top, false, &t, nullptr) &&
                    (!SchedSRESelect_RowClipped(t.item.header) || meetsLine))
                    take = GRAPH_TXT_IN_RECT(&t, marquee);
            } else if (file == kPicturesFile) {
                rGraphPict g;
                if (VPlnSRE_Get_GraphPict(id, section, top, false, &g) &&
                    (!SchedSRESelect_RowClipped(g.header) || meetsLine))
                    take = GRAPH_PICT_IN_RECT(&g, marquee);
            }
            if (!take) continue;
            SchedSRESelect_Add(*this, 8, Item_SelTL(line, file, id));
            W_Bug("Adding to selection (line,item): ", line, n);
        }
    }
}

// Walks the report line by line and adds the kinds of item asked for. It does nothing if the entry
// in progress cannot be accepted. Menus and the display are brought up to date once at the end,
// not for each item.
void cSchedSRE::VPlnSRE_SelAll_Sched_Items(bool bars, bool textBlocks, bool pictures, bool legends,
                                           bool objects, bool links, bool pointers) {
    if (!ENT_CUR_Util_SEL()) return;
    // An open text editor closes; the items join the selection there is.
    if (utilTE()) Util_Undo_Sel();
    cVPlnDB* db = utilDB();
    cSRpt* report = SRE_SRpt();
    // An empty report still refreshes the display and the menus, because closing the editor above
    // may have changed the selection.
    if (!db || !report || report->SRpt_RecDisTbl_NumLines() == 0) {
        invalidateSelections();
        SRE_VDate_Menus_For_Sel();
        return;
    }
    for (Long line = 1; line <= report->SRpt_RecDisTbl_NumLines(); ++line) {
        const UInt activity = SRE_RecDisTbl_RecID(line);
        if (activity == 0 || activity == NilUI) continue;
        Long count = 0;
        const rRowItemTL* items = db->getActivityItemLines(activity, count);
        for (Long n = 1; n <= count; ++n) {
            const UInt file = UInt(items[n - 1].file), id = items[n - 1].id;
            // Pointers are listed by their owner's position n in the row and their own number k,
            // not by record id. The lambda reads the current loop values by reference, and an item
            // with no pointer table ends the loop at once.
            auto addLeaders = [&] {
                const cVLT* leaders = db->VPlnDB_BlkLinkTbl(file, id);
                for (Long k = 1; leaders && k <= leaders->mNumLines; ++k)
                    SchedSRESelect_Add(*this, 9, LnkItem_SelTL(line, UInt(n), UInt(k)));
            };
            if (file == kPicturesFile) {
                rPictItem item;
                if (db->VPlnDB_Get_PictItem(id, &item)) {
                    // Narrowing to 16 signed bits keeps negative kinds negative: a stored 0xFFFF
                    // reads as -1 and not as 65,535, which would count as an embedded object.
                    const Int type =
                        SchedSRESelect_PictType(static_cast<Int>(static_cast<int16_t>(item.kind)));
                    if ((type == 7 && objects) || (type == 5 && legends) || (type == 4 && pictures))
                        SchedSRESelect_Add(*this, 8, Item_SelTL(line, file, id));
                }
                // Pointers are added whatever the picture's type, so they can be selected while
                // their picture is not.
                if (pointers) addLeaders();
            } else if (file == kTextBlocksFile) {
                if (textBlocks) SchedSRESelect_Add(*this, 8, Item_SelTL(line, file, id));
                if (pointers) addLeaders();
            } else if (file == kBarsFile) {
                if (bars && !db->VPlnDB_Bar_Hidden(id))
                    SchedSRESelect_Add(*this, 8, Item_SelTL(line, file, id));
                if (links) {
                    // Links leave hidden bars too.
                    SuccessorsTable successors;
                    db->getSuccessorsTable(id, successors);
                    for (Long k = 1; k <= successors.mNumLines; ++k)
                        SchedSRESelect_Add(*this, 9, LnkItem_SelTL(line, UInt(n), UInt(k)));
                }
            }
        }
    }
    invalidateSelections();
    SRE_VDate_Menus_For_Sel();
}

// Gives a type for a single selected thing. Item selections are left to the base class; for a link
// selection the file of the owner decides: 2 when it leaves a bar, 6 when it leaves a text block
// or picture. Several entries, an empty table or a link that cannot be found give 0.
Int cSchedSRE::VPlnSRE_Get_Selected_Item_Type() const {
    if (SRE_Sel_Type() == 8) return cVPlnSRE::VPlnSRE_Get_Selected_Item_Type();
    const cVLT* table = SRE_SelTbl();
    if (!table || table->mNumLines != 1) return 0;
    const rSelTL l = SelTable_Line(table, 1);
    if (SRE_Sel_Type() == 9) {
        auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
        UInt file = 0, rec = 0;
        rLeaderTL leader;
        rSuccLinkTL link;
        if (!report || !report->SchedSRpt_Get_Item_Link(l.line, l.a, l.b, &file, &rec, &leader, &link))
            return 0;
        if (file == kBarsFile) return 2;
        if (file == kTextBlocksFile || file == kPicturesFile) return 6;
    }
    return 0;
}

// Counts the selected text blocks and pictures, leaving bars out. The whole table is walked, so
// count is exact even when the minimum is reached early; it is not written when the selection is
// of another type.
bool cSchedSRE::SchedSRE_Min_Sel_Items(Int minimum, Int* count) const {
    const cVLT* table = SRE_SelTbl();
    if (SRE_Sel_Type() != 8 || !table) return false;
    Int n = 0;
    for (Long i = 1; i <= table->mNumLines; ++i)
        if (SelTable_Line(table, i).a != kBarsFile) ++n;
    if (count) *count = n;
    return n >= minimum;
}

// Stops as soon as the minimum is reached, so count is not a total: with a minimum of 2 and five
// bar links selected it ends at 2. It is not written when no bar link is found, so the caller
// should set it beforehand. Pointers from text blocks and pictures are passed over.
bool cSchedSRE::SchedSRE_Min_Sel_BarLinks(Int minimum, UInt* count) const {
    const cVLT* table = SRE_SelTbl();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (SRE_Sel_Type() != 9 || !table || !report) return false;
    UInt n = 0;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        const rSelTL l = SelTable_Line(table, i);
        UInt file = 0, rec = 0;
        report->SchedSRpt_Link_FileID_RecID(l.line, l.a, &file, &rec);
        if (file != kBarsFile) continue;
        ++n;
        if (count) *count = n;
        if (Int(n) >= minimum) return true;
    }
    return false;
}

// Joins the rectangles of the selected items in the main section. Each is measured around its
// drawn extent, bar labels included, and items that cannot be laid out are skipped.
Rect cSchedSRE::SchedSRE_Sel_Item_Encl_Rect() {
    const cVLT* table = SRE_SelTbl();
    if (SRE_Sel_Type() != 8 || !table) return NullRect;
    bool any = false;
    Rect all = NullRect;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        const rSelTL l = SelTable_Line(table, i);
        Int top = 0, bottom = 0;
        SRE_Line_TBRect(l.line, &top, &bottom);
        Rect r = NullRect;
        if (l.a == kBarsFile) {
            rGraphBar g;
            if (!VPlnSRE_Get_Bar_GraphBar(l.b, kSectMain, top, true, &g) ||
                !BAR_ENCL_RECT(asyncTextLayoutManager(), &g, &r, kLabelMode_Schedule))
                continue;
        } else if (l.a == kTextBlocksFile) {
            rGraphTxt t;
            if (!VPlnSRE_Get_GraphTxt(l.b, kSectMain, top, false, &t, nullptr)) continue;
            r = t.rect;
            GET_ITEM_ENCL_RECT(&r, &t.item.header);
        } else {
            rGraphPict g;
            if (!VPlnSRE_Get_GraphPict(l.b, kSectMain, top, false, &g)) continue;
            r = g.rect;
            GET_ITEM_ENCL_RECT(&r, &g.header);
        }
        // An empty rectangle has to be dropped before the union, or its position would stretch the
        // result towards a place where nothing is drawn.
        if (r.right <= r.left || r.bottom <= r.top) continue;
        // The union starts from the first real rectangle, as starting from NullRect would draw
        // that rectangle's own corners into it. After that, tops 10 and 5 with bottoms 30 and 25
        // give 5 to 30.
        if (!any) {
            all = r;
            any = true;
        } else {
            all = Rect{std::min(all.top, r.top), std::min(all.left, r.left), std::max(all.bottom, r.bottom),
                       std::max(all.right, r.right)};
        }
    }
    return any ? all : NullRect;
}

// Tells whether a selected row can be indented and whether one can be outdented; the two answers
// may come from different rows. At most maxLines rows are tried, which bounds the cost on large
// selections, and a limit below 1 tries none. Both outputs are written in every case.
bool cSchedSRE::SchedSRE_Sel_CanShift_Levels(bool* canIndent, bool* canOutdent, Long maxLines) {
    bool in = false, out = false;
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    const cVLT* table = SRE_SelTbl();
    const Int type = SRE_Sel_Type();
    if (report && table && (type == 5 || type == 6 || type == 7)) {
        const Long n = std::min<Long>(maxLines < 1 ? 0 : maxLines, table->mNumLines);
        // The search ends once both answers are true, as further rows could not change them.
        for (Long i = 1; i <= n && !(in && out); ++i) {
            const Long line = SelTable_Line(table, i).line;
            if (!in) in = report->SchedSRpt_Activity_CanShift_Levels(line, 1);
            if (!out) out = report->SchedSRpt_Activity_CanShift_Levels(line, -1);
        }
    }
    if (canIndent) *canIndent = in;
    if (canOutdent) *canOutdent = out;
    return in || out;
}

// Sorts the selected rows that can be compacted at all into those now collapsed, which can be
// expanded, and the rest, which can be compacted. A mixed selection therefore offers both.
bool cSchedSRE::SchedSRE_Sel_Can_ExpandCompact(bool* canExpand, bool* canCompact, Long) {
    bool expand = false, compact = false;
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cVPlnDB* db = utilDB();
    const cVLT* table = SRE_SelTbl();
    const Int type = SRE_Sel_Type();
    if (report && db && table && (type == 5 || type == 6 || type == 7)) {
        for (Long i = 1; i <= table->mNumLines && !(expand && compact); ++i) {
            const Long line = SelTable_Line(table, i).line;
            if (!report->SchedSRpt_Activity_Compactable(line, true)) continue;
            const auto* data = dynamic_cast<cActData*>(report->VPlnSRpt_RecData(line));
            if (data && data->ActData_Collapsed())
                expand = true;
            else
                compact = true;
        }
    }
    if (canExpand) *canExpand = expand;
    if (canCompact) *canCompact = compact;
    return expand || compact;
}

// Keeps an item's entry in step with an edited row. The entry holds the line number, so a moved
// item would no longer be found under its new line; a deleted one loses its entry. Buffers that
// are unmodified or are not for items are ignored.
void cSchedSRE::SchedSRE_Update_Item_With_LRBf(cLRBf* buffer) {
    auto* row = dynamic_cast<cSchedLRBf*>(buffer);
    if (!row || !row->isItemFile() || !row->isModified()) return;
    const UInt file = row->LRBf_MasterFile(), id = row->LRBf_MasterRecID();
    const Long oldLine = row->getOldDisplayLineNum(), newLine = row->getDisplayLineNum();
    if (row->LRBf_DeleteRow()) {
        SRE_Flag_Item_Sel(8, false, true, Item_SelTL(oldLine, file, id));
        return;
    }
    // The move is made just for an item that was selected under its old line, so that editing a
    // row does not select anything new.
    if (oldLine == newLine || !SRE_Item_Selected(8, nullptr, Item_SelTL(oldLine, file, id))) return;
    SRE_Flag_Item_Sel(8, false, false, Item_SelTL(oldLine, file, id));
    SRE_Flag_Item_Sel(8, true, true, Item_SelTL(newLine, file, id));
}

// Item selections are keyed by file and record id and need the handling above; the other types
// follow the base class.
void cSchedSRE::VPlnSRE_Update_Sel_With_LRBf(cLRBf* buffer) {
    if (SRE_Sel_Type() == 8) {
        SchedSRE_Update_Item_With_LRBf(buffer);
        return;
    }
    cVPlnSRE::VPlnSRE_Update_Sel_With_LRBf(buffer);
}

// Closes an open item editor and leaves the edited item selected as an item, turning a type 10
// selection into type 8. It returns false, with the editor still open, if the text cannot be
// accepted, and true when there was no editor to close.
bool cSchedSRE::SchedSRE_Reset_ItemTE_Sel() {
    if (SRE_Sel_Type() != 10) return true;
    if (!Util_Ent_Sel()) return false;
    Long line = 0;
    Int kind = 0;
    UInt id = 0;
    // The item has to be read before Util_Undo_Sel, which ends the selection that names it. An id
    // still at 0 afterwards means there is nothing to select again.
    SRE_Get_Sel_Item(10, 1, &line, &kind, &id);
    Util_Undo_Sel();
    if (id != 0) SRE_Flag_Item_Sel(8, true, true, Item_SelTL(line, UInt(kind), id));
    SRE_VDate_Menus_For_Sel();
    return true;
}
