#include "dialogs/cScheduleDialogsDispatcher.h"

#include "dialogs/format/cFormatBarStyles.h"

bool cScheduleDialogsDispatcher::Dialog_Built(eViewDialog dialog) const {
    switch (dialog) {
    // One case per built dialog.
    case eViewDialog::kFormatBarStyles:
        return true;
    default:
        return false;
    }
}

bool cScheduleDialogsDispatcher::ShowFormatBarStyles(Int mode) { return cFormatBarStyles::Show(mode) == 1; }
