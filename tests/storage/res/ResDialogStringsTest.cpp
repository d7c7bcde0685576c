#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "storage/res/cResDialogStrings.h"

namespace {

// Reads go through the application's resources; a malformed line is reported and skipped,
// and each read hands its block back.
TEST(ResDialogStrings, ReadsThroughTheApplicationResources) {
    cUApp app;
    auto owned = std::make_unique<cMemAppResources>();
    cMemAppResources* res = owned.get();
    const std::string good = "[tooltips]\n1 \"http://\"\n";
    const std::string bad = "what\n";
    res->AddResource(kResType_DialogStrings, 524, good.data(), Long(good.size()));
    res->AddResource(kResType_DialogStrings, 525, bad.data(), Long(bad.size()));
    app.UApp_Set_Resources(std::move(owned));
    ASSERT_EQ(wUApp, &app);

    cResDialogStrings host;
    std::unique_ptr<VADIZ::cDialogStrings> read(host.ReadDialogStrings(524));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetTooltip(1), L"http://");
    EXPECT_EQ(host.ReadDialogStrings(600), nullptr);
    EXPECT_EQ(host.ReadDialogStrings(0), nullptr);
    {
        cBugCapture log;
        std::unique_ptr<VADIZ::cDialogStrings> damaged(host.ReadDialogStrings(525));
        ASSERT_NE(damaged, nullptr);
        EXPECT_EQ(damaged->GetStringsCount(), 0);
        EXPECT_TRUE(log.contains("malformed line in collection"));
    }
    EXPECT_EQ(res->OutstandingHandles(), 0);

    // The string lookup of the core reads through the installed host.
    DialogStringsHost_Set(&host);
    std::unique_ptr<VADIZ::cDialogStrings> viaManager(VADIZ::cDialogStrings::ReadDialogStrings(524));
    DialogStringsHost_Set(nullptr);
    ASSERT_NE(viaManager, nullptr);
    EXPECT_EQ(viaManager->GetTooltip(1), L"http://");
}

}  // namespace
