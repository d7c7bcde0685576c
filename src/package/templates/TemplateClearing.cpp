/*
 * Removes chosen kinds of content from a document, from single groups of fields up to a full
 * reset. A step that lacks a view, file or table it requires throws a cZOVException. Records are
 * changed through a row buffer that is built for one file, loaded with a record, changed or told
 * to delete it, and then entered. Steps that empty whole files first give back what the records
 * hold elsewhere, such as font uses and work calendars, because these are found only through the
 * records. DB_Clear_All_Values chains the steps and then sets a new due date.
 */
#include "package/templates/TemplateClearing.h"

#include <cstring>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/except/cZOVException.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/server/cIDSrv.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "database/field/cTableFld.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/consolidation/ConsolidationManager.h"
#include "document/field/cAColTInfo.h"
#include "document/field/cItmVisOrdFld.h"
#include "document/field/cUniqueIDFld.h"
#include "document/items/rSchdlItem.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "document/settings/cDocProperties.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "package/builtin/BuiltInViews.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/layout/cVPlnLayoutTbl.h"
#include "viewmodel/sort/cVPlnSortTbl.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

// Null until a host is installed. The pointer is borrowed, so the host must stay alive until it is
// replaced or removed.
IMacroClearHost* gMacroClearHost = nullptr;

// Bar fields.
constexpr UInt kTplBarSchedStart = 1, kTplBarSchedStartMin = 2, kTplBarSchedFinish = 3,
               kTplBarSchedFinishMin = 4;
constexpr UInt kTplBarSchedDur = 5;
constexpr UInt kTplBarRevStart = 6, kTplBarRevStartMin = 7, kTplBarRevFinish = 8, kTplBarRevFinishMin = 9,
               kTplBarRevDur = 10;
constexpr UInt kTplBarActStart = 11, kTplBarActStartMin = 12, kTplBarActFinish = 13, kTplBarActFinishMin = 14;
constexpr UInt kTplBarActDur = 15, kTplBarPercent = 16, kTplBarUniqueID = 17;
constexpr UInt kTplBarFirstAssignFld = 21, kTplBarLastAssignFld = 23;
constexpr UInt kTplBarFirstCustomFld = 66;
constexpr UInt kTplActTInfoFld = 3, kTplRsrcTInfoFld = 11;
constexpr UInt kTplActNotesFld = 9, kTplActFirstCustomFld = 20, kTplActItemsFld = 4;
constexpr UInt kTplRsrcUniqueID = 1, kTplRsrcFirstAssignFld = 7, kTplRsrcLastAssignFld = 8,
               kTplRsrcFirstCustomFld = 175;
// Item types of an activity's visual-order table.
constexpr UInt kTplItemBar = 1, kTplItemText = 2, kTplItemPicture = 3;

[[noreturn]] void TplClearingFails(const char* message) {
    throw VADIZ::cZOVException(message, "cVPlnDB_Template", 0);
}

cSchedSRpt* TplSchedOf(cVPlnDB& db, const char* message) {
    auto* s = dynamic_cast<cSchedSRpt*>(db.DB_Rpt(1));
    if (!s) TplClearingFails(message);
    return s;
}

cRsrcSRpt* TplRsrcOf(cVPlnDB& db, const char* message) {
    auto* r = dynamic_cast<cRsrcSRpt*>(db.DB_Rpt(2));
    if (!r) TplClearingFails(message);
    return r;
}

// Callers number the views 0 for the schedule and 2 for the resources, while the document keeps
// them as reports 1 and 2. Any other number gives null here, and the callers differ on that:
// filters, sorts and header/footer do nothing, page items throw.
cVPlnSRpt* TplViewOf(cVPlnDB& db, Int view, const char* schedMessage, const char* rsrcMessage) {
    if (view == 0) return TplSchedOf(db, schedMessage);
    if (view == 2) return TplRsrcOf(db, rsrcMessage);
    return nullptr;
}

cFileObj* TplFileOf(cVPlnDB& db, UInt file, const char* message) {
    cFileObj* f = db.DB_File(file);
    if (!f) TplClearingFails(message);
    return f;
}

