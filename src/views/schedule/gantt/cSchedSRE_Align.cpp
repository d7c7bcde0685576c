// The Gantt view's edits of where timeline items sit: aligning them to the grids, their stacking
// order, sizing one item, shifting items in time and linking bars in sequence.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/commands/LinkCmds.h"
#include "document/commands/MoveCmds.h"
#include "document/items/cLeaderTbl.h"
#include "document/items/rSchdlItem.h"
#include "document/undo/cReLnkTbl.h"
#include "engine/links/rLink.h"
#include "engine/units/UnitsManager.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/rShiftItemsInfo.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/ActivityItemTable.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// One field value of one record as raw bytes. Empty bytes stand for a field that holds no value,
// so replaying such an entry clears the field again.
struct SchedSREAlign_Field {
    UInt file = 0, id = 0, field = 0;
    std::vector<char> bytes;
};
// The date of one leader that points to a moment. The leader is found again by its 1-based line n
// in the leader table of item id, so an entry fits only while that table keeps its order.
struct SchedSREAlign_Leader {
    UInt file = 0, id = 0;
    Long n = 0;
    rMoment moment;
};

}  // namespace

// What a recorded shift or linking changed: field values and leader moments, each holding the
// value of the other side of the command, exchanged with the present one on each replay.
struct cSchedSRE::GopsJournal {
    // Tells whose values these are: the command that was current when the journal was made. It is
    // only compared with CurCmnd, never followed.
    const cCmnd* command = nullptr;
    std::vector<SchedSREAlign_Field> fields;
    std::vector<SchedSREAlign_Leader> leaders;
};

namespace {

constexpr UInt kSchedSREAlign_ItemDayFld = 1;
constexpr UInt kSchedSREAlign_ItemMinuteFld = 2;
constexpr UInt kSchedSREAlign_ItemVOffsetFld = 3;
constexpr UInt kSchedSREAlign_ItemRecordFld = 4;
// The same number as the item record field above, but in another file: this one is read and
// written in kActivitiesFile, the other in the text block and picture files.
constexpr UInt kSchedSREAlign_ActItemTableFld = 4;
constexpr UInt kSchedSREAlign_BarVOffsetFld = 24;
constexpr UInt kSchedSREAlign_BarPredFld = 57;
constexpr UInt kSchedSREAlign_BarSuccFld = 58;
constexpr Int kSchedSREAlign_FinishToStart = 1;
constexpr Long kSchedSREAlign_DefaultLagCal = -4;

// Alignment options of an item: the 32-bit value at offset 56 of its header.
constexpr ULong kSchedSREAlign_BottomOnGrid = 1UL << 28;
constexpr ULong kSchedSREAlign_RightOnGrid = 1UL << 29;
constexpr ULong kSchedSREAlign_TopOnGrid = 1UL << 30;
constexpr ULong kSchedSREAlign_LeftOnGrid = 1UL << 31;

// Joins two 16-bit header values, value58 as the high half and value56 as the low half. The grid
// bits 28 to 31 are thus bits 12 to 15 of value58: 0x4000 there gives 0x40000000, which is
// TopOnGrid.
ULong SchedSREAlign_Options(const rSchdlItem& h) { return (ULong(UInt(h.value58)) << 16) | ULong(h.value56); }

// One line of the list that tells the report which items to shift: the item's file, its record and
// the display line it was selected on.
struct SchedSREAlign_ItemLine {
    UInt kind = 0;
    UInt id = 0;
    Long line = 0;
};
// The list is a table of fixed-width raw lines, so the struct must stay two 16-bit ids and a
// 32-bit line with no padding. A new or wider member has to be matched wherever such lines are
// read.
static_assert(sizeof(SchedSREAlign_ItemLine) == 8);

// Turns the nil marker into 0, so that an offset never stored can be used in sums without the
// marker's own value getting into them.
Int SchedSREAlign_IntOr0(cVPlnDB* db, UInt file, UInt field, UInt id) {
    const Int v = db->DB_Get_Int(file, file, field, id);
    return v == NilI ? Int(0) : v;
}

// Brings a 32-bit sum back to a 16-bit coordinate by holding it at the limit instead of wrapping:
// 40000 becomes 32767. The range is symmetric, so a result can also be negated.
Int SchedSREAlign_Clamp16(Long v) { return Int(std::clamp<Long>(v, -32767, 32767)); }

// Grows the table by one line and fills that last line; lines count from 1. The table's line width
// must be that of UInt, as in the two callers, which create it with cVLT(2).
void SchedSREAlign_AppendUInt(cVLT* table, UInt v) {
    table->Set_NumLines(table->mNumLines + 1);
    table->Put_LDataPtr(table->mNumLines, &v);
}

// Every stored value of the record that is not an object (and not one of the excluded fields).
void SchedSREAlign_Record_Fields(cVPlnDB* db, UInt file, UInt id, std::vector<SchedSREAlign_Field>* out,
                                 const std::vector<UInt>& excluded) {
    const cFileObj* f = db->DB_File(file);
    // A missing file or a freed record adds nothing to the output, so callers need not check
    // first.
    if (!f || f->File_Record_Free(id, nullptr)) return;
    // Fields are walked by position, and the id is looked up for each one, because the database
    // calls below take ids and not positions.
    for (Long p = 1; p <= f->File_NumFldPositions(); ++p) {
        const UInt field = f->File_Fld_ID(p);
        const cFld* fld = f->File_Fld(field);
        if (!fld || fld->Fld_Stores_Objects()) continue;
        if (std::find(excluded.begin(), excluded.end(), field) != excluded.end()) continue;
        const rValue v = f->File_Get_Value(field, id, false);
        SchedSREAlign_Field entry;
        entry.file = file;
        entry.id = id;
        entry.field = field;
        // An empty value is still recorded, without bytes. Leaving it out would let a field that
        // was empty before the command keep the value the command gave it.
        if (!v.empty()) entry.bytes.assign(v.bytes(), v.bytes() + v.size);
        out->push_back(std::move(entry));
    }
}

// Collects the record numbers in use, in ascending order, by testing each number from 1 to the
// highest. A null database or a missing file gives an empty list.
std::vector<UInt> SchedSREAlign_LiveIDs(cVPlnDB* db, UInt file) {
    std::vector<UInt> ids;
    const cFileObj* f = db ? db->DB_File(file) : nullptr;
    for (UInt r = 1; f && r <= f->File_Highest_RecID(); ++r)
        if (!f->File_Record_Free(r, nullptr)) ids.push_back(r);
    return ids;
}

}  // namespace

