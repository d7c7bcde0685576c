#include "dialogs/cScheduleDialogsDispatcher.h"

#include "dialogs/format/cFormatBarStyles.h"
#include "scripting/dialogs/cQwikStepsSetup.h"

bool cScheduleDialogsDispatcher::Dialog_Built(eViewDialog dialog) const {
    switch (dialog) {
    // One case per built dialog.
    case eViewDialog::kFormatBarStyles:
    case eViewDialog::kQwikStepsSetup:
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
