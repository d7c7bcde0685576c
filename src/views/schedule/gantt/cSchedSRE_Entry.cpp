/*
 * Moves cell edits into the row buffer and from there into the database, and applies text looks,
 * the critical path display and hover triggers to the Gantt view. A typed cell passes through a
 * fixed path: the buffer parses it, the report accepts or refuses it, the buffer is entered, and
 * the dependent calculations follow. acceptChangedValue and enterRowBuffer split that path in two
 * for values that were not typed into a cell. Text looks are gathered from the selection into the
 * shared font manager and written back through matching switches on the selection type, so a new
 * type needs a case in both.
 */
#include <cstring>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "core/undo/cCmnd.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "engine/critpath/cCritPathTbl.h"
#include "engine/links/rLink.h"
#include "engine/summary/SummaryBarEngine.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/legend/cCompPict.h"
#include "viewmodel/outline/cColOLPrpMgr.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/editor/cItemTE.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphItems.h"
#include "views/schedule/graphics/GraphLinks.h"
#include "views/schedule/graphics/GraphRecords.h"

namespace {
// The bar file's link text columns, whose refused text has an alert of its own.
constexpr UInt kSchedSREEntry_PredecessorsFld = 49, kSchedSREEntry_SuccessorsFld = 50;
constexpr UInt kSchedSREEntry_ActivityNameFld = 2;
constexpr Long kSchedSREEntry_Alerts = 801;
constexpr Long kSchedSREEntry_BadLinkText = 136, kSchedSREEntry_BadValue = 2;
constexpr UInt kSchedSREEntry_ItemRecordFld = 4;
}  // namespace

// ---- Cells and their records ----

void cSchedSRE::SRE_Get_Record_From_Cell(Long line, Long column, Long cellLine, UInt* file, UInt* record) {
    // Both results are zeroed before the first exit, so a caller that ignores an unusable column
    // sees file 0 and record 0. Either pointer may be null when the caller wants just one of them.
    if (file) *file = 0;
    if (record) *record = 0;
    cSRpt* report = SRE_SRpt();
    cVPlnDB* db = utilDB();
    Long index = 0;
    if (!report || !db || report->SRpt_ColType(column, &index) != 1) return;
    UInt f = 0, d = 0;
    report->SRpt_ColDis_FileID_FldID(index, &f, &d);
    const UInt activity = SRE_RecDisTbl_RecID(line);
    if (f != report->Rpt_FileID() && d != 0) {
        if (file) *file = f;
        if (record && activity != NilUI && activity != 0 && cellLine >= 1)
            *record = db->VPlnDB_Activity_VisBar_RecID(activity, cellLine);
        return;
    }
    // Columns of the report's own file, and columns whose field is 0, stand for the row itself. A
    // row without an activity gives record 0 rather than NilUI.
    if (file) *file = report->Rpt_FileID();
    if (record) *record = activity == NilUI ? UInt(0) : activity;
}

// Counts the visible bars of the row for a bars column and returns 0 for other columns and for
// rows without an activity. The count matches the cellLine range, 1 to n, that
// SRE_Get_Record_From_Cell resolves.
Long cSchedSRE::SRE_Get_NumCellLines(Long line, Long column) {
    UInt file = 0, field = 0;
    SRE_Get_Column_FileID_FldID(column, &file, &field);
    cVPlnSRpt* report = VPlnSRpt();
    const UInt activity = SRE_RecDisTbl_RecID(line);
    if (!report || file != kBarsFile || activity == 0 || activity == NilUI) return 0;
    return report->VPlnDB_Num_VisBars(activity);
}