// ---- Aligning and stacking ----

void cSchedSRE::VPlnSRE_Align_Selected_Items(bool, bool textBlocks, bool pictures) {
    cVPlnDB* db = utilDB();
    if (!db) return;
    // Sends an item to the aligning method for its file. Text blocks and pictures need their flag
    // set, and entries from other files fall through untouched.
    auto alignOne = [&](Long line, Int kind, UInt id) {
        if (kind == Int(kTextBlocksFile) && textBlocks) SchedSRE_Align_Item(line, kTextBlocksFile, id);
        if (kind == Int(kPicturesFile) && pictures) SchedSRE_Align_Item(line, kPicturesFile, id);
        if (kind == Int(kBarsFile)) VPlnSRE_Align_ABar(line, id, true);
    };
    const Long n = mSelTbl ? mSelTbl->mNumLines : 0;
    if (mSelType == kSel_Rows) {
        // Aligning cannot be undone: the pending undo would act on items that moved.
        UApp_Disp_Undo();
        for (Long k = 1; k <= n; ++k) {
            const Long line = SelTable_Line(mSelTbl, k).line;
            for (const auto& [file, id] : ActivityItemTable_Read(db, SRE_RecDisTbl_RecID(line)))
                alignOne(line, file, id);
        }
    } else if (mSelType == kSel_Items) {
        UApp_Disp_Undo();
        // The table changes when an item moves to another line.
        std::vector<rSelTL> items;
        for (Long k = 1; k <= n; ++k) items.push_back(SelTable_Line(mSelTbl, k));
        for (const rSelTL& l : items) alignOne(l.line, Int(l.a), l.b);
    }
    invalidate();
}