// Every record id in use in the file, from 1 to the highest handed out.
std::vector<UInt> TplRecordsOf(cFileObj* file) {
    // The ids are gathered before the caller changes anything, so deleting records cannot disturb
    // the walk. With a highest id of 5 and ids 2 and 4 free the result is 1, 3, 5. A null file, or
    // one without an id server, gives an empty list.
    std::vector<UInt> ids;
    cIDSrv* server = file ? file->File_RecIDs() : nullptr;
    if (!server) return ids;
    // The second bound keeps the cast to UInt from wrapping round to ids already visited.
    for (Long id = 1; id <= server->mHighID && id <= Long(MaxUI); ++id)
        if (!file->File_Record_Free(UInt(id), nullptr)) ids.push_back(UInt(id));
    return ids;
}

// Unlike TplRecordsOf, this lists what the view's line table holds now, in line order, so steps
// built on it do not reach records absent from that table. The result is a copy, and callers look
// up an id's current line number again before loading it.
std::vector<UInt> TplLinesOf(cSRpt* view) {
    std::vector<UInt> ids;
    for (Long line = 1; line <= view->SRpt_RecDisTbl_NumLines(); ++line)
        ids.push_back(view->SRpt_RecDisTbl_RecID(line));
    return ids;
}

ZOV::RetainPointer<cSRptLRBf> TplRowOf(cSRpt* view, UInt file) {
    auto row = ZOV::RetainPointer<cSRptLRBf>::Adopt(view->SRpt_Build_LRBf(file));
    if (!row) TplClearingFails("lrbf is NULL");
    return row;
}

// Sets the fields first to last to an empty value; the caller loads the row before and enters it
// after. When last is below first nothing happens, as for a file whose highest field is 19 and
// whose custom fields would begin at 20. The test f >= first ends the loop if last is the highest
// UInt, where ++f wraps to 0.
void TplClearFields(cLRBf* row, UInt file, UInt first, UInt last) {
    bool changed = false;
    for (UInt f = first; f <= last && f >= first; ++f) row->setValue(file, f, rValue(), &changed);
}

// The activity's items in visual order, (type, record id) per line.
std::vector<std::pair<UInt, UInt>> TplItemsOf(cVPlnDB& db, UInt activity, cVLT* table) {
    auto* field = dynamic_cast<cTableFld*>(db.DB_Fld(kActivitiesFile, kTplActItemsFld));
    if (!field) TplClearingFails("ItmVisOrdFld is NULL");
    // The caller reuses its table from one activity to the next, so the old lines go first. The
    // loaded lines stay in the table afterwards, and VPlnDB_Delete_All_ActBars relies on that to
    // edit and store them.
    table->Set_NumLines(0);
    field->TableFld_Load_Tbl(activity, table);
    std::vector<std::pair<UInt, UInt>> items;
    for (Long i = 1; i <= table->mNumLines; ++i)
        items.emplace_back(VLT_UInt(table, i, 0), VLT_UInt(table, i, 2));
    return items;
}

// A new, empty assignment store in place of the document's (read from an empty one's stored
// form, so that every table the old one held is let go).
void TplResetAssignments(cVPlnDB& db) {
    cAssignDB* store = db.getAssignDB();
    if (!store) return;
    // The document's store object stays and only its content is replaced, so pointers to the store
    // itself remain valid. If the empty store cannot be written to the stream, the function
    // returns with the old assignments untouched.
    auto empty = ZOV::RetainPointer<cAssignDB>::Adopt(new cAssignDB(&db));
    auto s = ZOV::RetainPointer<cExpRWBf>::Adopt(new cExpRWBf);
    INIT_NEW_RWBf(s.get(), 512, true, MachineType_Native);
    if (empty->Obj_ApndTo_RWBf(s.get()) != 0) return;
    auto in = ZOV::RetainPointer<cExpRWBf>::Adopt(new cExpRWBf);
    INIT_NEW_RWBf(in.get(), 512, false, MachineType_Native);
    in->RWBf_Set_DataHdl(DATA_TO_HDL(s->RWBf_Data(), 0, s->RWBf_Length()), s->RWBf_Length());
    in->SkipBytes(6);  // the record header
    store->Obj_GetFrom_RWBf(in.get());
    store->setDocument(&db);
}

