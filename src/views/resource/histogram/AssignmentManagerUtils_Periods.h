// What the histograms measure of one resource, shared by the measurement and the drawing: the
// editor's visible timeline columns with their unit periods, and each period's work and
// available minutes.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "engine/work/WorkSchedule.h"

class cAssignDB;
class cVPlnSRE;
class cWrkCal;

namespace AssignMgr {

// The furthest period an allocation cell may name (about 270 years of days).
constexpr Long kMaxPositions = 100000;

// One visible timeline column: the x of its left and right grid lines as a QuickDraw span
// (right one past the closing grid line) and the unit period holding its left edge's moment.
struct rColumn {
    Int section = 1;
    Long left = 0;
    Long right = 0;
    rMoment start;
    rMoment finish;
};

struct rPeriod {
    Double work = 0.0;
    Double available = 0.0;
    Double utilization = 0.0;
    // False when the period lies wholly before or after the measured schedule, or the schedule
    // is empty: then it shows no texts unless something is allocated.
    bool hasAvailable = false;
};

struct rMeasure {
    rMeasure() = default;
    rMeasure(const rMeasure&) = delete;
    rMeasure& operator=(const rMeasure&) = delete;
    std::vector<rColumn> columns;
    std::vector<rPeriod> periods;
    Double maxUtilization = 0.0;
    Double maxWork = 0.0;
    rMoment scheduleStart;
    rMoment scheduleFinish;
    // The merge of the chosen bars' assignments when bars were given.
    WorkSchedule merged;
    const WorkSchedule* schedule = nullptr;
    cWrkCal* calendar = nullptr;
};

std::vector<rColumn> VisibleColumns(const cVPlnSRE* editor, Int unit);
cWrkCal* ResourceCalendar(cAssignDB* assignDB, UInt resource);
// The most working minutes the calendar has in any one hour (unit 1) or day (other units) of
// the span from start to finish, the finish's own day included: a span that ends within a day
// still counts that day.
Double MaxAvailableMinutes(const cWrkCal* calendar, const rMoment& start, const rMoment& finish, Int unit);
// Fills m (which keeps the merged schedule that m.schedule may point to).
void Measure(cAssignDB* assignDB, const cVPlnSRE* editor, UInt resource, const std::vector<Long>* barIds,
             Int unit, rMeasure& m);

}  // namespace AssignMgr