// Works out a snapped rectangle from the item's option bits, then writes only the resulting
// moment, vertical offset and line through the line buffer. On each axis one edge leads: top goes
// before bottom and left before right. The item's stored width and height are kept. A line of NilL
// means the caller does not know it, and it is looked up.
void cSchedSRE::SchedSRE_Align_Item(Long line, UInt file, UInt id) {
    cVPlnDB* db = utilDB();
    cSRpt* report = SRE_SRpt();
    if (!db || !report || (file != kTextBlocksFile && file != kPicturesFile)) return;
    // Puts the report's snap setting back on each way out, including the early returns. It has to
    // take the old setting before the line below switches snapping on.
    struct SnapSaver {
        cSRpt* r;
        bool was;
        ~SnapSaver() { r->SRpt_Set_SnapToGrid(was); }
    } saver{report, report->SRpt_SnapToGrid()};
    report->SRpt_Set_SnapToGrid(true);
    SRE_Rebuild_LRBf(file);
    if (line == NilL) {
        Long top32 = 0;
        if (!SchedSRE_Get_Item_LineNum_RTop32(file, id, &line, &top32)) return;
    }
    Int lineTop = 0, lineBottom = 0;
    SRE_Line_TBRect(line, &lineTop, &lineBottom);

    rGraphTxt t;
    rGraphPict g;
    rSchdlItem header{};
    Rect rect{};
    if (file == kTextBlocksFile) {
        if (!VPlnSRE_Get_GraphTxt(id, kSectMain, lineTop, true, &t, nullptr)) return;
        header = t.item.header;
        rect = t.rect;
    } else {
        if (!VPlnSRE_Get_GraphPict(id, kSectMain, lineTop, false, &g)) return;
        header = g.header;
        rect = g.rect;
    }
    const ULong options = SchedSREAlign_Options(header);
    // value56 serves twice: it is the low half of the options and also the vertical grid offset
    // used in the lookups below.
    const Int vGridOffset = Int(header.value56);
    const Int hGridArg = Int(header.value54);
    // Despite its name, position holds the item's size: v is the height and h the width.
    // SchedSRE_Size_Item stores it the same way.
    const Int height = header.position.v;
    const Int width = header.position.h;
    // Bits 24 to 27 of the options, so a value58 of 0x0200 gives 2. For a text block any value but
    // 0 asks for the top to be snapped; a picture uses the TopOnGrid bit instead.
    const Int textAlign = Int((options >> 24) & 0x0F);

    Long newLine = line;
    Int vOffset = SchedSREAlign_IntOr0(db, file, kSchedSREAlign_ItemVOffsetFld, id);
    bool storeOffset = false;
    Rect r = rect;
    Rect teRect = rect;
    const bool topOnGrid = file == kPicturesFile ? (options & kSchedSREAlign_TopOnGrid) != 0 : textAlign != 0;
    if (topOnGrid) {
        Int reference = vGridOffset;
        if (file == kTextBlocksFile)
            reference = Int(reference + TXTBLK_TOP_GRID_OFFSET(asyncTextLayoutManager(), rect, &t.item));
        const Int newTop = SRE_Get_yGrid_Coord(rect.top, NilL, reference, nullptr, 0, 0, 0);
        Int dy = Int(newTop - rect.top);
        // An item already on the grid keeps its stored offset and line. Otherwise the call may
        // pick another line and rewrite dy to fit it, so the sum on the next line is the offset
        // from the top of newLine, not of line.
        if (dy != 0) {
            SchedSRE_Get_Item_Activity_yOff(line, file, id, &newLine, &dy);
            vOffset = Int(vOffset + dy);
            storeOffset = true;
        }
        r.top = newTop;
        // The rectangle is one larger than the stored height: a top of 100 and a height of 40 give
        // a bottom of 141. The sums below add or take away the same 1.
        r.bottom = SchedSREAlign_Clamp16(Long(newTop) + height + 1);
        teRect.top = r.top;
        teRect.bottom = r.bottom;
        // With both edges asked for, the snapped bottom goes only into the text editor's
        // rectangle; the item keeps its height.
        if (options & kSchedSREAlign_BottomOnGrid)
            teRect.bottom = SchedSREAlign_Clamp16(
                Long(SRE_Get_yGrid_Coord(rect.bottom, NilL, vGridOffset, nullptr, 0, 0, 0)) + 1);
    } else if (options & kSchedSREAlign_BottomOnGrid) {
        r.bottom = SchedSREAlign_Clamp16(
            Long(SRE_Get_yGrid_Coord(rect.bottom, NilL, vGridOffset, nullptr, 0, 0, 0)) + 1);
        r.top = SchedSREAlign_Clamp16(Long(r.bottom) - height - 1);
        // The stored offset counts from the top of the item's line, so the coordinate is made
        // relative here. In this branch the item stays on its line. With a snapped bottom of 201,
        // a height of 40 and a line top of 150, the top is 160 and the offset 10.
        vOffset = Int(r.top - lineTop);
        storeOffset = true;
        teRect.top = r.top;
        teRect.bottom = r.bottom;
    }

    rMoment moment;
    bool storeMoment = false;
    if (options & kSchedSREAlign_LeftOnGrid) {
        moment = SRE_Get_Sched_xGrid_Moment(kSectMain, rect.left, hGridArg);
        r.left = SRE_xCoord_From_Moment(kSectMain, moment);
        r.right = SchedSREAlign_Clamp16(Long(r.left) + width + 1);
        // Without a usable moment or coordinate nothing is stored for this axis, and the item
        // keeps the date it has.
        storeMoment = !moment.isEmpty() && r.left != NilI;
        teRect.left = r.left;
        teRect.right = r.right;
        // With both edges asked for, the snapped right edge only shapes the text editor.
        if (options & kSchedSREAlign_RightOnGrid) {
            const Int x = SRE_xCoord_From_Moment(
                kSectMain, SRE_Get_Sched_xGrid_Moment(kSectMain, Int(rect.right - 1), hGridArg));
            if (x != NilI) teRect.right = SchedSREAlign_Clamp16(Long(x) + 1);
        }
    } else if (options & kSchedSREAlign_RightOnGrid) {
        const Int x = SRE_xCoord_From_Moment(
            kSectMain, SRE_Get_Sched_xGrid_Moment(kSectMain, Int(rect.right - 1), hGridArg));
        if (x != NilI) {
            // Only the left edge is stored as a date, so a snapped right edge is carried back over
            // the width. If x is 310 and the width 50, right is 311 and left 260, and the moment
            // of 260 is what gets stored.
            r.right = SchedSREAlign_Clamp16(Long(x) + 1);
            r.left = SchedSREAlign_Clamp16(Long(r.right) - width - 1);
            moment = SRE_Moment_From_xCoord(kSectMain, r.left);
            storeMoment = !moment.isEmpty();
            teRect.left = r.left;
            teRect.right = r.right;
        }
    }

    if (file == kTextBlocksFile && t.editor) {
        t.editor->TE_Set_TERect(teRect);
        t.editor->TE_Calc_TERect_Bottom();
    }
    cSRptLRBf* buffer = SRE_LRBf();
    if (!buffer) return;
    // The buffer is loaded for the line the item ends up on, while the old line number names the
    // one it came from. The two differ only when snapping moved the item to another line.
    report->SRpt_Load_LRBf(buffer, SRE_SRpt_DisLNum(newLine), id);
    buffer->setOldDisplayLineNum(SRE_SRpt_DisLNum(line));
    // Only an axis that was snapped is set in the buffer, so the other one keeps its stored value.
    if (storeMoment) buffer->setMoment(file, kSchedSREAlign_ItemDayFld, kSchedSREAlign_ItemMinuteFld, moment);
    if (storeOffset) buffer->setInt(file, kSchedSREAlign_ItemVOffsetFld, vOffset);
    if (file == kTextBlocksFile) {
        buffer->setValue(file, kSchedSREAlign_ItemRecordFld, rValue(&t.item, 0, Long(sizeof t.item)),
                         nullptr);
    } else {
        rPictItem stored;
        if (db->VPlnDB_Get_PictItem(id, &stored))
            buffer->setValue(file, kSchedSREAlign_ItemRecordFld, rValue(&stored, 0, Long(sizeof stored)),
                             nullptr);
    }
    buffer->enter();
    // The buffer was rebuilt for the item's file above; this sets it up for the report's own file
    // again.
    SRE_Rebuild_LRBf(report->Rpt_FileID());
}

