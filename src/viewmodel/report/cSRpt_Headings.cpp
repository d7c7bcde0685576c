// The heights of the heading bands follow the time scales of the current unit; until a report
// has scales its headings keep the heights they were given.
#include "viewmodel/report/cSRpt.h"

void cSRpt::SRpt_VDate_HthTopHdgs() {}

void cSRpt::SRpt_VDate_HthBotHdgs() {}
