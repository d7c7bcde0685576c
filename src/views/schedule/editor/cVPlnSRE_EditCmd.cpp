#include "views/schedule/editor/cVPlnSRE_EditCmd.h"

#include "core/table/cVLT.h"
#include "database/buffer/cLRBf.h"
#include "document/cVPlnDB.h"
#include "engine/links/rLink.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

// ---- The view model ----

cVPlnSRE::EditCmdModelAdapter::EditCmdModelAdapter(cVPlnSRE& editor, cVPlnSRpt& report)
    : mEditor(editor), mReport(report), mModel(report) {}

Int cVPlnSRE::EditCmdModelAdapter::SRpt_ColType(Long column) const {
    switch (mReport.SRpt_ColType(column, nullptr)) {
    case 1:
        return kColType_Grid;
    case 2:
        return kColType_Timeline;
    default:
        return 0;
    }
}

Int cVPlnSRE::EditCmdModelAdapter::SRpt_ColWth(Long column) const { return mReport.SRpt_ColWth(column); }

Int cVPlnSRE::EditCmdModelAdapter::SRpt_Rpt_ColWth(Long column) const {
    Long own = 0;
    return mReport.SRpt_ColType(column, &own) == 1 ? mReport.SRpt_Rpt_ColWth(own) : 0;
}

void cVPlnSRE::EditCmdModelAdapter::SRpt_Set_Rpt_ColWth(Long column, Int width) {
    Long own = 0;
    if (mReport.SRpt_ColType(column, &own) == 1) mReport.SRpt_Set_Rpt_ColWth(own, width, true, true);
}

void cVPlnSRE::EditCmdModelAdapter::SRpt_Set_Sched_ColWth(Int width) {
    mReport.SRpt_Set_Sched_ColWth(width, true);
}

Int cVPlnSRE::EditCmdModelAdapter::SRpt_LineHth(Long line) const { return mReport.SRpt_LineHth(line); }

void cVPlnSRE::EditCmdModelAdapter::SRpt_Set_LineHth(Long line, Int height) {
    mReport.SRpt_Set_LineHth(line, height, true);
}

Long cVPlnSRE::EditCmdModelAdapter::SRpt_Freeze_RptColumn(Long column) {
    Long previous = column;
    mReport.SRpt_Freeze_RptColumn(column, true, &previous, nullptr, false);
    return previous;
}

void cVPlnSRE::EditCmdModelAdapter::VPlnSRpt_VDate_Outline(Long from, Long to) {
    mReport.VPlnSRpt_VDate_Outline(from, to, false, false, false);
}

void cVPlnSRE::EditCmdModelAdapter::SRpt_VDate_SREs_For_TopDisLNum(Long line) {
    mReport.SRpt_VDate_SREs_For_TopDisLNum(line);
}

void cVPlnSRE::EditCmdModelAdapter::SRpt_VDate_All_SREs() { mReport.SRpt_VDate_All_SREs(1, 1); }

bool cVPlnSRE::EditCmdModelAdapter::SchedSRpt_Get_Item_Link(Long line, UInt part, UInt item,
                                                            rLnkItemRec* out) {
    auto* schedule = dynamic_cast<cSchedSRpt*>(&mReport);
    cVPlnDB* db = mReport.VPlnDB();
    if (!schedule || !db || !out) return false;
    UInt file = 0, record = 0;
    rSuccLinkTL link;
    if (!schedule->SchedSRpt_Get_Item_Link(line, part, item, &file, &record, nullptr, &link)) return false;
    if (file == kBarsFile) {
        if (link.bar == 0) return false;
        *out = rLnkItemRec{
            kBarsFile, record, link.bar, Long(item), link.link.type, link.link.lag, link.link.lagCalendar,
            nullptr};
        return true;
    }
    // The leader is the document's own line, which outlives the command's use of it.
    const cVLT* leaders = db->VPlnDB_BlkLinkTbl(file, record);
    if (!leaders || item < 1 || Long(item) > leaders->mNumLines) return false;
    *out = rLnkItemRec{file, record, 0, Long(item),
                       0,    0,      0, reinterpret_cast<const rLeaderTL*>(leaders->L_Ptr(item))};
    return true;
}

// ---- The view ----

cVPlnSRE::EditCmdAdapter::EditCmdAdapter(cVPlnSRE& editor) : mEditor(editor) {
    if (cVPlnSRpt* report = editor.VPlnSRpt())
        mModel = std::make_unique<EditCmdModelAdapter>(editor, *report);
}