// Empties fields 7 and 8 of the resources that the view lists. The bars have assignment fields of
// their own, which VPlnDB_Delete_All_Resources clears.
void TplClearResourceAssignFields(cVPlnDB& db, cRsrcSRpt* rsrc) {
    auto row = TplRowOf(rsrc, kResourcesFile);
    for (UInt id : TplLinesOf(rsrc)) {
        rsrc->SRpt_Load_LRBf(row.get(), rsrc->SRpt_RecDisTbl_RecLNum(id), id);
        TplClearFields(row.get(), kResourcesFile, kTplRsrcFirstAssignFld, kTplRsrcLastAssignFld);
        row->enter();
    }
    (void)db;
}

// Called once the file's records are cleared, so that ids numbered afresh cannot meet old ones
// still in use.
void TplRestartUniqueIDs(cVPlnDB& db, UInt file, UInt field, const char* message) {
    auto* unique = dynamic_cast<cUniqueIDFld*>(db.DB_Fld(file, field));
    if (!unique) TplClearingFails(message);
    unique->UniqueIDFld_Init_DflVal();
}

// Gives the font uses of every record's per-cell text attributes back to the view's font map
// (each cell's first 16-bit value is a font-map id; empty cells hold none).
void TplReleaseRowFonts(cVPlnDB& db, UInt file, UInt field, cSRpt* view) {
    auto* attributes = dynamic_cast<cAColTInfo*>(db.DB_Fld(file, field));
    cFontMap* map = view ? view->SRpt_FontMap() : nullptr;
    if (!attributes || !map) return;
    cVLT cells(cAColTInfo::kLineSize);
    for (UInt id : TplRecordsOf(db.DB_File(file))) {
        cells.Set_NumLines(0);
        attributes->TableFld_Load_Tbl(id, &cells);
        // One use is given back per cell, not per font: three cells with font 4 make three calls
        // for id 4. This must therefore run while the records still exist, and only once for them.
        for (Long i = 1; i <= cells.mNumLines; ++i) {
            Int font = 0;
            std::memcpy(&font, cells.L_Ptr(i), 2);
            if (font > 0) map->FontMap_Dec_ID(font);
        }
    }
}

// Gives the font uses of every text block's attributes back to the schedule's font map.
void TplReleaseTextBlockFonts(cVPlnDB& db, cSchedSRpt* sched, cFileObj* textBlocks) {
    cFontMap* map = sched->SRpt_FontMap();
    if (!map) return;
    // This walks the file and not the view's lines, so text blocks outside an activity's visual
    // order count as well. An id whose item cannot be read is skipped.
    for (UInt id : TplRecordsOf(textBlocks)) {
        rTxtItem item{};
        if (!db.VPlnDB_Get_TxtItem(id, &item)) continue;
        Int font = 0;
        std::memcpy(&font, item.textInfo, 2);
        if (font > 0) map->FontMap_Dec_ID(font);
    }
}

void TplDeleteRow(cSRpt* view, cSRptLRBf* row, Long line, UInt id) {
    view->SRpt_Load_LRBf(row, line, id);
    row->deleteRecord();
    row->enter();
}

}  // namespace

void MacroClearHost_Set(IMacroClearHost* host) { gMacroClearHost = host; }
IMacroClearHost* MacroClearHost_Get() { return gMacroClearHost; }

void VPlnDB_Delete_All_Custom_Layouts(cVPlnDB& db, Int view) {
    cVPlnLayoutTbl* table = nullptr;
    if (view == 0) {
        table = TplSchedOf(db, "mSchedSRpt is null")->VPlnSRpt_LayoutTbl();
        if (!table) TplClearingFails("mSchedSRpt->mLayoutTbl is null");
    } else if (view == 2) {
        table = TplRsrcOf(db, "mRsrcSRpt is null")->VPlnSRpt_LayoutTbl();
        if (!table) TplClearingFails("mRsrcSRpt->mLayoutTbl is null");
    } else {
        TplClearingFails("layoutTbl is null");
    }
    bool had = false;
    // Ids can have gaps: with four lines and no layout 3, ids 4, 2 and 1 are deleted. Going
    // downwards keeps a deletion from affecting the ids still to be visited.
    for (Long id = table->mNumLines; id >= 1; --id) {
        if (!table->VPlnLayoutTbl_VPlnLayout(id)) continue;
        table->VPlnLayoutTbl_Delete_VPlnLayout(id);
        had = true;
    }
    // A table that held no layouts is left as it is. Otherwise the layouts are built again for the
    // view that lost them.
    if (!had) return;
    Int count = 0;
    if (view == 0)
        VPlnDB_Build_Layouts_Sched(db, false, false, &count);
    else
        VPlnDB_Build_Layouts_Rsrc(db, false, false, &count);
}

