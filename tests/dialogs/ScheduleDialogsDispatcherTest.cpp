#include <gtest/gtest.h>

#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/cScheduleDialogsDispatcher.h"
#include "views/schedule/IScheduleDialogs.h"

// The dispatcher takes the views' seam and serves every dialog of the schedule views; a dialog of
// another launcher's is not its own.
TEST(ScheduleDialogsDispatcher, InstallsItselfAndServesTheScheduleViewsDialogs) {
    InstallDialogsHosts();
    ASSERT_NE(dynamic_cast<cScheduleDialogsDispatcher*>(ScheduleDialogs_Get()), nullptr);
    for (eViewDialog d : {eViewDialog::kShiftItems, eViewDialog::kDocumentPreferences,
                          eViewDialog::kQwikStepsSetup, eViewDialog::kLinkSetup, eViewDialog::kFilterSetup})
        EXPECT_TRUE(ScheduleDialog_Built(d)) << int(d);
    EXPECT_FALSE(ScheduleDialogs_Get()->Dialog_Built(eViewDialog::kFormatCalendar));
    UninstallDialogsHosts();
    EXPECT_EQ(ScheduleDialogs_Get(), nullptr);
}

// The iCalendar export is served by the exchange library's dialog: its command is enabled.
TEST(ScheduleDialogsDispatcher, ServesTheICalendarExport) {
    InstallDialogsHosts();
    EXPECT_TRUE(ScheduleDialog_Built(eViewDialog::kICalendarExport));
    EXPECT_TRUE(ScheduleDialog_Built(eViewDialog::kImportData));
    EXPECT_TRUE(ScheduleDialog_Built(eViewDialog::kExportData));
    UninstallDialogsHosts();
}