cVPlnDB* cVPlnSRE::EditCmdAdapter::EditView_Document() const { return mEditor.utilDB(); }
IEditCmdViewModel* cVPlnSRE::EditCmdAdapter::EditView_ViewModel() const { return mModel.get(); }
bool cVPlnSRE::EditCmdAdapter::ENT_CUR_Util_SEL() { return ::ENT_CUR_Util_SEL(); }
void cVPlnSRE::EditCmdAdapter::UNDO_CUR_Util_SEL() { ::UNDO_CUR_Util_SEL(); }
Int cVPlnSRE::EditCmdAdapter::SRE_SelType() const { return mEditor.SRE_Sel_Type(); }
const cVLT* cVPlnSRE::EditCmdAdapter::SRE_SelTbl() const { return mEditor.SRE_SelTbl(); }

void cVPlnSRE::EditCmdAdapter::SRE_Flag_Item_Sel(Int type, const rSelTL& locator) {
    mEditor.SRE_Flag_Item_Sel(type, true, true, locator);
}

void cVPlnSRE::EditCmdAdapter::SRE_Sel_Item(Int type, const rSelTL& locator) {
    mEditor.SRE_Sel_Item(type, 0, locator);
}
void cVPlnSRE::EditCmdAdapter::Util_Undo_Sel() { mEditor.Util_Undo_Sel(); }
void cVPlnSRE::EditCmdAdapter::invalidate() { mEditor.invalidate(); }
void cVPlnSRE::EditCmdAdapter::invalidateSelections() { mEditor.invalidateSelections(); }
void cVPlnSRE::EditCmdAdapter::SRE_Inval_Lines() { mEditor.SRE_Inval_Lines(); }
void cVPlnSRE::EditCmdAdapter::SRE_VDate_Menus_For_Sel() { mEditor.SRE_VDate_Menus_For_Sel(); }
cLRBf* cVPlnSRE::EditCmdAdapter::getLRBf() const { return mEditor.SRE_LRBf(); }
void cVPlnSRE::EditCmdAdapter::SRE_Load_LRBf(Long line, UInt file) { mEditor.SRE_Load_LRBf(line, file); }
void cVPlnSRE::EditCmdAdapter::SRE_Enter_LRBf() { mEditor.SRE_Enter_LRBf(); }
void cVPlnSRE::EditCmdAdapter::SRE_Disp_LRBf() { mEditor.SRE_Disp_LRBf(); }

// ---- replays of rowclip ----

// A command replays a delete or a paste as one of its own steps: the editor registers no
// command and asks nothing. Whether what goes is recorded is the document's recording, which the
// command keeps; a recorded deletion is a real one and recalculates.
void cVPlnSRE::EditCmdAdapter::VPlnSRE_Delete_Selected_Records(bool record, bool) {
    mEditor.VPlnSRE_Delete_Selected_Records(false, record);
}

void cVPlnSRE::EditCmdAdapter::VPlnSRE_Delete_Selected_Items(bool) {
    mEditor.VPlnSRE_Delete_Selected_Items(false);
}

void cVPlnSRE::EditCmdAdapter::VPlnSRE_Paste_VPTR_Scrap(bool) { mEditor.VPlnSRE_Paste_VPTR_Scrap(false); }

// ---- end of replays of rowclip ----

void cVPlnSRE::EditCmdAdapter::VPlnSRE_Set_Bar_PercentComplete(UInt bar, Double percent) {
    // A command repeating the edit records no command of its own; the bar's line is looked up.
    mEditor.VPlnSRE_Set_Bar_PercentComplete(bar, percent, false, NilL);
}

void cVPlnSRE::EditCmdAdapter::SRE_Insert_New_RptLine(Long line, bool flag) {
    mEditor.SRE_Insert_New_RptLine(line, flag);
}
void cVPlnSRE::EditCmdAdapter::SRE_Best_Fit() { mEditor.SRE_Best_Fit(NilI, NilI, NilI); }

// ---- replays of bar and item dragging ----
// ---- end of replays of bar and item dragging ----

// ---- replays of moving rows and items ----

