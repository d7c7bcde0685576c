// The measurement behind the resource histograms: the editor's visible timeline columns, the
// work the measured schedule lays in each column's period and what the resource's calendar has
// available there; and the two small services of assignment editing.
#include <algorithm>

#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "engine/IEngineDocument.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "engine/work/WorkSchedule.h"
#include "viewmodel/report/cSRpt.h"
#include "views/resource/histogram/AssignmentManagerUtils.h"
#include "views/resource/histogram/AssignmentManagerUtils_Periods.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

// The schedule view model is report 1 of a document; its unit rounding places the periods of
// the allocation cells.
constexpr Long kAssignMgrMeasure_SchedReport = 1;
// More columns than any window or page shows: a damaged column width cannot make the walk long.
constexpr size_t kAssignMgrMeasure_MaxColumns = 8192;

// The work in [a, b] of a chronological, contiguous list: found by halving, then only the pieces
// that meet the span are summed, so a column costs the same however long the schedule is.
Double AssignMgrMeasure_WorkIn(const WorkRangeTable& table, Double a, Double b) {
    if (table.empty() || !(a < b) || table.front().getStartDurationMinute() >= b ||
        a >= table.back().getFinishDurationMinute())
        return 0.0;
    auto it = std::partition_point(table.begin(), table.end(),
                                   [a](const WorkRange& r) { return !(r.getFinishDurationMinute() > a); });
    Double sum = 0.0;
    for (; it != table.end(); ++it) {
        sum += it->calculateWorkMinutes(a, b);
        if (it->getFinishDurationMinute() >= b) break;
    }
    return sum;
}

}  // namespace

namespace AssignMgr {

std::vector<rColumn> VisibleColumns(const cVPlnSRE* editor, Int unit) {
    std::vector<rColumn> out;
    const cSRpt* report = editor ? editor->SRE_SRpt() : nullptr;
    if (!report || report->SRpt_SchedColPos() < 1) return out;
    Int section = -1;
    for (Int s : {1, 0, 2})
        if (!Empty_Rect(editor->SRE_SchedRect(s))) {
            section = s;
            break;
        }
    if (section < 0) return out;
    const Rect shown = editor->SRE_SchedRect(section);
    const Long width = report->SRpt_Sched_ColWth();
    if (width <= 0) return out;
    // The column under the left edge of the shown timeline, which may be partly scrolled away.
    const rMoment atLeft = editor->SRE_Moment_From_xCoord(section, shown.left);
    const Long first = atLeft.isEmpty() ? NilL : report->SRpt_ColNum_From_Moment(atLeft, nullptr);
    if (first == NilL) return out;
    const Int firstLeft = editor->SRE_xCoord_From_Moment(section, report->SRpt_Moment_From_ColNum(first));
    if (firstLeft == NilI) return out;
    // The shown rectangle ends one pixel past the last column's closing grid line.
    for (Long x = firstLeft; x < Long(shown.right) - 1 && out.size() < kAssignMgrMeasure_MaxColumns;
         x += width) {
        if (x <= NilI || x >= MaxI) break;
        rColumn c;
        c.section = section;
        c.left = x;
        c.right = x + width + 1;
        c.start = editor->SRE_Moment_From_xCoord(section, Int(x));
        if (c.start.isEmpty()) break;
        cDateTime::DateTime_Get_Range(unit, c.start, c.finish, false);
        out.push_back(c);
    }
    return out;
}

cWrkCal* ResourceCalendar(cAssignDB* assignDB, UInt resource) {
    IEngineDocument* doc = assignDB ? assignDB->getDocument() : nullptr;
    if (!doc || resource == 0) return nullptr;
    cWrkCal* calendar = nullptr;
    if (auto* db = dynamic_cast<cVPlnDB*>(doc)) {
        // Asked by id first: the document's table refuses, by throwing, an id it does not hold.
        Long id = NilL;
        db->getResourceWorkCalendarId(Long(resource), id);
        const WorkCalendarDB* calendars = db->getWorkCalendarDB();
        if (id != NilL && calendars && calendars->hasWorkCalendar(id))
            calendar = db->getResourceWorkCalendar(Long(resource));
    } else {
        calendar = doc->getResourceWorkCalendar(Long(resource));
    }
    // A resource always has a calendar in a sound document; a damaged one counts the project's.
    return calendar ? calendar : doc->getProjectWorkCalendar(std::wstring());
}

Double MaxAvailableMinutes(const cWrkCal* calendar, const rMoment& start, const rMoment& finish, Int unit) {
    if (!calendar || start.isEmpty() || finish.isEmpty() || !(start < finish)) return 0.0;
    Double minutes = 0.0;
    if (unit >= 2) {
        const rMoment to = finish.minute > 0 ? rMoment(finish.day + 1, 0) : finish;
        calendar->calculateMaxAvailableMinutes(start, to, unit, minutes);
        return minutes;
    }
    // Hour by hour, a day at a time: a long schedule is not walked past its first whole
    // working hour, which no hour can exceed.
    constexpr Double kHour = 60.0;
    for (rMoment from = start; from < finish && minutes < kHour;) {
        rMoment to(from.day + 1, 0);
        if (finish < to) to = finish;
        Double day = 0.0;
        calendar->calculateMaxAvailableMinutes(from, to, unit, day);
        minutes = std::max(minutes, day);
        from = to;
    }
    return minutes;
}

void Measure(cAssignDB* assignDB, const cVPlnSRE* editor, UInt resource, const std::vector<Long>* barIds,
             Int unit, rMeasure& m) {
    m.columns = VisibleColumns(editor, unit);
    const WorkSchedule* schedule = nullptr;
    if (assignDB && resource != 0) {
        if (barIds && !barIds->empty()) {
            std::vector<const WorkRangeTable*> lists;
            for (Long bar : *barIds)
                if (const cAssignment* a = assignDB->getAssignment(bar, Long(resource)))
                    lists.push_back(&a->getWorkSchedule().getWorkScheduleTable());
            m.merged.setMergedWork(lists);
            schedule = &m.merged;
        } else if (const cRsrcAssIndxTbl* index = assignDB->getResourceIndex()) {
            schedule = &index->getResourceWorkSchedule(resource);
        }
    }
    m.schedule = schedule;
    const WorkRangeTable* table = schedule ? &schedule->getWorkScheduleTable() : nullptr;
    if (schedule) {
        schedule->getStartDate(m.scheduleStart);
        schedule->getFinishDate(m.scheduleFinish);
    }
    m.calendar = ResourceCalendar(assignDB, resource);
    m.periods.reserve(m.columns.size());
    for (const rColumn& c : m.columns) {
        rPeriod p;
        if (!table || table->empty()) {
            m.periods.push_back(p);
            continue;
        }
        const Double a = Double(c.start.get()), b = Double(c.finish.get());
        p.work = AssignMgrMeasure_WorkIn(*table, a, b);
        Double available = 0.0;
        if (m.calendar) m.calendar->calculateUnits(c.start, c.finish, available, UnitsManager::kWorkMinutes);
        if (IS_NilD(available) || available < 0.0) available = 0.0;
        p.utilization = WorkUtils::CalculateUtilization(p.work, available);
        p.available = available;
        p.hasAvailable =
            !(table->front().getStartDurationMinute() >= b || a >= table->back().getFinishDurationMinute());
        m.maxUtilization = std::max(m.maxUtilization, p.utilization);
        m.maxWork = std::max(m.maxWork, p.work);
        m.periods.push_back(p);
    }
}

}  // namespace AssignMgr

