/*
 * Carries out the Gantt view's operations on items and rows: storing an edited text block, adding
 * pictures and leaders, unlinking and hiding bars, inserting rows, and expanding or collapsing the
 * selection. Text blocks and pictures go through the view's record buffer: the fields are set,
 * default records are made for the lines up to the item's own, and enter() stores the row, after
 * which the record id is read back. The other operations work on the report or the database
 * directly. Many of them end the pending edit or drop the selection on the way, so line numbers,
 * ids and selection entries are collected before the step that would change them.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/date/rMoment.h"
#include "core/geom/Geometry.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/Toolbox.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "database/buffer/cLRBf.h"
#include "database/buffer/cRBf.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/commands/DeleteCmds.h"
#include "document/commands/EditCmdView.h"
#include "document/commands/LinkCmds.h"
#include "document/commands/cOldValCmd.h"
#include "document/data/cRecData.h"
#include "document/items/cLeaderTbl.h"
#include "document/items/rSchdlItem.h"
#include "document/undo/cReLnkTbl.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/legacy/cLegacyImage.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/legend/cCompPict.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/editor/cItemTE.h"
#include "views/schedule/gantt/ActivityItemTable.h"
#include "views/schedule/gantt/IScheduleLinkFormsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {

// Text-block and picture records: the anchor moment, the vertical offset below the row's top,
// the item's look, the text or the picture data.
constexpr UInt kSchedSREItemOps_DayFld = 1;
constexpr UInt kSchedSREItemOps_MinuteFld = 2;
constexpr UInt kSchedSREItemOps_VOffsetFld = 3;
constexpr UInt kSchedSREItemOps_LookFld = 4;
constexpr UInt kSchedSREItemOps_DataFld = 5;
// An activity's record data.
constexpr UInt kSchedSREItemOps_ActRecDataFld = 1;

constexpr Int kSchedSREItemOps_PictKindComposite = -100;
constexpr Int kSchedSREItemOps_PictKindBitmap = -2;
// Pictures larger than this are stored as a scaled copy: the document keeps no camera originals.
constexpr Long kSchedSREItemOps_MaxStoredPict = 1024;
// The largest size a new picture item opens at.
constexpr Int kSchedSREItemOps_MaxItemWidth = 640;
constexpr Int kSchedSREItemOps_MaxItemHeight = 480;
constexpr Int kSchedSREItemOps_NoFrameSize = 32;

constexpr Int kSchedSREItemOps_LeaderOffset = 20;
constexpr Long kSchedSREItemOps_RowsTip = 142;
constexpr Int kSchedSREItemOps_OptionKey = 58;

// A new activity record with the document's default data, on no line yet; 0 when the file has
// no id left.
UInt SchedSREItemOps_New_Activity(cVPlnDB* db) {
    cFileObj* file = db ? db->DB_File(kActivitiesFile) : nullptr;
    if (!file) return 0;
    const UInt id = file->File_New_RecID();
    // Both 0 and NilUI count as "no id", so callers have to test for 0 alone.
    if (id == 0 || id == NilUI) return 0;
    // A missing default is no error: the activity is then kept without record data.
    if (cRecData* data = db->VPlnDB_Clone_Dflt_RecData(kActivitiesFile, kSchedSREItemOps_ActRecDataFld)) {
        // The field takes over the clone's reference once it is stored.
        cObj* obj = data;
        // Zero means stored. On any other result the clone still belongs to this function and is
        // released here; the id is returned all the same, so an activity can exist without its
        // default data.
        if (db->DB_Put_Value(kActivitiesFile, kSchedSREItemOps_ActRecDataFld, id, ObjRef_Value(&obj)) != 0)
            DISP_Obj(obj);
    }
    return id;
}

}  // namespace

// ---- Ending the editing of a text block ----

bool cSchedSRE::SRE_Enter_Item_Text() {
    // Stores the text block being edited, or removes it when its text is empty. It returns true on
    // every path, also when there is no text block to store, so the result never keeps the user in
    // the block.
    auto* editor = dynamic_cast<cSREItemTE*>(utilTE());
    cSRptLRBf* buffer = SRE_LRBf();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cVPlnDB* db = utilDB();
    if (mSelType != kSel_ItemText || !editor || !buffer || !report || !db) return true;
    cStr text;
    editor->TE_Cpy_String(text);
    const cRBf* record = buffer->LRBf_RBf(kTextBlocksFile);
    // A record id of 0 marks a block that was opened for typing but never written, which decides
    // below whether an empty text has anything to delete.
    const UInt stored = record ? record->RBf_RecID() : 0;
    if (text.Str_Empty()) {
        if (stored == 0) {
            // Never made: only the font use that opening the block counted goes.
            if (cFontMap* map = report->SRpt_FontMap())
                map->FontMap_Dec_ID(TxtItem_LookFont(editor->mItemRecord));
            return true;
        }
        // A stored block that was emptied is deleted; this goes through the same enter() below as
        // a changed block does.
        buffer->deleteRecord();
    } else {
        const Rect r = editor->TE_TERect();
        // The position is kept as a moment in time and an offset from the row's top, not as screen
        // coordinates, so the block stays with its row and date when the view scrolls or changes
        // scale. SRE_VDate_Item_TERects turns the pair back into a rectangle.
        buffer->setMoment(kTextBlocksFile, kSchedSREItemOps_DayFld, kSchedSREItemOps_MinuteFld,
                          editor->mMoment);
        buffer->setInt(kTextBlocksFile, kSchedSREItemOps_VOffsetFld, editor->mYOffset);
        rTxtItem look = editor->mItemRecord;
        // The stored height follows the text: top, left and right come from the editor's frame,
        // while the bottom is calculated from the text. The editor's own copy of the look is
        // updated as well, so that both hold the same size.
        const Rect sized{r.top, r.left, editor->TE_Calc_TERect_Bottom(), r.right};
        look.header.position = SIZE_FROM_RECT_OFFSET(sized, 0);
        editor->mItemRecord = look;
        // The look is stored as the raw bytes of the struct, so a change to the layout of rTxtItem
        // also changes what is written to the document.
        buffer->setValue(kTextBlocksFile, kSchedSREItemOps_LookFld, rValue(&look, 0, Long(sizeof look)),
                         nullptr);
        buffer->setValue(kTextBlocksFile, kSchedSREItemOps_DataFld, nullptr, &text, nullptr);
        db->VPlnDB_Clear_OldValMgr_OldVals();
        DISP_CurCmnd();
    }
    // The block may stand on a line that has no activity yet, so the lines down to it get their
    // records before the block is entered.
    report->createDefaultRecordsUpToLine(SRE_SRpt_DisLNum(editor->mLine));
    buffer->enter();
    // A new block has its id only after enter(). The editor and the first selection entry both
    // take it over here; without this they would go on naming item 0.
    const cRBf* entered = buffer->LRBf_RBf(kTextBlocksFile);
    const UInt id = entered ? entered->RBf_RecID() : 0;
    editor->mItemNum = Int(id);
    if (mSelTbl && mSelTbl->mNumLines >= 1) {
        rSelTL first;
        mSelTbl->Get_LData(1, &first);
        first.b = id;
        mSelTbl->Put_LDataPtr(1, &first);
    }
    invalidate();
    return true;
}

// Puts the open text editor back over its block after the rows or the time scale moved. The
// horizontal place comes from the moment and the vertical one from the row: with the row's top at
// 200 and an offset of 15, the editor starts at 215.
void cSchedSRE::SRE_VDate_Item_TERects() {
    auto* editor = dynamic_cast<cSREItemTE*>(utilTE());
    if (!editor || mSelType != kSel_ItemText) return;
    editor->TE_Set_MaxV(VPlnSRE_TxtBlk_MaxVRect(editor->mSection));
    Int top = 0, bottom = 0;
    SRE_Line_TBRect(editor->mLine, &top, &bottom);
    Rect r = editor->TE_TERect();
    LOCATE_RECT(&r, SRE_xCoord_From_Moment(editor->mSection, editor->mMoment), Int(top + editor->mYOffset));
    editor->TE_Set_TERect(r);
}

// ---- Adding a picture ----

void cSchedSRE::SchedSRE_Add_Activity_Picture(char* data, Long size, Int kind, Point* where) {
    // Takes over the data handle: it is released on each way out, also when the pending entry
    // cannot be completed, so a caller must not use it after the call. A null "where" places the
    // picture in the middle of the schedule area.
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cVPlnDB* db = utilDB();
    if (!ENT_CUR_Util_SEL() || !report || !db) {
        DISP_HDL(data);
        return;
    }
    UNDO_CUR_Util_SEL();
    Util_Undo_Sel();
    rPictItem item{};
    report->VPlnSRpt_Get_DfltPictItem(&item);
    item.kind = UInt(kind);

    // The frame starts empty and each kind fills it in its own way. When a kind yields nothing,
    // for example a composite that cannot be read, it stays empty and the small default square
    // further down applies.
    Rect r{0, 0, 0, 0};
    if (kind == kSchedSREItemOps_PictKindComposite) {
        if (data && size > 0)
            if (cCompPict* composite = CompPict_FromID(data, 0, size, db, NilI, nullptr)) {
                composite->CompPict_Get_Rect(asyncTextLayoutManager(), &r);
                composite->release();
            }
    } else if (kind == kSchedSREItemOps_PictKindBitmap) {
        GET_DIBMap_RECT(data, size, &r);
    } else if (data) {
        r = GET_PICT_RECT(data);
        // The sides are widened to Long before subtracting, so that an extreme frame does not
        // overflow the smaller coordinate type.
        const Long w = Long(r.right) - r.left, h = Long(r.bottom) - r.top;
        if (w > kSchedSREItemOps_MaxStoredPict || h > kSchedSREItemOps_MaxStoredPict) {
            auto original = ZOV::RetainPointer<ZOV::cLegacyImage>::Adopt(new ZOV::cLegacyImage(data));
            auto copy =
                ZOV::RetainPointer<ZOV::cImage>::Adopt(original->createCopyImageScaledToMaxWidthHeight(
                    kSchedSREItemOps_MaxStoredPict, kSchedSREItemOps_MaxStoredPict, true));
            // The original is given up only once the scaled copy exists as data. If scaling fails,
            // the original goes into the document at its full size. Size and frame are read again
            // because both belong to the replaced data.
            if (char* scaled = copy ? copy->writeToDataObject() : nullptr) {
                DISP_HDL(data);
                data = scaled;
                size = PICT_SIZE(data);
                r = GET_PICT_RECT(data);
            }
        }
    }
    // Moves the frame's corner to 0,0, since a picture's own frame may start anywhere and only its
    // size matters from here on.
    OFFSET_RECT(&r, Int(-r.left), Int(-r.top));
    // Data without a frame (a bitmap, damaged data) would give the item a negative size: it
    // opens at a small square the user can size.
    if (r.right <= r.left || r.bottom <= r.top)
        r = Rect{0, 0, kSchedSREItemOps_NoFrameSize, kSchedSREItemOps_NoFrameSize};
    const Int w = Int(r.right - r.left), h = Int(r.bottom - r.top);
    if (w > kSchedSREItemOps_MaxItemWidth || h > kSchedSREItemOps_MaxItemHeight) {
        // The larger of the two ratios is used for both sides, which keeps the proportions and
        // makes both limits hold. A 960 by 960 frame gives 1.5 and 2.0, so it is divided by 2 and
        // opens at 480 by 480.
        const float scale = std::max(float(w) / float(kSchedSREItemOps_MaxItemWidth),
                                     float(h) / float(kSchedSREItemOps_MaxItemHeight));
        r.right = Int(r.left + Int(float(w) / scale));
        r.bottom = Int(r.top + Int(float(h) / scale));
    }
    const Int margin = SchdlItem_BorderWidth(item.header);
    // A negative inset enlarges the frame, making room for the border around the picture before
    // the whole is centered.
    INSET_RECT(&r, Int(-margin), Int(-margin));
    r = CENTER_RECT(r, SRE_SchedRect(kSectMain));

    const Point anchor = where ? *where : Point{r.top, r.left};
    Long line = 0;
    if (!SRE_Find_LNum(anchor.v, SRE_ContRect().top, 1, SRE_NumLines(), &line)) line = 1;
    Int lineTop = 0, lineBottom = 0;
    SRE_Line_TBRect(line, &lineTop, &lineBottom);
    const rMoment moment = SRE_Moment_From_xCoord(kSectMain, anchor.h);
    item.header.position = SIZE_FROM_RECT_OFFSET(r, Int(-margin));

    // The view's buffer is switched to the pictures file for this entry and has to be fetched
    // after the switch. Once the id is read, the buffer is discarded and built again for the
    // report's own file, which the rest of the view expects.
    SRE_Rebuild_LRBf(kPicturesFile);
    cSRptLRBf* buffer = SRE_LRBf();
    UInt id = 0;
    if (buffer) {
        report->SRpt_Load_LRBf(buffer, SRE_SRpt_DisLNum(line), 0);
        buffer->setMoment(kPicturesFile, kSchedSREItemOps_DayFld, kSchedSREItemOps_MinuteFld, moment);
        buffer->setInt(kPicturesFile, kSchedSREItemOps_VOffsetFld, Int(anchor.v - lineTop));
        buffer->setValue(kPicturesFile, kSchedSREItemOps_LookFld, rValue(&item, 0, Long(sizeof item)),
                         nullptr);
        if (data && size > 0)
            buffer->setValue(kPicturesFile, kSchedSREItemOps_DataFld, rValue(data, 0, size), nullptr);
        report->createDefaultRecordsUpToLine(SRE_SRpt_DisLNum(line));
        // The whole entry: the row is completed (its activity, a new GUID) and the view model
        // lists the new item on its activity.
        if (buffer->enter())
            if (const cRBf* record = buffer->LRBf_RBf(kPicturesFile)) id = record->RBf_RecID();
        SRE_Disp_LRBf();
        SRE_Rebuild_LRBf(report->Rpt_FileID());
    }
    DISP_HDL(data);
    // The id stays 0 when the buffer was missing or refused the entry, and then nothing is
    // selected.
    if (id != 0) SRE_Flag_Item_Sel(kSel_Items, true, true, Item_SelTL(line, kPicturesFile, id));
    invalidate();
}

// ---- Leaders ----

void cSchedSRE::SchedSRE_Add_BlkLeader(UInt itemType, UInt itemId, Long line) {
    // Only text blocks and pictures that are already stored can carry a leader, hence the test for
    // a nonzero id.
    cVPlnDB* db = utilDB();
    if (!db || (itemType != kTextBlocksFile && itemType != kPicturesFile) || itemId == 0) return;
    db->VPlnDB_Add_BlkLeader(itemType, itemId, line);
    auto* leaders = dynamic_cast<cLeaderTbl*>(db->VPlnDB_BlkLinkTbl(itemType, itemId));
    // The leader just added is the last line of the item's table, so the line count is also its
    // number. That number is used for placing it, selecting it and opening its form.
    const Long n = leaders ? leaders->mNumLines : 0;
    if (n < 1) return;
    SchedSRE_Pos_Leader(itemType, itemId, leaders->Leader(n));
    invalidateSelections();
    const Long position =
        db->VPlnDB_Activity_VisItem_ItemNum(SRE_RecDisTbl_RecID(line), Int(itemType), itemId);
    // The leader exists and is placed by now. If the pending edit cannot be ended, only the
    // selection and the setup form are skipped.
    if (!VPlnSRE_End_Pending_Edit()) return;
    Util_Undo_Sel();
    SRE_Flag_Item_Sel(kSel_LinkItems, true, true, LnkItem_SelTL(line, UInt(position), UInt(n)));
    if (IScheduleLinkFormsHost* forms = ScheduleLinkFormsHost_Get())
        forms->ShowLeaderSetup(*this, itemType, itemId, n);
    invalidate();
}

// Chooses where a new leader ends: the first of four points around the item that is visible and
// lies on a row. If none qualifies, or the item has no box, the leader is left as it was.
void cSchedSRE::SchedSRE_Pos_Leader(UInt itemType, UInt itemId, rLeaderTL* leader) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!leader) return;
    Rect visible{0, 0, 0, 0};
    SECT_RECT(SRE_ContRect(), SRE_SchedRect(kSectMain), &visible);
    rLongPoint tl, br;
    if (!SchedSRE_Get_Item_Box(itemType, itemId, kSectMain, NilL, &tl, &br)) return;
    const Long d = kSchedSREItemOps_LeaderOffset;
    // Points are vertical first, tried in the order below right, below left, above left, above
    // right. For a box from 100,200 to 150,300 they are 170,320, then 170,180, then 80,180, then
    // 80,320.
    const rLongPoint candidates[4] = {
        {br.v + d, br.h + d}, {br.v + d, tl.h - d}, {tl.v - d, tl.h - d}, {tl.v - d, br.h + d}};
    for (const rLongPoint& c : candidates) {
        if (c.h < visible.left || c.h >= visible.right || c.v < visible.top || c.v >= visible.bottom)
            continue;
        Long line = 0;
        if (!SRE_Find_LNum(Int(c.v), SRE_ContRect().top, 1, SRE_NumLines(), &line)) continue;
        // A leader ends on an activity's row: an empty row below the last one gets its own.
        UInt activity = SRE_RecDisTbl_RecID(line);
        if ((activity == 0 || activity == NilUI) && report) {
            const Long shown = SRE_SRpt_DisLNum(line);
            report->createDefaultRecordsUpToLine(shown + 1);
            activity = report->SRpt_RecDisTbl_RecID(shown);
        }
        // No activity could be made for this row, so the next corner is tried.
        if (activity == 0 || activity == NilUI) continue;
        Int top = 0, bottom = 0;
        SRE_Line_TBRect(line, &top, &bottom);
        leader->kind = kLeader_ToMoment;
        leader->row = activity;
        leader->setMoment(SRE_Moment_From_xCoord(kSectMain, Int(c.h)));
        // The end is stored relative to its row, like an item's own offset: a point at 170 on a
        // row starting at 160 gives 10.
        leader->toMoment.value = Int(c.v - top);
        return;
    }
}

// ---- Removing links ----

namespace {

// A replay (the undo or redo of the command that unlinked) leaves the current command alone: it
// is the one running.
void SchedSREItemOps_Unlink(cSchedSRE& view, bool undoable, bool replay) {
    // Shared by the menu operation and the replay. It works on selected rows, items or link items;
    // other selection types and an empty selection leave the links and the current command
    // untouched.
    cVPlnDB* db = view.utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(view.SRE_SRpt());
    if (!db || !report) return;
    const Int type = view.SRE_Sel_Type();
    if (type != kSel_Rows && type != kSel_Items && type != kSel_LinkItems) return;
    // The entries are copied out first, so the loop below does not depend on the view's selection
    // table staying as it is while links are cleared.
    const std::vector<rSelTL> sel = SelTable_Lines(view.SRE_SelTbl());
    if (sel.empty()) return;
    // The command is loaded before any link is cleared. One selected line gets the command for a
    // single bar, several get the one for a group of bars, both under the same label.
    if (undoable) {
        if (sel.size() == 1)
            LOAD_UNDO(new cCmdUnLnkBar(view.SRE_EditCmdView()), view.SRE_UndoWindow(), &view,
                      kUndoLabelCollection, kUndoLabelUnLnkBar);
        else
            LOAD_UNDO(new cCmdCngeSelBars(view.SRE_EditCmdView()), view.SRE_UndoWindow(), &view,
                      kUndoLabelCollection, kUndoLabelUnLnkBar);
    } else if (!replay) {
        DISP_CurCmnd();
    }
    auto unlinkBar = [&](UInt bar) {
        report->clearLinks(bar);
        view.recalculate(false, cVPlnSRE::SummaryOrder::kGraphFirst);
    };
    // A summary bar's links come from its activity's children: it keeps them.
    auto unlinkRow = [&](Long line) {
        // Rows are resolved to their bars through the activity's item table; texts and pictures in
        // it are passed over.
        const auto items = ActivityItemTable_Read(db, view.SRE_RecDisTbl_RecID(line));
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (it->first == Int(kBarsFile) && !db->isSummaryBar(it->second)) unlinkBar(it->second);
    };
    if (type == kSel_LinkItems) {
        view.SchedSRE_Delete_Selected_LnkItems(true);
    } else {
        for (const rSelTL& l : sel) {
            if (type == kSel_Rows)
                unlinkRow(l.line);
            else if (l.a == kBarsFile)
                unlinkBar(l.b);
        }
    }
    view.invalidate();
}

}  // namespace

// Operation 1 removes the links of the selection; other values do nothing here.
void cSchedSRE::SchedSRE_Do_Sel_Link_Op(Int operation, Int, bool undoable) {
    if (operation == 1) SchedSREItemOps_Unlink(*this, undoable, false);
}

// Neither loads a command nor disposes of the current one: doing either from inside an undo or
// redo would destroy the command that is calling.
void cSchedSRE::SchedSRE_Replay_Unlink_Sel() { SchedSREItemOps_Unlink(*this, false, true); }

// ---- Hiding bars ----

void cSchedSRE::SchedSRE_Hide_Selected_Bars() {
    // Hides the selected bars; entries that are not bars are passed over.
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!report) return;
    DISP_CurCmnd();
    for (const rSelTL& l : SelTable_Lines(mSelTbl))
        if (mSelType == kSel_Items && l.a == kBarsFile) report->hideBar(l.b, true);
    // Summaries are calculated again after the last bar is hidden, once for the whole selection
    // and not per bar.
    calculateSummaryBars(false);
    calculateColumnSummaries();
    // Asked only after hiding, because the hidden bars themselves can be what makes the view
    // restorable. The restore monitor then learns that the bars were hidden by hand, not by a
    // filter.
    const bool restorable = report->SRpt_Needs_Restored();
    SRE_Flag_Master_Info_Loaded(restorable);
    if (restorable)
        if (cRstrMon* monitor = report->VPlnSRpt_RstrMon())
            monitor->RstrMon_Flag_Filtered(cRstrMon::kHiddenByHand, nullptr);
    // The selection still names bars that are no longer shown, so it is dropped before redrawing.
    UNDO_CUR_Util_SEL();
    Util_Undo_Sel();
    invalidate();
}

// ---- Inserting rows ----

namespace {

// Whether the insertion goes on: in a filtered or sorted outline the rows around the new one
// need not be those of the full outline, and the user is told so.
bool SchedSREItemOps_Tip_Allows(cSchedSRpt& report, bool askTip) {
    // The master order is kept apart from the shown one only while the view is filtered or sorted.
    if (!askTip || !report.cSRpt::SRpt_Needs_Restored() || report.VPlnSRpt_Max_Activity_Level(true) < 2)
        return true;
    return PromptHost().QwikTips_Show(kSchedSREItemOps_RowsTip);
}

// The level a new row at the line takes: the deeper of the line's activity (for an empty line,
// the nearest one above) and the activity of the row just before it in the outline.
Int SchedSREItemOps_New_Row_Level(cSchedSRpt& report, cVPlnDB& db, Long line) {
    Int level = report.SchedSRpt_Activity_Level(line);
    const UInt activity = report.SRpt_RecDisTbl_RecID(line);
    if (activity != 0 && activity != NilUI) {
        // The comparison uses the row number in the full outline, which can differ from the shown
        // line. With the line's activity at level 2 and the row before it at level 3, the new row
        // gets level 3. The first row has nothing before it.
        const Long row = db.getRowID(activity);
        if (row > 1)
            if (const UInt before = report.getActivityID(row - 1); before != 0)
                level = std::max(level, db.VPlnDB_Activity_Level(before));
    }
    // Levels start at 1, also in an empty outline.
    return std::max<Int>(level, 1);
}

// A new default activity at the level, put on the line; its id, 0 when none could be made.
UInt SchedSREItemOps_Insert_Activity(cSchedSRpt& report, cVPlnDB& db, Long line, Int level) {
    const UInt activity = SchedSREItemOps_New_Activity(&db);
    if (activity == 0) return 0;
    // The level is changed by a difference, not set: a default activity at level 1 that belongs at
    // level 3 is shifted by 2. This happens before the activity is put on its line.
    const Int shift = Int(level - db.VPlnDB_Activity_Level(activity));
    if (shift != 0) db.VPlnDB_Shift_Activity_Level(activity, shift);
    report.SRpt_Insert_Record(activity, line, true, false, true);
    return activity;
}

}  // namespace

void cSchedSRE::SRE_Insert_New_RptLine(Long line, bool askTip) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cVPlnDB* db = utilDB();
    if (!report || !db) return;
    if (line < 1) line = 1;
    if (!SchedSREItemOps_Tip_Allows(*report, askTip)) return;
    // The level is read before the default records are made. Afterwards an empty line would have
    // an activity of its own, and the level would no longer come from the nearest one above.
    const Int level = SchedSREItemOps_New_Row_Level(*report, *db, line);
    report->createDefaultRecordsUpToLine(line);
    if (SchedSREItemOps_Insert_Activity(*report, *db, line, level) == 0) return;
    report->SRpt_VDate_SREs_For_TopDisLNum(line);
    invalidate();
    // The undo command is loaded last and only after a successful insertion, so a failed one
    // leaves the earlier undo in place.
    LOAD_UNDO(new cCmdInsertLine(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
              kUndoLabelInsertLine, line);
}

void cSchedSRE::SRE_Insert_Multiple_New_RptLines(Long line, Long count, bool askTip) {
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cVPlnDB* db = utilDB();
    if (!report || !db || count < 1) return;
    if (line < 1) line = 1;
    if (!SchedSREItemOps_Tip_Allows(*report, askTip)) return;
    const Int level = SchedSREItemOps_New_Row_Level(*report, *db, line);
    report->createDefaultRecordsUpToLine(line);
    // Each new activity goes in at the same line number with the level worked out once above. If
    // one cannot be made, the loop ends and those already inserted stay.
    for (Long i = 0; i < count; ++i)
        if (SchedSREItemOps_Insert_Activity(*report, *db, line, level) == 0) break;
    report->SRpt_VDate_SREs_For_TopDisLNum(line);
    invalidate();
}

// ---- Expanding and collapsing the selection ----

bool cSchedSRE::SchedSRE_ExpComp_Sel(Int operation) {
    // Operation 1 expands and 2 collapses; anything else, or a selection that is not made of rows
    // or cells, returns false with nothing changed.
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cVPlnDB* db = utilDB();
    const std::vector<rSelTL> sel = SelTable_Lines(mSelTbl);
    if (!report || !db || sel.empty() || (operation != 1 && operation != 2)) return false;
    if (mSelType < kSel_Rows || mSelType > 7) return false;
    if (!ENT_CUR_Util_SEL()) return false;
    DISP_CurCmnd();
    Long first = MaxL, last = 0;
    for (const rSelTL& l : sel) {
        first = std::min(first, l.line);
        last = std::max(last, l.line);
    }
    Util_Undo_Sel();
    if (operation == 2) {
        // Collapsing always takes the whole range in one call. Expanding does so only with the
        // Option key held in the current event.
        report->SchedSRpt_Compact_Actvitiy_Range(first, last, true, true, 1);
    } else if (CUREVENT_KEY_DOWN(kSchedSREItemOps_OptionKey)) {
        report->SchedSRpt_Expand_Actvitiy_Range(first, last, true, true, 0);
    } else {
        // Only the next level: from the last line up, so that the lines above keep their numbers.
        for (Long line = last; line >= first; --line)
            report->SchedSRpt_Expand_Actvitiy(line, false, true, true, 0);
    }
    db->DB_Flag_Mod(true, nullptr);
    return true;
}

// The bytes are copied into a new handle, which the add method then owns, so the caller keeps its
// own data. The last argument is used as the picture kind, for example -100 for a composite, and
// the picture is centered.
void cSchedSRE::SRE_Import_Picture(const char* data, Long length, Int itemType) {
    if (!data || length <= 0) return;
    char* block = DATA_TO_HDL(data, 0, length);
    if (block) SchedSRE_Add_Activity_Picture(block, length, itemType, nullptr);
}

void cSchedSRE::SRE_Import_Picture_Scrap(IPasteboard* pasteboard) {
    SchedSRE_Paste_PICT_Scrap(true, pasteboard);
}