void VPlnDB_Delete_All_Searches(cVPlnDB& db, Int view) {
    cVPlnSRpt* vm = TplViewOf(db, view, "mSchedSRpt is null", "mRsrcSRpt is null");
    // A missing view has already thrown, so null here means a view number other than 0 and 2,
    // which is ignored.
    if (!vm) return;
    cVPlnFilterTbl* filters = vm->VPlnSRpt_FilterTbl();
    if (!filters)
        TplClearingFails(view == 0 ? "mSchedSRpt->mFilterTbl is null" : "mRsrcSRpt->mFilterTbl is null");
    filters->VPlnFilterTbl_Delete_All_Filters();
}

void VPlnDB_Delete_All_Sorts(cVPlnDB& db, Int view) {
    cVPlnSRpt* vm = TplViewOf(db, view, "mSchedSRpt is null", "mRsrcSRpt is null");
    if (!vm) return;
    cVPlnSortTbl* sorts = vm->VPlnSRpt_SortTbl();
    if (!sorts) TplClearingFails(view == 0 ? "mSchedSRpt->mSortTbl is null" : "mRsrcSRpt->mSortTbl is null");
    sorts->VPlnSortTbl_Delete_All_Sorts();
}

void VPlnDB_Delete_All_HeaderFooter(cVPlnDB& db, Int view) {
    if (cVPlnSRpt* vm = TplViewOf(db, view, "mSchedSRpt is null", "mRsrcSRpt is null"))
        vm->SRpt_Delete_HeaderFooter();
}

void VPlnDB_Delete_All_PgE_Items(cVPlnDB& db, Int view) {
    cVPlnSRpt* vm = TplViewOf(db, view, "mSchedSRpt is null", "mRsrcSRpt is null");
    if (!vm) TplClearingFails("srpt is null");
    for (Int set = 0; set < 3; ++set) {
        ZOV::RetainPointer<cSRptLRBf> row;
        UInt rowFile = 0;
        // The table is fetched again on each pass because the deletion may have changed it. Taking
        // the last line each time means that no remaining line has to move.
        for (cVLT* items = vm->VPlnSRpt_PgItmsVisTbl(set); items && items->mNumLines > 0;
             items = vm->VPlnSRpt_PgItmsVisTbl(set)) {
            const Long last = items->mNumLines;
            const UInt file = VLT_UInt(items, last, 0), id = VLT_UInt(items, last, 2);
            // One row buffer while consecutive items are of the same file.
            if (!row || file != rowFile) {
                row = ZOV::RetainPointer<cSRptLRBf>::Adopt(vm->SRpt_Build_LRBf(file));
                rowFile = file;
            }
            // Without a row buffer the record is not touched, but the item is still taken out of
            // the set below.
            if (row) {
                row->load(id);
                row->deleteRecord();
                row->enter();
            }
            vm->VPlnSRpt_Delete_PgItm(set, Int(file), id);
            // An item the table would not let go ends the walk rather than looping.
            cVLT* after = vm->VPlnSRpt_PgItmsVisTbl(set);
            if (after && after->mNumLines >= last) after->Del_Line(last);
        }
    }
}

void VPlnDB_Delete_All_SummaryGraphs(cVPlnDB& db, Int view) {
    // Only the schedule view has summary graphs to clear here, so another view number is a quiet
    // no-op and not an error.
    if (view != 0) return;
    cSchedSRpt* sched = TplSchedOf(db, "mSchedSRpt is null");
    cTimePeriodSummary* summary = sched->SRpt_TimePerSum();
    if (!summary) TplClearingFails("mSchedSRpt->TimePerSum is null");
    summary->TimePerSum_Clear_All();
}

