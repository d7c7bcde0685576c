#include "views/calendar/RegisterCalendarViewObjTypes.h"

#include "core/app/cUApp.h"
#include "viewmodel/calendar/cCalViewProp.h"

void RegisterCalendarViewObjTypes() {
    // The view model registers its embedded properties; a program that starts the views
    // without it still reads them as the object.
    if (!IsObjTypeRegistered(cCalViewProp::kObjectType)) RegisterObjType<cCalViewProp>();
}