// Returns false when the typed text must stay in the editor because it was refused, and true when
// it went in or there was nothing to enter. A caller about to leave the cell therefore has to stop
// on false. The sequence matters: parse into the buffer, let the report judge, prepare the row,
// enter, then recalculate.
bool cSchedSRE::SRE_Enter_Cell_Text_LRBf() {
    invalidate();
    cTE* te = utilTE();
    if (!te || !te->TE_Modified()) return true;
    cVPlnDB* db = utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    if (!db || !report) return true;
    db->VPlnDB_Clear_OldValMgr_OldVals();
    DISP_CurCmnd();

    cSRptLRBf* buffer = SRE_LRBf();
    cStr text;
    te->TE_Cpy_String(text);
    Long line = 0, column = 0, index = 0;
    // Empty text in a row that has no record yet enters nothing, so leaving a blank cell does not
    // create a record. With an existing record the empty text goes on and clears the value.
    if (text.Str_Empty() && (!buffer || buffer->LRBf_MasterRecID() == 0)) return true;
    if (SRE_Sel_Type() != 7 || !SRE_Get_Sel_Cell(7, 1, &line, &column)) return true;
    if (report->SRpt_ColType(column, &index) != 1) return true;
    UInt file = 0, field = 0;
    report->SRpt_ColDis_FileID_FldID(index, &file, &field);
    if (field == 0 || !buffer) return true;

    // The column's display settings go to the buffer along with the text, and again to the
    // database when the stored value is written back as text. They stay null if the column has no
    // entry.
    const rColTL* col = report->SRpt_ColDisTbl_ColPtr(index);
    const rFldDisp* display = col ? &col->mFldDisp : nullptr;
    bool changed = false;
    if (!buffer->setValue(file, field, display, &text, &changed)) {
        const bool linkText = file == kBarsFile && (field == kSchedSREEntry_PredecessorsFld ||
                                                    field == kSchedSREEntry_SuccessorsFld);
        // One alert: the buffer's own reason (a lag or duration beyond the range) says it all.
        if (!buffer->refusalTold())
            PromptHost().SHOW_OK_ALERT(0, kSchedSREEntry_Alerts,
                                       linkText ? kSchedSREEntry_BadLinkText : kSchedSREEntry_BadValue);
        // The cell is brought back into view and its whole text selected, so that typing replaces
        // the refused value. The buffer is not entered on this path.
        SRE_Show_Cell(line, column, SRE_EditTextLine());
        te->TE_Set_Sel(0, 32000);
        return false;
    }

    // Taken before enter(), because the file still decides below which calculations run. The
    // record is 0 while the row has not been stored.
    const UInt bufferFile = buffer->LRBf_MasterFile();
    const UInt record = buffer->LRBf_MasterRecID();
    auto* row = dynamic_cast<cSchedLRBf*>(buffer);
    bool updateTree = false;
    // Text that parses to the value already held skips the report's checks, but the buffer is
    // still entered below.
    if (changed) {
        bool accepted = true;
        if (bufferFile == kBarsFile) {
            // The summary engine hears of the modified bar before the report handles the value, in
            // the same order as in acceptChangedValue.
            if (SummaryBarEngine* engine = db->getSummaryBarEngine()) engine->handleModifiedBar(record, 0);
            accepted = report->handleUserModifiedBarValue(field, record, row, false);
        } else if (bufferFile == kActivitiesFile) {
            accepted = report->handleUserModifiedActivityValue(field, record, row);
            // Of the activity fields, an accepted change of the name is the one that has the
            // parent tree and WBS rebuilt after the entry.
            updateTree = accepted && field == kSchedSREEntry_ActivityNameFld;
        }
        // The report turned down a value that the buffer had already taken, so the buffer is
        // loaded again to drop it, and the editor gets the stored text back. For a record of 0
        // there is nothing stored and the editor becomes empty.
        if (!accepted) {
            buffer->load(record);
            cStr stored;
            if (record != 0) db->DB_Cpy_ValueStr(file, file, field, record, display, &stored);
            te->TE_Set_TE_String(&stored, 0, 32000);
            SRE_Show_Cell(line, column, SRE_EditTextLine());
            invalidate();
            return false;
        }
    }

    if (row) {
        const UInt activity = SRE_RecDisTbl_RecID(line);
        const UInt above = line > 1 ? SRE_RecDisTbl_RecID(line - 1) : UInt(0);
        const UInt levelOf = activity != 0 && activity != NilUI ? activity : above;
        if (levelOf != 0 && levelOf != NilUI) row->setActivityLevel(db->VPlnDB_Activity_Level(levelOf));
    }
    // The rows down to the edited line are asked for before the buffer is entered, so an entry far
    // below the last activity has its place when it is stored.
    report->createDefaultRecordsUpToLine(line);
    // Sampled before enter(), which may store the very first bar; asking afterwards could not tell
    // a first bar from a later one.
    const bool hadBars = db->VPlnDB_Sched_Has_Bars();
    buffer->enter();
    if (updateTree) report->updateParentTreeAndWBS();
    if (bufferFile == kBarsFile) {
        // The schedule comes first because the summaries and the critical path work from the dates
        // it settles. enterRowBuffer runs the same four steps in the same order; keep the two
        // alike.
        report->calculateSchedule();
        report->calculateSummaryBars(false);
        report->calculateGraphSummaries();
        report->calculateCriticalPath();
        // A new document shows the month before today; its first bar starts at the project start.
        if (!hadBars && db->VPlnDB_Sched_Has_Bars()) mFitPeriodAfterEntry = true;
    }
    report->calculateColumnSummaries();
    // The second report keeps column summaries of its own, so they are brought up to date with
    // this one's. The step is skipped if that report is absent or of another class.
    if (auto* resources = dynamic_cast<cVPlnSRpt*>(db->DB_Rpt(2))) resources->calculateColumnSummaries();

    // Reached on success alone: both refusals return earlier and leave the editor's changed state
    // as it was, so the text is tried again on the next call.
    te->TE_Set_Changed(false);
    invalidate();
    return true;
}

