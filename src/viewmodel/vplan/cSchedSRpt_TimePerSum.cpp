/*
 * Hands out a new cVRLTimePerSum on each call, through a cTimePeriodSummary pointer.
 */
#include "viewmodel/vplan/cSchedSRpt.h"
#include "viewmodel/vplan/cVRLTimePerSum.h"

cTimePeriodSummary* cSchedSRpt::SRpt_New_TimePerSum() { return new cVRLTimePerSum; }
