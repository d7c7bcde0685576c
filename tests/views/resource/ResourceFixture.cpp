/*
 * Builds a document whose schedule and resource reports share the same bars and assignments, for
 * tests of the resource view. The constructor installs the view hosts, makes the document, sets
 * the units, adds the resources and then creates each bar together with its assignments. If the
 * document or a report is missing it stops early, and the lookups then answer null or 0. The
 * destructor closes the document and clears the hosts.
 */
#include "views/resource/ResourceFixture.h"

#include "core/date/rMoment.h"
#include "database/file/cFileObj.h"
#include "document/IResourceRowHost.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/resource/InstallResourceViewHosts.h"
#include "views/resource/row/cRsrcData.h"

namespace {

constexpr Int kDayUnit = 2;

// Both days are offsets from the schedule's start: 1 and 3 give a bar from 8:00 on the day after
// the start to 17:00 two days later.
UInt AddActivityWithBar(cVPlnDB* doc, cSchedSRpt* schedule, Long startDay, Long finishDay) {
    const UInt activity = doc->DB_File(kActivitiesFile)->File_New_RecID();
    const UInt bar = doc->DB_File(kBarsFile)->File_New_RecID();
    // Field 27 of a bar holds its activity; tests read it back to get from a bar to its activity.
    doc->DB_Set_Int(kBarsFile, 27, bar, Int(activity));
    doc->DB_Set_Int(kBarsFile, 24, bar, 9);
    doc->VPlnDB_Add_Activity_VisItem(activity, Int(kBarsFile), bar, 0);
    const rMoment origin = schedule->SRpt_StartMom();
    const rMoment start(origin.day + startDay, 480), finish(origin.day + finishDay, 1020);
    doc->setScheduledStartMoment(bar, start);
    doc->setScheduledFinishMoment(bar, finish);
    Double d = 0.0;
    // The duration is worked out from the dates in the document's own unit, so dates and durations
    // agree. Scheduled and revised values are set alike.
    ScheduleEngineUtils::CalculateUnits(doc, bar, start, finish, d, doc->getDurationUnits());
    doc->setScheduledDuration(bar, d);
    doc->setRevisedDuration(bar, d);
    doc->setRevisedStartMoment(bar, start);
    doc->setRevisedFinishMoment(bar, finish);
    schedule->SRpt_Add_Record(activity, schedule->SRpt_RecDisTbl_NumLines() + 1, false, false, false);
    return bar;
}

}  // namespace

ResourceFixture::ResourceFixture() {
    // The document makes resource rows through the resource view, as in the program.
    InstallResourceViewHosts();
    doc = viewstest::NewDocument();
    if (!doc) return;
    schedule = dynamic_cast<cSchedSRpt*>(doc->DB_Rpt(1));
    report = dynamic_cast<cRsrcSRpt*>(doc->DB_Rpt(2));
    if (!schedule || !report) return;
    schedule->SRpt_Set_SchedUnits(kDayUnit);
    report->SRpt_Set_SchedUnits(kDayUnit);
    resourceA = report->addResource(L"Ann");
    resourceB = report->addResource(L"Bob");
    resourceC = report->addResource(L"Cy");
    cAssignDB* store = doc->getAssignDB();
    for (Long n = 1; n <= 8; ++n) {
        const UInt bar = AddActivityWithBar(doc, schedule, n, n + 2);
        bars.push_back(bar);
        // The bound on n gives the first resource three assignments, while the second gets all
        // eight.
        if (store && n <= 3) store->addAssignment(resourceA, bar, NilD, 100);
        if (store) store->addAssignment(resourceB, bar, NilD, 100);
    }
}

ResourceFixture::~ResourceFixture() {
    // The document closes while the hosts are still installed; they are cleared only afterwards.
    viewstest::CloseDocument(doc);
    ResourceRowHost_Set(nullptr);
    RsrcDataHost_Set(nullptr);
}

cRsrcData* ResourceFixture::Row(UInt resource) const {
    return doc ? dynamic_cast<cRsrcData*>(
                     doc->VPlnDB_RecData(kResourcesFile, cRsrcSRpt::kRecDataFld, resource))
               : nullptr;
}

// Lines count from 1, which leaves 0 free to mean that the resource is not shown.
Long ResourceFixture::LineOf(UInt resource) const {
    if (!report) return 0;
    for (Long line = 1; line <= report->SRpt_RecDisTbl_NumLines(); ++line)
        if (report->SRpt_RecDisTbl_RecID(line) == resource) return line;
    return 0;
}
