/*
 * Reads a template file into a document and then strips from it what the options select.
 * OPEN_TEMPLATE_FILE opens the package through the database manager and passes the document to
 * OPEN_SCHEDULE_TEMPLATE, which gets its options from the caller or from the dialog host. Both
 * forms check the document's two views before ApplyTemplateOptions changes anything. The clearing
 * steps work on view 0 for the schedule and view 2 for the resources, and a recalculation follows
 * a selective clearing.
 */
#include "package/templates/OpenScheduleTemplate.h"

#include "core/except/cZOVException.h"
#include "core/obj/RetainPointer.h"
#include "database/db/cDBMgr.h"
#include "document/cVPlnDB.h"
#include "package/cVPlnDBFilePkg.h"
#include "package/templates/TemplateClearing.h"
#include "package/templates/cTemplateOptions.h"
#include "storage/file/cFileInfo.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"

namespace {

using TplOpt = cTemplateOptions;

[[noreturn]] void TemplateFails(const char* message) {
    throw VADIZ::cZOVException(message, "OPEN_SCHEDULE_TEMPLATE", 0);
}

// The views' parts of the document checked before anything changes.
cSchedSRpt* CheckTemplateDocument(cVPlnDB* db) {
    if (!db) TemplateFails("db is NULL");
    // Report 1 is the schedule view and report 2 the resource view. The resource view is only
    // checked here, because the clearing steps look it up again themselves.
    auto* sched = dynamic_cast<cSchedSRpt*>(db->DB_Rpt(1));
    if (!sched) TemplateFails("db->mSchedSRpt is NULL");
    if (!dynamic_cast<cRsrcSRpt*>(db->DB_Rpt(2))) TemplateFails("db->mRsrcSRpt is NULL");
    return sched;
}

bool ApplyTemplateOptions(cVPlnDB* db, cSchedSRpt* sched, const cTemplateOptions& o) {
    sched->SchedSRpt_ExpandAll(false, MaxI);
    // KeepAll wins over ResetAll when both are set. Neither of them reaches the recalculation at
    // the end.
    if (o.IsSet(TplOpt::KeepAll)) return true;
    if (o.IsSet(TplOpt::ResetAll)) {
        DB_Clear_All_Values(*db, false);
        sched->SRpt_Regenerate_Summaries(false);
        return true;
    }
    // Several steps below take their activities from the view's line table and not from the file,
    // so what the table lists at that moment decides what they clear.
    sched->SRpt_Disp_MstrRecDisTbl();
    if (o.IsSet(TplOpt::DeleteScheduleLayouts)) VPlnDB_Delete_All_Custom_Layouts(*db, 0);
    if (o.IsSet(TplOpt::DeleteScheduleFilters)) VPlnDB_Delete_All_Searches(*db, 0);
    if (o.IsSet(TplOpt::DeleteScheduleSorts)) VPlnDB_Delete_All_Sorts(*db, 0);
    if (o.IsSet(TplOpt::ResetScheduleHeaderFooter)) VPlnDB_Delete_All_HeaderFooter(*db, 0);
    if (o.IsSet(TplOpt::DeleteSchedulePageItems)) VPlnDB_Delete_All_PgE_Items(*db, 0);
    if (o.IsSet(TplOpt::DeleteSummaryGraphs)) VPlnDB_Delete_All_SummaryGraphs(*db, 0);
    // Deleting the activities takes their bars and graphic items along, so the narrower options
    // count only when the activities stay.
    if (o.IsSet(TplOpt::DeleteActivities)) {
        VPlnDB_Delete_All_Activities(*db);
    } else {
        if (o.IsSet(TplOpt::DeleteActivityCustomData)) VPlnDB_Delete_All_ActCustomColData(*db);
        if (o.IsSet(TplOpt::DeleteGraphicItems)) VPlnDB_Delete_All_ActGraphicItems(*db);
        if (o.IsSet(TplOpt::DeleteBars)) {
            VPlnDB_Delete_All_ActBars(*db);
        } else {
            // Each of these two runs the operation that bears the other's name: resetting the
            // revised bars is the "actual" one, clearing progress the "revised" one.
            if (o.IsSet(TplOpt::ResetRevisedBars)) VPlnDB_Delete_All_ActBarsActual(*db);
            if (o.IsSet(TplOpt::ClearActualProgress)) VPlnDB_Delete_All_ActBarsRevised(*db);
            if (o.IsSet(TplOpt::DeleteLinks)) VPlnDB_Delete_All_ActLinks(*db);
        }
    }
    if (o.IsSet(TplOpt::ResetCalendarHeaderFooter))
        if (cCalViewProp* calendar = sched->VPlnSRpt_CalViewProp()) calendar->VPlnCalViewHeadFooterDelete();
    if (o.IsSet(TplOpt::DeleteResourceLayouts)) VPlnDB_Delete_All_Custom_Layouts(*db, 2);
    if (o.IsSet(TplOpt::DeleteResourceFilters)) VPlnDB_Delete_All_Searches(*db, 2);
    if (o.IsSet(TplOpt::DeleteResourceSorts)) VPlnDB_Delete_All_Sorts(*db, 2);
    if (o.IsSet(TplOpt::ResetResourceHeaderFooter)) VPlnDB_Delete_All_HeaderFooter(*db, 2);
    if (o.IsSet(TplOpt::DeleteResourcePageItems)) VPlnDB_Delete_All_PgE_Items(*db, 2);
    if (o.IsSet(TplOpt::DeleteResources))
        VPlnDB_Delete_All_Resources(*db);
    else if (o.IsSet(TplOpt::DeleteResourceCustomData))
        VPlnDB_Delete_All_RsrcCustomColData(*db);
    if (o.IsSet(TplOpt::DeleteRanges)) VPlnDB_Delete_All_Ranges(*db);
    if (o.IsSet(TplOpt::DeleteQwikSteps)) VPlnDB_Delete_All_QwikSteps(*db);

    // The schedule is calculated before the summaries, the critical path and the graphs, so that
    // these see the document after the clearing.
    sched->calculateSchedule();
    sched->calculateSummaryBars(false);
    sched->calculateColumnSummaries();
    sched->calculateCriticalPath();
    sched->calculateGraphSummaries();
    return true;
}

}  // namespace

