#include "document/IBuiltInContentHost.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRangeMgr.h"

namespace {
IBuiltInContentHost* gHost = nullptr;

void Zero(Int* added) {
    if (added) *added = 0;
}
}  // namespace

void BuiltInContentHost_Set(IBuiltInContentHost* host) { gHost = host; }
IBuiltInContentHost* BuiltInContentHost_Get() { return gHost; }

void cVPlnDB::VPlnDB_Build_App_BarPoints(bool pointListsOnly, bool addNoPointEntry, bool replace) {
    if (gHost) gHost->buildBarPoints(*this, pointListsOnly, addNoPointEntry, replace);
}

void cVPlnDB::VPlnDB_Build_App_BarStyles(bool replace) {
    if (gHost) gHost->buildBarStyles(*this, replace);
}

void cVPlnDB::VPlnDB_Build_App_BarPoints_And_BarStyles(bool replace) {
    if (gHost) gHost->buildBarPointsAndStyles(*this, replace);
}

void cVPlnDB::VPlnDB_Build_Ranges(bool addMaster, bool renameExisting, bool onlyMissing, Int* added) {
    Zero(added);
    if (gHost) gHost->buildRanges(*this, addMaster, renameExisting, onlyMissing, added);
}

void cVPlnDB::VPlnDB_Build_QwikSteps(bool renameExisting, bool onlyMissing, Int* added) {
    Zero(added);
    if (gHost) gHost->buildQwikSteps(*this, renameExisting, onlyMissing, added);
}

void cVPlnDB::VPlnDB_Build_OutLnLvPrpMgr() {
    if (gHost) gHost->buildOutlineLevels(*this);
}

void cVPlnDB::VPlnDB_Build_AName_ColOLPrpMgr() {
    if (gHost) gHost->buildNameColumnLevels(*this);
}

void cVPlnDB::VPlnDB_Build_SummaryGraphs(bool clear) {
    if (gHost) gHost->buildSummaryGraphs(*this, clear);
}

void cVPlnDB::setRangeMgr(cZOVRangeMgr* manager) { mRangeMgr = ZOV::RetainPointer<cZOVRangeMgr>(manager); }