// Judges a value that already sits in the row buffer, without entering it; enterRowBuffer does the
// storing. A field of a file other than the buffer's own has no check here and passes. A missing
// database, report or buffer counts as a refusal.
bool cSchedSRE::acceptChangedValue(UInt file, UInt field) {
    cVPlnDB* db = utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cSRptLRBf* buffer = SRE_LRBf();
    if (!db || !report || !buffer) return false;
    const UInt record = buffer->LRBf_MasterRecID();
    auto* row = dynamic_cast<cSchedLRBf*>(buffer);
    if (buffer->LRBf_MasterFile() == kBarsFile && file == kBarsFile) {
        if (SummaryBarEngine* engine = db->getSummaryBarEngine()) engine->handleModifiedBar(record, 0);
        // Quiet: a script has no one to answer the view's questions.
        return report->handleUserModifiedBarValue(field, record, row, true);
    }
    if (buffer->LRBf_MasterFile() == kActivitiesFile && file == kActivitiesFile)
        return report->handleUserModifiedActivityValue(field, record, row);
    return true;
}

// Enters the row buffer for edits that do not come from a selected cell, so the row is
// mFieldEditLine instead of the selection. A line below 1 skips the outline level and the default
// rows, but the buffer is still entered.
void cSchedSRE::enterRowBuffer() {
    cVPlnDB* db = utilDB();
    auto* report = dynamic_cast<cSchedSRpt*>(SRE_SRpt());
    cSRptLRBf* buffer = SRE_LRBf();
    if (!db || !report || !buffer) return;
    const Long line = mFieldEditLine;
    const UInt bufferFile = buffer->LRBf_MasterFile();
    if (auto* row = dynamic_cast<cSchedLRBf*>(buffer); row && line >= 1) {
        const UInt activity = SRE_RecDisTbl_RecID(line);
        const UInt above = line > 1 ? SRE_RecDisTbl_RecID(line - 1) : UInt(0);
        const UInt levelOf = activity != 0 && activity != NilUI ? activity : above;
        if (levelOf != 0 && levelOf != NilUI) row->setActivityLevel(db->VPlnDB_Activity_Level(levelOf));
    }
    if (line >= 1) report->createDefaultRecordsUpToLine(line);
    buffer->enter();
    // The changed field is not known here, so an activity entry refreshes the tree without testing
    // for the name, as cell entry does.
    if (bufferFile == kActivitiesFile) report->updateParentTreeAndWBS();
    if (bufferFile == kBarsFile) {
        report->calculateSchedule();
        report->calculateSummaryBars(false);
        report->calculateGraphSummaries();
        report->calculateCriticalPath();
    }
    report->calculateColumnSummaries();
    if (auto* resources = dynamic_cast<cVPlnSRpt*>(db->DB_Rpt(2))) resources->calculateColumnSummaries();
    SRE_Disp_LRBf();
    invalidate();
}

