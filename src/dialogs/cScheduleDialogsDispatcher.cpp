#include "dialogs/cScheduleDialogsDispatcher.h"

#include "dialogs/format/cFormatBarStyles.h"
#include "dialogs/prefs/cExportData.h"
#include "dialogs/prefs/cImportData.h"
#include "dialogs/prefs/cResourceInfo.h"
#include "exchange/ical/ciCalendarImportExport.h"
#include "scripting/dialogs/cQwikStepsSetup.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"

bool cScheduleDialogsDispatcher::Dialog_Built(eViewDialog dialog) const {
    switch (dialog) {
    // One case per built dialog.
    case eViewDialog::kFormatBarStyles:
    case eViewDialog::kQwikStepsSetup:
    case eViewDialog::kICalendarExport:
    case eViewDialog::kImportData:
    case eViewDialog::kExportData:
    case eViewDialog::kResourceInfo:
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

bool cScheduleDialogsDispatcher::ShowResourceInfo(cUtil& view, cVPlnSRpt* resourceViewModel, Long resource,
                                                  const std::vector<Long>& resources, Int mode) {
    auto* report = dynamic_cast<cRsrcSRpt*>(resourceViewModel);
    if (!report) return false;
    // The resource view passes itself; from another view the form has no editor to follow.
    auto* editor = dynamic_cast<cRsrcSRE*>(&view);
    UInt record = resource == Long(MaxUI) || resource < 0 || resource > Long(MaxUI) ? MaxUI : UInt(resource);
    cResourceInfo::Show(editor, report, record, false, nullptr, cResourceInfo::DialogMode(mode), resources);
    return true;
}