void cVPlnSRE::EditCmdAdapter::VPlnSRE_Move_Bar_Item_Tbls(cVLT* bars, cVLT* items, const Int move[4]) {
    // The lines of the bar table say where each bar was; the command passes no line of its own.
    mEditor.VPlnSRE_Move_Bar_Item_Tbls(bars, items, move[0], move[3], NilL, UInt(move[1]), UInt(move[2]));
}

void cVPlnSRE::EditCmdAdapter::VPlnSRE_Reset_Bar_Dates(bool revised, bool actual) {
    // The key that resets dates comes this way too, and must be undoable. A redo of the reset
    // so records it anew: the new command takes over the recording, and the one it replaces is
    // held until its redo returns.
    mEditor.VPlnSRE_Reset_Bar_Dates(revised, actual);
}

// ---- end of replays of moving rows and items ----

// ---- replays of aligning, shifting and linking ----
void cVPlnSRE::EditCmdAdapter::SchedSRE_Apply_Shift(const rMoment& offset, Int direction) {
    mEditor.SchedSRE_Apply_Shift(offset, direction);
}
void cVPlnSRE::EditCmdAdapter::SchedSRE_Do_Sel_Link_Op(bool link) { mEditor.SchedSRE_Do_Sel_Link_Op(link); }

// ---- replays of itemops ----

// Only the schedule view unlinks its selection. The commands call this from their undo and
// redo, which must not lose the command that runs them.
void cVPlnSRE::EditCmdAdapter::SchedSRE_Do_Sel_Link_Op(Int operation, Int linkType, bool undoable) {
    auto* schedule = dynamic_cast<cSchedSRE*>(&mEditor);
    if (!schedule) return;
    if (operation == 1 && !undoable)
        schedule->SchedSRE_Replay_Unlink_Sel();
    else
        schedule->SchedSRE_Do_Sel_Link_Op(operation, linkType, undoable);
}

// ---- end of replays of itemops ----
// ---- end of replays of aligning, shifting and linking ----

// ---- replays of press tracking of bars and links ----

// The undo of a moved link end gives the type to restore: no target part turns it.
void cVPlnSRE::EditCmdAdapter::SchedSRE_Move_BarLink(UInt source, UInt oldTarget, UInt newTarget, Int type,
                                                     Long lag, Long lagCalendar) {
    rLink link;
    link.type = type;
    link.lag = lag;
    link.lagCalendar = lagCalendar;
    mEditor.SchedSRE_Move_BarLink(source, oldTarget, newTarget, link, 0, 0);
}

void cVPlnSRE::EditCmdAdapter::SchedSRE_Delete_Selected_LnkItems(bool record) {
    mEditor.SchedSRE_Delete_Selected_LnkItems(record);
}

// ---- end of replays of press tracking of bars and links ----

// ---- replays of press tracking of text blocks and pictures ----

void cVPlnSRE::EditCmdAdapter::SchedSRE_Size_Item(UInt kind, UInt id, const rItemSize& size) {
    mEditor.VPlnSRE_Restore_Item_Size(kind, id, size);
}

bool cVPlnSRE::EditCmdAdapter::SchedSRE_Get_Item_Size(UInt kind, UInt id, rItemSize* size) {
    return mEditor.VPlnSRE_Get_Item_Size(kind, id, size);
}

bool cVPlnSRE::EditCmdAdapter::VPlnSRE_Get_Item_LineNum_ActRTop(UInt kind, UInt id, Long* line, Int* top) {
    return mEditor.VPlnSRE_Get_Item_LineNum_ActRTop(kind, id, line, top);
}

// ---- end of replays of press tracking of text blocks and pictures ----

// ---- replays of clipitems ----

// Only the schedule view has items to paste; a redo pastes what the clipboard holds now.
bool cVPlnSRE::EditCmdAdapter::SchedSRE_Paste_VPTI_Scrap() {
    auto* view = dynamic_cast<cSchedSRE*>(&mEditor);
    return view && view->SchedSRE_Paste_VPTI_Scrap(false, nullptr);
}
void cVPlnSRE::EditCmdAdapter::SchedSRE_Paste_PICT_Scrap() {
    if (auto* view = dynamic_cast<cSchedSRE*>(&mEditor)) view->SchedSRE_Paste_PICT_Scrap(false, nullptr);
}
void cVPlnSRE::EditCmdAdapter::SchedSRE_Copy_Sel_Items() {
    if (auto* view = dynamic_cast<cSchedSRE*>(&mEditor)) view->SchedSRE_Copy_Sel_Items();
}

// ---- end of replays of clipitems ----
