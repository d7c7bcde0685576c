#include "document/IBuiltInContentHost.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRangeMgr.h"

namespace {
IBuiltInContentHost* gBuiltInHost = nullptr;

void Zero(Int* added) {
    if (added) *added = 0;
}
}  // namespace

void BuiltInContentHost_Set(IBuiltInContentHost* host) { gBuiltInHost = host; }
IBuiltInContentHost* BuiltInContentHost_Get() { return gBuiltInHost; }

void cVPlnDB::VPlnDB_Build_App_BarPoints(bool pointListsOnly, bool addNoPointEntry, bool replace) {
    if (gBuiltInHost) gBuiltInHost->buildBarPoints(*this, pointListsOnly, addNoPointEntry, replace);
}

void cVPlnDB::VPlnDB_Build_App_BarStyles(bool replace) {
    if (gBuiltInHost) gBuiltInHost->buildBarStyles(*this, replace);
}

void cVPlnDB::VPlnDB_Build_App_BarPoints_And_BarStyles(bool replace) {
    if (gBuiltInHost) gBuiltInHost->buildBarPointsAndStyles(*this, replace);
}

void cVPlnDB::VPlnDB_Build_Ranges(bool addMaster, bool renameExisting, bool onlyMissing, Int* added) {
    Zero(added);
    if (gBuiltInHost) gBuiltInHost->buildRanges(*this, addMaster, renameExisting, onlyMissing, added);
}

void cVPlnDB::VPlnDB_Build_QwikSteps(bool renameExisting, bool onlyMissing, Int* added) {
    Zero(added);
    if (gBuiltInHost) gBuiltInHost->buildQwikSteps(*this, renameExisting, onlyMissing, added);
}

void cVPlnDB::VPlnDB_Build_OutLnLvPrpMgr() {
    if (gBuiltInHost) gBuiltInHost->buildOutlineLevels(*this);
}

void cVPlnDB::VPlnDB_Build_AName_ColOLPrpMgr() {
    if (gBuiltInHost) gBuiltInHost->buildNameColumnLevels(*this);
}

void cVPlnDB::VPlnDB_Build_SummaryGraphs(bool clear) {
    if (gBuiltInHost) gBuiltInHost->buildSummaryGraphs(*this, clear);
}

void cVPlnDB::setRangeMgr(cZOVRangeMgr* manager) { mRangeMgr = ZOV::RetainPointer<cZOVRangeMgr>(manager); }