// Builds the bar from the hit's item id and column section, placed at the top of the hit's row.
// The unnamed flag has no influence on the result.
bool cSchedSRE::VPlnSRE_Get_GraphBar(const rSREA& hit, bool, rGraphBar* out) {
    Int top = 0, bottom = 0;
    SRE_Line_TBRect(hit.line, &top, &bottom);
    return VPlnSRE_Get_Bar_GraphBar(SchedSREA_ItemID(hit), hit.colSect, top, true, out);
}

// ---- Forms ----

void cSchedSRE::VPlnSRE_Show_Record_Form() {
    IScheduleFormsHost* forms = ScheduleFormsHost_Get();
    const cVLT* table = SRE_SelTbl();
    if (!forms || !table || table->mNumLines < 1) return;
    // Selection tables count from 1, and the form opens for the first selected line even when
    // several are selected. A first line without an activity opens nothing.
    const UInt activity = SRE_RecDisTbl_RecID(SelTable_Line(table, 1).line);
    if (activity == 0 || activity == NilUI) return;
    forms->ShowActivityInfo(*this, activity, NilUI, NilUI, NilUI);
}

void cSchedSRE::VPlnSRE_Show_Record_Format(Int tab) {
    if (IScheduleFormsHost* forms = ScheduleFormsHost_Get()) forms->ShowFormatRow(*this, tab);
}

// ---- Text styles ----

void cSchedSRE::SchedSRE_VDate_FontMgr_For_TxtItem(cFontMgr* fontMgr, Long, UInt item) {
    cVPlnDB* db = utilDB();
    rTxtItem record;
    if (!fontMgr || !db || !db->VPlnDB_Get_TxtItem(item, &record)) return;
    fontMgr->FontMgr_Set_TInfo(TInfo_From_Block(record.textInfo), fontMap());
}

// The composite picture of a picture item shown on the line; null for any other picture.
static ZOV::RetainPointer<cCompPict> SchedSREEntry_Composite(cSchedSRE& editor, Int section, Long line,
                                                             UInt item) {
    cVPlnDB* db = editor.utilDB();
    if (!db) return {};
    Int top = 0, bottom = 0;
    editor.SRE_Line_TBRect(line, &top, &bottom);
    // The picture is resolved as it is drawn at the row's top, since its data, offset and length
    // come with that graphic record. Another kind of picture, or one without data, yields null,
    // and both callers treat that as nothing to style.
    rGraphPict g;
    if (!editor.VPlnSRE_Get_GraphPict(item, section, top, true, &g) || g.kind != kGraphPict_Composite ||
        !g.data || g.length <= 0)
        return {};
    // Adopt takes over the reference that comes with the new picture, so the pointer's destructor
    // releases it when the caller is done.
    return ZOV::RetainPointer<cCompPict>::Adopt(
        CompPict_FromID(g.data, g.offset, g.length, db, NilI, nullptr));
}

