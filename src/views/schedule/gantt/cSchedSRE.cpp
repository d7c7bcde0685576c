#include "views/schedule/gantt/cSchedSRE.h"

#include "database/buffer/cLRBf.h"
#include "graphics/geometry/Geometry.h"
#include "viewmodel/vplan/cSchedSRpt.h"

cSchedSRE::cSchedSRE(IUtilViewHost& host, cVPlnDB* db, cSchedSRpt* report) : cVPlnSRE(host, db, report) {}

cSchedSRE::~cSchedSRE() { DISP_Obj(mRowBuffer); }

rMoment cSchedSRE::momentForPoint(const ZOV::Point2D& p) const {
    return SRE_Moment_From_xCoord(kSectMain, Int(p.x()));
}

cSRptLRBf* cSchedSRE::getLRBf(UInt file) {
    if (!mRowBuffer && SRE_SRpt()) mRowBuffer = SRE_SRpt()->SRpt_Build_LRBf(file);
    return mRowBuffer;
}

cSchedSRE* MakeScheduleEditor(IUtilViewHost& host, cVPlnDB* db, cSchedSRpt* report) {
    return new cSchedSRE(host, db, report);
}
