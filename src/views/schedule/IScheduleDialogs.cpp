#include "views/schedule/IScheduleDialogs.h"

#include "views/schedule/LoggedScheduleDialogs.h"

namespace {
IScheduleDialogs* gScheduleDialogs = nullptr;
}

void ScheduleDialogs_Set(IScheduleDialogs* dialogs) { gScheduleDialogs = dialogs; }

IScheduleDialogs* ScheduleDialogs_Get() { return gScheduleDialogs; }

IScheduleDialogs& ScheduleDialogs() {
    static cLoggedScheduleDialogs cancelled;
    return gScheduleDialogs ? *gScheduleDialogs : cancelled;
}