// The result tells whether the picture had text to contribute. VPlnSRE_VDate_FontMgr_Settings
// relies on it to decide if the default look is needed.
bool cSchedSRE::SchedSRE_VDate_FontMgr_For_ActPict(cFontMgr* fontMgr, Long line, UInt item) {
    cSRpt* report = SRE_SRpt();
    auto composite = SchedSREEntry_Composite(*this, kSectMain, line, item);
    if (!composite || !fontMgr || !report) return false;
    composite->CompPict_VDate_FontMgr(fontMgr, report->SRpt_FontMap());
    return true;
}

// Redraws by itself and returns nothing, so SRE_Set_TInfo does not count a picture towards its own
// refresh.
void cSchedSRE::SchedSRE_Set_ActPict_TInfo(UInt item, Long line, const rTInfo& attrs, Int mask) {
    cSRpt* report = SRE_SRpt();
    auto composite = SchedSREEntry_Composite(*this, kSectMain, line, item);
    if (!composite || !report) return;
    composite->CompPict_Set_TInfo(attrs, UApp_FontMgr(), report->SRpt_FontMap(), item, mask);
    invalidate();
}

// Clears the font manager and then hands it the look of each selected item in turn. With an empty
// selection it stays cleared. The meaning of a selection line's a and b depends on the selection
// type, which is why the switch comes before their use.
void cSchedSRE::VPlnSRE_VDate_FontMgr_Settings() {
    cFontMgr* fontMgr = UApp_FontMgr();
    if (!fontMgr) return;
    fontMgr->FontMgr_Clear_TInfo();
    const cVLT* table = SRE_SelTbl();
    cSRpt* report = SRE_SRpt();
    if (!table || table->mNumLines == 0 || !report) return;
    cTimePeriodSummary* summary = report->SRpt_TimePerSum();
    bool textContributed = false;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        const rSelTL l = SelTable_Line(table, i);
        switch (SRE_Sel_Type()) {
        case 8:
            // For selected items, a is the item's file and b its record id, the form in which
            // SchedSRE_Add_Activity_TxtBlock flags a new block.
            if (l.a == kTextBlocksFile) {
                SchedSRE_VDate_FontMgr_For_TxtItem(fontMgr, l.line, l.b);
                textContributed = true;
            } else if (l.a == kPicturesFile && SchedSRE_VDate_FontMgr_For_ActPict(fontMgr, l.line, l.b)) {
                textContributed = true;
            }
            break;
        case 10:
            // While a text block is being edited its look is read from the editor's own copy,
            // since the stored record receives just the font id until the text is entered.
            if (auto* te = dynamic_cast<cItemTE*>(utilTE()))
                fontMgr->FontMgr_Set_TInfo(TInfo_From_Block(te->mItemRecord.textInfo), fontMap());
            break;
        case 11:
            if (summary) fontMgr->FontMgr_Set_TInfo(summary->TimePerSum_Get_Row_TInfo(l.line), fontMap());
            break;
        case 12:
        case 17:
            if (summary)
                fontMgr->FontMgr_Set_TInfo(summary->TimePerSum_Get_Label_TInfo(l.line, Int(l.a)), fontMap());
            break;
        case 16:
            if (summary) {
                // This selection covers a summary row with its labels 0 and 2, so three looks are
                // handed over; SRE_Set_TInfo writes the same three.
                fontMgr->FontMgr_Set_TInfo(summary->TimePerSum_Get_Row_TInfo(l.line), fontMap());
                fontMgr->FontMgr_Set_TInfo(summary->TimePerSum_Get_Label_TInfo(l.line, 0), fontMap());
                fontMgr->FontMgr_Set_TInfo(summary->TimePerSum_Get_Label_TInfo(l.line, 2), fontMap());
            }
            break;
        default:
            // The base method takes the index within the selection, not the line number.
            VPlnSRE_VDate_FontMgr(i);
            break;
        }
    }
    // Only bars or plain pictures: the view's default text look.
    if (SRE_Sel_Type() == 8 && !textContributed)
        fontMgr->FontMgr_Set_TInfo(report->SRpt_Column_TInfo(0, 0, 0), fontMap());
}

