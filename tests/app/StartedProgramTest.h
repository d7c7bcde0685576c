// A test of the started program on the headless backend, in a private home: the program is
// started before each test, and its windows and documents are closed and it is shut down after.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PrivateHome.h"
#include "app/Startup.h"
#include "core/app/cUApp.h"
#include "core/undo/cCmnd.h"
#include "database/db/cDBMgr.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/window/cDocumentWindow.h"

namespace apptest {

class StartedProgramTest : public testing::Test {
protected:
    explicit StartedProgramTest(std::string homePrefix) : mHomePrefix(std::move(homePrefix)) {}
    void SetUp() override {
        mHome = EnterPrivateHome(mHomePrefix);
        PrepareHome();
        plat::ResetEventLoop();
        mBackend.SetStarvedHandler([](const std::string&) {});
        plat::SetBackend(&mBackend);
        ASSERT_TRUE(Vantrel_Startup(&mApp));
    }
    // What a test puts into its home before the program starts.
    virtual void PrepareHome() {}
    void TearDown() override {
        Vantrel_CloseAll();
        Vantrel_Shutdown();
        plat::ResetEventLoop();
        plat::SetBackend(nullptr);
        std::filesystem::remove_all(mHome);
    }

    std::string mHomePrefix;
    cUApp mApp;
    plat::HeadlessBackend mBackend;
    std::filesystem::path mHome;
};

}  // namespace apptest
