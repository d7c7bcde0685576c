#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/text/cStr.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/cShellDialogsDispatcher.h"
#include "shell/alerts/cShellPromptHost.h"
#include "support/LogCapture.h"

// Every dialog of the shell is built once the dialogs library is installed, and none after it
// went; the password dialogs and the document properties show nothing without a document.
TEST(ShellDialogsDispatcher, BuildsEveryShellDialog) {
    InstallDialogsHosts();
    ASSERT_NE(dynamic_cast<cShellDialogsDispatcher*>(ShellDialogsHost_Get()), nullptr);
    IShellDialogsHost& dialogs = ShellDialogs();
    const eShellDialog all[] = {eShellDialog::kAbout,
                                eShellDialog::kApplicationPreferences,
                                eShellDialog::kNewFromTemplate,
                                eShellDialog::kSpellingOptions,
                                eShellDialog::kFileProperties,
                                eShellDialog::kSetPassword,
                                eShellDialog::kPasswordPrompt,
                                eShellDialog::kWorkCalendarEditor,
                                eShellDialog::kDefineConsolidation};
    for (eShellDialog d : all) EXPECT_TRUE(ShellDialog_Built(d)) << int(d);
    {
        testsupport::LogCapture log;
        EXPECT_FALSE(dialogs.ShowSetPassword(nullptr));
        EXPECT_FALSE(dialogs.ShowFileProperties(nullptr));
    }
    UninstallDialogsHosts();
    EXPECT_EQ(ShellDialogsHost_Get(), nullptr);
    for (eShellDialog d : all) EXPECT_FALSE(ShellDialog_Built(d)) << int(d);
}

// The work calendar editor is built: its command is enabled, and without a document it opens
// nothing.
TEST(ShellDialogsDispatcher, ServesTheWorkCalendarEditor) {
    InstallDialogsHosts();
    EXPECT_TRUE(ShellDialog_Built(eShellDialog::kWorkCalendarEditor));
    testsupport::LogCapture log;
    EXPECT_FALSE(ShellDialogs().ShowWorkCalendarEditor(nullptr, 2));
    UninstallDialogsHosts();
    EXPECT_FALSE(ShellDialog_Built(eShellDialog::kWorkCalendarEditor));
}
