// The context menus of the resource view: the action column's data-line buttons, data-line
// titles and summaries, the contents and the items of data lines. Each answers whether it opened
// its menu; none is built yet, so every one declines and the click stays unhandled.
#pragma once

#include "core/cTypes.h"

class cRsrcSRE;
struct rActnColA;
struct rSREA;

class cRsrcCMen {
public:
    static bool RsrcCMen_ContextClick_ActnColActn(cRsrcSRE* view, Point p, const rActnColA& hit);
    static bool RsrcCMen_ContextClick_RsrcDataTitle(cRsrcSRE* view, Point p, const rSREA& hit);
    static bool RsrcCMen_ContextClick_RsrcDataSummary(cRsrcSRE* view, Point p);
    static bool RsrcCMen_ContextClick_SchedCont(cRsrcSRE* view, Point p, const rSREA& hit);
    static bool RsrcCMen_ContextClick_RsrcDataItem(cRsrcSRE* view, Point p, const rSREA& hit);
};
