// Cut, copy, delete and paste of whole rows in the schedule-family editor, and the record scrap
// that carries the rows on the clipboard. The views write and read their own records through
// the hooks; this layer writes the head, walks the selection and places the pasted rows.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/clip/Scrap.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/PlatformHosts.h"
#include "core/platform/Toolbox.h"
#include "core/stream/cScrapRWBf.h"
#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "document/cVPlnDB.h"
#include "document/commands/DeleteCmds.h"
#include "document/commands/EditCmdView.h"
#include "document/links/cLinkStyle.h"
#include "graphics/legacy/cLegacyImage.h"
#include "viewengine/status/cStatMeter.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/clip/ScrapBounds.h"
#include "views/schedule/clip/ScrapHeads.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

constexpr Long kVPlnSRERowClip_Alerts = 801;
constexpr Long kVPlnSRERowClip_BadScrap = 30;
constexpr Int kVPlnSRERowClip_CopyMeter = 130;
// Each line of the selected span is given this many bytes to begin with.
constexpr Long kVPlnSRERowClip_BytesPerLine = 512;
// The stream grows as it is written: a huge span must not ask for all of it at once.
constexpr Long kVPlnSRERowClip_MaxFirstBlock = 8L << 20;

}  // namespace

// ---- Cut, copy and delete ----

// The image of the one selected cell of an image column, with its cell; null otherwise. The
// picture stays the cell's.
static ZOV::cLegacyImage* VPlnSRERowClip_One_Image(const cVPlnSRE& view, Long* line, Long* column) {
    const Int type = view.SRE_Sel_Type();
    const cVLT* sel = view.SRE_SelTbl();
    if ((type != kSel_Cells && type != kSel_EditedCell) || !sel || sel->mNumLines != 1) return nullptr;
    if (!view.SRE_Get_Sel_Cell(type, 1, line, column)) return nullptr;
    return view.ImageAtRowColumn(*line, *column);
}

bool cVPlnSRE::VPlnSRE_Copy() {
    switch (SRE_Sel_Type()) {
    case kSel_Rows:
        VPlnSRE_Copy_Sel_Records();
        return true;
    case kSel_Cells:
    case kSel_EditedCell: {
        Long line = 0, column = 0;
        ZOV::cLegacyImage* image = VPlnSRERowClip_One_Image(*this, &line, &column);
        if (!image) return false;
        image->sendToPasteboard(nullptr);
        return true;
    }
    default:
        return false;
    }
}

bool cVPlnSRE::VPlnSRE_Cut() {
    switch (SRE_Sel_Type()) {
    case kSel_Rows:
        // A cut of rows cannot be undone together with what was current before it.
        DISP_CurCmnd();
        VPlnSRE_Copy_Sel_Records();
        VPlnSRE_Delete_Selected_Records(false, true);
        break;
    case kSel_Cells:
    case kSel_EditedCell: {
        Long line = 0, column = 0;
        ZOV::cLegacyImage* image = VPlnSRERowClip_One_Image(*this, &line, &column);
        if (!image) return false;
        image->sendToPasteboard(nullptr);
        InsertImageAtRowColumn(nullptr, line, column);
        break;
    }
    default:
        return false;
    }
    SRE_VDate_Menus_For_Sel();
    if (cVPlnDB* db = utilDB()) db->DB_Flag_Mod(true, nullptr);
    return true;
}

bool cVPlnSRE::VPlnSRE_Delete() {
    DISP_CurCmnd();
    mRangeSel.clear();
    switch (SRE_Sel_Type()) {
    case kSel_TopScale:
    case kSel_BottomScale:
        VPlnSRE_Delete_Selected_ScaleLines();
        break;
    case kSel_Rows:
        VPlnSRE_Delete_Selected_Records(true, true);
        break;
    case kSel_Cells:
    case kSel_EditedCell: {
        Long line = 0, column = 0;
        if (!VPlnSRERowClip_One_Image(*this, &line, &column)) return false;
        if (!InsertImageAtRowColumn(nullptr, line, column)) return false;
        break;
    }
    case kSel_Items:
        VPlnSRE_Delete_Selected_Items(true);
        break;
    case kSel_TimeSumRows:
    case kSel_TimeSumLine1:
    case kSel_TimeSumLine2:
        VPlnSRE_Delete_Selected_TimeSumLines();
        SRE_SaveCurLayout();
        break;
    default:
        return false;
    }
    SRE_VDate_Menus_For_Sel();
    if (cVPlnDB* db = utilDB()) db->DB_Flag_Mod(true, nullptr);
    return true;
}

// ---- Copy of rows ----

void cVPlnSRE::VPlnSRE_Copy_Sel_Records() {
    if (!OPEN_SCRAP()) {
        W_Bug("VPlnSRE_Copy_Sel_Records - OPEN_SCRAP failed");
        Sys_Beep();
        return;
    }
    if (!EMPTY_SCRAP()) {
        W_Bug("VPlnSRE_Copy_Sel_Records - EMPTY_SCRAP failed");
        Sys_Beep();
    } else {
        rVPTRScrap head;
        VPlnSRE_Copy_Sel_Records_Records(&head);
    }
    if (!CLOSE_SCRAP()) {
        W_Bug("VPlnSRE_Copy_Sel_Records - CLOSE_SCRAP failed");
        Sys_Beep();
    }
}