// Changes a stored block in one pass: the drawn block is fetched, the attributes named by the mask
// are merged into its look, and the whole record is written through a row buffer. Returns false
// when nothing was written. It redraws itself, so SRE_Set_TInfo ignores the result.
bool cSchedSRE::SchedSRE_Set_TxtItem_TInfo(UInt item, Long line, const rTInfo& attrs, Int mask) {
    cVPlnDB* db = utilDB();
    cSRpt* report = SRE_SRpt();
    if (!db || !report) return false;
    Int top = 0, bottom = 0;
    SRE_Line_TBRect(line, &top, &bottom);
    rGraphTxt t;
    if (!VPlnSRE_Get_GraphTxt(item, kSectMain, top, true, &t, nullptr)) return false;
    rTInfo look = TInfo_From_Block(t.item.textInfo);
    // False here means that the merged look equals the old one, and the method leaves before the
    // row buffer is rebuilt.
    if (!cFontMgr::FontMgr_Compare_and_Set_TInfo(attrs, &look, report->SRpt_FontMap(), mask)) return false;
    TInfo_To_Block(look, t.item.textInfo);
    // The view has one row buffer, so it is rebuilt for the text blocks file and, after the entry,
    // for the report's own file again. Without the second rebuild the next cell edit would meet a
    // buffer for text blocks.
    SRE_Rebuild_LRBf(kTextBlocksFile);
    cSRptLRBf* buffer = SRE_LRBf();
    if (!buffer) return false;
    report->SRpt_Load_LRBf(buffer, SRE_SRpt_DisLNum(line), item);
    // The block takes the size its text needs in the new look.
    if (t.editor) {
        RESET_TxtItem_TE_TEInfo(asyncTextLayoutManager(), &t.item, t.editor, false);
        t.item.header.position = SIZE_FROM_RECT_OFFSET(t.editor->TE_TERect(), 0);
    }
    // The record is written as one value, so the look and the new size must both be in t.item by
    // now.
    buffer->setValue(kTextBlocksFile, kSchedSREEntry_ItemRecordFld, rValue(&t.item, 0, sizeof t.item),
                     nullptr);
    buffer->enter();
    SRE_Rebuild_LRBf(report->Rpt_FileID());
    invalidate();
    return true;
}

// Restyles the block that is open in the editor. Each path returns true, so SRE_Set_TInfo goes on
// to its common refresh for this selection type.
bool cSchedSRE::SchedSRE_Set_ItemTE_TInfo(const rTInfo& attrs, Int mask) {
    auto* te = dynamic_cast<cSREItemTE*>(utilTE());
    cVPlnDB* db = utilDB();
    cSRpt* report = SRE_SRpt();
    if (!te || !db || !report) return true;
    rTInfo look = TInfo_From_Block(te->mItemRecord.textInfo);
    if (!cFontMgr::FontMgr_Compare_and_Set_TInfo(attrs, &look, report->SRpt_FontMap(), mask)) return true;
    TInfo_To_Block(look, te->mItemRecord.textInfo);
    RESET_TxtItem_TE_TEInfo(asyncTextLayoutManager(), &te->mItemRecord, te, true);
    rTxtItem stored;
    // The record is read afresh and just its first two look bytes are replaced, so the size and
    // the other attributes in the database stay as they were. A block with item number 0 has no
    // stored record to update.
    if (te->mItemNum > 0 && db->VPlnDB_Get_TxtItem(UInt(te->mItemNum), &stored)) {
        // The font id the font map now counts goes into the stored look at once; the rest
        // follows when the text is entered.
        std::memcpy(stored.textInfo, te->mItemRecord.textInfo, 2);
        db->DB_Put_Value(kTextBlocksFile, kSchedSREEntry_ItemRecordFld, UInt(te->mItemNum),
                         rValue(&stored, 0, sizeof stored));
    }
    return true;
}