void VPlnDB_Delete_All_Activities(cVPlnDB& db) {
    cSchedSRpt* sched = TplSchedOf(db, "mSchedSRpt is NULL");
    if (!sched->SRpt_RecDisTbl()) TplClearingFails("mSchedSRpt->RecDisTbl is NULL");
    // The text block file and both id servers are checked before the first change, so a document
    // without them throws with its activities intact.
    cFileObj* textBlocks = TplFileOf(db, kTextBlocksFile, "TxtFile is null");
    if (!TplFileOf(db, kActivitiesFile, "ActivityFile is null")->File_RecIDs())
        TplClearingFails("ActivityFile->RecSrv is null");
    if (!textBlocks->File_RecIDs()) TplClearingFails("TxtFile->RecSrv is null");
    // The font uses are read from the text records, so they must be given back before the graphic
    // items are deleted.
    TplReleaseTextBlockFonts(db, sched, textBlocks);
    if (cRsrcSRpt* rsrc = dynamic_cast<cRsrcSRpt*>(db.DB_Rpt(2))) TplClearResourceAssignFields(db, rsrc);
    TplResetAssignments(db);
    // The per-cell attributes are stored with the activities and can no longer be read once that
    // file is cleared.
    TplReleaseRowFonts(db, kActivitiesFile, kTplActTInfoFld, sched);
    TplFileOf(db, kBarsFile, "DB_File(FID_ActBars) is NULL")->File_Clear_All_Records();
    // This has to come before the activities and the line table are emptied, because text and
    // picture items are found through the view's lines and each activity's visual-order table.
    VPlnDB_Delete_All_ActGraphicItems(db);
    TplFileOf(db, kActivitiesFile, "DB_File(FID_Activities) is NULL")->File_Clear_All_Records();
    sched->SRpt_RecDisTbl()->Set_NumLines(0);
    if (sched->SRpt_MstrRecDisTbl()) sched->SRpt_MstrRecDisTbl()->Set_NumLines(0);
    // The second reset makes the store end empty even if the deletions since the first one have
    // put something into it.
    TplResetAssignments(db);
    TplRestartUniqueIDs(db, kBarsFile, kTplBarUniqueID, "DB_Fld(FID_ActBars, FldID_BarID) is NULL");
}

void VPlnDB_Delete_All_ActCustomColData(cVPlnDB& db) {
    cSchedSRpt* sched = TplSchedOf(db, "mSchedSRpt is NULL");
    if (!sched->SRpt_RecDisTbl()) TplClearingFails("mSchedSRpt->RecDisTbl is NULL");
    cFileObj* activities = TplFileOf(db, kActivitiesFile, "ActivityFile is NULL");
    cFileObj* bars = TplFileOf(db, kBarsFile, "ABarFile is NULL");
    auto activityRow = TplRowOf(sched, kActivitiesFile);
    auto barRow = TplRowOf(sched, kBarsFile);
    cVLT items(4);
    for (UInt act : TplLinesOf(sched)) {
        const Long line = sched->SRpt_RecDisTbl_RecLNum(act);
        sched->SRpt_Load_LRBf(activityRow.get(), line, act);
        // The custom fields run from 20 to the file's highest field id, so columns added to the
        // document are covered too. The notes, field 9, lie outside that range and need their own
        // call.
        TplClearFields(activityRow.get(), kActivitiesFile, kTplActFirstCustomFld,
                       UInt(activities->File_Highest_FldID()));
        TplClearFields(activityRow.get(), kActivitiesFile, kTplActNotesFld, kTplActNotesFld);
        activityRow->enter();
        const auto list = TplItemsOf(db, act, &items);
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->first != kTplItemBar) continue;
            // A bar is loaded with the line number of its activity, since the view's lines list
            // activities.
            sched->SRpt_Load_LRBf(barRow.get(), line, it->second);
            TplClearFields(barRow.get(), kBarsFile, kTplBarFirstCustomFld, UInt(bars->File_Highest_FldID()));
            barRow->enter();
        }
    }
}

void VPlnDB_Delete_All_ActGraphicItems(cVPlnDB& db) {
    cSchedSRpt* sched = TplSchedOf(db, "mSchedSRpt is NULL");
    if (!sched->SRpt_RecDisTbl()) TplClearingFails("mSchedSRpt->RecDisTbl is NULL");
    // One buffer serves text items and one serves pictures. Each is built when first needed and
    // then kept, so alternating item types cause no rebuilding.
    ZOV::RetainPointer<cSRptLRBf> rows[2];
    cVLT items(4);
    for (UInt act : TplLinesOf(sched)) {
        const Long line = sched->SRpt_RecDisTbl_RecLNum(act);
        const auto list = TplItemsOf(db, act, &items);
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->first != kTplItemText && it->first != kTplItemPicture) continue;
            auto& row = rows[it->first == kTplItemText ? 0 : 1];
            // The item type doubles as the file number here: 2 for text items and 3 for pictures.
            if (!row) row = TplRowOf(sched, it->first);
            TplDeleteRow(sched, row.get(), line, it->second);
        }
    }
}

