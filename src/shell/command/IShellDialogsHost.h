// The dialogs that the application's and the documents' commands open, and the password prompt
// of a document being opened. The dialogs library installs the real launcher; until it is
// installed, and for each dialog it has not built, the logged stand-in answers "cancelled" with
// a debug-log line naming the dialog, and the commands that open it stay disabled.
#pragma once

#include "core/cTypes.h"

class cStr;
class cVPlnDB;

enum class eShellDialog : Int {
    kAbout,
    kApplicationPreferences,
    kNewFromTemplate,
    kSpellingOptions,
    kFileProperties,
    kSetPassword,
    kPasswordPrompt,
    kWorkCalendarEditor,
    kDefineConsolidation,
    kTextAttributes,
};

class IShellDialogsHost {
public:
    virtual ~IShellDialogsHost() = default;

    // True when the dialog is built, so that its commands are enabled; a launcher installed in
    // the stand-in's place serves every dialog unless it says otherwise.
    virtual bool Dialog_Built(eShellDialog) const { return true; }

    // The Show calls answer true when the user confirmed, false when cancelled (or not there).
    virtual bool ShowAbout() = 0;
    virtual bool ShowApplicationPreferences() = 0;
    // New documents from the templates and examples, in a mode of the caller.
    virtual bool ShowNewFromTemplate(Int mode) = 0;
    virtual bool ShowSpellingOptions() = 0;
    virtual bool ShowFileProperties(cVPlnDB* document) = 0;
    virtual bool ShowSetPassword(cVPlnDB* document) = 0;
    // As IPromptHost::PasswordPrompt_Show: 1 the typed text is in typed, 2 read-only chosen,
    // 0 cancelled.
    virtual Int ShowPasswordPrompt(bool readOnly, bool readOnlyEnabled, bool wrongBefore, cStr* typed) = 0;
    // The work calendar editor of a document, opened on a calendar id (0: the first).
    virtual bool ShowWorkCalendarEditor(cVPlnDB* document, Long calendarId) = 0;
    // Define Consolidation for the document; every change is made at once, so it answers true.
    virtual bool ShowDefineConsolidation(cVPlnDB* document) = 0;
    // The text attributes of the current selection, sent to the front view on OK.
    virtual bool ShowTextAttributes() = 0;
};

// Every dialog not built: a log line and "cancelled".
class cLoggedShellDialogs : public IShellDialogsHost {
public:
    bool Dialog_Built(eShellDialog) const override { return false; }
    bool ShowAbout() override;
    bool ShowApplicationPreferences() override;
    bool ShowNewFromTemplate(Int mode) override;
    bool ShowSpellingOptions() override;
    bool ShowFileProperties(cVPlnDB* document) override;
    bool ShowSetPassword(cVPlnDB* document) override;
    Int ShowPasswordPrompt(bool readOnly, bool readOnlyEnabled, bool wrongBefore, cStr* typed) override;
    bool ShowWorkCalendarEditor(cVPlnDB* document, Long calendarId) override;
    bool ShowDefineConsolidation(cVPlnDB* document) override;
    bool ShowTextAttributes() override;
};

// Not owned; null removes it.
void ShellDialogsHost_Set(IShellDialogsHost* host);
IShellDialogsHost* ShellDialogsHost_Get();
// The installed launcher; without one, the logged stand-in.
IShellDialogsHost& ShellDialogs();
bool ShellDialog_Built(eShellDialog dialog);
