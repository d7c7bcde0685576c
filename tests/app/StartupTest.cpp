#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Startup.h"
#include "core/app/cUApp.h"

namespace {

// The program's own start-up, in a private home with the tree's resources as the data folder.
class StartupTest : public testing::Test {
protected:
    void SetUp() override {
        mHome = std::filesystem::temp_directory_path() /
                ("vantrel-startup-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mHome);
        for (const char* var :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            ::setenv(var, mHome.c_str(), 1);
        ::setenv("VANTREL_DATA_DIR", VANTREL_SOURCE_DIR, 1);
    }
    void TearDown() override { std::filesystem::remove_all(mHome); }

    std::filesystem::path mHome;
};

TEST_F(StartupTest, TheLibrariesComeUpAndGoDown) {
    cUApp app;
    EXPECT_TRUE(Vantrel_Startup(&app));
    Vantrel_Shutdown();
}

}  // namespace
