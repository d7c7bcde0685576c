/*
 * Makes cFindParams known to the object factory with one call.
 */
#include "views/schedule/RegisterScheduleViewObjTypes.h"

#include "core/app/cUApp.h"
#include "views/schedule/find/cFindParams.h"

void RegisterScheduleViewObjTypes() { RegisterObjType<cFindParams>(); }