// Applies the attributes chosen by the mask to the whole selection; with nothing selected they go
// to outline level 1 instead. Items and pictures redraw themselves, while the other kinds report
// through refresh and share one update at the end.
void cSchedSRE::SRE_Set_TInfo(const rTInfo& attrs, Int mask) {
    cFontMgr* fontMgr = UApp_FontMgr();
    cSRpt* report = SRE_SRpt();
    cVPlnDB* db = utilDB();
    const cVLT* table = SRE_SelTbl();
    if (!fontMgr || !report || !db) return;
    if (!table || table->mNumLines == 0) {
        SchedSRE_Set_OutlineLevel1_TInfo(attrs, mask);
        return;
    }
    cTimePeriodSummary* summary = report->SRpt_TimePerSum();
    bool refresh = false;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        const rSelTL l = SelTable_Line(table, i);
        switch (SRE_Sel_Type()) {
        case 8:
            if (l.a == kTextBlocksFile)
                SchedSRE_Set_TxtItem_TInfo(l.b, l.line, attrs, mask);
            else if (l.a == kPicturesFile)
                SchedSRE_Set_ActPict_TInfo(l.b, l.line, attrs, mask);
            break;
        case 10:
            refresh = SchedSRE_Set_ItemTE_TInfo(attrs, mask) || refresh;
            break;
        case 11:
            // The call stands to the left of || on purpose. With refresh first, short-circuit
            // evaluation would skip it once an earlier row had returned true, and of three
            // selected rows only the first would change. The same holds for the other cases.
            if (summary) refresh = summary->TimePerSum_Set_Row_TInfo(l.line, attrs, fontMgr, mask) || refresh;
            break;
        case 12:
        case 17:
            if (summary)
                refresh =
                    summary->TimePerSum_Set_Label_TInfo(l.line, Int(l.a), attrs, fontMgr, mask) || refresh;
            break;
        case 16:
            if (summary) {
                refresh = summary->TimePerSum_Set_Row_TInfo(l.line, attrs, fontMgr, mask) || refresh;
                refresh = summary->TimePerSum_Set_Label_TInfo(l.line, 0, attrs, fontMgr, mask) || refresh;
                refresh = summary->TimePerSum_Set_Label_TInfo(l.line, 2, attrs, fontMgr, mask) || refresh;
            }
            break;
        default:
            refresh = VPlnSRE_Set_TInfo(i, attrs, mask) || refresh;
            break;
        }
    }
    // A selection of blocks and pictures ends here, as does one in which no call reported a
    // change, so the document is not flagged as modified at this point.
    if (!refresh) return;
    report->SRpt_VDate_All_SREs(1, 1);
    db->DB_Flag_Mod(true, nullptr);
    invalidateSelections();
}

void cSchedSRE::SchedSRE_Set_OutlineLevel1_TInfo(const rTInfo& attrs, Int mask) {
    cSRpt* report = SRE_SRpt();
    cVPlnDB* db = utilDB();
    if (!report || !db) return;
    Long main = report->SRpt_Main_DisColNum(), from = 0;
    // Without a main column of its own the view model's names column is the main one.
    if (main < 1)
        main = report->SRpt_FileID_FldID_DisColNum(kActivitiesFile, kSchedSREEntry_ActivityNameFld, &from);
    rColTL* col = report->SRpt_ColDisTbl_ColPtr(main);
    if (col && col->mColOLPrpMgr) {
        rTInfo look;
        // If level 1 has no look of its own, the column's look is the starting point, so the
        // attributes outside the mask keep what the column shows.
        if (!col->mColOLPrpMgr->Get_ColOLPrp(1, look)) look = report->SRpt_Column_TInfo(main, 0, 0);
        if (cFontMgr::FontMgr_Compare_and_Set_TInfo(attrs, &look, report->SRpt_FontMap(), mask)) {
            // Put replaces an existing level entry and fails where there is none; Add then creates
            // it.
            if (!col->mColOLPrpMgr->Put_ColOLPrp(1, look)) col->mColOLPrpMgr->Add_ColOLPrp(1, look);
            db->DB_Flag_Mod(true, nullptr);
        }
    }
    SRE_Inval_FileID_FldID(NilL, 0, kActivitiesFile, kSchedSREEntry_ActivityNameFld, MaxL);
}

