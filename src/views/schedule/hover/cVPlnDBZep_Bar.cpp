/*
 * Finds the document through the monitor's view, giving null when either is absent.
 */
#include "views/schedule/hover/cVPlnDBZep_Bar.h"

#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/view/cUtil.h"

cVPlnDB* cVPlnDBZep_Bar::DBDataZep_DB() {
    cUtil* view = mMonitor ? mMonitor->view() : nullptr;
    return view ? view->utilDB() : nullptr;
}