// Moves each selected item to a 1-based place in its activity's item table. MaxI or anything below
// 1 means the end, and a place past the end is cut to the end.
void cSchedSRE::SchedSRE_Move_Sel_Front_Back(Int position) {
    cVPlnDB* db = utilDB();
    if (!db || mSelType != kSel_Items) return;
    // The stacking order is not undoable; a pending undo would restore the old order wrongly.
    UApp_Disp_Undo();
    const Long n = mSelTbl ? mSelTbl->mNumLines : 0;
    for (Long k = 1; k <= n; ++k) {
        const rSelTL l = SelTable_Line(mSelTbl, k);
        const UInt activity = SRE_RecDisTbl_RecID(l.line);
        std::vector<std::pair<Int, UInt>> table = ActivityItemTable_Read(db, activity);
        const auto at = std::find(table.begin(), table.end(), std::make_pair(Int(l.a), l.b));
        if (at == table.end()) continue;
        const auto entry = *at;
        // The entry comes out before its place is worked out, so the place counts the remaining
        // entries. Moving D to position 2 in A, B, C, D leaves A, B, C, and inserting at index 1
        // gives A, D, B, C.
        table.erase(at);
        const size_t place =
            position == MaxI || position < 1 ? table.size() : std::min(table.size(), size_t(position - 1));
        table.insert(table.begin() + Long(place), entry);
        // The table is stored as four bytes an entry, two for the file and two for the record, so
        // three entries take 12 bytes. The whole value is rewritten each time.
        std::vector<char> bytes(table.size() * 4);
        for (size_t i = 0; i < table.size(); ++i) {
            std::memcpy(bytes.data() + i * 4, &table[i].first, 2);
            std::memcpy(bytes.data() + i * 4 + 2, &table[i].second, 2);
        }
        db->DB_Put_Value(kActivitiesFile, kSchedSREAlign_ActItemTableFld, activity,
                         rValue(bytes.data(), 0, Long(bytes.size())));
    }
    invalidate();
}

