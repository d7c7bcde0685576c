#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/text/cStr.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/cShellDialogsDispatcher.h"
#include "shell/alerts/cShellPromptHost.h"
#include "support/LogCapture.h"

// The shell's dialogs come through the dispatcher; those not built yet answer cancelled with a
// line naming them, and the opening's password prompt cancels the opening.
TEST(ShellDialogsDispatcher, AnswersEveryDialogNotBuiltAsCancelledWithItsLogLine) {
    InstallDialogsHosts();
    ASSERT_NE(dynamic_cast<cShellDialogsDispatcher*>(ShellDialogsHost_Get()), nullptr);
    IShellDialogsHost& dialogs = ShellDialogs();
    struct Case {
        eShellDialog dialog;
        const char* line;
        std::function<bool()> show;
    } cases[] = {
        {eShellDialog::kApplicationPreferences, "application preferences",
         [&] { return dialogs.ShowApplicationPreferences(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_FALSE(ShellDialog_Built(c.dialog));
        testsupport::LogCapture log;
        EXPECT_FALSE(c.show());
        EXPECT_TRUE(log.contains(std::string("answered as cancelled: ") + c.line));
    }
    EXPECT_TRUE(ShellDialog_Built(eShellDialog::kDefineConsolidation));
    EXPECT_TRUE(ShellDialog_Built(eShellDialog::kAbout));
    EXPECT_TRUE(ShellDialog_Built(eShellDialog::kNewFromTemplate));
    EXPECT_TRUE(ShellDialog_Built(eShellDialog::kSpellingOptions));
    // The password dialogs and the document properties are built; without a document they
    // show nothing.
    EXPECT_TRUE(ShellDialog_Built(eShellDialog::kFileProperties));
    EXPECT_TRUE(ShellDialog_Built(eShellDialog::kSetPassword));
    EXPECT_TRUE(ShellDialog_Built(eShellDialog::kPasswordPrompt));
    {
        testsupport::LogCapture log;
        EXPECT_FALSE(dialogs.ShowSetPassword(nullptr));
        EXPECT_FALSE(dialogs.ShowFileProperties(nullptr));
    }
    UninstallDialogsHosts();
    EXPECT_EQ(ShellDialogsHost_Get(), nullptr);
    EXPECT_FALSE(ShellDialog_Built(eShellDialog::kFileProperties));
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