void AssignmentManagerUtils::GetWorkScheduleTable(cAssignDB* assignDB, const cVPlnSRE* editor, UInt resource,
                                                  const std::vector<Long>* barIds, Int unit,
                                                  Double& maxUtilization, Double& maxWork,
                                                  std::vector<WorkRange>& table, rMoment& scheduleStart,
                                                  rMoment& scheduleFinish) {
    AssignMgr::rMeasure m;
    AssignMgr::Measure(assignDB, editor, resource, barIds, unit, m);
    // Each record carries start 0, the available minutes (NilD outside the schedule's span) as
    // its finish, the utilization as its effort and no ordinal: its work is available x effort.
    table.clear();
    table.reserve(m.periods.size());
    for (const AssignMgr::rPeriod& p : m.periods)
        table.emplace_back(0.0, p.hasAvailable ? p.available : NilD, p.utilization, NilL);
    maxUtilization = std::max(maxUtilization, m.maxUtilization);
    maxWork = std::max(maxWork, m.maxWork);
    scheduleStart = m.scheduleStart;
    scheduleFinish = m.scheduleFinish;
}

cStr AssignmentManagerUtils::GetTotalTaskCostString(cAssignDB* assignDB, UInt bar) {
    cStr text;
    IEngineDocument* doc = assignDB ? assignDB->getDocument() : nullptr;
    const cBarAssIndxTbl* index = assignDB ? assignDB->getBarIndex() : nullptr;
    if (!doc || !index) return text;
    Double total = index->getTotalCost(bar);
    // What is left of a nil value after the sum reads as no value.
    if (IS_NilD(total)) total = NilD;
    doc->formatNumberAsField(1, 23, total, text);
    return text;
}

void AssignmentManagerUtils::CalculateDatesForUnitPosition(cAssignDB* assignDB, UInt bar, Int unit,
                                                           Long position, rMoment& start, rMoment& finish) {
    start.clear();
    finish.clear();
    IEngineDocument* doc = assignDB ? assignDB->getDocument() : nullptr;
    if (!doc) return;
    rMoment from;
    doc->getRevisedStartMoment(bar, from);
    if (from.isEmpty()) return;
    cDateTime::DateTime_VDate_SMom_For_FMom(from, from);
    auto* db = dynamic_cast<cVPlnDB*>(doc);
    if (const auto* report =
            db ? dynamic_cast<const cSRpt*>(db->DB_Rpt(kAssignMgrMeasure_SchedReport)) : nullptr)
        report->SRpt_Round_Moment(unit, &from, false);
    cDateTime::DateTime_Get_Range(unit, from, finish, false);
    // A position far beyond any schedule is not walked period by period for ever.
    if (position > AssignMgr::kMaxPositions) return;
    for (Long n = 2; n <= position; ++n) {
        from = finish;
        cDateTime::DateTime_Get_Range(unit, from, finish, false);
    }
    start = from;
}
