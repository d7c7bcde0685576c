/*
 * Makes one registration call for each listed class. The bar and resource tables inside cAssignDB
 * have no line here, because cAssignDB writes and reads them itself.
 */
#include "engine/RegisterEngineObjTypes.h"

#include "core/app/cUApp.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/critpath/cCritPath.h"
#include "engine/critpath/cCritPathTbl.h"
#include "engine/critpath/cPathTbl.h"

void RegisterEngineObjTypes() {
    RegisterObjType<cWrkCal>();
    RegisterObjType<WorkCalendarDB>();
    RegisterObjType<cAssignDB>();
    RegisterObjType<cAssignment>();
    RegisterObjType<cCritPathTbl>();
    RegisterObjType<cCritPath>();
    RegisterObjType<cPathTbl>();
}