void VPlnDB_Delete_All_ActBars(cVPlnDB& db) {
    cSchedSRpt* sched = TplSchedOf(db, "mSchedSRpt is NULL");
    if (!sched->SRpt_RecDisTbl()) TplClearingFails("mSchedSRpt->RecDisTbl is NULL");
    auto* field = dynamic_cast<cTableFld*>(db.DB_Fld(kActivitiesFile, kTplActItemsFld));
    if (!field) TplClearingFails("ItmVisOrdFld is NULL");
    auto row = TplRowOf(sched, kBarsFile);
    cVLT items(4);
    for (UInt act : TplLinesOf(sched)) {
        const Long line = sched->SRpt_RecDisTbl_RecLNum(act);
        TplItemsOf(db, act, &items);
        for (Long i = items.mNumLines; i >= 1; --i) {
            if (VLT_UInt(&items, i, 0) != kTplItemBar) continue;
            TplDeleteRow(sched, row.get(), line, VLT_UInt(&items, i, 2));
            items.Del_Line(i);
        }
        // The shortened table is stored per activity, so its text and picture items keep their
        // order while the deleted bars are no longer listed.
        field->TableFld_Put_Tbl(act, &items, false);
    }
    // Assignments tie resources to bars, so with the bars gone both the resources' fields and the
    // store are emptied. Without a resource view only the fields are skipped.
    if (cRsrcSRpt* rsrc = dynamic_cast<cRsrcSRpt*>(db.DB_Rpt(2))) TplClearResourceAssignFields(db, rsrc);
    TplResetAssignments(db);
}

void VPlnDB_Delete_All_ActBarsActual(cVPlnDB& db) {
    cSchedSRpt* sched = TplSchedOf(db, "mSchedSRpt is NULL");
    cFileObj* bars = TplFileOf(db, kBarsFile, "file is NULL");
    auto row = TplRowOf(sched, kBarsFile);
    // Fields 1 to 5 are copied onto fields 6 to 10. A bar with a scheduled start of day 100 and a
    // revised start of day 120 ends with 100 in both.
    const std::pair<UInt, UInt> copies[] = {{kTplBarSchedStart, kTplBarRevStart},
                                            {kTplBarSchedStartMin, kTplBarRevStartMin},
                                            {kTplBarSchedFinish, kTplBarRevFinish},
                                            {kTplBarSchedFinishMin, kTplBarRevFinishMin},
                                            {kTplBarSchedDur, kTplBarRevDur}};
    for (UInt bar : TplRecordsOf(bars)) {
        row->load(bar);
        for (const auto& [from, to] : copies) {
            rValue v;
            db.DB_Get_Value(kBarsFile, kBarsFile, from, bar, false, v);
            // The value is set from a separate copy of its bytes, so it does not depend on what v
            // refers to while the row changes. An empty v gives a copy of length zero.
            const std::vector<char> bytes(v.bytes(), v.bytes() + (v.empty() ? 0 : v.size));
            bool changed = false;
            row->setValue(kBarsFile, to, rValue(bytes.data(), 0, Long(bytes.size())), &changed);
        }
        row->enter();
        // The revised fields now equal the scheduled ones, so the bar no longer counts as revised.
        db.markBarRevised(bar, false);
    }
}

void VPlnDB_Delete_All_ActBarsRevised(cVPlnDB& db) {
    cSchedSRpt* sched = TplSchedOf(db, "mSchedSRpt is NULL");
    cFileObj* bars = TplFileOf(db, kBarsFile, "file is NULL");
    auto row = TplRowOf(sched, kBarsFile);
    for (UInt bar : TplRecordsOf(bars)) {
        row->load(bar);
        // The moments and the duration become nil, meaning that none is recorded, while the
        // percentage becomes a real 0. The scheduled and revised fields are not touched.
        row->setMoment(kBarsFile, kTplBarActStart, kTplBarActStartMin, cDateTime::NilMoment);
        row->setMoment(kBarsFile, kTplBarActFinish, kTplBarActFinishMin, cDateTime::NilMoment);
        row->setDouble(kBarsFile, kTplBarActDur, NilD);
        row->setDouble(kBarsFile, kTplBarPercent, 0);
        row->enter();
    }
}

