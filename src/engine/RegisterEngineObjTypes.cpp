#include "engine/RegisterEngineObjTypes.h"

#include "core/app/cUApp.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"

void RegisterEngineObjTypes() {
    RegisterObjType<cWrkCal>();
    RegisterObjType<WorkCalendarDB>();
}
