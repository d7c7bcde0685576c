/*
 * Puts the shared document on hours, runs the assignment scheduling, and lets a test read how many
 * minutes of an assignment's work fall in one timeline cell.
 */
#include "views/resource/RsrcHoursFixture.h"

#include "core/date/rMoment.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/units/UnitsManager.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/histogram/AssignmentManagerUtils.h"

RsrcHoursFixture::RsrcHoursFixture() {
    if (!doc || !report) return;
    SetWorkUnit(UnitsManager::kWorkHours);
    if (cAssignDB* store = doc->getAssignDB()) {
        for (UInt bar : bars) store->performScheduleCalculations(bar);
        store->performScheduleCalculations();
    }
}

void RsrcHoursFixture::SetWorkUnit(Long unit) {
    if (doc) doc->setWorkUnits(unit);
}

Double RsrcHoursFixture::WorkInCell(UInt resource, UInt bar, Long cell) const {
    cAssignDB* store = doc ? doc->getAssignDB() : nullptr;
    const cAssignment* a = store ? store->getAssignment(bar, resource) : nullptr;
    // No assignment of this resource to the bar means 0 minutes, the same answer as without a
    // document or store.
    if (!a) return 0;
    rMoment start, finish;
    // The cell number becomes a start and a finish through the report's units.
    AssignmentManagerUtils::CalculateDatesForUnitPosition(store, bar, report->SRpt_SchedUnits(), cell, start,
                                                          finish);
    return a->getWorkSchedule().calculateWorkMinutes(start, finish);
}