void VPlnDB_Delete_All_ActLinks(cVPlnDB& db) {
    // Called only for its check: without a schedule view this throws before a link is touched.
    TplSchedOf(db, "mSchedSRpt is NULL");
    cFileObj* bars = TplFileOf(db, kBarsFile, "file is NULL");
    for (UInt bar : TplRecordsOf(bars)) {
        // Both directions are cleared for the bars in use, so no link remains that is known at one
        // end only.
        db.clearSuccessorsTable(bar);
        db.clearPredecessorsTable(bar);
    }
}

void VPlnDB_Delete_All_Resources(cVPlnDB& db) {
    cRsrcSRpt* rsrc = TplRsrcOf(db, "mRsrcSRpt is NULL");
    if (!rsrc->SRpt_RecDisTbl()) TplClearingFails("mRsrcSRpt->RecDisTbl is NULL");
    cFileObj* resources = TplFileOf(db, kResourcesFile, "ResourceFile is null");
    if (!resources->File_RecIDs()) TplClearingFails("ResourceFile->RecSrv is null");
    // The bars lose their assignment fields 21 to 23 before the resources go. This part is skipped
    // when the document has no bars file or no schedule view.
    if (cFileObj* bars = db.DB_File(kBarsFile)) {
        if (auto* sched = dynamic_cast<cSchedSRpt*>(db.DB_Rpt(1))) {
            auto row = TplRowOf(sched, kBarsFile);
            for (UInt bar : TplRecordsOf(bars)) {
                row->load(bar);
                TplClearFields(row.get(), kBarsFile, kTplBarFirstAssignFld, kTplBarLastAssignFld);
                row->enter();
            }
        }
    }
    TplReleaseRowFonts(db, kResourcesFile, kTplRsrcTInfoFld, rsrc);
    for (UInt id : TplRecordsOf(resources)) {
        // Starting at 0 means that nothing is deleted for a resource whose lookup yields no
        // calendar. The lookup goes by resource id, so it runs before the resource file is
        // cleared.
        Long calendar = 0;
        db.getResourceWorkCalendarId(Long(id), calendar);
        if (calendar > 0) db.getWorkCalendarDB()->deleteWorkCalendar(calendar);
    }
    TplFileOf(db, kResourcesFile, "DB_File(FID_Resources) is NULL")->File_Clear_All_Records();
    TplResetAssignments(db);
    // Emptied so that the view's lines do not go on naming cleared records. The master table may
    // be absent.
    rsrc->SRpt_RecDisTbl()->Set_NumLines(0);
    if (rsrc->SRpt_MstrRecDisTbl()) rsrc->SRpt_MstrRecDisTbl()->Set_NumLines(0);
    TplRestartUniqueIDs(db, kResourcesFile, kTplRsrcUniqueID, "DB_Fld(FID_Resources, FldID_ResID) is NULL");
}

void VPlnDB_Delete_All_RsrcCustomColData(cVPlnDB& db) {
    cRsrcSRpt* rsrc = TplRsrcOf(db, "mRsrcSRpt is NULL");
    if (!rsrc->SRpt_RecDisTbl()) TplClearingFails("mRsrcSRpt->RecDisTbl is NULL");
    cFileObj* resources = TplFileOf(db, kResourcesFile, "ResourceFile is NULL");
    auto row = TplRowOf(rsrc, kResourcesFile);
    for (UInt id : TplLinesOf(rsrc)) {
        rsrc->SRpt_Load_LRBf(row.get(), rsrc->SRpt_RecDisTbl_RecLNum(id), id);
        // The custom fields of a resource begin at 175 and run to the file's highest field id.
        // Only the resources that the view lists are reached.
        TplClearFields(row.get(), kResourcesFile, kTplRsrcFirstCustomFld,
                       UInt(resources->File_Highest_FldID()));
        row->enter();
    }
}

