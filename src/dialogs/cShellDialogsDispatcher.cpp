#include "dialogs/cShellDialogsDispatcher.h"

#include "dialogs/prefs/cEditWorkCalendar.h"

bool cShellDialogsDispatcher::Dialog_Built(eShellDialog dialog) const {
    switch (dialog) {
    // One case per built dialog.
    case eShellDialog::kWorkCalendarEditor:
        return true;
    default:
        return false;
    }
}

bool cShellDialogsDispatcher::ShowWorkCalendarEditor(cVPlnDB* document, Long calendarId) {
    if (!document) return cLoggedShellDialogs::ShowWorkCalendarEditor(document, calendarId);
    cEditWorkCalendar::Show(document, calendarId);
    return true;
}
