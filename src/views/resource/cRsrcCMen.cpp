/*
 * Each handler returns false without reading its arguments or touching any state, so the answer is
 * the same wherever the click falls.
 */
#include "views/resource/cRsrcCMen.h"

bool cRsrcCMen::RsrcCMen_ContextClick_ActnColActn(cRsrcSRE*, Point, const rActnColA&) { return false; }
bool cRsrcCMen::RsrcCMen_ContextClick_RsrcDataTitle(cRsrcSRE*, Point, const rSREA&) { return false; }
bool cRsrcCMen::RsrcCMen_ContextClick_RsrcDataSummary(cRsrcSRE*, Point) { return false; }
bool cRsrcCMen::RsrcCMen_ContextClick_SchedCont(cRsrcSRE*, Point, const rSREA&) { return false; }
bool cRsrcCMen::RsrcCMen_ContextClick_RsrcDataItem(cRsrcSRE*, Point, const rSREA&) { return false; }
