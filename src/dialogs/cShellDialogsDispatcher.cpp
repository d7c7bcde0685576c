#include "dialogs/cShellDialogsDispatcher.h"

#include "dialogs/consolidation/cDefineConsolidation.h"
#include "dialogs/prefs/cAboutDialog.h"
#include "dialogs/prefs/cEditWorkCalendar.h"
#include "dialogs/prefs/cNewFile.h"
#include "dialogs/prefs/cSpellingOptions.h"

bool cShellDialogsDispatcher::Dialog_Built(eShellDialog dialog) const {
    switch (dialog) {
    // One case per built dialog.
    case eShellDialog::kDefineConsolidation:
    case eShellDialog::kAbout:
    case eShellDialog::kNewFromTemplate:
    case eShellDialog::kSpellingOptions:
    case eShellDialog::kWorkCalendarEditor:
        return true;
    default:
        return false;
    }
}

bool cShellDialogsDispatcher::ShowDefineConsolidation(cVPlnDB* document) {
    if (!document) return false;
    cDefineConsolidation::Show(document);
    return true;
}

bool cShellDialogsDispatcher::ShowWorkCalendarEditor(cVPlnDB* document, Long calendarId) {
    if (!document) return cLoggedShellDialogs::ShowWorkCalendarEditor(document, calendarId);
    cEditWorkCalendar::Show(document, calendarId);
    return true;
}

bool cShellDialogsDispatcher::ShowAbout() {
    VADIZ::cAboutDialog::Show();
    return true;
}

bool cShellDialogsDispatcher::ShowNewFromTemplate(Int mode) {
    return cNewFile::Show(mode == 1 ? cNewFile::kExamplesMode : cNewFile::kTemplatesMode) !=
           cNewFile::kNothing;
}

bool cShellDialogsDispatcher::ShowSpellingOptions() {
    cSpellingOptions::Show(nullptr);
    return true;
}
