#include "document/cVPlnDB.h"

cWrkCal* cVPlnDB::getWorkCalendarFromId(Long id) { return mCalendars.getWorkCalendar(id); }
bool cVPlnDB::isWorkCalendarUsedByRecords(Long) const { return false; }
cWrkCal* cVPlnDB::getProjectWorkCalendar(std::wstring) {
    return mCalendars.getWorkCalendar(mCalendars.getProjectCalendarId());
}
cWrkCal* cVPlnDB::getWorkCalendar(Long) {
    return mCalendars.getWorkCalendar(mCalendars.getProjectCalendarId());
}
Long cVPlnDB::getDurationUnits() { return mDurationUnits; }
void cVPlnDB::setDurationUnits(Long unitType) { mDurationUnits = unitType; }
Long cVPlnDB::getWorkUnits() { return mWorkUnits; }
void cVPlnDB::setWorkUnits(Long unitType) { mWorkUnits = unitType; }
rMoment cVPlnDB::DB_Moment() { return rMoment(); }
Int cVPlnDB::DB_WeekStart() { return 1; }
cFld* cVPlnDB::DB_Alloc_Fld(Int type) { return cDB::DB_Alloc_Fld(type); }
cAppDynCalcMgr* cVPlnDB::DB_New_AppDynCalcMgr() { return cDB::DB_New_AppDynCalcMgr(); }