void VPlnDB_Delete_All_Ranges(cVPlnDB& db) {
    cZOVRangeMgr* ranges = db.getRangeMgr();
    if (!ranges) TplClearingFails("mRangeMgr is null");
    // Positions count from 1. Deleting from the last one down means that the positions still to
    // come do not shift.
    for (Long position = ranges->ZOVRangeMgr_NumRanges(); position >= 1; --position)
        ranges->ZOVRangeMgr_DeleteRange(position);
}

void VPlnDB_Delete_All_QwikSteps(cVPlnDB& db) {
    IMacroClearHost* host = gMacroClearHost;
    // No installed host means there are no macros to clear, which is not an error. A host that
    // answers false makes the step throw.
    if (!host) return;
    if (!host->MacroMgr_ClearMacros(&db)) TplClearingFails("MacroMgr is null");
}

void VPlnDB_Set_CurrentLayouts_Master(cVPlnDB& db) {
    cSchedSRpt* sched = TplSchedOf(db, "mSchedSRpt is null");
    if (!sched->VPlnSRpt_LayoutTbl()) TplClearingFails("mSchedSRpt->mLayoutTbl is null");
    cRsrcSRpt* rsrc = TplRsrcOf(db, "mRsrcSRpt is null");
    if (!rsrc->VPlnSRpt_LayoutTbl()) TplClearingFails("mRsrcSRpt->mLayoutTbl is null");
}

void DB_Clear_All_Values(cVPlnDB& db, bool keepViews) {
    // Both views are looked up before anything is cleared, so a document lacking one of them is
    // left unchanged.
    cSchedSRpt* sched = TplSchedOf(db, "mSchedSRpt is null");
    cRsrcSRpt* rsrc = TplRsrcOf(db, "mRsrcSRpt is null");
    if (keepViews)
        if (ConsolidationManager* consolidation = db.getConsolidationManager()) consolidation->clear();
    // The activities go first, so the resource step finds no bars left whose assignment fields it
    // would have to empty.
    VPlnDB_Delete_All_Activities(db);
    VPlnDB_Delete_All_Resources(db);
    if (!keepViews) {
        // The same steps run for the schedule and then the resources. Ranges and macros belong to
        // the document and not to a view, so they are cleared once after the loop.
        for (Int view : {Int(0), Int(2)}) {
            VPlnDB_Delete_All_Custom_Layouts(db, view);
            VPlnDB_Delete_All_Searches(db, view);
            VPlnDB_Delete_All_Sorts(db, view);
            VPlnDB_Delete_All_PgE_Items(db, view);
            VPlnDB_Delete_All_HeaderFooter(db, view);
            if (view == 0) VPlnDB_Delete_All_SummaryGraphs(db, view);
        }
        VPlnDB_Delete_All_Ranges(db);
        VPlnDB_Delete_All_QwikSteps(db);
    } else {
        VPlnDB_Set_CurrentLayouts_Master(db);
    }
    // Both leader indexes are required. The check comes after the clearing above, so an exception
    // from here does not mean that the document is unchanged.
    cIOT* textLeaders = db.VPlnDB_TxtBlkLeaderIndex();
    if (!textLeaders) TplClearingFails("TxtBlkLinkIndxTbl is null");
    textLeaders->Disp_Lines();
    cIOT* pictLeaders = db.VPlnDB_PictBlkLeaderIndex();
    if (!pictLeaders) TplClearingFails("PictBlkLinkIndxTbl is null");
    pictLeaders->Disp_Lines();
    sched->Rpt_Clear();
    rsrc->Rpt_Clear();

    if (cDocProperties* props = db.getDocProperties()) {
        // The due date becomes the end of the day 90 days from now: day 1000 gives day 1090, and
        // minute 1440 is 24 hours after that day began.
        rMoment due = cDateTime::DateTime_Cur_Moment();
        due.day += 90;
        due.minute = 1440;
        // With a project calendar the moment moves back, not forward, to one the calendar accepts,
        // so the due date does not pass the 90 days.
        if (cWrkCal* calendar = db.getProjectWorkCalendar(kThisFileGUID)) calendar->snapDateBackward(due);
        // If the snapping leaves no moment, the document keeps its earlier due date.
        if (!due.isEmpty())
            props->mDueDate = cDateTime::DateTime_time_t_From_DayNum_MinNum(due.day, due.minute);
    }
}
