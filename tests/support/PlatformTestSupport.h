// The headless backend for a test: a starved loop fails the test, and every window, timer and
// queued event is gone afterwards.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/headless/HeadlessBackend.h"

class PlatformTest : public testing::Test {
protected:
    void SetUp() override {
        plat::ResetEventLoop();
        plat::SetBackend(&mBackend);
        mBackend.SetStarvedHandler([this](const std::string& what) {
            mStarved.push_back(what);
            if (!mExpectStarved) ADD_FAILURE() << what;
        });
    }
    void TearDown() override {
        for (plat::Window* w : plat::WindowList()) plat::DisposeWindow(w);
        plat::ResetEventLoop();
        plat::SetBackend(nullptr);
    }

    plat::HeadlessBackend mBackend;
    std::vector<std::string> mStarved;
    bool mExpectStarved = false;
};
