#include "views/schedule/InstallScheduleViewHosts.h"

#include "core/cTypes.h"
#include "core/clip/UScrap.h"
#include "views/schedule/LoggedScheduleDialogs.h"
#include "views/schedule/find/cFindParams.h"
#include "views/schedule/gantt/CompPictViews.h"
#include "views/schedule/hover/cVPlnZepCustomMgr.h"

namespace {
cLoggedScheduleDialogs gInstalledScheduleDialogs;
}

void InstallScheduleViewHosts() {
    ScheduleDialogs_Set(&gInstalledScheduleDialogs);
    InstallCompPictViewHost();
    // The private scraps of the views: items, activity rows, resource rows and bar styles.
    UScrap::DeclareType(FOUR_CC("VPTI"), {"application/x-vantrel-vpti"});
    UScrap::DeclareType(FOUR_CC("VPTA"), {"application/x-vantrel-vpta"});
    UScrap::DeclareType(FOUR_CC("VPTR"), {"application/x-vantrel-vptr"});
    UScrap::DeclareType(FOUR_CC("VPBS"), {"application/x-vantrel-vpbs"});
    // The find settings live from start-up to quit; a second start-up keeps them.
    if (!wFindParams) wFindParams = new cFindParams;
    // The hover boxes' customisations, read before the first box shows.
    cZepCustomMgr::ZepCustomMgr_Init(new cVPlnZepCustomMgr);
}

void UninstallScheduleViewHosts() {
    UninstallCompPictViewHost();
    // The customisations are written back at quit, while the application-data store is there.
    if (cZepCustomMgr* manager = cZepCustomMgr::mMgr) {
        manager->ZepCustomMgr_Flush_Cache();
        delete manager;
    }
}
