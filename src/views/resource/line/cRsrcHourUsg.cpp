/*
 * Draws a resource's work per scheduling period as a histogram in the timeline, with the matching
 * value scale in the title cell. Both overrides take the scheduling unit from the row's model and
 * the work unit from the database, so bars and scale must keep using the same two sources to
 * agree.
 */
#include "views/resource/line/cRsrcHourUsg.h"

#include <algorithm>
#include <vector>

#include "document/cVPlnDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "engine/work/WorkRange.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/ResourceViewGeometry.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/histogram/AssignmentManagerUtils.h"
#include "views/resource/histogram/AssignmentManagerUtils_Periods.h"
#include "views/resource/scale/cHourUsgScale.h"

cRsrcHourUsg::cRsrcHourUsg(cRsrcData* owner) : cRsrcDataScale(owner) {}

void cRsrcHourUsg::RsrcDataView_Draw_Title_Cell_Contents(ZOV::DrawingContext& dc, const cRsrcSRE* sre,
                                                         UInt rsrc, Rect line, Rect maxView, Long dataLine) {
    // The base goes first here, so the scale lands on top of whatever it draws, and the title
    // still appears when the scale is off.
    cRsrcDataScale::RsrcDataView_Draw_Title_Cell_Contents(dc, sre, rsrc, line, maxView, dataLine);
    cRsrcSRpt* model = RsrcRow_Model(sre);
    cVPlnDB* db = sre ? sre->utilDB() : nullptr;
    if (!RsrcDataScale_Shows_Scale() || !model || !db) return;
    const Int unit = model->SRpt_SchedUnits();
    Double maxUtilization = 0.0, maxWork = 0.0;
    std::vector<WorkRange> periods;
    rMoment start, finish;
    AssignmentManagerUtils::GetWorkScheduleTable(db->getAssignDB(), sre, rsrc, nullptr, unit, maxUtilization,
                                                 maxWork, periods, start, finish);
    // The scale's top is the larger of peak work and availability, both in minutes: 1800 worked
    // against 2400 available takes 2400, which is 40 in hours.
    const Double available = AssignMgr::MaxAvailableMinutes(
        AssignMgr::ResourceCalendar(db->getAssignDB(), rsrc), start, finish, unit);
    const Double max = UnitsManager(db).getUnitsFromMinutes(std::max(maxWork, available), db->getWorkUnits());
    RsrcDataScale_Draw_Scale(dc, sre, line, IS_NilD(max) ? 0.0 : max);
}

void cRsrcHourUsg::RsrcDataView_Draw_Schedule_Line(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Long line,
                                                   UInt rsrc, Rect r, Long dataLine) {
    // An empty or off-screen rectangle skips the base drawing too, whereas a nil resource skips
    // just the histogram.
    if (RsrcGeom_Empty(r) || !dc.rectangleIntersectsCurrentDrawingArea(ZOV::Rectangle(r))) return;
    cRsrcSRpt* model = RsrcRow_Model(sre);
    cVPlnDB* db = sre ? sre->utilDB() : nullptr;
    if (rsrc != NilUI && model && db)
        AssignmentManagerUtils::DrawResourceWorkHistogram(dc, sre, db->getAssignDB(), rsrc,
                                                          model->SRpt_SchedUnits(), db->getWorkUnits(),
                                                          RsrcDataScale_Graph_Rect(dc, r), r);
    // Runs after the histogram so the shared drawing lies over the bars; it gets 0, not the
    // resource.
    cRsrcDataScale::RsrcDataView_Draw_Schedule_Line(dc, sre, line, 0, r, dataLine);
}

cRDScale* cRsrcHourUsg::RsrcDataScale_Create_Scale() { return new cHourUsgScale(this); }
