#include "dialogs/cScheduleDialogsDispatcher.h"

#include "dialogs/format/cFormatBarStyles.h"
#include "dialogs/prefs/cExportData.h"
#include "dialogs/prefs/cImportData.h"
#include "exchange/ical/ciCalendarImportExport.h"
#include "scripting/dialogs/cQwikStepsSetup.h"
#include "viewengine/view/cUtil.h"

bool cScheduleDialogsDispatcher::Dialog_Built(eViewDialog dialog) const {
    switch (dialog) {
    // One case per built dialog.
    case eViewDialog::kFormatBarStyles:
    case eViewDialog::kQwikStepsSetup:
    case eViewDialog::kICalendarExport:
    case eViewDialog::kImportData:
    case eViewDialog::kExportData:
        return true;
    default:
        return false;
    }
}

bool cScheduleDialogsDispatcher::ShowFormatBarStyles(Int mode) { return cFormatBarStyles::Show(mode) == 1; }
// The set-up of the front document's QwikSteps; it runs the chosen one itself.
bool cScheduleDialogsDispatcher::ShowQwikStepsSetup() {
    cQwikStepsSetup::Show();
    return true;
}

bool cScheduleDialogsDispatcher::ShowICalendarExport(cUtil& view, Int mode) {
    cVPlnDB* document = view.utilDB();
    return document && ciCalendarImportExport::Show(document, mode) != 0;
}

// The views' commands: the front view's own settings, visible windows only.
bool cScheduleDialogsDispatcher::ShowImportData(Int) {
    cImportData::Show(nullptr, true);
    return true;
}

bool cScheduleDialogsDispatcher::ShowExportData(Int, bool html) {
    cExportData::Show(nullptr, true, html);
    return true;
}