// ---- Where an item lands and its size ----

void cSchedSRE::SchedSRE_Get_Item_Activity_yOff(Long line, UInt file, UInt id, Long* newLine, Int* dy) const {
    cVPlnDB* db = utilDB();
    // Set before the early return, so the caller has a line to use even when nothing can be worked
    // out.
    if (newLine) *newLine = line;
    if (!db || !dy) return;
    Int top = 0, bottom = 0;
    SRE_Line_TBRect(line, &top, &bottom);
    Long o = 0, y = 0;
    bool summary = false;
    if (file == kTextBlocksFile || file == kPicturesFile) {
        // o is the stored offset from the line's top, and y is the coordinate where the item's top
        // should land once dy is applied.
        o = SchedSREAlign_IntOr0(db, file, kSchedSREAlign_ItemVOffsetFld, id);
        y = Long(top) + o + *dy;
    } else if (file == kBarsFile) {
        o = SchedSREAlign_IntOr0(db, kBarsFile, kSchedSREAlign_BarVOffsetFld, id);
        y = Long(top) + o + *dy;
        // A summary bar never changes lines here, so the search below is skipped and only the
        // limit at the end applies to it.
        summary = db->isSummaryBar(id);
    }
    if (!summary) {
        Long found = 0;
        if (!SRE_Find_LNum(SchedSREAlign_Clamp16(y + 1), SRE_ContRect().top, 1, SRE_NumLines(), &found))
            found = 1;
        if (newLine) *newLine = found;
        // On a new line dy is rewritten so that o + dy counts from that line's top. Take a line
        // top of 100, o of 2 and dy of -6: y is 96. If the line found there starts at 80, dy
        // becomes 96 - 2 - 80 = 14, and the new offset 16 puts the item at 96 again.
        if (found != line) {
            Int foundTop = 0, foundBottom = 0;
            SRE_Line_TBRect(found, &foundTop, &foundBottom);
            *dy = SchedSREAlign_Clamp16(y - o - foundTop);
        }
    }
    // Keeps the resulting offset from going below 0, which would put the item above the top of its
    // line. With o at 5 and dy at -9, dy becomes -5 and the offset 0.
    if (o + *dy < 0) *dy = Int(-o);
}

// Stores a new size, a new start moment and, when dy is not 0, a new vertical offset and perhaps
// another line. The start comes from rect.left; the vertical move comes from dy alone, not from
// rect.top. A null item keeps the stored header apart from its size.
void cSchedSRE::SchedSRE_Size_Item(UInt file, UInt id, Int section, Long line, Int borderWidth, Rect rect,
                                   Int dy, rSchdlItem* item) {
    cVPlnDB* db = utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!db || !report || (file != kTextBlocksFile && file != kPicturesFile)) return;
    // The stored record with the header as the caller has it (the header is all it passes).
    rTxtItem txt{};
    rPictItem pict{};
    if (file == kTextBlocksFile) {
        if (!db->VPlnDB_Get_TxtItem(id, &txt)) return;
        if (item) txt.header = *item;
    } else {
        if (!db->VPlnDB_Get_PictItem(id, &pict)) return;
        if (item) pict.header = *item;
        // An embedded object's record notes that it was sized.
        if (int16_t(pict.kind) > 0) pict.tail[0] = 1;
    }
    const rMoment moment = SRE_Moment_From_xCoord(section, rect.left);
    Long newLine = line;
    Int move = 0;
    if (dy != 0) {
        move = dy;
        SchedSRE_Get_Item_Activity_yOff(line, file, id, &newLine, &move);
    }
    // Runs before the buffer is loaded, because the item may land on a display line that has no
    // record yet.
    report->createDefaultRecordsUpToLine(SRE_SRpt_DisLNum(newLine));
    SRE_Rebuild_LRBf(file);
    cSRptLRBf* buffer = SRE_LRBf();
    if (!buffer) return;
    report->SRpt_Load_LRBf(buffer, SRE_SRpt_DisLNum(newLine), id);
    buffer->setOldDisplayLineNum(SRE_SRpt_DisLNum(line));
    buffer->setDisplayLineNum(SRE_SRpt_DisLNum(newLine));
    buffer->setMoment(file, kSchedSREAlign_ItemDayFld, kSchedSREAlign_ItemMinuteFld, moment);
    if (move != 0) {
        // move already counts from the top of newLine, so it is simply added to the stored offset,
        // with nil taken as 0. A stored 2 and a move of 14 give 16.
        const Int offset = buffer->getInt(file, kSchedSREAlign_ItemVOffsetFld);
        buffer->setInt(file, kSchedSREAlign_ItemVOffsetFld, Int((offset == NilI ? 0 : offset) + move));
    }
    const Point size = SIZE_FROM_RECT_OFFSET(rect, borderWidth);
    if (file == kTextBlocksFile) {
        txt.header.position = size;
        buffer->setValue(file, kSchedSREAlign_ItemRecordFld, rValue(&txt, 0, Long(sizeof txt)), nullptr);
    } else {
        pict.header.position = size;
        buffer->setValue(file, kSchedSREAlign_ItemRecordFld, rValue(&pict, 0, Long(sizeof pict)), nullptr);
    }
    buffer->enter();
    SRE_Disp_LRBf();
    SRE_Rebuild_LRBf(report->Rpt_FileID());
    invalidate();
}

