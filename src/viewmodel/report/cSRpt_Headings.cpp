// The heights of the heading bands follow the time scales of the current unit; until a report
// has scales its headings keep the heights they were given.
#include <algorithm>

#include "core/table/cVLT.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/scale/cScale.h"

void cSRpt::SRpt_VDate_HthTopHdgs() {
    const cScale* s = SRpt_Cur_Top_Scale();
    if (!s) return;
    mHthTopHdgs = Int(std::min<Long>(s->Scale_TotHth(), MaxI));
}

void cSRpt::SRpt_VDate_HthBotHdgs() {
    // The current unit's own bottom scale, also while the bottom shows the top one.
    const cScale* s = mBotScales ? dynamic_cast<cScale*>(mBotScales->Get_Obj(SRpt_SchedUnits())) : nullptr;
    if (!s) return;
    mHthBotHdgs = Int(std::min<Long>(std::max<Long>(s->Scale_TotHth(), SRpt_ColSum_TotHth()), MaxI));
    SRpt_VDate_Hth_Bot_Scale();
}
