#include <gtest/gtest.h>

#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/cScheduleDialogsDispatcher.h"
#include "support/LogCapture.h"
#include "viewengine/host/NullUtilViewHost.h"
#include "viewengine/view/cUtil.h"
#include "views/schedule/IScheduleDialogs.h"

namespace {
// A view to hand to a dialog that is not built: it is never looked at.
class DispatcherTest_View : public cUtil {
public:
    explicit DispatcherTest_View(IUtilViewHost& host) : cUtil(host, Rect{0, 0, 0, 0}) {}
    Int utilityType() const override { return 1; }
};
}  // namespace

// The dispatcher takes the views' seam; a dialog not built yet answers cancelled with its log
// line and keeps its commands greyed.
TEST(ScheduleDialogsDispatcher, InstallsItselfAndAnswersUnbuiltDialogsAsCancelled) {
    InstallDialogsHosts();
    ASSERT_NE(dynamic_cast<cScheduleDialogsDispatcher*>(ScheduleDialogs_Get()), nullptr);
    EXPECT_FALSE(ScheduleDialog_Built(eViewDialog::kShiftItems));
    EXPECT_TRUE(ScheduleDialog_Built(eViewDialog::kDocumentPreferences));
    EXPECT_TRUE(ScheduleDialog_Built(eViewDialog::kQwikStepsSetup));
    {
        testsupport::LogCapture log;
        NullUtilViewHost host;
        DispatcherTest_View view(host);
        EXPECT_FALSE(ScheduleDialogs().ShowShiftItems(view));
        EXPECT_TRUE(log.contains("answered as cancelled"));
    }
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