// ---- Shifting ----

void cSchedSRE::SchedSRE_Shift_Schedule(const rShiftItemsInfo& info) {
    if (auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt())) report->SchedSRpt_Shift_Schedule(info);
    invalidate();
}

// Works in a fixed order: find the minutes, list the items, check that something will move, record
// the undo, then shift. A false result means that nothing was shifted and no undo was recorded.
bool cSchedSRE::SchedSRE_Apply_Shift(const rShiftItemsInfo& info, bool undoable) {
    cVPlnDB* db = utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!db || !report) return false;
    const bool textBlocks = (info.flags & kShift_TextBlocks) != 0;
    const bool pictures = (info.flags & kShift_Pictures) != 0;
    Long minutes = info.amount;
    // A unit of NilI means the amount is already in minutes. Other units are converted and any
    // fraction is dropped towards zero, so an amount worth less than a minute becomes 0 and ends
    // as no shift.
    if (info.unit != NilI) {
        const UnitsManager units(db);
        const Double m = units.getMinutesFromUnits(Double(info.amount), info.unit);
        // Minutes that do not fit 32 bits are refused whole, never cut.
        if (IS_NilD(m) || !std::isfinite(m) || std::fabs(std::trunc(m)) > Double(MaxL)) {
            W_Bug("SchedSRE_Apply_Shift - the amount does not fit in minutes");
            return false;
        }
        minutes = Long(std::trunc(m));
    }
    if (minutes == 0) return false;
    // The direction comes from the flag, not from the amount: 120 without kShift_Later becomes
    // -120.
    if (!(info.flags & kShift_Later)) minutes = -minutes;

    // What moves is known before anything is recorded: a shift that moves nothing leaves no undo.
    ZOV::RetainPointer<cVLT> list;
    // Without this flag the list stays null, which stands for no limit to the selection. That is
    // not the same as an empty list, so a selected shift with nothing selected is refused.
    if (info.flags & kShift_Selected) {
        const Long n = mSelTbl ? mSelTbl->mNumLines : 0;
        if ((mSelType != kSel_Rows && mSelType != kSel_Items) || n == 0) return false;
        auto chosen = [&](UInt kind) {
            return (kind == kBarsFile && (info.flags & kShift_Bars)) ||
                   (kind == kTextBlocksFile && textBlocks) || (kind == kPicturesFile && pictures);
        };
        list = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(Int(sizeof(SchedSREAlign_ItemLine))));
        auto append = [&](UInt kind, UInt id, Long line) {
            const SchedSREAlign_ItemLine entry{kind, id, line};
            list->Set_NumLines(list->mNumLines + 1);
            list->Put_LDataPtr(list->mNumLines, &entry);
        };
        for (Long k = 1; k <= n; ++k) {
            const rSelTL l = SelTable_Line(mSelTbl, k);
            if (mSelType == kSel_Items) {
                if (chosen(l.a)) append(l.a, l.b, l.line);
                continue;
            }
            // A selected row stands for the items in its activity's table. The file number there
            // is signed, and testing it before the cast keeps a negative one from turning into a
            // large unsigned kind.
            for (const auto& [file, id] : ActivityItemTable_Read(db, SRE_RecDisTbl_RecID(l.line)))
                if (file > 0 && chosen(UInt(file))) append(UInt(file), id, l.line);
        }
    }
    // Bars keep the dates that scheduling gives them: only text blocks and pictures move.
    if (report->SchedSRpt_Items_To_Shift(list.get(), textBlocks, pictures).empty()) return false;

    if (undoable) {
        // The command gets the distance as days and minutes, with the direction passed apart from
        // it, so the split is done on a positive number: 1500 minutes become 1 day and 60 minutes.
        const Long magnitude = minutes < 0 ? -minutes : minutes;
        const rMoment offset(magnitude / 1440, Int(magnitude % 1440));
        LOAD_UNDO(new cCmdShiftItem(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kUndoLabelShift, &offset, int(info.flags & kShift_Later));
        // A shift on working time does not come back by shifting the other way: the undo puts
        // the items' records back as they are now.
        auto journal = std::make_shared<GopsJournal>();
        // Must come after LOAD_UNDO, so that the journal is tied to the new command and not to the
        // one before it.
        journal->command = CurCmnd;
        for (UInt file : {UInt(kTextBlocksFile), UInt(kPicturesFile)}) {
            if ((file == kTextBlocksFile && !textBlocks) || (file == kPicturesFile && !pictures)) continue;
            // Records every live item of the kinds asked for, not just the listed ones. That costs
            // little on replay, where values that did not change are not written.
            for (UInt id : SchedSREAlign_LiveIDs(db, file)) {
                SchedSREAlign_Record_Fields(db, file, id, &journal->fields, {});
                // Record_Fields passes over fields that store objects, so leader dates are
                // gathered from the leader table itself.
                auto* leaders = dynamic_cast<cLeaderTbl*>(db->VPlnDB_BlkLinkTbl(file, id));
                for (Long i = 1; leaders && i <= leaders->mNumLines; ++i) {
                    const rLeaderTL* l = leaders->Leader(i);
                    if (l && l->kind == kLeader_ToMoment)
                        journal->leaders.push_back({file, id, i, l->moment()});
                }
            }
        }
        // A single journal is held, so this replaces the one of an earlier command. It has to be
        // filled before the shift below changes the records.
        mGopsJournal = journal;
    }

    report->SchedSRpt_Shift_Item_Table(minutes, info.unit, list.get(), textBlocks, pictures);
    SRE_Inval_Lines();
    if (list) invalidateSelections();
    return true;
}