void cVPlnSRE::VPlnSRE_Copy_Sel_Records_Records(rVPTRScrap* head) {
    const std::vector<Long> lines = SelTable_DisplayLines(SRE_SelTbl());
    cVPlnSRpt* report = VPlnSRpt();
    if (lines.empty() || !head || !report) return;
    const auto [lowest, highest] = std::minmax_element(lines.begin(), lines.end());
    Long span = *highest - *lowest + 1;
    // Lines of a view that shows less than the document may carry hidden rows with them.
    if (report->SRpt_Needs_Restored()) span *= 2;
    const Long first = std::min(kVPlnSRERowClip_MaxFirstBlock, span * kVPlnSRERowClip_BytesPerLine);
    auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    INIT_NEW_RWBf(stream.get(), first, true, MachineType_Native);
    head->count = 0;
    char bytes[rVPTRScrap::kSize];
    VPTRScrap_Write(*head, bytes);
    if (stream->RWBf_Appnd_Blk(bytes, 0, rVPTRScrap::kSize) != 0) return;
    cStatMeter meter(0, kVPlnSRERowClip_Alerts, kVPlnSRERowClip_CopyMeter, Long(lines.size()));
    VPlnSRE_Pre_Copy_Sel_Records(stream.get());
    for (size_t i = 0; i < lines.size(); ++i) {
        const UInt record = SRE_RecDisTbl_RecID(lines[i]);
        if (record != 0 && record != NilUI && head->count < MaxI) {
            ++head->count;
            // The head is the stream's first bytes: its count follows each record written.
            ScrapHeads_Put_Count(stream->RWBf_Data(), rVPTRScrap::kCountOffset, head->count);
            VPlnSRE_Copy_Record(record, stream.get());
        }
        meter.SetCurValue(Long(i + 1));
    }
    stream->RWBf_Flush_Blk();
    const Int kind = VPlnSRE_Record_ScrapType();
    if (kind != NilI) stream->ScrapRWBf_Put_Scrap(kind);
}

// ---- Paste of resource rows ----

std::vector<Long> cVPlnSRE::VPlnSRE_Begin_Rows_Paste(bool undoable, bool recalculate, bool& recording) {
    cVPlnDB* db = utilDB();
    const bool rows = SRE_Sel_Type() == kSel_Rows;
    const std::vector<Long> selected = rows ? SelTable_DisplayLines(SRE_SelTbl()) : std::vector<Long>();
    if (!rows) Util_Undo_Sel();
    if (undoable)
        LOAD_UNDO(new cCmdPasteLine(SRE_EditCmdView()), SRE_UndoWindow(), this, kUndoLabelCollection,
                  kUndoLabelPaste);
    // The command that replays this paste survives the selection changes it makes.
    const bool keepWas = CurCmnd && CurCmnd->Cmnd_KeepOnSelChange();
    if (CurCmnd) CurCmnd->Cmnd_Set_KeepOnSelChange(true);
    // The replaced rows are recorded for the undo before they go; the pasted ones are not.
    recording = db && db->VPlnDB_Recording_OldVals();
    if (db) db->VPlnDB_Activate_OldValMgr(true, true);
    if (rows)
        VPlnSRE_Delete_Selected_Records(false, recalculate);
    else
        UNDO_CUR_Util_SEL();
    if (db) db->VPlnDB_Activate_OldValMgr(false, false);
    if (CurCmnd && !undoable) CurCmnd->Cmnd_Set_KeepOnSelChange(keepWas);
    return selected;
}

bool cVPlnSRE::VPlnSRE_Paste_VPTR_Scrap(bool undoable) {
    const Int kind = VPlnSRE_Record_ScrapType();
    cVPlnSRpt* report = VPlnSRpt();
    cVPlnDB* db = utilDB();
    if (kind == NilI || !report || !db) return false;
    auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    INIT_NEW_RWBf(stream.get(), 512, true, MachineType_Native);
    if (stream->ScrapRWBf_Load_Scrap(kind) <= 0) return false;
    if (!ENT_CUR_Util_SEL()) return true;
    rVPTRScrap head;
    char bytes[rVPTRScrap::kSize];
    if (stream->RWBf_Get_Blk(bytes, 0, rVPTRScrap::kSize) != 0 ||
        !VPTRScrap_Read(bytes, rVPTRScrap::kSize, head)) {
        PromptHost().SHOW_OK_ALERT(0, kVPlnSRERowClip_Alerts, kVPlnSRERowClip_BadScrap);
        return true;
    }
    if (head.count == 0) return true;
    // Every record takes at least the head of its first object.
    if (head.version != kScrapHeads_FormatVersion ||
        !ScrapBounds_Count_Fits(stream.get(), head.count, kScrapBounds_ObjHeadBytes)) {
        PromptHost().SHOW_OK_ALERT(0, kVPlnSRERowClip_Alerts, kVPlnSRERowClip_BadScrap);
        return true;
    }

    bool recording = false;
    const std::vector<Long> selected = VPlnSRE_Begin_Rows_Paste(undoable, true, recording);

    Long line = !selected.empty() ? selected.front() : report->SRpt_RecDisTbl_NumLines() + 1;
    const Long firstLine = line;
    for (Int k = 0; k < head.count; ++k) {
        if (k > 0) line = size_t(k) < selected.size() ? selected[size_t(k)] : line + 1;
        if (VPlnSRE_Paste_Record(stream.get(), line) == NilUI) break;
        SRE_Flag_Item_Sel(kSel_Rows, true, true, rSelTL{line, 0, 0});
    }
    report->SRpt_Regenerate_Summaries(true);
    report->VPlnSRpt_VDate_Outline(1, MaxL, false, false, false);
    report->SRpt_VDate_SREs_For_TopDisLNum(firstLine);
    SRE_Show_Cell(firstLine, 1, 0);
    if (ICursorHost* cursor = CursorHost_Get()) cursor->SetArrowCursor();
    SRE_VDate_Menus_For_Sel();
    // The pasted rows and what they changed are not recorded: the undo deletes them.
    db->VPlnDB_Activate_OldValMgr(recording, false);
    return true;
}
