/*
 * Ties the customisation ids to their classes and to the preferences dialog.
 * ZepCustomMgr_Build_Cache asks for each of the four ids to be built, and
 * ZepCustomMgr_Create_Custom supplies the object for an id, passing unknown ones to the base
 * class. ZepCustomMgr_Show_Setup finds the document behind the front view and opens its
 * preferences.
 */
#include "views/schedule/hover/cVPlnZepCustomMgr.h"

#include "viewengine/command/ICommandChainHost.h"
#include "viewengine/view/cUtil.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/hover/cVPlnZepCustom.h"

namespace {
// View kinds: the schedule and resource editors, the calendar view.
constexpr Int kZepCustomMgr_ScheduleView = 5;
constexpr Int kZepCustomMgr_ResourceView = 7;
constexpr Int kZepCustomMgr_CalendarView = 8;
}  // namespace

cZepCustom* cVPlnZepCustomMgr::ZepCustomMgr_Create_Custom(UInt id) {
    switch (id) {
    case cVPlnZepCustom_Bar::kID:
        return new cVPlnZepCustom_Bar;
    case cVPlnZepCustom_BarRevised::kID:
        return new cVPlnZepCustom_BarRevised;
    case cVPlnZepCustom_Link::kID:
        return new cVPlnZepCustom_Link;
    case cVPlnZepCustom_CalBar::kID:
        return new cVPlnZepCustom_CalBar;
    default:
        return cZepCustomMgr::ZepCustomMgr_Create_Custom(id);
    }
}

void cVPlnZepCustomMgr::ZepCustomMgr_Build_Cache() {
    // A kind added to ZepCustomMgr_Create_Custom must be listed here too if it is to be built with
    // the others.
    for (UInt id : {cVPlnZepCustom_Bar::kID, cVPlnZepCustom_BarRevised::kID, cVPlnZepCustom_Link::kID,
                    cVPlnZepCustom_CalBar::kID})
        ZepCustomMgr_Build_Custom(id);
}

bool cVPlnZepCustomMgr::ZepCustomMgr_Show_Setup(UInt id, bool) {
    cUtil* front = cUtil::frontUtil(true);
    if (!front) return false;
    cVPlnDB* document = nullptr;
    const Int kind = front->utilityType();
    if (kind == kZepCustomMgr_ScheduleView || kind == kZepCustomMgr_ResourceView) {
        document = front->utilDB();
    } else if (kind == kZepCustomMgr_CalendarView) {
        // The calendar view shows its window's schedule view's document.
        ICommandChainHost* chain = CommandChainHost_Get();
        // The schedule view is reached through the window that contains the calendar. If the host,
        // the window or the view is missing, document stays null and no dialog opens.
        CommandHandler* window = front->containingWindow();
        auto* schedule =
            chain && window ? dynamic_cast<cUtil*>(chain->ScheduleReportEditor(window)) : nullptr;
        document = schedule ? schedule->utilDB() : nullptr;
    }
    // The id goes along to choose the page, so a click in a link box arrives with 102. The result
    // is false whether or not the dialog was shown.
    if (document) ScheduleDialogs().ShowDocumentPreferences(document, Int(id));
    return false;
}
