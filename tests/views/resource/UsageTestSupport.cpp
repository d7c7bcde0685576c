/*
 * Puts a resource editor on a headless host and supplies loads and calendar figures that tests can
 * compare drawings with. Assignments are laid on their dates before the editor is laid out, both
 * at construction and when a resource is added later. The lookups by day answer NilL when nothing
 * matches, so a caller has to check the result first.
 */
#include "views/resource/UsageTestSupport.h"

#include <gtest/gtest.h>

#include "core/obj/cObj.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/histogram/AssignmentManagerUtils_Periods.h"

UsageFixture::UsageFixture() {
    // Without a document or report the editor stays null, which AddLoadedResource() allows for.
    if (!doc || !report) return;
    LayAssignments();
    host.usable = Rect{0, 0, 600, 1000};
    editor = new cRsrcSRE(host, doc, report);
    editor->SRE_VDate(false, false);
}

UsageFixture::~UsageFixture() { DISP_Obj(editor); }

void UsageFixture::LayAssignments() {
    cAssignDB* store = doc->getAssignDB();
    // The bars are calculated one by one before the call without an argument merges their loads.
    for (UInt bar : bars) store->performScheduleCalculations(Long(bar));
    store->performScheduleCalculations();
}

UInt UsageFixture::AddLoadedResource(const wchar_t* name, Long barNumber, Double work, Double effort) {
    const UInt resource = report->addResource(name);
    cAssignDB* store = doc->getAssignDB();
    EXPECT_NE(store->addAssignment(resource, bars[size_t(barNumber - 1)], work, effort), nullptr);
    LayAssignments();
    if (editor) editor->SRE_VDate(false, false);
    return resource;
}

Long UsageFixture::AvailableOn(UInt resource, Long day) const {
    const cWrkCal* calendar = doc->getResourceWorkCalendar(Long(resource));
    Double minutes = 0;
    // A resource without a calendar counts as having no working minutes.
    if (calendar)
        calendar->calculateUnits(rMoment(day, 0), rMoment(day + 1, 0), minutes, UnitsManager::kWorkMinutes);
    return Long(minutes);
}

Long UsageFixture::FirstWorkDay(Long barNumber, UInt resource) const {
    rMoment start;
    doc->getRevisedStartMoment(bars[size_t(barNumber - 1)], start);
    // Seven days cover a full week, so a start on a weekend still finds the next working day.
    for (Long d = start.day; d < start.day + 7; ++d)
        if (AvailableOn(resource, d) > 0) return d;
    return NilL;
}

Long UsageFixture::ColumnLeft(Long day) const {
    for (const AssignMgr::rColumn& c : AssignMgr::VisibleColumns(editor, report->SRpt_SchedUnits()))
        if (c.start.day == day) return c.left;
    return NilL;
}
