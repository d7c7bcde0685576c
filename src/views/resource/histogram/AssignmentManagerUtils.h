// How busy a resource is, timeline period by timeline period: the measurement from the
// assignment store and the resource's work calendar, and the drawing of the resource view's
// percent-usage and hour-usage lines and of the schedule view's resource-usage graph.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "engine/work/WorkRange.h"

class cAssignDB;
class cStr;
class cVPlnSRE;
class IResourceUsageHistogramHost;
namespace ZOV {
class DrawingContext;
}

class AssignmentManagerUtils {
public:
    // The bar's total assignment cost as the bars' cost column shows it; a nil total gives the
    // column's empty value.
    static cStr GetTotalTaskCostString(cAssignDB* assignDB, UInt bar);
    // The span of the position-th period of the unit (from 1) counted from the period holding
    // the bar's revised start rounded to the unit; positions below 2 give that first period.
    // Empty moments when the bar has no revised start.
    static void CalculateDatesForUnitPosition(cAssignDB* assignDB, UInt bar, Int unit, Long position,
                                              rMoment& start, rMoment& finish);
    // One record a visible timeline column: start 0, finish the resource's available minutes in
    // the column's unit period (NilD when the period lies wholly outside the measured schedule, or
    // the schedule is empty), effort the utilization (work / available, 0 with nothing
    // available), ordinal NilL. The maxima are raised to the largest utilization and work of a
    // period; the schedule's first start and last finish come back (empty for an empty one).
    // barIds null or empty: all the resource's assignments, else the merge of those bars' only.
    static void GetWorkScheduleTable(cAssignDB* assignDB, const cVPlnSRE* editor, UInt resource,
                                     const std::vector<Long>* barIds, Int unit, Double& maxUtilization,
                                     Double& maxWork, std::vector<WorkRange>& table, rMoment& scheduleStart,
                                     rMoment& scheduleFinish);

    // The percent-usage line of a resource row: rect the bar area, lineRect the whole line;
    // maxUtilization gives the scale's maximum ratio (at least 1).
    static void DrawResourcePercentageHistogram(ZOV::DrawingContext& dc, const cVPlnSRE* editor,
                                                cAssignDB* assignDB, UInt resource, Int unit, Rect rect,
                                                Rect lineRect, Double* maxUtilization);
    // The hour-usage line of a resource row, the work in unitType.
    static void DrawResourceWorkHistogram(ZOV::DrawingContext& dc, const cVPlnSRE* editor,
                                          cAssignDB* assignDB, UInt resource, Int unit, Long unitType,
                                          Rect rect, Rect lineRect);
    // One resource's band of the schedule view's resource-usage graph; resource 0 an empty band.
    static void DrawResourceUsageHistogram(ZOV::DrawingContext& dc, const cVPlnSRE* editor,
                                           cAssignDB* assignDB, UInt resource,
                                           const std::vector<Long>& barIds, Int unit, Long unitType,
                                           Rect rect);

    // The histogram host the views install for the schedule view's resource-usage graph.
    static IResourceUsageHistogramHost& UsageHistogramHost();
};
