// The launcher behind the shell's dialog seam: each built dialog's Show is forwarded to its
// controller; a dialog not built yet keeps the logged stand-in's answer (cancelled, with its log
// line), and Dialog_Built keeps its commands greyed.
#pragma once

#include "shell/command/IShellDialogsHost.h"

class cShellDialogsDispatcher : public cLoggedShellDialogs {
public:
    bool Dialog_Built(eShellDialog dialog) const override;

    // The dialogs built so far, each forwarded to its controller's Show.
    bool ShowDefineConsolidation(cVPlnDB* document) override;
    // OK and Cancel both close it; what it changed at once stays, so it answers true.
    bool ShowApplicationPreferences() override;
    // The About box has only OK: true once it has shown.
    bool ShowAbout() override;
    // True when OK was pressed on either page (a document was made when a file was chosen).
    bool ShowNewFromTemplate(Int mode) override;
    // The options are stored as the dialog closes: true once it has run.
    bool ShowSpellingOptions() override;
    // The editor saves each calendar as it goes, so it answers true once it has run.
    bool ShowWorkCalendarEditor(cVPlnDB* document, Long calendarId) override;
    // The document properties; true once it has run.
    bool ShowFileProperties(cVPlnDB* document) override;
    // The set-password dialog; a kind-2 password is asked for first. True once it has run.
    bool ShowSetPassword(cVPlnDB* document) override;
    // The entry dialog as the opening's prompt: the file package compares.
    Int ShowPasswordPrompt(bool readOnly, bool readOnlyEnabled, bool wrongBefore, cStr* typed) override;
    // The text attributes of the selection; OK and Cancel close it, so true once it has run.
    bool ShowTextAttributes() override;
};
