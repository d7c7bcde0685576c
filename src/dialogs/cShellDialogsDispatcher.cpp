/*
 * Serves the shell's requests for dialogs, most of which return true once the dialog has run.
 * Where a document is required but missing, a method either answers false or hands the call to the
 * logging base class.
 */
#include "dialogs/cShellDialogsDispatcher.h"

#include "dialogs/consolidation/cDefineConsolidation.h"
#include "dialogs/format/cTextAttributes.h"
#include "dialogs/prefs/cAboutDialog.h"
#include "dialogs/prefs/cEditWorkCalendar.h"
#include "dialogs/prefs/cFileProperties.h"
#include "dialogs/prefs/cNewFile.h"
#include "dialogs/prefs/cPassword.h"
#include "dialogs/prefs/cPasswordVDate.h"
#include "dialogs/prefs/cPreferencesApp.h"
#include "dialogs/prefs/cSpellingOptions.h"
#include "document/cVPlnDB.h"
#include "package/cVPlnDBFilePkg.h"

// The kinds listed must match the Show methods overridden here, since an unlisted one is reported
// as not built.
bool cShellDialogsDispatcher::Dialog_Built(eShellDialog dialog) const {
    switch (dialog) {
    // One case per built dialog.
    case eShellDialog::kDefineConsolidation:
    case eShellDialog::kAbout:
    case eShellDialog::kNewFromTemplate:
    case eShellDialog::kSpellingOptions:
    case eShellDialog::kWorkCalendarEditor:
    case eShellDialog::kFileProperties:
    case eShellDialog::kSetPassword:
    case eShellDialog::kPasswordPrompt:
    case eShellDialog::kApplicationPreferences:
    case eShellDialog::kTextAttributes:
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
    // Without a document the call goes to the base class by its qualified name; an unqualified
    // call would re-enter this method.
    if (!document) return cLoggedShellDialogs::ShowWorkCalendarEditor(document, calendarId);
    cEditWorkCalendar::Show(document, calendarId);
    return true;
}

bool cShellDialogsDispatcher::ShowAbout() {
    VADIZ::cAboutDialog::Show();
    return true;
}

bool cShellDialogsDispatcher::ShowNewFromTemplate(Int mode) {
    // Mode 1 opens the examples and any other number the templates. Every result but kNothing
    // counts as true.
    return cNewFile::Show(mode == 1 ? cNewFile::kExamplesMode : cNewFile::kTemplatesMode) !=
           cNewFile::kNothing;
}

bool cShellDialogsDispatcher::ShowSpellingOptions() {
    cSpellingOptions::Show(nullptr);
    return true;
}

bool cShellDialogsDispatcher::ShowFileProperties(cVPlnDB* document) {
    if (!document) return cLoggedShellDialogs::ShowFileProperties(document);
    cFileProperties::Show(document);
    return true;
}

bool cShellDialogsDispatcher::ShowSetPassword(cVPlnDB* document) {
    // The password belongs to the document's file package, so a null document, a package of
    // another type and a package without a password object all leave it null and end in the base
    // class's answer.
    auto* package = document ? dynamic_cast<cVPlnDBFilePkg*>(document->DB_FilePkg()) : nullptr;
    cPassWord* password = package ? package->VPlnDBFilePkg_PassWord() : nullptr;
    if (!password) return cLoggedShellDialogs::ShowSetPassword(document);
    // A kind-2 password guards its own change.
    if (password->PassWord_Kind() == cPassWord::kKind_ToChange &&
        cPasswordVDate::Show(password, false) != cPasswordVDate::kCorrect)
        return false;
    cPassword::Show(password, document, true);
    return true;
}

Int cShellDialogsDispatcher::ShowPasswordPrompt(bool readOnly, bool readOnlyEnabled, bool wrongBefore,
                                                cStr* typed) {
    // No password object is passed, so nothing is compared here: the caller gets the dialog's
    // number and the text typed.
    return cPasswordVDate::ShowPrompt(readOnly, readOnlyEnabled, wrongBefore, typed);
}

bool cShellDialogsDispatcher::ShowApplicationPreferences() {
    cPreferencesApp::Show(0);
    return true;
}

bool cShellDialogsDispatcher::ShowTextAttributes() {
    cTextAttributes::Show(nullptr, true);
    return true;
}
