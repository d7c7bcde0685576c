/*
 * Hands the building of a document's built-in content to one registered host shared by all
 * documents. Without a host these builders do nothing beyond setting their count to 0, except the
 * schedule report, which can still get a view model from the view model host. VPlnDB_Build_DB runs
 * the builders in order for a new document, so the host must be registered before it is called.
 */
#include "core/except/cZOVException.h"
#include "database/file/cFileObj.h"
#include "document/IBuiltInContentHost.h"
#include "document/IViewModelHost.h"
#include "document/cVPlnDB.h"
#include "document/data/cRecData.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "document/schema/DocumentSchemaBuilder.h"

namespace {
// A plain pointer that is not owned here: whoever registers a host must keep it alive until
// another one or null is set.
IBuiltInContentHost* gBuiltInHost = nullptr;

// Runs before the host is tried, so a caller that passes a counter reads 0, not a stale value,
// when no host is set.
void Zero(Int* added) {
    if (added) *added = 0;
}
}  // namespace

void BuiltInContentHost_Set(IBuiltInContentHost* host) { gBuiltInHost = host; }
IBuiltInContentHost* BuiltInContentHost_Get() { return gBuiltInHost; }

void cVPlnDB::VPlnDB_Build_App_BarPoints(bool pointListsOnly, bool addNoPointEntry, bool replace) {
    if (gBuiltInHost) gBuiltInHost->buildBarPoints(*this, pointListsOnly, addNoPointEntry, replace);
}

void cVPlnDB::VPlnDB_Build_App_BarStyles(bool replace) {
    if (gBuiltInHost) gBuiltInHost->buildBarStyles(*this, replace);
}

void cVPlnDB::VPlnDB_Build_App_BarPoints_And_BarStyles(bool replace) {
    if (gBuiltInHost) gBuiltInHost->buildBarPointsAndStyles(*this, replace);
}

void cVPlnDB::VPlnDB_Build_Ranges(bool addMaster, bool renameExisting, bool onlyMissing, Int* added) {
    Zero(added);
    if (gBuiltInHost) gBuiltInHost->buildRanges(*this, addMaster, renameExisting, onlyMissing, added);
}

void cVPlnDB::VPlnDB_Build_QwikSteps(bool renameExisting, bool onlyMissing, Int* added) {
    Zero(added);
    if (gBuiltInHost) gBuiltInHost->buildQwikSteps(*this, renameExisting, onlyMissing, added);
}

void cVPlnDB::VPlnDB_Build_OutLnLvPrpMgr() {
    if (gBuiltInHost) gBuiltInHost->buildOutlineLevels(*this);
}

void cVPlnDB::VPlnDB_Build_AName_ColOLPrpMgr() {
    if (gBuiltInHost) gBuiltInHost->buildNameColumnLevels(*this);
}

void cVPlnDB::VPlnDB_Build_SummaryGraphs(bool clear) {
    if (gBuiltInHost) gBuiltInHost->buildSummaryGraphs(*this, clear);
}

void cVPlnDB::VPlnDB_Build_SchedRpt() {
    // A registered host takes over completely, and the steps below run only without one. They
    // leave an existing schedule view model alone and stop if the new one cannot be added.
    if (gBuiltInHost) {
        gBuiltInHost->buildScheduleViewModel(*this);
        return;
    }
    IViewModelHost* host = ViewModelHost_Get();
    if (!host || VPlnDB_SchedViewModel() || !host->addScheduleViewModel(*this)) return;
    VPlnDB_Set_Key_Files_Flds_Rpts();
    VPlnDB_Build_OutLnLvPrpMgr();
    VPlnDB_Build_AName_ColOLPrpMgr();
    VPlnDB_Build_SummaryGraphs(true);
}

void cVPlnDB::VPlnDB_Build_RsrcRpt() {
    if (gBuiltInHost) gBuiltInHost->buildResourceViewModel(*this);
}

void cVPlnDB::VPlnDB_Build_Layouts_Sched(bool buildColumns, bool prefixOld, bool, Int* count) {
    Zero(count);
    // The number picks the report: 1 is the schedule and 2 the resource report. Filters and sorts
    // use the same numbers.
    if (gBuiltInHost) gBuiltInHost->buildLayouts(*this, 1, buildColumns, prefixOld, count);
}

void cVPlnDB::VPlnDB_Build_Layouts_Rsrc(bool adjustColumns, bool prefixOld, bool, Int* count) {
    Zero(count);
    if (gBuiltInHost) gBuiltInHost->buildLayouts(*this, 2, adjustColumns, prefixOld, count);
}

void cVPlnDB::VPlnDB_Build_Filters_Sched(bool prefixOld, bool merge, Int* count) {
    Zero(count);
    if (gBuiltInHost) gBuiltInHost->buildFilters(*this, 1, prefixOld, merge, count);
}

void cVPlnDB::VPlnDB_Build_Filters_Rsrc(bool prefixOld, bool merge, Int* count) {
    Zero(count);
    if (gBuiltInHost) gBuiltInHost->buildFilters(*this, 2, prefixOld, merge, count);
}

void cVPlnDB::VPlnDB_Build_Sorts_Sched(bool prefixOld, bool merge, Int* count) {
    Zero(count);
    if (gBuiltInHost) gBuiltInHost->buildSorts(*this, 1, prefixOld, merge, count);
}

void cVPlnDB::VPlnDB_Build_Sorts_Rsrc(bool prefixOld, bool merge, Int* count) {
    Zero(count);
    if (gBuiltInHost) gBuiltInHost->buildSorts(*this, 2, prefixOld, merge, count);
}

void cVPlnDB::VPlnDB_Build_DB() {
    // A nonzero result means the schema is incomplete, so this throws before any content is built
    // on it.
    if (DocumentSchema_Build(this) != 0)
        throw VADIZ::cZOVException("cVPlnDB::VPlnDB_Build_DB: a record file of the schema is missing",
                                   "VRL/Source/Vplndbbl", __LINE__);
    // The key files, fields and reports are set here on the bare schema and again after both view
    // models have been built.
    VPlnDB_Set_Key_Files_Flds_Rpts();
    Int count = 0;
    VPlnDB_Build_Ranges(true, false, true, &count);
    VPlnDB_Build_SchedRpt();
    VPlnDB_Build_RsrcRpt();
    VPlnDB_Set_Key_Files_Flds_Rpts();
    // Points and styles in one run, so that each style names the point just made for it.
    VPlnDB_Build_App_BarPoints_And_BarStyles(false);
    // The calendar names a bar and a milestone style of the new document, as it will once reopened.
    for (IDocumentViewModel* vm : {VPlnDB_SchedViewModel(), VPlnDB_RsrcViewModel()})
        if (vm) vm->validateGenericBarStyles();
    VPlnDB_Build_QwikSteps(false, true, &count);
    // Recalculation needs the schedule view model and is skipped without it. It must stay ahead of
    // the flag reset below, because entering styles and points marks the document as modified.
    if (VPlnDB_SchedViewModel()) VPlnDB_Recalculate_New();
    // A new document starts unchanged.
    DB_Flag_Mod(false, nullptr);
}

// Null is accepted and drops the current manager.
void cVPlnDB::setRangeMgr(cZOVRangeMgr* manager) { mRangeMgr = ZOV::RetainPointer<cZOVRangeMgr>(manager); }

void cVPlnDB::VPlnDB_Set_Dflt_RsrcData(cRecData* data) {
    // Null is ignored here, so the data already held stays in place.
    if (data) mDfltRsrcData = ZOV::RetainPointer<cRecData>(data);
}
