#include "dialogs/cScheduleDialogsDispatcher.h"

#include "exchange/ical/ciCalendarImportExport.h"
#include "viewengine/view/cUtil.h"

bool cScheduleDialogsDispatcher::Dialog_Built(eViewDialog dialog) const {
    switch (dialog) {
    // One case per built dialog.
    case eViewDialog::kICalendarExport:
        return true;
    default:
        return false;
    }
}

bool cScheduleDialogsDispatcher::ShowICalendarExport(cUtil& view, Int mode) {
    cVPlnDB* document = view.utilDB();
    return document && ciCalendarImportExport::Show(document, mode) != 0;
}