namespace {

// Puts the journal's values in place and keeps the present ones in their stead.
void SchedSREAlign_Exchange(cVPlnDB* db, std::vector<SchedSREAlign_Field>& fields,
                            std::vector<SchedSREAlign_Leader>& leaderMoments) {
    for (auto& f : fields) {
        const cFileObj* file = db->DB_File(f.file);
        // A record freed since the recording is passed over, and its entry keeps its bytes.
        if (!file || file->File_Record_Free(f.id, nullptr)) continue;
        const rValue now = file->File_Get_Value(f.field, f.id, false);
        std::vector<char> present;
        // The present bytes are copied out before the write, so the value kept for the next replay
        // is the one from before it.
        if (!now.empty()) present.assign(now.bytes(), now.bytes() + now.size);
        if (present != f.bytes)
            db->DB_Put_Value(f.file, f.field, f.id,
                             f.bytes.empty() ? rValue() : rValue(f.bytes.data(), 0, Long(f.bytes.size())));
        // After the swap the entry holds the other side. If a field was A and the shift made it B,
        // the first replay writes A and keeps B, and the next writes B and keeps A.
        f.bytes.swap(present);
    }
    for (auto& l : leaderMoments) {
        auto* leaders = dynamic_cast<cLeaderTbl*>(db->VPlnDB_BlkLinkTbl(l.file, l.id));
        // The leader table may have become shorter or its lines may have changed kind, so both are
        // checked before a date is put in.
        rLeaderTL* line = leaders && l.n <= leaders->mNumLines ? leaders->Leader(l.n) : nullptr;
        if (!line || line->kind != kLeader_ToMoment) continue;
        const rMoment present = line->moment();
        line->setMoment(l.moment);
        l.moment = present;
    }
}

}  // namespace

// The replay form of the shift, which serves both directions because the exchange alternates. It
// ignores its arguments and relies on the journal alone; if that is absent or belongs to another
// command, it logs this and changes nothing.
void cSchedSRE::SchedSRE_Apply_Shift(const rMoment&, Int) {
    cVPlnDB* db = utilDB();
    if (!db || !mGopsJournal || mGopsJournal->command != CurCmnd) {
        W_Bug("SchedSRE_Apply_Shift - no record of the shift to replay");
        return;
    }
    SchedSREAlign_Exchange(db, mGopsJournal->fields, mGopsJournal->leaders);
    SRE_Inval_Lines();
    invalidate();
}

// ---- Linking ----

