#include "dialogs/cScheduleDialogsDispatcher.h"

bool cScheduleDialogsDispatcher::Dialog_Built(eViewDialog dialog) const {
    switch (dialog) {
    // One case per built dialog.
    default:
        return false;
    }
}
