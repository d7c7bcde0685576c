/*
 * Draws how heavily a resource is used, in percent, as a timeline histogram with a matching scale
 * in the title cell. The title cell works out its own peak from the work schedule table, while the
 * histogram call does so for itself, so neither override depends on the other having run first.
 */
#include "views/resource/line/cRsrcPerUsg.h"

#include <algorithm>
#include <vector>

#include "document/cVPlnDB.h"
#include "engine/work/WorkRange.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/ResourceViewGeometry.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/histogram/AssignmentManagerUtils.h"
#include "views/resource/scale/cPerUsgScale.h"

cRsrcPerUsg::cRsrcPerUsg(cRsrcData* owner) : cRsrcDataScale(owner) {}

void cRsrcPerUsg::RsrcDataView_Draw_Title_Cell_Contents(ZOV::DrawingContext& dc, const cRsrcSRE* sre,
                                                        UInt rsrc, Rect line, Rect maxView, Long dataLine) {
    cRsrcDataScale::RsrcDataView_Draw_Title_Cell_Contents(dc, sre, rsrc, line, maxView, dataLine);
    cRsrcSRpt* model = RsrcRow_Model(sre);
    cVPlnDB* db = sre ? sre->utilDB() : nullptr;
    // With no scale to show, or no model or database, the costly schedule table is never built.
    if (!RsrcDataScale_Shows_Scale() || !model || !db) return;
    Double maxUtilization = 0.0, maxWork = 0.0;
    std::vector<WorkRange> periods;
    rMoment start, finish;
    // Only maxUtilization is used from the results. It is a fraction, so 1.5 gives a scale up to
    // 150, while 0.4 is raised to 1.0 and gives 100.
    AssignmentManagerUtils::GetWorkScheduleTable(db->getAssignDB(), sre, rsrc, nullptr,
                                                 model->SRpt_SchedUnits(), maxUtilization, maxWork, periods,
                                                 start, finish);
    // The histogram beside it never puts less than 100 percent at its top; the scale matches it.
    RsrcDataScale_Draw_Scale(dc, sre, line, std::max(maxUtilization, 1.0) * 100.0);
}

void cRsrcPerUsg::RsrcDataView_Draw_Schedule_Line(ZOV::DrawingContext& dc, const cRsrcSRE* sre, Long line,
                                                  UInt rsrc, Rect r, Long dataLine) {
    if (RsrcGeom_Empty(r) || !dc.rectangleIntersectsCurrentDrawingArea(ZOV::Rectangle(r))) return;
    cRsrcSRpt* model = RsrcRow_Model(sre);
    cVPlnDB* db = sre ? sre->utilDB() : nullptr;
    if (rsrc != NilUI && model && db) {
        // Receives the peak from the call; the timeline part has no further need of it.
        Double maxUtilization = 0.0;
        AssignmentManagerUtils::DrawResourcePercentageHistogram(
            dc, sre, db->getAssignDB(), rsrc, model->SRpt_SchedUnits(), RsrcDataScale_Graph_Rect(dc, r), r,
            &maxUtilization);
    }
    // Comes last so that the shared drawing lies over the histogram.
    cRsrcDataScale::RsrcDataView_Draw_Schedule_Line(dc, sre, line, 0, r, dataLine);
}

cRDScale* cRsrcPerUsg::RsrcDataScale_Create_Scale() { return new cPerUsgScale(this); }
