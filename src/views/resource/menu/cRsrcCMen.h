// The context menus of the resource view: the row actions of the action column, the timeline
// contents, the titles, items and summaries of data lines. Each shows its menu at the point and
// carries out the item chosen; each answers whether it showed its menu.
#pragma once

#include "core/cTypes.h"

class cRsrcSRE;
struct rActnColA;
struct rSREA;

class cRsrcCMen {
public:
    // String collections of the menus' items.
    enum : Int {
        kList_ActnColActn = 342,
        kList_SchedCont = 343,
        kList_RsrcDataItem = 345,
        kList_RsrcDataSummary = 346,
    };
    // Help indices of the menus' help item.
    enum : Long {
        kHelp_ActnColActn = 6999,
        kHelp_SchedCont = 6203,
        kHelp_RsrcDataTitle = 5013,
        kHelp_RsrcDataItem = 6205,
        kHelp_RsrcDataSummary = 6202,
    };

    // Only with a selection of rows.
    static bool RsrcCMen_ContextClick_ActnColActn(cRsrcSRE* view, Point p, const rActnColA& hit);
    // The hit's display line and data-line number name the data line.
    static bool RsrcCMen_ContextClick_RsrcDataTitle(cRsrcSRE* view, Point p, const rSREA& hit);
    static bool RsrcCMen_ContextClick_RsrcDataSummary(cRsrcSRE* view, Point p);
    static bool RsrcCMen_ContextClick_SchedCont(cRsrcSRE* view, Point p, const rSREA& hit);
    static bool RsrcCMen_ContextClick_RsrcDataItem(cRsrcSRE* view, Point p, const rSREA& hit);
    // Every shown data line of each selected row that is compacted is expanded, or every one
    // that is expanded is compacted.
    static void RsrcCMen_ContextClick_Expand(cRsrcSRE* view);
    static void RsrcCMen_ContextClick_Collapse(cRsrcSRE* view);
};
