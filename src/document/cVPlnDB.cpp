#include "document/cVPlnDB.h"

#include "core/table/cVLT.h"
#include "document/cSumBarFldTbl.h"
#include "document/consolidation/ConsolidationManager.h"
#include "document/data/cActData.h"
#include "document/publish/cPublishLog.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "document/settings/cAutoArchiveSettings.h"
#include "document/settings/cDocProperties.h"
#include "document/undo/cVPlnOldValMgr.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/critpath/cCritPathTbl.h"
#include "engine/schedule/ScheduleEngine.h"
#include "engine/summary/SummaryBarEngine.h"

const std::wstring kThisFileGUID;

cVPlnDB::cVPlnDB() : mUnits(this), mCalendars(this) {}
cVPlnDB::~cVPlnDB() = default;

Int cVPlnDB::ObjectType() const { return kObjectType; }
void cVPlnDB::initializeDBAfterConstruction() {}
UInt cVPlnDB::DB_Row_Parent_File(UInt file) const { return file >= 1 && file <= 3 ? kActivitiesFile : 0; }
void cVPlnDB::DB_Post_Save_Actions(bool addToRecent, cDocumentWindow* window) {
    cDB::DB_Post_Save_Actions(addToRecent, window);
}
void cVPlnDB::DB_Flag_Mod(bool modified, cDocumentWindow* window) { cDB::DB_Flag_Mod(modified, window); }
void cVPlnDB::DB_Clear_All_Values(bool flag) { cDB::DB_Clear_All_Values(flag); }
