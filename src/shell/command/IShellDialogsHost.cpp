#include "shell/command/IShellDialogsHost.h"

#include <string>

#include "core/log/W_Bug.h"

namespace {

IShellDialogsHost* gShellDialogsHost = nullptr;

bool ShellDialogs_Cancelled(const char* dialog) {
    // The fixed false lets a Show method log and answer in one return statement.
    W_Bug((std::string("dialog not available, answered as cancelled: ") + dialog).c_str());
    return false;
}

}  // namespace

bool cLoggedShellDialogs::ShowAbout() { return ShellDialogs_Cancelled("about"); }
bool cLoggedShellDialogs::ShowApplicationPreferences() {
    return ShellDialogs_Cancelled("application preferences");
}
bool cLoggedShellDialogs::ShowNewFromTemplate(Int mode) {
    W_Bug("dialog not available, answered as cancelled: new from template, mode", mode);
    return false;
}
bool cLoggedShellDialogs::ShowSpellingOptions() { return ShellDialogs_Cancelled("spelling options"); }
bool cLoggedShellDialogs::ShowFileProperties(cVPlnDB*) { return ShellDialogs_Cancelled("file properties"); }
bool cLoggedShellDialogs::ShowSetPassword(cVPlnDB*) { return ShellDialogs_Cancelled("set password"); }
Int cLoggedShellDialogs::ShowPasswordPrompt(bool, bool, bool, cStr*) {
    // The helper's bool is dropped because this answer is a three-way code, where 0 means
    // cancelled; the typed string is left untouched.
    ShellDialogs_Cancelled("password prompt");
    return 0;
}
bool cLoggedShellDialogs::ShowWorkCalendarEditor(cVPlnDB*, Long calendarId) {
    W_Bug("dialog not available, answered as cancelled: work calendar editor, calendar", calendarId);
    return false;
}

bool cLoggedShellDialogs::ShowDefineConsolidation(cVPlnDB*) {
    return ShellDialogs_Cancelled("define consolidation");
}

bool cLoggedShellDialogs::ShowTextAttributes() { return ShellDialogs_Cancelled("text attributes"); }

void ShellDialogsHost_Set(IShellDialogsHost* host) { gShellDialogsHost = host; }

IShellDialogsHost* ShellDialogsHost_Get() { return gShellDialogsHost; }

IShellDialogsHost& ShellDialogs() {
    // Built on the first call and kept, so the returned reference stays valid.
    static cLoggedShellDialogs cancelled;
    return gShellDialogsHost ? *gShellDialogsHost : cancelled;
}

bool ShellDialog_Built(eShellDialog dialog) { return ShellDialogs().Dialog_Built(dialog); }