bool OPEN_SCHEDULE_TEMPLATE(cVPlnDB* db, const cTemplateOptions& options) {
    return ApplyTemplateOptions(db, CheckTemplateDocument(db), options);
}

bool OPEN_SCHEDULE_TEMPLATE(cVPlnDB* db, bool ask) {
    cSchedSRpt* sched = CheckTemplateDocument(db);
    cTemplateOptions options;
    // KeepAll is the preset, so with ask false the template's content stays complete.
    options.Set(TplOpt::KeepAll, true);
    if (ask) {
        ITemplateOptionsHost* dialog = TemplateOptionsHost_Get();
        // A missing dialog host counts as a cancel. The document is closed here, so after false
        // the caller must not use db again.
        if (!dialog || !dialog->OpenTemplateOptions_Show(options)) {
            if (wDBMgr) wDBMgr->DBMgr_Close_DB(db);
            return false;
        }
    }
    return ApplyTemplateOptions(db, sched, options);
}

Int OPEN_TEMPLATE_FILE(cFileInfo* file, bool ask, cVPlnDB** out) {
    if (out) *out = nullptr;
    if (!file || !wDBMgr) return -1;
    cVPlnDBFilePkg* pkg = NEW_VPlnDBFilePkg(false);
    pkg->FilePkg_Set_From_FileInfo(file, nullptr, false, true, false);
    // This comes before the open, so that the open does not stop for a password.
    pkg->VPlnDBFilePkg_Ignore_PassWrd();
    cDB* read = nullptr;
    // The manager takes the package's reference when the open succeeds and releases it when not.
    const Int err = wDBMgr->DBMgr_Open_DB(pkg, false, true, &read, true);
    if (err) return err;
    auto* db = dynamic_cast<cVPlnDB*>(read);
    if (!db) return -1;
    // The package is still alive here because the manager holds it after a successful open.
    pkg->VPlnDBFilePkg_Clear_PassWrd();
    // A cancelled dialog has already closed the document, so only the error code is left to
    // return.
    if (!OPEN_SCHEDULE_TEMPLATE(db, ask)) return -1;
    if (out) *out = db;
    return 0;
}