void cSchedSRE::SchedSRE_Link_Selected_Bars(bool undoable) {
    cVPlnDB* db = utilDB();
    if (!db) return;
    if (undoable) {
        LOAD_UNDO(new cCmdCngeSelBars(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kUndoLabelCngeSelBars);
        // The links come back through the command; the dates that the recalculation gave every
        // bar come back from here.
        auto journal = std::make_shared<GopsJournal>();
        journal->command = CurCmnd;
        for (UInt bar : SchedSREAlign_LiveIDs(db, kBarsFile))
            SchedSREAlign_Record_Fields(db, kBarsFile, bar, &journal->fields,
                                        {kSchedSREAlign_BarPredFld, kSchedSREAlign_BarSuccFld});
        mGopsJournal = journal;
    }
    if (mSelType == kSel_Items) {
        auto bars = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(2));
        const Long n = mSelTbl ? mSelTbl->mNumLines : 0;
        // Bars are chained in the order of the selection table, not by date or by line.
        for (Long k = 1; k <= n; ++k) {
            const rSelTL l = SelTable_Line(mSelTbl, k);
            if (l.a == kBarsFile && !db->isSummaryBar(l.b)) SchedSREAlign_AppendUInt(bars.get(), l.b);
        }
        SchedSRE_Link_Bars(bars.get());
    } else if (mSelType == kSel_Rows) {
        SchedSRE_Link_Bars_In_Selected_Rows();
    }
}

void cSchedSRE::SchedSRE_Link_Bars_In_Selected_Rows() {
    cVPlnDB* db = utilDB();
    if (!db || mSelType != kSel_Rows) return;
    std::vector<Long> lines;
    for (Long k = 1; mSelTbl && k <= mSelTbl->mNumLines; ++k) lines.push_back(SelTable_Line(mSelTbl, k).line);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    auto bars = ZOV::RetainPointer<cVLT>::Adopt(new cVLT(2));
    for (Long line : lines)
        for (const auto& [file, id] : ActivityItemTable_Read(db, SRE_RecDisTbl_RecID(line)))
            if (file == Int(kBarsFile) && !db->isSummaryBar(id)) SchedSREAlign_AppendUInt(bars.get(), id);
    SchedSRE_Link_Bars(bars.get());
}

// Links each bar to the next in the table, so n bars give at most n - 1 links and fewer than two
// give none. The dates are recalculated once, after the last link.
void cSchedSRE::SchedSRE_Link_Bars(cVLT* bars) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!report || !bars || bars->mNumLines < 2) return;
    for (Long i = 1; i < bars->mNumLines; ++i) {
        UInt from = 0, to = 0;
        std::memcpy(&from, bars->L_Ptr(i), 2);
        std::memcpy(&to, bars->L_Ptr(i + 1), 2);
        // A cycle or a summary bar ends the run; what was linked so far stays.
        if (!report->addLink(from, to, kSchedSREAlign_FinishToStart, 0, kSchedSREAlign_DefaultLagCal)) return;
    }
    recalculate(true);
}

// Links or unlinks the selected bars without recording an undo of its own.
void cSchedSRE::SchedSRE_Do_Sel_Link_Op(bool link) {
    if (link) {
        SchedSRE_Link_Selected_Bars(false);
        return;
    }
    cVPlnDB* db = utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!db || !report || (mSelType != kSel_Items && mSelType != kSel_Rows)) return;
    // Clears a bar's links in both directions, including those to bars outside the selection.
    // Predecessors can come from other files too, and those entries are left alone.
    auto unlink = [&](UInt bar) {
        SuccessorsTable succs;
        db->getSuccessorsTable(bar, succs);
        for (Long i = succs.mNumLines; i >= 1; --i) report->clearLink(bar, succs.Line(i).bar);
        PredecessorsTable preds;
        db->getPredecessorsTable(bar, preds);
        for (Long i = preds.mNumLines; i >= 1; --i)
            if (preds.Line(i).file == kBarsFile) report->clearLink(preds.Line(i).id, bar);
    };
    for (Long k = 1; mSelTbl && k <= mSelTbl->mNumLines; ++k) {
        const rSelTL l = SelTable_Line(mSelTbl, k);
        if (mSelType == kSel_Items) {
            if (l.a == kBarsFile) unlink(l.b);
            continue;
        }
        // The bars that linking the row linked: a summary bar's links are its children's.
        for (const auto& [file, id] : ActivityItemTable_Read(db, SRE_RecDisTbl_RecID(l.line)))
            if (file == Int(kBarsFile) && !db->isSummaryBar(id)) unlink(id);
    }
    // Runs after the links are gone and puts back the dates recorded before linking. The command
    // check keeps a journal made for some other command from being applied here.
    if (mGopsJournal && mGopsJournal->command == CurCmnd)
        SchedSREAlign_Exchange(db, mGopsJournal->fields, mGopsJournal->leaders);
    invalidate();
}