// ---- Critical paths ----

void cSchedSRE::SchedSRE_Set_Show_CritPath(bool show) {
    // The display is on exactly when the database holds a critical path table. Asking for the
    // state already in force returns early, so the document is not flagged as modified for
    // nothing.
    cVPlnDB* db = utilDB();
    if (!db) return;
    if (!show) {
        if (!db->getCritPathTbl()) return;
        db->setCritPathTbl(nullptr);
    } else {
        if (db->getCritPathTbl()) return;
        auto* table = new cCritPathTbl(db);
        table->setFlag(1);
        db->setCritPathTbl(table);
        // Gives up the reference from new once the database has the table. From here on the table
        // is reached through the database, which is why the evaluation does not use the local
        // pointer.
        table->release();
        db->getCritPathTbl()->CritPathTbl_Evaluate_Schedule();
    }
    db->DB_Flag_Mod(true, nullptr);
    SRE_Inval_Lines();
}

// ---- Hover triggers ----

void cSchedSRE::SRE_Process_ToolTips(const Point& p, rSREA* hit) {
    cRezuzuveMon* monitor = RezuzuveMon_Global();
    if (!monitor || !monitor->RezuzuveMon_Active() || !hit) return;
    const Int itemType = SchedSREA_ItemType(*hit);
    const UInt itemId = SchedSREA_ItemID(*hit);
    if (hit->type == ATyp_SchedItem) {
        // Returning here also skips the base class, so an item that is not a bar gets neither a
        // trigger nor the base handling.
        if (itemType != Int(kBarsFile) || itemId == 0) return;
        Long line = hit->line;
        Long top = 0;
        // A hit may come without a row; the bar's line is then looked up from its id, because the
        // bar can be laid out only against the top of its row.
        if (line < 1 && !SchedSRE_Get_Bar_LineNum_RTop32(itemId, &line, &top)) return;
        Int rowTop = 0, rowBottom = 0;
        SRE_Line_TBRect(line, &rowTop, &rowBottom);
        rGraphBar g;
        Rect r{};
        if (!VPlnSRE_Get_Bar_GraphBar(itemId, kSectMain, rowTop, true, &g) ||
            !BAR_ENCL_RECT(asyncTextLayoutManager(), &g, &r, kLabelMode_Schedule))
            return;
        monitor->RezuzuveMon_Setup(this, r, r, reinterpret_cast<char*>(hit), false, false, true);
    } else if (hit->type == ATyp_SchedLnkItem2) {
        if (itemId == 0) return;
        Long line = 0, top = 0;
        // A link has no row in the hit, so the line and top of its bar are looked up first; the
        // top and the hit's column then pick the link whose enclosing rectangle becomes the
        // trigger area.
        if (!SchedSRE_Get_Bar_LineNum_RTop32(itemId, &line, &top)) return;
        rGraphLink link;
        if (!SchedSRE_Get_Bar_GraphLink(itemId, top, hit->column, &link)) return;
        const Rect r = GET_GraphLink_ENCL_RECT(&link);
        monitor->RezuzuveMon_Setup(this, r, r, reinterpret_cast<char*>(hit), false, false, true);
    }
    cVPlnSRE::SRE_Process_ToolTips(p, hit);
}
